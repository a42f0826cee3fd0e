// Copying to the clipboard: the topic picture, the calculations picture, the notes text or the
// chart, as the panel activated last says; the graphs topic and the graph editor copy their
// chart where they show one; the next copy copies the picture again.
#include "common/drawing/rich_text.h"
#include "common/drawing/text_printing.h"
#include "common/framework/activation.h"
#include "common/framework/clipboard_copy.h"
#include "common/shared_state.h"
#include "platform/graphics/clipboard.h"
#include "shell/plotform.h"
#include "shell/theory.h"
#include "tests/common/framework/panels_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"

#include <QTest>

namespace {

// Draws a filled red square at the top left of a picture, so that its copy can be told apart.
void markPicture(vb::PictureBox& picture, vb::ColourValue colour) {
    // The square covers 0 to 40 both ways, so the pixel at (20, 20) lies inside it and the one at
    // (300, 200) outside.
    picture.Line({0, 0}, {40, 40}, colour, vb::BoxOption::FilledBox);
}

QColor clipboardPixel(int x, int y) {
    return vb::Clipboard::GetPicture().toImage().pixelColor(x, y);
}

void fillChart(vb::Chart& chart, const QString& label) {
    // The label goes into the first row, so the text of one chart's data differs from that of
    // another.
    chart.SetChartData({{label, 1.0}, {QStringLiteral("b"), 2.0}});
}

} // namespace

// ActiveWindowKind carries the choice between the panels and CopyToClipboard: 0 stands for the
// picture, 1 for the calculations, 2 for the notes and 3 for the chart window. Showing a panel
// sets it once pending events have run, and a copy that succeeds puts it back to 0. That is why
// the tests run pending events after Show and before they copy.
class TestClipboardCopy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiesThePictureOfTheCurrentWindow();
    void copiesWhatThePanelActivatedLastHolds();
    void notesCopyIsCaptionSeparatorsAndNotes();
    void notesCopyAfterThePanelClosedKeepsTheNotes();
    void panelClosedByTheUserIsNoLongerCopied_data();
    void panelClosedByTheUserIsNoLongerCopied();
    void calculationsComeAsTextBesideThePicture();
    void graphsTopicCopiesItsChartOrItsPicture_data();
    void graphsTopicCopiesItsChartOrItsPicture();
    void graphEditorCopiesItsChartUnlessItShowsItsKeypad();
    void failedCopyKeepsTheKind();
};

void TestClipboardCopy::copiesThePictureOfTheCurrentWindow() {
    korvane::test::PanelsFixture fixture;
    markPicture(*fixture.window->Picture1, vb::rgb(255, 0, 0));
    // With this global cleared, the copy has to find the picture through CurrentForm, and it sets
    // the global again on the way.
    CurrentPicture = nullptr;
    CopyToClipboard();
    QCOMPARE(vb::Clipboard::GetPicture().size(), QSize(600, 300));
    QCOMPARE(clipboardPixel(20, 20), QColor(255, 0, 0));
    QCOMPARE(clipboardPixel(300, 200), QColor(255, 255, 255));
    QCOMPARE(CurrentPicture.data(), fixture.window->Picture1);
    QCOMPARE(ActiveWindowKind, 0);
}

// Each source can be recognised: Picture1 is 600 by 300 and marked red, Calcbox is 449 by 148 and
// marked blue, and the chart brings text. All the copies share one fixture, so each must also
// replace what the one before left on the clipboard.
void TestClipboardCopy::copiesWhatThePanelActivatedLastHolds() {
    korvane::test::PanelsFixture fixture;
    markPicture(*fixture.window->Picture1, vb::rgb(255, 0, 0));
    markPicture(*fixture.window->Calcbox, vb::rgb(0, 0, 255));

    // The calculations panel: the Calcbox.
    fixture.base.registry.form(QStringLiteral("CalcForm"))->Show();
    vb::test::runPendingEvents();
    QCOMPARE(ActiveWindowKind, 1);
    CopyToClipboard();
    QCOMPARE(vb::Clipboard::GetPicture().size(), QSize(449, 148));
    QCOMPARE(clipboardPixel(20, 20), QColor(0, 0, 255));
    QCOMPARE(ActiveWindowKind, 0);

    // A second copy without touching a panel copies the picture again.
    CopyToClipboard();
    QCOMPARE(clipboardPixel(20, 20), QColor(255, 0, 0));

    // The chart window: its chart, with the data beside the picture.
    auto* chartWindow = fixture.base.registry.form<Plotform>(Plotform::formName());
    // This MSChart1 belongs to the chart window, not to the fixture's window, whose own chart
    // stays unfilled here.
    fillChart(*chartWindow->MSChart1, QStringLiteral("plotted"));
    chartWindow->Show();
    vb::test::runPendingEvents();
    QCOMPARE(ActiveWindowKind, 3);
    CopyToClipboard();
    QVERIFY(!vb::Clipboard::GetPicture().isNull());
    QCOMPARE(vb::Clipboard::GetText(), vb::chartDataText(chartWindow->MSChart1->model()));
    QCOMPARE(ActiveWindowKind, 0);
}

