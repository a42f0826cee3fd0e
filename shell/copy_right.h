// The about window: the program's name and version, its release date and licence, and the
// maker's lines on a purple panel. Shown at start-up, it closes itself after five seconds.
#pragma once

#include "platform/forms/form.h"

namespace vb {
class Label;
class Panel3D;
class Timer;
} // namespace vb

class Copy_right : public vb::Form {
    Q_OBJECT
public:
    Copy_right();

    // The window's controls (the main window switches the timer off).
    vb::Panel3D* SSPanel1;
    vb::Label* Label0; // name and version
    vb::Label* Label1; // compliments
    vb::Label* Label2; // licence conditions
    vb::Label* Label3; // kind of licence
    vb::Label* Label4; // release date
    vb::Label* Label6; // rights notice and contact lines
    vb::Timer* Timer1;

protected:
    void Form_Load() override;

private:
    void Timer1_Timer();
    void placeOverFrame();
};
