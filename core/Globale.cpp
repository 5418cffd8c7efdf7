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

void CasualiTra(int16_t a, int16_t b, int16_t* uscita, int quanti) {
    const int n = b - a + 1;
    if (Sorgente() || n < 1) {
        for (int i = 0; i < quanti; ++i)
            uscita[i] = CasualeTra(a, b);
        return;
    }
    // floor(n * m / 2^24 + a) with m the 24 drawn bits is exact in whole numbers: the
    // product is below 2^40 and a is whole, so the result equals CasualeTra's.
    std::mt19937& g = Generatore();
    const uint64_t larghezza = static_cast<uint64_t>(n);
    for (int i = 0; i < quanti; ++i)
        uscita[i] = static_cast<int16_t>(static_cast<int64_t>((larghezza * (g() >> 8)) >> 24) + a);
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
