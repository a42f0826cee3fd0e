// The optics topic window: its sub-topic table, set-up, sliders, action button and value
// limits, and the light source and rays its drawings share.
#include "topics/motion_machines_optics/Optics.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/random.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/OpticsNotes.h"
#include "topics/motion_machines_optics/optics_calculations.h"

#include <cmath>

namespace {

// Describes the optics sub-topics as one table and runs the set-up and redraw around their
// drawings. The constructor builds the table and then the sliders; Proc_1 gives Slider1 its range
// before the base class set-up, and results() places the sliders, lets the base class draw, then
// shows the sliders that the drawing asked for through useSlider. ActionToggle and LampColour
// carry the action button's state into the drawings and captions, while settingSlider_ stops
// slider changes made by the code from causing redraws. The ray helpers return rounded end points
// so that a path can be built piece by piece.
enum OpticsSubTopicNumber : std::int16_t {
    // These numbers are positions, counted from 0, in the table given to setSubTopics. Adding,
    // removing or moving a row there means changing them here too.
    PropagationSubTopic = 0,
    MirrorSubTopic = 3,
    ApparentSubTopic = 5,
    LensesSubTopic = 9,
};

// The sliders' designed size, in twips, and their places on the picture, in its logical units.
constexpr double SliderWidth = 1935;
// A twip is 1/1440 inch, so at 96 dots per inch the designed size of 1935 by 255 twips is 129 by
// 17 pixels.
constexpr double SliderHeight = 255;
constexpr int SliderTickSpacing = 25;
// Slider1 and Slider2 share a height of 344 and stand side by side, so a drawing can show both at
// once.
constexpr QPointF Slider1Place(176, 344);
constexpr QPointF Slider2Place(32, 344);
constexpr QPointF Slider3Place(416, 266);

constexpr vb::ColourValue PictureBlack = vb::rgb(0, 0, 0);

} // namespace

