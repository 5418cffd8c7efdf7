#include "table/Trasferimento.h"

#include <QPainter>

void Trasferisci(QImage& dst, QPoint pos, const QImage& src, const QRect& da, Raster op) {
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
    p.drawImage(pos, src, da);
}

void Trasferisci(QImage& dst, QPoint pos, const QImage& src, Raster op) {
    Trasferisci(dst, pos, src, src.rect(), op);
}

Superficie::Superficie(QSize dimensione) : Immagine(dimensione, QImage::Format_RGB32) {
    Immagine.fill(Qt::black);
}

void Superficie::Trasferisci(QPoint pos, const QImage& src, const QRect& da, Raster op) {
    ::Trasferisci(Immagine, pos, src, da, op);
    if (Invalida)
        Invalida(QRect(pos, da.size()).intersected(Immagine.rect()));
}

void Superficie::Trasferisci(QPoint pos, const QImage& src, Raster op) {
    Trasferisci(pos, src, src.rect(), op);
}
