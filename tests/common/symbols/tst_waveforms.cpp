// Tests of the waveforms and phasor diagrams: traces and their colours, clipping, the
// phasor diagram's angle sign and resultant, the vector triangle, the Argand vector, the
// phase scale and the force arrow, with the errors of degenerate values and bad colours.
#include "common/drawing/drawing_target.h"
#include "common/drawing/rich_text.h"
#include "common/shared_state.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "tests/common/symbols/symbols_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QPolygonF>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>
#include <numbers>
#include <optional>

using namespace symbols_test;

namespace {

using Draw = std::function<void()>;

const QString PhaseSign = QString(QChar(0x00F8));

std::vector<vb::LineShape> linesIn(const vb::PictureBox& picture, vb::ColourValue colourValue) {
    std::vector<vb::LineShape> found;
    for (const vb::LineShape& line : picture.drawList().lines()) {
        if (line.colour == colourValue)
            found.push_back(line);
    }
    return found;
}

// A copy of the first printing of `text`: the draw list hands out its texts by value.
std::optional<vb::TextShape> findText(const vb::PictureBox& picture, const QString& text) {
    for (const vb::TextShape& shape : picture.drawList().texts()) {
        if (shape.text == text)
            return shape;
    }
    return std::nullopt;
}

// The mean direction, as a unit vector, in which a bundle of lines runs from their start.
QPointF meanDirection(const std::vector<vb::LineShape>& lines) {
    QPointF sum;
    for (const vb::LineShape& line : lines)
        sum += line.to - line.from;
    const double length = std::hypot(sum.x(), sum.y());
    return length == 0 ? QPointF() : sum / length;
}

// Whether a drawn line runs through the text's box (sampled along the line).
bool lineThroughText(const vb::PictureBox& picture, const vb::TextShape& text) {
    const QRectF box(text.topLeft, QSizeF(text.width, text.height));
    for (const vb::LineShape& line : picture.drawList().lines()) {
        for (int k = 0; k <= 100; ++k) {
            const QPointF at = line.from + (line.to - line.from) * (k / 100.0);
            if (box.contains(at))
                return true;
        }
    }
    return false;
}

// Whether an arrowhead (a closed wedge) reaches into the text's box.
bool arrowheadInText(const vb::PictureBox& picture, const vb::TextShape& text) {
    const QRectF box(text.topLeft, QSizeF(text.width, text.height));
    for (const vb::CircleShape& head : picture.drawList().circles()) {
        if (!head.arc || !head.isClosed())
            continue;
        QPolygonF wedge{head.centre};
        for (const double angle : {std::abs(head.arc->start), std::abs(head.arc->end)})
            wedge << head.centre + head.radius * QPointF(std::cos(angle), -std::sin(angle));
        if (wedge.boundingRect().intersects(box))
            return true;
    }
    return false;
}

// The angle, in degrees above the horizontal, at which the centre of a text stands from a
// point (below the horizontal is negative).
double angleFrom(QPointF origin, const vb::TextShape& text) {
    const QPointF centre = text.topLeft + QPointF(text.width / 2, text.height / 2);
    return std::atan2(origin.y() - centre.y(), centre.x() - origin.x()) * 180 / std::numbers::pi;
}

} // namespace

class TestWaveforms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sineSymbol_data();
    void sineSymbol();
    void sineSymbolInTopicFrame();
    void standardColourOutOfRange_data();
    void standardColourOutOfRange();
    void sineWave_data();
    void sineWave();
    void cosineStartsAwayFromTheAxis();
    void amplitudeWave_data();
    void amplitudeWave();
    void amplitudeWaveLabelClearOfLines_data();
    void amplitudeWaveLabelClearOfLines();
    void amplitudeWaveErasedRedrawsItsAxes();
    void phasorDiagramWithTheUpPhasorLarger();
    void phasorDiagramWithUpEqualToDown();
    void phasorDiagramStaysInsideThePicture_data();
    void phasorDiagramStaysInsideThePicture();
    void phasorDiagramLabelsInTopicFrame();
    void phasorDiagramShortPhasorLabelsClearTheOrigin_data();
    void phasorDiagramShortPhasorLabelsClearTheOrigin();
    void degenerateValuesDrawNothing_data();
    void degenerateValuesDrawNothing();
    void vectorTriangle_data();
    void vectorTriangle();
    void vectorTriangleWithoutHorizontalSide();
    void argandVector_data();
    void argandVector();
    void argandPartsBracketedOnce();
    void argandVectorOnAnAxis_data();
    void argandVectorOnAnAxis();
    void phaseScale();
    void phaseScaleOfOppositePhasors();
    void phasorDiagramOfNothingDrawsNothing();
    void phasorDiagramWithoutARightPhasor();
    void phaseScaleResultantOnAComponentLabelledBelowIt();
    void phaseScaleResultantInItsOwnQuadrant();
    void phaseScaleShrinksToKeepItsTipsInside();
    void phaseScaleLabelOnTheAxisClearsTheZeroMark();
    void forceArrow_data();
    void forceArrow();
    void positionOverflow_data();
    void positionOverflow();
};

void TestWaveforms::sineSymbol_data() {
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<int>("inverted");
    QTest::addColumn<int>("firstPeakSide"); // -1 above the axis, 0 on it, 1 below
    QTest::newRow("rises first") << 10.0f << 0 << -1;
    QTest::newRow("inverted -1 falls first") << 10.0f << -1 << 1;
    QTest::newRow("inverted 3 falls first") << 10.0f << 3 << 1;
    QTest::newRow("negative amplitude mirrors") << -10.0f << 0 << 1;
    QTest::newRow("amplitude 0 is a flat line") << 0.0f << 0 << 0;
}

