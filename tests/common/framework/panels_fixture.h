// What the printing, copying and chart tests need: the frame and window registry with the real
// notes, calculations and chart panels and the printing page, and a window with the controls
// the library reaches by name (Picture1, Calcbox, MSChart1), made CurrentForm.
//
//     korvane::test::PanelsFixture fixture;
//     fixture.window->Picture1->Print("R = 4.70k");
//     CopyToClipboard();
#pragma once

#include "platform/forms/form.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/form_fixture.h"

#include <QString>
#include <memory>

namespace korvane::test {

// A window as printing and copying see it: a caption, a picture, a calculations picture and a
// chart, and the graph editor's flag DummyTrig1.
class PrintableWindow : public vb::Form {
    Q_OBJECT
    Q_PROPERTY(int DummyTrig1 MEMBER DummyTrig1)
public:
    explicit PrintableWindow(const QString& name);

    vb::PictureBox* Picture1;
    vb::PictureBox* Calcbox;
    vb::Chart* MSChart1;
    int DummyTrig1 = 0;
};

class PanelsFixture {
public:
    // Opens a window of this name (its registry entry is made here) and makes it current.
    explicit PanelsFixture(const QString& windowName = QStringLiteral("TestTopic"));
    ~PanelsFixture();
    PanelsFixture(const PanelsFixture&) = delete;
    PanelsFixture& operator=(const PanelsFixture&) = delete;

    vb::test::FormFixture base;
    PrintableWindow* window;
};

} // namespace korvane::test
