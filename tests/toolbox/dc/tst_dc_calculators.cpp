// The DC calculators opened as their menu items open them and worked through the real
// value-entry dialog: the family's steps on each, each calculation's example with its worked
// line, cleared by an option click, and screenshots of every calculation.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/dc/TB_CurrentDiv.h"
#include "toolbox/dc/TB_DCpower.h"
#include "toolbox/dc/TB_Kirchhoffs.h"
#include "toolbox/dc/TB_OhmsLaw.h"
#include "toolbox/dc/TB_ParallelC.h"
#include "toolbox/dc/TB_ParallelR.h"
#include "toolbox/dc/TB_PrefRvalues.h"
#include "toolbox/dc/TB_ResistorColourCodes.h"
#include "toolbox/dc/TB_SeriesR.h"
#include "toolbox/dc/TB_Shunts.h"
#include "toolbox/dc/TB_StarDelta.h"
#include "toolbox/dc/TB_VoltsDiv.h"
#include "toolbox/dc/TB_Wheatstone.h"
#include "toolbox/dc/TB_WorkingVIR.h"

#include <QComboBox>
#include <QTest>
#include <cmath>
#include <variant>
#include <vector>

using korvane::test::chooseCount;
using korvane::test::chooseOption;
using korvane::test::clickFormatting;
using korvane::test::clickTest;
using korvane::test::fieldText;
using korvane::test::resultName;
using korvane::test::resultValue;

namespace {

struct Entry {
    int index;
    QString keys;
    QString unit = {};
};

// Keys starting with "-" are the magnitude typed, then the keypad's sign key.
bool enterAll(CalculatorWindow& window, const QList<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!entry.keys.startsWith(QLatin1Char('-'))) {
            if (!vb::test::enterValue(window, entry.index, entry.keys, entry.unit))
                return false;
            continue;
        }
        if (vb::test::clickValueButton(window, entry.index) == nullptr ||
            !vb::test::typeKeys(entry.keys.mid(1)) || !vb::test::pressKeypad(QStringLiteral("-")) ||
            (!entry.unit.isEmpty() && !vb::test::pressUnit(entry.unit)) || !vb::test::confirm())
            return false;
        vb::test::runPendingEvents();
    }
    return true;
}

// The texts the note area shows: those drawn and not painted over by a filled box since (the
// area and the worked line's strip are cleared that way).
QStringList visibleTexts(const vb::PictureBox& picture) {
    std::vector<vb::TextShape> shown;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        if (const auto* text = std::get_if<vb::TextShape>(&entry.shape)) {
            shown.push_back(*text);
        } else if (const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
                   box != nullptr && box->filledWithLineColour) {
            const QRectF area = QRectF(box->corner1, box->corner2).normalized();
            std::erase_if(shown, [&](const vb::TextShape& covered) {
                return area.contains(covered.topLeft);
            });
        }
    }
    QStringList texts;
    for (const vb::TextShape& text : shown)
        texts.append(text.text);
    return texts;
}

// The worked line is the last text the note area shows.
QString lastNoteText(const CalculatorWindow& window) {
    const QStringList texts = visibleTexts(*window.Picture1);
    return texts.isEmpty() ? QString() : texts.last();
}

// One calculation of a member: the option, its entries, the value shown in `row` and the
// worked line drawn under the formula.
struct Calculation {
    int option;
    QList<Entry> entries;
    int row;
    QString value;
    QString line;
};

