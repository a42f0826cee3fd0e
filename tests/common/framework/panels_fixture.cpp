// The fixture of the printing, copying and chart tests.
#include "tests/common/framework/panels_fixture.h"

#include "common/shared_state.h"
#include "shell/calc_form.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/theory.h"
#include "tests/support/pending_events.h"

namespace korvane::test {

// Builds a child window with three named controls, and a fixture that makes it the program's
// current window. The fixture's constructor clears the shared globals, registers the panels and
// the window, shows the window, lets pending events run and then points CurrentForm and
// CurrentPicture at it. The destructor clears the globals again, so a test sets its own globals
// after constructing the fixture.
PrintableWindow::PrintableWindow(const QString& name)
    : vb::Form(name, Kind::Child) {
    SetScaleMode(ScaleModes::Pixels);
    Picture1 = new vb::PictureBox(this);
    Picture1->SetName(QStringLiteral("Picture1"));
    Picture1->setGeometry(8, 8, 600, 300);
    Calcbox = new vb::PictureBox(this);
    Calcbox->SetName(QStringLiteral("Calcbox"));
    Calcbox->setGeometry(8, 8, 449, 148);
    Calcbox->SetBackColor(vb::rgb(255, 255, 192));
    Calcbox->SetVisible(false);
    MSChart1 = new vb::Chart(this);
    MSChart1->SetName(QStringLiteral("MSChart1"));
    MSChart1->setGeometry(8, 8, 500, 300);
    MSChart1->SetVisible(false);
}

PanelsFixture::PanelsFixture(const QString& windowName) {
    ResetSharedState();
    NewLines = QString(2, QChar(10));
    YScale = 1.0f;
    auto& registry = base.registry;
    registry.add(Theory::formName(), [] { return std::make_unique<Theory>(); });
    registry.add(CalcForm::formName(), [] { return std::make_unique<CalcForm>(); });
    registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    registry.add(Printing::formName(), [] { return std::make_unique<Printing>(); });
    // The maker holds its own copy of the name, because the registry keeps it beyond this
    // constructor's argument.
    registry.add(windowName,
                 [windowName] { return std::make_unique<PrintableWindow>(windowName); });
    window = registry.form<PrintableWindow>(windowName);
    window->Show();
    window->SetCaption(QStringLiteral("OHM'S LAW: Current"));
    vb::test::runPendingEvents();
    // Set after the pending events, so the tests start from this window whatever showing it did to
    // the globals.
    CurrentForm = window;
    CurrentPicture = window->Picture1;
}

PanelsFixture::~PanelsFixture() {
    // Runs before the members are destroyed, so base and its registry are still alive during the
    // reset.
    ResetSharedState();
}

} // namespace korvane::test
