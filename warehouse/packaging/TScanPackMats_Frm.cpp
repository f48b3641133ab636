// The scan confirmation of the packaging materials.
#include "warehouse/packaging/TScanPackMats_Frm.h"

#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace warehouse {

TScanPackMats_Frm::TScanPackMats_Frm(ui::Component* owner, data::DataSet& ScanCDS)
    : ui::Form(owner, "ScanPackMats_Frm"), scan_(ScanCDS) {
    SetCaption("Потвърждаване ");
    SetBounds(0, 0, 560, 380);
    SetPosition(ui::FormPosition::ScreenCenter);
    Panel1.SetBounds(0, 0, 560, 64);
    ScanCap.SetCaption("Сканиране на изпозваните материали");
    ScanCap.SetBounds(8, 8, 400, 16);
    ScanEd.SetBounds(8, 30, 300, 22);
    DBGrid1.SetBounds(0, 68, 560, 300);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetColumns({{"MatID", "Код ", 100},
                        {"MatName", "Наименоване", 250},
                        {"NeedKol", "Количество", 90},
                        {"MrName", "Мярка", 60}});
    DBGrid1.SetDataSet(&scan_);
    OnShow = [this](ui::Component&) { FormShow(); };
    ScanEd.OnKeyPress = [this](ui::Component&, char32_t& key) { ScanEdKeyPress(key); };
    DBGrid1.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState shift) {
        DBGrid1KeyUp(key, shift);
    };
}

TScanPackMats_Frm::~TScanPackMats_Frm() {
    DBGrid1.SetDataSet(nullptr);
    scan_.SetFiltered(false);
    scan_.OnFilterRecord = nullptr;
}

void TScanPackMats_Frm::FormShow() {
    // Only the materials not scanned yet.
    scan_.OnFilterRecord = [](data::DataSet& ds) {
        const data::Field& f = ds.FieldByName("Scanned");
        return f.IsNull() || !f.AsBoolean();
    };
    scan_.SetFiltered(true);
    SetActiveControl(&ScanEd);
}

void TScanPackMats_Frm::ScanEdKeyPress(char32_t& key) {
    if (key != U'\r')
        return;
    key = 0;
    const std::string code = core::Trim(ScanEd.Text());
    if (code.empty())
        return;
    if (!scan_.Locate("MatID", {data::Value(code)}))
        return;
    scan_.Edit();
    scan_.FieldByName("Scanned").SetAsBoolean(true);
    scan_.Post();
    ScanEd.SetText("");
    if (scan_.IsEmpty())
        SetModalResult(ui::mrOk);
}

void TScanPackMats_Frm::DBGrid1KeyUp(int& key, ui::ShiftState shift) {
    if (key != ui::VK_UP || !(shift & ui::ssShift) || !(shift & ui::ssCtrl) ||
        DBGrid1.Columns().size() != 4)
        return;
    auto columns = DBGrid1.Columns();
    ui::DBGridColumn value;
    value.FieldName = "NeedSuma";
    value.Title = "Стойност";
    value.Width = 90;
    value.Alignment = ui::TextAlignment::Right;
    value.TitleAlignment = ui::TextAlignment::Center;
    value.TitleBold = true;
    columns.push_back(value);
    DBGrid1.SetColumns(columns);
}

} // namespace warehouse
