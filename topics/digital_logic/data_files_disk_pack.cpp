// The disk pack of the data files window.
#include "topics/digital_logic/data_files_disk_pack.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/sketch.h"
#include "platform/values/degree_trigonometry.h"

namespace {
constexpr float Aspect = 0.28f;
constexpr float PlatterRadius = 100;
} // namespace

void DrawDiskPack(float CentreX, float BaseY) {
    // From the bottom platter up, so each one covers the one below.
    for (int i = 60; i >= 10; i -= 10) {
        const float centreY = BaseY + float(i - 10);
        draw::circle(-3, CentreX, centreY, PlatterRadius, LightCyan, 0, 0, Aspect);
        for (const float track : {50.0f, 70.0f, 90.0f})
            draw::circle(4, CentreX, centreY, track, Blue, 0, 0, Aspect);
        for (int start = 1; start <= 334; start += 37)
            draw::circle(-4, CentreX, centreY, PlatterRadius, Cyan, vb::radiansFromDegrees(start),
                         vb::radiansFromDegrees(start + 5), Aspect);
    }
}
