#pragma once
// The hand log at the table: a strip over the free felt in the bottom left corner, left of
// the human's deck when it deals and below the left seat's money, where no card, label or
// command bar lies, and the small round button beside the corner ones that
// opens and closes it (the L key too). The newest line is at the bottom and the strip
// follows it, unless the player has scrolled back with the wheel.

#include "game/RegistroMano.h"

#include <QWidget>
#include <vector>

class PannelloRegistro : public QWidget {
    Q_OBJECT
  public:
    explicit PannelloRegistro(QWidget* tavolo);

    static constexpr QRect Area{18, 470, 296, 236};

    void Aggiungi(const RigaRegistro& riga);
    void Alterna();
    int Righe() const { return static_cast<int>(righe.size()); }
    // Lines scrolled back from the newest; 0 follows the hand under way.
    int Indietro() const { return indietro; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    std::vector<RigaRegistro> righe;
    int indietro = 0;
};

// The small round button that opens and closes the log.
class PulsanteRegistro : public QWidget {
    Q_OBJECT
  public:
    explicit PulsanteRegistro(QWidget* tavolo);

  signals:
    void Clic();

  public slots:
    // A click without the mouse: Space or Enter while it has the focus, a reader's press.
    void Premi() { emit Clic(); }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool sopra = false;
    bool premuto = false;
};
