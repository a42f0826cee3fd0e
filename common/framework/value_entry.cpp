// Opening the value-entry dialog and the range limits of entered values.
#include "common/framework/value_entry.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/quantity_keyword.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/text_box.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The value-entry dialog, reached by name like the other shared windows.
const QString InputFormName = QStringLiteral("InputForm");

// The caption of a control of any kind that has one.
QString captionOf(const vb::Control& control) {
    if (const auto* button = qobject_cast<const vb::CommandButton*>(&control))
        return button->Caption();
    if (const auto* label = qobject_cast<const vb::Label*>(&control))
        return label->Caption();
    if (const auto* panel = qobject_cast<const vb::Panel3D*>(&control))
        return panel->Caption();
    if (const auto* frame = qobject_cast<const vb::Frame*>(&control))
        return frame->Caption();
    if (const auto* check = qobject_cast<const vb::CheckBox*>(&control))
        return check->Caption();
    if (const auto* option = qobject_cast<const vb::OptionButton*>(&control))
        return option->Caption();
    throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
}

QString valueButtonCaption(std::int16_t index) {
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    const auto controls = CurrentForm->findChildren<vb::Control*>(QStringLiteral("SelectButton"));
    for (const vb::Control* control : controls) {
        if (control->Index() == index)
            return captionOf(*control);
    }
    throw vb::controlArrayElementMissing(index);
}

// The value a failing value becomes, or nothing when it passes.
std::optional<double> correctionFor(double value, double limit, std::int16_t mode) {
    if (std::isnan(value))
        return std::nullopt; // not a number: used unchanged
    const double magnitude = std::abs(limit);
    switch (mode) {
    case -1:
    case 1:
        if (std::abs(value) <= magnitude)
            return std::nullopt;
        return value > 0 ? magnitude : -magnitude;
    case 0:
        if (std::abs(value) >= magnitude)
            return std::nullopt;
        return value >= 0 ? magnitude : -magnitude;
    case 2:
        if (std::abs(value) >= magnitude)
            return std::nullopt;
        return magnitude;
    case 3:
        if (value > 0)
            return std::nullopt;
        return 0.0;
    case 4:
        if (value >= 0)
            return std::nullopt;
        return 0.0;
    default:
        return std::nullopt;
    }
}

// The message of a correction: the value was changed to the limit, at either end, so the
// message says it was restricted to it; "must be" is kept for an entry that is refused.
QString messagePrefix() {
    return QStringLiteral("Your input value is out of range and has been restricted to ");
}

// The message of a refusal: the limit itself is refused too.
const QString RefusedUnlessAbove =
    QStringLiteral("Your input value is out of range and must be greater than ");

// The keyword of the entry in progress: the dialog's heading while it is loaded, else the
// keyword the window last asked for.
QString currentKeyword() {
    if (vb::Form* dialog = LoadedSharedWindow(InputFormName))
        return ControlByName<vb::Label>(dialog, QStringLiteral("Heading")).Caption();
    return InputType;
}

// The value's text by the keyword. The number-base keywords write the value's own text.
QString formatByKeyword(const QString& keyword, double value, const QString& valueText) {
    const QuantityKeyword* known = findQuantityKeyword(keyword);
    if (known == nullptr)
        return vb::CStr(value);
    switch (known->preview) {
    case QuantityPreview::Capacitance:
        return FormatCapacitance(vb::CSng(value)); // the variable holds farads
    case QuantityPreview::Velocity:
        return FormatVelocity(vb::CSng(value)); // the variable holds cm/s
    case QuantityPreview::MixedBinary:
        return FormatMixedBinary(valueText);
    case QuantityPreview::Hex:
        return FormatHex(valueText);
    case QuantityPreview::Integer:
        if (keyword == QStringLiteral("Positive Integer No.")) {
            // Past 2^24 a Single drops digits; a whole number the window holds as a Long
            // is written as it is.
            if (value == std::floor(value) && std::fabs(value) > 16777216.0 &&
                std::fabs(value) < 2147483648.0)
                return QString::number(static_cast<qint64>(std::fabs(value)));
            return FormatDecimal(vb::CSng(value), 0);
        }
        break;
    default:
        break;
    }
    return formatQuantity(known->preview, value);
}

// Tells the user of the correction and rewrites the value field; the caller has stored it.
void reportCorrection(double corrected, const QString& correctedText) {
    const QString text = formatByKeyword(currentKeyword(), corrected, correctedText);
    vb::MsgBox(messagePrefix() + text, vb::vbOKOnly, QStringLiteral("Input range limited."));
    if (CurrentInputLabel.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    CurrentInputLabel->SetCaption(text);
}

// The end of [low, high] nearer a value outside it; none for a value inside or not a number.
std::optional<double> nearerEnd(double value, double low, double high) {
    if (std::isnan(value) || (value >= low && value <= high))
        return std::nullopt;
    return value < low ? low : high;
}

// A Single is compared with its limit as a Single holds it: an entered 6.28 is the limit 6.28
// itself, though the Single is 6.2800002 and the double limit is not. A limit beyond the
// Single range stays as it is.
double heldAsSingle(double number) {
    if (std::fabs(number) > std::numeric_limits<float>::max())
        return number;
    return static_cast<double>(static_cast<float>(number));
}

} // namespace

