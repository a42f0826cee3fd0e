// The programming workbench in the program's own window list: samples run through the script
// engine, errors reported by row, a run that never ends stopped by the user, program files
// saved and opened through the file dialog, the save question, the pickers and the line entry
// dialog, and printed listings.
#include "common/framework/topic_printing.h"
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "editors/InputTextForm.h"
#include "editors/Programming.h"
#include "editors/program_file.h"
#include "editors/program_pane.h"
#include "editors/sample_programs.h"
#include "platform/forms/file_dialog.h"
#include "platform/graphics/printer.h"
#include "tests/editors/editor_session.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pdf_reader.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>

using editor_test::shownBoxes;

namespace {

// Drives the programming workbench in a real session: programs are set or typed into its pane,
// run, saved, opened, printed and closed, and the panes, title, files and boxes are compared. Each
// test creates its own WindowSession and stores its address in session_ before calling open(),
// which opens the window from the menu. Message boxes and file dialogs are answered by responders,
// so an answer has to be queued before the click that brings up its box. Toolbar buttons go by
// number: 1 opens, 2 saves, 3 and 4 print the program and the run, 5 to 7 cut, copy and paste.
// LastOpenedText and CopyBuffer belong to the class, not to one window.
constexpr int ProgrammingItem = 6;
const QString SaveQuestion = QStringLiteral("New Program or Change?");
const QString OpenQuestion = QStringLiteral("Open Program?");
const QString CloseQuestion = QStringLiteral("Close BASIC Programming?");
const QString QuitQuestion = QStringLiteral("Quit Korvane?");

// Answers the file dialogs with the paths given, in order, and keeps what was asked.
class FileDialogAnswers {
public:
    FileDialogAnswers() {
        // The lambda holds this object's address, so the object must stay where it is for as long
        // as the responder is installed. The responder it replaces is kept so that the destructor
        // can put it back.
        previous_ = vb::setFileDialogResponder([this](const vb::FileDialogRequest& request) {
            requests.append(request);
            // An empty path stands for a cancelled dialog, so once the paths run out further
            // dialogs are cancelled and still recorded.
            return paths.isEmpty() ? QString() : paths.takeFirst();
        });
    }
    // Puts back whatever was installed before, so objects that overlap must go in the reverse
    // order of their creation, as locals of one block do.
    ~FileDialogAnswers() { vb::setFileDialogResponder(std::move(previous_)); }
    // A copy would put the old responder back a second time, and the installed lambda would still
    // point at the first object. Deleting the copy also rules out a move.
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    // Paths are taken from the front; a test assigns a new list before each further dialog it
    // wants answered.
    QStringList paths;
    // Grows with each dialog, cancelled ones included, so its size tells whether a step opened a
    // dialog at all.
    QList<vb::FileDialogRequest> requests;

private:
    vb::FileDialogResponder previous_;
};

// A file that cannot be opened and an empty one both give an empty array, so callers compare with
// content they expect to be there.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints every document to a PDF file of its own, numbered from 1, in a temporary folder, for
// as long as it lives.
class PrintToPdfFiles {
public:
    PrintToPdfFiles() {
        // The source is called anew for each document, and the counter goes up before the name is
        // made, so the first document is 1.pdf.
        previous_ = SetTopicPrinterSource([this] {
            auto printer = std::make_unique<vb::Printer>();
            printer->SetOutputFileName(file(++printed_));
            return printer;
        });
    }
    ~PrintToPdfFiles() { SetTopicPrinterSource(std::move(previous_)); }
    PrintToPdfFiles(const PrintToPdfFiles&) = delete;
    PrintToPdfFiles& operator=(const PrintToPdfFiles&) = delete;

    int printed() const { return printed_; }
    // The document printed `number`th, read back.
    PdfContents document(int number) const { return readPdf(file(number)); }
    // Needs at least one printed document: with none it would look for 0.pdf, which is not
    // written.
    PdfContents last() const { return document(printed_); }

private:
    QString file(int number) const {
        return folder_.filePath(QStringLiteral("%1.pdf").arg(number));
    }

    // The folder and the files in it are deleted with this member, which happens after the
    // destructor's body has put the old printer source back.
    QTemporaryDir folder_;
    int printed_ = 0;
    TopicPrinterSource previous_;
};

// Choosing an entry works as a user's choice does: it may bring up the save question first, so a
// test with unsaved text in the pane queues that answer beforehand. Index 0 is the "Sample Code."
// heading.
void pickSample(Programming& workbench, int index) {
    workbench.Combo1->SetListIndex(index);
}

// Types into the programming pane at its end, as a user does.
void typeIntoPane(Programming& workbench, const QString& text) {
    // The keys go to the Qt editor inside the text box, so they take the path of real typing, with
    // its length check and title update, which a test using SetText would not show.
    auto* editor = workbench.Program->findChild<QPlainTextEdit*>();
    // In a helper this check returns from the helper alone; the test is marked as failed but goes
    // on.
    QVERIFY(editor != nullptr);
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, text);
}

} // namespace

class TestProgramming : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheMenu();
    void operatorsSampleRuns();
    void programmingSampleAddsTheAnswers();
    void errorsNameTheRow_data();
    void errorsNameTheRow();
    void aProgramTypedIntoTheFreshPaneRuns();
    void eachRunRunsOnlyThePane_data();
    void eachRunRunsOnlyThePane();
    void programPaneKeepsItsRows();
    void outputKeepsUpWithTheProgram();
    void endlessLoopIsStoppedByTheUser();
    void closingDuringARunStopsItFirst();
    void savedProgramReopens();
    void saveQuestion_data();
    void saveQuestion();
    void refusedWriteKeepsTheOldFile();
    void openAndSaveHoldToOneLengthLimit();
    void lineEntryDialog();
    void pickersInsertAtTheCaret();
    void cutCopyAndPaste();
    void printedListing();
    void closingAsksAboutUnsavedWork();
    void everyChangeIsMeasuredAgainstTheTextOpenedOrSaved_data();
    void everyChangeIsMeasuredAgainstTheTextOpenedOrSaved();
    void titleNamesTheFileSavedOrOpened();
    void printedListingNamesOnlyTheFilesOwnText();
    void lineEntryKeepsEveryCharacterTyped();
    void rowNumbersFollowTheText_data();
    void rowNumbersFollowTheText();
    void pasteAndTypingKeepToTheProgramLength();
    void runPaneKeepsItsLastRows();
    void pickerNamesTheSampleThePaneHolds();
    void enterCommitsTheLineEntry();
    void quittingWithAnUnsavedProgramAsksBeforeAnythingCloses();

private:
    // Points at the session local to the running test and is good just for that test's length, so
    // each test sets it before it calls open().
    probe::WindowSession* session_ = nullptr;
    Programming* open();
};

Programming* TestProgramming::open() {
    // The result is null when the window did not open; callers check it before they use it.
    Programming* workbench =
        editor_test::openFromMenu<Programming>(*session_, ProgrammingItem, Programming::formName());
    // A still clock: on a slow machine a long run would otherwise be asked whether to stop.
    // The tests of that question set a clock of their own.
    if (workbench != nullptr)
        workbench->scriptHost().clock = [] { return qint64{0}; };
    return workbench;
}

