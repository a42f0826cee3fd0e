// The Ohm's law window opened through the contents and worked through the value-entry
// dialog: the values, picture and worked lines of each sub-topic, the toolbar mask, the
// recalculation after an entry, an infinite resistance, and screenshots of every sub-topic.
#include "common/drawing/colour_numbers.h"
#include "common/framework/clipboard_copy.h"
#include "common/framework/toolbar_action.h"
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/shared_windows_for_tests.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/electrical_fundamentals/OhmsLaw.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The four sub-topics follow one another from here: current 39, voltage 40, resistance 41 and
// transposition 42.
constexpr int OhmsLawPosition = 39; // sub-topic 0 of the Ohm's law topic

// The Ohm's law window with the shared windows its drawings and toolbar open.
class OhmsLawFixture : public korvane::test::TopicFixture<OhmsLaw> {
public:
    // Registration happens in the constructor, before a test can open a position, because drawing
    // a sub-topic already needs the chart window. The base class is built first, so its registry
    // exists by now.
    OhmsLawFixture() { electrical::test::registerSharedWindows(registry); }
    QString shownButtons() const { return electrical::test::shownButtons(*toolbar); }
};

// The chart window, loaded, or nullptr.
Plotform* chartWindow(OhmsLawFixture& fixture) {
    // qobject_cast passes a null pointer through, so a chart that is not loaded gives nullptr and
    // callers must check before using it.
    return qobject_cast<Plotform*>(fixture.registry.loaded(Plotform::formName()));
}

// The labels are copied into a QStringList so that QCOMPARE can set them against the expected list
// and report the first difference.
QStringList rowLabels(const vb::ChartModel& model) {
    QStringList labels;
    for (const QString& label : model.rowLabels)
        labels.append(label);
    return labels;
}

QList<double> seriesValues(const vb::ChartModel& model) {
    QList<double> values;
    // Only the first series is read. A missing value becomes -1, which none of the expected chart
    // values equals, so a gap at a checked point fails the comparison.
    for (const auto& row : model.values)
        values.append(row.at(0).value_or(-1));
    return values;
}

} // namespace

// The tests follow one value through the window: an entry changes the stored values, and these
// feed the picture, the worked lines and the chart. Each test has its own fixture, but the current
// form, sub-topic numbers, toolbar masks and notes are globals, so tests that depend on them open
// a position or set them first.
class TestOhmsLaw : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void pictureOfTheCurrentSubTopic();
    void graphPlotsWhatItsCaptionSays_data();
    void graphPlotsWhatItsCaptionSays();
    void chartOfEachSubTopic_data();
    void chartOfEachSubTopic();
    void anEnteredValueRecalculatesAtOnce();
    void longValuesWidenTheCircuit_data();
    void longValuesWidenTheCircuit();
    void resultsBeyondASingleAreNumbers_data();
    void resultsBeyondASingleAreNumbers();
    void redrawsLeaveTheClipboardAndCopyGivesTheChart();
    void noCurrentIsRefused();
    void choosingTheSubTopicAgainRestoresTheDefaults();
    void aSubTopicTheWindowDoesNotHaveDrawsNothing();
    void notesOfEachSubTopic_data();
    void notesOfEachSubTopic();
    void toolbarActions();
    void screenshots();
};

