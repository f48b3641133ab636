// The chains of the VAT ledger prints and listings, and the prints of the older ledgers.
#include "vat/VatLedgerListings.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "ledger/reports/debts/DebtReportSteps.h"
#include "platform/core/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "vat/OlderWorkLedgers.h"
#include "vat/TFDDSS_Pok.h"
#include "vat/TFDDSS_Prod.h"
#include "vat/TFmRep_dds_Dost.h"
#include "vat/TFmRep_dds_Prod.h"
#include "vat/VatLedgerPrints.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {

using reporting::kStepBack;
using reporting::kStepOk;

namespace {

// Asks for the settings of the VAT ledger prints and listings step by step, then builds the
// working ledger and previews it in a layout. The questions are small closures that write into the
// caller's variables, and one runner moves through them forwards and backwards while keeping the
// summary window in step. A chain that succeeds leaves that window open, so the function that
// started it closes it after printing. The year decides between the current print and the older
// layouts, which share helpers for sorting, customer groups, thresholds and reversals. Those
// helpers work on the layout's own table before the preview opens.
constexpr int kImportedLedgerFeature = 8973;

// One option of a sort step: the code, the option's text and the summary row's text.
struct SortOption {
    // The code goes to the print functions and is independent of the option's position in its
    // table.
    int Code;
    const char* Option;
    const char* Summary;
};

// The position in the table is the answer's number, counted from 1. SortStep reads the first three
// entries unconditionally, so a table needs at least three, and it keeps a reference, so the table
// must outlive the step.
const std::vector<SortOption> kListingSorts = {
    {kSortChronology, "Хронология", "Хронология"},
    {kSortByDocument, "№ на документа", "№ на документа"},
    {kSortByCustomer, "№ Контрагент", "№ Контрагент"}};
// The fourth entry makes SortStep offer a fourth choice; the listings' table, with three, passes
// an empty text instead.
const std::vector<SortOption> kPurchaseSorts = {
    {kSortChronology, "Хронология", "Хронология"},
    {kSortByDate, "Дата", "Дата на въвеждане"},
    {kSortByCustomer, "Контрагент №", "Контрагент №"},
    {kSortByDateNumber, "Дата, № Документ", "Дата, № документ"}};

using Step = std::function<int(int& rows)>;

// Runs the steps in order: Back returns to the previous step and takes off the summary rows it
// added; any other answer than OK or Back closes the summary window. True after the last step.
bool RunSteps(const std::string& title, const std::vector<Step>& steps) {
    reporting::ReportInfoOpen(title);
    // Remembers how many summary rows each step added. If the year added 1 and the period 3, Back
    // from the sort step removes those 3 and asks for the period again, leaving the year's row in
    // place.
    std::vector<int> added(steps.size(), 0);
    std::size_t i = 0;
    while (i < steps.size()) {
        // Starts at 0 for each call, so a step needs to set it only when it was answered with OK
        // and wrote to the summary.
        int rows = 0;
        const int r = steps[i](rows);
        if (r == kStepOk) {
            added[i++] = rows;
        } else if (r == kStepBack && i > 0) {
            // On the first step there is nothing to return to, so Back there takes the branch
            // below and ends the chain like a cancel.
            --i;
            reporting::ReportInfoRemoveRows(added[i]);
            added[i] = 0;
        } else {
            reporting::ReportInfoClose();
            return false;
        }
    }
    // The summary window is still open here, and closing it falls to the code that prints.
    return true;
}

int CurrentYear() {
    return core::DecodeDate(core::GetClock().Now()).year;
}

// The closure holds a reference to the caller's year, so an earlier answer is still there when the
// user comes back, and the variable must live until the steps have run.
Step YearStep(int& year) {
    return [&year](int& rows) {
        const int r = reporting::AskYearStep(year, false);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("Година", std::to_string(year));
            rows = 1;
        }
        return r;
    };
}

