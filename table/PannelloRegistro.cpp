/*
 * Draws the hand log strip and the small round button that opens it, both painted in the table's
 * own pixels and scaled by the table's current factor. Lines come in through Aggiungi and are kept
 * in arrival order. Indietro counts how many of the newest lines are skipped, so painting starts
 * at line Righe() - indietro - 1 and climbs until the strip is full. The wheel, Alterna and
 * Aggiungi each change indietro and then ask for a repaint. The button turns a press and release
 * inside its square, or a key that PremePulsante accepts, into the Clic signal.
 */
#include "table/PannelloRegistro.h"

#include "core/AnelloFuoco.h"
#include "core/PulsanteAccessibile.h"
#include "table/ScalaTavolo.h"
#include "table/Stile.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Clear space inside the border: the text width is the strip's width less twice this, 296 - 16 =
// 280.
constexpr int Margine = 8;
// This is also the least height any line takes, even when its measured text is shorter.
constexpr int Interlinea = 15; // one row of text

// An alpha of 215 out of 255, with the translucent background, lets the felt show faintly through
// the strip.
const QColor Fondo(8, 40, 16, 215);
const QColor Bordo(201, 170, 88);
const QColor Testo(236, 230, 200);
const QColor TestoMano(246, 214, 96);

} // namespace

// Starts hidden; Alterna shows it.
PannelloRegistro::PannelloRegistro(QWidget* tavolo) : QWidget(tavolo) {
    Colloca(this, Area);
    setAccessibleName(tr("Registro della partita"));
    setAttribute(Qt::WA_TranslucentBackground);
    setToolTip(tr("Registro della partita (L)"));
    hide();
}

void PannelloRegistro::Aggiungi(const RigaRegistro& riga) {
    righe.push_back(riga);
    // A reader finds the newest line in the strip's description.
    setAccessibleDescription(riga.Testo);
    // Scrolled back, the same lines stay in view while new ones come in below.
    if (indietro > 0)
        ++indietro;
    if (isVisible())
        update();
}

void PannelloRegistro::Alterna() {
    // Each opening goes back to the newest line and drops any scroll kept from before; raise puts
    // the strip above its sibling widgets.
    setVisible(!isVisible());
    if (isVisible()) {
        indietro = 0;
        raise();
    }
}

void PannelloRegistro::wheelEvent(QWheelEvent* e) {
    // One standard wheel notch reports 120, so it moves 120 / 40 = 3 lines, and rolling forward
    // (positive) goes back to older lines.
    const int passi = e->angleDelta().y() / 40;
    // The limit keeps at least the oldest line in view: with 10 lines, indietro stops at 9, and
    // with none it stays 0.
    const int massimo = std::max(0, Righe() - 1);
    indietro = std::clamp(indietro + passi, 0, massimo);
    update();
    e->accept();
}