void TestProgramming::opensFromTheMenu() {
    probe::WindowSession session;
    session_ = &session;
    // Set to True beforehand so that the False found below can only come from opening the
    // workbench.
    FullPrecision = True;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QCOMPARE(FullPrecision, False);
    QCOMPARE(workbench->Caption(), QStringLiteral("BASIC Programming"));
    QCOMPARE(session.frame().mdiArea()->activeSubWindow(), workbench->subWindow());
    // The pane starts empty: "Programming Pane." is a greyed placeholder, no text of the
    // program.
    QCOMPARE(workbench->Program->Text(), QString());
    auto* pane = workbench->Program->findChild<QPlainTextEdit*>();
    QVERIFY(pane != nullptr);
    QCOMPARE(pane->placeholderText(), QStringLiteral("Programming Pane."));
    QCOMPARE(workbench->RunProg->Text(), RunPaneStart);
    QCOMPARE(workbench->Combo1->Text(), QStringLiteral("Sample Code."));
    // The heading is entry 0, which leaves indexes 1 to 13 for the samples.
    QCOMPARE(workbench->Combo1->ListCount(), 14);
    QVERIFY(workbench->Program->Visible());
    QVERIFY(!workbench->Label1->Visible());
    QVERIFY(workbench->Label1->Caption().contains(
        QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.")));
    QCOMPARE(workbench->StateMents[14].Caption(), QStringLiteral("IF THEN"));
    // A doubled ampersand in a caption shows as one, because a single one would mark a shortcut
    // key. What the button puts into the pane is a single "&".
    QCOMPARE(workbench->Functions[18].Caption(), QStringLiteral("&&"));
    // Button 9 puts the help text in the pane's place and button 8 brings the pane back, so one of
    // the two is visible at a time.
    workbench->Toolbar1_ButtonClick(9);
    QVERIFY(!workbench->Program->Visible());
    QVERIFY(workbench->Label1->Visible());
    workbench->Toolbar1_ButtonClick(8);
    QVERIFY(workbench->Program->Visible());
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestProgramming::operatorsSampleRuns() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    // Takes away the boxes recorded so far, so the check further down sees those of the steps in
    // between.
    shownBoxes(session);
    pickSample(*workbench, 10); // over the untouched pane: no question
    QVERIFY(workbench->Program->Text().startsWith(QStringLiteral("REM Mathematical Operators.")));
    // The click returns when the run is over, so the output can be read on the next line.
    workbench->RunButton->Click();
    // A shown row begins with its line break and does not end with one, which is why run output in
    // these tests starts with CR LF.
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\n78    432    12    66  72"));
    // Each run starts from what the pane holds: the second gives the same output.
    workbench->RunButton->Click();
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\n78    432    12    66  72"));
    QCOMPARE(shownBoxes(session), QStringList());
    // ConvertProg holds the program after conversion, where START has become the opening of Sub
    // Main().
    QVERIFY(workbench->ConvertProg.contains(QStringLiteral("Sub Main()")));
    // "Sample Code." changes nothing.
    pickSample(*workbench, 0);
    QVERIFY(workbench->Program->Text().startsWith(QStringLiteral("REM Mathematical Operators.")));
}

void TestProgramming::programmingSampleAddsTheAnswers() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    pickSample(*workbench, 11);
    // The answers are handed out in order, one for each input box the sample shows.
    session.setAnswers({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    shownBoxes(session);
    workbench->RunButton->Click();
    // 1 + 2 + 3 gives 6; answers joined as text would give "123".
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\n6"));
    const QList<probe::ShownBox> boxes = session.takeShownBoxes();
    // Three input boxes and nothing else: an error box would make the count four.
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.at(0).prompt, QStringLiteral("First Number"));
    QVERIFY(boxes.at(2).isInput);
}

void TestProgramming::errorsNameTheRow_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("teaching language: the row only") << "START\r\nX = 1/0\r\nFINISH"
                                                     << "Division by zero\r\nIn Row 2";
    // The engine's column is named here because the program has brackets; the same fault in the
    // row above is reported by row alone.
    QTest::newRow("with brackets: the column too") << "Sub Main()\r\nX = 1/0\r\nEnd Sub"
                                                   << "Division by zero\r\nIn Row 2, column 1";
    // Just the tail of the message is given, since expectMessage accepts part of a box's text. The
    // engine's wording for the syntax error is therefore left open.
    QTest::newRow("a syntax error") << "START\r\nLET A=5\r\nFINISH"
                                    << "\r\nIn Row 2";
    // A procedure that is not defined fails where it is called.
    QTest::newRow("the call, not the first word of its name")
        << "START\r\nX = Foo + Foo()\r\nFINISH"
        << "Sub or Function not defined: 'Foo'\r\nIn Row 2, column 11";
    // Counting from 1, "X = 1 + " takes columns 1 to 8, so Foo begins at column 9.
    QTest::newRow("the call after an operator")
        << "START\r\nX = 1 + Foo()\r\nFINISH"
        << "Sub or Function not defined: 'Foo'\r\nIn Row 2, column 9";
    // The first Foo, at column 5, is read as a variable; the call begins at column 11, and the
    // blank before its bracket must not hide it.
    QTest::newRow("a call with a blank before its bracket")
        << "START\r\nX = Foo + Foo ()\r\nFINISH"
        << "Sub or Function not defined: 'Foo'\r\nIn Row 2, column 11";
}

void TestProgramming::errorsNameTheRow() {
    QFETCH(QString, program);
    QFETCH(QString, prompt);
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(program);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Error in program"), vb::vbOK, prompt);
    workbench->RunButton->Click();
    // Proves that the expected box came up; the count after it proves that no other did.
    QVERIFY(boxes.allAnswered());
    QCOMPARE(boxes.shown().size(), 1);
    // The prompt is matched in part, so a column added after the row would go unnoticed without
    // this check.
    if (!program.contains(QStringLiteral("()")))
        QVERIFY(!boxes.shown().first().contains(QStringLiteral("column")));
    QCOMPARE(workbench->Program->Text(), program);
    // A run that ends in an error must give the button back, or the mended program could not be
    // run.
    QVERIFY(workbench->RunButton->Enabled());
    // The row the box names is selected in the pane, ready to be mended.
    const int rowStart = static_cast<int>(program.indexOf(QStringLiteral("\r\n"))) + 2;
    QCOMPARE(workbench->Program->SelStart(), rowStart);
    // The selection stops before the row's own break: in the first data row it starts at 7, the
    // next break is at 14, and the 7 characters between are "X = 1/0".
    QCOMPARE(workbench->Program->SelText(),
             program.mid(rowStart, program.indexOf(QStringLiteral("\r\n"), rowStart) - rowStart));
}

// The fresh pane holds nothing of its own: a program typed into it is the whole program, and
// the untouched pane asks nothing on closing.
void TestProgramming::aProgramTypedIntoTheFreshPaneRuns() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    auto* pane = workbench->Program->findChild<QPlainTextEdit*>();
    QVERIFY(pane != nullptr);
    // Typed with no selection and no clearing first, so placeholder text that counted as content
    // would end up in the program.
    QTest::keyClicks(pane, QStringLiteral("START"));
    // The break is pressed as a key of its own, as a user does, and the pane then reads it back as
    // CR LF.
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::keyClicks(pane, QStringLiteral("PRINT 1"));
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::keyClicks(pane, QStringLiteral("FINISH"));
    // Nothing is expected here; the responder is there to record a box, should the run show one.
    vb::test::MessageBoxResponder boxes;
    workbench->RunButton->Click();
    QCOMPARE(boxes.shown(), QStringList());
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\n1"));
}

void TestProgramming::eachRunRunsOnlyThePane_data() {
    QTest::addColumn<QString>("program");
    // An empty title means that the run must show no box.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("output");
    QTest::newRow("no START: nothing of it runs")
        << "PRINT \"hello\""
        << "Nothing to run"
        << "The program has no START line, so there is nothing to run. The main program begins "
           "with START and ends with FINISH."
        << "";
    QTest::newRow("an empty pane") << ""
                                   << "Nothing to run"
                                   << "There is no program to run: the programming pane is empty."
                                   << "";
    // PRINT 1 shows nothing, since the missing FINISH is found before any row runs.
    QTest::newRow("no FINISH: named, at the pane's last row")
        << "START\r\nPRINT 1"
        << "Error in program"
        << "Expected FINISH at the end of the main program\r\nIn Row 2"
        << "";
    // Shout is defined by the program run just before this one, so a run that kept earlier
    // procedures would succeed and show "loud".
    QTest::newRow("a Sub of the earlier program is not there to call")
        << "START\r\nCALL Shout\r\nFINISH"
        << "Error in program"
        << "Sub or Function not defined: 'Shout'\r\nIn Row 2"
        << "";
    QTest::newRow("a program of its own runs alone") << "START\r\nPRINT \"mine\"\r\nFINISH"
                                                     << ""
                                                     << ""
                                                     << "\r\nmine";
}