// The expected text is the caption, three line feeds, the first note, two line feeds, the second
// note and four line feeds. The notes come from the globals TopicNotes1 and TopicNotes2, which are
// set before the panel is shown.
void TestClipboardCopy::notesCopyIsCaptionSeparatorsAndNotes() {
    korvane::test::PanelsFixture fixture;
    TopicNotes1 = QStringLiteral("Current is voltage over resistance.");
    TopicNotes2 = QStringLiteral("Second paragraph.");
    auto* notes = fixture.base.registry.form<Theory>(Theory::formName());
    notes->Show();
    vb::test::runPendingEvents();
    QCOMPARE(ActiveWindowKind, 2);
    CopyToClipboard();
    const QString lf(QChar(10));
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("OHM'S LAW: Current") + lf + lf + lf +
                                           QStringLiteral("Current is voltage over resistance.") +
                                           lf + lf + QStringLiteral("Second paragraph.") + lf + lf +
                                           lf + lf);
    // A notes copy is text alone, so no picture may be left beside it.
    QVERIFY(vb::Clipboard::GetPicture().isNull());
    QCOMPARE(ActiveWindowKind, 0);
}

// Closing the panel by activating the topic window does not cancel the notes copy, unlike a close
// by the user. Only the first note is set, so the two line feeds after it and the four after the
// second meet and make six.
void TestClipboardCopy::notesCopyAfterThePanelClosedKeepsTheNotes() {
    korvane::test::PanelsFixture fixture;
    TopicNotes1 = QStringLiteral("Current is voltage over resistance.");
    fixture.base.registry.form(Theory::formName())->Show();
    vb::test::runPendingEvents();
    QCOMPARE(ActiveWindowKind, 2);
    // Activating the topic window (a click on the main window's toolbar can do it) closes the
    // panel; a reference by name loads it afresh.
    ActivateTopicForm(0);
    // loaded() looks without loading, which proves the panel is gone; form() on the next line
    // creates it again.
    QVERIFY(fixture.base.registry.loaded(Theory::formName()) == nullptr);
    fixture.base.registry.form(Theory::formName());
    CopyToClipboard();
    const QString lf(QChar(10));
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("OHM'S LAW: Current") + lf + lf + lf +
                                           QStringLiteral("Current is voltage over resistance.") +
                                           lf + lf + lf + lf + lf + lf);
}

// Copy copies what is on screen: once the user has closed the panel looked at last (its close
// box, Escape) or the program hid it (a click on the picture), the picture is copied.
void TestClipboardCopy::panelClosedByTheUserIsNoLongerCopied_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("hideOnly");
    QTest::newRow("chart window closed") << Plotform::formName() << false;
    QTest::newRow("chart window hidden") << Plotform::formName() << true;
    QTest::newRow("notes closed") << Theory::formName() << false;
    QTest::newRow("calculations closed") << QStringLiteral("CalcForm") << false;
}

void TestClipboardCopy::panelClosedByTheUserIsNoLongerCopied() {
    QFETCH(QString, panel);
    QFETCH(bool, hideOnly);
    korvane::test::PanelsFixture fixture;
    markPicture(*fixture.window->Picture1, vb::rgb(255, 0, 0));
    // The topic window's chart is filled too, so copying it by mistake would leave text on the
    // clipboard and fail the check for empty text.
    fillChart(*fixture.window->MSChart1, QStringLiteral("chart"));
    vb::Form* shown = fixture.base.registry.form(panel);
    shown->Show();
    vb::test::runPendingEvents();
    // Guards the later comparison with 0, which would prove nothing if showing the panel had never
    // set the kind.
    QVERIFY(ActiveWindowKind != 0);

    if (hideOnly)
        shown->Hide();
    else
        shown->close();
    // The kind is read only after pending events have run, as with Show.
    vb::test::runPendingEvents();
    QCOMPARE(ActiveWindowKind, 0);
    CopyToClipboard();
    QCOMPARE(vb::Clipboard::GetText(), QString());
    QCOMPARE(clipboardPixel(20, 20), QColor(255, 0, 0));
}

