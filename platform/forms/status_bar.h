// A status bar of panels, indexed from 1, each showing a text.
#pragma once

#include "platform/forms/control.h"

#include <QList>

class QHBoxLayout;
class QLabel;

namespace vb {

class StatusBar : public Control {
    Q_OBJECT
public:
    // A status bar starts with one panel.
    explicit StatusBar(QWidget* parent = nullptr);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Adds a panel at the end and returns its index.
    int AddPanel();
    // An index outside 1 to PanelCount is error 35600.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // Width in the form's units.
    double PanelWidth(int index) const;
    void SetPanelWidth(int index, double width);

private:
    QLabel* panel(int index) const;

    QHBoxLayout* layout_;
    QList<QLabel*> panels_;
};

} // namespace vb
