// Reading a topic window's state from its controls and draw lists, and writing it as JSON.
#include "tools/probe/window_snapshot.h"

#include "common/framework/main_toolbar.h"
#include "common/framework/public_methods.h"
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "contents/contents_dispatch.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"
#include "toolbox/calculator_window.h"
#include "tools/probe/worked_layout.h"
#include "tools/probe/worked_line_check.h"

#include <QJsonArray>
#include <algorithm>
#include <map>
#include <numeric>

namespace probe {

namespace {

template <typename T>
QList<T*> arrayInOrder(vb::Form& window, const QString& name) {
    // findChildren returns the controls in the order of the object tree, which need not be that of
    // their indexes, so they are sorted before use. No match gives an empty list.
    QList<T*> controls = window.findChildren<T*>(name);
    std::sort(controls.begin(), controls.end(),
              [](const T* a, const T* b) { return a->Index() < b->Index(); });
    return controls;
}

bool shownOnWindow(const QWidget& control) {
    return control.isVisibleTo(control.window());
}

// Looks through all levels below the window, so a picture inside a frame or panel is found. Null
// when there is none; callers allow for that.
vb::PictureBox* pictureNamed(vb::Form& window, const QString& name) {
    return window.findChild<vb::PictureBox*>(name);
}

QList<DrawnText> drawnTexts(const vb::PictureBox* picture) {
    QList<DrawnText> texts;
    if (picture == nullptr)
        return texts;
    for (const vb::TextShape& text : picture->drawList().texts())
        texts.append({text.text, text.topLeft, text.height});
    return texts;
}

// Tells the state of the program's one main toolbar at this moment, not of a toolbar of the
// window. A button that is visible but disabled is listed too. Without a toolbar the list is
// empty.
QList<int> shownToolbarButtons() {
    QList<int> shown;
    vb::Toolbar* toolbar = MainToolbar();
    if (toolbar == nullptr)
        return shown;
    for (int i = 1; i <= toolbar->ButtonCount(); ++i) {
        if (toolbar->Buttons(i).Visible())
            shown.append(i);
    }
    return shown;
}

QJsonArray textsToJson(const QList<DrawnText>& texts) {
    QJsonArray array;
    for (const DrawnText& text : texts) {
        array.append(QJsonObject{{QStringLiteral("text"), text.text},
                                 {QStringLiteral("x"), text.at.x()},
                                 {QStringLiteral("y"), text.at.y()},
                                 {QStringLiteral("height"), text.height}});
    }
    return array;
}

QStringList itemsOf(const auto& list) {
    QStringList items;
    for (int item = 0; item < list.ListCount(); ++item)
        items.append(list.List(item));
    return items;
}

// The shown labels, text boxes, lists and combo boxes of the window, by name and index.
QList<ShownControl> shownControls(vb::Form& window) {
    QList<ShownControl> controls;
    for (vb::Control* control : window.findChildren<vb::Control*>()) {
        // A control without a name could not be told apart in the output, so it is left out, as
        // are hidden ones.
        if (!shownOnWindow(*control) || control->Name().isEmpty())
            continue;
        // The kind is filled in below, and -1 stays as the list index of a control that has no
        // list.
        ShownControl shown{{}, control->Name(), control->Index(), {}, {}, -1};
        if (const auto* label = qobject_cast<const vb::Label*>(control)) {
            shown.kind = QStringLiteral("label");
            shown.text = label->Caption();
        } else if (const auto* box = qobject_cast<const vb::TextBox*>(control)) {
            shown.kind = QStringLiteral("textBox");
            shown.text = box->Text();
        } else if (const auto* list = qobject_cast<const vb::ListBox*>(control)) {
            shown.kind = QStringLiteral("listBox");
            shown.text = list->Text();
            shown.items = itemsOf(*list);
            shown.listIndex = list->ListIndex();
        } else if (const auto* combo = qobject_cast<const vb::ComboBox*>(control)) {
            shown.kind = QStringLiteral("comboBox");
            shown.text = combo->Text();
            shown.items = itemsOf(*combo);
            shown.listIndex = combo->ListIndex();
        } else {
            continue;
        }
        controls.append(shown);
    }
    // By name, then by index, so that the output does not hang on the order in which the window
    // made its controls. Controls equal in both keep the order in which they were found.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const ShownControl& a, const ShownControl& b) {
                         return a.name != b.name ? a.name < b.name : a.index < b.index;
                     });
    return controls;
}

