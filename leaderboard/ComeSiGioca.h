#pragma once
// The short "how to play" the information window shows on request.

#include <QString>

// Rich text in the language chosen: the rank of the hands, the minimum opening, the controls.
QString TestoComeSiGioca();
