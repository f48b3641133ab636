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

// A return row is a delivery row plus the shop's analytic levels, so it is read in two steps.
// EditRow uses this to reopen a row for correction and AppendRecords to send the rows, so a field
// missed here is missing from both.
ReturnRowValues ReturnRowOf(data::MemTable& t) {
    ReturnRowValues r;
    ReadGridRow(t, r);
    r.ShopAn = ReadShopLevels(t);
    return r;
}

// The counterpart of ReturnRowOf: both have to cover the same two parts, or the levels resolved in
// the editor would not reach the grid and the save.
void WriteReturnRow(data::MemTable& t, const ReturnRowValues& r) {
    WriteGridRow(t, r);
    WriteShopLevels(t, r.ShopAn);
}

} // namespace

// The shop is the first party (Edit3, its MOL in Edit1) and the warehouse the second (Edit8 and
// Edit10), the reverse of the delivery form. The columns are set on show, after FormShow, so that
// they take the masks of the session current at that moment.
TMag_BackForm::TMag_BackForm(ui::Component* owner)
    : ShopGoodsMoveForm(owner, "Mag_BackForm", kReturnNed, kReturnRegister,
                        {"Магазин", ShopCatalogue::Shop, "Склад", ShopCatalogue::Warehouse}) {
    SetCaption("Документ за доставка в магазин");
    numberTaken_ = kReturnNumberTaken;
    BuildMoveControls();
    BindMoveEvents();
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

// Adds a row, or with correction reopens the current one. The shop has to be filled in first,
// because the editor resolves its balances from the shop's code. A correction with no rows ends
// silently.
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
    context.KindText = MatKindText();
    context.Warehouse = core::Trim(Edit8.Text());
    context.Shop = core::Trim(Edit3.Text());
    context.ShopMol = core::Trim(Edit1.Text());
    // Without settings for the firm the layout falls back to 1, the editor's own default. A value
    // of 4 switches the editor to its total-only layout.
    context.Layout = accounts ? accounts->MagSmetkaVID : 1;
    context.AccountingDate = AccountingDate().value_or(core::DateTime());
    auto dialog = ui::MakeForm<TMag_BackFormRed>(context);
    if (correction)
        dialog->Load(ReturnRowOf(t));
    // The lambda holds the dialog by reference, so it may run only while this method is still
    // active.
    PostEditedRow(*dialog, correction,
                  [&dialog](data::MemTable& row) { WriteReturnRow(row, dialog->Row()); });
}

// Stops at the first failed check and hands Refuse the control concerned, so the user gets one
// message at a time. AppendRecords reads the same fields without checking them again.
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
    // The header takes number 1 and leaves the counter at 2 for the first stock line.
    std::int64_t no = 1;
    const std::string shopCode = core::Trim(Edit3.Text()), mol = core::Trim(Edit1.Text());
    rr::HeadWriter h;
    h.SetSchDate(core::Trim(MaskEdit2.Text()))
        .SetNDoc(core::Trim(Edit2.Text()))
        .SetDocDate(core::Trim(MaskEdit1.Text()))
        .SetMag(shopCode)
        .SetMagName(Label15.Caption())
        .SetSkld(core::Trim(Edit8.Text()))
        .SetSkldName(Label17.Caption())
        .SetMatKind(Products() ? "1" : "0")
        .SetMatKindText(MatKindText())
        .SetMol(mol)
        .SetMolName(Label16.Caption())
        .SetMolPol(core::Trim(Edit10.Text()))
        .SetMolPolName(Label18.Caption());
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    AppendStockLines<rr::LineWriter>(records, no, Rows(), &ReturnRowOf, rr::kLine, accounts,
                                     shopCode, mol, true);
}

} // namespace shop
