// The base of every topic window: the picture, the calculations picture, the value panel with
// its value buttons and fields, the caption panel and the action buttons, and the steps with
// which a topic window answers the contents, the toolbar, the value-entry dialog and the
// window system. A concrete window gives its settings, its values with their defaults, a table
// of sub-topics naming its own procedures, and its drawings; it overrides a step only where it
// differs. (The row's fields are designated in the order sub_topic_row.h declares them.)
//
//     // Resistance.h
//     class Resistance : public TopicWindow {
//         Q_OBJECT
//     public:
//         static QString formName() { return QStringLiteral("Resistance"); }
//         static constexpr std::int16_t FormNumber = 8;
//         Resistance();
//
//         struct Values {
//             float V = 125;   // volts
//             float I = 0.02f; // amperes
//         };
//         Values values;
//
//     protected:
//         void resetValues() override { values = {}; }
//
//     private:
//         void DrawFindResistance();
//     };
//
//     // Resistance.cpp
//     Resistance::Resistance()
//         : TopicWindow({.name = formName(), .title = QStringLiteral("RESISTANCE"),
//                        .formNumber = FormNumber, .toolbarDefaults = AllToolbarBits}) {
//         setSubTopics({
//             {.heading = QStringLiteral("Resistance."),
//              .draw = procedure(&Resistance::DrawFindResistance),
//              .values = {{QStringLiteral("V"), Quantity::PositiveVoltage, values.V},
//                         {QStringLiteral("I"), Quantity::Current, values.I}},
//              .notes = ResistanceNotes::Circuit},
//         });
//     }
//
//     void Resistance::DrawFindResistance() {
//         draw::step(DrawBattery, 130, 65, 3, -1);
//         draw::macro(130, 70, QStringLiteral("U30 R120 D20 bd50 D20 L120 U28"));
//         draw::fraction(360, 30, QStringLiteral("R"), QStringLiteral("V"), QStringLiteral("I"),
//                        boldText(Green, 10));
//         useCalcbox();
//         // A pure function of resistance_calculations.h, tested with a _data() table.
//         draw::workedLine(10, 30, resistanceWorkedLine(values.V, values.I), CalculationText);
//     }
//
//     KORVANE_WINDOW_FACTORY(Resistance)
//
// Adding a window:
//  1. Its Name.h and Name.cpp in its subject's folder: the settings, `struct Values` with the
//     defaults once, the table of sub-topics naming the window's procedures with
//     procedure(&Name::...), one draw:: call per primitive (sketch.h), and the .cpp ending
//     with KORVANE_WINDOW_FACTORY(Name) (window_factory.h).
//  2. Its notes in NameNotes.h beside it (`namespace NameNotes { inline const QStringList ... }`),
//     and its worked lines as pure functions returning WorkedLine in its *_calculations files.
//  3. One line KORVANE_TOPIC_WINDOW(Name) in its subject's windows.def.
//  4. Its tests: the calculations' _data() tables, and the window through the contents with
//     korvane::test::TopicFixture<Name> (tests/support/topic_fixture.h).
#pragma once

#include "common/framework/activation.h"
#include "common/framework/drawing_context.h"
#include "common/framework/drawing_stop.h"
#include "common/framework/public_methods.h"
#include "common/framework/sub_topic_row.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/panel_3d.h"
#include "platform/graphics/picture_box.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TopicWindow : public vb::Form, public PublicMethods {
    Q_OBJECT
