// The optics window opened through the contents and worked through its sliders, its action
// button and the value-entry dialog: the ten drawings' values, the range limits, the state the
// sliders and the toggle keep, the draw modes of the colour mixing, printing and copying on the
// black picture, the notes, and screenshots of every sub-topic.
#include "common/framework/clipboard_copy.h"
#include "common/framework/toolbar_action.h"
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/slider.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/motion_machines_optics/Optics.h"

#include <QFile>
#include <QLineF>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

constexpr int PropagationPosition = 359; // sub-topic 0 of the optics topic
constexpr int RadiationPosition = 360;
constexpr int ReflectionPosition = 361;
constexpr int MirrorPosition = 362;
constexpr int RefractionPosition = 363;
constexpr int ApparentPosition = 364;
constexpr int FibrePosition = 365;
constexpr int PrismPosition = 366;
constexpr int IlluminationPosition = 367;
constexpr int LensesPosition = 368;

using OpticsFixture = korvane::test::TopicFixture<Optics>;

bool shows(const Optics& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

bool calculationsShow(const Optics& window, const QString& text) {
    return printedLine(*window.Calcbox).contains(text);
}

// Enters a value that the window corrects with an "Input range limited." box saying `message`.
bool enterExpectingLimit(Optics& window, int index, const QString& entry, const QString& message) {
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// Enters a value that must pass without any message box.
bool enterQuietly(Optics& window, int index, const QString& entry) {
    vb::test::MessageBoxResponder boxes;
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.shown().isEmpty();
}

void moveSlider(vb::Slider& slider, int value) {
    slider.SetValue(value);
    vb::test::runPendingEvents();
}

// The lines drawn in a colour whose length is within half a unit of `length`.
int linesOf(const Optics& window, vb::ColourValue colour, double length) {
    int count = 0;
    for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
        if (line.colour == colour && std::abs(QLineF(line.from, line.to).length() - length) < 0.6)
            ++count;
    }
    return count;
}

// The colour a logical point of the picture shows.
QColor pixelAt(const vb::PictureBox& picture, QPointF logical) {
    const QImage image = picture.toImage();
    return image.pixelColor(picture.pixelPosition(logical).toPoint());
}

bool drewCircle(const Optics& window, QPointF centre, vb::ColourValue colour) {
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles()) {
        if (circle.centre == centre && circle.colour == colour)
            return true;
    }
    return false;
}

const QString Restricted =
    QStringLiteral("Your input value is out of range and has been restricted to ");
const QString RaisedTo =
    QStringLiteral("Your input value is out of range and has been restricted to ");

} // namespace

class TestOptics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setUpOfEachSubTopic_data();
    void setUpOfEachSubTopic();
    void lightPropagation();
    void redrawsKeepTheState();
    void radiationFollowsTheSlider();
    void colourMixingDrawModes();
    void printingAndCopyingKeepTheBlackPicture();
    void reflection();
    void steepRaysStayLegible_data();
    void steepRaysStayLegible();
    void planeMirror();
    void refraction();
    void refractionLimits();
    void apparentDistance();
    void totalInternalReflection();
    void prisms();
    void illumination();
    void noLineRunsThroughALabel_data();
    void noLineRunsThroughALabel();
    void lampNameStandsClear_data();
    void lampNameStandsClear();
    void lenses();
    void focalMarksStandOnOneSide_data();
    void focalMarksStandOnOneSide();
    void slidersKeepTheirPlaces();
    void notes();
    void screenshots();
};

