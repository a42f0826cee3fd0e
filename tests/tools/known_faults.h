// The faults the sweeps' checks still find, listed one a line in a file for each area of the
// program, and the short list of intended exceptions. A check fails on a fault not listed and
// on a listed fault that no longer occurs, so that a list only shrinks as faults are mended.
//
// A line of a list reads WHERE, KIND and TEXT parted by tabs; "#" starts a comment line:
//   52	precision	V = 0.003 × 7300 = 25
//   TB_Heatsink/2	sign	P = (25 - 145)/20.2 = 5.94W
// WHERE is a contents position, or a calculator and its calculation; KIND one of "precision",
// "sign", "undefined", "entry", "line over text" (any stroke: a line, a box's side, the outline
// of a circle or an arc); TEXT the printed line (for an entry, what the entry did; for a stroke
// over a text, the text and its picture), as the check reports it. A listed line stands for every
// line of its shape at that place: the same text with other numbers ("V = 0.003 × 7300 = 25" lists
// "V = 0.002 × 4800 = 10" too), so that each fault is listed once, whatever values show it.
#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace sweep {

struct Fault {
    QString where;
    QString kind;
    QString text;

    QString line() const { return where + u'\t' + kind + u'\t' + text; }
    // The place, the kind and the text with its numbers left out: what a list line matches.
    QString shape() const;
};

// Faults by their shape, each with the first text found of that shape.
using Faults = QHash<QString, Fault>;
void addFault(Faults& faults, const Fault& fault);

// The areas, each with its list file and the windows (or calculators) it holds.
struct Area {
    QString file; // "electrical-1.txt"
    QStringList windows;
};
const QList<Area>& areas();
// The list file of the area that holds the window; "editors-other.txt" for any other.
QString areaFileOf(const QString& window);

class KnownFaults {
public:
    // Reads every area's list and the intended exceptions from the folder.
    explicit KnownFaults(const QString& folder);

    // Whether the fault is an intended exception (its WHERE a position or a window's name, its
    // TEXT a regular expression).
    bool intended(const Fault& fault) const;
    // The listed faults of these places and kinds.
    Faults listedAt(const QSet<QString>& places, const QStringList& kinds) const;
    // Lines that do not read as WHERE, KIND, TEXT.
    QStringList unreadable() const { return unreadable_; }

private:
    struct Exception {
        Fault fault;
        QRegularExpression text; // the whole text must match
    };

    Faults listed_;
    QList<Exception> intended_;
    QStringList unreadable_;
};

// The findings of a row against the lists: each fault found and not listed, and each listed
// fault no longer found, one a line as "FILE: WHERE<tab>KIND<tab>TEXT" after a line that says
// which. Empty when they agree.
QStringList compareWithLists(const Faults& found, const Faults& listed);

// Fails the current test when the lists and the findings differ, first writing every
// differing line on its own (a failure message is cut short).
void verifyAgainstLists(const Faults& found, const Faults& listed);

} // namespace sweep
