// Topic printing: the page's caption, maker's line, picture, notes, calculations and chart,
// read back from the PDF; the graphs topic's chart; word-wrapped notes; failures, a cancelled
// print dialog, and the user's clipboard, which printing leaves alone.
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/printer.h"
#include "shell/plotform.h"
#include "tests/common/framework/panels_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pdf_reader.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Word `k` of a paragraph: four characters, told apart by their number.
QString word(int k) {
    return QStringLiteral("w%1x").arg(k, 2, 10, QLatin1Char('0'));
}

QString words(int first, int last) {
    QStringList list;
    for (int k = first; k <= last; ++k)
        list.append(word(k));
    return list.join(QLatin1Char(' '));
}

// Prints the topic through PrintTopic to this file for as long as it lives.
class PrintToFile {
public:
    explicit PrintToFile(const QString& path) {
        previous_ = SetTopicPrinterSource([path] {
            auto printer = std::make_unique<vb::Printer>();
            printer->SetOutputFileName(path);
            return printer;
        });
    }
    ~PrintToFile() { SetTopicPrinterSource(std::move(previous_)); }
    PrintToFile(const PrintToFile&) = delete;
    PrintToFile& operator=(const PrintToFile&) = delete;

private:
    TopicPrinterSource previous_;
};

void printOn(vb::PictureBox& picture, double x, double y, const QString& text) {
    picture.SetFontName(QStringLiteral("Comic Sans MS"));
    picture.SetFontSize(10);
    picture.SetCurrentX(x);
    picture.SetCurrentY(y);
    picture.Print(text);
}

void fillChart(vb::Chart& chart, const QString& yTitle) {
    chart.SetChartData({{QStringLiteral("1k"), 2.0}, {QStringLiteral("2k"), 4.0}});
    chart.SetAxisTitle(vb::ChartAxis::Y, yTitle);
}

} // namespace

class TestTopicPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pageHoldsCaptionMakerPictureCalculationsAndNotes();
    void pageLeavesOutCalculationsAndChartNotOffered();
    void pageShowsTheChartTheSubTopicSetUp();
    void chartNeverCoversTheCalculations_data();
    void chartNeverCoversTheCalculations();
    void graphsTopicPrintsItsChartWhereItShowsOne_data();
    void graphsTopicPrintsItsChartWhereItShowsOne();
    void userClipboardSurvivesPrinting();
    void printerFailureShowsTheMessage();
    void cancelledPrintDialogPrintsNothing();
    void printDialogHasTheDialogFrame();
    void busyPointerFromTheClickToTheDialog();
    void wrappedLines_data();
    void wrappedLines();
    void lastLineKeepsToItsParagraph_data();
    void lastLineKeepsToItsParagraph();
    void writesASamplePageToLookAt();

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void TestTopicPrinting::initTestCase() {
    QVERIFY(dir_.isValid());
}

void TestTopicPrinting::pageHoldsCaptionMakerPictureCalculationsAndNotes() {
    korvane::test::PanelsFixture fixture;
    printOn(*fixture.window->Picture1, 50, 50, QStringLiteral("Picture text R1"));
    printOn(*fixture.window->Calcbox, 5, 5, QStringLiteral("I = V / R = 1.25A"));
    TopicNotes1 = QStringLiteral("The first paragraph of notes.");
    TopicNotes4 = QStringLiteral("The fourth paragraph of notes.");
    CalcsButtonOn = True;
    const PrintToFile output(path("topic.pdf"));
    PrintTopic();
    const PdfContents pdf = readPdf(path("topic.pdf"));
    QCOMPARE(pdf.pageCount, 1);
    QVERIFY(pdf.containsText(QStringLiteral("OHM'S LAW: Current")));
    QVERIFY(pdf.containsText(QStringLiteral("Quillbrook 2026")));
    QVERIFY(pdf.containsText(QStringLiteral("Picture text R1")));
    QVERIFY(pdf.containsText(QStringLiteral("I = V / R = 1.25A")));
    QVERIFY(pdf.containsText(QStringLiteral("The first paragraph of notes.")));
    QVERIFY(pdf.containsText(QStringLiteral("The fourth paragraph of notes.")));
}

