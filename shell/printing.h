// The hidden page on which topic printing holds a chart picture before it goes on paper. It is
// loaded, never shown.
#pragma once

#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"

class Printing : public vb::Form {
    Q_OBJECT
public:
    Printing();
    ~Printing() override;

    // The name the window registry knows the page by.
    static QString formName();

    // Controls, owned by the form through their Qt parents.
    vb::PictureBox* Picture1 = nullptr;
};
