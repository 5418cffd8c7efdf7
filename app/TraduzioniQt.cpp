#include "app/TraduzioniQt.h"

#include "settings/ImpostazioniGioco.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TraduzioniQt::~TraduzioniQt() {
    Togli();
}

void TraduzioniQt::Togli() {
    if (giocoInstallato)
        QCoreApplication::removeTranslator(&gioco);
    if (qtInstallato)
        QCoreApplication::removeTranslator(&qt);
    giocoInstallato = qtInstallato = false;
}

bool TraduzioniQt::Applica(Lingua lingua) {
    lingua = LinguaEffettiva(lingua);
    if (lingua == attuale)
        return giocoInstallato == (lingua == Lingua::Inglese) && qtInstallato;
    Togli();
    attuale = lingua;
    QLocale::setDefault(LocaleDi(lingua));
    const bool inglese = lingua == Lingua::Inglese;
    // Built from translations/quadrivo_en.ts and embedded in the program.
    if (inglese && gioco.load(QStringLiteral(":/traduzioni/quadrivo_en.qm")))
        giocoInstallato = QCoreApplication::installTranslator(&gioco);
    // Qt's English is empty (its own texts are English), and installing an empty translator
    // answers false though it is installed: what counts is that it loaded.
    if (qt.load(inglese ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_it"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
        qtInstallato = true;
    }
    return giocoInstallato == inglese && qtInstallato;
}

void SegueLeImpostazioni(TraduzioniQt& traduzioni, ImpostazioniGioco& impostazioni) {
    traduzioni.Applica(impostazioni.LinguaScelta());
    QObject::connect(
        &impostazioni, &ImpostazioniGioco::Cambiate, &impostazioni,
        [&traduzioni, &impostazioni] { traduzioni.Applica(impostazioni.LinguaScelta()); });
}
