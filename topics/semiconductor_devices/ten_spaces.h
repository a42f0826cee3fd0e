// Ten blanks: the gap the diode and atom pictures leave between two names for a symbol.
#pragma once

#include <QString>

inline const QString TenSpaces = QStringLiteral("          ");