void TestOptics::setUpOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("valuePanel");
    QTest::addColumn<int>("toolbarMask");
    QTest::addColumn<QString>("slidersShown"); // "123": the sliders shown, by number
    QTest::newRow("0") << 0 << "Light Propagation" << true << 7 << "";
    QTest::newRow("1") << 1 << "Radiation" << false << 7 << "1";
    QTest::newRow("2") << 2 << "Reflection" << true << 7 << "";
    QTest::newRow("3") << 3 << "Image in a Plane Mirror" << true << 7 << "12";
    QTest::newRow("4") << 4 << "Refraction" << true << 15 << "";
    QTest::newRow("5") << 5 << "Apparent Distance and Actual Distance" << true << 15 << "";
    QTest::newRow("6") << 6 << "Total Internal Reflection" << false << 7 << "1";
    QTest::newRow("7") << 7 << "Prisms" << false << 7 << "1";
    QTest::newRow("8") << 8 << "Illumination" << false << 15 << "123";
    QTest::newRow("9") << 9 << "Lenses and Focal Length" << false << 7 << "1";
}

void TestOptics::setUpOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(bool, valuePanel);
    QFETCH(int, toolbarMask);
    QFETCH(QString, slidersShown);
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(PropagationPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("OPTICS: ") + heading);
    QCOMPARE(window.Panel3D1->Visible(), valuePanel);
    QCOMPARE(window.SSPanel1->Visible(), valuePanel);
    QCOMPARE(ToolbarMask[Optics::FormNumber], toolbarMask);
    QCOMPARE(window.Slider1->Visible(), slidersShown.contains(QLatin1Char('1')));
    QCOMPARE(window.Slider2->Visible(), slidersShown.contains(QLatin1Char('2')));
    QCOMPARE(window.Slider3->Visible(), slidersShown.contains(QLatin1Char('3')));
    QCOMPARE(window.Picture1->BackColor(), vb::rgb(0, 0, 0));
    QVERIFY(window.Picture1->drawList().size() > 20);
}

void TestOptics::lightPropagation() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(PropagationPosition);
    QVERIFY(window.Trigger[0].Visible());
    QVERIFY(!window.Trigger[1].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Block Path"));
    QVERIFY(window.LampColour >= 9 && window.LampColour <= 14);
    const vb::ColourValue lamp = vb::standardColour(window.LampColour);
    // The clear path: a ray 420 long through the three holes.
    QCOMPARE(linesOf(window, lamp, 420), 1);
    QVERIFY(shows(window, QStringLiteral("Ray of light")));
    QVERIFY(shows(window, QStringLiteral("Divergent beam (lamp as point source).")));

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.ActionToggle, std::int16_t{-1});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Clear Path"));
    const vb::ColourValue blocked = vb::standardColour(window.LampColour);
    QCOMPARE(linesOf(window, blocked, 220), 1);
    QCOMPARE(linesOf(window, blocked, 420), 0);
    // The spot where the ray meets the middle card, at (275, 170) in the drawing shifted 20
    // to the left.
    QVERIFY(drewCircle(window, QPointF(255, 170), blocked));

    // The toggle is the window's: the plane mirror shows the complex object.
    fixture.openPosition(MirrorPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Simple Object"));
    QVERIFY(shows(window, QStringLiteral("Complex Object.")));
    QVERIFY(!window.Slider2->Visible());
}

void TestOptics::redrawsKeepTheState() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(PropagationPosition);
    korvane::test::clickButton(window.Trigger[0]);
    const std::int32_t lamp = window.LampColour;
    const int before = linesOf(window, vb::standardColour(lamp), 220);
    QCOMPARE(before, 1);
    window.SetWidth(window.Width() + 900);
    vb::test::runPendingEvents();
    CurrentForm = &window;
    ActiveWindowKind = 0;
    ToolbarAction(2);
    vb::test::runPendingEvents();
    QCOMPARE(window.LampColour, lamp);
    QCOMPARE(window.ActionToggle, std::int16_t{-1});
    QCOMPARE(linesOf(window, vb::standardColour(lamp), 220), 1);

    fixture.openPosition(IlluminationPosition);
    moveSlider(*window.Slider2, 40);
    moveSlider(*window.Slider3, 200);
    moveSlider(*window.Slider1, 100);
    window.SetWidth(window.Width() - 600);
    vb::test::runPendingEvents();
    QCOMPARE(window.Slider1->Value(), 100);
    QCOMPARE(window.Slider2->Value(), 40);
    QCOMPARE(window.Slider3->Value(), 200);
    QVERIFY(shows(window, QStringLiteral("Candelas (cd) = 400")));
}