QJsonArray controlsToJson(const QList<ShownControl>& controls) {
    QJsonArray array;
    for (const ShownControl& control : controls) {
        QJsonObject object{{QStringLiteral("kind"), control.kind},
                           {QStringLiteral("name"), control.name},
                           {QStringLiteral("text"), control.text}};
        if (control.index >= 0)
            object.insert(QStringLiteral("index"), control.index);
        // Written for these two kinds even when the list is empty, so a reader can tell an empty
        // list from a control that has none.
        if (control.kind == QLatin1String("listBox") || control.kind == QLatin1String("comboBox")) {
            object.insert(QStringLiteral("items"), QJsonArray::fromStringList(control.items));
            object.insert(QStringLiteral("listIndex"), control.listIndex);
        }
        array.append(object);
    }
    return array;
}

// The smallest set that holds `index` among sets joined by overlapping extents.
int rootOf(std::vector<int>& parent, int index) {
    // Each step also points the entry at its grandparent, which shortens the path for later calls.
    // In a chain 3, 2, 1, 0 a search from 3 sets parent[3] to 1, goes on from 1 and ends at 0. A
    // root is an entry that is its own parent.
    while (parent[static_cast<std::size_t>(index)] != index)
        index = parent[static_cast<std::size_t>(index)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(index)])];
    return index;
}

} // namespace

// Groups the texts of the draw list into lines by their place, joining pairs that sameLine
// accepts. Joining carries over: if A goes with B and B with C, all three are one line, even where
// A and C share no height.
QStringList textLines(const vb::PictureBox& picture) {
    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    const int count = static_cast<int>(texts.size());
    std::vector<int> parent(texts.size());
    // At first each text is a set of its own.
    std::iota(parent.begin(), parent.end(), 0);
    auto sameLine = [](const vb::TextShape& a, const vb::TextShape& b) {
        // Heights are used without their sign, and the smaller of the two sets the scale, so a
        // small index beside a large letter is measured by its own height.
        const double height = std::min(std::abs(a.height), std::abs(b.height));
        const double aTop = a.topLeft.y();
        const double bTop = b.topLeft.y();
        // The height both texts cover; a negative value is the gap between them. With heights of
        // 10 and tops at 0 and 9 it is 1, more than the 0.5 asked for, so they are one line. With
        // tops at 0 and 12 it is -2.
        const double shared =
            std::min(aTop + std::abs(a.height), bTop + std::abs(b.height)) - std::max(aTop, bTop);
        // Rows that share a real part of their height are one line; rows that only touch
        // are one line when they stand side by side, as a fraction's numerator stands beside
        // its label, and two lines when one is below the other.
        if (shared > 0.05 * height)
            return true;
        // True when one text ends, going across, before the other begins.
        const bool sideBySide = a.topLeft.x() + std::abs(a.width) <= b.topLeft.x() ||
                                b.topLeft.x() + std::abs(b.width) <= a.topLeft.x();
        // Side by side, a gap of less than a quarter of the smaller height is still one line: at
        // height 10 a gap of 2 passes and a gap of 3 does not.
        return sideBySide && shared > -0.25 * height;
    };
    for (int i = 0; i < count; ++i) {
        // Each pair is compared once, so the work grows with the square of the number of texts.
        for (int j = 0; j < i; ++j) {
            // The root is redirected, not the text itself, so everything already joined to text i
            // moves along. When both have the same root, nothing changes.
            if (sameLine(texts[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(j)]))
                parent[static_cast<std::size_t>(rootOf(parent, i))] = rootOf(parent, j);
        }
    }
    // Each line in drawing order within it; the lines from the top down.
    std::map<int, QStringList> partsOf;
    // The top of a line is the smallest y of its texts. Empty texts count here and in the joining,
    // though they add no words.
    std::map<int, double> topOf;
    for (int i = 0; i < count; ++i) {
        const int root = rootOf(parent, i);
        const vb::TextShape& text = texts[static_cast<std::size_t>(i)];
        if (!text.text.isEmpty())
            partsOf[root].append(text.text);
        const auto top = topOf.find(root);
        if (top == topOf.end() || text.topLeft.y() < top->second)
            topOf[root] = text.topLeft.y();
    }
    std::vector<int> roots;
    for (const auto& [root, top] : topOf) {
        // A set made up of empty texts alone has no parts and gives no line.
        if (partsOf.count(root) != 0)
            roots.push_back(root);
    }
    // The sort is by top because the map is ordered by root number, which says nothing about
    // place. Lines with the same top keep the order of their roots.
    std::stable_sort(roots.begin(), roots.end(), [&](int a, int b) { return topOf[a] < topOf[b]; });
    QStringList lines;
    for (const int root : roots)
        lines.append(partsOf[root].join(QLatin1Char(' ')));
    return lines;
}

