// The picture surface: a control that keeps what is drawn on it in a draw list, in its own
// logical units (ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight), and shows it at any pixel
// size and screen resolution. Drawing persists until Cls; redrawing after a resize is the
// window's own business.
//
// Units: coordinates, radii and text metrics are logical; DrawWidth is in pixels; font sizes
// are in points; angles are radians, anticlockwise from the direction of increasing x.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/convert.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/drawing_styles.h"
#include "platform/graphics/font_spec.h"
#include "platform/graphics/picture.h"

#include <QImage>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace vb {

class DragOutline;

// A point given to Line, Circle or PSet: absolute, or, made with Step, relative. A relative
// first point of a line, a circle's centre or a point is an offset from the current point;
// a relative second point of a line is an offset from its first point.
struct PicturePoint {
    double x = 0;
    double y = 0;
    bool step = false;
};

constexpr PicturePoint Step(double x, double y) {
    return PicturePoint{x, y, true};
}

// The box options of Line: none (a line), B (a box), BF (a box filled in the line's colour).
enum class BoxOption { None, Box, FilledBox };

class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Setting the back colour erases the drawing, as it does in the original runtime.
    ColourValue BackColor() const { return backColour_; }
    void SetBackColor(ColourValue colour);
    ColourValue ForeColor() const { return foreColour_; }
    void SetForeColor(ColourValue colour) { foreColour_ = colour; }
    ColourValue FillColor() const { return fillColour_; }
    void SetFillColor(ColourValue colour) { fillColour_ = colour; }

    // Fill style 0 to 7, draw style 0 to 6 and draw width 1 to 32767 pixels; other values
    // raise error 380 and leave the setting as it was.
    int FillStyle() const { return static_cast<int>(fillStyle_); }
    void SetFillStyle(int style);
    void SetFillStyle(vb::FillStyle style) { fillStyle_ = style; }
    int DrawStyle() const { return static_cast<int>(drawStyle_); }
    void SetDrawStyle(int style);
    void SetDrawStyle(vb::DrawStyle style) { drawStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int width);
    // Draw mode 3 (mask not pen), 13 (copy pen) or 15 (merge pen): how the lines, boxes,
    // circles and points drawn from now on combine with the picture beneath them (printed
    // text is not affected); other values raise error 380 and leave
    // the setting as it was. Cls keeps it.
    int DrawMode() const { return static_cast<int>(drawMode_); }
    void SetDrawMode(int mode);

    // The logical scale. Until one of the four is set the scale is the pixel size
    // (0, 0, width, height) and follows it; afterwards it stays as set whatever the size.
    // A width or height of 0 raises error 380.
    double ScaleLeft() const { return logicalScale().left; }
    double ScaleTop() const { return logicalScale().top; }
    double ScaleWidth() const { return logicalScale().width; }
    double ScaleHeight() const { return logicalScale().height; }
    void SetScaleLeft(double left);
    void SetScaleTop(double top);
    void SetScaleWidth(double width);
    void SetScaleHeight(double height);
    // With a uniform scale both axes take the same number of pixels to a logical unit, and the
    // logical space sits in the middle of the picture; the spare room shows the back colour.
    bool UniformScale() const { return uniformScale_; }
    void SetUniformScale(bool uniform);

    double CurrentX() const { return current_.x(); }
    double CurrentY() const { return current_.y(); }
    void SetCurrentX(double x) { current_.setX(x); }
    void SetCurrentY(double y) { current_.setY(y); }

    // Clears the drawing to the back colour; the current point goes to (ScaleLeft, ScaleTop).
    void Cls();

    // A line, or a box with the two points as opposite corners. `colour` replaces the fore
    // colour for this shape only. A plain box's interior is painted by the fill colour and
    // fill style; a filled box (BF) is painted solid in the line's colour. Afterwards the
    // current point is the second point. LineTo starts at the current point.
    void Line(PicturePoint from, PicturePoint to, std::optional<ColourValue> colour = std::nullopt,
              BoxOption option = BoxOption::None);
    void LineTo(PicturePoint to, std::optional<ColourValue> colour = std::nullopt,
                BoxOption option = BoxOption::None);

    // A circle, or with angles an arc (from the start angle anticlockwise to the end angle;
    // a negative angle draws the radius to that end, two negative angles close a pie).
    // `aspect` is the vertical half-axis over the horizontal one; the radius is the larger
    // half-axis. Whole circles and closed pies are filled by the fill colour and style.
    // An angle beyond 2 pi either way raises error 5. Afterwards the current point is the
    // centre.
    void Circle(PicturePoint centre, double radius,
                std::optional<ColourValue> colour = std::nullopt,
                std::optional<double> startAngle = std::nullopt,
                std::optional<double> endAngle = std::nullopt,
                std::optional<double> aspect = std::nullopt);

    // A dot as wide as the draw width; afterwards the current point is the dot.
    void PSet(PicturePoint at, std::optional<ColourValue> colour = std::nullopt);

    // The font of printed text. Sizes are points, fractions kept; a size of 0 or less, or
    // above 2160, raises error 380.
    QString FontName() const { return font_.name; }
    void SetFontName(const QString& name) { font_.name = name; }
    double FontSize() const { return font_.size; }
    void SetFontSize(double points);
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool bold) { font_.bold = bold; }
    bool FontItalic() const { return font_.italic; }
    void SetFontItalic(bool italic) { font_.italic = italic; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool underline) { font_.underline = underline; }

    // Logical width of the widest line and height of all lines of `text` in the current font.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Prints text at the current point in the fore colour, one line per line of the text;
    // afterwards the current point is at the start of the next line (x = ScaleLeft, y one
    // text height lower).
    void Print(const QString& text);

    // The background picture, shown at its natural size in the top-left corner beneath the
    // drawing; Cls keeps it.
    vb::Picture Picture() const { return background_; }
    void SetPicture(const vb::Picture& picture);

    // What the picture shows (back colour, background picture, drawing), as a picture that
    // replays the drawing at any size: for printing, copying and the calculations panel.
    vb::Picture Image() const;
    // A bitmap of what the picture shows at its own size in pixels.
    QImage toImage() const;
    // What the picture shows with the controls shown on it drawn in where they stand (a bar
    // magnet that is a control of its own): for printing and copying. A picture without such
    // controls gives Image().
    vb::Picture ImageWithControls() const;

    const DrawList& drawList() const { return drawList_; }

    // Drag mode 0 (manual) or 1 (automatic): in automatic mode pressing the left button on
    // the picture drags its outline, and releasing it over a picture raises that picture's
    // DragDrop; the dragged picture gets no mouse events. Other values raise error 380.
    int DragMode() const { return dragMode_; }
    void SetDragMode(int mode);

    // Places a child control with its top-left corner at (left, top) in this picture's
    // logical units; it keeps that logical place when the picture is resized.
    void PlaceChild(Control& child, double left, double top);
    // The pixel position of a logical point.
    QPointF pixelPosition(const QPointF& logical) const;

