// Writes every picture of the table window to PNG files in a folder, plus two composed
// scenes (a dealt hand, the message panel) that show the pictures together as the window
// lays them out, so the artwork can be judged by eye. An optional second argument paints
// them at that scale (2: as a screen of double density shows them).

#include "core/Sorte.h"
#include "game/Tavolo.h"
#include "game/VistaSenzaSchermo.h"
#include "table/Artwork.h"
#include "table/DisegniComuni.h"
#include "table/PittoreCarte.h"
#include "table/Trasferimento.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

namespace {

// Writes nome.png into the folder. On failure it reports the path and returns false, which stops
// the chain of saves in main.
bool Salva(const QImage& img, const QDir& cartella, const QString& nome) {
    const QString file = cartella.filePath(nome + QStringLiteral(".png"));
    if (!img.save(file)) {
        QTextStream(stderr) << "impossibile scrivere " << file << '\n';
        return false;
    }
    return true;
}

// Sets font and pen, then draws the text in the rectangle, centred unless flag says otherwise.
void Etichetta(QPainter& p, const QRect& r, const QString& testo, const QFont& f, QColor colore,
               int flag = Qt::AlignCenter) {
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, flag, testo);
}

// The labels the table window lays over its picture, as it shows them during a hand.
void Etichette(QPainter& p, const Artwork& a) {
    // Rectangles in the 1023×723 window's coordinates, one per seat: bottom, left, top, right.
    const QRect nomi[4] = {
        {412, 491, 200, 31}, {44, 245, 200, 31}, {412, 10, 200, 31}, {781, 245, 200, 31}};
    const QRect soldi[4] = {
        {412, 672, 200, 30}, {44, 427, 200, 30}, {412, 192, 200, 30}, {781, 427, 200, 30}};
    const QString chi[4] = {QStringLiteral("Rossi Mario"), QStringLiteral("Ettore"),
                            QStringLiteral("Gustavo"), QStringLiteral("Bianca")};
    const QString quanto[4] = {QStringLiteral("€ 4.250"), QStringLiteral("€ 3.100"),
                               QStringLiteral("€ 5.870"), QStringLiteral("€ 2.460")};
    const QFont nome = Disegno::Carattere(24, true);
    for (int i = 0; i < 4; ++i) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0, 0, 0));
        p.setBrush(QColor(62, 157, 62));
        // The half-pixel inset keeps the one-pixel outline inside the rectangle with its edges on
        // pixel centres.
        p.drawRoundedRect(QRectF(nomi[i]).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        // Drawn twice: dark green shifted by 2,2 as a shadow, then yellow on top.
        Etichetta(p, nomi[i].translated(2, 2), chi[i], nome, QColor(16, 80, 16));
        Etichetta(p, nomi[i], chi[i], nome, QColor(238, 238, 34));
        p.fillRect(soldi[i], QColor(171, 170, 50));
        Etichetta(p, soldi[i], quanto[i], Disegno::Carattere(27, true), QColor(128, 32, 0));
    }
    // The two labels in the middle of the table, their amounts padded with a space on each side.
    Etichetta(p, QRect(485, 324, 68, 41), QStringLiteral(" € 600 "), Disegno::Carattere(35, true),
              QColor(64, 64, 39));
    Etichetta(p, QRect(495, 412, 48, 29), QStringLiteral(" € 50 "), Disegno::Carattere(24, true),
              QColor(0, 0, 0));
    Q_UNUSED(a);
}

// Draws bubble picture k at dove and wraps the text in a 185×48 box set 10,9 inside it.
void Fumetto(QPainter& p, const Artwork& a, int k, QPoint dove, const QString& testo) {
    p.drawImage(dove, a.ToolBotPic[k]);
    p.setFont(Disegno::Carattere(19, false));
    p.setPen(Qt::white);
    p.drawText(QRect(dove + QPoint(10, 9), QSize(185, 48)), Qt::AlignCenter | Qt::TextWordWrap,
               testo);
}

void Comandi(QPainter& p, const Artwork& a) {
    const QPoint tool(645, 560);
    p.drawImage(tool, a.SfondoTool);
    const QString righe[3] = {QStringLiteral("Apro"), QStringLiteral("Passo"),
                              QStringLiteral("Selezionare carte...")};
    for (int i = 0; i < 3; ++i) {
        // Line tops at 7, 31 and 56 inside the bar, each 22 high. The first line is green, the
        // others brown.
        const int y = i == 0 ? 7 : i == 1 ? 31 : 56;
        const QRect r(tool + QPoint(7, y), QSize(198, 22));
        p.fillRect(r, i == 0 ? QColor(0, 128, 0) : QColor(128, 64, 0));
        Etichetta(p, r, righe[i], Disegno::Carattere(19, false), Qt::white);
    }
}

// Gives the seat five consecutive cards in slots 1 to 5 and sets each card's Stato from
// stati[0..4]. Seat 3 with primo 11 holds cards 11 to 15.
void Mano(Tavolo& t, int posto, int primo, const int stati[5]) {
    for (int p = 1; p <= 5; ++p) {
        const int n = primo + p - 1;
        t.Mani[posto][p] = static_cast<int16_t>(n);
        t.Carte[n].Stato = stati[p - 1];
    }
}

