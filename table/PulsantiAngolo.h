#pragma once
// The round buttons in the table's top right corner, "Termina partita", "Informazioni" and
// "Impostazioni", each with the highlight picture that shows while the mouse is over it.

#include <QLabel>

struct Artwork;

// A transparent label that acts as a button over the artwork painted beneath it.
class PulsanteAngolo : public QLabel {
    Q_OBJECT
  public:
    PulsanteAngolo(const QString& suggerimento, QWidget* genitore);

  signals:
    void Sopra();
    void Fuori();
    void Clic();

  public slots:
    // A click without the mouse: Space or Enter while it has the focus, a reader's press.
    void Premi() { emit Clic(); }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool premuto = false;
};

struct PulsantiAngolo {
    PulsantiAngolo(QWidget* finestra, const Artwork& disegni);

    QLabel* pictEsci = nullptr;
    QLabel* pictAbout = nullptr;
    QLabel* pictImpostazioni = nullptr;
    PulsanteAngolo* buttEsci = nullptr;
    PulsanteAngolo* buttAbout = nullptr;
    PulsanteAngolo* buttImpostazioni = nullptr;

    // The pictures at another scale.
    void Figure(const Artwork& disegni);
    // The mouse moved over the table itself.
    void NascondiEvidenze();
};