void TestOptics::radiationFollowsTheSlider() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(RadiationPosition);
    QCOMPARE(window.Slider1->Min(), 50);
    QCOMPARE(window.Slider1->Max(), 255);
    QCOMPARE(window.Slider1->Value(), 150);
    const QPointF filament(108, 250);
    QVERIFY(drewCircle(window, filament, vb::rgb(255, 255, 0)));
    moveSlider(*window.Slider1, 149);
    QVERIFY(drewCircle(window, filament, vb::rgb(255, 128, 0)));
    QVERIFY(!drewCircle(window, filament, vb::rgb(255, 255, 0)));
    moveSlider(*window.Slider1, 50);
    QVERIFY(drewCircle(window, filament, vb::rgb(128, 0, 0)));
    moveSlider(*window.Slider1, 240);
    QVERIFY(drewCircle(window, filament, vb::rgb(255, 255, 255)));
    // The filament follows the pointer while it drags the slider, before it is let go.
    auto* handle = window.Slider1->findChild<QSlider*>();
    QVERIFY(handle != nullptr);
    handle->setSliderDown(true);
    handle->setSliderPosition(100);
    vb::test::runPendingEvents();
    QVERIFY(drewCircle(window, filament, vb::rgb(255, 0, 0)));
    QVERIFY(window.Slider1->Visible());
    handle->setSliderDown(false);
    vb::test::runPendingEvents();
    QVERIFY(drewCircle(window, filament, vb::rgb(255, 0, 0)));
}

void TestOptics::colourMixingDrawModes() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(RadiationPosition);
    const vb::PictureBox& picture = *window.Picture1;
    int merged = 0;
    int masked = 0;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        if (std::holds_alternative<vb::TextShape>(entry.shape))
            QCOMPARE(entry.mode, vb::DrawMode::CopyPen);
        merged += entry.mode == vb::DrawMode::MergePen ? 1 : 0;
        masked += entry.mode == vb::DrawMode::MaskNotPen ? 1 : 0;
    }
    QVERIFY(merged >= 4); // three discs and the white box
    QVERIFY(masked >= 3);
    QCOMPARE(picture.DrawMode(), 13);
    // Light adds: red and blue make magenta, all three white.
    QCOMPARE(pixelAt(picture, {555, 140}), QColor(255, 0, 255));
    QCOMPARE(pixelAt(picture, {555, 115}), QColor(255, 255, 255));
    QCOMPARE(pixelAt(picture, {480, 130}), QColor(255, 0, 0));
    // Pigments take away from the white box: red alone leaves cyan, all three black.
    QCOMPARE(pixelAt(picture, {480, 320}), QColor(0, 255, 255));
    QCOMPARE(pixelAt(picture, {555, 305}), QColor(0, 0, 0));
    QCOMPARE(pixelAt(picture, {555, 330}), QColor(0, 255, 0)); // red and blue: green
}

void TestOptics::printingAndCopyingKeepTheBlackPicture() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(RadiationPosition);
    CurrentForm = &window;
    ActiveWindowKind = 0;
    CopyToClipboard();
    const QImage copied = vb::Clipboard::GetPicture().toImage();
    QCOMPARE(copied.pixelColor(2, 2), QColor(0, 0, 0));
    const QPoint magenta = window.Picture1->pixelPosition({555, 140}).toPoint();
    QCOMPARE(copied.pixelColor(magenta), QColor(255, 0, 255));

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString pdf = directory.filePath(QStringLiteral("optics.pdf"));
    const TopicPrinterSource previous = SetTopicPrinterSource([pdf] {
        auto printer = std::make_unique<vb::Printer>();
        printer->SetOutputFileName(pdf);
        return printer;
    });
    PrintTopic();
    SetTopicPrinterSource(previous);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The colour mixing reaches the page as a bitmap: a PDF has no raster operations.
    QVERIFY(file.readAll().contains("/Subtype /Image"));
    QCOMPARE(window.Slider1->Value(), 150);
}

