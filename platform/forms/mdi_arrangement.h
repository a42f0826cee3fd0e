// Arranging the child windows of a multiple-document client area: in cascade, or tiled. Every
// visible child takes part, a maximised one first returned to its normal state; minimised
// children stay where they are.
#pragma once

class QMdiArea;

namespace vb {

// Each child keeps its size and steps down and right by a title bar from the one behind it,
// starting at the top-left corner again once a title bar would leave the client area. The
// child in front stays in front and active.
void cascadeChildren(QMdiArea& area);

// The children share the client area side by side.
void tileChildren(QMdiArea& area);

} // namespace vb
