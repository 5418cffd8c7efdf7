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

// The name as the board keeps and compares it: Unicode NFKC, so full-width letters, ligatures
// and other compatibility forms fall together with the plain ones.
QString NomeNormale(const QString& nome);
// Letters from more than one script, as a Cyrillic "А" among Latin letters.
bool ScrittureMiste(const QString& nome);

// Letters, digits and spaces, 1 to 20 characters, at least one of them not a space.
bool NomeValido(const QString& nome);

struct EsitoInvio {
    std::optional<Invio> Accettato;
    QString Motivo; // why it was refused
};

// parametri holds "game_name" and every key of ChiaviInvio(). The accepted submission holds
// the name's normal form.
EsitoInvio ValidaInvio(const ParametriRichiesta& parametri);