void TestOptics::reflection() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(ReflectionPosition);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Angle a"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("45°"));
    QVERIFY(!window.SelectButton[1].Visible());
    // The incident ray at 135 degrees and the reflected ray at 45, each 150 long from P.
    QCOMPARE(linesOf(window, vb::standardColour(14), 150), 1);
    QVERIFY(shows(window, QStringLiteral("Angle of reflection ø' = Angle of incidence ø")));
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("80"), Restricted + QStringLiteral("70°")));
    QCOMPARE(window.values.IncidentAngle, 70.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("70°"));
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("5"), RaisedTo + QStringLiteral("10°")));
    QCOMPARE(window.values.IncidentAngle, 10.0f);
    QVERIFY(enterQuietly(window, 0, QStringLiteral("30")));
    QCOMPARE(window.values.IncidentAngle, 30.0f);
}

void TestOptics::steepRaysStayLegible_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("angle");
    QTest::newRow("reflection at the smallest angle") << ReflectionPosition << "10";
    QTest::newRow("apparent distance straight down") << ApparentPosition << "0";
}

// A ray close to the normal keeps its light source inside the picture, and the rays' names and
// angle marks apart (each keeps the rows of its glyphs, a line box less its leading).
void TestOptics::steepRaysStayLegible() {
    QFETCH(int, position);
    QFETCH(QString, angle);
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(position);
    QVERIFY(vb::test::enterValue(window, 0, angle));
    vb::test::runPendingEvents();
    QVERIFY(korvane::test::linesOnThePicture(*window.Picture1));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
}

void TestOptics::planeMirror() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(MirrorPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Complex Object"));
    QVERIFY(window.Slider2->Visible());
    QVERIFY(shows(window, QStringLiteral("Incident ray angle i = 41.63°")));
    QVERIFY(shows(window, QStringLiteral("Incident ray angle i' = 48.01°")));
    QVERIFY(shows(window, QStringLiteral("angle i to i' 6.38°")));
    moveSlider(*window.Slider2, 0);
    QVERIFY(shows(window, QStringLiteral("angle i to i' 0°")));
    // The two rays coincide; their labels stand one under the other.
    QList<double> tops;
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        if (text.text.startsWith(QStringLiteral("Reflected ray r")))
            tops.append(text.topLeft.y());
    QCOMPARE(tops.size(), 2);
    QVERIFY(std::abs(tops[0] - tops[1]) >= 12);

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Simple Object"));
    QVERIFY(!window.Slider2->Visible());
    QVERIFY(!shows(window, QStringLiteral("angle i to i' 0°")));
    // Two balls each side of the mirror: red at the object and its image, blue beside them.
    QVERIFY(drewCircle(window, QPointF(462, 100), vb::standardColour(12)));
    QVERIFY(drewCircle(window, QPointF(512, 150), vb::standardColour(9)));
    QVERIFY(drewCircle(window, QPointF(188, 150), vb::standardColour(9)));
}

