// The toolbar actions on a topic window with the real panels: the buttons and mask through the
// actions, printing and copying at the standard size with font step 0 and the screen size put
// back, the notes, calculations and chart panels, the algebra topics' own calculations, and
// scaling down and up with the size carried over to TopicWidth and TopicHeight.
#include "common/framework/toolbar_action.h"
#include "common/framework/topic_printing.h"
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/printer.h"
#include "shell/calc_form.h"
#include "shell/input_form.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/theory.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/pending_events.h"
#include "tests/support/test_topic_window.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using korvane::test::TestTopicWindow;

namespace {

// A topic window by name that counts its set-ups and redraws: stands in for the algebra topics
// and for a window without a calculations picture.
class CountingWindow : public vb::Form, public PublicMethods {
    Q_OBJECT
public:
    explicit CountingWindow(const QString& name)
        : Form(name, Kind::Child) {}
    void Proc_1() override { ++setUps; }
    void results() override { ++redraws; }
    void TheoryButton() override {}
    int setUps = 0;
    int redraws = 0;
};

// The main window with its seven toolbar buttons, the real panels and the test topic window.
class ToolbarFixture {
public:
    ToolbarFixture() {
        ResetSharedState();
        NewLines = QString(2, QChar(10));
        YScale = 1.0f;
        toolbar = new vb::Toolbar;
        toolbar->SetName(QStringLiteral("Toolbar1"));
        for (int i = 1; i <= 7; ++i)
            toolbar->AddButton();
        base.frame.setToolbar(toolbar);
        // Tall enough for two scale-up steps of the standard size (three quarters of it hold
        // 11216 twips of window).
        base.frame.setWindowState(Qt::WindowNoState);
        base.frame.resize(1400, 1050);
        vb::test::runPendingEvents();
        auto& registry = base.registry;
        registry.add(Theory::formName(), [] { return std::make_unique<Theory>(); });
        registry.add(CalcForm::formName(), [] { return std::make_unique<CalcForm>(); });
        registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
        registry.add(Printing::formName(), [] { return std::make_unique<Printing>(); });
        registry.add(InputForm::formName(), [] { return std::make_unique<InputForm>(); });
        registry.add(TestTopicWindow::windowName(),
                     [] { return std::make_unique<TestTopicWindow>(); });
        for (const char* name : {"Laws", "Algebra0", "TB_OhmsLaw"}) {
            const QString window = QString::fromLatin1(name);
            registry.add(window, [window] { return std::make_unique<CountingWindow>(window); });
        }
    }
    ~ToolbarFixture() {
        base.registry.unload(TestTopicWindow::windowName());
        vb::test::runPendingEvents();
        ResetSharedState();
    }

    TestTopicWindow& openTopic(int subTopic) {
        SubTopic[TestTopicWindow::FormNumber] = subTopic;
        auto* window = base.registry.form<TestTopicWindow>(TestTopicWindow::windowName());
        vb::test::runPendingEvents();
        return *window;
    }

    QString shownButtons() const {
        QStringList shown;
        for (int i = 1; i <= 7; ++i) {
            if (toolbar->Buttons(i).Visible())
                shown.append(QString::number(i));
        }
        return shown.join(QLatin1Char(' '));
    }

    bool panelShown(const QString& name) const {
        const vb::Form* panel = base.registry.loaded(name);
        return panel != nullptr && panel->Visible();
    }

    vb::test::FormFixture base;
    vb::Toolbar* toolbar;
};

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

// The size and font step of every redraw, as "width x height @ font step".
QStringList& recordDraws(TestTopicWindow& window) {
    static QStringList draws;
    draws.clear();
    window.observer = [&window](const QString& event) {
        if (event.startsWith(QStringLiteral("draw")))
            draws.append(QStringLiteral("%1 x %2 @ %3")
                             .arg(window.Width())
                             .arg(window.Height())
                             .arg(FontStep));
    };
    return draws;
}

} // namespace

