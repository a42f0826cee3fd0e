// What a picture has drawn since it was last cleared: one entry per line, box, circle, point,
// text or pasted picture, with its geometry in the picture's logical units and its styling.
// The draw list is the model of a picture; its pixels are a rendering of it.
#pragma once

#include "platform/forms/convert.h"
#include "platform/graphics/drawing_styles.h"
#include "platform/graphics/font_spec.h"
#include "platform/graphics/logical_scale.h"
#include "platform/graphics/picture.h"

#include <QPointF>
#include <QRectF>
#include <QSharedData>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace vb {

struct LineShape {
    QPointF from;
    QPointF to;
    ColourValue colour = 0;
    int widthPixels = 1;
    DrawStyle style = DrawStyle::Solid; // as drawn: broken styles are solid beyond width 1
};

struct BoxShape {
    QPointF corner1;
    QPointF corner2;
    ColourValue colour = 0; // the outline, and the interior of a filled box
    int widthPixels = 1;
    DrawStyle style = DrawStyle::Solid;
    bool filledWithLineColour = false; // the filled-box option
    ColourValue fillColour = 0;        // the interior otherwise, by the fill style
    FillStyle fillStyle = FillStyle::Transparent;
};

// Start and end angle of an arc, in radians anticlockwise from the direction of increasing x.
// A negative angle stands for its magnitude with a radius drawn to that end of the arc.
struct ArcAngles {
    double start = 0;
    double end = 0;
    bool operator==(const ArcAngles&) const = default;
};

struct CircleShape {
    QPointF centre;
    double radius = 0;            // in horizontal logical units, the larger of the two half-axes
    double aspect = 1;            // vertical half-axis / horizontal half-axis
    std::optional<ArcAngles> arc; // none: the whole circle
    ColourValue colour = 0;
    int widthPixels = 1;
    DrawStyle style = DrawStyle::Solid;
    ColourValue fillColour = 0;
    FillStyle fillStyle = FillStyle::Transparent;

    // Whole circles and pies closed by both radii are filled; open arcs are not.
    bool isClosed() const { return !arc || (arc->start < 0 && arc->end < 0); }
};

struct PointShape {
    QPointF at;
    ColourValue colour = 0;
    int sizePixels = 1; // the draw width: a dot that wide
};

struct TextShape {
    QPointF topLeft;
    QString text; // one line
    FontSpec font;
    ColourValue colour = 0;
    double width = 0; // in logical units, as measured when it was printed
    double height = 0;
    double dotsPerInch = PictureDotsPerInch; // the grid the text was laid out on
};

struct PictureShape {
    QRectF area; // logical
    Picture picture;
};

using Shape = std::variant<LineShape, BoxShape, CircleShape, PointShape, TextShape, PictureShape>;

// The logical scale an entry was drawn under. A picture draws thousands of shapes under one or
// two scales, so the entries drawn under one scale share a single copy of it; each holds only
// a pointer. It reads as the scale itself.
class EntryScale {
public:
    EntryScale() = default;                // the default scale
    EntryScale(const LogicalScale& scale); // NOLINT: an entry is made from the scale it uses

    operator const LogicalScale&() const { return value(); } // NOLINT: it reads as the scale
    const LogicalScale& value() const;
    const LogicalScale* operator->() const { return &value(); }

    friend bool operator==(const EntryScale& a, const EntryScale& b) {
        return a.shared_ == b.shared_ || a.value() == b.value();
    }
    friend bool operator==(const EntryScale& a, const LogicalScale& b) { return a.value() == b; }

private:
    struct Shared : QSharedData {
        explicit Shared(const LogicalScale& scale)
            : scale(scale) {}
        LogicalScale scale;
    };
    QExplicitlySharedDataPointer<Shared> shared_; // none: the default scale
};

// A shape with the logical scale and the draw mode that were in force when it was drawn.
struct DrawEntry {
    Shape shape;
    EntryScale scale;
    DrawMode mode = DrawMode::CopyPen;
};

class DrawList {
public:
    void add(Shape shape, const LogicalScale& scale, DrawMode mode = DrawMode::CopyPen);
    void clear();

    bool isEmpty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<DrawEntry>& entries() const { return entries_; }

    // The shapes of one kind, in drawing order.
    std::vector<LineShape> lines() const { return shapesOf<LineShape>(); }
    std::vector<BoxShape> boxes() const { return shapesOf<BoxShape>(); }
    std::vector<CircleShape> circles() const { return shapesOf<CircleShape>(); }
    std::vector<PointShape> points() const { return shapesOf<PointShape>(); }
    std::vector<TextShape> texts() const { return shapesOf<TextShape>(); }

    // Some shape combines with the pixels beneath it (a draw mode other than copy pen): only
    // a bitmap can show it, a vector device has no raster operations.
    bool usesRasterOperations() const;

    // The printed texts alone, in order.
    QStringList printedTexts() const;

private:
    template <typename T>
    std::vector<T> shapesOf() const {
        std::vector<T> found;
        for (const DrawEntry& entry : entries_) {
            if (const T* shape = std::get_if<T>(&entry.shape))
                found.push_back(*shape);
        }
        return found;
    }

    EntryScale sharedScale(const LogicalScale& scale);

    std::vector<DrawEntry> entries_;
    // The scales drawn under lately, the latest first: a drawing that goes back and forth
    // between a few scales shares one copy of each.
    std::vector<EntryScale> recentScales_;
};

} // namespace vb
