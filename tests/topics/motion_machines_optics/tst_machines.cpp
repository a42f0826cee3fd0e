// The machines window opened through the contents and worked through the value-entry dialog:
// the moment, the beam in equilibrium with its range limits, torque and the lever, the
// defaults restored at each set-up, the notes, and screenshots of each sub-topic.
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/motion_machines_optics/Machines.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int MomentPosition = 340; // sub-topic 0 of the machines topic

using MachinesFixture = korvane::test::TopicFixture<Machines>;

bool shows(const Machines& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

bool calculationsShow(const Machines& window, const QString& text) {
    return printedLine(*window.Calcbox).contains(text);
}

// Enters a value that the window corrects with an "Input range limited." box saying `message`.
bool enterExpectingLimit(Machines& window, int index, const QString& entry,
                         const QString& message) {
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// The centre of the yellow disc the addition of forces draws at its anchor.
QPointF anchorOfAddition(const Machines& window) {
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        if (circle.radius == 25)
            return circle.centre;
    return {-1, -1};
}

// Every line and text of the picture lies within it (to a unit: the root sign of a formula at
// the foot reaches a fraction beyond).
bool drawnWithinThePicture(const Machines& window) {
    const QRectF picture(-1, -1, window.Picture1->ScaleWidth() + 2,
                         window.Picture1->ScaleHeight() + 2);
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        if (!picture.contains(line.from) || !picture.contains(line.to)) {
            qWarning() << line.from << line.to << picture;
            return false;
        }
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        if (!picture.contains(QRectF(text.topLeft, QSizeF(text.width, text.height)))) {
            qWarning() << text.text << text.topLeft << text.width << text.height << picture;
            return false;
        }
    return true;
}

// The first visible line of the inclined plane that crosses its base or hangs from it, or
// nothing: the figure stands on the base. The base is the long level grey line.
QString lineThroughTheBase(const Machines& window) {
    const std::vector<vb::LineShape> lines = window.Picture1->drawList().lines();
    const vb::ColourValue grey = vb::standardColour(8);
    const auto base = std::find_if(lines.begin(), lines.end(), [&](const vb::LineShape& line) {
        return line.colour == grey && line.from.y() == line.to.y() &&
               std::abs(line.to.x() - line.from.x()) > 300;
    });
    if (base == lines.end())
        return QStringLiteral("no base is drawn");
    const double y = base->from.y();
    const double left = std::min(base->from.x(), base->to.x()) - 20;
    const double right = std::max(base->from.x(), base->to.x());
    const vb::ColourValue hidden = vb::standardColour(15); // the picture's white
    for (const vb::LineShape& line : lines) {
        if (line.colour == hidden)
            continue;
        const double top = std::min(line.from.y(), line.to.y());
        const double foot = std::max(line.from.y(), line.to.y());
        const double x = std::min(line.from.x(), line.to.x());
        // Across the base, or down from just under it, within its reach.
        const bool crosses = top < y - 0.5 && foot > y + 0.5;
        const bool hangs = top >= y - 0.5 && top <= y + 5 && foot > y + 5;
        if ((crosses || hangs) && x >= left && x <= right)
            return QStringLiteral("a line from (%1, %2) to (%3, %4) %5 the base at y %6")
                .arg(line.from.x())
                .arg(line.from.y())
                .arg(line.to.x())
                .arg(line.to.y())
                .arg(crosses ? QStringLiteral("crosses") : QStringLiteral("hangs from"))
                .arg(y);
    }
    return {};
}

// Enters each "index=value" of `entries` in turn, letting the window redraw after each; false
// when the window does not take one.
bool enterEach(Machines& window, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        if (!vb::test::enterValue(window, parts[0].toInt(), parts[1]))
            return false;
        vb::test::runPendingEvents();
    }
    return true;
}

// The edge-on pulleys of the block whose cheeks start at `top`, by their filled magenta boxes.
int pulleysDrawn(const Machines& window, double top) {
    int count = 0;
    for (const vb::BoxShape& box : window.Picture1->drawList().boxes())
        if (box.colour == vb::standardColour(13) &&
            std::abs(std::min(box.corner1.y(), box.corner2.y()) - (top + 5) * YScale) < 1)
            ++count;
    return count;
}

// An entry beyond any teaching use, as typed: the dialog takes no exponent.
const QString Huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
const QString Tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');

const QString AtLeast =
    QStringLiteral("Your input value is out of range and has been restricted to ");
// A refused limit: the entry must exceed it.
const QString Above = QStringLiteral("Your input value is out of range and must be greater than ");
const QString Restricted =
    QStringLiteral("Your input value is out of range and has been restricted to ");

} // namespace

class TestMachines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void momentOfForce();
    void beamInEquilibrium();
    void beamLimits();
    void torque();
    void lever();
    void leverLimits();
    void inclinedPlane();
    void inclineAngleLimits();
    void inclineLengthIsDimensionedBesideItsSurface_data();
    void inclineLengthIsDimensionedBesideItsSurface();
    void entriesOfNothingAreRefused_data();
    void entriesOfNothingAreRefused();
    void zeroDivisorsAreRefused_data();
    void zeroDivisorsAreRefused();
    void aPullSmallerThanF1IsAPush();
    void screwJack();
    void dualPulley();
    void singlePulley();
    void blockAndTackle();
    void wholeNumberEntries();
    void beltDrive();
    void beltDiametersTakeNoFraction_data();
    void beltDiametersTakeNoFraction();
    void gearing();
    void gearTrainWithIdler();
    void compoundGearTrain();
    void resolutionOfForces();
    void parallelogramOfForces();
    void additionOfForces();
    void triangleOfForces();
    void polygonOfForces();
    void slidersShiftTheDiagrams();
    void everySliderStepMovesTheFigure_data();
    void everySliderStepMovesTheFigure();
    void diagramsStayOnThePicture_data();
    void diagramsStayOnThePicture();
    void labelsStandApart_data();
    void labelsStandApart();
    void noLineRunsThroughALabel_data();
    void noLineRunsThroughALabel();
    void additionStandsClearOfItsFormulas_data();
    void additionStandsClearOfItsFormulas();
    void forceLabelsStandClearOfTheWheels_data();
    void forceLabelsStandClearOfTheWheels();
    void unusedForcesHaveNoLabels();
    void balancedForcesHaveNoDirection();
    void noResultantHasNoDirection_data();
    void noResultantHasNoDirection();
    void choosingAgainRestoresDefaults();
    void extremeEntriesGiveNumbers_data();
    void extremeEntriesGiveNumbers();
    void notes();
    void screenshots();
};

void TestMachines::momentOfForce() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Moment of Force"));
    QCOMPARE(ToolbarMask[Machines::FormNumber], 15);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("250N"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("50cm"));
    QVERIFY(window.InputLabel[1].Visible());
    QVERIFY(!window.InputLabel[2].Visible());
    QVERIFY(shows(window, QStringLiteral("Moment = 125N m")));
    QVERIFY(shows(window, QStringLiteral("50cm")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 125 = 125N m")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("80")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("Moment = 200N m")));
}

void TestMachines::beamInEquilibrium() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 1);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Moments of Force in Equilibrium"));
    QVERIFY(window.InputLabel[4].Visible());
    QVERIFY(!window.InputLabel[5].Visible());
    QVERIFY(shows(window, QStringLiteral("The resultant forces are in balance.")));
    QVERIFY(shows(window, QStringLiteral("= 38N")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 9120N cm")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("250")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("The resultant forces are not in balance.")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 9220 = 9220N cm")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 8740 = 8740N cm")));
}

