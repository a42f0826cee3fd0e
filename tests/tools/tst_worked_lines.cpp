// The worked-line sweep: every sub-topic of every built topic window and every calculation of
// every calculator, at its defaults and with each action button clicked; with each value field
// at the ends of its range, one step inside them, at entries that move a result across a unit
// prefix and at seeded entries a learner types, of one to six significant figures, near the
// field's default and across its range (a calculator's fields also at odd entries of four and
// five figures, a field of money at sums of six and seven figures with pence); with each slider
// at both ends and its middle; and with seeded sets of such entries for every field at once,
// each set with every action button clicked. Each worked line the pictures print is worked again
// from its numbers as printed (tools/probe/worked_line_check.h); each entry must be taken as
// typed or answered with a message, the field then showing the value in force. Each fault is
// given with the probe command that shows it, and each row says how many of its printed steps
// the check could work out, and why the others are no calculation. The faults still found are listed per area in tests/tools/known_faults/; a fault not
// listed fails the sweep, and so does a listed one that is no longer found.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "contents/contents_dispatch.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "platform/values/vb_error.h"
#include "shell/mdi_form1.h"
#include "tests/support/korvane_test_main.h"
#include "tests/tools/known_faults.h"
#include "tests/tools/sweep_rows.h"
#include "tests/tools/value_sets.h"
#include "toolbox/calculator_window.h"
#include "toolbox/toolbox_windows.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/printed_quantity.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"
#include "tools/probe/worked_line_check.h"
#include "tools/ui_driver/pending_events.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

