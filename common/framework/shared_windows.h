// The shared pop-up windows (CalcForm, Theory, Plotform, InputForm) as the topic windows and
// the library reach them: by name, through the window registry. A window the program has not
// registered is not there, and every step on it does nothing.
#pragma once

#include <QString>

namespace vb {
class Form;
class PictureBox;
} // namespace vb

// The window, loaded (hidden) if it is not loaded yet, as a reference to it by name loads it;
// nullptr when no window of that name is registered.
vb::Form* SharedWindow(const QString& name);
// The window if it is loaded, else nullptr; never loads it.
vb::Form* LoadedSharedWindow(const QString& name);

// Hides the window (loading it first, as hiding a window by name does).
void HideSharedWindow(const QString& name);
// Unloads the window if it is loaded.
void UnloadSharedWindow(const QString& name);
// True when the window is loaded and shown.
bool SharedWindowVisible(const QString& name);
// The window's picture box `Picture1` (the chart window's caption strip), loading the window;
// nullptr when the window is not registered.
vb::PictureBox* SharedWindowPicture(const QString& name);
