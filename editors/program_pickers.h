// The workbench's two button sets: the statement picker, whose buttons insert a block template
// or open the line entry dialog with the statement's keyword and an example, and the function
// picker, whose buttons insert functions, operators, digits and the quotation mark.
#pragma once

#include <QString>
#include <vector>

struct StatementButton {
    enum class Action { Template, Dialog, Block };
    int index;
    QString caption;
    QString toolTip;
    Action action;
    QString start;           // the template's name, or the dialog's starting text
    QString example;         // the dialog's example
    double left, top, width; // twips
};

struct FunctionButton {
    int index;
    QString caption;
    QString inserted;
    QString toolTip;
    double left, top, width; // twips
};

constexpr double PickerButtonHeight = 375;

const std::vector<StatementButton>& StatementButtons();
const std::vector<FunctionButton>& FunctionButtons();
// The statement button with this index, or nullptr.
const StatementButton* FindStatementButton(int index);

// What a statement inserts at the caret once its line is committed (the template of a template
// button; the committed line, trimmed, for the others). A Block statement's text goes to the
// end of the program instead: BlockAppended gives the program with it.
QString StatementInsertion(int picked, const QString& committedLine);
QString BlockAppended(const QString& program, int picked, const QString& committedLine);

// The note the line entry dialog shows under the line.
QString LineEntryNote();
