// The editors' own toolbars: buttons with pictures from the main toolbar.
#pragma once

#include <QString>
#include <initializer_list>

namespace vb {
class Toolbar;
}

struct EditorToolbarButton {
    int mainToolbarImage; // the picture's index in the main toolbar's image list
    QString toolTip;
};

// Gives the toolbar one button per entry, numbered from 1 in order.
void fillEditorToolbar(vb::Toolbar& toolbar, std::initializer_list<EditorToolbarButton> buttons);
