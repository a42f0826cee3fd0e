// The per-area lists of faults still found, and the intended exceptions.
#include "tests/tools/known_faults.h"

#include "contents/contents_dispatch.h"
#include "toolbox/toolbox_windows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <algorithm>

namespace sweep {

// The key under which faults count as the same: each number in the text becomes "#", so "width
// 12.5 over 3E-4" and "width 9 over 2" share a shape. A minus sign is not part of the number and
// stays. Place and kind are kept as they are, digits included.
QString Fault::shape() const {
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?(?:E[+-]?\\d+)?"));
    QString numbersLeftOut = text;
    numbersLeftOut.replace(number, QStringLiteral("#"));
    return where + u'\t' + kind + u'\t' + numbersLeftOut;
}

// The first fault of a shape is kept with its own numbers; later ones of the same shape are
// dropped.
void addFault(Faults& faults, const Fault& fault) {
    // A list line is one line: a message's line breaks and tabs become blanks.
    Fault oneLine = fault;
    // This comes before shape(), so that a text with line breaks gets the same key as its one-line
    // form read back from a list.
    oneLine.text = fault.text.simplified();
    const QString shape = oneLine.shape();
    if (!faults.contains(shape))
        faults.insert(shape, oneLine);
}

namespace {

// Turns each class name in the included windows.def files into a string with a comma after it, so
// that an include can stand inside a braced list. The comma after the last name is allowed there.
#define KORVANE_TOPIC_WINDOW(ClassName) QStringLiteral(#ClassName),

QStringList electricalOne() {
    return {
#include "topics/ac_quantities/windows.def"
#include "topics/dc_analysis/windows.def"
#include "topics/electrical_fundamentals/windows.def"
#include "topics/reactive/windows.def"
    };
}

QStringList electricalTwo() {
    return {
#include "topics/electromagnetism/windows.def"
#include "topics/power_supplies/windows.def"
#include "topics/semiconductor_devices/windows.def"
#include "topics/transistor_circuits/windows.def"
    };
}

QStringList mechanics() {
    return {
#include "topics/mensuration/windows.def"
#include "topics/motion_machines_optics/windows.def"
#include "topics/statistics_finance/windows.def"
    };
}

QStringList mathematics() {
    return {
#include "topics/algebra/windows.def"
#include "topics/arithmetic/windows.def"
#include "topics/graphs/windows.def"
#include "topics/numbers/windows.def"
#include "topics/triangles/windows.def"
    };
}

#undef KORVANE_TOPIC_WINDOW

// The fallback for windows no other area claims. Its own window list is empty, so areaFileOf
// reaches it only after the loop finds nothing.
const QString OtherAreas = QStringLiteral("editors-other.txt");
const QString IntendedFile = QStringLiteral("intended.txt");

// The window a WHERE names: a position's window, or the calculator before its "/".
QString windowOf(const QString& where) {
    // A WHERE that reads as a whole number is a position. One that leads to no window gives an
    // empty name, which falls to OtherAreas.
    bool isPosition = false;
    const int position = where.toInt(&isPosition);
    if (isPosition) {
        const auto target = contents::dispatchPosition(position);
        return target ? target->window.toString() : QString();
    }
    // "TB_Diff/2" gives "TB_Diff"; a name without a slash comes back whole.
    return where.section(u'/', 0, 0);
}

// Wants exactly three parts between tabs, the first two not empty. The text may be empty, but a
// tab inside it makes a fourth part and the line is refused.
std::optional<Fault> readFault(const QString& line) {
    const QStringList parts = line.split(u'\t');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty())
        return std::nullopt;
    return Fault{parts[0], parts[1], parts[2]};
}

// The fault lines of a file, comments and blank lines left out.
QStringList faultLines(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads like an empty one, with no error reported.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Only a "#" in the first column marks a comment; an indented one is returned as a fault
        // line.
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines << line;
    }
    return lines;
}

} // namespace

