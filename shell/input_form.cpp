// The value-entry dialog: layout, keyword set-up, typing, keypad, unit buttons and commit.
#include "shell/input_form.h"

#include "common/format/entered_figures.h"
#include "common/format/unit_format.h"
#include "common/framework/quantity_keyword.h"
#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/installed_faces.h"
#include "platform/forms/message_box.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "shell/panel_centring.h"

#include <QApplication>
#include <QPointF>
#include <QScopedValueRollback>
#include <QShortcut>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// The preview, and so the value field, of a typed number: the keyword's format, with the
// figures the number was typed with where that format would round it to another value (1.001V
// is not shown "1V"), so that the field shows the value the window works with. Whole numbers,
// binary, octal, hexadecimal and exponent-form previews are their own forms.
QString formatEntry(QuantityPreview preview, double value) {
    const QString text = formatQuantity(preview, value);
    switch (preview) {
    case QuantityPreview::Integer:
    case QuantityPreview::Binary:
    case QuantityPreview::MixedBinary:
    case QuantityPreview::Octal:
    case QuantityPreview::Hex:
    case QuantityPreview::Scientific:
        return text;
    default:
        return WithEnteredFigures(text, value);
    }
}

constexpr int Backspace = 8;
constexpr int Enter = 13;

// Design sizes in twips.
constexpr double FormWidth = 5730;
constexpr double FormHeight = 3495;
constexpr double KeySize = 255;
constexpr double KeyStep = 360;
constexpr double DeleteKeyWidth = 615;
// The labels before the value box and the preview: wide enough that "Formatted" stands whole
// on its line, and clear of the boxes at 1200.
constexpr double LabelLeft = 120;
constexpr double LabelWidth = 1035;

const QString ZeroMessageEnd =
    QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu.");

// The message that tells the user a zero value was replaced by 1, for the keywords whose
// calculations cannot take zero; empty for the others.
QString zeroMessage(QuantityPreview preview) {
    switch (preview) {
    case QuantityPreview::Resistance:
        return QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm.");
    case QuantityPreview::Voltage:
        return QStringLiteral(
            "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.");
    case QuantityPreview::Inductance:
        return QStringLiteral("Zero inductance is a short-circuit and has been adjusted to 1H.");
    case QuantityPreview::Capacitance:
        return QStringLiteral("Zero capacitance is an open-circuit and has been adjusted to 1µF.");
    case QuantityPreview::Frequency:
        return QStringLiteral("Zero frequency is DC. To avoid inaccurate calculations this has "
                              "been adjusted to 1Hz.");
    default:
        return {};
    }
}

// The caption of keypad key k: 0-9, A-F, ".", "-", "Delete", G-Z.
QString keyCaption(int key) {
    if (key <= 9)
        return QString(QChar(u'0' + key));
    if (key <= 15)
        return QString(QChar(u'A' + (key - 10)));
    if (key == InputForm::PointKey)
        return QStringLiteral(".");
    if (key == InputForm::MinusKey)
        return QStringLiteral("-");
    if (key == InputForm::DeleteKey)
        return QStringLiteral("Delete");
    return QString(QChar(u'G' + (key - 19)));
}

// Where keypad key k stands in the frame: left and top in twips.
QPointF keyPosition(int key) {
    if (key <= 9)
        return {120 + KeyStep * key, 720};
    if (key <= 18)
        return {120 + KeyStep * (key - 10), 1080}; // A-F, ".", "-", then "Delete"
    if (key <= 23)
        return {3720 + KeyStep * (key - 19), 1080};
    return {120 + KeyStep * (key - 24), 1440};
}

// The text of a number with a blank in place of a plus sign, as the keypad's "-" writes it:
// the negated number the text begins with.
QString negatedText(const QString& text) {
    const double number = vb::Val(text);
    return vb::Str(number == 0 ? 0.0 : -number);
}

void placeLabel(vb::Label* label, const QString& name, double left, double top, double width,
                double height) {
    label->SetName(name);
    label->Move(left, top, width, height);
    label->SetBackStyle(0); // the frame shows through
}