namespace {

// An entry typed into a value field.
struct Entry {
    QString name; // as a probe's --set (or --negate) writes it
    QString keys;
    bool negateOnKeypad = false; // the keypad's "-" pressed after the keys
    // Taken only when the field shows the entry's own figures: a field that holds whole numbers
    // and rounds a fraction (2.5 to 2, 0.4 to 0) has changed the entry, though the whole
    // number it shows lies within its own rounding of the entry.
    bool fraction = false;
};

// The entries that find a field's range ends, and the entries every field must take or refuse
// in words: above any limit, negative, 0, a whole number beyond 16 bits, and fractions that a
// whole-number field would round to another number or to 0.
QList<Entry> rangeEntries() {
    const QString huge = QStringLiteral("1") + QString(30, u'0');
    return {{QStringLiteral("-1E30"), u'-' + huge},
            {QStringLiteral("0"), QStringLiteral("0")},
            {QStringLiteral("1E-30"), QStringLiteral("0.") + QString(29, u'0') + u'1'},
            {QStringLiteral("1E30"), huge},
            {QStringLiteral("40000"), QStringLiteral("40000")},
            {QStringLiteral("2.5"), QStringLiteral("2.5"), false, true},
            {QStringLiteral("0.4"), QStringLiteral("0.4"), false, true},
            // Some quantities take a sign only from the keypad: a negative entered the way a
            // user can enter it there, small enough to lie inside most fields' ranges.
            {QStringLiteral("0.01"), QStringLiteral("0.01"), true},
            // Round decimals a Single holds only nearly: a page that works them in double
            // from the Single shows its binary error as digits (119999.99 for 120/0.001).
            {QStringLiteral("0.001"), QStringLiteral("0.001")},
            {QStringLiteral("0.02"), QStringLiteral("0.02")},
            {QStringLiteral("0.3"), QStringLiteral("0.3")},
            {QStringLiteral("1000000"), QStringLiteral("1000000")},
            {QStringLiteral("99999999999"), QStringLiteral("99999999999")},
            // Entries that move a result across a unit prefix (999 ohms and 1.001 kilohms,
            // 1000 microfarads), where a page's operand and its result change their form.
            {QStringLiteral("999"), QStringLiteral("999")},
            {QStringLiteral("1000"), QStringLiteral("1000")},
            {QStringLiteral("1001"), QStringLiteral("1001")},
            {QStringLiteral("0.999"), QStringLiteral("0.999"), false, true},
            {QStringLiteral("1.001"), QStringLiteral("1.001"), false, true},
            // Entries whose share (a cosine's, a half) falls below the prefix the entry is
            // shown in: 150cm is shown 1.50m, and half of it 75cm.
            {QStringLiteral("150"), QStringLiteral("150")},
            {QStringLiteral("1500"), QStringLiteral("1500")}};
}

// Odd entries of four and five figures that a learner types into a calculator's fields: the
// page must print the figures its steps are worked from (12.345, not 12.35).
QList<Entry> oddEntries() {
    return {{QStringLiteral("12.345"), QStringLiteral("12.345"), false, true},
            {QStringLiteral("0.785"), QStringLiteral("0.785"), false, true},
            {QStringLiteral("0.00499"), QStringLiteral("0.00499"), false, true}};
}

// Sums of six and seven figures with pence, for a field of money: every penny of them must
// reach every printed line.
QList<Entry> moneyEntries() {
    return {{QStringLiteral("123456.78"), QStringLiteral("123456.78"), false, true},
            {QStringLiteral("1234567.89"), QStringLiteral("1234567.89"), false, true}};
}

// Whether a field holds a sum of money: its field or its button shows the pound sign.
bool holdsMoney(const probe::ValueField& field) {
    return field.field.contains(u'£') || field.button.contains(u'£');
}

// The seeded sets of values for every field at once that each place is swept with (more with
// KORVANE_SWEEP_SETS), each also with every action button clicked.
constexpr int StandingValueSets = 4;

// The number a field or a message shows, in the units the dialog takes without a unit button.
std::optional<linecheck::Range> shownNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("(-?)\\s*(\\d*\\.?\\d+(?:E[+-]?\\d+)?)([^\\s()]*)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    linecheck::PrintedNumber printed = linecheck::readPrintedNumber(match.captured(2));
    printed.unit = match.captured(3);
    if (printed.unit.endsWith(u'.'))
        printed.unit.chop(1);
    linecheck::Range range = linecheck::asEntered(printed);
    return match.captured(1).isEmpty() ? range : linecheck::negate(range);
}

// The number a message names last ("... restricted to 32000", "... or equal to 100mV"): after
// the last " to " or " than " that a number follows, so that a closing remark in words
// ("... increased to 1. Numbers less than one are valid.") does not hide it.
std::optional<linecheck::Range> namedNumber(const QString& message) {
    qsizetype from = message.size();
    while (from > 0) {
        const qsizetype to = message.lastIndexOf(QStringLiteral(" to "), from - 1);
        const qsizetype than = message.lastIndexOf(QStringLiteral(" than "), from - 1);
        const qsizetype at = std::max(to, than);
        if (at < 0)
            break;
        if (const auto number = shownNumber(message.mid(at + 1)))
            return number;
        from = at;
    }
    return std::nullopt;
}

bool shows(const linecheck::Range& shown, double value) {
    return linecheck::meet(shown, linecheck::Range::exact(value));
}

// Whether a field reads as the value itself, not only within its printed rounding of it.
bool showsFigures(const linecheck::Range& shown, double value) {
    return std::fabs(shown.face - value) <= 1e-6 * std::fabs(value);
}

// The seeded entries a learner types into each field alone: one to six significant figures each
// (12.5, 1.125, 0.00499, 12345), the figures that a page printing fewer of them fails to carry
// into its steps; some within a decade of the field's default, where the other fields' defaults
// keep the page's values in their usual proportions, some across the range the field showed.
constexpr int LearnerEntriesNearDefault = 2;
constexpr int LearnerEntriesAcrossRange = 2;

QList<Entry> learnerEntries(const sweep::FieldRange& range, const QString& place) {
    std::mt19937 generator = sweep::fieldGenerator(place, range.index);
    QStringList typed;
    for (int k = 0; k < LearnerEntriesNearDefault + LearnerEntriesAcrossRange; ++k) {
        const QString keys = k < LearnerEntriesNearDefault
                                 ? sweep::learnerEntryNearDefault(range, generator)
                                 : sweep::learnerEntry(range, generator);
        if (!typed.contains(keys))
            typed << keys;
    }
    QList<Entry> entries;
    for (const QString& keys : typed)
        entries.append({keys, keys});
    return entries;
}

QString fieldOf(const probe::WindowSnapshot& snapshot, int index) {
    for (const probe::ValueField& field : snapshot.values) {
        if (field.index == index)
            return field.field;
    }
    return {};
}

// What one row of the sweep found, and how much it checked.
class Findings {
public:
    explicit Findings(const sweep::KnownFaults& known)
        : known_(known) {}

