// Waveforms and phasor diagrams: the small sine of an AC source, sine and cosine traces, an
// amplifier's output wave, the three-phasor diagram of RCL circuits, the vector triangle, a
// complex number on an Argand diagram, two phasors with their resultant, and a force arrow.
//
// Points are in the caller's frame (x + XOffset, y x YScale on the picture); angles in degrees
// anticlockwise from the direction of increasing x. A "standard colour" argument is one of the
// sixteen standard colours 0 to 15 (another value raises error 5 at the first line that uses
// it); the other colour arguments are colour numbers as the drawing primitives read them.
// No procedure changes its arguments; none handles an error itself.
#pragma once

#include <QString>
#include <cstdint>

// One sine cycle 30 units wide from (X, Y), rising first, or falling first when Inverted is
// not 0, Amplitude units high (stretched by YScale), in standard colour Colour.
void DrawSineSymbol(std::int16_t X, std::int16_t Y, float Amplitude, std::int32_t Colour,
                    std::int16_t Inverted);

// Small black axes from (X, Y) and one cycle of a trace 90 units wide in standard colour
// Colour: Kind 1 a sine rising first, 2 an inverted sine, 3 a cosine starting at the bottom
// (lagging), 4 one starting at the top (leading); any other Kind draws the axes only. The
// trace starts Offset / 2 + 1 right of the vertical axis.
void DrawSineWave(std::int16_t X, std::int16_t Y, float Amplitude, float Offset, std::int16_t Kind,
                  std::int32_t Colour);

// An amplifier's output: axes at (X, Y), one cycle 45 units wide starting downwards, clipped
// at +-50, grey peak lines and an "Amplitude." arrow between them; peak lines too close for
// the label between them are pointed at from outside, the label beyond their ends. Colour 7
// erases the wave and draws the axes again.
void DrawAmplitudeWave(std::int16_t X, std::int16_t Y, double Amplitude, std::int32_t Colour);

// Up, down and right phasors from (X, Y), scaled together to Length, their resultant with an
// arrowhead, dotted construction lines, labels and the phase-angle sign; the right phasor's
// label stands on the side away from the resultant. Colours are standard colours. A phasor of 0 is
// not drawn, nor is its label: without a right phasor the resultant stands upright, and a resultant
// of 0 (up and down cancelling, nothing to the right) has no arrow, label or sign. All three 0 draw
// nothing.
void DrawPhasorDiagram(std::int16_t X, std::int16_t Y, float Length, float Up, float Down,
                       float Right, std::int32_t UpColour, std::int32_t DownColour,
                       std::int32_t RightColour, std::int32_t ResultantColour,
                       const QString& UpLabel, const QString& DownLabel, const QString& RightLabel,
                       const QString& ResultantLabel);

// The Length for DrawPhasorDiagram at which a phasor of `Part` out of the diagram's `Total`
// (the sum of its phasors' sizes) is drawn no longer than Room picture units: Length itself
// where it already is, so that a phasor that dwarfs the others stays clear of what the
// window draws beside the diagram.
float PhasorLengthWithin(float Length, float Part, float Total, float Room);

// A right-angled triangle on a horizontal base from (X, Y), its two sides scaled together to
// Length, above the base when Up is not 0 and below it otherwise, with labels and the angle
// sign. Horizontal and Vertical both 0 raise error 11 before anything is drawn; Horizontal 0
// raises it after the sides and labels, before the angle sign.
void DrawVectorTriangle(std::int16_t X, std::int16_t Y, float Length, float Horizontal,
                        float Vertical, std::int32_t HorizontalColour, std::int32_t VerticalColour,
                        std::int32_t HypotenuseColour, const QString& HorizontalLabel,
                        const QString& VerticalLabel, const QString& HypotenuseLabel,
                        std::int16_t Up);

// The complex number Magnitude at Angle as a vector from the origin (X, Y), Scale units per
// unit, with its arrowhead (Colour then a standard colour), dotted projections and the texts
// "(RealText)" and "(ImaginaryText)" at their ends.
void DrawArgandVector(std::int16_t X, std::int16_t Y, float Scale, float Magnitude, float Angle,
                      const QString& RealText, const QString& ImaginaryText, std::int32_t Colour);
// The two halves of DrawArgandVector, for a diagram of several vectors: every vector's lines
// first, then each one's labels, placed clear of all of them.
void DrawArgandVectorLines(std::int16_t X, std::int16_t Y, float Scale, float Magnitude,
                           float Angle, std::int32_t Colour);
void LabelArgandVector(std::int16_t X, std::int16_t Y, float Scale, float Magnitude, float Angle,
                       const QString& RealText, const QString& ImaginaryText, std::int32_t Colour);

// Axes from (X, Y) marked +90, 0 and -90 degrees; phasors A at AngleA and B at AngleB, scaled
// together to Length (less where a tip would leave the picture), and their resultant, each
// with its label, and the dotted sides of the parallelogram. A and B both 0 raise error 11
// before anything is drawn.
void DrawPhaseScale(std::int16_t X, std::int16_t Y, float Length, float A, float B, float AngleA,
                    float AngleB, const QString& LabelA, const QString& LabelB,
                    const QString& LabelR, std::int32_t ColourA, std::int32_t ColourB,
                    std::int32_t ColourR);

// A large arrow with its tip at (X, Y), pointing up when Up is -1 and down when Up is 0 (any
// other value draws nothing), its head filled in standard colour Colour, with Label2 next to
// the shaft and Label1 beyond it, centred on X when Centred is not 0.
void DrawForceArrow(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label1,
                    const QString& Label2, std::int16_t Up, std::int16_t Centred);
