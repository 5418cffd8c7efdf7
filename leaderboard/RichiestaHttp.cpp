#include "leaderboard/RichiestaHttp.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {
std::function<int(int)>& Riduzione() {
    static std::function<int(int)> r;
    return r;
}
QPointer<QNetworkReply>& InCorso() {
    static QPointer<QNetworkReply> r;
    return r;
}

// The busy pointer for as long as the request lives, given back on every way out.
class PuntatoreOccupato {
  public:
    PuntatoreOccupato() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PuntatoreOccupato() { QGuiApplication::restoreOverrideCursor(); }
    PuntatoreOccupato(const PuntatoreOccupato&) = delete;
    PuntatoreOccupato& operator=(const PuntatoreOccupato&) = delete;
};
} // namespace

void ImpostaRiduzioneTempi(std::function<int(int)> riduzione) {
    Riduzione() = std::move(riduzione);
}

bool RichiestaInCorso() {
    return !InCorso().isNull();
}

void InterrompiRichiesta() {
    if (InCorso())
        InCorso()->abort();
}

std::optional<QByteArray> RichiestaGet(const QUrl& url, int tempoMassimo) {
    if (!url.isValid() || RichiestaInCorso())
        return std::nullopt;
    const int tempo = Riduzione() ? Riduzione()(tempoMassimo) : tempoMassimo;

    PuntatoreOccupato puntatore;
    QNetworkAccessManager rete;
    // One precise deadline for the whole request, silent server or trickling one. The
    // reply's own transfer time-out is not used: its coarse timer may fire 5% early.
    QNetworkReply* risposta = rete.get(QNetworkRequest(url));
    InCorso() = risposta;

    QEventLoop attesa;
    QTimer scadenza;
    scadenza.setSingleShot(true);
    scadenza.setTimerType(Qt::PreciseTimer);
    QObject::connect(&scadenza, &QTimer::timeout, risposta, &QNetworkReply::abort);
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    scadenza.start(tempo);
    if (!risposta->isFinished())
        attesa.exec();

    InCorso() = nullptr;
    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::optional<QByteArray> corpo;
    if (risposta->error() == QNetworkReply::NoError && stato >= 200 && stato < 300)
        corpo = risposta->readAll();
    delete risposta;
    return corpo;
}
