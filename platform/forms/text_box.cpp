// Text boxes on QLineEdit (single line) or QPlainTextEdit (multi-line).
#include "platform/forms/text_box.h"

#include "platform/forms/event_handler.h"
#include "platform/forms/message_box.h"
#include "platform/values/vb_error.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <memory>

namespace vb {

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;
// QLineEdit's default and largest length: what "no limit" is on a single-line box.
constexpr int LineEditLongest = 32767;

// A multi-line box holds its lines separated by CR LF, as the program reads and writes them;
// its editor holds one character for each break. Positions are counted in the CR LF text.
const QString CrLf = QStringLiteral("\r\n");

QString editorText(const QString& text) {
    QString lines = text;
    lines.replace(CrLf, QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// The length of the text with every line break (CR LF, CR or LF) counted as the two
// characters of CR LF: counted in place, so that a paste of many megabytes is measured at once.
qsizetype crLfLength(QStringView text) {
    qsizetype length = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        else if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))
            ++length;
    }
    return length;
}

QString crLfText(const QString& lines) {
    QString text = lines;
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

// A position in the editor's text as a position in the CR LF text, and back (a position
// between CR and LF counts as the one after the break).
int crLfPosition(const QString& lines, int position) {
    const QStringView before = QStringView(lines).left(position);
    return position + static_cast<int>(before.count(QLatin1Char('\n')));
}

int editorPosition(const QString& lines, int crLfPos) {
    int text = 0;
    int position = 0;
    while (position < lines.size() && text < crLfPos) {
        text += lines.at(position) == QLatin1Char('\n') ? 2 : 1;
        ++position;
    }
    return position;
}

// Rows are wrapped at word boundaries, and a word longer than the row is broken anywhere. Qt
// looks for a word boundary again at every row of such a word, which takes seconds for a word
// of a million characters; a text holding a word longer than this is wrapped anywhere instead.
constexpr qsizetype LongestWrappedWord = 1000;

bool holdsLongWord(QStringView text) {
    qsizetype run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        if (run > LongestWrappedWord)
            return true;
    }
    return false;
}

// The character code of a key event: Backspace, Enter or the code point of the one character
// the key types (a character outside the Basic Multilingual Plane is one key too); 0 for keys
// that are not characters.
int keyAsciiOf(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace)
        return Backspace;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return Enter;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QList<uint> characters = key.text().toUcs4();
    if (characters.size() != 1 || characters.front() < 32 || characters.front() == 127)
        return 0;
    return static_cast<int>(characters.front());
}

QString characterText(int keyAscii) {
    const auto character = static_cast<char32_t>(keyAscii);
    return QString::fromUcs4(&character, 1);
}