void TestWaveforms::sineSymbol() {
    QFETCH(float, amplitude);
    QFETCH(int, inverted);
    QFETCH(int, firstPeakSide);
    DrawingFixture fixture;
    DrawSineSymbol(100, 200, amplitude, 2, static_cast<std::int16_t>(inverted));
    const auto drawn = fixture.picture().drawList().lines();
    QCOMPARE(drawn.size(), std::size_t{90});
    QCOMPARE(point(drawn.front().from), QString("(100,200)"));
    QCOMPARE(num(drawn.back().to.x()), QString("130"));
    QVERIFY(std::abs(drawn.back().to.y() - 200) < 1e-3);
    for (std::size_t i = 1; i < drawn.size(); ++i)
        QCOMPARE(drawn[i].from, drawn[i - 1].to);
    // Point 22 (88 degrees) is the first peak.
    const double peak = drawn[21].to.y() - 200;
    QCOMPARE(peak > 0.5 ? 1 : peak < -0.5 ? -1 : 0, firstPeakSide);
    if (firstPeakSide != 0)
        QVERIFY(std::abs(std::abs(peak) - 10 * std::sin(88 * std::numbers::pi / 180)) < 1e-3);
    for (const vb::LineShape& line : drawn)
        QCOMPARE(colour(line.colour), standard(2));
}

void TestWaveforms::sineSymbolInTopicFrame() {
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    DrawSineSymbol(100, 101, 10, 7, 0);
    const auto drawn = fixture.picture().drawList().lines();
    // 101 x 1.28 = 129.28 rounds to 129; the height stretches with YScale.
    QCOMPARE(point(drawn.front().from), QString("(160,129)"));
    QVERIFY(std::abs(drawn[21].to.y() - (129 - 12.8 * std::sin(88 * std::numbers::pi / 180))) <
            1e-3);
    // Standard colour 7 is light grey, not the button-face colour.
    QCOMPARE(colour(drawn.front().colour), QString("#c0c0c0"));
}

void TestWaveforms::standardColourOutOfRange_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<int>("linesBefore");
    QTest::newRow("sine symbol, colour 16")
        << Draw([] { DrawSineSymbol(100, 100, 10, 16, 0); }) << 0;
    QTest::newRow("sine symbol, colour -1")
        << Draw([] { DrawSineSymbol(100, 100, 10, -1, 0); }) << 0;
    QTest::newRow("sine wave, colour 16: the axes first")
        << Draw([] { DrawSineWave(100, 100, 10, 0, 1, 16); }) << 2;
    QTest::newRow("phasor diagram, up colour 16: nothing but the sign first")
        << Draw([] { DrawPhasorDiagram(100, 100, 150, 3, 0, 4, 16, 15, 2, 6, "", "", "", ""); })
        << 0;
}

void TestWaveforms::standardColourOutOfRange() {
    QFETCH(Draw, draw);
    QFETCH(int, linesBefore);
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber(draw), 5);
    QCOMPARE(static_cast<int>(fixture.picture().drawList().lines().size()), linesBefore);
    // A sine wave of a kind without a trace never uses its colour.
    QCOMPARE(vb::test::errorNumber([] { DrawSineWave(100, 100, 10, 0, 5, 99); }), 0);
}

void TestWaveforms::sineWave_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("traceLines");
    QTest::addColumn<int>("firstPeakSide"); // sign of the offset at 88 degrees
    QTest::newRow("kind 1: sine, rises first") << 1 << 90 << -1;
    QTest::newRow("kind 2: inverted sine") << 2 << 90 << 1;
    QTest::newRow("kind 3: cosine from the bottom") << 3 << 91 << 1;
    QTest::newRow("kind 4: cosine from the top") << 4 << 91 << -1;
    QTest::newRow("kind 5: axes only") << 5 << 0 << 0;
    QTest::newRow("kind 0: axes only") << 0 << 0 << 0;
}

void TestWaveforms::sineWave() {
    QFETCH(int, kind);
    QFETCH(int, traceLines);
    QFETCH(int, firstPeakSide);
    DrawingFixture fixture;
    DrawSineWave(100, 100, 20, 0, static_cast<std::int16_t>(kind), 12);
    const vb::PictureBox& picture = fixture.picture();
    const QStringList drawn = lines(picture);
    QCOMPARE(drawn.mid(0, 2),
             QStringList({"L(100,100)-(190,100) #000000", "L(100,75)-(100,125) #000000"}));
    QCOMPARE(drawn.size(), 2 + traceLines);
    if (traceLines == 0)
        return;
    const auto trace = linesIn(picture, vb::standardColour(12));
    QCOMPARE(trace.size(), std::size_t{90});
    // The trace starts one unit right of the vertical axis and runs 90 units.
    QCOMPARE(trace.front().from.x(), 101.0);
    QCOMPARE(trace.back().to.x(), 191.0);
    const double at88 = kind <= 2 ? trace[21].to.y() - 100 : trace[0].to.y() - 100;
    QCOMPARE(at88 > 0 ? 1 : -1, firstPeakSide);
}

void TestWaveforms::cosineStartsAwayFromTheAxis() {
    DrawingFixture fixture;
    DrawSineWave(100, 100, 20, 0, 4, 2);
    const auto drawn = fixture.picture().drawList().lines();
    // The stroke that climbs from the axis to the first point is drawn, then drawn again in
    // white; the visible trace begins about 20 above the axis.
    QCOMPARE(drawn[2].from, QPointF(101, 100));
    QCOMPARE(drawn[3].from, drawn[2].from);
    QCOMPARE(drawn[3].to, drawn[2].to);
    QCOMPARE(colour(drawn[3].colour), QString("#ffffff"));
    QVERIFY(std::abs(drawn[4].from.y() - (100 - 20 * std::cos(4 * std::numbers::pi / 180))) < 1e-3);
    // An offset moves the trace's start right by half of it.
    fixture.picture().Cls();
    DrawSineWave(100, 100, 20, 10, 1, 2);
    QCOMPARE(fixture.picture().drawList().lines()[2].from.x(), 106.0);
}

