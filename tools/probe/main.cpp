// korvane-probe-windows, which korvane-probe starts for every command but the script ones:
// opens a contents position or a window by name offscreen as a user would, enters values,
// clicks, drags, types and chooses on it, and prints what the window shows as JSON; also lists
// the contents, runs script files and converts teaching-language programs. A developer's tool,
// never installed.
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/application_setup.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "platform/values/random.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/script_runner.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <cstdio>
#include <optional>

namespace {

using probe::BadFile;
using probe::BadOption;
using probe::NotPossible;
using probe::Success;

// Printed to standard output for --help and to standard error ahead of the message when the
// command line does not parse. A new step option has to be added here, in both lists of
// parseOptions, in parseStep and in takeStep.
const char* const Usage =
    "Usage:\n"
    "  korvane-probe POSITION [STEP]... [--png FILE]\n"
    "  korvane-probe --window NAME [--subtopic N] [STEP]... [--png FILE]\n"
    "  korvane-probe --list\n"
    "  korvane-probe --script FILE [--answer TEXT]...\n"
    "  korvane-probe --convert FILE\n"
    "\n"
    "POSITION    a contents position: opens its window as a click on its node does\n"
    "--window    opens the registered window NAME as the program does, then sets it up\n"
    "--subtopic  with --window: sets the window's SubTopic entry to N before its set-up\n"
    "--seed      seeds the program's random generator before anything opens, so random\n"
    "            exercises are repeatable\n"
    "--answer    answers the next input box (repeatable, in order); without an answer\n"
    "            left, an input box is cancelled\n"
    "--png       saves an image of the window\n"
    "--check     adds the worked lines whose steps do not hold as printed, with what\n"
    "            each step works out to (\"workedLineProblems\")\n"
    "--list      lists every contents position, its window and whether it is built\n"
    "--script    runs the script file's Main; Show writes lines to standard output\n"
    "--convert   prints the script conversion of a teaching-language program\n"
    "\n"
    "Steps, taken in the order given:\n"
    "--set INDEX=TEXT[@UNIT]  enters TEXT for value button SelectButton(INDEX) through the\n"
    "            value-entry dialog, pressing the unit button UNIT when given\n"
    "            (\"--set 1=4.7@kOhms\")\n"
    "--negate INDEX=DIGITS  enters DIGITS for value button SelectButton(INDEX) and presses\n"
    "            the keypad's \"-\" key before OK, as a user makes a value negative where\n"
    "            the keyboard's \"-\" is not taken\n"
    "--trigger K       clicks action button Trigger(K)\n"
    "--option K        clicks option button K (a calculator's choice of calculation)\n"
    "--toolbar K       clicks main toolbar button K: 1 print (to a PDF in a temporary\n"
    "                  folder), 2 copy, 3 notes, 4 calculations, 5 chart, 6 scale down,\n"
    "                  7 scale up\n"
    "--slider NAME=V   drags slider NAME to value V and lets go\n"
    "--click NAME[(I)] clicks the named control (a label, a picture, a button)\n"
    "--type NAME=TEXT  types TEXT into text box NAME with key events\n"
    "--select NAME=K   chooses item K (from 0) of combo box or list box NAME\n"
    "A step that closes the window (OK on a dialog) ends the steps: the probe then prints\n"
    "\"closed\": true and the step that closed it, and refuses any step after it.\n"
    "\n"
    "Exit codes: 1 a command line that does not parse, 2 a step the window cannot take,\n"
    "3 a file that cannot be read or is too large, 4 a script that failed.\n";

// One parsed step. The parsers fill it by position in braces, so the order of the fields is part
// of their code: two neighbouring QString fields swapped here would still compile and mix up text
// and unit.
struct Action {
    enum class Kind { Set, Negate, Trigger, Option, Toolbar, Slider, Click, Type, Select };
    Kind kind;
    int index = 0; // value button, trigger, option, toolbar button; slider value; item
    QString text;  // the text to enter or type
    QString unit;  // --set's unit button
    probe::ControlName control;
    // Left empty by parseStep and filled in by parseOptions, which knows both the option and its
    // value. probeWindow quotes it when a later step finds the window closed.
    QString written; // the step as given on the command line ("--click OK")
};

// The parsed command line. parseOptions lets it out with exactly one of position, window, list,
// scriptFile and convertFile set, so main can test them one after another. An empty string stands
// for an option not given, while the numbers are optional because 0 is a value a user can give.
struct Options {
    std::optional<int> position;
    QString window;
    std::optional<int> subTopic;
    QList<Action> actions;
    QString pngFile;
    bool list = false;
    QString scriptFile;
    QStringList answers;
    QString convertFile;
    std::optional<std::uint64_t> seed;
    bool check = false;
};

// Returns the code it was given, so a caller can print the reason and leave with one return
// statement. The message goes to standard error, which keeps standard output for results.
int fail(int code, const QString& message) {
    std::fprintf(stderr, "korvane-probe: %s\n", message.toLocal8Bit().constData());
    return code;
}

// The whole text has to be a decimal number that fits an int: "12" gives 12, while "12a", an empty
// text and "3000000000" give nothing. Negative numbers pass, so callers see them too.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// "INDEX=TEXT[@UNIT]"; the unit is after the last "@".
std::optional<Action> parseSet(const QString& argument) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // Covers two cases at once: -1 when there is no "=", and 0 when nothing stands before it.
    if (equals <= 0)
        return std::nullopt;
    const std::optional<int> index = wholeNumber(argument.left(equals));
    if (!index)
        return std::nullopt;
    Action action{Action::Kind::Set, *index, argument.mid(equals + 1), {}, {}, {}};
    // For "1=4.7@kOhms" the text is "4.7@kOhms" and the last "@" is at 3, so the unit becomes
    // "kOhms" and the text "4.7". The unit must be cut out first, because the next assignment
    // shortens the text it is read from. Without an "@" the unit stays empty.
    const qsizetype at = action.text.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        action.unit = action.text.mid(at + 1);
        action.text = action.text.left(at);
    }
    return action;
}

