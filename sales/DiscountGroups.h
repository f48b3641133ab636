// The discount groups (GrpOtstupki) of the sales invoice and proforma windows: paged through
// with "<<" and ">>" or picked with F9, read from the server once, on first use.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Controls.h"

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

} // namespace sales
