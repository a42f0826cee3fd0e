// The editors' result labels.
#include "editors/result_label.h"

#include "editors/fitted_number_text.h"
#include "platform/forms/label.h"
#include "platform/values/number_text.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// Room the label keeps free at its edges, in pixels.
constexpr double LabelPadding = 4;
constexpr double PointStep = 0.5;
// The caption a label was last given with its text ended in "…": the tool tip that holds the
// whole text belongs to that caption only.
constexpr char ShortenedCaption[] = "korvaneShortenedCaption";

bool isNumber(const vb::ScriptValue& value) {
    using vb::ScriptType;
    switch (value.type()) {
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Single:
    case ScriptType::Double:
    case ScriptType::Currency:
    case ScriptType::Byte:
        return true;
    default:
        return false;
    }
}

double roomOf(const vb::Label& label) {
    return label.width() - LabelPadding;
}

QFont smallestFont(const vb::Label& label) {
    QFont font = label.font();
    font.setPointSizeF(std::min(font.pointSizeF(), vb::Label::SmallestShrunkPoints));
    return font;
}

// The tool tip goes with the shortened caption: any other caption the program writes later
// (an emptied result, a number) takes it away.
void keepToolTipWithCaption(vb::Label& label) {
    if (label.property(ShortenedCaption).isValid())
        return;
    label.setProperty(ShortenedCaption, QString());
    QObject::connect(&label, &vb::Label::Change, &label, [&label] {
        if (label.Caption() != label.property(ShortenedCaption).toString())
            label.SetToolTipText(QString());
    });
}

} // namespace

bool FitsLabel(const vb::Label& label, const QString& text) {
    return QFontMetricsF(label.font()).horizontalAdvance(text) <= roomOf(label);
}

QString FittedLabelText(const vb::Label& label, const QString& text, const QString& prefix) {
    const QFontMetricsF smallest(smallestFont(label));
    if (smallest.horizontalAdvance(prefix + text) <= roomOf(label))
        return text;
    const double room = std::max(0.0, roomOf(label) - smallest.horizontalAdvance(prefix));
    QString shortened = smallest.elidedText(text, Qt::ElideRight, room);
    // Even the mark alone may not fit a very narrow label: it is shown all the same.
    if (shortened.isEmpty())
        shortened = QStringLiteral("…");
    return shortened;
}

QString ResultText(const vb::Label& label, const vb::ScriptValue& value, const QString& prefix) {
    const QString text = value.toText();
    if (!isNumber(value))
        return FittedLabelText(label, text, prefix);
    const auto fits = [&](const QString& candidate) {
        return FitsLabel(label, prefix + candidate);
    };
    if (fits(text))
        return text;
    // A Single counts as the decimal it shows, so that fewer digits are its own digits.
    const double number = value.type() == vb::ScriptType::Single ? vb::asShown(value.singleValue())
                                                                 : value.toDouble();
    return FittedNumberText(number, fits);
}

void ShowResult(vb::Label& label, const vb::ScriptValue& value, const QString& prefix) {
    keepToolTipWithCaption(label);
    // A number always fits at the label's own size; a text takes the size that holds it.
    label.SetShrinksToFit(true);
    const QString shown = ResultText(label, value, prefix);
    const QString whole = value.toText();
    const bool shortened = !isNumber(value) && shown != whole;
    label.setProperty(ShortenedCaption, shortened ? prefix + shown : QString());
    label.SetCaption(prefix + shown);
    label.SetToolTipText(shortened ? whole : QString());
}

double FittedPoints(const QFont& font, const QString& text, double room, double smallestPoints) {
    QFont fitted = font;
    double points = fitted.pointSizeF();
    while (points > smallestPoints && QFontMetricsF(fitted).horizontalAdvance(text) > room) {
        points = std::max(smallestPoints, points - PointStep);
        fitted.setPointSizeF(points);
    }
    return points;
}