void TestOhmsLaw::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("calculation");
    QTest::addColumn<int>("mask");

    // A fraction is printed as two separate texts with no slash between them, so "125 100" reads
    // as 125 over 100, which is 1.25.
    QTest::newRow("current") << OhmsLawPosition << "OHM'S LAW: Current"
                             << QStringList{"125V", "100R"} << "I = 125 100 = 1.25 = 1.25A" << 31;
    // Here the first field is the current, not the voltage. It is shown as 20mA but worked in
    // amperes: 0.02 × 100 = 2V.
    QTest::newRow("voltage") << OhmsLawPosition + 1 << "OHM'S LAW: Voltage"
                             << QStringList{"20mA", "100R"} << "V = 0.02 × 100 = 2 = 2V" << 31;
    // The second field is now the current, and 125 / 0.02 = 6250 is printed again as 6.25k.
    QTest::newRow("resistance") << OhmsLawPosition + 2 << "OHM'S LAW: Resistance"
                                << QStringList{"125V", "20mA"} << "R = 125 0.02 = 6250 = 6.25k"
                                << 31;
    // The lines multiply both sides by 100 and cancel to reach 125 = 1.25 × 100, then divide by
    // 1.25 to leave 100 = 125 / 1.25. The mask is 15 because this sub-topic offers no chart.
    QTest::newRow("transposition")
        << OhmsLawPosition + 3 << "OHM'S LAW: Formula Transformation" << QStringList{"125V", "100R"}
        << "1).  1.25 = 125 100 2).  1.25 × 100 = 125 100 × 100 3).  1.25 × 100 = 125 100 × 100 "
           "4).  1.25 × 100 = 125 5).  125 = 1.25 × 100 1).  1.25 × 100 = 125 2). 1.25 × 100 "
           "1.25 = 125 1.25 3).   100 = 125 1.25"
        << 15;
}

void TestOhmsLaw::subTopicsThroughTheContents() {
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QString, calculation);
    QFETCH(int, mask);

    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(position);
    // Opening a position must also make the window the current form, since toolbar actions are
    // directed through that global.
    QCOMPARE(CurrentForm.data(), &window);
    // The sub-topic number counts from 0 within the topic, so position 41 must be stored as 2.
    QCOMPARE(SubTopic[OhmsLaw::FormNumber], position - OhmsLawPosition);
    QCOMPARE(window.Caption(), caption);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    QVERIFY(window.InputLabel[0].Visible() && window.InputLabel[1].Visible());
    // Two known values are enough for Ohm's law, so the last two of the four fields stay hidden in
    // every sub-topic.
    QVERIFY(!window.InputLabel[2].Visible() && !window.InputLabel[3].Visible());
    QCOMPARE(printedLine(*window.Calcbox), calculation);
    QCOMPARE(ToolbarMask[OhmsLaw::FormNumber], mask);
    // A mask of 31 shows all seven buttons. A mask of 15 drops only button 5, the chart.
    QCOMPARE(fixture.shownButtons(),
             mask == 31 ? QStringLiteral("1 2 3 4 5 6 7") : QStringLiteral("1 2 3 4 6 7"));
}

void TestOhmsLaw::chartOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("lastValue");
    QTest::addColumn<QString>("rowTitle");
    QTest::addColumn<QString>("valueTitle");
    QTest::addColumn<QString>("strip");

    // The ten rows rise in tenths up to the value in force, here 100R. With the current held at
    // 1.25A the plotted voltage runs from 1.25 × 10 = 12.5 to 1.25 × 100 = 125.
    const QStringList resistances{"10R", "20R", "30R", "40R", "50R",
                                  "60R", "70R", "80R", "90R", "100R"};
    QTest::newRow("current") << 0 << resistances << 12.5 << 125.0 << "Resistance"
                             << "V"
                             << "V = 125V I = 1.25A R = 100R";
    // The current varies while the resistance stays at 100R: 2mA gives 0.2V and 20mA gives 2V.
    QTest::newRow("voltage") << 1 << QStringList{"2mA",  "4mA",  "6mA",  "8mA",  "10mA",
                                                 "12mA", "14mA", "16mA", "18mA", "20mA"}
                             << 0.2 << 2.0 << "Current"
                             << "Voltage V"
                             << "V = 2V I = 20mA R = 100R";
    // The resistance is the calculated 6250, so 2mA gives 12.5V and 20mA gives the full 125V.
    QTest::newRow("resistance") << 2 << QStringList{"2mA",  "4mA",  "6mA",  "8mA",  "10mA",
                                                    "12mA", "14mA", "16mA", "18mA", "20mA"}
                                << 12.5 << 125.0 << "Current"
                                << "V"
                                << "V = 125V I = 20mA R = 6.25k";
}

