#pragma once
// Where a window opens again: where the player left it, on a screen that still exists, and
// never larger than that screen's free area. Kept in the settings file, section WINDOWS,
// one key a window: "x,y,width,height", then ",max" for a maximised one.

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

struct PosizioneSalvata {
    QRect Rettangolo;
    bool Ingrandita = false;
};

std::optional<PosizioneSalvata> LeggiPosizione(const QString& testo);
QString TestoPosizione(const PosizioneSalvata& p);

// The rectangle a window saved at salvata takes, given the free areas of the screens there
// are now (the first is the primary one): on the screen that holds most of it, or centred on
// the primary one when none does; within that area, no smaller than minima unless the area
// is.
QRect PosizioneSicura(const QRect& salvata, const QList<QRect>& aree, QSize minima);

// Places the window as it was saved under chiave (its size too, when it can be resized);
// false, and nothing done, when nothing was saved.
bool RipristinaFinestra(QWidget* w, const QString& chiave);
// Saves where the window is (its normal size and place when maximised or full screen).
void RicordaFinestra(const QWidget* w, const QString& chiave);
