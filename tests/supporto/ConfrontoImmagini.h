#pragma once
// Comparing the pictures painted for a screen of density S with those painted at 1.

#include <QImage>
#include <cstdlib>

// A picture of a screen of density S reduced to one pixel per block of S x S, each channel
// the block's mean.
inline QImage Ridotta(const QImage& grande, int S = 2) {
    const QImage g = grande.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage r(g.width() / S, g.height() / S, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            int c[4]{};
            for (int dy = 0; dy < S; ++dy) {
                for (int dx = 0; dx < S; ++dx) {
                    const QRgb p = g.pixel(x * S + dx, y * S + dy);
                    c[0] += qRed(p);
                    c[1] += qGreen(p);
                    c[2] += qBlue(p);
                    c[3] += qAlpha(p);
                }
            }
            const int n = S * S;
            r.setPixel(x, y,
                       qRgba((c[0] + n / 2) / n, (c[1] + n / 2) / n, (c[2] + n / 2) / n,
                             (c[3] + n / 2) / n));
        }
    }
    return r;
}

// Mean difference per channel between two pictures of one size, 0..255.
inline double DifferenzaMedia(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double somma = 0;
    for (int y = 0; y < pa.height(); ++y) {
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y);
            const QRgb q = pb.pixel(x, y);
            somma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return somma / (4.0 * pa.width() * pa.height());
}

// The share of S x S blocks whose pixels are not all alike: zero for a picture that is a
// smaller one enlarged.
inline double BlocchiConDettaglio(const QImage& img, int S = 2) {
    const QImage g = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int conDettaglio = 0;
    int blocchi = 0;
    for (int y = 0; y + S <= g.height(); y += S) {
        for (int x = 0; x + S <= g.width(); x += S) {
            ++blocchi;
            const QRgb primo = g.pixel(x, y);
            bool diverso = false;
            for (int dy = 0; dy < S && !diverso; ++dy)
                for (int dx = 0; dx < S && !diverso; ++dx)
                    diverso = g.pixel(x + dx, y + dy) != primo;
            conDettaglio += diverso ? 1 : 0;
        }
    }
    return double(conDettaglio) / blocchi;
}
