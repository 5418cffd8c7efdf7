#pragma once
// Bit-block transfers between 32-bit RGB images: copy, AND and OR, the three operations the
// card masking relies on (a card is black outside its outline, the mask white there).
//
// On a high-density screen every picture holds scala x scala pixels for each pixel of the
// game (QImage::devicePixelRatio). Positions and rectangles stay in the game's pixels; a
// transfer moves the whole block of pixels behind them, so the masking works the same at
// any scale.

#include "core/Densita.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

enum class Raster { Copia, And, Or };

// Transfers the rectangle da of src onto dst with its top-left corner at pos.
void Trasferisci(QImage& dst, QPoint pos, const QImage& src, const QRect& da, Raster op);
// The same for the whole of src.
void Trasferisci(QImage& dst, QPoint pos, const QImage& src, Raster op);

// An image of dimensione game pixels at the given scale, black.
QImage NuovaImmagine(QSize dimensione, int scala, QImage::Format formato = QImage::Format_RGB32);

// The image of the table window's client area. Transfers to the window land here and
// schedule a repaint of the rectangle they touched; the window copies the image to the
// screen when it paints.
class Superficie {
  public:
    explicit Superficie(QSize dimensione, int scala = 1);

    QImage Immagine; // Format_RGB32
    std::function<void(const QRect&)> Invalida;

    void Trasferisci(QPoint pos, const QImage& src, const QRect& da, Raster op);
    void Trasferisci(QPoint pos, const QImage& src, Raster op);
    int Scala() const { return ScalaDi(Immagine); }
};
