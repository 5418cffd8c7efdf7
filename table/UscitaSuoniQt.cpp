#include "table/UscitaSuoniQt.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {
size_t Indice(Suono s, Lato l) {
    return static_cast<size_t>(static_cast<int>(s) * NumeroLati + static_cast<int>(l));
}
} // namespace

UscitaSuoniQt::UscitaSuoniQt(QObject* genitore) : QObject(genitore) {}

// Qt's cache of sound samples, torn down when the process exits, locks up if a sample is
// still loading then (its loader thread waits for the cache the exit holds). A program that
// quits at once after starting must let the loads finish first: milliseconds, as the files
// are small and already in memory; two seconds at most in all.
UscitaSuoniQt::~UscitaSuoniQt() {
    const QDeadlineTimer limite(2000);
    for (QSoundEffect* effetto : effetti) {
        if (!effetto || effetto->status() != QSoundEffect::Loading)
            continue;
        QEventLoop attesa;
        QObject::connect(effetto, &QSoundEffect::statusChanged, &attesa, &QEventLoop::quit);
        QTimer::singleShot(std::max<qint64>(1, limite.remainingTime()), &attesa, &QEventLoop::quit);
        while (effetto->status() == QSoundEffect::Loading && !limite.hasExpired())
            attesa.exec();
    }
}

void UscitaSuoniQt::Precarica() {
    if (caricati)
        return;
    caricati = true;
    uscita = QMediaDevices::defaultAudioOutput();
    if (uscita.isNull())
        return;
    for (int s = 0; s < NumeroSuoni; ++s) {
        for (int l = 0; l < NumeroLati; ++l) {
            const auto suono = static_cast<Suono>(s);
            const auto lato = static_cast<Lato>(l);
            if (HaLati(suono) || lato == Lato::Centro)
                Crea(suono, lato);
        }
    }
}

void UscitaSuoniQt::Crea(Suono s, Lato l) {
    auto* effetto = new QSoundEffect(uscita, this);
    effetto->setSource(
        QUrl(QStringLiteral("qrc:/suoni/") + QString::fromStdString(NomeFileSuono(s, l))));
    effetti[Indice(s, l)] = effetto;
    // An effect that has played keeps its output open, fed silence on every tick of the
    // main loop, and stopping it does not close it: once it is done it makes way for a
    // fresh one (the sample stays in Qt's cache), so the game sleeps while the player thinks.
    connect(effetto, &QSoundEffect::playingChanged, this, [this, effetto, s, l] {
        if (effetto->isPlaying() || riavvio || effetti[Indice(s, l)] != effetto)
            return;
        effetto->deleteLater();
        Crea(s, l);
    });
}

void UscitaSuoniQt::Suona(Suono s, Lato l, double volume) {
    QSoundEffect* effetto = effetti[Indice(s, HaLati(s) ? l : Lato::Centro)];
    // Not loaded yet, or failed: silence, never a wait.
    if (!effetto || effetto->status() != QSoundEffect::Ready)
        return;
    effetto->setVolume(static_cast<float>(volume));
    // A sound still playing starts again: the game does not wait for it.
    riavvio = true;
    if (effetto->isPlaying())
        effetto->stop();
    effetto->play();
    riavvio = false;
}