void TestWaveforms::amplitudeWave_data() {
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("peak");
    QTest::newRow("amplitude 20") << 20.0 << 20.0;
    QTest::newRow("amplitude 60: clipped flat at 50") << 60.0 << 50.0;
}

void TestWaveforms::amplitudeWave() {
    QFETCH(double, amplitude);
    QFETCH(double, peak);
    DrawingFixture fixture;
    DrawAmplitudeWave(100, 200, amplitude, 12);
    const vb::PictureBox& picture = fixture.picture();
    const auto wave = linesIn(picture, vb::standardColour(12));
    QCOMPARE(wave.size(), std::size_t{45});
    QVERIFY(wave.front().to.y() > 200); // starts downwards
    double lowest = 200;
    double highest = 200;
    for (const vb::LineShape& line : wave) {
        lowest = std::max(lowest, line.to.y());
        highest = std::min(highest, line.to.y());
    }
    QVERIFY(lowest <= 200 + peak + 1e-6 && highest >= 200 - peak - 1e-6);
    QVERIFY(lowest > 200 + peak - 1 && highest < 200 - peak + 1);
    const QStringList drawn = lines(picture);
    const QString grey = standard(8);
    QVERIFY(drawn.contains(QString("L(150,%1)-(190,%1) %2").arg(200 - peak).arg(grey)));
    QVERIFY(drawn.contains(QString("L(150,%1)-(190,%1) %2").arg(200 + peak).arg(grey)));
    // The arrow's lower segment rises from the lower peak line by peak - 8.
    QVERIFY(drawn.contains(QString("L(170,%1)-(170,%2) %3").arg(200 + peak).arg(208).arg(grey)));
    QVERIFY(findText(picture, "Amplitude."));
}

void TestWaveforms::amplitudeWaveLabelClearOfLines_data() {
    QTest::addColumn<double>("amplitude");
    QTest::newRow("flat wave") << 0.0;
    QTest::newRow("peak lines closer than the label is tall") << 7.5;
    QTest::newRow("arrowheads would reach the label") << 14.0;
    QTest::newRow("label between the peak lines") << 15.0;
    QTest::newRow("clipped") << 60.0;
}

// However low the wave, no peak line, arrow or arrowhead runs through "Amplitude.", and
// arrows still mark both peak lines.
void TestWaveforms::amplitudeWaveLabelClearOfLines() {
    QFETCH(double, amplitude);
    DrawingFixture fixture;
    DrawAmplitudeWave(100, 200, amplitude, 12);
    const vb::PictureBox& picture = fixture.picture();
    const std::optional<vb::TextShape> label = findText(picture, "Amplitude.");
    QVERIFY(label.has_value());
    QVERIFY(!lineThroughText(picture, *label));
    QVERIFY(!arrowheadInText(picture, *label));
    const double peak = std::min(amplitude, 50.0);
    const auto headAt = [&](double y) {
        const auto circles = picture.drawList().circles();
        return std::any_of(circles.begin(), circles.end(), [&](const vb::CircleShape& head) {
            return head.colour == vb::standardColour(8) && head.centre.x() == 170 &&
                   std::abs(head.centre.y() - y) <= 1;
        });
    };
    QVERIFY(headAt(200 - peak));
    QVERIFY(headAt(200 + peak));
}

void TestWaveforms::amplitudeWaveErasedRedrawsItsAxes() {
    DrawingFixture fixture;
    DrawAmplitudeWave(100, 200, 30, 7);
    const QStringList drawn = lines(fixture.picture());
    QVERIFY(drawn.contains("L(100,200)-(100,175) #000000"));
    QVERIFY(drawn.contains("L(100,175)-(100,225) #000000"));
    // Drawn last among the wave and axes: the axes lie on top of the erased wave.
    const int lastWave = static_cast<int>(drawn.lastIndexOf(
        QRegularExpression("^L\\(144,.*" + QRegularExpression::escape(ButtonFace) + "$")));
    QVERIFY(lastWave >= 0);
    QVERIFY(drawn.indexOf("L(100,175)-(100,225) #000000") > lastWave);
}

