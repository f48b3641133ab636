// The return from a shop to a warehouse: its header, its rows and its save.
#include "shop/TMag_BackForm.h"

#include <memory>

#include "common/ClientSession.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "shop/ShopGridRows.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopWindowParts.h"
#include "shop/TMag_BackFormRed.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopReturnPosting.h"
#include "shop/posting/ShopReturnRowViews.h"

namespace shop {

namespace {

namespace rr = return_rows;

ReturnRowValues ReturnRowOf(data::MemTable& t) {
    ReturnRowValues r;
    ReadGridRow(t, r);
    r.ShopAn = ReadShopLevels(t);
    return r;
}

void WriteReturnRow(data::MemTable& t, const ReturnRowValues& r) {
    WriteGridRow(t, r);
    WriteShopLevels(t, r.ShopAn);
}

// A negated amount as a plain number text.
std::string Negated(double v) {
    return core::DotFloatToStr(v == 0 ? 0 : -v);
}

} // namespace

TMag_BackForm::TMag_BackForm(ui::Component* owner)
    : ShopDocumentFrame(owner, "Mag_BackForm", kReturnNed, kReturnRegister) {
    SetCaption("Документ за доставка в магазин");
    givingWarehouse_ = &Edit3;
    numberTaken_ = kReturnNumberTaken;
    BuildControls();
    BindEvents();
}

void TMag_BackForm::BuildControls() {
    matOrStok.Items().SetText("Стокa\nГотова продукция");
    matOrStok.SetItemIndex(0);
    matOrStok.SetColumns(2);
    PlaceParty(GroupBox1, "Предал", {&Label5, "Магазин", &Edit3, &Label15},
               {&Label6, "МОЛ", &Edit1, &Label16});
    PlaceParty(GroupBox2, "Получил", {&Label7, "Склад", &Edit8, &Label17},
               {&Label8, "МОЛ", &Edit10, &Label18});

    ui::RowLayout rows(*this);
    int row = PlaceHeader(rows);
    row = PlaceParties(rows, row, GroupBox1, GroupBox2);
    rows.PlaceFree({{&matOrStok, 40}}, row++);
    PlaceRowsAndButtons(rows, row);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void TMag_BackForm::BindEvents() {
    BindCatalogueField(Edit3, Label15, ShopCatalogue::Shop);
    BindCatalogueField(Edit1, Label16, ShopCatalogue::Mol);
    BindCatalogueField(Edit8, Label17, ShopCatalogue::Warehouse);
    BindCatalogueField(Edit10, Label18, ShopCatalogue::Mol);
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn5.OnClick = [this](ui::Component&) { BitBtn5Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    DBGrid1.OnDblClick = [this](ui::Component&) { BitBtn5Click(); };
    OnShow = [this](ui::Component&) {
        FormShow();
        ShowColumns();
    };
}

void TMag_BackForm::ShowColumns() {
    const common::ClientSession& s = common::CurrentSession();
    DBGrid1.SetColumns({{"MatNo", "№"},
                        {"MatDesc", "Наименование на материала"},
                        {"Mesure", "Мярка"},
                        MaskedColumn("Price", "Цена", s.PriceMask),
                        MaskedColumn("Amount", "Количество", s.QuantityMask),
                        MaskedColumn("Sklad_st", "Склад.стойност", s.AmountMask)});
}

void TMag_BackForm::EditRow(bool correction) {
    if (core::Trim(Edit3.Text()).empty()) {
        ui::ShowMessageDialog(correction ? "Не е попълнено поле \"Склад\" !"
                                         : "Има непопълнени полета!",
                              ui::mtError, kShopCaption, {ui::mbOK});
        SetActiveControl(&Edit3);
        return;
    }
    data::MemTable& t = Rows();
    if (correction && t.IsEmpty())
        return;
    const auto accounts = ReadShopAccountsOfFirm();
    ReturnRowContext context;
    context.KindText = matOrStok.ItemIndex() == 1 ? "Готова продукция" : "Стокa";
    context.Warehouse = core::Trim(Edit8.Text());
    context.Shop = core::Trim(Edit3.Text());
    context.ShopMol = core::Trim(Edit1.Text());
    context.Layout = accounts ? accounts->MagSmetkaVID : 1;
    context.AccountingDate = AccountingDate().value_or(core::DateTime());
    auto dialog = ui::MakeForm<TMag_BackFormRed>(context);
    if (correction)
        dialog->Load(ReturnRowOf(t));
    if (dialog->ShowModal() != ui::mrOk)
        return;
    if (correction)
        t.Edit();
    else
        t.Append();
    WriteReturnRow(t, dialog->Row());
    t.Post();
    ShowTotals();
}

void TMag_BackForm::BitBtn3Click() {
    EditRow(false);
}

void TMag_BackForm::BitBtn5Click() {
    EditRow(true);
}

void TMag_BackForm::BitBtn4Click() {
    if (!Rows().IsEmpty())
        Rows().Delete();
    ShowTotals();
}

bool TMag_BackForm::CheckSaveFields() {
    if (const auto refusal = documents::CheckAccountingDate(MaskEdit2.Text()); !refusal.empty())
        return Refuse(refusal, MaskEdit2);
    for (ui::Edit* e : {&Edit3, &Edit1, &Edit8, &Edit10})
        if (core::Trim(e->Text()).empty())
            return Refuse("Има непопълнени полета!", *e);
    if (Rows().IsEmpty())
        return Refuse("Няма въведени редове!", BitBtn3);
    if (!NumberIsFree())
        return Refuse(kReturnNumberTaken + core::Trim(Edit2.Text()), Edit2);
    return true;
}

void TMag_BackForm::AppendRecords(data::MemTable& records, const ShopAccounts& accounts) {
    std::int64_t no = 1;
    const std::string shopCode = core::Trim(Edit3.Text()), mol = core::Trim(Edit1.Text());
    const bool products = matOrStok.ItemIndex() == 1;
    rr::HeadWriter h;
    h.SetSchDate(core::Trim(MaskEdit2.Text()))
        .SetNDoc(core::Trim(Edit2.Text()))
        .SetDocDate(core::Trim(MaskEdit1.Text()))
        .SetMag(shopCode)
        .SetMagName(Label15.Caption())
        .SetSkld(core::Trim(Edit8.Text()))
        .SetSkldName(Label17.Caption())
        .SetMatKind(products ? "1" : "0")
        .SetMatKindText(products ? "Готова продукция" : "Стокa")
        .SetMol(mol)
        .SetMolName(Label16.Caption())
        .SetMolPol(core::Trim(Edit10.Text()))
        .SetMolPolName(Label18.Caption());
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    data::MemTable& t = Rows();
    for (t.First(); !t.Eof(); t.Next()) {
        const ReturnRowValues r = ReturnRowOf(t);
        const ShopLevels levels =
            ResolveShopAnalytics(accounts.MagSmetkaVID, shopCode, mol, r.MatNo);
        rr::LineWriter l;
        data::RowAccount stock;
        stock.Sm = r.Smetka;
        stock.An = r.An;
        l.SetMatNo(r.MatNo)
            .SetMatDesc(r.MatDesc)
            .SetMesure(r.Mesure)
            .SetMagSmetkaPath(AccountPath(accounts.MagSmetka, levels))
            .SetAmountText(Negated(r.Amount))
            .SetSaleValueText(Negated(r.Value))
            .SetSmetkaPath(stock)
            .SetSklad_stText(Negated(r.Sklad_st))
            .SetNadcSmetkaPath(AccountPath(accounts.NadcSmetka, levels))
            .SetNadcenkaText(Negated(r.Nadcenka))
            .SetDDSSmetkaPath(AccountPath(accounts.DDSSmetka, levels))
            .SetDDSText(Negated(r.DDS))
            .SetRegDDS(r.RegDDS ? "Регистрирана" : "Нерегистрирана");
        records.AppendRecord({no++, l.TipRec(), l.Sud()});
    }
}

} // namespace shop