class TestToolbarAction : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void buttonsFollowTheMaskThroughTheActions_data();
    void buttonsFollowTheMaskThroughTheActions();
    void scaleUpFromFontStep0Gives2Then3();
    void scaleUpStopsAtThreeQuartersOfTheMainWindow();
    void scaleDownRestoresTheStandardSize();
    void scaleDownOnACalculatorChangesNothing();
    void printRendersAtStandardSizeAndPutsTheScreenBack();
    void printedPageHoldsTheTopic();
    void printingAMaximisedTopicGivesTheStandardPage();
    void printingLeavesTheUserClipboardAndTheExerciseAlone();
    void copyPutsThePictureWithItsFooterOnTheClipboard();
    void copyTakesThePanelLookedAtLast();
    void panelsOpenInFront();
    void showCalculationsOnAlgebraTopics_data();
    void showCalculationsOnAlgebraTopics();
    void screenshotOfThePanels();

private:
    QTemporaryDir dir_;
};

void TestToolbarAction::initTestCase() {
    QVERIFY(dir_.isValid());
}

void TestToolbarAction::buttonsFollowTheMaskThroughTheActions_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("sub-topic 0: all five") << 0 << 31 << QStringLiteral("1 2 3 4 5 6 7");
    QTest::newRow("sub-topic 1: notes and chart") << 1 << 20 << QStringLiteral("3 5 6 7");
    QTest::newRow("sub-topic 2: print and copy") << 2 << 3 << QStringLiteral("1 2 6 7");
}

void TestToolbarAction::buttonsFollowTheMaskThroughTheActions() {
    QFETCH(int, subTopic);
    QFETCH(int, mask);
    QFETCH(QString, buttons);
    ToolbarFixture fixture;
    const PrintToFile output(dir_.filePath(QStringLiteral("mask.pdf")));
    fixture.openTopic(subTopic);
    QCOMPARE(ToolbarMask[TestTopicWindow::FormNumber], mask);
    QCOMPARE(fixture.shownButtons(), buttons);
    for (int button = 1; button <= 7; ++button) {
        ToolbarAction(button);
        vb::test::runPendingEvents();
        QVERIFY2(fixture.shownButtons() == buttons, qPrintable(QString::number(button)));
        QCOMPARE(ToolbarMask[TestTopicWindow::FormNumber], mask);
    }
}

void TestToolbarAction::scaleUpFromFontStep0Gives2Then3() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(0);
    QCOMPARE(window.Width(), 10875.0);
    QCOMPARE(window.Height(), 8055.0);
    ToolbarAction(7);
    QCOMPARE(FontStep, 2.0f);
    QCOMPARE(window.Width(), 13050.0);
    QVERIFY(std::abs(window.Height() - 9505) < 15); // whole pixels
    QCOMPARE(window.Left(), 0.0);
    QCOMPARE(window.Top(), 0.0);
    QCOMPARE(double(TopicWidth), window.Width());
    QCOMPARE(double(TopicHeight), window.Height());
    ToolbarAction(7);
    QCOMPARE(FontStep, 3.0f);
    QCOMPARE(double(TopicWidth), window.Width());

    // A topic window activated afterwards takes the new size and draws at the new font step.
    window.SetWidth(9000);
    window.SetHeight(7000);
    window.Hide();
    vb::test::runPendingEvents();
    QStringList& draws = recordDraws(window);
    window.Show();
    vb::test::runPendingEvents();
    window.observer = nullptr;
    QCOMPARE(window.Width(), double(TopicWidth));
    QCOMPARE(window.Height(), double(TopicHeight));
    QCOMPARE(draws.last(), QStringLiteral("%1 x %2 @ 3").arg(TopicWidth).arg(TopicHeight));
}

void TestToolbarAction::scaleUpStopsAtThreeQuartersOfTheMainWindow() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(0);
    fixture.base.frame.resize(1400, 700); // three quarters hold 7875 twips: less than the window
    vb::test::runPendingEvents();
    TopicWidth = 1;
    TopicHeight = 1;
    ToolbarAction(7);
    QCOMPARE(FontStep, 0.0f);
    QCOMPARE(window.Width(), 10875.0);
    QCOMPARE(window.Height(), 8055.0);
    QCOMPARE(
        fixture.base.frame.statusBar()->currentMessage(),
        QStringLiteral("The window is already at the largest size that fits the main window."));
    // The sizes still take the window's.
    QCOMPARE(TopicWidth, std::int16_t(10875));
    QCOMPARE(TopicHeight, std::int16_t(8055));
}

