// The text printers: frames, trimming, font size and weight, the width written back, the
// styles' marks, alignment, the spaced, vertical and logic-row printers, and overflow.
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

using namespace drawing_test;

// Bold is written back, so a variable must be a 16-bit integer: one of another type would be
// copied and never receive the width, and does not compile. Constants are taken by value.
template <typename B>
concept PrintTextWritesBackTo = requires(B& bold) {
    // bold names a variable here, so the concept asks about the form that writes back; a literal
    // cannot stand in for it, which is why the constant 0 has an assertion of its own below.
    PrintText(0, 0, QString(), 0, 8, bold, 0);
};
static_assert(PrintTextWritesBackTo<std::int16_t>);
static_assert(!PrintTextWritesBackTo<int>);
static_assert(requires { PrintText(0, 0, QString(), 0, 8, 0, 0); });

// Each test prints on the picture of a fresh DrawingFixture and reads back what was recorded
// there, as shape texts or as a count. Expected widths come from printedWidth at the point size
// the printer should use, so no glyph width is written into the tests. XOffset, YScale and
// FontStep are shared state that some tests change and do not put back; the tests after them
// expect neutral values, so the fixture must be constructed before they are set.
class TestTextPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printTextFramesAndWidth();
    void printTextTrimsAndMeasuresTrimmed_data();
    void printTextTrimsAndMeasuresTrimmed();
    void fontSizeFollowsFontStep_data();
    void fontSizeFollowsFontStep();
    void boldFlagIsOverwrittenByWidth();
    void styleMarks_data();
    void styleMarks();
    void centredAndRight_data();
    void centredAndRight();
    void smallText();
    void charsSpacedRightToLeft();
    void charByCharAdvancesY();
    void logicTerms_data();
    void logicTerms();
    void overflowStopsWithBlackPen_data();
    void overflowStopsWithBlackPen();
};

void TestTextPrinting::printTextFramesAndWidth() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    // With neutral values a frame mix-up would not show. Here x 10 lands at 10 + 60 = 70 and y 100
    // at 100 × 1.28 = 128, while CurrentX must come back as 10 + width, without the offset.
    XOffset = 60;
    YScale = 1.28f;
    // Size 8 is measured at 9 points, because PrintText prints one point above the size it is
    // given when FontStep is 0.
    const int width = printedWidth(picture, "Vs", 9);
    std::int16_t bold = 0;
    PrintText(10, 100, "Vs", 4, 8, bold, 0);
    QCOMPARE(bold, width);
    QCOMPARE(shapes(picture), QStringList{"T(70,128) 'Vs' #800000 9pt"});
    QCOMPARE(picture.CurrentX(), 10.0 + width); // caller's frame, ready for the next piece
    QCOMPARE(picture.ForeColor(), vb::rgb(0, 0, 0));
    QVERIFY(!picture.FontUnderline());
}

void TestTextPrinting::printTextTrimsAndMeasuresTrimmed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::newRow("blanks around a symbol") << "  Vs  "
                                            << "Vs";
    QTest::newRow("inner blanks stay") << " R 1 "
                                       << "R 1";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("all blank") << "    "
                               << "";
}

void TestTextPrinting::printTextTrimsAndMeasuresTrimmed() {
    QFETCH(QString, text);
    QFETCH(QString, printed);
    DrawingFixture fixture;
    // The 0 asks for regular weight, so the width written back has to match the regular measure
    // taken below.
    std::int16_t width = 0;
    PrintText(20, 30, text, 0, 8, width, 0);
    QCOMPARE(width, printed.isEmpty() ? 0 : printedWidth(fixture.picture(), printed, 9));
    // A text that trims to nothing leaves no shape at all, not an empty one. Otherwise the trimmed
    // text starts at x 20 itself: leading blanks do not push it to the right.
    const QStringList expected =
        printed.isEmpty() ? QStringList{} : QStringList{"T(20,30) '" + printed + "' #000000 9pt"};
    QCOMPARE(shapes(fixture.picture()), expected);
}

void TestTextPrinting::fontSizeFollowsFontStep_data() {
    QTest::addColumn<double>("fontStep");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("printTextPoints");
    QTest::addColumn<QString>("smallTextPoints");
    // PrintText gives size + 1 + step, here 8 + 1 + 0 = 9; PrintSmallText gives 7 + step and takes
    // no size.
    QTest::newRow("step 0, size 8") << 0.0 << 8 << "9pt"
                                    << "7pt";
    QTest::newRow("step 3, size 8") << 3.0 << 8 << "12pt"
                                    << "10pt";
    // The half goes down: 8 + 1 + 2 = 11 and 7 + 2 = 9. Rounding the finished sums 11.5 and 9.5
    // half to even would give 12 and 10 instead.
    QTest::newRow("step 2.5 rounds to 2") << 2.5 << 8 << "11pt"
                                          << "9pt";
    QTest::newRow("step 0, size 20") << 0.0 << 20 << "21pt"
                                     << "7pt";
}

