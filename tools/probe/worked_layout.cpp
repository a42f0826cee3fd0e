// Printed pieces and lines read back into worked rows.
#include "tools/probe/worked_layout.h"

#include "tools/probe/worked_line_check.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

namespace linecheck {

namespace {

// How near two ends must be to meet, in logical units.
constexpr double EndsMeet = 1.5;

// Pieces at one height this many text heights apart are two texts side by side (two columns,
// two labels of a figure), not one line: they are parted as two statements.
constexpr double ColumnGap = 2.5;

struct Item {
    QString text;
    QRectF box;
    double points = 0;
    bool used = false;
    bool alone = false; // a row of its own: matrices read whole, whose box spans several rows
};

bool horizontal(const QLineF& line) {
    return std::fabs(line.dy()) < 0.01 && std::fabs(line.dx()) > 2;
}

double leftOf(const QLineF& line) {
    return std::min(line.x1(), line.x2());
}
double rightOf(const QLineF& line) {
    return std::max(line.x1(), line.x2());
}

bool isBinaryOperator(QChar c) {
    return QStringLiteral("+-−×÷/").contains(c);
}

// Whether two pieces far apart on a row are still one statement: a piece that ends on "=" or
// on an operator waits for what follows it ("16 × 0.717 =" and a result set right in its own
// column, "65 +" and a running total), and a piece that starts with an operator and a blank
// ("- 4.5 =") works on the operand before it, unless that piece is a statement of its own
// ("... + 1 = 7" and a note "× 12 = 6" beside it). A signed number ("-2.5") starts a piece of
// its own.
bool continuesAcross(const Item& previous, const Item& item) {
    const QString& before = previous.text;
    const QString& after = item.text;
    const bool awaits = before.endsWith(u'=') || isBinaryOperator(before.back());
    const bool works = isBinaryOperator(after.front()) &&
                       (after.size() == 1 || after.at(1) == u' ') && !before.contains(u'=');
    return awaits || works;
}

// A number set right of a fraction, within two of its own heights, and level with its numerator
// is the fraction's index, the way "(Vcc / (2 × √2))²" is drawn with a "2" of the line's size.
bool indexOfFraction(const Item& fraction, const Item& item, double gap) {
    static const QRegularExpression shortNumber(QStringLiteral("^\\d{1,2}$"));
    const bool isFraction = fraction.text.startsWith(QStringLiteral("{(")) &&
                            fraction.text.endsWith(QStringLiteral(")}"));
    const bool level =
        item.box.center().y() < fraction.box.center().y() - 0.15 * fraction.box.height();
    return isFraction && shortNumber.match(item.text).hasMatch() && gap >= -EndsMeet &&
           gap <= 2 * item.box.height() && level;
}

// The pieces of a row joined left to right: a smaller piece set up against the one before it
// is its index; pieces parted by a gap are parted by a blank, and pieces far apart by "; "
// unless they are one statement (`oneStatement`: the steps of a chain, each set in its column).
QString rowText(std::vector<const Item*> items, bool oneStatement = false) {
    std::sort(items.begin(), items.end(),
              [](const Item* a, const Item* b) { return a->box.left() < b->box.left(); });
    QString text;
    const Item* previous = nullptr;
    for (const Item* item : items) {
        if (previous == nullptr) {
            text = item->text;
            previous = item;
            continue;
        }
        const double gap = item->box.left() - previous->box.right();
        const bool against = std::fabs(gap) <= EndsMeet;
        const bool smaller = item->points > 0 && item->points < previous->points - 0.1;
        const bool raised = item->box.top() < previous->box.top() - 0.1 * previous->box.height();
        if ((against && smaller && raised) || indexOfFraction(*previous, *item, gap))
            text += QStringLiteral("^{") + item->text + u'}';
        else if (!oneStatement && gap > ColumnGap * item->box.height() &&
                 !continuesAcross(*previous, *item))
            text += QStringLiteral("; ") + item->text;
        else if (gap > std::max(EndsMeet, 0.15 * item->box.height()))
            text += u' ' + item->text;
        else
            text += item->text;
        previous = item;
    }
    return text;
}

QRectF unitedBoxes(const std::vector<const Item*>& items) {
    QRectF box = items.front()->box;
    for (const Item* item : items)
        box = box.united(item->box);
    return box;
}

// The nearest row of pieces on one side of a bar, within its span.
std::vector<Item*> termBeside(std::vector<Item>& items, const QLineF& bar, bool above) {
    const double y = bar.y1();
    const double left = leftOf(bar) - EndsMeet;
    const double right = rightOf(bar) + EndsMeet;
    std::vector<Item*> near;
    for (Item& item : items) {
        if (item.used)
            continue;
        const double centre = item.box.center().x();
        if (centre < left || centre > right)
            continue;
        const double h = item.box.height();
        // A term's box holds the line's leading and may cross the bar; its middle is on the
        // term's side, and its near edge within a line's height of the bar.
        const double middle = item.box.center().y();
        const bool placed = above ? middle < y && item.box.bottom() >= y - h
                                  : middle > y && item.box.top() <= y + h;
        if (placed)
            near.push_back(&item);
    }
    if (near.empty())
        return near;
    // The row nearest the bar.
    const Item* nearest = *std::min_element(near.begin(), near.end(), [&](Item* a, Item* b) {
        const double da = above ? y - a->box.bottom() : a->box.top() - y;
        const double db = above ? y - b->box.bottom() : b->box.top() - y;
        return da < db;
    });
    std::vector<Item*> row;
    for (Item* item : near) {
        const double shared = std::min(item->box.bottom(), nearest->box.bottom()) -
                              std::max(item->box.top(), nearest->box.top());
        if (shared > 0.3 * std::min(item->box.height(), nearest->box.height()))
            row.push_back(item);
    }
    return row;
}

double rowWidth(const std::vector<Item*>& row) {
    double left = row.front()->box.left();
    double right = row.front()->box.right();
    for (const Item* item : row) {
        left = std::min(left, item->box.left());
        right = std::max(right, item->box.right());
    }
    return right - left;
}

std::vector<const Item*> asConst(const std::vector<Item*>& row) {
    return {row.begin(), row.end()};
}

// A bar with a term close above and below, as long as the wider term: a fraction.
bool takeFraction(std::vector<Item>& items, const QLineF& bar) {
    std::vector<Item*> numerator = termBeside(items, bar, true);
    std::vector<Item*> denominator = termBeside(items, bar, false);
    if (numerator.empty() || denominator.empty())
        return false;
    const double wider = std::max(rowWidth(numerator), rowWidth(denominator));
    const double length = bar.length();
    if (length > 1.3 * wider + 6 || length < 0.6 * wider - 4)
        return false;
    Item fraction;
    fraction.text = QStringLiteral("{(") + rowText(asConst(numerator)) + QStringLiteral(")/(") +
                    rowText(asConst(denominator)) + QStringLiteral(")}");
    std::vector<const Item*> parts = asConst(numerator);
    parts.insert(parts.end(), denominator.begin(), denominator.end());
    fraction.box = unitedBoxes(parts);
    fraction.box.setLeft(std::min(fraction.box.left(), leftOf(bar)));
    fraction.box.setRight(std::max(fraction.box.right(), rightOf(bar)));
    fraction.points = numerator.front()->points;
    for (Item* item : numerator)
        item->used = true;
    for (Item* item : denominator)
        item->used = true;
    items.push_back(fraction);
    return true;
}

// A radical: a stroke rising to the left end of a bar. Its term is what stands under the bar.
struct Radical {
    QLineF bar;
    double strokeLeft = 0;
    double strokeBottom = 0;
};

std::vector<Radical> radicalsAmong(const QList<QLineF>& lines) {
    std::vector<Radical> radicals;
    for (const QLineF& bar : lines) {
        if (!horizontal(bar))
            continue;
        const QPointF barLeft = bar.x1() < bar.x2() ? bar.p1() : bar.p2();
        for (const QLineF& stroke : lines) {
            if (horizontal(stroke) || std::fabs(stroke.dx()) < 0.5)
                continue;
            const QPointF top = stroke.y1() < stroke.y2() ? stroke.p1() : stroke.p2();
            const QPointF bottom = stroke.y1() < stroke.y2() ? stroke.p2() : stroke.p1();
            if (QLineF(top, barLeft).length() <= EndsMeet && bottom.x() < top.x()) {
                radicals.push_back({bar, std::min(bottom.x(), top.x()), bottom.y()});
                break;
            }
        }
    }
    return radicals;
}

bool isRadicalBar(const std::vector<Radical>& radicals, const QLineF& line) {
    return std::any_of(radicals.begin(), radicals.end(),
                       [&](const Radical& radical) { return radical.bar == line; });
}

void takeRadical(std::vector<Item>& items, const Radical& radical) {
    std::vector<Item*> term;
    const double y = radical.bar.y1();
    for (Item& item : items) {
        if (item.used)
            continue;
        const QPointF centre = item.box.center();
        if (centre.x() >= leftOf(radical.bar) && centre.x() <= rightOf(radical.bar) &&
            centre.y() > y && centre.y() < radical.strokeBottom + EndsMeet)
            term.push_back(&item);
    }
    if (term.empty())
        return;
    Item root;
    root.text = QStringLiteral("√{") + rowText(asConst(term)) + u'}';
    root.box = unitedBoxes(asConst(term));
    root.box.setLeft(radical.strokeLeft);
    root.box.setTop(std::min(root.box.top(), y));
    root.points = term.front()->points;
    for (Item* item : term)
        item->used = true;
    items.push_back(root);
}

// Whether an upright line crosses a horizontal one, away from both its ends: a table's rule
// under its headings, crossed by the lines between its columns, is no fraction bar.
bool crossedByAnUpright(const QLineF& bar, const QList<QLineF>& lines) {
    const double y = bar.y1();
    return std::any_of(lines.begin(), lines.end(), [&](const QLineF& line) {
        const bool upright = std::fabs(line.dx()) < 0.01 && std::fabs(line.dy()) > 2;
        const double x = line.x1();
        const double top = std::min(line.y1(), line.y2());
        const double bottom = std::max(line.y1(), line.y2());
        return upright && x > leftOf(bar) + EndsMeet && x < rightOf(bar) - EndsMeet &&
               top < y - EndsMeet && bottom > y + EndsMeet;
    });
}

// How far under a fraction's bar a radical's bar may run and still be the root of that
// fraction's denominator, in logical units.
constexpr double DenominatorRootGap = 6;

// A radical whose bar runs just under a fraction's bar is the root of that fraction's
// denominator ("a/√b"): it is read before the fraction, so that the numerator stays outside
// the root.
bool inDenominator(const Radical& radical, const std::vector<QLineF>& bars) {
    const double y = radical.bar.y1();
    return std::any_of(bars.begin(), bars.end(), [&](const QLineF& bar) {
        const bool overlaps =
            leftOf(bar) <= rightOf(radical.bar) && rightOf(bar) >= leftOf(radical.bar);
        return overlaps && y > bar.y1() && y - bar.y1() <= DenominatorRootGap;
    });
}

// The smallest set that holds `index` among sets joined by shared rows.
int rootOf(std::vector<int>& parent, int index) {
    while (parent[static_cast<std::size_t>(index)] != index)
        index = parent[static_cast<std::size_t>(index)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(index)])];
    return index;
}

