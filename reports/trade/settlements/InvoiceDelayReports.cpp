// The customers' payment delays and the largest balances: parameter chains, rows and prints.
#include "reports/trade/settlements/InvoiceDelayReports.h"

#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/posting/InvoiceDelays.h"
#include "reports/trade/settlements/SupplierLatePaymentsReport.h"
#include "reports/trade/settlements/TFZadKl.h"
#include "reports/trade/settlements/TQ3137.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

constexpr const char* kDelayTitle = "3135. Закъснения на клиенти по фактури";
constexpr const char* kNoDelayData =
    "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";
// Stands in for the row count when that field is left empty.
constexpr int kDefaultTopRows = 20;

// Two chains share these steps. The delays go year, month, customer, confirm; the customers'
// balances go year, month, amount, rows, confirm; the suppliers' balances go from the month
// straight to confirm.
enum DelayStep { kDelayYear, kDelayMonth, kDelayCustomer, kDelayAmount, kDelayRows, kDelayConfirm };

// The server's rows into the layout's dataset; nothing (after the message) when there are none.
bool LoadDelayRows(
    const std::function<bool(std::unique_ptr<data::Stream>&, std::int64_t&, std::int64_t&)>& call,
    data::MemTable& into, ui::MsgDlgType errorType) {
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool ok = call(stream, size, idx);
        ui::StepProgress(6, 4);
        if (!ok) {
            // The callers open the progress window before they call this function, so every way
            // out closes it, and does so before a message shown here.
            ui::CloseProgress();
            ui::ShowPlainMessage(kNoDelayData);
            return false;
        }
        if (!LoadSettlementRows(stream, size, idx, into)) {
            ui::CloseProgress();
            return false;
        }
    } catch (const std::exception& e) {
        // Catches a failure of the server call as well as one while the stream is loaded; the
        // caller chooses the icon through errorType.
        ui::CloseProgress();
        ui::ShowMessageDialog(e.what(), errorType, "PELVA '98", {ui::mbOK});
        return false;
    }
    ui::CloseProgress();
    return true;
}

// The amount typed in "Задължения над": empty is 0; a number that is not negative, with "." or
// "," before the decimals; nothing for any other text.
std::optional<double> ThresholdAmount(const std::string& typed) {
    const std::string t = core::Trim(typed);
    if (t.empty())
        return 0.0;
    // Tried as typed, then with points for commas, then with commas for points, so "12,5" and
    // "12.5" are both read whichever of the two separators the conversion expects.
    auto v = core::TryStrToFloat(t);
    if (!v)
        v = core::TryStrToFloat(core::StringReplace(t, ",", ".", true));
    if (!v)
        v = core::TryStrToFloat(core::StringReplace(t, ".", ",", true));
    // The finite test is needed beside the sign test: NaN < 0 is false, so NaN would otherwise
    // pass as a threshold.
    if (!v || !std::isfinite(*v) || *v < 0)
        return std::nullopt;
    return v;
}

// Year and month; true when the chain moved on.
bool AskYearMonth(reporting::ReportStepChain& chain, int& year, int& month, int next) {
    // True means that this pass belonged to the year or month step, even if the same step has to
    // be asked again; false leaves the step to the caller's own switch.
    if (chain.Current() == kDelayYear) {
        if (chain.Answer(reporting::AskYearStep(year, false), kDelayMonth))
            chain.Add("Година", std::to_string(year));
        return true;
    }
    if (chain.Current() == kDelayMonth) {
        const int r = reporting::AskMonthStep(month, true);
        // Only an OK is held back for a bad month. With 13 typed, OK repeats the step, while Back
        // still reaches Answer below and returns to the year.
        if (r == reporting::kStepOk && (month < 1 || month > 12))
            return true; // not a month: the step again
        if (chain.Answer(r, next, kDelayYear))
            chain.Add("Месец", std::to_string(month));
        return true;
    }
    return false;
}

void ReportTopBalances(const std::string& Title, int formula) {
    // The answers live outside the loop, so a step reached again through Back is preset with what
    // was accepted before.
    int year = common::CurrentSession().WorkYear, month = 1, rows = kDefaultTopRows;
    double threshold = 0;
    std::string amountText = "0", rowsText;
    const bool customers = formula == 4;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        if (AskYearMonth(chain, year, month, customers ? kDelayAmount : kDelayConfirm))
            continue;
        switch (chain.Current()) {
        case kDelayAmount: {
            // The dialog edits a copy; amountText and threshold change only once Answer accepts
            // the step, so leaving it with Back keeps the earlier amount.
            std::string typed = amountText;
            const int r = reporting::AskProtocolNumberStep("Задължения над", typed, true);
            const auto v = ThresholdAmount(typed);
            if (r == reporting::kStepOk && !v) {
                ui::ShowMessageDialog("Невалидна сума!", ui::mtWarning, "PELVA '98", {ui::mbOK});
                break; // the step again
            }
            if (chain.Answer(r, kDelayRows, kDelayMonth)) {
                amountText = core::Trim(typed);
                threshold = v.value_or(0);
                chain.Add("Задължения над", amountText.empty() ? "0" : amountText);
            }
            break;
        }
        case kDelayRows: {
            std::string typed = rowsText;
            const int r = reporting::AskProtocolNumberStep("Брой редове", typed, true);
            const std::string t = core::Trim(typed);
            const auto n = core::TryStrToInt(t);
            // An empty field is allowed and means the default count, while "0", "-5" or "abc" with
            // OK repeats the step. Text left behind by Back is not checked.
            if (r == reporting::kStepOk && !t.empty() && (!n || *n <= 0))
                break; // no count: the step again
            if (chain.Answer(r, kDelayConfirm, kDelayAmount)) {
                rowsText = t;
                // Reading *n relies on the check above, which has turned back any confirmed text
                // that is neither empty nor a positive number.
                rows = t.empty() ? kDefaultTopRows : *n;
                chain.Add("Брой редове", std::to_string(rows));
            }
            break;
        }
        case kDelayConfirm:
            // The suppliers' chain has no amount or rows step, so Back leads it to the month
            // instead.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1,
                             customers ? kDelayRows : kDelayMonth)) {
                chain.Close();
                BuildTopDebtBalances(Title, formula, year, month, customers ? rows : 20,
                                     customers ? threshold : 0);
            }
            break;
        }
    }
}

} // namespace