// A RUN runs what the pane holds and nothing of the program run before it ("Counting.", and
// a Sub of its own).
void TestProgramming::eachRunRunsOnlyThePane() {
    QFETCH(QString, program);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QString, output);
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    pickSample(*workbench, 6); // "Counting."
    workbench->RunButton->Click();
    // Makes sure that the first program did run; otherwise the test could pass with nothing there
    // to carry over.
    QVERIFY(workbench->RunProg->Text().endsWith(QStringLiteral("J   =   12")));
    // Defines Shout without calling it, so this run leaves the procedure behind but shows nothing.
    workbench->Program->SetText(
        QStringLiteral("START\r\nFINISH\r\nSUB Shout\r\nPRINT \"loud\"\r\nEND SUB"));
    workbench->RunButton->Click();
    workbench->Program->SetText(program);
    // Installed after the two preparatory runs, so its list holds just the boxes of the run under
    // test.
    vb::test::MessageBoxResponder boxes;
    if (!title.isEmpty())
        boxes.expectMessage(title, vb::vbOK, prompt);
    workbench->RunButton->Click();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(boxes.shown().size(), title.isEmpty() ? 0 : 1);
    // A recorded box reads "title: prompt", so this compares the whole text, where expectMessage
    // would be content with a part.
    if (!title.isEmpty())
        QCOMPARE(boxes.shown().first(), title + QStringLiteral(": ") + prompt);
    // For the rows with a box the expected output is empty: nothing of "Counting." may remain, and
    // nothing of the refused program may have run.
    QCOMPARE(workbench->RunProg->Text(), output);
    QVERIFY(workbench->RunButton->Enabled());
}

// The programming pane does not wrap its rows: it scrolls both ways and numbers its rows, so
// a long row is still one row, as an error's row counts it.
void TestProgramming::programPaneKeepsItsRows() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QCOMPARE(workbench->Program->ScrollBarsShown(), vb::TextBox::ScrollBars::Both);
    QVERIFY(workbench->Program->LineNumbers());
    QCOMPARE(workbench->RunProg->ScrollBarsShown(), vb::TextBox::ScrollBars::Vertical);
    auto* editor = workbench->Program->findChild<QPlainTextEdit*>();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The 400 x's are inside the quotes and the division outside them, so the row is far wider
    // than the pane and still fails when it runs.
    const QString longRow =
        QStringLiteral("PRINT \"") + QString(400, QLatin1Char('x')) + QStringLiteral("\" & 1/0");
    const QString program = QStringLiteral("START\r\n") + longRow + QStringLiteral("\r\nFINISH");
    workbench->Program->SetText(program);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Error in program"), vb::vbOK,
                        QStringLiteral("Division by zero\r\nIn Row 2"));
    workbench->RunButton->Click();
    QVERIFY(boxes.allAnswered());
    // Wrapped or not, three rows are three blocks; the selection below must then be the whole long
    // row and not one visible stretch of it.
    QCOMPARE(editor->document()->blockCount(), 3);
    QCOMPARE(workbench->Program->SelText(), longRow);
}

// What a program shows reaches the run pane in batches: all of it by the end of the run, and
// all of it so far whenever a box is shown.
void TestProgramming::outputKeepsUpWithTheProgram() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    // The INPUT after the loop brings up a box while output may still be waiting, and Output.Clear
    // then wipes the pane, so both moments can be told apart.
    workbench->Program->SetText(QStringLiteral(
        "START\r\nFOR J = 1 TO 20000\r\nPRINT J\r\nNEXT\r\nINPUT Go on, A\r\nOutput.Clear\r\n"
        "PRINT \"after\"\r\nFINISH"));
    QString shownAtTheQuestion;
    // Installed by hand because the run pane has to be read at the moment the box is up, which a
    // queued answer cannot do.
    const vb::MessageBoxResponder previous =
        vb::setMessageBoxResponder([&](const vb::MessageBoxRequest& request) {
            shownAtTheQuestion = workbench->RunProg->Text();
            Q_UNUSED(request);
            // An input box needs a text as well as a button, so that the run can go on.
            return vb::MessageBoxAnswer{vb::vbOK, QStringLiteral("1")};
        });
    workbench->RunButton->Click();
    // The lambda refers to locals of this test, so it has to be taken out before they go.
    vb::setMessageBoxResponder(previous);
    QVERIFY(shownAtTheQuestion.startsWith(QStringLiteral("\r\n1\r\n2\r\n")));
    QVERIFY(shownAtTheQuestion.endsWith(QStringLiteral("\r\n19999\r\n20000")));
    // One break for each PRINT, so the count shows that no row is missing or doubled between the
    // batches.
    QCOMPARE(shownAtTheQuestion.count(QStringLiteral("\r\n")), 20000);
    // Only what came after Output.Clear is left; numbers arriving late from a waiting batch would
    // show up here.
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\nafter"));
}

void TestProgramming::endlessLoopIsStoppedByTheUser() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    // Each look at the clock finds a second gone, so the question comes without waiting.
    qint64 now = 0;
    // Replaces the still clock that open() set; with that one no time would pass and the loop
    // would run without a question.
    workbench->scriptHost().clock = [&now] { return now += 1000; };
    // The PRINT before the loop leaves output whose survival can be checked after the stop.
    const QString program = QStringLiteral("START\r\nPRINT 7\r\nDO\r\nLOOP\r\nFINISH");
    workbench->Program->SetText(program);
    vb::test::MessageBoxResponder boxes;
    // No lets the run go on, so the question has to come back, and the Yes queued next ends the
    // run.
    boxes.expectMessage(StopQuestionTitle, vb::vbNo);
    boxes.expectMessage(StopQuestionTitle, vb::vbYes);
    workbench->RunButton->Click();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(boxes.shown().size(), 2);
    QVERIFY(!workbench->isRunning());
    QCOMPARE(workbench->Program->Text(), program);
    // Stopping keeps what the program had shown up to then.
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\n7"));
    QVERIFY(workbench->RunButton->Enabled());
    // The toolbar has to be usable again after a stop, as well as the RUN button.
    QVERIFY(workbench->Toolbar1->Enabled());
}

void TestProgramming::closingDuringARunStopsItFirst() {
    probe::WindowSession session;
    session_ = &session;
    // The window is destroyed during this test; a QPointer turns null then, where a plain pointer
    // would dangle.
    QPointer<Programming> workbench = open();
    QVERIFY(workbench != nullptr);
    qint64 now = 0;
    workbench->scriptHost().clock = [&now] { return now += 1000; };
    workbench->Program->SetText(QStringLiteral("START\r\nDO\r\nLOOP\r\nFINISH"));
    QStringList titles;
    bool closeRefused = false;
    const vb::MessageBoxResponder previous =
        vb::setMessageBoxResponder([&](const vb::MessageBoxRequest& request) {
            // Records each title in order, so the test can check afterwards which question came
            // when.
            titles.append(request.title);
            if (request.title == StopQuestionTitle) {
                // The window is closed while the run waits: the run stops, the window stays.
                closeRefused = !workbench->Unload();
                return vb::MessageBoxAnswer{vb::vbNo, {}};
            }
            // Any other box, here the close question, is answered with No, which lets the window
            // go without saving.
            return vb::MessageBoxAnswer{vb::vbNo, {}};
        });
    // Returns although the loop has no end and the stop question got a No: it is the attempt to
    // close that stops the run.
    workbench->RunButton->Click();
    QVERIFY(closeRefused);
    QVERIFY(!workbench.isNull());
    QVERIFY(!workbench->isRunning());
    // Once the run has returned the window closes, asking about the unsaved program first.
    vb::test::runPendingEvents();
    // Put back after the pending events and not before, because the close question comes up while
    // they are handled.
    vb::setMessageBoxResponder(previous);
    // The stop question appears once: after the close attempt the run ends without asking again.
    QCOMPARE(titles, (QStringList{StopQuestionTitle, CloseQuestion}));
    QVERIFY(workbench.isNull());
}

