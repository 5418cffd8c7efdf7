#include "table/Trasferimento.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// The size of an image in game pixels.
QRect RettangoloLogico(const QImage& img) {
    const int s = ScalaDi(img);
    return {0, 0, img.width() / s, img.height() / s};
}

// Pictures of different scales, or of other formats, go through QPainter, which stretches
// the source to the destination's scale.
void TrasferisciDipinto(QImage& dst, QPoint pos, const QImage& src, const QRect& da, Raster op) {
    QPainter p(&dst);
    switch (op) {
    case Raster::Copia:
        p.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    case Raster::And:
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case Raster::Or:
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    }
    const QRect sorgente = InPixel(da, ScalaDi(src)).intersected(src.rect());
    if (sorgente.isEmpty())
        return;
    const QRect visibile(sorgente.x() / ScalaDi(src), sorgente.y() / ScalaDi(src),
                         sorgente.width() / ScalaDi(src), sorgente.height() / ScalaDi(src));
    p.drawImage(QRectF(QRect(pos + visibile.topLeft() - da.topLeft(), visibile.size())), src,
                QRectF(sorgente));
}

} // namespace

QImage NuovaImmagine(QSize dimensione, int scala, QImage::Format formato) {
    QImage img = Immagine(dimensione, formato, scala);
    img.fill(Qt::black);
    return img;
}

// The pixels are combined directly: one pass over the rows, whatever the scale, and the
// same result as the raster operations of QPainter on 32-bit RGB (AND keeps the alpha
// byte opaque).
void Trasferisci(QImage& dst, QPoint pos, const QImage& src, const QRect& da, Raster op) {
    const int s = ScalaDi(src);
    if (ScalaDi(dst) != s || dst.format() != QImage::Format_RGB32 ||
        src.format() != QImage::Format_RGB32) {
        TrasferisciDipinto(dst, pos, src, da, op);
        return;
    }
    // Clipped to the source, then to the destination, in the images' own pixels.
    const QRect chiesto = InPixel(da, s);
    QRect sorgente = chiesto.intersected(src.rect());
    QRect bersaglio(pos * s + (sorgente.topLeft() - chiesto.topLeft()), sorgente.size());
    const QRect dentro = bersaglio.intersected(dst.rect());
    if (dentro.isEmpty())
        return;
    sorgente = QRect(sorgente.topLeft() + (dentro.topLeft() - bersaglio.topLeft()), dentro.size());
    bersaglio = dentro;

    const int w = bersaglio.width();
    const qsizetype passoD = dst.bytesPerLine();
    const qsizetype passoO = src.bytesPerLine();
    uchar* rigaD = dst.bits() + bersaglio.y() * passoD;
    const uchar* rigaO = src.constBits() + sorgente.y() * passoO;
    for (int y = 0; y < bersaglio.height(); ++y, rigaD += passoD, rigaO += passoO) {
        auto* d = reinterpret_cast<QRgb*>(rigaD) + bersaglio.x();
        const auto* o = reinterpret_cast<const QRgb*>(rigaO) + sorgente.x();
        switch (op) {
        case Raster::Copia:
            std::memmove(d, o, static_cast<size_t>(w) * sizeof(QRgb));
            break;
        case Raster::And:
            for (int x = 0; x < w; ++x)
                d[x] = (d[x] & o[x]) | 0xff000000u;
            break;
        case Raster::Or:
            for (int x = 0; x < w; ++x)
                d[x] |= o[x];
            break;
        }
    }
}

void Trasferisci(QImage& dst, QPoint pos, const QImage& src, Raster op) {
    Trasferisci(dst, pos, src, RettangoloLogico(src), op);
}

Superficie::Superficie(QSize dimensione, int scala) : Immagine(NuovaImmagine(dimensione, scala)) {}

void Superficie::Trasferisci(QPoint pos, const QImage& src, const QRect& da, Raster op) {
    ::Trasferisci(Immagine, pos, src, da, op);
    if (Invalida)
        Invalida(QRect(pos, da.size()).intersected(RettangoloLogico(Immagine)));
}

void Superficie::Trasferisci(QPoint pos, const QImage& src, Raster op) {
    Trasferisci(pos, src, RettangoloLogico(src), op);
}