// Right after opening: "Result" names, empty values, the notice; Test shows the example, then
// the notice. Each calculation chosen and entered: its value and worked line; full precision
// twice gives the same text again; choosing another calculation, where there is one, empties
// fields, values and the worked line.
template <typename Window>
void checkCalculations(const QList<Calculation>& calculations) {
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    for (int i = 0; i < window.Resultsbox.Count(); ++i) {
        QCOMPARE(resultName(window, i), QStringLiteral("Result"));
        QCOMPARE(resultValue(window, i), QString());
    }
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), window.options().front().example);
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    for (const Calculation& calculation : calculations) {
        chooseOption(window, calculation.option);
        QVERIFY(enterAll(window, calculation.entries));
        QCOMPARE(resultValue(window, calculation.row), calculation.value);
        QCOMPARE(lastNoteText(window), calculation.line);
        clickFormatting(window);
        clickFormatting(window);
        QCOMPARE(resultValue(window, calculation.row), calculation.value);
        if (window.SelectOption.Count() < 2)
            continue;
        chooseOption(window, (calculation.option + 1) % window.SelectOption.Count());
        for (int i = 0; i < window.InputLabel.Count(); ++i)
            QCOMPARE(fieldText(window, i), QString());
        for (int i = 0; i < window.Resultvalue.Count(); ++i)
            QCOMPARE(resultValue(window, i), QString());
        QVERIFY(!visibleTexts(*window.Picture1).contains(calculation.line));
    }
}

template <typename Window>
void saveEveryOption(const QString& name) {
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    for (int k = 0; k < window.SelectOption.Count(); ++k) {
        chooseOption(window, k);
        QVERIFY(saveScreenshot(window, QStringLiteral("%1-%2").arg(name).arg(k)));
    }
}

// Chooses item `item` of band list `band` as a user picks it from the drop-down list.
void chooseBand(TB_ResistorColourCodes& window, int band, int item) {
    auto* box = window.Band[band].findChild<QComboBox*>();
    box->setCurrentIndex(item);
    box->activated(item);
    vb::test::runPendingEvents();
}

// The first printing of `upper` (the upper fraction's denominator) and the last of `lower`
// (the lower fraction's numerator) stand at least a third of a line apart, ink to ink.
void checkFractionsApart(const CalculatorWindow& window, const QString& upper,
                         const QString& lower) {
    const QList<QRectF> uppers = korvane::test::textInks(*window.Picture1, upper);
    const std::optional<QRectF> below = korvane::test::textInk(*window.Picture1, lower);
    QVERIFY(!uppers.isEmpty() && below.has_value());
    const QRectF above = uppers.first();
    QVERIFY(above.bottom() < below->top());
    const double lineHeight = above.height();
    QVERIFY2(below->top() - above.bottom() >= lineHeight / 3,
             qPrintable(QStringLiteral("%1 pixels apart, a line %2")
                            .arg(below->top() - above.bottom())
                            .arg(lineHeight)));
}

} // namespace

class TestDcCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ohmsLaw();
    void power();
    void kirchhoff();
    void dividersAndBridge();
    void workingValues();
    void starDelta();
    void starDeltaRowsStayInsideThePicture_data();
    void starDeltaRowsStayInsideThePicture();
    void shunts();
    void preferredValues();
    void lists_data();
    void lists();
    void listWorkedLineFollowsTheCount();
    void countBelowTheEntriesShowsNoResult_data();
    void countBelowTheEntriesShowsNoResult();
    void colourCode();
    void workedLineStaysInsideTheNoteArea();
    void screenshots();
};

void TestDcCalculators::ohmsLaw() {
    checkCalculations<TB_OhmsLaw>({
        {0, {{0, "12"}, {1, "4.7", "kOhms"}}, 0, "2.55mA", "I = 12V / 4.70k = 2.55mA"},
        {1, {{0, "2.5", "mA"}, {1, "3.3", "kOhms"}}, 0, "8.25V", "V = 2.50mA × 3.30k = 8.25V"},
        {2, {{0, "10"}, {1, "2", "mA"}}, 0, "5k", "R = 10V / 2mA = 5k"},
    });
}

void TestDcCalculators::power() {
    checkCalculations<TB_DCpower>({
        {0, {{0, "12"}, {1, "0.5"}}, 0, "6W", "P = 12V × 500mA = 6W"},
        {1, {{0, "50", "mA"}, {1, "100"}}, 1, "5V", "P = (50mA)² × 100R = 250mW"},
        {2, {{0, "230"}, {1, "1", "kOhms"}}, 1, "230mA", "P = (230V)² / 1k = 52.90W"},
    });
}