// "NAME=VALUE" for --slider, --type and --select; the value may hold "=" itself.
std::optional<std::pair<probe::ControlName, QString>> parseNamedValue(const QString& argument) {
    // Splitting at the first "=" is what lets the value hold more of them: "Text1=a=b" gives the
    // control Text1 and the value "a=b".
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return std::nullopt;
    const std::optional<probe::ControlName> control =
        probe::parseControlName(argument.left(equals));
    if (!control)
        return std::nullopt;
    return std::make_pair(*control, argument.mid(equals + 1));
}

// The step an option names, or nothing (with the reason) when its value does not parse.
std::optional<Action> parseStep(const QString& option, const QString& value, QString& error) {
    // Sets the error and yields nullopt, so each refusal below is a single return. All three texts
    // go into one arg call, which fills the places in one pass; a "%1" typed by the user in the
    // value is therefore printed as it is and not replaced.
    auto wrong = [&](const char* form) {
        error = QStringLiteral("%1 takes %2, not \"%3\"").arg(option, QLatin1String(form), value);
        return std::nullopt;
    };
    if (option == QLatin1String("--set")) {
        const std::optional<Action> action = parseSet(value);
        return action ? action : wrong("INDEX=TEXT[@UNIT]");
    }
    if (option == QLatin1String("--negate")) {
        std::optional<Action> action = parseSet(value);
        // Takes the same form as --set but refuses a unit, since enterNegatedValue has no
        // parameter for one: "2=15" passes, "2=15@V" does not.
        if (!action || !action->unit.isEmpty())
            return wrong("INDEX=DIGITS");
        action->kind = Action::Kind::Negate;
        return action;
    }
    if (option == QLatin1String("--trigger") || option == QLatin1String("--option") ||
        option == QLatin1String("--toolbar")) {
        const std::optional<int> index = wholeNumber(value);
        if (!index)
            return wrong("a button number");
        // The three options share one form, a bare number, and differ in the kind alone. Toolbar
        // is what remains after the other two, so an option added to the condition above needs its
        // own case here.
        const Action::Kind kind = option == QLatin1String("--trigger")  ? Action::Kind::Trigger
                                  : option == QLatin1String("--option") ? Action::Kind::Option
                                                                        : Action::Kind::Toolbar;
        return Action{kind, *index, {}, {}, {}, {}};
    }
    if (option == QLatin1String("--click")) {
        const std::optional<probe::ControlName> control = probe::parseControlName(value);
        if (!control)
            return wrong("NAME or NAME(INDEX)");
        return Action{Action::Kind::Click, 0, {}, {}, *control, {}};
    }
    // Parsed before the option is known, because the three options left all start with NAME=. A
    // failure is reported further down, where the expected form can be named.
    const auto named = parseNamedValue(value);
    if (option == QLatin1String("--type")) {
        if (!named)
            return wrong("NAME=TEXT");
        return Action{Action::Kind::Type, 0, named->second, {}, named->first, {}};
    }
    // --slider and --select take a whole number after the name.
    const std::optional<int> number = named ? wholeNumber(named->second) : std::nullopt;
    // Empty both when the value has no NAME= part and when what follows is not a whole number, so
    // one test covers both. Past it, named is sure to hold a value and can be dereferenced.
    if (!number)
        return wrong(option == QLatin1String("--slider") ? "NAME=VALUE" : "NAME=ITEM");
    const Action::Kind kind =
        option == QLatin1String("--slider") ? Action::Kind::Slider : Action::Kind::Select;
    return Action{kind, *number, {}, {}, named->first, {}};
}

