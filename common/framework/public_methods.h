// The public methods that the common library, the contents and the main window call by
// name on whichever window is current (a topic window, or a calculator for Proc_1).
#pragma once

class QObject;

class PublicMethods {
public:
    virtual ~PublicMethods() = default;

    // Sets the window up for its current sub-topic (or calculation) and draws it.
    virtual void Proc_1() = 0;
    // Redraws the current sub-topic from the window's values.
    virtual void results() = 0;
    // Fills TopicNotes1 to TopicNotes4 with the notes of the current sub-topic.
    virtual void TheoryButton() = 0;
};

// Call the method on a window by name. A window without it raises error 438
// ("Object doesn't support this property or method"); no window at all raises error 91.
void CallProc_1(QObject* window);
void CallResults(QObject* window);
void CallTheoryButton(QObject* window);