bool sameRow(const Item& a, const Item& b) {
    const double height = std::min(a.box.height(), b.box.height());
    const double shared =
        std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
    return shared > 0.3 * height;
}

// ---- matrices ----
//
// A matrix is drawn as a grid of numbers between brackets, a piece to a row ("0 2") or a piece
// to a place ("16"), and an operator stands alone between two grids, level with their middle:
//
//     ( 0 2 )     ( 6 7 4 )     ( 16 10  6 )
//     ( 5 6 )  ×  ( 8 5 3 )  =  ( 78 65 38 )
//     ( 1 3 )                   ( 30 22 13 )
//
// Grids of different heights have their rows at heights of their own, so read row by row the
// line would run their rows together. A chain of grids joined by operators with an "=" among
// them is read as one statement instead, a row of its own, each grid in brackets with its rows
// parted by ";": "[0 2; 5 6; 1 3] × [6 7 4; 8 5 3] = [16 10 6; 78 65 38; 30 22 13]". A table's
// rule under its headings is crossed by the lines between its columns, so it is not read as a
// fraction bar, and tables added place by place are read the same way.

// How far apart two places of a grid's row may stand, and an operator from a grid beside it,
// in text heights.
constexpr double MatrixColumnGap = 4;
constexpr double MatrixOperatorGap = 6;
// How far under a grid's row its next row may start, in text heights.
constexpr double MatrixRowGap = 1.5;

