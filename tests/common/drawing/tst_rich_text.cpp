// Formula printing: the one markup group of a label, fractions and their indents, the
// reciprocal sum, the two roots of a fraction and the square root, with the ends they return.
#include "common/drawing/drawing_target.h"
#include "common/drawing/fraction_layout.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QImage>
#include <QTest>
#include <cmath>

using namespace drawing_test;

// The tests check printing in three ways: against the recorded draw list, against the rendered
// pixels where glyph shapes matter, and against the value returned in the bold argument. That
// argument goes in as the bold flag, 0 or -1, and comes back as a width or an end position, so a
// variable used once must be set again before the next call.
class TestRichText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markup_data();
    void markup();
    void richTextWidthMatchesPrinted();
    void textInkBoxMatchesThePrintedInk_data();
    void textInkBoxMatchesThePrintedInk();
    void fraction_data();
    void fraction();
    void reciprocalSumReturnsBarEnd();
    void fractionBarClearsItsTerms_data();
    void fractionBarClearsItsTerms();
    void reciprocalSumBarsClearTheTerms_data();
    void reciprocalSumBarsClearTheTerms();
    void stackedFractionsStandApart_data();
    void stackedFractionsStandApart();
    void squareRootRadical();
    void rootFraction();
    void rootOverTheDenominator_data();
    void rootOverTheDenominator();
    void overflowStopsWithBlackPen();
};

// The text is split into the part before the group, the group and the rest. At most one group is
// recognised, and a shift of 0 means that none was found.
void TestRichText::markup_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("shift"); // +1 lowered, -1 raised
    QTest::newRow("subscript") << "Vsub(TH)"
                               << "V"
                               << "TH"
                               << "" << 1;
    QTest::newRow("superscript") << "tansup(-1)"
                                 << "tan"
                                 << "-1"
                                 << "" << -1;
    // The search for sub comes first over the whole text, so the earlier sup(2) is left standing
    // as plain characters.
    QTest::newRow("a sub group wins over an earlier sup group") << "Xsup(2)+Ysub(3)"
                                                                << "Xsup(2)+Y"
                                                                << "3"
                                                                << "" << 1;
    // Whatever follows the first group is printed literally, including a second piece of markup.
    QTest::newRow("only the first group") << "Isub(1)sub(2)"
                                          << "I"
                                          << "1"
                                          << "sub(2)" << 1;
    QTest::newRow("text after the group") << "Vsub(out) = 5V"
                                          << "V"
                                          << "out"
                                          << " = 5V" << 1;
    // The group runs from the opening bracket to the first closing one; inner brackets are not
    // matched up.
    QTest::newRow("a ( in the group is text") << "Psub((a)"
                                              << "P"
                                              << "(a"
                                              << "" << 1;
    QTest::newRow("trimmed first") << "  Rsub(T)  "
                                   << "R"
                                   << "T"
                                   << "" << 1;
    // With no group found the whole text is the leading part, printed in one piece at the normal
    // size.
    QTest::newRow("markup words are case-sensitive") << "VSUB(TH)"
                                                     << "VSUB(TH)"
                                                     << ""
                                                     << "" << 0;
    QTest::newRow("an unclosed group runs to the end") << "Asub(xy"
                                                       << "A"
                                                       << "xy"
                                                       << "" << 1;
}

