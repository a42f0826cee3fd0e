// The single default instance of each form, by name: the program's windows are listed
// once (name and factory) by the application, and everything else opens them by name.
#pragma once

#include "platform/forms/form.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vb {

class MdiForm;

class FormRegistry {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    // The registry places the forms it creates in (or in front of) this frame. While it
    // exists it is the one that vb::forms() returns.
    explicit FormRegistry(MdiForm& frame);
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    // Lists a window. Each name is registered once.
    void add(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;
    // Every registered name, in alphabetical order.
    QStringList names() const;

    // The form's single instance: created, adopted by the frame and loaded (Form_Load) on
    // first use, and again after it was unloaded. A name that is not registered is error 424.
    Form* form(const QString& name);
    template <typename T>
    T* form(const QString& name) {
        return qobject_cast<T*>(form(name));
    }
    // The loaded instance, or nullptr: never loads.
    Form* loaded(const QString& name) const;
    bool isLoaded(const QString& name) const { return loaded(name) != nullptr; }
    // Unloads the form (its unload handlers may cancel); nothing when it is not loaded.
    void unload(const QString& name);

    MdiForm& frame() const { return frame_; }

private:
    MdiForm& frame_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Form>> instances_;
    QObject connections_; // ends the registry's connections to forms with the registry
};

// The registry the application created: how windows, the shared library and the contents
// reach the program's forms by name without including them. Raises error 91 when no
// registry exists.
FormRegistry& forms();

} // namespace vb