void TestWaveforms::phasorDiagramWithTheUpPhasorLarger() {
    DrawingFixture fixture;
    // Scale 2: up 80, right 60.
    DrawPhasorDiagram(100, 200, 140, 40, 0, 30, 12, 15, 2, 6, "VL", "", "VR", "Resultant.");
    const vb::PictureBox& picture = fixture.picture();
    const auto all = picture.drawList().lines();
    // The phase-angle sign stands inside the angle, on its bisector, clear of every line.
    const std::optional<vb::TextShape> sign = findText(picture, PhaseSign);
    QVERIFY(sign);
    const double half = std::atan(40.0 / 30.0) / 2 * 180 / std::numbers::pi;
    QVERIFY2(std::abs(angleFrom(QPointF(100, 200), *sign) - half) < 3,
             qPrintable(QString::number(angleFrom(QPointF(100, 200), *sign))));
    QVERIFY(!lineThroughText(picture, *sign));
    QCOMPARE(sign->font.size, 8.0);

    const QStringList drawn = lines(picture);
    QVERIFY(drawn.contains("L(100,200)-(100,120) " + standard(12)));        // up
    QVERIFY(drawn.contains("L(100,200)-(160,200) " + standard(2)));         // right
    QVERIFY(drawn.contains("L(100,200)-(160,120) " + standard(6)));         // resultant
    QVERIFY(drawn.contains("L(160,200)-(160,120) " + standard(8) + " s2")); // dotted
    QVERIFY(drawn.contains("L(160,120)-(100,120) " + standard(8) + " s2"));
    // The resultant's arrowhead: 21 lines from its tip, back towards the origin.
    std::vector<vb::LineShape> head;
    for (const vb::LineShape& line : all) {
        if (line.from == QPointF(160, 120) && line.colour == vb::standardColour(6))
            head.push_back(line);
    }
    QCOMPARE(head.size(), std::size_t{21});
    const QPointF back = meanDirection(head);
    QVERIFY(std::abs(back.x() - (-0.6)) < 0.01 && std::abs(back.y() - 0.8) < 0.01);
    const std::optional<vb::TextShape> resultant = findText(picture, "Resultant.");
    QVERIFY(resultant);
    QCOMPARE(resultant->topLeft, QPointF(165, 116));
    QCOMPARE(pen(picture).left(7), QString("style 0"));
}

void TestWaveforms::phasorDiagramStaysInsideThePicture_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<float>("up");
    QTest::addColumn<float>("down");
    QTest::addColumn<float>("right");
    QTest::newRow("up dwarfs the rest") << 100 << 150 << 1e6f << 0.0f << 1.0f;
    QTest::newRow("down dwarfs the rest") << 100 << 300 << 0.0f << 1e6f << 1.0f;
    QTest::newRow("right dwarfs the rest") << 500 << 200 << 1.0f << 0.0f << 1e6f;
}

void TestWaveforms::phasorDiagramStaysInsideThePicture() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(float, up);
    QFETCH(float, down);
    QFETCH(float, right);
    DrawingFixture fixture;
    const vb::PictureBox& picture = fixture.picture();
    const QRectF area(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                      picture.ScaleHeight());
    // 400 long: a single phasor of that length would leave the picture from any of these.
    DrawPhasorDiagram(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 400, up, down,
                      right, 12, 5, 2, 6, "VL", "VC", "VR", "Resultant");
    for (const vb::LineShape& line : picture.drawList().lines()) {
        QVERIFY2(area.contains(line.from) && area.contains(line.to), qPrintable(describe(line)));
    }
    const std::optional<vb::TextShape> resultant = findText(picture, "Resultant");
    QVERIFY(resultant);
    QVERIFY(area.contains(resultant->topLeft));
    QVERIFY(resultant->topLeft.x() + RichTextWidth("Resultant", 8, 0) <= area.right());
    // Shrunk, the resultant still points where its components say.
    const QPointF origin(x, y);
    const auto lines = picture.drawList().lines();
    const auto resultantLine = std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.from == origin && line.colour == vb::standardColour(6);
    });
    QVERIFY(resultantLine != lines.end());
    const double drawnAngle = std::atan2(resultantLine->from.y() - resultantLine->to.y(),
                                         resultantLine->to.x() - resultantLine->from.x());
    QVERIFY2(std::abs(drawnAngle - std::atan2(double(up) - down, double(right))) < 0.02,
             qPrintable(QString::number(drawnAngle)));
}

void TestWaveforms::phasorDiagramWithUpEqualToDown() {
    DrawingFixture fixture;
    DrawPhasorDiagram(100, 200, 100, 30, 30, 40, 12, 1, 2, 6, "VL", "VC", "VR", "Vs");
    const vb::PictureBox& picture = fixture.picture();
    const auto all = picture.drawList().lines();
    // Up and down cancel: the resultant lies along the right phasor, an angle of 0 that holds
    // no sign; the sign stands just across the right phasor by the vertex, clear of every line.
    const std::optional<vb::TextShape> sign = findText(picture, PhaseSign);
    QVERIFY(sign);
    QVERIFY(sign->topLeft.y() + sign->height <= 200);
    QVERIFY(sign->topLeft.x() > 100 && sign->topLeft.x() < 120);
    QVERIFY(!lineThroughText(picture, *sign));
    // The resultant lies along the right phasor; its arrowhead points back to the left.
    QVERIFY(lines(picture).contains("L(100,200)-(140,200) " + standard(6)));
    std::vector<vb::LineShape> head;
    for (const vb::LineShape& line : all) {
        if (line.from == QPointF(140, 200) && line.colour == vb::standardColour(6))
            head.push_back(line);
    }
    QCOMPARE(head.size(), std::size_t{21});
    const QPointF back = meanDirection(head);
    QVERIFY(back.x() < -0.99 && std::abs(back.y()) < 0.01);
}

void TestWaveforms::phasorDiagramLabelsInTopicFrame() {
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    // Scale 1.5: up 60, down 0, right 90, in picture units from the origin (110, 230).
    DrawPhasorDiagram(50, 180, 150, 40, 0, 60, 12, 15, 2, 6, "VL", "", "VR", "Resultant.");
    const vb::PictureBox& picture = fixture.picture();
    QVERIFY(lines(picture).contains("L(110,230)-(110,170) " + standard(12)));
    // Labels stand where the picture positions say, whatever the frame.
    const std::optional<vb::TextShape> up = findText(picture, "VL");
    QVERIFY(up);
    QVERIFY(std::abs(up->topLeft.x() + up->width - 106) <= 0.5);
    QVERIFY(std::abs(up->topLeft.y() - (230 - 30 - 10)) <= 1);
    // The resultant rises: the right phasor's label stands below its line, away from it.
    const std::optional<vb::TextShape> right = findText(picture, "VR");
    QVERIFY(std::abs(right->topLeft.x() - (110 + 45 - 6)) <= 0.5);
    QVERIFY(std::abs(right->topLeft.y() - (230 + 4)) <= 1);
    const std::optional<vb::TextShape> resultant = findText(picture, "Resultant.");
    QVERIFY(std::abs(resultant->topLeft.x() - 205) <= 0.5);
    QVERIFY(std::abs(resultant->topLeft.y() - 166) <= 1);
}