void TestTextPrinting::fontSizeFollowsFontStep() {
    QFETCH(double, fontStep);
    QFETCH(int, size);
    QFETCH(QString, printTextPoints);
    QFETCH(QString, smallTextPoints);
    DrawingFixture fixture;
    FontStep = static_cast<float>(fontStep);
    PrintText(0, 0, "A", 0, static_cast<std::int16_t>(size), 0, 0);
    PrintSmallText(0, 50, "B", 0, 0);
    QCOMPARE(shapes(fixture.picture()), (QStringList{"T(0,0) 'A' #000000 " + printTextPoints,
                                                     "T(0,50) 'B' #000000 " + smallTextPoints}));
}

// One variable goes through four prints because the argument is read as the bold flag before it
// receives the width. A caller that reuses it must set it back to 0 to get regular weight again.
void TestTextPrinting::boldFlagIsOverwrittenByWidth() {
    DrawingFixture fixture;
    std::int16_t bold = 0;
    PrintText(0, 0, "first", 0, 8, bold, 0);
    PrintText(0, 20, "second", 0, 8, bold, 0); // still holds a width: bold
    bold = 0;
    PrintText(0, 40, "   ", 0, 8, bold, 0);
    PrintText(0, 60, "third", 0, 8, bold, 0); // a blank text had width 0: not bold
    QCOMPARE(shapes(fixture.picture()),
             (QStringList{"T(0,0) 'first' #000000 9pt", "T(0,20) 'second' #000000 9pt bold",
                          "T(0,60) 'third' #000000 9pt"}));
    // The last print was regular, so the width left in the variable is the regular one, although
    // the same variable had made "second" bold.
    QCOMPARE(bold, printedWidth(fixture.picture(), "third", 9));
}

void TestTextPrinting::styleMarks_data() {
    QTest::addColumn<int>("printer"); // 0 PrintText, 1 PrintDigitText, 2 PrintTextCentred
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("marks"); // with W the width, X the start
    QTest::addColumn<bool>("underlined");
    QTest::newRow("text, plain") << 0 << 0 << QStringList{} << false;
    QTest::newRow("text, underline") << 0 << 1 << QStringList{} << true;
    // The bar is a filled box one unit high that starts with the text: for Y' 100 it runs from 101
    // to 102. The double overbar adds a second one from 98 to 99.
    QTest::newRow("text, overbar: w - 2 long at Y' + 1")
        << 0 << 2 << QStringList{"BF(X,101)-(X+W-2,102) #ff0000"} << false;
    QTest::newRow("text, double overbar")
        << 0 << 3 << QStringList{"BF(X,98)-(X+W-2,99) #ff0000", "BF(X,101)-(X+W-2,102) #ff0000"}
        << false;
    QTest::newRow("text, other styles plain") << 0 << 4 << QStringList{} << false;
    QTest::newRow("digit, underline") << 1 << 1 << QStringList{} << true;
    // The digit printer's bar sits higher and starts one unit left of the text; from X - 1 to X +
    // W - 1 it is the full W long, where PrintText's bar is W - 2.
    QTest::newRow("digit, one bar w long at Y' - 1")
        << 1 << 2 << QStringList{"BF(X-1,99)-(X+W-1,100) #ff0000"} << false;
    QTest::newRow("digit, no double overbar") << 1 << 3 << QStringList{} << false;
    QTest::newRow("centred, overbar from the text's start")
        << 2 << 2 << QStringList{"BF(X,101)-(X+W-2,102) #ff0000"} << false;
}

void TestTextPrinting::styleMarks() {
    QFETCH(int, printer);
    QFETCH(int, style);
    QFETCH(QStringList, marks);
    QFETCH(bool, underlined);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    const QString text = "Q1";
    const int width = printedWidth(picture, text, 9);
    // The centred printer takes 200 as the middle, so its marks have to be expected from the
    // computed start; the other two printers start at 200 itself.
    const double start = printer == 2 ? 200 - width / 2.0 : 200;
    const auto s = static_cast<std::int16_t>(style);
    if (printer == 0)
        PrintText(200, 100, text, 12, 8, 0, s);
    else if (printer == 1)
        PrintDigitText(200, 100, text, 12, 8, 0, s);
    else
        PrintTextCentred(200, 100, text, 12, 8, 0, s);

    QStringList expected;
    // The templates become real coordinates: with a start of 200 and a width of 14, (X+W-2,102)
    // turns into (212,102). The bare X is matched together with its bracket and comma, so that
    // replacement cannot touch the longer forms.
    for (QString mark : marks) {
        mark.replace("X+W-2", num(start + width - 2))
            .replace("X+W-1", num(start + width - 1))
            .replace("X-1", num(start - 1))
            .replace("(X,", "(" + num(start) + ",");
        expected << mark;
    }
    // The text is added last because the lists are compared in order and the marks are drawn
    // before the text.
    expected << "T(" + num(start) + ",100) 'Q1' #ff0000 9pt" + (underlined ? " underline" : "");
    QCOMPARE(shapes(picture), expected);
    // Underline and pen colour belong to the picture and outlast the call, so a printer has to put
    // both back or they could show in whatever is drawn next.
    QVERIFY(!picture.FontUnderline());
    QCOMPARE(picture.ForeColor(), vb::rgb(0, 0, 0));
}