void TestProgramming::savedProgramReopens() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("abc.QBK"));
    FileDialogAnswers files;
    files.paths = {path};
    workbench->Program->SetText(QStringLiteral("ABC"));
    workbench->Toolbar1_ButtonClick(2);
    // Seven bytes for three characters: the file keeps the text in double quotes and ends it with
    // CR LF.
    QCOMPARE(fileBytes(path), QByteArray::fromHex("22414243220D0A"));
    QCOMPARE(files.requests.size(), 1);
    // Kept as a copy, because the Open further down adds to the list.
    const vb::FileDialogRequest save = files.requests.first();
    QCOMPARE(save.kind, vb::FileDialogRequest::Kind::Save);
    // Both spellings of the suffix are listed, which matters where file names are case sensitive.
    QVERIFY(save.filter.contains(QStringLiteral("*.QBK *.qbk")));
    QCOMPARE(save.defaultSuffix, QStringLiteral("QBK"));
    QVERIFY(save.confirmOverwrite);

    // Makes the pane differ from what was saved, so that Open has a reason to ask.
    workbench->Program->SetText(QStringLiteral("something else"));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(OpenQuestion, vb::vbNo);
    // The save used up the first path, so the list is filled again for the Open dialog.
    files.paths = {path};
    workbench->Toolbar1_ButtonClick(1);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Program->Text(), QStringLiteral("ABC"));
    // Opening also sets the text that later changes are measured against.
    QCOMPARE(Programming::LastOpenedText, QStringLiteral("ABC"));
    const vb::FileDialogRequest opening = files.requests.last();
    QCOMPARE(opening.kind, vb::FileDialogRequest::Kind::Open);
    QVERIFY(!opening.folder.isEmpty());
    // The pane as it was opened needs no question before the next open; a cancelled dialog
    // leaves it.
    workbench->Toolbar1_ButtonClick(1);
    QCOMPARE(workbench->Program->Text(), QStringLiteral("ABC"));
    // Still the one box from the first Open: the second went straight to its dialog, which had no
    // path left and so was cancelled.
    QCOMPARE(boxes.shown().size(), 1);
}

void TestProgramming::saveQuestion_data() {
    QTest::addColumn<QString>("pane");
    // For the row that asks nothing the answer is 0, a filler that no box uses.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("sampleLoaded");
    QTest::newRow("untouched (empty) pane") << QString() << 0 << false << true;
    // A text with the word "Pane" in it is a program like any other and must not be taken for the
    // untouched pane. The cast matches the int column, since Qt checks the type of each value.
    QTest::newRow("Pane in a comment, No")
        << "REM Pane\r\nSTART\r\nFINISH" << int(vb::vbNo) << true << true;
    QTest::newRow("Cancel keeps the work")
        << "START\r\nFINISH" << int(vb::vbCancel) << true << false;
    // A cancelled save has saved nothing, so the sample must not replace the work, just as with
    // Cancel.
    QTest::newRow("Yes, then the save cancelled")
        << "START\r\nFINISH" << int(vb::vbYes) << true << false;
}

void TestProgramming::saveQuestion() {
    QFETCH(QString, pane);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, sampleLoaded);
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(pane);
    FileDialogAnswers files; // no path: a save dialog is cancelled
    vb::test::MessageBoxResponder boxes;
    // With no expectation queued, the untouched pane must go straight to the sample.
    if (asked)
        boxes.expectMessage(SaveQuestion, answer,
                            QStringLiteral("Do you want to save your existing program?"));
    pickSample(*workbench, 6);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Program->Text().startsWith(QStringLiteral("REM Counting.")), sampleLoaded);
    if (!sampleLoaded)
        QCOMPARE(workbench->Program->Text(), pane);
    // The save dialog appears for Yes alone; No and Cancel never get as far.
    QCOMPARE(files.requests.size(), answer == vb::vbYes ? 1 : 0);
}

void TestProgramming::refusedWriteKeepsTheOldFile() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.QBK"));
    FileDialogAnswers files;
    // The path is given twice, once for each save, so the second would overwrite the first file if
    // it were carried out.
    files.paths = {path, path};
    workbench->Program->SetText(QStringLiteral("REM first"));
    workbench->Toolbar1_ButtonClick(2);
    const QByteArray first = fileBytes(path);
    QCOMPARE(first, QByteArray("\"REM first\"\r\n"));
    // The text ends in a control character that the save refuses; the message has to name it by
    // its code.
    workbench->Program->SetText(QStringLiteral("REM 10 \u0001"));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Save Program"), vb::vbOK, QStringLiteral("U+0001"));
    workbench->Toolbar1_ButtonClick(2);
    QVERIFY(boxes.allAnswered());
    // The refusal leaves the file byte for byte as the first save wrote it, neither emptied nor
    // cut short.
    QCOMPARE(fileBytes(path), first);
}

// A program too long to open promptly is not saved either: what is saved can be opened again.
void TestProgramming::openAndSaveHoldToOneLengthLimit() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QTemporaryDir folder;
    const QString longest = folder.filePath(QStringLiteral("longest.QBK"));
    const QString tooLong = folder.filePath(QStringLiteral("too-long.QBK"));
    const QString reason = QStringLiteral("The program is 262,145 characters long; the "
                                          "workbench holds programs of up to 262,144 characters.");
    FileDialogAnswers files;
    files.paths = {longest};
    // Exactly at the limit, which must still be saved, and opened again at the end of this test.
    workbench->Program->SetText(QString(LongestProgramText, QLatin1Char('x')));
    workbench->Toolbar1_ButtonClick(2);
    // Each x is one byte; two quotes, CR and LF make the other four.
    QCOMPARE(fileBytes(longest).size(), LongestProgramText + 4); // in quotes, with CR LF

    workbench->Program->SetText(QString(LongestProgramText + 1, QLatin1Char('x')));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Save Program"), vb::vbOK,
                        QStringLiteral("The program was not saved.\r\n") + reason);
    // A path is on offer, so the program would be written there if the save went as far as its
    // dialog.
    files.paths = {tooLong};
    workbench->Toolbar1_ButtonClick(2);
    QVERIFY(boxes.allAnswered());
    QVERIFY(!QFile::exists(tooLong));
    QCOMPARE(files.requests.size(), 1); // no dialog for a program that cannot be saved

    QFile file(tooLong);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written by hand because the workbench refuses to save a program of this length.
    file.write("\"" + QByteArray(LongestProgramText + 1, 'y') + "\"\r\n");
    file.close();
    workbench->Program->SetText(QStringLiteral("REM mine"));
    // The two boxes are queued in the order they come: first the question about the unsaved text,
    // then the failure.
    boxes.expectMessage(OpenQuestion, vb::vbNo);
    boxes.expectMessage(QStringLiteral("Open Program"), vb::vbOK,
                        QStringLiteral("The program could not be opened.\r\n") + reason);
    files.paths = {tooLong};
    workbench->Toolbar1_ButtonClick(1);
    QVERIFY(boxes.allAnswered());
    // A No to saving gives up the text only if something takes its place; after a failed open it
    // is still in the pane.
    QCOMPARE(workbench->Program->Text(), QStringLiteral("REM mine"));
    // The text is still unsaved after the failed open, so the question comes again.
    boxes.expectMessage(OpenQuestion, vb::vbNo);
    files.paths = {longest};
    workbench->Toolbar1_ButtonClick(1);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Program->Text().size(), LongestProgramText);
}

