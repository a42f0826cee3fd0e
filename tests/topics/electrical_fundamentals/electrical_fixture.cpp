// The electrical topic-window fixture: frame, toolbar, contents window, value-entry dialog
// and the topic windows under their real names.
#include "tests/topics/electrical_fundamentals/electrical_fixture.h"

#include "common/shared_state.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/toolbar_button.h"
#include "platform/forms/tree_view.h"
#include "platform/graphics/picture_box.h"
#include "shell/calc_form.h"
#include "shell/input_form.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/sub_text.h"
#include "shell/theory.h"
#include "tests/support/pending_events.h"
#include "topics/electrical_fundamentals/Conductor.h"
#include "topics/electrical_fundamentals/OhmsLaw.h"

#include <QDir>
#include <QPixmap>
#include <memory>

namespace electrical::test {

// Shared state is reset before anything else, so values left by an earlier test do not carry over,
// and YScale is set after the reset so that the reset cannot overwrite it. The registry then
// receives a factory for each window under its form name, the name later lookups use.
ElectricalFixture::ElectricalFixture()
    : toolbar(new vb::Toolbar) {
    ResetSharedState();
    YScale = 1.0f;
    toolbar->SetName(QStringLiteral("Toolbar1"));
    // Seven buttons are added; they are addressed from 1, not 0.
    for (int i = 1; i <= 7; ++i)
        toolbar->AddButton();
    frame.setToolbar(toolbar);

    registry.add(QString::fromLatin1(KorvaneTreeIndex::FormName),
                 KorvaneTreeIndex::factory(QStringLiteral(KORVANE_INDEX_FILE)));
    registry.add(InputForm::formName(), [] { return std::make_unique<InputForm>(); });
    registry.add(Theory::formName(), [] { return std::make_unique<Theory>(); });
    registry.add(SubText::formName(), [] { return std::make_unique<SubText>(); });
    registry.add(CalcForm::formName(), [] { return std::make_unique<CalcForm>(); });
    registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    registry.add(Printing::formName(), [] { return std::make_unique<Printing>(); });
    registry.add(OhmsLaw::formName(), [] { return std::make_unique<OhmsLaw>(); });
    registry.add(Conductor::formName(), [] { return std::make_unique<Conductor>(); });
}

// The topic windows are unloaded first and the contents window last. Pending events then run while
// the shared state is still in place, and only afterwards is it reset for the next test.
ElectricalFixture::~ElectricalFixture() {
    for (const QString& name : {OhmsLaw::formName(), Conductor::formName(), InputForm::formName(),
                                QString::fromLatin1(KorvaneTreeIndex::FormName)}) {
        registry.unload(name);
    }
    vb::test::runPendingEvents();
    ResetSharedState();
}

KorvaneTreeIndex& ElectricalFixture::contents() {
    auto* contents =
        registry.form<KorvaneTreeIndex>(QString::fromLatin1(KorvaneTreeIndex::FormName));
    // Shows the window on first use only; later calls return it as it stands.
    if (!contents->Visible()) {
        contents->Show();
        vb::test::runPendingEvents();
    }
    return *contents;
}

// Goes through contents() first, so the tree is loaded and visible before its node is clicked. On
// return the events raised by the click have run, and the topic window can be checked.
void ElectricalFixture::openPosition(int position) {
    KorvaneTreeIndex& window = contents();
    window.TreeView1().clickNode(window.TreeView1().Node(position));
    vb::test::runPendingEvents();
}

// The type asked for must match the one registered under this name in the constructor.
OhmsLaw& ElectricalFixture::ohmsLaw() {
    return *registry.form<OhmsLaw>(OhmsLaw::formName());
}

Conductor& ElectricalFixture::conductor() {
    return *registry.form<Conductor>(Conductor::formName());
}

// Gives an empty string when no button is visible.
QString ElectricalFixture::shownButtons() const {
    QStringList shown;
    for (int i = 1; i <= toolbar->ButtonCount(); ++i) {
        if (toolbar->Buttons(i).Visible())
            shown.append(QString::number(i));
    }
    return shown.join(QLatin1Char(' '));
}

QStringList printedTexts(const vb::PictureBox& picture) {
    return picture.drawList().printedTexts();
}

// Joining lets a search span pieces that were printed separately.
QString printedLine(const vb::PictureBox& picture) {
    return printedTexts(picture).join(QLatin1Char(' '));
}

QString saveScreenshot(QWidget& window, const QString& name) {
    const QString directory = qEnvironmentVariable("KORVANE_TEST_OUTPUT", QDir::currentPath());
    // mkpath creates missing parent folders and also succeeds when the directory already exists.
    if (!QDir().mkpath(directory))
        return {};
    const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
    // The format follows from the .png suffix. A failed save returns an empty string, as a failed
    // mkpath does, so callers need only one check.
    if (!window.grab().save(path))
        return {};
    return path;
}

} // namespace electrical::test
