// A single-line editor whose work per key does not grow with its text.
#include "platform/forms/line_editor.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace vb {

namespace {

// The margins Qt's line editor keeps between its contents rectangle and the text.
constexpr int HorizontalMargin = 2;
// Grapheme boundaries are looked for this far from the caret: a cluster is never longer.
constexpr int GraphemeWindow = 32;

// The characters Qt's editor draws as spaces, so that no box stands in for them.
bool shownAsSpace(QChar character) {
    // layOutView draws these as spaces and advance measures them as spaces, so the measured widths
    // agree with what is drawn. A tab (0x09) falls in the range below 0x20, so it takes the width
    // of one space and is not expanded to a tab stop. The text itself keeps the original
    // characters.
    return character.unicode() < 0x20 || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator || character == QChar::ObjectReplacementCharacter;
}

// The characters a word move stops at, as Qt's editors have them.
bool isWordSeparator(QChar character) {
    // The underscore is not in the list, so a word move takes "net_total" in one step but stops
    // twice in "net-total": after "net" and after the hyphen.
    switch (character.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
    case '\\':
        return true;
    default:
        return false;
    }
}

QString withShortcut(const QString& text, QKeySequence::StandardKey key) {
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return text;
    // QMenu shows what follows the tab in its shortcut column. The shortcut is only shown here,
    // not bound to the action: the keys themselves are handled in handleEditingKey.
    return text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

void setThemeIcon(QAction* action, const QString& name) {
    // A theme that lacks the name gives a null icon; the action is then left as it is.
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        action->setIcon(icon);
}

// A Backspace run is kept with its characters last-removed first, so that each key adds at the
// end whatever the run's length.
QString reversed(const QString& text) {
    // Reversing twice gives the text back, so this serves both ways: edit turns the removed text
    // before storing it, and undo and redo turn it again. Backspacing "c" and then "b" out of
    // "abc" is stored as "cb" and put back as "bc". The two halves of a surrogate pair are swapped
    // while stored and come right on the second turn.
    QString turned = text;
    std::reverse(turned.begin(), turned.end());
    return turned;
}

// What assistive tools read of the editor: the editable text the user sees, its caret,
// selection and characters. (The editor beneath keeps the text out of sight, as it would a
// password's.)
class AccessibleLineEditor : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEditor(LineEditor* editor)
        : QAccessibleWidget(editor, QAccessible::EditableText) {}

    // The class has several bases, each at its own address within the object. The static_cast must
    // pick the base before the pointer becomes void*, or the caller would use the wrong function
    // table.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Answers the value from the real text, since the base class works from an editor set to
    // NoEcho.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return editor()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        const bool readOnly = editor()->isReadOnly();
        // The constructor's NoEcho mode would otherwise have the field announced as a password
        // box.
        shown.passwordEdit = false;
        shown.editable = !readOnly;
        shown.readOnly = readOnly;
        shown.selectableText = true;
        return shown;
    }

    // There is at most one selection, so only index 0 has a range. The offsets are zeroed first,
    // so that another index, or no selection, yields the empty range 0 to 0.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (index == 0 && editor()->hasSelectedText()) {
            *startOffset = editor()->selectionStart();
            *endOffset = editor()->selectionEnd();
        }
    }
    int selectionCount() const override { return editor()->hasSelectedText() ? 1 : 0; }
    // The editor holds one selection, so adding one replaces the one there is.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0)
            editor()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0)
            editor()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return editor()->cursorPosition(); }
    void setCursorPosition(int position) override { editor()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return editor()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(editor()->text().size()); }
    // characterRect gives an empty rectangle for a character outside the laid-out part of the
    // text. That is passed on as empty rather than mapped to a meaningless place on the screen.
    QRect characterRect(int offset) const override {
        const QRect inEditor = editor()->characterRect(offset);
        if (inEditor.isEmpty())
            return {};
        return QRect(editor()->mapToGlobal(inEditor.topLeft()), inEditor.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return editor()->positionAt(editor()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // Each caret move scrolls the view through caretMoved and keepCaretInView. Going to the
        // end first and the start last shows the whole range where it fits, and its beginning
        // where it does not. The caret is left at startIndex and a selection is dropped.
        editor()->setCursorPosition(endIndex);
        editor()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        // Like the two edits below, this goes through edit, so it is one step the user can undo
        // and it is refused when the editor is read-only.
        editor()->setSelection(startOffset, endOffset - startOffset);
        editor()->deleteSelection();
    }
    void insertText(int offset, const QString& text) override {
        // Placing the caret drops a selection; otherwise replaceSelection would overwrite the
        // selected text instead of inserting beside it.
        editor()->setCursorPosition(offset);
        editor()->replaceSelection(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        editor()->setSelection(startOffset, endOffset - startOffset);
        editor()->replaceSelection(text);
    }

private:
    LineEditor* editor() const { return static_cast<LineEditor*>(widget()); }
};

QAccessibleInterface* accessibleLineEditor(const QString& className, QObject* object) {
    // Qt asks the factory by class name; null for other names lets it go on to its other
    // factories. The name must match the class's full name, namespace included, or assistive tools
    // would get the standard interface of a NoEcho editor.
    if (className == QLatin1String("vb::LineEditor"))
        return new AccessibleLineEditor(static_cast<LineEditor*>(object));
    return nullptr;
}

} // namespace

LineEditor::LineEditor(QWidget* parent)
    : QLineEdit(parent) {
    // The factory serves the whole process, so the static's initialiser installs it once, however
    // many editors are made.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleLineEditor);
        return true;
    }();
    Q_UNUSED(accessible)
    latinAdvances_.fill(-1);
    // The editor beneath keeps the text but lays none of it out; this one draws it.
    setEchoMode(QLineEdit::NoEcho);
    // This must come after setEchoMode: NoEcho sets hints that mark the input as hidden and
    // sensitive, which would switch off prediction and the like for ordinary text.
    setInputMethodHints(Qt::ImhNone);
    // Being connected in the constructor, this slot runs before slots the window connects later.
    // So expectingChange_ is already cleared if one of those sets the text again, and that second
    // change is recognised as not belonging to the edit.
    connect(this, &QLineEdit::textChanged, this, &LineEditor::textChangedBeneath);
    connect(this, &QLineEdit::cursorPositionChanged, this, &LineEditor::caretMoved);
    connect(this, &QLineEdit::selectionChanged, this, [this] { update(); });
}