void TestOptics::refraction() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(RefractionPosition);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("45°"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1.5"));
    QVERIFY(shows(window, QStringLiteral("Refracted ray ør 28.13°")));
    // The picture's speeds in the calculations' own plain figures.
    QVERIFY(shows(window, QStringLiteral("= 200000000m/s")));
    QVERIFY(shows(window, QStringLiteral("300000000m/s")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 200000000m/s")));
    // The sine carries the figures that give both angles back, with no blank sign place.
    QVERIFY(calculationsShow(window, QStringLiteral("(0.4714)")));
    QVERIFY(calculationsShow(window, QStringLiteral("(1.50 × 0.4714)")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 28.13°")));
    // An incidence of 0 is accepted without a message: the rays run straight down.
    QVERIFY(enterQuietly(window, 0, QStringLiteral("0")));
    QCOMPARE(window.values.IncidentAngle, 0.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("0°"));
    QVERIFY(shows(window, QStringLiteral("Refracted ray ør 0°")));
    // The emerging ray starts straight below the point of incidence, at (300, 250) shifted
    // 60 to the right, and runs straight down, stopping above the formulas.
    bool emergingStraightDown = false;
    for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
        if (line.colour == vb::standardColour(12) && line.from == QPointF(360, 250) &&
            std::abs(line.to.x() - 360) < 0.01 && std::abs(line.to.y() - 310) < 0.01)
            emergingStraightDown = true;
    }
    QVERIFY(emergingStraightDown);
}

void TestOptics::refractionLimits() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(RefractionPosition);
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("80"), Restricted + QStringLiteral("75°")));
    QCOMPARE(window.values.IncidentAngle, 75.0f);
    QVERIFY(enterExpectingLimit(window, 1, QStringLiteral("0.5"), RaisedTo + QStringLiteral("1")));
    QCOMPARE(window.values.RefractiveIndex, 1.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1"));
    // With n = 1 the ray passes straight on.
    QVERIFY(shows(window, QStringLiteral("Refracted ray ør 75°")));
    QVERIFY(enterExpectingLimit(window, 1, QStringLiteral("4"), Restricted + QStringLiteral("3")));
    QCOMPARE(window.values.RefractiveIndex, 3.0f);
    // Choosing the sub-topic again restores the defaults.
    fixture.openPosition(RefractionPosition);
    QCOMPARE(window.values.IncidentAngle, 45.0f);
    QCOMPARE(window.values.RefractiveIndex, 1.5f);
}

void TestOptics::apparentDistance() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(ApparentPosition);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1.3"));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("25cm"));
    QVERIFY(shows(window, QStringLiteral("= 19.23cm")));
    QVERIFY(shows(window, QStringLiteral("Refracted ray = 32.95°")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 19.23cm")));
    QVERIFY(shows(window, QStringLiteral("Normal")));
    // Any actual distance is taken as it is.
    QVERIFY(enterQuietly(window, 2, QStringLiteral("1300")));
    QVERIFY(shows(window, QStringLiteral("= 10m")));
    QVERIFY(enterQuietly(window, 0, QStringLiteral("0")));
    QVERIFY(!shows(window, QStringLiteral("Normal")));
    QVERIFY(!shows(window, QStringLiteral("i")));
}

void TestOptics::totalInternalReflection() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(FibrePosition);
    const vb::ColourValue ray = vb::standardColour(12);
    QVERIFY(shows(window, QStringLiteral("angle of incidence 30°")));
    QVERIFY(shows(window, QStringLiteral("Refracted ray")));
    QVERIFY(shows(window, QStringLiteral("= 41.81°")));
    QVERIFY(!shows(window, QStringLiteral("Total internal reflection.")));
    moveSlider(*window.Slider1, 210);
    QVERIFY(shows(window, QStringLiteral("Total internal reflection.")));
    QVERIFY(!shows(window, QStringLiteral("Refracted ray")));
    // The first crossing and six reflected segments, each 108 long; the seventh lies beyond
    // the fibre's end, under the black margin painted over it, and is not kept.
    QCOMPARE(linesOf(window, ray, 108), 7);
    QCOMPARE(window.values.IncidentAngle, 42.0f);
    moveSlider(*window.Slider1, 255);
    QCOMPARE(linesOf(window, ray, 127), 7);
}

void TestOptics::prisms() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(PrismPosition);
    QCOMPARE(window.values.IncidentAngle, 25.0f);
    QCOMPARE(window.values.RefractiveIndex, 1.5f);
    QVERIFY(shows(window, QStringLiteral("Glass Prism")));
    // At 25 degrees the ray meets the right face at 43.64 degrees, above the critical angle:
    // it is reflected down to the base (the red line ending at y 270) and leaves there.
    const auto reachesTheBase = [&] {
        for (const vb::LineShape& line : window.Picture1->drawList().lines())
            if (line.colour == vb::standardColour(12) && std::abs(line.to.y() - 270) < 1 &&
                line.from.x() > 345)
                return true;
        return false;
    };
    QVERIFY(shows(window, QStringLiteral("Total internal reflection:")));
    QVERIFY(shows(window, QStringLiteral("43.64° is above the")));
    QVERIFY(shows(window, QStringLiteral("critical angle of 41.81°")));
    QVERIFY(reachesTheBase());
    QCOMPARE(linesOf(window, vb::standardColour(10), 150), 0);
    // At 42.5 degrees it leaves by the right face.
    moveSlider(*window.Slider1, 255);
    QVERIFY(!shows(window, QStringLiteral("Total internal reflection:")));
    QVERIFY(!reachesTheBase());
    QCOMPARE(linesOf(window, vb::standardColour(10), 150), 1);
}

