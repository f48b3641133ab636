// Focus moves that run none of the window's guarded handlers on the way.
#include "documents/QuietFocus.h"

#include <utility>

namespace documents {

void QuietFocus::Move(ui::Control& c) {
    if (!c.CanFocus())
        return;
    const bool was = moving_;
    moving_ = true;
    c.SetFocus();
    moving_ = was;
}

ui::NotifyEvent QuietFocus::Unless(ui::NotifyEvent handler) {
    return [this, handler = std::move(handler)](ui::Component& sender) {
        if (!moving_)
            handler(sender);
    };
}

void QuietFocus::QuietExits(std::initializer_list<ui::Control*> controls) {
    for (ui::Control* c : controls)
        c->OnExit = Unless(std::move(c->OnExit));
}

} // namespace documents