// Whether a decimal text writes a number other than zero: a digit 1 to 9 before its exponent.
// "1E-400" does, though it reads as 0.
bool writesOtherThanZero(const QString& text) {
    for (const QChar c : text) {
        if (c == u'E' || c == u'e' || c == u'D' || c == u'd')
            return false;
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

// A number's general text written out in plain digits: "1E-08" is "0.00000001" and
// "1.5E+20" is "150000000000000000000". The figures are the same, so the text reads as the same
// number, and every character in it is one a key types: an edit changes it as it changes a
// typed number, never by a power of ten at a time.
QString withoutExponent(const QString& general) {
    const qsizetype e = general.indexOf(u'E');
    if (e < 0)
        return general;
    QString mantissa = general.left(e);
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    const qsizetype point = mantissa.indexOf(u'.');
    const QString digits = QString(mantissa).remove(u'.');
    const qsizetype wholeDigits =
        (point < 0 ? mantissa.size() : point) + general.mid(e + 1).toInt();
    QString plain;
    if (wholeDigits <= 0)
        plain = QStringLiteral("0.") + QString(-wholeDigits, u'0') + digits;
    else if (wholeDigits >= digits.size())
        plain = digits + QString(wholeDigits - digits.size(), u'0');
    else
        plain = digits.left(wholeDigits) + u'.' + digits.mid(wholeDigits);
    return negative ? u'-' + plain : plain;
}

} // namespace

InputForm::InputForm()
    : vb::Form(formName(), Kind::PopUp) {
    SetCaption(QStringLiteral("Parameters"));
    QFont arial(vb::installedFace(QStringLiteral("Arial")));
    arial.setPointSizeF(8);
    setFont(arial);
    createControls();
    SetWidth(FormWidth);
    SetHeight(FormHeight);
    setFixedSize(size());
}

InputForm::~InputForm() = default;

QString InputForm::formName() {
    return QStringLiteral("InputForm");
}

InputForm* InputForm::instance() {
    return vb::forms().form<InputForm>(formName());
}

InputForm* InputForm::loadedInstance() {
    return qobject_cast<InputForm*>(vb::forms().loaded(formName()));
}

vb::CommandButton* InputForm::MultOption(int index) const {
    if (index < 1 || index > 3)
        throw vb::controlArrayElementMissing(index);
    return multOption_[index - 1];
}

void InputForm::createControls() {
    Input_Value_Box = new vb::Frame(this);
    Input_Value_Box->SetName(QStringLiteral("Input_Value_Box"));
    Input_Value_Box->Move(120, 0, 5535, 3375);

    Message = new vb::Label(Input_Value_Box);
    placeLabel(Message, QStringLiteral("Message"), 480, 240, 2295, 375);
    Message->SetWordWrap(true);

    Heading = new vb::Label(Input_Value_Box);
    placeLabel(Heading, QStringLiteral("Heading"), 2880, 360, 1935, 255);
    Heading->SetBackStyle(1);
    Heading->SetForeColor(vb::rgb(255, 255, 0));
    Heading->SetBackColor(vb::rgb(0, 0, 255));
    Heading->SetAlignment(vb::Label::Center);
    connect(Heading, &vb::Label::Change, this, [this] { Heading_Change(); });

    for (int key = 0; key < DigitKeyCount; ++key) {
        auto* button = Digits.add(new vb::CommandButton(Input_Value_Box));
        button->SetName(QStringLiteral("Digits"));
        const QPointF at = keyPosition(key);
        button->Move(at.x(), at.y(), key == DeleteKey ? DeleteKeyWidth : KeySize, KeySize);
    }
    Digits.connect(&vb::CommandButton::Click, this, [this](int index) { Digits_Click(index); });

    Label1 = new vb::Label(Input_Value_Box);
    placeLabel(Label1, QStringLiteral("Label1"), LabelLeft, 1800, LabelWidth, 375);
    Label1->SetWordWrap(true);
    Label1->SetCaption(QStringLiteral("Actual Value"));

    InputValue = new vb::TextBox(Input_Value_Box);
    InputValue->SetName(QStringLiteral("InputValue"));
    InputValue->Move(1200, 1800, 1935, 375);
    InputValue->SetForeColor(vb::rgb(0, 0, 0));
    InputValue->SetBackColor(vb::rgb(255, 255, 255));
    InputValue->SetFontSize(9);
    InputValue->SetFontBold(true);
    InputValue->SetMaxLength(MaxValueLength);
    connect(InputValue, &vb::TextBox::KeyPress, this,
            [this](int& keyAscii) { InputValue_KeyPress(keyAscii); });
    connect(InputValue, &vb::TextBox::Change, this, [this] { InputValue_Change(); });

    Label2 = new vb::Label(Input_Value_Box);
    placeLabel(Label2, QStringLiteral("Label2"), LabelLeft, 2280, LabelWidth, 375);
    Label2->SetWordWrap(true);
    Label2->SetCaption(QStringLiteral("Formatted Value"));

    OutputValue = new vb::Label(Input_Value_Box);
    placeLabel(OutputValue, QStringLiteral("OutputValue"), 1200, 2280, 1935, 375);
    OutputValue->SetBackStyle(1);
    OutputValue->SetForeColor(vb::rgb(255, 255, 255));
    OutputValue->SetBackColor(vb::rgb(255, 0, 0));
    OutputValue->SetFontSize(9);
    OutputValue->SetFontBold(true);

    const double unitTops[3] = {1800, 2280, 2760};
    for (int i = 0; i < 3; ++i) {
        auto* button = new vb::CommandButton(Input_Value_Box);
        button->SetName(QStringLiteral("MultOption"));
        button->SetIndex(i + 1);
        button->Move(3240, unitTops[i], 2175, 375);
        connect(button, &vb::CommandButton::Click, this,
                [this, index = i + 1] { MultOption_Click(index); });
        multOption_[i] = button;
    }

    Cancel = new vb::CommandButton(Input_Value_Box);
    Cancel->SetName(QStringLiteral("Cancel"));
    Cancel->Move(240, 2760, 855, 375);
    Cancel->SetCaption(QStringLiteral("Cancel"));
    connect(Cancel, &vb::CommandButton::Click, this, [this] { Cancel_Click(); });

    OK = new vb::CommandButton(Input_Value_Box);
    OK->SetName(QStringLiteral("OK"));
    OK->Move(1200, 2760, 1935, 375);
    OK->SetCaption(QStringLiteral("OK"));
    connect(OK, &vb::CommandButton::Click, this, [this] { OK_Click(); });

    // OK is the dialog's default: Enter confirms whatever has the focus (the value box, a
    // unit button, a key of the keypad).
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, this,
                [this] { vb::runEventHandler([this] { CommitInput(); }); });
    }
}

