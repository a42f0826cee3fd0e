// Reading the texts of a drawing back as lines of plain text.
#include "common/framework/calculation_text.h"

#include "platform/graphics/draw_list.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A piece of text where it stands in the picture, in logical units.
struct Piece {
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double middle() const { return (top + bottom) / 2; }
    double height() const { return bottom - top; }
};

// A gap of at least this share of the text height between two pieces reads as a space.
constexpr double SpaceShare = 0.15;
// Two pieces belong to one line when their middles lie within this share of the taller's
// height of each other.
constexpr double SameLineShare = 0.5;
// A numerator or denominator stands within this share of its height of the bar.
constexpr double FractionReach = 0.6;

Piece pieceOf(const vb::TextShape& text) {
    return {text.text, text.topLeft.x(), text.topLeft.x() + text.width, text.topLeft.y(),
            text.topLeft.y() + text.height};
}

bool overlapsAcross(const Piece& piece, double left, double right) {
    return piece.right > left && piece.left < right;
}

// Joins pieces of one line, left to right, with a space where they stand apart.
QString joinLine(std::vector<Piece> line) {
    std::sort(line.begin(), line.end(),
              [](const Piece& a, const Piece& b) { return a.left < b.left; });
    QString text;
    double lastRight = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Piece& piece = line[i];
        if (i > 0 && piece.left - lastRight >= SpaceShare * piece.height())
            text += QLatin1Char(' ');
        text += piece.text;
        lastRight = std::max(lastRight, piece.right);
    }
    return text;
}

// A term of a fraction in brackets when it holds an operation, so that a/b stays one value.
QString asTerm(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed.mid(1)) {
        if (c == u' ' || c == u'+' || c == u'-' || c == u'\u00d7' || c == u'/')
            return QStringLiteral("(%1)").arg(trimmed);
    }
    return trimmed;
}

// Groups pieces into lines by where their middles stand, each line left to right.
std::vector<std::vector<Piece>> linesOf(std::vector<Piece> pieces) {
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.middle() < b.middle(); });
    std::vector<std::vector<Piece>> lines;
    for (const Piece& piece : pieces) {
        if (!lines.empty()) {
            const Piece& last = lines.back().back();
            const double reach = SameLineShare * std::max(last.height(), piece.height());
            if (std::abs(piece.middle() - last.middle()) <= reach) {
                lines.back().push_back(piece);
                continue;
            }
        }
        lines.push_back({piece});
    }
    return lines;
}

// Takes the pieces over and under each fraction bar out of the list and puts one piece in
// their place that reads "numerator/denominator", standing where the bar stands.
void readFractions(std::vector<Piece>& pieces, const std::vector<vb::LineShape>& lines) {
    for (const vb::LineShape& line : lines) {
        if (line.from.y() != line.to.y() || line.from.x() == line.to.x())
            continue;
        const double left = std::min(line.from.x(), line.to.x());
        const double right = std::max(line.from.x(), line.to.x());
        const double barY = line.from.y();
        std::vector<Piece> over;
        std::vector<Piece> under;
        std::vector<Piece> rest;
        for (const Piece& piece : pieces) {
            const double reach = FractionReach * piece.height();
            const bool across = overlapsAcross(piece, left, right);
            if (across && piece.bottom <= barY + reach / 2 && barY - piece.bottom <= reach)
                over.push_back(piece);
            else if (across && piece.top >= barY - reach / 2 && piece.top - barY <= reach)
                under.push_back(piece);
            else
                rest.push_back(piece);
        }
        if (over.empty() || under.empty())
            continue;
        Piece fraction;
        fraction.text = asTerm(joinLine(over)) + QLatin1Char('/') + asTerm(joinLine(under));
        fraction.left = left;
        fraction.right = right;
        const double height = std::max(over.front().height(), under.front().height());
        fraction.top = barY - height / 2;
        fraction.bottom = barY + height / 2;
        rest.push_back(fraction);
        pieces = std::move(rest);
    }
}

} // namespace

QString CalculationLinesText(const vb::DrawList& drawing) {
    std::vector<Piece> pieces;
    for (const vb::TextShape& text : drawing.texts()) {
        if (!text.text.trimmed().isEmpty())
            pieces.push_back(pieceOf(text));
    }
    readFractions(pieces, drawing.lines());
    QStringList lines;
    for (const std::vector<Piece>& line : linesOf(std::move(pieces)))
        lines << joinLine(line);
    return lines.join(QLatin1Char('\n'));
}
