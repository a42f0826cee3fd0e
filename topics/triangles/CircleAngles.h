// The circle angles topic window: radius, diameter and area, the chord, the tangent, arcs,
// segments and sectors drawn as random examples, the angle in a semicircle, the circumference
// and subtended angles and the cyclic quadrilateral.
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <array>
#include <cstdint>

class CircleAngles : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("CircleAngles"); }
    static constexpr std::int16_t FormNumber = 64;

    CircleAngles();

    // Angles in degrees, lengths in centimetres; every set-up restores the defaults.
    struct Values {
        float AngleA = 48;
        float StartAngle = 50;
        float EndAngle = 285;
        float PositionA = 35;
        float PositionB = 105;
        float PositionC = 173;
        float PositionD = 264; // also the diameter of the first two sub-topics
        float Radius = 55;
        float ChordRadius = 25;
        float ChordAngle = 35;
    };
    Values values;

    // The random example on show: drawn at the set-up and by "Next Example" only, so a
    // resize, print or copy redraws the same figure.
    struct Example {
        float turn = 0;   // the turn of the diameter (sub-topics 0 and 1)
        float radius = 0; // the random circle's radius
        float start = 0;  // the start and end angles of the arc, segment or sector
        float end = 0;
    };
    Example example;

protected:
    void resetValues() override { values = {}; }
    // "Equation Editor" opens the editor without a redraw; "Next Example" draws a new one.
    void Trigger_Click(int index) override;

private:
    void DrawRadiusDiameter();
    void DrawCircleArea();
    void DrawChord();
    void DrawTangent();
    void DrawArc();
    void DrawArcLength();
    void DrawSegment();
    void DrawSegmentArea();
    void DrawSectorArea();
    void DrawCircleTheorem();
    void DrawCircumferenceAngle();
    void DrawSubtendedAngle();
    void DrawCyclicQuadrilateral();

    void newTurn();
    void newContactPoint();
    void newArc();
    void newArcLength();
    void newChordExample();
    void newSector();
    void nextExample(int index);
    // A corner of the cyclic quadrilateral entered out of the order A, B, C, D round the circle
    // is refused with a box, the position in force kept: out of order the four points make a
    // crossed figure, not a quadrilateral.
    void keepCornersInOrder(int index);
    std::array<float, 4> cornersInForce_{};
};
