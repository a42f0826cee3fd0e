// The volume topic window: the cylinder, triangular prism, square pyramid, cone and sphere,
// each drawn to fit the picture with its dimensions, its formulas, an example for the
// equation editor and its worked calculation.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"

#include <QString>
#include <cstdint>

class Volume : public EquationEditorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Volume"); }
    static constexpr std::int16_t FormNumber = 59;

    Volume();

    // The solids' lengths in centimetres, restored by every set-up.
    struct Values {
        float SolidRadius = 2.5f; // the cylinder's radius and the cone's base radius
        float SolidLength = 4;    // the cylinder's and the prism's length
        float SolidBase = 5;      // the prism's base and height, the pyramid's base side
        float SolidHeight = 10;   // the pyramid's and the cone's vertical height
        float SphereDiameter = 75;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawCylinderVolume();
    void DrawPrismVolume();
    void DrawPyramidVolume();
    void DrawConeVolume();
    void DrawSphereVolume();
};