LineEditor::~LineEditor() = default;

int LineEditor::anchor() const {
    if (!hasSelectedText())
        return cursorPosition();
    // The caret stands at one end of a selection, so the anchor is the other end. With 2 to 5
    // selected and the caret at 2, the anchor is 5.
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void LineEditor::moveCaret(int position, bool mark) {
    if (mark) {
        // The length may be negative, which puts the caret at the left end. With the anchor at 4
        // and a move to 1, setSelection(4, -3) selects 1 to 4 with the caret at 1. Moving back
        // onto the anchor gives length 0, which clears the selection.
        const int from = anchor();
        setSelection(from, position - from);
    } else {
        setCursorPosition(position);
    }
}

// ---- Edits and undo ----

bool LineEditor::edit(int position, int length, const QString& replacement, EditKind kind) {
    if (isReadOnly())
        return false;
    // The removed text, caret and anchor must be read before the text is touched; undoUserEdit
    // puts all of them back.
    Edit step;
    step.position = position;
    step.removed = text().mid(position, length);
    step.caretBefore = cursorPosition();
    step.anchorBefore = anchor();
    step.kind = kind;
    const qsizetype lengthBefore = text().size();
    const quint64 changesBefore = changes_;
    // textChangedBeneath reads this while insert is still running, to shift the view along with
    // the edit, so it has to be set beforehand.
    pending_ = PendingEdit{position, length, lengthBefore};
    {
        // editing_ covers the whole replacement, so that the caret moves it causes do not break a
        // run of typing in caretMoved. expectingChange_ covers just the first text change; it is
        // cleared again after insert for the case where no change came.
        const QScopedValueRollback editing(editing_, true);
        expectingChange_ = true;
        setSelection(position, length);
        insert(replacement); // replaces the selection, cut at the length limit
        expectingChange_ = false;
    }
    if (changes_ == changesBefore)
        return false; // the limit took nothing
    if (changes_ != changesBefore + 1) {
        // The window changed the text again as it changed: there is no one step to take back.
        undoSteps_.clear();
        redoSteps_.clear();
        runOpen_ = false;
        return true;
    }
    // What went in is worked out from the lengths, as the limit may have cut it. Pasting "abc" at
    // the end of "hello" with a limit of 6 gives 6 - (5 - 0) = 1, so the step holds "a" and undo
    // removes just that.
    const qsizetype insertedLength = text().size() - (lengthBefore - length);
    step.inserted = text().mid(position, insertedLength);
    if (kind == EditKind::Backspaced)
        step.removed = reversed(step.removed);
    record(std::move(step));
    return true;
}

void LineEditor::record(Edit step) {
    // Redo steps hold positions in the text as it was before this edit, so they no longer apply
    // once something new is done.
    redoSteps_.clear();
    if (runOpen_ && !undoSteps_.isEmpty() && undoSteps_.last().kind == step.kind) {
        Edit& last = undoSteps_.last();
        switch (step.kind) {
        case EditKind::Typed:
            // Typing joins the last step when it goes on exactly where that one ended: "a" at 3
            // and then "b" at 4 make one step "ab" at 3, as 3 + 1 = 4.
            if (step.removed.isEmpty() && step.position == last.position + last.inserted.size()) {
                last.inserted += step.inserted;
                return;
            }
            break;
        case EditKind::Backspaced:
            // Backspace works leftwards, so the new removal must end where the last one began.
            // From "abcd", removing "d" at 3 and then "c" at 2 joins them, as 2 + 1 = 3, into "dc"
            // at 2, last-removed last. The step keeps the caret and anchor of its first key.
            if (step.inserted.isEmpty() && step.position + step.removed.size() == last.position) {
                last.removed += step.removed;
                last.position = step.position;
                return;
            }
            break;
        case EditKind::Deleted:
            // Delete leaves the caret where it is while the text moves up to it, so a run keeps
            // the same position and its characters collect in reading order.
            if (step.inserted.isEmpty() && step.position == last.position) {
                last.removed += step.removed;
                return;
            }
            break;
        case EditKind::Single:
            break;
        }
    }
    // A Single step closes the run, so that the next key starts a step of its own.
    runOpen_ = step.kind != EditKind::Single;
    undoSteps_.append(std::move(step));
}

void LineEditor::typeCharacters(const QString& characters) {
    // Typing over a selection is a step by itself, so one undo brings back the replaced text and
    // its selection. The characters typed after it form a separate run.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    edit(start, static_cast<int>(selectedText().size()), characters,
         hasSelectedText() ? EditKind::Single : EditKind::Typed);
}

