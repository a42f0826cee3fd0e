// The clipboard belongs to the user: opening a topic that fills a chart, changing its values,
// showing its chart and redrawing the graph editor leave on the clipboard what the user put
// there. Only the toolbar's Copy writes it, and the status line says what it copied.
#include "common/shared_state.h"
#include "contents/topic_ranges.h"
#include "editors/GraphEditor.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/clipboard.h"
#include "shell/mdi_form1.h"
#include "shell/menu_array.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tools/probe/window_session.h"

#include <QAction>
#include <QStatusBar>
#include <QTest>

namespace {

const QString UsersText = QStringLiteral("lesson plan");

// The user's own copy, made in another program.
void copyUsersText() {
    vb::Clipboard::SetText(UsersText);
}

// Whether the clipboard still holds exactly what the user copied.
bool clipboardIsTheUsers() {
    return vb::Clipboard::GetText() == UsersText && vb::Clipboard::GetPicture().isNull();
}

// Whether a chart of the window, or of the chart window, holds values now.
bool aChartIsFilled(probe::WindowSession& session, const vb::Form& window) {
    QList<const vb::Chart*> charts = window.findChildren<const vb::Chart*>();
    if (const vb::Form* chartWindow = session.registry().loaded(QStringLiteral("Plotform")))
        charts += chartWindow->findChildren<const vb::Chart*>();
    for (const vb::Chart* chart : charts) {
        for (const auto& row : chart->model().values) {
            for (const std::optional<double>& value : row) {
                if (value.has_value())
                    return true;
            }
        }
    }
    return false;
}

} // namespace

class TestUserClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }
    void chartTopicsLeaveTheClipboardAlone_data();
    void chartTopicsLeaveTheClipboardAlone();
    void graphEditorLeavesTheClipboardAlone();
    void copyWritesTheClipboardAndSaysWhat();
};

void TestUserClipboard::chartTopicsLeaveTheClipboardAlone_data() {
    // Every topic window whose sub-topics fill a chart.
    QTest::addColumn<QString>("window");
    for (const char* window : {"OhmsLaw", "CircuitTheorems", "Capacitors", "Inductors", "RCLseries",
                               "RCLparallel", "BipolarTransistors", "TransistorConfigurations",
                               "MotionForce", "Graphing", "DataAnalysis"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestUserClipboard::chartTopicsLeaveTheClipboardAlone() {
    QFETCH(QString, window);
    const contents::TopicRange* range = contents::topicRangeOfWindow(window);
    QVERIFY(range != nullptr);
    probe::WindowSession session;
    int filled = 0;
    for (int position = range->first; position <= range->last; ++position) {
        const QByteArray where = QByteArray::number(position);
        copyUsersText();
        QString error;
        vb::Form* topic = session.openPosition(position, error);
        QVERIFY2(topic != nullptr, qPrintable(error));
        QVERIFY2(clipboardIsTheUsers(), where + " opened");
        if (aChartIsFilled(session, *topic))
            ++filled;
        // A value changed redraws the sub-topic and fills its chart again.
        if (session.enterValue(*topic, 0, QStringLiteral("2"), QString(), error))
            QVERIFY2(clipboardIsTheUsers(), where + " value entered");
        // The toolbar's chart button, where the sub-topic has one.
        if (session.clickToolbarButton(5, error))
            QVERIFY2(clipboardIsTheUsers(), where + " chart shown");
        session.takeShownBoxes();
    }
    // The window did fill charts: the test watched what it was meant to watch.
    QVERIFY2(filled > 0, "no sub-topic filled a chart");
}

void TestUserClipboard::graphEditorLeavesTheClipboardAlone() {
    probe::WindowSession session;
    copyUsersText();
    MDIForm1& frame = session.frame();
    frame.updateMenuAvailability();
    frame.editor->action(2)->trigger(); // Editors and Programming > Graph Editor
    vb::test::runPendingEvents();
    auto* editor = qobject_cast<GraphEditor*>(session.registry().loaded(GraphEditor::formName()));
    QVERIFY(editor != nullptr);
    QVERIFY(editor->MSChart1->RowCount() > 0);
    QVERIFY(clipboardIsTheUsers());
    editor->ReFreshButton->Click(); // "y ="
    QVERIFY(clipboardIsTheUsers());
    QString error;
    QVERIFY2(session.enterValue(*editor, 8, QStringLiteral("50"), QString(), error),
             qPrintable(error));
    QVERIFY(clipboardIsTheUsers());
}

void TestUserClipboard::copyWritesTheClipboardAndSaysWhat() {
    probe::WindowSession session;
    copyUsersText();
    QString error;
    vb::Form* topic = session.openPosition(39, error); // Ohm's Law: Current
    QVERIFY2(topic != nullptr, qPrintable(error));
    QVERIFY(clipboardIsTheUsers());
    QVERIFY2(session.clickToolbarButton(2, error), qPrintable(error));
    QVERIFY(!vb::Clipboard::GetPicture().isNull());
    QCOMPARE(
        session.frame().statusBar()->currentMessage(),
        QStringLiteral("Copied the picture of \"%1\" to the clipboard.").arg(topic->Caption()));
}

KORVANE_TEST_MAIN(TestUserClipboard)
#include "tst_user_clipboard.moc"