// Reads the options in order, because the steps act in the order given.
std::optional<Options> parseOptions(const QStringList& arguments, QString& error) {
    Options options;
    // Starts at 1 because the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Takes the next argument and moves the loop past it, so a value is not read again as an
        // option. That is why a value may begin with a dash: in "--trigger -1" the -1 is the
        // trigger number and not a position.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        // Every option whose branch below reads *given must be in this list; given is filled for
        // these alone, and reading it empty is undefined behaviour. The steps list that follows
        // has to stay a subset of it for the same reason.
        static const QStringList takesValue = {
            QStringLiteral("--set"),    QStringLiteral("--trigger"), QStringLiteral("--png"),
            QStringLiteral("--script"), QStringLiteral("--answer"),  QStringLiteral("--convert"),
            QStringLiteral("--seed"),   QStringLiteral("--window"),  QStringLiteral("--subtopic"),
            QStringLiteral("--option"), QStringLiteral("--toolbar"), QStringLiteral("--slider"),
            QStringLiteral("--click"),  QStringLiteral("--type"),    QStringLiteral("--select"),
            QStringLiteral("--negate")};
        static const QStringList steps = {
            QStringLiteral("--set"),    QStringLiteral("--negate"),  QStringLiteral("--trigger"),
            QStringLiteral("--option"), QStringLiteral("--toolbar"), QStringLiteral("--slider"),
            QStringLiteral("--click"),  QStringLiteral("--type"),    QStringLiteral("--select")};
        std::optional<QString> given;
        if (takesValue.contains(argument)) {
            given = value();
            // Happens when the option is the last argument, as in "12 --png".
            if (!given) {
                error = QStringLiteral("%1 needs a value").arg(argument);
                return std::nullopt;
            }
        }
        if (steps.contains(argument)) {
            std::optional<Action> action = parseStep(argument, *given, error);
            if (!action)
                return std::nullopt;
            action->written = argument + QLatin1Char(' ') + *given;
            options.actions.append(*action);
        } else if (argument == QLatin1String("--window")) {
            // A second --window is refused, as is a second position, while a repeated --subtopic,
            // --seed, --png, --script or --convert replaces the earlier value and --answer adds to
            // a list.
            if (!options.window.isEmpty()) {
                error =
                    QStringLiteral("give one window, not %1 and %2").arg(options.window, *given);
                return std::nullopt;
            }
            options.window = *given;
        } else if (argument == QLatin1String("--subtopic")) {
            options.subTopic = wholeNumber(*given);
            if (!options.subTopic) {
                error = QStringLiteral("--subtopic takes a whole number, not \"%1\"").arg(*given);
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--seed")) {
            bool ok = false;
            // Parsed as 64 bits and not with wholeNumber, so seeds beyond the int range are taken
            // as well.
            const qulonglong seed = given->toULongLong(&ok);
            if (!ok) {
                error = QStringLiteral("--seed takes a whole number, not \"%1\"").arg(*given);
                return std::nullopt;
            }
            options.seed = seed;
        } else if (argument == QLatin1String("--png")) {
            options.pngFile = *given;
        } else if (argument == QLatin1String("--script")) {
            options.scriptFile = *given;
        } else if (argument == QLatin1String("--answer")) {
            options.answers.append(*given);
        } else if (argument == QLatin1String("--convert")) {
            options.convertFile = *given;
        } else if (argument == QLatin1String("--list")) {
            options.list = true;
        } else if (argument == QLatin1String("--check")) {
            options.check = true;
        } else if (argument.startsWith(QLatin1Char('-')) && !wholeNumber(argument)) {
            // Comes before the position branch so that a mistyped option is called an unknown
            // option and not a bad position. A negative number such as "-5" is let through to the
            // next branch and kept as a position.
            error = QStringLiteral("unknown option \"%1\"").arg(argument);
            return std::nullopt;
        } else if (const std::optional<int> position = wholeNumber(argument); position) {
            if (options.position) {
                error = QStringLiteral("give one position, not %1 and %2")
                            .arg(*options.position)
                            .arg(*position);
                return std::nullopt;
            }
            options.position = position;
        } else {
            error = QStringLiteral("\"%1\" is not a contents position").arg(argument);
            return std::nullopt;
        }
    }
    // Counts the modes asked for, and exactly one may be left: "12 --list" makes 1 + 1 = 2 and is
    // refused, "--seed 3" alone makes 0 and there is nothing to do. The checks wait until the loop
    // is over because options may come in any order, such as --png before the position.
    const int modes = (options.position ? 1 : 0) + (options.window.isEmpty() ? 0 : 1) +
                      (options.list ? 1 : 0) + (options.scriptFile.isEmpty() ? 0 : 1) +
                      (options.convertFile.isEmpty() ? 0 : 1);
    if (modes != 1) {
        error = modes == 0 ? QStringLiteral("nothing to do")
                           : QStringLiteral("give one of a position, --window, --list, --script, "
                                            "--convert");
        return std::nullopt;
    }
    const bool onWindow = options.position || !options.window.isEmpty();
    if (!onWindow && (!options.actions.isEmpty() || !options.pngFile.isEmpty())) {
        error = QStringLiteral("the steps and --png act on a position or a --window");
        return std::nullopt;
    }
    if (options.subTopic && options.window.isEmpty()) {
        error = QStringLiteral("--subtopic chooses the sub-topic of a --window");
        return std::nullopt;
    }
    // Answers fit a script run or a window, so what this refuses is --answer beside --list or
    // --convert.
    if (!onWindow && options.scriptFile.isEmpty() && !options.answers.isEmpty()) {
        error = QStringLiteral("--answer answers a --script run or a window's input boxes");
        return std::nullopt;
    }
    return options;
}

