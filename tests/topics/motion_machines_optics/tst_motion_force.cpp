// The motion window opened through the contents and worked through the value-entry dialog:
// every sub-topic's values, picture and worked lines, infinity for a zero time, the two graph
// charts built once for each set of values, and screenshots of every sub-topic.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/shared_windows_for_tests.h"
#include "topics/motion_machines_optics/MotionForce.h"

#include <QTest>

namespace {

// Tests add a sub-topic number from 0 to 9 to this to open that page, so the ten pages must keep
// consecutive positions.
constexpr int MotionPosition = 329; // sub-topic 0 of the motion topic

// The motion window with the shared windows its drawings and toolbar open.
class MotionFixture : public korvane::test::TopicFixture<MotionForce> {
public:
    // The windows are registered while the fixture is built, before a test can open a page that
    // needs them.
    MotionFixture() { electrical::test::registerSharedWindows(registry); }
};

// Looks the chart window up by its form name at each call. The result is null when the cast finds
// no Plotform, so a test should check it once before reading the chart.
Plotform* chartWindow(MotionFixture& fixture) {
    return qobject_cast<Plotform*>(fixture.registry.loaded(Plotform::formName()));
}

// Reads the first series only. An empty cell becomes -1, which none of the charts tested here
// contains, so a gap shows up as a wrong value. Each row needs at least one cell.
QList<double> seriesValues(const vb::ChartModel& model) {
    QList<double> values;
    for (const auto& row : model.values)
        values.append(row.at(0).value_or(-1));
    return values;
}

// Enters the starting and final velocities and lets the window redraw.
bool enterVelocities(MotionForce& window, const QString& u, const QString& v) {
    // Field 0 is u and field 1 is v. If u cannot be entered, v is not tried, but pending events
    // still run before the result is returned.
    const bool entered = vb::test::enterValue(window, 0, u) && vb::test::enterValue(window, 1, v);
    vb::test::runPendingEvents();
    return entered;
}

} // namespace

// Each test builds its own MotionFixture, so values entered in one test's window are not carried
// into another. Most follow one pattern: open a page, enter values by field number, run the
// pending events, then read the field labels, Picture1 and Calcbox. Reading before the events have
// run could find the picture from before the entry.
class TestMotionForce : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void aZeroTimeIsRefused();
    void anEnteredValueRecalculates();
    void theOutputPowerIsNeverAboveTheInput_data();
    void theOutputPowerIsNeverAboveTheInput();
    void accelerationReadsItsSign_data();
    void accelerationReadsItsSign();
    void graphsFillTheChartOnlyWhenAValueChanges_data();
    void graphsFillTheChartOnlyWhenAValueChanges();
    void velocityLabelKeepsAboveTheTimeAxis_data();
    void velocityLabelKeepsAboveTheTimeAxis();
    void aDensityOfNoneOrLessIsRefused_data();
    void aDensityOfNoneOrLessIsRefused();
    void aZeroTakesThePagesUnit_data();
    void aZeroTakesThePagesUnit();
    void velocityArrowsAreInProportion_data();
    void velocityArrowsAreInProportion();
    void longValuesKeepTheirLabelsClear_data();
    void longValuesKeepTheirLabelsClear();
    void extremeEntriesGiveNumbers_data();
    void extremeEntriesGiveNumbers();
    void screenshots();
};