void TestProgramming::lineEntryDialog() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(QStringLiteral("START\r\nFINISH"));
    // "START" and its CR LF take 7 characters, so offset 7 is the start of the second row.
    workbench->Program->SetSelStart(7); // before FINISH
    workbench->StateMents[0].Click();   // INPUT
    // The dialog is looked up after the pending events have been handled, and through the
    // registry, since the click gives no pointer to it.
    vb::test::runPendingEvents();
    auto* dialog =
        qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->Input_Value_Box->Caption(), QStringLiteral("INPUT"));
    // The line begins with the keyword and a blank, so the user adds just the rest.
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("INPUT "));
    // Over the workbench, as near its middle as the screen allows, not at the screen's corner
    // over the menus.
    const QRect workbenchArea(workbench->mapToGlobal(QPoint(0, 0)), workbench->size());
    const QRect screen = dialog->screen()->availableGeometry();
    // std::clamp needs low to be no greater than high, which a dialog larger than the screen would
    // break; in this form low simply wins. On a screen from 0 to 1279 a dialog 400 wide has its
    // centre kept between 200 and 1079.
    const auto nearest = [](int wanted, int low, int high) {
        return std::max(low, std::min(wanted, high));
    };
    const QSize size = dialog->size();
    const QPoint expected(nearest(workbenchArea.center().x(), screen.left() + size.width() / 2,
                                  screen.right() - size.width() / 2),
                          nearest(workbenchArea.center().y(), screen.top() + size.height() / 2,
                                  screen.bottom() - size.height() / 2));
    // A few pixels are allowed for the halves rounded above and for the window frame, which
    // frameGeometry counts and size does not.
    QVERIFY((dialog->frameGeometry().center() - expected).manhattanLength() < 10);
    QVERIFY(dialog->Message->Caption().startsWith(QStringLiteral("EXAMPLE : INPUT user")));
    QCOMPARE(dialog->Digits[46].Caption(), QStringLiteral("&&"));
    dialog->Digits[23].Click(); // K
    // The box makes letter keys lower case from here on; the K already in the line stays a
    // capital.
    dialog->Check1->SetValue(1);
    dialog->Digits[10].Click(); // A, lower-cased
    dialog->Digits[39].Click(); // ,
    dialog->Digits[44].Click(); // = keeps its spaces
    dialog->Digits[46].Click(); // &
    dialog->Digits[18].Click(); // Delete
    // Delete takes one character from the end of what the "&" key put in, and the sign itself
    // stays.
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("INPUT Ka,  =  &"));
    // Delete takes whole characters: an accented letter, then an emoji, never half of one.
    dialog->InputValue->SetText(QStringLiteral("a\u4e2db\u20acc\U0001F600\u00e9"));
    dialog->Digits[18].Click();
    dialog->Digits[18].Click();
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("a\u4e2db\u20acc"));
    dialog->InputValue->SetText(QStringLiteral("INPUT Age, A"));
    dialog->OK->Click();
    vb::test::runPendingEvents();
    // Checked after the pending events, which is when the closed dialog leaves the registry.
    QVERIFY(session.registry().loaded(InputTextForm::formName()) == nullptr);
    // At the start of a row the line goes in on a row of its own, above it.
    QCOMPARE(workbench->Program->Text(), QStringLiteral("START\r\nINPUT Age, A\r\nFINISH"));

    // The same line twice goes in twice.
    for (int time = 0; time < 2; ++time) {
        workbench->StateMents[20].Click(); // REM
        vb::test::runPendingEvents();
        // Each click opens a new dialog; the earlier pointer belongs to one that is already gone
        // and must not be used again.
        dialog = qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
        QVERIFY(dialog != nullptr);
        dialog->InputValue->SetText(QStringLiteral("REM x"));
        dialog->OK->Click();
        vb::test::runPendingEvents();
    }
    // Both rows are there, so a line equal to the one before it is not taken for a repeat and
    // dropped.
    QVERIFY(workbench->Program->Text().contains(QStringLiteral("INPUT Age, A\r\nREM x\r\nREM x")));

    // OK on an empty line inserts nothing; Cancel neither.
    const QString before = workbench->Program->Text();
    workbench->StateMents[6].Click(); // CALL
    vb::test::runPendingEvents();
    dialog = qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
    QVERIFY(dialog != nullptr);
    dialog->InputValue->SetText(QString());
    dialog->OK->Click();
    vb::test::runPendingEvents();
    workbench->StateMents[2].Click(); // LET
    vb::test::runPendingEvents();
    dialog = qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
    QVERIFY(dialog != nullptr);
    // The line still holds its keyword, so it is Cancel and not an empty text that keeps the pane
    // unchanged.
    dialog->Cancel->Click();
    vb::test::runPendingEvents();
    QCOMPARE(workbench->Program->Text(), before);

    // A SUB line goes to the end as a block, wherever the caret is.
    workbench->Program->SetSelStart(0);
    workbench->StateMents[5].Click();
    vb::test::runPendingEvents();
    dialog = qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
    QVERIFY(dialog != nullptr);
    dialog->InputValue->SetText(QStringLiteral("SUB Foo"));
    dialog->OK->Click();
    // The caret at offset 0 plays no part: the line goes after the last row, followed by a body to
    // fill in and the END SUB that closes it. The text is there as soon as the click returns, with
    // no pending events handled first.
    QCOMPARE(workbench->Program->Text(),
             before + QStringLiteral("\r\n\r\nSUB Foo\r\n\r\n     Add your code here....\r\n\r\n"
                                     "END SUB"));
}

void TestProgramming::pickersInsertAtTheCaret() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(QStringLiteral("START\r\nFINISH"));
    workbench->Program->SetSelStart(7);
    workbench->Program->SetSelLength(6); // FINISH selected: it stays after the template
    workbench->StateMents[14].Click();   // IF THEN
    // The template goes in front of the selected word with a break of its own after it, so FINISH
    // is neither replaced nor joined to END IF.
    QCOMPARE(workbench->Program->Text(),
             QStringLiteral("START\r\nIF     THEN\r\n\r\nAdd your code here ...\r\n\r\nELSE "
                            "\r\n\r\nAdd your code here ...\r\n\r\nEND IF\r\nFINISH"));
    workbench->Program->SetText(QStringLiteral("X = "));
    workbench->Program->SetSelStart(4);
    // Unlike the statement templates, function buttons insert within the row and add no line
    // break.
    workbench->Functions[9].Click();  // SQR(  )
    workbench->Functions[18].Click(); // &
    workbench->Functions[25].Click(); // 3
    QCOMPARE(workbench->Program->Text(), QStringLiteral("X = SQR(  ) &3"));
    // The caret follows each insert: 4 characters, 7 for "SQR(  )", 2 for " &" and 1 for "3" make
    // 14. Were it left behind, the three clicks would not land in order.
    QCOMPARE(workbench->Program->SelStart(), 14);
}

void TestProgramming::cutCopyAndPaste() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    // The buffer belongs to the class and may hold text from an earlier test, so it is emptied to
    // make the first Paste one with nothing to put in.
    Programming::CopyBuffer.clear();
    workbench->Program->SetText(QStringLiteral("AB\r\nCD"));
    workbench->Program->SetSelStart(4);
    workbench->Toolbar1_ButtonClick(7); // Paste before any Cut or Copy: nothing
    QCOMPARE(workbench->Program->Text(), QStringLiteral("AB\r\nCD"));
    workbench->Program->SetSelStart(1);
    // Offsets count CR and LF separately, so the 4 characters from offset 1 are "B", CR, LF and
    // "C".
    workbench->Program->SetSelLength(4);
    workbench->Toolbar1_ButtonClick(5); // Cut "B", the break and "C"
    QCOMPARE(workbench->Program->Text(), QStringLiteral("AD"));
    QCOMPARE(Programming::CopyBuffer, QStringLiteral("B\r\nC"));
    // Offset 2 is the end of "AD", so the cut text comes back behind the D with its break intact.
    workbench->Program->SetSelStart(2);
    workbench->Toolbar1_ButtonClick(7);
    QCOMPARE(workbench->Program->Text(), QStringLiteral("ADB\r\nC"));
    workbench->Program->SetSelStart(0);
    workbench->Program->SetSelLength(2);
    workbench->Toolbar1_ButtonClick(6); // Copy
    QCOMPARE(Programming::CopyBuffer, QStringLiteral("AD"));
    // Copy changes the buffer and leaves the pane alone, where Cut took the selection out.
    QCOMPARE(workbench->Program->Text(), QStringLiteral("ADB\r\nC"));
}