bool isMatrixOperator(const Item& item) {
    static const QStringList signs{QStringLiteral("×"), QStringLiteral("+"), QStringLiteral("-"),
                                   QStringLiteral("−"), QStringLiteral("=")};
    return signs.contains(item.text);
}

// The numbers of a piece of a grid, blanks between them, each plain, signed ("+125", "-75") or
// a bracketed negative ("(-4)"); nothing when the piece holds anything else.
std::optional<QStringList> gridNumbers(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^(?:[-+]?\\d+(?:\\.\\d+)?|\\(-\\d+(?:\\.\\d+)?\\))$"));
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    for (const QString& part : parts) {
        if (!number.match(part).hasMatch())
            return std::nullopt;
    }
    return parts;
}

double horizontalOverlap(const Item& a, const Item& b) {
    return std::min(a.box.right(), b.box.right()) - std::max(a.box.left(), b.box.left());
}

// Whether an operator stands between two pieces and level with them: they are then places of
// two grids, not of one.
bool operatorBetween(const std::vector<Item*>& operators, const Item& a, const Item& b) {
    const double left = std::min(a.box.right(), b.box.right());
    const double right = std::max(a.box.left(), b.box.left());
    const double top = std::min(a.box.top(), b.box.top());
    const double bottom = std::max(a.box.bottom(), b.box.bottom());
    return std::any_of(operators.begin(), operators.end(), [&](const Item* op) {
        const QPointF centre = op->box.center();
        return centre.x() > left && centre.x() < right && op->box.bottom() > top &&
               op->box.top() < bottom;
    });
}

