// The topic notes of the compound measures window: one set for density, mass and volume, one
// for speed, distance and time.
#pragma once

#include <QString>
#include <QStringList>

namespace CompoundMeasuresNotes {

// The entries run from the general rule to density, mass and volume, one string per note. Literals
// without a comma between them join into a single note, so each broken line keeps its trailing
// space. With the window's starting values, 70 g in 35 cm³ gives 2 g/cm³.
inline const QStringList MassDensityVolume{
    QStringLiteral("Compound measures have two or more variables. Covering the resultant in the "
                   "formula triangle exposes the formula to use."),
    QStringLiteral("Density is the mass contained within a volume: a block of lead is much "
                   "denser than a block of plastic of the same size. Its unit is grams per "
                   "centimetre cubed (g/cm³), found by dividing the mass by the volume."),
    QStringLiteral("Mass, in grams, is the product of the density and the volume."),
    QStringLiteral("Volume is the space occupied, found by dividing the mass by the density."),
};

// The wording assumes time in hours, while the window holds it in seconds: 65 mph for 2500 s is 65
// × 2500 / 3600, about 45.1 miles.
inline const QStringList SpeedDistanceTime{
    QStringLiteral("Compound measures are worked out from two or more variables. Covering the "
                   "result variable in the triangle shows how to find it from the other two."),
    QStringLiteral("Speed, in miles or kilometres per hour, is the distance travelled divided by "
                   "the time taken."),
    QStringLiteral("Distance, in miles, is the speed multiplied by the time taken."),
    QStringLiteral("Time is the distance travelled divided by the speed."),
};

} // namespace CompoundMeasuresNotes