const QList<Area>& areas() {
    static const QList<Area> list{
        {QStringLiteral("electrical-1.txt"), electricalOne()},
        {QStringLiteral("electrical-2.txt"), electricalTwo()},
        {QStringLiteral("mechanics.txt"), mechanics()},
        {QStringLiteral("mathematics.txt"), mathematics()},
        {QStringLiteral("toolbox.txt"), toolboxWindowNames()},
        {OtherAreas, {}},
    };
    return list;
}

QString areaFileOf(const QString& window) {
    // The first area that holds the window wins, so the order in areas() decides if a name is in
    // two of them.
    for (const Area& area : areas()) {
        if (area.windows.contains(window))
            return area.file;
    }
    return OtherAreas;
}

KnownFaults::KnownFaults(const QString& folder) {
    const QDir dir(folder);
    for (const Area& area : areas()) {
        for (const QString& line : faultLines(dir.filePath(area.file))) {
            const auto fault = readFault(line);
            // A well-formed line in the wrong area's file is treated as unreadable too, so each
            // fault has one file where it may stand.
            if (fault && areaFileOf(windowOf(fault->where)) == area.file)
                addFault(listed_, *fault);
            else
                unreadable_ << area.file + QStringLiteral(": ") + line;
        }
    }
    for (const QString& line : faultLines(dir.filePath(IntendedFile))) {
        // The text of an intended exception is a regular expression and must match the whole
        // message. The group keeps the anchors around every alternative: without it, "a|b" would
        // accept anything starting with "a".
        if (const auto fault = readFault(line))
            intended_.append({*fault, QRegularExpression(QStringLiteral("^(?:") + fault->text +
                                                         QStringLiteral(")$"))});
        else
            unreadable_ << IntendedFile + QStringLiteral(": ") + line;
    }
}

// An exception may name the exact place or the whole window, which then covers all of its places.
// The text is matched with its numbers, not as a shape.
bool KnownFaults::intended(const Fault& fault) const {
    return std::any_of(intended_.begin(), intended_.end(), [&](const Exception& exception) {
        const bool place =
            exception.fault.where == fault.where || exception.fault.where == windowOf(fault.where);
        return place && exception.fault.kind == fault.kind &&
               exception.text.match(fault.text).hasMatch();
    });
}

// Cuts the list down to the given places and kinds, so that a partial run does not report the rest
// as mended.
Faults KnownFaults::listedAt(const QSet<QString>& places, const QStringList& kinds) const {
    Faults faults;
    for (auto fault = listed_.cbegin(); fault != listed_.cend(); ++fault) {
        if (places.contains(fault->where) && kinds.contains(fault->kind))
            faults.insert(fault.key(), fault.value());
    }
    return faults;
}

// Compares by key, that is by shape, so a listed fault whose numbers alone have changed is neither
// added nor mended.
QStringList compareWithLists(const Faults& found, const Faults& listed) {
    QStringList added;
    for (auto fault = found.cbegin(); fault != found.cend(); ++fault) {
        if (!listed.contains(fault.key()))
            added << areaFileOf(windowOf(fault->where)) + QStringLiteral(": ") + fault->line();
    }
    QStringList mended;
    for (auto fault = listed.cbegin(); fault != listed.cend(); ++fault) {
        if (!found.contains(fault.key()))
            mended << areaFileOf(windowOf(fault->where)) + QStringLiteral(": ") + fault->line();
    }
    // Each line starts with its list file's name, so sorting groups the report by file.
    added.sort();
    mended.sort();
    QStringList report;
    if (!added.isEmpty())
        report << QStringLiteral("%1 fault(s) not listed (mend them, or list an intended "
                                 "exception with its reason):")
                      .arg(added.size())
               << added;
    if (!mended.isEmpty())
        report << QStringLiteral("%1 listed fault(s) no longer found (delete their lines):")
                      .arg(mended.size())
               << mended;
    return report;
}

// Prints the differences first, since the failure message itself is fixed. QVERIFY2 returns from
// this function only, so a caller's later lines still run.
void verifyAgainstLists(const Faults& found, const Faults& listed) {
    const QStringList differences = compareWithLists(found, listed);
    for (const QString& line : differences)
        qInfo("%s", qPrintable(line));
    QVERIFY2(differences.isEmpty(),
             "the faults found differ from the lists in known_faults/ (the lines above)");
}

} // namespace sweep
