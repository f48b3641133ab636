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

void WriteTransferRow(data::MemTable& t, const TransferRowValues& r) {
    WriteGridRow(t, r, false);
    WriteShopLevels(t, r.ShopAn);
}

std::string Plain(double v) {
    return core::DotFloatToStr(v);
}

} // namespace

TMag_PREMForm::TMag_PREMForm(ui::Component* owner)
    : ShopDocumentFrame(owner, "Mag_PREMForm", kTransferNed, kTransferRegister) {
    SetCaption("Преместване");
    closesAfterReversal_ = false;
    BuildControls();
    BindEvents();
}

void TMag_PREMForm::BuildControls() {
    PlaceParty(GroupBox1, "От магазин", {&Label5, "Магазин", &Edit8, &Label17},
               {&Label6, "МОЛ", &Edit10, &Label18});
    PlaceParty(GroupBox2, "В магазин", {&Label7, "Магазин", &Edit3, &Label27},
               {&Label8, "МОЛ", &Edit1, &Label16});
    ui::RowLayout panel(Panel1, 28);
    const std::pair<ui::Label*, ui::Label*> lines[] = {
        {&Label30, &Label10}, {&Label31, &Label11}, {&Label32, &Label14}, {&Label33, &Label19},
        {&Label34, &Label23}, {&Label35, &Label24}, {&Label36, &Label25}};
    const char* const captions[] = {"Обща сума в магазина:", "Обща сума за надценки:",
                                    "Обща сума за ДДС:",     "Среден  процент надценки:",
                                    "Среден  процент ДДС:",  "Сума за надценки:",
                                    "Сума за ДДС:"};
    for (int i = 0; i < 7; ++i)
        panel.Place(*lines[i].first, captions[i], {{lines[i].second, 14}}, i);
    panel.SizeToFit(Panel1);
    Panel1.SetVisible(false);

    ui::RowLayout rows(*this);
    int row = PlaceHeader(rows);
    row = PlaceParties(rows, row, GroupBox1, GroupBox2);
    rows.Place(Label4, "Обща сума", Edit5, 14, row++);
    const int panelRows = rows.RowsFor(Panel1.Height());
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, row, 0, panelRows);
    row += panelRows;
    PlaceRowsAndButtons(rows, row);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void TMag_PREMForm::BindEvents() {
    BindCatalogueField(Edit8, Label17, ShopCatalogue::Shop);
    BindCatalogueField(Edit10, Label18, ShopCatalogue::Mol);
    BindCatalogueField(Edit3, Label27, ShopCatalogue::Shop);
    BindCatalogueField(Edit1, Label16, ShopCatalogue::Mol);
    Edit10.OnExit = [this](ui::Component&) { Edit10Exit(); };
    Edit10.OnChange = [this](ui::Component&) { molChanged_ = true; };
    Edit5.OnExit = [this](ui::Component&) { Edit5Exit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnShow = [this](ui::Component&) { ShowTransfer(); };
}

void TMag_PREMForm::ShowTransfer() {
    FormShow();
    const auto accounts = ReadShopAccountsOfFirm();
    totalOnly_ = accounts && accounts->MagSmetkaVID == 4;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &DBGrid1, &Label20, &DBEdit1, &DBEdit2, &BitBtn3, &BitBtn5, &BitBtn4})
        c->SetVisible(!totalOnly_);
    Panel1.SetVisible(totalOnly_);
    Edit5.SetText("");
    total_ = shopTotal_ = markupTotal_ = vatTotal_ = 0;
    molChanged_ = true;
    ShowPanel();
}

void TMag_PREMForm::ShowPanel() {
    const common::ClientSession& s = common::CurrentSession();
    panel_ = ComputeTotalOnlyPanel(shopTotal_, markupTotal_, vatTotal_, total_,
                                   MaskDecimals(s.AmountMask));
    const std::pair<ui::Label*, double> shown[] = {
        {&Label10, panel_.ShopTotal},  {&Label11, panel_.MarkupTotal},
        {&Label14, panel_.VatTotal},   {&Label19, panel_.MarkupPercent},
        {&Label23, panel_.VatPercent}, {&Label24, panel_.MarkupSum},
        {&Label25, panel_.VatSum}};
    for (auto [label, value] : shown)
        label->SetCaption(core::FormatFloat(s.AmountMask, value));
}