// Passes on more than textLines reads: each text with its rectangle and font size, and each
// straight line with its two ends. linecheck::workedRows builds the rows from these. Other shapes
// in the draw list are passed over.
QStringList workedLines(const vb::PictureBox& picture) {
    QList<linecheck::LaidText> texts;
    QList<QLineF> lines;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        if (const auto* text = std::get_if<vb::TextShape>(&entry.shape)) {
            texts.append({text->text, QRectF(text->topLeft, QSizeF(text->width, text->height)),
                          text->font.size});
        } else if (const auto* line = std::get_if<vb::LineShape>(&entry.shape)) {
            lines.append(QLineF(line->from, line->to));
        }
    }
    return linecheck::workedRows(texts, lines);
}

// Reads the lines of both pictures by workedLines and reports only those with a problem, so an
// empty array means that none was found. A problem is written as "kind: step (detail)".
QJsonArray workedLineProblems(vb::Form& window) {
    QJsonArray found;
    for (const QString& name : {QStringLiteral("Picture1"), QStringLiteral("Calcbox")}) {
        const vb::PictureBox* picture = pictureNamed(window, name);
        // The calculations are drawn whether or not their panel is shown.
        if (picture == nullptr)
            continue;
        const QStringList lines = workedLines(*picture);
        // Collected from all lines of the picture before the first is checked, so a constant may
        // be stated below the line that uses it. Constants of one picture are not used for the
        // other.
        const linecheck::Constants constants = linecheck::statedConstants(lines);
        for (const QString& line : lines) {
            const linecheck::LineCheck check = linecheck::checkWorkedLine(line, constants);
            if (check.problems.isEmpty())
                continue;
            QJsonArray problems;
            for (const linecheck::StepProblem& problem : check.problems) {
                problems.append(
                    QStringLiteral("%1: %2 (%3)")
                        .arg(linecheck::kindName(problem.kind), problem.step, problem.detail));
            }
            found.append(QJsonObject{{QStringLiteral("picture"), name},
                                     {QStringLiteral("line"), line},
                                     {QStringLiteral("problems"), problems}});
        }
    }
    return found;
}

// The notes are not kept in the window: TheoryButton is run on it, and the shared TopicNotes
// strings are read afterwards. The call therefore acts on the program and is no mere reading. A
// window without PublicMethods has no notes.
QStringList topicNotes(vb::Form& window) {
    auto* methods = dynamic_cast<PublicMethods*>(&window);
    if (methods == nullptr)
        return {};
    // An error in the window's own code ends that call only; the strings are then read as they
    // stand.
    vb::skipOnError([methods] { methods->TheoryButton(); });
    QStringList notes;
    for (const QString* note : {&TopicNotes1, &TopicNotes2, &TopicNotes3, &TopicNotes4}) {
        if (!note->isEmpty())
            notes.append(*note);
    }
    return notes;
}

// These window classes each keep their own record, so each is tried in turn. An empty result means
// that no stop was recorded or that the window is of another kind.
QString drawingStoppedIn(const vb::Form& window) {
    if (const auto* topic = dynamic_cast<const TopicWindow*>(&window))
        return topic->drawingStoppedBy();
    if (const auto* calculator = dynamic_cast<const CalculatorWindow*>(&window))
        return calculator->drawingStoppedBy();
    if (const auto* graphs = dynamic_cast<const GraphEditor*>(&window))
        return graphs->drawingStoppedBy();
    if (const auto* statistics = dynamic_cast<const StatsEditor*>(&window))
        return statistics->drawingStoppedBy();
    return {};
}