// ---- set-up ----

void InputForm::Form_Load() {
    // Over the middle of the main window, where the user is looking, not over its menus.
    CentreOnMainWindow(*this);
    setBoxText({});
    OutputValue->SetCaption({});
    colourPreview({});
    EnableMultipliers(false);
    for (int key = 0; key < DigitKeyCount; ++key)
        Digits[key].SetCaption(keyCaption(key));
    for (int key = 10; key <= 15; ++key)
        Digits[key].SetEnabled(false);
    for (int key = DeleteKey; key < DigitKeyCount; ++key)
        Digits[key].SetEnabled(false);
}

void InputForm::Heading_Change() {
    for (vb::CommandButton* button : multOption_)
        button->SetVisible(true);
    keyword_ = findQuantityKeyword(Heading->Caption());
    for (int i = 0; i < 3; ++i) {
        // A heading outside the vocabulary has no units: its buttons would do nothing.
        const QString caption = keyword_ != nullptr ? keyword_->unitCaptions[i] : QString();
        multOption_[i]->SetCaption(caption);
        multOption_[i]->SetVisible(!caption.isEmpty());
    }
}

void InputForm::Form_Activate() {
    ZOrder(0);
    if (Heading->Caption() == QStringLiteral("Time."))
        Message->SetCaption(QStringLiteral("1 minute = 60 seconds") + QChar(10) +
                            QStringLiteral("1 hour = 3600 seconds."));
    if (keyword_ == nullptr)
        return;
    for (int key = 0; key < DigitKeyCount; ++key) {
        const QString caption = keyCaption(key);
        if (keyword_->keypadOff.contains(caption))
            Digits[key].SetEnabled(false);
        else if (keyword_->keypadOn.contains(caption))
            Digits[key].SetEnabled(true);
    }
    applyFieldSignRule();
}

