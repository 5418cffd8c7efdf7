#pragma once
// Notices, questions and amount requests of the rules, and how a typed amount is read.

#include "game/Tavolo.h"
#include "game/VistaTavolo.h"

#include <cstdint>

// A notice on the message panel, waited for; a notice with "Ok" (mode 2) becomes
// self-closing when the human's name is no longer at the table.
void MostraMessaggio(Tavolo& t, const QString& testo, int modo);
// A question answered "Si" (true) or "No".
bool ChiediConferma(Tavolo& t, const QString& testo);
// An amount typed in the panel's box, read by LeggiImporto. The box starts with the
// proposal, which then holds what was typed: asked again, the box shows it as it was left.
int64_t ChiediImporto(Tavolo& t, const QString& testo, QString& proposta);

// The number at the start of a typed text: blanks ignored, "." the decimal point, reading
// stops at the first character that cannot continue the number, no number gives 0, then
// rounded to the nearest whole number with halves to even. Amounts beyond the 32-bit range
// come back as ImportoFuoriScala, which is above every limit.
constexpr int64_t ImportoFuoriScala = int64_t{1} << 40;
int64_t LeggiImporto(const QString& testo);
