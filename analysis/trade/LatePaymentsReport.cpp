// The late payments reports: the steps under the summary window, the customers' rows of the
// server under their layouts, and the report after the print of a sales invoice.
#include "analysis/trade/LatePaymentsReport.h"

#include <exception>
#include <memory>
#include <string>

#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/reports/debts/DebtReportSteps.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "printing/SalesDocumentPrint.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/settlements/SupplierLatePaymentsReport.h"
#include "reports/trade/settlements/TPaymentFrm.h"
#include "reports/trade/settlements/TZUQLatePay.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// A run goes from the date to the filter, then to the customer or the group, then to the values.
// Customers (Side 1) are next asked for the amount. Kind 2 then asks about the paid ones and Kind
// 1 about the detail, and both end at the confirmation. Suppliers of Kind 2, for instance, pass
// date, filter, customer, values, paid, confirm.
enum LateStep {
    kLateDate,
    kLateFilter,
    kLateCustomer,
    kLateGroup,
    kLateValues,
    kLateAmount,
    kLatePaid,
    kLateDetail,
    kLateConfirm
};

// The defaults stand in for steps that a run does not ask: suppliers never reach the amount, so
// AmountText stays "0.00", Kind 1 leaves Paid at 1 and Kind 2 leaves Detail at 1. Option answers
// count from 1, in the order the dialog shows them.
struct LateAnswers {
    std::string DateText, Customer, Group, AmountText = "0.00";
    core::DateTime Date{};
    int Filter = 1, Values = 1, Paid = 1, Detail = 1;
    double Amount = 0;
};

// For dialogs that only report true or false: false ends the chain. Steps that already return a
// step code are passed to the chain without it.
int Ended(bool ok) {
    return ok ? reporting::kStepOk : reporting::kStepExit;
}

// The date step: a text that is no date is refused and asked again.
int AskLateDate(LateAnswers& a) {
    // Leaves only with a parsed date or by the user's exit. The text is rewritten from the parsed
    // date, so the summary line and a repeated ask show the normal form of what was typed.
    while (true) {
        if (!reporting::AskDateTextLabeled(a.DateText, "Закъснения към дата"))
            return reporting::kStepExit;
        if (const auto d = ledger::ParseDocumentDate(core::Trim(a.DateText))) {
            a.Date = *d;
            a.DateText = core::DateToStr(*d);
            return reporting::kStepOk;
        }
        ui::ShowPlainMessage("Некоректно въведена дата");
    }
}

// The step after the values: the amount (customers), the paid ones (Kind 2), the detail
// (Kind 1), the confirmation.
int AfterValues(int Kind, int Side) {
    if (Side == 1)
        return kLateAmount;
    return Kind == 2 ? kLatePaid : kLateDetail;
}

int AfterAmount(int Kind) {
    return Kind == 2 ? kLatePaid : kLateDetail;
}

// Kind 1 rows with more than `amount` left to pay.
void KeepAbove(data::MemTable& rows, double amount) {
    // Next is called only for a row that stays: after Delete the cursor already stands on the
    // following row, and a Next there would skip it untested. The comparison is strict, so with
    // amount 100 the rows 50 and 100 go and 150 stays.
    for (rows.First(); !rows.Eof();) {
        if (rows.FieldByName("ZaPl").AsFloat() > amount)
            rows.Next();
        else
            rows.Delete();
    }
    rows.First();
}

} // namespace

// Fetches the rows from the server, loads them into a local table, filters them for Kind 1, and
// copies them into the layout's own table for the preview. Kind must be 1 or 2: it is added to
// 3269 to give the server's report number, and any value but 1 takes the TPaymentFrm branch.
bool BuildCustomerLatePaymentsReport(const std::string& Kl, int Kind, const std::string& CuGrp,
                                     core::DateTime Date, bool BezNuli, int Currency,
                                     bool TotalsOnly, const std::string& MinAmount) {
    const std::string dateText = core::DateToStr(Date);
    ui::ShowProgress("Подготовка на данните ...", 10);
    data::MemTable rows;
    // The server call and the loading both may throw, and the progress window is open meanwhile.
    // Each way out of this block therefore closes it before a message or a return; a new exit has
    // to do the same.
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool ok = common::ConnectedServer().ZUQZadPoDati(
            dateText, core::Trim(Kl), core::Trim(CuGrp), stream, size, idx, Kind + 3269, BezNuli,
            Currency, TotalsOnly);
        ui::StepProgress(10, 5);
        if (!ok) {
            ui::CloseProgress();
            ui::ShowPlainMessage("Няма  данни");
            return false;
        }
        if (!trade::LoadSettlementRows(stream, size, idx, rows)) {
            ui::CloseProgress();
            return false;
        }
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();

    const std::string inLeva = Currency == 1 ? " (стойности в лева)" : "";
    if (Kind == 1) {
        // An amount of 0 means no filter at all, which differs from filtering above 0: rows with
        // nothing or less than nothing left to pay are then kept as the server sent them.
        if (const double amount = core::ParseAmountDef(MinAmount, 0); amount != 0)
            KeepAbove(rows, amount);
        // Counted after the filter, because the filter may have removed the last row even though
        // the server did send data.
        if (rows.RecordCount() == 0) {
            ui::ShowPlainMessage("Няма  данни");
            return false;
        }
        auto f = ui::MakeForm<trade::TZUQLatePay>();
        f->Data.SetCaption("към дата " + dateText + inLeva);
        // The two layouts start from opposite settings: this one is told to group when the values
        // are by currency, while TPaymentFrm below is told to drop its currency group when they
        // are in leva.
        if (Currency == 2)
            f->GroupByCurrency();
        if (TotalsOnly)
            f->ShowSummaryOnly();
        f->DoData = Date;
        // The form gets its own copy, since the preview reads from the form's table and the cursor
        // must stand on the first row before it starts.
        f->CDS.CopyDataSet(rows, true);
        f->CDS.First();
        f->R833.Preview();
        return true;
    }
    auto f = ui::MakeForm<trade::TPaymentFrm>();
    f->Data.SetCaption("към дата " + dateText + inLeva);
    if (Currency == 1)
        f->WithoutCurrencyGroup();
    f->CDS.CopyDataSet(rows, true);
    f->CDS.First();
    f->R833.Preview();
    return true;
}