void TestMachines::beamLimits() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 1);
    // L1 must hold d1 + d2 = 380 cm.
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("300"), AtLeast + QStringLiteral("3.80m")));
    QCOMPARE(window.values.LengthL1, 380.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("3.80m"));
    QVERIFY(shows(window, QStringLiteral("L1 = 3.80m")));
    // d1 may take only what L1 leaves beside d2.
    QVERIFY(enterExpectingLimit(window, 1, QStringLiteral("400"),
                                Restricted + QStringLiteral("2.40m")));
    QCOMPARE(window.values.DistanceD1, 240.0f);
    QVERIFY(enterExpectingLimit(window, 2, QStringLiteral("200"),
                                Restricted + QStringLiteral("1.40m")));
    QCOMPARE(window.values.DistanceD2, 140.0f);
    // An entry inside the range passes without a box.
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("500"), QString()));
    QCOMPARE(window.values.LengthL1, 500.0f);
}

void TestMachines::torque() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 2);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Torque"));
    QVERIFY(calculationsShow(
        window, QStringLiteral("Continuous Torque on Pulley A = 60 × 0.30 = 18 = 18N m")));
    QVERIFY(shows(window, QStringLiteral("30N")));
    QVERIFY(shows(window, QStringLiteral("= 30N")));
}

void TestMachines::lever() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 3);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Simple Lever Mechanical Advantage"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("125g"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1m"));
    QVERIFY(shows(window, QStringLiteral("0.61N")));
    QVERIFY(shows(window, QStringLiteral("= 1.23N")));
    QVERIFY(shows(window, QStringLiteral("= 2")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 0.61 = 0.61N")));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("1kg")));
    QVERIFY(shows(window, QStringLiteral("= 9.81N")));
}

void TestMachines::leverLimits() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 3);
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("0.5"), AtLeast + QStringLiteral("1g")));
    QCOMPARE(window.values.LoadValue, 1.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1g"));
    QVERIFY(enterExpectingLimit(window, 2, QStringLiteral("0"), AtLeast + QStringLiteral("1cm")));
    QCOMPARE(window.values.DistanceD2, 1.0f);
}

void TestMachines::inclinedPlane() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 4);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: The Inclined Plane"));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("256N"));
    QVERIFY(shows(window, QStringLiteral("Height of incline = length of incline × "
                                         "Sin(incline angle) = 1.71m")));
    QVERIFY(shows(window, QStringLiteral("87.56N")));
    QVERIFY(shows(window, QStringLiteral("Length of incline 5m at 20°")));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("= 2.92")), 2);
    QVERIFY(calculationsShow(window, QStringLiteral("= 87.56 = 87.56N")));
    QString through = lineThroughTheBase(window);
    QVERIFY2(through.isEmpty(), qPrintable(through));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("30")));
    vb::test::runPendingEvents();
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("= 2")), 2);
    through = lineThroughTheBase(window);
    QVERIFY2(through.isEmpty(), qPrintable(through));
    QVERIFY(shows(window, QStringLiteral("128N")));
}

void TestMachines::inclineAngleLimits() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 4);
    QVERIFY(
        enterExpectingLimit(window, 1, QStringLiteral("45"), Restricted + QStringLiteral("30°")));
    QCOMPARE(window.values.InclineAngle, 30.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("30°"));
    // No angle, no height: the incline is raised to 1 degree.
    QVERIFY(enterExpectingLimit(
        window, 1, QStringLiteral("0"),
        QStringLiteral("Your input value is out of range and has been restricted to 1°")));
    QCOMPARE(window.values.InclineAngle, 1.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1°"));
    QVERIFY(shows(window, QStringLiteral("Length of incline 5m at 1°")));
}

void TestMachines::inclineLengthIsDimensionedBesideItsSurface_data() {
    QTest::addColumn<QStringList>("entries"); // "index=value", entered in order
    QTest::newRow("the defaults") << QStringList{};
    QTest::newRow("the steepest incline") << QStringList{"1=30"};
    QTest::newRow("the shallowest incline") << QStringList{"1=1"};
    QTest::newRow("long, shallow and a small load") << QStringList{"0=12345", "1=1", "2=0.37"};
    QTest::newRow("a huge length") << QStringList{"0=" + Huge};
}

// The incline's length is a dimension line parallel to the surface, on the ball's side of it,
// with a mark at each end: it crosses neither the base nor the ball, nor any text.
void TestMachines::inclineLengthIsDimensionedBesideItsSurface() {
    QFETCH(QStringList, entries);
    MachinesFixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    Machines& window = fixture.openPosition(MomentPosition + 4);
    QVERIFY(enterEach(window, entries));
    const std::vector<vb::LineShape> lines = window.Picture1->drawList().lines();
    const auto surface = std::find_if(lines.begin(), lines.end(), [](const vb::LineShape& line) {
        return line.colour == vb::standardColour(2) && line.widthPixels == 2;
    });
    QVERIFY(surface != lines.end());
    const QLineF along(surface->from, surface->to);
    const QPointF unit = (along.p2() - along.p1()) / along.length();
    // Distance off the surface towards the ball's side (up, away from the base).
    const auto off = [&](QPointF p) {
        const QPointF d = p - along.p1();
        return d.x() * unit.y() - d.y() * unit.x();
    };
    const auto circles = window.Picture1->drawList().circles();
    const auto ball = std::find_if(circles.begin(), circles.end(), [](const auto& circle) {
        return circle.radius == 20 && circle.isClosed();
    });
    QVERIFY(ball != circles.end());
    double dimensioned = 0;
    for (const vb::LineShape& line : lines) {
        const QLineF piece(line.from, line.to);
        if (line.colour != vb::standardColour(1) || piece.length() < 15)
            continue;
        // Parallel to the surface, a few units off it on the ball's side.
        QVERIFY2(std::abs(piece.angleTo(along)) < 0.5 || std::abs(piece.angleTo(along)) > 359.5,
                 qPrintable(QString::number(piece.angleTo(along))));
        for (const QPointF end : {line.from, line.to})
            QVERIFY2(off(end) > 4 && off(end) < 12, qPrintable(QString::number(off(end))));
        // Clear of the ball: its nearest point lies outside the disc.
        const QPointF d = line.to - line.from;
        const double t = std::clamp(
            QPointF::dotProduct(ball->centre - line.from, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        QVERIFY(QLineF(ball->centre, line.from + t * d).length() > ball->radius);
        dimensioned += piece.length();
    }
    // The line spans the surface, less the gap the ball leaves in it.
    QVERIFY2(dimensioned > along.length() - 2 * ball->radius - 20 && dimensioned < along.length(),
             qPrintable(QString::number(dimensioned)));
    // A grey mark square to the surface at each of its ends.
    for (const QPointF end : {along.p1(), along.p2()})
        QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const vb::LineShape& line) {
            const QPointF d = line.to - line.from;
            return line.colour == vb::standardColour(8) && QLineF(line.from, end).length() < 4 &&
                   std::abs(QPointF::dotProduct(d, unit)) < 0.5 && off(line.to) > 10;
        }));
    const QString through = lineThroughTheBase(window);
    QVERIFY2(through.isEmpty(), qPrintable(through));
    QVERIFY(shows(window, QStringLiteral("Length of incline ") + window.InputLabel[0].Caption() +
                              QStringLiteral(" at ") + window.InputLabel[1].Caption()));
    const QStringList crossings = korvane::test::linesThroughGlyphRows(*window.Picture1, {});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(", "))));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
}