// Reads what the controls and draw lists hold now; it neither sets the window up nor draws it, so
// the window must be in the wanted state before the call. The notes are not filled in here, since
// topicNotes has to run the window's code to get them.
WindowSnapshot takeSnapshot(vb::Form& window, int position) {
    WindowSnapshot snapshot;
    snapshot.window = window.Name();
    snapshot.caption = window.Caption();
    snapshot.position = position;
    // The sub-topic is looked up by the position's form number, not by the window, so the caller
    // must pass the position that belongs to this window. A position that leads to no window
    // leaves the field at its initial value.
    if (const auto target = contents::dispatchPosition(position))
        snapshot.subTopic = SubTopic[target->formNumber];
    snapshot.drawingStopped = drawingStoppedIn(window);

    const QList<vb::CommandButton*> buttons =
        arrayInOrder<vb::CommandButton>(window, QStringLiteral("SelectButton"));
    const QList<vb::Label*> fields = arrayInOrder<vb::Label>(window, QStringLiteral("InputLabel"));
    for (const vb::CommandButton* button : buttons) {
        if (!shownOnWindow(*button))
            continue;
        // The field text comes from the InputLabel with the button's own index, and stays empty
        // when there is none. In a list calculator that match is then replaced: button 3 reads
        // InputLabel[2].
        ValueField value{button->Index(), button->Caption(), {}};
        for (const vb::Label* field : fields) {
            if (field->Index() == button->Index())
                value.field = field->Caption();
        }
        // A list calculator's value labels stand beside buttons numbered one higher.
        if (const auto* calculator = dynamic_cast<const CalculatorWindow*>(&window);
            calculator != nullptr && calculator->settings().list)
            value.field = calculator->InputLabel[button->Index() - 1].Caption();
        snapshot.values.append(value);
    }
    // Unlike the value buttons, hidden triggers are listed too, with their visible and enabled
    // state, so a reader can see that an action exists but is not offered.
    for (const vb::CommandButton* trigger :
         arrayInOrder<vb::CommandButton>(window, QStringLiteral("Trigger"))) {
        snapshot.triggers.append(
            {trigger->Index(), trigger->Caption(), shownOnWindow(*trigger), trigger->Enabled()});
    }
    snapshot.toolbarButtons = shownToolbarButtons();

    const vb::PictureBox* picture = pictureNamed(window, QStringLiteral("Picture1"));
    snapshot.pictureTexts = drawnTexts(picture);
    // Counts the whole draw list, in which the texts are entries like any other shape, so it is
    // not a count of what is drawn besides text.
    snapshot.pictureShapes = picture != nullptr ? picture->drawList().size() : 0;
    // Read whether or not its panel is shown, because the draw list is there either way. Without a
    // Calcbox both calculation lists stay empty.
    const vb::PictureBox* calcbox = pictureNamed(window, QStringLiteral("Calcbox"));
    snapshot.calculationTexts = drawnTexts(calcbox);
    if (calcbox != nullptr)
        snapshot.calculationLines = textLines(*calcbox);
    snapshot.controls = shownControls(window);
    return snapshot;
}

// The arrays keep the order of the snapshot's lists. Each key is written even when its value is
// empty, except drawingStopped, whose presence alone tells that a drawing broke off.
QJsonObject toJson(const WindowSnapshot& snapshot) {
    QJsonArray values;
    for (const ValueField& value : snapshot.values) {
        values.append(QJsonObject{{QStringLiteral("index"), value.index},
                                  {QStringLiteral("button"), value.button},
                                  {QStringLiteral("field"), value.field}});
    }
    QJsonArray triggers;
    for (const ActionButton& trigger : snapshot.triggers) {
        triggers.append(QJsonObject{{QStringLiteral("index"), trigger.index},
                                    {QStringLiteral("caption"), trigger.caption},
                                    {QStringLiteral("visible"), trigger.visible},
                                    {QStringLiteral("enabled"), trigger.enabled}});
    }
    QJsonArray toolbar;
    for (const int button : snapshot.toolbarButtons)
        toolbar.append(button);
    QJsonObject json{
        {QStringLiteral("window"), snapshot.window},
        {QStringLiteral("caption"), snapshot.caption},
        {QStringLiteral("position"), snapshot.position},
        {QStringLiteral("subTopic"), snapshot.subTopic},
        {QStringLiteral("values"), values},
        {QStringLiteral("triggers"), triggers},
        {QStringLiteral("toolbarButtons"), toolbar},
        {QStringLiteral("pictureTexts"), textsToJson(snapshot.pictureTexts)},
        {QStringLiteral("pictureShapes"), snapshot.pictureShapes},
        {QStringLiteral("calculationTexts"), textsToJson(snapshot.calculationTexts)},
        {QStringLiteral("calculationLines"), QJsonArray::fromStringList(snapshot.calculationLines)},
        {QStringLiteral("notes"), QJsonArray::fromStringList(snapshot.notes)},
        {QStringLiteral("controls"), controlsToJson(snapshot.controls)},
    };
    if (!snapshot.drawingStopped.isEmpty())
        json.insert(QStringLiteral("drawingStopped"), snapshot.drawingStopped);
    return json;
}

} // namespace probe
