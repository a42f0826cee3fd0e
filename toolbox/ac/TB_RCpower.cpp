// The power calculator of a series circuit of R and a capacitor.
#include "toolbox/ac/TB_RCpower.h"

#include "common/framework/window_factory.h"

KORVANE_WINDOW_FACTORY(TB_RCpower)
