#pragma once
// What the table says to a screen reader without taking the focus. Qt 6.4 has no call for
// it, so the words go to a live status object that nobody sees: its name changes and it
// shows itself again, which readers speak as a notification. Readers drop a notification
// that comes again from the same object before they have spoken it, so a few such objects
// take the words in turn. A Qt with an announcement event replaces the body of Di() and
// nothing else.

#include <QObject>
#include <QString>
#include <array>

// One of the status objects: the words it said last.
class VoceAnnunci : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    QString Testo;
};

class Annunci : public QObject {
    Q_OBJECT
  public:
    explicit Annunci(QObject* genitore);

    // Says the text now.
    void Di(const QString& testo);
    // The last thing said.
    const QString& Testo() const { return testo; }
    const std::array<VoceAnnunci*, 4>& Voci() const { return voci; }

  signals:
    // Each announcement, as it is made.
    void Detto(const QString& testo);

  private:
    QString testo;
    std::array<VoceAnnunci*, 4> voci{};
    size_t prossima = 0;
};
