// The program's style: the platform's own, with the few decisions the program makes itself.
#pragma once

#include <QProxyStyle>

namespace vb {

// - Buttons, check boxes and option buttons draw no focus mark of their own: the frame the
//   focus ring draws replaces it (lists and trees keep the mark of their current item).
// - A maximised child window keeps its own title bar, in the client area, rather than lending
//   its buttons to the menu bar and its caption to the main window's title: those stayed with
//   a maximised window after another came in front, and acted on a window the user no longer
//   saw. The main window names the window in front itself.
class ProgramStyle : public QProxyStyle {
public:
    // Builds on `base` (taken over).
    explicit ProgramStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace vb
