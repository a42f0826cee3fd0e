// Fuzz target: DrawMacro on any command string, on a shown picture of a topic window's size
// so that every line is painted as it is drawn. Four leading bytes choose the frame (YScale,
// XOffset) and the start point; the rest is the command text in UTF-8. Whatever the text, the
// interpreter either finishes or stops with one of the program's errors, leaves the standard
// pen behind and draws only lines with finite ends.
#include "common/drawing/draw_macro.h"
#include "common/shared_state.h"
#include "platform/forms/application_setup.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"
#include "tests/support/fuzz/fuzz_entry.h"

#include <QApplication>
#include <array>
#include <cmath>

namespace {

// The vertical stretches the windows draw with.
constexpr std::array<float, 5> YScales = {1.0f, 1.28f, 0.5f, 2.0f, 1.5f};

// Made once and never destroyed: libFuzzer ends the process, and destroying Qt objects
// after Qt's own statics have gone crashes.
QApplication* application = nullptr;
vb::PictureBox* picture = nullptr;

bool finite(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

std::uint8_t byteAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
    return at < size ? data[at] : 0;
}

} // namespace

void prepareFuzzTarget() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_draw_macro";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    vb::configureApplication();
    picture = new vb::PictureBox();
    picture->resize(701, 420);
    picture->SetScaleWidth(701);
    picture->SetScaleHeight(420);
    picture->show();
}

void runFuzzInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t HeaderSize = 4;
    ResetSharedState();
    CurrentPicture = picture;
    YScale = YScales[byteAt(data, size, 0) % YScales.size()];
    XOffset = static_cast<std::int16_t>(static_cast<std::int8_t>(byteAt(data, size, 1)) * 2);
    const float x = static_cast<float>(byteAt(data, size, 2) * 3);
    const float y = static_cast<float>(byteAt(data, size, 3) * 2);
    const QString commands =
        size > HeaderSize ? QString::fromUtf8(reinterpret_cast<const char*>(data + HeaderSize),
                                              qsizetype(size - HeaderSize))
                          : QString();

    picture->Cls();
    picture->repaint(); // a shown picture paints every line as it is drawn
    try {
        DrawMacro(x, y, commands);
    } catch (const vb::Error&) {
        // a refused value stops the drawing: allowed, as long as the pen is put back
    }

    fuzzCheck(picture->DrawStyle() == static_cast<int>(vb::DrawStyle::Solid) &&
                  picture->DrawWidth() == 1 && picture->ForeColor() == vb::rgb(0, 0, 0),
              "the pen is left solid, width 1 and black");
    for (const vb::LineShape& line : picture->drawList().lines())
        fuzzCheck(finite(line.from) && finite(line.to), "every line drawn has finite ends");
}