void LineEditor::typeBackspace() {
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    const int caret = cursorPosition();
    if (caret == 0)
        return;
    // Backspace takes one code point, not a whole grapheme: after "e" with a combining accent it
    // removes the accent and leaves the "e". A surrogate pair is two units and must go together,
    // or half a character would stay in the text.
    int length = 1;
    {
        const QString content = text();
        if (caret >= 2 && content.at(caret - 1).isLowSurrogate() &&
            content.at(caret - 2).isHighSurrogate())
            length = 2;
    }
    edit(caret - length, length, QString(), EditKind::Backspaced);
}

void LineEditor::typeDelete() {
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    const int caret = cursorPosition();
    // Unlike Backspace, Delete takes the whole grapheme, so a letter goes along with its combining
    // accents. At the end of the text next equals caret and nothing happens.
    const int next = nextGraphemePosition(text(), caret);
    if (next > caret)
        edit(caret, next - caret, QString(), EditKind::Deleted);
}

void LineEditor::replaceSelection(const QString& replacement) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    edit(start, static_cast<int>(selectedText().size()), replacement, EditKind::Single);
}

void LineEditor::deleteSelection() {
    if (hasSelectedText())
        edit(selectionStart(), static_cast<int>(selectedText().size()), QString(),
             EditKind::Single);
}

bool LineEditor::canUndo() const {
    return !isReadOnly() && !undoSteps_.isEmpty();
}

bool LineEditor::canRedo() const {
    return !isReadOnly() && !redoSteps_.isEmpty();
}

void LineEditor::undoUserEdit() {
    if (!canUndo())
        return;
    // The step is copied out before the text changes: a change made by the window during the
    // insert clears both lists in textChangedBeneath.
    const Edit step = undoSteps_.takeLast();
    const QString removed =
        step.kind == EditKind::Backspaced ? reversed(step.removed) : step.removed;
    const quint64 changesBefore = changes_;
    // Undo is the edit turned round: the inserted text is what gets replaced, so its length is the
    // removed length here. The replacement does not go through edit, which would record it as a
    // new step and drop the redo list.
    pending_ = PendingEdit{step.position, static_cast<int>(step.inserted.size()), text().size()};
    {
        const QScopedValueRollback editing(editing_, true);
        expectingChange_ = true;
        setSelection(step.position, static_cast<int>(step.inserted.size()));
        insert(removed);
        expectingChange_ = false;
    }
    // Typing after an undo must not be joined to an older step.
    runOpen_ = false;
    if (changes_ > changesBefore + 1) {
        undoSteps_.clear();
        return;
    }
    // Restores the selection with its direction. With anchor 5 and caret 2 the call is
    // setSelection(5, -3), which leaves the caret on the left. This comes after the insert, as the
    // positions belong to the text before the edit.
    setSelection(step.anchorBefore, step.caretBefore - step.anchorBefore);
    redoSteps_.append(step);
}

void LineEditor::redoUserEdit() {
    if (!canRedo())
        return;
    const Edit step = redoSteps_.takeLast();
    const QString removed =
        step.kind == EditKind::Backspaced ? reversed(step.removed) : step.removed;
    const quint64 changesBefore = changes_;
    // Here the text taken out is the step's removed text, so that length goes into pending_. The
    // insert then leaves the caret after the text put in.
    pending_ = PendingEdit{step.position, static_cast<int>(removed.size()), text().size()};
    {
        const QScopedValueRollback editing(editing_, true);
        expectingChange_ = true;
        setSelection(step.position, static_cast<int>(removed.size()));
        insert(step.inserted);
        expectingChange_ = false;
    }
    runOpen_ = false;
    if (changes_ > changesBefore + 1) {
        redoSteps_.clear();
        undoSteps_.clear();
        return;
    }
    undoSteps_.append(step);
}

