// Start-up scaling: the standard topic-window size and the font step for the main window's
// height, the step rule of the font step, and the main window read through the registry.
#include "common/framework/screen_scaling.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

// Checks how the main window's height is turned into the globals TopicWidth, TopicHeight and
// FontStep. Most tests pass a height in twips straight to ScaleForMainWindowHeight, while the last
// two let ScaleForScreen find the main window itself. Sizes restart from the standard on each
// call, but the font step builds on its current value, so shared state is reset before each test.
class TestScreenScaling : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each data row as well, so FontStep is back at its start for every
    // height.
    void init() { ResetSharedState(); }

    void sizeAndFontStepForHeight_data() {
        QTest::addColumn<double>("mainHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("fontStep");

        QTest::newRow("no main window height: standard size") << 0.0 << 10875 << 8055 << 0.0f;
        QTest::newRow("10739 twips: three quarters fall short of 8055, no step")
            << 10739.0 << 10875 << 8055 << 0.0f;
        // 10740 * 0.75 = 8055, so reaching the height exactly is enough. The step takes the width
        // to 10875 * 1.2 = 13050 and the height to 8055 * 1.18 = 9504.9, rounded to 9505. FontStep
        // goes from 0 to 1, which is moved up to 2.
        QTest::newRow("exactly 10740 twips: one step") << 10740.0 << 13050 << 9505 << 2.0f;
        QTest::newRow("12000 twips: one step, 9000 < 9505") << 12000.0 << 13050 << 9505 << 2.0f;
        QTest::newRow("12673 twips: 9504.75 falls short of 9505, one step")
            << 12673.0 << 13050 << 9505 << 2.0f;
        // 12674 * 0.75 = 9505.5 passes the 9505 left by the first step, so a second follows.
        QTest::newRow("12674 twips: two steps") << 12674.0 << 15660 << 11216 << 3.0f;
        QTest::newRow("1024-pixel screen (15360 twips): three steps")
            << 15360.0 << 18792 << 13235 << 4.0f;
        QTest::newRow("17647 twips: four steps") << 17647.0 << 22550 << 15617 << 5.0f;
        QTest::newRow("20823 twips: five steps") << 20823.0 << 27060 << 18428 << 6.0f;
        QTest::newRow("very tall: stops after five steps") << 200000.0 << 27060 << 18428 << 6.0f;
    }
    void sizeAndFontStepForHeight() {
        QFETCH(double, mainHeight);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, fontStep);

        ScaleForMainWindowHeight(mainHeight);

        QCOMPARE(TopicWidth, width);
        QCOMPARE(TopicHeight, height);
        QCOMPARE(FontStep, fontStep);
    }

    void startsFromTheStandardSizeWhateverWasSet() {
        TopicWidth = 20000;
        TopicHeight = 15000;
        // 9000 * 0.75 = 6750 is below 8055, so no step is taken and the standard size shows
        // unscaled.
        ScaleForMainWindowHeight(9000);
        QCOMPARE(TopicWidth, std::int16_t(10875));
        QCOMPARE(TopicHeight, std::int16_t(8055));
    }

    void fontStepGrowsFromItsCurrentValue() {
        // The first step of a font step already at 1 gives 2 (1 + 1), not 3; one already at
        // 2 goes to 3: only a result of exactly 1 is moved up.
        FontStep = 1;
        ScaleForMainWindowHeight(12000);
        QCOMPARE(FontStep, 2.0f);
        // 0.5 + 1 = 1.5 is not exactly 1 and stays as it is.
        FontStep = 0.5f;
        ScaleForMainWindowHeight(12000);
        QCOMPARE(FontStep, 1.5f);
    }

    void readsTheMainWindowThroughTheRegistry() {
        vb::MdiForm frame;
        vb::FormRegistry registry(frame);
        // resize takes pixels. At 15 twips to the pixel, 12000 twips are 800 whole pixels, so
        // Height reads back exactly.
        frame.resize(frame.width(), vb::twipsToPixels(12000));
        QCOMPARE(frame.Height(), 12000.0);

        ScaleForScreen();

        QCOMPARE(TopicWidth, std::int16_t(13050));
        QCOMPARE(TopicHeight, std::int16_t(9505));
        QCOMPARE(FontStep, 2.0f);
    }

    void withoutAMainWindowItFailsAndChangesNothing() {
        QCOMPARE(vb::test::errorNumber([] { ScaleForScreen(); }),
                 int(vb::ErrorNumber::ObjectVariableNotSet));
        // Still 0, so the error comes before even the standard size is stored.
        QCOMPARE(TopicWidth, std::int16_t(0));
        QCOMPARE(FontStep, 0.0f);
    }
};

KORVANE_TEST_MAIN(TestScreenScaling)
#include "tst_screen_scaling.moc"