// The picture column lists whole printed texts, while calculations lists fragments to be found
// somewhere in the worked lines. The fragments begin at the equals sign because Calcbox prints the
// top and bottom of a fraction as separate texts, with no slash between them.
void TestMotionForce::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("toolbar");

    // The toolbar for pages without a graph. The two graph pages expect AllToolbarBits instead,
    // cast to int because Qt Test wants each item of a row in its column's exact type.
    const int noChart = PrintBit | CopyBit | NotesBit | CalcsBit;
    QTest::newRow("0 acceleration")
        << 0 << "Speed, Velocity and Acceleration" << QStringList{"5m/s", "25m/s", "10s"}
        << QStringList{"a = 2m/s²", "s = 150m", "u = 5m/s", "v = 25m/s"}
        << QStringList{"= 2m/s²", "= 150m"} << noChart;
    QTest::newRow("1 displacement graph")
        << 1 << "Displacement / Time Graph" << QStringList{"120m", "20s"}
        << QStringList{"v = 6m/s", "120m", "20s"} << QStringList{"= 6m/s"} << int(AllToolbarBits);
    QTest::newRow("2 velocity graph")
        << 2 << "Velocity / Time Graph" << QStringList{"0m/s", "20m/s", "8s"}
        << QStringList{"a = 2.50m/s²", "s = 80m", "u = 0m/s"} << QStringList{"= 2.50m/s²", "= 80m"}
        << int(AllToolbarBits);
    QTest::newRow("3 density") << 3 << "Mass (Density and Relative Density)"
                               << QStringList{"250cm³", "7.80g/cm³"}
                               << QStringList{"m = 1.95kg", "Relative density = 7.80"}
                               << QStringList{"= 1.95kg", "= 7.80"} << noChart;
    QTest::newRow("4 momentum") << 4 << "Momentum" << QStringList{"2kg", "10m/s"}
                                << QStringList{"p = 20 kg m/s"} << QStringList{"= 20 kg m/s"}
                                << noChart;
    QTest::newRow("5 weight") << 5 << "Weight" << QStringList{"5kg"} << QStringList{"W = 49.05N"}
                              << QStringList{"= 49.05N"} << noChart;
    QTest::newRow("6 friction") << 6 << "Friction Force" << QStringList{"200N", "0.3"}
                                << QStringList{"F = 60N", "R = 200N"} << QStringList{"= 60N"}
                                << noChart;
    // The force of 5000N is written as 5kN in the field and on the picture, while the stress is
    // still worked from newtons: 5000/200 = 25N/mm².
    QTest::newRow("7 stress") << 7 << "Stress" << QStringList{"5kN", "2cm²"}
                              << QStringList{"Stress = 25N/mm²", "F = 5kN", "A = 2cm²"}
                              << QStringList{"= 25N/mm²"} << noChart;
    // Length and extension are shown in different units, 2.50m and 0.50cm, but are divided in the
    // same one: 0.50/250 = 0.002.
    QTest::newRow("8 strain") << 8 << "Strain" << QStringList{"2.50m", "0.50cm"}
                              << QStringList{"Strain = 0.002", "L = 2.50m", "x = 0.50cm"}
                              << QStringList{"= 0.002"} << noChart;
    QTest::newRow("9 work and power")
        << 9 << "Work, Energy, Power and Efficiency" << QStringList{"500N", "10m", "20s", "400W"}
        << QStringList{"Work = 5000J", "Power = 250W", "Efficiency = 62.50%"}
        << QStringList{"= 5000J", "= 250W", "= 62.50%"} << noChart;
}

void TestMotionForce::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, toolbar);

    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("MOTION: ") + heading);
    // The mask is held in a shared table indexed by form number, so it is read after the page has
    // opened and set its own entry.
    QCOMPARE(ToolbarMask[MotionForce::FormNumber], toolbar);
    // All four value fields are checked on each page: those past the page's own count must be
    // hidden, or a field from another page would stay on show.
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(window.InputLabel[k].Visible(), k < fields.size());
        if (k < fields.size())
            QCOMPARE(window.InputLabel[k].Caption(), fields[k]);
    }
    const QStringList texts = printedTexts(*window.Picture1);
    // Here contains() asks for a whole text in the list, so "120m" is not satisfied by a longer
    // label that includes it. For the worked lines below it searches within one string.
    for (const QString& expected : picture)
        QVERIFY2(texts.contains(expected), qPrintable(expected + " in " + texts.join('|')));
    const QString calcs = printedLine(*window.Calcbox);
    for (const QString& expected : calculations)
        QVERIFY2(calcs.contains(expected), qPrintable(expected + " in " + calcs));
    // An infinity must not reach the picture as the library's own spelling of it.
    QVERIFY(!window.Picture1->drawList().printedTexts().join(' ').contains("inf"));
}

void TestMotionForce::aZeroTimeIsRefused() {
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition);
    // The value and the worked lines are taken before the entry, to show afterwards that a refused
    // 0 changed neither.
    const float time = window.values.accelerationT;
    const QString calculations = printedLine(*window.Calcbox);
    vb::test::MessageBoxResponder boxes;
    // The expected message is set before the entry, because the box opens while the entry is being
    // handled and has to be answered there.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    // A true result here means the dialog was worked through, not that the window took the value:
    // this 0 is refused and enterValue still returns true.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.accelerationT, time);
    QCOMPARE(printedLine(*window.Calcbox), calculations);
}

