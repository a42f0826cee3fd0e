// The topic windows' drawing calls: each draws what its procedure draws, with the style's
// colour, size and weight, and a failing call is skipped on its own while the next one draws.
#include "common/drawing/segment_chain.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

using namespace drawing_test;

namespace {

// A window's own drawing procedure, reached by a member-function pointer.
struct LostText {
    void draw(std::int16_t x) const { PrintText(x, 10, QStringLiteral("lost"), Black, 8, 0, 0); }
};

} // namespace

class TestSketch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textTakesTheStyle_data();
    void textTakesTheStyle();
    void aFailingCallIsSkippedAndTheNextDraws_data();
    void aFailingCallIsSkippedAndTheNextDraws();
    void workedLinePrintsTheFractionThenTheRest();
    void workedLineWithoutFractionIsOneText();
    void afterLastAddsTheGap();
    void workedLinesStandOneUnderAnother();
    void segmentChainJoinsWholeSteps();
};

void TestSketch::textTakesTheStyle_data() {
    QTest::addColumn<TextStyle>("style");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("plain") << plainText(Red, 10) << false << false;
    QTest::newRow("bold") << boldText(Blue) << true << false;
    QTest::newRow("underlined") << underlinedText(Green) << false << true;
    QTest::newRow("bold and underlined") << boldUnderlinedText(Black, 12) << true << true;
}

void TestSketch::textTakesTheStyle() {
    QFETCH(TextStyle, style);
    QFETCH(bool, bold);
    QFETCH(bool, underlined);
    DrawingFixture fixture;
    draw::text(40, 50, QStringLiteral("V = 9V"), style);
    // The same text through the procedure itself, for comparison.
    std::int16_t boldFlag = bold ? -1 : 0;
    PrintText(40, 80, QStringLiteral("V = 9V"), style.colour, style.size, boldFlag,
              underlined ? 1 : 0);
    const auto texts = fixture.picture().drawList().texts();
    QCOMPARE(texts.size(), std::size_t{2});
    QCOMPARE(texts[0].text, texts[1].text);
    QCOMPARE(texts[0].font.bold, bold);
    QCOMPARE(texts[0].font.underline, underlined);
    QCOMPARE(texts[0].font.size, texts[1].font.size);
    QCOMPARE(texts[0].colour, texts[1].colour);
    QCOMPARE(texts[0].topLeft.x(), texts[1].topLeft.x());
}

void TestSketch::aFailingCallIsSkippedAndTheNextDraws_data() {
    QTest::addColumn<int>("failing");
    QTest::newRow("text") << 0;
    QTest::newRow("fraction") << 1;
    QTest::newRow("line") << 2;
    QTest::newRow("macro") << 3;
    QTest::newRow("symbol by step") << 4;
    QTest::newRow("rich text") << 5;
    QTest::newRow("root fraction") << 6;
    QTest::newRow("reciprocal sum") << 7;
    QTest::newRow("member procedure by step") << 8;
}

// X beyond 16 bits once the shift is added is error 6 inside the procedure; the call is
// skipped, the drawing goes on with the shift put back.
void TestSketch::aFailingCallIsSkippedAndTheNextDraws() {
    QFETCH(int, failing);
    DrawingFixture fixture;
    XOffset = 32000;
    switch (failing) {
    case 0:
        draw::text(2000, 10, QStringLiteral("lost"), RemarkText);
        break;
    case 1:
        draw::fraction(2000, 10, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("R"),
                       RemarkText);
        break;
    case 2:
        draw::line(0, 2000, 10, 0, 10, 10, Black);
        break;
    case 3:
        draw::macro(2000, 10, QStringLiteral("R10"));
        break;
    case 4:
        draw::step(DrawResistorV, 2000, 10, QString(), Red, 0.0f);
        break;
    case 5:
        draw::richText(2000, 10, QStringLiteral("Vsub(TH)"), RemarkText);
        break;
    case 6:
        draw::rootFraction(2000, 10, QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("R"),
                           RemarkText);
        break;
    case 7:
        draw::reciprocalSum(2000, 10, QStringLiteral("R"), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("3"), RemarkText);
        break;
    default: {
        const LostText procedure;
        draw::step(&LostText::draw, &procedure, std::int16_t{2000});
        break;
    }
    }
    XOffset = 0;
    draw::text(20, 30, QStringLiteral("next"), RemarkText);
    QCOMPARE(fixture.picture().drawList().printedTexts().last(), QStringLiteral("next"));
    QVERIFY(!fixture.picture().drawList().printedTexts().contains(QStringLiteral("lost")));
}

