#pragma once
// The leaderboard window: the ten best scores of the score server and, when it is given a
// score above 0, the submission of that score under the player's name in the same request.
// It asks as soon as it shows, with the busy pointer. A board nobody has sent a score to yet
// shows empty, with a line that says so; a failed request or an answer that cannot be read
// closes the window with a warning.

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class PulsanteFigura;
class QLabel;

class frmClassifica : public QDialog {
    Q_OBJECT
  public:
    // punteggio 0 only shows the list.
    explicit frmClassifica(int32_t punteggio = 0, const QString& nome = {},
                           QWidget* genitore = nullptr);

    static constexpr QSize Dimensione{800, 600};

    std::array<QLabel*, 10> Progr{};
    std::array<QLabel*, 10> Nickname{};
    std::array<QLabel*, 10> Punteggio{};
    PulsanteFigura* Command1 = nullptr;
    // "Nessuno ha ancora inviato un punteggio.", over the rows of an empty board.
    QLabel* labVuota = nullptr;
    const QImage pButtonOff;
    const QImage pButtonOn;

    // The answer was read: at least one complete row, or a well-formed empty board.
    bool ClassificaCaricata = false;
    bool PulsanteEvidenziato = false;

  signals:
    // The request has ended and the rows show what came back (the window may have closed).
    void Caricata();

  public slots:
    void done(int risultato) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Carica();

    const QImage sfondo;
    bool caricamentoAvviato = false;
    bool inAttesa = false;
    bool chiusa = false;
    const int32_t punteggioDaInviare;
    const QString nomeGiocatore;
};
