#pragma once
// The keyboard's way round the table: Tab and Shift+Tab go from one thing to the next (the
// cards in hand, the command lines while they show, the pot, the bet to match, the minimum
// opening, the seats, then the corner buttons), the reader is told what has the focus, and
// a gold ring shows it to the eye. The painted things take the focus in the model, the
// corner buttons as widgets.

#include <QWidget>
#include <functional>
#include <vector>

class ModelloAccessibile;
class OggettoTavolo;

class FuocoTavolo : public QWidget {
    Q_OBJECT
  public:
    // Lies over the table (its parent), drawing only the ring; the mouse passes through.
    FuocoTavolo(ModelloAccessibile& modello, QWidget* tavolo);

    // The corner buttons, visited after the painted things.
    std::vector<QWidget*> Pulsanti;
    // A painted thing took the focus (a command line takes the bar's highlight with it, so
    // Enter plays the line the reader just heard).
    std::function<void(OggettoTavolo*)> Preso;

    // Tab (+1) or Shift+Tab (-1); false when nothing can take the focus.
    bool Sposta(int verso);
    // The focus on that painted thing (from a reader's action, or the command bar's
    // highlight moved by the arrows).
    void Focalizza(OggettoTavolo* o);
    // The ring follows the thing's place and hides while it is off the table.
    void Aggiorna();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    // The stops of the round in order, as objects or widgets.
    std::vector<QObject*> Tappe() const;

    ModelloAccessibile& modello;
};
