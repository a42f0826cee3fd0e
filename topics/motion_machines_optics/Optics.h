// The optics topic window: light propagation, radiation, reflection, the plane mirror,
// refraction, apparent depth, total internal reflection, prisms, illumination and lenses,
// drawn in light colours on a black picture, some moved by sliders placed on the picture.
#pragma once

#include "common/framework/topic_window.h"

#include <QPoint>
#include <cstdint>

namespace vb {
class Slider;
}

class Optics : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Optics"); }
    static constexpr std::int16_t FormNumber = 119;

    Optics();

    // The window's values with their defaults; each sub-topic's set-up restores them.
    struct Values {
        float IncidentAngle = 45;     // degrees
        float RefractiveIndex = 1.5f; // n
        float ActualDistance = 25;    // cm
    };
    Values values;

    // The state of the action button in sub-topics 0 (path blocked) and 3 (complex object):
    // 0 or -1, for the life of the window.
    std::int16_t ActionToggle = 0;

    // Slider1 moves the sub-topic's main quantity and is set afresh by each set-up; Slider2 and
    // Slider3 (the plane mirror's second ray, the illumination's intensity and distance) keep
    // the user's positions for the life of the window.
    vb::Slider* Slider1;
    vb::Slider* Slider2;
    vb::Slider* Slider3;

    // The lamp colour of the light propagation (a colour number, 9 to 14), chosen at the
    // sub-topic's set-up and by its action button.
    std::int32_t LampColour = 14;

    void Proc_1() override;
    void results() override;

protected:
    void resetValues() override;

private:
    void createSliders();
    void setSlider1(int minimum, int maximum, int value);
    // The slider's position, the slider shown by this redraw.
    int useSlider(vb::Slider& slider);

    void chooseLampColour();
    void toggleAction(int index);
    QStringList propagationCaptions() const;
    QStringList mirrorCaptions() const;
    void limitReflectionAngle(int index);
    void limitRefractionAngle(int index);
    void limitRefractiveIndex(int index);

    // A line from `from`, `length` long towards `angle` degrees (anticlockwise, y up the
    // screen), with an arrowhead at its end when `arrow` is set; returns its end point in
    // whole units, where the next piece of a ray starts.
    QPoint ray(QPoint from, float length, float angle, std::int32_t colour, bool arrow = false,
               std::int16_t style = 0);
    // The point `length` from `from` towards `angle` degrees, in whole units.
    static QPoint pointFrom(QPoint from, float length, float angle);

    void DrawLightSource(float X, float Y, std::int32_t Colour);
    void DrawLightSourceNamedAt(float X, float Y, std::int32_t Colour, float nameRight,
                                float nameY);
    void lampRays(QPoint at, std::int32_t colour);
    void DrawLightPropagation();
    void DrawRadiation();
    void DrawReflection();
    void DrawPlaneMirrorImage();
    void DrawMirrorObject(std::int16_t X, std::int16_t Y, std::int16_t Mirror,
                          std::int16_t Complex);
    QPoint drawMirrorRay(QPoint mirrorPoint, QPoint object, QPoint image, float angle, float length,
                         std::int32_t colour);
    void DrawRefraction();
    void DrawApparentDistance();
    void DrawTotalInternalReflection();
    void DrawPrisms();
    void DrawIllumination();
    void DrawLenses();
    void DrawLensExamples();

    bool settingSlider_ = false;
    QList<vb::Slider*> slidersShown_;
};
