// Opening the algebra editor from a topic window's "Algebra Editor" button. The editor is a
// window of its own, reached by name; until the program registers one, the button is
// disabled and opening it does nothing.
#pragma once

// True when an algebra editor is registered, so that a button opening it can be enabled.
bool AlgebraEditorAvailable();

// Shows the algebra editor (modeless, loading it on first use) and brings it to the front;
// nothing when none is registered.
void OpenAlgebraEditor();
