// The extreme-input sweep's second half: what one entry at a time cannot find.
// - Pairs: in every sub-topic with two or more value fields, each ordered pair of fields takes
//   1E30 and 1E-30, and each pair both 1E30 (typed out in full, as the keypad would), the rest
//   keeping their values. With these entries a result has no value only where a page divides by a
//   difference that comes to 0 or leaves a function's domain: every text that reads "undefined" is
//   listed, with its reason, in known_faults/intended.txt, or is a finite result lost (kind
//   "extreme pair").
// - Triggers: every shown action button of every sub-topic is clicked three times.
// After each step the window must show no broken number ("∞", "inf", "nan", "#") and no worked
// line that has lost its result.
// - Hostile files: the workbench opens, and the contents reads as its index, a table of files
//   no program or index could be (a named pipe, a folder, an empty file, binary, UTF-16, a file
//   larger than the bound, one without field ends, one with LF line ends): each is refused with
//   a message naming it, or read as what it is, and nothing blocks or fills the memory.
// - Editors: every field of the graph, algebra and equation editors takes the
//   extremes and texts that are no number, is entered with Return and worked out again; no
//   field or label then shows a broken number.
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "editors/Programming.h"
#include "platform/forms/command_button.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "platform/graphics/chart.h"
#include "tests/support/korvane_test_main.h"
#include "tests/tools/known_faults.h"
#include "tests/tools/sweep_rows.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"
#include "tools/ui_driver/pending_events.h"

#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Words a user must never read where a number belongs.
const QRegularExpression BrokenNumber(QStringLiteral("∞|\\binf\\b|\\bnan\\b|#"),
                                      QRegularExpression::CaseInsensitiveOption);
// A worked line that ends at its equals sign has lost its result.
const QRegularExpression MissingResult(QStringLiteral("=\\s*$"));

// What is wrong with what the window shows, or nothing.
QString brokenShown(const probe::WindowSnapshot& snapshot) {
    for (const probe::ValueField& field : snapshot.values) {
        if (BrokenNumber.match(field.field).hasMatch())
            return QStringLiteral("value field %1 reads \"%2\"").arg(field.index).arg(field.field);
    }
    for (const probe::DrawnText& text : snapshot.pictureTexts) {
        if (BrokenNumber.match(text.text).hasMatch())
            return QStringLiteral("the picture shows \"%1\"").arg(text.text);
    }
    for (const QString& line : snapshot.calculationLines) {
        if (BrokenNumber.match(line).hasMatch() || MissingResult.match(line).hasMatch())
            return QStringLiteral("a calculation line reads \"%1\"").arg(line);
    }
    return {};
}

void failWith(const QStringList& failures) {
    if (failures.isEmpty())
        return;
    const int shown = std::min<int>(int(failures.size()), 40);
    QFAIL(qPrintable(QStringLiteral("%1 failure(s):\n  ").arg(failures.size()) +
                     failures.mid(0, shown).join(QStringLiteral("\n  "))));
}

// The texts of the window that read "undefined": its worked lines and its picture's texts.
QStringList undefinedTexts(const probe::WindowSnapshot& snapshot) {
    QStringList texts = snapshot.calculationLines;
    for (const probe::DrawnText& text : snapshot.pictureTexts)
        texts.append(text.text);
    texts.removeIf([](const QString& text) {
        return !text.contains(QLatin1String("undefined"), Qt::CaseInsensitive);
    });
    texts.removeDuplicates();
    return texts;
}

// Whether a number follows "undefined" in the text: a step worked on from no value.
bool numberAfterUndefined(const QString& text) {
    static const QRegularExpression numberAfter(QStringLiteral("undefined\\D*\\d"),
                                                QRegularExpression::CaseInsensitiveOption);
    return numberAfter.match(text).hasMatch();
}

} // namespace

class ExtremePairsSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pairs_data();
    void pairs();
    void triggers_data();
    void triggers();
    void hostileProgramFiles_data();
    void hostileProgramFiles();
    void hostileIndexFiles_data();
    void hostileIndexFiles();
    void editorFields_data();
    void editorFields();

private:
    void windowsTable();
    QString subTopicName(int position);

    std::unique_ptr<probe::WindowSession> session_;
    std::unique_ptr<sweep::KnownFaults> known_;
};

void ExtremePairsSweep::initTestCase() {
    sweep::muteRaiseWarnings();
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    session_->takeShownBoxes();
    known_ = std::make_unique<sweep::KnownFaults>(QStringLiteral(KORVANE_KNOWN_FAULTS_DIR));
    QVERIFY2(known_->unreadable().isEmpty(), qPrintable(known_->unreadable().join(u'\n')));
}