void TestToolbarAction::scaleDownRestoresTheStandardSize() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(0);
    // Each step up says the step the window is at.
    const auto largerNote = [](const char* steps) {
        return QStringLiteral("The window is %1 larger than the standard size; Scale Down takes "
                              "it back to the standard size.")
            .arg(QLatin1String(steps));
    };
    ToolbarAction(7);
    QCOMPARE(fixture.base.frame.statusBar()->currentMessage(), largerNote("one step"));
    ToolbarAction(7);
    QCOMPARE(FontStep, 3.0f);
    QCOMPARE(fixture.base.frame.statusBar()->currentMessage(), largerNote("two steps"));
    ToolbarAction(6);
    QCOMPARE(FontStep, 0.0f);
    QCOMPARE(window.Width(), 10875.0);
    QCOMPARE(window.Height(), 8055.0);
    QCOMPARE(fixture.base.frame.statusBar()->currentMessage(),
             QStringLiteral("The window is at its standard size; Scale Up enlarges it again step "
                            "by step."));
    QCOMPARE(TopicWidth, std::int16_t(10875));
    QCOMPARE(TopicHeight, std::int16_t(8055));
    // The calculations picture keeps the logical width scaling down gives it; the redraw at
    // the end sizes it afresh from its base height for the small screen.
    QCOMPARE(window.Calcbox->ScaleWidth(), 417.0);
    QCOMPARE(window.Calcbox->ScaleHeight(), 148.0);
    QCOMPARE(window.Calcbox->width(), 449);
    QCOMPARE(window.Picture1->ScaleHeight(), 405.0);

    // The first step up from there says so in place of the standard-size note.
    ToolbarAction(7);
    QCOMPARE(FontStep, 2.0f);
    QCOMPARE(fixture.base.frame.statusBar()->currentMessage(), largerNote("one step"));
}

void TestToolbarAction::scaleDownOnACalculatorChangesNothing() {
    ToolbarFixture fixture;
    auto* calculator = fixture.base.registry.form(QStringLiteral("TB_OhmsLaw"));
    calculator->Show();
    calculator->SetWidth(8070);
    vb::test::runPendingEvents();
    CurrentForm = calculator;
    FontStep = 3;
    TopicWidth = 15660;
    TopicHeight = 11216;
    ToolbarAction(6);
    QCOMPARE(calculator->Width(), 8070.0);
    QCOMPARE(FontStep, 3.0f);
    QCOMPARE(TopicWidth, std::int16_t(15660));
    QCOMPARE(TopicHeight, std::int16_t(11216));
    QCOMPARE(fixture.shownButtons(), QString());
}

void TestToolbarAction::printRendersAtStandardSizeAndPutsTheScreenBack() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(0);
    ToolbarAction(7);
    ToolbarAction(7);
    FontStep = 4; // as if the screen had given 4
    const double screenWidth = window.Width();
    const double screenHeight = window.Height();
    QStringList& draws = recordDraws(window);
    const QString file = dir_.filePath(QStringLiteral("sizes.pdf"));
    // The print dialog is asked while the window keeps its size on screen and the pointer is
    // the user's: the window is rendered at the standard size only once the dialog is closed.
    bool hourglassWhileAsking = true;
    QSizeF sizeWhileAsking;
    int drawsBeforeAsking = -1;
    const TopicPrinterSource previous = SetTopicPrinterSource([&] {
        hourglassWhileAsking = QGuiApplication::overrideCursor() != nullptr;
        sizeWhileAsking = QSizeF(window.Width(), window.Height());
        drawsBeforeAsking = static_cast<int>(draws.size());
        auto printer = std::make_unique<vb::Printer>();
        printer->SetOutputFileName(file);
        return printer;
    });
    ToolbarAction(1);
    SetTopicPrinterSource(previous);
    window.observer = nullptr;
    QVERIFY(!hourglassWhileAsking);
    QCOMPARE(sizeWhileAsking, QSizeF(screenWidth, screenHeight));
    QCOMPARE(drawsBeforeAsking, 0);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // Printed from a redraw at the standard size with font step 0.
    QVERIFY2(draws.contains(QStringLiteral("10875 x 8055 @ 0")), qPrintable(draws.join(", ")));
    QCOMPARE(draws.last(), QStringLiteral("%1 x %2 @ 4").arg(screenWidth).arg(screenHeight));
    QCOMPARE(FontStep, 4.0f);
    QCOMPARE(window.Width(), screenWidth);
    QCOMPARE(window.Height(), screenHeight);
    QCOMPARE(double(TopicWidth), screenWidth);
    QCOMPARE(double(TopicHeight), screenHeight);
}

