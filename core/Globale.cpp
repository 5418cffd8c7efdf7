#include "core/Globale.h"

#include <QDir>
#include <QStandardPaths>
#include <cmath>
#include <random>

namespace {
std::mt19937& Generatore() {
    static std::mt19937 g(5489u);
    return g;
}
std::function<float()>& Sorgente() {
    static std::function<float()> s;
    return s;
}
std::function<QDateTime()>& Orologio() {
    static std::function<QDateTime()> o;
    return o;
}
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

float Casuale() {
    if (Sorgente())
        return Sorgente()();
    // 24 random bits scaled by 2^-24: every value is exact in a float and below 1.
    return static_cast<float>(Generatore()() >> 8) * (1.0f / 16777216.0f);
}

int16_t CasualeTra(int16_t a, int16_t b) {
    const int n = b - a + 1;
    return static_cast<int16_t>(std::floor(static_cast<double>(n) * Casuale() + a));
}

void SemeCasuale(uint32_t seme) {
    Generatore().seed(seme);
}

void ImpostaSorgenteCasuale(std::function<float()> sorgente) {
    Sorgente() = std::move(sorgente);
}

QDateTime Adesso() {
    return Orologio() ? Orologio()() : QDateTime::currentDateTime();
}

void ImpostaOrologio(std::function<QDateTime()> orologio) {
    Orologio() = std::move(orologio);
}
