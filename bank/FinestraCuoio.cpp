/*
 * Gives a dialog a walnut-and-leather look. The constructor applies the Foglio style sheet and
 * base font. paintEvent draws the frame, the leather and the brass edge beneath the child widgets.
 * Titolo and Pulsante create a styled title label and button parented to genitore.
 */
#include "bank/FinestraCuoio.h"

#include "bank/DisegniBanca.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

// Lists, trees and text read as ink on the ledger's cream; the selection is the bank
// list's own brown.
const char* const Foglio = R"(
QListWidget, QTreeWidget, QPlainTextEdit {
    background: rgb(246, 238, 216); color: rgb(28, 34, 62);
    border: 1px solid rgb(120, 88, 30); border-radius: 3px;
    selection-background-color: rgb(150, 96, 34); selection-color: rgb(255, 240, 200);
}
QListWidget:focus, QTreeWidget:focus, QPlainTextEdit:focus { border: 2px solid rgb(206, 166, 84); }
QHeaderView::section {
    background: rgb(226, 214, 184); color: rgb(110, 78, 40); border: none;
    border-bottom: 1px solid rgb(120, 88, 30); padding: 3px 6px; font-weight: bold;
}
QLabel { color: rgb(246, 238, 216); }
QPushButton {
    color: rgb(58, 30, 8); font-weight: bold; padding: 5px 16px; border-radius: 5px;
    border: 1px solid rgb(60, 36, 10);
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(250, 224, 150),
                                stop:1 rgb(166, 122, 48));
}
QPushButton:hover, QPushButton:focus {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255, 238, 170),
                                stop:1 rgb(196, 150, 60));
    border: 2px solid rgb(255, 240, 190);
}
QPushButton:pressed { background: rgb(150, 110, 44); }
QPushButton:disabled { color: rgb(110, 104, 96); background: rgb(150, 144, 136); }
)";

} // namespace

FinestraCuoio::FinestraCuoio(QWidget* genitore) : QDialog(genitore) {
    // Because the dialog claims to paint every pixel, Qt skips clearing its background; paintEvent
    // keeps this valid by filling all of rect() first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A sheet set on the dialog also styles its children, so lists, labels and buttons added later
    // take these rules.
    setStyleSheet(QString::fromLatin1(Foglio));
    setFont(DisegnoBanca::Carattere(13, false));
}

QLabel* FinestraCuoio::Titolo(const QString& testo, QWidget* genitore) {
    auto* t = new QLabel(testo, genitore);
    QFont f = DisegnoBanca::Carattere(20, true, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    t->setFont(f);
    // The label's own sheet overrides the dialog's cream QLabel colour with gold.
    t->setStyleSheet(QStringLiteral("color: rgb(214, 176, 94);"));
    return t;
}

QPushButton* FinestraCuoio::Pulsante(const QString& testo, const QString& nomeAccessibile,
                                     QWidget* genitore) {
    auto* b = new QPushButton(testo, genitore);
    b->setAccessibleName(nomeAccessibile);
    // With autoDefault off, a focused button does not become the dialog's default for the Enter
    // key.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void FinestraCuoio::paintEvent(QPaintEvent*) {
    using namespace DisegnoBanca;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tutto = rect();
    // Walnut frame.
    p.fillRect(tutto, QColor(78, 42, 18));
    // Leather, lighter in the middle.
    const QRectF cuoio = tutto.adjusted(7, 7, -7, -7);
    // The radius is 0.7 of the longer side, so the corners fall near the darker outer colour. For
    // a 400 x 300 leather area, the radius is 280.
    QRadialGradient g(cuoio.center(), std::max(cuoio.width(), cuoio.height()) * 0.7);
    g.setColorAt(0, QColor(34, 96, 62));
    g.setColorAt(1, QColor(14, 52, 32));
    p.fillRect(cuoio, g);
    // The brass edge where wood meets leather.
    p.setPen(QPen(Ottone, 2));
    p.setBrush(Qt::NoBrush);
    // The brass line is drawn on the leather's edge grown by 1, and a faint light line sits 2.5 px
    // out on the walnut.
    p.drawRect(cuoio.adjusted(-1, -1, 1, 1));
    p.setPen(QPen(QColor(255, 240, 190, 120), 1));
    p.drawRect(cuoio.adjusted(-2.5, -2.5, 2.5, 2.5));
}
