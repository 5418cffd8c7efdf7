// Start-up as the player sees it: starts as the game does (application, warnings, the bank
// window) and prints, when the bank window has been painted the first time, the wall clock
// in milliseconds since the epoch. tools/misura-avvio.sh subtracts the moment it launched
// the program. It prints too the processor time the process had used by then, which the
// load of other programs on the machine does not change.

#include "app/CollegaImpostazioni.h"
#include "bank/frmBank.h"
#include "core/SegnalazioniQt.h"
#include "core/Sorte.h"
#include "table/UscitaSuoniQt.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <cstdio>
#include <sys/resource.h>

namespace {
class PrimaPittura : public QObject {
  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !fatto) {
            fatto = true;
            // Queued: runs once this paint is finished and the window's image flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    rusage uso{};
                    getrusage(RUSAGE_SELF, &uso);
                    const long long cpu = (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000LL +
                                          (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000;
                    std::printf("dipinta %lld cpu %lld\n",
                                static_cast<long long>(QDateTime::currentMSecsSinceEpoch()), cpu);
                    std::fflush(stdout);
                    QApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }

  private:
    bool fatto = false;
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    SegnalazioniQt segnalazioni;
    ImpostaSegnalazioni(&segnalazioni);
    // The sound as the game starts it: loaded once the first window has painted.
    UscitaSuoniQt uscita;
    PrecaricaDopoLaPrimaPittura(uscita);
    Sorte sorte;
    StatoBanca stato;
    frmBank banca(sorte, stato);
    PrimaPittura filtro;
    banca.installEventFilter(&filtro);
    banca.show();
    const int esito = app.exec();
    ImpostaSegnalazioni(nullptr);
    return esito;
}
