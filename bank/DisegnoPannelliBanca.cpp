/*
 * Paints the two panel images that cover the counter's lower part. Tavola crops the counter
 * picture to Banca::DimensionePannelli at Banca::AngoloPannelli. It then darkens the crop, lays a
 * shadowed walnut board with brass rims and a printed title on it, and returns the image.
 * DisegnaPannelloCodice and DisegnaPannelloPrelievo each call Tavola with their own board
 * rectangle and title, then paint their contents onto the returned image with a second painter.
 */
#include "bank/ArtworkBanca.h"
#include "bank/DisegniBanca.h"
#include "core/TestoAdattato.h"

#include <QCoreApplication>
#include <QPainter>

// The two panels that open over the counter's lower part: the counter shaded behind a
// raised walnut board with a brass edge, the keypad's display or the withdrawal's captions
// printed on it.

namespace DisegnoBanca {

namespace {

// The counter's lower part, shaded, with the board on it; returns the painter's image.
QImage Tavola(const QImage& bancone, const QRectF& tavola, const QString& titolo) {
    // The scale is read from the counter picture and is used only by Ombra, so the board's shadow
    // is built at the same scale as the crop.
    const int scala = ScalaDi(bancone);
    QImage img = Ritaglio(bancone, QRect(Banca::AngoloPannelli, Banca::DimensionePannelli));
    const int larghezza = Banca::DimensionePannelli.width();
    const int altezza = Banca::DimensionePannelli.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The rail stays as it is; the leather goes dark, as under a lifted lid.
    p.fillRect(QRect(8, 0, larghezza - 16, altezza - 8), QColor(0, 0, 0, 120));
    // A second shade over the top 10 px fades from alpha 150 to clear, deepening the dark just
    // under the panel's upper edge.
    QLinearGradient lembo(0, 0, 0, 10);
    lembo.setColorAt(0, QColor(0, 0, 0, 150));
    lembo.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(8, 0, larghezza - 16, 10), lembo);

    QPainterPath forma;
    // The shadow image is 40 px wider and 46 px taller than the board, with the board shape placed
    // at (20, 20). Drawn at the board's corner minus (20, 14), the shape lands 6 px below the
    // board. For the keypad board at (220, 12), the image goes to (200, -2) and the shape to (220,
    // 18).
    forma.addRoundedRect(QRectF(20, 20, tavola.width(), tavola.height()), 14, 14);
    p.drawImage(
        tavola.topLeft() - QPointF(20, 14),
        Ombra(QSize(static_cast<int>(tavola.width()) + 40, static_cast<int>(tavola.height()) + 46),
              forma, 14, 210, scala));
    QLinearGradient legno(tavola.topLeft(), tavola.bottomLeft());
    legno.setColorAt(0, QColor(104, 58, 26));
    legno.setColorAt(1, QColor(62, 32, 12));
    p.setPen(QPen(QColor(30, 14, 4), 1.5));
    p.setBrush(legno);
    p.drawRoundedRect(tavola, 14, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ottone, 2.0));
    // The inner rims shrink their corner radius as they step inward (14, then 10 at 5 px, 8 at 8
    // px), so the corners stay near concentric.
    p.drawRoundedRect(tavola.adjusted(5, 5, -5, -5), 10, 10);
    p.setPen(QPen(QColor(255, 236, 180, 70), 1.0));
    p.drawRoundedRect(tavola.adjusted(8, 8, -8, -8), 8, 8);

    QFont f = Carattere(17, true, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    // The title sits in a 28 px band starting 14 px below the board's top. A dark copy 1.2 px
    // lower is drawn first, and the gold text is drawn over it.
    const QRectF riga(tavola.left(), tavola.top() + 14, tavola.width(), 28);
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(riga.translated(0, 1.2), Qt::AlignCenter, titolo);
    p.setPen(QColor(236, 210, 140));
    p.drawText(riga, Qt::AlignCenter, titolo);
    return img;
}

} // namespace

QImage DisegnaPannelloCodice(const QImage& bancone) {
    QImage img = Tavola(bancone, QRectF(220, 12, 360, 382),
                        QCoreApplication::translate("Banca", "CODICE SEGRETO"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The display: a dark green glass strip with five cells.
    const QRectF vetro(Banca::CelleX - 10, Banca::CelleY - 8,
                       4 * Banca::CellaPasso + Banca::CellaLato + 20, Banca::CellaLato + 16);
    p.setPen(QPen(QColor(20, 10, 4), 1.5));
    p.setBrush(QColor(14, 34, 24));
    p.drawRoundedRect(vetro, 6, 6);
    for (int i = 0; i < 5; ++i) {
        const QRectF cella(Banca::CelleX + i * Banca::CellaPasso, Banca::CelleY, Banca::CellaLato,
                           Banca::CellaLato);
        QLinearGradient g(cella.topLeft(), cella.bottomLeft());
        g.setColorAt(0, QColor(34, 70, 48));
        g.setColorAt(1, QColor(22, 52, 36));
        p.setPen(QPen(QColor(110, 150, 110, 120), 1.0));
        p.setBrush(g);
        p.drawRoundedRect(cella, 4, 4);
    }
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    p.drawLine(vetro.topLeft() + QPointF(8, 2.5), vetro.topRight() + QPointF(-8, 2.5));
    return img;
}

QImage DisegnaPannelloPrelievo(const QImage& bancone) {
    QImage img = Tavola(bancone, QRectF(120, 24, 560, 350),
                        QCoreApplication::translate("Banca", "PRELIEVO PER LA PARTITA"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Carattere(15, true));
    p.setPen(QColor(240, 224, 180));
    // Each caption box runs from x 150 to 14 px short of its field, with the field's top and
    // height, and is right-aligned so the text ends beside the field. For a field at x 400, the
    // box is 236 px wide and ends at 386.
    const auto didascalia = [&](const QRect& campo, const QString& testo) {
        ScriviAdattato(p, QRectF(150, campo.top(), campo.left() - 164, campo.height()),
                       Qt::AlignRight | Qt::AlignVCenter, testo);
    };
    didascalia(Banca::RettPrelievi,
               QCoreApplication::translate("Banca", "Somma da portare al tavolo"));
    didascalia(Banca::RettPuntataMax, QCoreApplication::translate("Banca", "Puntata massima"));
    p.setFont(Carattere(12, false));
    p.setPen(QColor(220, 200, 160));
    // The note is centred and wrapped in a fixed box below the captions; the explicit newline
    // forces the break between its two sentences.
    p.drawText(QRectF(150, 220, 500, 50), Qt::AlignCenter | Qt::TextWordWrap,
               QCoreApplication::translate(
                   "Banca", "Ognuno dei quattro giocatori siede al tavolo con questa somma;\n"
                            "alla fine della partita la vincita o la perdita va sul conto."));
    return img;
}

} // namespace DisegnoBanca