void TestDcCalculators::kirchhoff() {
    checkCalculations<TB_Kirchhoffs>({
        {0, {{0, "2"}, {1, "-0.5"}, {2, "1"}}, 0, "2.50A", "I out = 2A + (-500mA) + 1A = 2.50A"},
        {1, {{0, "12"}, {1, "10"}, {2, "5"}}, 0, "-3V", "V3 = 12V - 10V - 5V = -3V"},
    });
    // A negative entry keeps its sign in the field, typed or from the keypad's "-".
    korvane::test::CalculatorFixture<TB_Kirchhoffs> fixture;
    TB_Kirchhoffs& window = fixture.open();
    QVERIFY(enterAll(window, {{1, "-0.5"}}));
    QCOMPARE(window.I2, -0.5);
    QCOMPARE(fieldText(window, 1), QStringLiteral("-500mA"));
    QVERIFY(vb::test::clickValueButton(window, 2) != nullptr);
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::typeKeys(QStringLiteral(".25")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QCOMPARE(window.I3, -0.25);
    // No formula divides by a voltage round the loop: 0V is taken as entered, without a message.
    chooseOption(window, 1);
    vb::test::MessageBoxResponder noBoxes;
    QVERIFY(enterAll(window, {{0, "12"}, {1, "5"}, {2, "0"}}));
    QVERIFY(noBoxes.shown().isEmpty());
    QCOMPARE(window.V2, 0.0);
    QCOMPARE(resultValue(window), QStringLiteral("7V"));
}

void TestDcCalculators::dividersAndBridge() {
    checkCalculations<TB_VoltsDiv>({
        {0,
         {{0, "12"}, {1, "10", "kOhms"}, {2, "4.7", "kOhms"}},
         0,
         "3.84V",
         "Vout = 12V × 4.70k / (10k + 4.70k) = 3.84V"},
    });
    checkCalculations<TB_CurrentDiv>({
        {0,
         {{0, "100", "mA"}, {1, "100"}, {2, "400"}},
         0,
         "80mA",
         "I1 = 100mA × 400R / (100R + 400R) = 80mA"},
        {0,
         {{0, "100", "mA"}, {1, "100"}, {2, "400"}},
         1,
         "20mA",
         "I1 = 100mA × 400R / (100R + 400R) = 80mA"},
    });
    // The two stacked fractions of each divider's note read as two: a gap of at least a third
    // of a line between the upper denominator's ink and the lower numerator's.
    {
        korvane::test::CalculatorFixture<TB_VoltsDiv> fixture;
        checkFractionsApart(fixture.open(), QStringLiteral("R1 + R2"), QStringLiteral("Vin"));
    }
    {
        korvane::test::CalculatorFixture<TB_CurrentDiv> fixture;
        checkFractionsApart(fixture.open(), QStringLiteral("R1 + R2"), QStringLiteral("It × R1"));
    }
    checkCalculations<TB_Wheatstone>({
        {0,
         {{0, "100"}, {1, "1", "kOhms"}, {2, "470"}},
         0,
         "4.70k",
         "Rx = 1k × 470R / 100R = 4.70k"},
    });
}

void TestDcCalculators::workingValues() {
    checkCalculations<TB_WorkingVIR>({
        {0, {{0, "100"}, {1, "0.25"}}, 0, "5V", "V = √(250mW × 100R) = 5V,  I = V / R = 50mA"},
        {0, {{0, "100"}, {1, "0.25"}}, 1, "50mA", "V = √(250mW × 100R) = 5V,  I = V / R = 50mA"},
    });
}

void TestDcCalculators::starDelta() {
    checkCalculations<TB_StarDelta>({
        {0, {{0, "10"}, {1, "10"}, {2, "10"}}, 2, "30R", "Rca = 300R² / 10R = 30R"},
        {1, {{0, "30"}, {1, "30"}, {2, "30"}}, 2, "10R", "Rc = 30R × 30R / 90R = 10R"},
    });
}

void TestDcCalculators::starDeltaRowsStayInsideThePicture_data() {
    QTest::addColumn<float>("fontStep");
    QTest::newRow("standard screen") << 0.0f;
    // A taller screen gives the topic windows larger type; the calculator keeps its own.
    QTest::newRow("large screen") << 3.0f;
    QTest::newRow("largest screen") << 6.0f;
}

// A worked line for each of the three results, all below the drawing and inside the picture.
void TestDcCalculators::starDeltaRowsStayInsideThePicture() {
    QFETCH(float, fontStep);
    korvane::test::CalculatorFixture<TB_StarDelta> fixture;
    const float keptFontStep = FontStep;
    FontStep = fontStep;
    const auto restore = qScopeGuard([keptFontStep] { FontStep = keptFontStep; });
    TB_StarDelta& window = fixture.open();
    QVERIFY(enterAll(window, {{0, "10"}, {1, "20"}, {2, "40"}}));
    const QStringList shown = visibleTexts(*window.Picture1);
    for (const char* line :
         {"Rab = 1400R² / 40R = 35R", "Rbc = 1400R² / 10R = 140R", "Rca = 1400R² / 20R = 70R"})
        QVERIFY2(shown.contains(QString::fromUtf8(line)), line);
    constexpr double StripTop =
        CalculatorWindow::WorkedLineTop - 2 * CalculatorWindow::WorkedLineSpacing;
    double lastRowBottom = StripTop;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (text.topLeft.y() < StripTop) {
            QVERIFY2(text.topLeft.y() + text.height <= StripTop, qPrintable(text.text));
            continue;
        }
        // The rows stand a text height apart, every one inside the note area.
        QVERIFY2(text.topLeft.y() >= std::floor(lastRowBottom), qPrintable(text.text));
        lastRowBottom = text.topLeft.y() + text.height;
        QVERIFY2(lastRowBottom <= window.Picture1->ScaleHeight(), qPrintable(text.text));
        QVERIFY2(text.topLeft.x() + text.width <= window.Picture1->ScaleWidth(),
                 qPrintable(text.text));
    }
}