void TestTopicPrinting::pageLeavesOutCalculationsAndChartNotOffered() {
    korvane::test::PanelsFixture fixture;
    printOn(*fixture.window->Picture1, 50, 50, QStringLiteral("Picture text R2"));
    printOn(*fixture.window->Calcbox, 5, 5, QStringLiteral("Calculation line"));
    auto* chartWindow = fixture.base.registry.form<Plotform>(Plotform::formName());
    fillChart(*chartWindow->MSChart1, QStringLiteral("Chart title Y"));
    const PrintToFile output(path("plain.pdf"));
    PrintTopic();
    const PdfContents pdf = readPdf(path("plain.pdf"));
    QVERIFY(pdf.containsText(QStringLiteral("Picture text R2")));
    QVERIFY(!pdf.containsText(QStringLiteral("Calculation line")));
    QVERIFY(!pdf.containsText(QStringLiteral("Chart title Y")));
}

void TestTopicPrinting::pageShowsTheChartTheSubTopicSetUp() {
    korvane::test::PanelsFixture fixture;
    auto* chartWindow = fixture.base.registry.form<Plotform>(Plotform::formName());
    fillChart(*chartWindow->MSChart1, QStringLiteral("Reactance XL"));
    GraphButtonOn = True;
    vb::Clipboard::SetText(QStringLiteral("not a chart"));
    const PrintToFile output(path("chart.pdf"));
    PrintTopic();
    const PdfContents pdf = readPdf(path("chart.pdf"));
    QVERIFY(pdf.containsText(QStringLiteral("Reactance XL")));
}

void TestTopicPrinting::chartNeverCoversTheCalculations_data() {
    QTest::addColumn<int>("calculationsHeightPixels");
    QTest::addColumn<int>("pages");
    // Short calculations leave room for the chart under them, at the left margin: one page.
    QTest::newRow("short calculations") << 60 << 1;
    // Tall ones leave none: the chart starts the next page, across the width of the text.
    QTest::newRow("tall calculations") << 420 << 2;
}

void TestTopicPrinting::chartNeverCoversTheCalculations() {
    QFETCH(int, calculationsHeightPixels);
    QFETCH(int, pages);
    korvane::test::PanelsFixture fixture;
    fixture.window->Calcbox->SetHeight(calculationsHeightPixels); // the window's units are pixels
    printOn(*fixture.window->Calcbox, 5, 5, QStringLiteral("Calculation line"));
    TopicNotes1 = QStringLiteral("The first paragraph of notes.");
    TopicNotes4 = QStringLiteral("The fourth paragraph of notes.");
    auto* chartWindow = fixture.base.registry.form<Plotform>(Plotform::formName());
    fillChart(*chartWindow->MSChart1, QStringLiteral("Chart title Y"));
    chartWindow->MSChart1->SetAxisTitle(vb::ChartAxis::X, QStringLiteral("Chart title X"));
    CalcsButtonOn = True;
    GraphButtonOn = True;
    const PrintToFile output(path("calculations_and_chart.pdf"));
    PrintTopic();
    const PdfContents pdf = readPdf(path("calculations_and_chart.pdf"));
    QCOMPARE(pdf.pageCount, pages);
    QVERIFY(pdf.containsText(QStringLiteral("Calculation line")));
    QVERIFY(pdf.containsText(QStringLiteral("Chart title Y")));

    // Where the chart lands, read from where its texts stand: the category labels lie at a
    // quarter and three quarters of its plot, so their spread tells the chart's width.
    const int chartPage = pages - 1;
    QVERIFY(pdf.pageWidth > 500 && pdf.pageHeight > 700); // A4 or Letter, in points
    const auto calculations = pdf.placeOf(QStringLiteral("Calculation line"));
    const auto xTitle = pdf.placeOf(QStringLiteral("Chart title X"));
    const auto first = pdf.placeOf(QStringLiteral("1k"));
    const auto second = pdf.placeOf(QStringLiteral("2k"));
    QVERIFY(calculations && xTitle && first && second);
    QCOMPARE(calculations->page, 0);
    for (const auto& text : {*xTitle, *first, *second})
        QCOMPARE(text.page, chartPage);
    // From the left margin, never over on the right-hand side.
    QVERIFY2(first->x < pdf.pageWidth / 3, qPrintable(QString::number(first->x)));
    const double spread = second->x - first->x;
    if (chartPage == 0) {
        // Straight under the calculations, at the size the chart window shows.
        QVERIFY(first->y > calculations->y);
        QVERIFY2(first->y - calculations->y < pdf.pageHeight / 3,
                 qPrintable(QString::number(first->y - calculations->y)));
        QVERIFY(spread > 0 && spread < pdf.pageWidth / 3);
    } else {
        // At the top of its own page, across the width of the text.
        QVERIFY2(first->y < pdf.pageHeight / 2, qPrintable(QString::number(first->y)));
        QVERIFY2(spread > pdf.pageWidth / 3, qPrintable(QString::number(spread)));
    }
}