void TestProgramming::printedListing() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    const PrintToPdfFiles printer;
    // 4 + 29 × 5 + 3 = 152 characters, too long for one printed line.
    const QString comment =
        QStringLiteral("REM ") + QStringLiteral("word ").repeated(29) + QStringLiteral("end");
    QStringList lines = {QStringLiteral("START"), comment};
    // Starting at 3 makes PRINT n stand in row n, after START and the comment, so the program has
    // 80 rows.
    for (int i = 3; i <= 80; ++i)
        lines.append(QStringLiteral("PRINT %1").arg(i));
    workbench->Program->SetText(lines.join(QStringLiteral("\r\n")));
    workbench->Toolbar1_ButtonClick(3);
    PdfContents pdf = printer.document(1);
    QCOMPARE(pdf.pageCount, 2);
    QVERIFY(pdf.containsText(QStringLiteral("BASIC Programming")));
    // The comment breaks between words after the 19th "word", at 98 characters once the closing
    // blank is dropped. The other ten words and "end" are looked for on the next line, so nothing
    // may be lost at the break.
    QVERIFY(pdf.containsText(
        (QStringLiteral("REM ") + QStringLiteral("word ").repeated(19)).trimmed()));
    QVERIFY(pdf.containsText(QStringLiteral("word ").repeated(10) + QStringLiteral("end")));
    // The last row must be there too, on the second page or wherever the count of two pages puts
    // it.
    QVERIFY(pdf.containsText(QStringLiteral("PRINT 80")));
    // The run pane prints on one page.
    workbench->RunProg->SetText(QStringLiteral("\r\n1\r\n2"));
    workbench->Toolbar1_ButtonClick(4);
    pdf = printer.document(2);
    QCOMPARE(pdf.pageCount, 1);
}

void TestProgramming::closingAsksAboutUnsavedWork() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
    {
        // Each attempt to close has a block and a responder of its own, so the first is gone
        // before the second is installed.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(CloseQuestion, vb::vbCancel);
        // Cancel makes Unload return false, and the same window must still be the one registered.
        QVERIFY(!workbench->Unload());
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(session.registry().loaded(Programming::formName()), workbench);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(CloseQuestion, vb::vbNo);
        QVERIFY(workbench->Unload());
        QVERIFY(boxes.allAnswered());
    }
    // The window leaves the registry while pending events are handled, so looking it up earlier
    // could still find it.
    vb::test::runPendingEvents();
    QVERIFY(session.registry().loaded(Programming::formName()) == nullptr);
    // The next opening starts afresh; the output object still serves it.
    workbench = open();
    QVERIFY(workbench != nullptr);
    // The text given up by No must not come back in the new window.
    QCOMPARE(workbench->Program->Text(), QString());
    workbench->Program->SetText(QStringLiteral("START\r\nPRINT 5\r\nFINISH"));
    workbench->RunButton->Click();
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\n5"));
}

void TestProgramming::everyChangeIsMeasuredAgainstTheTextOpenedOrSaved_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("edited"); // empty: the pane left as saved and opened
    QTest::addColumn<QString>("then");   // "close" or "open"
    QTest::addColumn<QString>("question");
    // The doubled quotes matter because the file itself puts the text in quotes: if they did not
    // come back exactly, an untouched program would count as changed.
    const QString program = QStringLiteral("START\r\nPRINT \"He said \"\"hi\"\"\"\r\nFINISH");
    // One word goes from PRINT to print, so a comparison that ignored case would find nothing to
    // ask about.
    QTest::newRow("a case-only edit asks on closing")
        << program << QStringLiteral("START\r\nprint \"He said \"\"hi\"\"\"\r\nFINISH") << "close"
        << CloseQuestion;
    QTest::newRow("a case-only edit asks before Open")
        << program << QStringLiteral("START\r\nprint \"He said \"\"hi\"\"\"\r\nFINISH") << "open"
        << OpenQuestion;
    QTest::newRow("the program as saved closes without a question")
        << program << QString() << "close" << QString();
    QTest::newRow("Open after Save As asks nothing") << program << QString() << "open" << QString();
}

// A program is compared with the text last opened or saved, exactly: letter case is part of
// the program, and a save brings the two together.
void TestProgramming::everyChangeIsMeasuredAgainstTheTextOpenedOrSaved() {
    QFETCH(QString, saved);
    QFETCH(QString, edited);
    QFETCH(QString, then);
    QFETCH(QString, question);
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("myprog.QBK"));
    FileDialogAnswers files;
    files.paths = {path};
    workbench->Program->SetText(saved);
    workbench->Toolbar1_ButtonClick(2); // Save As
    // Saving sets the comparison text just as opening does; without that the unedited rows would
    // bring up a question.
    QCOMPARE(Programming::LastOpenedText, saved);
    if (!edited.isEmpty())
        workbench->Program->SetText(edited);
    vb::test::MessageBoxResponder boxes;
    if (!question.isEmpty())
        boxes.expectMessage(question, vb::vbNo,
                            QStringLiteral("Do you want to save your existing program?"));
    if (then == QLatin1String("close")) {
        QVERIFY(workbench->Unload());
    } else {
        // The save took the first path, so the same file is offered again.
        files.paths = {path};
        workbench->Toolbar1_ButtonClick(1);
        // With an edit, the No gave it up and the saved text is back; without one, this shows that
        // the file returns the text unchanged, quotes included.
        QCOMPARE(workbench->Program->Text(), saved);
    }
    QVERIFY(boxes.allAnswered());
    // With no question expected the list has to be empty, which allAnswered alone would not show.
    QCOMPARE(boxes.shown().size(), question.isEmpty() ? 0 : 1);
}

// The title names the file the pane holds: none at first, then the one saved, then the one
// opened; an edit marks it "*", and a sample that replaces the text leaves no file named.
void TestProgramming::titleNamesTheFileSavedOrOpened() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QCOMPARE(workbench->Caption(), QStringLiteral("BASIC Programming"));
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("myprog.QBK"));
    const QString other = folder.filePath(QStringLiteral("other.QBK"));
    // WriteProgramFile returns a reason when it fails, so no value means that the file was
    // written.
    QVERIFY(!WriteProgramFile(other, QStringLiteral("START\r\nFINISH")).has_value());
    FileDialogAnswers files;
    files.paths = {saved};
    workbench->Program->SetText(QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
    workbench->Toolbar1_ButtonClick(2); // Save As
    QCOMPARE(workbench->Caption(), QStringLiteral("myprog.QBK - BASIC Programming"));
    files.paths = {other};
    // The pane was saved just before, so Open asks nothing and no answer is queued.
    workbench->Toolbar1_ButtonClick(1); // Open
    QCOMPARE(workbench->Caption(), QStringLiteral("other.QBK - BASIC Programming"));
    typeIntoPane(*workbench, QStringLiteral("X"));
    QCOMPARE(workbench->Caption(), QStringLiteral("*other.QBK - BASIC Programming"));
    // Taking the X out again also takes the "*" away, so the mark follows from comparing the texts
    // and not from having been edited once.
    QTest::keyClick(workbench->Program->findChild<QPlainTextEdit*>(), Qt::Key_Backspace);
    QCOMPARE(workbench->Caption(), QStringLiteral("other.QBK - BASIC Programming"));
    // Edited again, so that choosing a sample has unsaved work to ask about.
    typeIntoPane(*workbench, QStringLiteral("X"));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(SaveQuestion, vb::vbNo);
    pickSample(*workbench, 1);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Program->Text(), SampleProgram(1));
    // Neither the file name nor the "*" is left: the sample's own text counts as unchanged.
    QCOMPARE(workbench->Caption(), QStringLiteral("BASIC Programming"));
}

