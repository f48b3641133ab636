// The start of a statement window of the main menu: the leva window or its currency variant, an
// MDI child of the main window (owned by the application when there is none), with the menu
// numbers and the caption.
#pragma once
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace bank {

// Currency derives from Leva.
template <class Leva, class Currency>
Leva* CreateStatementWindow(bool currency, const std::string& caption, int menu1, int menu2,
                            int feature) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    Leva* f = currency ? static_cast<Leva*>(&ui::CreateForm<Currency>(owner))
                       : &ui::CreateForm<Leva>(owner);
    if (main != nullptr)
        f->SetFormStyle(ui::FormStyle::MDIChild);
    f->SetTag(feature);
    f->mi1 = menu1;
    f->mi2 = menu2;
    f->mi3 = feature;
    if (!caption.empty())
        f->SetCaption(caption);
    return f;
}

} // namespace bank
