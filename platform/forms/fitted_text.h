// Text set in smaller type to fit its room, the one way every control and window that does so
// shrinks its text: half a point at a time from its own size, never below the smallest size a
// learner can still read on the page. A text that needs smaller type than that is shown at that
// size, ended with "…", and whole in a tool tip: nothing is cut without a mark, and nothing is
// drawn too small to read.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

class QWidget;

namespace vb {

// The smallest type, in points, that a text is shrunk to (on a 96 dpi screen 9 pixels to the
// em, capitals 7 pixels high, as small as the program's own smallest captions).
constexpr double SmallestLegiblePoints = 7;

// The largest size of `font`, from its own size down in half points to SmallestLegiblePoints,
// for which `fits` holds; SmallestLegiblePoints when none does. A font already at or below that
// size is left as it is.
QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

// A text as a control shows it in a room of `width` pixels on one row.
struct FittedText {
    QFont font;
    QString shown;  // the text, or its start ended with "…"
    bool shortened; // the text needed the mark: the whole of it belongs in a tool tip
};

// The text at the largest size of `font` (see LargestFittingFont) at which it fits `width`
// pixels, or, when even the smallest legible size is too large, its start ended with "…" at
// that size. A room too narrow even for the mark shows the mark alone.
FittedText FitTextToWidth(const QFont& font, const QString& text, double width);

// The text as wrapped rows in a room of `width` by `height` pixels: at the largest size of
// `font` at which every word fits a row and the rows fit the height, or the longest start of it
// ended with "…" whose rows fit at the smallest legible size.
FittedText FitWrappedText(const QFont& font, const QString& text, int width, int height);

// The tool tip of a control whose text may be marked: the whole text while it ends in "…",
// and the tool tip the program gave the control again once the text shows whole.
class MarkedTextToolTip {
public:
    void update(QWidget& control, bool marked, const QString& whole);

private:
    bool marked_ = false;
    QString own_;
};

} // namespace vb
