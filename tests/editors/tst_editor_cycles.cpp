// Opening and closing each editor many times leaves nothing behind: after the first few cycles
// (which may build what the program keeps for good) the objects alive stay the same in number.
#include "common/framework/equation_editor.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/Programming.h"
#include "editors/StatsEditor.h"
#include "tests/editors/editor_session.h"
#include "tests/support/korvane_test_main.h"

#include <QApplication>

namespace {

// Every object the program holds: the application's own and every window's, with their
// children at every depth.
qsizetype liveObjects() {
    qsizetype count = qApp->findChildren<QObject*>().size();
    for (QWidget* window : QApplication::topLevelWidgets())
        count += 1 + window->findChildren<QObject*>().size();
    return count;
}

// The menu item that opens each editor, or -1 for the one opened by name.
constexpr int OpenedByName = -1;

} // namespace

class TestEditorCycles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openAndCloseKeepNothing_data();
    void openAndCloseKeepNothing();

private:
    vb::Form* open(probe::WindowSession& session, int item, const QString& name);
};

vb::Form* TestEditorCycles::open(probe::WindowSession& session, int item, const QString& name) {
    if (item == OpenedByName) {
        OpenAlgebraEditor();
        vb::test::runPendingEvents();
        return session.registry().loaded(name);
    }
    return editor_test::openFromMenu<vb::Form>(session, item, name);
}

void TestEditorCycles::openAndCloseKeepNothing_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::newRow("equation editor") << 0 << EquationEditor::formName();
    QTest::newRow("graph editor") << 2 << GraphEditor::formName();
    QTest::newRow("statistics editor") << 4 << StatsEditor::formName();
    QTest::newRow("programming workbench") << 6 << Programming::formName();
    QTest::newRow("algebra editor") << OpenedByName << AlgebraEditor::formName();
}

void TestEditorCycles::openAndCloseKeepNothing() {
    QFETCH(int, item);
    QFETCH(QString, name);
    probe::WindowSession session;
    constexpr int Settling = 5;
    constexpr int Cycles = 40;
    qsizetype settled = 0;
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        vb::Form* editor = open(session, item, name);
        QVERIFY2(editor != nullptr, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
        QVERIFY(editor->Unload());
        vb::test::runPendingEvents();
        QVERIFY(session.registry().loaded(name) == nullptr);
        if (cycle == Settling)
            settled = liveObjects();
    }
    // Objects an earlier window session left for deletion may still go while the cycles run,
    // so the count can fall; a leak makes it grow with every cycle.
    const qsizetype live = liveObjects();
    QVERIFY2(live <= settled, qPrintable(QStringLiteral("%1 objects alive after cycle %2, %3 after "
                                                        "cycle %4")
                                             .arg(live)
                                             .arg(Cycles)
                                             .arg(settled)
                                             .arg(Settling)));
}

KORVANE_TEST_MAIN(TestEditorCycles)
#include "tst_editor_cycles.moc"
