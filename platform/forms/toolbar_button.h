// One button of a toolbar: its index (from 1), key, image, tool tip, and visible and
// enabled states.
#pragma once

#include <QString>

class QAction;

namespace vb {

class ToolbarButton {
public:
    ToolbarButton(int index, QAction* action)
        : index_(index)
        , action_(action) {}

    int Index() const { return index_; }
    QString Key() const { return key_; }
    void SetKey(const QString& key) { key_ = key; }
    int Image() const { return image_; }
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    QAction* action() const { return action_; }

private:
    friend class Toolbar;

    int index_;
    QAction* action_;
    QString key_;
    int image_ = 0;
};

} // namespace vb
