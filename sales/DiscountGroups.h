// The discount panel of the sales invoice and proforma windows: the discount groups (GrpOtstupki)
// paged through with "<<" and ">>" or picked with F9, read from the server once, on first use;
// the double click on a scheme's button.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Controls.h"

namespace documents {
class TFmCust_M;
}

namespace sales {

class DiscountGroups {
public:
    // code: the field of the group's code; showText: how the window shows the group's text.
    DiscountGroups(ui::Edit& code, std::function<void(const std::string&)> showText);

    // The groups read, the first one shown.
    void Read();
    // The group before or after the current one shown; the discount of the code then in the
    // field.
    double Prev();
    double Next();
    // F10 opens the field's pick list; F9 the pick list of the groups, whose choice goes into the
    // field as the current group. The code chosen; empty without a choice.
    std::string KeyUp(int& key, ui::ShiftState shift);

    // A group code as a discount; an empty or unreadable code is none.
    static double Value(const std::string& code);

private:
    void Show(int index);
    ui::Edit& code_;
    std::function<void(const std::string&)> showText_;
    bool read_ = false;
    std::vector<std::pair<std::string, std::string>> groups_;
    int current_ = 0;
};

// Double click on a discount scheme's button (sender): an unchecked one is checked, which runs
// its click; a checked one is cleared, the customer's percent back at 0 and no discount. True
// when it was cleared.
bool ToggleDiscountScheme(documents::TFmCust_M& f, ui::Component& sender, ui::Edit& percent);

} // namespace sales