// Enabling buttons and focusing the box cannot fail, so callers need no guard around it.
void InputForm::EnableMultipliers(bool enabled) {
    for (int i = 2; i >= 0; --i)
        multOption_[i]->SetEnabled(enabled);
    if (enabled)
        InputValue->SetFocus();
}

// ---- the preview ----

void InputForm::showPreview(const QString& formatted, const QString& source) {
    formattedText_ = formatted;
    previewSource_ = source;
    OutputValue->SetCaption(formattedText_);
    colourPreview(source);
}

bool InputForm::previewNothingUnlessOneNumber(const QString& text) {
    if (holdsOneNumber(text))
        return false;
    // What OK would refuse ("1.2.3", a lone "-", "1E") has no value to show: the preview stays
    // empty, and the unit buttons find no number to scale.
    entryValue_ = text;
    typedValue_ = entryValue_;
    showPreview({}, text);
    return true;
}

void InputForm::previewTypedText(const QString& text) {
    if (previewNothingUnlessOneNumber(text))
        return;
    if (keyword_ == nullptr) {
        // The text is one number a Double holds; a Single may not, and then the preview stays.
        const double number = vb::Val(text);
        entryValue_ = number;
        typedValue_ = entryValue_;
        std::optional<float> single;
        vb::skipOnError([&] { single = vb::CSng(number); });
        if (single)
            showPreview(vb::CStr(*single), text);
        return;
    }
    const QuantityPreview preview = keyword_->preview;
    vb::skipOnError([&] { entryValue_ = limitAngle(preview, vb::Val(text)); });
    std::optional<QString> formatted;
    vb::skipOnError([&] { formatted = typedPreview(preview, text); });
    if (formatted)
        showPreview(*formatted, text);
    typedValue_ = entryValue_;
}

std::optional<QString> InputForm::typedPreview(QuantityPreview preview, const QString& text) const {
    if (preview == QuantityPreview::Hex)
        return FormatHex(text);
    if (preview == QuantityPreview::Scientific)
        return formatQuantity(preview, vb::CDbl(text));
    if (const double* number = std::get_if<double>(&entryValue_))
        return formatEntry(preview, *number);
    return std::nullopt;
}

QString InputForm::formatAsWindowReads(const QString& text) const {
    const double number = vb::Val(text);
    if (keyword_ == nullptr)
        return vb::CStr(vb::CSng(number));
    if (keyword_->preview == QuantityPreview::Hex)
        return FormatHex(text);
    return formatEntry(keyword_->preview, limitAngle(keyword_->preview, number));
}

void InputForm::previewKeypadText(const QString& text) {
    if (previewNothingUnlessOneNumber(text))
        return;
    entryValue_ = text;
    const QuantityPreview preview =
        keyword_ != nullptr ? keyword_->preview : QuantityPreview::Decimal;
    if (const auto number = vb::parseNumber(text)) {
        if (limitAngle(preview, *number) != *number)
            entryValue_ = limitAngle(preview, *number);
    }
    std::optional<QString> formatted;
    vb::skipOnError([&] { formatted = keypadPreview(preview, text); });
    if (formatted)
        showPreview(*formatted, text);
    typedValue_ = entryValue_;
}

QString InputForm::keypadPreview(QuantityPreview preview, const QString& text) const {
    switch (preview) {
    case QuantityPreview::MixedBinary:
        return FormatMixedBinary(text);
    case QuantityPreview::Hex:
        return FormatHex(text);
    case QuantityPreview::Binary:
        return FormatBinary(vb::CLng(vb::CDbl(text)));
    default: {
        const double* limited = std::get_if<double>(&entryValue_);
        const double number = limited != nullptr ? *limited : vb::CDbl(text);
        return keyword_ != nullptr ? formatEntry(preview, number) : vb::CStr(vb::CSng(number));
    }
    }
}

// ---- typing ----

bool InputForm::acceptsTyped(QChar c) const {
    if (c == u'-' && fieldSignRuleApplies())
        return *fieldTakesSign_;
    if (keyword_ == nullptr)
        return QStringLiteral("0123456789.-").contains(c);
    return keyword_->typedCharacters.contains(c);
}

bool InputForm::fieldSignRuleApplies() const {
    return fieldTakesSign_.has_value() &&
           (keyword_ == nullptr || keyword_->preview != QuantityPreview::Scientific);
}

