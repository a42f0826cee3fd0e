// The value-entry dialog: a pop-up in which the user types or keys in one value, picks its unit
// and confirms it into the calling window's value field.
//
// An opener (OpenInputForm) shows it, captions its frame, sets Heading to a quantity keyword
// and empties the value box; the keyword decides the unit buttons, the preview formatter, the
// characters that may be typed and the keypad. Confirming writes the preview into
// CurrentInputLabel, whose Change handler reads the number from InputValue while the dialog is
// still loaded; then the dialog unloads. Cancel, or any other window of the program becoming
// active, unloads it without writing.
#pragma once

#include "common/framework/value_dialog.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

struct QuantityKeyword;
enum class QuantityPreview;

class InputForm : public vb::Form, public ValueDialog {
    Q_OBJECT
public:
    InputForm();
    ~InputForm() override;

    // The name the window registry knows the dialog by.
    static QString formName();
    // The dialog's single instance, loaded on first use (as a reference to it by name does).
    static InputForm* instance();
    // The loaded instance, or nullptr: never loads it.
    static InputForm* loadedInstance();

    // Keypad keys: 0 to 9, A to F, ".", "-", "Delete", G to Z.
    static constexpr int DigitKeyCount = 39;
    static constexpr int PointKey = 16;
    static constexpr int MinusKey = 17;
    static constexpr int DeleteKey = 18;
    // The value box holds no more characters than this, however they come: no value needs
    // more, and a box without a limit grows slower with every key.
    static constexpr int MaxValueLength = 64;

    // Controls, owned by the form through their Qt parents.
    vb::Frame* Input_Value_Box = nullptr;
    vb::Label* Message = nullptr;
    vb::Label* Heading = nullptr;
    vb::ControlArray<vb::CommandButton> Digits;
    vb::Label* Label1 = nullptr;
    vb::TextBox* InputValue = nullptr;
    vb::Label* Label2 = nullptr;
    vb::Label* OutputValue = nullptr;
    // Unit buttons 1 to 3; any other index is error 340.
    vb::CommandButton* MultOption(int index) const;
    vb::CommandButton* OK = nullptr;
    vb::CommandButton* Cancel = nullptr;

    // Confirms the entry (the OK button and Enter in the value box).
    void CommitInput();
    // The unit button (1 to 3) a typed unit prefix names (k, M, m, u or µ, n, p), 0 for none.
    // A prefix the keyword does not take as a character chooses that button.
    int unitButtonForPrefix(QChar c) const;
    // The rules of the value field being filled, where they differ from its keyword's, set by
    // the opener once the dialog is shown; each load starts from the keyword's. A field that
    // takes a sign takes a typed "-", and the keypad's "-" on an empty box starts a negative
    // number; a field that takes none refuses a typed "-" and has its keypad "-" off. (An
    // exponent's "-" is always the keyword's.) A field that takes 0 keeps an entered 0 instead
    // of having it replaced by 1.
    void SetFieldTakesSign(bool takesSign);
    void SetFieldTakesZero();
    // A field that holds its value to at most `limit` in size itself, with the range message:
    // an angle beyond a whole turn is left for it to hold to its nearer limit, so that the
    // user is told once, of the limit that applies, rather than of 360 degrees first.
    void SetFieldLimit(double limit) override;
    // Sets the enabled state of the unit buttons; enabling puts the focus in the value box.
    void EnableMultipliers(bool enabled);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void EscapePressed() override;

private:
    // A value of the entry: a number, or the value box text as the keypad leaves it.
    using Entry = std::variant<double, QString>;

    void createControls();
    void Heading_Change();
    void InputValue_KeyPress(int& keyAscii);
    void InputValue_Change();
    void Digits_Click(int index);
    void MultOption_Click(int index);
    void OK_Click();
    void Cancel_Click();

    // True when the box text is one number that OK takes (the test the commit makes).
    bool holdsOneNumber(const QString& text) const;
    // Empties the preview, and returns true, when the box text is not one number.
    bool previewNothingUnlessOneNumber(const QString& text);
    // The preview from the box text read by its leading number (the keyboard's reading).
    void previewTypedText(const QString& text);
    // The preview from the box text read as one number (the keypad's reading).
    void previewKeypadText(const QString& text);
    // The preview texts of both readings; either may raise the error of a number its format
    // cannot take. The keyboard's gives none when the entry is no number.
    std::optional<QString> typedPreview(QuantityPreview preview, const QString& text) const;
    QString keypadPreview(QuantityPreview preview, const QString& text) const;
    // The box text once a keypad key has taken effect.
    QString textAfterKeypadKey(int index) const;
    void showPreview(const QString& formatted, const QString& source);
    // The text of the number the calling window will read from the box.
    QString formatAsWindowReads(const QString& text) const;
    bool acceptsTyped(QChar c) const;
    QChar typedForm(QChar c) const;
    // The value box text as it reads once a typed key has taken effect.
    QString textAfterKey(int keyAscii) const;
    // True when every character of a text that did not come through the keyboard filter (a
    // paste, a drop) is one the keyword accepts.
    bool acceptsPasted(const QString& text) const;
    void setBoxText(const QString& text);
    // Why a number is one no window can calculate with (too large or too small); nothing when
    // it is usable.
    std::optional<QString> unusableNumberProblem(const QString& text) const;
    // True (after telling the user) when the box holds a number no window can calculate with.
    bool refuseUnusableNumber();
    // Whether OK would refuse the box holding `text`; the preview is red only then.
    bool wouldRefuse(const QString& text) const;
    void colourPreview(const QString& text);
    // A refusal shown in place of the dialog's message, which comes back once the box changes.
    void showRefusal(const QString& message);
    void withdrawRefusal();
    // True (after telling the user) when the box does not hold what was typed: a key was
    // refused on the way.
    bool refuseAfterRefusedKey();
    // True (after telling the user) when the box holds no one number ("1.2.3", "3E").
    bool refuseTextThatIsNoNumber();
    void tellWhyNotAccepted(const QString& problem);
    bool readsAsOneNumber(const QString& text) const;
    // Signals a key the box cannot take: a beep and a note in the dialog.
    void refuseKey(const QString& key);
    // Tells the user that a text put in the box (a paste, a drop) was not taken, and why.
    void tellPasteRefused(const QString& text);
    // The corrections of the commit: zero replaced by 1, microfarads to farads, angle limits.
    void correctZero();
    void correctUnits();
    // Whether the value field's own sign rule decides about "-" (not for exponents).
    bool fieldSignRuleApplies() const;
    // The keypad's "-" switched on or off by the field's sign rule.
    void applyFieldSignRule();

    const QuantityKeyword* keyword_ = nullptr;
    vb::CommandButton* multOption_[3] = {};
    Entry entryValue_ = 0.0;
    Entry typedValue_ = 0.0;
    QString formattedText_;
    // The box text the preview was computed from; the box text the dialog last accepted.
    QString previewSource_;
    QString acceptedText_;
    // The text a typed key is about to leave in the box (its Change is the key's own).
    QString keyText_;
    bool editingBox_ = false;                     // the dialog itself is changing the value box
    std::optional<QString> messageBeforeRefusal_; // the message a refusal stands in for
    QStringList refusedKeys_; // each key refused since the box was last corrected, once
    bool committing_ = false;
    std::optional<bool> fieldTakesSign_; // nothing: the keyword's rule
    bool fieldTakesZero_ = false;
    std::optional<double> fieldLimit_; // nothing: the field holds no limit of its own
};