// A length or movement of nothing leaves a ratio of nothing to nothing: the entry is raised to
// 1cm with the range message, and the worked lines then use what the field shows.
void TestMachines::entriesOfNothingAreRefused_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("worked");
    QTest::newRow("incline length") << 4 << 0 << "Height of incline = 1 × 0.342 = 0.34cm";
    QTest::newRow("effort movement") << 7 << 0 << "Movement of load = 0.50cm";
}

void TestMachines::entriesOfNothingAreRefused() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, worked);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(
        enterExpectingLimit(window, index, QStringLiteral("0"), AtLeast + QStringLiteral("1cm")));
    QCOMPARE(window.InputLabel[index].Caption(), QStringLiteral("1cm"));
    QVERIFY2(shows(window, worked) || calculationsShow(window, worked),
             qPrintable(printedTexts(*window.Picture1).join('|') + " / " +
                        printedTexts(*window.Calcbox).join('|')));
}

// A radius, pitch, diameter or effort that a result is divided by is refused at 0: the value
// in force stays in the field and the lines.
void TestMachines::zeroDivisorsAreRefused_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::newRow("torque: radius Rb") << 2 << 2 << "60cm";
    QTest::newRow("screw jack: pitch") << 5 << 0 << "1.50cm";
    QTest::newRow("dual pulley: radius Ra") << 6 << 1 << "50cm";
    QTest::newRow("block and tackle: effort") << 8 << 1 << "10kN";
    QTest::newRow("belt drive: driven diameter") << 9 << 2 << "8cm";
}

void TestMachines::zeroDivisorsAreRefused() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, field);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    const QString working = printedLine(*window.Calcbox);
    const QStringList picture = printedTexts(*window.Picture1);
    QVERIFY(enterExpectingLimit(window, index, QStringLiteral("0"), Above + QStringLiteral("0")));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    QCOMPARE(printedLine(*window.Calcbox), working);
    QCOMPARE(printedTexts(*window.Picture1), picture);
    QVERIFY(!working.contains(QStringLiteral("undefined")));
}

// F3 = F2 - F1 balances the beam: with F1 above the load it is negative, a push down on the
// right end, drawn pointing down and named so, and every text keeps its sign.
void TestMachines::aPullSmallerThanF1IsAPush() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 1);
    // The filled head of F3's arrow: the rightmost closed pie (negative angles) with its point
    // at the centre; the head lies below the point of an arrow that points up.
    const auto arrowPointsUp = [&]() -> std::optional<bool> {
        std::optional<vb::CircleShape> head;
        for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
            if (circle.radius == 30 && circle.arc.has_value() && circle.arc->start < 0 &&
                (!head || circle.centre.x() > head->centre.x()))
                head = circle;
        if (!head)
            return std::nullopt;
        return std::sin(-head->arc->start) < 0;
    };
    QCOMPARE(arrowPointsUp(), std::optional<bool>(true));
    QVERIFY(shows(window, QStringLiteral("Pull F3")));
    QVERIFY(shows(window, QStringLiteral("38N")));

    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("60")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("= -12N")));
    QVERIFY(shows(window, QStringLiteral("Push F3")));
    QVERIFY(shows(window, QStringLiteral("12N")));
    QVERIFY(!shows(window, QStringLiteral("Pull F3")));
    QCOMPARE(arrowPointsUp(), std::optional<bool>(false));
    QVERIFY(calculationsShow(window, QStringLiteral("F3 = 48 - 60 = (-12) = -12N")));
    QVERIFY(calculationsShow(window, QStringLiteral("= (-2880) = -2880N cm")));
    QVERIFY(shows(window, QStringLiteral("Anti-Clockwise Moment = F3 × (L1 - d1) = -2880N cm")));
}

void TestMachines::screwJack() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 5);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: The Screw Jack"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1.50cm"));
    QVERIFY(shows(window, QStringLiteral("3.14kN")));
    QVERIFY(shows(window, QStringLiteral("= 125.66")));
    QVERIFY(calculationsShow(window, QStringLiteral("Load = 25 × 125.6637 = 3141.59 = 3.14kN")));
}

void TestMachines::dualPulley() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 6);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Simple Dual Pulley"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("120kN"));
    QVERIFY(calculationsShow(window, QStringLiteral("= 60000 = 60kN")));
    QVERIFY(shows(window, QStringLiteral("= 60kN")));
    // The drawing keeps the effort it worked out.
    QCOMPARE(window.values.Effort, 60000.0f);
}

void TestMachines::singlePulley() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 7);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Single Pulley Block and Tackle"));
    QVERIFY(shows(window, QStringLiteral("Movement of Effort = 2.50m")));
    QVERIFY(shows(window, QStringLiteral("Movement of load = 1.25m")));
    QVERIFY(shows(window, QStringLiteral("= 2")));
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("600"), Restricted + QStringLiteral("5m")));
    QCOMPARE(window.values.EffortMovement, 500.0f);
    QVERIFY(shows(window, QStringLiteral("Movement of load = 2.50m")));
}

void TestMachines::blockAndTackle() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 8);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Multiple Pulley Block and Tackle"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("4"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("10kN"));
    QVERIFY(shows(window, QStringLiteral("Load = MA × Effort = 40kN")));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("40kN")), 2);
    QVERIFY(shows(window, QStringLiteral("No. Pulleys = No. Ropes ÷ 2 = 2")));
    QVERIFY(calculationsShow(window, QStringLiteral("Load = 4 × 10000 = 40000 = 40kN")));
    QCOMPARE(window.values.LoadValue, 40000.0f);
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("20"), Restricted + QStringLiteral("12")));
    QCOMPARE(window.values.RopeCount, std::int16_t{12});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("12"));
    QVERIFY(shows(window, QStringLiteral("Load = MA × Effort = 120kN")));
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("1"), AtLeast + QStringLiteral("2")));
    QCOMPARE(window.values.RopeCount, std::int16_t{2});
    // Three supporting ropes: three pulleys, the odd one in the upper block.
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("3"), QString()));
    QVERIFY(shows(window, QStringLiteral("No. Pulleys: upper 2, lower 1 (3 ropes)")));
    QCOMPARE(pulleysDrawn(window, 55), 2);
    QCOMPARE(pulleysDrawn(window, 175), 1);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("4"), QString()));
    QCOMPARE(pulleysDrawn(window, 55), 2);
    QCOMPARE(pulleysDrawn(window, 175), 2);
}

