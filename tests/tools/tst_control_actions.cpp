// The probe's steps on named controls: each reaches its control as a user's mouse and keys
// would, so the control raises the events a user raises, and each refuses clearly a control
// the window does not have, does not show or does not enable.
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/slider.h"
#include "platform/forms/text_box.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tools/probe/control_actions.h"

#include <QTest>

namespace {

// A window with one control of each kind the steps reach, logging what the controls raise.
class ControlsWindow : public vb::Form {
    Q_OBJECT
public:
    // Each control is filled and set up before its events are connected, so nothing that setting
    // up may raise gets into the log. Keep that order when adding a control: the tests compare the
    // whole log, and one line too many fails them.
    ControlsWindow()
        : vb::Form(QStringLiteral("ControlsWindow"), Kind::Child) {
        // Tops fall at 120, 520 and 920; with a height of 375 that leaves 25 between buttons, so a
        // click in one cannot land in its neighbour.
        for (int i = 0; i < 3; ++i) {
            auto* option = SelectOption.add(new vb::OptionButton(this));
            option->SetName(QStringLiteral("SelectOption"));
            option->SetCaption(QStringLiteral("Choice %1").arg(i));
            option->Move(120, 120 + 400 * i, 2400, 375);
        }
        // One handler serves all three buttons, and the index it is passed tells them apart: the
        // last button logs "option 2".
        SelectOption.connect(&vb::OptionButton::Click, this, [this](int index) {
            events << QStringLiteral("option %1").arg(index);
        });
        slider = named(new vb::Slider(this), "Slider1", 3000, 120, 3000, 375);
        slider->SetMax(100);
        connect(slider, &vb::Slider::MouseDown, this, [this] { events << "slider down"; });
        // The value is read while the event is being raised, so the log shows what a handler would
        // see at that moment, not where the slider ends up.
        connect(slider, &vb::Slider::Scroll, this,
                [this] { events << QStringLiteral("scroll %1").arg(slider->Value()); });
        connect(slider, &vb::Slider::Change, this,
                [this] { events << QStringLiteral("change %1").arg(slider->Value()); });
        text = named(new vb::TextBox(this), "Text1", 3000, 600, 3000, 375);
        // The key arrives by reference, so a handler could change it; this one only reads it and
        // leaves the typing as it was.
        connect(text, &vb::TextBox::KeyPress, this,
                [this](int& key) { events << QStringLiteral("key %1").arg(key); });
        combo = named(new vb::ComboBox(this, vb::ComboBox::DropdownList), "Combo1", 3000, 1080,
                      3000, 375);
        list = named(new vb::ListBox(this), "List1", 3000, 1560, 3000, 1200);
        // Both lists hold the same three items at positions 0 to 2. The selection test and the
        // "has 3 items (0 to 2)" refusals depend on this number and order.
        for (const char* item : {"first", "second", "third"}) {
            combo->AddItem(QString::fromLatin1(item));
            list->AddItem(QString::fromLatin1(item));
        }
        connect(combo, &vb::ComboBox::Click, this,
                [this] { events << QStringLiteral("combo %1").arg(combo->ListIndex()); });
        connect(list, &vb::ListBox::Click, this,
                [this] { events << QStringLiteral("list %1").arg(list->ListIndex()); });
        label = named(new vb::Label(this), "Label1", 120, 1560, 2400, 375);
        label->SetCaption(QStringLiteral("Click me"));
        connect(label, &vb::Label::Click, this, [this] { events << "label"; });
        // No pointer is kept to these two labels: the refusal rows reach them by name alone. Each
        // has its place inside the window, so being hidden or disabled is what sets it apart from
        // Label1.
        named(new vb::Label(this), "Hidden", 120, 2000, 2400, 375)->SetVisible(false);
        named(new vb::Label(this), "Disabled", 120, 2400, 2400, 375)->SetEnabled(false);
    }

    vb::ControlArray<vb::OptionButton> SelectOption;
    // The controls are made with the window as their parent, which deletes them; these pointers
    // only borrow them.
    vb::Slider* slider;
    vb::TextBox* text;
    vb::ComboBox* combo;
    vb::ListBox* list;
    vb::Label* label;
    // What the controls raised, oldest first. Nothing clears it within a test, so a second step
    // adds to the lines of the first.
    QStringList events;

protected:
    // Large enough to hold every control: the right column ends at 3000 + 3000 = 6000, and the
    // lowest label at 2400 + 375 = 2775.
    void Form_Load() override { Move(0, 0, 7000, 3500); }

private:
    // Hands back the pointer in its own type, so that a control can be made, named, placed and
    // stored in one expression.
    template <typename T>
    T* named(T* control, const char* name, double left, double top, double width, double height) {
        control->SetName(QString::fromLatin1(name));
        control->Move(left, top, width, height);
        return control;
    }
};

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// case starts with a new window and an empty log.
class ControlActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlNamesParse_data();
    void controlNamesParse();
    void optionButtonIsChosenByItsIndex();
    void sliderIsDraggedAndLetGo();
    void typingUsesKeysWhereKeysExist();
    void untypeableTextIsRefused();
    void itemsAreChosenWithOneClick();
    void labelClickRaisesClick();
    void stepsRefuseWhatTheWindowLacks_data();
    void stepsRefuseWhatTheWindowLacks();

private:
    // Valid only between init() and cleanup(); outside them the pointer is null.
    ControlsWindow& window() { return *window_; }

