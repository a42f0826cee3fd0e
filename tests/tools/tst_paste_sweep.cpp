// The paste sweep: every text box a user can paste into (the value dialog's, the editors', the
// workbench's panes and the contents search) receives hostile clipboard texts through Ctrl+V:
// a text longer than any box holds, control characters, line breaks, characters outside the
// Windows code page, and a plain number. After each paste the window is still there, the box
// holds no more than its length allows, and the paste was either taken as it stands or the
// window said why not (a message box, or a message written into the window). A locked box
// takes nothing.
#include "editors/program_pane.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "shell/input_form.h"
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/ui_driver/pending_events.h"
#include "tools/ui_driver/value_entry_driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <limits>
#include <memory>

namespace {

// The longest text a single-line box holds when its window sets no length.
constexpr int LineEditLongest = 32767;

// A clipboard text longer than any box holds, the workbench's pane included.
const QString OverLong(LongestProgramText + 1000, QLatin1Char('7'));

// The window a text box belongs to, how the sweep opens it and the longest text its boxes
// may hold beyond their own MaxLength (the workbench's pane keeps to the program length).
enum class Opening { ByName, ValueDialog, Contents };
struct SweptWindow {
    const char* name;
    Opening opening;
};

const SweptWindow SweptWindows[] = {
    {"InputForm", Opening::ValueDialog}, {"KorvaneTreeIndex", Opening::Contents},
    {"EquationEditor", Opening::ByName}, {"GraphEditor", Opening::ByName},
    {"AlgebraEditor", Opening::ByName},  {"Programming", Opening::ByName},
    {"InputTextForm", Opening::ByName},
};

// Line ends as the boxes report them (CR LF) and as the clipboard may hold them, made one.
QString withLineFeeds(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Every caption the window shows in a label, so that a message written into the window is seen.
QStringList labelCaptions(const vb::Form& window) {
    QStringList captions;
    for (const vb::Label* label : window.findChildren<vb::Label*>())
        captions.append(label->isVisibleTo(&window) ? label->Caption() : QString());
    return captions;
}

// The most characters the box may hold.
qsizetype longestIn(const vb::TextBox& box, bool multiLine) {
    if (box.objectName() == QLatin1String("Program"))
        return LongestProgramText;
    if (box.MaxLength() > 0)
        return box.MaxLength();
    return multiLine ? std::numeric_limits<qsizetype>::max() : LineEditLongest;
}

} // namespace

class PasteSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pastes_data();
    void pastes();
    void everyTextBoxIsSwept();

private:
    // The window opened afresh as a user opens it, or nullptr with the reason.
    vb::Form* open(const SweptWindow& window, QString& error);
    // What is wrong after `text` was pasted into the box, or nothing.
    QString pasteInto(vb::Form& window, vb::TextBox& box, const QString& text);

    std::unique_ptr<probe::WindowSession> session_;
};

void PasteSweep::initTestCase() {
    session_ = std::make_unique<probe::WindowSession>();
    session_->takeShownBoxes();
}

void PasteSweep::cleanupTestCase() {
    session_.reset();
}

vb::Form* PasteSweep::open(const SweptWindow& window, QString& error) {
    const QString name = QString::fromLatin1(window.name);
    switch (window.opening) {
    case Opening::ValueDialog: {
        vb::Form* topic = session_->openPosition(39, error); // Ohm's Law: Current
        if (topic == nullptr)
            return nullptr;
        if (ui_driver::clickValueButton(*topic, 1) == nullptr) {
            error = QStringLiteral("the value dialog did not open");
            return nullptr;
        }
        return ui_driver::openInputForm();
    }
    case Opening::Contents:
        if (vb::Form* contents = session_->registry().loaded(name))
            return contents;
        error = QStringLiteral("the contents window is not loaded");
        return nullptr;
    case Opening::ByName:
        if (vb::Form* loaded = session_->registry().loaded(name))
            loaded->Unload();
        ui_driver::runPendingEvents();
        return session_->openWindow(name, std::nullopt, error);
    }
    return nullptr;
}