void TestRichText::markup() {
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(QString, group);
    QFETCH(QString, after);
    QFETCH(int, shift);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = 10;
    YScale = 1.28f;
    // Goes in as 0 for plain type and comes back as the label's width.
    std::int16_t bold = 0;
    PrintRichText(100, 50, text, 4, 8, bold);

    const double x = 110;
    const double y = 64; // 50 x 1.28
    // Ordinary text is printed one point above the size passed, 8 + 1 = 9, and the group at the
    // size itself.
    const int beforeWidth = printedWidth(picture, before, 9);
    const int groupWidth = printedWidth(picture, group, 8);
    QStringList expected;
    if (!before.isEmpty())
        expected << "T" + point({x, y}) + " '" + before + "' #800000 9pt";
    // The shift is a quarter of the size, scaled with the rows: 0.25 x 8 x 1.28 = 2.56. A
    // subscript is therefore at 66.56 and a superscript at 61.44. An empty group prints nothing,
    // so no shape is expected for it.
    if (!group.isEmpty())
        expected << "T" + point({x + beforeWidth, y + shift * 0.25 * 8 * 1.28f}) + " '" + group +
                        "' #800000 8pt";
    // The rest starts after the group's width at 8 points, the width really printed, and not after
    // the wider one that is returned.
    if (!after.isEmpty())
        expected << "T" + point({x + beforeWidth + groupWidth, y}) + " '" + after + "' #800000 9pt";
    QCOMPARE(shapes(picture), expected);
    // the width at the normal size, group included: a little more than was printed
    const double normalWidth =
        textWidth(picture, before, 9) + textWidth(picture, group, 9) + textWidth(picture, after, 9);
    // The parts are added up unrounded and rounded once, halves to even, as rounding each part
    // could be a unit out.
    QCOMPARE(bold, static_cast<int>(std::nearbyint(normalWidth)));
    // The current point follows the returned width, so text printed next starts slightly to the
    // right of the last glyph when there is a group.
    QCOMPARE(picture.CurrentX(), x + bold);
    QCOMPARE(picture.ForeColor(), vb::rgb(0, 0, 0));
}

void TestRichText::richTextWidthMatchesPrinted() {
    DrawingFixture fixture;
    FontStep = 2;
    const QString label = "Isub(L) = 12.5mA";
    // Bold type is asked for with -1, the same flag that goes into the printing call below; the
    // two widths could not be expected to agree otherwise.
    const std::int16_t measured = RichTextWidth(label, 8, -1);
    // Checked before printing, since the draw list would not be empty afterwards.
    QVERIFY(fixture.picture().drawList().isEmpty()); // measuring prints nothing
    std::int16_t printed = -1;
    PrintRichText(0, 0, label, 0, 8, printed);
    QCOMPARE(measured, printed);
    QVERIFY(measured > 0);
}

// Alignment 0 puts the left edge of the text at x and 1 the right edge. The letters cover a
// descender, which moves the bottom of the box, and a capital without one.
void TestRichText::textInkBoxMatchesThePrintedInk_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::newRow("bold label, left edge at x") << "Minor segment " << true << 0;
    QTest::newRow("bold label, right edge at x") << "Minor segment " << true << 1;
    QTest::newRow("plain letter with a descender") << "gy" << false << 0;
    QTest::newRow("plain capital, right edge at x") << "B" << false << 1;
}

// The box is where the glyphs land once printed, to a pixel, and measuring it prints nothing.
void TestRichText::textInkBoxMatchesThePrintedInk() {
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    DrawingFixture fixture;
    constexpr std::int16_t X = 300;
    constexpr std::int16_t Y = 150;
    const QRectF box = TextInkBox(X, Y, text, 8, bold, static_cast<std::int16_t>(alignment));
    QVERIFY(fixture.picture().drawList().isEmpty());
    // The printing call has to match the alignment that was measured, as the two alignments are
    // printed by different functions.
    if (alignment == 1)
        PrintTextRight(X, Y, text, 0, 8, bold ? -1 : 0);
    else
        PrintText(X, Y, text, 0, 8, bold ? -1 : 0, 0);
    const QImage image = fixture.picture().toImage();
    // Starts out null, and uniting a null rectangle with a pixel gives that pixel, so the first
    // dark pixel sets the box and later ones widen it.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Dark means a grey value under 200, which leaves out the faintest edge pixels of
            // smoothed glyphs.
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Without any ink the comparisons below would be made against a null rectangle and say nothing
    // about the glyphs.
    QVERIFY(!ink.isEmpty());
    const QString shown = QStringLiteral("measured %1,%2 to %3,%4; printed %5,%6 to %7,%8")
                              .arg(box.left())
                              .arg(box.top())
                              .arg(box.right())
                              .arg(box.bottom())
                              .arg(ink.left())
                              .arg(ink.top())
                              .arg(ink.right() + 1)
                              .arg(ink.bottom() + 1);
    QVERIFY2(std::abs(box.left() - ink.left()) <= 1.5, qPrintable(shown));
    // QRect::right() is the last column inside, while QRectF::right() is the edge beyond it. A
    // single pixel at column 10 has right() 10 but its edge is at 11, hence the + 1 here and for
    // the bottom.
    QVERIFY2(std::abs(box.right() - (ink.right() + 1)) <= 1.5, qPrintable(shown));
    QVERIFY2(std::abs(box.top() - ink.top()) <= 1.5, qPrintable(shown));
    QVERIFY2(std::abs(box.bottom() - (ink.bottom() + 1)) <= 1.5, qPrintable(shown));
}

