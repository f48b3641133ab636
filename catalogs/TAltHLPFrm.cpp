// The material search by alternative code, name or price list.
#include "catalogs/TAltHLPFrm.h"

#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

namespace {

constexpr std::size_t kMaxSearchLength = 120;

} // namespace

TAltHLPFrm::TAltHLPFrm(ui::Component* owner) : ui::Form(owner, "AltHLPFrm") {
    SetCaption("Търсене по алтернативен код");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 560, 420);
    rgKind.Items().Add("Алтернативен код");
    rgKind.Items().Add("Наименование");
    rgKind.Items().Add("Ценова листа");
    rgKind.SetColumns(3);
    rgKind.SetItemIndex(0);
    rgKind.SetBounds(8, 8, 536, 40);
    lbSearch.SetCaption("Търси:");
    lbSearch.SetBounds(8, 60, 60, 16);
    edSearch.SetBounds(70, 56, 360, 21);
    btnSearch.SetCaption("Търсене");
    btnSearch.SetBounds(440, 54, 104, 25);
    MatGrid.SetBounds(8, 88, 536, 260);
    MatGrid.SetDataSet(&MatTB);
    OKBtn.SetCaption("ОК");
    OKBtn.SetBounds(350, 356, 90, 25);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetBounds(454, 356, 90, 25);
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    MatTB.AddFieldDef("ID", data::FieldType::String, 30);
    MatTB.AddFieldDef("Text_Text", data::FieldType::String, 120);
    MatTB.AddFieldDef("AltNum", data::FieldType::String, 30);
    MatTB.CreateDataSet();
    MatGrid.AddColumn("ID", "Код", 90);
    MatGrid.AddColumn("Text_Text", "Наименование", 300);
    MatGrid.AddColumn("AltNum", "Алтернативен код", 120);
    btnSearch.OnClick = ui::Bind(this, &TAltHLPFrm::btnSearchClick);
    OKBtn.OnClick = ui::Bind(this, &TAltHLPFrm::OKBtnClick);
    edSearch.OnKeyPress = ui::Bind(this, &TAltHLPFrm::edSearchKeyPress);
}

void TAltHLPFrm::btnSearchClick() {
    const std::string text = core::Trim(edSearch.Text());
    if (text.empty() || text.size() > kMaxSearchLength) {
        ui::ShowMessageDialog("Въведете текст за търсене (до " + std::to_string(kMaxSearchLength) +
                                  " знака)!",
                              ui::mtWarning, "", {ui::mbOK});
        return;
    }
    std::string where;
    switch (rgKind.ItemIndex()) {
    case 1:
        where = "Text_Text LIKE '%' || :v || '%'";
        break;
    case 2:
        where = "ID IN (SELECT IdMat FROM DBKart.PricesMat WHERE Id = :v)";
        break;
    default:
        where = "AltNum LIKE :v || '%'";
        break;
    }
    std::unique_ptr<data::MemTable> rows;
    MatTB.EmptyTable();
    if (!common::ServerSqlTable("SELECT ID, Text_Text, AltNum FROM DBKart.Mat WHERE " + where +
                                    " ORDER BY ID",
                                {{"v", data::Value(text)}}, 1, rows))
        rows.reset();
    for (rows ? rows->First() : void(); rows && !rows->Eof(); rows->Next())
        MatTB.AppendRecord(
            {rows->Fields(0).AsValue(), rows->Fields(1).AsValue(), rows->Fields(2).AsValue()});
    MatTB.First();
    if (MatTB.RecordCount() == 0)
        ui::ShowMessageDialog("Няма намерени материали!", ui::mtInformation, "", {ui::mbOK});
}

void TAltHLPFrm::OKBtnClick() {
    if (MatTB.IsEmpty()) {
        ui::ShowMessageDialog("Няма избран материал!", ui::mtWarning, "", {ui::mbOK});
        return;
    }
    SetModalResult(ui::mrOk);
}

void TAltHLPFrm::edSearchKeyPress(ui::Component&, char32_t& key) {
    if (key == U'\r') {
        key = 0;
        btnSearchClick();
    }
}

} // namespace catalogs