// A printed listing is headed by the file's name only when it prints the file's text as saved
// or opened: an edited program, or the run pane, is headed by the workbench's name alone.
void TestProgramming::printedListingNamesOnlyTheFilesOwnText() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.QBK"));
    QVERIFY(!WriteProgramFile(path, QStringLiteral("START\r\nPRINT 1\r\nFINISH")).has_value());
    FileDialogAnswers files;
    files.paths = {path};
    workbench->Toolbar1_ButtonClick(1); // Open
    // Created after the file is open and before the first print, so the documents count from the
    // print that follows.
    const PrintToPdfFiles printer;
    const QString fileHeading = QStringLiteral("mine.QBK - BASIC Programming");
    workbench->Toolbar1_ButtonClick(3); // Print Program
    QVERIFY(printer.last().containsText(fileHeading));
    workbench->Toolbar1_ButtonClick(4); // Print Run
    // The run's output is not the file's text, even while the program pane still holds the file
    // unchanged.
    QVERIFY(!printer.last().containsText(fileHeading));
    typeIntoPane(*workbench, QStringLiteral("X"));
    workbench->Toolbar1_ButtonClick(3);
    const PdfContents edited = printer.last();
    // Looks for the bare file name, so a heading that kept it with a "*" in front would fail as
    // well.
    QVERIFY(!edited.containsText(QStringLiteral("mine.QBK")));
    QVERIFY(edited.containsText(QStringLiteral("BASIC Programming")));
    // Three prints and three documents, so each call to last() above read a new one and not its
    // predecessor.
    QCOMPARE(printer.printed(), 3);
}

void TestProgramming::rowNumbersFollowTheText_data() {
    // The name picks the branch in the test; a name other than "sample" or "open" takes the
    // insert.
    QTest::addColumn<QString>("change");
    QTest::newRow("a sample") << "sample";
    QTest::newRow("an opened file") << "open";
    QTest::newRow("a line entry's insert") << "insert";
}

namespace {

// Records the paint events of the programming pane's row-number margin.
class MarginPaints : public QObject {
public:
    explicit MarginPaints(QWidget* margin)
        : margin_(margin) {
        // Watches the margin from outside. Qt drops the filter by itself when this object is
        // destroyed.
        margin_->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == margin_ && event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the margin still paints itself and everything else runs as
        // usual.
        return false;
    }

private:
    QWidget* margin_;
};

// The margin beside the pane's rows: the editor's child that stands left of its viewport.
QWidget* rowMargin(QPlainTextEdit& editor) {
    // The search stays with the editor's direct children, where the margin and the viewport are
    // siblings whose positions can be compared.
    for (QWidget* child : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The scroll bars are direct children's content too, but they lie to the right of or below
        // the viewport; hidden or zero-width children could not show any numbers.
        if (child != editor.viewport() && child->isVisible() && child->width() > 0 &&
            child->geometry().right() < editor.viewport()->geometry().left())
            return child;
    }
    return nullptr;
}

} // namespace

// The row numbers are drawn again whenever the pane's text changes, whoever changes it: a
// sample, an opened file, a statement put in.
void TestProgramming::rowNumbersFollowTheText() {
    QFETCH(QString, change);
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    auto* editor = workbench->Program->findChild<QPlainTextEdit*>();
    QVERIFY(editor != nullptr);
    // Lets the window lay itself out and paint once, so that the margin has its width and the
    // first painting is over before the counting starts.
    vb::test::runPendingEvents();
    QWidget* margin = rowMargin(*editor);
    QVERIFY(margin != nullptr);
    MarginPaints paints(margin);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rows.QBK"));
    QString rows;
    // 150 rows need three-digit numbers, so the margin has to be wide enough for more than a short
    // program.
    for (int row = 1; row <= 150; ++row)
        rows += QStringLiteral("REM row %1\r\n").arg(row);
    QCOMPARE(WriteProgramFile(path, rows), std::nullopt);
    FileDialogAnswers files;
    if (change == QLatin1String("sample")) {
        pickSample(*workbench, 4);
    } else if (change == QLatin1String("open")) {
        files.paths = {path};
        workbench->Toolbar1_ButtonClick(1);
    } else {
        workbench->Program->SetText(rows);
        vb::test::runPendingEvents();
        // SetText has painted the margin too, so the count goes back to 0 and what is counted next
        // belongs to the insert.
        paints.count = 0;
        workbench->Program->SetSelStart(0);
        workbench->StateMents[20].Click(); // REM
        vb::test::runPendingEvents();
        auto* dialog =
            qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
        QVERIFY(dialog != nullptr);
        dialog->InputValue->SetText(QStringLiteral("REM first"));
        dialog->OK->Click();
    }
    // Painting is put off until events are handled, so without this the count could still be 0.
    vb::test::runPendingEvents();
    QVERIFY2(paints.count > 0, "the row numbers were not drawn again");
    // Wide enough for the numbers of every row.
    const QString widest = QString::number(editor->blockCount());
    // The text ends in a break, so the opened file makes 151 blocks and the insert 152; the margin
    // must have room for that last number.
    QVERIFY(margin->width() >= editor->fontMetrics().horizontalAdvance(widest));
}

// Typing and pasting stop at the length Open and Save keep to, with a message, and the pane
// stays as it was.
void TestProgramming::pasteAndTypingKeepToTheProgramLength() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    auto* editor = workbench->Program->findChild<QPlainTextEdit*>();
    QVERIFY(editor != nullptr);
    const QString almost(LongestProgramText - 10, QLatin1Char('x'));
    workbench->Program->SetText(almost);
    // SetText is not relied on to leave the caret at the end, so it is moved there before pasting.
    editor->moveCursor(QTextCursor::End);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Program Too Long"), vb::vbOK,
                        QStringLiteral("262,144 characters"));
    // Eleven characters are one too many for the ten places left.
    QGuiApplication::clipboard()->setText(QString(11, QLatin1Char('y')));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(boxes.allAnswered());
    // The paste is refused as a whole; it is not cut to the ten characters that would have fitted.
    QCOMPARE(workbench->Program->Text(), almost);
    // Ten characters fit; the next key does not.
    QGuiApplication::clipboard()->setText(QString(10, QLatin1Char('y')));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // Reaching the limit exactly is allowed and shows no box, as with Save and Open.
    QCOMPARE(workbench->Program->Text().size(), LongestProgramText);
    boxes.expectMessage(QStringLiteral("Program Too Long"), vb::vbOK);
    QTest::keyClick(editor, Qt::Key_Z);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Program->Text().size(), LongestProgramText);
    // A line break counts two characters, as a saved program holds it.
    workbench->Program->SetText(QString(LongestProgramText - 1, QLatin1Char('x')));
    editor->moveCursor(QTextCursor::End);
    boxes.expectMessage(QStringLiteral("Program Too Long"), vb::vbOK);
    // One place is left and the break needs two: 262,143 + 2 = 262,145, one past the limit,
    // although a single letter would still fit.
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Program->Text().size(), LongestProgramText - 1);
    // The toolbar's Paste keeps to it too.
    Programming::CopyBuffer = QStringLiteral("yy");
    // "yy" also needs two places where one is left. This paste takes its text from CopyBuffer and
    // not from the clipboard, so it is checked separately.
    boxes.expectMessage(QStringLiteral("Program Too Long"), vb::vbOK);
    workbench->Toolbar1_ButtonClick(7);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Program->Text().size(), LongestProgramText - 1);
}