void TestOptics::illumination() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(IlluminationPosition);
    QVERIFY(shows(window, QStringLiteral("Candelas (cd) = 1250")));
    QVERIFY(shows(window, QStringLiteral("= 56.45 lx")));
    QVERIFY(shows(window, QStringLiteral("= 31.28 lx")));
    QVERIFY(shows(window, QStringLiteral("Distance x = 3.27m")));
    QVERIFY(shows(window, QStringLiteral("d = 4.71m")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 56.45 lx")));
    // d and x carry the figures each step needs: 1250/4.71² is 56.35, and 4.71² + 3.27² is
    // 32.88.
    QVERIFY(calculationsShow(window, QStringLiteral("1250 4.70588² = 56.45 lx")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 4.70588² + 3.26797² = 32.82")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 0.82")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 31.28 lx")));
    QVERIFY(drewCircle(window, QPointF(170, 300), vb::rgb(125, 125, 125)));
    QCOMPARE(linesOf(window, vb::standardColour(8), std::hypot(75.0, 225.0)), 2); // the cone
    // A dark source: no cone, a black patch and no light.
    moveSlider(*window.Slider2, 0);
    QVERIFY(shows(window, QStringLiteral("Candelas (cd) = 0")));
    QVERIFY(drewCircle(window, QPointF(170, 300), vb::rgb(0, 0, 0)));
    QCOMPARE(linesOf(window, vb::standardColour(8), std::hypot(75.0, 225.0)), 0);
    // x at 0 is taken as one picture unit.
    moveSlider(*window.Slider3, 0);
    QVERIFY(shows(window, QStringLiteral("Distance x = 2.78cm")));
    // The highest source stays on the picture, below its heading; d goes on growing.
    moveSlider(*window.Slider1, 255);
    QVERIFY(shows(window, QStringLiteral("d = 8m")));
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        QVERIFY2(text.topLeft.y() >= 0, qPrintable(text.text));
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        QVERIFY(line.from.y() >= 0 && line.to.y() >= 0);
}

void TestOptics::noLineRunsThroughALabel_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("angle"); // entered in field 0 when given
    QTest::addColumn<int>("height");    // Slider1, when above 0
    QTest::addColumn<QStringList>("labels");

    // The angle signs once stood between rays too close for them.
    QTest::newRow("reflection at the smallest angle")
        << ReflectionPosition << "10" << 0 << QStringList{QStringLiteral("ø")};
    // i' once stood on the first mirror's reflected ray.
    QTest::newRow("plane mirror") << MirrorPosition << QString() << 0
                                  << QStringList{QStringLiteral("i'")};
    // The incident ray's name once lay across the normal.
    QTest::newRow("apparent distance, a ray along the normal")
        << ApparentPosition << "0.0001" << 0 << QStringList{QStringLiteral("Incident ray")};
    // The ground's hatching once ran through EQ, and the cone through d's length.
    QTest::newRow("illumination") << IlluminationPosition << QString() << 0
                                  << QStringList{QStringLiteral("EQ")};
    QTest::newRow("illumination, the lowest lamp")
        << IlluminationPosition << QString() << 50 << QStringList{QStringLiteral("d = ")};
}

// No ray, normal, cone or hatching runs through these labels of the optics figures.
void TestOptics::noLineRunsThroughALabel() {
    QFETCH(int, position);
    QFETCH(QString, angle);
    QFETCH(int, height);
    QFETCH(QStringList, labels);

    OpticsFixture fixture;
    Optics& window = fixture.openPosition(position);
    if (!angle.isEmpty())
        QVERIFY(enterQuietly(window, 0, angle));
    if (height > 0)
        moveSlider(*window.Slider1, height);
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, labels);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

void TestOptics::lampNameStandsClear_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("distance");

    QTest::newRow("the page's lamp") << 150 << 150;
    QTest::newRow("the lowest lamp, far off") << 50 << 255;
    QTest::newRow("the highest lamp") << 255 << 150;
}

