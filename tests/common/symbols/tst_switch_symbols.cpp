// Tests of the switch symbols: their geometry and colours, the erasing of the position not
// drawn, redrawing with the other state, and which flag values count as true.
#include "common/shared_state.h"
#include "common/symbols/switch_symbols.h"
#include "tests/common/symbols/symbols_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>
#include <functional>

using namespace symbols_test;

namespace {

using DrawState = std::function<void(std::int16_t state)>;

// The pixels where two renderings differ by more than an antialiased edge can: drawing a
// shape again in white leaves a faint fringe (at most a quarter of the colour), never more.
int clearlyDifferentPixels(const QImage& a, const QImage& b) {
    // Both images must have the same size: the loops run over a's width and height and read b at
    // the same points.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The largest of the three channel differences is taken, not their sum. A grey fringe
            // of 60 in red, green and blue counts as 60, below the limit, where a sum of 180 would
            // pass it.
            const int difference =
                std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())});
            // A quarter of the full range of 255 is about 64, so 96 leaves a margin above the
            // fringe. A green blade (#008000) left on white differs by 255 in red and is counted.
            if (difference > 96)
                ++count;
        }
    }
    return count;
}

} // namespace

// The drawing procedures take no picture argument, so a DrawingFixture has to exist before they
// are called; what they draw is then read from its picture. Flags follow the Visual Basic
// convention, -1 for true and 0 for false. Tests that need several cases get their rows from the
// slot of the same name ending in _data.
class TestSwitchSymbols : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeOverSwitchErasesTheOtherBlade_data();
    void changeOverSwitchErasesTheOtherBlade();
    void changeOverSwitchRedrawnDown();
    void redrawWithTheOtherStateLeavesTheNewState_data();
    void redrawWithTheOtherStateLeavesTheNewState();
    void pushButtonClosed();
    void labelBesideIsThePushButtonWithItsLabelLower();
    void inverseButtonIsThePushButtonWithItsBarSwapped_data();
    void inverseButtonIsThePushButtonWithItsBarSwapped();
    void pushSwitch_data();
    void pushSwitch();
    void anyNonZeroFlagIsTrue_data();
    void anyNonZeroFlagIsTrue();
    void anchorOverflow();
};

// Each row lists two white lines that erase both blades, then the green blade for the state, then
// the three contacts. Blade ends lie 33 across and 17 up or down from the anchor (217 + 33 = 250,
// 70 - 17 = 53), contact centres 30 across and 15 up or down (247, 55 and 85).
void TestSwitchSymbols::changeOverSwitchErasesTheOtherBlade_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<int>("up");
    QTest::addColumn<QStringList>("expected");
    const QString red = " #800000 fill #800000";
    QTest::newRow("up") << false << -1
                        << QStringList{"L(217,70)-(250,53) #ffffff w2",
                                       "L(217,70)-(250,87) #ffffff w2",
                                       "L(217,70)-(250,53) #008000 w2",
                                       "C(217,70) r4" + red,
                                       "C(247,55) r4" + red,
                                       "C(247,85) r4" + red};
    QTest::newRow("down") << false << 0
                          << QStringList{"L(217,70)-(250,53) #ffffff w2",
                                         "L(217,70)-(250,87) #ffffff w2",
                                         "L(217,70)-(250,87) #008000 w2",
                                         "C(217,70) r4" + red,
                                         "C(247,55) r4" + red,
                                         "C(247,85) r4" + red};
    // Mirroring changes the sign of the x offsets only: 217 - 33 = 184 for the blade ends and 217
    // - 30 = 187 for the contacts.
    QTest::newRow("mirrored, up") << true << -1
                                  << QStringList{"L(217,70)-(184,53) #ffffff w2",
                                                 "L(217,70)-(184,87) #ffffff w2",
                                                 "L(217,70)-(184,53) #008000 w2",
                                                 "C(217,70) r4" + red,
                                                 "C(187,55) r4" + red,
                                                 "C(187,85) r4" + red};
}

