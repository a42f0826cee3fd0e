// The vectors topic window: the distances between three points on a chart in miles, added as
// column matrices, and the vector parallelogram of two vectors given by length and angle.
#pragma once

#include "common/framework/topic_window.h"

#include <cstdint>

class Vectors : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Vectors"); }
    static constexpr std::int16_t FormNumber = 63;

    Vectors();

    struct Values {
        // Whole miles; read wide so that an entry past 16 bits is held to the chart's range.
        std::int32_t PointAX = -80;
        std::int32_t PointAY = -70;
        std::int32_t PointBX = 100;
        std::int32_t PointBY = 55;
        std::int32_t PointCX = -170;
        std::int32_t PointCY = -20;
        float LengthOA = 100; // centimetres
        float LengthOB = 75;
        float AngleOA = 56; // degrees, anticlockwise from the positive x direction
        float AngleOB = -85;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawBearings();
    void DrawVectorParallelogram();
    void PrintMatrixColumn(std::int16_t x, std::int16_t y, std::int16_t size, std::int32_t colour,
                           float top, float bottom);
    void drawBearingsCalculations();
};
