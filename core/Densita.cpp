/*
 * Turns the screen's pixel ratio into a whole scale, makes and crops pictures at a scale, and
 * paints them, asking for smoothing only when the painter's device and the picture differ in
 * ratio.
 */
#include "core/Densita.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

int ScalaSchermo() {
    // Example: ratio 1.5 gives ceil(1.49) = 2; ratio 2.005 gives ceil(1.995) = 2; without a
    // QGuiApplication the scale is 1.
    const qreal rapporto = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // A ratio a hair above a whole number is that number, not the next one.
    return std::clamp(static_cast<int>(std::ceil(rapporto - 0.01)), 1, 4);
}

int ScalaDi(const QImage& img) {
    return std::max(1, qRound(img.devicePixelRatio()));
}

int ScalaDi(const QPainter& p) {
    return p.device() ? std::max(1, qRound(p.device()->devicePixelRatioF())) : 1;
}

QImage Immagine(int w, int h, QImage::Format formato, int scala) {
    QImage img(w * scala, h * scala, formato);
    img.setDevicePixelRatio(scala);
    return img;
}

QImage Ritaglio(const QImage& img, const QRect& r) {
    // r is in game pixels: at scale 2, (3, 4, 10, 5) copies the real pixels (6, 8, 20, 10).
    QImage pezzo = img.copy(InPixel(r, ScalaDi(img)));
    pezzo.setDevicePixelRatio(img.devicePixelRatio());
    return pezzo;
}

namespace {

void LisciaSeServe(QPainter& p, const QImage& img) {
    // Smoothing is only ever turned on here, never off: when the ratios match, the painter's own
    // hint is left as it is.
    if (p.device() && !qFuzzyCompare(p.device()->devicePixelRatioF(), img.devicePixelRatio()))
        p.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace

void DipingiParte(QPainter& p, const QRect& r, const QImage& img) {
    LisciaSeServe(p, img);
    p.drawImage(QRectF(r), img, QRectF(InPixel(r, ScalaDi(img))));
}

void Dipingi(QPainter& p, QPointF dove, const QImage& img) {
    LisciaSeServe(p, img);
    p.drawImage(dove, img);
}