    void checkLines(const QString& where, vb::Form& window) {
        for (const QString& name : {QStringLiteral("Picture1"), QStringLiteral("Calcbox")}) {
            const auto* picture = window.findChild<vb::PictureBox*>(name);
            // The calculations are drawn whether or not their panel is shown.
            if (picture == nullptr)
                continue;
            const QStringList lines = probe::workedLines(*picture);
            const linecheck::Constants constants = linecheck::statedConstants(lines);
            for (const QString& line : lines) {
                const linecheck::LineCheck check = linecheck::checkWorkedLine(line, constants);
                steps_ += check.stepsChecked;
                for (const QString& step : check.stepsNotWorked) {
                    ++stepsNotWorked_;
                    if (notWorkedExamples_.size() < 3 && !notWorkedExamples_.contains(step))
                        notWorkedExamples_ << step;
                }
                for (const linecheck::NoCalculation& step : check.noCalculations)
                    ++noCalculations_[step.reason];
                for (const linecheck::StepProblem& problem : check.problems)
                    add({where, linecheck::kindName(problem.kind), line});
            }
        }
    }

    // An entry is taken as typed, or answered with a message and the field showing the value
    // the message names or the value in force before it; a refused entry changes no other
    // field.
    void checkEntry(const QString& where, const Entry& entry, int index,
                    const probe::WindowSnapshot& before, const probe::WindowSnapshot& after,
                    const QList<probe::ShownBox>& boxes, bool committed) {
        ++entries_;
        const QString was = fieldOf(before, index);
        const QString now = fieldOf(after, index);
        const QString set =
            QStringLiteral("%1 %2=%3: ")
                .arg(entry.negateOnKeypad ? QStringLiteral("--negate") : QStringLiteral("--set"))
                .arg(index)
                .arg(entry.name);
        // A key the dialog could not type is said at once; the entry is then the number the
        // value box held.
        double typed = entry.negateOnKeypad ? -entry.keys.toDouble() : entry.keys.toDouble();
        QList<probe::ShownBox> answers = boxes;
        answers.removeIf([&](const probe::ShownBox& box) {
            static const QRegularExpression held(
                QStringLiteral("could not be typed here, so the value box holds (\\S+) rather"));
            const QRegularExpressionMatch match = held.match(box.prompt);
            if (match.hasMatch())
                typed = match.captured(1).toDouble();
            return match.hasMatch();
        });
        const QString said = answers.isEmpty() ? QString() : answers.last().prompt;
        if (!committed) {
            if (answers.isEmpty() && now != was)
                add({where, QStringLiteral("entry"),
                     set + QStringLiteral("not taken, field \"%1\" became \"%2\" without a message")
                               .arg(was, now)});
            else if (answers.isEmpty() && boxes.isEmpty())
                add({where, QStringLiteral("entry"),
                     set + QStringLiteral("dropped without a message")});
            return;
        }
        const std::optional<linecheck::Range> field = shownNumber(now);
        if (field && shows(*field, typed) && (!entry.fraction || showsFigures(*field, typed)))
            return;
        if (answers.isEmpty()) {
            add({where, QStringLiteral("entry"),
                 set + QStringLiteral("field shows \"%1\" without a message").arg(now)});
            return;
        }
        if (now == was) {
            for (const probe::ValueField& other : after.values) {
                if (other.index != index && fieldOf(before, other.index) != other.field)
                    add({where, QStringLiteral("entry"),
                         set + QStringLiteral("refused, yet field %1 became \"%2\"")
                                   .arg(other.index)
                                   .arg(other.field)});
            }
            return;
        }
        // The field shows a value one of the messages names (the dialog's own correction may
        // come before the window's warning).
        for (const probe::ShownBox& box : answers) {
            const std::optional<linecheck::Range> named = namedNumber(box.prompt);
            if (field && named && linecheck::meet(*field, *named))
                return;
        }
        add({where, QStringLiteral("entry"),
             set + QStringLiteral("field shows \"%1\" after \"%2\"").arg(now, said)});
    }

    void fail(const QString& what) { failures_ << what; }

    // The probe command that shows what the sweep does next, given with each fault it finds.
    void setReproduction(const QString& command) { reproduction_ = command; }