void TestMachines::wholeNumberEntries() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 8);
    // Too many ropes for an Integer are limited as entered, not dropped for the old value.
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("40000"), Restricted + QStringLiteral("12")));
    QCOMPARE(window.values.RopeCount, std::int16_t{12});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("12"));
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("6"), QString()));
    QCOMPARE(window.values.RopeCount, std::int16_t{6});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("6"));
    QVERIFY(shows(window, QStringLiteral("Load = MA × Effort = 60kN")));
}

void TestMachines::beltDrive() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 9);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Simple Belt Drive"));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("8cm"));
    QVERIFY(shows(window, QStringLiteral("= 0.63")));
    QVERIFY(shows(window, QStringLiteral("Driven = 187.50 r.p.m.")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 187.50 r.p.m.")));
    QVERIFY(korvane::test::enterLimitedValue(window, 2, QStringLiteral("6"), QString()));
    QCOMPARE(window.values.DrivenDiameter, std::int16_t{6});
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("6cm"));
    QVERIFY(korvane::test::enterLimitedValue(window, 2, QStringLiteral("8"), QString()));
    // A driver speed of 0 is accepted here; its 0/0 speed ratio is left out of the line.
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("0"), QString()));
    QCOMPARE(window.values.DriverRpm, std::int16_t{0});
    QCOMPARE(printedLine(*window.Calcbox).section(QStringLiteral(" Driven"), 0, 0),
             QStringLiteral("Relative driven speed = 5 8 = 0.63"));
    // A speed beyond the whole-number field is held to its largest, with the message.
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("99999999999999999999"),
                                Restricted + QStringLiteral("32767")));
    QCOMPARE(window.values.DriverRpm, std::int16_t{32767});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("32767"));
}

void TestMachines::beltDiametersTakeNoFraction_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::newRow("driven: a half") << 2 << "6.5"
                                    << "8cm";
    QTest::newRow("driven: a thousandth") << 2 << "0.001"
                                          << "8cm";
    QTest::newRow("driven: tiny") << 2 << "0.0000000000000000000000000000123456789"
                                  << "8cm";
    QTest::newRow("driver: a fraction") << 1 << "4.4"
                                        << "5cm";
}

// A diameter is held in whole centimetres: a fraction is refused in words, never rounded to
// another diameter (0.001cm to a 0cm pulley), and the page keeps the diameters in force.
void TestMachines::beltDiametersTakeNoFraction() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 9);
    const QString working = printedLine(*window.Calcbox);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        QStringLiteral("This value is taken in whole numbers only"));
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), field);
    QCOMPARE(window.values.DriverDiameter, std::int16_t{5});
    QCOMPARE(window.values.DrivenDiameter, std::int16_t{8});
    QCOMPARE(printedLine(*window.Calcbox), working);
}

void TestMachines::gearing() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 10);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Gearing"));
    QVERIFY(shows(window, QStringLiteral("= 0.50 : 1")));
    QVERIFY(shows(window, QStringLiteral("60 r.p.m.")));
    QVERIFY(shows(window, QStringLiteral("= 2 : 1")));
    // A driver of more teeth than the driven gear: 1/0.50 is 2 : 1, the form the default uses.
    QVERIFY(enterEach(window, {"0=100", "1=50", "2=25"}));
    QVERIFY(calculationsShow(window, QStringLiteral("Revolutions Ratio = 1 0.50 = 2 : 1")));
    QVERIFY(enterEach(window, {"0=120", "1=20", "2=40"}));
    QVERIFY(
        enterExpectingLimit(window, 1, QStringLiteral("70"), Restricted + QStringLiteral("60")));
    QCOMPARE(window.values.GearingDriverTeeth, std::int16_t{60});
    QVERIFY(enterExpectingLimit(window, 2, QStringLiteral("10"), AtLeast + QStringLiteral("15")));
    QCOMPARE(window.values.GearingDrivenTeeth, std::int16_t{15});
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("0"), AtLeast + QStringLiteral("1")));
    QCOMPARE(window.values.GearingDriverRpm, std::int16_t{1});
}

void TestMachines::gearTrainWithIdler() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 11);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Gear Train with Idler"));
    QVERIFY(window.InputLabel[3].Visible());
    QVERIFY(shows(window, QStringLiteral("= 0.72 : 1")));
    QVERIFY(shows(window, QStringLiteral("Driven speed r.p.m. = Driver r.p.m ÷ Speed Ratio = "
                                         "415.38 r.p.m.")));
    QVERIFY(shows(window, QStringLiteral("Idler 100")));
    // Limited as entered: too many teeth for an Integer are held to 250, not dropped.
    QVERIFY(enterExpectingLimit(window, 1, QStringLiteral("40000"),
                                Restricted + QStringLiteral("250")));
    QCOMPARE(window.values.DriverTeeth, std::int16_t{250});
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("250"));
    QVERIFY(enterExpectingLimit(
        window, 1, QStringLiteral("5"),
        QStringLiteral("Your input value is out of range and has been restricted to 10")));
    QCOMPARE(window.values.DriverTeeth, std::int16_t{10});
}

void TestMachines::compoundGearTrain() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 12);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Compound Gear Train"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("120"));
    QVERIFY(window.InputLabel[4].Visible());
    QVERIFY(shows(window, QStringLiteral("= 4.80 : 1")));
    QVERIFY(shows(window, QStringLiteral("= 25 r.p.m.")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 25 r.p.m.")));
    QVERIFY(shows(window, QStringLiteral("I1 100")));
    QVERIFY(shows(window, QStringLiteral("I2 50")));
}

void TestMachines::resolutionOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 13);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Resolution of Forces"));
    QVERIFY(!window.Slider1->Visible());
    QVERIFY(shows(window, QStringLiteral("Resultant 158.11N @ 18.43°")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 158.11N")));
    // The two wide value pairs, whole within the value panel from the first show, the caption
    // strip beside it.
    QCOMPARE(window.InputLabel[1].Left(), vb::twipsToPixels(2050));
    const int pairsRight = window.SelectButton[1].Left() + window.SelectButton[1].Width();
    QVERIFY2(pairsRight <= window.Panel3D1->Width(),
             qPrintable(QStringLiteral("%1 %2").arg(pairsRight).arg(window.Panel3D1->Width())));
    QVERIFY(window.SSPanel1->Left() >= window.Panel3D1->Left() + window.Panel3D1->Width());
    // No horizontal component: the resultant points straight up.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("Resultant 50N @ 90°")));
}

void TestMachines::parallelogramOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 14);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Parallelogram Forces"));
    QVERIFY(window.Slider1->Visible());
    QVERIFY(shows(window, QStringLiteral("Resultant = 9.71N @ -10.44°")));
    QVERIFY(calculationsShow(window, QStringLiteral("hcA = 7.50 × Cos 20 = 7.05")));
    QVERIFY(calculationsShow(window, QStringLiteral("vcB = 5 × Sin 300 = (-4.33)")));
    // Angles keep their sign here.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("-20")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.AngleA, -20.0f);
}