void TestTopicPrinting::graphsTopicPrintsItsChartWhereItShowsOne_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<bool>("chart");
    QTest::newRow("sub-topic 3: chart") << 3 << true;
    QTest::newRow("sub-topic 6: chart") << 6 << true;
    QTest::newRow("sub-topic 0: picture") << 0 << false;
    QTest::newRow("sub-topic 8: picture") << 8 << false;
}

void TestTopicPrinting::graphsTopicPrintsItsChartWhereItShowsOne() {
    QFETCH(int, subTopic);
    QFETCH(bool, chart);
    korvane::test::PanelsFixture fixture(QStringLiteral("Graphing"));
    SubTopic[73] = subTopic;
    printOn(*fixture.window->Picture1, 50, 50, QStringLiteral("Graph picture"));
    fillChart(*fixture.window->MSChart1, QStringLiteral("Graph chart y"));
    const PrintToFile output(path("graphing.pdf"));
    PrintTopic();
    const PdfContents pdf = readPdf(path("graphing.pdf"));
    QCOMPARE(pdf.containsText(QStringLiteral("Graph chart y")), chart);
    QCOMPARE(pdf.containsText(QStringLiteral("Graph picture")), !chart);
}

void TestTopicPrinting::userClipboardSurvivesPrinting() {
    korvane::test::PanelsFixture fixture;
    auto* chartWindow = fixture.base.registry.form<Plotform>(Plotform::formName());
    fillChart(*chartWindow->MSChart1, QStringLiteral("Chart y"));
    GraphButtonOn = True;
    CalcsButtonOn = True;
    vb::Clipboard::SetText(QStringLiteral("the user's own text"));
    const PrintToFile output(path("clipboard.pdf"));
    PrintTopic();
    QVERIFY(QFile::exists(path("clipboard.pdf")));
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("the user's own text"));
}

void TestTopicPrinting::printerFailureShowsTheMessage() {
    korvane::test::PanelsFixture fixture;
    vb::Clipboard::SetText(QStringLiteral("kept"));
    const QString unwritable = path("no/such/folder/page.pdf");
    const PrintToFile output(unwritable);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QCoreApplication::applicationName(), vb::vbOK,
                        QStringLiteral("There was a problem printing to your printer."));
    PrintTopic();
    QVERIFY(boxes.allAnswered());
    QVERIFY(!QFile::exists(unwritable));
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("kept"));
}

void TestTopicPrinting::cancelledPrintDialogPrintsNothing() {
    korvane::test::PanelsFixture fixture;
    const TopicPrinterSource previous = SetTopicPrinterSource([] { return nullptr; });
    vb::test::MessageBoxResponder boxes; // any box fails the test
    PrintTopic();
    SetTopicPrinterSource(previous);
    QVERIFY(boxes.shown().isEmpty());
}

// The print dialog offers what the program's other dialogs offer: a close button, neither
// minimise nor maximise, kept in front of the main window.
void TestTopicPrinting::printDialogHasTheDialogFrame() {
    korvane::test::PanelsFixture fixture;
    QWidget& mainWindow = fixture.base.frame;
    Qt::WindowFlags flags;
    QWindow* transientFor = nullptr;
    QVariant windowType;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog->inherits("QPrintDialog"))
            return;
        seen = true;
        flags = dialog->windowFlags();
        transientFor = dialog->windowHandle()->transientParent();
        windowType = dialog->windowHandle()->property("_q_xcb_wm_window_type");
        dialog->close();
    });
    vb::Printer printer;
    QVERIFY(!printer.ChoosePrinter(&mainWindow));

    QVERIFY(seen);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(transientFor, mainWindow.windowHandle());
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCOMPARE(windowType.toInt(), 0x8); // the type openbox draws without those buttons
}

