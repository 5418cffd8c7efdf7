/*
 * Builds the table's fixed labels and pictures as children of the table window and updates them
 * afterwards. For each seat the constructor creates the filled frame first, then a shadow label 2
 * px down and right, then the yellow front label; Qt paints later siblings over earlier ones, so
 * the name lies over its shadow and frame. Money, deck, pot and bet labels follow. The pictures
 * are set once here and replaced by Figure at another scale. Seat-based methods take seat 1..4 and
 * index every array by seat - 1, so they need a seat in that range.
 */
#include "table/EtichetteTavolo.h"

#include "game/Parole.h"
#include "table/Artwork.h"
#include "table/Forma.h"
#include "table/ScalaTavolo.h"
#include "table/Stile.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace {
// Top-left corners in the table's pixels, indexed by seat - 1 like the member arrays.
constexpr QPoint PosNome[4] = {{412, 491}, {44, 245}, {412, 10}, {781, 245}};
constexpr QPoint PosSoldi[4] = {{412, 672}, {44, 427}, {412, 192}, {781, 427}};
constexpr QPoint PosMazzo[4] = {{320, 494}, {255, 248}, {320, 13}, {690, 248}};
constexpr QRect RettPiatto(485, 324, 68, 41);
constexpr QRect RettUltima(495, 412, 48, 29);
constexpr QSize DimNome(200, 31);
constexpr QSize DimSoldi(200, 30);

const QColor GialloNome(238, 238, 34);
const QColor OmbraNome(16, 80, 16);
const QColor VerdeCornice(62, 157, 62);
const QColor RossoSoldi(128, 32, 0);
const QColor OlivaSoldi(171, 170, 50);
const QColor TestoPiatto(64, 64, 39);

QLabel* Etichetta(QWidget* genitore, QRect dove, const QFont& font, const QString& testo) {
    auto* e = new QLabel(testo, genitore);
    Colloca(e, dove);
    Carattere(e, font);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

void TestoCentrato(QLabel* e, QRect progetto, const QString& testo) {
    e->setText(testo);
    // Measured in the table's pixels, whatever the size the table is shown at.
    const QFontMetrics fm(CarattereTavolo(e));
    // The 2000-pixel box only has to be wider than any amount, so the measured width is the text's
    // own; without word wrap it stays on one line.
    const int serve = fm.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignCenter, testo).width();
    // Never narrower than the laid-out rectangle, and widened only when the text plus the margin
    // on both sides does not fit.
    const int larghezza = std::max(progetto.width(), serve + 2 * e->margin());
    // The extra width is split between both sides so the centre stays put: a 68-wide rectangle at
    // x 485 holding text that needs 80 becomes 80 wide at x 479, centred on 519 either way.
    Colloca(e, QRect(progetto.x() - (larghezza - progetto.width()) / 2, progetto.y(), larghezza,
                     progetto.height()));
}

QLabel* Immagine(QWidget* genitore, QRect dove, const QImage& figura) {
    auto* e = new QLabel(genitore);
    Colloca(e, dove);
    // Painted at or above the screen's pixels and reduced to the label: never enlarged.
    e->setScaledContents(true);
    e->setPixmap(QPixmap::fromImage(figura));
    // Decks and the banner start hidden; MostraMazzo or the caller shows them.
    e->hide();
    return e;
}
} // namespace

EtichetteTavolo::EtichetteTavolo(QWidget* finestra, const Artwork& disegni) {
    for (int i = 0; i < 4; ++i) {
        // Rounded with radius 8; made before the labels so it lies under them.
        NomeBack[i] = new Forma(Forma::Piena, VerdeCornice, 8, finestra);
        Colloca(NomeBack[i], QRect(PosNome[i], DimNome));
    }
    for (int i = 0; i < 4; ++i) {
        NomeShad[i] = Etichetta(finestra, QRect(PosNome[i] + QPoint(2, 2), DimNome),
                                Arial(18, true), QString());
        ColoraEtichetta(NomeShad[i], OmbraNome);
    }
    for (int i = 0; i < 4; ++i) {
        NomeFront[i] = Etichetta(finestra, QRect(PosNome[i], DimNome), Arial(18, true), QString());
        ColoraEtichetta(NomeFront[i], GialloNome);
        LSoldi[i] =
            Etichetta(finestra, QRect(PosSoldi[i], DimSoldi), Arial(20, true), Parole::Soldi(0));
        ColoraEtichetta(LSoldi[i], RossoSoldi, OlivaSoldi);
        // The same deck picture for all four seats, each hidden until MostraMazzo picks one.
        Mazzo[i] = Immagine(finestra, QRect(PosMazzo[i], QSize(84, 64)), disegni.Mazzo);
    }
    LPiatto = Etichetta(finestra, RettPiatto, Arial(26, true), Parole::Piatto(0));
    ColoraEtichetta(LPiatto, TestoPiatto);
    LUltima = Etichetta(finestra, RettUltima, Arial(18, true), Parole::Piatto(0));
    ColoraEtichetta(LUltima, TestoPiatto);
    labUltimaMano = Immagine(finestra, QRect(874, 56, 136, 22), disegni.labUltimaMano);
}

void EtichetteTavolo::Figure(const Artwork& disegni) {
    for (QLabel* m : Mazzo)
        m->setPixmap(QPixmap::fromImage(disegni.Mazzo));
    labUltimaMano->setPixmap(QPixmap::fromImage(disegni.labUltimaMano));
}

void EtichetteTavolo::ImpostaNome(int posto, const QString& nome) {
    // Shadow and front must carry the same text, or the shadow shows through as a second name.
    NomeFront[posto - 1]->setText(nome);
    NomeShad[posto - 1]->setText(nome);
}

void EtichetteTavolo::MostraPosto(int posto, bool visibile) {
    NomeFront[posto - 1]->setVisible(visibile);
    NomeShad[posto - 1]->setVisible(visibile);
    // The deck is left alone here; MostraMazzo alone controls it.
    NomeBack[posto - 1]->setVisible(visibile);
    LSoldi[posto - 1]->setVisible(visibile);
}

void EtichetteTavolo::ImpostaPiatto(const QString& testo) {
    TestoCentrato(LPiatto, RettPiatto, testo);
}

void EtichetteTavolo::ImpostaUltima(const QString& testo) {
    TestoCentrato(LUltima, RettUltima, testo);
}

void EtichetteTavolo::MostraMazzo(int posto) {
    // Posto 0 matches no index, so every deck is hidden.
    for (int i = 0; i < 4; ++i)
        Mazzo[i]->setVisible(i == posto - 1);
}
