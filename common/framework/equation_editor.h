// Opening the equation editor from a topic window's "Equation Editor" button, and the algebra
// editor from the algebra topic's "Algebra Editor" button. Each editor is a window of its own,
// reached by name; until the program registers one, its button is disabled and opening it
// does nothing.
#pragma once

// True when an equation editor is registered, so that a button opening it can be enabled.
bool EquationEditorAvailable();

// Shows the equation editor (modeless, loading it on first use) and brings it to the front;
// nothing when none is registered.
void OpenEquationEditor();

// The same for the algebra editor.
bool AlgebraEditorAvailable();
void OpenAlgebraEditor();
