// Labels: caption, alignment, colours, automatic size, and the synchronous Change event.
#include "platform/forms/label.h"

#include "platform/forms/event_handler.h"
#include "platform/forms/fitted_text.h"
#include "platform/values/vb_error.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <optional>

namespace vb {

Label::Label(QWidget* parent)
    : Control(parent)
    , text_(new QLabel(this)) {
    fillWith(text_);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    text_->installEventFilter(this);
    applyColours();
}

QString Label::Caption() const {
    return caption_;
}

void Label::writeCaption(const QString& caption) {
    caption_ = caption;
    showCaption();
    fitToText();
}

namespace {

// Break opportunities the text layout honours but never shows.
constexpr QChar ZeroWidthSpace(0x200B);

// Whether a word fits in `width` without measuring it, which lays the word out: no
// character is wider than the font's widest, with a pixel of room each for rounding and a
// synthetic bold. Characters beyond Latin-1 may come from a fallback font with wider ones.
bool surelyFits(QStringView word, double widestCharacter, double width) {
    if (static_cast<double>(word.size()) * (widestCharacter + 1) > width)
        return false;
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x100; });
}

// The text with a break opportunity between every two characters of each word wider than
// `width`, so that wrapping breaks it where its row is full.
QString breakableWords(const QString& text, const QFontMetricsF& metrics, double width) {
    QString shown;
    qsizetype wordStart = 0;
    // Asked for once there is a word: asking loads the font, which an empty caption never needs.
    std::optional<double> widestCharacter;
    const auto addWord = [&](qsizetype end) {
        const QString word = text.mid(wordStart, end - wordStart);
        if (word.isEmpty())
            return;
        if (!widestCharacter)
            widestCharacter = metrics.maxWidth();
        if (surelyFits(word, *widestCharacter, width) || metrics.horizontalAdvance(word) <= width) {
            shown += word;
            return;
        }
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (i > 0 && !word[i].isLowSurrogate())
                shown += ZeroWidthSpace;
            shown += word[i];
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSpace())
            continue;
        addWord(i);
        shown += text[i];
        wordStart = i + 1;
    }
    addWord(text.size());
    return shown;
}

} // namespace

// What the QLabel shows: the caption, its over-long words made breakable when it wraps, in the
// font that fits it, or marked where even the smallest legible font is too large.
void Label::showCaption() {
    const FittedText fitted = fittedCaption();
    // At the label's own size the text keeps no font of its own and follows the label's.
    const QFont& shown = fitted.font;
    if (shown != text_->font())
        text_->setFont(shown == font() ? QFont() : shown);
    // A shrunk caption stands on the baseline its own size would give it, in line with the
    // captions of the boxes beside it.
    // The label's own font drops nothing; measuring it would load it for nothing.
    const double drop =
        shown == font() ? 0.0 : QFontMetricsF(font()).ascent() - QFontMetricsF(shown).ascent();
    text_->setContentsMargins(0, centredVertically_ ? 0 : std::max(0, qRound(drop)), 0, 0);
    text_->setText(fitted.shown);
    toolTip_.update(*this, fitted.shortened, caption_);
    // Finding a wrapping caption's over-long words measures it, which loads its font from the
    // font system: that waits until the text is drawn or measured. A window being built shows
    // nothing yet (at start-up the about window's six fonts would hold up the frame's first
    // picture).
    breaksPending_ = text_->wordWrap();
}

QString Label::ShownText() const {
    return text_->text();
}

void Label::showBreakableWords() const {
    if (!breaksPending_)
        return;
    breaksPending_ = false;
    const QString shown = breakableWords(caption_, QFontMetricsF(font()), captionRoom());
    if (shown != text_->text())
        text_->setText(shown);
}

bool Label::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::Paint)
        showBreakableWords(); // before the text paints
    return Control::eventFilter(watched, event);
}

// The width a row of the caption has inside the label, in pixels.
double Label::captionRoom() const {
    const QMargins margins = text_->contentsMargins();
    return std::max(1, width() - margins.left() - margins.right() - 2 * text_->margin());
}

// The caption in the label's font, or, for a label that shrinks its caption to fit, as the
// shared fitting sets it on one row: smaller, or marked at the smallest legible size.
FittedText Label::fittedCaption() const {
    if (!shrinksToFit_ || text_->wordWrap() || caption_.isEmpty() || font().pointSizeF() <= 0)
        return {font(), caption_, false};
    return FitTextToWidth(font(), caption_, captionRoom());
}

void Label::SetShrinksToFit(bool shrink) {
    shrinksToFit_ = shrink;
    showCaption();
    fitToText();
}

double Label::TextHeight() const {
    showBreakableWords();
    const int pixels =
        text_->wordWrap() ? text_->heightForWidth(width()) : text_->sizeHint().height();
    return pixelsToTwips(pixels);
}

void Label::resizeEvent(QResizeEvent* event) {
    Control::resizeEvent(event);
    if (text_->wordWrap() || shrinksToFit_)
        showCaption();
}

void Label::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    writeCaption(caption);
    Q_EMIT Change();
}

void Label::SetCaptionAndRaiseChange(const QString& caption) {
    writeCaption(caption);
    Q_EMIT Change();
}

void Label::SetAlignment(int alignment) {
    Qt::Alignment horizontal;
    switch (alignment) {
    case LeftJustify:
        horizontal = Qt::AlignLeft;
        break;
    case RightJustify:
        horizontal = Qt::AlignRight;
        break;
    case Center:
        horizontal = Qt::AlignHCenter;
        break;
    default:
        throw Error(ErrorNumber::InvalidPropertyValue);
    }
    alignment_ = alignment;
    text_->setAlignment(horizontal | (centredVertically_ ? Qt::AlignVCenter : Qt::AlignTop));
}

void Label::SetCentredVertically(bool centred) {
    centredVertically_ = centred;
    SetAlignment(alignment_);
    showCaption();
}

bool Label::WordWrap() const {
    return text_->wordWrap();
}

void Label::SetWordWrap(bool wrap) {
    text_->setWordWrap(wrap);
    showCaption();
    fitToText();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToText();
}

void Label::fitToText() {
    if (!autoSize_)
        return;
    showBreakableWords();
    if (text_->wordWrap())
        resize(width(), text_->heightForWidth(width()));
    else
        resize(text_->sizeHint());
}

void Label::SetForeColor(ColourValue colour) {
    foreColor_ = colour;
    applyColours();
}

void Label::SetBackColor(ColourValue colour) {
    backColor_ = colour;
    applyColours();
}

void Label::SetBackStyle(int style) {
    if (style != 0 && style != 1)
        throw Error(ErrorNumber::InvalidPropertyValue);
    backStyle_ = style;
    applyColours();
}

void Label::applyColours() {
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, toQColor(foreColor_));
    palette.setColor(QPalette::Window, toQColor(backColor_));
    text_->setPalette(palette);
    text_->setAutoFillBackground(backStyle_ == 1);
}

void Label::changeEvent(QEvent* event) {
    Control::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        showCaption();
        fitToText();
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    Control::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runEventHandler([this] { Q_EMIT Click(); });
}

} // namespace vb