void TMag_PREMForm::Edit10Exit() {
    if (!CheckCatalogueField(Edit10, Label18, ShopCatalogue::Mol))
        return;
    const std::string mol = core::Trim(Edit10.Text());
    if (!totalOnly_ || mol.empty() || !molChanged_)
        return;
    const ShopBalanceFigures f = FetchShopBalances(AccountingDate().value_or(core::DateTime()),
                                                   ResolveShopAnalytics(4, "", mol, ""));
    shopTotal_ = f.ShopValue;
    markupTotal_ = f.MarkupValue;
    vatTotal_ = f.VatValue;
    molChanged_ = false;
    ShowPanel();
}

void TMag_PREMForm::Edit5Exit() {
    const std::string text = core::Trim(Edit5.Text());
    if (text.empty())
        return;
    if (!IsNumberText(text)) {
        total_ = 0;
        ShowPanel();
        Refuse("Полето е числово!", Edit5);
        return;
    }
    const common::ClientSession& s = common::CurrentSession();
    total_ = RoundTo(core::ParseAmount(text), MaskDecimals(s.AmountMask));
    Edit5.SetText(PlainNumber(total_, MaskDecimals(s.AmountMask)));
    ShowPanel();
}

void TMag_PREMForm::BitBtn3Click() {
    const auto accounts = ReadShopAccountsOfFirm();
    TransferRowContext context;
    context.Shop = core::Trim(Edit8.Text());
    context.Mol = core::Trim(Edit10.Text());
    context.ShopPol = core::Trim(Edit3.Text());
    context.MolPol = core::Trim(Edit1.Text());
    context.Layout = accounts ? accounts->MagSmetkaVID : 1;
    context.AccountingDate = AccountingDate().value_or(core::DateTime());
    auto dialog = ui::MakeForm<TMag_PremRed>(context);
    if (dialog->ShowModal() != ui::mrOk)
        return;
    data::MemTable& t = Rows();
    t.Append();
    WriteTransferRow(t, dialog->Row());
    t.Post();
    ShowTotals();
}

void TMag_PREMForm::BitBtn4Click() {
    if (!Rows().IsEmpty())
        Rows().Delete();
    ShowTotals();
}

bool TMag_PREMForm::CheckSaveFields() {
    if (const auto refusal = documents::CheckAccountingDate(MaskEdit2.Text()); !refusal.empty())
        return Refuse(refusal, MaskEdit2);
    // The receiving shop is required too: a transfer into no shop cannot be posted.
    for (ui::Edit* e : {&Edit1, &Edit8, &Edit10, &Edit5, &Edit3})
        if (core::Trim(e->Text()).empty())
            return Refuse("Има непопълнени полета!", *e);
    if (!IsNumberText(Edit5.Text()))
        return Refuse("Полето е числово!", Edit5);
    if (totalOnly_ && total_ <= 0)
        return Refuse("Сумата трябва да е по-голяма от 0!", Edit5);
    if (!NumberIsFree())
        return Refuse(numberTaken_, Edit2);
    // Inside the VAT window the date must lie in a VAT period, as for the sales report.
    if (RowsCarryVat() && common::FindVatPeriod(*AccountingDate()) == -999)
        return Refuse("Въведената счетоводна дата не попада в никой счетоводен период!", MaskEdit2);
    if (!totalOnly_ && Rows().IsEmpty())
        return Refuse("Няма въведени редове!", BitBtn3);
    return true;
}

void TMag_PREMForm::AppendRecords(data::MemTable& records, const ShopAccounts& accounts) {
    std::int64_t no = 1;
    const std::string reg = RowsCarryVat() ? "Регистрирана" : "Нерегистрирана";
    tr::HeadWriter h;
    h.SetSchDate(core::Trim(MaskEdit2.Text()))
        .SetNDoc(core::Trim(Edit2.Text()))
        .SetDocDate(core::Trim(MaskEdit1.Text()))
        .SetMag(core::Trim(Edit8.Text()))
        .SetMagName(Label17.Caption())
        .SetMol(core::Trim(Edit10.Text()))
        .SetMolName(Label18.Caption())
        .SetMolPol(core::Trim(Edit1.Text()))
        .SetMolPolName(Label16.Caption())
        .SetMagPol(core::Trim(Edit3.Text()))
        .SetMagPolName(Label27.Caption())
        .SetLabel10Text(Plain(panel_.ShopTotal))
        .SetLabel11Text(Plain(panel_.MarkupTotal))
        .SetLabel14Text(Plain(panel_.VatTotal))
        .SetLabel19Text(Plain(panel_.MarkupPercent))
        .SetLabel23Text(Plain(panel_.VatPercent))
        .SetLabel24Text(Plain(panel_.MarkupSum))
        .SetLabel25Text(Plain(panel_.VatSum))
        .SetRealSumText(Plain(total_));
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    if (totalOnly_) {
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