void TestRichText::fraction_data() {
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("den");
    QTest::addColumn<int>("equals");
    QTest::addColumn<double>("fontStep");
    QTest::addColumn<double>("yScale");
    QTest::newRow("narrow numerator: indented, bar as wide as the denominator")
        << "1"
        << "3300" << -1 << 0.0 << 1.0;
    QTest::newRow("wide numerator: denominator indented") << "1000"
                                                          << "2" << -1 << 0.0 << 1.0;
    QTest::newRow("equal widths: no indent") << "47"
                                             << "47" << 0 << 0.0 << 1.0;
    // k is 8 - 3 / 2 = 6.5, which rounds to the even 6; rounding upwards would move both the bar
    // and the row by one.
    QTest::newRow("font step 3: k = 8 - 1.5, halves to even") << "1"
                                                              << "22" << -1 << 3.0 << 1.0;
    // The row to test is (200 + 8 - 1) x 1.28 = 264.96: k is added before scaling, so it is
    // stretched together with Y.
    QTest::newRow("YScale stretches the rows, not the gap between them")
        << "1"
        << "22" << -1 << 0.0 << 1.28;
}

void TestRichText::fraction() {
    QFETCH(QString, num);
    QFETCH(QString, den);
    QFETCH(int, equals);
    QFETCH(double, fontStep);
    QFETCH(double, yScale);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    FontStep = static_cast<float>(fontStep);
    YScale = static_cast<float>(yScale);
    const float scale = YScale;
    const double points = 9 + fontStep;
    // Measured first: the width is where the printed fraction ends, less its X.
    const std::int16_t measured =
        FractionWidth(8, "R", static_cast<std::int16_t>(equals), num, den, 0);
    QVERIFY(picture.drawList().isEmpty());
    std::int16_t bold = 0;
    PrintFraction(100, 200, 8, "R", 1, static_cast<std::int16_t>(equals), num, den, bold);
    QCOMPARE(measured, bold - 100);

    const QString label = equals != 0 ? "R =" : "R"; // trimmed: the blank never counts
    const int labelWidth = printedWidth(picture, label, points);
    // The gap after the label, also used to lower the row of the bar. It shrinks by half the font
    // step: 8 at step 0, 6 at step 3.
    const int k = static_cast<int>(std::nearbyint(8 - std::nearbyint(fontStep) / 2));
    const int base = 200 + k;
    const int start = 100 + labelWidth + k;
    const int wN = printedWidth(picture, num, points);
    const int wD = printedWidth(picture, den, points);
    // The bar is as wide as the wider term, and the narrower one is centred on it by an indent of
    // half the difference. Widths of 6 and 24 give a bar of 24 and a numerator indent of 9. Equal
    // widths take the first branch below and give 0.
    const int bar = std::max(wN, wD);
    const int numIndent = wN > wD ? 0 : static_cast<int>(std::nearbyint((wD - wN) / 2.0));
    const int denIndent = wN > wD ? static_cast<int>(std::nearbyint((wN - wD) / 2.0)) : 0;
    // The qualified name is needed because the local QString num hides the formatting function of
    // the same name.
    const QString pt = " #000080 " + drawing_test::num(points) + "pt";
    const QStringList expected{"T" + point({100, std::nearbyint(200 * scale)}) + " '" + label +
                                   "'" + pt,
                               "L" + point({double(start), (base - 1) * scale}) + "-" +
                                   point({double(start + bar), (base - 1) * scale}) + " #000080"};
    // The label and the bar are recorded before the two terms, so the first two shapes can be
    // compared in full; the heights of the terms depend on their glyphs and are only bounded
    // below.
    QCOMPARE(shapes(picture).mid(0, 2), expected);
    // The terms stand over and under the bar, where their glyphs clear it
    // (fractionBarClearsItsTerms).
    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    QCOMPARE(texts.size(), std::size_t{3});
    QCOMPARE(texts[1].text, num);
    QCOMPARE(texts[1].topLeft.x(), double(start + numIndent));
    QVERIFY(texts[1].topLeft.y() < (base - 1) * scale);
    QCOMPARE(texts[2].text, den);
    QCOMPARE(texts[2].topLeft.x(), double(start + denIndent));
    // Compared with the numerator and not with the bar, because a text's top includes the blank
    // space above its letters and may lie higher than the bar.
    QVERIFY(texts[2].topLeft.y() > texts[1].topLeft.y());
    // The value returned is a position and not a width, which is why 100 was taken off when
    // comparing it with FractionWidth.
    QCOMPARE(bold, start + bar); // the end of the fraction, caller's frame
    QCOMPARE(picture.CurrentX(), double(start + bar));
}

