#pragma once
// Pictures for screens of any density. The game's coordinates stay the same everywhere;
// on a screen of ratio 2 a picture holds 2 x 2 pixels for each pixel of the game (its
// devicePixelRatio) and is painted at that resolution rather than enlarged.

#include <QImage>
#include <QLocale>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

class QPainter;

// The scale the pictures are painted at: the densest screen's pixel ratio rounded up, so a
// screen at 150 % gets the 2x pictures reduced rather than the 1x ones enlarged. 1 to 4;
// 1 without a QGuiApplication.
int ScalaSchermo();

// The scale a picture is painted at (1 for a plain one), or that of a painter's device.
int ScalaDi(const QImage& img);
int ScalaDi(const QPainter& p);

// A picture of w x h game pixels at the scale, not yet filled.
QImage Immagine(int w, int h, QImage::Format formato, int scala);
inline QImage Immagine(QSize dimensione, QImage::Format formato, int scala) {
    return Immagine(dimensione.width(), dimensione.height(), formato, scala);
}

// A rectangle of game pixels as the block of real pixels behind it.
inline QRect InPixel(const QRect& r, int scala) {
    return {r.x() * scala, r.y() * scala, r.width() * scala, r.height() * scala};
}
// The rectangle r (game pixels) of img, as a picture at img's scale.
QImage Ritaglio(const QImage& img, const QRect& r);

// One set of pictures per scale (1 to 4) and language, painted by dipingi(scala) on first use
// and kept for the life of the program: pictures with words in them follow the language
// chosen (the default QLocale) from the next window that asks for them.
template <class Disegni> const Disegni& UnoPerScala(int scala, Disegni (*dipingi)(int)) {
    static std::map<std::pair<int, QString>, std::unique_ptr<const Disegni>> dipinti;
    scala = std::clamp(scala, 1, 4);
    auto& disegni = dipinti[{scala, QLocale().name()}];
    if (!disegni)
        disegni = std::make_unique<const Disegni>(dipingi(scala));
    return *disegni;
}

// Where the artwork is computed pixel by pixel, pixel i stands at this position in the
// game's pixels: i itself at scale 1, between the game's pixels at higher scales.
inline double Logico(int pixel, int scala) {
    return scala == 1 ? pixel : (pixel + 0.5) / scala - 0.5;
}

// Paints the part r (game pixels) of a picture at r: pixel for pixel when the screen's ratio
// is the picture's, smoothly reduced or enlarged otherwise.
void DipingiParte(QPainter& p, const QRect& r, const QImage& img);
// Paints the whole picture with its top left corner at dove, in the same way.
void Dipingi(QPainter& p, QPointF dove, const QImage& img);