Optics::Optics()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("OPTICS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 0,
                   .yScale = 1.0f}) {
    // Reflection, refraction and apparent distance all name the same IncidentAngle, but each row
    // brings its own limit method, so the permitted range depends on the sub-topic.
    Values& v = values;
    const auto limits = procedure(&Optics::limitRefractionAngle);
    // Kept in one list because refraction and apparent distance ask for the same two values with
    // the same limits; a change here reaches both sub-topics.
    const std::vector<ValuePair> refractionPairs{
        {.caption = QStringLiteral("Angle i"),
         .quantity = Quantity::PositiveAngle,
         .variable = v.IncidentAngle,
         .limitByWindow = limits},
        {.caption = QStringLiteral("n"),
         .quantity = Quantity::PositiveDecimalNumber,
         .variable = v.RefractiveIndex,
         .format = [](float value) { return FormatDecimal(value, 0); },
         .magnitude = true,
         .limitByWindow = procedure(&Optics::limitRefractiveIndex)},
    };
    // A copy is extended, so the third field, the actual distance, appears for apparent distance
    // while refraction keeps its two.
    std::vector<ValuePair> apparentPairs = refractionPairs;
    apparentPairs.push_back({.caption = QStringLiteral("Actual"),
                             .quantity = Quantity::Length,
                             .variable = v.ActualDistance,
                             .magnitude = true});
    // The window's default toolbar plus the calculations button, for the rows that name it:
    // refraction, apparent distance and illumination.
    const int withCalcs = PrintBit | CopyBit | NotesBit | CalcsBit;
    const TriggerButtons actionButton{.shown = {true}};
    // The order of the rows is the sub-topic numbering that OpticsSubTopicNumber and the
    // comparisons with SubTopic[FormNumber] depend on.
    setSubTopics({
        {.heading = QStringLiteral("Light Propagation."),
         .draw = procedure(&Optics::DrawLightPropagation),
         .triggers = actionButton,
         .triggerCaptions = procedure(&Optics::propagationCaptions),
         .notes = OpticsNotes::LightPropagation,
         .xOffset = -20,
         .setUp = procedure(&Optics::chooseLampColour),
         .trigger = procedure(&Optics::toggleAction)},
        {.heading = QStringLiteral("Radiation."),
         .draw = procedure(&Optics::DrawRadiation),
         .notes = OpticsNotes::Radiation,
         .valuePanel = false},
        {.heading = QStringLiteral("Reflection."),
         .draw = procedure(&Optics::DrawReflection),
         .values = {{.caption = QStringLiteral("Angle a"),
                     .quantity = Quantity::PositiveAngle,
                     .variable = v.IncidentAngle,
                     .magnitude = true,
                     .limitByWindow = procedure(&Optics::limitReflectionAngle)}},
         .notes = OpticsNotes::Reflection},
        {.heading = QStringLiteral("Image in a Plane Mirror."),
         .draw = procedure(&Optics::DrawPlaneMirrorImage),
         .triggers = actionButton,
         .triggerCaptions = procedure(&Optics::mirrorCaptions),
         .notes = OpticsNotes::PlaneMirror,
         .trigger = procedure(&Optics::toggleAction)},
        {.heading = QStringLiteral("Refraction."),
         .draw = procedure(&Optics::DrawRefraction),
         .values = refractionPairs,
         .toolbar = withCalcs,
         .notes = OpticsNotes::Refraction,
         .calcboxHeight = 300,
         .xOffset = 60},
        {.heading = QStringLiteral("Apparent Distance and Actual Distance."),
         .draw = procedure(&Optics::DrawApparentDistance),
         .values = apparentPairs,
         .toolbar = withCalcs,
         .notes = OpticsNotes::ApparentDistance,
         .xOffset = 60},
        {.heading = QStringLiteral("Total Internal Reflection."),
         .draw = procedure(&Optics::DrawTotalInternalReflection),
         .notes = OpticsNotes::TotalInternalReflection,
         .valuePanel = false},
        {.heading = QStringLiteral("Prisms."),
         .draw = procedure(&Optics::DrawPrisms),
         .notes = OpticsNotes::Prisms,
         .valuePanel = false},
        {.heading = QStringLiteral("Illumination."),
         .draw = procedure(&Optics::DrawIllumination),
         .toolbar = withCalcs,
         .notes = OpticsNotes::Illumination,
         .calcboxHeight = 200,
         .valuePanel = false},
        {.heading = QStringLiteral("Lenses and Focal Length."),
         .draw = procedure(&Optics::DrawLenses),
         .notes = OpticsNotes::Lenses,
         .valuePanel = false},
    });
    Picture1->SetBackColor(PictureBlack);
    // Comes after the table and must happen before the first redraw, because results()
    // dereferences all three slider pointers.
    createSliders();
}

// The three sliders stand on the picture; each redraw shows those its drawing reads. The
// drawing follows the pointer while it is dragged, and is made once more when it is let go.
void Optics::createSliders() {
    const auto make = [this](const QString& name, int minimum, int maximum, int value) {
        // Picture1 is the parent, so the slider sits inside the picture, and PlaceChild can later
        // position it in the picture's own units.
        auto* slider = new vb::Slider(Picture1);
        slider->SetName(name);
        // Only the size matters here; the position 0, 0 is provisional, as results() places each
        // slider before a drawing is made.
        slider->Move(0, 0, vb::twipsToPixels(SliderWidth), vb::twipsToPixels(SliderHeight));
        slider->SetMin(minimum);
        slider->SetMax(maximum);
        slider->SetValue(value);
        slider->SetTickFrequency(SliderTickSpacing);
        // Stays hidden until a drawing reads it through useSlider and results() then shows it.
        slider->SetVisible(false);
        // The flag is tested when the signal arrives, not when it is connected, so one connection
        // serves both the user's moves, which redraw, and the code's own, which do not.
        const auto redraw = [this] {
            if (!settingSlider_)
                vb::runEventHandler([this] { results(); });
        };
        connect(slider, &vb::Slider::Scroll, this, redraw);
        connect(slider, &vb::Slider::Change, this, redraw);
        return slider;
    };
    // Held until all three exist: a redraw started earlier would reach results() with a slider
    // pointer not yet set.
    settingSlider_ = true;
    Slider1 = make(QStringLiteral("Slider1"), 50, 255, 150);
    // Slider2 and Slider3 get a range and position only here, which is why the user's settings
    // outlast a change of sub-topic; Slider1's are replaced in Proc_1.
    Slider2 = make(QStringLiteral("Slider2"), 0, 255, 125);
    Slider3 = make(QStringLiteral("Slider3"), 0, 255, 150);
    settingSlider_ = false;
}

