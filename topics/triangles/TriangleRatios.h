// The triangle ratios topic window: Pythagoras, the sine, cosine and tangent ratios, a side
// from a side and an angle, and the two tangents from a point to a circle. Its action button
// opens the equation editor, where the user can type the example's expression.
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <cstdint>

class TriangleRatios : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TriangleRatios"); }
    static constexpr std::int16_t FormNumber = 55;

    TriangleRatios();

    // Lengths in centimetres, angles in degrees. A lesson writes what it computes back into
    // these, and the next redraw starts from them; every set-up restores the defaults.
    struct Values {
        float Opposite = 3;
        float Adjacent = 4;
        float Hypotenuse = 5; // the tangent lesson keeps its distance d here
        float RatioAngle = 60;
        float CircleRadius = 80;
    };
    Values values;

    void Proc_1() override;

protected:
    void resetValues() override { values = {}; }
    // Opens the equation editor; the drawing stays as it is.
    void Trigger_Click(int index) override;

private:
    void DrawPythagoras();
    void DrawSineRatio();
    void DrawCosineRatio();
    void DrawTangentRatio();
    void DrawOppositeFromSine();
    void DrawAdjacentFromCosine();
    void DrawOppositeFromTangent();
    void DrawTangentProperties();

    // The right-angled triangle with its sides named and the angle marked in `colour`; the
    // two short sides together are 350 units long. Sets RatioAngle from the sides; draws
    // nothing without an adjacent side.
    void DrawLabelledTriangle(std::int32_t colour);
    // The three ratio lessons, which differ only in their sides, words and colour.
    struct RatioLesson;
    void drawRatioLesson(const RatioLesson& lesson);
    // The three lessons that find a side from a side and an angle.
    struct SideLesson;
    void drawSideLesson(const SideLesson& lesson);
};