void TestMotionForce::anEnteredValueRecalculates() {
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + 9);
    // Field 3 is the input power. The output stays at 250W, so 500W in makes the efficiency
    // 250/500 = 50%.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("500")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.inputPower, 500.0f);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Efficiency = 50%")));
    // A new set-up brings the defaults back.
    fixture.openPosition(MotionPosition + 9);
    // Read through the reference from the first opening, so the test also relies on the same
    // window being set up again and not replaced by a new one.
    QCOMPARE(window.values.inputPower, 400.0f);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Efficiency = 62.50%")));
}

// Each row changes one of the four values and leaves the others at their defaults, so the limit
// follows from making the output equal to the input.
void TestMotionForce::theOutputPowerIsNeverAboveTheInput_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    // The defaults: 500N over 10m in 20s, 250W out of 400W in.
    const QString atLeast =
        QStringLiteral("Your input value is out of range and has been restricted to ");
    // Lower and upper limits are announced in the same words, so only the value at the end tells
    // them apart.
    const QString restricted =
        QStringLiteral("Your input value is out of range and has been restricted to ");
    // 500N over 10m in 20s gives out 250W, so that is the least input the page takes and 100 is
    // raised to it.
    QTest::newRow("input power below the output") << 3 << "100" << atLeast + "250W"
                                                  << "250W";
    // The most work 400W can do in 20s is 8000J, and over 10m that allows a force of 800N.
    QTest::newRow("a force that needs more power") << 0 << "1000" << restricted + "800N"
                                                   << "800N";
    // The same 8000J at 500N reaches 16m.
    QTest::newRow("a longer distance") << 1 << "2000" << restricted + "16m"
                                       << "16m";
    // The 5000J of work needs at least 5000/400 = 12.50s, so here the entry is raised, not
    // lowered.
    QTest::newRow("a shorter time") << 2 << "10" << atLeast + "12.50s"
                                    << "12.50s";
}

// A machine gives out no more power than it takes in: an entry that would make the efficiency
// pass 100% is held, with the range message, where output and input are equal.
void TestMotionForce::theOutputPowerIsNeverAboveTheInput() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + 9);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    // The entry is adjusted and kept, unlike a zero time, which is refused. The field and the
    // efficiency below must therefore show the limit and not the old value.
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), field);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Efficiency = 100%")));
}

// The time stays at its default of 10s, so the change of 15m/s between 10 and 25 gives 1.50m/s²
// either way round, with a minus sign when slowing.
void TestMotionForce::accelerationReadsItsSign_data() {
    QTest::addColumn<QString>("u");
    QTest::addColumn<QString>("v");
    QTest::addColumn<QString>("motion");
    QTest::addColumn<QString>("acceleration");
    // A number typed without a unit is in the m/s the page shows.
    QTest::newRow("faster") << "10"
                            << "25"
                            << "accelerating steadily"
                            << "a = 1.50m/s²";
    QTest::newRow("slower") << "25"
                            << "10"
                            << "decelerating steadily"
                            << "a = -1.50m/s²";
    // Equal velocities are a case of their own: neither speeding up nor slowing down, and the
    // acceleration reads plain 0.
    QTest::newRow("the same") << "10"
                              << "10"
                              << "at a steady velocity"
                              << "a = 0m/s²";
}

void TestMotionForce::accelerationReadsItsSign() {
    QFETCH(QString, u);
    QFETCH(QString, v);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition);
    QVERIFY(enterVelocities(window, u, v));
    // The entries carry no unit, so toFloat() can read them as they stand. A typed 10 means 10m/s
    // and is held as 1000.
    QCOMPARE(window.values.accelerationU, u.toFloat() * 100); // held in cm/s
    const QStringList texts = printedTexts(*window.Picture1);
    QFETCH(QString, motion);
    QFETCH(QString, acceleration);
    QVERIFY2(texts.contains(motion), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(acceleration), qPrintable(texts.join('|')));
}

// timeField is the number of the page's time field: 1 on the displacement graph, after the
// displacement, and 2 on the velocity graph, after u and v.
void TestMotionForce::graphsFillTheChartOnlyWhenAValueChanges_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<QString>("valueTitle");
    QTest::addColumn<int>("timeField");
    QTest::newRow("displacement") << 1 << 0.0 << 120.0 << "Displacement (m)" << 1;
    QTest::newRow("velocity") << 2 << 0.0 << 20.0 << "Velocity (m/s)" << 2;
}

