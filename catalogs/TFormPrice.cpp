// The prices window.
#include "catalogs/TFormPrice.h"

#include "catalogs/CodeRowsWindow.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PeriodOrder.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace catalogs {

TFormPrice::TFormPrice(ui::Component* owner) : ui::Form(owner, "FormPrice") {
    SetCaption("Цени");
    SetPosition(ui::FormPosition::ScreenCenter);
    tbPrices.Name = "tbPrices";
    SetUpExitButton(*this, btnExit);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Вид цена", {{&edPrice, 8}, {&PriceL, 42}}, 0);
    const int gridRows = rows.RowsFor(370);
    rows.PlaceFree({{&PriceGrid, 97}}, 1, 0, gridRows);
    rows.PlaceFree({{&MatL, 70}}, 1 + gridRows);
    rows.PlaceButtons({&btnExit}, 2 + gridRows);
    rows.SizeToFit(*this);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    edPrice.OnExit = [this](ui::Component&) { edPriceExit(); };
    edPrice.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edPriceKeyUp(key); };
    edPrice.OnDblClick = [this](ui::Component&) {
        int key = ui::VK_F10;
        edPriceKeyUp(key);
    };
    tbPrices.AfterScroll = [this](data::DataSet&) { tbPricesAfterScroll(); };
    tbPrices.OnNewRecord = [this](data::DataSet&) { tbPricesNewRecord(); };
    tbPrices.BeforePost = [this](data::DataSet&) { tbPricesBeforePost(); };
    KeepFocusOnUnpostedRow(PriceGrid, tbPrices);
}

TKartPriceUSL_Frm::TKartPriceUSL_Frm(ui::Component* owner) : TFormPrice(owner) {
    SetName("KartPriceUSL_Frm");
    SetCaption("Цени на услуги");
    UslugiFL = true;
}

TFormPrice::~TFormPrice() {
    PriceGrid.SetDataSet(nullptr);
}

void TFormPrice::FormShow() {
    if (opened_)
        return;
    opened_ = true;
    tbPrices.SetTable("FBDATA", UslugiFL ? "Prices_USL" : "PricesMat");
    tbPrices.Open();
    tbPrices.SetIndexFieldNames(std::string("Id;") + ItemField());
    PriceGrid.AddColumn(ItemField(), UslugiFL ? "Услуга" : "Материал", 120);
    PriceGrid.AddColumn("Price", "Цена", 100);
    if (!UslugiFL) {
        PriceGrid.AddColumn("Promo", "Промоция", 70);
        PriceGrid.AddColumn("PromoPrice", "Промо цена", 100);
        PriceGrid.AddColumn("FromDate", "От дата", 100);
        PriceGrid.AddColumn("ToDate", "До дата", 100);
    }
    PriceGrid.SetDataSet(&tbPrices);
    ShowKind("");
}

void TFormPrice::ShowKind(const std::string& kind) {
    kind_ = kind;
    ShowRowsOf(tbPrices, kind);
    tbPricesAfterScroll();
}

void TFormPrice::edPriceExit() {
    const std::string code = core::Trim(edPrice.Text());
    if (code == kind_ || !tbPrices.Active())
        return;
    if (TakeCodeName(edPrice, PriceL, "Prices"))
        ShowKind(code);
}

void TFormPrice::edPriceKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    std::string result;
    common::ShowHelpList(edPrice.Text(), "FBDATA", "Prices", "Id", "Text_Text", "", "", "", 4, 701,
                         793, "793. Вид цена", "", 0, result);
    if (result.empty())
        return;
    edPrice.SetText(result);
    edPriceExit();
}

void TFormPrice::tbPricesAfterScroll() {
    std::string name;
    if (tbPrices.Active() && !tbPrices.IsEmpty())
        common::KartNoToName("FBDATA", UslugiFL ? "Usl" : "Mat", "Text_Text",
                             tbPrices.FieldByName(ItemField()).AsString(), name, true);
    MatL.SetCaption(name);
}

void TFormPrice::tbPricesNewRecord() {
    if (kind_.empty())
        throw core::Error("Изберете вид цена!");
    tbPrices.FieldByName("Id").SetAsString(kind_);
}

void TFormPrice::tbPricesBeforePost() {
    if (tbPrices.FieldByName("Id").AsString().empty())
        throw core::Error("Изберете вид цена!");
    const data::Field& item = tbPrices.FieldByName(ItemField());
    const std::string code = core::Trim(item.AsString());
    std::string name;
    if (code.empty() ||
        !common::KartNoToName("FBDATA", UslugiFL ? "Usl" : "Mat", "Text_Text", code, name, true))
        throw core::Error("Липсва в картотеката!");
    for (const char* f : {"Price", "PromoPrice"}) {
        const data::Field* price = tbPrices.FindField(f);
        if (price != nullptr && !price->IsNull() && price->AsFloat() < 0)
            throw core::Error("Невалидна цена!");
    }
    const data::Field* from = tbPrices.FindField("FromDate");
    const data::Field* to = tbPrices.FindField("ToDate");
    if (from != nullptr && to != nullptr && !from->IsNull() && !to->IsNull())
        common::RequirePeriodOrder(from->AsDateTime(), to->AsDateTime());
    const int current = tbPrices.State() == data::DataSetState::Insert ? -1 : tbPrices.RecNo();
    const auto itemIndex = static_cast<std::size_t>(item.Index());
    for (int i = 0; i < tbPrices.RecordCount(); ++i)
        if (i + 1 != current && tbPrices.RowAt(i)[itemIndex].AsString() == code)
            throw core::Error("Дублиране на кода!");
    MatL.SetCaption(name);
}

void TFormPrice::FormCloseQuery(bool& canClose) {
    if (ui::Application::Instance().Terminated() || !tbPrices.Editing())
        return;
    if (!PriceGrid.PostRow()) {
        canClose = false;
        if (PriceGrid.CanFocus())
            PriceGrid.SetFocus();
    }
}

void TFormPrice::FormClose(ui::CloseAction& action) {
    if (tbPrices.Editing())
        tbPrices.Cancel();
    if (!Modal())
        action = ui::CloseAction::Free;
}

} // namespace catalogs
