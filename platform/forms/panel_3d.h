// A 3-D panel: a container with a bevelled edge and a caption placed by its alignment.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/convert.h"
#include "platform/forms/fitted_text.h"

namespace vb {

class Panel3D : public Control {
    Q_OBJECT
public:
    // Caption placement: horizontal position (left, right, centre) by vertical position.
    enum AlignmentValue {
        LeftTop = 0,
        LeftMiddle = 1,
        LeftBottom = 2,
        RightTop = 3,
        RightMiddle = 4,
        RightBottom = 5,
        CenterTop = 6,
        CenterMiddle = 7,
        CenterBottom = 8,
    };
    enum Bevel { None = 0, Inset = 1, Raised = 2 };

    explicit Panel3D(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    int BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(int bevel);
    int BevelInner() const { return bevelInner_; }
    void SetBevelInner(int bevel);
    // Width of each bevel in pixels.
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    ColourValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColourValue colour);
    ColourValue BackColor() const { return backColor_; }
    void SetBackColor(ColourValue colour);

    // The area the caption is drawn in, and the caption as it is drawn there: in the panel's
    // own font, made smaller where needed so that the longest word fits the width and the
    // caption, wrapped between words, fits the height; at the smallest legible size, a caption
    // still too long ends in "…" and the panel's tool tip holds it whole.
    QRect captionRect() const;
    FittedText FittedCaption() const;

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    MarkedTextToolTip toolTip_;
    int alignment_ = CenterMiddle;
    int bevelOuter_ = Raised;
    int bevelInner_ = None;
    int bevelWidth_ = 1;
    ColourValue foreColor_ = SystemButtonText;
    ColourValue backColor_ = SystemButtonFace;
};

} // namespace vb