void TestWaveforms::phasorDiagramShortPhasorLabelsClearTheOrigin_data() {
    QTest::addColumn<float>("up");
    QTest::addColumn<float>("down");
    QTest::addColumn<float>("right");
    // One phasor dwarfs the others, which shrink to a point at the origin with their
    // arrowheads reaching back past it.
    QTest::newRow("up and right dwarfed by down") << 1.0f << 1e6f << 1.0f;
    QTest::newRow("down and right dwarfed by up") << 1e6f << 1.0f << 1.0f;
    QTest::newRow("up dwarfed by right") << 1.0f << 0.0f << 1e6f;
    QTest::newRow("down dwarfed by right") << 0.0f << 1.0f << 1e6f;
    QTest::newRow("down dwarfs a tiny up and a short right") << 1e-30f << 1.6e29f << 0.5f;
    QTest::newRow("up dwarfs a tiny down and a short right") << 1.6e29f << 1e-30f << 0.5f;
    QTest::newRow("all of a size") << 30.0f << 10.0f << 40.0f;
}

// A phasor too short to hold its label beside it leaves the label clear of the arrowheads and
// lines at the origin, in the topic windows' frame.
void TestWaveforms::phasorDiagramShortPhasorLabelsClearTheOrigin() {
    QFETCH(float, up);
    QFETCH(float, down);
    QFETCH(float, right);
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    DrawPhasorDiagram(100, 150, 200, up, down, right, 12, 5, 2, 6, "VL", "VC", "VR", "Resultant");
    const vb::PictureBox& picture = fixture.picture();
    const std::pair<QString, float> phasors[] = {{"VL", up}, {"VC", down}, {"VR", right}};
    for (const auto& [label, size] : phasors) {
        const std::optional<vb::TextShape> text = findText(picture, label);
        if (size == 0) {
            QVERIFY2(!text, qPrintable(label)); // a phasor of 0 has no label
            continue;
        }
        QVERIFY2(text, qPrintable(label));
        QVERIFY2(!arrowheadInText(picture, *text), qPrintable(label));
        QVERIFY2(!lineThroughText(picture, *text), qPrintable(label));
    }
}

void TestWaveforms::degenerateValuesDrawNothing_data() {
    QTest::addColumn<Draw>("draw");
    QTest::newRow("vector triangle, both sides 0")
        << Draw([] { DrawVectorTriangle(100, 100, 150, 0, 0, 2, 12, 1, "R", "X", "Z", -1); });
    QTest::newRow("phase scale, both phasors 0")
        << Draw([] { DrawPhaseScale(100, 150, 150, 0, 0, 0, 90, "A", "B", "R", 2, 12, 1); });
}

void TestWaveforms::degenerateValuesDrawNothing() {
    QFETCH(Draw, draw);
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber(draw), 11);
    QVERIFY(fixture.picture().drawList().isEmpty());
}

void TestWaveforms::vectorTriangle_data() {
    QTest::addColumn<int>("up");
    QTest::addColumn<QStringList>("sides");
    QTest::addColumn<QString>("baseLabelTop");
    // Scale 2: base 80, height 60.
    QTest::newRow("above the base")
        << -1
        << QStringList{"L(180,200)-(180,140) #ff0000", "L(100,200)-(180,200) #008000",
                       "L(100,200)-(180,140) #000080"}
        << "202";
    QTest::newRow("below the base")
        << 0
        << QStringList{"L(180,260)-(180,200) #ff0000", "L(100,200)-(180,200) #008000",
                       "L(100,200)-(180,260) #000080"}
        << "188";
}

void TestWaveforms::vectorTriangle() {
    QFETCH(int, up);
    QFETCH(QStringList, sides);
    QFETCH(QString, baseLabelTop);
    DrawingFixture fixture;
    DrawVectorTriangle(100, 200, 140, 40, 30, 2, 12, 1, "R", "XL", "Z",
                       static_cast<std::int16_t>(up));
    const vb::PictureBox& picture = fixture.picture();
    const QStringList drawn = lines(picture);
    QCOMPARE(drawn.mid(0, 3), sides);
    QCOMPARE(num(findText(picture, "R")->topLeft.y()), baseLabelTop);
    QCOMPARE(colour(findText(picture, "R")->colour), standard(2));
    // The blue sign stands inside the angle at the origin, on its bisector, clear of every line.
    const std::optional<vb::TextShape> sign = findText(picture, PhaseSign);
    QVERIFY(sign);
    QCOMPARE(colour(sign->colour), standard(1));
    const double half = std::atan(30.0 / 40.0) / 2 * 180 / std::numbers::pi;
    const double signAngle = angleFrom(QPointF(100, 200), *sign);
    QVERIFY2(std::abs(std::abs(signAngle) - half) < 3, qPrintable(QString::number(signAngle)));
    QCOMPARE(signAngle > 0, up != 0);
    QVERIFY(!lineThroughText(picture, *sign));
}

