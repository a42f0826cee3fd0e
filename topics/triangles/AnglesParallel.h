// The angles and parallels topic window: the names of angles, vertically opposite angles and
// the alternate, corresponding and supplementary angles where a line cuts two parallel lines,
// each turned by the slider.
#pragma once

#include "common/framework/slider_panel.h"
#include "common/framework/topic_window.h"

#include <QString>
#include <cstdint>

class AnglesParallel : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("AnglesParallel"); }
    static constexpr std::int16_t FormNumber = 120;

    AnglesParallel();

    // Slider1, whose whole-degree value is the angle every drawing reads, and Label1 under
    // it with the instruction for the sub-topic.
    SliderPanel angle;

private:
    void DrawAngleNames();
    void DrawVerticallyOpposite();
    void DrawAlternateAngles();
    void DrawCorrespondingAngles();
    void DrawSupplementaryAngles();

    void setUpAngleNames();
    void setUpVerticallyOpposite();
    void setUpParallelLines();
    // Puts the slider to its range and starting value without a redraw of its own: the
    // set-up draws afterwards.
    void setSlider(int minimum, int maximum, int value);
    // A change of the slider's position by the user redraws the figure.
    void sliderChanged();

    struct ParallelLesson;
    void drawParallelLines(const ParallelLesson& lesson);
    // The slider's value as whole degrees, and the instruction under it.
    std::int16_t sliderAngle() const;
    void setInstruction(const QString& text);

    bool settingSlider_ = false;
};