void TestRichText::reciprocalSumReturnsBarEnd() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = 20;
    std::int16_t bold = 0;
    PrintReciprocalSum(50, 200, 8, "Rsub(T)", 0, 0, "100", "220", "4.70k", bold);

    const int h = lineHeight(picture, 9);
    // The subscript T is counted at 9 points although it prints at 8, as PrintRichText does when
    // it returns a label's width.
    const int labelWidth = std::nearbyint(textWidth(picture, "R", 9) + textWidth(picture, "T", 9) +
                                          textWidth(picture, " =", 9));
    const int e = 50 + labelWidth;
    const int k = 8;
    // each fraction ends at its start + its label + k + its bar; the next starts 10 later
    int end = e;
    const QStringList dens{"100", "220", "4.70k"};
    // Follows the row as it is printed: the first fraction has no plus sign, and the others start
    // 10 after the previous end and carry a plus before their gap k.
    for (int i = 0; i < 3; ++i) {
        const int start = i == 0 ? e : end + 10;
        const int plus = i == 0 ? 0 : printedWidth(picture, "+", 9);
        end = start + plus + k +
              std::max(printedWidth(picture, "1", 9), printedWidth(picture, dens[i], 9));
    }
    // Measured from the end of the label to the end of the third bar; both the long bar and the
    // big numerator are placed from this span.
    const int span = end - e;
    // The end returned includes XOffset, so it is in the picture's frame: with e = 90, h = 16 and
    // a span of 150 it would be 90 + 8 + 150 + 20 = 268.
    QCOMPARE(bold, static_cast<int>(std::nearbyint(e + h / 2.0 + span + XOffset)));
    // the long bar over the three fractions, at most half a line above their row (higher
    // where their numerators reach: reciprocalSumBarsClearTheTerms)
    const vb::LineShape longBar = picture.drawList().lines().back();
    QCOMPARE(longBar.from.x(), e + h / 2.0 + XOffset);
    QCOMPARE(longBar.to.x(), e + h / 2.0 + XOffset + span);
    QCOMPARE(longBar.from.y(), longBar.to.y());
    QVERIFY(longBar.from.y() <= 200 - h / 2.0);
    // the big numerator starts at the middle of the span, above the long bar
    const QStringList texts = picture.drawList().printedTexts();
    QCOMPARE(texts.first(), "R");
    QCOMPARE(texts.last(), "1");
    const vb::TextShape bigOne = picture.drawList().texts().back();
    // The middle is rounded before XOffset is added: e = 90 and a span of 101 give 140.5, so 140,
    // and then 160.
    QCOMPARE(bigOne.topLeft.x(), std::nearbyint(e + span / 2.0) + XOffset);
    QVERIFY(bigOne.topLeft.y() < longBar.from.y());
}

