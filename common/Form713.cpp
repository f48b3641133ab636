// The window of feature 713.
#include "common/Form713.h"

#include "common/Hooks.h"

namespace common {

namespace {
std::function<ui::Owned<ui::Form>()> g_factory;
}

void SetForm713Factory(std::function<ui::Owned<ui::Form>()> factory) {
    g_factory = std::move(factory);
}

bool Form713Installed() {
    return static_cast<bool>(g_factory);
}

void OpenForm713Dialog(const std::string& Caption) {
    ui::Owned<ui::Form> form = RequireHook(g_factory, "прозорецът 713")();
    form->SetCaption(Caption);
    form->ShowModal();
}

} // namespace common
