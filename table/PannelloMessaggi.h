#pragma once
// The message panel in the middle of the table: notices, questions and amount requests.
// The caller waits inside MostraMessaggio until the panel closes and gets its answer.

#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <functional>

class Forma;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
struct Artwork;

class PannelloMessaggi : public QFrame {
    Q_OBJECT
  public:
    PannelloMessaggi(const Artwork& disegni, QWidget* finestra);

    QLabel* frameMessageBackground = nullptr;
    Forma* frameMessageShape = nullptr;
    QLabel* frameMessageTesto2 = nullptr;
    QLabel* frameMessageTesto = nullptr;
    QLineEdit* BoxTesto = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Annulla = nullptr;
    QTimer Timer1; // closes a panel without buttons
    // Each message as it shows, for the screen reader.
    std::function<void(const QString&)> Annuncia;

    // Shows the text in that mode (TipoMessaggio), the amount box starting with the
    // proposal, and returns once the panel has been hidden again: "1" for Ok or Si, "0" for
    // No, or the text in the box. A call made while the panel is already open takes the
    // panel over: answering it closes both, and the outer call answers "0".
    QString MostraMessaggio(const QString& testo, int modo, const QString& proposta = {});
    // The pictures at another scale.
    void Figure(const Artwork& disegni);
    // The outline's shape cut again, after a change of size.
    void AggiornaMaschera();
    bool Aperto() const { return !isHidden(); }
    int Modo() const { return modo; }

    // Enter and Escape, wherever the focus is in the window: Enter presses the focused
    // button or else the default one; Escape presses "&No" when it is offered.
    void Tasto(QKeyEvent* e);

  signals:
    void Chiuso();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

  private:
    void Disponi(int modo);
    void OkClic();
    void AnnullaClic();
    void Timer1Scaduto();
    void Chiudi();

    int modo = 0;
    QString risposta;
    int domanda = 0;  // the call the panel shows now, counted from the first
    int risposto = 0; // the call the last answer was given to
    // What holds the keyboard while the panel is open: the box, a button, or the panel.
    QPointer<QWidget> fuoco;
};
