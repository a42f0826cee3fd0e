// The calculations of the optics topic in single precision: the refraction angle, the lamp
// colours, the plane mirror's ray angles, the ray paths of the block, the fibre, the prism and
// the lens, and the illumination beneath and beside a source.
#pragma once

#include <cstdint>

// The angle of refraction, in degrees, of a ray meeting a surface at `incidence` degrees from
// the normal, going into a medium of relative index `index`: the arc sine of
// sin(incidence) / index, worked through the arc tangent.
float opticsRefractionAngle(float incidence, float index);
// The arc sine of `s` in degrees, worked as the arc tangent of s / sqrt(1 - s²).
float opticsArcSine(float s);

// A colour by its red, green and blue parts, 0 to 255.
struct OpticsRgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const OpticsRgb&) const = default;
};

// The lamp colour of the light propagation from a random number r (0 up to 1): a colour
// number 9 to 14.
std::int32_t opticsLampColour(float r);
// The colour of a lamp filament at slider position 50 to 255: dark red through red, orange
// and yellow to white as it heats.
OpticsRgb opticsFilamentColour(int position);

// The plane mirror: D from Slider1, E from Slider2, the two rays' angles in degrees and their
// difference.
struct OpticsMirror {
    float distance = 0; // D, mirror to object
    float spacing = 0;  // E, between the two rays' mirror points
    float angleI = 0;
    float angleI2 = 0; // i'
    float difference() const { return angleI2 - angleI; }
};
OpticsMirror opticsMirror(int slider1, int slider2);

// The refraction through the block: the sine s, the refraction angle r, the exit point's
// shift right of the point of incidence, the refracted ray's length and the speed of light in
// the block.
struct OpticsRefraction {
    float sine = 0;
    float angle = 0;
    float exitShift = 0; // t
    float rayLength = 0; // L
    double speedInB = 0; // m/s, in double: a Single keeps only 7 of its 9 whole digits
};
OpticsRefraction opticsRefraction(float incidence, float index);

// The apparent depth: the refracted ray's far end dx right and dy below the point of
// incidence, and the apparent distance of an object `actual` cm deep.
struct OpticsApparentDepth {
    float angle = 0; // r
    float dx = 0;
    float dy = 0;
    float apparentDistance = 0; // cm
};
OpticsApparentDepth opticsApparentDepth(float incidence, float index, float actual);

// The ray in a fibre core 80 units thick at Slider1 position / 5 degrees from the normal:
// the length of one crossing, whether it is totally reflected (from 42 degrees), the lengths
// the zigzag's segments are drawn with, and below 42 degrees the angle of the refracted ray
// in the air.
struct OpticsFibre {
    float angle = 0;    // A
    float crossing = 0; // L
    bool totallyReflected = false;
    int segments = 0;         // the reflected segments drawn after the first crossing
    float refractedAngle = 0; // e, below 42 degrees
};
OpticsFibre opticsFibre(int slider1);

// The main prism (index 1.5, 60 degrees at the apex) at Slider1 position / 6 degrees of
// incidence on its left face at (283, 161). The ray bends into the glass, crosses to the right
// face and meets it at 60 - r degrees from the normal: above the critical angle it is totally
// reflected down to the base and leaves there; below it, it leaves by the right face.
struct OpticsPrism {
    float incidence = 0;       // A
    float refraction = 0;      // r
    float insideLength = 0;    // from the left face to the right face, picture units
    float secondIncidence = 0; // 60 - r, at the right face
    float criticalAngle = 0;   // of glass to air
    bool totallyReflected = false;
    float emerging = 0;        // the ray leaving the right face, direction in degrees
    float reflected = 0;       // the totally reflected ray, direction in degrees
    float reflectedLength = 0; // from the right face down to the base
    float baseEmerging = 0;    // the ray leaving by the base, direction in degrees
};
OpticsPrism opticsPrism(int slider1);

// The illumination at Slider1 (height), Slider2 (intensity) and Slider3 (distance x).
struct OpticsIllumination {
    float intensity = 0;    // I, candelas
    float height = 0;       // d, metres
    float beneath = 0;      // EP, lux
    int grey = 0;           // the lit patch's grey level, 0 to 255
    float offsetUnits = 0;  // xv, picture units (1 when the slider is at 0)
    float distance = 0;     // x, metres
    float slantSquared = 0; // h², square metres
    float cosine = 0;       // cos ø
    float beside = 0;       // EQ, lux
    float slantAngle = 0;   // t, degrees below the horizontal
    float slantUnits = 0;   // h, picture units
};
OpticsIllumination opticsIllumination(int slider1, int slider2, int slider3);

// The lens of the lower figure. The object stands still, 100 units before the lens and 20
// high; the slider sets the focal length, doubling it every 100 steps: 12.5 units at 0, 50 at
// the start (200, the object at twice the focal length), 100 at 300 (the object at the focal
// point) and 200 at 400 (the object inside it). The image is where 1/f = 1/u + 1/v puts it.
struct OpticsLens {
    float focalLength = 0;    // f
    float objectDistance = 0; // u
    float objectHeight = 0;
    bool imageFormed = false; // false with the object at the focal point: the rays leave parallel
    float imageDistance = 0;  // v: behind the lens for a real image, negative for a virtual one
    float magnification = 0;  // image height over object height, negative when inverted
    bool isVirtual() const { return imageFormed && imageDistance < 0; }
};
OpticsLens opticsLens(int slider1);