namespace {

// Rows of a picture with ink in the columns from `left` to `right`.
bool rowHasInk(const QImage& image, int row, int left, int right) {
    // Both end columns are included and are limited to the image. The row is used as given, so
    // callers must pick one inside the image. A range with no columns counts as having no ink.
    for (int x = std::max(0, left); x <= std::min(right, image.width() - 1); ++x) {
        if (qGray(image.pixel(x, row)) < 200)
            return true;
    }
    return false;
}

// How many ink-free rows part a bar (a horizontal line of the draw list) from the ink above
// it and below it, counted over the bar's columns, and whether there is ink on both sides
// within `reach` rows.
struct Clearance {
    // The count stops at the first row with ink. When no ink is found it equals the full reach, so
    // it means something only together with the matching ink flag.
    int above = 0;
    int below = 0;
    bool inkAbove = false;
    bool inkBelow = false;
};

Clearance clearanceOf(const QImage& image, const vb::LineShape& bar, int reach) {
    const int row = static_cast<int>(std::lround(bar.from.y())); // the row the pen snaps to
    // Takes only columns lying wholly under the bar, so that a neighbouring glyph at a fractional
    // edge is not counted. A bar from 120.4 to 140.6 gives columns 121 to 139.
    const int left = static_cast<int>(std::ceil(bar.from.x()));
    const int right = static_cast<int>(std::floor(bar.to.x())) - 1;
    Clearance clearance;
    // Walks away from the bar, leaving out the bar's own row, which is ink itself. With ink three
    // rows up, the two rows between count and the third ends the loop, so above is 2.
    for (int y = row - 1; y >= row - reach && !clearance.inkAbove; --y) {
        clearance.inkAbove = rowHasInk(image, y, left, right);
        clearance.above += clearance.inkAbove ? 0 : 1;
    }
    for (int y = row + 1; y <= row + reach && !clearance.inkBelow; ++y) {
        clearance.inkBelow = rowHasInk(image, y, left, right);
        clearance.below += clearance.inkBelow ? 0 : 1;
    }
    return clearance;
}

// Text for failure messages; the ink flags appear as 1 or 0.
QString describeClearance(const Clearance& clearance) {
    return QStringLiteral("%1 clear rows above (ink %2), %3 below (ink %4)")
        .arg(clearance.above)
        .arg(clearance.inkAbove)
        .arg(clearance.below)
        .arg(clearance.inkBelow);
}

// Common columns and rows for the tests that look at pixels. Each of the 7 sizes gets 2 x 2 plain
// combinations and one bold row, 35 rows in all. The rows cover the scales because rounding to
// whole pixel rows can close a gap at one size and not at another.
void addTermCases() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("fontStep");
    QTest::addColumn<double>("yScale");
    QTest::addColumn<bool>("bold");
    for (const int size : {6, 7, 8, 9, 10, 12, 14}) {
        for (const double fontStep : {0.0, 2.0}) {
            for (const double yScale : {1.0, 1.28}) {
                QTest::addRow("size %d, font step %g, YScale %g", size, fontStep, yScale)
                    << size << fontStep << yScale << false;
            }
        }
        QTest::addRow("size %d bold", size) << size << 2.0 << 1.0 << true;
    }
}

} // namespace

void TestRichText::fractionBarClearsItsTerms_data() {
    addTermCases();
}

void TestRichText::fractionBarClearsItsTerms() {
    QFETCH(int, size);
    QFETCH(double, fontStep);
    QFETCH(double, yScale);
    QFETCH(bool, bold);
    // Descenders over the bar and tall letters under it come closest to it.
    const QList<std::pair<QString, QString>> terms{
        {"Vin", "Rload + Rs"}, {"gjpy", "1.50k"}, {"1", "2πRC"}, {"Iload", "50Hz × C"}};
    // A new fixture for each pair gives an empty draw list, so that the first line found is the
    // bar of this fraction. The scales are set again after it for every pair.
    for (const auto& [num, den] : terms) {
        DrawingFixture fixture;
        vb::PictureBox& picture = fixture.picture();
        FontStep = static_cast<float>(fontStep);
        YScale = static_cast<float>(yScale);
        // The flag is passed as a temporary because the end position that comes back is not needed
        // here.
        PrintFraction(100, 120, static_cast<std::int16_t>(size), "R", 1, -1, num, den,
                      std::int16_t{bold ? std::int16_t{-1} : std::int16_t{0}});
        const vb::LineShape bar = picture.drawList().lines().front();
        const Clearance clearance = clearanceOf(picture.toImage(), bar, 6);
        const QString what = num + " over " + den + ": " + describeClearance(clearance);
        // Ink must be found on both sides first; with a term missing or out of reach, the count of
        // clear rows would be 6 and pass the next check for the wrong reason.
        QVERIFY2(clearance.inkAbove && clearance.inkBelow, qPrintable(what));
        QVERIFY2(clearance.above >= 1 && clearance.below >= 1, qPrintable(what));
    }
}