// A multi-line editor that can number its rows in a margin on its left. Only the rows in
// view are painted, so the numbers cost nothing for a long text.
class NumberedPlainTextEdit : public QPlainTextEdit {
public:
    explicit NumberedPlainTextEdit(QWidget* parent)
        : QPlainTextEdit(parent)
        , margin_(new Margin(this)) {
        margin_->hide();
        connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { fitMargin(); });
        connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& area, int dy) {
            if (!margin_->isVisible())
                return;
            if (dy != 0)
                margin_->scroll(0, dy);
            else
                margin_->update(0, area.y(), margin_->width(), area.height());
        });
    }

    void setNumbered(bool numbered) {
        margin_->setVisible(numbered);
        fitMargin();
    }

    // The numbers follow the rows after an edit whose signals were blocked.
    void refreshMargin() {
        fitMargin();
        margin_->update();
    }

    // Asked before a pasted or dropped text goes in; false leaves the text as it is.
    std::function<bool(const QString&)> admitsInsertion;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        placeMargin();
    }

    void insertFromMimeData(const QMimeData* source) override {
        if (source != nullptr && source->hasText() && admitsInsertion &&
            !admitsInsertion(source->text()))
            return;
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    class Margin : public QWidget {
    public:
        explicit Margin(NumberedPlainTextEdit* editor)
            : QWidget(editor)
            , editor_(editor) {}

    protected:
        void paintEvent(QPaintEvent* event) override { editor_->paintMargin(*event); }

    private:
        NumberedPlainTextEdit* editor_;
    };

    int marginWidth() const {
        if (!margin_->isVisibleTo(const_cast<NumberedPlainTextEdit*>(this)))
            return 0;
        const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
        return fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2) + 10;
    }

    void fitMargin() {
        setViewportMargins(marginWidth(), 0, 0, 0);
        placeMargin();
    }

    void placeMargin() {
        const QRect area = contentsRect();
        margin_->setGeometry(area.left(), area.top(), marginWidth(), area.height());
    }

    void paintMargin(const QPaintEvent& event) {
        QPainter painter(margin_);
        painter.fillRect(event.rect(), palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.setFont(font());
        const int right = margin_->width() - 5;
        QTextBlock block = firstVisibleBlock();
        double top = blockBoundingGeometry(block).translated(contentOffset()).top();
        while (block.isValid() && top <= event.rect().bottom()) {
            const double bottom = top + blockBoundingRect(block).height();
            if (block.isVisible() && bottom >= event.rect().top())
                painter.drawText(QRectF(0, top, right, fontMetrics().height()),
                                 Qt::AlignRight | Qt::AlignVCenter,
                                 QString::number(block.blockNumber() + 1));
            block = block.next();
            top = bottom;
        }
    }

    Margin* margin_;
};

} // namespace

TextBox::TextBox(QWidget* parent, Lines lines)
    : Control(parent) {
    if (lines == Lines::Multi) {
        auto* numbered = new NumberedPlainTextEdit(this);
        numbered->admitsInsertion = [this](const QString& text) { return admitsInsertion(text); };
        multiLine_ = numbered;
        multiLine_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        fillWith(multiLine_);
        connect(multiLine_, &QPlainTextEdit::textChanged, this,
                [this] { runEventHandler([this] { Q_EMIT Change(); }); });
    } else {
        singleLine_ = new QLineEdit(this);
        fillWith(singleLine_);
        connect(singleLine_, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (locked_ && !changeMuted_) {
                // Only the program changes a locked box: Qt's editor lets an assistive tool
                // edit even a read-only line, so its edit is put back.
                const QSignalBlocker blocker(singleLine_);
                singleLine_->setText(lockedText_);
                return;
            }
            lockedText_ = text;
            if (!changeMuted_)
                runEventHandler([this] { Q_EMIT Change(); });
        });
    }
    setFocusProxy(editor());
    editor()->installEventFilter(this);
    applyColours();
}

QWidget* TextBox::editor() const {
    if (multiLine_ != nullptr)
        return multiLine_;
    return singleLine_;
}

QString TextBox::Text() const {
    return multiLine_ != nullptr ? crLfText(multiLine_->toPlainText()) : singleLine_->text();
}

