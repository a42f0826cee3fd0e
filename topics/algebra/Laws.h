// The laws topic window: the associative, commutative and distributive laws, and how
// subtraction and division break the first two, worked with three values the user sets.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class Laws : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Laws"); }
    static constexpr std::int16_t FormNumber = 65;

    Laws();

    // Set when the window loads; entries keep theirs while it stays open.
    struct Values {
        float VariableA = 12;
        float VariableB = 3;
        float VariableC = 4;
    };
    Values values;

private:
    void ShowAssociativeLaws();
    void ShowNonAssociativeLaws();
    void ShowCommutativeLaws();
    void ShowNonCommutativeLaws();
    void ShowDistributiveLaws();

    // The legend of the three values, in the drawing's colour.
    void drawValues(std::int32_t colour) const;
    // The example and the editor's example, right of the worked rows beside them: a row made
    // long by its values (ending at rowsEnd) pushes them right, as far as the picture lets.
    static void drawExampleNotes(std::int16_t rowsEnd, const QString& example,
                                 const QStringList& editorLines);
};
