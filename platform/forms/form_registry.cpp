// Single default instances of the program's forms, created on first use.
#include "platform/forms/form_registry.h"

#include "platform/forms/mdi_form.h"
#include "platform/values/vb_error.h"

namespace vb {

namespace {

FormRegistry* theRegistry = nullptr;

} // namespace

FormRegistry::FormRegistry(MdiForm& frame)
    : frame_(frame) {
    Q_ASSERT_X(theRegistry == nullptr, "FormRegistry", "one registry at a time");
    theRegistry = this;
}

FormRegistry::~FormRegistry() {
    // The test keeps a registry that is no longer the current one from clearing the pointer to its
    // successor.
    if (theRegistry == this)
        theRegistry = nullptr;
}

FormRegistry& forms() {
    if (theRegistry == nullptr)
        throw Error(ErrorNumber::ObjectVariableNotSet);
    return *theRegistry;
}

void FormRegistry::add(const QString& name, Factory factory) {
    Q_ASSERT_X(!factories_.contains(name), "FormRegistry::add", "window registered twice");
    factories_.insert(name, std::move(factory));
}

bool FormRegistry::isRegistered(const QString& name) const {
    return factories_.contains(name);
}

QStringList FormRegistry::names() const {
    QStringList names = factories_.keys();
    // QHash returns its keys in no fixed order, so they are sorted here.
    names.sort();
    return names;
}

Form* FormRegistry::loaded(const QString& name) const {
    // A name with no entry gives a null QPointer, and the QPointer of a destroyed form reads as
    // null, so both end as nullptr here.
    Form* form = instances_.value(name);
    return form != nullptr && form->isLoaded() ? form : nullptr;
}

Form* FormRegistry::form(const QString& name) {
    // A form that is loading already (its Form_Load refers to itself) is returned as it is.
    if (Form* existing = instances_.value(name))
        return existing;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd())
        throw Error(ErrorNumber::ObjectRequired,
                    QStringLiteral("Object required: no window named %1").arg(name));
    std::unique_ptr<Form> created = (*factory)();
    created->setObjectName(name);
    Form* form = frame_.adopt(std::move(created));
    // Recorded before Load runs, so a Form_Load that asks for its own name finds this instance
    // above instead of creating a second one.
    instances_.insert(name, form);
    // Unloaded arrives before the form is destroyed; dropping the entry then makes the next
    // request create a new form instead of returning the old one. The comparison leaves the entry
    // alone when the name already holds another instance.
    QObject::connect(form, &Form::Unloaded, &connections_, [this, name](Form* gone) {
        if (instances_.value(name) == gone)
            instances_.remove(name);
    });
    form->Load();
    return form;
}

void FormRegistry::unload(const QString& name) {
    if (Form* form = loaded(name))
        form->Unload(Form::UnloadMode::Code);
}

} // namespace vb
