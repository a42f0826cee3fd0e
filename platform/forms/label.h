// A label: a caption the program writes. Setting the caption to a different text raises
// Change at once, inside the setter; setting the same text raises nothing.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/convert.h"
#include "platform/forms/fitted_text.h"

class QLabel;

namespace vb {

class Label : public Control {
    Q_OBJECT
public:
    enum AlignmentValue { LeftJustify = 0, RightJustify = 1, Center = 2 };

    explicit Label(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    // Writes the caption and raises Change whether or not the text differs (the value-entry
    // commit: the window must take the value even when it reads as before).
    void SetCaptionAndRaiseChange(const QString& caption);

    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    // The caption stands at the top of the label, or, centred, midway between top and foot
    // (a value field taller than its text).
    bool CentredVertically() const { return centredVertically_; }
    void SetCentredVertically(bool centred);
    // With WordWrap, rows break between words, and a word wider than the label (a long run of
    // digits) where its row is full rather than past the label's edge.
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    // A value box: a caption on one row (the label does not wrap) wider than the label is
    // shown at a smaller size of the label's font, just small enough to fit but never below
    // the smallest legible size (fitted_text.h); one too wide even then ends in "…" there, and
    // the tool tip holds it whole. A caption that fits is shown at the label's own size. The
    // label's font, as FontSize reads it, and its Caption stay as they were set.
    bool ShrinksToFit() const { return shrinksToFit_; }
    void SetShrinksToFit(bool shrink);
    // The text the label draws: the caption, or its start ended with "…".
    QString ShownText() const;
    // The height the caption takes at the label's width and font, in twips.
    double TextHeight() const;
    // With AutoSize the label takes the size of its text (with WordWrap, only its height).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    ColourValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColourValue colour);
    ColourValue BackColor() const { return backColor_; }
    void SetBackColor(ColourValue colour);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);

Q_SIGNALS:
    void Change();
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeCaption(const QString& caption);
    void showCaption();
    void showBreakableWords() const;
    double captionRoom() const;
    FittedText fittedCaption() const;
    void applyColours();
    void fitToText();

    QLabel* text_;
    QString caption_;
    MarkedTextToolTip toolTip_;
    int alignment_ = LeftJustify;
    bool centredVertically_ = false;
    bool autoSize_ = false;
    bool shrinksToFit_ = false;
    // The wrapping caption's over-long words are still to be made breakable.
    mutable bool breaksPending_ = false;
    int backStyle_ = 1;
    ColourValue foreColor_ = SystemButtonText;
    ColourValue backColor_ = SystemButtonFace;
};

} // namespace vb
