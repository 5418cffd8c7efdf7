#include "table/Fumetto.h"

#include "table/Artwork.h"
#include "table/ScalaTavolo.h"
#include "table/Stile.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

namespace {
// Bubble picture and text position by seat 2..4.
constexpr QPoint PosFigura[5] = {{}, {}, {97, 149}, {625, 7}, {721, 149}};
constexpr QPoint PosTesto[5] = {{}, {}, {107, 158}, {635, 16}, {731, 158}};
constexpr QSize DimTesto(185, 48);
// How far the text may widen on each side and still lie on the bubble.
constexpr int AllargamentoMassimo = 4;

// The narrowest width from the usual one up that shows the whole text: a raise to
// "1.000 €" misses two lines by a pixel and would lose its first and last lines.
int LarghezzaPer(const QLabel* l, const QString& testo) {
    // In the table's pixels, whatever the size the table is shown at.
    const QFontMetrics fm(CarattereTavolo(l));
    for (int w = DimTesto.width(); w <= DimTesto.width() + 2 * AllargamentoMassimo; w += 2) {
        const QRect r =
            fm.boundingRect(QRect(0, 0, w, 10000), Qt::AlignCenter | Qt::TextWordWrap, testo);
        if (r.height() <= DimTesto.height())
            return w;
    }
    return DimTesto.width();
}
} // namespace

Fumetto::Fumetto(QWidget* finestra, const Artwork& disegni) {
    for (int k = 1; k <= 3; ++k) {
        ToolBotPic[k] = new QLabel(finestra);
        Colloca(ToolBotPic[k], QRect(PosFigura[k + 1], QSize(212, 96)));
        ToolBotPic[k]->setScaledContents(true);
        ToolBotPic[k]->hide();
    }
    Figure(disegni);
    ToolBotText = new QLabel(finestra);
    Colloca(ToolBotText, QRect(PosTesto[4], DimTesto));
    Carattere(ToolBotText, Arial(14));
    ToolBotText->setAlignment(Qt::AlignCenter);
    ToolBotText->setWordWrap(true);
    ColoraEtichetta(ToolBotText, Qt::white);
    ToolBotText->hide();
}

void Fumetto::Figure(const Artwork& disegni) {
    for (int k = 1; k <= 3; ++k)
        ToolBotPic[k]->setPixmap(QPixmap::fromImage(disegni.ToolBotPic[k]));
}

void Fumetto::Mostra(int posto, const QString& testo) {
    const bool mostra = posto >= 2 && posto <= 4;
    for (int k = 1; k <= 3; ++k)
        ToolBotPic[k]->setVisible(mostra && k == posto - 1);
    if (mostra) {
        const int w = LarghezzaPer(ToolBotText, testo);
        Colloca(ToolBotText, QRect(PosTesto[posto].x() - (w - DimTesto.width()) / 2,
                                   PosTesto[posto].y(), w, DimTesto.height()));
        ToolBotText->setText(testo);
    }
    ToolBotText->setVisible(mostra);
}