// The lamp's name is crossed neither by the light cone nor by d's arrow below the lamp.
void TestOptics::lampNameStandsClear() {
    QFETCH(int, height);
    QFETCH(int, distance);

    OpticsFixture fixture;
    Optics& window = fixture.openPosition(IlluminationPosition);
    moveSlider(*window.Slider1, height);
    moveSlider(*window.Slider3, distance);
    QVERIFY(shows(window, QStringLiteral("Light source")));
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, QStringLiteral("Light source")), 0);
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(" | ")));
}

void TestOptics::lenses() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(LensesPosition);
    QCOMPARE(window.Slider1->Min(), 0);
    QCOMPARE(window.Slider1->Max(), 400);
    QCOMPARE(window.Slider1->Value(), 200);
    // An upright line from the axis (y 300) to y, at x, either way round.
    const auto standsAt = [&](double x, double y) {
        for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
            const QLineF drawn(line.from, line.to);
            if ((drawn == QLineF(x, y, x, 300) || drawn == QLineF(x, 300, x, y)))
                return true;
        }
        return false;
    };
    // The object stands 100 before the lens at (340, 300), 20 high. At the start the focal
    // length is 50: the object is at 2f and the image the same size, inverted, at 2f beyond.
    QVERIFY(standsAt(240, 280));
    QVERIFY(standsAt(440, 320));
    QVERIFY(shows(window, QStringLiteral("Image")));
    QVERIFY(shows(window, QStringLiteral("F1")));
    QVERIFY(shows(window, QStringLiteral("focal length lens A")));
    // The focal marks' labels all stand under the axis (focalMarksStandOnOneSide).
    for (const vb::TextShape& shape : window.Picture1->drawList().texts()) {
        if (shape.text == QLatin1String("2f") || shape.text == QLatin1String("F1") ||
            shape.text == QLatin1String("F2"))
            QVERIFY2(shape.topLeft.y() > 300, qPrintable(shape.text));
    }
    // The slider moves the focal points: at 100 the focal length is 25, so F1 is at 365 and
    // the image a third the size at 33.33 beyond the lens.
    moveSlider(*window.Slider1, 100);
    const auto labelAt = [&](const QString& text) {
        for (const vb::TextShape& shape : window.Picture1->drawList().texts())
            if (shape.text == text)
                return shape.topLeft.x() + shape.width / 2;
        return -1.0;
    };
    QVERIFY(std::abs(labelAt(QStringLiteral("F1")) - 365) < 1);
    QVERIFY(standsAt(240, 280));
    QVERIFY(std::abs(labelAt(QStringLiteral("Image")) - 373.33) < 1);
    // At the focal point no image forms; inside it the image is virtual and upright, twice
    // the size at 200 before the lens.
    moveSlider(*window.Slider1, 300);
    QVERIFY(shows(window, QStringLiteral("No image: the rays leave the lens parallel")));
    moveSlider(*window.Slider1, 400);
    QVERIFY(shows(window, QStringLiteral("Virtual image")));
    QVERIFY(standsAt(140, 260));
    // Back at the radiation, Slider1 has its own range again.
    fixture.openPosition(RadiationPosition);
    QCOMPARE(window.Slider1->Min(), 50);
    QCOMPARE(window.Slider1->Max(), 255);
    QCOMPARE(window.Slider1->Value(), 150);
}