void TestWaveforms::vectorTriangleWithoutHorizontalSide() {
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber(
                 [] { DrawVectorTriangle(100, 200, 140, 0, 30, 2, 12, 1, "R", "XL", "Z", -1); }),
             11);
    // The sides and labels are drawn, the angle sign is not.
    QCOMPARE(fixture.picture().drawList().lines().size(), std::size_t{3});
    QCOMPARE(fixture.picture().drawList().printedTexts(), QStringList({"XL", "R", "Z"}));
}

void TestWaveforms::argandVector_data() {
    QTest::addColumn<float>("magnitude");
    QTest::addColumn<double>("tipX");
    QTest::addColumn<double>("tipY");
    // Scale 10: 5 at 36.87 degrees is 4 + j3.
    QTest::newRow("5 at 36.87 degrees") << 5.0f << 140.0 << 170.0;
    QTest::newRow("negative magnitude: the opposite direction") << -5.0f << 60.0 << 230.0;
}

void TestWaveforms::argandVector() {
    QFETCH(float, magnitude);
    QFETCH(double, tipX);
    QFETCH(double, tipY);
    DrawingFixture fixture;
    DrawArgandVector(100, 200, 10, magnitude, 36.869898f, "4", "j3", 4);
    const vb::PictureBox& picture = fixture.picture();
    const auto all = picture.drawList().lines();
    const vb::LineShape vector = all.front();
    QCOMPARE(vector.from, QPointF(100, 200));
    QVERIFY(std::abs(vector.to.x() - tipX) < 0.01 && std::abs(vector.to.y() - tipY) < 0.01);
    // The arrowhead at the tip points away from the origin: its lines run back towards it.
    std::vector<vb::LineShape> head(all.begin() + 1, all.begin() + 22);
    for (const vb::LineShape& line : head)
        QCOMPARE(line.from, vector.to);
    const QPointF back = meanDirection(head);
    const QPointF towardsOrigin = (QPointF(100, 200) - vector.to) / 50;
    QVERIFY(std::abs(back.x() - towardsOrigin.x()) < 0.01);
    QVERIFY(std::abs(back.y() - towardsOrigin.y()) < 0.01);
    // Dotted grey projections and the bracketed parts at their ends.
    QCOMPARE(all.size(), std::size_t{24});
    QCOMPARE(all[22].style, vb::DrawStyle::Dot);
    QCOMPARE(colour(all[22].colour), standard(8));
    // Each part stands beside its dotted line on the side away from the other axis, so that
    // neither runs into the axis or the other part at the origin.
    const auto texts = picture.drawList().texts();
    QCOMPARE(texts.size(), std::size_t{2});
    const vb::TextShape& real = texts[0];
    const vb::TextShape& imaginary = texts[1];
    QCOMPARE(real.text, QStringLiteral("(4)"));
    QCOMPARE(imaginary.text, QStringLiteral("(j3)"));
    QCOMPARE(real.topLeft.y(), 200.0);
    QCOMPARE(imaginary.topLeft.y(), tipY);
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1; };
    if (tipX > 100) {
        QVERIFY(near(real.topLeft.x(), tipX + 2));
        QVERIFY(near(imaginary.topLeft.x() + imaginary.width, 98));
    } else {
        QVERIFY(near(real.topLeft.x() + real.width, tipX - 2));
        QVERIFY(near(imaginary.topLeft.x(), 102));
    }
}

void TestWaveforms::argandPartsBracketedOnce() {
    // A negative part comes bracketed already: "((-1.03))" read as a different number.
    DrawingFixture fixture;
    DrawArgandVector(100, 200, 10, 5, 216.87f, "(-4)", "-j3", 4);
    QStringList printed = fixture.picture().drawList().printedTexts();
    printed.sort();
    QCOMPARE(printed, QStringList({"(-4)", "(-j3)"}));
}

void TestWaveforms::phaseScale() {
    DrawingFixture fixture;
    // Scale 2: A 30 at 0 degrees is 60 long, B 40 at 90 degrees 80, the resultant 100.
    DrawPhaseScale(100, 200, 140, 30, 40, 0, 90, "V", "I", "Z", 2, 12, 1);
    const vb::PictureBox& picture = fixture.picture();
    const QStringList drawn = lines(picture);
    QCOMPARE(drawn.mid(0, 2),
             QStringList({"L(100,200)-(250,200) #000000", "L(100,100)-(100,300) #000000"}));
    QCOMPARE(placedTexts(picture).mid(0, 3),
             QStringList({"'+90°'@(70,95)", "'0°'@(255,194)", "'-90°'@(70,295)"}));
    // Labels 5 right and 5 above each tip, or a row further from the 0° axis where a line runs
    // through that place: V's tip lies on the axis, and the dotted side from I's tip runs
    // along its row.
    QCOMPARE(placedTexts(picture).mid(3),
             QStringList({"'V'@(165,206)", "'I'@(105,104)", "'Z'@(165,115)"}));
    // The parallelogram's dotted sides join the tips to the resultant's tip.
    QVERIFY(drawn.contains("L(160,200)-(160,120) #808080 s2"));
    QVERIFY(drawn.contains("L(100,120)-(160,120) #808080 s2"));
}

// A phasor diagram of nothing draws nothing, and raises no error.
void TestWaveforms::phasorDiagramOfNothingDrawsNothing() {
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber(
                 [] { DrawPhasorDiagram(100, 100, 150, 0, 0, 0, 12, 15, 2, 6, "", "", "", ""); }),
             0);
    QVERIFY(fixture.picture().drawList().isEmpty());
}

