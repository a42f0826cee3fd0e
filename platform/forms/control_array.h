// A control array: controls of one kind under one name, indexed from 0, whose event
// handlers receive the index of the control that raised the event. An index that names no
// element is the original runtime's error 340.
//
//     vb::ControlArray<vb::CommandButton> SelectButton;
//     for (int i = 0; i < 4; ++i)
//         SelectButton.add(new vb::CommandButton(Panel3D1));
//     SelectButton.connect(&vb::CommandButton::Click, this,
//                          [this](int index) { SelectButton_Click(index); });
//     SelectButton[2].SetCaption("V");
#pragma once

#include "platform/values/vb_error.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace vb {

// The original runtime's error for a control-array index that names no element.
inline Error controlArrayElementMissing(int index) {
    return Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

template <typename T>
class ControlArray {
public:
    // Adds the control (owned by its Qt parent) as the next element; it learns its index.
    T* add(T* control) {
        control->SetIndex(Count());
        controls_.push_back(control);
        for (const auto& connectTo : connections_)
            connectTo(control);
        return control;
    }

    // Leaves the next index without an element, for an array whose numbering starts above 0
    // (buttons 1 to 6): using that index is error 340, as for any index outside the array.
    void addGap() { controls_.push_back(nullptr); }

    int Count() const { return static_cast<int>(controls_.size()); }
    int LBound() const { return 0; }
    int UBound() const { return Count() - 1; }

    T& operator[](int index) const {
        if (index < 0 || index >= Count() || controls_[static_cast<std::size_t>(index)] == nullptr)
            throw controlArrayElementMissing(index);
        return *controls_[static_cast<std::size_t>(index)];
    }

    // Connects an event (a signal without arguments) of every element, present and added
    // later, to a handler that receives the element's index.
    template <typename Receiver>
    void connect(void (T::*event)(), Receiver* context, std::function<void(int)> handler) {
        auto connectTo = [event, context, handler](T* control) {
            QObject::connect(control, event, context,
                             [control, handler] { handler(control->Index()); });
        };
        for (T* control : controls_) {
            if (control != nullptr)
                connectTo(control);
        }
        connections_.push_back(connectTo);
    }

private:
    std::vector<QPointer<T>> controls_;
    std::vector<std::function<void(T*)>> connections_;
};

} // namespace vb