void LineEditor::textChangedBeneath() {
    // edit, undo and redo compare this count before and after their insert: no change means
    // nothing was taken, one is their own, and more means that another change came in between.
    ++changes_;
    if (expectingChange_) {
        expectingChange_ = false;
        // Positions in the view count from the start of the text, so an edit wholly before the
        // view must move its start to keep the same characters in sight. With the view at 20,
        // removing 3 characters at 5 gives 20 + 0 - 3 = 17. An edit that reaches across the view's
        // start makes the view begin at the edit, and one further right leaves it alone.
        const qsizetype inserted = text().size() - (pending_.lengthBefore - pending_.removedLength);
        const int editEnd = pending_.position + pending_.removedLength;
        if (editEnd <= viewStart_) {
            viewStart_ += static_cast<int>(inserted) - pending_.removedLength;
        } else if (pending_.position < viewStart_) {
            viewStart_ = pending_.position;
            viewInset_ = 0;
        }
    } else {
        // Text set by the program, or put in past this editor: nothing before it can be undone,
        // and the view starts afresh.
        undoSteps_.clear();
        redoSteps_.clear();
        runOpen_ = false;
        viewStart_ = 0;
        viewInset_ = 0;
    }
    keepCaretInView();
    restartBlink();
    update();
}

void LineEditor::caretMoved() {
    // A move by key, mouse or program ends the run of typing, so that text typed afterwards is
    // undone separately. The moves that an edit itself causes are left out, or no two keys would
    // ever be joined.
    if (!editing_)
        breakEditRun();
    keepCaretInView();
    restartBlink();
    update();
}

void LineEditor::copySelection(QClipboard::Mode mode) const {
    // The clipboard is written directly because QLineEdit's own copy works only in Normal echo
    // mode. An empty selection leaves the clipboard as it was.
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText(), mode);
}

void LineEditor::cutSelection() {
    if (isReadOnly() || !hasSelectedText())
        return;
    // The copy has to come first, since the deletion leaves nothing selected.
    copySelection();
    deleteSelection();
}

void LineEditor::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    // An empty clipboard is let through when there is a selection; the paste then simply removes
    // it.
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    // admitsPaste, where one is set, judges the whole clipboard text before the length limit cuts
    // it. A refusal leaves the text and the selection alone.
    if (admitsPaste && !admitsPaste(pasted))
        return;
    replaceSelection(pasted);
}

// ---- Characters, words and widths ----

qreal LineEditor::advance(const QString& content, int index) const {
    const QChar character = content.at(index);
    if (character.isLowSurrogate() && index > 0 && content.at(index - 1).isHighSurrogate())
        return 0; // counted with the first half of its pair
    // The code is the key for the cached width. Characters drawn as spaces share the entry of the
    // space, and a surrogate pair is joined into its one code point.
    char32_t code = shownAsSpace(character) ? U' ' : char32_t(character.unicode());
    if (character.isHighSurrogate() && index + 1 < content.size() &&
        content.at(index + 1).isLowSurrogate())
        code = QChar::surrogateToUcs4(character, content.at(index + 1));
    // Widths of low codes sit in an array where -1 means not measured yet; the rest go into a
    // hash. Both hold widths for the current font, so changeEvent has to empty them when the font
    // changes.
    if (code < latinAdvances_.size()) {
        qreal& width = latinAdvances_[code];
        if (width < 0)
            width = QFontMetricsF(font()).horizontalAdvance(QChar(char16_t(code)));
        return width;
    }
    const auto known = otherAdvances_.constFind(code);
    if (known != otherAdvances_.constEnd())
        return *known;
    const qreal width = QFontMetricsF(font()).horizontalAdvance(QString::fromUcs4(&code, 1));
    otherAdvances_.insert(code, width);
    return width;
}

int LineEditor::nextGraphemePosition(const QString& content, int position) const {
    const int length = static_cast<int>(content.size());
    if (position >= length)
        return length;
    // Only a window of the text is searched, so the cost does not depend on its length. If no
    // boundary is found, the step is the whole window, so the caret still moves forward.
    const int window = std::min(GraphemeWindow, length - position);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, content.constData() + position,
                               window);
    finder.setPosition(0);
    const qsizetype next = finder.toNextBoundary();
    return position + static_cast<int>(next > 0 ? next : window);
}

int LineEditor::previousGraphemePosition(const QString& content, int position) const {
    if (position <= 0)
        return 0;
    // The window ends at the caret and the search runs back from there. Without a boundary in it,
    // the result is the window's start.
    const int from = std::max(0, position - GraphemeWindow);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, content.constData() + from,
                               position - from);
    finder.toEnd();
    const qsizetype boundary = finder.toPreviousBoundary();
    return from + static_cast<int>(boundary > 0 ? boundary : 0);
}

int LineEditor::nextWordPosition(const QString& content, int position) const {
    const int length = static_cast<int>(content.size());
    if (position >= length)
        return length;
    // A run of separators counts as a word, and spaces after a word belong to the move. In "foo,
    // bar" the stops from 0 are 3 (before the comma), 5 (at "bar") and 8.
    if (isWordSeparator(content.at(position))) {
        ++position;
        while (position < length && isWordSeparator(content.at(position)))
            ++position;
    } else {
        while (position < length && !content.at(position).isSpace() &&
               !isWordSeparator(content.at(position)))
            ++position;
    }
    while (position < length && content.at(position).isSpace())
        ++position;
    return position;
}

