// What the electrical topic-window tests share: the frame with the main toolbar, the real
// contents window, value-entry dialog and topic windows in the registry, and a way to open a
// contents position as the user does, by clicking its node.
//
//     electrical::test::ElectricalFixture fixture;
//     fixture.openPosition(39);                          // Ohm's law, sub-topic 0
//     QCOMPARE(fixture.ohmsLaw().InputLabel[0].Caption(), "125V");
#pragma once

#include "contents/korvane_tree_index.h"
#include "tests/support/form_fixture.h"

#include <QString>
#include <QStringList>

class Conductor;
class OhmsLaw;

namespace vb {
class PictureBox;
class Toolbar;
} // namespace vb

namespace electrical::test {

class ElectricalFixture : public vb::test::FormFixture {
public:
    ElectricalFixture();
    ~ElectricalFixture();
    ElectricalFixture(const ElectricalFixture&) = delete;
    ElectricalFixture& operator=(const ElectricalFixture&) = delete;

    // The contents window, loaded and shown.
    KorvaneTreeIndex& contents();
    // Clicks the contents node at the position and lets the events settle.
    void openPosition(int position);

    // The topic windows, loaded.
    OhmsLaw& ohmsLaw();
    Conductor& conductor();

    // The shown toolbar buttons by index, blank-separated ("1 2 3 6 7").
    QString shownButtons() const;

    vb::Toolbar* toolbar;
};

// The texts a picture printed since it was last cleared, in order.
QStringList printedTexts(const vb::PictureBox& picture);
// The same texts joined with single blanks: a fraction reads "I = 125 100".
QString printedLine(const vb::PictureBox& picture);

// Saves an image of the window as <name>.png under KORVANE_TEST_OUTPUT (the working directory
// when it is not set) and returns the file's path; empty when it could not be written.
QString saveScreenshot(QWidget& window, const QString& name);

} // namespace electrical::test
