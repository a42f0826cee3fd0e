// The power calculator of a series circuit of R and a inductor.
#include "toolbox/ac/TB_RLpower.h"

#include "common/framework/window_factory.h"

KORVANE_WINDOW_FACTORY(TB_RLpower)
