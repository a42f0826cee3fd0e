// Controls: each emulated event raised once, in the setter, with "same value" and "user
// versus code" cases; control arrays; refused values; the hourglass.
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/focus_ring.h"
#include "platform/forms/form.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/slider.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/up_down.h"
#include "tests/support/caption_room.h"
#include "tests/support/error_number.h"
#include "tests/support/event_log.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

using vb::test::errorNumber;
using vb::test::EventLog;

// Drives the emulated controls through their setters and through synthetic keys and clicks on the
// Qt widgets inside them, then checks which events come out. Handlers write words to the shared
// log, and take() hands back what has gathered since the last take as one string, so a single
// comparison covers order, number and absence of events. init() gives each test a new hidden form
// as parent for its controls; tests that need focus, layout or painting show it themselves.
// Refused values go through errorNumber, which gives the number of the error raised, or 0 for
// none.
class TestControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void labelChangeOnlyForADifferentCaption_data();
    void labelChangeOnlyForADifferentCaption();
    void labelChangeHandlerRunsInsideTheSetter();
    void wrappingLabelBreaksOnlyWordsWiderThanItsRoom_data();
    void wrappingLabelBreaksOnlyWordsWiderThanItsRoom();
    void valueBoxShrinksALongCaptionJustEnough_data();
    void valueBoxShrinksALongCaptionJustEnough();
    void markedCaptionKeepsTheProgramsToolTip();
    void shrunkCaptionFollowsTheLabelsWidthAndFont();
    void shrunkCaptionStandsOnItsNeighboursBaseline();
    void controlArrayIndexesFromZeroAndRefusesOthers_data();
    void controlArrayIndexesFromZeroAndRefusesOthers();
    void controlArrayHandlersReceiveTheIndex();
    void enterPressesTheFocusedButtonOrTheDefault();
    void sortedListKeepsItemData();
    void listClickForEveryChangeOfSelection();
    void comboBoxClickAndText();
    void textBoxChangeAndKeyPress();
    void textBoxSelection();
    void textBoxMaxLength();
    void pastePastTheLengthIsRefusedWithAMessage_data();
    void pastePastTheLengthIsRefusedWithAMessage();
    void textBoxScrollBarsAndAppending();
    void textBoxesInTheirShownColoursShareOnePalette();
    void checkAndOptionButtons();
    void arrowKeysChooseTheNextOption_data();
    void arrowKeysChooseTheNextOption();
    void anOptionGroupIsOneTabStop_data();
    void anOptionGroupIsOneTabStop();
    void focusedControlIsFramed();
    void sliderChangeAndScroll();
    void upDownStepsAndWraps();
    void timerTicksOnlyWhileRunning();
    void treeViewNodesByCreationOrderAndKey();
    void treeColumnFitsItsWidestShownNodeInItsFont();
    void toolbarButtonsFromOne();
    void statusAndProgressBars();
    void progressBarShowsAValueWithTheNextPaint();
    void panelRefusesUnknownAlignment();
    void panelCaptionShowsEveryWord_data();
    void panelCaptionShowsEveryWord();
    void hourglassIsRestoredAfterAnError();
    void fontNameReadsAsAskedAndDrawsInAnInstalledFace_data();
    void fontNameReadsAsAskedAndDrawsInAnInstalledFace();

private:
    // Parent of the controls under test. Controls made with new are left to their parent to
    // delete; those on a test's stack are destroyed before cleanup() and leave the form's child
    // list by themselves.
    std::unique_ptr<vb::Form> form_;
    EventLog log_;
};

// The form stays hidden here. Keys sent straight to a widget still arrive, but focus, item
// rectangles and paint events need the form_->show() that the tests concerned call.
void TestControls::init() {
    form_ = std::make_unique<vb::Form>(QStringLiteral("host"), vb::Form::Kind::PopUp);
    form_->resize(600, 400);
    log_.clear();
}

// Runs after the test function has returned, so its local controls are already gone when the form
// deletes the children it still has.
void TestControls::cleanup() {
    form_.reset();
}

void TestControls::labelChangeOnlyForADifferentCaption_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("forced");
    // Counts both settings. The first caption replaces the empty one of a new label and raises
    // Change once, so 1 means that the second setting raised nothing and 2 that it raised one
    // more.
    QTest::addColumn<int>("changes");
    QTest::newRow("new text raises Change") << "4.70k"
                                            << "5k" << false << 2;
    QTest::newRow("same text raises nothing") << "4.70k"
                                              << "4.70k" << false << 1;
    QTest::newRow("same text raises Change when forced") << "4.70k"
                                                         << "4.70k" << true << 2;
    QTest::newRow("case differs: a new text") << "5k"
                                              << "5K" << false << 2;
}

void TestControls::labelChangeOnlyForADifferentCaption() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, forced);
    QFETCH(int, changes);
    vb::Label label(form_.get());
    int count = 0;
    connect(&label, &vb::Label::Change, this, [&count] { ++count; });
    label.SetCaption(first);
    if (forced)
        label.SetCaptionAndRaiseChange(second);
    else
        label.SetCaption(second);
    QCOMPARE(count, changes);
    QCOMPARE(label.Caption(), second);
}

void TestControls::labelChangeHandlerRunsInsideTheSetter() {
    vb::Label label(form_.get());
    // The handler reads the caption back, so the log shows two things: the new text is stored
    // before Change is raised, and Change is raised before the setter returns. A queued signal
    // would put "change:125V" after "after".
    connect(&label, &vb::Label::Change, this,
            [&] { log_.add(QStringLiteral("change:") + label.Caption()); });
    log_.add(QStringLiteral("before"));
    label.SetCaption(QStringLiteral("125V"));
    log_.add(QStringLiteral("after"));
    QCOMPARE(log_.take(), QStringLiteral("before change:125V after"));
}

void TestControls::wrappingLabelBreaksOnlyWordsWiderThanItsRoom_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("word");
    // Slack 0 and -1 stand on the two sides of the limit: at 0 the word has its width rounded up
    // to a whole pixel, at -1 it is short by a fraction of a pixel or by a whole one.
    QTest::addColumn<int>("slack"); // the room beside the word's width, in pixels
    QTest::addColumn<bool>("broken");
    QTest::newRow("short words, wide room")
        << QStringLiteral("Ohm's law for a resistor") << QStringLiteral("resistor") << 200 << false;
    QTest::newRow("a word that just fits")
        << QStringLiteral("SEMICONDUCTORS") << QStringLiteral("SEMICONDUCTORS") << 0 << false;
    QTest::newRow("a word a pixel too wide")
        << QStringLiteral("SEMICONDUCTORS") << QStringLiteral("SEMICONDUCTORS") << -1 << true;
    // The room is worked out from the long word alone. The short words can go on rows of their own
    // and must not keep the long one from being broken.
    QTest::newRow("short words around a long one")
        << QStringLiteral("a SEMICONDUCTORS b") << QStringLiteral("SEMICONDUCTORS") << -1 << true;
    // With no slack, a width estimated too large for characters outside Latin-1 would show up here
    // as a needless break.
    QTest::newRow("a word beyond Latin-1 that fits")
        << QStringLiteral("10 \u03a9\u03a9\u03a9") << QStringLiteral("\u03a9\u03a9\u03a9") << 0
        << false;
}

void TestControls::wrappingLabelBreaksOnlyWordsWiderThanItsRoom() {
    QFETCH(QString, caption);
    QFETCH(QString, word);
    QFETCH(int, slack);
    QFETCH(bool, broken);
    vb::Label label(form_.get());
    label.SetWordWrap(true);
    auto* shown = label.findChild<QLabel*>();
    QVERIFY(shown != nullptr);
    const QMargins margins = shown->contentsMargins();
    // What the inner QLabel keeps for itself on the left and right: its contents margins, plus its
    // own margin once on each side.
    const int frame = margins.left() + margins.right() + 2 * shown->margin();
    const double wordWidth = QFontMetricsF(label.font()).horizontalAdvance(word);
    // For a word 100.3 pixels wide and a frame of 4, slack 0 gives 101 + 0 + 4 = 105 and leaves
    // 101 for the text; slack -1 gives 104 and leaves 100, which is too little.
    label.resize(static_cast<int>(std::ceil(wordWidth)) + slack + frame, 200);
    label.SetCaption(caption);
    QCOMPARE(shown->text(), caption); // measured only once the text is drawn or measured
    // The picture is thrown away. Grabbing makes the label draw itself, and that is when it
    // measures its words and puts in the break opportunities.
    shown->grab();
    QString text = shown->text();
    // A broken word has zero-width spaces (U+200B) between its letters, so the plain word is no
    // longer found in the text. This has to be checked before the next line, whose remove()
    // changes the string in place.
    QCOMPARE(text.contains(word), !broken);
    QCOMPARE(text.remove(QChar(0x200B)), caption); // only break opportunities are added
}