Q_SIGNALS:
    // Mouse events with the original's button and shift values (convert.h) and the
    // position in logical units.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    // A control in automatic drag mode was released over this picture at (x, y), the mouse
    // position in logical units.
    void DragDrop(vb::Control* source, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LogicalScale logicalScale() const;
    LogicalScale& userScale();
    QSize pixelSize() const;
    QPointF resolve(const PicturePoint& point, const QPointF& origin) const;
    void checkDrawable(const QPointF& logical) const;
    void drawLine(const QPointF& from, const PicturePoint& to, std::optional<ColourValue> colour,
                  BoxOption option);
    // Lines, boxes, circles and points are drawn in the draw mode; text is always copied.
    void addShape(Shape shape, vb::DrawMode mode = vb::DrawMode::CopyPen);
    void flattenIfLong();
    void rebuildBacking();
    void invalidateBacking();
    QPointF logicalPosition(const QPointF& pixelPosition) const;
    void placeChildren();
    void dropAt(const QPointF& globalPosition);

    struct PlacedChild {
        QPointer<Control> child;
        QPointF logical;
    };

    ColourValue backColour_ = rgb(255, 255, 255);
    ColourValue foreColour_ = rgb(0, 0, 0);
    ColourValue fillColour_ = rgb(0, 0, 0);
    vb::FillStyle fillStyle_ = vb::FillStyle::Transparent;
    vb::DrawStyle drawStyle_ = vb::DrawStyle::Solid;
    int drawWidth_ = 1;
    vb::DrawMode drawMode_ = vb::DrawMode::CopyPen;
    std::optional<LogicalScale> userScale_;
    bool uniformScale_ = false;
    QPointF current_;
    FontSpec font_;
    vb::Picture background_;
    DrawList drawList_;
    QImage backing_; // the rendering of the drawing on screen; empty until first painted
    int dragMode_ = 0;
    std::unique_ptr<DragOutline> drag_; // while this picture is being dragged
    std::vector<PlacedChild> placedChildren_;
};

} // namespace vb