void TestMachines::additionOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: The Addition of Forces"));
    QVERIFY(window.InputLabel[9].Visible());
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("F1 angle"));
    QCOMPARE(window.InputLabel[9].Left(), vb::twipsToPixels(50 + 1005 * 9));
    QVERIFY(calculationsShow(
        window, QStringLiteral("SUM hc = 10.04 + 27.57 + (-31.18) + (-18.79) + 25.28 = 12.92N")));
    QVERIFY(calculationsShow(window, QStringLiteral("hc F1 = Cos(48) × 15 = 10.04")));
    QVERIFY(shows(window, QStringLiteral("= 20.85N")));
    QVERIFY(shows(window, QStringLiteral("= -51.70°")));
    QVERIFY(shows(window, QStringLiteral("F1 = 15N @ 48°")));
    // A negative angle keeps its sign: -48° is the direction 312°.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("-48")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.ForceAngle[0], -48.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("-48°"));
    QVERIFY(calculationsShow(window, QStringLiteral("vc F1 = Sin(-48) × 15 = (-11.15)")));
}

void TestMachines::triangleOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 16);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Triangle of Forces"));
    QCOMPARE(ToolbarMask[Machines::FormNumber], 7); // no calculations button
    QVERIFY(!window.Slider1->Visible());
    QVERIFY(window.InputLabel[5].Visible());
    QVERIFY(shows(window, QStringLiteral("F1 10N")));
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    // The notes' own example producing a resultant: F3 points down into the notes' corner, and
    // its arrow and label stay clear of the notes (below y 182, left of x 165).
    QVERIFY(enterEach(window, {"0=113", "1=95", "2=75", "3=132", "4=156", "5=230"}));
    const QRectF notes(QPointF(0, 182 * 1.28), QPointF(165, window.Picture1->ScaleHeight()));
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        if (text.text.startsWith(QStringLiteral("F3 156N")))
            QVERIFY2(
                !notes.intersects(QRectF(text.topLeft, QSizeF(text.width, text.height))),
                qPrintable(QStringLiteral("%1 %2").arg(text.topLeft.x()).arg(text.topLeft.y())));
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        QVERIFY2(!notes.contains(line.to) && !notes.contains(line.from),
                 qPrintable(QStringLiteral("%1 %2").arg(line.to.x()).arg(line.to.y())));
}

void TestMachines::polygonOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 17);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES: Polygon of Forces"));
    QVERIFY2(calculationsShow(
                 window, QStringLiteral("SUM hc = 0 + (-20) + (-77.94) + 6.95 + 43.30 = -47.69N")),
             qPrintable(printedLine(*window.Calcbox)));
    // The resultant points down and to the left: half a turn from tan-1 of the sums.
    QVERIFY(shows(window, QStringLiteral("- 180° = -140.44°")));
    QVERIFY(calculationsShow(window, QStringLiteral("- 180° = -140.44°")));
    QVERIFY(shows(window, QStringLiteral("SUM hc = hc1 + hc2 + hc3 + hc4 + hc5 = -47.69N")));
    QVERIFY(shows(window, QStringLiteral("= 61.85N")));
    QCOMPARE(qRound(window.values.InclineAngle * 100), -14044);
    // At the slider's right end the sides' names at the right-hand corners stand left of
    // them, whole on the picture.
    window.Slider1->SetValue(window.Slider1->Max());
    vb::test::runPendingEvents();
    QVERIFY2(drawnWithinThePicture(window), qPrintable(printedLine(*window.Picture1)));
    for (const QString& name : {QStringLiteral("F1"), QStringLiteral("F2")})
        QVERIFY(shows(window, name));
    // Setting up the incline gives its angle back.
    fixture.openPosition(MomentPosition + 4);
    QCOMPARE(window.values.InclineAngle, 20.0f);
}

void TestMachines::slidersShiftTheDiagrams() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    QCOMPARE(anchorOfAddition(window), QPointF(250, 150 * 1.28));
    // Moving a slider redraws at once, the figure shifted by the slider's value.
    window.Slider1->SetValue(-20);
    vb::test::runPendingEvents();
    QCOMPARE(anchorOfAddition(window), QPointF(230, 150 * 1.28));
    // As far as the figure stays on the picture, clear of the sliders and the formulas: the
    // sliders reach no further.
    QVERIFY(window.Slider1->Min() > -200 && window.Slider1->Max() <= 200);
    window.Slider1->SetValue(window.Slider1->Min());
    window.Slider2->SetValue(window.Slider2->Min());
    vb::test::runPendingEvents();
    const QPointF held = anchorOfAddition(window);
    QCOMPARE(held.x(), 250.0 + window.Slider1->Min());
    QVERIFY2(std::abs(held.y() - (150.0 + window.Slider2->Min()) * 1.28) < 1e-3,
             qPrintable(QStringLiteral("%1 %2").arg(held.y()).arg(window.Slider2->Min())));
    QVERIFY2(drawnWithinThePicture(window), qPrintable(printedLine(*window.Picture1)));
    // Choosing the sub-topic again puts the sliders back.
    fixture.openPosition(MomentPosition + 15);
    QCOMPARE(window.Slider1->Value(), 0);
    QCOMPARE(window.Slider2->Value(), 0);
    QCOMPARE(anchorOfAddition(window), QPointF(250, 150 * 1.28));
}

void TestMachines::everySliderStepMovesTheFigure_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("slider");
    QTest::newRow("parallelogram across") << 14 << 1;
    QTest::newRow("parallelogram up and down") << 14 << 2;
    QTest::newRow("addition across") << 15 << 1;
    QTest::newRow("addition up and down") << 15 << 2;
    QTest::newRow("polygon across") << 17 << 1;
    QTest::newRow("polygon up and down") << 17 << 2;
}