void TestTextPrinting::centredAndRight_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("centred") << false;
    QTest::newRow("right") << true;
}

void TestTextPrinting::centredAndRight() {
    QFETCH(bool, right);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = 60;
    const QString text = "I = 4.70mA";
    // The width is measured in bold because the flag passed below is -1; a regular measure would
    // give a wrong start for both alignments.
    const int width = printedWidth(picture, text, 9, true);
    // The -1 does two jobs: it asks for bold, and it is a value no width can have, so the last
    // check can tell whether the printer wrote to the variable.
    std::int16_t bold = -1;
    if (right)
        PrintTextRight(200, 100, text, 0, 8, bold);
    else
        PrintTextCentred(200, 100, text, 0, 8, bold, 0);
    // centred: halved exactly, not rounded; right: ends at X'
    const double start = right ? 260 - width : 260 - width / 2.0;
    QCOMPARE(shapes(picture),
             QStringList{"T(" + num(start) + ",100) '" + text + "' #000000 9pt bold"});
    // Both printers leave CurrentX at 200 + 60 = 260. For right alignment that is the end of the
    // text, for centring its middle, so a following piece would not start after a centred text.
    QCOMPARE(picture.CurrentX(), 260.0);
    QCOMPARE(bold, right ? width : -1); // only the right-aligned printer writes the width back
}

void TestTextPrinting::smallText() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = 10;
    YScale = 2;
    std::int16_t width = -1; // never bold, whatever is passed
    // The position becomes 40 + 10 = 50 and 50 × 2 = 100, and the blanks around the k are trimmed
    // before it is measured and printed.
    PrintSmallText(40, 50, " k ", 9, width);
    QCOMPARE(width, printedWidth(picture, "k", 7));
    QCOMPARE(shapes(picture), QStringList{"T(50,100) 'k' #0000ff 7pt"});
    // This differs from PrintText, which leaves CurrentX in the caller's frame: here the offset
    // stays in, 40 + 10 + width.
    QCOMPARE(picture.CurrentX(), 50.0 + width); // with XOffset
    QCOMPARE(picture.ForeColor(), vb::rgb(0, 0, 0));
}

void TestTextPrinting::charsSpacedRightToLeft() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    std::int16_t width = -1;
    // The first step left comes before anything is printed: the 3 stands at 250 - 10 = 240, the
    // blank uses up 230 and the 1 stands at 220.
    PrintCharsSpaced(250, 100, "1 3", 0, 10, width, 0);
    // the last character first, Size apart whatever the widths; the blank prints nothing,
    // has width 0, and so makes the character after it (the "1") not bold
    QCOMPARE(shapes(picture),
             (QStringList{"T(240,100) '3' #000000 11pt bold", "T(220,100) '1' #000000 11pt"}));
    // The width written back is a sum, each character's own width plus 2, and the blank counts as
    // 0 + 2. It is not the distance stepped, which is 30 here.
    QCOMPARE(width, printedWidth(picture, "3", 11, true) + 2 + 0 + 2 +
                        printedWidth(picture, "1", 11, false) + 2);
    picture.Cls();
    width = -1;
    // Without a blank each character leaves a width above 0 for the next one, so the bold weight
    // carries through to the 1.
    PrintCharsSpaced(250, 100, "123", 0, 10, width, 0);
    QCOMPARE(shapes(picture),
             (QStringList{"T(240,100) '3' #000000 11pt bold", "T(230,100) '2' #000000 11pt bold",
                          "T(220,100) '1' #000000 11pt bold"}));
    QCOMPARE(width, printedWidth(picture, "3", 11, true) + printedWidth(picture, "2", 11, true) +
                        printedWidth(picture, "1", 11, true) + 6);
}

void TestTextPrinting::charByCharAdvancesY() {
    DrawingFixture fixture;
    std::int16_t y = 100;
    PrintCharByChar(30, y, "abc", 2, -1);
    // y is moved on by 9 for each character, 100 + 3 × 9 = 127, and so ends on the row where a
    // fourth would stand.
    QCOMPARE(y, 127);
    QCOMPARE(shapes(fixture.picture()),
             (QStringList{"T(30,100) 'a' #008000 9pt bold", "T(30,109) 'b' #008000 9pt bold",
                          "T(30,118) 'c' #008000 9pt bold"}));
}

