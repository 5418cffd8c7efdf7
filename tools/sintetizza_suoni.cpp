// Writes the table's sounds as WAV files into a folder, for the game's build to embed:
// sintetizza_suoni DIR. The same bytes on every run.

#include "table/SintesiSuoni.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sintetizza_suoni DIR\n");
        return 2;
    }
    const std::string cartella = argv[1];
    for (int s = 0; s < NumeroSuoni; ++s) {
        for (int l = 0; l < NumeroLati; ++l) {
            const auto suono = static_cast<Suono>(s);
            const auto lato = static_cast<Lato>(l);
            if (!HaLati(suono) && lato != Lato::Centro)
                continue;
            const auto dati = SintetizzaSuono(suono, lato);
            std::ofstream file(cartella + "/" + NomeFileSuono(suono, lato), std::ios::binary);
            file.write(reinterpret_cast<const char*>(dati.data()),
                       static_cast<std::streamsize>(dati.size()));
            if (!file) {
                std::fprintf(stderr, "cannot write %s\n", NomeFileSuono(suono, lato).c_str());
                return 1;
            }
        }
    }
    return 0;
}
