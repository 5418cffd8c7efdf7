#include "table/Fumetto.h"

#include "table/Artwork.h"
#include "table/Stile.h"

#include <QLabel>
#include <QPixmap>

namespace {
// Bubble picture and text position by seat 2..4.
constexpr QPoint PosFigura[5] = {{}, {}, {97, 149}, {625, 7}, {721, 149}};
constexpr QPoint PosTesto[5] = {{}, {}, {107, 158}, {635, 16}, {731, 158}};
} // namespace

Fumetto::Fumetto(QWidget* finestra, const Artwork& disegni) {
    for (int k = 1; k <= 3; ++k) {
        ToolBotPic[k] = new QLabel(finestra);
        ToolBotPic[k]->setGeometry(QRect(PosFigura[k + 1], QSize(212, 96)));
        ToolBotPic[k]->setPixmap(QPixmap::fromImage(disegni.ToolBotPic[k]));
        ToolBotPic[k]->hide();
    }
    ToolBotText = new QLabel(finestra);
    ToolBotText->setGeometry(QRect(PosTesto[4], QSize(185, 48)));
    ToolBotText->setFont(Arial(14));
    ToolBotText->setAlignment(Qt::AlignCenter);
    ToolBotText->setWordWrap(true);
    ColoraEtichetta(ToolBotText, Qt::white);
    ToolBotText->hide();
}

void Fumetto::Mostra(int posto, const QString& testo) {
    const bool mostra = posto >= 2 && posto <= 4;
    for (int k = 1; k <= 3; ++k)
        ToolBotPic[k]->setVisible(mostra && k == posto - 1);
    if (mostra) {
        ToolBotText->move(PosTesto[posto]);
        ToolBotText->setText(testo);
    }
    ToolBotText->setVisible(mostra);
}
