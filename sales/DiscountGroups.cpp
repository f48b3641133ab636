// The discount panel of the sales invoice and proforma windows.
#include "sales/DiscountGroups.h"

#include <cmath>
#include <memory>

#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "documents/TFmCust_M.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"

namespace sales {

// Keeps the list of discount groups and a current position in it, and mirrors that position into
// the window's code field and text callback. Paging and picking both load the list on first need
// and then move the position. The code field is held by reference and must outlive this object.
DiscountGroups::DiscountGroups(ui::Edit& code, std::function<void(const std::string&)> showText)
    : code_(code), showText_(std::move(showText)) {}

double DiscountGroups::Value(const std::string& code) {
    // NaN and infinity also count as 0, so the result can go into calculations as it is.
    const auto v = core::TryStrToFloat(core::Trim(code));
    return v && std::isfinite(*v) ? *v : 0;
}

void DiscountGroups::Read() {
    if (read_)
        return;
    // Set before the query, so the server is asked once even when the read fails; the list then
    // stays empty.
    read_ = true;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT GRP, Text FROM DBKart.GrpOtstupki ORDER BY GRP", {}, 0,
                                rows) ||
        !rows)
        return;
    for (rows->First(); !rows->Eof(); rows->Next())
        groups_.emplace_back(rows->FieldByName("GRP").AsString(),
                             rows->FieldByName("Text").AsString());
    if (!groups_.empty())
        Show(0);
}

// An index outside the list changes nothing, so paging stops at both ends and an empty list is
// harmless.
void DiscountGroups::Show(int index) {
    if (index < 0 || index >= static_cast<int>(groups_.size()))
        return;
    current_ = index;
    code_.SetText(groups_[index].first);
    showText_(groups_[index].second);
}

double DiscountGroups::Prev() {
    Read();
    Show(current_ - 1);
    return Value(code_.Text());
}

// On first use Read shows group 0 and the step then goes on to group 1; at the last group the code
// stays and its discount is returned again.
double DiscountGroups::Next() {
    Read();
    Show(current_ + 1);
    return Value(code_.Text());
}

std::string DiscountGroups::KeyUp(int& key, ui::ShiftState shift) {
    common::F10AsDblClick(code_, key, shift);
    if (key != ui::VK_F9)
        return {};
    std::string chosen;
    common::ShowHelpList(code_.Text(), "DBKart", "GrpOtstupki", "GRP", "Text", "", "", "", 4, 702,
                         794, "Картотека - Групи Отстъпки", "", 320, chosen);
    if (chosen.empty())
        return {};
    // Has to run before the chosen code is written: a first read shows group 0 and would overwrite
    // it.
    Read();
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].first == chosen)
            current_ = static_cast<int>(i);
    code_.SetText(chosen);
    return chosen;
}

bool ToggleDiscountScheme(documents::TFmCust_M& f, ui::Component& sender, ui::Edit& percent) {
    auto* button = dynamic_cast<ui::RadioButton*>(&sender);
    if (!button)
        return false;
    if (!button->Checked()) {
        // Checking fires the button's click.
        button->SetChecked(true);
        return false;
    }
    // Clears the button, the percent field and both discount values of the form together, so that
    // none keeps the old discount.
    button->SetChecked(false);
    percent.SetText("0");
    f.Discount = 0;
    f.DiscountFlg = false;
    return true;
}

} // namespace sales
