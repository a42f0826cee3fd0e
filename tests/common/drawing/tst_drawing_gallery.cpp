// Renders the drawing library's shapes and formulas to PNG files for a person to look at:
// arrows, phasors and vectors, diagram helpers, fractions, roots and marked-up labels, on a
// topic window's 701-unit picture, plain and with the frame shifted and stretched.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/test_output.h"

#include <QTest>

using namespace drawing_test;

namespace {

// None of these calls is given a picture; they reach it through shared state, so a DrawingFixture
// must exist before this runs. Coordinates are written for the plain 701 by 420 layout, and the
// offset and stretch come from XOffset and YScale.
void drawArrowsAndPhasors() {
    PrintText(10, 2, "Dots, arrowheads, polar radius", 0, 8, std::int16_t{-1}, 1);
    DrawLine(0, 20, 40, -1, 120, 40, 0, "");
    DrawDot(20, 40, 0);
    DrawDotLarge(120, 40, 4);
    DrawArrowUp(150, 30, 12, 8);
    DrawArrowDown(170, 50, 2, 8);
    DrawArrowLeft(185, 40, 1, 8);
    DrawArrowRight(230, 40, 5, 8);
    // Eight heads, one for each 45 degrees, spaced 20 units apart: angle 0 is at x = 270, angle 45
    // at 290 and angle 315 at 270 + 7 * 20 = 410.
    for (int angle = 0; angle < 360; angle += 45)
        DrawArrowHeadAt(static_cast<std::int16_t>(270 + angle / 45 * 20), 40,
                        static_cast<float>(angle), 9, 8);
    for (int i = 0; i < 4; ++i) {
        // One radius in each quadrant: 30, 120, 210 and 300 degrees. The sine is negated because y
        // grows downwards on the picture: at 30 degrees the offsets are about 34.6 and -20, which
        // is up and to the right.
        const float angle = 30.0f + 90.0f * i;
        DrawLine(0, 70, 110, 0, static_cast<float>(40 * vb::cosDegrees(angle)),
                 static_cast<float>(-40 * vb::sinDegrees(angle)), 4, "");
        // Gets no coordinates, so its place comes from state left by earlier calls. Keep it
        // straight after the DrawLine it belongs to.
        DrawPolarRadius(angle, 4, 7);
    }

    PrintText(150, 65, "Phasors", 0, 8, std::int16_t{-1}, 1);
    // Six phasors share the origin (210,120), at 0, 60 and so on up to 300 degrees. Only the first
    // passes 12 instead of 0 as its first argument.
    for (int i = 0; i < 6; ++i)
        DrawPhasor(i == 0 ? 12 : 0, 210, 120, 45, static_cast<float>(60 * i), i + 1, 1);
    // The negative length is a case of its own, so it stands apart from the six above and has a
    // caption for whoever compares the images.
    DrawPhasor(0, 290, 120, -40, 30, 12, 1);
    PrintSmallText(250, 150, "length -40 at 30", 12, std::int16_t{0});

    PrintText(350, 65, "Label arrows", 0, 8, std::int16_t{-1}, 1);
    DrawHorizontalLabelArrow(350, 100, 60, 12, "Isub(L) = 2.5A", -1, -1);
    DrawHorizontalLabelArrow(350, 130, 50, 2, "d = 40mm", 0, -1);
    DrawVerticalLabelArrow(530, 160, 25, 1, -1, "Vsub(CE)", -1, -1);
    std::int16_t bold = -1;
    DrawVerticalLabelArrowB(600, 160, 25, 4, 0, "Vsup(2)", -1, 0, bold);

    PrintText(10, 170, "Labelled vectors", 0, 8, std::int16_t{-1}, 1);
    const float angles[] = {0, 45, 90, 150, 180, 225, 270, 315};
    for (const float angle : angles)
        DrawVectorLabelled(0, 100, 270, 55, angle, 1, 1, "F" + QString::number(angle), 0);

    DrawVectorResolution(250, 290, 160, 3, 4, 10, 80, "F1", "F2", "R", 4, 2, 12, -1);
    DrawFormulaTriangle(470, 250, "V", "I", "R", 4, 2, 1, 0);
    DrawBraceLabels(580, 205, 30, 5, "series", "R1 + R2", "= 5k", 0);
    DrawSignalWave(600, 330, 20, 12);
    DrawSignalWave(610, 385, -15, 2);
    DrawDivider(412, 3);
    DrawSigma(560, 385, 0);
    // Drawn last, with its own colour command; the caller's pen check then also covers what this
    // string leaves behind.
    DrawMacro(420, 345, "c12 r50 M+19,-19 U20 BD80 U20 M-19,-19");
}

void drawFormulas() {
    PrintText(10, 2, "Marked-up labels", 0, 8, std::int16_t{-1}, 1);
    // The labels go from simple to awkward: a plain bracket right after a marked-up one, two
    // marked-up parts with a + between them, two subscripts in a row, and a subscript whose
    // bracket is never closed.
    const QStringList labels{"Vsub(TH) = 12V", "tansup(-1)(0.5)", "Xsup(2)+Ysub(3)",
                             "Isub(1)sub(2)", "Asub(unclosed"};
    // Rows are 22 units apart, from y = 25 to 25 + 22 * 4 = 113, which keeps them above the
    // heading at 150. A sixth label would fit at 135, a seventh would not.
    for (int i = 0; i < labels.size(); ++i)
        PrintRichText(10, static_cast<std::int16_t>(25 + 22 * i), labels[i], i == 0 ? 4 : 0, 10,
                      std::int16_t{0});

    PrintText(250, 2, "Fractions", 0, 8, std::int16_t{-1}, 1);
    PrintFraction(250, 40, 8, "R", 1, -1, "1", "330", std::int16_t{0});
    PrintFraction(250, 90, 8, "Isub(b)", 4, -1, "12 - 0.7", "470k", std::int16_t{-1});
    PrintFraction(250, 140, 12, "f", 0, -1, "1", "2πRC", std::int16_t{0});

    PrintText(480, 2, "Reciprocal sum", 0, 8, std::int16_t{-1}, 1);
    PrintReciprocalSum(480, 60, 8, "Rsub(T)", 0, 0, "100", "220", "4.70k", std::int16_t{0});

    PrintText(10, 150, "Roots", 0, 8, std::int16_t{-1}, 1);
    PrintSquareRoot(10, 180, 8, "Z", 0, -1, "R² + X²", 0);
    PrintSquareRoot(10, 220, 12, "c", 4, -1, "a + b", -1);
    PrintRootFraction(250, 200, 8, "f", 0, -1, "1", "LC", std::int16_t{0});
    PrintRootFractionFixed(450, 200, 8, "ω", 2, -1, "k", "m", std::int16_t{0});

    PrintText(10, 270, "Text styles", 0, 8, std::int16_t{-1}, 1);
    // The last argument runs through 0, 1, 2 and 3 in these four calls, and each printed word
    // names the style to expect for it.
    PrintText(10, 295, "plain", 0, 8, std::int16_t{0}, 0);
    PrintText(70, 295, "underline", 0, 8, std::int16_t{0}, 1);
    PrintText(160, 295, "overbar", 4, 8, std::int16_t{0}, 2);
    PrintText(240, 295, "double", 1, 8, std::int16_t{0}, 3);
    PrintDigitText(320, 295, "0110", 0, 10, std::int16_t{-1}, 2);
    PrintTextCentred(450, 295, "centred", 2, 8, -1, 2);
    PrintTextRight(600, 295, "right", 5, 8, std::int16_t{0});
    std::int16_t x = 435;
    PrintLogicTerms(x, 330, "S-R-Q-OQ", 0, 8, -1);
    // Set again so that the second row starts at 435 too, whatever the call above did with x.
    x = 435;
    PrintLogicTerms(x, 350, "0-0-no-change", 0, 8, 0);
    PrintCharsSpaced(120, 340, "1011", 0, 12, std::int16_t{-1}, 0);
    std::int16_t y = 315;
    PrintCharByChar(680, y, "VOLTS", 4, -1);
}

} // namespace