// Writes the bytes with their length and no conversion, so the UTF-8 of the listing and the JSON
// reaches standard output unchanged whatever the locale. The messages of fail, in contrast, are in
// the local encoding.
void writeOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

// Prints one line for each contents node with four columns split by tabs: position, window, state
// and the node's text. It opens no window; the state comes from asking the registry whether the
// name is registered.
int listContents() {
    probe::WindowSession session;
    const vb::TreeView& tree = session.contents().TreeView1();
    QByteArray listing;
    // Positions count from 1, so the last one equals NodeCount and the loop has to include it.
    for (int position = 1; position <= tree.NodeCount(); ++position) {
        // A node without a target still gets its line, with "-" for both window and state, so the
        // listing has as many lines as the tree has nodes.
        const auto target = contents::dispatchPosition(position);
        const QString window = target ? target->window.toString() : QStringLiteral("-");
        const QString built = !target ? QStringLiteral("-")
                              : session.registry().isRegistered(window)
                                  ? QStringLiteral("built")
                                  : QStringLiteral("not built");
        listing += QStringLiteral("%1\t%2\t%3\t%4\n")
                       .arg(position)
                       .arg(window, built, tree.Node(position).Text())
                       .toUtf8();
    }
    writeOut(listing);
    return Success;
}

// An input box is written with its answer, and with "cancelled" only when it was; a message box is
// written with the button instead. A reader of the JSON can tell the two apart by which key is
// there.
QJsonArray boxesToJson(const QList<probe::ShownBox>& boxes) {
    QJsonArray array;
    for (const probe::ShownBox& box : boxes) {
        QJsonObject object{{QStringLiteral("title"), box.title},
                           {QStringLiteral("text"), box.prompt}};
        if (box.isInput) {
            object.insert(QStringLiteral("answer"), box.answer);
            if (box.cancelled)
                object.insert(QStringLiteral("cancelled"), true);
        } else
            object.insert(QStringLiteral("button"), box.button);
        array.append(object);
    }
    return array;
}