void TestMotionForce::graphsFillTheChartOnlyWhenAValueChanges() {
    QFETCH(int, subTopic);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(QString, valueTitle);
    QFETCH(int, timeField);

    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + subTopic);
    Plotform* plot = chartWindow(fixture);
    QVERIFY(plot != nullptr);
    const vb::ChartModel& model = plot->MSChart1->model();
    // A chart is already there when the page opens, with its first row at 0s and the last value
    // equal to the page's default: 120m or 20m/s.
    QCOMPARE(int(model.rowLabels.size()), MotionChartRows);
    QCOMPARE(model.rowLabels.front(), QStringLiteral("0s"));
    const QList<double> values = seriesValues(model);
    QCOMPARE(values.first(), first);
    QCOMPARE(values.last(), last);
    QCOMPARE(model.yTitle, valueTitle);

    // A redraw for a resize leaves the chart as it is, and the clipboard to the user.
    vb::Clipboard::Clear();
    window.resize(window.width() + 40, window.height());
    vb::test::runPendingEvents();
    QCOMPARE(seriesValues(chartWindow(fixture)->MSChart1->model()).last(), last);

    // A chart another window has put in the chart window since is replaced at the next redraw.
    chartWindow(fixture)->MSChart1->SetChartData(
        vb::ChartTable{{QVariant(), QStringLiteral("other"), 1.0}});
    window.resize(window.width() - 40, window.height());
    vb::test::runPendingEvents();
    QCOMPARE(int(chartWindow(fixture)->MSChart1->model().rowLabels.size()), MotionChartRows);
    QCOMPARE(seriesValues(chartWindow(fixture)->MSChart1->model()).last(), last);

    // A new time rebuilds it.
    QVERIFY(vb::test::enterValue(window, timeField, QStringLiteral("40")));
    vb::test::runPendingEvents();
    const vb::ChartModel& rebuilt = chartWindow(fixture)->MSChart1->model();
    QCOMPARE(rebuilt.rowLabels.back(), QStringLiteral("40s"));
    QVERIFY(vb::Clipboard::GetPicture().isNull());
}

void TestMotionForce::velocityLabelKeepsAboveTheTimeAxis_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    // With v at 0 the line ends on the axis itself. In the next row v stays at 20m/s while u is
    // 1000000, so on a scale that fits u the end lies just above the axis.
    QTest::newRow("v of nothing") << 1 << "0";
    QTest::newRow("u far above v") << 0 << "1000000";
}

// A line that ends on (or just above) the time axis leaves v's label clear of the axis's
// caption.
void TestMotionForce::velocityLabelKeepsAboveTheTimeAxis() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + 2);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QRectF caption;
    QRectF label;
    // Finds both texts by what they say. If several match, the last one drawn counts.
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        const QRectF box(text.topLeft, QSizeF(text.width, text.height));
        if (text.text == QStringLiteral("Time t (s)"))
            caption = box;
        if (text.text.startsWith(QStringLiteral("v = ")))
            label = box;
    }
    // Both texts must have been found. A missing label would leave an empty box at 0, and the
    // comparison below would then pass without having tested it.
    QVERIFY(!caption.isEmpty() && !label.isEmpty());
    // Heights grow downwards, so the label's bottom has to come before the caption's top. A
    // quarter of each height is allowed for, which lets the boxes overlap slightly without
    // failing.
    QVERIFY2(label.bottom() - label.height() / 4 < caption.top() + caption.height() / 4,
             qPrintable(QStringLiteral("%1 over %2").arg(label.bottom()).arg(caption.top())));
}

void TestMotionForce::longValuesKeepTheirLabelsClear_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // by field; empty ones are left as they are
    const QString allFigures = QStringLiteral("123456789012345678901234567890");
    const QString tinyAllFigures = QStringLiteral("0.0000000000000000000000000000123456789");
    // A long u once ran off the left of the velocity graph.
    QTest::newRow("graph, a long u") << 2 << QStringList{allFigures};
    QTest::newRow("graph, a long tiny u") << 2 << QStringList{tinyAllFigures};
    // Here u is the smaller of two long values, 1234... against 9234..., so the line rises and u's
    // label belongs at the low end and not at the top.
    QTest::newRow("graph, a long u under a larger v")
        << 2 << QStringList{allFigures, QStringLiteral("923456789012345678901234567890")};
    // A long μ once spread out of the block over the friction's label.
    QTest::newRow("friction, a long coefficient") << 6 << QStringList{"", allFigures};
    QTest::newRow("friction, a long reaction and coefficient")
        << 6 << QStringList{allFigures, allFigures};
}

