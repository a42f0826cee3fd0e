// The calculations panel: a copy of the worked calculations that the current topic window
// printed on its calculations picture (Calcbox), taken at each activation.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/image.h"

class CalcForm : public vb::Form {
    Q_OBJECT
public:
    CalcForm();
    ~CalcForm() override;

    // The name the window registry knows the panel by.
    static QString formName();

    // The panel's size around the calculations picture, in twips (it includes the title bar).
    static constexpr double WidthMargin = 350;
    static constexpr double HeightMargin = 750;

    // Controls, owned by the form through their Qt parents.
    vb::Image* CalcPicture = nullptr;

protected:
    // Records that the calculations were looked at last, switches full precision off, copies
    // CurrentForm's Calcbox and sizes and centres the panel around it.
    void Form_Activate() override;
};