// Whether two pieces of numbers are of one grid: near each other in a row, or one under the
// other in a column.
bool sameGrid(const Item& a, const Item& b, const std::vector<Item*>& operators) {
    const double height = std::min(a.box.height(), b.box.height());
    if (sameRow(a, b)) {
        const double gap =
            std::max(a.box.left(), b.box.left()) - std::min(a.box.right(), b.box.right());
        return gap <= MatrixColumnGap * height && !operatorBetween(operators, a, b);
    }
    const double gap =
        std::max(a.box.top(), b.box.top()) - std::min(a.box.bottom(), b.box.bottom());
    return horizontalOverlap(a, b) > 0 && gap <= MatrixRowGap * height;
}

struct Grid {
    std::vector<std::size_t> pieces; // indices into the items
    QRectF box;
    QString text; // "[0 2; 5 6; 1 3]"
};

// The grid the pieces make: two rows or more, each of as many numbers as the first.
std::optional<Grid> gridOf(const std::vector<Item>& items, std::vector<std::size_t> pieces) {
    std::sort(pieces.begin(), pieces.end(), [&](std::size_t a, std::size_t b) {
        return items[a].box.top() < items[b].box.top();
    });
    std::vector<std::vector<const Item*>> rows;
    for (const std::size_t index : pieces) {
        const Item& item = items[index];
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& members) {
            return sameRow(*members.front(), item);
        });
        if (row == rows.end())
            rows.push_back({&item});
        else
            row->push_back(&item);
    }
    if (rows.size() < 2)
        return std::nullopt;
    QStringList rowTexts;
    qsizetype columns = -1;
    for (std::vector<const Item*>& row : rows) {
        std::sort(row.begin(), row.end(),
                  [](const Item* a, const Item* b) { return a->box.left() < b->box.left(); });
        QStringList numbers;
        for (const Item* item : row)
            numbers << gridNumbers(item->text).value_or(QStringList{});
        if (columns >= 0 && numbers.size() != columns)
            return std::nullopt;
        columns = numbers.size();
        rowTexts << numbers.join(u' ');
    }
    Grid grid;
    grid.pieces = pieces;
    grid.box = items[pieces.front()].box;
    for (const std::size_t index : pieces)
        grid.box = grid.box.united(items[index].box);
    grid.text = u'[' + rowTexts.join(QStringLiteral("; ")) + u']';
    return grid;
}

