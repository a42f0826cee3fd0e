// A slider on a topic window's value panel with its two labels: the name of what it sets
// ("VR1") and a reading of its position ("8k"). The rows that name its group in `.controls`
// show it; dragging the wiper updates the reading, and a change of position (the end of a drag,
// a key, a click on the track, the code setting it) redraws the window or runs the window's
// own procedure. The platform raises the slider's events once; the panel adds no wrapping.
//
//     SliderPanel wiper{*this, {.layout = {.slider = {7320, 480, 3015, 375},
//                                          .name = {7560, 240, 615, 255},
//                                          .reading = {8520, 120, 1215, 375}},
//                               .name = QStringLiteral("VR1"),
//                               .dragReading = FormatResistance}};
//     // a row: .controls = {SliderPanel::Group}
#pragma once

#include "common/framework/sub_topic_row.h"
#include "platform/forms/convert.h"

#include <QObject>
#include <QString>

namespace vb {
class Label;
class Slider;
} // namespace vb

// A control's place on the value panel in twips, as the window's design gives it.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class SliderPanel : public QObject {
public:
    // The extra-control group the panel registers under, for the rows' `.controls`.
    static inline const QString Group = QStringLiteral("slider");

    struct Layout {
        TwipsRect slider = {};
        TwipsRect name = {};
        TwipsRect reading = {};
    };

    struct Settings {
        Layout layout = {};
        QString name = {};    // the name label's caption
        int maximum = 10;     // the slider runs from 0 to this, in steps of 1 and 5
        QString reading = {}; // the reading's caption until the slider first moves
        // The reading's text for the position while the pointer drags the wiper; none: the
        // reading stays as it is until the change.
        ValueFormatter dragReading = nullptr;
        // What a press of the pointer on the slider does before the drag (hiding the notes).
        DrawProcedure pressed = nullptr;
        // What a change of position does; none: the window redraws.
        DrawProcedure changed = nullptr;
    };

    SliderPanel(TopicWindow& window, const Settings& settings);

    // Gives the slider the range 0 to `maximum` as a drawing fits it to the window's values.
    // A position the narrower range moves is no change of the user's: it runs no `changed`,
    // so that a drawing never starts a second drawing inside itself.
    void fitRange(int maximum, int tickFrequency);

    // Gives the reading a background colour and a text colour that reads on it: white on a
    // dark background, black on a light one.
    void setReadingBackColor(vb::ColourValue colour);

    vb::Slider& slider() const { return *slider_; }
    vb::Label& name() const { return *name_; }
    vb::Label& reading() const { return *reading_; }

private:
    void dragged();
    void pressed();
    void changed();

    TopicWindow& window_;
    Settings settings_;
    vb::Slider* slider_;
    vb::Label* name_;
    vb::Label* reading_;
    bool fittingRange_ = false;
};
