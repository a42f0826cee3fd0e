// Control geometry in the containing form's units.
#include "platform/forms/control.h"

#include "platform/forms/convert.h"
#include "platform/forms/installed_faces.h"
#include "platform/forms/property_errors.h"
#include "platform/values/vb_error.h"

#include <QEvent>
#include <cmath>

namespace vb {

namespace {

// Resizes one widget to fill its parent whenever the parent's size changes.
class FillParent : public QObject {
public:
    FillParent(QWidget* parent, QWidget* child)
        : QObject(parent)
        , child_(child) {
        parent->installEventFilter(this);
        child->setGeometry(parent->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && child_ != nullptr)
            child_->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QWidget* child_;
};

} // namespace

Control::Control(QWidget* parent)
    : QWidget(parent) {}

// The inner widget is made as this control's child: a widget made without a parent is a window
// until it is given one, and keeps what Qt adds to a window (a few hundred bytes for each of the
// thousands of controls the windows hold).
void Control::fillWith(QWidget* inner) {
    if (inner->parentWidget() != this)
        inner->setParent(this);
    if (inner->minimumSize() != QSize(0, 0))
        inner->setMinimumSize(0, 0);
    new FillParent(this, inner);
}

QString Control::FontName() const {
    return askedFace(font().family());
}

void Control::SetFontName(const QString& name) {
    QFont f = font();
    f.setFamily(installedFace(name));
    setFont(f);
}

void Control::SetFontSize(double points) {
    if (!(points > 0) || points > 2048)
        throw Error(ErrorNumber::InvalidPropertyValue);
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void Control::SetFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Control::SetFontItalic(bool italic) {
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}

void Control::SetFontUnderline(bool underline) {
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

double Control::twipsPerUnit() const {
    for (const QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (const auto* units = dynamic_cast<const ScaleUnits*>(w))
            return units->twipsPerUnit();
    }
    return 1.0; // no form around it: twips
}

int Control::unitsToPixels(double units) const {
    return static_cast<int>(std::lround(units * twipsPerUnit() / TwipsPerPixel));
}

double Control::pixelsToUnits(int pixels) const {
    return static_cast<double>(pixels) * TwipsPerPixel / twipsPerUnit();
}

double Control::Left() const {
    return pixelsToUnits(x());
}
double Control::Top() const {
    return pixelsToUnits(y());
}
double Control::Width() const {
    return pixelsToUnits(width());
}
double Control::Height() const {
    return pixelsToUnits(height());
}

void Control::SetLeft(double left) {
    move(unitsToPixels(left), y());
}
void Control::SetTop(double top) {
    move(x(), unitsToPixels(top));
}
// A negative size is refused, as the original runtime refuses it; callers that lay out a
// window too narrow for its controls skip the failing step.
void Control::SetWidth(double width) {
    refuseNegative(width);
    resize(unitsToPixels(width), height());
}

void Control::SetHeight(double height) {
    refuseNegative(height);
    resize(width(), unitsToPixels(height));
}

void Control::Move(double left, double top, double width, double height) {
    refuseNegative(width);
    refuseNegative(height);
    setGeometry(unitsToPixels(left), unitsToPixels(top), unitsToPixels(width),
                unitsToPixels(height));
}

void placeInTwips(Control& control, double left, double top, double width, double height) {
    control.Move(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace vb
