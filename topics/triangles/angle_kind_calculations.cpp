// The kind of an angle by its size.
#include "topics/triangles/angle_kind_calculations.h"

// Sorts an angle into a kind by a ladder of rising limits, then turns the kind into words for a
// lesson's sentence. The order of the tests matters, as each relies on smaller angles having
// already returned; a negative angle counts as zero.
AngleKind angleKindOf(double degrees) {
    if (degrees <= 0)
        return AngleKind::Zero;
    if (degrees < 90)
        return AngleKind::Acute;
    // Exact comparison: 90.001 is already obtuse.
    if (degrees == 90)
        return AngleKind::Right;
    if (degrees < 180)
        return AngleKind::Obtuse;
    if (degrees == 180)
        return AngleKind::Straight;
    if (degrees < 360)
        return AngleKind::Reflex;
    return AngleKind::FullTurn;
}

QString angleKindName(AngleKind kind) {
    switch (kind) {
    case AngleKind::Zero:
        return QStringLiteral("zero");
    case AngleKind::Acute:
        return QStringLiteral("acute");
    case AngleKind::Right:
        return QStringLiteral("a right angle");
    case AngleKind::Obtuse:
        return QStringLiteral("obtuse");
    case AngleKind::Straight:
        return QStringLiteral("a straight angle");
    case AngleKind::Reflex:
        return QStringLiteral("reflex");
    case AngleKind::FullTurn:
        return QStringLiteral("a full turn");
    }
    // Reached only by a value outside the enumerators; gives a null string.
    return {};
}