int LineEditor::previousWordPosition(const QString& content, int position) const {
    // Spaces are skipped first here, so the move lands at the start of a word. In "foo, bar" the
    // stops from 8 are 5, 3 and 0.
    while (position > 0 && content.at(position - 1).isSpace())
        --position;
    if (position > 0 && isWordSeparator(content.at(position - 1))) {
        --position;
        while (position > 0 && isWordSeparator(content.at(position - 1)))
            --position;
    } else {
        while (position > 0 && !content.at(position - 1).isSpace() &&
               !isWordSeparator(content.at(position - 1)))
            --position;
    }
    return position;
}

void LineEditor::selectWordAt(int position) {
    const QString content = text();
    const int length = static_cast<int>(content.size());
    // Searching back from one past the position finds the word that holds it, even when the
    // position is its first character.
    const int next = std::min(position + 1, length);
    const int start = previousWordPosition(content, next);
    // nextWordPosition takes the spaces after the word too, so they are trimmed off again. In "ab
    // cd" a double click at 1 gives start 0 and end 3, and the trim brings the end to 2. A
    // position on the space also selects "ab".
    int end = nextWordPosition(content, start);
    while (end > position && end > start && content.at(end - 1).isSpace())
        --end;
    setSelection(start, end - start);
}

// ---- Keys ----

bool LineEditor::handleEditingKey(QKeyEvent* event) {
    // Editing keys are claimed even when the editor is read-only: they do nothing here, but the
    // caller accepts the event, so they do not travel on to the window.
    const bool writable = !isReadOnly();
    if (event->matches(QKeySequence::Undo)) {
        undoUserEdit();
    } else if (event->matches(QKeySequence::Redo)) {
        redoUserEdit();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteFrom();
    } else if (event->matches(QKeySequence::Cut)) {
        cutSelection();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        if (writable) {
            const int caret = cursorPosition();
            // The rest of the line is cut, not just deleted, so it can be pasted back. With the
            // caret at the end the selection is empty and cutSelection does nothing.
            setSelection(caret, static_cast<int>(text().size()) - caret);
            cutSelection();
        }
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        if (writable) {
            selectAll();
            cutSelection();
        }
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (writable) {
            // The caret is moved with marking, so an existing selection is extended from its
            // anchor to the end of the word and goes as a whole.
            moveCaret(nextWordPosition(text(), cursorPosition()), true);
            deleteSelection();
        }
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (writable) {
            moveCaret(previousWordPosition(text(), cursorPosition()), true);
            deleteSelection();
        }
    } else if (event->key() == Qt::Key_Backspace) {
        // The key is tested here, not a key sequence, so Backspace with a modifier comes here too.
        // The branches for deleting a word or line must therefore be tested first.
        if (writable)
            typeBackspace();
    } else if (event->matches(QKeySequence::Delete)) {
        if (writable)
            typeDelete();
    } else {
        return false;
    }
    return true;
}

