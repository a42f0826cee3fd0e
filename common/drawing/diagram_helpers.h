// Annotations and small composite figures of circuit and force diagrams: arrows with a label
// in a gap, labelled vectors, the resolution of two forces, the formula triangle, a labelled
// brace and a small sine-signal sketch. Points are in the caller's frame; angles in degrees.
#pragma once

#include <QString>
#include <cstdint>

// A horizontal arrow from X about 2 x HalfLength + 2 long with Label (markup allowed, size 8)
// in a gap in the middle; a non-zero LeftHead or RightHead draws that arrowhead. A label too
// wide for the strokes either side to reach 8 units (12 for a left stroke with no head)
// lengthens the arrow to the left, its right end kept, so that no stroke runs back and the
// heads keep clear of the label. Leaves the current point's x at the caller's x of the last
// thing drawn.
void DrawHorizontalLabelArrow(float X, float Y, std::int16_t HalfLength, std::int32_t Colour,
                              const QString& Label, std::int16_t LeftHead, std::int16_t RightHead);

// A vertical arrow from (X, Y) up by 2H + 15 with Label in a 15-unit gap, centred on X when
// Centre is -1, otherwise starting at X. Leaves the current point's y as the upper segment
// left it.
void DrawVerticalLabelArrow(float X, float Y, float H, std::int32_t Colour, std::int16_t Centre,
                            const QString& Label, std::int16_t DownHead, std::int16_t UpHead);

// As DrawVerticalLabelArrow with the label from X, for an arrow whose segments may be shorter
// than its heads (a length that can come near 0): the label then starts right of the heads,
// which would otherwise reach into it.
void DrawVerticalLabelArrowClearOfHeads(float X, float Y, float H, std::int32_t Colour,
                                        const QString& Label, std::int16_t DownHead,
                                        std::int16_t UpHead);

// As DrawVerticalLabelArrow, the label bold when Bold is not 0; Bold receives its width.
void DrawVerticalLabelArrowB(float X, float Y, float H, std::int32_t Colour, std::int16_t Centre,
                             const QString& Label, std::int16_t DownHead, std::int16_t UpHead,
                             std::int16_t& Bold);
void DrawVerticalLabelArrowB(float X, float Y, float H, std::int32_t Colour, std::int16_t Centre,
                             const QString& Label, std::int16_t DownHead, std::int16_t UpHead,
                             std::int16_t&& Bold);
void DrawVerticalLabelArrowB(float, float, float, std::int32_t, std::int16_t, const QString&,
                             std::int16_t, std::int16_t, int&) = delete;

// Where DrawVectorLabelled prints a vector's label around its tip (tx, ty): the point and
// which of the label's edges (or its middle) stands on that point's x.
enum class VectorLabelAlignment { Left, Right, Centred };
struct VectorLabelAnchor {
    std::int16_t x = 0;
    std::int16_t y = 0;
    VectorLabelAlignment alignment = VectorLabelAlignment::Left;
};
VectorLabelAnchor VectorLabelPlace(std::int16_t tx, std::int16_t ty, float angle);

// A vector Length long from (X, Y) towards Angle, with a phasor arrowhead when Arrow is not 0
// and Label (size 8) placed by the angle around the tip. Style 20 draws a white bar 10 wide.
// Bold receives the label's width, except for the centred labels at 90 and 270 degrees.
// Leaves the current point at the tip in the caller's frame. A step that fails is skipped.
void DrawVectorLabelled(std::int16_t Style, std::int16_t X, std::int16_t Y, std::int16_t Length,
                        float Angle, std::int32_t Colour, std::int16_t Arrow, const QString& Label,
                        std::int16_t& Bold);
void DrawVectorLabelled(std::int16_t Style, std::int16_t X, std::int16_t Y, std::int16_t Length,
                        float Angle, std::int32_t Colour, std::int16_t Arrow, const QString& Label,
                        std::int16_t&& Bold);
void DrawVectorLabelled(std::int16_t, std::int16_t, std::int16_t, std::int16_t, float, std::int32_t,
                        std::int16_t, const QString&, int&) = delete;

// Two forces from (X, Y), scaled together to Length, their resultant and the dotted sides of
// the parallelogram; with ShowReference -1 also reference lines at 0, +90 and -90 degrees.
// Two forces of 0 raise error 11 before anything is drawn.
void DrawVectorResolution(std::int16_t X, std::int16_t Y, float Length, float Force1, float Force2,
                          float Angle1, float Angle2, const QString& Label1, const QString& Label2,
                          const QString& Label3, std::int32_t Colour1, std::int32_t Colour2,
                          std::int32_t Colour3, std::int16_t ShowReference);

// The triangle of three quantities (Top over Left x Right) with its apex at (X, Y); Mark 0,
// 1 or 2 covers the top, left or right quantity with a yellow disc, any other Mark none.
void DrawFormulaTriangle(std::int16_t X, std::int16_t Y, const QString& Top, const QString& Left,
                         const QString& Right, std::int16_t TopColour, std::int16_t LeftColour,
                         std::int16_t RightColour, std::int16_t Mark);

// The yellow disc of that triangle alone, over the whole of the quantity Mark names (0 top,
// 1 left, 2 right; any other Mark draws nothing): drawn before the triangle, it stands behind
// the letter, which then reads whole on it.
void DrawFormulaTriangleDisc(std::int16_t X, std::int16_t Y, const QString& Top,
                             const QString& Left, const QString& Right, std::int16_t Mark);

// A right-hand brace from (X, Y) down 2H + 20 with up to three labels (size 8) beside it.
// Bold is only read.
void DrawBraceLabels(std::int16_t X, std::int16_t Y, std::int16_t H, std::int32_t Colour,
                     const QString& Label1, const QString& Label2, const QString& Label3,
                     std::int16_t Bold);

// One period of a sine signal over 45 units from (X, Y) on small grey axes; Amplitude is its
// height above the axis. Colour 7 erases the wave and draws the axes again.
void DrawSignalWave(std::int16_t X, std::int16_t Y, double Amplitude, std::int32_t Colour);
