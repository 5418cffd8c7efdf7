#pragma once
// Whether a score submission is the game's own and well formed.

#include "Archivio.h"
#include "ParametriRichiesta.h"

#include <QStringList>

// The keys that, beside "game_name", make a request a submission.
const QStringList& ChiaviInvio();

constexpr int LunghezzaMassimaNome = 20;
constexpr int LunghezzaMassimaGioco = 64;
constexpr int LunghezzaMassimaCampo = 32; // mission pack and version

// Letters, digits and spaces, 1 to 20 characters, at least one of them not a space.
bool NomeValido(const QString& nome);

struct EsitoInvio {
    std::optional<Invio> Accettato;
    QString Motivo; // why it was refused
};

// parametri holds "game_name" and every key of ChiaviInvio().
EsitoInvio ValidaInvio(const ParametriRichiesta& parametri);
