// The editors' result labels.
#include "editors/result_label.h"

#include "editors/fitted_number_text.h"
#include "platform/forms/label.h"
#include "platform/values/number_text.h"

#include <QFontMetricsF>

namespace {

// Room the label keeps free at its edges, in pixels.
constexpr double LabelPadding = 4;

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

} // namespace

bool FitsLabel(const vb::Label& label, const QString& text) {
    return QFontMetricsF(label.font()).horizontalAdvance(text) <= roomOf(label);
}

QString ResultText(const vb::Label& label, const vb::ScriptValue& value, const QString& prefix) {
    const QString text = value.toText();
    if (!isNumber(value))
        return text;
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
    // A number always fits at the label's own size; a text takes the size that holds it.
    label.SetShrinksToFit(true);
    label.SetCaption(prefix + ResultText(label, value, prefix));
}

void CentreInBox(vb::Label& label) {
    label.SetAlignment(vb::Label::Center);
    label.SetCentredVertically(true);
}
