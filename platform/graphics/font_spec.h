// A font as pictures and the printer describe it (name, size in points, styles), and its
// metrics in pixels at fifteen twips to the pixel, the same on every device.
#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace vb {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points; fractional sizes are kept
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The font that draws `spec` on `device` so that, in the painter's units, one point is
// 4/3 of a unit: a painter scaled to picture pixels then shows the text at its true size.
// Hinting is off everywhere, so widths grow in proportion to the size and a text measured
// for the screen takes the same room on a printed page.
QFont fontForDevice(const FontSpec& spec, const QPaintDevice& device);

// Metrics in pixels of fifteen twips, whatever the screen or printer.
double textWidthPixels(const FontSpec& spec, const QString& line);
double lineHeightPixels(const FontSpec& spec);
double ascentPixels(const FontSpec& spec);

} // namespace vb
