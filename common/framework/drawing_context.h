// The drawing context of one window for drawing done outside its redraw (a timer tick, a
// slider): CurrentForm, CurrentPicture, XOffset and YScale are set for the window while the
// object lives and put back as they were when it goes, also when the drawing fails.
//
//     void Timer1_Timer() {
//         const DrawingContext context = drawingContext();
//         DrawRing(...);
//     }
#pragma once

#include <QPointer>
#include <cstdint>

namespace vb {
class Form;
class PictureBox;
} // namespace vb

class DrawingContext {
public:
    DrawingContext(vb::Form* form, vb::PictureBox* picture, std::int16_t xOffset, float yScale);
    ~DrawingContext();
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

private:
    QPointer<vb::Form> previousForm_;
    QPointer<vb::PictureBox> previousPicture_;
    std::int16_t previousXOffset_;
    float previousYScale_;
};
