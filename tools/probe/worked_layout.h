// Reading a picture's printed pieces and lines back into rows of text, with the structure a
// worked line is laid out in: a bar with a term above and below it is a fraction, a radical
// sign with a bar over a term is a root, a smaller piece set up against the one before it is
// an index. Qt Core only: the pieces come from a draw list.
#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace linecheck {

struct LaidText {
    QString text;
    QRectF box;        // in the picture's logical units, top-left and size
    double points = 0; // the font size
};

// The rows from the top down. A fraction reads "{(numerator)/(denominator)}", a root
// "√{term}", an index "^{index}"; pieces of one row are joined by a blank where a gap parts
// them ("I = {(125)/(100)} = 1.25A", "ø = tan^{-1} {(10)/(5)} = 63.43°"), and by "; " where
// they stand far apart, as two columns or two labels of a figure do ("R1; 9k; = 999k"),
// unless the piece before ends on "=" or an operator, or the piece after starts with an
// operator and a blank: the two are then one statement ("16 × 0.717 = 12°" with the result
// set right in a column of its own, "5 - 4.5 = +0.5" with the value in the column before).
QStringList workedRows(const QList<LaidText>& texts, const QList<QLineF>& lines);

} // namespace linecheck
