// What a window shows at a moment, read from its controls and its pictures' draw lists:
// caption, value fields, action buttons, toolbar, drawn texts, calculation lines, notes, and
// every shown label, text box, list and combo box with its text. The probe prints it as JSON; the
// extreme-input sweep checks it.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace vb {
class Form;
class PictureBox;
struct TextShape;
} // namespace vb

namespace probe {

struct ValueField {
    int index = 0;
    QString button; // the value button's caption
    QString field;  // the value field's caption
};

struct ActionButton {
    int index = 0;
    QString caption;
    bool visible = false;
    bool enabled = false;
};

struct DrawnText {
    QString text;
    QPointF at; // top-left, in the picture's logical units
    double height = 0;
};

// A shown label, text box, list box or combo box. Lists and combo boxes give their items and
// the chosen one (-1 for none) as well.
struct ShownControl {
    QString kind; // "label", "textBox", "listBox", "comboBox"
    QString name;
    int index = -1; // within its control array, -1 outside one
    QString text;
    QStringList items;
    int listIndex = -1;
};

struct WindowSnapshot {
    QString window;
    QString caption;
    int position = 0;
    int subTopic = -1;
    QList<ValueField> values; // the shown value pairs
    QList<ActionButton> triggers;
    QList<int> toolbarButtons; // the shown buttons of the main toolbar, 1 to 7
    QList<DrawnText> pictureTexts;
    QList<DrawnText> calculationTexts;
    QStringList calculationLines;
    QStringList notes;
    int pictureShapes = 0; // entries of the picture's draw list
    // The failure that ended a topic window's drawing before its end; empty when it drew to
    // the end.
    QString drawingStopped;
    QList<ShownControl> controls; // by name, then index
};

// Reads the window. `position` is the contents position it was opened at.
WindowSnapshot takeSnapshot(vb::Form& window, int position);
// The failure that ended the window's last drawing before its end (a topic window's sub-topic,
// a calculator's worked line, the graph or statistics editor's chart), or empty.
QString drawingStoppedIn(const vb::Form& window);
// The notes of the current sub-topic, as the notes button fills them.
QStringList topicNotes(vb::Form& window);

// The texts drawn on a picture, in drawing order, grouped into lines: texts whose rows
// overlap, or touch while standing side by side, share a line, directly or through another
// text, so that a fraction's numerator, label and denominator read as one line
// ("I = 125 100"). Lines come from the top down.
QStringList textLines(const vb::PictureBox& picture);

// The rows of a picture as the worked-line check reads them, with the structure of their
// fractions, roots and indices (worked_layout.h): "I = {(125)/(100)} = 1.25A".
QStringList workedLines(const vb::PictureBox& picture);

// The worked lines of the window's picture and calculations, each followed by what the check
// finds in it ("precision: 0.003 × 7300 = 25 (works out to 21.9)"); lines with no problem are
// left out.
QJsonArray workedLineProblems(vb::Form& window);

QJsonObject toJson(const WindowSnapshot& snapshot);

} // namespace probe
