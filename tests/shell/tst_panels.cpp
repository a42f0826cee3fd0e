// The notes, calculations and chart panels: what each records in ActiveWindowKind, the size it
// takes from its content and the font step, and its place in the middle of the main window.
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "shell/calc_form.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/sub_text.h"
#include "shell/theory.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"

#include <QTest>
#include <cmath>

namespace {

// A topic window as the panels see it: a caption and a calculations picture, in pixels.
class PanelTestWindow : public vb::Form {
    Q_OBJECT
public:
    PanelTestWindow()
        : Form(QStringLiteral("TestTopic"), Kind::Child) {
        SetScaleMode(ScaleModes::Pixels);
        // The parent given to the constructor owns the picture under Qt's rules, so the member
        // below is a plain pointer and needs no delete.
        Calcbox = new vb::PictureBox(this);
        Calcbox->SetName(QStringLiteral("Calcbox"));
        Calcbox->setGeometry(8, 8, 400, 148);
        // The Calcbox stays hidden throughout; the tests size it and draw on it in this state, and
        // the calculations panel copies its picture all the same.
        Calcbox->SetVisible(false);
    }
    vb::PictureBox* Calcbox;
};

// Sizes land on whole pixels of fifteen twips; a size computed from another one read back
// may be one pixel off the exact twips.
bool nearTwips(double actual, double expected) {
    // The comparison is strict: 10000 twips is 666.67 pixels, so a width landing on 9990 or 10005
    // passes, while a difference of a full 15 twips fails.
    return std::abs(actual - expected) < vb::TwipsPerPixel;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each _data slot with the test of the same
// name. init() and cleanup() run around every data row, so no row sees windows or shared values
// from the one before.
class TestPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void calculationsPanelTakesTheCalcboxSize_data();
    void calculationsPanelTakesTheCalcboxSize();
    void calculationsPanelCopiesTheCalcboxWhenActivated();
    void notesPanelSizesItsLabelByFontStep_data();
    void notesPanelSizesItsLabelByFontStep();
    void notesPanelJoinsTheParagraphsWithSeparators();
    void notesPanelGrowsWithItsText();
    void chartWindowHasTwoSizes_data();
    void chartWindowHasTwoSizes();
    void panelsStandInTheMiddleOfTheMainWindow();
    void neverShownWindowsKeepTheirDesign();

private:
    // Panel needs a static formName() that init() has registered. Shared values such as FontStep
    // and the topic notes must be set before this call, because a panel takes them up when it is
    // activated.
    template <typename Panel>
    Panel* activate() {
        auto* panel = fixture_->registry.form<Panel>(Panel::formName());
        panel->Show();
        // Activation work may still be queued when Show() returns, so the queue is run before the
        // caller checks anything.
        vb::test::runPendingEvents();
        return panel;
    }

    // The user closes the panel and opens it again.
    static void reactivate(vb::Form& panel) {
        // The queue is run after the hide as well as after the show, so the panel has finished
        // closing before it is opened again.
        panel.Hide();
        vb::test::runPendingEvents();
        panel.Show();
        vb::test::runPendingEvents();
    }

    // Holds the registry and the main window the tests work with; it is built anew for each test
    // row.
    std::unique_ptr<vb::test::FormFixture> fixture_;
    // Borrowed from the registry in fixture_ and not deleted here; use it only between init() and
    // cleanup().
    PanelTestWindow* topic_ = nullptr;
};

void TestPanels::init() {
    // The shared values are globals that outlive a test, so they are reset first; NewLines is
    // assigned afterwards so that the reset cannot overwrite it.
    ResetSharedState();
    // Two line feeds, the separator that the notes test expects after each paragraph.
    NewLines = QString(2, QChar(10));
    fixture_ = std::make_unique<vb::test::FormFixture>();
    auto& registry = fixture_->registry;
    registry.add(Theory::formName(), [] { return std::make_unique<Theory>(); });
    registry.add(SubText::formName(), [] { return std::make_unique<SubText>(); });
    registry.add(CalcForm::formName(), [] { return std::make_unique<CalcForm>(); });
    registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    registry.add(Printing::formName(), [] { return std::make_unique<Printing>(); });
    registry.add(QStringLiteral("TestTopic"), [] { return std::make_unique<PanelTestWindow>(); });
    topic_ = registry.form<PanelTestWindow>(QStringLiteral("TestTopic"));
    topic_->Show();
    // The chart test expects this caption on the chart window.
    topic_->SetCaption(QStringLiteral("OHM'S LAW: Current"));
    vb::test::runPendingEvents();
    // Set last, after the topic's own events have run, so the panels opened by a test find this
    // topic as the current form.
    CurrentForm = topic_;
}

void TestPanels::cleanup() {
    fixture_.reset();
    vb::test::runPendingEvents();
}

void TestPanels::calculationsPanelTakesTheCalcboxSize_data() {
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<double>("panelWidth");
    QTest::addColumn<double>("panelHeight");
    // The expected size is the Calcbox in twips plus a fixed margin of 350 by 750: 400 * 15 + 350
    // = 6350 and 148 * 15 + 750 = 2970. The second row follows the same sum: 641 * 15 + 350 = 9965
    // and 296 * 15 + 750 = 5190.
    QTest::newRow("400 x 148 pixels") << 400 << 148 << 6350.0 << 2970.0;
    QTest::newRow("large screen: 641 x 296 pixels") << 641 << 296 << 9965.0 << 5190.0;
}

void TestPanels::calculationsPanelTakesTheCalcboxSize() {
    QFETCH(int, widthPx);
    QFETCH(int, heightPx);
    QFETCH(double, panelWidth);
    QFETCH(double, panelHeight);
    topic_->Calcbox->resize(widthPx, heightPx);
    // Starts as True so that the check for False below proves that activating the panel cleared
    // it.
    FullPrecision = True;
    CalcForm* panel = activate<CalcForm>();
    QVERIFY(nearTwips(panel->Width(), panelWidth));
    QVERIFY(nearTwips(panel->Height(), panelHeight));
    QCOMPARE(ActiveWindowKind, 1);
    QCOMPARE(FullPrecision, False);
    // Device-independent size is compared, so a screen scale factor stored in the picture does not
    // upset the pixel counts.
    QCOMPARE(panel->CalcPicture->Picture().deviceIndependentSize().toSize(),
             QSize(widthPx, heightPx));
}

void TestPanels::calculationsPanelCopiesTheCalcboxWhenActivated() {
    topic_->Calcbox->SetBackColor(vb::rgb(255, 255, 192));
    topic_->Calcbox->Line({0, 0}, {100, 100}, vb::rgb(255, 0, 0), vb::BoxOption::FilledBox);
    CalcForm* panel = activate<CalcForm>();
    // The point (50, 50) lies inside the red box drawn from (0, 0) to (100, 100), and (300, 120)
    // lies outside it, so both the drawing and the background colour are shown to be copied.
    const QImage shown = panel->CalcPicture->Picture().toImage();
    QCOMPARE(shown.pixelColor(50, 50), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(300, 120), QColor(255, 255, 192));

    // A later drawing on the Calcbox reaches the panel only at its next activation.
    topic_->Calcbox->Line({200, 0}, {399, 147}, vb::rgb(0, 0, 255), vb::BoxOption::FilledBox);
    // The blue box covers x 200 to 399 and y 0 to 147, so this one point tells the old copy from
    // the new.
    QCOMPARE(panel->CalcPicture->Picture().toImage().pixelColor(300, 120), QColor(255, 255, 192));
    reactivate(*panel);
    QCOMPARE(panel->CalcPicture->Picture().toImage().pixelColor(300, 120), QColor(0, 0, 255));
}

void TestPanels::notesPanelSizesItsLabelByFontStep_data() {
    QTest::addColumn<float>("fontStep");
    QTest::addColumn<double>("labelWidth");
    QTest::addColumn<double>("fontSize");
    QTest::newRow("font step 0: 10 point, 7935 wide") << 0.0f << 7935.0 << 10.0;
    QTest::newRow("font step 2: 14 point, 10000 wide") << 2.0f << 10000.0 << 14.0;
    // Step 6 repeats the values of step 2: the size does not go on rising with the step.
    QTest::newRow("font step 6: 14 point, 10000 wide") << 6.0f << 10000.0 << 14.0;
}

void TestPanels::notesPanelSizesItsLabelByFontStep() {
    QFETCH(float, fontStep);
    QFETCH(double, labelWidth);
    QFETCH(double, fontSize);
    // Set before activation, since the panel picks its font and label width at that moment.
    FontStep = fontStep;
    TopicNotes1 = QStringLiteral("Current flows when a voltage is applied across a resistance.");
    Theory* panel = activate<Theory>();
    QCOMPARE(ActiveWindowKind, 2);
    QVERIFY(nearTwips(panel->Theorylabel->Width(), labelWidth));
    QCOMPARE(panel->Theorylabel->FontSize(), fontSize);
    QCOMPARE(panel->Theorylabel->FontName(), QStringLiteral("Comic Sans MS"));
    // Picture and panel grow around the label by the design's margins.
    QVERIFY(nearTwips(panel->Picture1->Width(), labelWidth + 250));
    QVERIFY(nearTwips(panel->Width(), labelWidth + 550));
    // The label's height depends on how the text wraps in the font, so the heights are checked
    // against the measured label rather than fixed numbers.
    QVERIFY(nearTwips(panel->Picture1->Height(), panel->Theorylabel->Height() + 400));
    QVERIFY(nearTwips(panel->Height(), panel->Theorylabel->Height() + 1100));
}

void TestPanels::notesPanelJoinsTheParagraphsWithSeparators() {
    TopicNotes1 = QStringLiteral("First.");
    TopicNotes2 = QStringLiteral("Second.");
    TopicNotes3 = QStringLiteral("Third.");
    Theory* panel = activate<Theory>();
    const QString lf(QChar(10));
    // The separator follows the last paragraph too, so the caption ends in two line feeds.
    QCOMPARE(panel->Theorylabel->Caption(), QStringLiteral("First.") + lf + lf +
                                                QStringLiteral("Second.") + lf + lf +
                                                QStringLiteral("Third.") + lf + lf);
}

void TestPanels::notesPanelGrowsWithItsText() {
    TopicNotes1 = QStringLiteral("One line.");
    Theory* panel = activate<Theory>();
    const double shortHeight = panel->Height();

    // The panel is sized again at its next activation, not while it is active.
    TopicNotes1 = QString(40, QChar('w')).append(' ').repeated(30);
    // The new text is 30 words of 40 letters, each followed by a space where the label can wrap,
    // 1230 characters in all.
    QCOMPARE(panel->Height(), shortHeight);
    reactivate(*panel);
    // The margin of 1000 twips, about 67 pixels, asks for clear growth rather than a rounding
    // difference.
    QVERIFY2(panel->Height() > shortHeight + 1000, qPrintable(QString::number(panel->Height())));
    // Only the height grows; the label keeps its small width at the font step left by the reset in
    // init().
    QVERIFY(nearTwips(panel->Theorylabel->Width(), Theory::SmallLabelWidth));
}

void TestPanels::chartWindowHasTwoSizes_data() {
    QTest::addColumn<float>("fontStep");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("font step 0") << 0.0f << 7990.0 << 6450.0;
    QTest::newRow("font step 2") << 2.0f << 11835.0 << 9310.0;
    // Step 5 expects the same size as step 2, so there is one small and one large window and
    // nothing between.
    QTest::newRow("font step 5") << 5.0f << 11835.0 << 9310.0;
}

void TestPanels::chartWindowHasTwoSizes() {
    QFETCH(float, fontStep);
    QFETCH(double, width);
    QFETCH(double, height);
    FontStep = fontStep;
    Plotform* chart = activate<Plotform>();
    QCOMPARE(ActiveWindowKind, 3);
    QCOMPARE(chart->Caption(), QStringLiteral("OHM'S LAW: Current"));
    QVERIFY(nearTwips(chart->Width(), width));
    QVERIFY(nearTwips(chart->Height(), height));
    QVERIFY(nearTwips(chart->MSChart1->Height(), height - 615 - 700));
    QVERIFY(nearTwips(chart->MSChart1->Width(), width - 100));
    // The white backdrop fills the whole window, and the caption strip runs across it: no grey
    // shows at the right or the foot.
    QCOMPARE(chart->Picture2->Left(), 0.0);
    QCOMPARE(chart->Picture2->Top(), 0.0);
    QVERIFY(nearTwips(chart->Picture2->Width(), chart->ScaleWidth()));
    QVERIFY(nearTwips(chart->Picture2->Height(), chart->ScaleHeight()));
    QVERIFY(nearTwips(chart->Picture1->Width(), chart->ScaleWidth()));
    QVERIFY(
        nearTwips(chart->Picture1->Top(), chart->MSChart1->Top() + chart->MSChart1->Height() + 15));
    QVERIFY(chart->Picture1->Visible());
    // The caption strip stands in front of the chart and the backdrop.
    const QObjectList stacked = chart->children();
    QVERIFY(stacked.indexOf(chart->Picture1) > stacked.indexOf(chart->MSChart1));
    QVERIFY(stacked.indexOf(chart->Picture1) > stacked.indexOf(chart->Picture2));
}

void TestPanels::panelsStandInTheMiddleOfTheMainWindow() {
    const vb::MdiForm& frame = fixture_->frame;
    TopicNotes1 = QStringLiteral("Notes.");
    // The frame is captured by reference and measured at each call. Halving the spare space can
    // give half a pixel, so a difference of one whole pixel is accepted here, unlike in
    // nearTwips().
    const auto centred = [&](const vb::Form& panel) {
        const double left = frame.Left() + (frame.Width() - panel.Width()) / 2;
        const double top = frame.Top() + (frame.Height() - panel.Height()) / 2;
        // Positions are whole pixels.
        return std::abs(panel.Left() - left) <= vb::TwipsPerPixel &&
               std::abs(panel.Top() - top) <= vb::TwipsPerPixel;
    };
    // The three panels differ in size, and the earlier ones are not hidden before the next is
    // activated.
    QVERIFY(centred(*activate<Theory>()));
    QVERIFY(centred(*activate<CalcForm>()));
    QVERIFY(centred(*activate<Plotform>()));
}

void TestPanels::neverShownWindowsKeepTheirDesign() {
    // Asking the registry for a form builds it without showing it, so what is checked here is the
    // state its construction leaves.
    auto* subText = fixture_->registry.form<SubText>(SubText::formName());
    QCOMPARE(subText->Caption(), QStringLiteral("SubText"));
    QCOMPARE(subText->SubTextLabel->Width(), 7935.0);
    QVERIFY(!subText->Visible());
    auto* page = fixture_->registry.form<Printing>(Printing::formName());
    QCOMPARE(page->Caption(), QStringLiteral("Form1"));
    // This picture's scale is in pixels, hence the conversion: 529 * 15 = 7935 and 325 * 15 =
    // 4875. Both are whole pixels, so exact comparison works.
    QCOMPARE(page->Picture1->ScaleWidth() * vb::TwipsPerPixel, 7935.0);
    QCOMPARE(page->Picture1->ScaleHeight() * vb::TwipsPerPixel, 4875.0);
    QVERIFY(!page->Visible());
}

KORVANE_TEST_MAIN(TestPanels)
#include "tst_panels.moc"
