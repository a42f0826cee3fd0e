// The area topic window: the parallelogram, trapezium and triangle drawn to scale with their
// angles, the annulus, the closed cylinder's surface and the square pyramid's net, each with
// its formulas, an example for the equation editor and its worked calculation.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"

#include <QString>
#include <cstdint>

class AreaOccupied : public EquationEditorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("AreaOccupied"); }
    static constexpr std::int16_t FormNumber = 57;

    AreaOccupied();

    // Lengths in centimetres and the angle in whole degrees, restored by every set-up.
    struct Values {
        float BaseLength = 28;
        float VerticalHeight = 19; // 43 for the pyramid net; the triangle leaves its height
        float TopLength = 13;
        std::int16_t AngleA = 60;
        float SlantHeight = 14;
        float OuterRadius = 33;
        float InnerRadius = 22;
        float CylinderRadius = 10;
        float CylinderLength = 15;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawParallelogramArea();
    void DrawTrapeziumArea();
    void DrawTriangleArea();
    void DrawAnnulusArea();
    void DrawCylinderSurfaceArea();
    void DrawPyramidNet();

    void setUpPyramidNet();
    void limitAngle(int index);
    void limitRadius(int index);
    void limitPyramidNet(int index);
};
