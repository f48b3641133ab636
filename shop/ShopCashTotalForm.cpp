// The window the transfer between shops and the shop's sales report share.
#include "shop/ShopCashTotalForm.h"

#include <algorithm>
#include <utility>

#include "common/ClientSession.h"
#include "common/VatPeriods.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/RowLayout.h"
#include "shop/DeliveryRowAmounts.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopWindowParts.h"
#include "shop/posting/ShopAnalytics.h"

namespace shop {

// Runs a document window that works either with rows or with a single typed total. ShowLayout
// picks the mode from the firm's shop accounts and resets the figures. In total-only mode
// Edit10Exit fetches the balances and Edit5Exit takes the total, and both pass through ShowPanel,
// which recomputes the averages and sums. CheckTotalFields then validates the header fields and
// the total or the rows.
ShopCashTotalForm::ShopCashTotalForm(ui::Component* owner, const std::string& name, int ned,
                                     std::string registerTable)
    : ShopDocumentFrame(owner, name, ned, std::move(registerTable)) {
    BuildPanel();
}

void ShopCashTotalForm::BuildPanel() {
    ui::RowLayout panel(Panel1, 28);
    const std::pair<ui::Label*, ui::Label*> lines[] = {
        {&Label30, &Label10}, {&Label31, &Label11}, {&Label32, &Label14}, {&Label33, &Label19},
        {&Label34, &Label23}, {&Label35, &Label24}, {&Label36, &Label25}};
    const char* const captions[] = {"Обща сума в магазина:", "Обща сума за надценки:",
                                    "Обща сума за ДДС:",     "Среден  процент надценки:",
                                    "Среден  процент ДДС:",  "Сума за надценки:",
                                    "Сума за ДДС:"};
    // The label pairs and captions are matched by index, so the two arrays must keep the same
    // order and length.
    for (int i = 0; i < 7; ++i)
        panel.Place(*lines[i].first, captions[i], {{lines[i].second, 14}}, i);
    panel.SizeToFit(Panel1);
    // Stays hidden until ShowLayout finds the total-only mode.
    Panel1.SetVisible(false);
}

int ShopCashTotalForm::PlaceTotal(ui::RowLayout& rows, int row) {
    rows.Place(Label4, "Обща сума", Edit5, 14, row);
    return row + 1;
}

// Returns the first free row below the panel. With a control beside it, the taller of the two
// decides how many rows are taken.
int ShopCashTotalForm::PlacePanel(ui::RowLayout& rows, int row, ui::Control* beside) {
    int panelRows = rows.RowsFor(Panel1.Height());
    if (beside == nullptr) {
        rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, row, 0, panelRows);
    } else {
        panelRows = std::max(panelRows, rows.RowsFor(beside->Height()));
        rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}, {beside, ui::RowLayout::kOwnSize}}, row,
                       0, panelRows);
    }
    return row + panelRows;
}

void ShopCashTotalForm::BindTotalEvents() {
    BindCatalogueField(Edit8, Label17, ShopCatalogue::Shop);
    BindCatalogueField(Edit10, Label18, ShopCatalogue::Mol);
    BindCatalogueField(Edit1, Label16, ShopCatalogue::Mol);
    Edit10.OnExit = [this](ui::Component&) { Edit10Exit(); };
    // Marks the balances as outdated, so leaving the field unchanged does not fetch them again.
    Edit10.OnChange = [this](ui::Component&) { molChanged_ = true; };
    Edit5.OnExit = [this](ui::Component&) { Edit5Exit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void ShopCashTotalForm::ShowLayout() {
    FormShow();
    const auto accounts = ReadShopAccountsOfFirm();
    // When the accounts cannot be read, the window falls back to the layout with rows.
    totalOnly_ = accounts && accounts->MagSmetkaVID == 4;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &DBGrid1, &Label20, &DBEdit1, &DBEdit2, &BitBtn3, &BitBtn5, &BitBtn4})
        c->SetVisible(!totalOnly_);
    Panel1.SetVisible(totalOnly_);
    Edit5.SetText("");
    total_ = shopTotal_ = markupTotal_ = vatTotal_ = 0;
    // Lets the first exit from Edit10 fetch, even if the field's text was not changed since the
    // window opened.
    molChanged_ = true;
    ShowPanel();
}

