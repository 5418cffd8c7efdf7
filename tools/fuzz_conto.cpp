// libFuzzer entry for the account reader: every input is taken as an account file, as lines
// for EstraiCampo and as a text for CodificaOttale.

#include "OracoloConto.h"
#include "core/Cartella.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    // The program's folder for the reads through a file, removed when the run ends.
    static QTemporaryDir cartella;
    static const bool pronta = [] {
        ImpostaPercorsoProgramma(cartella.path());
        return cartella.isValid();
    }();
    if (!pronta)
        std::abort();

    const QByteArray contenuto(reinterpret_cast<const char*>(dati),
                               static_cast<qsizetype>(dimensione));
    // A real file costs ten times the decoding: one input in eight, chosen by its length.
    const QString errore = ControllaConto(contenuto, dimensione % 8 == 0);
    if (!errore.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        std::abort();
    }
    return 0;
}