void TestRichText::reciprocalSumBarsClearTheTerms_data() {
    addTermCases();
}

void TestRichText::reciprocalSumBarsClearTheTerms() {
    QFETCH(int, size);
    QFETCH(double, fontStep);
    QFETCH(double, yScale);
    QFETCH(bool, bold);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    FontStep = static_cast<float>(fontStep);
    YScale = static_cast<float>(yScale);
    PrintReciprocalSum(50, 150, static_cast<std::int16_t>(size), "Total C", 1, 0, "C1", "C2", "C3",
                       std::int16_t{bold ? std::int16_t{-1} : std::int16_t{0}});
    // Rendered once after all printing, so a bar is also checked against the ink of its neighbours
    // and not just against its own terms.
    const QImage image = picture.toImage();
    // The three small bars, then the long one over them.
    const std::vector<vb::LineShape> bars = picture.drawList().lines();
    QCOMPARE(bars.size(), std::size_t{4});
    for (const vb::LineShape& bar : bars) {
        // The reach is 12 rows here against 6 for a single fraction, which allows for terms
        // standing further from a bar. Ink is still required on both sides within it.
        const Clearance clearance = clearanceOf(image, bar, 12);
        QVERIFY2(clearance.inkAbove && clearance.inkBelow,
                 qPrintable(describeClearance(clearance)));
        QVERIFY2(clearance.above >= 1 && clearance.below >= 1,
                 qPrintable(describeClearance(clearance)));
    }
}

void TestRichText::stackedFractionsStandApart_data() {
    addTermCases();
}

// A fraction set under another is lowered until the clear rows between the first one's
// denominator and the second one's numerator are half a line; one already that far down stays.
void TestRichText::stackedFractionsStandApart() {
    QFETCH(int, size);
    QFETCH(double, fontStep);
    QFETCH(double, yScale);
    QFETCH(bool, bold);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    FontStep = static_cast<float>(fontStep);
    YScale = static_cast<float>(yScale);
    // The printing functions take 16-bit values, and the size and flag are used for both the
    // measuring call and the two fractions, which must agree for the result to hold.
    const auto size16 = static_cast<std::int16_t>(size);
    const std::int16_t boldFlag = bold ? -1 : 0;
    // The dividers' rows: 36 units apart, the second numerator close under the first bar.
    const std::int16_t below = FractionRowBelow(30, 36, size16, boldFlag, "R1 + R2", "Vin");
    // The row asked for is a lower limit: the second fraction may be moved down but not up.
    QVERIFY(below >= 36);
    PrintFraction(20, 30, size16, "Vout", 1, -1, "Vin × R2", "R1 + R2", std::int16_t{boldFlag});
    // Same X as the first, so that the two stand one above the other. Each call gets its own
    // temporary flag because the argument is written to.
    PrintFraction(20, below, size16, "I", 1, -1, "Vin", "R1 + R2", std::int16_t{boldFlag});
    const std::vector<vb::LineShape> bars = picture.drawList().lines();
    QCOMPARE(bars.size(), std::size_t{2});
    const QImage image = picture.toImage();
    // Measured over the columns of the second bar, where its numerator stands and the two
    // fractions could touch.
    const int left = static_cast<int>(std::ceil(bars[1].from.x()));
    const int right = static_cast<int>(std::floor(bars[1].to.x())) - 1;
    int widestClear = 0;
    int clear = 0;
    for (int row = static_cast<int>(std::lround(bars[0].from.y())) + 1;
         row < static_cast<int>(std::lround(bars[1].from.y())); ++row) {
        // Length of the current run of clear rows, set back to 0 by ink. Clear rows 2, ink, then 5
        // clear give a widest run of 5, so the small gap between the first bar and its denominator
        // does not decide the result.
        clear = rowHasInk(image, row, left, right) ? 0 : clear + 1;
        widestClear = std::max(widestClear, clear);
    }
    // The font has to be set before TextHeight is asked, as the height is that of the picture's
    // present font.
    SetPrinterFont(picture, size16, bold);
    // Half the text height is in the picture's units; dividing by the height of a pixel turns it
    // into rows, the unit of the count above.
    const double halfLine = picture.TextHeight("1") / 2 / PixelHeight(picture);
    // One row less than the whole part is accepted for rounding to pixels: half a line of 7.5 rows
    // needs at least 6.
    QVERIFY2(
        widestClear >= std::floor(halfLine) - 1,
        qPrintable(
            QStringLiteral("%1 clear rows, half a line is %2").arg(widestClear).arg(halfLine)));
    // Far enough down already: kept where it was asked for.
    QCOMPARE(FractionRowBelow(30, 150, size16, boldFlag, "R1 + R2", "Vin"), std::int16_t{150});
}

