// A toolbar of picture buttons, indexed from 1, whose pictures come from an image list.
// ButtonClick is raised with the index of the button the user clicks.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/image_list.h"
#include "platform/forms/toolbar_button.h"

#include <memory>
#include <vector>

class QToolBar;

namespace vb {

class Toolbar : public Control {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    ~Toolbar() override;

    // The pictures the buttons show (button images are indexes into it).
    void SetImageList(const ImageList& images);
    // Adds a button at the end showing image number `image` (0 for none); returns it.
    ToolbarButton& AddButton(const QString& key = {}, int image = 0);
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    // An index outside 1 to ButtonCount is error 35600.
    ToolbarButton& Buttons(int index) const;

    // What a click on the button does.
    void clickButton(int index);

Q_SIGNALS:
    void ButtonClick(int index);

private:
    void showImage(ToolbarButton& button);

    QToolBar* bar_;
    ImageList images_;
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

} // namespace vb
