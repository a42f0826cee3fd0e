// The atomic structures window's particle text, shell geometry and electron places.
#include "topics/semiconductor_devices/atomic_structures_calculations.h"

#include "platform/values/degree_trigonometry.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

// Each piece opens with a space, so the joined tokens stay exactly one space apart. A doubled or
// lost space would shift every later entry.
const char* const ParticleText =
    " R-5 R0 R1 R5 R0 R4 R0 R-5 R1 R0 R5 R4 R5 R5 R1 R5 R-5 R4"
    " R-5 R5 R1 R-5 R5 R4 R-5 R-10 R1 R-5 R-10 R4 R10 R-10 R1 R-12 R-5 R4"
    " R15 R-5 R1 R-20 R0 R4 R-15 R0 R1 R13 R0 R4 R20 R0 R1 R-10 R5 R4"
    " R-5 R5 R1 R5 R5 R4 R10 R5 R1 R10 R10 R4 R2 R13 R1 R-5 R0 R1"
    " R5 R0 R4 R-5 R4 R1 R-5 R-6 R4 R10 R4 R1 R8 R8 R4 R12 R-5 R1"
    " R11 R-5 R4 R11 R1 R1 R6 R0 R4 R0 R0 R1 R-13 R-3 R4 R-14 R-12 R1"
    " R-6 R-13 R4 R-10 R-10 R1 R5 R-11 R1 R-15 R10 R4 R-5 R12 R4 R10 R10 R4 ";

} // namespace

QString atomicParticleText() {
    return QString::fromLatin1(ParticleText);
}

// The number of spaces passed so far is the index: " R-5 R0 R1" stores -5 at 1, 0 at 2 and 1 at 3,
// leaving entry 0 unused.
AtomicParticleTable atomicParticlesFromText(const QString& text) {
    AtomicParticleTable table{};
    int counter = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ')) {
            ++counter;
            continue;
        }
        if (text[i] != QLatin1Char('R'))
            continue;
        // A final token without a closing space runs to the end of the text.
        int end = text.indexOf(QLatin1Char(' '), i);
        if (end < 0)
            end = static_cast<int>(text.size());
        const QString number = text.mid(i + 1, end - i - 1);
        if (counter >= 0 && counter < static_cast<int>(table.size()))
            table[static_cast<std::size_t>(counter)] = vb::CInt(vb::Val(number));
    }
    return table;
}

// At 0 degrees, with radiusX 100 and a tilt of 45, the point is (320, 135 - 100 / 5) = (320, 115).
// Tilts near 90 degrees make the tangent run away.
AtomicOrbitPoint atomicOrbitPoint(int degrees, int radiusX, int radiusY, int tiltDegrees) {
    const double across = radiusX * vb::cosDegrees(degrees);
    return {220 + across,
            135 + radiusY * vb::sinDegrees(degrees) - across * vb::tanDegrees(tiltDegrees) / 5};
}

QList<int> atomicElectronAngles(int electrons) {
    QList<int> angles;
    if (electrons <= 0)
        return angles;
    // Four electrons step by 90 + 10, giving 1, 101, 201 and 301.
    const int extra = electrons == 4 ? 10 : 0;
    int next = 1;
    for (int i = 0; i <= 360; ++i) {
        if (i != next)
            continue;
        angles.append(i);
        // Rounded to a whole number because the loop matches it exactly; two electrons give 1 and
        // 181, and the next, 361, falls outside the loop.
        next = vb::CInt(360.0 / electrons + next + extra);
    }
    return angles;
}