// The year is taken by reference as well: the step is built before the year is asked, and a copy
// would keep the default after the user picked another.
Step PeriodStep(const int& year, int& period, std::string& from, std::string& to) {
    return [&year, &period, &from, &to](int& rows) {
        const int r = reporting::AskVatPeriodDatesStep(year, period, from, to, true);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("N период", std::to_string(period));
            reporting::ReportInfoAdd("  от дата", from);
            reporting::ReportInfoAdd("  до дата", to);
            // Must equal the number of rows added above, or Back would leave some behind or remove
            // another step's.
            rows = 3;
        }
        return r;
    };
}

// The sort step; `choice` keeps the option (1-based) across Back, the second preselected.
Step SortStep(const std::vector<SortOption>& options, int& choice, int& code) {
    return [&options, &choice, &code](int& rows) {
        const int r = reporting::AskRadioChoiceStep(
            "Сортиране по:", options[0].Option, options[1].Option, options[2].Option, choice, true,
            options.size() > 3 ? options[3].Option : "");
        // An answer outside the table leaves the code as it was and adds no summary row, though OK
        // still moves the chain on. For a valid choice, 2 of the listing sorts gives the entry at
        // index 1, the document number.
        if (r == kStepOk && choice >= 1 && choice <= static_cast<int>(options.size())) {
            code = options[choice - 1].Code;
            reporting::ReportInfoAdd("Сортиране по:", options[choice - 1].Summary);
            rows = 1;
        }
        return r;
    };
}

// Writes nothing to the summary, so its row count stays 0.
Step ConfirmStep() {
    return [](int&) { return reporting::ConfirmReportCreationStep(true); };
}

bool LedgerPrintChain(const std::string& title, const std::vector<SortOption>& sorts, bool sales,
                      LedgerPrintChoice& c) {
    // Checked before the summary window opens, so this refusal has nothing to close.
    if (!common::CurrentSession().Nastr_4_802_700_3) {
        ui::ShowPlainMessage("Фирмата не е регистрирана по ДДС!");
        return false;
    }
    // These defaults are what the steps offer first: the current year, period 1 and no threshold.
    c.Year = CurrentYear();
    c.Period = 1;
    c.ThresholdText = "0.00";
    // Both locals are captured by reference in the steps below; that works because the steps run
    // before this function returns.
    int sortChoice = 2, counterChoice = 0;
    std::vector<Step> steps = {YearStep(c.Year), PeriodStep(c.Year, c.Period, c.FromDate, c.ToDate),
                               SortStep(sorts, sortChoice, c.Sort)};
    steps.push_back([&c](int& rows) {
        const int r = ledger::AskAmountFilterStep(" Сума >", c.Threshold, c.ThresholdText);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("Суми над", c.ThresholdText);
            rows = 1;
        }
        return r;
    });
    // The counter question belongs to the sales ledger and appears only when
    // OlderVatCounterQuestion asks for it. Without the step OnlyCounter1 keeps the value it came
    // with.
    if (sales && OlderVatCounterQuestion())
        steps.push_back([&c, &counterChoice](int& rows) {
            const int r = reporting::AskTwoOptionsStep("Филтър ", "Всички", "Само брояч 1",
                                                       counterChoice, true);
            if (r == kStepOk) {
                // The second option is the one that limits the print to counter 1.
                c.OnlyCounter1 = counterChoice == 2;
                reporting::ReportInfoAdd("Броячи ", c.OnlyCounter1 ? "Само брояч 1но" : "Всички");
                rows = 1;
            }
            return r;
        });
    steps.push_back(ConfirmStep());
    return RunSteps(title, steps);
}

// The shorter chain of the listings, without the threshold, the counter and the check of the VAT
// registration.
bool ListingChain(const std::string& title, int& year, int& period, std::string& from,
                  std::string& to, int& sort) {
    year = CurrentYear();
    period = 1;
    int sortChoice = 2;
    return RunSteps(title, {YearStep(year), PeriodStep(year, period, from, to),
                            SortStep(kListingSorts, sortChoice, sort), ConfirmStep()});
}