void TextBox::SetText(const QString& text) {
    const QString before = Text();
    if (text == before)
        return;
    {
        // The single-line editor follows its text by its own signals: only Change is held.
        const QSignalBlocker blocker(multiLine_);
        const QScopedValueRollback muted(changeMuted_, true);
        if (multiLine_ != nullptr) {
            // Emptied first, so that the old text is not laid out again in the new mode.
            multiLine_->clear();
            multiLine_->setWordWrapMode(holdsLongWord(text)
                                            ? QTextOption::WrapAnywhere
                                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
            multiLine_->setPlainText(editorText(text));
        } else {
            singleLine_->setText(text);
        }
    }
    refreshRowNumbers();
    if (Text() != before) // a text cut at the length limit may leave the box as it was
        Q_EMIT Change();
}

void TextBox::refreshRowNumbers() {
    if (multiLine_ != nullptr)
        static_cast<NumberedPlainTextEdit*>(multiLine_)->refreshMargin();
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    if (multiLine_ != nullptr)
        multiLine_->setReadOnly(locked);
    else
        singleLine_->setReadOnly(locked);
}

void TextBox::SetMaxLength(int length) {
    if (length < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    maxLength_ = length;
    if (singleLine_ == nullptr)
        return;
    const QString before = Text();
    {
        const QScopedValueRollback muted(changeMuted_, true);
        singleLine_->setMaxLength(length == 0 ? LineEditLongest : length);
    }
    if (Text() != before) // a limit below the text's length cuts it
        Q_EMIT Change();
}

void TextBox::SetMaxRows(int rows) {
    if (rows < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    maxRows_ = rows;
    if (multiLine_ != nullptr)
        multiLine_->setMaximumBlockCount(rows);
}

qsizetype TextBox::lengthAfterInsertion(const QString& inserted) const {
    if (multiLine_ == nullptr)
        return singleLine_->text().size() - singleLine_->selectedText().size() + inserted.size();
    // Counted in the CR LF text, where each break is two characters: the document holds one
    // character for each, and one more at its end.
    const QTextDocument* document = multiLine_->document();
    const qsizetype length = document->characterCount() - 1 + document->blockCount() - 1;
    const QString selected = multiLine_->textCursor().selectedText();
    const qsizetype selectedLength = selected.size() + selected.count(QChar::ParagraphSeparator);
    return length - selectedLength + crLfLength(inserted);
}

int TextBox::lengthLimit() const {
    if (multiLine_ != nullptr)
        return maxLength_;
    return maxLength_ > 0 ? maxLength_ : LineEditLongest;
}

bool TextBox::admitsInsertion(const QString& inserted) {
    const int limit = lengthLimit();
    if (limit == 0 || lengthAfterInsertion(inserted) <= limit)
        return true;
    refuseLength(limit);
    return false;
}

bool TextBox::AdmitsText(const QString& text) {
    const int limit = lengthLimit();
    const qsizetype length = multiLine_ != nullptr ? crLfLength(text) : text.size();
    if (limit == 0 || length <= limit)
        return true;
    refuseLength(limit);
    return false;
}

void TextBox::refuseLength(int limit) {
    if (isSignalConnected(QMetaMethod::fromSignal(&TextBox::LengthRefused))) {
        runEventHandler([this] { Q_EMIT LengthRefused(); });
        return;
    }
    // Cut or stopped without a word, the user would take the rest of the text for lost in the
    // box, or the keyboard for broken.
    runEventHandler([limit] {
        MsgBox(QStringLiteral("The text was not put in: this box holds at most %1 characters.")
                   .arg(QLocale(QLocale::English).toString(limit)),
               vbOKOnly + vbExclamation, QStringLiteral("Text Too Long"));
    });
}

int TextBox::SelStart() const {
    if (multiLine_ != nullptr)
        return crLfPosition(multiLine_->toPlainText(), multiLine_->textCursor().selectionStart());
    return singleLine_->hasSelectedText() ? singleLine_->selectionStart()
                                          : singleLine_->cursorPosition();
}

int TextBox::SelLength() const {
    if (multiLine_ != nullptr) {
        const QTextCursor cursor = multiLine_->textCursor();
        const QString lines = multiLine_->toPlainText();
        return crLfPosition(lines, cursor.selectionEnd()) -
               crLfPosition(lines, cursor.selectionStart());
    }
    return singleLine_->selectionLength();
}

QString TextBox::SelText() const {
    return Text().mid(SelStart(), SelLength());
}

void TextBox::SetSelStart(int start) {
    if (start < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    start = std::min(start, static_cast<int>(Text().size()));
    if (multiLine_ != nullptr) {
        QTextCursor cursor = multiLine_->textCursor();
        cursor.setPosition(editorPosition(multiLine_->toPlainText(), start));
        multiLine_->setTextCursor(cursor);
    } else {
        singleLine_->setCursorPosition(start);
    }
}

void TextBox::SetSelLength(int length) {
    if (length < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    const int start = SelStart();
    length = std::min(length, static_cast<int>(Text().size()) - start);
    if (multiLine_ != nullptr) {
        const QString lines = multiLine_->toPlainText();
        QTextCursor cursor = multiLine_->textCursor();
        cursor.setPosition(editorPosition(lines, start));
        cursor.setPosition(editorPosition(lines, start + length), QTextCursor::KeepAnchor);
        multiLine_->setTextCursor(cursor);
    } else {
        singleLine_->setSelection(start, length);
    }
}

void TextBox::SetSelText(const QString& text) {
    const QString before = Text();
    {
        // The single-line editor follows its text by its own signals: only Change is held.
        const QSignalBlocker blocker(multiLine_);
        const QScopedValueRollback muted(changeMuted_, true);
        if (multiLine_ != nullptr)
            multiLine_->insertPlainText(editorText(text));
        else
            singleLine_->insert(text);
    }
    refreshRowNumbers();
    if (Text() != before)
        Q_EMIT Change();
}

void TextBox::SetScrollBars(ScrollBars bars) {
    scrollBars_ = bars;
    if (multiLine_ == nullptr)
        return;
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    multiLine_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    multiLine_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    multiLine_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAsNeeded);
}

void TextBox::SetLineNumbers(bool shown) {
    lineNumbers_ = shown;
    if (multiLine_ != nullptr)
        static_cast<NumberedPlainTextEdit*>(multiLine_)->setNumbered(shown);
}

void TextBox::AppendText(const QString& text) {
    if (text.isEmpty())
        return;
    if (multiLine_ == nullptr) {
        SetText(Text() + text);
        return;
    }
    {
        const QSignalBlocker blocker(multiLine_);
        if (holdsLongWord(text))
            multiLine_->setWordWrapMode(QTextOption::WrapAnywhere);
        QTextCursor cursor(multiLine_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(editorText(text));
        multiLine_->setTextCursor(cursor);
    }
    multiLine_->ensureCursorVisible();
    refreshRowNumbers();
    Q_EMIT Change();
}

void TextBox::SetForeColor(ColourValue colour) {
    foreColor_ = colour;
    applyColours();
}

void TextBox::SetBackColor(ColourValue colour) {
    backColor_ = colour;
    applyColours();
}

void TextBox::applyColours() {
    const QColor text = toQColor(foreColor_);
    const QColor base = toQColor(backColor_);
    QPalette palette = editor()->palette();
    // A palette of its own gives every box's scroll bars pictures no other box can share, and
    // the style keeps each of them in its pixmap cache: a box in the colours it already shows
    // keeps the one it inherits, so that opening and closing a window adds nothing there.
    if (palette.color(QPalette::Text) == text && palette.color(QPalette::Base) == base)
        return;
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    editor()->setPalette(palette);
}

void TextBox::enterKey(int keyAscii) {
    if (locked_)
        return;
    const QString text = keyAscii == Enter ? QStringLiteral("\n") : characterText(keyAscii);
    if (keyAscii != Backspace && !admitsInsertion(text))
        return;
    if (keyAscii == Backspace) {
        if (multiLine_ != nullptr)
            multiLine_->textCursor().deletePreviousChar();
        else
            singleLine_->backspace();
        return;
    }
    if (multiLine_ != nullptr)
        multiLine_->insertPlainText(text);
    else if (keyAscii != Enter) // a single-line box takes no line break
        singleLine_->insert(text);
}

void TextBox::typeKey(int keyAscii) {
    Q_EMIT KeyPress(keyAscii);
    if (keyAscii != 0)
        enterKey(keyAscii); // the editor's own signal raises Change
}

bool TextBox::filterKey(const QKeyEvent& key) {
    if (singleLine_ != nullptr && key.matches(QKeySequence::Paste))
        return !admitsInsertion(QGuiApplication::clipboard()->text());
    const int typed = keyAsciiOf(key);
    if (typed == 0)
        return false; // arrows, Delete, shortcuts: the editor handles them
    bool dealtWith = true;
    runEventHandler([&] {
        int keyAscii = typed;
        Q_EMIT KeyPress(keyAscii);
        if (keyAscii == 0)
            return;
        // A key the handler left as it was goes to the editor as it came, so that the editor
        // treats it as its own (a word for Ctrl+Backspace, its undo steps); Enter stays ours,
        // as a single-line box takes no line break and a multi-line one takes a plain one.
        const bool asItCame = keyAscii == typed && keyAscii != Enter;
        if (asItCame && (locked_ || keyAscii == Backspace || admitsInsertion(key.text())))
            dealtWith = false;
        else if (!asItCame)
            enterKey(keyAscii);
    });
    return dealtWith;
}

void TextBox::showEditMenu(const QContextMenuEvent& event) {
    const std::unique_ptr<QMenu> menu(singleLine_->createStandardContextMenu());
    // The menu's Paste asks first, as Ctrl+V does; the other entries are the editor's own. The
    // entry is known by the editor's own words for it (before the shortcut the menu may show).
    const QString pasteWords = QLineEdit::tr("&Paste");
    for (QAction* entry : menu->actions()) {
        if (entry->text().section(QLatin1Char('\t'), 0, 0) != pasteWords)
            continue;
        entry->disconnect(singleLine_);
        connect(entry, &QAction::triggered, this, [this] {
            if (admitsInsertion(QGuiApplication::clipboard()->text()))
                singleLine_->paste();
        });
    }
    menu->exec(event.globalPos());
}

namespace {

// Whether an input method's event only commits text, so that each of its characters can be
// typed as a key of its own.
bool commitsPlainCharacters(const QInputMethodEvent& event) {
    if (!event.preeditString().isEmpty() || event.replacementLength() != 0 ||
        event.commitString().isEmpty())
        return false;
    const QList<uint> characters = event.commitString().toUcs4();
    return std::none_of(characters.cbegin(), characters.cend(),
                        [](uint character) { return character < 32; });
}

// The text a drop or a middle-button paste would put in, or a null text for neither.
QString textBrought(const QEvent& event) {
    if (event.type() == QEvent::Drop) {
        const QMimeData* data = static_cast<const QDropEvent&>(event).mimeData();
        return data != nullptr && data->hasText() ? data->text() : QString();
    }
    if (event.type() == QEvent::MouseButtonRelease &&
        static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection())
        return QGuiApplication::clipboard()->text(QClipboard::Selection);
    return {};
}

} // namespace

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor())
        return Control::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::InputMethod: {
        // A character an input method commits (a composed "€" or "é", or an emoji) reaches
        // KeyPress as a typed key does, so that a handler refusing it is told of it.
        auto* commit = static_cast<QInputMethodEvent*>(event);
        if (!commitsPlainCharacters(*commit))
            return false;
        const QList<uint> characters = commit->commitString().toUcs4();
        runEventHandler([this, characters] {
            for (const uint character : characters)
                typeKey(static_cast<int>(character));
        });
        if (singleLine_ == nullptr)
            return true;
        // The single-line editor still hears that the composition is over, so that it stops
        // showing it at the caret.
        commit->setCommitString(QString());
        return false;
    }
    case QEvent::KeyPress:
        return filterKey(*static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        if (singleLine_ == nullptr)
            return false;
        showEditMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::Drop:
    case QEvent::MouseButtonRelease: {
        // The multi-line editor asks before it takes a text; the single-line one is asked here.
        const QString brought = textBrought(*event);
        if (singleLine_ == nullptr || brought.isNull() || locked_ || admitsInsertion(brought))
            return false;
        event->ignore();
        return true;
    }
    default:
        return false;
    }
}

} // namespace vb