void TestOhmsLaw::chartOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, labels);
    QFETCH(double, firstValue);
    QFETCH(double, lastValue);
    QFETCH(QString, rowTitle);
    QFETCH(QString, valueTitle);
    QFETCH(QString, strip);

    OhmsLawFixture fixture;
    fixture.openPosition(OhmsLawPosition + subTopic);
    // Opening the sub-topic has already loaded and filled the chart window; no toolbar button is
    // pressed and the window need not be shown.
    Plotform* plot = chartWindow(fixture);
    QVERIFY(plot != nullptr);
    const vb::ChartModel& model = plot->MSChart1->model();
    QCOMPARE(rowLabels(model), labels);
    const QList<double> values = seriesValues(model);
    // The count is checked before first() and last() are used, because neither may be called on an
    // empty list.
    QCOMPARE(values.size(), 10);
    QVERIFY(qAbs(values.first() - firstValue) < 1e-4);
    QVERIFY(qAbs(values.last() - lastValue) < 1e-4);
    QCOMPARE(model.xTitle, rowTitle);
    QCOMPARE(model.yTitle, valueTitle);
    QCOMPARE(printedLine(*plot->Picture1), strip);
    if (subTopic == 1)
        QCOMPARE(plot->Caption(), QStringLiteral("Plot Voltage across R"));
}

void TestOhmsLaw::pictureOfTheCurrentSubTopic() {
    OhmsLawFixture fixture;
    // The expected strings cover the three quantities in the circuit, the rules and the heading of
    // the graph, each as a complete printed text.
    const QStringList texts = printedTexts(*fixture.openPosition(OhmsLawPosition).Picture1);
    for (const char* expected : {"I = 1.25A", "V = 125V", "R = 100R", "Current Value Rules.",
                                 "Graph showing linear relationship"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
}

void TestOhmsLaw::graphPlotsWhatItsCaptionSays_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("bottomColour");
    QTest::addColumn<int>("sideColour");
    QTest::addColumn<QString>("caption");
    // The colours are cast to int to fit the column type. Blue stands for current and red for
    // voltage, so swapping the axes swaps the two colours.
    QTest::newRow("current: current up the side, voltage along the bottom")
        << OhmsLawPosition << int(Red) << int(Blue)
        << QStringLiteral("of an increasing current as voltage");
    QTest::newRow("voltage: voltage up the side, current along the bottom")
        << OhmsLawPosition + 1 << int(Blue) << int(Red)
        << QStringLiteral("of an increasing voltage as current");
}

// A sub-topic's graph says what its caption says: the quantity that rises up the side (voltage
// red, current blue) against the other along the bottom, across one resistance (the green
// line).
void TestOhmsLaw::graphPlotsWhatItsCaptionSays() {
    QFETCH(int, position);
    QFETCH(int, bottomColour);
    QFETCH(int, sideColour);
    QFETCH(QString, caption);
    OhmsLawFixture fixture;
    const OhmsLaw& window = fixture.openPosition(position);
    const std::vector<vb::LineShape> lines = window.Picture1->drawList().lines();
    // Looks for an axis that starts exactly where the given line starts. Vertical positions grow
    // downwards, so an axis going up the side ends at a smaller y than it began. An empty result
    // means that no such line was drawn.
    const auto axisFrom = [&](const vb::LineShape& corner, bool horizontal) {
        for (const vb::LineShape& line : lines) {
            const bool along = horizontal
                                   ? line.to.y() == line.from.y() && line.to.x() > line.from.x()
                                   : line.to.x() == line.from.x() && line.to.y() < line.from.y();
            if (line.from == corner.from && along)
                return std::optional<vb::LineShape>(line);
        }
        return std::optional<vb::LineShape>();
    };
    int graphs = 0;
    for (const vb::LineShape& sloping : lines) {
        // Only lines that go right and up can be the graph: one from (0, 100) to (80, 20) is kept,
        // while one from (0, 100) to (80, 100) is flat and skipped.
        if (sloping.to.x() <= sloping.from.x() || sloping.to.y() >= sloping.from.y())
            continue;
        const std::optional<vb::LineShape> bottom = axisFrom(sloping, true);
        const std::optional<vb::LineShape> side = axisFrom(sloping, false);
        // Other rising strokes in the picture are passed over, since the graph's line is the one
        // that shares its starting point with both axes.
        if (!bottom || !side)
            continue;
        ++graphs;
        QCOMPARE(bottom->colour, vb::standardColour(bottomColour));
        QCOMPARE(side->colour, vb::standardColour(sideColour));
        QCOMPARE(sloping.colour, vb::standardColour(Green));
    }
    // Without this count the test would pass when no graph was found at all, because the colour
    // checks inside the loop would never run.
    QCOMPARE(graphs, 1);
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(caption));
}

