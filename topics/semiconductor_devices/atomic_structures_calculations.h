// The atomic structures window's data and geometry: the nucleus particles read from their
// stored text, the points of a tilted electron shell and where its electrons sit.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// The 42 nucleus particles as text: for each, " R" and its x offset, " R" and its y offset,
// " R" and its colour number, the text ending with a space.
QString atomicParticleText();

// The particle table read from such a text: entry 3p-2 the x offset of particle p, 3p-1 its y
// offset, 3p its colour; entries a text does not reach stay 0. A token beyond the table is
// ignored.
using AtomicParticleTable = std::array<std::int16_t, 131>;
AtomicParticleTable atomicParticlesFromText(const QString& text);

// A point of a shell drawn round (220, 135): an ellipse of the two radii at angle degrees,
// sheared by a fifth of the tangent of the tilt, before the drawing's vertical scale.
struct AtomicOrbitPoint {
    double x = 0;
    double y = 0;
};
AtomicOrbitPoint atomicOrbitPoint(int degrees, int radiusX, int radiusY, int tiltDegrees);

// The angles (whole degrees from 0 to 360) at which a shell of that many electrons carries
// them: evenly from 1 degree, a shell of four 100 degrees apart.
QList<int> atomicElectronAngles(int electrons);
