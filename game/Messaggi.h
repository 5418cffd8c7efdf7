#pragma once
// Notices, questions and amount requests of the rules, and how a typed amount is read.

#include "game/Tavolo.h"
#include "game/VistaTavolo.h"

#include <cstdint>

// Shows the message panel and waits for it; a notice (mode 2) becomes self-closing when the
// human's name is no longer at the table. The answer is left in Risposta.
void MostraMessaggio(Tavolo& t, const QString& testo, int modo);

// The number at the start of a typed text: blanks ignored, "." the decimal point, reading
// stops at the first character that cannot continue the number, no number gives 0, then
// rounded to the nearest whole number with halves to even. Amounts beyond the 32-bit range
// come back as ImportoFuoriScala, which is above every limit.
constexpr int64_t ImportoFuoriScala = int64_t{1} << 40;
int64_t LeggiImporto(const QString& testo);