bool LineEditor::handleMovingKey(QKeyEvent* event) {
    const QString content = text();
    const int caret = cursorPosition();
    const int length = static_cast<int>(content.size());
    if (event->matches(QKeySequence::MoveToNextChar)) {
        // With a selection, a plain move only drops it and stands at the end it points to. With 2
        // to 5 selected, next goes to 5 and previous to 2, without a further step.
        moveCaret(hasSelectedText() ? selectionEnd() : nextGraphemePosition(content, caret), false);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        moveCaret(hasSelectedText() ? selectionStart() : previousGraphemePosition(content, caret),
                  false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        moveCaret(nextGraphemePosition(content, caret), true);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        moveCaret(previousGraphemePosition(content, caret), true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        moveCaret(nextWordPosition(content, caret), false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        moveCaret(previousWordPosition(content, caret), false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        moveCaret(nextWordPosition(content, caret), true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        moveCaret(previousWordPosition(content, caret), true);
    } else if (event->matches(QKeySequence::MoveToStartOfLine) ||
               event->matches(QKeySequence::MoveToStartOfBlock) ||
               event->matches(QKeySequence::MoveToStartOfDocument)) {
        // The text is a single line, so start of line, block and document are all position 0;
        // their ends are likewise the text's length.
        moveCaret(0, false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) ||
               event->matches(QKeySequence::MoveToEndOfBlock) ||
               event->matches(QKeySequence::MoveToEndOfDocument)) {
        moveCaret(length, false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) ||
               event->matches(QKeySequence::SelectStartOfBlock) ||
               event->matches(QKeySequence::SelectStartOfDocument)) {
        moveCaret(0, true);
    } else if (event->matches(QKeySequence::SelectEndOfLine) ||
               event->matches(QKeySequence::SelectEndOfBlock) ||
               event->matches(QKeySequence::SelectEndOfDocument)) {
        moveCaret(length, true);
    } else {
        return false;
    }
    return true;
}

void LineEditor::keyPressEvent(QKeyEvent* event) {
    if (handleEditingKey(event) || handleMovingKey(event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return does not come to QLineEdit's own key handling here, so both of its signals are
        // raised by hand.
        Q_EMIT returnPressed();
        Q_EMIT editingFinished();
        event->ignore(); // the window's default button hears it too
        return;
    }
    const QString typed = event->text();
    // With Ctrl or Alt held, a key is not taken as text; it is ignored at the end, so that the
    // parent can act on it.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!isReadOnly() && !command && !typed.isEmpty() && typed.at(0).isPrint()) {
        typeCharacters(typed);
        event->accept();
        return;
    }
    event->ignore();
}

// ---- The view ----

QRect LineEditor::lineRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    // The line is as high as the font and centred in the contents, with an odd pixel going above
    // it: contents 21 high and a font of 16 give (21 - 16 + 1) / 2 = 3.
    const int height = fontMetrics().height();
    return QRect(contents.x() + HorizontalMargin,
                 contents.y() + (contents.height() - height + 1) / 2,
                 contents.width() - 2 * HorizontalMargin, height);
}

// Scrolls as Qt's line editor does: a text that fits starts at the left; a caret that leaves the
// view brings it along to the edge it left by; a long text never ends short of the right edge.
// Only the characters between the view and the caret are measured.
void LineEditor::keepCaretInView() {
    const qreal width = lineRect().width();
    if (width <= 0)
        return; // not laid out yet: placed when it is given its size
    const QString content = text();
    const int length = static_cast<int>(content.size());
    viewStart_ = std::clamp(viewStart_, 0, length);
    // The 1 is room for the caret after the last character. At a width of 100, nine characters of
    // 10 use 91 and fit; ten use 101 and scroll. The sum stops as soon as it passes the width, so
    // a long text is not measured to its end.
    qreal used = 1;
    for (int i = 0; i < length && used <= width; ++i)
        used += advance(content, i);
    if (used <= width) {
        viewStart_ = 0;
        viewInset_ = 0;
        return;
    }
    // The left edge of character `position` at `target` pixels into the view.
    const auto placeAt = [&](int position, qreal target) {
        // Walks left from the position until the target is covered; the surplus becomes the part
        // of the first character that is cut off. For position 15, target 99 and characters of 10,
        // ten steps give 100, so the view starts at 5 with an inset of 1. If the text's start is
        // reached first, the inset is 0.
        qreal before = 0;
        int start = position;
        while (start > 0 && before < target)
            before += advance(content, --start);
        viewStart_ = start;
        viewInset_ = std::max<qreal>(0, before - target);
    };
    const int caret = std::min(cursorPosition(), length);
    // A caret at the first character of the view still counts as outside while that character is
    // partly cut off on the left.
    if (caret < viewStart_ || (caret == viewStart_ && viewInset_ > 0)) {
        viewStart_ = caret;
        viewInset_ = 0;
    } else {
        qreal x = -viewInset_;
        int at = viewStart_;
        while (at < caret && x < width)
            x += advance(content, at++);
        if (at < caret || x >= width) {
            placeAt(caret, width - 1);
            return;
        }
    }
    // Looks for empty space on the right, as after deleting at the end of a long text. The loop
    // stops at the view's edge; if the text runs out before that, its end is brought back to the
    // right side.
    qreal end = -viewInset_;
    int at = viewStart_;
    while (at < length && end + 1 < width)
        end += advance(content, at++);
    if (at == length && end + 1 < width)
        placeAt(length, width - 2);
}

LineEditor::Slice LineEditor::layOutView(QTextLayout& layout) const {
    const QString content = text();
    const int length = static_cast<int>(content.size());
    const QRect line = lineRect();
    Slice slice;
    slice.start = std::min(viewStart_, length);
    // Up to a character past the right edge, so that the one the edge cuts is drawn.
    const qreal beyond = line.width() + viewInset_ + fontMetrics().maxWidth();
    // Adding up starts at viewStart_, whose cut-off part is counted by viewInset_ in the limit.
    // With a width of 100, an inset of 1 and a widest character of 12, the limit is 113, so twelve
    // characters of 10 are laid out.
    qreal x = 0;
    int end = slice.start;
    while (end < length && x < beyond)
        x += advance(content, end++);
    // The loop may stop between the halves of a surrogate pair; the second half is taken in so
    // that the character can be drawn.
    if (end < length && content.at(end).isLowSurrogate())
        ++end;
    slice.end = end;
    // On a whole pixel, as Qt's editor places its line.
    slice.left = line.x() - std::round(viewInset_);
    // Characters are replaced one for one, so an offset in the laid-out text plus slice.start is
    // the position in the real text. The other methods depend on this.
    QString shown = content.mid(slice.start, slice.end - slice.start);
    for (QChar& character : shown) {
        if (shownAsSpace(character))
            character = QLatin1Char(' ');
    }
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const int caret = cursorPosition();
    if (!preedit_.isEmpty() && caret >= slice.start && caret <= slice.end)
        layout.setPreeditArea(caret - slice.start, preedit_);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return slice;
}

int LineEditor::positionAtX(int x) const {
    QTextLayout layout;
    const Slice slice = layOutView(layout);
    // The layout's x starts at slice.left, not at the widget's edge, so the offset is taken off
    // first and slice.start added after. A point left of the view gives its first position.
    const int inSlice = layout.lineAt(0).xToCursor(x - slice.left);
    return std::clamp(slice.start + inSlice, 0, static_cast<int>(text().size()));
}

QRect LineEditor::characterRect(int position) const {
    QTextLayout layout;
    const Slice slice = layOutView(layout);
    if (position < slice.start || position >= slice.end)
        return {};
    const QTextLine line = layout.lineAt(0);
    const qreal from = line.cursorToX(position - slice.start);
    const qreal to = line.cursorToX(position - slice.start + 1);
    const QRect place = lineRect();
    return QRectF(slice.left + from, place.y(), to - from, place.height()).toAlignedRect();
}

int LineEditor::positionAt(const QPoint& point) const {
    return positionAtX(point.x());
}

QRectF LineEditor::caretRect() const {
    QTextLayout layout;
    const Slice slice = layOutView(layout);
    const QRect line = lineRect();
    // A caret outside the laid-out part is drawn to its nearer end, so cursorToX is asked for a
    // position the layout has.
    const int caret = std::clamp(cursorPosition(), slice.start, slice.end);
    const qreal x = slice.left + layout.lineAt(0).cursorToX(caret - slice.start);
    return QRectF(x, line.y(), 1, line.height());
}

void LineEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette colours = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    painter.setClipRect(contents);

    QTextLayout layout;
    const Slice slice = layOutView(layout);
    const QTextLine line = layout.lineAt(0);
    const QRect place = lineRect();
    // The baseline stays where the font puts it, as in Qt's editor.
    const QPointF topLeft(slice.left, place.y() - (qRound(line.ascent()) - fontMetrics().ascent()));
    painter.setPen(colours.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // The selection is cut to the laid-out part and counted from its start. One lying wholly
        // outside it gives from >= to and adds no range.
        const int from = std::max(selectionStart(), slice.start);
        const int to = std::min(selectionEnd(), slice.end);
        if (from < to) {
            QTextLayout::FormatRange selected;
            selected.start = from - slice.start;
            selected.length = to - from;
            selected.format.setBackground(colours.brush(QPalette::Highlight));
            selected.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    layout.draw(&painter, topLeft, selections, contents);
    const int caret = cursorPosition();
    // With text selected the caret shows only where the style says it blinks on a selection.
    const bool caretBesideSelection =
        !hasSelectedText() ||
        style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this) != 0;
    // While something is dragged over the editor, the caret shows the place of the drop, even
    // without focus and whatever the blink's phase.
    const bool caretDrawn = dropCaret_ || (hasFocus() && caretShown_ && caretBesideSelection);
    if (caretDrawn && !isReadOnly() && caret >= slice.start && caret <= slice.end) {
        // While text is being composed, it stands in the layout at the caret, and the input method
        // says where in it the caret belongs.
        const int inLayout = caret - slice.start + (preedit_.isEmpty() ? 0 : preeditCursor_);
        layout.drawCursor(&painter, topLeft, inLayout,
                          style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    }
}

void LineEditor::restartBlink() {
    if (!hasFocus()) {
        blinkTimer_.stop();
        caretShown_ = false;
        return;
    }
    // The caret is shown at once after each move or change, and the timer begins anew, so it does
    // not vanish while the user types.
    caretShown_ = true;
    // The flash time is a full period, so the timer runs at half of it: 1000 ms toggles the caret
    // every 500. Below 2 the caret does not blink and stays shown.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2)
        blinkTimer_.start(flashTime / 2, this);
    else
        blinkTimer_.stop();
}

void LineEditor::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blinkTimer_.timerId()) {
        caretShown_ = !caretShown_;
        update();
        return;
    }
    QLineEdit::timerEvent(event);
}

void LineEditor::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    restartBlink();
    update();
}

void LineEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    blinkTimer_.stop();
    caretShown_ = false;
    update();
}

void LineEditor::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The cached widths must be dropped before keepCaretInView measures with the new font.
        latinAdvances_.fill(-1);
        otherAdvances_.clear();
        keepCaretInView();
    }
}

