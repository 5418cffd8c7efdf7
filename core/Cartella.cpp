#include "core/Cartella.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& CartellaForzata() {
    static QString c;
    return c;
}
} // namespace

QString ConSeparatoreFinale(const QString& cartella) {
    return cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
}

QString PercorsoProgramma() {
    QString cartella = CartellaForzata();
    if (cartella.isEmpty())
        // Named here rather than taken from the application's names, so that the folder is
        // the same whatever the program sets as organisation and application.
        cartella = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/Quadrivo");
    QDir().mkpath(cartella);
    return ConSeparatoreFinale(cartella);
}

void ImpostaPercorsoProgramma(const QString& cartella) {
    CartellaForzata() = cartella;
}
