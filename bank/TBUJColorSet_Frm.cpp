// The colour dialog's grid: one row per row kind, starting with the colour the budget grid
// gives that kind; a double click or Enter on a colour cell asks for a new one.
#include "bank/TBUJColorSet_Frm.h"

#include "bank/BudgetGridQuery.h"
#include "platform/core/Format.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/Keys.h"

namespace bank {

TBUJColorSet_Frm::TBUJColorSet_Frm(ui::Component* owner) : ui::Form(owner, "BUJColorSet_Frm") {
    SetCaption("Цветови настройки");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(0, 0, 320, 200);
    ColorData.AddFieldDef("Elem", data::FieldType::String, 20);
    ColorData.AddFieldDef("Cvet", data::FieldType::String, 1);
    ColorData.AddFieldDef("Color", data::FieldType::Integer);
    ColorData.CreateDataSet();
    const char* const kinds[] = {"Раздели", "Групи", "Подгрупи", "Елементи"};
    for (int k = 0; k < 4; ++k)
        ColorData.AppendRecord({data::Value(kinds[k]), data::Value(""),
                                data::Value(static_cast<int>(BudgetRowColour(k)))});
    ColorData.First();
    ColorGrd.SetColumns({{"Elem", "Елементи", 140}, {"Cvet", "Цветове", 140}});
    ColorGrd.SetDataSet(&ColorData);
    ColorGrd.SetReadOnly(true);
    ColorGrd.SetBounds(8, 8, 300, 120);
    ColorGrd.OnGetCellStyle = [](ui::DBGrid& g, int row, const std::string& field,
                                 ui::DBGridCellStyle& s) {
        if (field == "Cvet")
            s.BackColor = static_cast<ui::Color>(
                core::TryStrToInt(g.FieldTextAt(row, "Color")).value_or(ui::clWhite));
    };
    ColorGrd.OnDblClick = [this](ui::Component&) {
        if (ColorGrd.SelectedIndex() == 1)
            PickRowColor();
    };
    ColorGrd.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_RETURN && ColorGrd.SelectedIndex() == 1) {
            key = 0;
            PickRowColor();
        }
    };
    BitBtn1.SetCaption("Изход");
    BitBtn1.SetBounds(208, 136, 100, 28);
    BitBtn1.SetCancel(true);
    BitBtn1.SetModalResult(ui::mrCancel);
}

unsigned TBUJColorSet_Frm::RowColor(int row) {
    return static_cast<unsigned>(
        core::TryStrToInt(ColorGrd.FieldTextAt(row, "Color")).value_or(ui::clWhite));
}

void TBUJColorSet_Frm::PickRowColor() {
    if (ColorData.IsEmpty())
        return;
    ui::Color c = static_cast<ui::Color>(ColorData.FieldByName("Color").AsInteger());
    if (!ui::ColorDialog(c))
        return;
    ColorData.Edit();
    ColorData.FieldByName("Color").SetAsInteger(static_cast<int>(c));
    ColorData.Post();
}

} // namespace bank
