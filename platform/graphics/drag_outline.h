// The outline a control in automatic drag mode shows while the user drags it: a frame of the
// control's size that follows the mouse over the control's window, and, at the release, the
// widget the mouse is over.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRubberBand>

namespace vb {

class DragOutline {
public:
    // Starts dragging `source`, taken at `pressPosition` (pixels in the source).
    DragOutline(QWidget& source, const QPointF& pressPosition);
    ~DragOutline();
    DragOutline(const DragOutline&) = delete;
    DragOutline& operator=(const DragOutline&) = delete;

    // Moves the outline so that the mouse, at `globalPosition`, holds it where it was taken.
    void follow(const QPointF& globalPosition);
    // Removes the outline; returns the widget under `globalPosition` in the source's window
    // (the source itself when it is dropped where it lies), or nullptr outside the window.
    QWidget* drop(const QPointF& globalPosition);

    // The outline's place in its window, for as long as it is shown.
    QRect outlineGeometry() const;

private:
    QPointer<QWidget> window_;
    QPointer<QRubberBand> outline_;
    QPointF pressPosition_;
};

} // namespace vb