QString PasteSweep::pasteInto(vb::Form& window, vb::TextBox& box, const QString& text) {
    const QString where = box.objectName();
    auto* editor = box.focusProxy();
    if (editor == nullptr)
        return where + QStringLiteral(": no editor");
    const bool multiLine = editor->inherits("QPlainTextEdit");
    box.SetText(QString());
    ui_driver::runPendingEvents();
    session_->takeShownBoxes();
    const QString before = box.Text();
    const QStringList captionsBefore = labelCaptions(window);
    QGuiApplication::clipboard()->setText(text);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    ui_driver::runPendingEvents();
    const QString after = box.Text();
    const bool told =
        !session_->takeShownBoxes().isEmpty() || labelCaptions(window) != captionsBefore;
    if (box.Locked())
        return after == before ? QString() : where + QStringLiteral(": a locked box took a paste");
    if (after.size() > longestIn(box, multiLine))
        return QStringLiteral("%1: holds %2 characters, more than its %3")
            .arg(where)
            .arg(after.size())
            .arg(longestIn(box, multiLine));
    if (withLineFeeds(after) == withLineFeeds(text) || told)
        return {};
    return QStringLiteral("%1: the paste was changed without a word (%2 characters pasted, %3 "
                          "held: \"%4\")")
        .arg(where)
        .arg(text.size())
        .arg(after.size())
        .arg(after.left(40));
}

void PasteSweep::pastes_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("text");
    const QList<std::pair<const char*, QString>> texts = {
        {"over-long", OverLong},
        {"control characters", QStringLiteral("1") + QChar(0) +
                                   QStringLiteral("2\x01\x1b"
                                                  "3")},
        {"line breaks", QStringLiteral("1\r\n2\n3\r")},
        {"outside the code page", QStringLiteral("π√∞ 😀 \u202e1")},
        {"a number", QStringLiteral("12.5")},
    };
    for (int window = 0; window < int(std::size(SweptWindows)); ++window) {
        for (const auto& [name, text] : texts)
            QTest::addRow("%s %s", SweptWindows[window].name, name) << window << text;
    }
}

void PasteSweep::pastes() {
    QFETCH(int, window);
    QFETCH(QString, text);
    QString error;
    const SweptWindow& swept = SweptWindows[window];
    vb::Form* opened = open(swept, error);
    QVERIFY2(opened != nullptr, qPrintable(error));
    const QPointer<vb::Form> guarded(opened);
    const QList<vb::TextBox*> boxes = opened->findChildren<vb::TextBox*>();
    QVERIFY2(!boxes.isEmpty(), swept.name);
    QStringList faults;
    for (vb::TextBox* box : boxes) {
        if (!box->isVisibleTo(opened) || !box->isEnabled())
            continue;
        const QString fault = pasteInto(*opened, *box, text);
        QVERIFY2(guarded != nullptr, qPrintable(box->objectName() + ": the window closed"));
        if (!fault.isEmpty())
            faults.append(fault);
        // Emptied again, so that closing the window asks nothing (the workbench would ask
        // whether to save what was pasted).
        box->SetText(QString());
    }
    if (swept.opening == Opening::ValueDialog)
        ui_driver::cancel();
    session_->takeShownBoxes();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

// A window with a text box the sweep does not open would be passed over without a word.
void PasteSweep::everyTextBoxIsSwept() {
    QStringList swept;
    for (const SweptWindow& window : SweptWindows)
        swept.append(QString::fromLatin1(window.name));
    QStringList missed;
    for (const QString& name : session_->registry().names()) {
        if (swept.contains(name))
            continue;
        vb::Form* window = session_->registry().form(name);
        if (!window->findChildren<vb::TextBox*>().isEmpty())
            missed.append(name);
        window->Unload();
        ui_driver::runPendingEvents();
        session_->takeShownBoxes();
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(", "))));
}

KORVANE_TEST_MAIN(PasteSweep)
#include "tst_paste_sweep.moc"