    // Fails the row on faults not listed, listed faults no longer found and steps it could not
    // take.
    void report(const QSet<QString>& places) const {
        qInfo("figures: %d steps, %d entries, %d value sets; %s", steps_, entries_, valueSets_,
              qPrintable(countsByKind()));
        const int printed = steps_ + stepsNotWorked_;
        qInfo("steps worked out: %d of %d (%.1f%%)%s%s", steps_, printed,
              printed == 0 ? 100.0 : 100.0 * steps_ / printed,
              notWorkedExamples_.isEmpty() ? "" : "; not worked, for example: ",
              qPrintable(notWorkedExamples_.join(QStringLiteral(" | "))));
        QStringList reasons;
        for (auto reason = noCalculations_.cbegin(); reason != noCalculations_.cend(); ++reason)
            reasons << QStringLiteral("%1 %2").arg(reason.value()).arg(reason.key());
        qInfo("steps that are no calculation: %s",
              reasons.isEmpty() ? "none" : qPrintable(reasons.join(QStringLiteral(", "))));
        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(u'\n')));
        const QStringList kinds{QStringLiteral("precision"), QStringLiteral("sign"),
                                QStringLiteral("undefined"), QStringLiteral("entry"),
                                QStringLiteral("residue")};
        const sweep::Faults listed = known_.listedAt(places, kinds);
        for (auto fault = found_.cbegin(); fault != found_.cend(); ++fault) {
            if (!listed.contains(fault.key()))
                qInfo("reproduce: %s --check  (%s)", qPrintable(reproductions_.value(fault.key())),
                      qPrintable(fault->text));
        }
        sweep::verifyAgainstLists(found_, listed);
    }

    void countValueSet() { ++valueSets_; }

private:
    void add(const sweep::Fault& fault) {
        if (known_.intended(fault))
            return;
        ++occurrences_[fault.kind];
        sweep::Fault oneLine = fault;
        oneLine.text = fault.text.simplified();
        if (!reproductions_.contains(oneLine.shape()))
            reproductions_.insert(oneLine.shape(), reproduction_);
        sweep::addFault(found_, fault);
    }

    // Each kind's faults as found (a step or an entry each time) and as listed (once a shape).
    QString countsByKind() const {
        QMap<QString, int> shapes;
        for (const sweep::Fault& fault : found_)
            ++shapes[fault.kind];
        QStringList parts;
        for (auto count = occurrences_.cbegin(); count != occurrences_.cend(); ++count)
            parts << QStringLiteral("%1 %2 (%3 listed)")
                         .arg(count.value())
                         .arg(count.key())
                         .arg(shapes.value(count.key()));
        return parts.isEmpty() ? QStringLiteral("no faults") : parts.join(QStringLiteral(", "));
    }

    const sweep::KnownFaults& known_;
    sweep::Faults found_;
    QMap<QString, int> occurrences_;
    QStringList failures_;
    int steps_ = 0;
    int entries_ = 0;
    int valueSets_ = 0;
    int stepsNotWorked_ = 0;
    QStringList notWorkedExamples_;
    QMap<QString, int> noCalculations_; // by reason
    QString reproduction_;
    QHash<QString, QString> reproductions_; // by a fault's shape, the first that showed it
};

} // namespace

class WorkedLines : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lists();
    void topics_data();
    void topics();
    void calculators_data();
    void calculators();

private:
    // How one place is opened afresh (its values at their defaults), and named in a probe
    // command ("114", "--window TB_OhmsLaw --option 2").
    struct Place {
        QString where;
        QString probeArguments;
        int position = 0; // the contents position, 0 for a calculator
        std::function<vb::Form*(QString&)> reopen;
        // The program's random generator is seeded with this before each opening, so that a
        // random exercise is the same whichever places and entries came before it.
        std::uint64_t seed = 1;
    };

    // Opens the place afresh with its random generator seeded.
    static vb::Form* reopenSeeded(const Place& place, std::uint64_t seed, QString& error) {
        vb::seedRandomForTests(seed);
        return place.reopen(error);
    }

    // Opens the place again, enters the value and checks the entry and the lines it leaves.
    // What the field showed after the entry, when it was entered.
    std::optional<QString> tryEntry(Findings& findings, const Place& place, int index,
                                    const Entry& entry);
    // Every field's entries, learning each field's range as they go; then one step inside
    // each end the field showed. `more` are tried in every field besides.
    QList<sweep::FieldRange> sweepFields(Findings& findings, const Place& place,
                                         const QList<probe::ValueField>& fields,
                                         const QList<Entry>& more = {});
    // Every slider the place shows, at both ends and at its middle, each from the place opened
    // afresh.
    void sweepSliders(Findings& findings, const Place& place);
    // The lines with each shown action button clicked in turn, from the state the window is in;
    // the reproduction with the clicks.
    QString clickEveryTrigger(Findings& findings, const Place& place, vb::Form& window,
                              const QString& reproduction);
    // The lines the toolbar's calculations button brings into the window itself: the algebra
    // windows draw their working only once it is pressed (other windows show a panel of the
    // lines already checked, which adds nothing).
    void showCalculations(Findings& findings, const Place& place, vb::Form& window,
                          const QString& reproduction);
    // The seeded sets of values for every field at once, each with every action button.
    void sweepValueSets(Findings& findings, const Place& place,
                        const QList<sweep::FieldRange>& ranges);
    void sweepPlace(Findings& findings, const Place& place, vb::Form& opened);

    // The entries a place's reopened window still shows: a window that stays loaded keeps the
    // values entered before (Simplifying's a, b and c), which a probe command must then enter
    // too. The field texts of the place as first opened, and the last entry each field took.
    void startCarrying(const probe::WindowSnapshot& opened);
    void noteEntry(int index, const QString& argument, const QString& before, const QString& after);
    // The entries, as probe arguments, of the fields that show other than the place first
    // did, but for field `except`.
    QString carriedArguments(const probe::WindowSnapshot& shown, int except = -1) const;

    std::unique_ptr<probe::WindowSession> session_;
    std::unique_ptr<sweep::KnownFaults> known_;
    QMap<int, QString> firstShown_;
    QMap<int, QString> lastTaken_;
};

