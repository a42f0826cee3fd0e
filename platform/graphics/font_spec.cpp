// Fonts for drawing and their device-independent metrics.
#include "platform/graphics/font_spec.h"

#include "platform/forms/convert.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace vb {

namespace {

// A paint device of 96 dots per inch (fifteen twips to the dot) to measure text against,
// so that metrics do not depend on the screen the program happens to run on.
class ReferenceDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return ReferenceDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    static constexpr int ReferenceDpi = 1440 / TwipsPerPixel;
};

QFontMetricsF referenceMetrics(const FontSpec& spec) {
    const ReferenceDevice device;
    return QFontMetricsF(fontForDevice(spec, device), &device);
}

} // namespace

QFont fontForDevice(const FontSpec& spec, const QPaintDevice& device) {
    QFont font(spec.name);
    const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 96;
    font.setPointSizeF(pointsToPixels(spec.size) * 72.0 / dpi);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double textWidthPixels(const FontSpec& spec, const QString& line) {
    return referenceMetrics(spec).horizontalAdvance(line);
}

double lineHeightPixels(const FontSpec& spec) {
    return referenceMetrics(spec).lineSpacing();
}

double ascentPixels(const FontSpec& spec) {
    return referenceMetrics(spec).ascent();
}

} // namespace vb
