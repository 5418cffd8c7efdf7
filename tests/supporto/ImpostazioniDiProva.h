#pragma once
// A settings file of its own for one test, in a temporary folder, pointed at a server.

#include "core/Impostazioni.h"

#include <QTemporaryDir>

class ImpostazioniDiProva {
  public:
    ImpostazioniDiProva() { ImpostaFileImpostazioni(File()); }
    ~ImpostazioniDiProva() { ImpostaFileImpostazioni({}); }
    ImpostazioniDiProva(const ImpostazioniDiProva&) = delete;
    ImpostazioniDiProva& operator=(const ImpostazioniDiProva&) = delete;

    QString File() const { return cartella.filePath(QStringLiteral("QUADRIVO.INI")); }
    // Both requests go to this base address.
    void Server(const QString& base) {
        ScriviImpostazione(QStringLiteral("SERVER"), QStringLiteral("SCORE_HOST"), base);
        ScriviImpostazione(QStringLiteral("SERVER"), QStringLiteral("NOTIFICATION_HOST"), base);
    }

  private:
    QTemporaryDir cartella;
};
