// The notes panel: the topic notes of the current sub-topic (TopicNotes1 to TopicNotes4), or an
// information page of the main window, as word-wrapped text that sizes the panel to fit.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"

class Theory : public vb::Form {
    Q_OBJECT
public:
    Theory();
    ~Theory() override;

    // The name the window registry knows the panel by.
    static QString formName();

    // The label's width and font size on small screens (FontStep below 1) and large ones.
    static constexpr double SmallLabelWidth = 7935;
    static constexpr double SmallFontSize = 10;
    static constexpr double LargeLabelWidth = 10000;
    static constexpr double LargeFontSize = 14;

    // Controls, owned by the form through their Qt parents.
    vb::PictureBox* Picture1 = nullptr;
    vb::Label* Theorylabel = nullptr;

protected:
    // Records that the notes were looked at last, fills the label and sizes and centres the
    // panel around it.
    void Form_Activate() override;
};
