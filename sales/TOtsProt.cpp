// The consignment protocol with discounts.
#include "sales/TOtsProt.h"

#include <initializer_list>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/LineKindMenu.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TFmtext.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/ProformaHooks.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRowViews.h"

namespace sales {

namespace ots_prot {
namespace {

// The marker of the per-customer-and-goods-group scheme: negative, and not zero.
constexpr double kGoodsGroupsMarker = -1e-11;

} // namespace
} // namespace ots_prot

// Every handler is bound here to a lambda that holds this window, so a handler method renamed or
// split must be changed here too. The four scheme buttons share one double-click handler, which
// gets the button as its argument.
TOtsProt::TOtsProt(ui::Component* owner) : ProtocolWindow(owner, "OtsProt", kProtocolNed) {
    BuildControls();
    OtsZaDocument.OnClick = [this](ui::Component&) { OtsZaDocumentClick(); };
    OtsPoPos.OnClick = [this](ui::Component&) { OtsPoPosClick(); };
    OtsPoKlient.OnClick = [this](ui::Component&) { OtsPoKlientClick(); };
    PoStoki.OnClick = [this](ui::Component&) { PoStokiClick(); };
    for (ui::RadioButton* r : {&OtsZaDocument, &OtsPoPos, &OtsPoKlient, &PoStoki})
        r->OnDblClick = [this](ui::Component& s) { OtsPoKlientDblClick(s); };
    KlOts.OnExit = [this](ui::Component&) { KlOtsExit(); };
    PrevB.OnClick = [this](ui::Component&) { PrevBClick(); };
    NextB.OnClick = [this](ui::Component&) { NextBClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    Pozaiavka.OnClick = [this](ui::Component&) { PozaiavkaClick(); };
}

TOtsProt::~TOtsProt() = default;

void TOtsProt::BuildControls() {
    SetCaption("Протокол за консигнация");
    SetBounds(1, 1, 790, 640);
    DBGrid1.SetColumns({{"Skld", "Склад", 40},
                        {"Mat_Usl", "Код", 70},
                        {"Text", "Наименование", 150},
                        {"Mrka1T", "Мярка", 40},
                        {"Kol1", "Количество", 60},
                        {"Mrka2T", "Мярка2", 40},
                        {"Kol2", "Кол.2", 50},
                        {"EdCena", "Ед. цена", 60},
                        {"OtsGrp", "Отс.гр", 40},
                        {"OtsSumPrc", "% / Сума", 50},
                        {"OtsStoinost", "Отс.Ст-ст", 60},
                        {"Suma", "Стойност без ДДС", 70},
                        {"DDS", "ДДС", 50},
                        {"SumaDDS", "Стойност с ДДС", 70}});
    OtstupkiGB.SetCaption(" Отстъпки ");
    OtstupkiGB.SetBounds(4, 496, 782, 92);
    const struct {
        ui::RadioButton& R;
        const char* Text;
        int Top;
    } schemes[] = {{OtsZaDocument, "Отстъпка за целия документ", 16},
                   {OtsPoPos, "Отстъпка по позиции", 34},
                   {OtsPoKlient, "Отстъпка по клиенти", 52},
                   {PoStoki, "Отстъпки по клиенти и групи стоки", 70}};
    for (const auto& s : schemes) {
        s.R.SetCaption(s.Text);
        s.R.SetBounds(8, s.Top, 250, 17);
    }
    KlOtsL.SetCaption("За Текущият клиент");
    KlOtsL.SetBounds(270, 54, 120, 16);
    KlOts.SetBounds(392, 50, 50, 22);
    KlOts.SetText("0");
    PrcL.SetCaption("%");
    PrcL.SetBounds(446, 54, 12, 16);
    GrL.SetCaption("Гр.Отстъпки");
    GrL.SetBounds(470, 14, 80, 16);
    GrEdit.SetBounds(470, 30, 60, 22);
    GrEdit.SetReadOnly(true);
    GrpText.SetBounds(534, 30, 240, 40);
    GrpText.SetReadOnly(true);
    PrevB.SetCaption("<<");
    PrevB.SetBounds(470, 56, 28, 22);
    NextB.SetCaption(">>");
    NextB.SetBounds(502, 56, 28, 22);
    EnableGroupBrowser(false);
    IzvlBitBtn.SetCaption("Извличане");
    IzvlBitBtn.SetBounds(4, 594, 100, 27);
    Pozaiavka.SetCaption("По заявка");
    Pozaiavka.SetBounds(110, 594, 100, 27);
    Pozaiavka.SetTag(444);
    LPoProfN.SetBounds(216, 600, 300, 16);
}

void TOtsProt::FormCreate() {
    ProtocolWindow::FormCreate();
    // With the flag down, the first consignment line of the window builds the balance table; see
    // AddConsignmentLines.
    Prot_fl = false;
    TG = ZGod = ZMes = 0;
}

// ---- Lines ---------------------------------------------------------------------------------

void TOtsProt::btnnewClick() {
    // The base handler runs first. The loop below dereferences TempCDS, so without a lines table
    // the menu is not offered at all.
    TFmCust_M::btnnewClick();
    if (!TempCDS)
        return;
    // The menu comes back after each entry, so several lines of different kinds can be added in
    // one go; the exit choice is what ends the loop.
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, false, false, true,
                                                "Продажба...", true, "", nullptr);
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            AddGoodsLines(kind);
            break;
        case common::lkFreeText:
            documents::EditFreeTextLine(protocol_rows::kText, *TempCDS, true, AccountingDate(),
                                        this);
            break;
        case common::lkConsignment:
            AddConsignmentLines();
            break;
        case common::lkExit:
            return;
        default:
            // Fixed assets and the rest: the menu again.
            break;
        }
    }
}

