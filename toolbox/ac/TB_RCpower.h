// The power calculator of a series circuit of R and a capacitor.
#pragma once

#include "toolbox/ac/PowerFactorWindow.h"

class TB_RCpower : public PowerFactorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_RCpower"); }
    TB_RCpower()
        : PowerFactorWindow(formName(), ReactivePart::Capacitor) {}
};
