// The exponential curve plotter: 161 points set one by one on the current picture.
#include "common/drawing/exponential_curve.h"

#include "common/drawing/drawing_target.h"
#include "platform/forms/convert.h"

#include <cmath>

float decayTerm(float x) {
    return static_cast<float>(std::pow(10.0, -static_cast<double>(x)));
}

void PlotExponentialCurve(const std::function<QPointF(float x)>& position,
                          std::int32_t StandardColour) {
    vb::PictureBox& picture = TargetPicture();
    const vb::ColourValue colour = vb::standardColour(StandardColour);
    // The loop variable is a Single: 0.01 summed 160 times stays just below 1.6, so the
    // curve has 161 points.
    float x = 0.0f;
    for (int point = 0; point < ExponentialCurvePoints; ++point) {
        const QPointF at = position(x);
        picture.PSet(vb::PicturePoint{at.x(), at.y()}, colour);
        x += 0.01f;
    }
}
