// The delivery into a shop: its header, its rows and its save.
#include "shop/TMag_DostForm.h"

#include <memory>

#include "common/ServerAccess.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/Amount.h"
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
#include "shop/TMag_DostFormRed.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopDeliveryPosting.h"
#include "shop/posting/ShopDeliveryRowViews.h"

namespace shop {

namespace {

namespace dr = delivery_rows;

// Wraps ReadGridRow, which fills an existing row, into a function returning one, the form in which
// AppendStockLines takes its row reader.
DeliveryRowValues GridRowOf(data::MemTable& t) {
    DeliveryRowValues r;
    ReadGridRow(t, r);
    return r;
}

} // namespace

// The giving side is the first group and the receiving shop the second. The first group is
// captioned as a warehouse, but Edit5Exit changes it when the goods come from another shop.
TMag_DostForm::TMag_DostForm(ui::Component* owner)
    : ShopGoodsMoveForm(owner, "Mag_DostForm", kDeliveryNed, kDeliveryRegister,
                        {"Склад", ShopCatalogue::Warehouse, "Магазин", ShopCatalogue::Shop}) {
    SetCaption("Документ за доставка в магазин");
    BuildControls();
    BindEvents();
}

void TMag_DostForm::BuildControls() {
    // The callback adds the source line to the shared layout and returns the next free row, so the
    // controls placed after it do not overlap it.
    BuildMoveControls([this](ui::RowLayout& rows, int row) {
        rows.Place(Label4, "Източник", {{&Edit5, 6}, {&Label14, 40}}, row);
        return row + 1;
    });
    // The source is typed before the two groups.
    ui::ArrangeTabOrder({&Edit5, &GroupBox1, &GroupBox2, &matOrStok});
}

// Edit3's handler is assigned after BindMoveEvents so that it is the one that stays. Which
// catalogue Edit3 is checked against depends on the source code, and it is read at each exit, not
// once at binding.
void TMag_DostForm::BindEvents() {
    BindCatalogueField(Edit5, Label14, ShopCatalogue::SourceCode);
    BindMoveEvents();
    Edit5.OnExit = [this](ui::Component&) { Edit5Exit(); };
    Edit3.OnExit = [this](ui::Component&) {
        CheckCatalogueField(Edit3, Label15,
                            core::Trim(Edit5.Text()) == "2" ? ShopCatalogue::Shop
                                                            : ShopCatalogue::Warehouse);
    };
}

// An empty or unknown source stops here. Codes "1" and "2" rename the giving side, while another
// code found in the catalogue keeps the caption and still moves on; CheckSaveFields is what
// refuses it.
void TMag_DostForm::Edit5Exit() {
    if (!CheckCatalogueField(Edit5, Label14, ShopCatalogue::SourceCode) ||
        core::Trim(Edit5.Text()).empty())
        return;
    const std::string code = core::Trim(Edit5.Text());
    if (code == "1" || code == "2")
        Label5.SetCaption(code == "1" ? "Склад" : "Магазин");
    SetActiveControl(&Edit3);
}

// The giving side is needed before a row can be edited, because the editor looks up the material's
// stock and posting account there. A correction loads the current grid row into the dialog first;
// a new row opens empty.
void TMag_DostForm::EditRow(bool correction) {
    if (core::Trim(Edit3.Text()).empty()) {
        Refuse("Не е попълнено поле \"Склад\" !", Edit3);
        return;
    }
    data::MemTable& t = Rows();
    if (correction && t.IsEmpty())
        return;
    DeliveryRowContext context;
    // The kind decides in the editor which catalogue and which stock a code is looked up in, so it
    // is fixed when the dialog is created.
    context.MatKind = Products() ? 1 : 0;
    context.KindText = MatKindText();
    context.Warehouse = core::Trim(Edit3.Text());
    context.AccountingDate = AccountingDate().value_or(core::DateTime());
    auto dialog = ui::MakeForm<TMag_DostFormRed>(context);
    if (correction)
        dialog->Load(GridRowOf(t));
    PostEditedRow(*dialog, correction,
                  [&dialog](data::MemTable& row) { WriteGridRow(row, dialog->Row()); });
}

// The checks run from the cheapest field test to the number, and the first failure ends the save.
bool TMag_DostForm::CheckSaveFields() {
    if (const auto refusal = documents::CheckAccountingDate(MaskEdit2.Text()); !refusal.empty())
        return Refuse(refusal, MaskEdit2);
    for (ui::Edit* e : {&Edit3, &Edit1, &Edit8, &Edit10, &Edit5})
        if (core::Trim(e->Text()).empty())
            return Refuse("Има непопълнени полета!", *e);
    if (Rows().IsEmpty())
        return Refuse("Няма въведени редове!", BitBtn3);
    // AppendRecords treats every code other than "2" as a warehouse, so it relies on this check
    // having let through only "1" and "2".
    const std::string source = core::Trim(Edit5.Text());
    if (source != "1" && source != "2")
        return Refuse("Непознат код на приход в магазина!", Edit5);
    if (!NumberIsFree())
        return Refuse(kNumberTaken, Edit2);
    return true;
}

// Here the shop and its MOL are the receiving side, Edit8 and Edit10; the return form takes them
// from Edit3 and Edit1. The header is record 1 and the stock lines follow from 2.
void TMag_DostForm::AppendRecords(data::MemTable& records, const ShopAccounts& accounts) {
    std::int64_t no = 1;
    const std::string shopCode = core::Trim(Edit8.Text()), mol = core::Trim(Edit10.Text());
    dr::HeadWriter h;
    h.SetSchDate(core::Trim(MaskEdit2.Text()))
        .SetNDoc(core::Trim(Edit2.Text()))
        .SetDocDate(core::Trim(MaskEdit1.Text()))
        .SetKodMag(core::Trim(Edit5.Text()))
        .SetKodMagName(Label14.Caption())
        .SetSkld(core::Trim(Edit3.Text()))
        .SetSkldName(Label15.Caption())
        .SetMagSkld(shopCode)
        .SetMagSkldName(Label17.Caption())
        .SetMatKind(Products() ? "1" : "0")
        .SetMatKindText(MatKindText())
        .SetMol(core::Trim(Edit1.Text()))
        .SetMolName(Label16.Caption())
        .SetMolPol(mol)
        .SetMolPolName(Label18.Caption());
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    // One source code applies to the whole document, so all its lines are written with the same
    // line kind.
    const bool fromShop = core::Trim(Edit5.Text()) == "2";
    AppendStockLines<dr::LineWriter>(records, no, Rows(), &GridRowOf,
                                     fromShop ? dr::kFromShop : dr::kFromWarehouse, accounts,
                                     shopCode, mol, false);
}

} // namespace shop
