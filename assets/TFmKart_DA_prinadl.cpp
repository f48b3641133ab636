// The accessories card of an asset.
#include "assets/TFmKart_DA_prinadl.h"

#include <memory>
#include <set>

#include "assets/AssetPickLists.h"
#include "catalogs/FormReadOnly.h"
#include "catalogs/KartFields.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

std::string NextAccessoryNumber(const std::string& invN) {
    std::set<std::int64_t> used;
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable("SELECT Prin_N FROM DBKart.DA_Prinadlej WHERE INV_ID = :a",
                               {{"a", data::Value(invN)}}, 1, rows) &&
        rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            if (const auto n = core::TryStrToInt64(core::Trim(rows->Fields(0).AsString())))
                used.insert(*n);
    std::int64_t n = 1;
    while (used.count(n))
        ++n;
    return std::to_string(n);
}

TFmKart_DA_prinadl::TFmKart_DA_prinadl(ui::Component* owner, std::string invN,
                                       std::string assetName)
    : TFmKart(owner, "FmKart_DA_prinadl"), invN_(std::move(invN)) {
    SetCaption("Картотека - Принадлежности на ДА");
    tbKart.TableName = "DA_Prinadlej";
    // The asset on the first two rows, the accessory's fields below it.
    gbAsset.SetCaption("Дълготраен актив");
    ui::RowLayout asset(gbAsset, 18);
    InvN.SetCaption(invN_);
    asset.Place(lbInvN, "Инв. №", InvN, 16, 0, 0);
    AssetName.SetCaption(assetName);
    asset.Place(lbAssetName, "Име:", AssetName, 54, 0, 1);
    gbAsset.SetBounds(16, catalogs::KartRowTop(0), asset.Width(),
                      catalogs::KartRowTop(2) - catalogs::KartRowTop(0) - 6);
    // The code keeps its row, widened for its longer caption.
    ui::RowLayout code(*this, Num.Top());
    code.Place(Label1, "Принадлежност №", Num, 20, 0);
    BindField(Num, "Prin_N");
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbIme, "Наименование:", Ime, "Ime", 2);
    PlaceKartField(*this, lbOpis, "Описание", Opis, "Opis", 3);
    PlaceKartField(*this, lbFabr_N, "Фабр. №", Fabr_N, "Fabr_N", 4, 0, true);
    PlaceKartField(*this, lbStoinost, "Стойност", Stoinost, "Stoinost", 4, 1, true);
}

void TFmKart_DA_prinadl::FormCreate() {
    TFmKart::FormCreate();
    // Only this asset's accessories.
    CDSKart.OnFilterRecord = [this](data::DataSet& ds) {
        return ds.FieldByName("INV_ID").AsString() == invN_;
    };
    CDSKart.SetFiltered(true);
    CDSKart.First();
}

void TFmKart_DA_prinadl::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage("Направете запис или отказ!");
        return;
    }
    data::DataSet& ds = Rows();
    std::vector<std::pair<int, data::Value>> remembered;
    if (!ds.IsEmpty())
        for (int i = 2; i < ds.FieldCount(); ++i)
            remembered.emplace_back(i, ds.Fields(i).AsValue());
    const std::string number = NextAccessoryNumber(invN_);
    Fl = true;
    KartState = 1;
    plFind.SetEnabled(false);
    btnEdit.SetEnabled(false);
    btnDel.SetEnabled(false);
    ds.Append();
    ds.FieldByName("INV_ID").SetAsString(invN_);
    ds.FieldByName("Prin_N").SetAsString(number);
    for (const auto& [index, value] : remembered)
        ds.Fields(index).SetValue(value);
    catalogs::SetFormReadOnlyByTag(*this, false);
    Num.SetReadOnly(false);
    LoadFields();
    if (Num.CanFocus())
        Num.SetFocus();
}

void TFmKart_DA_prinadl::NumExit() {
    if (Num.ReadOnly() || !HasRows() || KartState != 1)
        return;
    const std::string code = core::Trim(Num.Text());
    if (code.empty())
        return;
    std::string res;
    if (common::ServerSqlFields(
            "SELECT Prin_N FROM DBKart.DA_Prinadlej WHERE INV_ID = :a AND Prin_N = :n",
            {{"a", data::Value(invN_)}, {"n", data::Value(code)}}, "Prin_N", res) &&
        !res.empty()) {
        ui::ShowPlainMessage("Съществуващ код");
        if (Num.CanFocus())
            Num.SetFocus();
    }
}

void TFmKart_DA_prinadl::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    const std::string chosen = PickFromRows(
        {"SELECT Prin_N, Ime FROM DBKart.DA_Prinadlej WHERE INV_ID = :a ORDER BY Prin_N",
         {{"a", data::Value(invN_)}},
         "Prin_N",
         "Ime",
         Caption(),
         "Принадлежност №#100@Наименование#300",
         420,
         350,
         4,
         901,
         773},
        edFind.Text());
    if (chosen.empty())
        return;
    Rows().Locate("INV_ID;Prin_N", {data::Value(invN_), data::Value(chosen)});
    LoadFields();
}

} // namespace assets