void TestRichText::squareRootRadical() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    PrintSquareRoot(100, 200, 8, "Z", 0, -1, "R + X", 0);
    const int labelWidth = printedWidth(picture, "Z =", 9);
    const int termWidth = printedWidth(picture, "R + X", 9);
    // c0f5 m+5,-20r(8 + T) from (X + LW + Size/4, C + Size)
    const double x = 100 + labelWidth + 2;
    // The radical is one path: 5 right and 5 down, then 5 right and 20 up, 217 - 20 = 197, then
    // level for the width of the term plus 8. Its bar is thus 3 above the term's top at 200.
    const QStringList expected{"L" + point({x, 212}) + "-" + point({x + 5, 217}) + " #000000",
                               "L" + point({x + 5, 217}) + "-" + point({x + 10, 197}) + " #000000",
                               "L" + point({x + 10, 197}) + "-" + point({x + 18 + termWidth, 197}) +
                                   " #000000"};
    QCOMPARE(lines(picture), expected);
    QCOMPARE(picture.drawList().printedTexts(), (QStringList{"Z =", "R + X"}));
    // The term starts 4 after the corner of the radical, which is at 100 + label + 12, and since
    // the bar is 8 longer than the term it runs 4 past it as well.
    QCOMPARE(picture.drawList().texts().back().topLeft, QPointF(100 + labelWidth + 16, 200));
}

void TestRichText::rootFraction() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    std::int16_t bold = 0;
    PrintRootFraction(100, 200, 8, "f", 0, -1, "1", "LC", bold);
    const int labelWidth = printedWidth(picture, "f =", 9);
    // Only the label's width comes back here, unlike PrintFraction, which returns the end of the
    // whole fraction.
    QCOMPARE(bold, labelWidth);
    const int h = lineHeight(picture, 9);
    // The bar lies half a line below the Y given, rounded to even: a line height of 15 gives
    // 207.5, so 208.
    const int base = std::nearbyint(200 + h / 2.0);
    const int start = 100 + labelWidth + h;
    const int wN = printedWidth(picture, "1", 9);
    const int wD = printedWidth(picture, "LC", 9);
    const int bar = std::max(wN, wD);
    const int numIndent = wN > wD ? 0 : static_cast<int>(std::nearbyint((wD - wN) / 2.0));
    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    QCOMPARE(texts.size(), std::size_t{3});
    // The label is centred on the bar's row, computed from the rounded base: 208 - 7.5 = 200.5,
    // which rounds to 200.
    QCOMPARE(texts[0].topLeft, QPointF(100, std::nearbyint(base - h / 2.0)));
    QCOMPARE(texts[1].topLeft, QPointF(start + numIndent, base - h + 2));
    QCOMPARE(texts[2].topLeft.y(), base + 1.0);

    const std::vector<vb::LineShape> drawn = picture.drawList().lines();
    QCOMPARE(drawn.size(), std::size_t{4}); // the bar, then the radical's three strokes
    QCOMPARE(describe(drawn[0]), "L" + point({double(start), double(base)}) + "-" +
                                     point({double(start + bar), double(base)}) + " #000000");
    // The radical starts right at the end of the label and half a line under the bar, while the
    // fraction stands a line height further on, leaving room for the strokes.
    QCOMPARE(point(drawn[1].from), point(QPointF(100 + labelWidth, base + h / 2.0f)));
    QCOMPARE(point(drawn[1].to - drawn[1].from), point({5, 5}));
    // Tall enough to pass the whole fraction: with a line height of 15 the stroke goes from 12.5
    // below the bar up by 27 to 14.5 above it, and the numerator's top is 13 above.
    QCOMPARE(point(drawn[2].to - drawn[2].from), point({5, -std::nearbyint(1.8 * h)}));
    // The root's bar is level and 5 longer than the fraction's, to make up for starting before it.
    QCOMPARE(point(drawn[3].to - drawn[3].from), point({bar + 5.0, 0}));
}

