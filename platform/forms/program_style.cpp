// The program's style.
#include "platform/forms/program_style.h"

#include <QAbstractButton>

namespace vb {

// Passes drawing and style hints on to the base style, except for two cases that are answered here
// without asking it.
ProgramStyle::ProgramStyle(QStyle* base)
    : QProxyStyle(base) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // The cast gives null for a null widget, so a focus rectangle drawn without one still reaches
    // the base style.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget) != nullptr)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_Workspace_FillSpaceOnMaximize)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace vb