void ExtremePairsSweep::cleanupTestCase() {
    vb::setFileDialogResponder({});
    session_.reset();
}

// One row for each built topic window: its sub-topic positions.
void ExtremePairsSweep::windowsTable() {
    // A run that only lists the rows (-datatags) skips initTestCase: the table needs a session.
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    const QMap<QString, QList<int>> positionsOf = sweep::builtWindowPositions(*session_);
    if (positionsOf.isEmpty())
        QSKIP("no topic window is built yet");
    sweep::addWindowRows(positionsOf);
}

QString ExtremePairsSweep::subTopicName(int position) {
    return QStringLiteral("position %1 \"%2\"")
        .arg(position)
        .arg(session_->contents().TreeView1().Node(position).Text());
}

void ExtremePairsSweep::pairs_data() {
    windowsTable();
}

namespace {

// The ordered pairs of a sub-topic's fields (indexes into its list) that take the extremes.
QList<std::pair<int, int>> fieldPairs(qsizetype count) {
    QList<std::pair<int, int>> pairs;
    for (int first = 0; first < count; ++first)
        for (int second = 0; second < count; ++second)
            if (first != second)
                pairs.append({first, second});
    return pairs;
}

} // namespace

void ExtremePairsSweep::pairs() {
    QFETCH(const QList<int>, positions);
    const QString huge = sweep::powerOfTen(30);
    const QString tiny = sweep::powerOfTen(-30);
    QStringList failures;
    sweep::Faults lostResults;
    QHash<QString, QString> reproductions; // by a fault's shape, the first entries that showed it
    int combinations = 0;
    int undefinedShown = 0;
    int numbersAfterUndefined = 0;
    QSet<QString> places;
    for (const int position : positions) {
        places.insert(QString::number(position));
        QString error;
        vb::Form* window = session_->openPosition(position, error);
        QVERIFY2(window != nullptr, qPrintable(error));
        const QList<probe::ValueField> fields = probe::takeSnapshot(*window, position).values;
        // Enters the two values afresh and checks what the page then shows.
        const auto tryPair = [&](const probe::ValueField& first, const QString& firstValue,
                                 const probe::ValueField& second, const QString& secondValue) {
            window = session_->openPosition(position, error);
            QVERIFY2(window != nullptr, qPrintable(error));
            ++combinations;
            const auto name = [&huge](const QString& value) {
                return value == huge ? QStringLiteral("1E30") : QStringLiteral("1E-30");
            };
            const QString where = QStringLiteral("%1 %2, field %3 = %4, field %5 = %6")
                                      .arg(window->Name(), subTopicName(position))
                                      .arg(first.index)
                                      .arg(name(firstValue))
                                      .arg(second.index)
                                      .arg(name(secondValue));
            if (!session_->enterValue(*window, first.index, firstValue, {}, error) ||
                !session_->enterValue(*window, second.index, secondValue, {}, error)) {
                failures.append(where + QStringLiteral(": ") + error);
                return;
            }
            session_->takeShownBoxes();
            session_->renderPictures(*window);
            const probe::WindowSnapshot snapshot = probe::takeSnapshot(*window, position);
            if (const QString problem = brokenShown(snapshot); !problem.isEmpty())
                failures.append(where + QStringLiteral(": ") + problem);
            for (const QString& text : undefinedTexts(snapshot)) {
                const sweep::Fault fault{QString::number(position), QStringLiteral("extreme pair"),
                                         text.simplified()};
                if (known_->intended(fault))
                    continue;
                ++undefinedShown;
                if (numberAfterUndefined(text))
                    ++numbersAfterUndefined;
                if (!reproductions.contains(fault.shape()))
                    reproductions.insert(fault.shape(), where);
                sweep::addFault(lostResults, fault);
            }
        };
        for (const auto& [firstIndex, secondIndex] : fieldPairs(fields.size())) {
            tryPair(fields[firstIndex], huge, fields[secondIndex], tiny);
            if (firstIndex < secondIndex)
                tryPair(fields[firstIndex], huge, fields[secondIndex], huge);
        }
    }
    qInfo("%d pairs of entries; \"undefined\" where a number belongs: %d, of them with a number "
          "after \"undefined\": %d",
          combinations, undefinedShown, numbersAfterUndefined);
    const sweep::Faults listed = known_->listedAt(places, {QStringLiteral("extreme pair")});
    for (auto fault = lostResults.cbegin(); fault != lostResults.cend(); ++fault) {
        if (!listed.contains(fault.key()))
            qInfo("found at %s: %s", qPrintable(reproductions.value(fault.key())),
                  qPrintable(fault->text));
    }
    failWith(failures);
    sweep::verifyAgainstLists(lostResults, listed);
}

