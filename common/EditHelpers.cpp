// Shared edit handlers and number formatting.
#include "common/EditHelpers.h"

#include "common/ClientSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace common {

void FormatEditQty(ui::Edit& Edit) {
    Edit.SetText(
        core::FormatFloat(CurrentSession().QuantityMask, core::ParseAmountDef(Edit.Text(), 0)));
}

void FormatEditAmount(ui::Edit& Edit) {
    if (Edit.Text().empty())
        return;
    Edit.SetText(core::FormatFloat(CurrentSession().AmountMask, core::ParseAmount(Edit.Text())));
}

void F10AsDblClick(ui::Component& Sender, int& Key, ui::ShiftState) {
    if (Key != ui::VK_F10)
        return;
    auto* edit = dynamic_cast<ui::Edit*>(&Sender);
    if (!edit)
        throw core::Error("Invalid class typecast");
    Key = 0;
    edit->DblClick();
}

void SanitizeCodeChar(char32_t& Key) {
    if (Key == U'*' || Key == U'/' || Key == U'@' || Key == U'\\')
        Key = U'-';
}

void CodeKeyPress(ui::Component&, char32_t& Key) {
    SanitizeCodeChar(Key);
}

void SanitizeCodeKey(char32_t& Key) {
    SanitizeCodeChar(Key);
}

void ClearLabel(ui::Label& Lbl) {
    Lbl.SetCaption("");
}

std::string TrimmedText(const ui::Control& c) {
    return core::Trim(c.Text());
}

} // namespace common