void WorkedLines::startCarrying(const probe::WindowSnapshot& opened) {
    firstShown_.clear();
    lastTaken_.clear();
    for (const probe::ValueField& field : opened.values)
        firstShown_.insert(field.index, field.field);
}

void WorkedLines::noteEntry(int index, const QString& argument, const QString& before,
                            const QString& after) {
    if (after != before)
        lastTaken_.insert(index, argument);
}

QString WorkedLines::carriedArguments(const probe::WindowSnapshot& shown, int except) const {
    QString arguments;
    for (const probe::ValueField& field : shown.values) {
        const auto first = firstShown_.constFind(field.index);
        if (field.index == except || first == firstShown_.cend() || *first == field.field ||
            !lastTaken_.contains(field.index))
            continue;
        arguments += u' ' + lastTaken_.value(field.index);
    }
    return arguments;
}

void WorkedLines::initTestCase() {
    sweep::muteRaiseWarnings();
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    session_->takeShownBoxes();
    known_ = std::make_unique<sweep::KnownFaults>(QStringLiteral(KORVANE_KNOWN_FAULTS_DIR));
}

void WorkedLines::cleanupTestCase() {
    session_.reset();
}

void WorkedLines::lists() {
    QVERIFY2(known_->unreadable().isEmpty(),
             qPrintable(QStringLiteral("lines that are not WHERE, KIND, TEXT of their area:\n") +
                        known_->unreadable().join(u'\n')));
}

namespace {

QString setArgument(const Entry& entry, int index) {
    return QStringLiteral("%1 %2=%3")
        .arg(entry.negateOnKeypad ? QStringLiteral("--negate") : QStringLiteral("--set"))
        .arg(index)
        .arg(entry.keys);
}

// The range a field's entries showed: the ends it was limited to, whether it keeps fractions.
void learnFromEntry(sweep::FieldRange& range, const Entry& entry, const QString& shownAfter,
                    const QString& shownBefore) {
    const std::optional<linecheck::Range> shown = shownNumber(shownAfter);
    const bool refused = shownAfter == shownBefore;
    if (entry.name == QStringLiteral("2.5"))
        range.wholeNumbers = !refused && shown && !showsFigures(*shown, 2.5);
    const bool below = entry.name == QStringLiteral("-1E30");
    const bool above = entry.name == QStringLiteral("1E30");
    if (!below && !above)
        return;
    if (!shown || (refused && !below))
        return; // no end learnt: the value sets keep to a few decades around the default
    if (refused) {
        // A field that refuses a negative entry whole keeps to positive values.
        if (range.defaultValue >= 0)
            range.low = 0.0;
        return;
    }
    const double entered = below ? -1e30 : 1e30;
    if (showsFigures(*shown, entered))
        return; // taken as typed: no limit on that side
    (below ? range.low : range.high) = shown->face;
    range.step = std::max(range.step, shown->hi - shown->lo);
}

} // namespace

