#pragma once
// The program's version as the build knows it.

#include <QString>

// major.minor.revision in decimal without leading zeros, as "1.0.0".
QString TestoVersione();