void TestOhmsLaw::anEnteredValueRecalculatesAtOnce() {
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition);
    // Field 0 is the voltage and the resistance stays at 100R, so the current becomes 250 / 100 =
    // 2.5A. The stored values, the field, the picture and the worked line must all follow.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("250")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.V, 250.0f);
    QCOMPARE(window.values.I, 2.5f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("250V"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("I = 2.50A")));
    QCOMPARE(printedLine(*window.Calcbox), QStringLiteral("I = 250 100 = 2.50 = 2.50A"));
}

// The current and the voltage printed inside the circuit with all their figures: the circuit
// widens, so that no wire runs through them and nothing leaves the picture.
void TestOhmsLaw::longValuesWidenTheCircuit_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("voltage");
    // The entry is the voltage, and dividing it by 100R lowers the exponent from 29 to 27.
    QTest::newRow("current") << 0 << "I = 1.234568E+27A"
                             << "V = 1.234568E+29V";
    // The same digits are now a current, and multiplying by 100R raises the exponent from 29 to
    // 31.
    QTest::newRow("voltage") << 1 << "I = 1.234568E+29A"
                             << "V = 1.234568E+31V";
    // The entry is the voltage again, but the current is the other input, so it keeps its default
    // of 20mA and only one text is long.
    QTest::newRow("resistance") << 2 << "I = 20mA"
                                << "V = 1.234568E+29V";
}

void TestOhmsLaw::longValuesWidenTheCircuit() {
    QFETCH(int, subTopic);
    QFETCH(QString, current);
    QFETCH(QString, voltage);
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition + subTopic);
    // These thirty digits are about 1.23E+29, which still fits a Single. They are printed with
    // seven figures, as 1.234568E+29.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("123456789012345678901234567890")));
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    // Both texts must be present before the crossings are examined, or a text that was never
    // printed could have no line through it and hide a failure.
    QVERIFY(texts.contains(current));
    QVERIFY(texts.contains(voltage));
    const QStringList crossings =
        korvane::test::linesThroughTexts(*window.Picture1, {current, voltage});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
    // Widening the circuit must not solve one problem by making another, so no shape may fall
    // outside the picture.
    QVERIFY(korvane::test::shapesOffThePicture(*window.Picture1).isEmpty());
}