void TestOptics::focalMarksStandOnOneSide_data() {
    QTest::addColumn<int>("focalSetting"); // Slider1

    // The shortest focal length (12.5) once left F1 and F2 out beside the lens; a real image
    // once sent the labels beyond the lens above the axis.
    QTest::newRow("the shortest focal length") << 0;
    QTest::newRow("a real image close behind the lens") << 50;
    QTest::newRow("the object at 2f") << 200;
    QTest::newRow("a real image beyond the picture's 2f") << 250;
    QTest::newRow("no image") << 300;
    QTest::newRow("a virtual image") << 400;
}

// Every focal mark on the drawn axis is labelled, all labels on one side of the axis, under it,
// none on another label, on the image or its name, and no ray runs through one.
void TestOptics::focalMarksStandOnOneSide() {
    QFETCH(int, focalSetting);

    OpticsFixture fixture;
    Optics& window = fixture.openPosition(LensesPosition);
    moveSlider(*window.Slider1, focalSetting);
    const QStringList marks{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("2f")};
    QList<double> rows;
    for (const vb::TextShape& shape : window.Picture1->drawList().texts()) {
        if (marks.contains(shape.text))
            rows.append(shape.topLeft.y());
    }
    QVERIFY(shows(window, QStringLiteral("F1")));
    QVERIFY(shows(window, QStringLiteral("F2")));
    for (const double row : rows) {
        QCOMPARE(row, rows.first());
        QVERIFY(row > 300);
    }
    for (const QString& mark : marks)
        QCOMPARE(korvane::test::linesThroughText(*window.Picture1, mark), 0);
    QStringList overlaps;
    for (const QString& fault : korvane::test::pictureLayoutFaults(
             *window.Picture1, marks + QStringList{QStringLiteral("Image")}))
        if (fault.contains(QStringLiteral(" over ")))
            overlaps << fault;
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(" | "))));
}

void TestOptics::slidersKeepTheirPlaces() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(IlluminationPosition);
    QCOMPARE(window.Slider2->Value(), 125);
    QCOMPARE(window.Slider3->Value(), 150);
    moveSlider(*window.Slider3, 60);
    fixture.openPosition(MirrorPosition);
    fixture.openPosition(IlluminationPosition);
    QCOMPARE(window.Slider3->Value(), 60);
    // Each slider stands where it belongs on the picture, whatever the window's size.
    window.SetWidth(window.Width() + 1200);
    vb::test::runPendingEvents();
    QCOMPARE(window.Slider3->pos(), window.Picture1->pixelPosition({416, 266}).toPoint());
    QCOMPARE(window.Slider1->pos(), window.Picture1->pixelPosition({176, 344}).toPoint());
}

void TestOptics::notes() {
    OpticsFixture fixture;
    Optics& window = fixture.openPosition(IlluminationPosition);
    window.TheoryButton();
    QCOMPARE(TopicNotes4, QStringLiteral("As the value of x is decreased the measured amount of "
                                         "illumination EQ approaches that of EP."));
    fixture.openPosition(ApparentPosition);
    window.TheoryButton();
    QVERIFY(TopicNotes2.contains(QStringLiteral("0°")));
    QVERIFY(TopicNotes3.isEmpty());
    QVERIFY(TopicNotes4.isEmpty());
    for (int subTopic = 0; subTopic <= 9; ++subTopic) {
        fixture.openPosition(PropagationPosition + subTopic);
        window.TheoryButton();
        QVERIFY2(!TopicNotes1.isEmpty(), qPrintable(QString::number(subTopic)));
    }
}

void TestOptics::screenshots() {
    OpticsFixture fixture;
    for (int subTopic = 0; subTopic <= 9; ++subTopic) {
        Optics& window = fixture.openPosition(PropagationPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("optics_%1").arg(subTopic)));
        if (CalcsButtonOn != 0) {
            QVERIFY(korvane::test::saveTestImage(
                window.Calcbox->toImage(), QStringLiteral("optics_%1_calculations").arg(subTopic)));
        }
    }
}

KORVANE_TEST_MAIN(TestOptics)
#include "tst_optics.moc"
