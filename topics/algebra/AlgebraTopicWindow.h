// The frame the algebra topic windows share on the topic-window kit: one value panel (four
// pairs unless the window asks for more) and three action buttons, drawings without a shift,
// the button that opens the equation editor (or, on one window, the algebra editor), the
// worked-values flag of the toolbar's "Show calculations." and the legend and example-note
// printers of the worked examples.
#pragma once

#include "common/drawing/text_style.h"
#include "common/framework/topic_window.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

class AlgebraTopicWindow : public TopicWindow {
    Q_OBJECT
public:
    // The editor the window's editor button opens.
    enum class Editor { Equation, Algebra };

    struct Settings {
        QString name = {};
        QString title = {};
        std::int16_t formNumber = 0;
        // The action button that opens the equation editor.
        int editorTrigger = 0;
        bool stepsOnOnePage = false;
        int valuePairs = 4;
        Editor editor = Editor::Equation;
    };

    // Sets the current sub-topic up and draws it; the worked values the toolbar asked for
    // are drawn by this set-up only, whatever redraws it makes on the way.
    void Proc_1() override;

    // True while the drawing under way is one "Show calculations." asked for on this window.
    bool workedValuesShown() const;

protected:
    explicit AlgebraTopicWindow(const Settings& settings);

    // The editor's button opens the window's editor; any other button is the row's.
    void Trigger_Click(int index) override;
    // The action button that opens the editor in the current sub-topic.
    virtual int editorTrigger() const { return editorTrigger_; }

    // One line of a legend: the value's name ("Variable a") and its value.
    struct LegendLine {
        std::int16_t x;
        std::int16_t y;
        QString name;
        float value;
    };
    // Prints each line as name = value (FormatDecimal, plain), bold.
    static void drawLegend(std::initializer_list<LegendLine> lines, std::int32_t colour,
                           std::int16_t size = 10);
    // An example note: the heading underlined at (x, y) and the lines plain under it, `spacing`
    // apart, all grey and small.
    static void drawExampleNote(std::int16_t x, std::int16_t y, const QString& heading,
                                const QStringList& lines, std::int16_t spacing = 20);

private:
    bool editorAvailable() const;
    // The editor's button, where the window shows it, is enabled while the editor can open.
    void enableEditorButton(int button);
    void openEditor() const;

    int editorTrigger_;
    Editor editor_;
};