// The grids among the pieces not yet read.
std::vector<Grid> gridsAmong(const std::vector<Item>& items, const std::vector<Item*>& operators) {
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].used && gridNumbers(items[i].text))
            numbers.push_back(i);
    }
    std::vector<int> parent(numbers.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (sameGrid(items[numbers[i]], items[numbers[j]], operators))
                parent[static_cast<std::size_t>(rootOf(parent, static_cast<int>(i)))] =
                    rootOf(parent, static_cast<int>(j));
        }
    }
    std::map<int, std::vector<std::size_t>> sets;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        sets[rootOf(parent, static_cast<int>(i))].push_back(numbers[i]);
    std::vector<Grid> grids;
    for (auto& [root, pieces] : sets) {
        if (std::optional<Grid> grid = gridOf(items, pieces))
            grids.push_back(std::move(*grid));
    }
    return grids;
}

// The grid nearest an operator on one side of it, level with it.
std::optional<std::size_t> gridBeside(const std::vector<Grid>& grids, const Item& op, bool left) {
    std::optional<std::size_t> nearest;
    double nearestGap = MatrixOperatorGap * op.box.height();
    const double middle = op.box.center().y();
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const QRectF& box = grids[g].box;
        const double gap = left ? op.box.left() - box.right() : box.left() - op.box.right();
        if (middle < box.top() || middle > box.bottom() || gap < -EndsMeet || gap > nearestGap)
            continue;
        nearest = g;
        nearestGap = gap;
    }
    return nearest;
}

// How many operators stand between two grids, level with both. Two matrices have one; the
// columns of a table worked row by row ("8.00 - 6.17 = 1.83" on each row) have one on each row.
std::size_t operatorsBetween(const std::vector<Item*>& operators, const Grid& left,
                             const Grid& right) {
    const double top = std::max(left.box.top(), right.box.top());
    const double bottom = std::min(left.box.bottom(), right.box.bottom());
    return static_cast<std::size_t>(
        std::count_if(operators.begin(), operators.end(), [&](const Item* op) {
            const QPointF centre = op->box.center();
            return centre.x() > left.box.right() && centre.x() < right.box.left() &&
                   centre.y() >= top && centre.y() <= bottom;
        }));
}

// Chains of grids joined by operators with an "=" among them, each read as one piece.
void takeMatrices(std::vector<Item>& items) {
    std::vector<Item*> operators;
    for (Item& item : items) {
        if (!item.used && isMatrixOperator(item))
            operators.push_back(&item);
    }
    if (operators.empty())
        return;
    const std::vector<Grid> grids = gridsAmong(items, operators);
    // The operator after each grid and the grid after that operator.
    std::vector<std::optional<std::pair<Item*, std::size_t>>> after(grids.size());
    std::vector<bool> follows(grids.size(), false);
    for (Item* op : operators) {
        const std::optional<std::size_t> left = gridBeside(grids, *op, true);
        const std::optional<std::size_t> right = gridBeside(grids, *op, false);
        if (!left || !right || *left == *right ||
            operatorsBetween(operators, grids[*left], grids[*right]) != 1)
            continue;
        auto& link = after[*left];
        if (link && link->first->box.left() < op->box.left())
            continue;
        link = std::make_pair(op, *right);
    }
    for (const auto& link : after) {
        if (link)
            follows[link->second] = true;
    }
    std::vector<Item> statements;
    for (std::size_t head = 0; head < grids.size(); ++head) {
        if (follows[head] || !after[head])
            continue;
        Item statement;
        statement.text = grids[head].text;
        statement.box = grids[head].box;
        statement.points = items[grids[head].pieces.front()].points;
        statement.alone = true;
        std::vector<std::size_t> pieces = grids[head].pieces;
        std::vector<Item*> joining;
        bool equated = false;
        std::size_t visited = 0;
        for (std::size_t g = head; after[g] && visited < grids.size(); ++visited) {
            const auto& [op, next] = *after[g];
            statement.text += u' ' + op->text + u' ' + grids[next].text;
            statement.box = statement.box.united(grids[next].box);
            pieces.insert(pieces.end(), grids[next].pieces.begin(), grids[next].pieces.end());
            joining.push_back(op);
            equated = equated || op->text == QStringLiteral("=");
            g = next;
        }
        if (!equated)
            continue;
        for (const std::size_t index : pieces)
            items[index].used = true;
        for (Item* op : joining)
            op->used = true;
        statements.push_back(statement);
    }
    items.insert(items.end(), statements.begin(), statements.end());
}