std::optional<QString> WorkedLines::tryEntry(Findings& findings, const Place& place, int index,
                                             const Entry& entry) {
    QString error;
    vb::Form* window = reopenSeeded(place, place.seed, error);
    if (window != nullptr && entry.negateOnKeypad) {
        if (!session_->offersKeypadMinus(*window, index))
            return std::nullopt; // a field that takes no sign at all
        // The cancelled dialog leaves nothing behind.
        window = reopenSeeded(place, place.seed, error);
    }
    if (window == nullptr) {
        findings.fail(QStringLiteral("%1: %2").arg(place.where, error));
        return std::nullopt;
    }
    const probe::WindowSnapshot before = probe::takeSnapshot(*window, place.position);
    findings.setReproduction(QStringLiteral("korvane-probe %1 --seed %2%3 %4")
                                 .arg(place.probeArguments)
                                 .arg(place.seed)
                                 .arg(carriedArguments(before, index), setArgument(entry, index)));
    const bool entered = entry.negateOnKeypad
                             ? session_->enterNegatedValue(*window, index, entry.keys, error)
                             : session_->enterValue(*window, index, entry.keys, {}, error);
    if (!entered) {
        findings.fail(QStringLiteral("%1 field %2: %3").arg(place.where).arg(index).arg(error));
        return std::nullopt;
    }
    const QList<probe::ShownBox> boxes = session_->takeShownBoxes();
    const probe::WindowSnapshot after = probe::takeSnapshot(*window, place.position);
    findings.checkEntry(place.where, entry, index, before, after, boxes,
                        session_->lastEntryCommitted());
    noteEntry(index, setArgument(entry, index), fieldOf(before, index), fieldOf(after, index));
    findings.checkLines(place.where, *window);
    return fieldOf(after, index);
}

QList<sweep::FieldRange> WorkedLines::sweepFields(Findings& findings, const Place& place,
                                                  const QList<probe::ValueField>& fields,
                                                  const QList<Entry>& more) {
    QList<sweep::FieldRange> ranges;
    for (const probe::ValueField& field : fields) {
        sweep::FieldRange range;
        range.index = field.index;
        if (const std::optional<linecheck::Range> shown = shownNumber(field.field)) {
            range.defaultValue = shown->face;
            range.step = shown->hi - shown->lo;
        }
        QList<Entry> entries = rangeEntries();
        entries << more;
        if (holdsMoney(field))
            entries << moneyEntries();
        for (const Entry& entry : entries) {
            if (const std::optional<QString> shown = tryEntry(findings, place, field.index, entry))
                learnFromEntry(range, entry, *shown, field.field);
        }
        for (const double inside : sweep::oneStepInside(range)) {
            const QString keys = sweep::typedDigits(inside, 12);
            tryEntry(findings, place, field.index, {keys, keys});
        }
        for (const Entry& entry : learnerEntries(range, place.where))
            tryEntry(findings, place, field.index, entry);
        ranges << range;
    }
    return ranges;
}

QString WorkedLines::clickEveryTrigger(Findings& findings, const Place& place, vb::Form& window,
                                       const QString& reproduction) {
    const probe::WindowSnapshot shown = probe::takeSnapshot(window, place.position);
    QString clicked;
    for (const probe::ActionButton& trigger : shown.triggers) {
        if (!trigger.visible || !trigger.enabled)
            continue;
        QString error;
        // A click may hide or disable a later button: only the buttons still there are clicked.
        if (!session_->clickTrigger(window, trigger.index, error))
            continue;
        session_->takeShownBoxes();
        // The buttons are clicked one after another: the command clicks every one so far.
        clicked += QStringLiteral(" --trigger %1").arg(trigger.index);
        findings.setReproduction(reproduction + clicked);
        findings.checkLines(place.where, window);
    }
    return reproduction + clicked;
}

namespace {

constexpr int CalculationsToolbarButton = 4;

QStringList windowWorkedLines(vb::Form& window) {
    QStringList lines;
    for (const QString& name : {QStringLiteral("Picture1"), QStringLiteral("Calcbox")}) {
        if (const auto* picture = window.findChild<vb::PictureBox*>(name))
            lines << probe::workedLines(*picture);
    }
    return lines;
}

} // namespace

void WorkedLines::showCalculations(Findings& findings, const Place& place, vb::Form& window,
                                   const QString& reproduction) {
    // The button's own window: the one a click on it acts on. A window whose toolbar has no
    // calculations button is left as it is.
    const auto target = contents::dispatchPosition(place.position);
    if (!target || (ToolbarMask[target->formNumber] & CalcsBit) == 0)
        return;
    const QStringList before = windowWorkedLines(window);
    // The click's own handler: between the value-entry dialog's openings the sweep's frame may
    // not have given the toolbar back its buttons, which a user's frame always has by then.
    session_->frame().Toolbar1_ButtonClick(CalculationsToolbarButton);
    ui_driver::runPendingEvents();
    session_->takeShownBoxes();
    if (windowWorkedLines(window) == before)
        return;
    findings.setReproduction(
        QStringLiteral("%1 --toolbar %2").arg(reproduction).arg(CalculationsToolbarButton));
    findings.checkLines(place.where, window);
}

