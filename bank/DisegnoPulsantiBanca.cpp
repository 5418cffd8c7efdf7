/*
 * Paints the command plaques and the small round buttons. DisegnaPulsante draws, on a transparent
 * image of Banca::DimensionePulsante, a shadow, the plaque body, a brass rim, a gloss, a medallion
 * with the command's sign from Segno, and the caption from Didascalie. The index picks both the
 * sign and the caption; stato 1 means lit, 2 disabled, and any other value the plain walnut look.
 * The round buttons share AnelloDiOttone, which draws the ring and returns the colour for the
 * sign, and Evidenziato renders any of them lit on a 21 x 21 image.
 */
#include "bank/ArtworkBanca.h"
#include "bank/DisegniBanca.h"
#include "core/Ingranaggio.h"
#include "core/TestoAdattato.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

// The command plaques: walnut with a brass edge and a brass medallion holding the command's
// sign; lit, the plaque turns to polished brass; disabled, to dull grey wood.

namespace DisegnoBanca {

namespace {

// QT_TRANSLATE_NOOP only marks these for extraction under context "Banca"; Didascalia translates
// them at call time. The order must match Segno's cases 0 to 7.
const char* const Didascalie[8] = {
    QT_TRANSLATE_NOOP("Banca", "Nuova partita"), QT_TRANSLATE_NOOP("Banca", "Nuovo conto"),
    QT_TRANSLATE_NOOP("Banca", "Elimina conto"), QT_TRANSLATE_NOOP("Banca", "Classifica"),
    QT_TRANSLATE_NOOP("Banca", "Esci"),          QT_TRANSLATE_NOOP("Banca", "Annulla"),
    QT_TRANSLATE_NOOP("Banca", "Conferma"),      QT_TRANSLATE_NOOP("Banca", "Salva conto")};

// The sign of each command, drawn in a 24 x 24 box centred on the origin.
void Segno(QPainter& p, int indice, const QColor& c) {
    // tratto is the default pen for line signs; cases 0, 2 and 3 set thinner pens, and case 1
    // switches back to tratto after the ledger outline.
    QPen tratto(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tratto);
    p.setBrush(Qt::NoBrush);
    switch (indice) {
    case 0: { // two cards fanned
        // Each card is rotated inside save/restore, so the +14 degrees of the second card is
        // measured from upright and not added to the first card's -16.
        for (const qreal angolo : {-16.0, 14.0}) {
            p.save();
            p.rotate(angolo);
            p.setPen(QPen(c, 1.6));
            p.setBrush(QColor(c.red(), c.green(), c.blue(), 70));
            p.drawRoundedRect(QRectF(-6, -9, 12, 17), 2, 2);
            p.restore();
        }
        break;
    }
    case 1: // a ledger with a plus
        p.setPen(QPen(c, 1.8));
        p.drawRoundedRect(QRectF(-8, -9, 14, 18), 2, 2);
        p.setPen(tratto);
        p.drawLine(QPointF(5, -1), QPointF(11, -1));
        p.drawLine(QPointF(8, -4), QPointF(8, 2));
        break;
    case 2: { // a bin
        p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath cesto;
        cesto.moveTo(-6, -5);
        cesto.lineTo(-5, 9);
        cesto.lineTo(5, 9);
        cesto.lineTo(6, -5);
        p.drawPath(cesto);
        p.drawLine(QPointF(-9, -6), QPointF(9, -6));
        p.drawLine(QPointF(-3, -9), QPointF(3, -9));
        p.drawLine(QPointF(-2, -2), QPointF(-2, 6));
        p.drawLine(QPointF(2, -2), QPointF(2, 6));
        break;
    }
    case 3: // three steps of a podium with a star
        p.setPen(QPen(c, 1.6));
        p.setBrush(QColor(c.red(), c.green(), c.blue(), 90));
        p.drawRect(QRectF(-10, 1, 6.5, 8));
        p.drawRect(QRectF(-3.5, -3, 7, 12));
        p.drawRect(QRectF(3.5, 3, 6.5, 6));
        {
            QPainterPath stella;
            for (int k = 0; k < 10; ++k) {
                // The star's ten points alternate between radius 5 and radius 2.2, stepping 36
                // degrees (pi/5) from straight up, around (0, -9) above the middle step. Point 0
                // starts the path and the rest extend it.
                const qreal r = k % 2 ? 2.2 : 5.0;
                const qreal a = -M_PI / 2 + k * M_PI / 5;
                const QPointF q(r * std::cos(a), -9 + r * std::sin(a));
                k ? stella.lineTo(q) : stella.moveTo(q);
            }
            stella.closeSubpath();
            p.fillPath(stella, c);
        }
        break;
    case 4: // the power sign
        // Qt arc angles are in sixteenths of a degree: the arc starts at 120 degrees and sweeps
        // 300 degrees clockwise. This leaves a 60 degree gap at the top for the vertical stroke.
        p.drawArc(QRectF(-8, -7, 16, 16), 120 * 16, -300 * 16);
        p.drawLine(QPointF(0, -10), QPointF(0, -1));
        break;
    case 5: // a cross
        p.drawLine(QPointF(-6, -6), QPointF(6, 6));
        p.drawLine(QPointF(6, -6), QPointF(-6, 6));
        break;
    case 6: // a tick
        p.drawLine(QPointF(-7, 0), QPointF(-2, 6));
        p.drawLine(QPointF(-2, 6), QPointF(8, -7));
        break;
    case 7: { // an arrow down into a tray
        p.drawLine(QPointF(0, -9), QPointF(0, 3));
        p.drawLine(QPointF(-5, -2), QPointF(0, 3));
        p.drawLine(QPointF(5, -2), QPointF(0, 3));
        p.drawLine(QPointF(-9, 3), QPointF(-9, 8));
        p.drawLine(QPointF(-9, 8), QPointF(9, 8));
        p.drawLine(QPointF(9, 8), QPointF(9, 3));
        break;
    }
    // An index outside 0 to 7 leaves the medallion empty.
    default:
        break;
    }
}

} // namespace

QRectF RiquadroDidascalia() {
    const QSize dim = Banca::DimensionePulsante;
    // The medallion's centre is at x 29 with radius 17, so it ends at x 46. The caption box starts
    // at 55, clear of it, and stops 11 px before the right edge.
    return {55, 1, dim.width() - 66.0, dim.height() - 3.0};
}

QFont CarattereDidascalia() {
    return Carattere(17, true);
}

QString Didascalia(int indice) {
    // An index outside 0 to 7 gives an empty caption.
    return indice >= 0 && indice < 8 ? QCoreApplication::translate("Banca", Didascalie[indice])
                                     : QString();
}

QImage DisegnaPulsante(int indice, int stato, int scala) {
    const QSize dim = Banca::DimensionePulsante;
    QImage img = Immagine(dim, QImage::Format_ARGB32_Premultiplied, scala);
    // The image is cleared to transparent so everything outside the rounded plaque and its shadow
    // shows through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The plaque leaves 1 px at the sides and top and 2 px at the bottom. With the shadow shifted
    // down by 2, the shadow's bottom lands exactly on the image's last row: 1 + (height - 3) + 2 =
    // height.
    const QRectF bordo(1, 1, dim.width() - 2, dim.height() - 3);
    const bool acceso = stato == 1;
    const bool spento = stato == 2;

    // A shadow below, then the plaque.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(bordo.translated(0, 2), 10, 10);
    QLinearGradient corpo(bordo.topLeft(), bordo.bottomLeft());
    if (acceso) {
        corpo.setColorAt(0, QColor(252, 228, 150));
        corpo.setColorAt(0.5, QColor(222, 182, 94));
        corpo.setColorAt(1, QColor(168, 122, 46));
    } else if (spento) {
        corpo.setColorAt(0, QColor(104, 96, 88));
        corpo.setColorAt(1, QColor(72, 66, 60));
    } else {
        corpo.setColorAt(0, QColor(118, 66, 30));
        corpo.setColorAt(0.5, QColor(88, 46, 20));
        corpo.setColorAt(1, QColor(58, 28, 10));
    }
    p.setBrush(corpo);
    p.setPen(QPen(spento ? QColor(130, 124, 116) : QColor(96, 66, 20), 1.2));
    p.drawRoundedRect(bordo, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(spento ? QColor(150, 144, 134) : (acceso ? QColor(255, 246, 210) : Ottone), 1.4));
    p.drawRoundedRect(bordo.adjusted(3, 3, -3, -3), 7, 7);
    // A gloss on the upper half.
    QLinearGradient lucido(bordo.topLeft(), QPointF(bordo.left(), bordo.center().y()));
    lucido.setColorAt(0, QColor(255, 255, 255, acceso ? 90 : 36));
    lucido.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lucido);
    // The gloss is inset 4 px, and its bottom edge is pulled up by half the plaque's height, so it
    // covers only the upper half.
    p.drawRoundedRect(bordo.adjusted(4, 4, -4, -bordo.height() / 2), 6, 6);

