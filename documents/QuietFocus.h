// Focus moves that a window makes itself without running its own exits and entry checks on the
// way: the handlers it guards are passed over while such a move is under way.
#pragma once
#include <initializer_list>

#include "platform/ui/Control.h"

namespace documents {

class QuietFocus {
public:
    bool Moving() const { return moving_; }
    // Focuses c, when it can take the focus.
    void Move(ui::Control& c);
    // The handler, passed over during a move.
    ui::NotifyEvent Unless(ui::NotifyEvent handler);
    // The exits of the controls, passed over during a move.
    void QuietExits(std::initializer_list<ui::Control*> controls);

private:
    bool moving_ = false;
};

} // namespace documents
