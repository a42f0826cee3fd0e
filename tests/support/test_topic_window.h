// A small topic window for tests that uses every feature of the sub-topic table: value pairs
// of a Single and of an Integer with their keywords and formatters, a range limit, toolbar
// bits of its own per sub-topic, action buttons with captions and a click action, notes, a
// set-up state, and sub-topics 3 and up that it does not have.
//
//   0 "Resistance."  R and V (Singles), the window's toolbar bits (31), two notes
//   1 "Counting."    N (an Integer, held to -100..100), toolbar 20 (notes and chart), Trigger(0)
//                    "Up" and Trigger(2) "Reset", four notes, shift 0, calculations box 300
//   2 "Switch."      no values, toolbar 3 (print and copy), a switch that each set-up flips
//   3 "Warnings."    Size (a length stored as its magnitude), a warning above 50, Trigger(3)
//                    switching a lamp whose state its caption follows, an extra control
//   4 "Division."    a divisor above 0, a signed divisor not 0, a range above the divisor and
//                    Turns (an Integer with no range of its own)
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace korvane::test {

class TestTopicWindow : public TopicWindow {
    Q_OBJECT
public:
    static constexpr std::int16_t FormNumber = 120;
    static QString windowName() { return QStringLiteral("TestTopic"); }

    TestTopicWindow();

    float Resistance = 100;
    float Voltage = 12;
    std::int16_t Count = 3;
    bool SwitchClosed = false;
    float Size = 10;      // sub-topic 3: warned about above WarningSize
    bool LampOn = false;  // sub-topic 3: Trigger(3) switches it, its caption follows
    vb::Label* LampLabel; // sub-topic 3's extra control
    static constexpr float WarningSize = 50;
    // Sub-topic 4: a divisor above 0, a signed divisor not 0, and a range above the divisor.
    float Divisor = 4;
    float SignedDivisor = -2;
    float Range = 10;
    std::int16_t Turns = 50; // an Integer without a range of its own

    // Called at the start of every drawing of a sub-topic and at every resize and activation,
    // with "draw 0", "resize", "activate", "defaults" or "set-up": tests record the order and
    // what the shared state was at each.
    std::function<void(const QString& event)> observer;

    using TopicWindow::drawingContext;
    using TopicWindow::useCalcbox;

protected:
    void resetValues() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void notify(const QString& event) const;
    void DrawResistance();
    void DrawCounting();
    void DrawSwitch();
    void countClicked(int index);
    void flipSwitch();
    void DrawWarnings();
    void switchLamp(int index);
    QStringList lampCaptions() const;
    void DrawDivision();
};

} // namespace korvane::test
