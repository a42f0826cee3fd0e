// The about window: its design (purple panel, white and yellow text in Comic Sans MS), the
// texts its load writes, and the five-second timer that closes it once per loading.
#include "platform/forms/convert.h"
#include "platform/forms/label.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/timer.h"
#include "shell/copy_right.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"

#include <QFontInfo>
#include <QTest>

using vb::test::runPendingEvents;

// Each test runs on its own registry, built in init and torn down in cleanup. A test asks the
// registry for the window by name, which loads it on demand, then reads the public controls for
// design and texts or drives the timer by hand. Loading is separate from showing: the texts are
// there without Show, while the tests of the timer and of the placing call Show first.
class TestCopyRight : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<vb::test::FormFixture> fixture;

    // Asking loads the window if it is not loaded, so this cannot tell whether it has closed:
    // after a close it would hand back a fresh one. Use aboutLoaded for that.
    Copy_right* about() { return fixture->registry.form<Copy_right>(QStringLiteral("Copy_right")); }
    bool aboutLoaded() const { return fixture->registry.isLoaded(QStringLiteral("Copy_right")); }

private slots:
    void init() {
        fixture = std::make_unique<vb::test::FormFixture>();
        // The registry builds the window through this factory under the same name that about()
        // asks for, so it must be added before a test body runs.
        fixture->registry.add(QStringLiteral("Copy_right"),
                              [] { return std::make_unique<Copy_right>(); });
    }
    void cleanup() {
        // The fixture goes first and the queue is emptied after it, so that events left by its
        // teardown do not run inside the next test.
        fixture.reset();
        runPendingEvents();
    }

    void designOfTheWindow() {
        Copy_right* window = about();
        QCOMPARE(window->kind(), vb::Form::Kind::PopUp);
        QCOMPARE(window->Caption(), QString());
        QCOMPARE(window->ScaleWidth(), 8295.0);
        QCOMPARE(window->ScaleHeight(), 6045.0);
        QCOMPARE(window->SSPanel1->BackColor(), vb::rgb(128, 0, 128));
        QCOMPARE(window->SSPanel1->Width(), 8295.0);
        QCOMPARE(window->SSPanel1->Height(), 6045.0);

        const vb::Label* labels[] = {window->Label0, window->Label1, window->Label2,
                                     window->Label3, window->Label4, window->Label6};
        for (const vb::Label* label : labels) {
            QVERIFY(label->parentWidget() == window->SSPanel1);
            QCOMPARE(label->BackColor(), vb::rgb(128, 0, 128));
            QCOMPARE(label->FontName(), QStringLiteral("Comic Sans MS"));
            QVERIFY(!label->FontBold());
            // The font the program asks for is shown in the one installed in its place.
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Comic Neue"));
            // Label0 is the yellow heading, checked on its own below; the other labels listed are
            // white.
            if (label != window->Label0)
                QCOMPARE(label->ForeColor(), vb::rgb(255, 255, 255));
        }
        QCOMPARE(window->Label0->ForeColor(), vb::rgb(255, 255, 0));
        QCOMPARE(window->Label0->FontSize(), 27.75);
        QVERIFY(window->Label0->FontItalic());
        QCOMPARE(window->Label0->Caption(), QStringLiteral("'Korvane\nV9.2'"));
        QCOMPARE(window->Label4->Left(), 240.0);
        QCOMPARE(window->Label4->Top(), 1800.0);
        QCOMPARE(window->Label4->FontSize(), 8.25);
        QCOMPARE(window->Label1->Left(), 360.0);
        QCOMPARE(window->Label1->Top(), 3240.0);
        QCOMPARE(window->Label1->FontSize(), 9.75);
    }

    void loadingWritesTheTexts() {
        Copy_right* window = about();
        QCOMPARE(window->Label4->Caption(), QStringLiteral("Published 05 Jan 07"));
        QCOMPARE(window->Label1->Caption(),
                 QStringLiteral("Supplied with the compliments of Quillbrook."));
        QVERIFY(!window->Label2->Caption().isEmpty());
        QVERIFY(!window->Label3->Caption().isEmpty());
        const QStringList rights = window->Label6->Caption().split(QLatin1Char('\n'));
        QCOMPARE(rights.size(), 3);
        QVERIFY(rights.first().contains(QChar(169)));
        QVERIFY(rights.first().contains(QStringLiteral("Quillbrook")));
    }

    void timerClosesTheWindowOncePerLoading() {
        Copy_right* window = about();
        window->Show();
        runPendingEvents();
        QCOMPARE(window->Timer1->Interval(), 5000);
        QVERIFY(window->Timer1->isRunning());

        // TriggerTick fires the tick at once, so the test need not wait the five seconds. It
        // returns true only when a tick was delivered, which the refused second call below relies
        // on.
        QVERIFY(window->Timer1->TriggerTick());
        QVERIFY(!aboutLoaded());
        // The closed window is still read through the old pointer here, so these checks must stay
        // ahead of runPendingEvents, where deferred deletion is carried out.
        QVERIFY(!window->Timer1->isRunning());
        QVERIFY(!window->Timer1->TriggerTick()); // no second tick for the same loading
        runPendingEvents();

        // Shown again, it is a fresh window that counts its five seconds anew.
        Copy_right* again = about();
        again->Show();
        QVERIFY(again->Timer1->isRunning());
        QCOMPARE(again->Label4->Caption(), QStringLiteral("Published 05 Jan 07"));
    }

    void opensOverTheMainWindow() {
        Copy_right* window = about();
        window->Show();
        runPendingEvents();
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QVERIFY(window->parentWidget() == &fixture->frame); // stays in front of the frame
        // The distance adds both axes: 2 pixels across and 2 down make 4 and pass, 3 and 2 make 5
        // and fail.
        const QPoint offCentre =
            window->frameGeometry().center() - fixture->frame.frameGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4, "centred to the pixel");
    }
};

KORVANE_TEST_MAIN(TestCopyRight)
#include "tst_copy_right.moc"