void InputForm::SetFieldTakesSign(bool takesSign) {
    fieldTakesSign_ = takesSign;
    applyFieldSignRule();
}

void InputForm::SetFieldTakesZero() {
    fieldTakesZero_ = true;
}

void InputForm::SetFieldLimit(double limit) {
    fieldLimit_ = limit;
}

void InputForm::applyFieldSignRule() {
    if (fieldSignRuleApplies())
        Digits[MinusKey].SetEnabled(*fieldTakesSign_);
}

int InputForm::unitButtonForPrefix(QChar c) const {
    if (keyword_ == nullptr || !QStringLiteral("kMmunp\u00b5").contains(c))
        return 0;
    const QChar prefix = c == u'u' ? QChar(u'\u00b5') : c;
    for (int i = 0; i < 3; ++i) {
        const QString& caption = keyword_->unitCaptions[size_t(i)];
        // A prefix stands before a unit: "kOhms", "mA", "µF", not the "m" of "metres".
        if (caption.size() > 1 && caption.front() == prefix && caption.at(1).isLetter() &&
            multOption_[i]->Visible() && multOption_[i]->Enabled())
            return i + 1;
    }
    return 0;
}

void InputForm::refuseKey(const QString& key) {
    QApplication::beep();
    if (!refusedKeys_.contains(key))
        refusedKeys_.append(key);
    const QString shownKey =
        key == u' ' ? QStringLiteral("a space") : QStringLiteral("\"%1\"").arg(key);
    showRefusal(QStringLiteral("%1 cannot be typed here.").arg(shownKey));
}

void InputForm::tellPasteRefused(const QString& text) {
    QApplication::beep();
    const auto refused =
        std::find_if(text.begin(), text.end(), [this](QChar c) { return !acceptsTyped(c); });
    const QString shown =
        *refused == u' ' ? QStringLiteral("a space") : QStringLiteral("\"%1\"").arg(*refused);
    showRefusal(QStringLiteral("The text was not taken: %1 cannot be entered here.").arg(shown));
}

QChar InputForm::typedForm(QChar c) const {
    if (keyword_ != nullptr && keyword_->typedLettersInCapitals && c >= u'a' && c <= u'z')
        return c.toUpper();
    return c;
}

QString InputForm::textAfterKey(int keyAscii) const {
    QString text = InputValue->Text();
    if (keyAscii == 0)
        return text;
    const int start = InputValue->SelStart();
    const int length = InputValue->SelLength();
    if (keyAscii == Backspace) {
        if (length > 0)
            text.remove(start, length);
        else if (start > 0)
            text.remove(start - 1, 1);
        return text;
    }
    return text.replace(start, length, QChar(keyAscii));
}

void InputForm::InputValue_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) {
        keyAscii = 0;
        CommitInput();
        return;
    }
    if (keyAscii > 0xFFFF) {
        // No number or unit is written with a character beyond the first 65,536 (an emoji).
        const auto character = static_cast<char32_t>(keyAscii);
        keyAscii = 0;
        refuseKey(QString::fromUcs4(&character, 1));
    } else if (keyAscii != Backspace) {
        const QChar typed(keyAscii);
        if (!acceptsTyped(typed)) {
            keyAscii = 0;
            // A unit prefix (4.7 then k) chooses the unit button it names.
            if (const int unit = unitButtonForPrefix(typed); unit != 0) {
                MultOption_Click(unit);
                return;
            }
            refuseKey(QString(typed));
        } else {
            keyAscii = typedForm(typed).unicode();
        }
        // A full box takes no more characters; the key is refused as a wrong one is.
        if (keyAscii != 0 && textAfterKey(keyAscii).size() > MaxValueLength) {
            keyAscii = 0;
            refuseKey(QString(typed));
        }
    }
    const QString text = textAfterKey(keyAscii);
    // One rule however the box came to be empty: the unit buttons have no number to scale.
    EnableMultipliers(!text.isEmpty());
    if (keyAscii == Backspace)
        refusedKeys_.clear(); // the user is correcting the box
    // The box raises Change only when the key alters it; that Change is this key's own.
    keyText_ = text != InputValue->Text() ? text : QString();
    previewTypedText(text);
    colourPreview(text);
    if (multOption_[0]->Enabled())
        InputValue->SetFocus();
}