// The calculations come as the picture the panel shows and as lines of text, a fraction
// written numerator/denominator.
void TestClipboardCopy::calculationsComeAsTextBesideThePicture() {
    korvane::test::PanelsFixture fixture;
    vb::PictureBox& calcbox = *fixture.window->Calcbox;
    // PrintText and PrintFraction take no target; they draw on CurrentPicture, which the fixture
    // had pointed at Picture1.
    CurrentPicture = &calcbox;
    PrintText(10, 10, QStringLiteral("V = 0.035 × 100 = 3.50 = 3.50V"), 0, 8, std::int16_t{0}, 0);
    // PrintFraction hands back through this variable where the fraction ends, and the next text
    // starts 4 to the right of it.
    std::int16_t end = 0;
    PrintFraction(10, 40, 8, QStringLiteral("I"), 0, 1, QStringLiteral("125"),
                  QStringLiteral("100"), end);
    PrintText(static_cast<std::int16_t>(end + 4), 40, QStringLiteral("= 1.25 = 1.25A"), 0, 8,
              std::int16_t{0}, 0);
    fixture.base.registry.form(QStringLiteral("CalcForm"))->Show();
    vb::test::runPendingEvents();

    CopyToClipboard();
    // The pieces printed at height 40 come back joined as one line, below the line printed at
    // height 10. The fraction's name and its two parts, passed separately, read "I = 125/100".
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("V = 0.035 × 100 = 3.50 = 3.50V\n"
                                                      "I = 125/100 = 1.25 = 1.25A"));
    QCOMPARE(vb::Clipboard::GetPicture().size(), QSize(449, 148));
}

// Sub-topics 2, 3, 6 and 10 expect the chart and the others listed expect the picture. Both kinds
// of row run through the same test body.
void TestClipboardCopy::graphsTopicCopiesItsChartOrItsPicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<bool>("chart");
    for (int subTopic : {0, 1, 7, 8, 9})
        QTest::addRow("sub-topic %d: picture", subTopic) << subTopic << false;
    for (int subTopic : {2, 3, 6, 10})
        QTest::addRow("sub-topic %d: chart", subTopic) << subTopic << true;
}

// The choice hangs on the window's name, Graphing, and on entry 73 of SubTopic. Both the chart and
// the picture are filled beforehand, so the result shows which was taken: a chart leaves its data
// as text, a picture leaves none.
void TestClipboardCopy::graphsTopicCopiesItsChartOrItsPicture() {
    QFETCH(int, subTopic);
    QFETCH(bool, chart);
    korvane::test::PanelsFixture fixture(QStringLiteral("Graphing"));
    fillChart(*fixture.window->MSChart1, QStringLiteral("graph"));
    markPicture(*fixture.window->Picture1, vb::rgb(255, 0, 0));
    SubTopic[73] = subTopic;
    CopyToClipboard();
    if (chart) {
        QCOMPARE(vb::Clipboard::GetText(), vb::chartDataText(fixture.window->MSChart1->model()));
    } else {
        QCOMPARE(vb::Clipboard::GetText(), QString());
        QCOMPARE(clipboardPixel(20, 20), QColor(255, 0, 0));
    }
}

// The window's name selects this case and DummyTrig1 decides within it: 0 copies the chart, -1 the
// picture. The second copy must also clear the text of the first.
void TestClipboardCopy::graphEditorCopiesItsChartUnlessItShowsItsKeypad() {
    korvane::test::PanelsFixture fixture(QStringLiteral("GraphEditor"));
    fillChart(*fixture.window->MSChart1, QStringLiteral("edited"));
    markPicture(*fixture.window->Picture1, vb::rgb(255, 0, 0));
    fixture.window->DummyTrig1 = 0;
    CopyToClipboard();
    QCOMPARE(vb::Clipboard::GetText(), vb::chartDataText(fixture.window->MSChart1->model()));

    fixture.window->DummyTrig1 = -1; // the keypad is shown
    CopyToClipboard();
    QCOMPARE(vb::Clipboard::GetText(), QString());
    QCOMPARE(clipboardPixel(20, 20), QColor(255, 0, 0));
}

// The kind is set directly, without a panel. It goes back to 0 only after a copy succeeds, so an
// error on the way leaves the choice standing for another try.
void TestClipboardCopy::failedCopyKeepsTheKind() {
    korvane::test::PanelsFixture fixture;
    ActiveWindowKind = 1;
    CurrentForm = nullptr;
    QCOMPARE(vb::test::errorNumber([] { CopyToClipboard(); }), 91);
    QCOMPARE(ActiveWindowKind, 1);
}

KORVANE_TEST_MAIN(TestClipboardCopy)
#include "tst_clipboard_copy.moc"