void LineEditor::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // Also places the view for the first time, as keepCaretInView does nothing while there is no
    // width.
    keepCaretInView();
}

// ---- Mouse, drops and the menu ----

void LineEditor::mousePressEvent(QMouseEvent* event) {
    // A right press leaves caret and selection alone, so that the menu can act on the selection.
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    // A press soon after a double click and near it is a triple click, which selects everything.
    // The timer is then invalidated, so that a fourth press places the caret again.
    if (sinceDoubleClick_.isValid() &&
        sinceDoubleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (at - doubleClickAt_).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance()) {
        sinceDoubleClick_.invalidate();
        selectAll();
        return;
    }
    moveCaret(positionAtX(at.x()), event->modifiers() & Qt::ShiftModifier);
}

void LineEditor::mouseMoveEvent(QMouseEvent* event) {
    // Dragging marks from the anchor that the press set, so the selection can grow to either side
    // of it.
    if (event->buttons() & Qt::LeftButton)
        moveCaret(positionAtX(event->position().toPoint().x()), true);
}

void LineEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        copySelection(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        // The press has already put the caret at the pointer. Dropping the selection makes the
        // paste go in there, without replacing selected text.
        deselect();
        pasteFrom(QClipboard::Selection);
    }
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(positionAtX(event->position().toPoint().x()));
    sinceDoubleClick_.start();
    doubleClickAt_ = event->position().toPoint();
}

