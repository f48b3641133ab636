// The print of the suppliers' balances per currency.
#include "ledger/reports/debts/TZadaljPoValuti_Frm.h"

#include <array>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "ledger/reports/ReportParameters.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/settlements/SupplierDebtsByCurrency.h"

namespace ledger {

namespace {

// Currency, amount in currency, value in leva, rate.
constexpr std::array<std::array<int, 2>, 4> kCurrencyCols{
    {{0, 300}, {302, 130}, {434, 130}, {566, 0}}};

// Uses the session's amount mask, or two decimals when the mask is empty.
std::string CurrencyAmountText(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

// Rates have a mask of their own and fall back to five decimals, because two would lose most of a
// rate such as 1.95583.
std::string RateText(double v) {
    const std::string& mask = common::CurrentSession().RateMask;
    return core::FormatFloat(mask.empty() ? "0.00000" : mask, v);
}

} // namespace

TZadaljPoValuti_Frm::TZadaljPoValuti_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "ZadaljPoValuti_Frm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    DostObTb.Name = "DostObTb";
    KolTb.Name = "KolTb";
    R833.SetDataSet(&DostObTb);
    const int w = R833.PrintableWidth();
    // A width of 0 in the table means "up to the right edge": with a printable width of 700 the
    // last column gets 700 - 566 = 134.
    const auto width = [&](std::size_t i) {
        return kCurrencyCols[i][1] ? kCurrencyCols[i][1] : w - kCurrencyCols[i][0];
    };
    QRSysData2.SetLeft(w - 40);
    QRLabel3.SetLeft(w - 74);
    PathL.SetBounds(w - 78 - 320, 10, 320, 17);
    PathL.SetCaption("(3-330)№3330 Задължения към доставчици - общо");
    F_Text.SetWidth(w - 78 - 330);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    QRLabel7.SetLeft(w - 200);
    QRSysData1.SetLeft(w - 125);
    QRL.SetBounds(0, 6, w, 24);
    QRL.SetCaption("ЗАДЪЛЖЕНИЯ КЪМ ДОСТАВЧИЦИ - ПО ВАЛУТИ");
    // These inherited labels and the two below are switched off; MesGodL carries the period
    // instead.
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6})
        l->SetEnabled(false);
    Year.SetEnabled(false);
    Mon.SetEnabled(false);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 34, w, 17);
    QRBand1.SetHeight(56);

    ColumnHeads.SetHeight(38);
    ColumnHeads.FrameRef().Top = true;
    const char* const heads[4] = {"Код и име на валутата", "Кол-во на валуата",
                                  "Левова равностойност", "Валутен курс"};
    report::QRLabel* cells[4] = {&CurrencyL, &AmountL, &ValueL, &RateL};
    // Headings and cells take their position and width from the same table entry, so they stay
    // aligned when a column changes.
    for (std::size_t i = 0; i < 4; ++i) {
        // The heading labels are made in a loop, so heads_ owns them. It is declared after the
        // bands and is therefore destroyed before them.
        heads_.push_back(
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i + 1), &ColumnHeads));
        report::QRLabel* h = heads_.back().get();
        h->SetCaption(heads[i]);
        h->SetAlignment(ui::TextAlignment::Center);
        h->SetBounds(kCurrencyCols[i][0] + 1, 20, width(i) - 2, 16);
        h->SetShrinkFloor(5);
        cells[i]->SetBounds(kCurrencyCols[i][0] + 1, 1, width(i) - 2, 16);
        cells[i]->SetShrinkFloor(5);
        // Only the currency's name stays left-aligned; the three numbers align right.
        if (i > 0)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    heads_.push_back(std::make_unique<report::QRLabel>(this, "Head5", &ColumnHeads));
    report::QRLabel* partner = heads_.back().get();
    partner->SetCaption("Номер и наименование на доставчика");
    partner->SetBounds(2, 2, w - 4, 16);

    // A new group starts when NDost changes, so the rows must be sorted by supplier first.
    // PreviewSupplierDebtsByCurrency sets that order.
    SupplierBand.SetExpression("DostObTb.NDost");
    SupplierBand.SetFooterBand(&SupplierFooter);
    SupplierBand.SetHeight(20);
    SupplierBand.SetColor(ui::clBtnFace);
    SupplierL.SetBounds(2, 2, w - 4, 16);
    SupplierBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string id = DostObTb.FieldByName("NDost").AsString();
        SupplierL.SetCaption(id + " - " + Name("Klienty", "Text_Text", id));
    };
    Detail.SetHeight(18);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string v = DostObTb.FieldByName("VidValuta").AsString();
        // Prints the code, then SText, then Text_Text in brackets; the two names are separate
        // lookups in the same table.
        CurrencyL.SetCaption(v + " - " + Name("Wid_Valuta", "SText", v) + " (" +
                             Name("Wid_Valuta", "Text_Text", v) + ")");
        const Line l = CurrentLine();
        AmountL.SetCaption(CurrencyAmountText(l.Amount));
        ValueL.SetCaption(CurrencyAmountText(l.Value));
        RateL.SetCaption(RateText(l.Rate));
        // Only the leva value is added up, since amounts in different currencies have no common
        // sum.
        supplier_ += l.Value;
        total_ += l.Value;
    };
    SupplierFooter.SetHeight(20);
    SupplierFooter.FrameRef().Top = true;
    SupplierTotalL.SetCaption("Общо за доствачика:");
    SupplierTotalL.SetBounds(2, 2, 280, 16);
    SupplierSum.SetAlignment(ui::TextAlignment::Right);
    SupplierSum.SetBounds(kCurrencyCols[2][0] + 1, 2, width(2) - 2, 16);
    SupplierFooter.BeforePrint = [this](report::QRBand&, bool&) {
        SupplierSum.SetCaption(CurrencyAmountText(supplier_));
    };
    // Cleared only after the footer has printed, so the next supplier starts from zero and the
    // footer still shows the full sum.
    SupplierFooter.AfterPrint = [this](report::QRBand&, bool) { supplier_ = 0; };
    Summary.SetHeight(48);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("Общо за справката:");
    TotalL.SetBounds(2, 2, 280, 16);
    TotalSum.SetAlignment(ui::TextAlignment::Right);
    TotalSum.SetBounds(kCurrencyCols[2][0] + 1, 2, width(2) - 2, 16);
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        TotalSum.SetCaption(CurrencyAmountText(total_));
    };
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(2, 26, 400, 16);
    // Every run starts from zero, so a print from the preview does not add to the sums of the
    // preview itself.
    R833.BeforePrint = [this](report::Report&, bool&) { supplier_ = total_ = 0; };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// Credit minus debit closing balance, first in leva and then in currency. A leva balance of