bool takeStep(probe::WindowSession& session, vb::Form& window, const Action& action,
              QString& error) {
    // There is no default case, so a compiler that checks enum switches can point out a Kind added
    // without a branch. The return after the switch satisfies the function's return type and sets
    // no error text.
    switch (action.kind) {
    case Action::Kind::Set:
        return session.enterValue(window, action.index, action.text, action.unit, error);
    case Action::Kind::Negate:
        return session.enterNegatedValue(window, action.index, action.text, error);
    case Action::Kind::Trigger:
        return session.clickTrigger(window, action.index, error);
    case Action::Kind::Toolbar:
        // The toolbar is reached through the session and not through the followed window, so this
        // step does not use window.
        return session.clickToolbarButton(action.index, error);
    case Action::Kind::Option:
        return probe::clickOptionButton(window, action.index, error);
    case Action::Kind::Slider:
        return probe::moveSlider(window, action.control, action.index, error);
    case Action::Kind::Click:
        return probe::clickControl(window, action.control, error);
    case Action::Kind::Type:
        return probe::typeInto(window, action.control, action.text, error);
    case Action::Kind::Select:
        return probe::selectItem(window, action.control, action.index, error);
    }
    return false;
}

// The window the steps act on, followed through its life: a step may close it (OK or Cancel
// on a dialog, Enter in its box), and a closed window is destroyed once events run, so nothing
// may touch it after that step.
class FollowedWindow {
public:
    // Copies the name at once, because it is still needed for the JSON and the messages after the
    // form has been destroyed.
    explicit FollowedWindow(vb::Form& window)
        : form_(&window)
        , name_(window.Name()) {}

    // QPointer turns null when the form is destroyed, and isLoaded covers a form that is closed
    // but not yet deleted. The null test has to come first, as it guards the call after it.
    bool isOpen() const { return !form_.isNull() && form_->isLoaded(); }
    // May be called only while the window is open; after destruction it would dereference null.
    // probeWindow ensures this by testing closingStep before each use.
    vb::Form& form() const { return *form_; }
    const QString& name() const { return name_; }

private:
    QPointer<vb::Form> form_;
    QString name_;
};

// What is printed about a window that a step closed: its name, that it closed and at which
// step, in place of what an open window shows.
QJsonObject closedWindowJson(const FollowedWindow& window, int closingStep,
                             const QString& closingStepText) {
    return QJsonObject{{QStringLiteral("window"), window.name()},
                       {QStringLiteral("closed"), true},
                       {QStringLiteral("closedAtStep"), closingStep},
                       {QStringLiteral("closingStep"), closingStepText}};
}