void WorkedLines::sweepValueSets(Findings& findings, const Place& place,
                                 const QList<sweep::FieldRange>& ranges) {
    const int sets = sweep::valueSetCount(StandingValueSets);
    for (int set = 0; set < sets; ++set) {
        // A random exercise draws from the program's generator: each set has a seed of its own.
        const std::uint64_t seed = place.seed + static_cast<std::uint64_t>(set) + 1;
        QString error;
        vb::Form* window = reopenSeeded(place, seed, error);
        if (window == nullptr) {
            findings.fail(QStringLiteral("%1: %2").arg(place.where, error));
            return;
        }
        std::mt19937 generator = sweep::valueSetGenerator(place.where, set);
        const probe::WindowSnapshot reopened = probe::takeSnapshot(*window, place.position);
        QString reproduction = QStringLiteral("korvane-probe %1 --seed %2%3")
                                   .arg(place.probeArguments)
                                   .arg(seed)
                                   .arg(carriedArguments(reopened));
        QMap<int, QString> entered;
        for (const sweep::FieldRange& range : ranges) {
            const QString keys = sweep::learnerEntry(range, generator);
            // An entry may hide another field (a byte with its error bit cleared has no bit to
            // choose): a field no longer shown is not entered.
            // An entry the window refuses or limits leaves the value in force; the lines then
            // follow that value, and that is what is checked. An entry may also hide or
            // disable another field (a byte with a clean link has no error bit to choose):
            // that field is left as it is. Each field's own entries are checked apart.
            if (!session_->enterValue(*window, range.index, keys, {}, error)) {
                session_->takeShownBoxes();
                continue;
            }
            session_->takeShownBoxes();
            entered.insert(range.index, QStringLiteral("--set %1=%2").arg(range.index).arg(keys));
            reproduction += u' ' + entered.value(range.index);
        }
        const probe::WindowSnapshot afterSet = probe::takeSnapshot(*window, place.position);
        for (auto entry = entered.cbegin(); entry != entered.cend(); ++entry)
            noteEntry(entry.key(), entry.value(), fieldOf(reopened, entry.key()),
                      fieldOf(afterSet, entry.key()));
        findings.countValueSet();
        findings.setReproduction(reproduction);
        findings.checkLines(place.where, *window);
        showCalculations(findings, place, *window,
                         clickEveryTrigger(findings, place, *window, reproduction));
    }
}

void WorkedLines::sweepSliders(Findings& findings, const Place& place) {
    struct Stop {
        probe::ControlName slider;
        int value = 0;
    };
    QString error;
    vb::Form* opened = reopenSeeded(place, place.seed, error);
    if (opened == nullptr) {
        findings.fail(QStringLiteral("%1: %2").arg(place.where, error));
        return;
    }
    QList<Stop> stops;
    for (const vb::Slider* slider : opened->findChildren<vb::Slider*>()) {
        if (!slider->isVisibleTo(opened) || !slider->isEnabled())
            continue;
        const probe::ControlName name{slider->Name(), slider->Index() >= 0
                                                          ? std::optional<int>(slider->Index())
                                                          : std::nullopt};
        for (const int value : {slider->Min(), (slider->Min() + slider->Max()) / 2, slider->Max()})
            stops << Stop{name, value};
    }
    for (const Stop& stop : stops) {
        vb::Form* window = reopenSeeded(place, place.seed, error);
        if (window == nullptr) {
            findings.fail(QStringLiteral("%1: %2").arg(place.where, error));
            return;
        }
        findings.setReproduction(QStringLiteral("korvane-probe %1 --seed %2 --slider %3=%4")
                                     .arg(place.probeArguments)
                                     .arg(place.seed)
                                     .arg(stop.slider.toString())
                                     .arg(stop.value));
        if (!probe::moveSlider(*window, stop.slider, stop.value, error)) {
            findings.fail(QStringLiteral("%1: %2").arg(place.where, error));
            continue;
        }
        session_->takeShownBoxes();
        findings.checkLines(place.where, *window);
    }
}

