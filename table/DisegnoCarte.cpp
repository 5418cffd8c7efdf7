#include "table/DisegniComuni.h"
#include "table/Disposizione.h"
#include "table/Trasferimento.h"

#include <QPainter>
#include <array>
#include <cmath>

// The card pictures: the sheet of faces, the back, the mask and the selection shape. Each
// card is painted antialiased on white, then cut to the shared outline, so its corners are
// exactly black where the mask is white.

namespace Disegno {

namespace {

const QColor BordoFaccia(92, 92, 100);
constexpr double CentroX = LarghezzaCarta / 2.0;
constexpr double CentroY = AltezzaCarta / 2.0;

// Index text of each column: ace, seven .. king.
const std::array<const char*, 8> Indici{"A", "7", "8", "9", "10", "J", "Q", "K"};

// Turns the painter half a turn about the card's centre: the lower half of a card is the
// upper half upside down.
void Capovolgi(QPainter& p) {
    p.translate(CentroX, CentroY);
    p.rotate(180);
    p.translate(-CentroX, -CentroY);
}

void Seme(QPainter& p, int seme, QPointF centro, qreal w, qreal h, bool capovolto) {
    p.save();
    if (capovolto) {
        p.translate(centro);
        p.rotate(180);
        p.translate(-centro);
    }
    p.fillPath(FormaSeme(seme, QRectF(centro.x() - w / 2, centro.y() - h / 2, w, h)),
               ColoreSeme(seme));
    p.restore();
}

// Rank and small suit in the top left corner; the caller turns the painter for the other.
void Indice(QPainter& p, int colonna, int seme) {
    QPainterPath testo;
    QFont f = Carattere(14, true, true);
    testo.addText(0, 0, f, QString::fromLatin1(Indici[colonna]));
    const QRectF b = testo.boundingRect();
    // Every rank stands 10.5 px tall; "10" is squeezed to keep within the corner.
    const qreal alto = 10.5;
    qreal sx = alto / b.height();
    const qreal largo = 11.0;
    const qreal sxx = b.width() * sx > largo ? largo / b.width() : sx;
    QTransform t;
    t.translate(7.5 - b.width() * sxx / 2, 4.0);
    t.scale(sxx, sx);
    t.translate(-b.x(), -b.y());
    p.fillPath(t.map(testo), ColoreSeme(seme));
    Seme(p, seme, QPointF(7.5, 21.5), 8.5, 9.5, false);
}

struct Posizione {
    double x, y;
};

// The classic layouts of the pip cards, centres in card pixels.
std::vector<Posizione> Punti(int valore) {
    const double s = 23, c = CentroX, d = 55;
    const double r1 = 22, r4 = 100;
    switch (valore) {
    case 7:
        return {{s, r1}, {d, r1}, {c, 41.5}, {s, CentroY}, {d, CentroY}, {s, r4}, {d, r4}};
    case 8:
        return {{s, r1},      {d, r1},   {c, 41.5}, {s, CentroY},
                {d, CentroY}, {c, 80.5}, {s, r4},   {d, r4}};
    case 9:
        return {{s, r1}, {d, r1}, {s, 48}, {d, 48}, {c, CentroY},
                {s, 74}, {d, 74}, {s, r4}, {d, r4}};
    default: // ten
        return {{s, r1}, {d, r1}, {c, 35}, {s, 48}, {d, 48},
                {s, 74}, {d, 74}, {c, 87}, {s, r4}, {d, r4}};
    }
}

void Asso(QPainter& p, int seme) {
    const QPointF centro(CentroX, CentroY);
    if (seme == 4) {
        // The ace of spades carries the deck's ornament: a ring of fine lines round a
        // larger pip.
        p.save();
        p.setPen(QPen(QColor(18, 18, 22), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centro, 25, 29);
        p.setPen(QPen(QColor(18, 18, 22), 0.5));
        p.drawEllipse(centro, 22.5, 26.5);
        p.restore();
        Seme(p, seme, centro, 36, 42, false);
        return;
    }
    Seme(p, seme, centro, 38, 44, false);
}

QImage Faccia(int colonna, int seme, int scala) {
    QImage carta = Immagine(LarghezzaCarta, AltezzaCarta, QImage::Format_RGB32, scala);
    carta.fill(Qt::white);
    QPainter p(&carta);
    p.setRenderHint(QPainter::Antialiasing);
    const int valore = colonna == 0 ? 1 : colonna + 6;
    if (valore == 1) {
        Asso(p, seme);
    } else if (valore <= 10) {
        for (const Posizione& q : Punti(valore))
            Seme(p, seme, QPointF(q.x, q.y), 15, 17, q.y > CentroY + 0.1);
    } else {
        DisegnaFigura(p, valore, seme);
    }
    Indice(p, colonna, seme);
    Capovolgi(p);
    Indice(p, colonna, seme);
    p.end();
    RitagliaCarta(carta, BordoFaccia);
    return carta;
}

} // namespace

QImage DisegnaFacce(int scala) {
    QImage foglio = NuovaImmagine(QSize(8 * LarghezzaCarta, 4 * AltezzaCarta), scala);
    for (int seme = 1; seme <= 4; ++seme)
        for (int colonna = 0; colonna < 8; ++colonna)
            Trasferisci(foglio, QPoint(colonna * LarghezzaCarta, (seme - 1) * AltezzaCarta),
                        Faccia(colonna, seme, scala), Raster::Copia);
    return foglio;
}

QImage DisegnaDorso(int scala) {
    QImage dorso = Immagine(LarghezzaCarta, AltezzaCarta, QImage::Format_RGB32, scala);
    dorso.fill(Qt::white);
    // The red field: a diagonal check of two reds crossed by fine light lines.
    const QRect campo(5, 5, LarghezzaCarta - 10, AltezzaCarta - 10);
    const QRgb scuro = qRgb(160, 14, 28);
    const QRgb chiaro = qRgb(196, 28, 40);
    const QRgb linea = qRgb(232, 120, 120);
    const double passo = 6.0;
    for (int py = campo.top() * scala; py < (campo.bottom() + 1) * scala; ++py) {
        auto* riga = reinterpret_cast<QRgb*>(dorso.scanLine(py));
        const double y = Logico(py, scala);
        for (int px = campo.left() * scala; px < (campo.right() + 1) * scala; ++px) {
            const double x = Logico(px, scala);
            const double u = (x - CentroX + 0.5 + y - CentroY + 0.5) / passo;
            const double v = (x - CentroX + 0.5 - (y - CentroY + 0.5)) / passo;
            const double fu = u - std::floor(u);
            const double fv = v - std::floor(v);
            const bool pari =
                (static_cast<long>(std::floor(u)) + static_cast<long>(std::floor(v))) % 2 == 0;
            if (fu < 0.12 || fv < 0.12)
                riga[px] = linea;
            else
                riga[px] = pari ? chiaro : scuro;
        }
    }
    QPainter p(&dorso);
    p.setRenderHint(QPainter::Antialiasing);
    // Round the field's corners and frame it with a fine white line inside.
    QPainterPath fuori;
    fuori.addRect(QRectF(0, 0, LarghezzaCarta, AltezzaCarta));
    QPainterPath bordo;
    bordo.addRoundedRect(QRectF(campo).adjusted(0, 0, 1, 1), 3, 3);
    p.fillPath(fuori.subtracted(bordo), Qt::white);
    p.setPen(QPen(QColor(150, 10, 24), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(campo).adjusted(0.5, 0.5, 0.5, 0.5), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.drawRoundedRect(QRectF(campo).adjusted(3.5, 3.5, -2.5, -2.5), 2, 2);
    // A medallion in the middle with the game's initial.
    const QPointF centro(CentroX, CentroY);
    p.setBrush(QColor(150, 12, 26));
    p.setPen(QPen(QColor(255, 255, 255), 1.6));
    p.drawEllipse(centro, 15, 21);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255), 0.7));
    p.drawEllipse(centro, 12, 18);
    QPainterPath iniziale;
    iniziale.addText(0, 0, Carattere(26, true, true), QStringLiteral("Q"));
    const QRectF b = iniziale.boundingRect();
    p.fillPath(iniziale.translated(centro - b.center()), QColor(255, 255, 255));
    p.end();
    RitagliaCarta(dorso, BordoFaccia);
    return dorso;
}

QImage DisegnaMaschera(int scala) {
    QImage m = Immagine(LarghezzaCarta, AltezzaCarta, QImage::Format_RGB32, scala);
    for (int y = 0; y < m.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(m.scanLine(y));
        for (int x = 0; x < m.width(); ++x)
            riga[x] = DentroCarta(x, y, scala) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return m;
}

QImage DisegnaSelezione(int scala) {
    QImage s = Immagine(LarghezzaCarta, AltezzaCarta, QImage::Format_RGB32, scala);
    for (int y = 0; y < s.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(s.scanLine(y));
        for (int x = 0; x < s.width(); ++x)
            riga[x] = DentroCarta(x, y, scala) ? qRgb(127, 127, 127) : qRgb(0, 0, 0);
    }
    return s;
}

} // namespace Disegno