// Without a right phasor the resultant stands upright; a phasor of 0 has no arrow or label,
// and up and down that cancel leave no resultant at all.
void TestWaveforms::phasorDiagramWithoutARightPhasor() {
    {
        DrawingFixture fixture;
        DrawPhasorDiagram(100, 200, 150, 3, 1, 0, 12, 15, 2, 6, "VL", "VC", "VR", "Resultant.");
        const vb::PictureBox& picture = fixture.picture();
        QVERIFY(!findText(picture, "VR"));
        QVERIFY(findText(picture, "Resultant."));
        int fromOrigin = 0;
        for (const vb::LineShape& line : picture.drawList().lines()) {
            if (line.colour == vb::standardColour(6) && line.from == QPointF(100, 200)) {
                QCOMPARE(line.to.x(), 100.0); // the resultant, upright
                ++fromOrigin;
            }
        }
        QCOMPARE(fromOrigin, 1);
    }
    DrawingFixture fixture;
    DrawPhasorDiagram(100, 200, 150, 2, 2, 0, 12, 15, 2, 6, "VL", "VC", "VR", "Resultant.");
    QVERIFY(!findText(fixture.picture(), "Resultant."));
    QVERIFY(!findText(fixture.picture(), "VR"));
    QVERIFY(findText(fixture.picture(), "VL") && findText(fixture.picture(), "VC"));
}

void TestWaveforms::phaseScaleResultantOnAComponentLabelledBelowIt() {
    DrawingFixture fixture;
    // A is nothing: the resultant is B, 80 long at 90 degrees, and ends on B's tip.
    DrawPhaseScale(100, 200, 80, 0, 40, 0, 90, "Current Ia.", "Current Ib.", "Resultant", 2, 12, 1);
    // A current of nothing has no arrow and no label.
    QCOMPARE(placedTexts(fixture.picture()).mid(3),
             QStringList({"'Current Ib.'@(105,115)", "'Resultant'@(105,126)"}));
}

void TestWaveforms::argandVectorOnAnAxis_data() {
    QTest::addColumn<float>("angle");
    QTest::addColumn<QPointF>("tip");
    QTest::newRow("0: along the real axis") << 0.0f << QPointF(150, 200);
    QTest::newRow("90: straight up") << 90.0f << QPointF(100, 150);
    QTest::newRow("180: straight back") << 180.0f << QPointF(50, 200);
    QTest::newRow("270: straight down") << 270.0f << QPointF(100, 250);
    QTest::newRow("-90: straight down") << -90.0f << QPointF(100, 250);
}

// A vector on an axis has exactly no part along the other: its tip lies on the axis.
void TestWaveforms::argandVectorOnAnAxis() {
    QFETCH(float, angle);
    QFETCH(QPointF, tip);
    DrawingFixture fixture;
    DrawArgandVector(100, 200, 10, 5, angle, "5", "j5", 4);
    const vb::LineShape vector = fixture.picture().drawList().lines().front();
    QCOMPARE(vector.from, QPointF(100, 200));
    QCOMPARE(vector.to.x(), tip.x());
    QCOMPARE(vector.to.y(), tip.y());
}

void TestWaveforms::phaseScaleOfOppositePhasors() {
    DrawingFixture fixture;
    // A at +90 and B at -90: the resultant, 10 of 70 scaled to 150, points down.
    DrawPhaseScale(100, 200, 150, 30, 40, 90, -90, "A", "B", "R", 2, 12, 1);
    const std::optional<vb::TextShape> label = findText(fixture.picture(), "R");
    QVERIFY(label);
    const QPointF tip = label->topLeft - QPointF(5, -5);
    QVERIFY2(tip.y() > 215 && std::abs(tip.x() - 100) <= 3, qPrintable(point(tip)));
}

void TestWaveforms::phaseScaleResultantInItsOwnQuadrant() {
    DrawingFixture fixture;
    // A 30 at +90 and B 40 at 180: the resultant, 50 at 143.13 degrees, points up and left.
    DrawPhaseScale(100, 200, 140, 30, 40, 90, 180, "A", "B", "R", 2, 12, 1);
    // Scale 2: the tip lies 100 units from the origin, at (20, 140).
    const std::vector<vb::LineShape> drawn = fixture.picture().drawList().lines();
    const auto resultant = std::find_if(drawn.begin(), drawn.end(), [](const vb::LineShape& line) {
        return line.colour == vb::standardColour(1) && line.from == QPointF(100, 200);
    });
    QVERIFY(resultant != drawn.end());
    const QPointF tip = resultant->to;
    QVERIFY2(std::abs(tip.x() - 20) <= 2 && std::abs(tip.y() - 140) <= 2, qPrintable(point(tip)));
    // Its label stands right of the tip, a row up, clear of the dotted side along its row.
    const std::optional<vb::TextShape> label = findText(fixture.picture(), "R");
    QVERIFY(label);
    QCOMPARE(label->topLeft, QPointF(25, 124));
}

void TestWaveforms::phaseScaleShrinksToKeepItsTipsInside() {
    DrawingFixture fixture;
    // 8.2 at 45 degrees and 12.5 at 90 add up to 19.19 at 72.42 degrees: 185 of the 200 units,
    // 177 of them upwards from an origin 120 below the picture's top.
    DrawPhaseScale(100, 120, 200, 8.2f, 12.5f, 45, 90, "A", "B", "R", 2, 12, 1);
    const vb::PictureBox& picture = fixture.picture();
    for (const vb::LineShape& line : picture.drawList().lines())
        QVERIFY2(line.from.y() >= 0 && line.to.y() >= 0, qPrintable(describe(line)));
    const std::optional<vb::TextShape> resultant = findText(picture, "R");
    QVERIFY(resultant);
    QVERIFY2(resultant->topLeft.y() >= 0, qPrintable(point(resultant->topLeft)));
    // B keeps its direction: its label still stands over the upright axis.
    const std::optional<vb::TextShape> b = findText(picture, "B");
    QVERIFY(b);
    QCOMPARE(b->topLeft.x(), 105.0);
}

