// The widgets of one window in the order the keyboard's Tab reaches them.
#pragma once

#include <QList>

class QWidget;

namespace vb {

// The widgets inside `window` (not `window` itself, nor what is a window of its own) in the
// order of the focus chain, which runs through the whole top-level window: an MDI child's
// chain is a part of the main window's, which passes every other open child's widgets too.
// The walk ends once it has met every widget of `window`, so its cost follows the size of
// `window`, not the number of windows open, as long as the window's widgets follow each other.
QList<QWidget*> focusChainOf(const QWidget& window);

} // namespace vb