    std::unique_ptr<vb::test::FormFixture> fixture_;
    ControlsWindow* window_ = nullptr;
};

void ControlActionsTest::init() {
    fixture_ = std::make_unique<vb::test::FormFixture>();
    // The registry makes the window from this factory, so the name must be registered before
    // form() asks for it below.
    fixture_->registry.add(QStringLiteral("ControlsWindow"),
                           [] { return std::make_unique<ControlsWindow>(); });
    window_ = fixture_->registry.form<ControlsWindow>(QStringLiteral("ControlsWindow"));
    // The window has to be on show, as the steps turn down controls that are hidden. The events
    // that showing it queues are run off before a test takes its first step.
    window_->Show();
    vb::test::runPendingEvents();
}

void ControlActionsTest::cleanup() {
    // The window goes with the fixture, so the borrowed pointer is cleared straight after.
    fixture_.reset();
    window_ = nullptr;
}

// In the rows that are not valid, the name and index are fillers that the test never reads.
void ControlActionsTest::controlNamesParse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // -1 for none
    QTest::newRow("plain name") << "Label2" << true << "Label2" << -1;
    QTest::newRow("array member") << "Trigger(1)" << true << "Trigger" << 1;
    QTest::newRow("underscore") << "Frame_3(12)" << true << "Frame_3" << 12;
    QTest::newRow("empty index") << "Trigger()" << false << "" << -1;
    QTest::newRow("unclosed") << "Trigger(1" << false << "" << -1;
    QTest::newRow("leading digit") << "3Label" << false << "" << -1;
    // 99999999999 is more than a 32-bit int holds (2147483647); the parser must turn it down, not
    // wrap it round to some other member.
    QTest::newRow("index too large") << "Trigger(99999999999)" << false << "" << -1;
    QTest::newRow("empty") << "" << false << "" << -1;
}

void ControlActionsTest::controlNamesParse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<probe::ControlName> control = probe::parseControlName(text);
    QCOMPARE(control.has_value(), valid);
    // Without a value there is nothing to look into: reading through the empty optional below
    // would be undefined.
    if (!valid)
        return;
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(control->name, name);
    QCOMPARE(control->index.value_or(-1), index);
    // Writing the name out again must give the text it was read from, index and brackets included.
    QCOMPARE(control->toString(), text);
}

void ControlActionsTest::optionButtonIsChosenByItsIndex() {
    QString error;
    QVERIFY2(probe::clickOptionButton(window(), 2, error), qPrintable(error));
    QVERIFY(window().SelectOption[2].Value());
    QVERIFY(!window().SelectOption[0].Value());
    QCOMPARE(window().events, QStringList{"option 2"});
    // Indexes run from 0 to 2, so 3 is the first one past the end.
    QVERIFY(!probe::clickOptionButton(window(), 3, error));
    QCOMPARE(error, QStringLiteral("ControlsWindow has no option button 3 shown"));
}

void ControlActionsTest::sliderIsDraggedAndLetGo() {
    QString error;
    QVERIFY2(probe::moveSlider(window(), {QStringLiteral("Slider1"), {}}, 37, error),
             qPrintable(error));
    QCOMPARE(window().slider->Value(), 37);
    // Down first, then the pointer moving (the label-only updates), and one Change at the end.
    const QStringList& events = window().events;
    // How many scrolls a drag gives is left open; three lines are the least (down, scroll,
    // change), and the size is checked first because the lines below index from the end.
    QVERIFY2(events.size() >= 3, qPrintable(events.join(", ")));
    QCOMPARE(events.first(), QStringLiteral("slider down"));
    QCOMPARE(events.at(events.size() - 2), QStringLiteral("scroll 37"));
    QCOMPARE(events.last(), QStringLiteral("change 37"));
    // The filter keeps lines that contain "change", which neither "slider down" nor "scroll 37"
    // does. One match means that no Change came while the pointer was still moving.
    QCOMPARE(events.filter(QStringLiteral("change")).size(), 1);
}

void ControlActionsTest::typingUsesKeysWhereKeysExist() {
    QString error;
    // Letters, Backspace and "é" are keys and raise KeyPress; the euro sign and a character
    // outside the basic plane come from an input method and raise KeyPress too, with their
    // code points, so that a box that refuses them can say so.
    QVERIFY2(probe::typeInto(window(), {QStringLiteral("Text1"), {}},
                             QStringLiteral("ab\bé€\U0001D11E"), error),
             qPrintable(error));
    // The Backspace has taken away the "b" typed before it.
    QCOMPARE(window().text->Text(), QStringLiteral("aé€\U0001D11E"));
    // U+1D11E is two UTF-16 units in the string but must arrive as one key, 119070, and not as two
    // surrogate halves.
    QCOMPARE(window().events,
             (QStringList{"key 97", "key 98", "key 8", "key 233", "key 8364", "key 119070"}));
    // Typing goes on at the end of the text.
    QVERIFY(probe::typeInto(window(), {QStringLiteral("Text1"), {}}, QStringLiteral("z"), error));
    QCOMPARE(window().text->Text(), QStringLiteral("aé€\U0001D11Ez"));
}

