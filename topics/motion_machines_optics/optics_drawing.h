// What the optics drawings share: the signs their labels use and coordinates made whole as the
// drawings make them.
#pragma once

#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/optics_calculations.h"

#include <QString>
#include <cstdint>

namespace optics_drawing {

inline const QString AngleSign = QStringLiteral("ø");
inline const QString Times = QStringLiteral("×");
inline const QString Squared = QStringLiteral("²");

// The whole number a coordinate or length becomes (halves to even); 0 when it is beyond the
// 16-bit range, and the drawing step that uses it then fails on its own.
inline std::int16_t whole(double value) {
    std::int16_t result = 0;
    vb::skipOnError([&] { result = vb::CInt(value); });
    return result;
}

} // namespace optics_drawing