void TestDcCalculators::shunts() {
    checkCalculations<TB_Shunts>({
        {0,
         {{0, "1", "mA"}, {1, "100"}, {2, "1"}},
         0,
         "0.10R",
         "Rs = 1mA × 100R / (1A - 1mA) = 0.10R"},
        {1, {{0, "1", "mA"}, {1, "100"}, {2, "10"}}, 0, "9.90k", "R = 10V / 1mA - 100R = 9.90k"},
        {2, {{0, "12"}, {1, "11.5"}, {2, "2"}}, 0, "0.25R", "r = (12V - 11.50V) / 2A = 0.25R"},
    });
    korvane::test::CalculatorFixture<TB_Shunts> fixture;
    TB_Shunts& window = fixture.open();
    QVERIFY(enterAll(window, {{0, "1", "mA"}, {1, "100"}, {2, "1", "mA"}}));
    QCOMPARE(resultValue(window), QStringLiteral("none: range equal to Im"));
    // A range below the meter's own: no shunt, and the worked line goes.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0.5"), QStringLiteral("mA")));
    QCOMPARE(resultValue(window), QStringLiteral("none: range below Im"));
    QVERIFY(!visibleTexts(*window.Picture1)
                 .contains(QStringLiteral("Rs = 1mA × 100R / (1mA - 1mA) = undefined")));
    // Painted over, it is gone from the drawing as well.
    QVERIFY(!printedTexts(*window.Picture1)
                 .contains(QStringLiteral("Rs = 1mA × 100R / (1mA - 1mA) = undefined")));
}

void TestDcCalculators::preferredValues() {
    checkCalculations<TB_PrefRvalues>({
        {0, {{0, "5", "kOhms"}}, 0, "4.70k", "5k: nearest E12 value 4.70k, difference -6%"},
        {1, {{0, "5", "kOhms"}}, 0, "5.10k", "5k: nearest E24 value 5.10k, difference 2%"},
    });
}