// 1955.83 against 1000 in currency gives the amount 1000 and the rate 1.95583.
TZadaljPoValuti_Frm::Line TZadaljPoValuti_Frm::CurrentLine() {
    Line l;
    l.Value = DostObTb.FieldByName("KTKraj").AsFloat() - DostObTb.FieldByName("DTKraj").AsFloat();
    double amount = 0;
    // The currency row must match on all four keys; a year, supplier, document or currency that
    // differs counts as no row.
    if (KolTb.Active() &&
        KolTb.Locate("Godina;NDost;NDoc;VidValuta", {DostObTb.FieldByName("Godina").AsValue(),
                                                     DostObTb.FieldByName("NDost").AsValue(),
                                                     DostObTb.FieldByName("NDoc").AsValue(),
                                                     DostObTb.FieldByName("VidValuta").AsValue()}))
        amount = KolTb.FieldByName("KTKraj").AsFloat() - KolTb.FieldByName("DTKraj").AsFloat();
    // A zero amount means there is no matching row or its balance is nil. The leva value then
    // stands in with the rate 1, which also avoids a division by zero: a value of 250 prints as
    // 250 at rate 1.
    l.Amount = amount != 0 ? amount : l.Value;
    l.Rate = amount != 0 ? l.Value / amount : 1.0;
    return l;
}

// Looks a name up once and keeps it for the life of the form, since the same supplier and currency
// come back on many rows. The key includes table and field because one currency code is looked up
// for two different fields.
std::string TZadaljPoValuti_Frm::Name(const std::string& table, const std::string& field,
                                      const std::string& id) {
    const std::string key = table + "|" + field + "|" + id;
    // try_emplace adds an empty text for a new key and the lookup fills it in place. Whatever the
    // lookup leaves there, even an empty name, is kept and not asked for again.
    auto [it, fresh] = names_.try_emplace(key);
    if (fresh)
        common::KartNoToName("FBDATA", table, field, id, it->second, true);
    return it->second;
}

// Builds the two tables inside the form, titles and sorts them, then previews. The form is local,
// so it lives only until the function returns.
void PreviewSupplierDebtsByCurrency(int Year, int Month, const std::string& Supplier) {
    auto f = ui::MakeForm<TZadaljPoValuti_Frm>();
    try {
        // A core::Error is shown as a message and ends the call; any other exception passes on to
        // the caller.
        trade::BuildSupplierDebtsByCurrency(Year, Month, Supplier, 0, f->DostObTb, f->KolTb);
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return;
    }
    f->MesGodL.SetCaption("Към " + std::to_string(Month) + "." + std::to_string(Year) + "г.");
    // Supplier first for the group band, currency second for the order of lines within a supplier.
    f->DostObTb.SetIndexFieldNames("NDost;VidValuta");
    f->DostObTb.First();
    // With no balances no window opens at all.
    if (f->DostObTb.RecordCount() > 0)
        f->R833.Preview();
}

} // namespace ledger
