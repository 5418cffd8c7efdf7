#pragma once
// The body of a list: the rows "rank|name|score;" one after the other, ranks from 1.

#include "Archivio.h"

#include <QByteArray>
#include <QList>

QByteArray FormaClassifica(const QList<RigaClassifica>& righe);