QImage Scena(const Artwork& a, bool conMessaggio) {
    VistaSenzaSchermo vista;
    Sorte sorte;
    Tavolo t(vista, sorte);
    vista.T = &t;
    for (int n = 1; n <= 32; ++n) {
        // An order that deals a few court cards and aces to the human.
        static const int valori[8] = {1, 7, 8, 9, 10, 11, 12, 13};
        // Value index (n·5+3) mod 8 and suit (n−1) mod 4 + 1: cards 1 to 5, the human's, get
        // values 1, 11, 8, 13, 10 in suits 1, 2, 3, 4, 1.
        t.Carte[n].Valore = static_cast<int16_t>(valori[(n * 5 + 3) % 8]);
        t.Carte[n].Seme = static_cast<int16_t>((n - 1) % 4 + 1);
    }
    // The surface takes the window's size at the artwork's scale. The table picture is copied in
    // before the hands are painted over it.
    Superficie finestra(QSize(1023, 723), a.Scala);
    Trasferisci(finestra.Immagine, QPoint(0, 0), a.Tavolo, Raster::Copia);
    PittoreCarte pittore(a, finestra);
    const int umano[5] = {2, 2, 4, 2, 2};
    const int dorsi[5] = {1, 1, 1, 1, 1};
    const int cambio[5] = {1, 3, 1, 3, 1};
    Mano(t, 1, 1, umano);
    Mano(t, 2, 6, dorsi);
    Mano(t, 3, 11, cambio);
    Mano(t, 4, 16, dorsi);
    for (int s = 1; s <= 4; ++s)
        pittore.DisegnaMano(t, s);

    // Labels, deck, badges and bubbles are painted with QPainter on a copy of the surface's image,
    // which holds the four hands.
    QImage img = finestra.Immagine.copy();
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    Etichette(p, a);
    p.drawImage(690, 248, a.Mazzo);
    p.drawImage(874, 56, a.labUltimaMano);
    p.drawImage(988, 15, a.pictEsci);
    // The message scene shows the panel and one bubble; the hand scene shows the command bar and
    // two bubbles.
    if (conMessaggio) {
        p.drawImage(367, 236, a.SfondoMessaggio);
        p.setFont(Disegno::Carattere(24, true));
        p.setPen(Qt::white);
        p.drawText(QRect(377, 256, 280, 120), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Vuoi veramente terminare la partita?"));
        Fumetto(p, a, 1, QPoint(97, 149), QStringLiteral("Passo"));
    } else {
        Comandi(p, a);
        Fumetto(p, a, 3, QPoint(721, 149), QStringLiteral("Rilancio di € 200"));
        Fumetto(p, a, 2, QPoint(625, 7), QStringLiteral("Accetto"));
    }
    return img;
}

// Nearest-pixel scaling by a whole factor: at 2 each pixel becomes a 2×2 block, so no edge is
// blurred.
QImage Ingrandita(const QImage& img, int volte) {
    return img.scaled(img.size() * volte, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // 0 means no scale argument. A non-number also reads as 0 and is refused below, like any value
    // outside 1 to 4.
    const int scala = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if ((argc != 2 && argc != 3) || (argc == 3 && (scala < 1 || scala > 4))) {
        QTextStream(stderr) << "uso: anteprima_disegni CARTELLA [SCALA 1..4]\n";
        return 2;
    }
    QDir cartella(QString::fromLocal8Bit(argv[1]));
    // Creates the folder, and any missing parents, when it does not exist.
    if (!cartella.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "impossibile creare " << cartella.path() << '\n';
        return 1;
    }
    // A scale given on the command line picks Disegni(scala); otherwise the plain Disegni().
    const Artwork& a = scala > 0 ? Disegni(scala) : Disegni();
    // The && chain stops at the first file that cannot be written. P is also saved at double size.
    bool ok = Salva(a.Tavolo, cartella, QStringLiteral("Tavolo")) &&
              Salva(a.P, cartella, QStringLiteral("P")) &&
              Salva(Ingrandita(a.P, 2), cartella, QStringLiteral("P_x2")) &&
              Salva(a.picBack, cartella, QStringLiteral("picBack")) &&
              Salva(a.picMask, cartella, QStringLiteral("picMask")) &&
              Salva(a.picSel, cartella, QStringLiteral("picSel")) &&
              Salva(a.Mazzo, cartella, QStringLiteral("Mazzo")) &&
              Salva(a.labUltimaMano, cartella, QStringLiteral("labUltimaMano")) &&
              Salva(a.pictEsci, cartella, QStringLiteral("pictEsci")) &&
              Salva(a.pictAbout, cartella, QStringLiteral("pictAbout")) &&
              Salva(a.SfondoTool, cartella, QStringLiteral("SfondoTool")) &&
              Salva(a.SfondoMessaggio, cartella, QStringLiteral("SfondoMessaggio"));
    // Bubble pictures 1 to 3, written only while every save so far has worked.
    for (int k = 1; k <= 3 && ok; ++k)
        ok = Salva(a.ToolBotPic[k], cartella, QStringLiteral("ToolBotPic%1").arg(k));
    // The scenes are composed only after all pictures were written. The exit code is 0 when
    // everything was written, 1 when a folder or file could not be, and 2 for wrong arguments.
    ok = ok && Salva(Scena(a, false), cartella, QStringLiteral("scena_mano")) &&
         Salva(Scena(a, true), cartella, QStringLiteral("scena_messaggio"));
    return ok ? 0 : 1;
}