// The sliders reach only as far as the figure can move: between their ends each step moves the
// figure's lines by one unit that way, and none is left standing still.
void TestMachines::everySliderStepMovesTheFigure() {
    QFETCH(int, subTopic);
    QFETCH(int, slider);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    vb::Slider* moved = slider == 1 ? window.Slider1 : window.Slider2;
    QVERIFY(moved->Max() > moved->Min());
    const QPointF step = slider == 1 ? QPointF(1, 0) : QPointF(0, 1.28);
    const auto lines = [&] { return window.Picture1->drawList().lines(); };
    const auto same = [](const vb::LineShape& a, const vb::LineShape& b, QPointF by) {
        const auto near = [](QPointF p, QPointF q) {
            return std::abs(p.x() - q.x()) < 1e-3 && std::abs(p.y() - q.y()) < 1e-3;
        };
        return a.colour == b.colour && near(a.from + by, b.from) && near(a.to + by, b.to);
    };
    const int middle = (moved->Min() + moved->Max()) / 2;
    for (const int from : {moved->Min(), middle, moved->Max() - 1}) {
        moved->SetValue(from);
        vb::test::runPendingEvents();
        const std::vector<vb::LineShape> before = lines();
        moved->SetValue(from + 1);
        vb::test::runPendingEvents();
        const std::vector<vb::LineShape> after = lines();
        QCOMPARE(after.size(), before.size());
        int shifted = 0;
        for (const vb::LineShape& line : after) {
            const bool stayed = std::any_of(before.begin(), before.end(), [&](const auto& b) {
                return same(b, line, QPointF());
            });
            if (stayed)
                continue;
            const bool movedByAStep = std::any_of(
                before.begin(), before.end(), [&](const auto& b) { return same(b, line, step); });
            QVERIFY2(movedByAStep, qPrintable(QStringLiteral("%1 at %2: (%3, %4)-(%5, %6)")
                                                  .arg(slider)
                                                  .arg(from)
                                                  .arg(line.from.x())
                                                  .arg(line.from.y())
                                                  .arg(line.to.x())
                                                  .arg(line.to.y())));
            ++shifted;
        }
        QVERIFY2(shifted > 0, qPrintable(QStringLiteral("no line moved from %1").arg(from)));
    }
}
void TestMachines::diagramsStayOnThePicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "index=value", entered in order
    QTest::newRow("gears of 50 and 25 teeth") << 10 << QStringList{"0=100", "1=50", "2=25"};
    QTest::newRow("gears of 60 teeth") << 10 << QStringList{"1=60", "2=60"};
    QTest::newRow("no horizontal component") << 13 << QStringList{"0=0"};
    QTest::newRow("a large vertical component") << 13 << QStringList{"1=5000"};
    QTest::newRow("forces pointing left") << 14 << QStringList{"0=5", "1=150", "2=5", "3=170"};
    QTest::newRow("one force of five")
        << 15 << QStringList{"0=30", "1=150", "2=0", "4=0", "6=0", "8=0"};
    QTest::newRow("five forces one way") << 17 << QStringList{"1=0", "3=0", "5=0", "7=0", "9=0"};
    QTest::newRow("torque without radius Ra") << 2 << QStringList{"1=0"};
    QTest::newRow("smallest effort movement") << 7 << QStringList{"0=1"};
    // The belt drive's diameters at the largest the fields hold (327.67 m) and a tiny one.
    QTest::newRow("belt drive with the largest driver") << 9 << QStringList{"1=32767"};
    QTest::newRow("belt drive with the largest driven pulley") << 9 << QStringList{"2=32767"};
    QTest::newRow("belt drive with two of the largest pulleys")
        << 9 << QStringList{"1=32767", "2=32767"};
    QTest::newRow("belt drive with a driver of no size") << 9 << QStringList{"1=0"};
    QTest::newRow("idler gear of 250 teeth") << 12 << QStringList{"2=250"};
    QTest::newRow("triangle with a huge force") << 16 << QStringList{"0=" + Huge};
    QTest::newRow("triangle without F2") << 16 << QStringList{"2=0"};
    QTest::newRow("triangle force along 360") << 16 << QStringList{"3=360"};
    // A long label on a force pointing to the picture's left edge once ran off it.
    QTest::newRow("triangle, a full-figure F2 pointing left")
        << 16 << QStringList{"2=123456789012345678901234567890"};
}

void TestMachines::labelsStandApart_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "index=value", entered in order
    QTest::newRow("beam of huge length") << 1 << QStringList{"0=" + Huge};
    QTest::newRow("pivot at a tiny distance") << 1 << QStringList{"1=0.000001"};
    // Force B then hangs in front of the huge wheel A, its label down by the formulas.
    QTest::newRow("torque with a huge radius Ra") << 2 << QStringList{"1=" + Huge};
    QTest::newRow("torque with a tiny radius Rb") << 2 << QStringList{"2=" + Tiny};
    // The effort then reads in exponent form, wider than its place before the advantage.
    QTest::newRow("lever with a huge d1") << 3 << QStringList{"1=" + Huge};
    QTest::newRow("lever with a long d2") << 3 << QStringList{"2=123456789"};
    QTest::newRow("tiny horizontal component") << 13 << QStringList{"0=0.000001"};
    QTest::newRow("huge vertical component") << 13 << QStringList{"1=" + Huge};
    QTest::newRow("parallelogram without force A") << 14 << QStringList{"0=0"};
    QTest::newRow("parallelogram without force B") << 14 << QStringList{"2=0"};
    QTest::newRow("addition with one huge force") << 15 << QStringList{"0=" + Huge};
    QTest::newRow("addition with a force along 0") << 15 << QStringList{"3=0"};
    QTest::newRow("addition without F3") << 15 << QStringList{"4=0"};
    QTest::newRow("triangle with a huge force") << 16 << QStringList{"4=" + Huge};
    QTest::newRow("polygon with one huge force") << 17 << QStringList{"0=" + Huge};
    QTest::newRow("polygon with a tiny force") << 17 << QStringList{"0=0.000001"};
}

// However small or large one force or distance is beside the others, no label is printed
// over another: each keeps the rows of its glyphs (a line box less its leading) to itself.
void TestMachines::labelsStandApart() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
}

void TestMachines::noLineRunsThroughALabel_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "index=value", entered in order
    QTest::addColumn<QStringList>("allowed"); // texts a line may meet, and why in the row
    QTest::newRow("parallelogram, forces 20° apart")
        << 14 << QStringList{"0=5", "1=150", "2=5", "3=170"} << QStringList{};
    // An axis ends on its own angle.
    QTest::newRow("addition of five equal forces 10° apart")
        << 15 << QStringList{"0=10", "1=10", "2=10", "3=20", "4=10",
                             "5=30", "6=10", "7=40", "8=10", "9=50"}
        << QStringList{"270°"};
    QTest::newRow("triangle, the example producing a resultant")
        << 16 << QStringList{"0=113", "1=95", "2=75", "3=132", "4=156", "5=230"} << QStringList{};
    // A force pointing down and to the right leaves the object where its name usually stands.
    QTest::newRow("triangle, the example in equilibrium")
        << 16 << QStringList{"0=10.8", "1=157", "2=5", "3=300", "4=7.5", "5=0"} << QStringList{};
    // The large wheel's rows stand on its solid middle, which its own teeth lines fill; the
    // small driver's rows, too wide for it, stand under it where no line runs.
    QTest::newRow("gears, a small driver")
        << 10 << QStringList{"1=15", "2=60"} << QStringList{"Driven B", "60 Teeth", "30 r.p.m."};
    // Forces leave the object along all four axes: its name stands past a corner.
    QTest::newRow("polygon, F3 along 0° beside forces up, left and down")
        << 17 << QStringList{"5=360"} << QStringList{};
    // Distances and heights too short for their figures once had arrows crossing them.
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    // A full-figure pitch once ran from between its marks into the thread of the screw.
    QTest::newRow("screw jack, a full-figure pitch")
        << 5 << QStringList{"0=123456789012345678901234567890"} << QStringList{};
    QTest::newRow("moments, no d1") << 1 << QStringList{"1=0"} << QStringList{};
    QTest::newRow("moments, no d2") << 1 << QStringList{"2=0"} << QStringList{};
    QTest::newRow("lever, d1 of 1cm") << 3 << QStringList{"1=1"} << QStringList{};
    QTest::newRow("inclined plane at 1°") << 4 << QStringList{"1=1"} << QStringList{};
    QTest::newRow("belt drive, no driver diameter") << 9 << QStringList{"1=0"} << QStringList{};
    // The teeth's strokes once ran from the centre under the wheel's rows.
    QTest::newRow("gears, the defaults") << 10 << QStringList{} << QStringList{};
    QTest::newRow("compound train, a small I2") << 12 << QStringList{"3=10"} << QStringList{};
    QTest::newRow("parallelogram, B along 0°") << 14 << QStringList{"3=0"} << QStringList{};
    QTest::newRow("polygon, no F1") << 17 << QStringList{"0=0"} << QStringList{};
    QTest::newRow("polygon, a huge F1") << 17 << QStringList{"0=" + huge} << QStringList{};
}

