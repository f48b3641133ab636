// The archive-number dialog.
#include "app/TFormArhNo.h"

#include <optional>

#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace app {

namespace {

// Asks for two archive numbers and returns them as 64-bit values. Number accepts only digits after
// trimming; OKBtnClick uses it to decide whether the dialog may close, and AskArchiveRange uses it
// again to turn the same texts into the results. When the dialog is left in another way, the
// caller's variables keep their values.
std::optional<std::int64_t> Number(const std::string& text) {
    const std::string t = core::Trim(text);
    // At most eighteen digits stay below the 64-bit limit of 9223372036854775807, which has
    // nineteen, so std::stoll cannot overflow.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 18)
        return std::nullopt;
    return std::stoll(t);
}

} // namespace

TFormArhNo::TFormArhNo(ui::Component* owner) : ui::Form(owner, "FormArhNo") {
    SetCaption("Архивен номер");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 300, 130);
    Label1.SetCaption("Архивен номер");
    Label1.SetBounds(12, 12, 270, 16);
    Edit1.SetBounds(12, 34, 130, 21);
    Edit2.SetBounds(150, 34, 130, 21);
    OKBtn.SetCaption("ОK");
    OKBtn.SetDefault(true);
    OKBtn.SetBounds(60, 76, 75, 25);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetCancel(true);
    CancelBtn.SetBounds(150, 76, 75, 25);
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    SetActiveControl(&Edit1);
}

void TFormArhNo::OKBtnClick() {
    if (!Number(Edit1.Text()) || !Number(Edit2.Text())) {
        ui::ShowPlainMessage("Невалиден архивен номер!");
        return;
    }
    SetModalResult(ui::mrOk);
}

bool AskArchiveRange(std::int64_t& From, std::int64_t& To) {
    ui::Owned<TFormArhNo> form = ui::MakeForm<TFormArhNo>();
    if (form->ShowModal() != ui::mrOk)
        return false;
    // mrOk is set only after both texts have parsed, so neither optional is empty here.
    From = *Number(form->Edit1.Text());
    To = *Number(form->Edit2.Text());
    return true;
}

} // namespace app
