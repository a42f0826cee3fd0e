// The application's style, which hands out one icon for each of the title bar's buttons and
// for each standard picture asked for on its own.
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace vb {

// The default style draws a window's title bar buttons from icons it makes afresh for every
// paint. Each new icon puts new pixmaps in Qt's pixmap cache, so opening and closing windows
// filled that cache a little at each cycle. Handing out the same icon keeps one copy.
class IconKeepingStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> keptIcons_;
};

} // namespace vb