// The labels of the force diagrams and gears stand where no line of the figure runs through
// them and apart from each other, at the values the notes suggest and at close angles.
void TestMachines::noLineRunsThroughALabel() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, allowed);
    MachinesFixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    const QStringList crossings = korvane::test::linesThroughGlyphRows(*window.Picture1, allowed);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(", "))));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
}

void TestMachines::additionStandsClearOfItsFormulas_data() {
    QTest::addColumn<QStringList>("entries"); // "index=value", entered in order
    QTest::addColumn<int>("across");          // -1 the slider's left end, 1 its right end
    QTest::addColumn<int>("upAndDown");       // -1 the top, 0 the middle, 1 the bottom
    QTest::newRow("the defaults, far right") << QStringList{} << 1 << 0;
    QTest::newRow("the defaults, far left") << QStringList{} << -1 << 0;
    QTest::newRow("the defaults, bottom right") << QStringList{} << 1 << 1;
    QTest::newRow("the defaults, bottom left") << QStringList{} << -1 << 1;
    QTest::newRow("the defaults, top right") << QStringList{} << 1 << -1;
    const QString full = QStringLiteral("123456789012345678901234567890");
    QTest::newRow("a full-figure F4, far right") << QStringList{"6=" + full} << 1 << 0;
    QTest::newRow("a full-figure F4, far left") << QStringList{"6=" + full} << -1 << 0;
    QTest::newRow("a full-figure F5 pointing down, far right")
        << QStringList{"8=" + full, "9=290"} << 1 << 1;
    QTest::newRow("F5 straight down, far left") << QStringList{"8=80", "9=270"} << -1 << 1;
}

// Wherever the sliders put the addition of forces, its axes, arrows and names keep clear of the
// sums and the resultant's formulas under it and of the notes beside them: no line runs through
// those texts and no text stands on them.
void TestMachines::additionStandsClearOfItsFormulas() {
    QFETCH(QStringList, entries);
    QFETCH(int, across);
    QFETCH(int, upAndDown);
    MachinesFixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    QVERIFY(enterEach(window, entries));
    const auto end = [](vb::Slider* slider, int which) {
        return which < 0 ? slider->Min() : which > 0 ? slider->Max() : slider->Value();
    };
    window.Slider2->SetValue(end(window.Slider2, upAndDown));
    vb::test::runPendingEvents();
    window.Slider1->SetValue(end(window.Slider1, across));
    vb::test::runPendingEvents();
    QVERIFY(window.Slider1->Max() > window.Slider1->Min());
    // The texts at the picture's foot, as the pairs and crossings name them.
    const QRegularExpression foot(
        QStringLiteral("(^|/ )(SUM [hv]c =|Resultant|SUM hc² |± 180° to|Make unused)"));
    const auto atTheFoot = [&](const QStringList& found) {
        QStringList kept;
        for (const QString& item : found)
            if (foot.match(item).hasMatch())
                kept << item;
        return kept;
    };
    const QStringList crossings =
        atTheFoot(korvane::test::linesThroughGlyphRows(*window.Picture1, {}));
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(", "))));
    const QStringList overlaps = atTheFoot(korvane::test::textsOverEachOther(*window.Picture1));
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
}

// Inputs the window accepts never take a diagram off the picture.
void TestMachines::diagramsStayOnThePicture() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    QVERIFY2(drawnWithinThePicture(window), qPrintable(printedLine(*window.Picture1)));
}

void TestMachines::forceLabelsStandClearOfTheWheels_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("torque") << 2 << QStringList{} << QStringList{"Force A", "Force B"};
    QTest::newRow("torque without radius Ra")
        << 2 << QStringList{"1=0"} << QStringList{"Force A", "Force B"};
    QTest::newRow("dual pulley") << 6 << QStringList{} << QStringList{"Effort", "Load"};
    QTest::newRow("dual pulley, load wheel four times the effort wheel")
        << 6 << QStringList{"0=500", "1=40", "2=10"} << QStringList{"Effort", "Load"};
    QTest::newRow("dual pulley, effort wheel three times the load wheel")
        << 6 << QStringList{"1=15", "2=45"} << QStringList{"Effort", "Load"};
}

// A force's name and size stand by its arrow, outside every wheel, where no rope runs: at the
// defaults, and with a load wheel three or four times the effort wheel, where the label once
// stood far off beyond the larger wheel.
void TestMachines::forceLabelsStandClearOfTheWheels() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, labels);
    MachinesFixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    // The wheels: the largest circles, about one centre.
    double reach = 0;
    QPointF centre;
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        if (circle.radius > reach) {
            reach = circle.radius;
            centre = circle.centre;
        }
    QVERIFY(reach > 50);
    int found = 0;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (!labels.contains(text.text))
            continue;
        ++found;
        const QRectF box(text.topLeft, QSizeF(text.width, text.height));
        const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                              std::clamp(centre.y(), box.top(), box.bottom()));
        QVERIFY2(QLineF(centre, nearest).length() > reach, qPrintable(text.text));
        for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
            if (line.from.x() != line.to.x() || line.colour != vb::standardColour(0))
                continue;
            const bool acrossTheBox = line.from.x() >= box.left() && line.from.x() <= box.right() &&
                                      std::max(line.from.y(), line.to.y()) > box.top() &&
                                      std::min(line.from.y(), line.to.y()) < box.bottom();
            QVERIFY2(!acrossTheBox, qPrintable(text.text));
        }
        // Beside its arrow: no farther from its rope than its own width and a margin.
        double nearestRope = 1e9;
        for (const vb::LineShape& line : window.Picture1->drawList().lines())
            if (line.from.x() == line.to.x() && line.colour == vb::standardColour(0))
                nearestRope =
                    std::min(nearestRope, std::min(std::abs(line.from.x() - box.left()),
                                                   std::abs(line.from.x() - box.right())));
        QVERIFY2(nearestRope < box.width() + 20, qPrintable(text.text));
    }
    QCOMPARE(found, labels.size());
}