void TestDcCalculators::lists_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("keys"); // "value unit" for buttons 1, 2, ...
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");
    QTest::newRow("series R") << "TB_SeriesR" << 3 << QStringList{"100", "470", "220"} << "790R"
                              << "R = 100R + 470R + 220R = 790R";
    QTest::newRow("parallel R") << "TB_ParallelR" << 3
                                << QStringList{"1 kOhms", "2 kOhms", "2 kOhms"} << "500R"
                                << "1/R = 1/1k + 1/2k + 1/2k,  R = 500R";
    QTest::newRow("parallel C") << "TB_ParallelC" << 2 << QStringList{"47 nF", "100 nF"} << "147nF"
                                << "C = 47nF + 100nF = 147nF";
}

namespace {

template <typename Window>
void checkList(int count, const QStringList& keys, const QString& value, const QString& line) {
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    QVERIFY(!window.Caption().endsWith(QLatin1Char('.'))); // a title, not a sentence
    chooseCount(window, count);
    for (int i = 0; i < keys.size(); ++i) {
        const QStringList parts = keys[i].split(QLatin1Char(' '));
        QVERIFY(vb::test::enterValue(window, i + 1, parts[0], parts.value(1)));
    }
    QCOMPARE(resultValue(window), value);
    QCOMPARE(lastNoteText(window), line);
}

} // namespace

void TestDcCalculators::lists() {
    QFETCH(QString, member);
    QFETCH(int, count);
    QFETCH(QStringList, keys);
    QFETCH(QString, value);
    QFETCH(QString, line);
    if (member == QLatin1String("TB_SeriesR"))
        checkList<TB_SeriesR>(count, keys, value, line);
    else if (member == QLatin1String("TB_ParallelR"))
        checkList<TB_ParallelR>(count, keys, value, line);
    else
        checkList<TB_ParallelC>(count, keys, value, line);
}

// Fewer values counted: the result and the worked line lose the hidden value, and the line is
// drawn afresh rather than over the old one.
void TestDcCalculators::listWorkedLineFollowsTheCount() {
    korvane::test::CalculatorFixture<TB_SeriesR> fixture;
    TB_SeriesR& window = fixture.open();
    chooseCount(window, 3);
    QVERIFY(enterAll(window, {{1, "100"}, {2, "470"}, {3, "220"}}));
    chooseCount(window, 2);
    QCOMPARE(resultValue(window), QStringLiteral("570R"));
    QCOMPARE(lastNoteText(window), QStringLiteral("R = 100R + 470R = 570R"));
}

void TestDcCalculators::countBelowTheEntriesShowsNoResult_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("unit");
    QTest::newRow("parallel R") << "TB_ParallelR"
                                << "kOhms";
    QTest::newRow("series R") << "TB_SeriesR"
                              << "kOhms";
    QTest::newRow("parallel C") << "TB_ParallelC"
                                << "nF";
}

namespace {

// A value entered in the third pair, then two pairs counted: nothing is counted, so neither
// the result nor the worked line of the hidden value stays; counted again, it comes back.
template <typename Window>
void checkNoResultWhenNothingCounts(const QString& unit) {
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    chooseCount(window, 3);
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("1"), unit));
    QVERIFY(!resultValue(window).isEmpty());
    const QString line = lastNoteText(window);
    QVERIFY(line.contains(QLatin1Char('=')));
    chooseCount(window, 2);
    QCOMPARE(resultName(window), QStringLiteral("Result"));
    QCOMPARE(resultValue(window), QString());
    QVERIFY(!visibleTexts(*window.Picture1).contains(line));
    chooseCount(window, 3);
    QVERIFY(!resultValue(window).isEmpty());
    QCOMPARE(lastNoteText(window), line);
}

} // namespace

void TestDcCalculators::countBelowTheEntriesShowsNoResult() {
    QFETCH(QString, member);
    QFETCH(QString, unit);
    if (member == QLatin1String("TB_ParallelR"))
        checkNoResultWhenNothingCounts<TB_ParallelR>(unit);
    else if (member == QLatin1String("TB_SeriesR"))
        checkNoResultWhenNothingCounts<TB_SeriesR>(unit);
    else
        checkNoResultWhenNothingCounts<TB_ParallelC>(unit);
}

