// Topic-window layout: the picture and panels fitted to the window, the logical drawing
// space with and without the value panel, the scale buttons, tool windows left alone, and the
// calculations picture's size on small and large screens.
#include "common/framework/activation.h"
#include "common/framework/layout.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/test_topic_window.h"
#include "tests/support/topic_base_fixture.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>

using korvane::test::TestTopicWindow;
using korvane::test::TopicBaseFixture;

// Each test opens a topic window through its own fixture, sets the shared inputs and calls the
// layout function, then compares the control geometry it finds. LayoutTopicForm and SizeCalcBox
// take no arguments: they work from globals such as CurrentForm and FontStep, so a test must set
// these before the call. Qt Test runs the private slots by name and pairs a slot with the one that
// adds _data to its name to feed it rows.
class TestTopicLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void layoutWithTheValuePanelShown_data();
    void layoutWithTheValuePanelShown();
    void layoutWithTheValuePanelHidden_data();
    void layoutWithTheValuePanelHidden();
    void layoutShowsTheScaleButtonsOnly();
    void layoutLeavesAToolWindowAlone();
    void layoutOfAWindowTooSmallSkipsWhatFails();
    void layoutNeverDraws();
    void bothPanelsFitAtTheStandardSize();
    void drawingKeepsItsShapeInATallWindow();

    void sizeCalcBox_data();
    void sizeCalcBox();
};

// Qt Test calls this before each test function and again before each data row, so a FontStep or
// CurrentForm left by one row can't reach the next.
void TestTopicLayout::init() {
    ResetSharedState();
    YScale = 1.0f;
}

// The logical height grows by 4 units per font step from 405: step 2 gives 405 + 8 = 413 and step
// 6 gives 405 + 24 = 429. The logical width does not depend on the step, so it has no column.
void TestTopicLayout::layoutWithTheValuePanelShown_data() {
    QTest::addColumn<float>("fontStep");
    QTest::addColumn<double>("logicalHeight");
    QTest::newRow("font step 0") << 0.0f << 405.0;
    QTest::newRow("font step 2") << 2.0f << 413.0;
    QTest::newRow("font step 3") << 3.0f << 417.0;
    QTest::newRow("font step 6") << 6.0f << 429.0;
}

void TestTopicLayout::layoutWithTheValuePanelShown() {
    QFETCH(float, fontStep);
    QFETCH(double, logicalHeight);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // An enlarged window, wide enough for the caption panel beside the value panel.
    window.Move(0, 0, 15660, 11216);
    // Set after the window is opened and moved, directly before the layout, so that the row's
    // value is the one the layout works with.
    FontStep = fontStep;
    CurrentForm = &window;
    LayoutTopicForm();

    const double innerWidth = window.ScaleWidth();
    const double innerHeight = window.ScaleHeight();
    // The picture leaves 100 units of the inner height free. With the panels starting 20 below the
    // picture's height, 80 remain from their top to the bottom of the window.
    QCOMPARE(window.Picture1->Height(), innerHeight - 100);
    QCOMPARE(window.Picture1->Width(), innerWidth - 15);
    QCOMPARE(window.Picture1->ScaleHeight(), logicalHeight);
    QCOMPARE(window.Picture1->ScaleWidth(), 701.0);
    QCOMPARE(window.Panel3D1->Top(), window.Picture1->Height() + 20);
    QCOMPARE(window.SSPanel1->Top(), window.Panel3D1->Top());
    QCOMPARE(window.SSPanel1->Left(), window.Panel3D1->Left() + window.Panel3D1->Width() + 10);
    // The 23 is the 10-unit gap between the panels plus 13 kept free at the right, so the caption
    // panel ends at the value panel's left edge + inner width - 13, however wide the value panel
    // is.
    QCOMPARE(window.SSPanel1->Width(), innerWidth - 23 - window.Panel3D1->Width());
}

void TestTopicLayout::layoutWithTheValuePanelHidden_data() {
    QTest::addColumn<float>("fontStep");
    QTest::newRow("font step 0") << 0.0f;
    QTest::newRow("font step 3") << 3.0f;
}

// Without the value panel the picture takes over the 80 units the panel used, and the logical
// height is 420 at either font step instead of growing with it.
void TestTopicLayout::layoutWithTheValuePanelHidden() {
    QFETCH(float, fontStep);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    window.Panel3D1->SetVisible(false);
    const double panelTop = window.Panel3D1->Top();
    FontStep = fontStep;
    CurrentForm = &window;
    LayoutTopicForm();

    QCOMPARE(window.Picture1->ScaleHeight(), 420.0);
    QCOMPARE(window.Picture1->ScaleWidth(), 701.0);
    QCOMPARE(window.Picture1->Height(), window.ScaleHeight() - 100 + 80);
    QCOMPARE(window.Picture1->Width(), window.ScaleWidth() - 15);
    // The hidden panel is not moved, although the picture now reaches further down.
    QCOMPARE(window.Panel3D1->Top(), panelTop);
}

