#include "game/Tavolo.h"
#include "table/DisegniComuni.h"
#include "table/Disposizione.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

// The card table seen from above: a thin wooden rail round green felt, the places where
// the hands, names and money lie, the pot in the middle and the two round buttons at the
// top right.

namespace Disegno {

namespace {

constexpr int Larghezza = 1024;
constexpr int Altezza = 724;
constexpr int Cornice = 7; // width of the wooden rail

// Rectangles of the seat's name and money labels (seat 1..4).
const QRect NomeRett[5] = {
    {}, {412, 491, 200, 31}, {44, 245, 200, 31}, {412, 10, 200, 31}, {781, 245, 200, 31}};
const QRect SoldiRett[5] = {
    {}, {412, 672, 200, 30}, {44, 427, 200, 30}, {412, 192, 200, 30}, {781, 427, 200, 30}};
const QPointF CentroPiatto(519, 383);

double Liscia(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Value noise on a coarse grid, smoothly interpolated: the slow mottling of felt.
class Macchie {
  public:
    Macchie(int passo, uint32_t seme) : Passo(passo), Colonne(Larghezza / passo + 2) {
        Rumore r(seme);
        Valori.resize(static_cast<size_t>(Colonne) * (Altezza / passo + 2));
        for (float& v : Valori)
            v = r.Prossimo();
    }
    // At (x, y) in game pixels, from 0.
    float operator()(double x, double y) const {
        const float fx = static_cast<float>(std::max(0.0, x)) / Passo;
        const float fy = static_cast<float>(std::max(0.0, y)) / Passo;
        const int ix = static_cast<int>(fx);
        const int iy = static_cast<int>(fy);
        float tx = fx - ix;
        float ty = fy - iy;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        auto v = [&](int a, int b) { return Valori[static_cast<size_t>(b) * Colonne + a]; };
        const float alto = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
        const float basso = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
        return alto + (basso - alto) * ty;
    }

  private:
    int Passo;
    int Colonne;
    std::vector<float> Valori;
};

void Feltro(QImage& img, int scala) {
    const Macchie larghe(48, 7u);
    const Macchie medie(9, 11u);
    Rumore fine(2024u);
    const double centro[3] = {38, 134, 64};
    const double bordo[3] = {10, 70, 34};
    for (int py = 0; py < Altezza * scala; ++py) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(py));
        const double y = Logico(py, scala);
        for (int px = 0; px < Larghezza * scala; ++px) {
            const double x = Logico(px, scala);
            const double dx = (x - 512.0) / 600.0;
            const double dy = (y - 372.0) / 430.0;
            const double k = Liscia(0.15, 1.3, std::sqrt(dx * dx + dy * dy));
            const double luce =
                1.0 + 0.045 * larghe(x, y) + 0.035 * medie(x, y) + 0.05 * fine.Prossimo();
            int c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = std::clamp(
                    static_cast<int>(std::lround((centro[i] + (bordo[i] - centro[i]) * k) * luce)),
                    1, 254);
            riga[px] = qRgb(c[0], c[1], c[2]);
        }
    }
}

// The rail: dark wood with a rounded top, lit from above, and a brass line at the felt.
// Each ring is one game pixel wide.
void Binario(QImage& img, int scala) {
    const QColor anelli[Cornice] = {QColor(34, 16, 6),   QColor(72, 36, 14),  QColor(112, 60, 26),
                                    QColor(134, 76, 36), QColor(118, 64, 28), QColor(84, 44, 18),
                                    QColor(206, 166, 84)};
    Rumore r(99u);
    const int larghezza = Larghezza * scala;
    const int altezza = Altezza * scala;
    for (int py = 0; py < altezza; ++py) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < larghezza; ++px) {
            const int d = std::min({px, py, larghezza - 1 - px, altezza - 1 - py}) / scala;
            if (d >= Cornice)
                continue;
            // Grain runs along the rail.
            const bool orizzontale = std::min(py, altezza - 1 - py) / scala == d;
            const double lungo = Logico(orizzontale ? px : py, scala);
            const double venatura =
                d == Cornice - 1
                    ? 1.0
                    : 1.0 + 0.10 * std::sin(lungo * 0.045 + d * 1.3 + std::sin(lungo * 0.011) * 4) +
                          0.05 * r.Prossimo();
            const QColor c = anelli[d];
            riga[px] = qRgb(std::clamp(static_cast<int>(c.red() * venatura), 0, 255),
                            std::clamp(static_cast<int>(c.green() * venatura), 0, 255),
                            std::clamp(static_cast<int>(c.blue() * venatura), 0, 255));
        }
    }
}

// The rail's shadow on the felt. Being soft all over, it is computed at a quarter of the
// size and stretched, which keeps the start-up quick.
void OmbraInterna(QPainter& p, int scala) {
    constexpr int Scala = 4;
    constexpr int Margine = 40;
    const QSizeF grande(Larghezza + 2 * Margine, Altezza + 2 * Margine);
    QPainterPath binario;
    binario.addRect(QRectF(QPointF(0, 0), grande / Scala));
    QPainterPath feltro;
    feltro.addRect(QRectF(Cornice, Cornice, Larghezza - 2 * Cornice, Altezza - 2 * Cornice));
    QPainterPath scavo;
    scavo.addRect(
        QRectF((Margine + Cornice) / double(Scala), (Margine + Cornice + 3) / double(Scala),
               (Larghezza - 2 * Cornice) / double(Scala), (Altezza - 2 * Cornice) / double(Scala)));
    const QImage ombra =
        Ombra((grande / Scala).toSize(), binario.subtracted(scavo), 14 / Scala, 170, scala);
    p.save();
    p.setClipPath(feltro);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(-Margine, -Margine), grande), ombra);
    p.restore();
}

