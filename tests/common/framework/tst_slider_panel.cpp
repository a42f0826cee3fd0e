// The slider panel on a small topic window: the rows naming its group show it, a drag updates
// its reading without redrawing, the end of the drag redraws once, a range the drawing fits
// raises no redraw, and a window's own press and change procedures replace the defaults.
#include "common/format/unit_format.h"
#include "common/framework/slider_panel.h"
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_base_fixture.h"

#include <QMouseEvent>
#include <QSlider>
#include <QTest>

namespace {

// Row 0 shows the slider and redraws on a change; row 1 hides it; row 2 shows it and traces
// each change with a procedure of its own instead of redrawing.
class SliderWindow : public TopicWindow {
    Q_OBJECT
public:
    // Index of this window's entry in SubTopic. The two test windows use different numbers so that
    // neither selects the other's row.
    static constexpr std::int16_t FormNumber = 121;
    static QString windowName() { return QStringLiteral("SliderTest"); }

    SliderWindow()
        : TopicWindow({.name = windowName(),
                       .title = QStringLiteral("SLIDER TEST"),
                       .formNumber = FormNumber})
        , panel(*this, {.layout = {.slider = {6000, 480, 3015, 375},
                                   .name = {6240, 240, 615, 255},
                                   .reading = {6960, 120, 1215, 375}},
                        .name = QStringLiteral("VR1"),
                        .maximum = 100,
                        .reading = QStringLiteral("0R"),
                        .dragReading = FormatResistance,
                        .pressed = procedure(&SliderWindow::notePress)}) {
        // The position in this list is the sub-topic number. Both rows share one drawing procedure
        // and differ only in naming SliderPanel::Group, so the group alone decides whether the
        // panel shows.
        setSubTopics({
            {.heading = QStringLiteral("Slider."),
             .draw = procedure(&SliderWindow::DrawSlider),
             .controls = {SliderPanel::Group}},
            {.heading = QStringLiteral("No slider."), .draw = procedure(&SliderWindow::DrawSlider)},
        });
    }

    SliderPanel panel;
    // Opening the window draws as well, so tests note this count first and compare the difference.
    int drawings = 0;
    int presses = 0;
    // The slider's position each drawing saw.
    QList<int> drawnPositions;

private:
    // Reads the position at the time of drawing, so a redraw that ran before the slider had its
    // final value would be caught.
    void DrawSlider() {
        ++drawings;
        drawnPositions.append(panel.slider().Value());
    }
    void notePress() { ++presses; }
};

// A window whose changes run a procedure of its own instead of the redraw.
class TracingWindow : public TopicWindow {
    Q_OBJECT
public:
    static constexpr std::int16_t FormNumber = 122;
    static QString windowName() { return QStringLiteral("TracingTest"); }

    // Gives the panel neither a reading text nor a drag reading, and sets .changed, which takes
    // the place of the redraw. The drawing count should therefore stand still while the slider
    // moves.
    TracingWindow()
        : TopicWindow({.name = windowName(),
                       .title = QStringLiteral("TRACING TEST"),
                       .formNumber = FormNumber})
        , panel(*this, {.layout = {.slider = {6000, 480, 3015, 375}},
                        .maximum = 47,
                        .changed = procedure(&TracingWindow::trace)}) {
        setSubTopics({{.heading = QStringLiteral("Trace."),
                       .draw = procedure(&TracingWindow::DrawTrace),
                       .controls = {SliderPanel::Group}}});
    }

    SliderPanel panel;
    int drawings = 0;
    QList<int> traced;

private:
    void DrawTrace() { ++drawings; }
    void trace() { traced.append(panel.slider().Value()); }
};

// Registers the window type on first use, selects the sub-topic and has the registry create the
// window. The sub-topic is set before form() so that the first drawing is already of the wanted
// row. The registry owns the window, so the reference is good only while the fixture lives.
template <typename Window>
Window& open(korvane::test::TopicBaseFixture& fixture, int subTopic) {
    if (!fixture.registry.isRegistered(Window::windowName()))
        fixture.registry.add(Window::windowName(), [] { return std::make_unique<Window>(); });
    SubTopic[Window::FormNumber] = subTopic;
    auto* window = fixture.registry.form<Window>(Window::windowName());
    vb::test::runPendingEvents();
    return *window;
}

bool panelShown(const SliderPanel& panel) {
    return panel.slider().Visible() && panel.name().Visible() && panel.reading().Visible();
}

// Not the opposite of panelShown: a panel with only some of its three controls visible fails both
// checks.
bool panelHidden(const SliderPanel& panel) {
    return !panel.slider().Visible() && !panel.name().Visible() && !panel.reading().Visible();
}

} // namespace

// The tests drive the panel in two ways: through its own slider(), as program code does, and
// through the QSlider found inside it, which stands for the user's hand. Each opens a fresh window
// and compares drawing counts or recorded values before and after.
class TestSliderPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }

    void rowsNamingTheGroupShowIt();
    void dragUpdatesTheReadingAndTheReleaseRedrawsOnce();
    void aPressRunsTheWindowsProcedure();
    void fittingTheRangeRaisesNoRedraw();
    void aWindowsOwnChangeProcedureReplacesTheRedraw();
};

