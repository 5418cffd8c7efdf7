#pragma once
// The human's command bar: three lines, each offering the action whose code it carries
// (positive allowed, negative shown as not allowed, 0 empty). Pointing or the arrow keys
// move the highlight; a left click or Enter chooses. The lines' codes, captions and the
// highlight live in the table state; the bar only shows them and reacts.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
struct Artwork;
struct Tavolo;

class BarraComandi : public QWidget {
    Q_OBJECT
  public:
    BarraComandi(Tavolo& t, const Artwork& disegni, QWidget* finestra);

    std::array<QLabel*, 3> Comando{};
    // Whether the last button released over a line was the left one.
    bool TastoSinistro = false;

    // How a chosen code is carried out: EseguiAzione.
    std::function<void(Tavolo&, int32_t)> Esegui;
    // The open message panel blocks every choice.
    std::function<bool()> PannelloAperto;

    // The background at another scale.
    void Figure(const Artwork& disegni);
    // Shows or hides the bar and paints the lines from the table state.
    void Aggiorna();
    // The highlighted line, -1 for none.
    int Evidenziata() const;
    // Highlights line i and sets the other two to normal.
    void Evidenzia(int i);
    // Up (-1) or Down (+1), wrapping round; with nothing highlighted Up takes the last
    // line and Down the first.
    void SpostaEvidenza(int verso);
    // Enter: the highlighted line's action; a line not allowed beeps; no highlight, nothing.
    void ScegliEvidenziata();

  signals:
    // The bar is hidden: an action took effect (ends the wait for the human).
    void Nascosta();

  protected:
    bool eventFilter(QObject* oggetto, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void Clic(int riga);
    void Dipingi(int riga);

    Tavolo& t;
    QImage sfondo;
    int rigaPremuta = -1;
};