// Lines printed on the felt: the oval round the middle of the table and the game's name.
void Stampe(QPainter& p) {
    const QRectF ovale(262, 236, 500, 246);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(222, 236, 170, 60), 2.0));
    p.drawRoundedRect(ovale, 123, 123);
    p.setPen(QPen(QColor(222, 236, 170, 38), 1.0));
    p.drawRoundedRect(ovale.adjusted(6, 6, -6, -6), 117, 117);

    QFont f = Carattere(24, true, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    p.setFont(f);
    const QRectF riga(262, 258, 500, 34);
    p.setPen(QColor(0, 0, 0, 50));
    p.drawText(riga.translated(0, 1.5), Qt::AlignCenter, QStringLiteral("QUADRIVO"));
    p.setPen(QColor(230, 240, 190, 54));
    p.drawText(riga, Qt::AlignCenter, QStringLiteral("QUADRIVO"));

    // The four suits, faint, at the two ends of the oval.
    const QPointF posti[4] = {{318, 370}, {318, 402}, {706, 370}, {706, 402}};
    const int semi[4] = {1, 3, 2, 4};
    for (int i = 0; i < 4; ++i) {
        const QRectF box(posti[i].x() - 10, posti[i].y() - 11, 20, 22);
        p.fillPath(FormaSeme(semi[i], box.translated(0, 1)), QColor(0, 0, 0, 40));
        p.fillPath(FormaSeme(semi[i], box), QColor(230, 240, 190, 52));
    }
}

// Where the seat's cards, name plate and money label lie.
void Posti(QPainter& p) {
    for (int s = 1; s <= 4; ++s) {
        const QRectF carte(PosizioneCarte[s].X, PosizioneCarte[s].Y, LarghezzaMano, AltezzaCarta);
        QPainterPath area;
        area.addRoundedRect(carte.adjusted(-4, -4, 4, 4), 10, 10);
        p.fillPath(area, QColor(0, 0, 0, 34));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(222, 236, 170, 46), 1.2, Qt::DashLine));
        p.drawRoundedRect(carte.adjusted(-4.5, -4.5, 4.5, 4.5), 10, 10);

        // The name plate sits in a shallow recess.
        QRectF nome = QRectF(NomeRett[s]).adjusted(-3, -3, 3, 3);
        nome.setTop(std::max<qreal>(nome.top(), Cornice + 1));
        QPainterPath incavo;
        incavo.addRoundedRect(nome, 9, 9);
        p.fillPath(incavo, QColor(0, 0, 0, 60));
        p.setPen(QPen(QColor(255, 255, 255, 34), 1.0));
        p.drawLine(QPointF(nome.left() + 8, nome.bottom() + 0.5),
                   QPointF(nome.right() - 8, nome.bottom() + 0.5));

        // The money label in a dark brass-edged frame.
        const QRectF soldi = QRectF(SoldiRett[s]).adjusted(-3, -3, 3, 3);
        QPainterPath telaio;
        telaio.addRoundedRect(soldi, 4, 4);
        p.fillPath(telaio, QColor(40, 30, 8, 200));
        p.setPen(QPen(QColor(206, 166, 84, 150), 1.0));
        p.drawRoundedRect(soldi.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

// The pot: a lighter inlay with a brass ring, so the dark pot figures read well on it.
void Piatto(QPainter& p, int scala) {
    const double rx = 92, ry = 70;
    QPainterPath ellisse;
    ellisse.addEllipse(CentroPiatto, rx, ry);
    const QRect zona(static_cast<int>(CentroPiatto.x() - rx - 30),
                     static_cast<int>(CentroPiatto.y() - ry - 30), static_cast<int>(2 * rx + 60),
                     static_cast<int>(2 * ry + 60));
    p.drawImage(zona.topLeft(),
                Ombra(zona.size(), ellisse.translated(-zona.x(), -zona.y() + 4), 10, 150, scala));
    QRadialGradient luce(CentroPiatto - QPointF(10, 22), rx * 1.2);
    luce.setColorAt(0.0, QColor(170, 198, 118));
    luce.setColorAt(0.7, QColor(136, 172, 94));
    luce.setColorAt(1.0, QColor(108, 148, 74));
    p.fillPath(ellisse, luce);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 178, 92), 3.0));
    p.drawEllipse(CentroPiatto, rx - 1.5, ry - 1.5);
    p.setPen(QPen(QColor(120, 88, 30), 1.0));
    p.drawEllipse(CentroPiatto, rx - 3.8, ry - 3.8);
    p.setPen(QPen(QColor(255, 240, 190, 90), 1.0));
    p.drawEllipse(CentroPiatto, rx - 8, ry - 8);
}

} // namespace

QImage DisegnaTavolo(int scala) {
    QImage img = Immagine(Larghezza, Altezza, QImage::Format_RGB32, scala);
    Feltro(img, scala);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        Stampe(p);
        Posti(p);
        Piatto(p, scala);
        OmbraInterna(p, scala);
    }
    Binario(img, scala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DisegnaBottoneImpostazioni(p, QPointF(940 + 10.5, 15 + 10.5), false);
    DisegnaBottoneAbout(p, QPointF(964 + 10.5, 15 + 10.5), false);
    DisegnaBottoneEsci(p, QPointF(988 + 10.5, 15 + 10.5), false);
    return img;
}

} // namespace Disegno