    // The medallion with the sign.
    const QPointF centro(bordo.left() + 28, bordo.center().y());
    // The light centre is offset up and left by (4, 5). When lit, the colours swap: a dark
    // medallion with a light sign on the brass plaque, instead of a brass medallion with a dark
    // sign on walnut.
    QRadialGradient disco(centro - QPointF(4, 5), 20);
    if (spento) {
        disco.setColorAt(0, QColor(150, 144, 134));
        disco.setColorAt(1, QColor(96, 90, 82));
    } else if (acceso) {
        disco.setColorAt(0, QColor(120, 70, 30));
        disco.setColorAt(1, QColor(60, 30, 10));
    } else {
        disco.setColorAt(0, QColor(250, 224, 150));
        disco.setColorAt(1, QColor(166, 122, 48));
    }
    p.setBrush(disco);
    p.setPen(QPen(QColor(60, 36, 10, 200), 1.0));
    p.drawEllipse(centro, 17, 17);
    // Segno draws around the origin and changes pen and brush. save/translate/restore places it on
    // the medallion and puts the caption back in image coordinates.
    p.save();
    p.translate(centro);
    const QColor colSegno =
        spento ? QColor(74, 70, 64) : (acceso ? QColor(250, 226, 150) : QColor(72, 38, 12));
    Segno(p, indice, colSegno);
    p.restore();