void ExtremePairsSweep::triggers_data() {
    windowsTable();
}

void ExtremePairsSweep::triggers() {
    QFETCH(const QList<int>, positions);
    QStringList failures;
    int clicks = 0;
    for (const int position : positions) {
        QString error;
        vb::Form* window = session_->openPosition(position, error);
        QVERIFY2(window != nullptr, qPrintable(error));
        const QList<probe::ActionButton> triggers = probe::takeSnapshot(*window, position).triggers;
        for (const probe::ActionButton& trigger : triggers) {
            if (!trigger.visible || !trigger.enabled)
                continue;
            window = session_->openPosition(position, error);
            QVERIFY2(window != nullptr, qPrintable(error));
            for (int click = 1; click <= 3; ++click) {
                // A click may hide or disable its own button (a last step): that ends it.
                if (!session_->clickTrigger(*window, trigger.index, error))
                    break;
                ++clicks;
                session_->takeShownBoxes();
                session_->renderPictures(*window);
                if (const QString problem = brokenShown(probe::takeSnapshot(*window, position));
                    !problem.isEmpty())
                    failures.append(QStringLiteral("%1 %2, action button %3 (%4), click %5: %6")
                                        .arg(window->Name(), subTopicName(position))
                                        .arg(trigger.index)
                                        .arg(trigger.caption)
                                        .arg(click)
                                        .arg(problem));
            }
        }
    }
    qInfo("%d clicks", clicks);
    failWith(failures);
}

namespace {

// The hostile files, made in a temporary folder: no device is needed, so the table runs
// wherever the tests run.
QString makeHostileFile(const QTemporaryDir& folder, const QString& kind) {
    const QString path = folder.filePath(kind + QStringLiteral(".QBK"));
    auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    };
    if (kind == QLatin1String("fifo"))
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    else if (kind == QLatin1String("folder"))
        return folder.path();
    else if (kind == QLatin1String("empty"))
        write({});
    else if (kind == QLatin1String("binary"))
        write(QByteArray("\x7f"
                         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                         16));
    else if (kind == QLatin1String("utf16"))
        write(QByteArray("\xff\xfeP\0R\0I\0N\0T\0", 12));
    else if (kind == QLatin1String("huge"))
        write(QByteArray(20 * 1024 * 1024, 'x'));
    else if (kind == QLatin1String("endless"))
        write(QByteArray(20000, 'x'));
    else if (kind == QLatin1String("lf"))
        write(QByteArray("\"START\nPRINT 1\nFINISH\"\n"));
    return path;
}

void hostileFilesTable() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refused");
    QTest::newRow("named pipe") << "fifo" << true;
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("binary") << "binary" << true;
    QTest::newRow("UTF-16") << "utf16" << true;
    QTest::newRow("larger than the bound") << "huge" << true;
    QTest::newRow("no field ends") << "endless" << false;
    QTest::newRow("LF line ends") << "lf" << false;
}

} // namespace

void ExtremePairsSweep::hostileProgramFiles_data() {
    hostileFilesTable();
}

void ExtremePairsSweep::hostileProgramFiles() {
    QFETCH(QString, kind);
    QFETCH(bool, refused);
    QTemporaryDir folder;
    const QString path = makeHostileFile(folder, kind);
    QString error;
    auto* workbench =
        dynamic_cast<Programming*>(session_->openWindow(QStringLiteral("Programming"), {}, error));
    QVERIFY2(workbench != nullptr, qPrintable(error));
    workbench->Program->SetText({});
    Programming::LastOpenedText.clear();
    session_->takeShownBoxes();
    vb::setFileDialogResponder([path](const vb::FileDialogRequest&) { return path; });
    workbench->Toolbar1_ButtonClick(1); // Open
    vb::setFileDialogResponder({});
    const QList<probe::ShownBox> boxes = session_->takeShownBoxes();
    const bool messageNamesFile =
        std::any_of(boxes.begin(), boxes.end(), [&path](const probe::ShownBox& box) {
            return box.prompt.contains(QDir::toNativeSeparators(path));
        });
    QCOMPARE(messageNamesFile, refused);
    if (refused)
        QCOMPARE(workbench->Program->Text(), QString());
    if (kind == QLatin1String("lf"))
        QCOMPARE(workbench->Program->Text(), QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
}

void ExtremePairsSweep::hostileIndexFiles_data() {
    hostileFilesTable();
}

void ExtremePairsSweep::hostileIndexFiles() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = makeHostileFile(folder, kind);
    // A contents window of its own, reading the hostile file as its index: every one of these
    // is no whole index, and the user is told so, with the file named.
    session_->takeShownBoxes();
    const QString name = QStringLiteral("ContentsReading_") + kind;
    session_->registry().add(name, KorvaneTreeIndex::factory(path));
    QVERIFY(session_->registry().form(name) != nullptr);
    session_->registry().unload(name);
    const QList<probe::ShownBox> boxes = session_->takeShownBoxes();
    QVERIFY2(std::any_of(boxes.begin(), boxes.end(),
                         [&path](const probe::ShownBox& box) {
                             return box.prompt.contains(QDir::toNativeSeparators(path));
                         }),
             qPrintable(QStringLiteral("%1 boxes shown").arg(boxes.size())));
}