// A redraw fills the chart and leaves the clipboard to the user; the user's copy of the chart
// window gives the chart as it was drawn, at the chart's size.
void TestOhmsLaw::redrawsLeaveTheClipboardAndCopyGivesTheChart() {
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition);
    Plotform* plot = chartWindow(fixture);
    QVERIFY(plot != nullptr);
    const vb::Chart& chart = *plot->MSChart1;
    const QString usersText = QStringLiteral("the user's text");
    // Known text goes on the clipboard before the redraws. If it is still there afterwards and no
    // image has joined it, neither redraw wrote to the clipboard.
    vb::Clipboard::SetText(usersText);

    // Two ways of redrawing are tried: a direct call to results(), and the recalculation that
    // follows an entry.
    window.results();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("250")));
    vb::test::runPendingEvents();
    // The last row is at the full 100R, so its voltage equals the 250 just entered. This shows
    // that the chart really was refilled while the clipboard stayed untouched.
    QCOMPARE(seriesValues(chart.model()).last(), 250.0);
    QCOMPARE(vb::Clipboard::GetText(), usersText);
    QVERIFY(QGuiApplication::clipboard()->image().isNull());

    // The copy is chosen from these two globals, so the test sets them by hand in place of a user
    // moving between the windows.
    CurrentForm = &window;
    ActiveWindowKind = 3; // the chart window was looked at last
    QCOMPARE(CopyToClipboard(), QStringLiteral("the chart"));
    // Both images are converted to one pixel format before they are compared, so a difference in
    // storage format alone cannot fail the test.
    const QImage pasted =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pasted.size(), chart.size());
    QCOMPARE(pasted, chart.Image().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestOhmsLaw::noCurrentIsRefused() {
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition + 2);
    // R = V/I with V positive: no current, or one made negative on the keypad, would give no
    // resistance or a negative one.
    for (const bool negative : {false, true}) {
        // Each pass has its own responder, so the answer expected for the zero entry cannot serve
        // for the negative one.
        vb::test::MessageBoxResponder boxes;
        // The expected message is registered before the value is entered, so the responder is
        // ready when the box opens during the entry.
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than 0"));
        // The first pass enters 0 and the second 0.01 with its sign reversed, which covers both
        // the limit and the values below it.
        QVERIFY(negative ? vb::test::enterNegatedValue(window, 1, QStringLiteral("0.01"))
                         : vb::test::enterValue(window, 1, QStringLiteral("0")));
        vb::test::runPendingEvents();
        // This fails if no message appeared, so a value that was refused without telling the user
        // is caught too.
        QVERIFY(boxes.allAnswered());
        // The current in force stays, and so does its resistance.
        QCOMPARE(window.values.I, 0.02f);
        QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("20mA"));
        QCOMPARE(printedLine(*window.Calcbox), QStringLiteral("R = 125 0.02 = 6250 = 6.25k"));
    }
}

void TestOhmsLaw::choosingTheSubTopicAgainRestoresTheDefaults() {
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition + 1);
    // Field 0 is the current in this sub-topic, so entering 3 gives 3 × 100 = 300V.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("3")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.V, 300.0f);
    // The second opening must discard the entered 3A and work the voltage out again from the
    // defaults, 0.02 × 100 = 2V. The earlier reference is still used, so the same window has to
    // serve both openings.
    fixture.openPosition(OhmsLawPosition + 1);
    QCOMPARE(window.values.I, 0.02f);
    QCOMPARE(window.values.V, 2.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("20mA"));
}

void TestOhmsLaw::aSubTopicTheWindowDoesNotHaveDrawsNothing() {
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition);
    // Sub-topics run from 0 to 3, so 4 is the first number beyond them. It is written straight to
    // the global because the contents would open another topic.
    SubTopic[OhmsLaw::FormNumber] = 4;
    window.Proc_1();
    // The caption and the fields keep what the previous sub-topic put there, while the picture and
    // the calculation box end up empty.
    QCOMPARE(window.Caption(), QStringLiteral("OHM'S LAW: Current"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("125V"));
    QVERIFY(printedTexts(*window.Picture1).isEmpty());
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    // The notes follow the same rule: an unknown sub-topic leaves the first note empty.
    window.TheoryButton();
    QVERIFY(TopicNotes1.isEmpty());
}