namespace {

// Records the pointer shown when the print dialog appears.
class DialogShowWatch : public QObject {
public:
    bool seen = false;
    bool busy = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->inherits("QPrintDialog") && !seen) {
            seen = true;
            const QCursor* cursor = QApplication::overrideCursor();
            busy = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        }
        return false;
    }
};

} // namespace

// The first print dialog of a run is slow to come: the busy pointer shows from the print
// button's click until the dialog is up, and not while the dialog waits for the user.
void TestTopicPrinting::busyPointerFromTheClickToTheDialog() {
    korvane::test::PanelsFixture fixture;
    const TopicPrinterSource previous = SetTopicPrinterSource({}); // the print dialog
    DialogShowWatch watch;
    qApp->installEventFilter(&watch);
    bool busyWhileWaiting = true;
    QTimer::singleShot(0, [&] {
        // The dialog's own loop runs: one more turn, and the pointer is the user's again.
        QTimer::singleShot(0, [&] {
            busyWhileWaiting = QApplication::overrideCursor() != nullptr;
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
    });
    const std::unique_ptr<vb::Printer> printer = ChooseProgramPrinter();
    qApp->removeEventFilter(&watch);
    SetTopicPrinterSource(previous);
    QVERIFY(printer == nullptr); // closed, as a cancel
    QVERIFY(watch.seen);
    QVERIFY(watch.busy);
    QVERIFY(!busyWhileWaiting);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestTopicPrinting::wrappedLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("advance");
    const QString indent(4, QLatin1Char(' '));
    const QString seventy = QString(69, QLatin1Char('s')).append(QLatin1Char('.'));
    QTest::newRow("70 characters: one line") << seventy << QStringList{indent + seventy} << 400;
    QTest::newRow("202 characters, last word over column 100 of line 2: three lines")
        << words(0, 37) + QStringLiteral(" abcdefghijkl")
        << QStringList{indent + words(0, 18), words(19, 37), QStringLiteral("abcdefghijkl")} << 800;
    const QString longWord(250, QLatin1Char('x'));
    QTest::newRow("a 250-character word is broken at the width")
        << longWord
        << QStringList{QString(99, QLatin1Char('x')), QString(99, QLatin1Char('x')),
                       QString(52, QLatin1Char('x'))}
        << 1000;
    QTest::newRow("empty paragraph: one blank line") << QString() << QStringList{} << 400;
    QTest::newRow("parts joined by line feeds: a line each, and a blank one")
        << QStringLiteral("First part.\n\nSecond part.")
        << QStringList{indent + QStringLiteral("First part."), QStringLiteral("Second part.")}
        << 800;
}

void TestTopicPrinting::wrappedLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(int, advance);
    const QString file = path("wrapped.pdf");
    int y = 8000;
    {
        vb::Printer printer;
        printer.SetOutputFileName(file);
        printer.SetFontName(QStringLiteral("Comic Sans MS"));
        PrintWrappedLines(printer, text, 100, y);
        QCOMPARE(printer.FontSize(), 9.0);
        printer.EndDoc();
    }
    QCOMPARE(y, 8000 + advance);
    const PdfContents pdf = readPdf(file);
    for (const QString& line : lines)
        QVERIFY2(pdf.containsText(line.trimmed()), qPrintable(line));
    if (text.size() > 100) // no line is as long as the width
        QVERIFY(!pdf.containsText(text.left(100).trimmed()));
    // Each line is printed on its own: no run holds the first line and the last.
    const QString first = lines.value(0).trimmed();
    const QString last = lines.value(lines.size() - 1).trimmed();
    if (lines.size() > 1 && !first.contains(last) && !last.contains(first)) {
        for (const QString& run : pdf.decodedRuns)
            QVERIFY2(!(run.contains(first) && run.contains(last)), qPrintable(run));
    }
}

// Near the foot of a page the paragraph's last line never goes to the next page alone: the
// line before it goes along, and a line that fits stays.
void TestTopicPrinting::lastLineKeepsToItsParagraph_data() {
    QTest::addColumn<int>("roomInLines"); // lines that fit below y on the first page
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("pages"); // the page of each line
    const QString three = words(0, 37) + QStringLiteral(" abcdefghijkl");
    QTest::newRow("room for two of three: the last two go over")
        << 2 << three << QList<int>{0, 1, 1};
    QTest::newRow("room for all three: none goes over") << 3 << three << QList<int>{0, 0, 0};
    QTest::newRow("room for one of three: the last two go over")
        << 1 << three << QList<int>{0, 1, 1};
    QTest::newRow("room for one of two: both go over") << 1 << words(0, 30) << QList<int>{1, 1};
    const QString four = words(0, 56) + QStringLiteral(" abcdefghijkl");
    QTest::newRow("room for three of four: the last two go over")
        << 3 << four << QList<int>{0, 0, 1, 1};
}

void TestTopicPrinting::lastLineKeepsToItsParagraph() {
    QFETCH(int, roomInLines);
    QFETCH(QString, text);
    QFETCH(QList<int>, pages);
    const QString file = path("kept.pdf");
    QStringList lines;
    {
        vb::Printer printer;
        printer.SetOutputFileName(file);
        printer.SetFontName(QStringLiteral("Comic Sans MS"));
        // Lines stand 200 twips apart; the last that fits starts 200 above the page's foot.
        int y = static_cast<int>(printer.ScaleHeight()) - 200 * roomInLines - 100;
        PrintWrappedLines(printer, text, 100, y);
        printer.EndDoc();
    }
    const PdfContents pdf = readPdf(file);
    QCOMPARE(pdf.pageCount, pages.last() + 1);
    // The lines are the paragraph's words in order, each run one line.
    QList<int> printedPages;
    for (const PdfPlacedText& run : pdf.placedRuns)
        printedPages.append(run.page);
    QCOMPARE(printedPages, pages);
}

// Writes a printed page into the test output folder, for a person to look at.
void TestTopicPrinting::writesASamplePageToLookAt() {
    const QString outputDir = qEnvironmentVariable("KORVANE_TEST_OUTPUT");
    if (outputDir.isEmpty())
        QSKIP("KORVANE_TEST_OUTPUT is not set");
    korvane::test::PanelsFixture fixture;
    vb::PictureBox& picture = *fixture.window->Picture1;
    picture.Line({20, 20}, {580, 280}, vb::rgb(0, 0, 0), vb::BoxOption::Box);
    picture.Circle({300, 150}, 80, vb::rgb(255, 0, 0));
    printOn(picture, 40, 30, QStringLiteral("R = 100R   V = 125V"));
    printOn(*fixture.window->Calcbox, 5, 5, QStringLiteral("Current = V over R"));
    printOn(*fixture.window->Calcbox, 5, 25, QStringLiteral("Current = 125 over 100 = 1.25A"));
    TopicNotes1 = QStringLiteral("Ohm's law states that the current through a conductor is "
                                 "proportional to the voltage across it, the resistance being "
                                 "the constant of proportionality, at a constant temperature.");
    TopicNotes2 = QStringLiteral("Double the voltage and the current doubles.");
    CalcsButtonOn = True;
    GraphButtonOn = True;
    auto* chartWindow = fixture.base.registry.form<Plotform>(Plotform::formName());
    fillChart(*chartWindow->MSChart1, QStringLiteral("Current"));

    QDir().mkpath(outputDir);
    const QString file = QDir(outputDir).filePath(QStringLiteral("topic_page.pdf"));
    const PrintToFile output(file);
    PrintTopic();
    const PdfContents pdf = readPdf(file);
    QVERIFY(pdf.containsText(QStringLiteral("Current = 125 over 100 = 1.25A")));
}

KORVANE_TEST_MAIN(TestTopicPrinting)
#include "tst_topic_printing.moc"