void TestDcCalculators::colourCode() {
    korvane::test::CalculatorFixture<TB_ResistorColourCodes> fixture;
    TB_ResistorColourCodes& window = fixture.open();
    QCOMPARE(window.Caption(), QStringLiteral("Resistor Colour Codes"));
    QCOMPARE(resultValue(window), QString());
    QVERIFY(!window.SelectButton[0].Visible());
    chooseBand(window, 0, 4); // yellow
    chooseBand(window, 1, 7); // violet
    QCOMPARE(resultValue(window), QString());
    chooseBand(window, 2, 2); // red
    QCOMPARE(resultValue(window), QStringLiteral("4.70k"));
    QCOMPARE(resultValue(window, 1), QString());
    QCOMPARE(lastNoteText(window), QStringLiteral("47 × 100 = 4.70k"));
    chooseBand(window, 3, 2); // gold
    // 4935 ohms rounds to nearest: 4.94k.
    QCOMPARE(resultValue(window, 1), QStringLiteral("4.47k to 4.94k"));
    QCOMPARE(lastNoteText(window), QStringLiteral("47 × 100 = 4.70k ±5%"));
    const QStringList texts = visibleTexts(*window.Picture1);
    for (const char* colour : {"Yellow", "Violet", "Red", "Gold"})
        QVERIFY2(texts.contains(QLatin1String(colour)), colour);
    // Another band: the old band's name painted over, the new one shown.
    chooseBand(window, 2, 3); // orange
    QCOMPARE(resultValue(window), QStringLiteral("47k"));
    QVERIFY(visibleTexts(*window.Picture1).contains(QStringLiteral("Orange")));
    QVERIFY(!visibleTexts(*window.Picture1).contains(QStringLiteral("Red")));
}

// Long values still fit: a line too wide for the note area in the smallest legible lettering
// (7 points) takes a second row under the first, each row inside the note area, rather than
// shrinking further or running past the right edge.
void TestDcCalculators::workedLineStaysInsideTheNoteArea() {
    korvane::test::CalculatorFixture<TB_ParallelR> fixture;
    TB_ParallelR& window = fixture.open();
    chooseCount(window, 6);
    QVERIFY(enterAll(window, {{1, "1.5", "kOhms"},
                              {2, "2.2", "kOhms"},
                              {3, "3.3", "kOhms"},
                              {4, "4.7", "kOhms"},
                              {5, "5.6", "kOhms"},
                              {6, "6.8", "kOhms"}}));
    const std::vector<vb::TextShape> rows = korvane::test::workedLineRows(window);
    QCOMPARE(rows.size(), std::size_t{2});
    for (const vb::TextShape& row : rows) {
        const double right = row.topLeft.x() + row.width;
        QVERIFY2(right <= window.Picture1->ScaleWidth(), qPrintable(QString::number(right)));
        QVERIFY(row.topLeft.x() >= 0);
        QVERIFY(row.topLeft.y() + row.height <= window.Picture1->ScaleHeight());
    }
    QVERIFY(rows[1].topLeft.y() >= rows[0].topLeft.y() + rows[0].height);
    QCOMPARE(korvane::test::workedLineText(window),
             QStringLiteral("1/R = 1/1.50k + 1/2.20k + 1/3.30k + 1/4.70k + 1/5.60k + 1/6.80k,  "
                            "R = 509.52R"));
    QCOMPARE(lastNoteText(window), rows[1].text);
}

void TestDcCalculators::screenshots() {
    saveEveryOption<TB_OhmsLaw>(QStringLiteral("TB_OhmsLaw"));
    saveEveryOption<TB_DCpower>(QStringLiteral("TB_DCpower"));
    saveEveryOption<TB_Kirchhoffs>(QStringLiteral("TB_Kirchhoffs"));
    saveEveryOption<TB_Shunts>(QStringLiteral("TB_Shunts"));
    saveEveryOption<TB_StarDelta>(QStringLiteral("TB_StarDelta"));
    saveEveryOption<TB_PrefRvalues>(QStringLiteral("TB_PrefRvalues"));
}

KORVANE_TEST_MAIN(TestDcCalculators)
#include "tst_dc_calculators.moc"
