#pragma once
// What the table says to a screen reader without taking the focus. Qt 6.4 has no call for
// it, so the words go to one live status object that nobody sees: its name changes and it
// shows itself again, which readers speak as a notification. A Qt with an announcement
// event replaces the body of Di() and nothing else.

#include <QObject>
#include <QString>

class Annunci : public QObject {
    Q_OBJECT
  public:
    explicit Annunci(QObject* genitore);

    // Says the text now, interrupting nothing the reader is saying.
    void Di(const QString& testo);
    const QString& Testo() const { return testo; }

  signals:
    // Each announcement, as it is made.
    void Detto(const QString& testo);

  private:
    QString testo;
};
