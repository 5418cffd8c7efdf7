/*
 * Builds the dotted version text from the three build-time version macros.
 */
#include "core/Versione.h"

QString TestoVersione() {
    return QStringLiteral("%1.%2.%3")
        .arg(QUADRIVO_VERSIONE_MAGGIORE)
        .arg(QUADRIVO_VERSIONE_MINORE)
        .arg(QUADRIVO_VERSIONE_REVISIONE);
}
