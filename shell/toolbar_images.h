// The toolbar pictures of the main window and of the sponsor page, drawn in code.
#pragma once

#include "platform/forms/image_list.h"

// Images 1 to 7: print, copy, topic notes, calculations, chart, scale down, scale up.
vb::ImageList mainToolbarImages();
// Images 1 to 3: back, forward, home.
vb::ImageList browserToolbarImages();
