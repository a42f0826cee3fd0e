// The slider panel: the slider and its labels on the value panel, and their events.
#include "common/framework/slider_panel.h"

#include "common/framework/topic_window.h"
#include "platform/forms/convert.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"

#include <QScopeGuard>

namespace {

void place(vb::Control& control, const TwipsRect& rect) {
    control.Move(vb::twipsToPixels(rect.left), vb::twipsToPixels(rect.top),
                 vb::twipsToPixels(rect.width), vb::twipsToPixels(rect.height));
}

// White on a dark colour, black on a light one, judged by the colour's perceived brightness
// (red, green and blue weighted 299, 587 and 114, out of 255): a saturated red or a navy is
// dark enough for white.
vb::ColourValue textColourOn(vb::ColourValue background) {
    const QColor colour = vb::toQColor(background);
    const int brightness = (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
    return brightness < 128 ? vb::rgb(255, 255, 255) : vb::rgb(0, 0, 0);
}

} // namespace

SliderPanel::SliderPanel(TopicWindow& window, const Settings& settings)
    : window_(window)
    , settings_(settings)
    , slider_(new vb::Slider(window.Panel3D1))
    , name_(new vb::Label(window.Panel3D1))
    , reading_(new vb::Label(window.Panel3D1)) {
    // The names the windows' designs give the three controls.
    slider_->SetName(QStringLiteral("Slider1"));
    name_->SetName(QStringLiteral("Label1"));
    reading_->SetName(QStringLiteral("Label2"));
    place(*slider_, settings.layout.slider);
    place(*name_, settings.layout.name);
    place(*reading_, settings.layout.reading);
    slider_->SetMin(0);
    slider_->SetMax(settings.maximum);
    slider_->SetSmallChange(1);
    slider_->SetLargeChange(5);
    slider_->SetValue(0);
    name_->SetCaption(settings.name);
    reading_->SetCaption(settings.reading);
    for (vb::Control* control :
         {static_cast<vb::Control*>(slider_), static_cast<vb::Control*>(name_),
          static_cast<vb::Control*>(reading_)})
        control->SetVisible(false);
    window.addExtraControl(Group, {slider_, name_, reading_});

    // The panel is the connections' receiver: they end with it, before the window's controls.
    connect(slider_, &vb::Slider::MouseDown, this, [this] { pressed(); });
    connect(slider_, &vb::Slider::Scroll, this, [this] { dragged(); });
    connect(slider_, &vb::Slider::Change, this, [this] { changed(); });
}

void SliderPanel::fitRange(int maximum, int tickFrequency) {
    fittingRange_ = true;
    const auto restore = qScopeGuard([this] { fittingRange_ = false; });
    slider_->SetMin(0);
    slider_->SetMax(maximum);
    slider_->SetTickFrequency(tickFrequency);
}

void SliderPanel::setReadingBackColor(vb::ColourValue colour) {
    reading_->SetBackColor(colour);
    reading_->SetForeColor(textColourOn(colour));
}

void SliderPanel::pressed() {
    if (const DrawProcedure procedure = settings_.pressed)
        (window_.*procedure)();
}

void SliderPanel::dragged() {
    if (settings_.dragReading != nullptr)
        reading_->SetCaption(settings_.dragReading(static_cast<float>(slider_->Value())));
}

void SliderPanel::changed() {
    if (fittingRange_)
        return;
    if (const DrawProcedure procedure = settings_.changed)
        (window_.*procedure)();
    else
        window_.results();
}
