#pragma once
// The table window: the felt with the four seats, the names and money, the pot, the
// human's command bar, the speech bubbles, the decks and the message panel. It owns the
// match's state and runs the match once, when it first shows; it closes itself when the
// match is over. Closing it any other way is the request to leave the match.

#include "game/RegistroMano.h"
#include "game/Tavolo.h"
#include "players/SediaComputer.h"
#include "table/Artwork.h"
#include "table/ScalaTavolo.h"
#include "table/Trasferimento.h"
#include "table/VistaFinestra.h"

#include <QDialog>
#include <functional>
#include <memory>

class Annunci;
class AnnunciTavolo;
class BarraComandi;
class FuocoTavolo;
class ModelloAccessibile;
class Sorte;
class Lampeggio;
class MouseTavolo;
class PannelloMessaggi;
class PannelloRegistro;
class PulsanteRegistro;
class PittoreCarte;
class TastieraTavolo;
class Trascinamento;
struct EtichetteTavolo;
struct Fumetto;
struct PulsantiAngolo;

class frmMain : public QDialog {
    Q_OBJECT
  public:
    // The match played on this table: GiocaPartita.
    using Procedura = std::function<void(Tavolo&)>;
    frmMain(Procedura partita, Sorte& sorte, QWidget* genitore = nullptr);
    ~frmMain() override;

    static constexpr QSize Dimensione = ScalaTavolo::DimensioneTavolo;
    // The smallest the player may make the window: half the table.
    static constexpr QSize DimensioneMinima{512, 362};

    VistaFinestra Vista;
    Tavolo T;
    SedieDellaPartita Sedie;
    // The image of the client area, at the scale of the table's pictures.
    Superficie Finestra{Dimensione, Disegni().Scala};

    std::unique_ptr<PittoreCarte> Pittore;
    std::unique_ptr<Trascinamento> Presa; // the card being dragged
    std::unique_ptr<MouseTavolo> Mouse;
    std::unique_ptr<EtichetteTavolo> Etichette;
    std::unique_ptr<Fumetto> Fumetti;
    std::unique_ptr<PulsantiAngolo> Angolo;
    BarraComandi* Tool = nullptr;
    PannelloMessaggi* frameMessage = nullptr;
    std::unique_ptr<Lampeggio> Lampeggi;
    std::unique_ptr<TastieraTavolo> Tastiera;
    // The match's log, and the strip and button that show it.
    RegistroMano Registro{T};
    PannelloRegistro* PannelloDelRegistro = nullptr;
    PulsanteRegistro* ApriRegistro = nullptr;
    // What a screen reader finds on the table, what it is told, and the keyboard's round.
    ModelloAccessibile* Accessibile = nullptr;
    Annunci* Voce = nullptr;
    std::unique_ptr<AnnunciTavolo> Cronista;
    FuocoTavolo* Fuoco = nullptr;

    // Places the table where the bank window was left (its corner in twips), no larger than
    // the screen's free area.
    void PosizionaDallaBanca(int32_t bancaLeft, int32_t bancaTop);

    // How the table is shown in the window now: its factor and margin.
    const ScalaTavolo& Scala() const { return scala; }
    // The scale the table's pictures are painted at now.
    int ScalaFigure() const { return Finestra.Scala(); }
    // Full screen and back (F11, the settings window).
    void ImpostaSchermoIntero(bool intero);
    bool SchermoIntero() const;
    // The human asks to leave: Escape, "Termina partita", closing the window.
    void ChiediAbbandono();

  signals:
    // "Informazioni" was pressed.
    void InformazioniRichieste();
    // "Impostazioni" was pressed, or Ctrl+comma.
    void ImpostazioniRichieste();
    // F11 asked for full screen (true) or for the window back (false).
    void SchermoInteroRichiesto(bool intero);

  public slots:
    // A close request is the request to leave until the match is over.
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    // Tab goes round the table's things rather than its widgets, while no panel is open.
    bool focusNextPrevChild(bool avanti) override;

  private:
    void PreparaAccessibilita();
    void AvviaPartita();
    // The table fitted to the window again; the pictures painted afresh when the new size
    // wants another scale of them (once no card is held, whose saved background would not
    // fit the new one).
    void Adatta();
    void CambiaFigure(int scala);
    // A mouse event in the table's pixels.
    QMouseEvent SulTavolo(const QMouseEvent* e) const;

    // The window's frame, title bar and all, kept within the screen's free area once the
    // window system has framed it (its size is not known before), for a window placed on
    // the screen by PosizionaDallaBanca.
    void TieniNelloSchermo();
    bool daTenereNelloSchermo = false;

    ScalaTavolo scala;

    Procedura partita;
    bool partitaFinita = false;
};
