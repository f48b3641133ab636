// The import's question for a report whose number exists.
#include "designer/TFGS_Import.h"

#include "designer/DefinitionLoad.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace designer {

TFGS_Import::TFGS_Import(ui::Component* owner) : ui::Form(owner, "FGS_Import") {
    SetCaption("Импорт на справки");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    Label3.SetCaption("Какво действие да предприема?");
    RadioGroup1.Items().Add("Прескочи");
    RadioGroup1.Items().Add("Препокрий");
    RadioGroup1.Items().Add("Запиши под номер:");
    RadioGroup1.SetItemIndex(0);
    Edit1.SetMaxLength(6);
    Edit1.SetText("1");
    Edit1.SetVisible(false);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 50}}, 0);
    rows.PlaceFree({{&Label2, 50}}, 1);
    rows.PlaceFree({{&Label3, 50}}, 2);
    rows.PlaceFree({{&RadioGroup1, 30}, {&Edit1, 8}}, 3, 0, 4);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetDefault(true);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn2.SetCancel(true);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 7);
    rows.SizeToFit(*this);
    RadioGroup1.OnClick = [this](ui::Component&) { RadioGroup1Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TFGS_Import::RadioGroup1Click() {
    Edit1.SetVisible(RadioGroup1.ItemIndex() == 2);
}

void TFGS_Import::Refuse(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
    if (Edit1.Visible())
        Edit1.SetFocus();
}

void TFGS_Import::BitBtn1Click() {
    if (RadioGroup1.ItemIndex() == 2) {
        const std::optional<int> n = ParseReportNumber(Edit1.Text());
        if (!n)
            return Refuse("Въведете номер на справка!");
        for (const IncomingReportName& r : Table1)
            if (r.ID == *n)
                return Refuse("Съществува справка с номер " + std::to_string(*n) + " - " + r.Name);
        if (StoredName)
            if (const std::optional<std::string> name = StoredName(*n))
                return Refuse("Съществува справка с номер " + std::to_string(*n) + " - " + *name);
    }
    SetModalResult(ui::mrOk);
}

} // namespace designer
