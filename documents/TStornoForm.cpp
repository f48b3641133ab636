// The reversal dialog.
#include "documents/TStornoForm.h"

#include "documents/PostedDocuments.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {
constexpr const char* kCaption = "PELVA '98";
}

std::string StornoCheckMessage(std::int32_t code) {
    switch (code) {
    case 1:
        return "Документът вече е сторниран или сам е сторно документ!";
    case 2:
        return "Документа, не може да бъде сторниран - намира се в приключен ДДС период!";
    case 3:
        return "Не съществува такъв документ!";
    default:
        return "Документът не може да бъде сторниран!";
    }
}

TStornoForm::TStornoForm(ui::Component* owner) : ui::Form(owner, "StornoForm") {
    SetCaption("Сторниране на документи");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 420, 330);
    Label1.SetCaption("Екранен документ");
    Label1.SetBounds(12, 14, 150, 16);
    NEDL.SetBounds(170, 10, 80, 21);
    Label2.SetCaption("Счетоводна дата");
    Label2.SetBounds(12, 42, 150, 16);
    DataE.SetEditMask("!99/99/9999;1;_");
    DataE.SetBounds(170, 38, 90, 21);
    Label3.SetCaption("Година");
    Label3.SetBounds(12, 70, 150, 16);
    GodE.SetBounds(170, 66, 60, 21);
    Label4.SetCaption("Месец");
    Label4.SetBounds(240, 70, 50, 16);
    MesE.SetBounds(300, 66, 40, 21);
    Label5.SetCaption("Архивен номер");
    Label5.SetBounds(12, 98, 150, 16);
    ANE1.SetBounds(170, 94, 110, 21);
    ANE2.SetBounds(290, 94, 110, 21);
    Label6.SetCaption("Причина за сторнирането");
    Label6.SetBounds(12, 124, 200, 16);
    PrichinaMemo.SetBounds(12, 142, 396, 90);
    IzvlCB.SetCaption("Извличане на документа");
    IzvlCB.SetBounds(12, 240, 200, 18);
    RFL.SetCaption("Автоматичен режим");
    RFL.SetBounds(220, 240, 180, 18);
    StornoBtn.SetCaption("Сторно");
    StornoBtn.SetBounds(100, 280, 100, 28);
    StornoBtn.SetEnabled(false);
    OtkazBtn.SetCaption("Отказ");
    OtkazBtn.SetBounds(220, 280, 100, 28);
    OtkazBtn.SetCancel(true);
    for (ui::Control* c : {static_cast<ui::Control*>(&DataE), static_cast<ui::Control*>(&GodE),
                           static_cast<ui::Control*>(&MesE), static_cast<ui::Control*>(&ANE1),
                           static_cast<ui::Control*>(&ANE2)})
        c->OnChange = ui::Bind(this, &TStornoForm::FieldChange);
    StornoBtn.OnClick = ui::Bind(this, &TStornoForm::StornoBtnClick);
    OtkazBtn.OnClick = ui::Bind(this, &TStornoForm::OtkazBtnClick);
}

std::optional<core::DateTime> TStornoForm::Date() const {
    return core::TryStrToDate(core::Trim(DataE.Text()));
}

std::optional<std::int64_t> TStornoForm::Number(const ui::Control& edit) const {
    return core::TryStrToInt64(core::Trim(edit.Text()));
}

void TStornoForm::FieldChange() {
    StornoBtn.SetEnabled(Date() && Number(GodE) && Number(MesE) && Number(ANE1) && Number(ANE2));
}

void TStornoForm::StornoBtnClick() {
    if (core::Trim(PrichinaMemo.Text()).empty()) {
        ui::ShowMessageDialog("Не е посочена причина за сторнирането!\r\nМоля, попълнете полето "
                              "за да продължите!",
                              ui::mtWarning, kCaption, {ui::mbOK});
        PrichinaMemo.SetFocus();
        return;
    }
    const auto ned = core::TryStrToInt(core::Trim(NEDL.Text())).value_or(0);
    const std::int32_t check = CheckStorno(static_cast<std::int32_t>(Number(GodE).value_or(0)), ned,
                                           Number(ANE1).value_or(0), Number(ANE2).value_or(0));
    if (check > 0) {
        ui::ShowMessageDialog(StornoCheckMessage(check), ui::mtWarning, kCaption, {ui::mbOK});
        SetModalResult(ui::mrCancel);
        return;
    }
    SetModalResult(ui::mrOk);
}

void TStornoForm::OtkazBtnClick() {
    SetModalResult(ui::mrCancel);
}

} // namespace documents