// A program that shows without end fills the run pane only to its last 100,000 rows, and the
// pane says how many rows it dropped.
void TestProgramming::runPaneKeepsItsLastRows() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    // Ten rows more than the pane keeps, so the first ones must go.
    workbench->Program->SetText(
        QStringLiteral("START\r\nFOR J = 1 TO 100010\r\nPRINT J\r\nNEXT\r\nFINISH"));
    workbench->RunButton->Click();
    auto* pane = workbench->RunProg->findChild<QPlainTextEdit*>();
    QVERIFY(pane != nullptr);
    // The note at the end counts as one of the rows: the 99,999 numbers from 12 to 100010 and the
    // note make 100,000.
    QCOMPARE(pane->blockCount(), 100000);
    const QStringList rows = workbench->RunProg->Text().split(QStringLiteral("\r\n"));
    // The rows with 1 to 11 are the eleven that the note speaks of; the empty row before the 1 has
    // gone too but is not counted.
    QCOMPARE(rows.first(), QStringLiteral("12"));
    // The last number is the row before the last, because the note follows it.
    QCOMPARE(rows.at(rows.size() - 2), QStringLiteral("100010"));
    QCOMPARE(rows.last(), QStringLiteral("(The run pane keeps its last 100,000 rows: the first 11 "
                                         "rows the program showed were dropped.)"));
    // The next run starts from an empty pane.
    workbench->Program->SetText(QStringLiteral("START\r\nPRINT 5\r\nFINISH"));
    workbench->RunButton->Click();
    QCOMPARE(workbench->RunProg->Text(), QStringLiteral("\r\n5"));
}

void TestProgramming::pickerNamesTheSampleThePaneHolds() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    pickSample(*workbench, 6);
    QCOMPARE(workbench->Combo1->Text(), QStringLiteral("Counting."));
    typeIntoPane(*workbench, QStringLiteral("x"));
    // After one typed character the pane no longer holds the sample, so the picker goes back to
    // its heading.
    QCOMPARE(workbench->Combo1->Text(), QStringLiteral("Sample Code."));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(SaveQuestion, vb::vbNo);
    // The same index as the first time: it must load the sample again and not be passed over as
    // already chosen.
    pickSample(*workbench, 6);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(workbench->Combo1->Text(), QStringLiteral("Counting."));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.QBK"));
    QCOMPARE(WriteProgramFile(path, QStringLiteral("REM mine")), std::nullopt);
    FileDialogAnswers files;
    files.paths = {path};
    // The pane holds an untouched sample, so Open has nothing to ask and no answer is queued.
    workbench->Toolbar1_ButtonClick(1);
    QCOMPARE(workbench->Program->Text(), QStringLiteral("REM mine"));
    // An opened file is no sample, so the name "Counting." must not stay in the picker.
    QCOMPARE(workbench->Combo1->Text(), QStringLiteral("Sample Code."));
}

void TestProgramming::enterCommitsTheLineEntry() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(QStringLiteral("START\r\nFINISH"));
    workbench->Program->SetSelStart(7);
    workbench->StateMents[0].Click(); // INPUT
    vb::test::runPendingEvents();
    auto* dialog =
        qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
    QVERIFY(dialog != nullptr);
    // The keys go to the Qt line edit inside the text box, since that is the widget that receives
    // a user's typing.
    auto* line = dialog->InputValue->findChild<QLineEdit*>();
    QVERIFY(line != nullptr);
    // The keyword is already in the line, so the typed text comes out right only if the caret
    // stands after it and the keyword is not selected.
    QTest::keyClicks(line, QStringLiteral("Age, A"));
    QTest::keyClick(line, Qt::Key_Return);
    vb::test::runPendingEvents();
    // Return both closes the dialog and puts the line in, as the pane's text below shows.
    QVERIFY(session.registry().loaded(InputTextForm::formName()) == nullptr);
    QCOMPARE(workbench->Program->Text(), QStringLiteral("START\r\nINPUT Age, A\r\nFINISH"));
}

// Each key's own text goes in, whatever its character: a CJK ideograph, the euro sign, and an
// emoji beyond the first 65,536 characters, each typed as one key.
void TestProgramming::lineEntryKeepsEveryCharacterTyped() {
    probe::WindowSession session;
    session_ = &session;
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(QStringLiteral("START\r\nFINISH"));
    workbench->Program->SetSelStart(7);
    workbench->StateMents[0].Click(); // INPUT
    vb::test::runPendingEvents();
    auto* dialog =
        qobject_cast<InputTextForm*>(session.registry().loaded(InputTextForm::formName()));
    QVERIFY(dialog != nullptr);
    auto* line = dialog->InputValue->findChild<QLineEdit*>();
    QVERIFY(line != nullptr);
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // "\xAD" next to "b" would be read as one escape.
    const QString typed = QString::fromUtf8("a\xE4\xB8\xAD"
                                            "b\xE2\x82\xAC"
                                            "c\xF0\x9F\x98\x80");
    // Going by code points makes the emoji one key event; going through the QString itself would
    // send its two surrogate halves separately.
    for (const char32_t character : typed.toUcs4())
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    // Read before Return is pressed, so a character lost while typing is told apart from one lost
    // on the way to the pane.
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("INPUT ") + typed);
    QTest::keyClick(line, Qt::Key_Return);
    vb::test::runPendingEvents();
    QCOMPARE(workbench->Program->Text(),
             QStringLiteral("START\r\nINPUT ") + typed + QStringLiteral("\r\nFINISH"));
}

// The windows in the main window's client area that are shown, by name.
QStringList shownChildren(probe::WindowSession& session) {
    QStringList shown;
    for (const QMdiSubWindow* sub : session.frame().mdiArea()->subWindowList()) {
        // A subwindow may be hidden or have no widget; neither counts as shown.
        if (!sub->isHidden() && sub->widget() != nullptr)
            shown.append(sub->widget()->objectName());
    }
    // Sorted so that two lists can be compared without regard to the order in which the area lists
    // its windows.
    shown.sort();
    return shown;
}

void TestProgramming::quittingWithAnUnsavedProgramAsksBeforeAnythingCloses() {
    probe::WindowSession session;
    session_ = &session;
    QString error;
    vb::Form* topic = session.openPosition(39, error); // Ohm's Law: Current
    QVERIFY2(topic != nullptr, qPrintable(error));
    // Gives the topic window a value that would be lost if it were closed and opened again.
    QVERIFY2(session.enterValue(*topic, 0, QStringLiteral("12"), QString(), error),
             qPrintable(error));
    auto* ohmsLaw = qobject_cast<TopicWindow*>(topic);
    QVERIFY(ohmsLaw != nullptr);
    // Read back from the window itself, so the later check compares what is displayed and needs no
    // knowledge of its format.
    const QString enteredValue = ohmsLaw->InputLabel[0].Caption();
    Programming* workbench = open();
    QVERIFY(workbench != nullptr);
    workbench->Program->SetText(QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
    vb::test::runPendingEvents();
    const QStringList before = shownChildren(session);
    // Makes sure that the list holds the windows in question; comparing two empty lists later
    // would prove nothing.
    QVERIFY(before.contains(QStringLiteral("OhmsLaw")));
    QVERIFY(before.contains(QStringLiteral("KorvaneTreeIndex")));
    QVERIFY(before.contains(QStringLiteral("SponsorWebSite")));
    QVERIFY(before.contains(Programming::formName()));

    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QuitQuestion, vb::vbCancel);
        // Cancel makes close() return false, and the main window stays.
        QVERIFY(!session.frame().close());
        QVERIFY(boxes.allAnswered());
        // The question comes first: nothing closed before it was asked.
        QCOMPARE(boxes.shown().size(), 1);
    }
    // A closing put off until events are handled would happen here, before the windows are
    // compared.
    vb::test::runPendingEvents();
    QVERIFY(session.frame().isVisible());
    QCOMPARE(shownChildren(session), before);
    QCOMPARE(workbench->Program->Text(), QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
    // The value is still there, so the topic window was left alone and not closed and opened anew.
    QCOMPARE(ohmsLaw->InputLabel[0].Caption(), enteredValue);

    {
        vb::test::MessageBoxResponder boxes;
        // No quits without saving, and this time all the windows go.
        boxes.expectMessage(QuitQuestion, vb::vbNo);
        QVERIFY(session.frame().close());
        QVERIFY(boxes.allAnswered());
    }
    vb::test::runPendingEvents();
    QCOMPARE(shownChildren(session), QStringList());
}

KORVANE_TEST_MAIN(TestProgramming)
#include "tst_programming.moc"
