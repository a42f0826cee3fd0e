// A text box: editable text with Change (every change of the text, by the user or the
// code), KeyPress (each character key, which the handler may replace or cancel), the
// selection, Locked (read-only) and MultiLine (fixed when the box is made).
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/convert.h"

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace vb {

class TextBox : public Control {
    Q_OBJECT
public:
    enum class Lines { Single, Multi };
    // The scroll bars a multi-line box shows; with a horizontal one its lines are not
    // wrapped.
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    explicit TextBox(QWidget* parent = nullptr, Lines lines = Lines::Single);

    QString Text() const;
    void SetText(const QString& text);
    bool MultiLine() const { return multiLine_ != nullptr; }
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);

    // The most characters a box holds (a multi-line box's line breaks count two), 0 for no
    // limit of its own (a single-line box still stops at 32767); a negative length raises error
    // 380. Typing, pasting or dropping that would pass the limit is refused whole, the text
    // staying as it was: where LengthRefused is connected it is raised, elsewhere the box says
    // so in a message. A single-line box's SetText is cut at the limit; a multi-line box's
    // SetText and AppendText hold any length.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // Whether the box holds `text` whole, for a text the program puts in on the user's behalf
    // (an on-screen keypad's key): where it would pass the limit, the box refuses it as it
    // refuses typing (LengthRefused, or the message) and gives false.
    bool AdmitsText(const QString& text);

    // A multi-line box can keep only its last rows, dropping the first as rows are added; 0
    // keeps every row, a negative count raises error 380.
    int MaxRows() const { return maxRows_; }
    void SetMaxRows(int rows);

    // The caret position and the selection, in characters from 0. A multi-line box's lines
    // are separated by CR LF (a lone CR or LF given to it becomes one), and a break counts
    // as its two characters.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    // Replaces the selection with the text (inserts at the caret when nothing is selected).
    void SetSelText(const QString& text);

    ColourValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColourValue colour);
    ColourValue BackColor() const { return backColor_; }
    void SetBackColor(ColourValue colour);

    // A multi-line box's scroll bars (a single-line box has none).
    ScrollBars ScrollBarsShown() const { return scrollBars_; }
    void SetScrollBars(ScrollBars bars);
    // A multi-line box can number its rows in a margin on its left.
    bool LineNumbers() const { return lineNumbers_; }
    void SetLineNumbers(bool shown);

    // Adds the text at the end and puts the caret after it, in view; one Change. Its cost
    // follows the length of the text added, not of the text already there.
    void AppendText(const QString& text);

    // Treats a key as typed by the user: raises KeyPress and enters the key the handler
    // leaves (nothing when it sets the key to 0). Character codes: 8 Backspace, 13 Enter, and
    // a character's Unicode code point (above 65535 for one outside the Basic Multilingual
    // Plane).
    void typeKey(int keyAscii);

Q_SIGNALS:
    void Change();
    // keyAscii may be changed by the handler; 0 cancels the key.
    void KeyPress(int& keyAscii);
    // The user's typing, paste or drop was refused: the box would have held more than its
    // MaxLength.
    void LengthRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* editor() const;
    void enterKey(int keyAscii);
    void applyColours();
    // Whether the user may put `inserted` in place of the selection; when the box would then
    // hold more than its limit, raises LengthRefused or, where no window listens for it, says
    // so in a message.
    bool admitsInsertion(const QString& inserted);
    // Raises LengthRefused or, where no window listens for it, says in a message that the box
    // holds at most `limit` characters.
    void refuseLength(int limit);
    // Raises KeyPress for a character key, Backspace or Enter; true when the key is dealt with
    // (entered as the handler left it, or refused), false to let the editor take it as it
    // came, with its modifiers (Ctrl+Backspace takes a word).
    bool filterKey(const QKeyEvent& key);
    // The single-line editor's own menu, whose Paste asks first as Ctrl+V does.
    void showEditMenu(const QContextMenuEvent& event);
    // The most characters the box holds, or 0 for no limit.
    int lengthLimit() const;
    qsizetype lengthAfterInsertion(const QString& inserted) const;
    // Numbers the rows anew after an edit made with the editor's signals blocked.
    void refreshRowNumbers();

    QLineEdit* singleLine_ = nullptr;
    // The single-line box's text as the user or the program last left it, which a locked box
    // keeps.
    QString lockedText_;
    QPlainTextEdit* multiLine_ = nullptr;
    // Set while the program changes the text: the setter raises Change itself, once.
    bool changeMuted_ = false;
    bool locked_ = false;
    bool lineNumbers_ = false;
    ScrollBars scrollBars_ = ScrollBars::None;
    int maxLength_ = 0;
    int maxRows_ = 0;
    ColourValue foreColor_ = SystemWindowText;
    ColourValue backColor_ = SystemWindowBackground;
};

} // namespace vb