void TestSketch::workedLinePrintsTheFractionThenTheRest() {
    DrawingFixture fixture;
    const WorkedLine line{QStringLiteral("I"), QStringLiteral("9"), QStringLiteral("4700"),
                          QStringLiteral("= 0.002 = 1.91mA")};
    draw::workedLine(10, 30, line, CalculationText, 12);
    const auto texts = fixture.picture().drawList().texts();
    QVERIFY(texts.size() >= 4);
    const auto& rest = texts.back();
    QCOMPARE(rest.text, QStringLiteral("= 0.002 = 1.91mA"));
    double fractionEnd = 0;
    for (std::size_t k = 0; k + 1 < texts.size(); ++k)
        fractionEnd = std::max(fractionEnd, texts[k].topLeft.x() + texts[k].width);
    // The rest starts a gap of 12 after where the fraction ended, to the rounding of a unit.
    QVERIFY2(qAbs(rest.topLeft.x() - (fractionEnd + 12)) <= 1.0,
             qPrintable(QStringLiteral("%1 vs %2").arg(rest.topLeft.x()).arg(fractionEnd)));
}

void TestSketch::workedLineWithoutFractionIsOneText() {
    DrawingFixture fixture;
    draw::workedLine(10, 30, WorkedLine{.text = QStringLiteral("Total R = 14.70k")},
                     CalculationText);
    QCOMPARE(fixture.picture().drawList().printedTexts(),
             QStringList(QStringLiteral("Total R = 14.70k")));
}

void TestSketch::afterLastAddsTheGap() {
    DrawingFixture fixture;
    draw::text(10, 10, QStringLiteral("R = 4.70k"), RemarkText);
    const double end = fixture.picture().CurrentX();
    QCOMPARE(draw::afterLast(20), static_cast<std::int16_t>(std::lround(end + 20)));
}

void TestSketch::workedLinesStandOneUnderAnother() {
    DrawingFixture fixture;
    const QList<WorkedLine> lines{{.text = QStringLiteral("one")},
                                  {.text = QStringLiteral("two")},
                                  {.text = QStringLiteral("three")}};
    draw::workedLines(10, 25, lines, CalculationText, 30);
    const auto texts = fixture.picture().drawList().texts();
    QCOMPARE(texts.size(), std::size_t{3});
    QCOMPARE(texts[2].text, QStringLiteral("three"));
    QCOMPARE(texts[1].topLeft.y() - texts[0].topLeft.y(), 30.0);
    QCOMPARE(texts[2].topLeft.y() - texts[1].topLeft.y(), 30.0);
    QCOMPARE(texts[2].topLeft.x(), texts[0].topLeft.x());
}

void TestSketch::segmentChainJoinsWholeSteps() {
    DrawingFixture fixture;
    XOffset = 10;
    // Three steps half a unit wide: three segments, each starting where the last one ended.
    draw::segmentChain(
        3, [](int i) { return QPointF(100 + i / 2.0, 120 - i); }, Red);
    const auto lines = fixture.picture().drawList().lines();
    QCOMPARE(lines.size(), std::size_t{3});
    QCOMPARE(describe(lines[0]).section(' ', 0, 0), QStringLiteral("L(110,120)-(110.5,119)"));
    for (std::size_t i = 1; i < lines.size(); ++i)
        QCOMPARE(lines[i].from, lines[i - 1].to);
    QCOMPARE(point(lines[2].to), QStringLiteral("(111.5,117)"));
}

KORVANE_TEST_MAIN(TestSketch)
#include "tst_sketch.moc"
