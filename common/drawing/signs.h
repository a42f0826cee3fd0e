// The signs the drawings and worked lines print, named once.
#pragma once

#include <QString>

inline const QString Times = QStringLiteral("×");
// A multiplication with a blank either side: "2 × π × 50".
inline const QString SpacedTimes = QStringLiteral(" × ");
inline const QString Divide = QStringLiteral("÷");
inline const QString PlusMinus = QStringLiteral("±");
// The sign a phase angle is written with: "ø = 36.87°".
inline const QString PhaseSign = QStringLiteral("ø");
// The sign an angle is named with in the geometry pictures.
inline const QString AngleSign = QStringLiteral("ø");
// An equals sign with a blank either side, between a worked line's steps.
inline const QString SpacedEquals = QStringLiteral(" = ");
inline const QString Squared = QStringLiteral("²");
inline const QString Cubed = QStringLiteral("³");
inline const QString Micro = QStringLiteral("µ");
inline const QString DegreeSign = QStringLiteral("°");
inline const QString ParallelBars = QStringLiteral("||");
