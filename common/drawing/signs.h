// The signs the drawings and worked lines print, named once.
#pragma once

#include <QString>

inline const QString Times = QStringLiteral("×");
inline const QString Squared = QStringLiteral("²");
inline const QString Cubed = QStringLiteral("³");
inline const QString Micro = QStringLiteral("µ");
inline const QString DegreeSign = QStringLiteral("°");
inline const QString ParallelBars = QStringLiteral("||");