void TestSwitchSymbols::changeOverSwitchErasesTheOtherBlade() {
    QFETCH(bool, mirrored);
    QFETCH(int, up);
    QFETCH(QStringList, expected);
    DrawingFixture fixture;
    if (mirrored)
        DrawSwitchOpenClosedV(217, 70, static_cast<std::int16_t>(up));
    else
        DrawSwitchOpenClosed(217, 70, static_cast<std::int16_t>(up));
    // The comparison includes the order. White has to come before green, or the erasing would wipe
    // out the blade just drawn.
    QCOMPARE(shapes(fixture.picture()), expected);
    // The blades are drawn with width 2, so this checks that the procedure sets the width back for
    // whatever is drawn next.
    QCOMPARE(pen(fixture.picture()).left(16), StandardPen.left(16)); // solid, width 1
}

// The first call's green line stays in the picture's list, so the list cannot tell whether it is
// hidden. The test therefore looks at rendered pixels.
void TestSwitchSymbols::changeOverSwitchRedrawnDown() {
    DrawingFixture fixture;
    DrawSwitchOpenClosed(217, 70, -1);
    DrawSwitchOpenClosed(217, 70, 0);
    const QImage image = render(fixture.picture());
    // Only the lower green blade and the three red contacts show.
    const QColor upper = image.pixelColor(233, 61);
    // At x 233 the upper blade passes y 70 - 17 * 16 / 33, about 61.8. A visible blade would give
    // a red near 0; the limit of 160 accepts white with a faint green fringe.
    QVERIFY2(upper.red() > 160 && upper.green() > 160 && upper.blue() > 160,
             qPrintable(upper.name()));
    // The lower blade passes x 233 at about y 78.2. Full green is 128 there, so 90 allows for some
    // antialiasing.
    const QColor lower = image.pixelColor(233, 78);
    QVERIFY2(lower.green() > 90 && lower.red() < 90 && lower.blue() < 90, qPrintable(lower.name()));
    // The blades run across the contacts: at x 247 the upper one is at about y 54.5. These centres
    // keep their colour only because the contacts are drawn after the lines.
    QCOMPARE(pixel(image, 247, 55), standard(4));
    QCOMPARE(pixel(image, 247, 85), standard(4));
    QCOMPARE(pixel(image, 217, 70), standard(4));
}

void TestSwitchSymbols::redrawWithTheOtherStateLeavesTheNewState_data() {
    QTest::addColumn<DrawState>("draw");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Adds both directions for one symbol, since erasing may work one way and fail the other. The
    // parameter type turns each lambda into a DrawState, which is the type the column holds.
    const auto rows = [](const char* name, const DrawState& draw) {
        QTest::newRow(QByteArray(name).append(", true to false").constData()) << draw << -1 << 0;
        QTest::newRow(QByteArray(name).append(", false to true").constData()) << draw << 0 << -1;
    };
    rows("change-over switch", [](std::int16_t up) { DrawSwitchOpenClosed(217, 70, up); });
    rows("mirrored change-over switch",
         [](std::int16_t up) { DrawSwitchOpenClosedV(217, 70, up); });
    rows("push button", [](std::int16_t closed) { DrawPushButton(267, 55, closed, "S1"); });
    // This flag means open, not closed, so "true to false" here goes from open to closed.
    rows("inverse push button",
         [](std::int16_t open) { DrawPushButtonInverse(267, 55, open, "S2"); });
    rows("push switch", [](std::int16_t state) { DrawPushSwitch(200, 70, state, "S1"); });
}

