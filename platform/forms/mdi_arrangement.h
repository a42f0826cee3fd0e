// Arranging the child windows of a multiple-document client area in cascade. Every visible
// child takes part, a maximised one first returned to its normal state; minimised children stay
// where they are.
#pragma once

class QMdiArea;
class QWidget;

namespace vb {

// Each child steps down and right by a title bar from the one behind it, in the order they
// stand, the active child last, so that it ends in front and every title bar shows. A child
// that can be sized and would reach past the client area from its place is made smaller to fit;
// one of fixed size that would reach past it starts the cascade at the top-left corner again.
void cascadeChildren(QMdiArea& area);

// Whether the window still has the size the cascade gave it: activating it again then leaves
// that size alone, where a topic window otherwise takes the standard topic size.
bool KeepsArrangedSize(const QWidget& window);

} // namespace vb
