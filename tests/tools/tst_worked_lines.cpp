// The worked-line sweep: every sub-topic of every built topic window and every calculation of
// every calculator, at its defaults, with each value field at the ends of its range and at a
// few seeded values inside it. Each worked line the pictures print is worked again from its
// printed numbers (tools/probe/worked_line_check.h); each entry must be taken as typed or
// answered with a message, the field then showing the value in force. The faults still found
// are listed per area in tests/tools/known_faults/; a fault not listed fails the sweep, and so
// does a listed one that is no longer found.
#include "contents/contents_dispatch.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "platform/values/vb_error.h"
#include "tests/support/korvane_test_main.h"
#include "tests/tools/known_faults.h"
#include "tests/tools/sweep_rows.h"
#include "toolbox/calculator_window.h"
#include "toolbox/toolbox_windows.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/printed_quantity.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"
#include "tools/probe/worked_line_check.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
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
#ifdef KORVANE_SWEEP_SHORT
    return {{QStringLiteral("0"), QStringLiteral("0")},
            {QStringLiteral("1E30"), huge},
            {QStringLiteral("40000"), QStringLiteral("40000")},
            {QStringLiteral("0.4"), QStringLiteral("0.4"), false, true}};
#else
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
            {QStringLiteral("99999999999"), QStringLiteral("99999999999")}};
#endif
}

#ifdef KORVANE_SWEEP_SHORT
constexpr int RandomValuesPerField = 1;
#else
constexpr int RandomValuesPerField = 2;
#endif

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

// Seeded values inside a field's range: its default stretched or shrunk up to five times,
// the same at every run for the same place and field.
QList<Entry> valuesAround(const QString& defaultText, const QString& place, int index) {
    const std::optional<linecheck::Range> shown = shownNumber(defaultText);
    const double base = shown && shown->face != 0 ? shown->face : 10.0;
    // A seed of the place's own characters: the same on every machine, as qHash is not.
    std::mt19937::result_type seed = static_cast<std::mt19937::result_type>(index);
    for (const QChar c : place)
        seed = seed * 31 + c.unicode();
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> logFactor(std::log(0.2), std::log(5.0));
    QList<Entry> values;
    for (int k = 0; k < RandomValuesPerField; ++k) {
        const QString keys =
            QString::number(base * std::exp(logFactor(generator)), 'g', 4).toUpper();
        values.append({keys, keys});
    }
    return values;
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
            for (const QString& line : probe::workedLines(*picture)) {
                const linecheck::LineCheck check = linecheck::checkWorkedLine(line);
                steps_ += check.stepsChecked;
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

    // Fails the row on faults not listed, listed faults no longer found and steps it could not
    // take.
    void report(const QSet<QString>& places) const {
        qInfo("figures: %d steps, %d entries; %s", steps_, entries_, qPrintable(countsByKind()));
        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(u'\n')));
#ifdef KORVANE_SWEEP_SHORT
        const bool complete = false; // fewer values: a listed fault may not show
#else
        const bool complete = true;
#endif
        const QStringList kinds{QStringLiteral("precision"), QStringLiteral("sign"),
                                QStringLiteral("undefined"), QStringLiteral("entry"),
                                QStringLiteral("residue")};
        sweep::verifyAgainstLists(found_, known_.listedAt(places, kinds), complete);
    }

private:
    void add(const sweep::Fault& fault) {
        if (known_.intended(fault))
            return;
        ++occurrences_[fault.kind];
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
};

bool sampled(int position) {
#ifdef KORVANE_SWEEP_SHORT
    return position % 3 == 0; // the sanitizers slow every key down: a third of the places
#else
    Q_UNUSED(position);
    return true;
#endif
}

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
    // Opens the place again (its values back at their defaults), enters the value and checks
    // the entry and the lines it leaves.
    template <typename Reopen>
    void tryEntry(Findings& findings, const QString& where, int position, int index,
                  const Entry& entry, Reopen reopen);

    std::unique_ptr<probe::WindowSession> session_;
    std::unique_ptr<sweep::KnownFaults> known_;
};

void WorkedLines::initTestCase() {
    sweep::muteRaiseWarnings();
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>();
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

template <typename Reopen>
void WorkedLines::tryEntry(Findings& findings, const QString& where, int position, int index,
                           const Entry& entry, Reopen reopen) {
    QString error;
    vb::Form* window = reopen(error);
    if (window != nullptr && entry.negateOnKeypad) {
        if (!session_->offersKeypadMinus(*window, index))
            return;             // a field that takes no sign at all
        window = reopen(error); // the cancelled dialog leaves nothing behind
    }
    if (window == nullptr) {
        findings.fail(QStringLiteral("%1: %2").arg(where, error));
        return;
    }
    const probe::WindowSnapshot before = probe::takeSnapshot(*window, position);
    const bool entered = entry.negateOnKeypad
                             ? session_->enterNegatedValue(*window, index, entry.keys, error)
                             : session_->enterValue(*window, index, entry.keys, {}, error);
    if (!entered) {
        findings.fail(QStringLiteral("%1 field %2: %3").arg(where).arg(index).arg(error));
        return;
    }
    const QList<probe::ShownBox> boxes = session_->takeShownBoxes();
    const probe::WindowSnapshot after = probe::takeSnapshot(*window, position);
    findings.checkEntry(where, entry, index, before, after, boxes, session_->lastEntryCommitted());
    findings.checkLines(where, *window);
}

void WorkedLines::topics_data() {
    // A run that only lists the rows (-datatags) skips initTestCase: the table needs a session.
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>();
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
        if (!sampled(position))
            continue;
        QString error;
        vb::Form* window = session_->openPosition(position, error);
        if (window == nullptr) {
            findings.fail(QStringLiteral("position %1: %2").arg(position).arg(error));
            continue;
        }
        session_->takeShownBoxes();
        findings.checkLines(where, *window);
        const probe::WindowSnapshot initial = probe::takeSnapshot(*window, position);
        const auto reopen = [&](QString& reason) {
            vb::Form* opened = session_->openPosition(position, reason);
            session_->takeShownBoxes();
            return opened;
        };
        for (const probe::ValueField& field : initial.values) {
            QList<Entry> entries = rangeEntries();
            entries << valuesAround(field.field, where, field.index);
            for (const Entry& entry : entries)
                tryEntry(findings, where, position, field.index, entry, reopen);
        }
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
        CalculatorWindow* window = sweep::openCalculator(*session_, name, option, error);
        QVERIFY2(window != nullptr, qPrintable(error));
        findings.checkLines(where, *window);
        const probe::WindowSnapshot initial = probe::takeSnapshot(*window, 0);
        const auto reopen = [&](QString& reason) -> vb::Form* {
            return sweep::openCalculator(*session_, name, option, reason);
        };
        for (const int index : sweep::shownValueButtons(*window)) {
            QList<Entry> entries = rangeEntries();
            entries << valuesAround(fieldOf(initial, index), where, index);
            for (const Entry& entry : entries)
                tryEntry(findings, where, 0, index, entry, reopen);
        }
    }
    findings.report(places);
}

KORVANE_TEST_MAIN(WorkedLines)
#include "tst_worked_lines.moc"
