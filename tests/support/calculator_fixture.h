// A frame with the main toolbar, the real value-entry dialog and one calculator under its real
// name, opened as its menu item opens it (shown, loaded the first time, in front), and the
// user's steps on it: choose a calculation, enter a value through the dialog, click Test or
// the full-precision button, choose a count in a list member.
//
//     korvane::test::CalculatorFixture<TB_RCcalc> fixture;
//     TB_RCcalc& window = fixture.open();
//     QVERIFY(vb::test::enterValue(window, 0, "100"));
//     korvane::test::chooseOption(window, 1);
//     QCOMPARE(korvane::test::resultValue(window), QString());
#pragma once

#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/toolbar.h"
#include "shell/input_form.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pending_events.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/calculator_window.h"
#include "tools/ui_driver/value_entry_driver.h"

#include <QComboBox>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <vector>

namespace korvane::test {

template <typename Window>
class CalculatorFixture : public vb::test::FormFixture {
public:
    CalculatorFixture()
        : toolbar(new vb::Toolbar) {
        ResetSharedState();
        YScale = 1.0f;
        toolbar->SetName(QStringLiteral("Toolbar1"));
        for (int i = 1; i <= 7; ++i)
            toolbar->AddButton();
        frame.setToolbar(toolbar);
        registry.add(InputForm::formName(), [] { return std::make_unique<InputForm>(); });
        registry.add(Window::formName(), [] { return std::make_unique<Window>(); });
    }
    ~CalculatorFixture() {
        for (const QString& name : {Window::formName(), InputForm::formName()})
            registry.unload(name);
        vb::test::runPendingEvents();
        ResetSharedState();
    }
    CalculatorFixture(const CalculatorFixture&) = delete;
    CalculatorFixture& operator=(const CalculatorFixture&) = delete;

    // Shows the calculator as its menu item does: loaded the first time, then in front.
    Window& open() {
        FullPrecision = False;
        auto* window = registry.template form<Window>(Window::formName());
        window->Show();
        window->ZOrder(0);
        vb::test::runPendingEvents();
        return *window;
    }

    vb::Toolbar* toolbar;
};

// Clicks a button with the mouse and lets the events settle.
inline void click(vb::CommandButton& button) {
    QTest::mouseClick(button.findChild<QPushButton*>(), Qt::LeftButton);
    vb::test::runPendingEvents();
}

// Chooses calculation `index` with a mouse click on its option button's round box (a click
// beside a short caption would miss the button).
inline void chooseOption(CalculatorWindow& window, int index) {
    QRadioButton* radio = window.SelectOption[index].findChild<QRadioButton*>();
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect box =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, box.center());
    vb::test::runPendingEvents();
}

// A list member: chooses how many values count, as a user picks the item from the list.
inline void chooseCount(CalculatorWindow& window, int count) {
    auto* box = window.Combo1->findChild<QComboBox*>();
    box->setCurrentIndex(box->findText(QString::number(count)));
    vb::test::runPendingEvents();
}

// One entry for enterAll: value button, keys, unit button (none for the dialog's first unit).
struct Entry {
    int index;
    QString keys;
    QString unit = {};
};

// Enters each value through the dialog in turn; false at the first that cannot be entered.
inline bool enterAll(CalculatorWindow& window, const QList<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!vb::test::enterValue(window, entry.index, entry.keys, entry.unit))
            return false;
    }
    return true;
}

inline void clickTest(CalculatorWindow& window) {
    click(*window.TestInput);
}
inline void clickFormatting(CalculatorWindow& window) {
    click(*window.formatting);
}

inline QString resultName(const CalculatorWindow& window, int row = 0) {
    return window.Resultsbox[row].Caption();
}
inline QString resultValue(const CalculatorWindow& window, int row = 0) {
    return window.Resultvalue[row].Caption();
}
// The text of value field `index` (a list member's value label index - 1 for button index).
inline QString fieldText(const CalculatorWindow& window, int index) {
    return window.InputLabel[index].Caption();
}

// The rows the last worked line was printed in, from the top: the last texts drawn on the note
// area that stand one under the other at one left edge, in one lettering.
inline std::vector<vb::TextShape> workedLineRows(const CalculatorWindow& window) {
    const std::vector<vb::TextShape> texts = window.Picture1->drawList().texts();
    std::vector<vb::TextShape> rows;
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
        if (!rows.empty() &&
            (text->font != rows.front().font || text->topLeft.x() != rows.front().topLeft.x() ||
             text->topLeft.y() >= rows.front().topLeft.y()))
            break;
        rows.insert(rows.begin(), *text);
    }
    return rows;
}
// The last worked line as read from its rows, a blank between one row and the next.
inline QString workedLineText(const CalculatorWindow& window) {
    QStringList parts;
    for (const vb::TextShape& row : workedLineRows(window))
        parts << row.text;
    return parts.join(u' ');
}

} // namespace korvane::test
