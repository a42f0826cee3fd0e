// The picture every drawing and text procedure works on, and the pen it leaves behind.
#include "common/drawing/drawing_target.h"

#include "common/shared_state.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <exception>

vb::PictureBox& TargetPicture() {
    if (CurrentPicture.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return *CurrentPicture;
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // The test of first against last, here and in the loop below, keeps the two ends from
    // crossing, so a text of blanks gives an empty text.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

std::int16_t PictureX(std::int16_t X) {
    return vb::checkedInteger(std::int64_t{X} + XOffset);
}

std::int16_t PictureY(std::int16_t Y) {
    return vb::CInt(static_cast<float>(Y) * YScale);
}

void SetPrinterFont(vb::PictureBox& picture, std::int16_t Size, bool bold) {
    picture.SetFontName(QStringLiteral("Comic Sans MS"));
    // FontStep is rounded on its own before the sum, which is made in 64 bits so that
    // checkedInteger sees the true total: Size 10 with FontStep 2 gives 13.
    picture.SetFontSize(vb::checkedInteger(std::int64_t{Size} + vb::CInt(FontStep) + 1));
    picture.SetFontBold(bold);
    picture.SetFontItalic(false);
}

std::int16_t RoundedTextWidth(const vb::PictureBox& picture, const QString& text) {
    return vb::CInt(picture.TextWidth(text));
}

vb::ColourValue StandardColourOrValue(std::int32_t colour) {
    return colour >= 0 && colour <= 15 ? vb::standardColour(colour) : colour;
}

void ResetPen(vb::PictureBox& picture) {
    picture.SetDrawStyle(vb::DrawStyle::Solid);
    picture.SetDrawWidth(1);
    picture.SetFillStyle(vb::FillStyle::Transparent);
    picture.SetForeColor(vb::rgb(0, 0, 0));
    picture.SetFontUnderline(false);
}

// Remembers how many exceptions are already in flight, so that an object created while another
// error is being unwound does not take that older error for its own.
PenResetOnError::PenResetOnError()
    : exceptionsOnEntry_(std::uncaught_exceptions()) {}

PenResetOnError::~PenResetOnError() {
    // A normal end leaves the count unchanged. The null test is needed because DrawMacro and
    // DrawLine create this object before they call TargetPicture, which raises an error when no
    // picture is current.
    if (std::uncaught_exceptions() > exceptionsOnEntry_ && !CurrentPicture.isNull())
        ResetPen(*CurrentPicture);
}
