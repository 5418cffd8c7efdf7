/*
 * One shared set of window callbacks, created on first use.
 */
#include "table/FinestreEsterne.h"

FinestreEsterne& FinestreDelTavolo() {
    static FinestreEsterne finestre;
    return finestre;
}
