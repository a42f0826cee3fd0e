// The base of every control: a QWidget with the original runtime's name, control-array
// index and geometry in the units of the form it sits on.
//
// Convention of the platform layer: PascalCase members (Left, SetLeft, Visible, ...) are the
// original runtime's properties, in its units; lowercase members are Qt's own, in pixels.
#pragma once

#include <QString>
#include <QWidget>

namespace vb {

// A container whose children give their positions in its own units (a form working in
// twips or in pixels). Controls look up the nearest such ancestor.
class ScaleUnits {
public:
    virtual ~ScaleUnits() = default;
    virtual double twipsPerUnit() const = 0;
};

class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    // Index within a control array, or -1 for a control that is not part of one.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // Position and size in the units of the containing form (twips unless it works in pixels).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);
    void Move(double left, double top, double width, double height);

    // The control's own Visible setting (not whether its form is on screen).
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    QString ToolTipText() const { return toolTip(); }
    void SetToolTipText(const QString& text) { setToolTip(text); }
    // Gives the control the keyboard focus.
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // The control's font (the font its text is shown in).
    QString FontName() const;
    void SetFontName(const QString& name);
    double FontSize() const { return font().pointSizeF(); }
    void SetFontSize(double points);
    bool FontBold() const { return font().bold(); }
    void SetFontBold(bool bold);
    bool FontItalic() const { return font().italic(); }
    void SetFontItalic(bool italic);
    bool FontUnderline() const { return font().underline(); }
    void SetFontUnderline(bool underline);

    // Twips in one unit of the containing form's coordinates.
    double twipsPerUnit() const;

protected:
    // Keeps a Qt widget (the control's visible part) filling the control at every size.
    void fillWith(QWidget* inner);
    int unitsToPixels(double units) const;
    double pixelsToUnits(int pixels) const;

private:
    int index_ = -1;
};

// Moves a control to a place of a design layout given in twips.
void placeInTwips(Control& control, double left, double top, double width, double height);

} // namespace vb