// Renders the target state on an empty picture as the reference, then draws the opposite state and
// the target state over it. The two results must look the same.
void TestSwitchSymbols::redrawWithTheOtherStateLeavesTheNewState() {
    QFETCH(DrawState, draw);
    QFETCH(int, from);
    QFETCH(int, to);
    DrawingFixture fixture;
    draw(static_cast<std::int16_t>(to));
    const QImage fresh = render(fixture.picture());
    fixture.picture().Cls();
    draw(static_cast<std::int16_t>(from));
    // Makes sure that the two states look different at all; otherwise the final check for 0 would
    // prove nothing.
    QVERIFY(clearlyDifferentPixels(render(fixture.picture()), fresh) > 0);
    draw(static_cast<std::int16_t>(to));
    QCOMPARE(clearlyDifferentPixels(render(fixture.picture()), fresh), 0);
}

void TestSwitchSymbols::pushButtonClosed() {
    DrawingFixture fixture;
    DrawPushButton(267, 55, -1, "S1");
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(placedTexts(picture), QStringList{"'S1'@(292,50)"});
    QCOMPARE(colour(picture.drawList().texts().front().colour), standard(4));
    // The white boxes must come first. The one for the open knob (y 62 to 66) overlaps the closed
    // knob (y 60 to 63) and would cut into it if drawn later. The closed bar starts at y 73, the
    // lower edge of contacts with centre 70 and radius 3.
    QCOMPARE(boxes(picture), QStringList({
                                 "BF(272,62)-(288,66) #ffffff",       // the open knob
                                 "BF(265,76)-(295,78) #ffffff",       // the open bar
                                 "BF(279,63)-(281,75) " + ButtonFace, // stem
                                 "BF(273,60)-(287,63) #ff0000",       // knob
                                 "BF(265,73)-(295,75) #808080",       // bar on the contacts
                             }));
    QCOMPARE(lines(picture), QStringList{"L(280,66)-(280,78) #ffffff"});
    QCOMPARE(circles(picture), QStringList({"C(269,70) r3 #800000 fill #800000",
                                            "C(292,70) r3 #800000 fill #800000"}));
}

// The label stands beside the knob (y 60 to 63) instead of above it; nothing else moves.
void TestSwitchSymbols::labelBesideIsThePushButtonWithItsLabelLower() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    DrawPushButton(267, 55, -1, "S2");
    const QStringList button = shapes(picture);
    picture.Cls();
    DrawPushButtonLabelBeside(267, 55, -1, "S2");
    QCOMPARE(placedTexts(picture), QStringList{"'S2'@(292,54)"});
    // The first shape is the label, which is checked on its own above, so both lists are compared
    // from the second shape on.
    QCOMPARE(shapes(picture).mid(1), button.mid(1));
}

// The two flags have opposite meanings, so each row pairs the values for which the rest of the two
// drawings agrees.
void TestSwitchSymbols::inverseButtonIsThePushButtonWithItsBarSwapped_data() {
    QTest::addColumn<int>("buttonClosed");
    QTest::addColumn<int>("inverseOpen");
    QTest::newRow("inverse not open = button closed") << -1 << 0;
    QTest::newRow("inverse open = button not closed") << 0 << -1;
}

void TestSwitchSymbols::inverseButtonIsThePushButtonWithItsBarSwapped() {
    QFETCH(int, buttonClosed);
    QFETCH(int, inverseOpen);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    DrawPushButton(267, 55, static_cast<std::int16_t>(buttonClosed), "S1");
    QStringList button = shapes(picture);
    picture.Cls();
    DrawPushButtonInverse(267, 55, static_cast<std::int16_t>(inverseOpen), "S1");
    QStringList inverse = shapes(picture);
    // Only the label's place and the bar's colour differ.
    QCOMPARE(placedTexts(picture), QStringList{"'S1'@(272,45)"});
    // Equal lengths are checked before trimming, so that the first and last entries removed below
    // correspond.
    QCOMPARE(inverse.size(), button.size());
    QVERIFY(button.last().endsWith(" #808080"));
    QVERIFY(inverse.last().endsWith(" #000000"));
    button.removeFirst();
    inverse.removeFirst();
    button.removeLast();
    inverse.removeLast();
    QCOMPARE(inverse, button);
}

