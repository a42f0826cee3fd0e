// The contents-window fixture: the frame, the registry and the logging topic windows.
#include "tests/contents/contents_fixture.h"

#include "tests/support/pending_events.h"

#include <memory>

namespace contents::test {

namespace {

// Fills the registry with the contents window and a fixed table of logging topic windows, then
// gives tests access to them by name. One table drives both the registration and the report of
// loaded windows, so a row added here shows up in both, in table order. A window is built by its
// factory when it is asked for, and its calls go to the fixture's shared log.
struct TestWindow {
    QString name;
    int formNumber;
};

const QList<TestWindow>& testWindows() {
    static const QList<TestWindow> windows = {
        {QStringLiteral("Conductor"), 2},
        {QStringLiteral("BasicElectronics"), 3},
        {QStringLiteral("OhmsLaw"), 8},
        {QStringLiteral("DataAnalysis"), 78},
        {QStringLiteral("Oscillators"), 29},
        {QStringLiteral("FlipFlop"), 81},
        {QStringLiteral("Algebra0"), 137},
        {QStringLiteral("TB_OhmsLaw"), LoggingTopicWindow::NoFormNumber},
    };
    return windows;
}

} // namespace

ContentsFixture::ContentsFixture(const QString& indexFilePath) {
    registry.add(QString::fromLatin1(KorvaneTreeIndex::FormName),
                 KorvaneTreeIndex::factory(indexFilePath));
    for (const TestWindow& window : testWindows()) {
        // The factory copies the table row but reaches log through this, so the fixture must stay
        // alive and in place while the registry can still build windows.
        registry.add(window.name, [this, window] {
            return std::make_unique<LoggingTopicWindow>(window.name, window.formNumber, log);
        });
    }
}

KorvaneTreeIndex& ContentsFixture::showContents() {
    KorvaneTreeIndex& contents = contentsWindow();
    contents.Show();
    vb::test::runPendingEvents();
    return contents;
}

KorvaneTreeIndex& ContentsFixture::contentsWindow() {
    return *registry.form<KorvaneTreeIndex>(QString::fromLatin1(KorvaneTreeIndex::FormName));
}

vb::Form& ContentsFixture::window(const QString& name) {
    return *registry.form(name);
}

QStringList ContentsFixture::loadedTopicWindows() const {
    QStringList loaded;
    for (const TestWindow& window : testWindows()) {
        if (registry.isLoaded(window.name))
            loaded.append(window.name);
    }
    return loaded;
}

} // namespace contents::test