void TestTextPrinting::logicTerms_data() {
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("overbarred");
    QTest::addColumn<int>("xAfter");
    // A capital O in front of a term is taken off and drawn as a bar over the rest. Four terms of
    // 36 units each move x from 435 to 435 + 144 = 579.
    QTest::newRow("overbarred Q") << "S-R-Q-OQ" << QStringList{"S", "R", "Q", "Q"} << QList<int>{3}
                                  << 579;
    // The hyphen is a separator wherever it stands, so "no-change" becomes two terms in two
    // columns.
    QTest::newRow("words") << "0-0-no-change" << QStringList{"0", "0", "no", "change"}
                           << QList<int>{} << 579;
    QTest::newRow("lower-case o is not a bar")
        << "on-Off" << QStringList{"on", "ff"} << QList<int>{1} << 507;
    // The empty term draws nothing but keeps its column: B is centred on 435 + 72 = 507, and x
    // ends at 435 + 108 = 543.
    QTest::newRow("empty piece is a term")
        << "A--B" << QStringList{"A", "", "B"} << QList<int>{} << 543;
}

void TestTextPrinting::logicTerms() {
    QFETCH(QString, terms);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, overbarred);
    QFETCH(int, xAfter);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    std::int16_t x = 435;
    PrintLogicTerms(x, 50, terms, 0, 8, 0);
    QCOMPARE(x, xAfter);
    QStringList expected;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        const int width = printedWidth(picture, texts[i], 9);
        const double start = 435 + 36 * i - width / 2.0; // centred on its column
        if (overbarred.contains(i))
            expected << "BF(" + num(start) + ",51)-(" + num(start + width - 2) + ",52) #000000";
        expected << "T(" + num(start) + ",50) '" + texts[i] + "' #000000 9pt";
    }
    QCOMPARE(shapes(picture), expected);
}

void TestTextPrinting::overflowStopsWithBlackPen_data() {
    QTest::addColumn<int>("printer");
    QTest::addColumn<int>("shapesDrawn");
    // Coordinates have to fit a 16-bit integer, at most 32767; here 32700 + 100 = 32800 does not.
    QTest::newRow("PrintText: X + XOffset") << 0 << 0;
    QTest::newRow("PrintText: X + width, checked before printing") << 1 << 0;
    QTest::newRow("PrintTextCentred: X + XOffset") << 2 << 0;
    // The character is printed before y is advanced, and 32760 + 9 = 32769 fails only then, so one
    // shape stays on the picture.
    QTest::newRow("PrintCharByChar: Y advanced past 32767") << 3 << 1;
    // The same order holds here: the term is drawn, then 32750 + 36 = 32786 overflows.
    QTest::newRow("PrintLogicTerms: X advanced past 32767") << 4 << 1;
    // The step to the left comes first, -32760 - 10 = -32770, so nothing has been drawn when it
    // fails.
    QTest::newRow("PrintCharsSpaced: X - Size below -32768") << 5 << 0;
}

void TestTextPrinting::overflowStopsWithBlackPen() {
    QFETCH(int, printer);
    QFETCH(int, shapesDrawn);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    picture.SetScaleLeft(32000); // so that the far coordinates are on the picture
    std::int16_t y = 32760;
    std::int16_t x = 32750;
    const int error = vb::test::errorNumber([&] {
        switch (printer) {
        case 0:
            XOffset = 100;
            // Colour 4 and the underline style are passed on purpose in this call: a printer that
            // left its settings behind when it stopped would fail the pen and underline checks at
            // the end.
            PrintText(32700, 0, "A", 4, 8, 0, 1);
            break;
        case 1:
            PrintText(32766, 0, "Wide", 4, 8, 0, 1);
            break;
        case 2:
            XOffset = 100;
            PrintTextCentred(32700, 0, "A", 4, 8, 0, 1);
            break;
        case 3:
            PrintCharByChar(32000, y, "A", 4, 0);
            break;
        case 4:
            PrintLogicTerms(x, 0, "A", 4, 8, 0);
            break;
        default:
            PrintCharsSpaced(-32760, 0, "A", 4, 10, 0, 0);
            break;
        }
    });
    // 6 is Visual Basic's error number for an overflow, so a stop for another reason does not
    // pass.
    QCOMPARE(error, 6);
    QCOMPARE(picture.drawList().size(), shapesDrawn);
    QCOMPARE(picture.ForeColor(), vb::rgb(0, 0, 0));
    QVERIFY(!picture.FontUnderline());
}

KORVANE_TEST_MAIN(TestTextPrinting)
#include "tst_text_printing.moc"