public:
    // The vertical scale of a topic drawing, unless the window or the row gives another.
    static constexpr float DrawingYScale = 1.28f;

    struct Settings {
        QString name = {};  // the window's name ("OhmsLaw")
        QString title = {}; // TopicTitle, in capitals ("OHM'S LAW")
        std::int16_t formNumber = 0;
        // The toolbar bits the set-up gives every sub-topic before the row's own.
        int toolbarDefaults = AllToolbarBits;
        int valuePairs = 4; // SelectButton/InputLabel pairs on the value panel
        int triggers = 0;   // Trigger buttons, numbered from the right of the panel
        // The window fills the chart window: the set-up unloads it, the redraw clears its
        // caption strip, a click on the picture hides it.
        bool fillsChart = false;
        std::int16_t xOffset = 60; // the drawing's shift, unless the row gives one
        // The drawing's vertical scale, unless the row gives one; the redraw leaves it in
        // force afterwards.
        float yScale = DrawingYScale;
        // The window is one page whose SubTopic entry counts the steps shown on it (0, 1,
        // ...): the first row serves every step.
        bool stepsOnOnePage = false;
    };

    explicit TopicWindow(Settings settings);
    ~TopicWindow() override;

    // Sets the window up for SubTopic(TopicNumber) with its default values and draws it.
    // Failing steps are skipped.
    void Proc_1() override;
    // Clears and redraws the current sub-topic from the window's values.
    void results() override;
    // Captions the notes panel and fills TopicNotes1 to TopicNotes4 for the sub-topic.
    void TheoryButton() override;

    // Form-level values of every topic window.
    QString TopicTitle;
    std::int16_t TopicNumber;
    std::int16_t TopicLoaded = 0;

    // Controls (owned by the window through their Qt parents).
    vb::PictureBox* Picture1;
    vb::PictureBox* Calcbox;
    vb::Panel3D* Panel3D1;
    vb::Panel3D* SSPanel1;
    vb::ControlArray<vb::CommandButton> SelectButton;
    vb::ControlArray<vb::Label> InputLabel;
    vb::ControlArray<vb::CommandButton> Trigger;

    // The failure that ended the last redraw's drawing procedure, or an animation step drawn
    // since, before its end ("error 6, Overflow"), or empty when they drew to the end. A procedure
    // skips a failing primitive and goes on, so a failure that ends it is a fault of the page: it
    // is logged, and the sweeps read it here.
    const QString& drawingStoppedBy() const { return drawingStop_.reason(); }

    // Registers controls the window adds beyond the standard ones (a slider and its labels)
    // under a name the rows' `controls` use: each sub-topic's set-up shows the groups its row
    // names and hides the others.
    void addExtraControl(const QString& name, const QList<vb::Control*>& controls);

protected:
    // Works the results out and redraws them for the values in force, then shows the warnings
    // the drawing left: what every entry ends with, also after a window's own refusal.
    void redrawForUser();
    // The window's table of sub-topics, row k for sub-topic k.
    void setSubTopics(std::vector<SubTopicRow> rows);
    // The row of SubTopic(TopicNumber), or nullptr when the window has no such sub-topic.
    const SubTopicRow* currentRow() const;
    // Gives every value of the window its default; the set-up calls it each time.
    virtual void resetValues() {}
    // The notes of a sub-topic; a window whose notes are not fixed texts overrides it.
    virtual QStringList notesOf(const SubTopicRow& row) const { return row.notes; }

    // Moves a sub-topic drawing from the picture to the calculations picture: Calcbox becomes
    // CurrentPicture, XOffset 0, the box is sized (SizeCalcBox) and YScale becomes 1.
    void useCalcbox();
    // A warning about the user's values, raised while drawing: it is shown once the redraw
    // that raised it is drawn, if the user's own action (the set-up, an entry, a click) caused
    // that redraw; a redraw for a resize, printing, copying or scaling drops it.
    void warnAfterRedraw(const QString& text, const QString& title);
    // The drawing context of this window's picture, for drawing outside results (timers,
    // sliders); see drawing_context.h.
    DrawingContext drawingContext();
    // Draws one step of an animation outside the redraw (a timer's next frame); an error that
    // ends the step is said as one that ends the redraw's drawing is.
    template <typename Step>
    void drawAnimationStep(const QString& what, Step&& step) {
        drawingStop_.run(objectName(), what, std::forward<Step>(step));
    }
    // The shift of the current sub-topic's drawing.
    std::int16_t drawingXOffset() const;
    // The vertical scale of the current sub-topic's drawing.
    float drawingYScale() const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    virtual void Picture1_Click();
    virtual void SelectButton_Click(int index);
    virtual void InputLabel_Change(int index);
    virtual void Trigger_Click(int index);

private:
    struct Warning {
        QString text;
        QString title;
    };

    void createControls();
    void setUpCurrentRow(const SubTopicRow& row);
    void setUpTriggers(const TriggerButtons& triggers);
    void applyTriggerCaptions(const SubTopicRow& row);
    void fitActionButtons();
    void showExtraControls(const QStringList& shownNames);
    void drawSubTopic(const SubTopicRow& row);
    void finishRedraw();
    const ValuePair* pairOf(int index) const;
    void showEntryInForce(int index, const ValuePair& pair);
    void showValueInForce(int index, const ValuePair& pair);
    void correctEntry(int index, const ValuePair& pair);
    bool refusedEntry(int index, const ValuePair& pair, double inForce);
    void limitByPairAndWindow(int index, const ValuePair& pair, double entered, bool heldQuietly);

    Settings settings_;
    std::vector<SubTopicRow> rows_;
    QMap<QString, QList<vb::Control*>> extraControls_;
    QList<Warning> pendingWarnings_;
    DrawingStop drawingStop_;
};