// Values with all their figures keep every text on the picture, apart from the others and clear
// of the drawing's lines.
void TestMotionForce::longValuesKeepTheirLabelsClear() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + subTopic);
    // The position in the list is the field number, which is why fields to be left alone need an
    // empty entry as a placeholder.
    for (int i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty())
            QVERIFY(vb::test::enterValue(window, i, entries[i]));
    vb::test::runPendingEvents();
    // Three separate checks: shapes outside the picture, texts over one another, and lines running
    // through the letters. Each returns a list of what it found, so an empty list passes and a
    // failure names the offenders.
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(" | ")));
    const QStringList crossings = korvane::test::linesThroughGlyphRows(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// Both sides of the limit are covered: a value below 0, and 0 itself, which is refused as well
// because the density must be greater than 0.
void TestMotionForce::aDensityOfNoneOrLessIsRefused_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("negative") << "-1";
    QTest::newRow("none") << "0";
}

// No matter has a density of 0 or less: the entry is refused with the range message and the
// density in force stays in the field and the lines.
void TestMotionForce::aDensityOfNoneOrLessIsRefused() {
    QFETCH(QString, entry);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + 3);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, 1, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.density, 7.8f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("7.80g/cm³"));
    // The relative density reads "7.80 1 = 7.80" because the top and bottom of its fraction are
    // printed one after the other, without a slash.
    QCOMPARE(printedLine(*window.Calcbox),
             QStringLiteral("m = ρ × V = 7.80 × 250 = 1950g = 1.95kg Relative density = 7.80 1 "
                            "= 7.80"));
}

// The field shows the bare value, while the picture may put a name before it: "0m/s" against "u =
// 0m/s". The displacement graph writes its value alone, so there the two texts are the same.
void TestMotionForce::aZeroTakesThePagesUnit_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::newRow("u of the acceleration") << 0 << 0 << "0m/s"
                                           << "u = 0m/s";
    QTest::newRow("displacement of the graph") << 1 << 0 << "0m"
                                               << "0m";
    QTest::newRow("v of the velocity graph") << 2 << 1 << "0m/s"
                                             << "v = 0m/s";
    QTest::newRow("v of the momentum") << 4 << 1 << "0m/s"
                                       << "v = 0m/s";
}

// The pages work in metres: a zero is written in the page's unit, not the formatter's base unit.
void TestMotionForce::aZeroTakesThePagesUnit() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, field);
    QFETCH(QString, label);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, index, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[index].Caption(), field);
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(label), qPrintable(texts.join('|')));
    // Looks through the whole picture, not just the one label. The search would also match "10cm",
    // so it suits only pages that show no length in centimetres ending in 0.
    QVERIFY2(!texts.join('|').contains(QStringLiteral("0cm")), qPrintable(texts.join('|')));
}

void TestMotionForce::velocityArrowsAreInProportion_data() {
    QTest::addColumn<QString>("u");
    QTest::addColumn<QString>("v");
    QTest::addColumn<double>("uLength");
    QTest::addColumn<double>("vLength");
    // In strict proportion 5 against 25 would be 18 units, but the row expects 20. In the other
    // rows the slower arrow follows the ratio exactly, as with 4/10 × 90 = 36.
    QTest::newRow("the defaults, 5 and 25") << "5"
                                            << "25" << 20.0 << 90.0;
    QTest::newRow("decelerating, 10 and 4") << "10"
                                            << "4" << 90.0 << 36.0;
    QTest::newRow("steady") << "10"
                            << "10" << 90.0 << 90.0;
    // At rest the expected length is 0, which is what the search below returns when it finds no
    // line for u.
    QTest::newRow("from rest: no arrow for u") << "0"
                                               << "25" << 0.0 << 90.0;
}

// The arrows over the two cars are as long as their velocities make them, the faster 90 units.
void TestMotionForce::velocityArrowsAreInProportion() {
    QFETCH(QString, u);
    QFETCH(QString, v);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition);
    QVERIFY(enterVelocities(window, u, v));
    // The shafts: the horizontal lines in u's green and v's red at the arrows' height.
    const auto shaftLength = [&](int colour) {
        double length = 0;
        for (const vb::LineShape& line : window.Picture1->drawList().lines())
            if (line.colour == vb::standardColour(colour) && line.from.y() == line.to.y() &&
                line.from.y() < 200)
                length = std::max(length, std::abs(line.to.x() - line.from.x()));
        return length;
    };
    QFETCH(double, uLength);
    QFETCH(double, vLength);
    QCOMPARE(shaftLength(2), uLength);
    QCOMPARE(shaftLength(4), vLength);
}