// ---- steps written one under the other ----
//
// Algebra works an expression down the page: the expression in letters at the head, each step
// under it starting with "=", and the step's values written in beside it in a column of their
// own; the last row is the value:
//
//     8a(a + c) + 5c(a - c)      = 8 × 5 × (5 + 3) + 5 × 3 × (5 - 3)
//     = 8a² + 13ca - 5c²         = 8 × 5 × 5 + 13 × 3 × 5 - 5 × 3 × 3
//     = 350
//
// That is one statement, read row after row: "8a(a + c) + 5c(a - c) = 8 × 5 × (5 + 3) + ... =
// 8a² + 13ca - 5c² = 8 × 5 × 5 + ... = 350". A row joins a chain only as a step of it: its first
// piece starts with "=" at the x where the letters' form at the chain's head starts, and the
// chain's last piece in that column is the nearest piece above it, a few lines up at most. A
// row starting "=" under a label, a table's row or a value that heads no chain in letters stands
// alone. One shape more: the values of a step in letters that has none beside it may stand on
// the next row alone, set right of the column where the line is too long for two columns; they
// are that step's values.

// How many line heights may part two rows of one chain.
constexpr double ChainRowGap = 4;

struct Row {
    std::vector<const Item*> items; // left to right
};

bool startsAStep(const Item& item) {
    return item.text.startsWith(u'=');
}

bool overlapAcross(const Item& a, const Item& b) {
    return std::min(a.box.right(), b.box.right()) - std::max(a.box.left(), b.box.left()) > EndsMeet;
}

// The end of the statement that starts at the row's first piece: each next piece set close to
// the one before, continuing it, or a step of its own in the next column.
std::size_t statementEnd(const Row& row) {
    std::size_t end = 1;
    while (end < row.items.size()) {
        const Item& previous = *row.items[end - 1];
        const Item& item = *row.items[end];
        const double gap = item.box.left() - previous.box.right();
        if (gap > ColumnGap * item.box.height() && !continuesAcross(previous, item) &&
            !startsAStep(item))
            break;
        ++end;
    }
    return end;
}

struct Chain {
    std::size_t headRow = 0;
    std::size_t headEnd = 0;           // the head row's pieces that the chain holds
    const Item* columnPiece = nullptr; // the chain's last piece in its column
    const Item* lastPiece = nullptr;   // the chain's last piece
    QString text;
    bool joined = false;
};

QString statementText(const Row& row, std::size_t end) {
    return rowText({row.items.begin(), row.items.begin() + static_cast<std::ptrdiff_t>(end)}, true);
}

// The pieces of the nearest row above `row` that stand over its first piece.
std::vector<const Item*> piecesAbove(const std::vector<Row>& rows, std::size_t row) {
    const Item& first = *rows[row].items.front();
    for (std::size_t k = row; k-- > 0;) {
        std::vector<const Item*> over;
        for (const Item* item : rows[k].items) {
            if (overlapAcross(*item, first))
                over.push_back(item);
        }
        if (!over.empty())
            return over;
    }
    return {};
}

bool near(const Item& above, const Item& below) {
    return below.box.top() - above.box.bottom() <= ChainRowGap * below.box.height();
}

// How far right of a step's values the rest of them may start on the next row, in text heights.
constexpr double RestOfValuesIndent = 3;

// Whether a piece starts with an operator and a blank: it works on what stands before it.
bool startsWithASign(const Item& item) {
    const QString& text = item.text;
    return text.size() > 2 && text.at(1) == u' ' && isBinaryOperator(text.front());
}

