// The program's entry and its main loop.

#include "app/Icona.h"
#include "bank/Conto.h"
#include "core/Globale.h"
#include "core/SegnalazioniQt.h"
#include "game/Partita.h"
#include "players/Avversari.h"
#include "table/frmMain.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// Interim start-up, in place of the bank window until it exists: the match is always
// played on the guest account "Ospite" in the data folder, created on first use.
const QString ContoOspite = QStringLiteral("Ospite");
constexpr int32_t SaldoIniziale = 1000;
// What the bank asks at least to take a seat at the table.
constexpr int32_t SaldoMinimo = 500;

void PreparaContoOspite() {
    if (!LeggiConto(ContoOspite)) {
        const QString oggi = Adesso().date().toString(QStringLiteral("dd/MM/yyyy"));
        NomeFileConto = ContoOspite;
        CognomeIntestatario.clear();
        NomeIntestatario = ContoOspite;
        SaldoConto = SaldoIniziale;
        DataCreazione = oggi;
        DataUltimaPartita = oggi;
        CodiceSegreto = QStringLiteral("00000");
        OreGioco = 0;
        MinutiGioco = 0;
        NonChiedereCodice = -1;
        SalvaConto();
    }
    // Without the bank there is no other account to fall back on: a guest who has lost
    // below the table's minimum is given the starting balance again.
    if (SaldoConto < SaldoMinimo) {
        SaldoConto = SaldoIniziale;
        SalvaConto();
    }
    MinutiGiocati = OreGioco * 60 + MinutiGioco;
}

// The human and three consecutive players of the roster, as the bank seats them.
void PreparaPartita() {
    Giocatori[1] = ProfiloGiocatore{NomeIntestatario, {}};
    int avversario = CasualeTra(1, 5);
    for (int posto = 2; posto <= 4; ++posto) {
        Giocatori[posto] = Avversari()[avversario];
        avversario = avversario % 5 + 1;
    }
    Prelievo = std::min(SaldoIniziale, SaldoConto);
    PuntataMassima = 100;
}

// The table opens where the bank would have left it: centred on the screen.
void CentraTavolo() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect area = schermo->availableGeometry();
    const QPoint angolo =
        area.center() - QPoint(frmMain::Dimensione.width() / 2, frmMain::Dimensione.height() / 2);
    BancaLeft = angolo.x() * 15 + 1672;
    BancaTop = angolo.y() * 15 + 922;
}

bool AncoraUnaPartita() {
    QMessageBox domanda(QMessageBox::Question, QStringLiteral("Quadrivo"),
                        QStringLiteral("Vuoi giocare un'altra partita?"));
    QPushButton* si = domanda.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
    domanda.setEscapeButton(domanda.addButton(QStringLiteral("&No"), QMessageBox::NoRole));
    domanda.setDefaultButton(si);
    domanda.exec();
    return domanda.clickedButton() == si;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    QApplication::setOrganizationName(QStringLiteral("Quadrivo"));
    QApplication::setDesktopFileName(QStringLiteral("it.quadrivo.Quadrivo"));
    QIcon icona;
    for (int lato : {16, 32, 48, 64, 128})
        icona.addPixmap(QPixmap::fromImage(DisegnaIcona(lato)));
    QApplication::setWindowIcon(icona);
    SegnalazioniQt segnalazioni;
    ImpostaSegnalazioni(&segnalazioni);
    SemeCasuale(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));

    // The main loop: a fresh table for every match.
    do {
        PreparaContoOspite();
        PreparaPartita();
        CentraTavolo();
        frmMain tavolo(GiocaPartita);
        tavolo.exec();
    } while (AncoraUnaPartita());

    ImpostaSegnalazioni(nullptr);
    return 0;
}