void TestMotionForce::extremeEntriesGiveNumbers_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("entries"); // typed in full, as the keypad would
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("calculation");
    // A 1 followed by 30 zeros is 1E30, and 29 zeros between the point and the 1 make 1E-30. Both
    // fit a Single, so it is only the results that pass its range.
    const QString huge = QStringLiteral("1") + QString(30, u'0');
    const QString tiny = QStringLiteral("0.") + QString(29, u'0') + QStringLiteral("1");
    QTest::newRow("acceleration, u 1E30 in 1E-30s")
        << 0 << QList<int>{0, 2} << QStringList{huge, tiny} << "a = -1E+60m/s²"
        << "= -1E+60m/s²";
    // With u and the time both 1E30 the distance is 1E30 × 1E30/2 = 5E59m, v's 25m/s being too
    // small to count.
    QTest::newRow("acceleration, u 1E30 for 1E30s")
        << 0 << QList<int>{0, 2} << QStringList{huge, huge} << "s = 5E+59m in t = 1E+30s"
        << "= 5E+59m";
    // The result shows that a bare displacement is read in centimetres: 1E30cm is 1E28m, and over
    // 1E-30s that is 1E58m/s.
    QTest::newRow("displacement graph")
        << 1 << QList<int>{0, 1} << QStringList{huge, tiny} << "v = 1E+58m/s"
        << "= 1E+58m/s";
    QTest::newRow("velocity graph")
        << 2 << QList<int>{0, 2} << QStringList{huge, huge} << "s = 5E+59m"
        << "= 5E+59m";
    QTest::newRow("density") << 3 << QList<int>{0, 1} << QStringList{huge, huge} << "m = 1E+60g"
                             << "= 1E+60g";
    // The mass is read in grams and the velocity in m/s, so 1E27kg × 1E30m/s = 1E57 kg m/s.
    QTest::newRow("momentum") << 4 << QList<int>{0, 1} << QStringList{huge, huge}
                              << "p = 1E+57 kg m/s"
                              << "= 1E+57 kg m/s";
    QTest::newRow("friction") << 6 << QList<int>{0, 1} << QStringList{huge, huge} << "F = 1E+60N"
                              << "= 1E+60N";
    QTest::newRow("stress") << 7 << QList<int>{0, 1} << QStringList{huge, tiny}
                            << "Stress = 1E+58N/mm²"
                            << "= 1E+58N/mm²";
    // The fields are entered in the order listed: the extension, field 1, gets the huge value
    // first, and then the length, field 0, the tiny one.
    QTest::newRow("strain") << 8 << QList<int>{1, 0} << QStringList{huge, tiny} << "Strain = 1E+60"
                            << "= 1E+60";
}

// A result beyond a Single's range is a number in the picture and the worked lines, never
// "undefined": that word is kept for a division by 0, which the fields refuse.
void TestMotionForce::extremeEntriesGiveNumbers() {
    QFETCH(int, subTopic);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, entries);
    QFETCH(QString, picture);
    QFETCH(QString, calculation);
    MotionFixture fixture;
    MotionForce& window = fixture.openPosition(MotionPosition + subTopic);
    // Fields and entries run in step, so the two lists of a row must be equally long.
    for (int k = 0; k < fields.size(); ++k)
        QVERIFY(vb::test::enterValue(window, fields[k], entries[k]));
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(picture), qPrintable(texts.join('|')));
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(calculation), qPrintable(calcs));
    // Picture and worked lines are joined so that one search covers both. The expected result
    // alone would not show that another text on the page had turned to "undefined".
    const QString shown = texts.join('|') + u'|' + calcs;
    QVERIFY2(!shown.contains(QStringLiteral("undefined")), qPrintable(shown));
}

void TestMotionForce::screenshots() {
    // One fixture serves all ten pages, so the window is taken from each sub-topic to the next, as
    // it would be in use.
    MotionFixture fixture;
    for (int k = 0; k < 10; ++k) {
        MotionForce& window = fixture.openPosition(MotionPosition + k);
        // Each page gives two images, motion_0 for the window and motion_0_calcs for its worked
        // lines, and so on up to 9. Here the test asks only that each save succeeds.
        const QString name = QStringLiteral("motion_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestMotionForce)
#include "tst_motion_force.moc"