bool BuildCustomerPaymentDelays(const std::string& Title, int Year, int Month,
                                const std::string& Customer) {
    ui::ShowProgress("Подготовка на справка - " + Title, 6);
    auto f = ui::MakeForm<TFZadKl>();
    if (!LoadDelayRows(
            [&](std::unique_ptr<data::Stream>& s, std::int64_t& size, std::int64_t& idx) {
                // The lambda captures the parameters by reference; LoadDelayRows calls it before
                // it returns, while they are still alive.
                return common::ConnectedServer().CustomerInvoiceDelays(Year, Month, Customer, s,
                                                                       size, idx);
            },
            f->Query1, ui::mtWarning))
        return false;
    // The layout's own caption is kept as the beginning of the text. The form is made anew for
    // each report, so the month is appended once.
    f->flabel.SetCaption(f->flabel.Caption() + MonthEndText(Year, Month));
    f->R833.ReportTitle = Title;
    f->R833.Preview();
    return true;
}

bool BuildTopDebtBalances(const std::string& Title, int Formula, int Year, int Month, int RowCount,
                          double Threshold) {
    ui::ShowProgress("Подготовка на справка - " + Title, 6);
    auto f = ui::MakeForm<TQ3137>();
    if (!LoadDelayRows(
            [&](std::unique_ptr<data::Stream>& s, std::int64_t& size, std::int64_t& idx) {
                return common::ConnectedServer().TopDebtBalances(Year, Month, Formula, RowCount, s,
                                                                 size, idx);
            },
            f->Query1, ui::mtError))
        return false;
    if (Formula == 3)
        f->ShowSuppliers();
    f->mainlabel.SetCaption(f->mainlabel.Caption() + " " + MonthEndText(Year, Month));
    // The ranking first, then the threshold: fewer rows than asked may remain.
    const double floor = Threshold > 0 ? Threshold : 0;
    // The floor is captured by value because the dataset keeps this function and calls it while it
    // moves through the rows.
    f->Query1.OnFilterRecord = [floor](data::DataSet& r) {
        return r.FieldByName("Suma").AsFloat() > floor;
    };
    f->Query1.SetFiltered(true);
    if (Threshold > 0) {
        // With no mask in the session the threshold is shown with two decimals.
        const std::string mask = common::CurrentSession().AmountMask;
        f->SCap.SetCaption("(задължения над " +
                           core::FormatFloat(mask.empty() ? "0.00" : mask, Threshold) + "лв.)");
        f->SCap.SetEnabled(true);
    }
    f->Query1.First();
    // A second test for no data: the server may have sent rows that the filter hides entirely. The
    // progress window is already closed by LoadDelayRows.
    if (f->Query1.Eof()) {
        ui::ShowPlainMessage(kNoDelayData);
        return false;
    }
    f->R833.ReportTitle = Title;
    f->R833.Preview();
    return true;
}

void ReportCustomerPaymentDelays() {
    int year = common::CurrentSession().WorkYear, month = 1;
    std::string customer;
    reporting::ReportStepChain chain(kDelayTitle);
    while (!chain.Done()) {
        if (AskYearMonth(chain, year, month, kDelayCustomer))
            continue;
        switch (chain.Current()) {
        case kDelayCustomer: {
            // A copy again, so the accepted customer survives a Back out of this step.
            std::string code = customer;
            const int r = reporting::AskContragentStep("N Клиент", code, true, "", false);
            if (chain.Answer(r, kDelayConfirm, kDelayMonth)) {
                customer = core::Trim(code);
                // The summary says "Всички" for an empty code, but the code itself goes to the
                // server empty.
                chain.Add("N клиент", customer.empty() ? std::string("Всички") : customer);
            }
            break;
        }
        case kDelayConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1, kDelayCustomer)) {
                chain.Close();
                BuildCustomerPaymentDelays(kDelayTitle, year, month, customer);
            }
            break;
        }
    }
}

void ReportDebtsAboveAmount(const std::string& Title) {
    // Formula 4 is the value that switches on the amount and rows steps.
    ReportTopBalances(Title, 4);
}

void ReportSuppliers3138(const std::string& Title) {
    // Formula 3 skips those steps, passes 20 rows and no threshold, and makes the print switch to
    // its suppliers' form.
    ReportTopBalances(Title, 3);
}

} // namespace trade
