// The drawing primitives every picture is made of: colour numbers, lines and boxes, circles,
// arcs and pies, connection dots, arrowheads and phasors, all on the current picture.
//
// Points are given in the caller's frame: (X, Y) lands at (X + XOffset, Y x YScale) on the
// picture, an offset (dX, dY) at (dX, dY x YScale). DrawCircle takes radians, every other
// procedure degrees, anticlockwise from the direction of increasing x (90 is up the screen).
// Each primitive puts the pen back to solid black lines of width 1 with transparent fill,
// except where noted.
//
// Arguments typed std::int16_t are the language's 16-bit integers: pass a computed coordinate
// through vb::CInt (nearest, halves to even), as the language converts it, not a plain cast.
#pragma once

#include <QString>
#include <cstdint>

// Colour numbers 0 to 15 are the sixteen standard colours (7 the button-face colour, which
// erases on a calculator's picture); any other value is a colour value used as it stands.
void SetDrawColour(std::int32_t Colour);

// A line or box by Style (0 to 4 the draw style at width 1; 11 and above a solid line of
// width Style - 10; -1, -2, -3 relative to the current point when Absolute is 0) and Opt
// ("" a line, "B" a box, "BF" a filled box, "BS" and "BFS" boxes with a black shadow; any
// other text draws nothing). Absolute -1 makes (X2, Y2) a point, any other value an offset
// from (X1, Y1). Styles 7 to 10, and a negative Style with Absolute not 0, raise error 380.
void DrawLine(std::int16_t Style, float X1, float Y1, std::int16_t Absolute, float X2, float Y2,
              std::int32_t Colour, const QString& Opt);

// A circle, arc, disc or pie by Style (see the circle style codes: 0 to 10 plain, above 10
// wider, -1 to -9 the special shapes). An Aspect of 0 becomes 1 in the caller's variable.
// A step that fails is skipped and the next one runs.
void DrawCircle(float Style, float X, float Y, float Radius, std::int32_t Colour, float StartAngle,
                float EndAngle, float& Aspect);
// For callers that pass the aspect as a constant and do not read it back.
inline void DrawCircle(float Style, float X, float Y, float Radius, std::int32_t Colour,
                       float StartAngle, float EndAngle, float&& Aspect) {
    DrawCircle(Style, X, Y, Radius, Colour, StartAngle, EndAngle, Aspect);
}
// A variable of another type would be silently copied and never written back.
void DrawCircle(float, float, float, float, std::int32_t, float, float, double&) = delete;
void DrawCircle(float, float, float, float, std::int32_t, float, float, int&) = delete;

// The mark of an angle: the arc of a circle of the given radius about (X, Y), from FromDegrees
// anticlockwise to ToDegrees, solid and one pixel wide, in the caller's frame. An angle of 0
// (both the same direction) has no mark, and a full turn is the whole circle; any other angle
// is its true arc, one that starts at 0 degrees too (DrawCircle takes a start angle of 0 for
// the whole circle). A step that fails is skipped and the next one runs.
void DrawAngleMark(float X, float Y, float Radius, std::int32_t Colour, float FromDegrees,
                   float ToDegrees);

// A solid line from (X, Y) running DX to the right and DY upwards.
void DrawRelativeLine(std::int16_t X, std::int16_t Y, std::int16_t DX, std::int16_t DY,
                      std::int32_t Colour);

// A junction dot (radius 2) and a terminal dot (radius 3) centred on (X, Y).
void DrawDot(std::int16_t X, std::int16_t Y, std::int32_t Colour);
void DrawDotLarge(std::int16_t X, std::int16_t Y, std::int32_t Colour);

// Filled arrowheads 40 degrees wide and Size long whose point is (X, Y).
void DrawArrowUp(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size);
void DrawArrowDown(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size);
void DrawArrowLeft(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size);
void DrawArrowRight(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size);

// A filled wedge 45 degrees wide and Size long with its point at (X, Y), its body around
// Angle + 22.5 degrees: the head points towards Angle + 202.5 degrees.
void DrawArrowHeadAt(std::int16_t X, std::int16_t Y, float Angle, std::int32_t Colour,
                     std::int16_t Size);

// An arrowhead Radius + 3 long at the current point, pointing towards Angle, in standard
// colour Colour (0 to 15; others raise error 5). Works in the picture frame; the current
// point and the pen are left as they were.
void DrawPolarRadius(float Angle, std::int32_t Colour, std::int16_t Radius);

// A line Length long from (X, Y) towards Angle, true to length and angle whatever YScale,
// with a 9-unit arrowhead at the tip when Arrow is not 0 (pointing away from the start, also
// for a negative Length). Leaves the current point at the tip: without an arrowhead x in the
// picture frame and y in the caller's frame; with one, x in the caller's frame and y the
// caller's y divided by YScale once more. A step that fails is skipped.
void DrawPhasor(std::int16_t Style, std::int16_t X, std::int16_t Y, std::int16_t Length,
                float Angle, std::int32_t Colour, std::int16_t Arrow);

// The 41 lines of the arrowhead DrawPhasor and DrawVectorLabelled put at a tip (tx, ty) in
// the caller's frame, each 9 units long, each skipped when it fails.
void DrawPhasorArrowHead(std::int16_t TipX, std::int16_t TipY, float Angle, std::int16_t Length,
                         std::int32_t Colour);
