// The dialog of a report's data.
#include "designer/TGSF_Danni.h"

#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "designer/DefinitionLoad.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace designer {

TGSF_Danni::TGSF_Danni(ui::Component* owner) : ui::Form(owner, "GSF_Danni") {
    SetCaption("Данни за справката");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetKeyPreview(true);
    RadioGroup1.SetCaption("Справката пита за:");
    RadioGroup1.Items().Add("Без питане");
    RadioGroup1.Items().Add("Период");
    RadioGroup1.Items().Add("Към дата");
    RadioGroup1.SetItemIndex(0);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Номер на спр.", Edit1, 10, 0);
    rows.Place(Label2, "Име на спр.", Edit2, 40, 1);
    rows.PlaceFree({{&RadioGroup1, 40}}, 2, 0, 4);
    Button1.SetCaption("OK");
    Button2.SetCaption("Отказ");
    Button2.SetModalResult(ui::mrCancel);
    Button2.SetCancel(true);
    rows.PlaceButtons({&Button1, &Button2}, 6);
    SetBounds(0, 0, rows.Width(), rows.Height());
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    Edit1.OnDblClick = [this](ui::Component&) { EditDblClick(); };
    Edit2.OnDblClick = [this](ui::Component&) { EditDblClick(); };
    for (ui::Edit* e : {&Edit1, &Edit2})
        e->OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            EditDblClick();
        };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    OnKeyPress = [this](ui::Component& sender, char32_t& key) {
        if (dynamic_cast<ui::Button*>(ActiveControl()) == nullptr)
            common::EnterAsTab(sender, key);
    };
    SetActiveControl(&Edit1);
}

void TGSF_Danni::Edit1Exit() {
    const auto id = ParseReportNumber(Edit1.Text());
    if (!id) {
        ui::ShowMessageDialog(kBadReportNumber, ui::mtWarning, "PELVA '98", {ui::mbOK});
        Edit1.SetFocus();
        return;
    }
    std::optional<ReportHeader> header;
    try {
        header = FindReportHeader(*id);
    } catch (const std::exception&) {
        header.reset();
    }
    Edit2.SetText(header ? header->Name : "Нова");
    const int kind = header ? header->VidInfo : 0;
    RadioGroup1.SetItemIndex(kind >= 0 && kind <= 2 ? kind : 0);
}

void TGSF_Danni::EditDblClick() {
    std::string chosen;
    common::ShowHelpList(Edit1.Text(), "FBDATA", "GS_Spravka", "id", "Name", "", "", "", 999, 999,
                         999, "", "", 320, chosen);
    if (chosen.empty())
        return;
    Edit1.SetText(chosen);
    Edit1Exit();
}

void TGSF_Danni::Button1Click() {
    if (!ParseReportNumber(Edit1.Text())) {
        ui::ShowMessageDialog(kBadReportNumber, ui::mtWarning, "PELVA '98", {ui::mbOK});
        Edit1.SetFocus();
        return;
    }
    SetModalResult(ui::mrOk);
}

} // namespace designer
