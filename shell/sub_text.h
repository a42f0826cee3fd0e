// A text panel laid out like the notes panel, which the program keeps but never shows: the main
// window only unloads it.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"

class SubText : public vb::Form {
    Q_OBJECT
public:
    SubText();
    ~SubText() override;

    // The name the window registry knows the panel by.
    static QString formName();

    // Controls, owned by the form through their Qt parents.
    vb::PictureBox* Picture1 = nullptr;
    vb::Label* SubTextLabel = nullptr;
};
