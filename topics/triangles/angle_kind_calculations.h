// The kind of an angle by its size: zero, acute, right, obtuse, straight, reflex or a full
// turn, as the angle lessons name it.
#pragma once

#include <QString>

enum class AngleKind { Zero, Acute, Right, Obtuse, Straight, Reflex, FullTurn };

// The kind of an angle of 0 to 360 degrees: below 90 acute (above 0), exactly 90 right,
// below 180 obtuse, exactly 180 straight, below 360 reflex; 360 and beyond a full turn.
AngleKind angleKindOf(double degrees);

// The kind as it completes "... angle is ": "acute", "a right angle", "a straight angle".
QString angleKindName(AngleKind kind);
