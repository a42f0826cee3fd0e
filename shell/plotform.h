// The chart window: the chart that the current sub-topic filled (through SetupChart), with a
// caption strip below it in which the sub-topic prints the chart's caption text.
#pragma once

#include "platform/forms/form.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"

class Plotform : public vb::Form {
    Q_OBJECT
public:
    Plotform();
    ~Plotform() override;

    // The name the window registry knows the window by.
    static QString formName();

    // The window's two sizes, in twips: on small screens (FontStep 0) and on large ones.
    static constexpr double SmallWidth = 7990;
    static constexpr double SmallHeight = 6450;
    static constexpr double LargeWidth = 11835;
    static constexpr double LargeHeight = 9310;

    // Controls, owned by the form through their Qt parents.
    vb::PictureBox* Picture2 = nullptr; // the white backdrop
    vb::Chart* MSChart1 = nullptr;
    vb::PictureBox* Picture1 = nullptr; // the caption strip

protected:
    // Keeps the caption strip in front of the chart and the backdrop.
    void Form_Load() override;
    // Records that the chart was looked at last, takes CurrentForm's caption, and sizes,
    // arranges and centres the window.
    void Form_Activate() override;
};