bool InputForm::acceptsPasted(const QString& text) const {
    for (const QChar c : text) {
        if (!acceptsTyped(c))
            return false;
    }
    return true;
}

void InputForm::InputValue_Change() {
    // A refused paste or number is no longer the question once the box holds something else;
    // refused keys are, until the user corrects the box, as OK names them.
    if (refusedKeys_.isEmpty())
        withdrawRefusal();
    const QString text = InputValue->Text();
    // Delete drops the last character: it has something to drop whenever the box holds text,
    // however the text came there.
    Digits[DeleteKey].SetEnabled(!text.isEmpty());
    const bool typedKey = !keyText_.isNull() && text == keyText_;
    keyText_ = QString();
    if (editingBox_ || typedKey) {
        acceptedText_ = text;
        return;
    }
    // The text changed past the keyboard filter and the keypad (a paste, a cut, a drop, an
    // undo): it is taken only when every character is one the keyword accepts, and read by
    // its leading number as typed text is.
    QString normalised;
    for (const QChar c : text.trimmed())
        normalised.append(typedForm(c));
    if (!acceptsPasted(normalised)) {
        setBoxText(acceptedText_);
        tellPasteRefused(normalised);
        return;
    }
    if (normalised != text)
        setBoxText(normalised);
    acceptedText_ = normalised;
    if (normalised.isEmpty()) {
        EnableMultipliers(false);
        showPreview({}, normalised);
        return;
    }
    EnableMultipliers(true);
    previewTypedText(normalised);
}

void InputForm::setBoxText(const QString& text) {
    const QScopedValueRollback<bool> editing(editingBox_, true);
    InputValue->SetText(text);
    acceptedText_ = InputValue->Text(); // cut at the box's limit
}

// ---- keypad and unit buttons ----

void InputForm::Digits_Click(int index) {
    std::optional<QString> keyed;
    vb::skipOnError([&] { keyed = textAfterKeypadKey(index); });
    if (keyed)
        setBoxText(*keyed);
    const QString text = InputValue->Text();
    EnableMultipliers(!text.isEmpty());
    previewKeypadText(text);
    if (text.isEmpty())
        showPreview({}, text);
    if (multOption_[0]->Enabled())
        InputValue->SetFocus();
}

QString InputForm::textAfterKeypadKey(int index) const {
    QString text = InputValue->Text();
    if (index == MinusKey && keyword_ != nullptr &&
        keyword_->preview == QuantityPreview::Scientific)
        return text + QStringLiteral("-");
    if (index == MinusKey && fieldSignRuleApplies() && text.isEmpty())
        return QStringLiteral("-"); // the start of a negative number
    if (index == MinusKey && fieldSignRuleApplies() && text == QStringLiteral("-"))
        return QString();
    if (index == MinusKey)
        return negatedText(text);
    if (index == DeleteKey) {
        text.chop(1);
        return text;
    }
    return text + Digits[index].Caption();
}

void InputForm::MultOption_Click(int index) {
    if (keyword_ == nullptr)
        return;
    std::optional<double> typed;
    if (const double* number = std::get_if<double>(&typedValue_))
        typed = *number;
    else
        typed = vb::parseNumber(std::get<QString>(typedValue_));
    if (!typed)
        return; // not one number: the box and the preview stay as they are
    double entry = *typed;
    if (index == 2)
        entry *= keyword_->factor2;
    else if (index == 3)
        entry *= keyword_->factor3;
    // The box shows the value in the base unit the window reads, in digits a user could have
    // typed.
    const QString boxText = withoutExponent(vb::CStr(entry));
    if (boxText.size() > MaxValueLength) {
        // Only a number far outside what any window calculates with needs more figures than
        // the box holds: the box keeps what was typed rather than a cut-off number.
        QApplication::beep();
        showRefusal(std::abs(entry) < 1
                        ? QStringLiteral("This number is too small to calculate with.")
                        : QStringLiteral("This number is too large to calculate with."));
        return;
    }
    std::optional<QString> formatted;
    vb::skipOnError([&] { formatted = formatEntry(keyword_->preview, entry); });
    if (!formatted)
        return;
    entryValue_ = entry;
    setBoxText(boxText);
    showPreview(*formatted, InputValue->Text());
}

// ---- commit and abandon ----

void InputForm::OK_Click() {
    CommitInput();
}