void ControlActionsTest::untypeableTextIsRefused() {
    QString error;
    // The "a" ahead of the bad character could be typed, yet the box must stay empty: the whole
    // text is checked before the first key is sent.
    QVERIFY(!probe::typeInto(window(), {QStringLiteral("Text1"), {}},
                             QStringLiteral("a") + QChar(1), error));
    QCOMPARE(error, QStringLiteral("character U+0001 cannot be typed"));
    QCOMPARE(window().text->Text(), QString());
}

void ControlActionsTest::itemsAreChosenWithOneClick() {
    QString error;
    QVERIFY2(probe::selectItem(window(), {QStringLiteral("Combo1"), {}}, 2, error),
             qPrintable(error));
    QVERIFY2(probe::selectItem(window(), {QStringLiteral("List1"), {}}, 1, error),
             qPrintable(error));
    QCOMPARE(window().combo->Text(), QStringLiteral("third"));
    QCOMPARE(window().list->Text(), QStringLiteral("second"));
    // One line for each choice: the items passed over on the way to "third" must not raise a Click
    // of their own.
    QCOMPARE(window().events, (QStringList{"combo 2", "list 1"}));
}

void ControlActionsTest::labelClickRaisesClick() {
    QString error;
    QVERIFY2(probe::clickControl(window(), {QStringLiteral("Label1"), {}}, error),
             qPrintable(error));
    // An array member is reached by name and index together, where the plain label above leaves
    // the index empty.
    QVERIFY2(probe::clickControl(window(), {QStringLiteral("SelectOption"), 1}, error),
             qPrintable(error));
    QCOMPARE(window().events, (QStringList{"label", "option 1"}));
}

void ControlActionsTest::stepsRefuseWhatTheWindowLacks_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("control");
    // Read by the "slider" and "select" steps only; the other rows carry a 0 that is not used.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("error");
    QTest::newRow("no such control")
        << "click"
        << "Nothing" << 0 << "ControlsWindow has no control named Nothing";
    QTest::newRow("array without index")
        << "click"
        << "SelectOption" << 0
        << "SelectOption of ControlsWindow is a control array: name one member, "
           "SelectOption(INDEX)";
    QTest::newRow("array member missing")
        << "click"
        << "SelectOption(7)" << 0 << "ControlsWindow has no SelectOption(7)";
    QTest::newRow("hidden") << "click"
                            << "Hidden" << 0 << "Hidden of ControlsWindow is hidden";
    QTest::newRow("disabled") << "click"
                              << "Disabled" << 0 << "Disabled of ControlsWindow is disabled";
    QTest::newRow("slider past its end")
        << "slider"
        << "Slider1" << 101 << "Slider1 of ControlsWindow goes from 0 to 100, not to 101";
    QTest::newRow("not a slider") << "slider"
                                  << "Label1" << 1 << "Label1 of ControlsWindow is not a slider";
    QTest::newRow("not a text box")
        << "type"
        << "Slider1" << 0 << "Slider1 of ControlsWindow is not a text box";
    QTest::newRow("item past the end")
        << "select"
        << "List1" << 3 << "List1 of ControlsWindow has 3 items (0 to 2), not item 3";
    QTest::newRow("negative item")
        << "select"
        << "Combo1" << -1 << "Combo1 of ControlsWindow has 3 items (0 to 2), not item -1";
    QTest::newRow("not a list") << "select"
                                << "Text1" << 0
                                << "Text1 of ControlsWindow is neither a combo box nor a list box";
}

void ControlActionsTest::stepsRefuseWhatTheWindowLacks() {
    QFETCH(QString, step);
    QFETCH(QString, control);
    QFETCH(int, number);
    QFETCH(QString, error);
    const std::optional<probe::ControlName> name = probe::parseControlName(control);
    // The names in the table must all parse, since this test is about controls the window refuses
    // and not about bad spelling.
    QVERIFY(name);
    QString reason;
    bool done = true;
    // Any step other than the first three words runs as "select", so a new kind of step needs its
    // own branch here.
    if (step == QLatin1String("click"))
        done = probe::clickControl(window(), *name, reason);
    else if (step == QLatin1String("slider"))
        done = probe::moveSlider(window(), *name, number, reason);
    else if (step == QLatin1String("type"))
        done = probe::typeInto(window(), *name, QStringLiteral("x"), reason);
    else
        done = probe::selectItem(window(), *name, number, reason);
    QVERIFY(!done);
    QCOMPARE(reason, error);
    // An empty log shows that the step was turned down before it reached a control that logs.
    QCOMPARE(window().events, QStringList{});
}

// The moc output is included below because both Q_OBJECT classes are defined in this source file;
// without it their meta-object code would be missing at link time.
KORVANE_TEST_MAIN(ControlActionsTest)
#include "tst_control_actions.moc"