// Joins row `r` to a chain it continues, if any; the pieces it gave the chain.
std::size_t joinToChain(std::vector<Chain>& chains, const std::vector<Row>& rows, std::size_t r) {
    const Row& row = rows[r];
    const Item& first = *row.items.front();
    const std::vector<const Item*> above = piecesAbove(rows, r);
    const auto isAbove = [&](const Item* item) {
        return std::find(above.begin(), above.end(), item) != above.end();
    };
    for (Chain& chain : chains) {
        const Item& column = *chain.columnPiece;
        if (!near(column, first))
            continue;
        if (isAbove(&column) && std::fabs(first.box.left() - column.box.left()) <= EndsMeet) {
            const std::size_t end = statementEnd(row);
            chain.text += u' ' + statementText(row, end);
            chain.columnPiece = &first;
            chain.lastPiece = row.items[end - 1];
            chain.joined = true;
            return end;
        }
        // A step's values too long for one row: the rest on the next row, set in a little
        // under them and starting with the sign that joins it ("- 4 × (-7759.95) × ...").
        const Item& last = *chain.lastPiece;
        const bool restOfValues =
            startsWithASign(first) && isAbove(&last) && first.box.left() > last.box.left() &&
            first.box.left() - last.box.left() <= RestOfValuesIndent * first.box.height() &&
            first.box.top() - last.box.bottom() <= first.box.height() &&
            std::fabs(first.points - last.points) < 0.1;
        if (restOfValues) {
            const std::size_t end = statementEnd(row);
            chain.text += u' ' + statementText(row, end);
            chain.lastPiece = row.items[end - 1];
            return end;
        }
        // A step in letters with no values beside it, and its values alone on the next row.
        const bool valuesOfLetters = chain.lastPiece == &column && startsAStep(column) &&
                                     isAbove(&column) && row.items.size() == 1 &&
                                     isLettersForm(column.text.mid(1).trimmed()) &&
                                     first.box.left() > column.box.left() + EndsMeet;
        if (valuesOfLetters) {
            chain.text += u' ' + first.text;
            chain.lastPiece = &first;
            return 1;
        }
    }
    return 0;
}

// A worked line too long for its picture's width is set in further rows, each a single piece
// under the one before at its left edge and in its size, and each further row starts with the
// sign that joins it ("+ 1/6.80k = 1/R", "= 2.54k"): such a row continues the statement above
// it, and the two are read as one line.
bool continuesRowAbove(const Row& above, const Row& row) {
    if (above.items.size() != 1 || row.items.size() != 1)
        return false;
    const Item& upper = *above.items.front();
    const Item& lower = *row.items.front();
    const QString& text = lower.text;
    const bool startsWithSign = text.size() > 2 && text.at(1) == u' ' &&
                                (isBinaryOperator(text.front()) || text.front() == u'=');
    const double gap = lower.box.top() - upper.box.bottom();
    return startsWithSign && upper.text.contains(u'=') &&
           std::fabs(lower.box.left() - upper.box.left()) <= EndsMeet &&
           std::fabs(lower.points - upper.points) < 0.1 &&
           std::fabs(gap) <= 0.5 * lower.box.height();
}

// The rows' texts from the top down, each chain of steps in one row at its head's place.
QStringList rowsWithChains(const std::vector<Row>& rows) {
    std::vector<std::size_t> taken(rows.size(), 0);
    std::vector<Chain> chains;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Item& first = *rows[r].items.front();
        if (startsAStep(first) || startsWithASign(first)) {
            taken[r] = joinToChain(chains, rows, r);
        } else if (isLettersForm(first.text)) {
            Chain chain;
            chain.headRow = r;
            chain.headEnd = statementEnd(rows[r]);
            chain.columnPiece = &first;
            chain.lastPiece = rows[r].items[chain.headEnd - 1];
            chain.text = statementText(rows[r], chain.headEnd);
            chains.push_back(chain);
        }
    }
    std::vector<const Chain*> headedAt(rows.size(), nullptr);
    for (const Chain& chain : chains) {
        if (chain.joined) {
            headedAt[chain.headRow] = &chain;
            taken[chain.headRow] = chain.headEnd;
        }
    }
    QStringList result;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (headedAt[r] != nullptr)
            result << headedAt[r]->text;
        const std::vector<const Item*>& items = rows[r].items;
        if (taken[r] >= items.size())
            continue;
        const QString text =
            rowText({items.begin() + static_cast<std::ptrdiff_t>(taken[r]), items.end()});
        const bool continued = r > 0 && taken[r] == 0 && taken[r - 1] == 0 &&
                               headedAt[r] == nullptr && headedAt[r - 1] == nullptr &&
                               !result.isEmpty() && continuesRowAbove(rows[r - 1], rows[r]);
        if (continued)
            result.last() += u' ' + text;
        else
            result << text;
    }
    return result;
}

// Whether two pieces of working stand one over the other: both hold an "=", and they share
// much of the narrower one's width at heights of their own. Two such pieces are two rows of
// working, never one row.
bool stackedWorking(const Item& a, const Item& b) {
    const double narrower = std::min(a.box.width(), b.box.width());
    return a.text.contains(u'=') && b.text.contains(u'=') && !sameRow(a, b) &&
           horizontalOverlap(a, b) > std::max(EndsMeet, 0.5 * narrower);
}