namespace {

// makeValueBox derives the label's width from this text, so the text and the 0.85 there together
// decide that it is too wide at 9 points and yet fits at a legible size.
const QString LongValue = QStringLiteral("100000000000cm³");

// The size the label's text is drawn at.
double shownPoints(const vb::Label& label) {
    // Reads the inner QLabel, since shrinking changes the font there and leaves the label's own
    // font() and FontSize() as they were set.
    return label.findChild<const QLabel*>()->font().pointSizeF();
}

// Where the first row of the label's text stands, from the label's top.
double baselineOf(const vb::Label& label) {
    // Right for text that starts at the top of the contents rectangle. A smaller font has a
    // smaller ascent, which a larger top margin can make up: top 0 with ascent 11 and top 2 with
    // ascent 9 both give 11.
    const QLabel* text = label.findChild<const QLabel*>();
    return text->contentsRect().top() + QFontMetricsF(text->font()).ascent();
}

// A 9-point label that holds LongValue only at about 85% of that size.
void makeValueBox(vb::Label& label) {
    // The size has to be set before the text is measured. If the text takes 200 pixels at 9
    // points, the box becomes 170 wide, and the text fits at roughly 9 × 0.85 = 7.65 points.
    label.SetFontSize(9);
    const double width = QFontMetricsF(label.font()).horizontalAdvance(LongValue);
    label.resize(static_cast<int>(width * 0.85), 20);
}

} // namespace

void TestControls::valueBoxShrinksALongCaptionJustEnough_data() {
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<QStringList>("captions"); // set in turn; the last one is shown
    // "own" is exactly 9 points and "smallest" exactly SmallestLegiblePoints. "fitted" lies below
    // 9, not below the smallest size, and within half a point of the largest size that fits.
    QTest::addColumn<QString>("size");         // "own", "fitted" or "smallest"
    QTest::addColumn<bool>("marked");          // ends in "…", whole in the tool tip
    QTest::newRow("a short caption keeps its size")
        << true << QStringList{QStringLiteral("250cm³")} << "own" << false;
    QTest::newRow("a long caption is shrunk to fit")
        << true << QStringList{LongValue} << "fitted" << false;
    // The fitting has to start again from the label's own size for every caption; starting from
    // the last shrunk size would leave the short text small.
    QTest::newRow("a caption short again returns to its size")
        << true << QStringList{LongValue, QStringLiteral("250cm³")} << "own" << false;
    QTest::newRow("a longer caption after a long one")
        << true << QStringList{QStringLiteral("250cm³"), LongValue} << "fitted" << false;
    QTest::newRow("never below the smallest legible size: marked instead")
        << true << QStringList{QStringLiteral("1000000000000000000000000000000000000cm³")}
        << "smallest" << true;
    // The first caption leaves a mark and a tool tip behind, and the second needs shrinking but no
    // mark, so both have to be taken back while the font stays reduced.
    QTest::newRow("the mark and its tool tip go with a caption that fits")
        << true
        << QStringList{QStringLiteral("1000000000000000000000000000000000000cm³"), LongValue}
        << "fitted" << false;
    QTest::newRow("a label that does not shrink is left as it is")
        << false << QStringList{LongValue} << "own" << false;
}

void TestControls::valueBoxShrinksALongCaptionJustEnough() {
    QFETCH(bool, shrinks);
    QFETCH(QStringList, captions);
    QFETCH(QString, size);
    QFETCH(bool, marked);
    vb::Label label(form_.get());
    makeValueBox(label);
    label.SetShrinksToFit(shrinks);
    for (const QString& caption : captions)
        label.SetCaption(caption);
    // What a shrinking label draws always fits it; the caption the program set is kept whole.
    const QString overflow = korvane::test::captionOverflow(label);
    // The helper gives an empty text when the caption fits. The row that does not shrink must
    // report an overflow, which also proves that the box really is too narrow for LongValue at 9
    // points.
    QVERIFY2(overflow.isEmpty() == shrinks, qPrintable(overflow));
    QCOMPARE(label.Caption(), captions.last());
    QCOMPARE(label.FontSize(), 9.0); // the label's own font is untouched
    if (marked) {
        QVERIFY2(label.ShownText().endsWith(QStringLiteral("…")), qPrintable(label.ShownText()));
        // chopped(1) takes off the "…"; what is left has to be the beginning of the caption,
        // unchanged.
        QVERIFY(label.Caption().startsWith(label.ShownText().chopped(1)));
        QCOMPARE(label.ToolTipText(), label.Caption());
    } else {
        QCOMPARE(label.ShownText(), label.Caption());
        QCOMPARE(label.ToolTipText(), QString());
    }
    // Read after the last caption, from the inner label. The size the program set was compared
    // above and is 9 in every row, whatever is drawn.
    const double points = shownPoints(label);
    if (size == QLatin1String("own")) {
        QCOMPARE(points, 9.0);
    } else if (size == QLatin1String("smallest")) {
        QCOMPARE(points, vb::SmallestLegiblePoints);
    } else {
        QVERIFY2(points < 9 && points >= vb::SmallestLegiblePoints,
                 qPrintable(QString::number(points)));
        // Just small enough: half a point larger, the caption would not fit.
        QFont larger = label.font();
        // Bounds the result from the other side: without this, a label that dropped straight to
        // the smallest size would pass as "fitted".
        larger.setPointSizeF(points + 0.5);
        const auto* shown = label.findChild<const QLabel*>();
        QVERIFY(QFontMetricsF(larger).horizontalAdvance(label.Caption()) >
                shown->contentsRect().width() - 2 * shown->margin());
    }
}

// A tool tip the program gives a label is its own: the mark's tool tip neither replaces it for
// good nor takes it away.
void TestControls::markedCaptionKeepsTheProgramsToolTip() {
    vb::Label label(form_.get());
    makeValueBox(label);
    label.SetShrinksToFit(true);
    label.SetToolTipText(QStringLiteral("Click to enter a value"));
    label.SetCaption(LongValue); // fits when shrunk: no mark
    QCOMPARE(label.ToolTipText(), QStringLiteral("Click to enter a value"));
    const QString tooLong = QStringLiteral("1000000000000000000000000000000000000cm³");
    label.SetCaption(tooLong);
    // While the mark is shown, the tool tip reads as the whole caption. The program's own tip
    // therefore has to be kept aside, so that the next caption that fits can bring it back.
    QCOMPARE(label.ToolTipText(), tooLong);
    label.SetCaption(QStringLiteral("250cm³"));
    QCOMPARE(label.ToolTipText(), QStringLiteral("Click to enter a value"));
}

void TestControls::shrunkCaptionFollowsTheLabelsWidthAndFont() {
    form_->show(); // a hidden label is told of its new size only when shown
    vb::Label label(form_.get());
    label.show();
    makeValueBox(label);
    label.SetShrinksToFit(true);
    label.SetCaption(LongValue);
    QVERIFY(shownPoints(label) < 9);
    // The box held about 85% of the text's width, so twice that is about 170% and the caption
    // returns to 9 points without being set again.
    label.resize(label.width() * 2, label.height()); // room enough at the own size
    QCOMPARE(shownPoints(label), 9.0);
    // Halving the doubled width gives the first width back exactly, so the caption has to shrink
    // again.
    label.resize(label.width() / 2, label.height());
    QVERIFY(shownPoints(label) < 9);
    // At 7 points the caption needs about 7/9, or 78%, of its 9-point width, and the box has 85%.
    // So 7 is drawn as it is, not reduced further.
    label.SetFontSize(7); // a smaller own size that fits is taken as it is
    QCOMPARE(shownPoints(label), 7.0);
    QVERIFY2(korvane::test::captionOverflow(label).isEmpty(),
             qPrintable(korvane::test::captionOverflow(label)));
}