bool InputForm::refuseAfterRefusedKey() {
    if (refusedKeys_.isEmpty())
        return false;
    // Keys refused on the way leave a different number in the box than the one typed
    // (1E308 without its E is 1308): it is entered only once the user has seen it. Every
    // refused key is named: 1E-10 without its E and "-" is 110, not a "1E10" with its E kept.
    QStringList keys;
    for (const QString& key : std::as_const(refusedKeys_))
        keys.append(QStringLiteral("\"%1\"").arg(key));
    const QString named = keys.size() == 1
                              ? QStringLiteral("The key ") + keys.front()
                              : QStringLiteral("The keys ") +
                                    keys.mid(0, keys.size() - 1).join(QStringLiteral(", ")) +
                                    QStringLiteral(" and ") + keys.back();
    const QString problem =
        InputValue->Text().isEmpty()
            ? named + QStringLiteral(" could not be typed here, so the value box is empty.")
            : named + QStringLiteral(" could not be typed here, so the value box holds %1 rather "
                                     "than the number you typed.")
                          .arg(InputValue->Text());
    refusedKeys_.clear();
    tellWhyNotAccepted(problem);
    return true;
}

bool InputForm::holdsOneNumber(const QString& text) const {
    return text.count(QLatin1Char('.')) <= 1 && readsAsOneNumber(text);
}

bool InputForm::refuseTextThatIsNoNumber() {
    const QString text = InputValue->Text();
    if (holdsOneNumber(text))
        return false;
    tellWhyNotAccepted(QStringLiteral("%1 is not a number.").arg(text));
    return true;
}

