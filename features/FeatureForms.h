// Windows registered for the feature table by their class alone.
#pragma once
#include <string>

#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"

namespace features {

// The window created with the dispatcher's owner, or without one (the caller frees it).
template <class T> T& CreateFeatureForm(ui::Component* owner) {
    if (owner != nullptr)
        return ui::CreateForm<T>(*owner);
    return *ui::MakeForm<T>().release();
}

// Registers T under className: the dispatcher creates it and sets no property of its own.
template <class T> void RegisterFeatureWindow(const std::string& className) {
    RegisterFeatureForm(className, [](ui::Component* owner, FeatureCall&) -> ui::Form& {
        return CreateFeatureForm<T>(owner);
    });
}

// The same for a window the dispatcher opens as an MDI child of its owner.
template <class T> void RegisterFeatureMdiWindow(const std::string& className) {
    RegisterFeatureForm(className, [](ui::Component* owner, FeatureCall&) -> ui::Form& {
        T& form = CreateFeatureForm<T>(owner);
        if (owner != nullptr)
            form.SetFormStyle(ui::FormStyle::MDIChild);
        return form;
    });
}

} // namespace features