// A shrunk caption reads on one line with the unshrunk captions beside it, unless the label
// centres its text vertically.
void TestControls::shrunkCaptionStandsOnItsNeighboursBaseline() {
    vb::Label shortOne(form_.get());
    vb::Label longOne(form_.get());
    // Both labels get the same size and font, so a difference between their baselines can come
    // from the shrinking alone.
    for (vb::Label* label : {&shortOne, &longOne}) {
        makeValueBox(*label);
        label->SetShrinksToFit(true);
    }
    shortOne.SetCaption(QStringLiteral("7.80g/cm³"));
    longOne.SetCaption(LongValue);
    QVERIFY(shownPoints(longOne) < 9);
    // The top of the contents rectangle is a whole pixel while the ascent is a fraction, so the
    // drop can miss the neighbour's baseline by up to half a pixel.
    QVERIFY(std::fabs(baselineOf(longOne) - baselineOf(shortOne)) <= 0.5);
    longOne.SetCentredVertically(true);
    // With vertical centring the drop would push the text off the middle, so the contents
    // rectangle has to start at the top edge again.
    QCOMPARE(longOne.findChild<const QLabel*>()->contentsRect().top(), 0);
    longOne.SetCentredVertically(false);
    longOne.SetCaption(QStringLiteral("1cm³")); // short again: no drop left behind
    QCOMPARE(longOne.findChild<const QLabel*>()->contentsRect().top(), 0);
}

void TestControls::controlArrayIndexesFromZeroAndRefusesOthers_data() {
    QTest::addColumn<int>("index");
    // 0 stands for no error, so the rows for valid and for refused indexes run through the same
    // comparison.
    QTest::addColumn<int>("error");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 3 << 0;
    QTest::newRow("one past the last") << 4 << 340;
    QTest::newRow("negative") << -1 << 340;
}

void TestControls::controlArrayIndexesFromZeroAndRefusesOthers() {
    QFETCH(int, index);
    QFETCH(int, error);
    vb::ControlArray<vb::Label> InputLabel;
    for (int i = 0; i < 4; ++i)
        InputLabel.add(new vb::Label(form_.get()));
    QCOMPARE(InputLabel.Count(), 4);
    QCOMPARE(InputLabel.UBound(), 3);
    // For a refused index the error comes from the subscript, so SetCaption is not reached.
    QCOMPARE(errorNumber([&] { InputLabel[index].SetCaption(QStringLiteral("x")); }), error);
    // Asked for the valid rows only: with a refused index the subscript would throw here as well,
    // outside errorNumber.
    if (error == 0)
        QCOMPARE(InputLabel[index].Index(), index);
}

void TestControls::controlArrayHandlersReceiveTheIndex() {
    vb::ControlArray<vb::CommandButton> SelectButton;
    for (int i = 0; i < 3; ++i)
        SelectButton.add(new vb::CommandButton(form_.get()));
    // One connection serves the whole array; the handler is told which element raised the event,
    // counted from 0.
    SelectButton.connect(&vb::CommandButton::Click, this,
                         [this](int index) { log_.add(QStringLiteral("click(%1)").arg(index)); });
    // The array has to remember its handlers and connect them to later elements too. This button
    // becomes index 3, and its click(3) in the log proves it.
    SelectButton.add(new vb::CommandButton(form_.get())); // added after connecting
    QTest::mouseClick(SelectButton[2].findChild<QPushButton*>(), Qt::LeftButton);
    // Setting Value to true counts as a click, setting it to false does not. Together with the
    // mouse click on index 2 the log reads "click(2) click(3)".
    SelectButton[3].SetValue(true);
    SelectButton[0].SetValue(false); // no click
    QCOMPARE(log_.take(), QStringLiteral("click(2) click(3)"));
}

// Enter presses the button that has the focus, as Space does; on a form with a default button
// it presses the default one, wherever the focus is.
void TestControls::enterPressesTheFocusedButtonOrTheDefault() {
    vb::ControlArray<vb::CommandButton> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.add(new vb::CommandButton(form_.get()));
    buttons.connect(&vb::CommandButton::Click, this,
                    [this](int index) { log_.add(QStringLiteral("click(%1)").arg(index)); });
    form_->show();
    auto* second = buttons[1].findChild<QPushButton*>();
    // Return and the keypad's Enter are two different key codes in Qt, so both are tried. They are
    // sent straight to the inner button of index 1.
    QTest::keyClick(second, Qt::Key_Return);
    QTest::keyClick(second, Qt::Key_Enter);
    QCOMPARE(log_.take(), QStringLiteral("click(1) click(1)"));

    // The key still goes to the button with index 1, but index 2 now answers, and it alone: the
    // log must not hold click(1) as well.
    buttons[2].SetDefault(true);
    QTest::keyClick(second, Qt::Key_Return);
    QCOMPARE(log_.take(), QStringLiteral("click(2)"));
    // A default button that is not enabled leaves Enter to the focused button.
    buttons[2].setEnabled(false);
    QTest::keyClick(second, Qt::Key_Return);
    QCOMPARE(log_.take(), QStringLiteral("click(1)"));
}

void TestControls::sortedListKeepsItemData() {
    vb::ListBox list(form_.get());
    list.SetSorted(true);
    // The order puts new items before, after and between the ones present, and includes texts that
    // differ in case alone, to show that equal ones keep their order of arrival.
    const QList<QPair<QString, int>> added = {{"Ohm's Law", 40},
                                              {"capacitors", 150},
                                              {"Capacitors", 160},
                                              {"AC Power", 120},
                                              {"ohm's law", 41}};
    for (const auto& [text, position] : added) {
        list.AddItem(text);
        // NewIndex is the row the sorted insertion chose, and it has to be used before the next
        // AddItem moves rows. For the five texts it is 0, 0, 1, 0 and 4: "Capacitors" goes after
        // its equal, "AC Power" to the front, "ohm's law" to the end.
        list.SetItemData(list.NewIndex(), position);
    }
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < list.ListCount(); ++i) {
        texts << list.List(i);
        data << list.ItemData(i);
    }
    // Alphabetical without regard to case; equal texts in the order they came.
    QCOMPARE(texts,
             QStringList({"AC Power", "capacitors", "Capacitors", "Ohm's Law", "ohm's law"}));
    // The numbers have moved with their texts: 40 was attached at row 0 and is now at row 3, after
    // three items were inserted before it.
    QCOMPARE(data, QList<int>({120, 150, 160, 40, 41}));
    // Reading a text past the end gives an empty string, while reading the item data or choosing a
    // row past the end raises an error.
    QCOMPARE(list.List(99), QString());
    QCOMPARE(errorNumber([&] { list.ItemData(5); }), 381);
    QCOMPARE(errorNumber([&] { list.SetListIndex(5); }), 380);
    list.Clear();
    QCOMPARE(list.ListCount(), 0);
    QCOMPARE(list.ListIndex(), -1);
}