// The share of the lower piece's height that two pieces share.
double sharedHeight(const Item& a, const Item& b) {
    const double shared =
        std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
    return shared / std::min(a.box.height(), b.box.height());
}

// The pieces in rows. Pieces that share their height join one row, those that share the most
// first, unless the row would then hold two pieces of working one over the other: the labels
// of a figure set beside two rows of working, each label level with a row, do not make the
// rows one.
std::vector<std::vector<const Item*>> rowsOf(const std::vector<const Item*>& shown) {
    struct Pair {
        double shared = 0;
        int first = 0;
        int second = 0;
    };
    std::vector<Pair> pairs;
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < i; ++j) {
            const Item& a = *shown[static_cast<std::size_t>(i)];
            const Item& b = *shown[static_cast<std::size_t>(j)];
            if (!a.alone && !b.alone && sameRow(a, b))
                pairs.push_back({sharedHeight(a, b), i, j});
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.shared > b.shared; });
    std::vector<int> parent(shown.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<std::vector<const Item*>> members(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        members[i].push_back(shown[i]);
    for (const Pair& pair : pairs) {
        const auto first = static_cast<std::size_t>(rootOf(parent, pair.first));
        const auto second = static_cast<std::size_t>(rootOf(parent, pair.second));
        if (first == second)
            continue;
        const bool oneOverTheOther =
            std::any_of(members[first].begin(), members[first].end(), [&](const Item* a) {
                return std::any_of(members[second].begin(), members[second].end(),
                                   [&](const Item* b) { return stackedWorking(*a, *b); });
            });
        if (oneOverTheOther)
            continue;
        parent[first] = static_cast<int>(second);
        members[second].insert(members[second].end(), members[first].begin(), members[first].end());
        members[first].clear();
    }
    // Each row's pieces, and the rows, in the order the pieces were drawn, so that pieces at
    // one place are read in that order.
    std::vector<std::vector<const Item*>> rows;
    for (std::vector<const Item*>& row : members) {
        if (row.empty())
            continue;
        std::sort(row.begin(), row.end());
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.front() < b.front(); });
    return rows;
}

} // namespace

QStringList workedRows(const QList<LaidText>& texts, const QList<QLineF>& lines) {
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(texts.size()) * 2);
    for (const LaidText& text : texts) {
        const QString trimmed = text.text.trimmed();
        if (!trimmed.isEmpty())
            items.push_back({trimmed, text.box.normalized(), text.points, false});
    }
    const std::vector<Radical> radicals = radicalsAmong(lines);
    // Fractions innermost first: a short bar inside a long one's term is read before it.
    std::vector<QLineF> bars;
    for (const QLineF& line : lines) {
        if (horizontal(line) && !isRadicalBar(radicals, line) && !crossedByAnUpright(line, lines))
            bars.push_back(line);
    }
    std::sort(bars.begin(), bars.end(),
              [](const QLineF& a, const QLineF& b) { return a.length() < b.length(); });
    std::vector<bool> rootRead(radicals.size(), false);
    for (std::size_t i = 0; i < radicals.size(); ++i) {
        if (inDenominator(radicals[i], bars)) {
            takeRadical(items, radicals[i]);
            rootRead[i] = true;
        }
    }
    for (const QLineF& bar : bars)
        takeFraction(items, bar);
    for (std::size_t i = 0; i < radicals.size(); ++i) {
        if (!rootRead[i])
            takeRadical(items, radicals[i]);
    }
    takeMatrices(items);

    std::vector<const Item*> shown;
    for (const Item& item : items) {
        if (!item.used)
            shown.push_back(&item);
    }
    std::vector<std::pair<double, Row>> ordered;
    for (std::vector<const Item*>& members : rowsOf(shown)) {
        std::sort(members.begin(), members.end(),
                  [](const Item* a, const Item* b) { return a->box.left() < b->box.left(); });
        ordered.emplace_back(unitedBoxes(members).top(), Row{members});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row> topDown;
    for (auto& [top, row] : ordered)
        topDown.push_back(std::move(row));
    return rowsWithChains(topDown);
}

} // namespace linecheck