void TestToolbarAction::printedPageHoldsTheTopic() {
    ToolbarFixture fixture;
    fixture.openTopic(0);
    // Kept in the test output folder, where there is one, for a person to look at.
    const QString outputDir = qEnvironmentVariable("KORVANE_TEST_OUTPUT");
    const QString file = !outputDir.isEmpty() && QDir().mkpath(outputDir)
                             ? outputDir + QStringLiteral("/toolbar_printed_topic.pdf")
                             : dir_.filePath(QStringLiteral("topic.pdf"));
    const PrintToFile output(file);
    ToolbarAction(1);
    const PdfContents pdf = readPdf(file);
    QCOMPARE(pdf.pageCount, 1);
    QVERIFY(pdf.containsText(QStringLiteral("TEST TOPIC: Resistance")));
    QVERIFY(pdf.containsText(QStringLiteral("R = 100R")));          // the picture
    QVERIFY(pdf.containsText(QStringLiteral("I = V / R = 120mA"))); // the calculations
    QVERIFY(pdf.containsText(QStringLiteral("A resistor opposes the current.")));
    QVERIFY(pdf.containsText(QStringLiteral("Its value is given in ohms.")));
}

void TestToolbarAction::printingAMaximisedTopicGivesTheStandardPage() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(0);
    const QString normalFile = dir_.filePath(QStringLiteral("normal.pdf"));
    {
        const PrintToFile output(normalFile);
        ToolbarAction(1);
    }
    const double normalWidth = window.Width();
    window.SetWindowState(vb::Form::WindowStates::Maximized);
    vb::test::runPendingEvents();
    QVERIFY(window.Width() > normalWidth);
    QStringList& draws = recordDraws(window);
    const QString maximisedFile = dir_.filePath(QStringLiteral("maximised.pdf"));
    {
        const PrintToFile output(maximisedFile);
        ToolbarAction(1);
    }
    window.observer = nullptr;
    QVERIFY2(draws.contains(QStringLiteral("10875 x 8055 @ 0")), qPrintable(draws.join(", ")));
    const PdfContents normalPage = readPdf(normalFile);
    const PdfContents maximisedPage = readPdf(maximisedFile);
    QCOMPARE(maximisedPage.pageCount, 1);
    QCOMPARE(maximisedPage.decodedRuns, normalPage.decodedRuns);
    // The window is given its state back, and its maximised size is not taken as the size
    // later windows open at.
    QCOMPARE(window.WindowState(), vb::Form::WindowStates::Maximized);
    QCOMPARE(double(TopicWidth), normalWidth);
    window.SetWindowState(vb::Form::WindowStates::Normal);
    QCOMPARE(window.Width(), normalWidth);
}

void TestToolbarAction::printingLeavesTheUserClipboardAndTheExerciseAlone() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(2); // a switch that each set-up flips
    const bool switchClosed = window.SwitchClosed;
    vb::Clipboard::SetText(QStringLiteral("the user's own text"));
    const PrintToFile output(dir_.filePath(QStringLiteral("switch.pdf")));
    ToolbarAction(1);
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("the user's own text"));
    QCOMPARE(window.SwitchClosed, switchClosed);
    ToolbarAction(2);
    QCOMPARE(window.SwitchClosed, switchClosed);
}

void TestToolbarAction::copyPutsThePictureWithItsFooterOnTheClipboard() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(0);
    ToolbarAction(7);
    QStringList& draws = recordDraws(window);
    ToolbarAction(2);
    window.observer = nullptr;
    QVERIFY(draws.contains(QStringLiteral("10875 x 8055 @ 0")));
    QCOMPARE(FontStep, 2.0f);
    QCOMPARE(ActiveWindowKind, 0);
    const vb::Picture copied = vb::Clipboard::GetPicture();
    QVERIFY(!copied.isNull());
    // The copy holds the footer; the screen, redrawn afterwards, does not.
    const QString file = dir_.filePath(QStringLiteral("copy.pdf"));
    {
        vb::Printer printer;
        printer.SetOutputFileName(file);
        printer.PaintPicture(copied, 0, 0);
        printer.EndDoc();
    }
    const PdfContents pdf = readPdf(file);
    QVERIFY(pdf.containsText(QStringLiteral("R = 100R")));
    QVERIFY(pdf.containsText(QChar(169) + QStringLiteral(" Quillbrook")));
    for (const auto& entry : window.Picture1->drawList().entries())
        QVERIFY(!std::holds_alternative<vb::TextShape>(entry.shape) ||
                !std::get<vb::TextShape>(entry.shape).text.contains(QStringLiteral("Quillbrook")));
}