void TestControls::listClickForEveryChangeOfSelection() {
    vb::ListBox list(form_.get());
    for (const char* text : {"a", "b", "c"})
        list.AddItem(QString::fromLatin1(text));
    // Click follows the selection, whoever changes it. Chosen needs the user's Enter or mouse
    // click and comes even when the selection stays the same.
    connect(&list, &vb::ListBox::Click, this,
            [&] { log_.add(QStringLiteral("click:%1").arg(list.ListIndex())); });
    connect(&list, &vb::ListBox::Chosen, this,
            [&] { log_.add(QStringLiteral("chosen:%1").arg(list.ListIndex())); });
    list.SetListIndex(1);
    list.SetListIndex(1); // the same item: no change
    // The user: arrow key down, Enter, a click on the first item, a click on it again.
    auto* view = list.findChild<QListWidget*>();
    form_->show();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    // The rectangle is in the viewport's coordinates, so the click has to be sent to the viewport
    // and not to the list widget.
    const QPoint first = view->visualItemRect(view->item(0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first);
    // In turn: the setter gives click:1 and its repeat nothing; Down gives click:2; Enter gives
    // chosen:2; the first mouse click moves the selection, click:0, and chooses, chosen:0; the
    // second only chooses.
    QCOMPARE(log_.take(), QStringLiteral("click:1 click:2 chosen:2 click:0 chosen:0 chosen:0"));
    QCOMPARE(list.Text(), QStringLiteral("a"));

    // Enter with nothing selected chooses nothing.
    list.SetListIndex(-1);
    // Drops whatever taking the selection away may have logged, so that the comparison below sees
    // the Enter key alone.
    log_.clear();
    QTest::keyClick(view, Qt::Key_Enter);
    QCOMPARE(log_.take(), QString());
}

void TestControls::comboBoxClickAndText() {
    vb::ComboBox combo(form_.get());
    for (const char* text : {"2", "3", "4", "5", "6"})
        combo.AddItem(QString::fromLatin1(text));
    connect(&combo, &vb::ComboBox::Click, this, [&] { log_.add(QStringLiteral("click")); });
    connect(&combo, &vb::ComboBox::Change, this, [&] { log_.add(QStringLiteral("change")); });
    QCOMPARE(combo.ListIndex(), -1);
    combo.SetText(QStringLiteral("2")); // a drop-down combo's text: Change, not Click
    QCOMPARE(combo.Text(), QStringLiteral("2"));
    combo.SetListIndex(3);
    QCOMPARE(combo.Text(), QStringLiteral("5"));
    QCOMPARE(log_.take(), QStringLiteral("change click"));

    // In this style the text can only be one of the items: SetText selects the matching item and
    // raises Click, and a text that is not in the list is refused.
    vb::ComboBox list(form_.get(), vb::ComboBox::DropdownList);
    list.AddItem(QStringLiteral("Red"));
    list.AddItem(QStringLiteral("Green"));
    connect(&list, &vb::ComboBox::Click, this, [&] { log_.add(QStringLiteral("click")); });
    list.SetText(QStringLiteral("Green"));
    QCOMPARE(list.ListIndex(), 1);
    QCOMPARE(errorNumber([&] { list.SetText(QStringLiteral("Blue")); }), 383);
    // One click, from "Green"; the refused "Blue" raised nothing.
    QCOMPARE(log_.take(), QStringLiteral("click"));
}

void TestControls::textBoxChangeAndKeyPress() {
    vb::TextBox box(form_.get());
    connect(&box, &vb::TextBox::Change, this,
            [&] { log_.add(QStringLiteral("change:") + box.Text()); });
    // A hexadecimal filter: letters a to f become capitals, anything else but digits is refused.
    connect(&box, &vb::TextBox::KeyPress, this, [&](int& key) {
        log_.add(QStringLiteral("key:%1").arg(key));
        // The key comes by reference, and what the handler leaves in it is what the box types. "a"
        // is 97 and becomes 97 - 32 = 65, "A"; "Z" is 90, outside A to F, and becomes 0, which
        // types nothing. 8 (Backspace) and 13 (Return) pass unchanged.
        if (key >= 'a' && key <= 'f')
            key -= 32;
        else if (key != 8 && key != 13 && !(key >= '0' && key <= '9') &&
                 !(key >= 'A' && key <= 'F'))
            key = 0;
    });
    box.SetText(QStringLiteral("1"));
    box.SetText(QStringLiteral("1")); // same text: nothing
    QCOMPARE(log_.take(), QStringLiteral("change:1"));

    form_->show();
    box.SetFocus();
    // Puts the caret behind the "1", so that the typed letter is appended and Backspace takes that
    // letter away, not the "1".
    box.SetSelStart(1);
    QTest::keyClicks(box.findChild<QWidget*>(), QStringLiteral("aZ"));
    QTest::keyClick(box.findChild<QWidget*>(), Qt::Key_Backspace);
    QTest::keyClick(box.findChild<QWidget*>(), Qt::Key_Return);
    // KeyPress comes before the Change it causes. The refused "Z" leaves key:90 without a change,
    // and so does Return in a single-line box.
    QCOMPARE(log_.take(), QStringLiteral("key:97 change:1A key:90 key:8 change:1 key:13"));
    QCOMPARE(box.Text(), QStringLiteral("1"));

    box.SetLocked(true);
    // A locked box ignores typed keys. "5" would have passed the filter, so it is the lock that
    // keeps the text as it was.
    box.typeKey('5');
    QCOMPARE(box.Text(), QStringLiteral("1"));
}

void TestControls::textBoxSelection() {
    vb::TextBox box(form_.get(), vb::TextBox::Lines::Multi);
    QVERIFY(box.MultiLine());
    box.SetText(QStringLiteral("first line\r\nsecond"));
    box.SetSelStart(6);
    box.SetSelLength(4);
    QCOMPARE(box.SelText(), QStringLiteral("line"));
    // Replacing "line" with "row" shortens the first row to 9 characters. CR is then at 9, LF at
    // 10, and "second" starts at 11, the position used next.
    box.SetSelText(QStringLiteral("row"));
    QCOMPARE(box.Text(), QStringLiteral("first row\r\nsecond"));
    // A line break counts as CR and LF, for the caret and for the selection.
    box.SetSelStart(11);
    QCOMPARE(box.SelStart(), 11);
    box.SetSelLength(3);
    QCOMPARE(box.SelText(), QStringLiteral("sec"));
    // From 9, four characters are CR, LF, "s" and "e". The editor underneath holds a line break as
    // one position, so starts and lengths have to be converted both ways.
    box.SetSelStart(9);
    box.SetSelLength(4);
    QCOMPARE(box.SelText(), QStringLiteral("\r\nse"));
    box.SetSelText(QStringLiteral("\r\nnew\r\n"));
    QCOMPARE(box.Text(), QStringLiteral("first row\r\nnew\r\ncond"));
    // The insertion left the caret behind its last line break, at 9 + 2 + 3 + 2 = 16. The new
    // break counts as two characters, hence 18.
    box.typeKey(13);
    QCOMPARE(box.Text(), QStringLiteral("first row\r\nnew\r\n\r\ncond"));
    QCOMPARE(box.SelStart(), 18);
    // A lone LF is stored as CR and LF, so positions mean the same whatever line ends the program
    // passes.
    box.SetText(QStringLiteral("a\nb"));
    QCOMPARE(box.Text(), QStringLiteral("a\r\nb"));
    // A start past the end is moved to the end, here 4 for "a", CR, LF, "b"; a negative length is
    // refused instead.
    box.SetSelStart(1000);
    QCOMPARE(box.SelStart(), int(box.Text().size()));
    QCOMPARE(errorNumber([&] { box.SetSelLength(-1); }), 380);
}

void TestControls::textBoxMaxLength() {
    vb::TextBox box(form_.get());
    connect(&box, &vb::TextBox::Change, this,
            [&] { log_.add(QStringLiteral("change:") + box.Text()); });
    QCOMPARE(box.MaxLength(), 0);
    QCOMPARE(errorNumber([&] { box.SetMaxLength(-1); }), 380);
    box.SetText(QStringLiteral("123456"));
    box.SetMaxLength(4); // cuts the text
    QCOMPARE(box.Text(), QStringLiteral("1234"));
    // Cut to four characters, "12345" is the "1234" already there. The comparison with the old
    // text therefore has to come after the cut, or Change would be raised for nothing.
    box.SetText(QStringLiteral("12345")); // cut to the text it has: no change
    {
        // A key past the length is refused with a word, not dropped without one.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Text Too Long"), vb::vbOK,
                            QStringLiteral("this box holds at most 4 characters"));
        box.typeKey('9');
        QVERIFY(boxes.allAnswered());
    }
    box.SetSelStart(0);
    // The box is full, so text put in by the program changes nothing. Unlike the typed key above,
    // no message is expected: the responder is already gone.
    box.SetSelText(QStringLiteral("0"));
    // Two changes for all the steps so far: the first text, and the cut made by SetMaxLength. The
    // cut second text, the refused key and the inserted "0" add none.
    QCOMPARE(log_.take(), QStringLiteral("change:123456 change:1234"));
    box.SetMaxLength(0); // no limit of its own again
    box.SetText(QString(100, QLatin1Char('7')));
    QCOMPARE(box.Text().size(), 100);
}

void TestControls::pastePastTheLengthIsRefusedWithAMessage_data() {
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<int>("maxLength");
    // The number of characters pasted behind the "12". With a length of 6, pasting 4 makes exactly
    // 6 and is taken; pasting 5 makes 7 and is refused.
    QTest::addColumn<int>("pasted");
    QTest::addColumn<bool>("taken");
    QTest::newRow("single line, to its length") << false << 6 << 4 << true;
    QTest::newRow("single line, past its length") << false << 6 << 5 << false;
    // A QLineEdit holds at most 32767 characters by default, and 2 + 32766 = 32768 is one more.
    // The box has to refuse this paste although the program set no length.
    QTest::newRow("single line, past the editor's own length") << false << 0 << 32766 << false;
    QTest::newRow("multi-line, to its length") << true << 6 << 4 << true;
    QTest::newRow("multi-line, past its length") << true << 6 << 5 << false;
    QTest::newRow("multi-line without a length") << true << 0 << 40000 << true;
}

