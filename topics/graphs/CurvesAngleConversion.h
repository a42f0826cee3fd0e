// The curves and angle conversion topic window: a sine curve read at an angle, two sine curves
// combined, the cosine and tangent curves, and degrees to radians and back on a hatched disc.
#pragma once

#include "common/framework/topic_window.h"

#include <cstdint>

class CurvesAngleConversion : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("CurvesAngleConversion"); }
    static constexpr std::int16_t FormNumber = 76;

    CurvesAngleConversion();

    struct Values {
        float PeakAmplitude = 75; // centimetres
        float Degrees = 45;       // the input of degrees to radians, the result of the other way
        float Radians = 2.3f;     // the input of radians to degrees, the result of the other way
        float PhaseAngle = 45;    // degrees, where a curve is read
        float AmplitudeA = 5;     // centimetres
        float AmplitudeB = 10;
        float AngleAB = 45; // degrees between curves A and B
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawSineCurve();
    void CombineSineCurves();
    void DrawCosineCurve();
    void DrawTangentCurve();
    void DegreesToRadians();
    void RadiansToDegrees();
    void drawAngleDisc(std::int32_t hatchColour, int hatchStyle, std::int32_t sectorColour,
                       float degrees);
};