void Optics::resetValues() {
    values = {};
    // Must follow the assignment above, which would otherwise put 1.5 back. The angle of 45 and
    // the distance of 25 keep their ordinary defaults.
    if (SubTopic[FormNumber] == ApparentSubTopic)
        values.RefractiveIndex = 1.3f;
}

// A new range and position for Slider1; the set-up's own redraw follows, so the slider's
// change makes none of its own.
void Optics::setSlider1(int minimum, int maximum, int value) {
    // The flag spans all three steps, since changing a limit may itself move the slider and signal
    // a change. Each step is guarded separately, so an error in one neither skips the others nor
    // leaves redraws switched off.
    settingSlider_ = true;
    vb::skipOnError([&] { Slider1->SetMin(minimum); });
    vb::skipOnError([&] { Slider1->SetMax(maximum); });
    vb::skipOnError([&] { Slider1->SetValue(value); });
    settingSlider_ = false;
}

// The range has to be set before the base class call, whose redraw reads the slider. Lenses get 0
// to 400, starting midway at 200; the other sub-topics get 50 to 255, starting at 150.
void Optics::Proc_1() {
    if (SubTopic[FormNumber] == LensesSubTopic)
        setSlider1(0, 400, vb::CInt(400 / 2.0));
    else
        setSlider1(50, 255, 150);
    vb::skipOnError([this] { Picture1->SetBackColor(PictureBlack); });
    TopicWindow::Proc_1();
}

void Optics::results() {
    // Emptied before each drawing, so a slider used by the previous sub-topic is hidden unless the
    // new drawing asks for it again.
    slidersShown_.clear();
    // Repeated on each redraw because the places are in the picture's logical units, whose size in
    // pixels can change with the window.
    Picture1->PlaceChild(*Slider1, Slider1Place.x(), Slider1Place.y());
    Picture1->PlaceChild(*Slider2, Slider2Place.x(), Slider2Place.y());
    Picture1->PlaceChild(*Slider3, Slider3Place.x(), Slider3Place.y());
    // A drawing that failed half-way must not leave the next one mixing colours.
    vb::skipOnError([this] { Picture1->SetDrawMode(static_cast<int>(vb::DrawMode::CopyPen)); });
    // The drawing runs inside this call and fills slidersShown_ through useSlider, so the
    // visibility loop has to come after it.
    TopicWindow::results();
    // Shown or hidden once the drawing is made, so that a slider being dragged is never
    // hidden under the pointer.
    for (vb::Slider* slider : {Slider1, Slider2, Slider3})
        slider->SetVisible(slidersShown_.contains(slider));
}

// A drawing should read its sliders through this method, not directly, or they stay hidden. Asking
// twice for one slider in a redraw adds it once.
int Optics::useSlider(vb::Slider& slider) {
    if (!slidersShown_.contains(&slider))
        slidersShown_.append(&slider);
    return slider.Value();
}

// ---- the action button ----

void Optics::chooseLampColour() {
    // Seeds the generator first, so the colours do not follow the same sequence in each run. The
    // random number is then mapped to a colour number.
    vb::Randomize();
    LampColour = opticsLampColour(vb::Rnd());
}

void Optics::toggleAction(int /*index*/) {
    // The state flips between 0 and -1, so code that reads it should test for zero or non-zero,
    // not for 1.
    ActionToggle = ActionToggle == 0 ? std::int16_t{-1} : std::int16_t{0};
    if (SubTopic[FormNumber] == PropagationSubTopic)
        chooseLampColour();
}

// The caption names what the next press will do, not the present state: with 0 the path is clear,
// so the button offers to block it.
QStringList Optics::propagationCaptions() const {
    return {ActionToggle == 0 ? QStringLiteral("Block Path") : QStringLiteral("Clear Path")};
}

// Reads the same ActionToggle as the propagation caption. A path left blocked there therefore
// opens this sub-topic with the complex object and the caption "Simple Object".
QStringList Optics::mirrorCaptions() const {
    return {ActionToggle == 0 ? QStringLiteral("Complex Object") : QStringLiteral("Simple Object")};
}

// ---- value limits ----