// Orders the working ledger by these fields; false when it cannot.
bool OrderBy(data::Table& t, const std::string& fields) {
    try {
        // The table is opened if needed before the index is set. A failure of either is reported
        // as false, so the caller can go on with the order the table has.
        if (!t.Active())
            t.Open();
        t.SetIndexFieldNames(fields);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The customer group of the older layouts: the header in the colour of button faces with the
// customer's number and name, and the footer with the totals.
std::unique_ptr<report::QRExpr> CustomerGroup(OlderLedgerLayout& f) {
    // A new group starts whenever the customer number changes, so the table must already be
    // ordered by NoKl, or one customer would get several groups.
    f.GrpHdr.SetExpression("Table1.NoKl");
    f.GrpHdr.SetEnabled(true);
    f.GrpHdr.SetColor(ui::clBtnFace);
    f.footbnd.SetEnabled(true);
    // The layout does not own this expression. The caller must hold the returned pointer until the
    // preview closes, or the header would lose its caption.
    auto caption = std::make_unique<report::QRExpr>(&f, "GrpCap", &f.GrpHdr);
    caption->SetExpression("'Контрагент №: '+Table1.NoKl+' - '+Table1.Klient");
    caption->SetBounds(4, 2, 600, 16);
    return caption;
}

// In BULSTAT mode the identifier heading and the firm's numbers of the one-line ledgers.
void BulstatHeadings(OlderLedgerLayout& f, const std::string& heading) {
    if (!ReadOlderVatFileModes().Bulstat)
        return;
    // The labels are looked up by name because the layouts sharing this helper may lack some of
    // them; a missing name or another type gives null and that adjustment is skipped.
    auto label = [&f](const char* name) {
        return dynamic_cast<report::QRCustomLabel*>(f.FindComponent(name));
    };
    if (auto* h = dynamic_cast<report::QRLabel*>(label("HQDNo"))) {
        h->SetCaption(heading);
        h->SetTop(15);
        h->SetHeight(50);
    }
    for (const char* name : {"QF_DNL", "QF_DN"})
        if (auto* l = label(name))
            l->SetEnabled(false);
    if (auto* l = dynamic_cast<report::QRLabel*>(label("QF_BULSTATL"))) {
        l->SetCaption("Идентификационен код");
        l->SetLeft(15);
    }
    if (auto* l = label("QF_BULSTAT"))
        l->SetLeft(170);
}

// The rows with a reversal and the rows they name, both by their number as text.
void FillReversals(data::Table& t, ui::StringList& list) {
    for (t.First(); !t.Eof(); t.Next()) {
        // Zero marks a row that reverses nothing. A row numbered 12 that reverses row 7 adds "12"
        // and "7".
        const auto reversed = t.FieldByName("RNoSt").AsInteger();
        if (reversed == 0)
            continue;
        list.Add(t.FieldByName("No").AsString());
        list.Add(std::to_string(reversed));
    }
    // Returns to the first row, since the loop leaves the table at its end.
    t.First();
}

// Only the rows whose total is above a threshold above 0 stay in the working ledger.
void DropRowsNotAbove(data::Table& t, double threshold) {
    if (threshold <= 0)
        return;
    // The loop header has no step on purpose: after a delete the cursor is already on the
    // following row, and moving on would skip it. With a threshold of 100, a total of 100.00 is
    // deleted and 100.01 stays, while negative totals are deleted too.
    for (t.First(); !t.Eof();) {
        if (t.FieldByName("AllSum").AsFloat() <= threshold)
            t.Delete();
        else
            t.Next();
    }
}

// Gives the older ledger prints a row to print, so a period without entries still yields a form
// instead of a message.
void OneEmptyRowWhenEmpty(data::Table& t) {
    if (!t.IsEmpty())
        return;
    t.Append();
    t.Post();
}

// Turns an exception from the build into a message and false, so the caller returns before it
// makes a layout.
bool BuildWorkLedger(const std::function<void()>& build) {
    try {
        build();
        return true;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
}

void PrintListing(OlderLedgerLayout& f, int Year, const std::string& FromDate, int Sort,
                  const std::string& ToDate, const char* path, const char* caption) {
    f.Year.SetCaption(std::to_string(Year));
    f.Mon.SetCaption(FromDate + " - " + ToDate);
    f.PathL.SetCaption(path);
    // Declared outside the branches so that the customer caption lives until the modal preview has
    // closed.
    std::unique_ptr<report::QRExpr> group;
    bool ordered = true;
    // A failed chronological order is passed over; for the other two sorts it leads to the beep
    // below, and the listing still appears in the order at hand.
    if (Sort == kSortChronology) {
        OrderBy(f.Table1, "Sar1;Sar2");
    } else if (Sort == kSortByDocument) {
        ordered = OrderBy(f.Table1, "NDoc;Data");
    } else if (Sort == kSortByCustomer) {
        ordered = OrderBy(f.Table1, "NoKl;NDoc");
        group = CustomerGroup(f);
    }
    if (!ordered)
        ui::App().Beep();
    f.Table1.Open();
    f.Table1.First();
    // The listings stop with a message when there are no rows, unlike the older prints, which show
    // an empty row.
    if (f.Table1.IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    reporting::ShowPreviewModal(f.R833, caption);
}

} // namespace

bool AskSalesLedgerPrint(LedgerPrintChoice& choice) {
    return LedgerPrintChain("Дневник на продажбите", kListingSorts, true, choice);
}

bool AskPurchaseLedgerPrint(LedgerPrintChoice& choice) {
    return LedgerPrintChain("Дневник на покупките", kPurchaseSorts, false, choice);
}

void PrintSalesLedger() {
    LedgerPrintChoice c;
    if (!AskSalesLedgerPrint(c))
        return;
    // The two prints take the same answers in a different parameter order, so a change to one call
    // cannot simply be copied to the other.
    if (c.Year >= kFirstCurrentLedgerYear)
        PrintSalesLedger2007(c.Year, c.Period, c.FromDate, c.ToDate, c.Sort, c.Threshold,
                             c.OnlyCounter1);
    else
        PrintSalesLedgerBefore2007(c.Year, c.Period, c.FromDate, c.OnlyCounter1, c.Threshold,
                                   c.Sort, c.ToDate);
    // Reached only when the chain succeeded; a cancelled chain has closed the window itself.
    reporting::ReportInfoClose();
}

void PrintPurchaseLedger(int Feature) {
    LedgerPrintChoice c;
    if (!AskPurchaseLedgerPrint(c))
        return;
    // The feature for the imported ledger uses the current print for every year and tells it so
    // through the flag; otherwise the year decides.
    const bool imported = Feature == kImportedLedgerFeature;
    if (c.Year >= kFirstCurrentLedgerYear || imported)
        PrintPurchaseLedger2007(c.Year, c.Period, c.FromDate, c.ToDate, imported, c.Threshold,
                                c.Sort);
    else
        PrintPurchaseLedgerBefore2007(c.Year, c.Period, c.FromDate, c.Threshold, c.Sort, c.ToDate);
    reporting::ReportInfoClose();
}

void AskSalesLedgerListing() {
    int year = 0, period = 0, sort = 0;
    std::string from, to;
    if (!ListingChain("Дневник на продажбите", year, period, from, to, sort))
        return;
    PrintSalesLedgerListing(year, period, from, sort, to);
    // Closing stands here and not in the print function, which can therefore be called without a
    // summary window.
    reporting::ReportInfoClose();
}

void AskPurchaseLedgerListing() {
    int year = 0, period = 0, sort = 0;
    std::string from, to;
    if (!ListingChain("Дневник на покупките", year, period, from, to, sort))
        return;
    PrintPurchaseLedgerListing(year, period, from, sort, to);
    reporting::ReportInfoClose();
}

void PrintSalesLedgerListing(int Year, int Period, const std::string& FromDate, int Sort,
                             const std::string& ToDate) {
    // The listing never limits the counters, hence the fixed false. The work ledger is built
    // before the form is made, so a failed build shows no layout.
    if (!BuildWorkLedger([&] { BuildSalesWorkLedger(Year, Period, false); }))
        return;
    auto f = ui::MakeForm<TFmRep_dds_Prod>();
    PrintListing(*f, Year, FromDate, Sort, ToDate, "(3-308)№894. Дневник на продажбите",
                 "Дневник на продажбите");
}

void PrintPurchaseLedgerListing(int Year, int Period, const std::string& FromDate, int Sort,
                                const std::string& ToDate) {
    if (!BuildWorkLedger([&] { BuildPurchaseWorkLedger(Year, Period); }))
        return;
    auto f = ui::MakeForm<TFmRep_dds_Dost>();
    PrintListing(*f, Year, FromDate, Sort, ToDate, "3-308.895. Дневник на покупките",
                 "Дневник на покупките");
}

void PrintPurchaseLedgerBefore2007(int Year, int Period, const std::string& FromDate,
                                   double Threshold, int Sort, const std::string& ToDate) {
    if (!BuildWorkLedger([&] { BuildPurchaseWorkLedger(Year, Period); }))
        return;
    auto f = ui::MakeForm<TFDDSS_Pok>();
    BulstatHeadings(*f, "Идентифика ционен код на доставчика");
    f->Table1.Open();
    // The threshold is applied before the reversals are gathered, so only the rows that stay
    // contribute to the list.
    DropRowsNotAbove(f->Table1, Threshold);
    FillReversals(f->Table1, f->Storna);
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(FromDate + " - " + ToDate);
    f->PathL.SetCaption("3-308.895. Дневник на покупките");
    std::unique_ptr<report::QRExpr> group;
    // Only these two sorts set an order here; with the others the rows stay as the table delivers
    // them.
    if (Sort == kSortByDate) {
        OrderBy(f->Table1, "Data");
    } else if (Sort == kSortByCustomer) {
        OrderBy(f->Table1, "NoKl;NDoc");
        group = CustomerGroup(*f);
    }
    // Comes after the threshold, which may have removed the last row.
    OneEmptyRowWhenEmpty(f->Table1);
    f->Table1.First();
    reporting::ShowPreviewModal(f->R833, "Дневник на покупките");
}

void PrintSalesLedgerBefore2007(int Year, int Period, const std::string& FromDate,
                                bool OnlyCounter1, double Threshold, int Sort,
                                const std::string& ToDate) {
    if (!BuildWorkLedger([&] { BuildSalesWorkLedger(Year, Period, OnlyCounter1); }))
        return;
    auto f = ui::MakeForm<TFDDSS_Prod>();
    BulstatHeadings(*f, "Идентифика ционен номер на получателя");
    f->Table1.Open();
    // Gathered before the threshold is applied, unlike in the purchase print, so the list also
    // holds the reversals of rows deleted further down.
    FillReversals(f->Table1, f->STORNA);
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(FromDate + " - " + ToDate);
    f->PathL.SetCaption("(3-308)№8971. Дневник на продажбите по ЗДДС");
    std::unique_ptr<report::QRExpr> group;
    bool ordered = true;
    // Chronology sets no order in this print, so it cannot fail and does not beep.
    if (Sort == kSortByDocument) {
        ordered = OrderBy(f->Table1, "NDoc;Data");
    } else if (Sort == kSortByCustomer) {
        ordered = OrderBy(f->Table1, "NoKl;NDoc");
        group = CustomerGroup(*f);
    }
    if (!ordered)
        ui::App().Beep();
    DropRowsNotAbove(f->Table1, Threshold);
    OneEmptyRowWhenEmpty(f->Table1);
    // Sorting, deleting and adding the empty row all move the cursor, so it is put back to the
    // start before the preview.
    f->Table1.First();
    reporting::ShowPreviewModal(f->R833, "Дневник на продажбите");
}

} // namespace vat
