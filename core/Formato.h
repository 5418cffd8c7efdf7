#pragma once
// Money as the player reads it: "###,##0" with the user's thousands separator.

#include <QString>
#include <cstdint>

// 1250 -> "1.250" in an Italian locale; the minus sign stays in front of the digits.
QString FormatoImporto(int64_t importo);
// A plain number with no grouping, as typed back into an amount box.
QString NumeroSemplice(int64_t importo);