// The box holds "12" with the caret at its end: a paste the editor would cut goes nowhere, and
// a message says why.
void TestControls::pastePastTheLengthIsRefusedWithAMessage() {
    QFETCH(bool, multiLine);
    QFETCH(int, maxLength);
    QFETCH(int, pasted);
    QFETCH(bool, taken);
    vb::TextBox box(form_.get(),
                    multiLine ? vb::TextBox::Lines::Multi : vb::TextBox::Lines::Single);
    box.SetMaxLength(maxLength);
    box.SetText(QStringLiteral("12"));
    box.SetSelStart(2);
    const QString clip(pasted, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(clip);
    vb::test::MessageBoxResponder boxes;
    // A message is announced for refused pastes alone. For the others allAnswered() has nothing to
    // wait for, and the count of shown boxes below has to be 0.
    if (!taken)
        boxes.expectMessage(QStringLiteral("Text Too Long"), vb::vbOK,
                            QStringLiteral("this box holds at most"));
    // Sent to the editor inside the box, which is its focus proxy, so the form need not be shown
    // or active.
    QTest::keyClick(box.focusProxy(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(boxes.shown().size(), taken ? 0 : 1);
    // A refused paste leaves the old text whole: neither the part that would still fit nor
    // anything else of it goes in.
    QCOMPARE(box.Text(), taken ? QStringLiteral("12") + clip : QStringLiteral("12"));
}

// A box keeps the palette it inherits while it shows the colours it is given, so that the style
// draws every box's scroll bars from the same cached pictures; a colour of its own gives it a
// palette of its own.
void TestControls::textBoxesInTheirShownColoursShareOnePalette() {
    vb::TextBox first(form_.get(), vb::TextBox::Lines::Multi);
    vb::TextBox second(form_.get(), vb::TextBox::Lines::Multi);
    auto* firstEditor = first.findChild<QPlainTextEdit*>();
    auto* secondEditor = second.findChild<QPlainTextEdit*>();
    QVERIFY(firstEditor != nullptr && secondEditor != nullptr);
    first.SetBackColor(vb::SystemWindowBackground);
    // Qt sets this attribute on a widget that was given a palette of its own. It has to stay off
    // even though a colour was set, because the colour is the one already shown.
    QVERIFY(!firstEditor->testAttribute(Qt::WA_SetPalette));
    // Equal cache keys mean that the two scroll bars share the same palette data; palettes that
    // merely hold equal colours would have different keys.
    QCOMPARE(firstEditor->verticalScrollBar()->palette().cacheKey(),
             secondEditor->verticalScrollBar()->palette().cacheKey());
    second.SetBackColor(vb::rgb(255, 255, 225));
    QVERIFY(secondEditor->testAttribute(Qt::WA_SetPalette));
    QCOMPARE(secondEditor->palette().color(QPalette::Base), QColor(255, 255, 225));
    QVERIFY(firstEditor->verticalScrollBar()->palette().cacheKey() !=
            secondEditor->verticalScrollBar()->palette().cacheKey());
}

// A horizontal scroll bar means rows are not wrapped; AppendText adds at the end with one
// Change; a word too long to wrap at word boundaries in good time makes the box break its rows
// anywhere, until a text without one replaces it.
void TestControls::textBoxScrollBarsAndAppending() {
    vb::TextBox box(form_.get(), vb::TextBox::Lines::Multi);
    auto* editor = box.findChild<QPlainTextEdit*>();
    QVERIFY(editor != nullptr);
    QCOMPARE(box.ScrollBarsShown(), vb::TextBox::ScrollBars::None);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Both bars include the horizontal one, so wrapping goes off. The vertical bar alone, set
    // next, has to bring it back.
    box.SetScrollBars(vb::TextBox::ScrollBars::Both);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    box.SetScrollBars(vb::TextBox::ScrollBars::Vertical);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    box.SetLineNumbers(true);
    QVERIFY(box.LineNumbers());

    connect(&box, &vb::TextBox::Change, this, [&] { log_.add(QStringLiteral("change")); });
    box.SetText(QStringLiteral("Run Pane."));
    box.AppendText(QStringLiteral("\r\n1\r\n2"));
    // Appending nothing raises no Change: the two in the log come from SetText and from the first
    // append.
    box.AppendText(QString());
    QCOMPARE(box.Text(), QStringLiteral("Run Pane.\r\n1\r\n2"));
    // The caret is behind the appended text, with each line break counted as two characters.
    QCOMPARE(box.SelStart(), int(box.Text().size()));
    QCOMPARE(log_.take(), QStringLiteral("change change"));

    QCOMPARE(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    box.AppendText(QStringLiteral("\r\n") + QString(5000, QLatin1Char('x')));
    QCOMPARE(editor->wordWrapMode(), QTextOption::WrapAnywhere);
    box.SetText(QStringLiteral("short words again"));
    QCOMPARE(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The limit lies between 1000 and 1001 characters in one word. The last text below is longer,
    // 1002 characters in all, but its longest word has 1000, so it still wraps at word boundaries.
    box.SetText(QString(1001, QLatin1Char('y')));
    QCOMPARE(editor->wordWrapMode(), QTextOption::WrapAnywhere);
    box.SetText(QString(1000, QLatin1Char('y')) + QStringLiteral(" y"));
    QCOMPARE(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TestControls::checkAndOptionButtons() {
    vb::CheckBox check(form_.get());
    connect(&check, &vb::CheckBox::Click, this,
            [&] { log_.add(QStringLiteral("check:%1").arg(check.Value())); });
    check.SetValue(1);
    check.SetValue(1);
    // 0, 1 and 2 are the values a check box takes. The second SetValue(1) changes nothing and
    // raises no Click, and 3 is refused and leaves no trace in the log.
    check.SetValue(2);
    QCOMPARE(errorNumber([&] { check.SetValue(3); }), 380);
    QCOMPARE(log_.take(), QStringLiteral("check:1 check:2"));

    vb::Panel3D groupA(form_.get());
    vb::Panel3D groupB(form_.get());
    vb::ControlArray<vb::OptionButton> SelectOption;
    SelectOption.add(new vb::OptionButton(&groupA));
    SelectOption.add(new vb::OptionButton(&groupA));
    // Not part of the array and chosen before any handler is connected, so it logs nothing; it is
    // there to show that a choice in groupA does not reach into groupB.
    auto* other = new vb::OptionButton(&groupB);
    other->SetValue(true);
    SelectOption.connect(&vb::OptionButton::Click, this,
                         [this](int index) { log_.add(QStringLiteral("option(%1)").arg(index)); });
    SelectOption[0].SetValue(true);
    // Clears option 0 as a side effect. The button that loses the choice raises no Click, so the
    // log has option(0) from its own choosing and option(1), and nothing in between.
    SelectOption[1].SetValue(true);
    QVERIFY(!SelectOption[0].Value());
    QVERIFY(other->Value());        // another container, another group
    SelectOption[1].SetValue(true); // already selected
    QCOMPARE(log_.take(), QStringLiteral("option(0) option(1)"));
}

// As in a radio group: an arrow key moves to the next shown and enabled option of the same
// container and chooses it (its Click runs); Down and Right go on, Up and Left back, round.
void TestControls::arrowKeysChooseTheNextOption_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    // The test disables index 2, so the stops are 0, 1 and 3: Down from 1 gives 3, Left from 3
    // gives 1, and the ends join, 3 to 0 and 0 to 3.
    QTest::addColumn<int>("chosen");
    QTest::newRow("Down to the next") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right to the next") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("Down past the disabled one") << 1 << int(Qt::Key_Down) << 3;
    QTest::newRow("Down from the last, round to the first") << 3 << int(Qt::Key_Down) << 0;
    QTest::newRow("Up from the first, round to the last") << 0 << int(Qt::Key_Up) << 3;
    QTest::newRow("Left back") << 3 << int(Qt::Key_Left) << 1;
}

void TestControls::arrowKeysChooseTheNextOption() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, chosen);
    vb::Panel3D group(form_.get());
    group.setGeometry(0, 0, 200, 200);
    vb::ControlArray<vb::OptionButton> SelectOption;
    for (int i = 0; i < 4; ++i) {
        auto* option = SelectOption.add(new vb::OptionButton(&group));
        // Rows start at 10, 40, 70 and 100 and are 24 high, so the last ends at 124, inside the
        // 200 of the panel.
        option->setGeometry(10, 10 + 30 * i, 150, 24);
    }
    SelectOption[2].SetEnabled(false);
    auto* elsewhere = new vb::OptionButton(form_.get()); // another container, another group
    elsewhere->SetValue(true);
    // The starting choice is made before the handler is connected, so the log holds only what the
    // arrow key does.
    SelectOption[from].SetValue(true);
    SelectOption.connect(&vb::OptionButton::Click, this,
                         [this](int index) { log_.add(QStringLiteral("option(%1)").arg(index)); });
    form_->show();
    SelectOption[from].setFocus();
    // The focus lands on the Qt button inside the option, its focus proxy, and may come some time
    // after show(), so the test waits for it.
    QTRY_VERIFY(SelectOption[from].focusProxy()->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(log_.take(), QStringLiteral("option(%1)").arg(chosen));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(SelectOption[i].Value(), i == chosen);
    // Choosing and focus go together: if the focus stayed behind, the next arrow key would start
    // from the wrong option.
    QVERIFY(SelectOption[chosen].focusProxy()->hasFocus());
    QVERIFY(elsewhere->Value());
}

// Tab reaches an option group once, at its chosen button, and the next Tab leaves the group;
// Shift+Tab comes back to the chosen button; the arrows choose within the group, and Tab then
// leaves from the newly chosen one. ("B" is the box before the group, "A" the box after it, a
// digit the option of that index.)
void TestControls::anOptionGroupIsOneTabStop_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("keys"); // T Tab, S Shift+Tab, D Down
    // One character for each key, telling where the focus is after it; the start, "B", is not
    // written down.
    QTest::addColumn<QString>("visited");
    QTest::newRow("Tab enters at the chosen first button, leaves with the next") << 0 << "TT"
                                                                                 << "0A";
    QTest::newRow("Tab enters at the chosen last button") << 3 << "TT"
                                                          << "3A";
    // Tab goes from the box before to option 1, Tab to the box after; Shift+Tab back to option 1,
    // not to the last option, and Shift+Tab again to the box before.
    QTest::newRow("Shift+Tab from after the group comes back to the chosen one") << 1 << "TTSS"
                                                                                 << "1A1B";
    QTest::newRow("Down chooses the next, Tab leaves from it") << 0 << "TDT"
                                                               << "01A";
    // Down goes from 1 over the disabled 2 to 3. After Tab has left the group, Shift+Tab returns
    // to 3, the new choice, not to 1 where the group was entered.
    QTest::newRow("Down past the disabled one to the last") << 1 << "TDTS"
                                                            << "13A3";
}

void TestControls::anOptionGroupIsOneTabStop() {
    QFETCH(int, chosen);
    QFETCH(QString, keys);
    QFETCH(QString, visited);
    form_->resize(300, 300);
    // Qt's tab order follows the order in which the widgets are created, so this box, the options
    // and the box after them have to be made in this sequence.
    auto* before = new vb::TextBox(form_.get());
    before->setGeometry(10, 10, 100, 24);
    vb::Panel3D group(form_.get());
    group.setGeometry(0, 40, 200, 150);
    vb::ControlArray<vb::OptionButton> SelectOption;
    for (int i = 0; i < 4; ++i) {
        auto* option = SelectOption.add(new vb::OptionButton(&group));
        option->setGeometry(10, 10 + 30 * i, 150, 24);
    }
    SelectOption[2].SetEnabled(false);
    auto* after = new vb::TextBox(form_.get());
    after->setGeometry(10, 200, 100, 24);
    SelectOption[chosen].SetValue(true);
    form_->show();
    // Widgets have the focus only in the active window; without the wait the first hasFocus() or
    // Tab could come too early.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    before->setFocus();
    QTRY_VERIFY(before->focusProxy()->hasFocus());

    const auto where = [&]() -> QString {
        if (before->focusProxy()->hasFocus())
            return QStringLiteral("B");
        if (after->focusProxy()->hasFocus())
            return QStringLiteral("A");
        for (int i = 0; i < 4; ++i) {
            if (SelectOption[i].focusProxy()->hasFocus())
                return QString::number(i);
        }
        // Reached when the focus is on none of the six controls. The mark shows up in the walked
        // string, so a failure tells at which key the focus went astray.
        return QStringLiteral("?");
    };
    QString walked;
    for (const QChar key : keys) {
        if (key == u'T')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (key == u'S')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        walked += where();
    }
    QCOMPARE(walked, visited);
}

// The control with the focus has one clearly visible frame around it, on the window's content,
// following the focus from control to control.
void TestControls::focusedControlIsFramed() {
    form_->resize(400, 300);
    auto* first = new vb::CommandButton(form_.get());
    first->setGeometry(20, 20, 100, 30);
    vb::Panel3D panel(form_.get());
    panel.setGeometry(20, 100, 300, 100);
    auto* inPanel = new vb::TextBox(&panel);
    inPanel->setGeometry(10, 10, 120, 24);
    form_->show();
    first->setFocus();
    QTRY_VERIFY(first->focusProxy()->hasFocus());
    // Finds the frame by its object name among everything below the form, afresh at each call, so
    // the test does not depend on one widget being kept from control to control.
    const auto ring = [this] {
        return form_->findChild<QWidget*>(QString::fromLatin1(vb::FocusRingName));
    };
    QVERIFY(ring() != nullptr);
    QVERIFY(ring()->isVisible());
    // The frame stands outside the control by its own width on each side: a button 100 by 30 at
    // (20, 20) with a width of 2 would give 104 by 34 at (18, 18).
    QCOMPARE(ring()->geometry(),
             first->geometry().adjusted(-vb::FocusRingWidth, -vb::FocusRingWidth,
                                        vb::FocusRingWidth, vb::FocusRingWidth));
    // The frame lies over the window's content, so it has to let the mouse through to what is
    // below.
    QVERIFY(ring()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Inside a panel the frame still stands on the window, round the control.
    inPanel->SetFocus();
    // The focus goes to the editor inside the text box, hence the question whether the box is its
    // ancestor.
    QTRY_VERIFY(inPanel->isAncestorOf(QApplication::focusWidget()));
    // The box's own geometry is relative to the panel, while the frame is a matter of the window,
    // so the position is mapped: (10, 10) in a panel at (20, 100) becomes (30, 110).
    const QRect field(inPanel->mapTo(form_.get(), QPoint(0, 0)), inPanel->size());
    QCOMPARE(ring()->geometry(), field.adjusted(-vb::FocusRingWidth, -vb::FocusRingWidth,
                                                vb::FocusRingWidth, vb::FocusRingWidth));
    panel.move(40, 120); // the frame follows a container that moves
    // Compared without running the event loop first: the frame has to have moved by the time
    // panel.move() returns.
    QCOMPARE(ring()->geometry().topLeft(), inPanel->mapTo(form_.get(), QPoint(0, 0)) -
                                               QPoint(vb::FocusRingWidth, vb::FocusRingWidth));
}

void TestControls::sliderChangeAndScroll() {
    vb::Slider slider(form_.get());
    slider.SetMax(100);
    slider.SetTickFrequency(10);
    connect(&slider, &vb::Slider::Change, this,
            [&] { log_.add(QStringLiteral("change:%1").arg(slider.Value())); });
    connect(&slider, &vb::Slider::Scroll, this,
            [&] { log_.add(QStringLiteral("scroll:%1").arg(slider.Value())); });
    // The value goes from its start to 40 with one Change, and setting it again raises none. The
    // refused 101 below must leave 40 in place.
    slider.SetValue(40);
    slider.SetValue(40);
    QCOMPARE(errorNumber([&] { slider.SetValue(101); }), 380);
    QCOMPARE(slider.Value(), 40);
    // 40 no longer fits, so the value becomes 30. That is a change like any other and raises
    // Change from inside SetMax.
    slider.SetMax(30); // narrowing the range moves the value
    QCOMPARE(log_.take(), QStringLiteral("change:40 change:30"));

    // The user drags: Scroll while moving, one Change when released.
    auto* qt = slider.findChild<QSlider*>();
    // Marks the handle as held. Positions set from here until it is let go count as dragging and
    // raise Scroll with the current value; letting go raises the single Change.
    qt->setSliderDown(true);
    qt->setSliderPosition(20);
    qt->setSliderPosition(25);
    qt->setSliderDown(false);
    QCOMPARE(log_.take(), QStringLiteral("scroll:20 scroll:25 change:25"));
    form_->show();
    qt->setFocus();
    // A key step is complete at once: one step from 25 to 26 raises Change and no Scroll.
    QTest::keyClick(qt, Qt::Key_Right);
    QCOMPARE(log_.take(), QStringLiteral("change:26"));
}

void TestControls::upDownStepsAndWraps() {
    vb::UpDown updown(form_.get());
    updown.SetMin(0);
    updown.SetMax(20);
    updown.SetIncrement(10);
    connect(&updown, &vb::UpDown::Change, this,
            [&] { log_.add(QStringLiteral("change:%1").arg(updown.Value())); });
    connect(&updown, &vb::UpDown::UpClick, this, [&] { log_.add(QStringLiteral("up")); });
    connect(&updown, &vb::UpDown::DownClick, this, [&] { log_.add(QStringLiteral("down")); });
    updown.clickUp();
    updown.clickUp();
    updown.clickUp(); // at Max: no change
    updown.SetWrap(true);
    updown.clickUp();
    updown.clickDown();
    // From 0, two steps up give 10 and 20. The third is past Max: a click without a change. With
    // Wrap, up from 20 gives 0 and down from 0 gives 20. Where there is a change, it is raised
    // before the click event.
    QCOMPARE(log_.take(),
             QStringLiteral("change:10 up change:20 up up change:0 up change:20 down"));
    QCOMPARE(errorNumber([&] { updown.SetValue(21); }), 380);
}

void TestControls::timerTicksOnlyWhileRunning() {
    vb::Timer timer(form_.get());
    int ticks = 0;
    connect(&timer, &vb::Timer::Tick, this, [&ticks] { ++ticks; });
    QVERIFY(!timer.Visible());
    // TriggerTick stands in for the passing of time and tells whether a tick took place, so the
    // test need not wait. With 5000 milliseconds, no real tick is due while the test runs.
    QVERIFY(!timer.TriggerTick()); // interval 0: not running
    timer.SetInterval(5000);
    QVERIFY(timer.TriggerTick());
    timer.SetEnabled(false);
    QVERIFY(!timer.TriggerTick());
    QCOMPARE(ticks, 1);
    // Qt disables the children of a disabled widget along with it, so the timer has to keep its
    // own Enabled apart from the widget's state.
    form_->setEnabled(false); // a disabled form does not stop its timers
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    QVERIFY(timer.TriggerTick());
    QCOMPARE(errorNumber([&] { timer.SetInterval(-1); }), 380);
}

void TestControls::treeViewNodesByCreationOrderAndKey() {
    vb::TreeView tree(form_.get());
    tree.Move(120, 120, 4455, 4575);
    tree.AddNode({}, QStringLiteral("Electrical"), QStringLiteral("Electrical"));
    tree.AddNode({}, QStringLiteral("Mechanics"), QStringLiteral("Mechanics"));
    // The references are used again after more nodes have been added, so AddNode must not move
    // existing nodes in memory.
    vb::TreeNode& topic = tree.AddNode(QStringLiteral("Electrical"), QStringLiteral("Conductor"),
                                       QStringLiteral("DC Current Flow"));
    // This node's text is the same word as its parent's key, and it has no key itself. Looking up
    // "Conductor" below has to find the parent, index 3, and not this node, index 4.
    tree.AddNode(QStringLiteral("Conductor"), {}, QStringLiteral("Conductor"));
    vb::TreeNode& insulator =
        tree.AddNode(QStringLiteral("Conductor"), {}, QStringLiteral("Insulator"));
    QCOMPARE(tree.NodeCount(), 5);
    // Numbers follow creation, not place in the tree: the two roots have 1 and 2, the topic 3, and
    // its children 4 and 5.
    QCOMPARE(topic.Index(), 3);
    QCOMPARE(insulator.Index(), 5);
    QCOMPARE(insulator.Parent(), &topic);
    QCOMPARE(tree.Node(QStringLiteral("Conductor")).Text(), QStringLiteral("DC Current Flow"));
    QCOMPARE(tree.Node(4).Text(), QStringLiteral("Conductor"));
    QCOMPARE(errorNumber([&] { tree.AddNode(QStringLiteral("Nowhere"), {}, QStringLiteral("x")); }),
             35601);
    QCOMPARE(
        errorNumber([&] { tree.AddNode({}, QStringLiteral("Mechanics"), QStringLiteral("x")); }),
        35602);
    // There are five nodes, and the two refused AddNode calls above must not have added a sixth.
    QCOMPARE(errorNumber([&] { tree.Node(6); }), 35600);

    QVERIFY(!tree.Node(1).Expanded());
    // Opens the nodes above the topic so that it can be seen. That is node 1; the other root stays
    // closed.
    topic.EnsureVisible();
    QVERIFY(tree.Node(1).Expanded());
    QVERIFY(!tree.Node(2).Expanded());

    connect(&tree, &vb::TreeView::NodeClick, this,
            [&](vb::TreeNode* node) { log_.add(QStringLiteral("node:%1").arg(node->Index())); });
    form_->show();
    auto* view = tree.findChild<QTreeWidget*>();
    // An item under a closed parent has no rectangle to click, and the insulator is two levels
    // down.
    view->expandAll();
    vb::test::runPendingEvents(); // lays the items out
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(insulator.item()).center());
    tree.clickNode(topic);
    QCOMPARE(log_.take(), QStringLiteral("node:5 node:3"));
    QCOMPARE(tree.SelectedItem(), &topic);
    // The arrow keys move the selection without a click; Enter clicks the selected node.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(log_.take(), QString());
    QTest::keyClick(view, Qt::Key_Return);
    // Enter reports the node the arrow key selected, read from the tree itself; the line below
    // makes sure that the selection had really moved off the topic.
    QCOMPARE(log_.take(), QStringLiteral("node:%1").arg(tree.SelectedItem()->Index()));
    QVERIFY(tree.SelectedItem() != &topic);
    tree.Clear();
    QCOMPARE(tree.NodeCount(), 0);
    // The key was used before Clear. Taking it again without an error shows that Clear forgets the
    // keys as well as the nodes.
    tree.AddNode({}, QStringLiteral("Electrical"), QStringLiteral("Electrical"));
    QCOMPARE(tree.Node(1).Index(), 1); // numbering starts again
}

void TestControls::treeColumnFitsItsWidestShownNodeInItsFont() {
    vb::TreeView tree(form_.get());
    tree.Move(120, 120, 2000, 2000);
    const QString longText = QStringLiteral("Series and parallel resistors: the triangle method");
    tree.AddNode({}, QStringLiteral("Electrical"), QStringLiteral("Electrical"));
    vb::TreeNode& topic =
        tree.AddNode(QStringLiteral("Electrical"), QStringLiteral("Resistors"), longText);
    form_->show();
    auto* view = tree.findChild<QTreeWidget*>();
    QVERIFY(view != nullptr);
    const auto columnWidth = [view] {
        // The column is adjusted while events run, so its width is read only after they have been
        // handled.
        vb::test::runPendingEvents();
        return view->header()->sectionSize(0);
    };
    const auto textWidth = [view](const QString& text) {
        // Takes the view's font at the time of the call, so the same lambda measures in the
        // doubled font later on.
        return QFontMetrics(view->font()).horizontalAdvance(text);
    };
    const int collapsed = columnWidth();
    QVERIFY(collapsed >= textWidth(QStringLiteral("Electrical")));
    // The long text is in the tree but under a closed node, so it must not widen the column yet.
    QVERIFY(collapsed < textWidth(longText));

    tree.Node(QStringLiteral("Electrical")).SetExpanded(true);
    const int expanded = columnWidth();
    QVERIFY(expanded >= textWidth(longText));
    QVERIFY(view->horizontalScrollBar()->maximum() > 0); // wider than the view: it scrolls

    // Sizes measured in one font are not kept for another.
    tree.SetFontSize(tree.font().pointSizeF() * 2);
    const int larger = columnWidth();
    // Doubling the font must widen the column although no text has changed; a width remembered
    // from the old font would fail here.
    QVERIFY(larger > expanded);
    QVERIFY(larger >= textWidth(longText));

    topic.SetText(longText + longText);
    QVERIFY(columnWidth() >= textWidth(longText + longText));
}

void TestControls::toolbarButtonsFromOne() {
    vb::Toolbar toolbar(form_.get());
    const QStringList tips = {"Print.", "Copy graphics or text to clipboard.", "Topic notes."};
    for (int i = 0; i < tips.size(); ++i)
        toolbar.AddButton({}, i + 1).SetToolTipText(tips[i]);
    connect(&toolbar, &vb::Toolbar::ButtonClick, this,
            [&](int index) { log_.add(QStringLiteral("button(%1)").arg(index)); });
    QCOMPARE(toolbar.Buttons(1).ToolTipText(), QStringLiteral("Print."));
    QCOMPARE(toolbar.Buttons(3).Index(), 3);
    QCOMPARE(errorNumber([&] { toolbar.Buttons(0); }), 35600);
    QCOMPARE(errorNumber([&] { toolbar.Buttons(4); }), 35600);
    toolbar.Buttons(2).SetVisible(false);
    // clickButton acts like the user: a hidden or disabled button does nothing, so of the three
    // calls the one for button 1 alone is logged.
    toolbar.clickButton(2); // hidden: cannot be clicked
    toolbar.Buttons(3).SetEnabled(false);
    toolbar.clickButton(3);
    toolbar.clickButton(1);
    // The click on the Qt action takes the same way to ButtonClick, which gives the second
    // button(1).
    toolbar.Buttons(1).action()->trigger(); // the user's click
    QCOMPARE(log_.take(), QStringLiteral("button(1) button(1)"));
}

void TestControls::statusAndProgressBars() {
    vb::StatusBar status(form_.get());
    QCOMPARE(status.PanelCount(), 1);
    status.SetPanelText(1, QStringLiteral("http://example.invalid/page.htm"));
    QCOMPARE(status.PanelText(1), QStringLiteral("http://example.invalid/page.htm"));
    // Panels are numbered from 1 and there is one, so 2 is already past the end.
    QCOMPARE(errorNumber([&] { status.SetPanelText(2, QStringLiteral("x")); }), 35600);

    vb::ProgressBar progress(form_.get());
    progress.SetMax(101);
    progress.SetValue(51);
    QCOMPARE(progress.Value(), 51.0);
    QCOMPARE(errorNumber([&] { progress.SetValue(102); }), 380);
    // The check comes before the value is stored: 102 is above the Max of 101, and 51 has to be
    // still there afterwards.
    QCOMPARE(progress.Value(), 51.0); // a refused value leaves the old one
    QCOMPARE(errorNumber([&] { progress.SetMax(0); }), 380);
}

namespace {

// Counts the paint events a progress bar receives.
class BarPaintCounter : public QObject {
public:
    explicit BarPaintCounter(QWidget& bar)
        : bar_(bar) {
        bar_.installEventFilter(this);
    }
    // Takes the filter off the bar, so the counter has to go before the bar does. In the test it
    // is declared after the progress bar and is therefore destroyed first.
    ~BarPaintCounter() override { bar_.removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &bar_ && event->type() == QEvent::Paint)
            ++count;
        // Lets every event go on to the bar; returning true would swallow the paint that is being
        // counted.
        return false;
    }

private:
    QWidget& bar_;
};

} // namespace

// A value shows with the window's next paint, not by a paint of its own at once: a paint at
// once waits for the display to have taken in the window's last picture.
void TestControls::progressBarShowsAValueWithTheNextPaint() {
    vb::ProgressBar progress(form_.get());
    progress.Move(120, 120, 2535, 255);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    auto* bar = progress.findChild<QProgressBar*>();
    QVERIFY(bar != nullptr);
    // Lets the paints that come with showing the window finish before the counter is installed, so
    // that they are not counted as caused by SetValue.
    vb::test::runPendingEvents();
    BarPaintCounter painted(*bar);
    progress.SetMax(100);
    progress.SetValue(60);
    // Nothing has run the event loop since the setters, so a paint counted here would have been
    // made inside one of them.
    QCOMPARE(painted.count, 0);
    QTRY_VERIFY(painted.count > 0);
    // The Qt bar may have a range of its own, so the share is compared and not the number: with a
    // maximum of 1000, the value 60 of 100 has to show as 600.
    QCOMPARE(bar->value(), bar->maximum() * 60 / 100);
}

void TestControls::panelRefusesUnknownAlignment() {
    vb::Panel3D panel(form_.get());
    QCOMPARE(panel.Alignment(), int(vb::Panel3D::CenterMiddle));
    // Moves away from the default first. After the refused 9, this value shows that the old
    // setting was kept and not reset to the default.
    panel.SetAlignment(vb::Panel3D::LeftMiddle);
    QCOMPARE(errorNumber([&] { panel.SetAlignment(9); }), 380);
    QCOMPARE(panel.Alignment(), int(vb::Panel3D::LeftMiddle));
    QCOMPARE(errorNumber([&] { panel.SetBevelOuter(3); }), 380);
}

void TestControls::panelCaptionShowsEveryWord_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<bool>("marked"); // ends in "…", whole in the tool tip
    QTest::newRow("fits as it is")
        << QSize(400, 60) << QStringLiteral("OHM'S LAW: Current") << false << false;
    // A single word gives wrapping no place to break, so a smaller font is the one way to show it
    // whole.
    QTest::newRow("one long word")
        << QSize(110, 60) << QStringLiteral("SEMICONDUCTORS") << true << false;
    QTest::newRow("long words, narrow panel")
        << QSize(110, 70) << QStringLiteral("ELECTRONIC COMPONENTS: SEMICONDUCTORS") << true
        << false;
    // Here the height is short: the words fit the width, but their rows do not fit into 34 pixels
    // at the panel's own size.
    QTest::newRow("many words, low panel")
        << QSize(220, 34)
        << QStringLiteral("SERIES AND PARALLEL RESISTORS: Triangle Method of the resistors") << true
        << false;
    QTest::newRow("too many words even at the smallest legible size")
        << QSize(160, 20)
        << QStringLiteral("SERIES AND PARALLEL RESISTORS: Triangle Method of the resistors, "
                          "worked out step by step for the three resistors of the network")
        << true << true;
}

void TestControls::panelCaptionShowsEveryWord() {
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(bool, shrinks);
    QFETCH(bool, marked);
    vb::Panel3D panel(form_.get());
    // Bold text is wider, so it is set before the caption is fitted and the fitting has to count
    // with it.
    panel.SetFontBold(true);
    panel.resize(size);
    panel.SetCaption(caption);
    const vb::FittedText fitted = panel.FittedCaption();
    const QRect room = panel.captionRect();
    const QFontMetrics metrics(fitted.font);
    // Word wrapping does not break inside a word, so a word wider than the room would be cut at
    // the edge even if the height were right.
    for (const QString& word : fitted.shown.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(metrics.horizontalAdvance(word) <= room.width(), qPrintable(word));
    // The rectangle is far higher than needed, so the result is the height that the text really
    // takes when wrapped at the room's width.
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, fitted.shown);
    QVERIFY(wrapped.height() <= room.height());
    // Shrinking has to happen when it is needed and only then: a caption that fits keeps the
    // panel's own size.
    QCOMPARE(fitted.font.pointSizeF() < panel.font().pointSizeF(), shrinks);
    QVERIFY(fitted.font.pointSizeF() >= vb::SmallestLegiblePoints);
    QCOMPARE(fitted.shortened, marked);
    if (marked) {
        QVERIFY2(fitted.shown.endsWith(QStringLiteral("…")), qPrintable(fitted.shown));
        QVERIFY(caption.startsWith(fitted.shown.chopped(1)));
        QCOMPARE(panel.ToolTipText(), caption);
    } else {
        QCOMPARE(fitted.shown, caption);
        QCOMPARE(panel.ToolTipText(), QString());
    }
}

void TestControls::hourglassIsRestoredAfterAnError() {
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    const int number = errorNumber([] {
        vb::Hourglass hourglass;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Leaving by an error destroys the hourglass on the way out, before errorNumber hands back
        // the number 6. The cursor has to be restored by that destructor, since no later line of
        // the block runs.
        throw vb::Error(vb::ErrorNumber::Overflow);
    });
    QCOMPARE(number, 6);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// A face the system lacks is asked for by its installed stand-in's own name (the font system
// would otherwise search every installed font for it at each size), and reads back as the
// name the window asked for.
void TestControls::fontNameReadsAsAskedAndDrawsInAnInstalledFace_data() {
    QTest::addColumn<QString>("asked");
    QTest::newRow("Comic") << QStringLiteral("Comic Sans MS");
    QTest::newRow("Arial") << QStringLiteral("Arial");
    QTest::newRow("installed, no stand-in") << QStringLiteral("DejaVu Sans");
    QTest::newRow("unknown, no stand-in") << QStringLiteral("No Such Face");
}

void TestControls::fontNameReadsAsAskedAndDrawsInAnInstalledFace() {
    QFETCH(QString, asked);
    auto* label = new vb::Label(form_.get());
    label->SetFontName(asked);
    QCOMPARE(label->FontName(), asked);
    const QString named = label->font().family();
    // Which way a row goes depends on the substitutes Qt knows for the name at run time, not on
    // the row's title.
    if (!QFont::substitutes(asked).isEmpty()) {
        QVERIFY2(QFontDatabase::families().contains(named, Qt::CaseInsensitive), qPrintable(named));
        // QFontInfo tells the family really drawn with. If it equals the family asked for, the
        // font system had nothing to replace.
        QCOMPARE(QFontInfo(label->font()).family(), named);
    } else {
        QCOMPARE(named, asked);
    }
}

KORVANE_TEST_MAIN(TestControls)
#include "tst_controls.moc"