void InputForm::tellWhyNotAccepted(const QString& problem) {
    vb::MsgBox(problem + QStringLiteral("\r\n\r\nPlease check the value and press OK again."),
               vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Input not accepted."));
    // No window is active once a modal box has closed: the dialog takes the focus back.
    activateWindow();
    InputValue->SetFocus();
}

bool InputForm::readsAsOneNumber(const QString& text) const {
    if (keyword_ != nullptr) {
        switch (keyword_->preview) {
        case QuantityPreview::Hex:
        case QuantityPreview::Binary:
        case QuantityPreview::MixedBinary:
        case QuantityPreview::Octal:
            return true; // digits of another base, which their own formatters read
        default:
            break;
        }
    }
    return vb::parseNumber(text).has_value();
}

std::optional<QString> InputForm::unusableNumberProblem(const QString& text) const {
    // Hexadecimal, octal and mixed binary digits are not read as a decimal number: the window
    // reads them as digits and tells the user its own limits.
    if (keyword_ != nullptr &&
        (keyword_->preview == QuantityPreview::Hex || keyword_->preview == QuantityPreview::Octal ||
         keyword_->preview == QuantityPreview::MixedBinary))
        return std::nullopt;
    bool usable = true;
    bool tooSmall = false;
    try {
        double number = vb::Val(text);
        if (keyword_ != nullptr && keyword_->preview == QuantityPreview::Capacitance)
            number *= 1e-6;
        if (keyword_ != nullptr && keyword_->preview == QuantityPreview::Velocity)
            number *= CentimetresPerSecondInDialogUnit;
        usable = std::abs(number) <= FLT_MAX;
        // The window keeps a Single: a number nearer zero than the smallest one it holds in
        // full would come out as another number, or as 0.
        tooSmall = writesOtherThanZero(text) && std::abs(number) < FLT_MIN;
    } catch (const vb::Error&) {
        usable = false; // beyond even the Double range
    }
    if (usable && !tooSmall)
        return std::nullopt;
    return tooSmall ? QStringLiteral("This number is too small to calculate with. Please enter a "
                                     "larger value, or 0.")
                    : QStringLiteral("This number is too large to calculate with. Please enter a "
                                     "smaller value.");
}

bool InputForm::refuseUnusableNumber() {
    const std::optional<QString> problem = unusableNumberProblem(InputValue->Text());
    if (!problem)
        return false;
    vb::MsgBox(*problem, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Input not accepted."));
    // No window is active once a modal box has closed: the dialog takes the focus back.
    activateWindow();
    InputValue->SetFocus();
    return true;
}

bool InputForm::wouldRefuse(const QString& text) const {
    if (!refusedKeys_.isEmpty())
        return true;
    if (text.isEmpty())
        return false; // OK on an empty box closes the dialog, taking nothing
    return unusableNumberProblem(text).has_value() || !holdsOneNumber(text);
}

void InputForm::colourPreview(const QString& text) {
    // Red warns of what OK will refuse; what it will take shows in green.
    OutputValue->SetBackColor(wouldRefuse(text) ? vb::rgb(255, 0, 0) : vb::rgb(0, 128, 0));
}

void InputForm::showRefusal(const QString& message) {
    if (!messageBeforeRefusal_)
        messageBeforeRefusal_ = Message->Caption();
    Message->SetCaption(message);
}

void InputForm::withdrawRefusal() {
    if (!messageBeforeRefusal_)
        return;
    Message->SetCaption(*messageBeforeRefusal_);
    messageBeforeRefusal_.reset();
}

void InputForm::correctZero() {
    if (keyword_ == nullptr)
        return;
    if (fieldTakesZero_)
        return;
    const QString message = zeroMessage(keyword_->preview);
    // A number too small for a Single reaches the window as zero, so it counts as zero.
    if (message.isEmpty() || static_cast<float>(vb::Val(InputValue->Text())) != 0.0f)
        return;
    vb::MsgBox(message + NewLines + ZeroMessageEnd, vb::vbOKOnly, QStringLiteral("Input changed."));
    setBoxText(QStringLiteral("1"));
    formattedText_ = formatQuantity(keyword_->preview, 1.0);
}

void InputForm::correctUnits() {
    if (keyword_ == nullptr)
        return;
    const double number = vb::Val(InputValue->Text());
    switch (keyword_->preview) {
    case QuantityPreview::Capacitance:
        setBoxText(vb::CStr(number * 1e-6)); // the window takes farads
        break;
    case QuantityPreview::Velocity:
        setBoxText(vb::CStr(number * CentimetresPerSecondInDialogUnit)); // the window takes cm/s
        break;
    case QuantityPreview::Angle:
    case QuantityPreview::PositiveAngle: {
        // Beyond a whole turn the angle is limited with the usual range message. The message's
        // own rewrite of the field is the program's; the commit that follows is the entry.
        if (fieldLimit_.has_value() && std::abs(*fieldLimit_) <= 360)
            break; // the field's own message names its nearer limit
        double limited = number;
        const std::int16_t ignoring = IgnoreInputChange;
        vb::skipOnError([&] { LimitInput(limited, 360, -1); });
        IgnoreInputChange = ignoring;
        if (limited != number)
            setBoxText(vb::CStr(limited));
        break;
    }
    default:
        break;
    }
}

void InputForm::CommitInput() {
    if (committing_)
        return;
    // Refused keys are told first: an entry none of whose keys could be typed (2.5 in a binary
    // field) is not closed without a word, as an empty box otherwise is.
    if (refuseAfterRefusedKey())
        return;
    if (InputValue->Text().isEmpty()) {
        Unload();
        return;
    }
    if (refuseUnusableNumber() || refuseTextThatIsNoNumber())
        return;
    {
        const QScopedValueRollback<bool> committing(committing_, true);
        const vb::Hourglass hourglass;
        // A preview that could not be computed from the box as it stands (a lone "." or "-",
        // a trailing "E") is computed again the way the window reads the box, so that the
        // value field shows the value the window takes.
        if (previewSource_ != InputValue->Text())
            vb::skipOnError([this] { formattedText_ = formatAsWindowReads(InputValue->Text()); });
        vb::skipOnError([this] { correctZero(); });
        vb::skipOnError([this] { correctUnits(); });
        // Raised even when the text reads as before: 4702 ohms shows as 4.70k, as 4700 did.
        // The window's own handling of the change may fail; the dialog still closes.
        if (!CurrentInputLabel.isNull())
            vb::skipOnError(
                [this] { CurrentInputLabel->SetCaptionAndRaiseChange(formattedText_); });
    }
    Unload();
}

void InputForm::Cancel_Click() {
    IgnoreInputChange = True;
    Unload();
}

void InputForm::EscapePressed() {
    Cancel_Click();
}

void InputForm::Form_Deactivate() {
    if (committing_)
        return; // the commit unloads the dialog itself once the window has taken the value
    IgnoreInputChange = True;
    Unload();
}
