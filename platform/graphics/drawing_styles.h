// The line and fill styles of a picture's pen, numbered as the original runtime numbers them.
#pragma once

namespace vb {

enum class DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6, // a wide outline of a closed figure lies inside its boundary
};

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// How a shape's pixels combine with those already on the picture, numbered as the original
// runtime numbers its draw modes. Only the three the drawings use are kept: the pen as it is,
// the pen ORed onto the picture (additive colour mixing) and the picture ANDed with the pen's
// inverse (subtractive mixing).
enum class DrawMode {
    MaskNotPen = 3, // picture AND NOT pen
    CopyPen = 13,   // the pen's colour
    MergePen = 15,  // picture OR pen
};

// The style with the given number; a number the picture does not have raises error 380.
DrawStyle drawStyleFromNumber(int number);
FillStyle fillStyleFromNumber(int number);
DrawMode drawModeFromNumber(int number);

// The broken styles (dash, dot, ...) show only on lines one pixel wide; wider lines are solid.
DrawStyle effectiveDrawStyle(DrawStyle style, int widthPixels);

} // namespace vb