    // The caption, engraved.
    const QRectF testo = RiquadroDidascalia();
    const QString didascalia = Didascalia(indice);
    // The font is chosen by CarattereAdattato from the base caption font, the box width and the
    // caption text.
    p.setFont(CarattereAdattato(CarattereDidascalia(), testo.width(), didascalia));
    // The engraving is a 1 px offset copy drawn first: a light one below when lit, a dark one
    // above otherwise.
    p.setPen(acceso ? QColor(255, 244, 200, 160) : QColor(0, 0, 0, 140));
    p.drawText(testo.translated(0, acceso ? 1 : -1), Qt::AlignLeft | Qt::AlignVCenter, didascalia);
    p.setPen(spento ? QColor(150, 144, 136) : (acceso ? QColor(58, 30, 8) : QColor(246, 228, 186)));
    p.drawText(testo, Qt::AlignLeft | Qt::AlignVCenter, didascalia);
    return img;
}

namespace {
// A round button: a brass ring on dark wood; lit, the ring glows. Returns the colour of the
// sign drawn on it.
QColor AnelloDiOttone(QPainter& p, QPointF centro, bool evidenziato) {
    // The ring is a 9.8 radius brass disc with a 6.6 radius dark disc over it, leaving a brass
    // band about 3.2 px wide. The pen is left as NoPen, so the callers' signs are drawn without an
    // outline.
    QRadialGradient g(centro - QPointF(2.5, 3), 11);
    g.setColorAt(0, evidenziato ? QColor(255, 238, 170) : QColor(236, 204, 120));
    g.setColorAt(1, evidenziato ? QColor(196, 150, 60) : QColor(140, 100, 36));
    p.setPen(QPen(QColor(50, 30, 8), 1.0));
    p.setBrush(g);
    p.drawEllipse(centro, 9.8, 9.8);
    p.setBrush(evidenziato ? QColor(40, 22, 6) : QColor(70, 40, 14));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centro, 6.6, 6.6);
    return evidenziato ? QColor(255, 236, 160) : QColor(226, 190, 110);
}
} // namespace

// "Informazioni": an "i" in the ring.
void DisegnaBottoneAbout(QPainter& p, QPointF centro, bool evidenziato) {
    const QColor lettera = AnelloDiOttone(p, centro, evidenziato);
    p.setBrush(lettera);
    // The dot is centred 3.4 above the middle, and the stem runs from 1.3 above to 4.0 below it.
    p.drawEllipse(centro + QPointF(0, -3.4), 1.2, 1.2);
    p.fillRect(QRectF(centro.x() - 1.0, centro.y() - 1.3, 2.0, 5.3), lettera);
}

// "Impostazioni": a gear in the ring.
void DisegnaBottoneImpostazioni(QPainter& p, QPointF centro, bool evidenziato) {
    p.setBrush(AnelloDiOttone(p, centro, evidenziato));
    p.drawPath(Ingranaggio(centro, 5.2));
}

// "Statistiche": three bars rising in the ring.
void DisegnaBottoneStatistiche(QPainter& p, QPointF centro, bool evidenziato) {
    const QColor segno = AnelloDiOttone(p, centro, evidenziato);
    const qreal base = centro.y() + 3.6;
    // The bars stand on a base 3.6 below the centre, 2.2 wide and 3 apart, spanning x -4.2 to 4.0.
    // The tallest reaches 3.6 above the centre, still inside the 6.6 inner disc.
    const qreal altezze[3] = {3.0, 5.0, 7.2};
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(centro.x() - 4.2 + i * 3.0, base - altezze[i], 2.2, altezze[i]), segno);
}

namespace {
// A round button lit, as the pointer over it shows it, on a clear 21 x 21 picture.
QImage Evidenziato(int scala, void (*bottone)(QPainter&, QPointF, bool)) {
    QImage img = Immagine(21, 21, QImage::Format_ARGB32_Premultiplied, scala);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The ring's 9.8 radius plus its 1 px pen reaches 10.3 from the centre, so centring at 10.5
    // keeps it inside the 21 x 21 image.
    bottone(p, QPointF(10.5, 10.5), true);
    return img;
}
} // namespace

QImage DisegnaEvidenziaStatistiche(int scala) {
    return Evidenziato(scala, DisegnaBottoneStatistiche);
}

QImage DisegnaEvidenziaImpostazioni(int scala) {
    return Evidenziato(scala, DisegnaBottoneImpostazioni);
}

QImage DisegnaEvidenziaAbout(int scala) {
    return Evidenziato(scala, DisegnaBottoneAbout);
}

} // namespace DisegnoBanca