void ExtremePairsSweep::editorFields_data() {
    QTest::addColumn<QString>("editor");
    // The statistics editor's values are cells of its grid, entered through the value dialog.
    for (const char* editor : {"GraphEditor", "AlgebraEditor", "EquationEditor"})
        QTest::newRow(editor) << QString::fromLatin1(editor);
}

namespace {

// What is wrong with what an editor shows in its fields and labels, or nothing.
QString brokenInEditor(const vb::Form& editor) {
    for (const vb::TextBox* box : editor.findChildren<vb::TextBox*>()) {
        if (box->Visible() && BrokenNumber.match(box->Text()).hasMatch())
            return QStringLiteral("field %1 reads \"%2\"").arg(box->Name(), box->Text());
    }
    for (const vb::Label* label : editor.findChildren<vb::Label*>()) {
        if (label->Visible() && BrokenNumber.match(label->Caption()).hasMatch())
            return QStringLiteral("label %1 reads \"%2\"").arg(label->Name(), label->Caption());
    }
    return {};
}

// Return in the box, as the user ends an entry.
void pressReturnIn(vb::TextBox& box) {
    QWidget* editor = box.findChild<QLineEdit*>();
    if (editor == nullptr)
        editor = box.findChild<QPlainTextEdit*>();
    if (editor != nullptr)
        QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace

void ExtremePairsSweep::editorFields() {
    QFETCH(QString, editor);
    const QStringList entries = {
        sweep::powerOfTen(30),   QStringLiteral("-") + sweep::powerOfTen(30),
        sweep::powerOfTen(-30),  QStringLiteral("0"),
        QStringLiteral("-1"),    QStringLiteral("1/0"),
        QStringLiteral("0/0"),   QStringLiteral("1E308*10"),
        QStringLiteral("1.2.3"), QString()};
    // The buttons that work an editor's entries out again.
    const QStringList workButtons = {QStringLiteral("ReFreshButton"), QStringLiteral("Enter")};
    QString error;
    vb::Form* window = session_->openWindow(editor, std::nullopt, error);
    QVERIFY2(window != nullptr, qPrintable(error));
    QStringList failures;
    int entered = 0;
    for (vb::TextBox* box : window->findChildren<vb::TextBox*>()) {
        if (!box->Visible() || !box->Enabled() || box->Locked())
            continue;
        for (const QString& entry : entries) {
            box->SetText(entry);
            pressReturnIn(*box);
            ui_driver::runPendingEvents();
            for (vb::CommandButton* button : window->findChildren<vb::CommandButton*>()) {
                if (workButtons.contains(button->Name()) && button->Visible() && button->Enabled())
                    QTest::mouseClick(button->findChild<QPushButton*>(), Qt::LeftButton);
            }
            ui_driver::runPendingEvents();
            session_->takeShownBoxes();
            ++entered;
            if (const QString problem = brokenInEditor(*window); !problem.isEmpty())
                failures.append(QStringLiteral("%1, field %2 = \"%3\": %4")
                                    .arg(editor, box->Name(), entry, problem));
            if (const QString stopped = probe::drawingStoppedIn(*window); !stopped.isEmpty())
                failures.append(QStringLiteral("%1, field %2 = \"%3\": the drawing stopped half "
                                               "way (%4)")
                                    .arg(editor, box->Name(), entry, stopped));
        }
    }
    QVERIFY2(entered > 0, qPrintable(editor + QStringLiteral(" has no field to enter")));
    qInfo("%d entries", entered);
    failWith(failures);
}

KORVANE_TEST_MAIN(ExtremePairsSweep)
#include "tst_extreme_pairs.moc"