void Optics::limitReflectionAngle(int /*index*/) {
    // The two calls keep the angle between 10 and 70 degrees, and the default of 45 lies inside.
    // Each is guarded on its own, so an error in the first still lets the second run.
    vb::skipOnError([this] { LimitInput(values.IncidentAngle, 70, -1); });
    vb::skipOnError([this] { LimitInput(values.IncidentAngle, 10, 0); });
}

// An incidence of 0 is a case the notes ask the user to try: it passes without a message; a
// negative one becomes 0 with it.
void Optics::limitRefractionAngle(int /*index*/) {
    vb::skipOnError([this] { LimitInput(values.IncidentAngle, 0, 4); });
    // The upper bound of 75 applies to refraction and apparent distance alike, as both use the
    // shared value pairs.
    vb::skipOnError([this] { LimitInput(values.IncidentAngle, 75, -1); });
}

// The bounds are 1 and 3, with both defaults, 1.5 and 1.3, inside. For light entering the denser
// medium, n of at least 1 keeps sin i / n within 1, so a refracted angle exists: 45 degrees and
// 1.5 give 0.471, about 28 degrees.
void Optics::limitRefractiveIndex(int /*index*/) {
    vb::skipOnError([this] { LimitInput(values.RefractiveIndex, 3, -1); });
    vb::skipOnError([this] { LimitInput(values.RefractiveIndex, 1, 2); });
}

// ---- shared figures ----

QPoint Optics::ray(QPoint from, float length, float angle, std::int32_t colour, bool arrow,
                   std::int16_t style) {
    // The length is rounded once and used for both the line and the returned point, so the next
    // piece starts where this one was drawn to end. If the conversion fails it stays 0 and the
    // start point is returned.
    std::int16_t whole = 0;
    vb::skipOnError([&] { whole = vb::CInt(length); });
    draw::step(DrawPhasor, style, static_cast<std::int16_t>(from.x()),
               static_cast<std::int16_t>(from.y()), whole, angle, colour,
               static_cast<std::int16_t>(arrow ? 1 : 0));
    return pointFrom(from, whole, angle);
}

QPoint Optics::pointFrom(QPoint from, float length, float angle) {
    // Preset to the start, so a coordinate that cannot be converted leaves the ray where it began
    // instead of at an undefined point.
    QPoint end = from;
    vb::skipOnError([&] {
        // The sine is subtracted because y grows down the screen. From (100, 100) with length 20,
        // an angle of 90 gives (100, 80) and 45 gives (114, 86).
        end = QPoint(vb::CInt(static_cast<float>(from.x()) + vb::cosDegrees(angle) * length),
                     vb::CInt(static_cast<float>(from.y()) - vb::sinDegrees(angle) * length));
    });
    return end;
}

// The eight rays of a lamp.
void Optics::lampRays(QPoint at, std::int32_t colour) {
    // The angles run from 45 to 360 degrees in steps of 45; the last is the ray pointing right,
    // the same as 0.
    for (int k = 1; k <= 8; ++k)
        ray(at, 20, static_cast<float>(45 * k), colour, true);
}

void Optics::DrawLightSource(float X, float Y, std::int32_t Colour) {
    SetDrawColour(Colour);
    const QPoint at(vb::CInt(X), vb::CInt(Y));
    lampRays(at, Colour);
    // The name is set 30 units below the lamp's centre, 10 beyond the tip of the downward ray,
    // which is 20 long.
    PrintTextCentred(static_cast<std::int16_t>(at.x()), vb::CInt(Y + 30),
                     QStringLiteral("Light source"), Colour, 8, 0, 0);
}

// A lamp whose light cone or distance lines run down from it: its name stands where the page
// puts it, right-aligned to `nameRight`, rather than under the lamp across them.
void Optics::DrawLightSourceNamedAt(float X, float Y, std::int32_t Colour, float nameRight,
                                    float nameY) {
    SetDrawColour(Colour);
    lampRays(QPoint(vb::CInt(X), vb::CInt(Y)), Colour);
    // The name's position does not depend on X and Y, so a caller that moves the lamp must move
    // nameRight and nameY itself if the name is to follow.
    draw::textRight(vb::CInt(nameRight), vb::CInt(nameY), QStringLiteral("Light source"),
                    plainText(Colour));
}

KORVANE_WINDOW_FACTORY(Optics)