void ReportLatePayments(const std::string& Title, int Kind, int Side) {
    // Other numbers end here without a message. The registered procedure relies on this, as it
    // turns an argument that is no number into 0.
    if ((Kind != 1 && Kind != 2) || (Side != 1 && Side != 2))
        return;
    LateAnswers a;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kLateDate:
            if (chain.Answer(AskLateDate(a), kLateFilter))
                chain.Add("Закъснения към", a.DateText);
            break;
        case kLateFilter: {
            // The answer is taken in its own statement because the next step depends on a.Filter,
            // which this dialog fills in. Inside a single call the order in which the arguments
            // are evaluated is not fixed, and the old choice could be read.
            const int r = reporting::AskTwoOptionsStep("Филтриране", "По Контрагенти",
                                                       "По група контрагенти", a.Filter, true);
            if (chain.Answer(r, a.Filter == 2 ? kLateGroup : kLateCustomer) && a.Filter == 2)
                chain.Add("Филтриране", "По група контрагенти");
            break;
        }
        case kLateCustomer:
            // Customer and group exclude each other. A user who picked a group and then came back
            // to choose a customer would otherwise send both to the server; the group step clears
            // the customer for the same reason.
            a.Group.clear();
            if (chain.Answer(Ended(reporting::AskContragent("Клиент", a.Customer)), kLateValues)) {
                a.Customer = core::Trim(a.Customer);
                chain.Add("Клиент", a.Customer.empty() ? "Всички" : a.Customer);
            }
            break;
        case kLateGroup: {
            a.Customer.clear();
            const int r = reporting::AskCatalogCodeStep(
                a.Group, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
                "Група №#80@Наименование#200", 4, 701, 794, 0, "", 400, nullptr);
            if (chain.Answer(r, kLateValues)) {
                a.Group = core::Trim(a.Group);
                chain.Add("Група контрагенти", a.Group);
            }
            break;
        }
        case kLateValues:
            if (chain.Answer(
                    Ended(reporting::AskTwoOptions("Стойности ", "В лева", "По валути", a.Values)),
                    AfterValues(Kind, Side)))
                chain.Add("Стойности ", a.Values == 2 ? "По валути" : "В лева");
            break;
        case kLateAmount:
            // This dialog returns a step code itself, so it is not wrapped in Ended. The report
            // later receives the text, not the number, and parses it again.
            if (chain.Answer(ledger::AskAmountFilterStep(" Сума >", a.Amount, a.AmountText),
                             AfterAmount(Kind)))
                chain.Add("Суми над", a.AmountText);
            break;
        case kLatePaid:
            if (chain.Answer(Ended(reporting::AskTwoOptions("Филтриране", "Всички", "Без палтените",
                                                            a.Paid)),
                             kLateConfirm))
                chain.Add("Ограничение", a.Paid == 2 ? "Без платените" : "Всички");
            break;
        case kLateDetail:
            if (chain.Answer(Ended(reporting::AskTwoOptions("Вид на справката ", "Подробна",
                                                            "Обобщена", a.Detail)),
                             kLateConfirm))
                chain.Add("Справка", a.Detail == 2 ? "Обобщена" : "Подробна");
            break;
        case kLateConfirm:
            if (chain.Answer(Ended(reporting::ConfirmReportCreation()), -1)) {
                // The chain is closed before the report starts, as the report opens its own
                // progress window and preview.
                chain.Close();
                // Kind 1 lists only what is left to pay; Kind 2 as the user chose.
                const bool withoutPaid = Kind == 1 || a.Paid == 2;
                if (Side == 1)
                    BuildCustomerLatePaymentsReport(a.Customer, Kind, a.Group, a.Date, withoutPaid,
                                                    a.Values, a.Detail == 2, a.AmountText);
                else
                    trade::BuildSupplierLatePaymentsReport(a.Customer, Kind, a.Paid == 2, a.Date,
                                                           a.Values, a.Detail == 2);
            }
            break;
        }
    }
}

void InstallLatePaymentsReport() {
    features::RegisterFeatureProcedure("ReportLatePayments", [](features::FeatureCall& c) {
        // A missing number or a text that is none becomes 0, which ReportLatePayments refuses, so
        // a wrongly set up call opens nothing.
        const int kind = core::TryStrToInt(core::Trim(features::TextArg(c, 1))).value_or(0);
        const int side = core::TryStrToInt(core::Trim(features::TextArg(c, 2))).value_or(0);
        ReportLatePayments(c.Caption, kind, side);
    });
    // After an invoice is printed no steps are asked: the handler fixes Kind 1 for that customer
    // at the invoice's date, without paid ones, in leva, detailed, and with "0.00" so that no
    // amount filter runs.
    printing::SetSalesInvoiceLatePaymentsReport(
        [](const std::string& customer, core::DateTime invoiceDate) {
            BuildCustomerLatePaymentsReport(customer, 1, "", invoiceDate, true, 1, false, "0.00");
        });
}

} // namespace analysis
