// The application's style, which hands out one icon for each of the title bar's buttons and
// for each standard picture asked for on its own, and reads their pictures only when one is
// drawn.
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace vb {

// The default style draws a window's title bar buttons from icons it makes afresh for every
// paint. Each new icon puts new pixmaps in Qt's pixmap cache, so opening and closing windows
// filled that cache a little at each cycle. Handing out the same icon keeps one copy.
//
// The title bar's icons (asked for as each MDI window makes its window menu) and the
// toolbars' button for what does not fit are read from the style's picture files and decoded
// as they are asked for, while most of them are never shown: their icons here read the
// pictures when one is first drawn or measured.
class IconKeepingStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> keptIcons_; // keyed by the picture and the layout direction
};

} // namespace vb
