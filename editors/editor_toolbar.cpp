/*
 * Gives a toolbar its buttons, gathering their pictures from the main toolbar's list into a new
 * one.
 */
#include "editors/editor_toolbar.h"

#include "platform/forms/toolbar.h"
#include "shell/toolbar_images.h"

void fillEditorToolbar(vb::Toolbar& toolbar, std::initializer_list<EditorToolbarButton> buttons) {
    const vb::ImageList shared = mainToolbarImages();
    vb::ImageList images;
    for (const EditorToolbarButton& button : buttons)
        images.Add(shared.ListImage(button.mainToolbarImage));
    toolbar.SetImageList(images);
    // Pictures were added in entry order, so counting from 1 matches them.
    int image = 1;
    for (const EditorToolbarButton& button : buttons)
        toolbar.AddButton({}, image++).SetToolTipText(button.toolTip);
}