void TestOhmsLaw::notesOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("openings");

    // The first three sub-topics share one circuit and so one set of notes; only the transposition
    // has its own.
    const QStringList circuit{"A simple DC circuit consists of",
                              "Using Ohm's Law the circuit voltage",
                              "The graph shows a linear relationship",
                              "The plot Window shows an accurate representation for your chosen "
                              "values."};
    QTest::newRow("current") << 0 << circuit;
    QTest::newRow("voltage") << 1 << circuit;
    QTest::newRow("resistance") << 2 << circuit;
    QTest::newRow("transposition")
        << 3
        << QStringList{"The subject of the equation is", "Manipulation of the variables",
                       "The formulae shown are used", "Practically all electronics formulae"};
}

void TestOhmsLaw::notesOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, openings);

    OhmsLawFixture fixture;
    // The four notes are globals filled by TheoryButton, so they are gathered into the list only
    // after this call.
    fixture.openPosition(OhmsLawPosition + subTopic).TheoryButton();
    const QStringList notes{TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4};
    // Only the opening of each note is compared, so later wording can change freely. Each row must
    // supply four openings, one for each note.
    for (int k = 0; k < 4; ++k)
        QVERIFY2(notes[k].startsWith(openings[k]), qPrintable(notes[k]));
}

void TestOhmsLaw::toolbarActions() {
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition);
    // A window that is not loaded counts as not shown, and so does one that is loaded but hidden.
    // The chart needs the second case, as it is loaded long before it is displayed.
    const auto shown = [&fixture](const QString& name) {
        const vb::Form* form = fixture.registry.loaded(name);
        return form != nullptr && form->Visible();
    };

    // Print, to a PDF file.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString pdfPath = directory.filePath(QStringLiteral("ohms_law.pdf"));
    // Printing asks this source for its printer, so replacing it sends the output to a file. The
    // path is captured by value, and the previous source is kept so that it can be put back.
    const TopicPrinterSource previous = SetTopicPrinterSource([pdfPath] {
        auto printer = std::make_unique<vb::Printer>();
        printer->SetOutputFileName(pdfPath);
        return printer;
    });
    ToolbarAction(1);
    // The source is restored before the checks, because a failing QVERIFY returns at once and
    // would leave the replacement in place for later tests.
    SetTopicPrinterSource(previous);
    vb::test::runPendingEvents();
    const PdfContents pdf = readPdf(pdfPath);
    QVERIFY(pdf.pageCount >= 1);
    // The four texts come from the caption, the picture, the worked lines and the notes, so each
    // part of the topic must reach the printed pages.
    for (const char* text :
         {"OHM'S LAW: Current", "I = 1.25A", "= 1.25 = 1.25A", "A simple DC circuit consists of"})
        QVERIFY2(pdf.containsText(QString::fromUtf8(text)), text);

    // Copy: the picture, as the window shows it. The redraw that puts the window back at its
    // own size fills the chart again, which must not take the copy's place on the clipboard.
    vb::Clipboard::Clear();
    ToolbarAction(2);
    const vb::Picture copied = vb::Clipboard::GetPicture();
    QVERIFY(!copied.isNull());
    // The picture and the chart differ in size, so a copy of the chart's size would mean that the
    // chart had replaced the picture.
    QVERIFY(copied.toImage().size() != chartWindow(fixture)->MSChart1->size());
    QCOMPARE(vb::Clipboard::GetText(), QString()); // a chart would bring its data text
    // Redrawing for the copy must leave the calculated current as it was.
    QCOMPARE(window.values.I, 1.25f);

    // Notes, calculations and chart panels.
    ToolbarAction(3);
    vb::test::runPendingEvents();
    QVERIFY(shown(QStringLiteral("Theory")));
    QVERIFY(TopicNotes1.startsWith(QStringLiteral("A simple DC circuit consists of")));
    ToolbarAction(4);
    vb::test::runPendingEvents();
    QVERIFY(shown(QStringLiteral("CalcForm")));
    ToolbarAction(5);
    vb::test::runPendingEvents();
    QVERIFY(shown(QStringLiteral("Plotform")));
    QCOMPARE(chartWindow(fixture)->MSChart1->model().rowLabels.size(), std::size_t{10});

    // Scale up, then down to the standard size; both redraw the same values.
    CurrentForm = &window;
    // Button 7 enlarges the window and its font together, so the width must pass the standard
    // 10875 and FontStep must rise above 0.
    ToolbarAction(7);
    vb::test::runPendingEvents();
    QVERIFY(window.Width() > 10875);
    QVERIFY(FontStep > 0);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("I = 1.25A")));
    // The current form is set again before each scaling action, so that the action falls on this
    // window and not on a panel opened earlier.
    CurrentForm = &window;
    ToolbarAction(6);
    vb::test::runPendingEvents();
    // The standard size must come back exactly, with FontStep at 0; a remainder would build up
    // each time the user scaled up and down.
    QCOMPARE(window.Width(), 10875.0);
    QCOMPARE(window.Height(), 8055.0);
    QCOMPARE(FontStep, 0.0f);
    QCOMPARE(printedLine(*window.Calcbox), QStringLiteral("I = 125 100 = 1.25 = 1.25A"));
}