void TestTopicLayout::layoutShowsTheScaleButtonsOnly() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // Switched off first, so that buttons 6 and 7 can only have been shown by the layout.
    ToolbarButtonsOff();
    CurrentForm = &window;
    LayoutTopicForm();
    QCOMPARE(fixture.shownButtons(), QStringLiteral("6 7"));
}

// For this window the layout leaves the picture's size and logical space as they were, but it
// still acts on the toolbar: all the buttons are shown beforehand and none is left afterwards.
void TestTopicLayout::layoutLeavesAToolWindowAlone() {
    TopicBaseFixture fixture;
    fixture.registry.add(QStringLiteral("GraphEditor"), [] {
        auto editor =
            std::make_unique<vb::Form>(QStringLiteral("GraphEditor"), vb::Form::Kind::Child);
        editor->SetScaleMode(vb::Form::ScaleModes::Pixels);
        auto* picture = new vb::PictureBox(editor.get());
        picture->SetName(QStringLiteral("Picture1"));
        picture->Move(10, 10, 200, 100);
        return editor;
    });
    vb::Form* editor = fixture.registry.form(QStringLiteral("GraphEditor"));
    editor->Show();
    editor->Move(0, 0, 9000, 6000);
    fixture.showAllButtons();
    CurrentForm = editor;
    LayoutTopicForm();
    auto* picture = editor->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
    QCOMPARE(picture->Width(), 200.0);
    QCOMPARE(picture->Height(), 100.0);
    // A topic picture would have been given a logical width of 701 here.
    QCOMPARE(picture->ScaleWidth(), 200.0);
    QCOMPARE(fixture.shownButtons(), QString());
}

void TestTopicLayout::layoutOfAWindowTooSmallSkipsWhatFails() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    const double pictureHeight = window.Picture1->Height();
    const double captionWidth = window.SSPanel1->Width();
    window.Move(0, 0, 1200, 1200); // inner size well under 100 pixels
    FontStep = 2;
    CurrentForm = &window;
    LayoutTopicForm();
    // The negative sizes are refused and skipped; the steps after them still run.
    QVERIFY(window.ScaleHeight() < 100);
    // The inner height minus 100 is negative, so the picture keeps its old height. The logical
    // height is still set (405 + 4 * 2 = 413), and the panel is placed from the height that was
    // kept.
    QCOMPARE(window.Picture1->Height(), pictureHeight);
    QCOMPARE(window.Picture1->ScaleHeight(), 413.0);
    QCOMPARE(window.Panel3D1->Top(), pictureHeight + 20);
    QCOMPARE(window.SSPanel1->Width(), captionWidth);
    QCOMPARE(fixture.shownButtons(), QStringLiteral("1 2 3 4 5 6 7"));
}

// The value panel is as wide as the controls it shows, so that the caption panel finds room
// beside it at the standard size too; showing more value fields widens it again.
void TestTopicLayout::bothPanelsFitAtTheStandardSize() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    window.Move(0, 0, 10875, 8055);
    CurrentForm = &window;
    // Right edge of the widest-reaching visible control. Only direct children count, since a
    // nested control's Left is relative to its own container.
    const auto shownRight = [&window] {
        double right = 0;
        for (const vb::Control* control :
             window.Panel3D1->findChildren<vb::Control*>(Qt::FindDirectChildrenOnly)) {
            if (control->Visible())
                right = std::max(right, control->Left() + control->Width());
        }
        return right;
    };
    LastInput = 0;
    ShowInputButtons(4);
    LayoutTopicForm();
    QCOMPARE(window.Panel3D1->Width(), shownRight() + 8);
    const double innerWidth = window.ScaleWidth();
    QVERIFY(window.SSPanel1->Width() > innerWidth / 2);
    QCOMPARE(window.SSPanel1->Left(), window.Panel3D1->Left() + window.Panel3D1->Width() + 10);
    // Follows from the left edge and width the layout gives: the value panel's width cancels out
    // and 10 - 23 leaves -13.
    QCOMPARE(window.SSPanel1->Left() + window.SSPanel1->Width(),
             window.Panel3D1->Left() + innerWidth - 13);

    const double oneField = window.Panel3D1->Width();
    LastInput = 1;
    // No second LayoutTopicForm follows: ShowInputButtons itself has to widen the value panel and
    // move the caption panel along with it.
    ShowInputButtons(4);
    QVERIFY(window.Panel3D1->Width() > oneField);
    QCOMPARE(window.Panel3D1->Width(), shownRight() + 8);
    QCOMPARE(window.SSPanel1->Left(), window.Panel3D1->Left() + window.Panel3D1->Width() + 10);
}