void LineEditor::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void LineEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        return;
    event->acceptProposedAction();
    // The caret follows the pointer, which also scrolls the view when the pointer is near its
    // edge, and drops a selection.
    setCursorPosition(positionAtX(event->position().toPoint().x()));
    dropCaret_ = true;
    update();
}

void LineEditor::dragLeaveEvent(QDragLeaveEvent*) {
    dropCaret_ = false;
    update();
}

void LineEditor::dropEvent(QDropEvent* event) {
    dropCaret_ = false;
    const QString dropped = event->mimeData()->text();
    // A null text means that the data holds no text. A drop passes the same admitsPaste check as a
    // paste and is refused as a whole.
    if (dropped.isNull() || isReadOnly() || (admitsPaste && !admitsPaste(dropped))) {
        event->ignore();
        update();
        return;
    }
    // Dropping the selection here makes replaceSelection a plain insertion, recorded as one step
    // to undo.
    setCursorPosition(positionAtX(event->position().toPoint().x()));
    event->acceptProposedAction();
    replaceSelection(dropped);
}

QMenu* LineEditor::createEditMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool writable = !isReadOnly();
    // The name serves both as object name and as theme icon name; only "select-all" needs a
    // different icon name. What is enabled is settled when the menu is made, so a menu should be
    // made afresh for each showing.
    const auto add = [this, menu](const QString& caption, const QString& name, bool enabled,
                                  auto slot) {
        QAction* action = menu->addAction(caption);
        action->setEnabled(enabled);
        action->setObjectName(name);
        setThemeIcon(action, name == QLatin1String("select-all") ? QStringLiteral("edit-select-all")
                                                                 : name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    if (writable) {
        add(withShortcut(QLineEdit::tr("&Undo"), QKeySequence::Undo), QStringLiteral("edit-undo"),
            canUndo(), [this] { undoUserEdit(); });
        add(withShortcut(QLineEdit::tr("&Redo"), QKeySequence::Redo), QStringLiteral("edit-redo"),
            canRedo(), [this] { redoUserEdit(); });
        menu->addSeparator();
        add(withShortcut(QLineEdit::tr("Cu&t"), QKeySequence::Cut), QStringLiteral("edit-cut"),
            hasSelectedText(), [this] { cutSelection(); });
    }
    add(withShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy), QStringLiteral("edit-copy"),
        hasSelectedText(), [this] { copySelection(); });
    if (writable) {
        add(withShortcut(QLineEdit::tr("&Paste"), QKeySequence::Paste),
            QStringLiteral("edit-paste"), !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { pasteFrom(); });
        add(QLineEdit::tr("Delete"), QStringLiteral("edit-delete"),
            !text().isEmpty() && hasSelectedText(), [this] { deleteSelection(); });
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    // Offered only while some of the text is still unselected.
    add(withShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll),
        QStringLiteral("select-all"), !text().isEmpty() && selectedText().size() != text().size(),
        [this] { selectAll(); });
    return menu;
}

void LineEditor::contextMenuEvent(QContextMenuEvent* event) {
    // exec returns when the menu closes, so the menu lives until then and is deleted here rather
    // than kept by its parent, the editor.
    const std::unique_ptr<QMenu> menu(createEditMenu());
    menu->exec(event->globalPos());
}

// ---- Input methods ----

void LineEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    preedit_ = event->preeditString();
    // The caret goes to the end of the composed text unless the event names a place for it.
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            preeditCursor_ = attribute.start;
    }
    if (event->replacementLength() == 0 && !event->commitString().isEmpty()) {
        // A plain commit is typed, so that it is a step to undo like any typing.
        typeCharacters(event->commitString());
        // The text is in already; cleared, it is not inserted a second time by the base class. A
        // commit that replaces nearby text goes to the base class instead, and the change it makes
        // reaches textChangedBeneath unexpected, which clears the undo steps.
        event->setCommitString(QString());
    }
    QLineEdit::inputMethodEvent(event);
    update();
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        // The editor beneath lays out no text, so the place for the input method's window has to
        // come from this editor's own layout.
        return caretRect().toRect();
    case Qt::ImHints:
        return QVariant(static_cast<int>(inputMethodHints()));
    default:
        return QLineEdit::inputMethodQuery(query);
    }
}

} // namespace vb