void TestWaveforms::phaseScaleLabelOnTheAxisClearsTheZeroMark() {
    DrawingFixture fixture;
    // B at 0 degrees ends 121 units along the axis, its label on the axis row; the axis runs
    // past the furthest tip, so that the "0°" mark stands clear of every label.
    DrawPhaseScale(100, 200, 200, 8.2f, 12.5f, 45, 0, "A", "Current Ib.", "R", 2, 12, 1);
    const std::optional<vb::TextShape> mark = findText(fixture.picture(), "0°");
    QVERIFY(mark);
    const QRectF markBox(mark->topLeft, QSizeF(mark->width, mark->height));
    for (const QString label : {"A", "Current Ib.", "R"}) {
        const std::optional<vb::TextShape> text = findText(fixture.picture(), label);
        QVERIFY(text);
        const QRectF box(text->topLeft, QSizeF(text->width, text->height));
        QVERIFY2(!box.intersects(markBox), qPrintable(label + " at " + point(text->topLeft)));
    }
}

void TestWaveforms::forceArrow_data() {
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("centred");
    QTest::addColumn<QString>("shaft");
    QTest::addColumn<int>("label2Top");
    QTest::addColumn<int>("label1Top");
    QTest::newRow("up, centred") << -1 << -1 << "BF(197,215)-(203,240) #ff0000" << 248 << 261;
    QTest::newRow("down, left-aligned") << 0 << 0 << "BF(197,160)-(203,185) #ff0000" << 142 << 127;
    QTest::newRow("any other Up draws nothing") << 1 << 0 << QString() << 0 << 0;
}

void TestWaveforms::forceArrow() {
    QFETCH(int, up);
    QFETCH(int, centred);
    QFETCH(QString, shaft);
    QFETCH(int, label2Top);
    QFETCH(int, label1Top);
    DrawingFixture fixture;
    DrawForceArrow(200, 200, 12, "Effort", "100N", static_cast<std::int16_t>(up),
                   static_cast<std::int16_t>(centred));
    const vb::PictureBox& picture = fixture.picture();
    if (shaft.isEmpty()) {
        QVERIFY(picture.drawList().isEmpty());
        return;
    }
    // The head: a pie of radius 30 with its point on (X, Y), filled in the standard colour.
    const auto heads = picture.drawList().circles();
    QCOMPARE(heads.size(), std::size_t{1});
    const double start = up == -1 ? 250 : 70;
    QCOMPARE(heads[0].centre, QPointF(200, 200));
    QCOMPARE(num(heads[0].arc->start), num(-vb::radiansFromDegrees(start)));
    QCOMPARE(num(heads[0].arc->end), num(-vb::radiansFromDegrees(start + 40)));
    QCOMPARE(heads[0].radius, 30.0);
    QCOMPARE(heads[0].fillStyle, vb::FillStyle::Solid);
    QCOMPARE(colour(heads[0].fillColour), standard(12));
    QCOMPARE(boxes(picture), QStringList{shaft});
    // Label2 next to the shaft, Label1 beyond it, black.
    QCOMPARE(picture.drawList().printedTexts(), QStringList({"100N", "Effort"}));
    const auto texts = picture.drawList().texts();
    QCOMPARE(texts[0].topLeft.y(), static_cast<double>(label2Top));
    QCOMPARE(texts[1].topLeft.y(), static_cast<double>(label1Top));
    for (const vb::TextShape& text : texts) {
        QCOMPARE(colour(text.colour), QString("#000000"));
        if (centred != 0)
            QVERIFY(std::abs(text.topLeft.x() + text.width / 2 - 200) <= 1);
        else
            QCOMPARE(text.topLeft.x(), 205.0);
    }
    QCOMPARE(pen(picture), StandardPen);
}

void TestWaveforms::positionOverflow_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<int>("shapesDrawn");
    QTest::newRow("sine symbol: X + XOffset") << Draw([] {
        XOffset = 1;
        DrawSineSymbol(32767, 100, 10, 2, 0);
    }) << 0;
    QTest::newRow("sine wave: Y x YScale") << Draw([] {
        YScale = 2;
        DrawSineWave(100, 20000, 10, 0, 1, 2);
    }) << 0;
    QTest::newRow("phase scale: the -90 mark at Y + 95, after the axes and two marks")
        << Draw([] { DrawPhaseScale(100, 32700, 150, 1, 1, 0, 90, "A", "B", "R", 2, 12, 1); }) << 4;
    QTest::newRow("force arrow: the shaft at Y + 15, after the head")
        << Draw([] { DrawForceArrow(100, 32760, 2, "", "", -1, 0); }) << 1;
    QTest::newRow("amplitude wave: the arrow at X + 70, after the axes, wave and peak lines")
        << Draw([] { DrawAmplitudeWave(32717, 100, 20, 2); }) << 51;
    QTest::newRow("amplitude wave: the peak lines at X + 50, after the axes and the wave")
        << Draw([] { DrawAmplitudeWave(32718, 100, 20, 2); }) << 49;
}

void TestWaveforms::positionOverflow() {
    QFETCH(Draw, draw);
    QFETCH(int, shapesDrawn);
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber(draw), 6);
    QCOMPARE(fixture.picture().drawList().size(), shapesDrawn);
    // A failed drawing leaves the pen solid and 1 wide for the next.
    QCOMPARE(fixture.picture().DrawStyle(), 0);
    QCOMPARE(fixture.picture().DrawWidth(), 1);
}

KORVANE_TEST_MAIN(TestWaveforms)
#include "tst_waveforms.moc"