// The checks catch a pen left changed and shapes that fall off the picture; how the shapes look is
// judged from the saved images. Each row of gallery_data picks one page and one setting of the
// shared frame and font variables.
class TestDrawingGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gallery_data();
    void gallery();
};

void TestDrawingGallery::gallery_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("xOffset");
    QTest::addColumn<double>("yScale");
    QTest::addColumn<double>("fontStep");
    QTest::addColumn<QString>("name");
    QTest::newRow("arrows and phasors") << 0 << 0 << 1.0 << 0.0 << "arrows_phasors";
    QTest::newRow("formulas") << 1 << 0 << 1.0 << 0.0 << "formulas";
    // The offset moves page 0 by 20 units, so a shape that follows XOffset must stay at or below x
    // = 681 in the plain layout to remain within 701. The stretched picture is 420 * 1.2 = 504
    // high.
    QTest::newRow("arrows, shifted and stretched")
        << 0 << 20 << 1.2 << 2.0 << "arrows_phasors_step2";
    QTest::newRow("formulas, stretched, font step 3")
        << 1 << 0 << 1.2 << 3.0 << "formulas_stretched_step3";
}

void TestDrawingGallery::gallery() {
    QFETCH(int, page);
    QFETCH(int, xOffset);
    QFETCH(double, yScale);
    QFETCH(double, fontStep);
    QFETCH(QString, name);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    picture.resize(701, static_cast<int>(420 * yScale));
    // The scale height equals the height in pixels, so one vertical unit is one pixel. The stretch
    // then comes from YScale alone and is not applied a second time by the picture.
    picture.SetScaleHeight(420 * yScale);
    XOffset = static_cast<std::int16_t>(xOffset);
    YScale = static_cast<float>(yScale);
    FontStep = static_cast<float>(fontStep);
    if (page == 0)
        drawArrowsAndPhasors();
    else
        drawFormulas();
    // Compared once, after the whole page: a helper that leaves the pen changed shows up here
    // unless a later call puts it back.
    QCOMPARE(pen(picture), StandardPen);

    // everything drawn lies on the picture
    const QRectF area(0, 0, 701, 420 * yScale);
    // QRectF::contains counts the edges as inside, so a line that ends exactly at x = 701 passes.
    for (const vb::LineShape& line : picture.drawList().lines())
        QVERIFY2(area.contains(line.from) && area.contains(line.to), qPrintable(describe(line)));
    // Text is tested by its top-left corner; how far it runs to the right is left to the eye.
    for (const vb::TextShape& text : picture.drawList().texts())
        QVERIFY2(area.contains(text.topLeft), qPrintable(describe(text)));

    // Reached only if the checks above passed, since a failed QCOMPARE or QVERIFY2 leaves the test
    // function. The row's name column becomes the image name, so it must differ from row to row.
    const QImage image = picture.Image().toImage(QSize(701, picture.height()), 2.0);
    QVERIFY(korvane::test::saveTestImage(image, "drawing_gallery/" + name));
}

KORVANE_TEST_MAIN(TestDrawingGallery)
#include "tst_drawing_gallery.moc"
