// The system clipboard: pictures and texts. A picture put here keeps its drawing for this
// program (a picture box's drawing or a chart replays at any size when printed) and goes to
// other programs as a bitmap, drawn only when it is first asked for.
#pragma once

#include "platform/graphics/picture.h"

#include <QString>

namespace vb {

class Clipboard {
public:
    static void Clear();

    static void SetText(const QString& text);
    // The text on the clipboard; empty when it holds none.
    static QString GetText();

    // Puts a picture on the clipboard, with `text` beside it when it is not empty (a chart's
    // data). A null picture only clears the clipboard.
    static void SetPicture(const Picture& picture, const QString& text = QString());
    // The picture on the clipboard: the picture this program put there, or a bitmap another
    // program put there; the null picture when the clipboard holds none.
    static Picture GetPicture();
};

} // namespace vb
