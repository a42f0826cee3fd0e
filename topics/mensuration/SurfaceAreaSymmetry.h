// The surface area and symmetry topic window: the cone with its net and the sphere, each with
// its formulas, an example for the equation editor and its worked calculation; then four fixed
// figures without values: lines and planes of symmetry, and a pyramid and a cube cut by their
// planes of symmetry.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"

#include <QString>
#include <cstdint>

class SurfaceAreaSymmetry : public EquationEditorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("SurfaceAreaSymmetry"); }
    static constexpr std::int16_t FormNumber = 58;

    SurfaceAreaSymmetry();

    // Lengths in centimetres, restored by every set-up.
    struct Values {
        float Diameter = 75; // the cone's base and the sphere
        float ConeSlantHeight = 100;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawConeSurfaceArea();
    void DrawSphereSurfaceArea();
    void DrawLinesOfSymmetry();
    void DrawPlanesOfSymmetry();
    void DrawPyramidSymmetry();
    void DrawCubeSymmetry();

    void limitDiameter(int index);
    void limitSlantHeight(int index);
};