void TestRichText::rootOverTheDenominator_data() {
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::newRow("a short numerator") << "4.71"
                                       << "32.82";
    // A numerator much wider than the denominator makes the fraction's bar reach beyond the root
    // on its account, while the root must still cover the denominator alone.
    QTest::newRow("a long numerator") << "(5 × 228.30) - (38.53 × 28.74)"
                                      << "17.3";
}

// The fixed printer draws a numerator over the root of its denominator: the radical's bar
// runs under the fraction's bar and over the denominator only, clear of both terms.
void TestRichText::rootOverTheDenominator() {
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    std::int16_t bold = 0;
    PrintRootFractionFixed(100, 200, 8, "r", 0, -1, numerator, denominator, bold);
    QCOMPARE(bold, printedWidth(picture, "r =", 9));

    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    QCOMPARE(texts.size(), std::size_t{3});
    // These are the text boxes as recorded, blank space included, so the checks below compare
    // layout and not ink.
    const QRectF numeratorBox(texts[1].topLeft, QSizeF(texts[1].width, texts[1].height));
    const QRectF denominatorBox(texts[2].topLeft, QSizeF(texts[2].width, texts[2].height));
    const std::vector<vb::LineShape> drawn = picture.drawList().lines();
    // The order of drawing is the reverse of PrintRootFraction, where the fraction's bar comes
    // first; the indices below depend on it.
    QCOMPARE(drawn.size(), std::size_t{4}); // the radical's three strokes, then the bar
    const vb::LineShape& fractionBar = drawn[3];
    const vb::LineShape& rising = drawn[1];
    const vb::LineShape& rootBar = drawn[2];
    QCOMPARE(fractionBar.from.y(), fractionBar.to.y());
    QCOMPARE(rootBar.from.y(), rootBar.to.y());

    // Numerator above the fraction's bar, the root's bar below it and above the denominator.
    QVERIFY(numeratorBox.bottom() <= fractionBar.from.y());
    QVERIFY(rootBar.from.y() > fractionBar.from.y());
    QVERIFY(rootBar.from.y() < denominatorBox.top());
    // The root covers the denominator: its stroke ends before it, its bar reaches past it.
    QVERIFY(rising.to.x() <= denominatorBox.left());
    // The root's bar must continue from the very point where the rising stroke ends, or the sign
    // would show a break.
    QCOMPARE(rising.to, rootBar.from);
    QVERIFY(rootBar.to.x() >= denominatorBox.right());
    // The rising stroke starts at the foot of the sign, which may be up to one unit above the
    // bottom of the denominator's box.
    QVERIFY(rising.from.y() >= denominatorBox.bottom() - 1);
    // The fraction's bar spans both terms, and the next text starts after it.
    QVERIFY(fractionBar.from.x() <= std::min(numeratorBox.left(), rising.from.x()));
    // The bar has to reach the further of two ends, since the numerator is the wider part in one
    // row and the root may be in the other.
    QVERIFY(fractionBar.to.x() >= std::max(numeratorBox.right(), rootBar.to.x()));
    QCOMPARE(picture.CurrentX(), fractionBar.to.x());
}

void TestRichText::overflowStopsWithBlackPen() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    // The offset is what pushes the first call over the 16-bit limit: 32700 fits, but 32700 + 100
    // = 32800 is more than 32767 and gives error 6.
    XOffset = 100;
    QCOMPARE(vb::test::errorNumber([] { PrintRichText(32700, 0, "Vsub(1)", 4, 8, 0); }), 6);
    QCOMPARE(vb::test::errorNumber([] { PrintFraction(32760, 0, 8, "", 4, 0, "1", "2", 0); }), 6);
    // Colour 4 was asked for in both calls, so a black pen shows that it was put back even though
    // the error ended the printing early.
    QCOMPARE(picture.ForeColor(), vb::rgb(0, 0, 0));
    QCOMPARE(pen(picture), StandardPen);
}

KORVANE_TEST_MAIN(TestRichText)
#include "tst_rich_text.moc"