void TOtsProt::AddConsignmentLines() {
    // The balance table is built once per window, with the customer, year, month and currency that
    // stand in the header at that moment. The flag goes up after the fill has returned, so if the
    // hook is absent or throws, the next attempt builds the table again.
    if (!Prot_fl) {
        const auto& fill = common::RequireHook(GetProformaHooks().FillConsignmentProtocolTable,
                                               "справката за протоколи на консигнация");
        const auto parts = core::DecodeDate(AccountingDate());
        fill(core::Trim(edID.Text()), parts.year, parts.month, "", core::Trim(edValuta.Text()),
             false);
        Prot_fl = true;
        // An empty working copy of what this protocol takes from the protocols.
        std::unique_ptr<data::Table> taken;
        // The table is created for its structure and closed at once. The pointer is local to this
        // block, so later code has to open it by name.
        common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
        if (taken)
            taken->Close();
    }
    // One request serves every pass of the loop below. Header values are read here once, and Lines
    // is a plain pointer: TempCDS stays the owner and must outlive the dialogs.
    documents::ConsignmentLineRequest r;
    r.PriceList = core::Trim(edprice.Text());
    r.Currency = core::Trim(edValuta.Text());
    r.Vat = Fl_DDS;
    r.Customer = core::Trim(edID.Text());
    r.Kind = 9751;
    r.DocType = kProtocolNed;
    r.Lines = TempCDS.get();
    r.Sign = protocol_rows::kFromProtocol;
    r.Date = AccountingDate();
    // The dialog is repeated for as long as it reports an entered line. Moving to the last row in
    // between makes the next pass start from the end of the lines.
    while (EditConsignedGoodsLine(r))
        TempCDS->Last();
}

// ---- Discount scheme -----------------------------------------------------------------------

void TOtsProt::EnableGroupBrowser(bool on) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&GrL, &GrEdit, &GrpText, &PrevB, &NextB})
        c->SetEnabled(on);
}

// Discount carries the scheme in its sign. A positive value is a discount group number, a negative
// one a percentage, and zero means no document-wide discount. Group 3 in the browser gives 3,
// while a client's 5 percent gives -5 in OtsPoKlientClick. With no groups, the fields are emptied
// and Discount falls back to 0.
void TOtsProt::ShowGroupRow() {
    if (!groups_ || groups_->IsEmpty()) {
        GrEdit.Clear();
        GrpText.Clear();
        Discount = 0;
        return;
    }
    const data::Field& grp = groups_->FieldByName("GRP");
    GrEdit.SetText(grp.AsString());
    GrpText.SetText(groups_->FieldByName("Text").AsString());
    Discount = grp.IsNull() ? 0 : grp.AsFloat();
}