void TestOhmsLaw::screenshots() {
    OhmsLawFixture fixture;
    // One fixture serves all four sub-topics, so the window is reused and each picture is taken
    // after its own opening.
    for (int k = 0; k < 4; ++k) {
        OhmsLaw& window = fixture.openPosition(OhmsLawPosition + k);
        const QString name = QStringLiteral("ohms_law_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
        // The transposition has no chart of its own. A chart window loaded for an earlier
        // sub-topic may still be there, so checking the pointer is not enough and k < 3 is tested
        // too.
        if (Plotform* plot = chartWindow(fixture); plot != nullptr && k < 3) {
            // The chart is loaded but not displayed by opening a sub-topic, so it is shown and its
            // events are run before it is captured.
            plot->Show();
            vb::test::runPendingEvents();
            QVERIFY(saveScreenshot(*plot, name + QStringLiteral("_chart")));
        }
    }
}

// 1E30 and 1E-30 typed in full: a result beyond a Single's range is a number in exponent form in
// the picture (the resistor's label, the transposition's current), never "undefined".
void TestOhmsLaw::resultsBeyondASingleAreNumbers_data() {
    // A 1 with thirty zeros is 1E30; a decimal point, twenty-nine zeros and a 1 make 1E-30. Both
    // fit a Single, but their quotients do not.
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    // 1E30 / 1E-30 is 1E60, far above the largest Single of about 3.4E38.
    QTest::newRow("resistance: the resistor labelled 1E+60R") << 2 << huge << tiny << "1E+60R";
    QTest::newRow("transposition: a current of 1E+60A") << 3 << huge << tiny << "Current = 1E+60A";
    // With the entries exchanged the current is 1E-30 / 1E30 = 1E-60, which a Single would round
    // to 0.
    QTest::newRow("transposition: a current of 1E-60A, not 0")
        << 3 << tiny << huge << "Current = 1E-60A";
}

void TestOhmsLaw::resultsBeyondASingleAreNumbers() {
    QFETCH(int, subTopic);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    OhmsLawFixture fixture;
    OhmsLaw& window = fixture.openPosition(OhmsLawPosition + subTopic);
    // Field 0 is the voltage in both sub-topics; field 1 is the current for the resistance and the
    // resistance for the transposition. The picture is read only after both are in, since the
    // result expected needs the pair.
    QVERIFY(vb::test::enterValue(window, 0, first));
    QVERIFY(vb::test::enterValue(window, 1, second));
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char('|'))));
    // Both boxes are searched, because the worked lines could fail where the picture does not. The
    // text that was found becomes the failure message.
    const std::optional<QString> undefined = printedUndefined({window.Picture1, window.Calcbox});
    QVERIFY2(!undefined, qPrintable(undefined.value_or(QString())));
}

KORVANE_TEST_MAIN(TestOhmsLaw)
#include "tst_ohms_law.moc"