void TestToolbarAction::copyTakesThePanelLookedAtLast() {
    ToolbarFixture fixture;
    fixture.openTopic(0);
    ToolbarAction(3); // the notes panel
    vb::test::runPendingEvents();
    QCOMPARE(ActiveWindowKind, 2);
    ToolbarAction(2);
    QCOMPARE(vb::forms().frame().statusBar()->currentMessage(),
             QStringLiteral("Copied the notes of \"TEST TOPIC: Resistance\" to the clipboard."));
    const QString lf(QChar(10));
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("TEST TOPIC: Resistance") + lf + lf + lf +
                                           QStringLiteral("A resistor opposes the current.") + lf +
                                           lf + QStringLiteral("Its value is given in ohms.") + lf +
                                           lf + lf + lf);
    // The next copy copies the picture again.
    ToolbarAction(2);
    QVERIFY(!vb::Clipboard::GetPicture().isNull());
    QCOMPARE(vb::Clipboard::GetText(), QString());
}

void TestToolbarAction::panelsOpenInFront() {
    ToolbarFixture fixture;
    TestTopicWindow& window = fixture.openTopic(0);
    ToolbarAction(3);
    vb::test::runPendingEvents();
    QVERIFY(fixture.panelShown(Theory::formName()));
    QCOMPARE(fixture.base.registry.form(CalcForm::formName())->Caption(), window.Caption());
    ToolbarAction(4);
    vb::test::runPendingEvents();
    QVERIFY(fixture.panelShown(CalcForm::formName()));
    QCOMPARE(ActiveWindowKind, 1);
    QCOMPARE(AlgebraCalcs, False);
    ToolbarAction(5);
    vb::test::runPendingEvents();
    QVERIFY(fixture.panelShown(Plotform::formName()));
    QCOMPARE(ActiveWindowKind, 3);
    QCOMPARE(fixture.base.registry.form(Plotform::formName())->Caption(), window.Caption());
}

void TestToolbarAction::showCalculationsOnAlgebraTopics_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("setUps");
    QTest::addColumn<int>("redraws");
    QTest::newRow("Laws: set up again") << QStringLiteral("Laws") << 1 << 0;
    QTest::newRow("Algebra0: redrawn") << QStringLiteral("Algebra0") << 0 << 1;
}

void TestToolbarAction::showCalculationsOnAlgebraTopics() {
    QFETCH(QString, name);
    QFETCH(int, setUps);
    QFETCH(int, redraws);
    ToolbarFixture fixture;
    auto* window = fixture.base.registry.form<CountingWindow>(name);
    window->Show();
    vb::test::runPendingEvents();
    CurrentForm = window;
    ToolbarAction(4);
    vb::test::runPendingEvents();
    QCOMPARE(AlgebraCalcs, True);
    QCOMPARE(window->setUps, setUps);
    QCOMPARE(window->redraws, redraws);
    QVERIFY(!fixture.panelShown(CalcForm::formName()));

    // On any other window the button clears the flag and opens the panel.
    TestTopicWindow& topic = fixture.openTopic(0);
    CurrentForm = &topic;
    ToolbarAction(4);
    vb::test::runPendingEvents();
    QCOMPARE(AlgebraCalcs, False);
    QVERIFY(fixture.panelShown(CalcForm::formName()));
}

// The screen with the topic and its calculations and notes panels in front, for a person to
// look at.
void TestToolbarAction::screenshotOfThePanels() {
    const QString outputDir = qEnvironmentVariable("KORVANE_TEST_OUTPUT");
    if (outputDir.isEmpty())
        QSKIP("KORVANE_TEST_OUTPUT is not set");
    ToolbarFixture fixture;
    fixture.openTopic(0);
    ToolbarAction(3);
    ToolbarAction(4); // the calculations in front of the notes
    vb::test::runPendingEvents();
    QVERIFY(QDir().mkpath(outputDir));
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(!screen.isNull());
    QVERIFY(screen.save(outputDir + QStringLiteral("/toolbar_panels_") +
                        QGuiApplication::platformName() + QStringLiteral(".png")));
}

KORVANE_TEST_MAIN(TestToolbarAction)
#include "tst_toolbar_action.moc"
