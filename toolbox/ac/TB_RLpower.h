// The power calculator of a series circuit of R and a inductor.
#pragma once

#include "toolbox/ac/PowerFactorWindow.h"

class TB_RLpower : public PowerFactorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_RLpower"); }
    TB_RLpower()
        : PowerFactorWindow(formName(), ReactivePart::Inductor) {}
};
