// The toolbar pictures of the main window and of the sponsor page, and the program's icon,
// drawn in code.
#pragma once

#include "platform/forms/image_list.h"

#include <QIcon>

// Images 1 to 7: print, copy, topic notes, calculations, chart, scale down, scale up.
vb::ImageList mainToolbarImages();
// Images 1 to 9 of the programming workbench: open, save as, print program, print run, cut,
// copy, paste, program (the two panes) and notes.
vb::ImageList workbenchToolbarImages();
// Images 1 to 3: back, forward, home.
vb::ImageList browserToolbarImages();
// The program's icon: a yellow sine wave on a purple tile.
QIcon programIcon();
