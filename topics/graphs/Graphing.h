// The graphing topic window: lines y = n and x = n on a value grid, straight lines,
// quadratics and two crossing lines in its own chart, the gradient at a point of a curve with
// a tangent the user turns, the gradient of a chord, and a distance/time graph.
#pragma once

#include "common/framework/topic_window.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/up_down.h"
#include "platform/graphics/chart.h"

#include <cstdint>

class Graphing : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Graphing"); }
    static constexpr std::int16_t FormNumber = 73;

    Graphing();

    struct Values {
        float FirstValue = -4.5f; // n, N or a
        float ValueM = 0.45f;
        float ValueC = -4;
        float ValueB = 6;
        // Read wide, so that an entry past 16 bits is held to the range with its message.
        std::int32_t XRange = 100;
        float GraphX1 = 6.5f;
        float GraphY1 = -3;
        float TangentAngle = 56; // degrees
        float GraphX2 = 0;
        float GraphY2 = 0;
    };
    Values values;

    vb::Chart* MSChart1;
    vb::ControlArray<vb::UpDown> UpDown1;
    vb::Label* Label1;
    vb::Label* Label2;

    void results() override;

protected:
    void resetValues() override { values = {}; }

private:
    void setUpHorizontal();
    void setUpVertical();
    void setUpQuadratic();
    void setUpFullQuadratic();
    void setUpChord();
    void setUpDistanceTime();
    void turnTangent(float degrees);
    // A time no earlier than the working day's start, and a clock time: minutes past 59, and an
    // end time before the start time, are refused with a message and the time in force stays.
    void holdToWorkingDay(int index);

    void DrawHorizontalLine();
    void DrawVerticalLine();
    void DrawDiagonals();
    void DrawStraightLine();
    void DrawQuadratic();
    void DrawFullQuadratic();
    void DrawSimultaneous();
    void DrawPointGradient();
    void DrawChordGradient();
    void DrawDistanceTime();

    // The start and end times last accepted, which a refused entry goes back to.
    float timesInForce_[2] = {1300, 1400};
};