// The black bar and the shaft differ by 5 between the rows (204 to 209, 190 to 195), the red box
// by 6 (189 to 195).
void TestSwitchSymbols::pushSwitch_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("moving");
    QTest::newRow("on: moved 5 right")
        << -1
        << QStringList{"BF(209,68)-(211,92) #000000", "BF(195,79)-(208,81) " + ButtonFace,
                       "BF(195,75)-(199,85) #ff0000"};
    QTest::newRow("off") << 0
                         << QStringList{"BF(204,68)-(206,92) #000000",
                                        "BF(190,79)-(203,81) " + ButtonFace,
                                        "BF(189,75)-(193,85) #ff0000"};
}

void TestSwitchSymbols::pushSwitch() {
    QFETCH(int, state);
    QFETCH(QStringList, moving);
    DrawingFixture fixture;
    DrawPushSwitch(200, 70, static_cast<std::int16_t>(state), "S1");
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(placedTexts(picture), QStringList{"'S1'@(155,70)"});
    // The white box spans x 189 to 211, from the left edge of the red box when off to the right
    // edge of the black bar when on, so one box clears either state.
    QCOMPARE(boxes(picture), QStringList{"BF(189,65)-(211,95) #ffffff"} + moving);
}

void TestSwitchSymbols::anyNonZeroFlagIsTrue_data() {
    QTest::addColumn<DrawState>("draw");
    // The explicit DrawState is needed because the row would otherwise carry the lambda's own
    // type, which does not match the column.
    QTest::newRow("change-over switch")
        << DrawState([](std::int16_t up) { DrawSwitchOpenClosed(217, 70, up); });
    QTest::newRow("mirrored switch")
        << DrawState([](std::int16_t up) { DrawSwitchOpenClosedV(217, 70, up); });
    QTest::newRow("push button") << DrawState(
        [](std::int16_t closed) { DrawPushButton(267, 55, closed, "S1"); });
    QTest::newRow("inverse push button")
        << DrawState([](std::int16_t open) { DrawPushButtonInverse(267, 55, open, "S1"); });
    QTest::newRow("push switch") << DrawState(
        [](std::int16_t state) { DrawPushSwitch(200, 70, state, "S1"); });
}

void TestSwitchSymbols::anyNonZeroFlagIsTrue() {
    QFETCH(DrawState, draw);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    draw(-1);
    const QStringList asTrue = shapes(picture);
    picture.Cls();
    draw(0);
    // Without this check, a symbol that ignored its flag would pass the loop below.
    QVERIFY(shapes(picture) != asTrue);
    // These values catch a test for -1 or for a negative number, and also a bitwise Not: Not 1 is
    // -2, which is still true. -32768 is the lowest 16-bit value.
    for (const std::int16_t flag : {1, 5, -32768}) {
        picture.Cls();
        draw(flag);
        QCOMPARE(shapes(picture), asTrue);
    }
}

void TestSwitchSymbols::anchorOverflow() {
    DrawingFixture fixture;
    // The blades and the common contact fit; the contact at X + 30 does not.
    QCOMPARE(vb::test::errorNumber([] { DrawSwitchOpenClosed(32740, 100, 0); }), 6);
    // The shapes drawn before the error stay: two white lines, the green blade and the common
    // contact.
    QCOMPARE(fixture.picture().drawList().size(), 4);
    fixture.picture().Cls();
    // The label at X + 25 comes first.
    QCOMPARE(vb::test::errorNumber([] { DrawPushButton(32750, 100, -1, "S1"); }), 6);
    QVERIFY(fixture.picture().drawList().isEmpty());
}

KORVANE_TEST_MAIN(TestSwitchSymbols)
#include "tst_switch_symbols.moc"