void TestTopicLayout::layoutNeverDraws() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    const int shapes = window.Picture1->drawList().size();
    QStringList events;
    // Installed after the window has opened, so that the drawing done on opening is not recorded.
    window.observer = [&](const QString& event) { events.append(event); };
    CurrentForm = &window;
    LayoutTopicForm();
    QCOMPARE(events, QStringList());
    QCOMPARE(window.Picture1->drawList().size(), shapes);
}

void TestTopicLayout::drawingKeepsItsShapeInATallWindow() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // Twice as tall as the standard window: the picture is far taller than the drawing's shape.
    window.Move(0, 0, 10875, 2 * 8055);
    CurrentForm = &window;
    LayoutTopicForm();
    vb::PictureBox& picture = *window.Picture1;
    const double logicalWidth = picture.ScaleWidth();
    const double logicalHeight = picture.ScaleHeight();

    // One scale for both axes, the drawing across the whole width and in the middle of the
    // height.
    const QPointF topLeft = picture.pixelPosition({0, 0});
    const QPointF bottomRight = picture.pixelPosition({logicalWidth, logicalHeight});
    const double perUnitX = (bottomRight.x() - topLeft.x()) / logicalWidth;
    const double perUnitY = (bottomRight.y() - topLeft.y()) / logicalHeight;
    // Equal scales keep circles round; stretching each axis to fill this tall picture would make
    // them ellipses.
    QVERIFY(std::abs(perUnitX - perUnitY) < 1e-9);
    QVERIFY(std::abs(topLeft.x()) < 1e-9);
    QVERIFY(std::abs(bottomRight.x() - picture.width()) < 1e-9);
    QVERIFY(topLeft.y() > 0);
    // The unused strips above and below the drawing are equally high.
    QVERIFY(std::abs(topLeft.y() - (picture.height() - bottomRight.y())) < 1e-9);

    // A circle touching a line below it still touches it.
    const vb::ColourValue red = vb::rgb(255, 0, 0);
    const vb::ColourValue blue = vb::rgb(0, 0, 255);
    // Centre 200 plus radius 50 puts the lowest point at y = 250, exactly on the line drawn next,
    // which also spans the centre's x of 350.
    picture.Circle({350, 200}, 50, red);
    picture.Line({200, 250}, {500, 250}, blue);
    const QImage image = picture.toImage();
    const int column = qRound(picture.pixelPosition({350, 200}).x());
    int circleBottom = -1;
    int lineRow = -1;
    // Scans down the pixel column through the circle's centre. The last red row is the circle's
    // bottom, since its top edge is overwritten on the way; the first blue row is the line. The
    // colour limits pass over blended edge pixels.
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour = image.pixelColor(column, y);
        if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
            circleBottom = y;
        if (lineRow < 0 && colour.blue() > 200 && colour.red() < 60 && colour.green() < 60)
            lineRow = y;
    }
    QVERIFY(circleBottom >= 0 && lineRow >= 0);
    // One row of difference is allowed for rounding and because the line, drawn later, can cover
    // the circle's lowest row.
    QVERIFY2(std::abs(circleBottom - lineRow) <= 1,
             qPrintable(QStringLiteral("circle to %1, line at %2").arg(circleBottom).arg(lineRow)));
}

void TestTopicLayout::sizeCalcBox_data() {
    QTest::addColumn<float>("fontStep");
    QTest::addColumn<double>("baseHeight");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("logicalWidth");
    QTest::addColumn<double>("logicalHeight");
    // On small screens the logical width stays as it was (500 here).
    QTest::newRow("font step 0, base 148") << 0.0f << 148.0 << 449.0 << 148.0 << 500.0 << 148.0;
    QTest::newRow("font step 0.5 counts as small")
        << 0.5f << 148.0 << 449.0 << 148.0 << 500.0 << 148.0;
    QTest::newRow("font step 2, base 148") << 2.0f << 148.0 << 641.0 << 296.0 << 417.0 << 148.0;
    QTest::newRow("font step 1, base 300") << 1.0f << 300.0 << 641.0 << 600.0 << 417.0 << 300.0;
}

void TestTopicLayout::sizeCalcBox() {
    QFETCH(float, fontStep);
    QFETCH(double, baseHeight);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, logicalWidth);
    QFETCH(double, logicalHeight);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // A width that differs from the 417 set for large screens, so the rows show whether
    // SizeCalcBox changed it.
    window.Calcbox->SetScaleWidth(500);
    FontStep = fontStep;
    CurrentForm = &window;
    // The base height reaches SizeCalcBox only as the box's current height, so it has to be set
    // before the call.
    window.Calcbox->SetHeight(baseHeight);
    SizeCalcBox();
    QCOMPARE(window.Calcbox->Width(), width);
    QCOMPARE(window.Calcbox->Height(), height);
    QCOMPARE(window.Calcbox->ScaleHeight(), logicalHeight);
    QCOMPARE(window.Calcbox->ScaleWidth(), logicalWidth);
}

KORVANE_TEST_MAIN(TestTopicLayout)
#include "tst_topic_layout.moc"
