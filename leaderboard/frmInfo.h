#pragma once
// The information window: the game's picture with its version. At start-up it says
// "Attendere, prego...", asks the news server at most once a day whether there is news for
// this version, shows it, and closes by itself; Escape, Enter or a click lets the player
// skip the wait (the check is then left for the next start). Opened later it is an
// information box with "Ok" and a short "how to play".

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <cstdint>

class PulsanteColorato;
class Sorte;
class QLabel;

class frmInfo : public QDialog {
    Q_OBJECT
  public:
    // avvio: the start-up showing, before the bank window has ever opened.
    // sorte gives the clock the news check reads.
    frmInfo(bool avvio, const Sorte& sorte, QWidget* genitore = nullptr);

    static constexpr QSize Dimensione{500, 500};
    static constexpr QColor ColoreOk{144, 144, 32};
    static constexpr QColor ColoreOkSopra{224, 224, 0};

    QLabel* LabelVersion = nullptr;
    QLabel* labAttesa = nullptr;
    PulsanteColorato* Command1 = nullptr;
    // The "how to play" page and the button that turns to it and back.
    PulsanteColorato* buttRegole = nullptr;
    QLabel* labRegole = nullptr;
    // Two seconds after the start-up showing opens: the news check, then the close.
    QTimer Timer1;

    bool NotificheAttive = false;
    QString UltimoControllo;
    int32_t UltimoMessaggio = 0;

    // The start-up showing given up by the player: the request under way ends as a failed
    // one, or the check is not started at all; the window then closes as after a check.
    void SaltaAttesa();

  public slots:
    // At start-up: SaltaAttesa.
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Timer1_Timer();
    void ControllaNotifiche();
    void MostraRegole(bool mostra);

    const bool avvio;
    const Sorte& sorte;
    const QImage sfondo;
    bool chiudibile = false;
    // The tick's work is under way (the request, or the news box it shows).
    bool controlloInCorso = false;
};
