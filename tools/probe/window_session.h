// A Korvane process as the developer tools drive it: the main window started as the program
// starts it, with every registered window, and a user's steps on a topic window (choosing a
// contents position or opening a window by name, entering a value through the value-entry
// dialog, clicking a trigger or a toolbar button). Message boxes are answered with their
// default button and input boxes with the answers given, else cancelled, so nothing ever
// waits; printing goes to PDF files in a temporary folder, never to a printer.
//
//     probe::WindowSession session;                 // main window, contents, sponsor, about
//     vb::Form* window = session.openPosition(39, error);
//     session.enterValue(*window, 1, "4.7", "kOhms", error);
#pragma once

#include "platform/forms/message_box.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class KorvaneTreeIndex;
class MDIForm1;
namespace vb {
class Form;
class FormRegistry;
} // namespace vb

namespace probe {

// A box that appeared, with the answer it was given.
struct ShownBox {
    bool isInput = false;
    QString title;
    QString prompt;
    int button = vb::vbOK;  // message boxes
    QString answer;         // input boxes
    bool cancelled = false; // an input box no answer was left for
};

// The button a message box of this style offers first focus to.
int defaultButtonOf(int style);

// Whether the session's windows paint their widgets. The sweeps read texts, draw lists and
// places, never pixels: unpainted, a sweep skips the style's painting of every button, frame
// and scroll bar at every entry (a third of its time), and asks for the pictures' drawings
// itself where it wants the drawing code run (renderPictures).
enum class Painting { Shown, Unpainted };

class WindowSession {
public:
    // Starts the main window as the program does: its load shows the contents window, the
    // sponsor page and the about window. Needs a QApplication.
    explicit WindowSession(Painting painting = Painting::Shown);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    MDIForm1& frame() { return *frame_; }
    vb::FormRegistry& registry() { return *registry_; }

    // Chooses the contents position as a click on its node does. The window it opened, or
    // nullptr with the reason in `error` (no such position, a heading, a window not built).
    vb::Form* openPosition(int position, QString& error);
    // Opens the registered window by name as the program does (Show), sets SubTopic of its
    // form number to `subTopic` when one is given, and sets the window up (Proc_1) as the
    // contents does. nullptr, with the reason, for a name that is not registered, the
    // value-entry dialog (only a value button opens it) or a sub-topic the window lacks.
    vb::Form* openWindow(const QString& name, std::optional<int> subTopic, QString& error);
    // The contents position that shows the window at its current sub-topic, or 0 when no
    // position does; and its SubTopic entry, or -1 when it has none.
    int positionOf(vb::Form& window) const;
    int subTopicOf(vb::Form& window) const;
    // Enters `keys` for value field `index` through the value-entry dialog, pressing the unit
    // button `unit` when one is named, and clicks OK. False, with the reason, when a step
    // could not be made. The message boxes it raised are in takeShownBoxes().
    bool enterValue(vb::Form& window, int index, const QString& keys, const QString& unit,
                    QString& error);
    // enterValue of an entry written "index=keys" or "index=keys@unit", as the probe's --set
    // takes it ("1=4.7@kOhms").
    bool enterWrittenValue(vb::Form& window, const QString& entry, QString& error);
    // Enters `digits` and presses the keypad's "-" key before OK: how a user makes a value
    // negative where the keyboard's "-" is not taken but the keypad's is.
    bool enterNegatedValue(vb::Form& window, int index, const QString& digits, QString& error);
    // Whether the value-entry dialog of field `index` offers its keypad "-" key (it opens the
    // dialog and cancels it).
    bool offersKeypadMinus(vb::Form& window, int index);
    // Whether OK took the last entry into the field. It does not when the dialog's value box
    // held nothing (it refuses keys its quantity does not use), and the dialog refuses a
    // number too large to calculate with: the entry is then cancelled, as a user would.
    bool lastEntryCommitted() const { return lastEntryCommitted_; }
    // Clicks the action button Trigger(index). False, with the reason, when it is not there,
    // hidden or disabled.
    bool clickTrigger(vb::Form& window, int index, QString& error);
    // Clicks button `index` of the main toolbar (1 print ... 7 scale up). False, with the
    // reason, when it is not there, hidden or disabled.
    bool clickToolbarButton(int index, QString& error);
    // Draws every shown picture and chart of the window into an image, as a paint of it
    // would: the drawing code at the values in force, in an unpainted session too.
    void renderPictures(vb::Form& window) const;
    // The documents printed so far, each a PDF file of this many bytes.
    QList<qint64> printedDocuments() const;

    // Input boxes take these answers in order; once they run out, input boxes are cancelled.
    void setAnswers(const QStringList& answers) { answers_ = answers; }

    // Every box shown since the session started or since the last takeShownBoxes().
    QList<ShownBox> takeShownBoxes();

    // The contents window, loaded.
    KorvaneTreeIndex& contents();

private:
    bool enterThroughDialog(vb::Form& window, int index, const QString& keys, const QString& unit,
                            bool negateOnKeypad, QString& error);

    Painting painting_;
    std::unique_ptr<MDIForm1> frame_;
    std::unique_ptr<vb::FormRegistry> registry_;
    vb::MessageBoxResponder previousResponder_;
    QList<ShownBox> shownBoxes_;
    QStringList answers_;
    QTemporaryDir printFolder_;
    int printedCount_ = 0;
    bool lastEntryCommitted_ = false;
};

// The worked lines of the window at contents position `position`, as the check reads them
// from its pictures named `pictures` ("Calcbox", "Picture1"), after each entry written
// "index=keys" or "index=keys@unit" in turn, in a session of their own. Nothing, with the
// reason in `error`, when the window does not open or an entry cannot be made.
QStringList workedLinesAfterEntries(int position, const QStringList& entries,
                                    const QStringList& pictures, QString& error);

} // namespace probe