// Works from the four stored figures, not from the fields, so it has to be called after any of
// them changes.
void ShopCashTotalForm::ShowPanel() {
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

void ShopCashTotalForm::Edit10Exit() {
    // A value that fails the catalogue check fetches nothing, and the panel keeps its earlier
    // figures.
    if (!CheckCatalogueField(Edit10, Label18, ShopCatalogue::Mol))
        return;
    const std::string mol = core::Trim(Edit10.Text());
    if (!totalOnly_ || mol.empty() || !molChanged_)
        return;
    // Without an accounting date the balances are asked for with a default DateTime.
    const ShopBalanceFigures f = FetchShopBalances(AccountingDate().value_or(core::DateTime()),
                                                   ResolveShopAnalytics(4, "", mol, ""));
    // The figures keep the sign of the balances; ComputeTotalOnlyPanel takes the magnitudes of
    // markup and VAT.
    shopTotal_ = f.ShopValue;
    markupTotal_ = f.MarkupValue;
    vatTotal_ = f.VatValue;
    // Cleared only after the fetch, so the early returns above leave the mark standing.
    molChanged_ = false;
    ShowPanel();
}

void ShopCashTotalForm::Edit5Exit() {
    const std::string text = core::Trim(Edit5.Text());
    if (text.empty())
        return;
    if (!IsNumberText(text)) {
        // Zeroed and shown before the message, so the panel does not keep sums of the previous
        // total beside an invalid text.
        total_ = 0;
        ShowPanel();
        Refuse("Полето е числово!", Edit5);
        return;
    }
    const common::ClientSession& s = common::CurrentSession();
    total_ = RoundTo(core::ParseAmount(text), MaskDecimals(s.AmountMask));
    // The field is rewritten from the rounded number, so it shows the value the sums are computed
    // from: with 2 decimals, 12.5 becomes 12.50.
    Edit5.SetText(PlainNumber(total_, MaskDecimals(s.AmountMask)));
    ShowPanel();
}

void ShopCashTotalForm::BitBtn3Click() {
    EditRow(false);
}

void ShopCashTotalForm::BitBtn4Click() {
    // The totals are refreshed even when there was no row to delete.
    if (!Rows().IsEmpty())
        Rows().Delete();
    ShowTotals();
}

// Stops at the first failure, with the focus target passed to Refuse. The date check has to stay
// first, because the VAT period check further down dereferences AccountingDate() without testing
// it.
bool ShopCashTotalForm::CheckTotalFields(std::initializer_list<ui::Edit*> fields) {
    if (const auto refusal = documents::CheckAccountingDate(MaskEdit2.Text()); !refusal.empty())
        return Refuse(refusal, MaskEdit2);
    for (ui::Edit* e : fields)
        if (core::Trim(e->Text()).empty())
            return Refuse("Има непопълнени полета!", *e);
    if (!IsNumberText(Edit5.Text()))
        return Refuse("Полето е числово!", Edit5);
    // Tests the stored total, not the text, so it depends on Edit5Exit having taken the typed
    // value.
    if (totalOnly_ && total_ <= 0)
        return Refuse("Сумата трябва да е по-голяма от 0!", Edit5);
    if (!NumberIsFree())
        return Refuse(numberTaken_, Edit2);
    // Inside the VAT window the date must lie in a VAT period.
    if (RowsCarryVat() && common::FindVatPeriod(*AccountingDate()) == -999)
        return Refuse("Въведената счетоводна дата не попада в никой счетоводен период!", MaskEdit2);
    // Only the layout with rows needs any; in total-only mode the typed total stands in their
    // place.
    if (!totalOnly_ && Rows().IsEmpty())
        return Refuse("Няма въведени редове!", BitBtn3);
    return true;
}

} // namespace shop