void PannelloRegistro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in the table's pixels, at the size the table is shown.
    const double f = ScalaDi(this).Fattore();
    p.scale(f, f);
    const QRect area(QPoint(0, 0), Area.size());
    const QRectF bordo = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Bordo, 1.5));
    p.setBrush(Fondo);
    p.drawRoundedRect(bordo, 6, 6);

    const QFont normale = Arial(12);
    const QFont grassetto = Arial(12, true);
    const int larghezza = area.width() - 2 * Margine;
    // From the newest line shown upwards; a long line wraps onto the rows below its start.
    int fondo = area.height() - Margine;
    // With 10 lines and indietro 3, i starts at 6, so the three newest lines stay below the view.
    for (int i = Righe() - indietro - 1; i >= 0; --i) {
        const RigaRegistro& r = righe[static_cast<size_t>(i)];
        const QFont& font = r.Intestazione ? grassetto : normale;
        const QFontMetrics fm(font);
        // The tall box lets a wrapped line report its full height at the strip's width; a one-row
        // line still takes Interlinea.
        const int altezza = std::max(
            Interlinea,
            fm.boundingRect(QRect(0, 0, larghezza, 10000), Qt::TextWordWrap, r.Testo).height());
        const int y = fondo - altezza;
        // A line that would cross the top margin is not drawn, and neither is any older one, so
        // only whole lines appear.
        if (y < Margine)
            break;
        p.setFont(font);
        p.setPen(r.Intestazione ? TestoMano : Testo);
        p.drawText(QRect(Margine, y, larghezza, altezza),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, r.Testo);
        // A thin rule above each hand keeps the hands apart.
        if (r.Intestazione && i > 0) {
            p.setPen(QPen(QColor(Bordo.red(), Bordo.green(), Bordo.blue(), 110), 1));
            p.drawLine(QPointF(Margine, y - 1.5), QPointF(area.width() - Margine, y - 1.5));
        }
        // A hand's heading keeps 4 extra pixels above it, which leaves room for the rule drawn at
        // y - 1.5.
        fondo = y - (r.Intestazione ? 4 : 0);
    }
    // The arrow in the bottom right corner shows that newer lines lie below the view.
    if (indietro > 0) {
        p.setPen(TestoMano);
        p.setFont(normale);
        p.drawText(area.adjusted(0, 0, -Margine, -2), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("\u25BC"));
    }
}

PulsanteRegistro::PulsanteRegistro(QWidget* tavolo) : QWidget(tavolo) {
    SegnaComePulsante(this);
    // Sits at (916, 15) in table pixels, 21 pixels square; Tab can give it the focus, a click
    // cannot.
    Colloca(this, QRect(916, 15, 21, 21));
    setToolTip(tr("Registro della partita (L)"));
    setAccessibleName(tr("Registro della partita (L)"));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void PulsanteRegistro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double f = ScalaDi(this).Fattore();
    p.scale(f, f);
    // A brass ring around a dark green face, like the corner buttons beside it.
    const QRectF anello = QRectF(0, 0, 21, 21).adjusted(1, 1, -1, -1);
    QRadialGradient ottone(anello.center() - QPointF(3, 3), anello.width() * 0.7);
    ottone.setColorAt(0, QColor(250, 226, 150));
    ottone.setColorAt(1, QColor(150, 112, 40));
    p.setPen(QPen(QColor(70, 50, 20), 1));
    p.setBrush(ottone);
    p.drawEllipse(anello);
    const QRectF faccia = anello.adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(sopra ? QColor(60, 140, 70) : QColor(30, 100, 45));
    p.drawEllipse(faccia);
    // Three written lines.
    p.setPen(QPen(QColor(245, 240, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    const qreal x0 = faccia.left() + 3.5, x1 = faccia.right() - 3.5;
    for (int i = -1; i <= 1; ++i) {
        const qreal y = faccia.center().y() + i * 3.2;
        // The bottom line stops halfway across, like the short last line of a paragraph.
        p.drawLine(QPointF(x0, y), QPointF(i == 1 ? (x0 + x1) / 2 : x1, y));
    }
    // The ring in the widget's own pixels, not the table's.
    if (hasFocus()) {
        p.resetTransform();
        DipingiAnelloFuoco(p, QRectF(rect()), width() / 2.0);
    }
}

void PulsanteRegistro::keyPressEvent(QKeyEvent* e) {
    if (PremePulsante(e))
        Premi();
    else
        QWidget::keyPressEvent(e);
}

void PulsanteRegistro::enterEvent(QEnterEvent*) {
    // Hovering switches the face to the lighter green.
    sopra = true;
    update();
}

void PulsanteRegistro::leaveEvent(QEvent*) {
    sopra = false;
    update();
}

void PulsanteRegistro::mousePressEvent(QMouseEvent*) {
    // The press is only noted here; the click itself is decided on release.
    premuto = true;
}

void PulsanteRegistro::mouseReleaseEvent(QMouseEvent* e) {
    // Releasing outside the square, after dragging off it, cancels the click.
    const bool clic = premuto && rect().contains(e->position().toPoint());
    premuto = false;
    if (clic)
        emit Clic();
}
