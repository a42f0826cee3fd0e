// The voltmeter beside a component.
#include "common/symbols/meter_symbols.h"

#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "platform/values/whole_numbers.h"

void DrawSideVoltmeter(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label,
                       const SideVoltmeterShape& shape) {
    const TextStyle signs{Colour, shape.signSize, shape.boldSigns, false};
    draw::step(DrawArrowLeft, X, vb::CInt(Y + shape.topLead), Colour, shape.arrowSize);
    draw::line(0, X, Y + shape.topLead, 0, shape.leadLength, 0, Colour);
    draw::line(-2, 0, 0, 0, 0, shape.topTurn, Colour);
    draw::step(DrawArrowLeft, X, vb::CInt(Y + shape.bottomLead), Colour, shape.arrowSize);
    draw::line(0, X, Y + shape.bottomLead, 0, shape.leadLength, 0, Colour);
    draw::line(-2, 0, 0, 0, 0, shape.bottomTurn, Colour);
    draw::circle(0, X + shape.leadLength, Y + 36, shape.radius, Colour);
    draw::textCentred(vb::CInt(X + shape.leadLength), vb::CInt(Y + 30), Label, plainText(Colour));
    draw::text(vb::CInt(X + shape.signsX), vb::CInt(Y + shape.plusY), QStringLiteral("+"), signs);
    draw::text(vb::CInt(X + shape.signsX), vb::CInt(Y + shape.minusY), QStringLiteral("-"), signs);
}