bool RefuseUnlessAbove(double value, double limit) {
    if (std::isnan(value) || value > limit)
        return false;
    IgnoreInputChange = True;
    const QString limitText = limit == 0
                                  ? QStringLiteral("0")
                                  : formatByKeyword(currentKeyword(), limit, vb::CStr(limit));
    vb::MsgBox(RefusedUnlessAbove + limitText, vb::vbOKOnly,
               QStringLiteral("Input range limited."));
    return true;
}

bool RefuseZero(double value) {
    if (value != 0)
        return false;
    IgnoreInputChange = True;
    vb::MsgBox(QStringLiteral("Your input value is out of range and must not be 0"), vb::vbOKOnly,
               QStringLiteral("Input range limited."));
    return true;
}

bool RefuseNegative(double value) {
    if (!(value < 0))
        return false;
    IgnoreInputChange = True;
    vb::MsgBox(QStringLiteral("Your input value is out of range and must be greater than or "
                              "equal to 0"),
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    return true;
}

bool RefuseFraction(double value) {
    if (!std::isfinite(value) || value == std::trunc(value))
        return false;
    IgnoreInputChange = True;
    vb::MsgBox(QStringLiteral("This value is taken in whole numbers only: please enter it "
                              "without a fraction."),
               vb::vbOKOnly, QStringLiteral("Input not accepted."));
    return true;
}

void OpenInputFormCaptioned(const QString& frameCaption, const QString& quantityType) {
    // Every entry starts from a fresh load. A dialog still open from an entry the user left
    // (its window was clicked, and the deactivation is still on its way) is abandoned first,
    // so that the late deactivation cannot close the new entry.
    if (vb::Form* open = LoadedSharedWindow(InputFormName))
        open->Unload();
    vb::Form* dialog = SharedWindow(InputFormName);
    if (dialog == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    dialog->Show();
    ControlByName<vb::Frame>(dialog, QStringLiteral("Input_Value_Box")).SetCaption(frameCaption);
    ControlByName<vb::Label>(dialog, QStringLiteral("OutputValue")).SetCaption({});
    ControlByName<vb::Label>(dialog, QStringLiteral("Heading")).SetCaption(quantityType);
    auto& valueBox = ControlByName<vb::TextBox>(dialog, QStringLiteral("InputValue"));
    valueBox.SetText({});
    valueBox.SetFocus();
}

void OpenInputForm(const QString& quantityType, std::int16_t index) {
    // The button is looked up first, so that a window without it opens no half-set dialog.
    OpenInputFormCaptioned(valueButtonCaption(index), quantityType);
}

double InputFormValue() {
    vb::Form* dialog = LoadedSharedWindow(InputFormName);
    return dialog != nullptr
               ? vb::Val(ControlByName<vb::TextBox>(dialog, QStringLiteral("InputValue")).Text())
               : 0.0;
}

void LimitInput(float& value, double limit, std::int16_t mode) {
    const auto corrected = correctionFor(value, heldAsSingle(limit), mode);
    if (!corrected)
        return;
    IgnoreInputChange = True;
    value = static_cast<float>(*corrected);
    reportCorrection(value, vb::CStr(value));
}

std::optional<double> LimitedInput(double value, double limit, std::int16_t mode) {
    return correctionFor(value, limit, mode);
}

void LimitInput(double& value, double limit, std::int16_t mode) {
    const auto corrected = correctionFor(value, limit, mode);
    if (!corrected)
        return;
    IgnoreInputChange = True;
    value = *corrected;
    reportCorrection(value, vb::CStr(value));
}

void LimitInput(std::int16_t& value, double limit, std::int16_t mode) {
    const auto corrected = correctionFor(value, limit, mode);
    if (!corrected)
        return;
    IgnoreInputChange = True;
    value = vb::CInt(*corrected);
    reportCorrection(value, vb::CStr(std::int32_t{value}));
}

void LimitInput(std::int32_t& value, double limit, std::int16_t mode) {
    const auto corrected = correctionFor(value, limit, mode);
    if (!corrected)
        return;
    IgnoreInputChange = True;
    value = vb::CLng(*corrected);
    reportCorrection(value, vb::CStr(value));
}

void LimitInputBetween(float& value, double low, double high) {
    if (const auto end = nearerEnd(value, heldAsSingle(low), heldAsSingle(high))) {
        IgnoreInputChange = True;
        value = static_cast<float>(*end);
        reportCorrection(value, vb::CStr(value));
    }
}

void LimitInputBetween(double& value, double low, double high) {
    if (const auto end = nearerEnd(value, low, high)) {
        IgnoreInputChange = True;
        value = *end;
        reportCorrection(value, vb::CStr(value));
    }
}

void LimitInputBetween(std::int16_t& value, double low, double high) {
    if (const auto end = nearerEnd(value, low, high)) {
        IgnoreInputChange = True;
        value = vb::CInt(*end);
        reportCorrection(value, vb::CStr(std::int32_t{value}));
    }
}

void LimitInputBetween(std::int32_t& value, double low, double high) {
    if (const auto end = nearerEnd(value, low, high)) {
        IgnoreInputChange = True;
        value = vb::CLng(*end);
        reportCorrection(value, vb::CStr(value));
    }
}
