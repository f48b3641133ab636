// The transfer between shops: its header, its rows or its total, and its save.
#include "shop/TMag_PREMForm.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/VatPeriods.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "shop/DeliveryRowAmounts.h"
#include "shop/ShopGridRows.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopWindowParts.h"
#include "shop/TMag_PremRed.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopTransferPosting.h"
#include "shop/posting/ShopTransferRowViews.h"

namespace shop {

namespace {

namespace tr = transfer_rows;

// Both parts are needed: the row itself, and the shop levels in ShopAn, which AppendRecords later
// sends beside the row's own levels.
void WriteTransferRow(data::MemTable& t, const TransferRowValues& r) {
    WriteGridRow(t, r, false);
    WriteShopLevels(t, r.ShopAn);
}

std::string Plain(double v) {
    return core::DotFloatToStr(v);
}

} // namespace

// The controls are built before their events are bound. Edit3 and Label27 belong to this window
// and not to the shared form, so their catalogue lookup is bound here.
TMag_PREMForm::TMag_PREMForm(ui::Component* owner)
    : ShopCashTotalForm(owner, "Mag_PREMForm", kTransferNed, kTransferRegister) {
    SetCaption("Преместване");
    closesAfterReversal_ = false;
    BuildControls();
    BindTotalEvents();
    BindCatalogueField(Edit3, Label27, ShopCatalogue::Shop);
    OnShow = [this](ui::Component&) { ShowTransfer(); };
}

void TMag_PREMForm::BuildControls() {
    // The giving shop and MOL are Edit8 and Edit10, the receiving ones Edit3 and Edit1. EditRow,
    // the field check and the records rely on this assignment.
    PlaceParty(GroupBox1, "От магазин", {&Label5, "Магазин", &Edit8, &Label17},
               {&Label6, "МОЛ", &Edit10, &Label18});
    PlaceParty(GroupBox2, "В магазин", {&Label7, "Магазин", &Edit3, &Label27},
               {&Label8, "МОЛ", &Edit1, &Label16});
    // The receiving shop before its MOL.
    ui::ArrangeTabOrder({&Edit3, &Edit1});
    ui::RowLayout rows(*this);
    int row = PlaceHeader(rows);
    row = PlaceParties(rows, row, GroupBox1, GroupBox2);
    // PlaceTotal runs first as the argument, so the panel starts on the row it returns, below the
    // total.
    row = PlacePanel(rows, PlaceTotal(rows, row));
    PlaceRowsAndButtons(rows, row);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

// The flag is not used: each call opens an empty editor and posts its result as a new row, and a
// row already in the grid is not loaded back.
void TMag_PREMForm::EditRow(bool) {
    const auto accounts = ReadShopAccountsOfFirm();
    TransferRowContext context;
    context.Shop = core::Trim(Edit8.Text());
    context.Mol = core::Trim(Edit10.Text());
    // Both ends go to the editor, because it resolves one set of account levels for the giving
    // shop and another for the receiving one. They are read when the editor opens, so both shops
    // should be filled in before rows are entered.
    context.ShopPol = core::Trim(Edit3.Text());
    context.MolPol = core::Trim(Edit1.Text());
    // Without readable accounts the layout is 1, and a missing date becomes a default DateTime.
    context.Layout = accounts ? accounts->MagSmetkaVID : 1;
    context.AccountingDate = AccountingDate().value_or(core::DateTime());
    auto dialog = ui::MakeForm<TMag_PremRed>(context);
    // The lambda refers to the local dialog, so it may be used only during this call.
    PostEditedRow(*dialog, false,
                  [&dialog](data::MemTable& row) { WriteTransferRow(row, dialog->Row()); });
}

bool TMag_PREMForm::CheckSaveFields() {
    // The receiving shop is required too: a transfer into no shop cannot be posted.
    return CheckTotalFields({&Edit1, &Edit8, &Edit10, &Edit5, &Edit3});
}

// Writes the head as number 1, then either one total or one record for each row. The VAT mark is
// read once at the start, so the records of one document cannot disagree about it.
void TMag_PREMForm::AppendRecords(data::MemTable& records, const ShopAccounts& accounts) {
    std::int64_t no = 1;
    const std::string reg = RegDds();
    tr::HeadWriter h;
    SetHead(h);
    // The receiving shop's code and name are added here because SetHead is shared with other
    // documents and does not know Edit3.
    h.SetMagPol(core::Trim(Edit3.Text())).SetMagPolName(Label27.Caption());
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    // With the account kept by MOL there are no rows: the typed total moves from one MOL to the
    // other, with the markup and VAT from the panel. The return keeps the row loop from running as
    // well, so such a document has exactly two records.
    if (TotalOnly()) {
        tr::TotalWriter t;
        t.SetMarkupSumText(Plain(panel_.MarkupSum))
            .SetVatSumText(Plain(panel_.VatSum))
            .SetTotalText(Plain(total_))
            .SetMol(core::Trim(Edit10.Text()))
            .SetMolPol(core::Trim(Edit1.Text()))
            .SetMagSmetka(accounts.MagSmetka)
            .SetNadcSmetka(accounts.NadcSmetka)
            .SetDDSSmetka(accounts.DDSSmetka)
            .SetRegDDS(reg);
        records.AppendRecord({no++, t.TipRec(), t.Sud()});
        return;
    }
    data::MemTable& t = Rows();
    // Each line carries two sets of levels. The editor fills the row's own levels from the
    // receiving shop and MOL, and the shop levels, read here from the _60 fields, from the giving
    // ones. Swapping them would turn the direction of the transfer around. An empty table adds
    // nothing after the head.
    for (t.First(); !t.Eof(); t.Next()) {
        tr::LineWriter l;
        l.SetMatNo(t.FieldByName("MatNo").AsString())
            .SetMatDesc(t.FieldByName("MatDesc").AsString())
            .SetMesure(t.FieldByName("Mesure").AsString())
            .SetAmountText(Plain(t.FieldByName("Amount").AsFloat()))
            .SetSaleValueText(Plain(t.FieldByName("Value").AsFloat()))
            .SetNadcenkaText(Plain(t.FieldByName("Nadcenka").AsFloat()))
            .SetDDSText(Plain(t.FieldByName("DDS").AsFloat()))
            .SetSklad_stText(Plain(t.FieldByName("Sklad_st").AsFloat()))
            .SetAn1(t.FieldByName("AN1").AsString())
            .SetAn2(t.FieldByName("AN2").AsString())
            .SetAn3(t.FieldByName("AN3").AsString())
            .SetAn4(t.FieldByName("AN4").AsString())
            .SetAn5(t.FieldByName("AN5").AsString())
            .SetMagSmetka(accounts.MagSmetka)
            .SetNadcSmetka(accounts.NadcSmetka)
            .SetDDSSmetka(accounts.DDSSmetka)
            .SetGAn1(t.FieldByName("AN1_60").AsString())
            .SetGAn2(t.FieldByName("AN2_60").AsString())
            .SetGAn3(t.FieldByName("AN3_60").AsString())
            .SetGAn4(t.FieldByName("AN4_60").AsString())
            .SetGAn5(t.FieldByName("AN5_60").AsString())
            .SetRegDDS(reg);
        records.AppendRecord({no++, l.TipRec(), l.Sud()});
    }
}

} // namespace shop