// Forces of 0N, which the notes call unused, draw no arrow and no label.
void TestMachines::unusedForcesHaveNoLabels() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    for (const QString& entry : {QStringLiteral("2=0"), QStringLiteral("4=0"),
                                 QStringLiteral("6=0"), QStringLiteral("8=0")}) {
        const QStringList parts = entry.split(QLatin1Char('='));
        QVERIFY(vb::test::enterValue(window, parts[0].toInt(), parts[1]));
    }
    vb::test::runPendingEvents();
    const QString drawn = printedLine(*window.Picture1);
    QVERIFY2(!drawn.contains(QStringLiteral("0N @")), qPrintable(drawn));
    QVERIFY(shows(window, QStringLiteral("F1 = 15N @ 48°")));
    // The resultant is the one force: its label stands on its own line.
    const auto topOf = [&](const QString& prefix) {
        for (const vb::TextShape& text : window.Picture1->drawList().texts())
            if (text.text.startsWith(prefix))
                return text.topLeft.y();
        return -1.0;
    };
    QVERIFY(topOf(QStringLiteral("R = ")) > topOf(QStringLiteral("F1 = ")) + 5);
}

// Four equal forces a quarter turn apart balance: no resultant, no equilibrant, and the angle
// of a resultant of nothing has no value.
void TestMachines::noResultantHasNoDirection_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("resultant"); // the resultant's label, or none
    QTest::newRow("resolution of no force") << 13 << QStringList{"0=0", "1=0"} << QString();
    QTest::newRow("parallelogram of opposite forces")
        << 14 << QStringList{"2=7.5", "3=200"} << "Resultant = 0N @ undefined";
}

// Forces that leave no resultant give it no direction: its angle reads "undefined" (not 0°),
// and no resultant arrow or arrowhead is drawn.
void TestMachines::noResultantHasNoDirection() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QString, resultant);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    QVERIFY(calculationsShow(window, QStringLiteral("= undefined")));
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("= 0°")));
    if (!resultant.isEmpty())
        QVERIFY(shows(window, resultant));
    // Nothing is drawn in the resultant's light red above the formulas (whose root signs are).
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        QVERIFY2(line.colour != vb::standardColour(12) ||
                     std::max(line.from.y(), line.to.y()) > 270 * 1.28,
                 qPrintable(QStringLiteral("(%1, %2)-(%3, %4)")
                                .arg(line.from.x())
                                .arg(line.from.y())
                                .arg(line.to.x())
                                .arg(line.to.y())));
    QVERIFY(korvane::test::textsOverEachOther(*window.Picture1).isEmpty());
}

void TestMachines::balancedForcesHaveNoDirection() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    const QStringList entries{"0=10",  "1=0",  "2=10",  "3=90", "4=10",
                              "5=180", "6=10", "7=270", "8=0"};
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        QVERIFY(vb::test::enterValue(window, parts[0].toInt(), parts[1]));
    }
    vb::test::runPendingEvents();
    QVERIFY(calculationsShow(window, QStringLiteral("SUM hc = 10 + 0 + (-10) + 0 + 0 = 0N")));
    QVERIFY(calculationsShow(window, QStringLiteral("= undefined")));
    QVERIFY(shows(window, QStringLiteral("= undefined")));
    QVERIFY(!shows(window, QStringLiteral("Equilibrant")));
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("R = ")));
    // Each force ends where its axis does: the axis's own label would be printed over the
    // force's, so only the force's stands.
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(QStringLiteral("F2 = 10N @ 90°")));
    for (const QString axis : {"0°", "90°", "180°", "270°"})
        QVERIFY2(!texts.contains(axis), qPrintable(axis));
}

void TestMachines::choosingAgainRestoresDefaults() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 1);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("250")));
    vb::test::runPendingEvents();
    // The lever shares d1 and d2 with the beam but starts from its own.
    fixture.openPosition(MomentPosition + 3);
    QCOMPARE(window.values.DistanceD1, 100.0f);
    QCOMPARE(window.values.DistanceD2, 200.0f);
    fixture.openPosition(MomentPosition + 1);
    QCOMPARE(window.values.DistanceD1, 240.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("2.40m"));
    QVERIFY(shows(window, QStringLiteral("The resultant forces are in balance.")));
    // The incline's load is a force, not the lever's mass.
    fixture.openPosition(MomentPosition + 4);
    QCOMPARE(window.values.LoadValue, 256.0f);
}

void TestMachines::extremeEntriesGiveNumbers_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("calculation");
    QTest::newRow("moment, 1E30N on 1E30cm")
        << 0 << QStringList{"0=" + Huge, "1=" + Huge} << "Moment = 1E+58N m"
        << "Moment (Newton metres) = 1E+30 × 1E+30 100 = 1E+58 = 1E+58N m";
    QTest::newRow("beam, F3 of -1E30 over L1 of 1E30")
        << 1 << QStringList{"0=" + Huge, "3=" + Huge}
        << "Anti-Clockwise Moment = F3 × (L1 - d1) = -1E+60N cm"
        << "Anti-Clockwise Moment = (-1E+30) × (1E+30 - 240) = (-1E+60) = -1E+60N cm";
    QTest::newRow("torque, 1E30N on 1E30cm")
        << 2 << QStringList{"0=" + Huge, "1=" + Huge} << "= 1.666667E+58N"
        << "Continuous Torque on Pulley A = 1E+30 × 1E+28 = 1E+58 = 1E+58N m";
    QTest::newRow("torque, Rb of 1E-30cm")
        << 2 << QStringList{"0=" + Huge, "2=" + Tiny} << "= 3E+61N"
        << "3E+29 1E-32 = 3E+61 = 3E+61N";
    QTest::newRow("dual pulley, Ra of 1E-30cm")
        << 6 << QStringList{"0=" + Huge, "1=" + Tiny} << "= 2.5E+61N"
        << "Effort = 1E+30 × 25 1E-30 = 2.5E+61 = 2.5E+61N";
}

// A result beyond a Single's range is a number in the picture and the worked lines, never
// "undefined", which is kept for a division by 0.
void TestMachines::extremeEntriesGiveNumbers() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QString, picture);
    QFETCH(QString, calculation);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(picture), qPrintable(texts.join('|')));
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(calculation), qPrintable(calcs));
    const QString shown = texts.join('|') + u'|' + calcs;
    QVERIFY2(!shown.contains(QStringLiteral("undefined")), qPrintable(shown));
}

void TestMachines::notes() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition);
    window.TheoryButton();
    QVERIFY(TopicNotes1.contains(QStringLiteral("moment of a force")));
    QVERIFY(TopicNotes2.contains(QStringLiteral("at 90° or perpendicular")));
    QVERIFY(TopicNotes3.isEmpty());
    QVERIFY(TopicNotes4.isEmpty());
    fixture.openPosition(MomentPosition + 2);
    window.TheoryButton();
    QVERIFY(TopicNotes3.contains(QStringLiteral("radius × 2")));
    QVERIFY(!TopicNotes4.isEmpty());
}

void TestMachines::screenshots() {
    MachinesFixture fixture;
    for (int subTopic = 0; subTopic <= 17; ++subTopic) {
        Machines& window = fixture.openPosition(MomentPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("machines_%1").arg(subTopic)));
    }
}

KORVANE_TEST_MAIN(TestMachines)
#include "tst_machines.moc"