// The double-click handler also calls this after unchecking the button, hence the test at the top.
// The previous scheme's values are replaced when another scheme is checked.
void TOtsProt::OtsZaDocumentClick() {
    if (!OtsZaDocument.Checked())
        return;
    DiscountFlg = true;
    // The scheme by goods groups, checked before, no longer applies.
    StokDiscount = false;
    // The old rows are dropped before the query, so a failed query cannot leave the browser on
    // groups from an earlier click. A null groups_ is a normal state that ShowGroupRow and both
    // arrow buttons handle.
    groups_.reset();
    if (!common::ServerSqlTable("SELECT GRP, Text FROM DBKart.GrpOtstupki ORDER BY GRP", {}, 1,
                                groups_))
        groups_.reset();
    if (groups_)
        groups_->First();
    EnableGroupBrowser(true);
    ShowGroupRow();
}

void TOtsProt::PrevBClick() {
    if (!groups_ || groups_->IsEmpty())
        return;
    groups_->Prior();
    ShowGroupRow();
}

void TOtsProt::NextBClick() {
    if (!groups_ || groups_->IsEmpty())
        return;
    groups_->Next();
    // Stepping past the last row leaves no current row to read, so the browser goes back to the
    // last one and the fields keep showing a real group.
    if (groups_->Eof())
        groups_->Last();
    ShowGroupRow();
}

void TOtsProt::OtsPoPosClick() {
    if (!OtsPoPos.Checked())
        return;
    DiscountFlg = true;
    // The scheme by goods groups, checked before, no longer applies.
    StokDiscount = false;
    EnableGroupBrowser(false);
    // Zero drops the group or percentage of the scheme checked before, so that it does not go on
    // applying to the whole document.
    Discount = 0;
}

void TOtsProt::OtsPoKlientClick() {
    if (!OtsPoKlient.Checked())
        return;
    DiscountFlg = true;
    // The scheme by goods groups, checked before, no longer applies.
    StokDiscount = false;
    EnableGroupBrowser(false);
    std::string percent;
    if (!common::KartNoToName("FBDATA", "Klienty", "ProcentTO", core::Trim(edID.Text()), percent,
                              true)) {
        ui::ShowPlainMessage("Няма  данни за този клиент!!!");
        OtsPoKlient.SetChecked(false);
        return;
    }
    // Blank or unreadable text counts as 0 and is treated like a client without a discount. A
    // stored 7.5 puts 7.5 in the field and -7.5 in Discount.
    const double p = core::ParseAmountDef(core::Trim(percent), 0);
    if (p > 0) {
        Discount = -p;
        KlOts.SetText(core::FloatToStr(p));
        return;
    }
    if (SilentMode)
        return;
    // The scheme stays checked here, and the focus moves to the percentage field: a value typed
    // there is taken over by KlOtsExit.
    ui::ShowPlainMessage("Не е зададена отстъпка за този клиент");
    if (KlOts.Visible())
        KlOts.SetFocus();
}

// Takes a percentage typed by hand in place of the catalogue's, with the same negative sign. Zero,
// a negative number or unreadable text changes nothing, so Discount keeps its previous value.
void TOtsProt::KlOtsExit() {
    if (!OtsPoKlient.Checked())
        return;
    const double p = core::ParseAmountDef(core::Trim(KlOts.Text()), 0);
    if (!(p > 0))
        return;
    DiscountFlg = true;
    EnableGroupBrowser(false);
    Discount = -p;
}

// Unlike the other three schemes, this one also acts when unchecked, because StokDiscount and the
// marker in Discount have to be taken back together.
void TOtsProt::PoStokiClick() {
    if (PoStoki.Checked()) {
        DiscountFlg = StokDiscount = true;
        Discount = ots_prot::kGoodsGroupsMarker;
    } else {
        DiscountFlg = StokDiscount = false;
        Discount = 0;
    }
}

void TOtsProt::OtsPoKlientDblClick(ui::Component& Sender) {
    auto* r = dynamic_cast<ui::RadioButton*>(&Sender);
    if (r == nullptr)
        return;
    // Checking runs the button's click; a cleared scheme runs it too, so that the scheme that
    // keeps flags of its own clears them.
    const bool check = !r->Checked();
    // Double-clicking a checked PoStoki gives check = false: the button is cleared, then its click
    // handler is called by hand and its else branch zeroes the flags and Discount. The other three
    // handlers see an unchecked button and return.
    r->SetChecked(check);
    if (!check && r->OnClick)
        r->OnClick(*r);
}

// ---- Commands ------------------------------------------------------------------------------

void TOtsProt::IzvlBitBtnClick() {
    // An installed service takes precedence over the built-in dialog. Both get the same arguments,
    // so a change to one call belongs in the other as well.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(kProtocolNed, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(kProtocolNed, 0, 0, "", "", "");
}

} // namespace sales
