// The year prompt.
#include "common/TFormGod.h"

#include "common/ClientSession.h"
#include "common/DateParts.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"

namespace common {

TFormGod::TFormGod(ui::Component* owner) : PromptForm(owner, "FormGod") {
    Label1.SetCaption("Година");
    Label1.SetBounds(16, 18, 60, 16);
    GodCB.SetBounds(90, 14, 120, 21);
    OnCreate = ui::Bind(this, &TFormGod::FormCreate);
    OkBtn.OnClick = ui::Bind(this, &TFormGod::OkBtnClick);
}

void TFormGod::FormCreate() {
    int next = YearOfDate(core::Date()) + 1;
    GodCB.Items().BeginUpdate();
    GodCB.Items().Clear();
    for (int year = next; year >= next - 7; --year)
        GodCB.Items().Add(std::to_string(year));
    GodCB.Items().EndUpdate();
    GodCB.SetText(std::to_string(CurrentSession().WorkYear));
}

void TFormGod::OkBtnClick() {
    std::optional<int> year = core::TryStrToInt(GodCB.Text());
    if (year && *year >= 1998 && *year <= 2100) {
        SetModalResult(ui::mrOk);
        return;
    }
    ui::ShowMessageDialog("Невалидна година!", ui::mtError, "PELVA '98", {ui::mbOK});
    GodCB.SetText(std::to_string(CurrentSession().WorkYear));
}

} // namespace common