// Goes from row 0 to row 1 and back, because showing the panel on opening does not prove that it
// returns after being hidden. Changing SubTopic does nothing by itself; Proc_1 applies the new
// row.
void TestSliderPanel::rowsNamingTheGroupShowIt() {
    korvane::test::TopicBaseFixture fixture;
    SliderWindow& window = open<SliderWindow>(fixture, 0);
    QVERIFY(panelShown(window.panel));
    QCOMPARE(window.panel.name().Caption(), QStringLiteral("VR1"));
    QCOMPARE(window.panel.reading().Caption(), QStringLiteral("0R"));
    QCOMPARE(window.panel.slider().Max(), 100);

    SubTopic[SliderWindow::FormNumber] = 1;
    window.Proc_1();
    QVERIFY(panelHidden(window.panel));
    SubTopic[SliderWindow::FormNumber] = 0;
    window.Proc_1();
    QVERIFY(panelShown(window.panel));
}

void TestSliderPanel::dragUpdatesTheReadingAndTheReleaseRedrawsOnce() {
    korvane::test::TopicBaseFixture fixture;
    SliderWindow& window = open<SliderWindow>(fixture, 0);
    auto* slider = window.panel.slider().findChild<QSlider*>();
    QVERIFY(slider != nullptr);
    const int drawn = window.drawings;

    // Marks the wiper as held, so the two value changes that follow count as one drag. The reading
    // must show the last of them, 60R, with no drawing added.
    slider->setSliderDown(true);
    slider->setValue(40);
    slider->setValue(60);
    vb::test::runPendingEvents();
    QCOMPARE(window.panel.reading().Caption(), QStringLiteral("60R"));
    QCOMPARE(window.drawings, drawn);

    // Letting go ends the drag. One drawing is expected for both moves, and it must have seen 60.
    slider->setSliderDown(false);
    vb::test::runPendingEvents();
    QCOMPARE(window.drawings, drawn + 1);
    QCOMPARE(window.drawnPositions.last(), 60);
}

void TestSliderPanel::aPressRunsTheWindowsProcedure() {
    korvane::test::TopicBaseFixture fixture;
    SliderWindow& window = open<SliderWindow>(fixture, 0);
    // The mouse events need a visible slider with a real size. Its layout is in twips: at 15 to
    // the pixel it starts at 6000 / 15 = 400 and is 3015 / 15 = 201 wide, so it fits into 800.
    window.resize(800, 600);
    window.show();
    auto* slider = window.panel.slider().findChild<QSlider*>();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    vb::test::runPendingEvents();
    // One press and one release give a count of 1, so the release does not run the procedure too.
    QCOMPARE(window.presses, 1);
}

void TestSliderPanel::fittingTheRangeRaisesNoRedraw() {
    korvane::test::TopicBaseFixture fixture;
    SliderWindow& window = open<SliderWindow>(fixture, 0);
    // This change redraws by itself, so the count is taken after it. The value 80 lies above the
    // coming maximum of 50, which forces fitRange to move the wiper.
    window.panel.slider().SetValue(80);
    const int drawn = window.drawings;
    // A drawing may call this while it runs; if the move raised a redraw, the drawing would be
    // started again from within itself.
    window.panel.fitRange(50, 5);
    // The narrower range moved the wiper, yet nothing was redrawn for it.
    QCOMPARE(window.panel.slider().Value(), 50);
    QCOMPARE(window.panel.slider().TickFrequency(), 5);
    QCOMPARE(window.drawings, drawn);
    // A change after the fitting redraws again.
    window.panel.slider().SetValue(10);
    // Checked without running pending events: a value set from code redraws before SetValue
    // returns.
    QCOMPARE(window.drawings, drawn + 1);
}

// 23 and 47 are each traced once. Setting 47 again adds nothing, since only a real move counts as
// a change.
void TestSliderPanel::aWindowsOwnChangeProcedureReplacesTheRedraw() {
    korvane::test::TopicBaseFixture fixture;
    TracingWindow& window = open<TracingWindow>(fixture, 0);
    const int drawn = window.drawings;
    window.panel.slider().SetValue(23);
    window.panel.slider().SetValue(47);
    window.panel.slider().SetValue(47); // no move, no change
    QCOMPARE(window.traced, (QList<int>{23, 47}));
    QCOMPARE(window.drawings, drawn);
    // Without a drag reading the reading keeps its caption while the wiper is dragged.
    auto* slider = window.panel.slider().findChild<QSlider*>();
    slider->setSliderDown(true);
    slider->setValue(5);
    QCOMPARE(window.panel.reading().Caption(), QString());
    slider->setSliderDown(false);
    // After the release the window's procedure has seen the final position, 5, just as the default
    // redraw would.
    QCOMPARE(window.traced.last(), 5);
}

KORVANE_TEST_MAIN(TestSliderPanel)
#include "tst_slider_panel.moc"