void WorkedLines::sweepPlace(Findings& findings, const Place& place, vb::Form& opened) {
    session_->takeShownBoxes();
    const QString atDefaults =
        QStringLiteral("korvane-probe %1 --seed %2").arg(place.probeArguments).arg(place.seed);
    findings.setReproduction(atDefaults);
    findings.checkLines(place.where, opened);
    const probe::WindowSnapshot initial = probe::takeSnapshot(opened, place.position);
    startCarrying(initial);
    const QList<sweep::FieldRange> ranges = sweepFields(findings, place, initial.values);
    sweepSliders(findings, place);
    // The action buttons last: a button may leave the window in a state of its own.
    QString error;
    if (vb::Form* window = reopenSeeded(place, place.seed, error)) {
        const QString reproduction =
            atDefaults + carriedArguments(probe::takeSnapshot(*window, place.position));
        showCalculations(findings, place, *window,
                         clickEveryTrigger(findings, place, *window, reproduction));
    } else
        findings.fail(QStringLiteral("%1: %2").arg(place.where, error));
    sweepValueSets(findings, place, ranges);
}

void WorkedLines::topics_data() {
    // A run that only lists the rows (-datatags) skips initTestCase: the table needs a session.
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    const QMap<QString, QList<int>> positionsOf = sweep::builtWindowPositions(*session_);
    if (positionsOf.isEmpty())
        QSKIP("no topic window is built yet");
    sweep::addWindowRows(positionsOf);
}

void WorkedLines::topics() {
    QFETCH(const QList<int>, positions);
    vb::seedRandomForTests(1);
    Findings findings(*known_);
    QSet<QString> places;
    for (const int position : positions) {
        const QString where = QString::number(position);
        places.insert(where);
        const Place place{where, where, position,
                          [this, position](QString& reason) {
                              vb::Form* opened = session_->openPosition(position, reason);
                              session_->takeShownBoxes();
                              return opened;
                          },
                          static_cast<std::uint64_t>(position)};
        // Each place starts from its window as a run of the program first opens it, as its
        // probe commands do: a window left loaded keeps the values entered at another of its
        // sub-topics.
        if (const auto target = contents::dispatchPosition(position))
            session_->registry().unload(target->window.toString());
        session_->takeShownBoxes();
        QString error;
        vb::Form* window = reopenSeeded(place, place.seed, error);
        if (window == nullptr) {
            findings.fail(QStringLiteral("position %1: %2").arg(position).arg(error));
            continue;
        }
        sweepPlace(findings, place, *window);
    }
    findings.report(places);
}

void WorkedLines::calculators_data() {
    const QStringList names = toolboxWindowNames();
    if (names.isEmpty())
        QSKIP("no calculator is built yet");
    sweep::addNameRows(names);
}

void WorkedLines::calculators() {
    QFETCH(const QString, name);
    vb::seedRandomForTests(1);
    Findings findings(*known_);
    QSet<QString> places;
    QString error;
    auto* opened = dynamic_cast<CalculatorWindow*>(session_->openWindow(name, {}, error));
    QVERIFY2(opened != nullptr, qPrintable(error));
    const int options = sweep::calculationCount(*opened);
    for (int option = 0; option < options; ++option) {
        const QString where = name + u'/' + QString::number(option);
        places.insert(where);
        vb::seedRandomForTests(1);
        CalculatorWindow* window = sweep::openCalculator(*session_, name, option, error);
        QVERIFY2(window != nullptr, qPrintable(error));
        const Place place{where, QStringLiteral("--window %1 --option %2").arg(name).arg(option), 0,
                          [this, name, option](QString& reason) -> vb::Form* {
                              return sweep::openCalculator(*session_, name, option, reason);
                          }};
        // A calculator's value fields are its shown value buttons, not a topic's value pairs.
        QList<probe::ValueField> fields;
        const probe::WindowSnapshot initial = probe::takeSnapshot(*window, 0);
        for (const int index : sweep::shownValueButtons(*window))
            fields << probe::ValueField{index, {}, fieldOf(initial, index)};
        startCarrying(initial);
        findings.setReproduction(
            QStringLiteral("korvane-probe %1 --seed 1").arg(place.probeArguments));
        findings.checkLines(where, *window);
        const QList<sweep::FieldRange> ranges = sweepFields(findings, place, fields, oddEntries());
        sweepValueSets(findings, place, ranges);
    }
    findings.report(places);
}

KORVANE_TEST_MAIN(WorkedLines)
#include "tst_worked_lines.moc"
