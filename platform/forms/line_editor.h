// A single-line editor whose work per key does not grow with its text.
//
// Qt's line editor shapes and lays out its whole line again after every change, so that each key
// costs more the longer the line is. This one keeps the text, the caret and the selection in the
// line editor it derives from (so that code and tests that reach for a QLineEdit still find one,
// with its text, selection and length limit), but lets that editor lay out nothing: it draws,
// scrolls, moves the caret and undoes by itself, measuring only the characters near the caret or
// in view.
#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <array>
#include <functional>

class QMenu;
class QTextLayout;

namespace vb {

class LineEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit LineEditor(QWidget* parent = nullptr);
    ~LineEditor() override;

    // Edits as the user makes them; each is a step that undoUserEdit takes back. Characters typed
    // one after another, and Backspaces or Deletes one after another, make one step; a paste, a
    // drop, a cut or an edit by the program is a step of its own.
    void typeCharacters(const QString& characters);
    void typeBackspace();
    void typeDelete();
    void replaceSelection(const QString& text);
    void undoUserEdit();
    void redoUserEdit();
    bool canUndo() const;
    bool canRedo() const;

    void copySelection(QClipboard::Mode mode = QClipboard::Clipboard) const;
    void cutSelection();
    void pasteFrom(QClipboard::Mode mode = QClipboard::Clipboard);
    void deleteSelection();

    // Asked before a pasted or dropped text goes in; false leaves the text as it is.
    std::function<bool(const QString&)> admitsPaste;

    // The menu the right button shows: undo, redo, cut, copy, paste, delete and select all.
    QMenu* createEditMenu();

    // The first character at the left of the view, and how many pixels of it are hidden: the
    // horizontal scrolling, for tests.
    int firstCharacterInView() const { return viewStart_; }

    // Where a character is drawn (empty when it is out of view), and the character at a point.
    QRect characterRect(int position) const;
    int positionAt(const QPoint& point) const;

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    enum class EditKind { Typed, Backspaced, Deleted, Single };
    struct Edit {
        int position = 0;
        QString removed;
        QString inserted;
        // The caret and the selection's other end before the edit, restored by undo.
        int caretBefore = 0;
        int anchorBefore = 0;
        EditKind kind = EditKind::Single;
    };
    // An edit the editor is making: the text change it expects from the line editor beneath.
    struct PendingEdit {
        int position = 0;
        int removedLength = 0;
        qsizetype lengthBefore = 0;
    };

    // Replaces `length` characters at `position` with `text` through the line editor beneath,
    // and records the step; returns whether the text changed.
    bool edit(int position, int length, const QString& text, EditKind kind);
    void record(Edit step);
    void textChangedBeneath();
    void caretMoved();
    void breakEditRun() { runOpen_ = false; }
    // Moves the caret, extending the selection from its other end when `mark` is true.
    void moveCaret(int position, bool mark);
    int anchor() const;
    bool handleEditingKey(QKeyEvent* event);
    bool handleMovingKey(QKeyEvent* event);

    // Character positions and widths.
    qreal advance(const QString& text, int index) const;
    int nextWordPosition(const QString& text, int position) const;
    int previousWordPosition(const QString& text, int position) const;
    int nextGraphemePosition(const QString& text, int position) const;
    int previousGraphemePosition(const QString& text, int position) const;
    void selectWordAt(int position);

    // The view: where the characters go, and which of them are in view.
    QRect lineRect() const;
    void keepCaretInView();
    // Lays out the characters in view (and a little beyond), shown as Qt's editor shows them.
    struct Slice {
        int start = 0;
        int end = 0;
        qreal left = 0; // the x of the slice's first character, in the widget
    };
    Slice layOutView(QTextLayout& layout) const;
    int positionAtX(int x) const;
    QRectF caretRect() const;
    void restartBlink();

    QList<Edit> undoSteps_;
    QList<Edit> redoSteps_;
    bool runOpen_ = false;
    bool expectingChange_ = false;
    // Set while this editor makes an edit, so that the caret it moves does not end a run.
    bool editing_ = false;
    PendingEdit pending_;
    quint64 changes_ = 0;

    int viewStart_ = 0;
    qreal viewInset_ = 0;

    mutable std::array<qreal, 256> latinAdvances_{};
    mutable QHash<char32_t, qreal> otherAdvances_;

    QString preedit_;
    int preeditCursor_ = 0;
    QBasicTimer blinkTimer_;
    bool caretShown_ = false;
    bool dropCaret_ = false;
    bool selectingByMouse_ = false;
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickAt_;
};

} // namespace vb