// Opens the window, takes the steps in order and gathers one JSON document, which is written at
// the very end. A failure on the way returns through fail with standard output still empty, so a
// reader gets a whole document or none.
int probeWindow(const Options& options) {
    probe::WindowSession session;
    // Takes the boxes before the window opens, so the later call to takeShownBoxes reports those
    // of the opening and the steps. The answers are set after this, which keeps them for the
    // window's input boxes.
    QList<probe::ShownBox> boxes = session.takeShownBoxes(); // start-up's, kept apart
    const QJsonArray startUpBoxes = boxesToJson(boxes);
    session.setAnswers(options.answers);
    QString error;
    vb::Form* opened = options.position
                           ? session.openPosition(*options.position, error)
                           : session.openWindow(options.window, options.subTopic, error);
    if (opened == nullptr)
        return fail(NotPossible, error);
    const FollowedWindow window(*opened);
    // Counts from 1, with 0 meaning that the window is still open; the matching action is
    // therefore at closingStep - 1.
    int closingStep = 0;
    for (qsizetype step = 0; step < options.actions.size(); ++step) {
        const Action& action = options.actions[step];
        // Tested at the start of the next round, so a closing step is an error only if another
        // follows. With three steps where the second is "--click OK", closingStep becomes 2 and
        // the third round stops with "closed at step 2 (--click OK), so step 3".
        if (closingStep != 0)
            return fail(NotPossible, QStringLiteral("%1 closed at step %2 (%3), so step %4 (%5) "
                                                    "has no window to act on")
                                         .arg(window.name())
                                         .arg(closingStep)
                                         .arg(options.actions[closingStep - 1].written)
                                         .arg(step + 1)
                                         .arg(action.written));
        if (!takeStep(session, window.form(), action, error))
            return fail(NotPossible, error);
        // Asked after each successful step, before anything else touches the form, since the step
        // may have closed or destroyed it.
        if (!window.isOpen())
            closingStep = static_cast<int>(step) + 1;
    }
    QJsonObject document;
    if (closingStep != 0) {
        document = closedWindowJson(window, closingStep, options.actions[closingStep - 1].written);
    } else {
        vb::Form& form = window.form();
        // A window opened by name has no position on the command line, so the session is asked for
        // one. The sub-topic is likewise filled in for --window runs alone.
        const int position = options.position ? *options.position : session.positionOf(form);
        probe::WindowSnapshot snapshot = probe::takeSnapshot(form, position);
        if (!options.position)
            snapshot.subTopic = session.subTopicOf(form);
        snapshot.notes = probe::topicNotes(form);
        document = probe::toJson(snapshot);
    }
    document.insert(QStringLiteral("messageBoxes"), boxesToJson(session.takeShownBoxes()));
    // A closed window has no form left to check, so the key is then left out and the run still
    // succeeds.
    if (options.check && closingStep == 0)
        document.insert(QStringLiteral("workedLineProblems"),
                        probe::workedLineProblems(window.form()));
    if (!startUpBoxes.isEmpty())
        document.insert(QStringLiteral("startUpMessageBoxes"), startUpBoxes);
    // The key appears only when something was printed, and holds one size in bytes for each
    // document.
    if (const QList<qint64> printed = session.printedDocuments(); !printed.isEmpty()) {
        QJsonArray sizes;
        for (const qint64 size : printed)
            sizes.append(size);
        document.insert(QStringLiteral("printedDocumentBytes"), sizes);
    }
    if (!options.pngFile.isEmpty()) {
        // Asking for an image of a closed window fails the run, and the JSON describing the
        // closing is then not printed either. The image is saved before the JSON is written so
        // that a file that cannot be written also leaves standard output empty.
        if (closingStep != 0)
            return fail(NotPossible, QStringLiteral("%1 closed at step %2, so there is no image "
                                                    "of it")
                                         .arg(window.name())
                                         .arg(closingStep));
        // grab draws the widget into a pixmap without needing a visible screen, and save picks the
        // image format from the file name's extension.
        if (!window.form().grab().save(options.pngFile))
            return fail(BadFile, QStringLiteral("cannot write the image %1").arg(options.pngFile));
    }
    writeOut(QJsonDocument(document).toJson(QJsonDocument::Indented));
    return Success;
}

// The offscreen platform says on every window that it cannot raise it or hint its size;
// that is noise here, and everything else still reaches standard error.
void filterPlatformNoise(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    // Matches the start of the message, so the rest of its wording may vary. Returning here drops
    // the message, because an installed handler replaces Qt's own output.
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[]) {
    // Installed before QApplication exists, so that messages from its start-up are filtered too.
    qInstallMessageHandler(filterPlatformNoise);
    // The probe never needs a screen: it draws offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Copied before QApplication sees argv, because its constructor removes the options it
    // recognises. Such an option, like -platform, thus reaches parseOptions and is refused as
    // unknown.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Looked for ahead of parsing, so help is shown even when the rest of the command line is
    // wrong.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return Success;
    }
    QString error;
    const std::optional<Options> options = parseOptions(arguments, error);
    if (!options) {
        std::fputs(Usage, stderr);
        return fail(BadOption, error);
    }
    // Created only once the command line has parsed, so a mistyped one ends without starting the
    // GUI. It lives until main returns and so outlasts the WindowSession objects inside the
    // functions called below.
    QApplication application(argc, argv);
    vb::configureApplication();
    // Comes before any window or script, because random numbers drawn earlier would not follow the
    // seed.
    if (options->seed)
        vb::seedRandomForTests(*options->seed);
    if (!options->scriptFile.isEmpty())
        return probe::runScriptFile(options->scriptFile, options->answers);
    if (!options->convertFile.isEmpty())
        return probe::convertProgramFile(options->convertFile);
    if (options->list)
        return listContents();
    // parseOptions allowed exactly one mode and the other three have returned, so a position or a
    // window name is set here.
    return probeWindow(*options);
}
