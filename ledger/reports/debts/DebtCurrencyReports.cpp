// The payables and receivables in currency: step chains, builders and layouts.
#include "ledger/reports/debts/DebtCurrencyReports.h"

#include <map>
#include <memory>

#include "common/KartLookup.h"
#include "ledger/posting/DebtTables.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/debts/DebtReportData.h"
#include "ledger/reports/debts/DebtReportSteps.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/settlements/TKlientiValObRF.h"
#include "reports/trade/settlements/TPrnZadaljValuta_Frm.h"

namespace ledger {

namespace {

// Reports what is owed to suppliers and by customers in foreign currency, by document or as totals
// per customer. The Ask functions collect the parameters, close the info window and call a Build
// function, which fills DebtsByDocumentArgs and loads the rows here. The two reports by document
// share one layout through PreviewCurrencyRows, while the totals are added up in memory for a
// layout of their own. A null result covers both no data and a failed load; the user has been told
// by then, so the builders just stop.
std::unique_ptr<data::MemTable> LoadCurrencyRows(const DebtsByDocumentArgs& a) {
    try {
        auto rows = LoadDebtsByDocument(a);
        if (!rows)
            ui::ShowPlainMessage("Няма  данни");
        return rows;
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return nullptr;
    }
}

// An empty code gives an empty name without a lookup.
std::string CurrencyName(const std::string& code) {
    std::string name;
    if (!code.empty())
        common::KartNoToName("FBDATA", "Wid_Valuta", "Text_text", code, name, true);
    return name;
}

// The layout's own captions serve the supplier report, which only has its sides swapped; for
// customers the captions are replaced one by one. The order string is handed on to SetRows, and
// sumFilter is used for the customer report alone.
void PreviewCurrencyRows(bool supplier, int year, int month, const std::string& currency,
                         int filter, const data::MemTable& rows, const std::string& order,
                         double sumFilter) {
    auto f = ui::MakeForm<trade::TPrnZadaljValuta_Frm>();
    f->MesGodL.SetCaption("Година: " + std::to_string(year) + "  Месец: " + std::to_string(month));
    // Only 2 means without the paid ones; any other value is captioned as all.
    f->ObhvatL.SetCaption(filter == 2 ? "(БЕЗ ПЛАТЕНИТЕ)" : "(ВСИЧКИ)");
    f->VidValutaL.SetCaption(currency.empty() ? "Всички валути"
                                              : "Само в " + CurrencyName(currency));
    if (supplier) {
        f->SwapSides();
        f->PreviewCaption = "Задължения на доставчици - валута";
    } else {
        f->ObhvatL.SetEnabled(false);
        // The caption appears only for a real limit. The mask drops needless zeros: 100 prints as
        // 100 and 12.50 as 12.5.
        if (sumFilter > 0) {
            f->FilterCap.SetEnabled(true);
            f->FilterCap.SetCaption("(филтрирано за суми над " +
                                    core::FormatFloat("0.##", sumFilter) + ")");
        }
        f->PathL.SetCaption("(3-313)№3160 Вземания от клиенти - валута");
        f->QRL.SetCaption("В З Е М А Н И Я   О Т   К Л И Е Н Т И  -  В А Л У Т А");
        f->ContragentCap.SetCaption("N клиент:");
        f->FooterCap.SetCaption("Общо за клиента:");
        f->PreviewCaption = "Задължения на клиенти - валута";
    }
    f->SetRows(rows, order);
    f->R833.Preview();
}

} // namespace

void BuildSupplierPayablesCurrency(int Year, int Month, const std::string& Supplier,
                                   const std::string& Invoice, const std::string& Currency,
                                   int Filter, int Sort) {
    // Kind 5 selects the suppliers' rows; the customer builders below pass 6. SumFilter keeps its
    // default, as this report has no limit on the amount.
    DebtsByDocumentArgs a;
    a.Year = Year;
    a.Month = Month;
    a.Kind = 5;
    a.Contragent = Supplier;
    a.Document = Invoice;
    a.Currency = Currency;
    a.PayFilter = Filter;
    const auto rows = LoadCurrencyRows(a);
    // An1 leads in both orders, which keeps the rows of one supplier together. Sort 2 then goes by
    // SrokPL, anything else by An2.
    if (rows)
        PreviewCurrencyRows(true, Year, Month, Currency, Filter, *rows,
                            Sort == 2 ? "An1;SrokPL" : "An1;An2", 0);
}

void BuildCustomerReceivablesCurrency(int Year, int Month, const std::string& Customer,
                                      const std::string& Invoice, const std::string& Currency,
                                      int Filter, int Sort, double SumFilter) {
    DebtsByDocumentArgs a;
    a.Year = Year;
    a.Month = Month;
    a.Kind = 6;
    a.Contragent = Customer;
    a.Document = Invoice;
    a.Currency = Currency;
    a.PayFilter = Filter;
    a.SumFilter = SumFilter;
    const auto rows = LoadCurrencyRows(a);
    // Sort 1 goes by customer name, with An1 next, so that two customers of the same name do not
    // mix. Any other value goes by customer number.
    if (rows)
        PreviewCurrencyRows(false, Year, Month, Currency, Filter, *rows,
                            Sort == 1 ? "Text_Text;An1;An2" : "An1;An2", SumFilter);
}

// Loads the same rows as the report by document, but with no invoice, currency or payment filter
// set, and adds them up per customer and currency. Both tables of the layout receive one row for
// each such pair.
void BuildCustomerReceivablesCurrencyTotals(int Year, int Month, const std::string& Customer) {
    DebtsByDocumentArgs a;
    a.Year = Year;
    a.Month = Month;
    a.Kind = 6;
    a.Contragent = Customer;
    const auto rows = LoadCurrencyRows(a);
    if (!rows)
        return;
    auto f = ui::MakeForm<trade::TKlientiValObRF>();
    // Per customer and currency: the leva totals in DostObTb, the currency's in DostObTbSum.
    for (data::MemTable* t : {&f->DostObTb, &f->DostObTbSum}) {
        // The table is closed and its old field definitions dropped before the new ones are added
        // and the dataset is created.
        t->Close();
        t->FieldDefs().clear();
        t->AddFieldDef("Godina", data::FieldType::Integer);
        t->AddFieldDef("NDost", data::FieldType::String, 30);
        t->AddFieldDef("VidValuta", data::FieldType::String, 10);
        for (const auto& n : DebtAmountNames())
            t->AddFieldDef(n, data::FieldType::Float);
        t->AddFieldDef("ValutaIme", data::FieldType::String, 5);
        t->AddFieldDef("Text_Text", data::FieldType::String, 120);
        t->CreateDataSet();
    }
    struct Totals {
        std::string Name, Short;
        double Dt = 0, Kt = 0, KolDt = 0, KolKt = 0;
    };
    std::map<std::pair<std::string, std::string>, Totals> totals;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The first row of a pair creates zero totals. Rows with SumDt 100 and 50 and KolDt 60 and
        // 30 give 150 for DostObTb and 90 for DostObTbSum. The names are simply taken again from
        // each row.
        Totals& t = totals[{rows->FieldByName("An1").AsString(),
                            rows->FieldByName("VidValuta").AsString()}];
        t.Name = rows->FieldByName("Text_Text").AsString();
        t.Short = rows->FieldByName("SText").AsString();
        t.Dt += rows->FieldByName("SumDt").AsFloat();
        t.Kt += rows->FieldByName("SumKt").AsFloat();
        t.KolDt += rows->FieldByName("KolDt").AsFloat();
        t.KolKt += rows->FieldByName("KolKt").AsFloat();
    }
    // The map gives the pairs by customer code, then currency, and both tables are filled in that
    // same order, so their rows correspond one to one.
    for (const auto& [key, t] : totals) {
        for (data::MemTable* table : {&f->DostObTb, &f->DostObTbSum}) {
            const bool leva = table == &f->DostObTb;
            table->Append();
            table->FieldByName("Godina").SetAsInteger(Year);
            table->FieldByName("NDost").SetAsString(key.first);
            table->FieldByName("VidValuta").SetAsString(key.second);
            // The turnovers up to the month stand in DtM2 and KtM2, as the month's sheet has them.
            table->FieldByName("DtM2").SetAsFloat(leva ? t.Dt : t.KolDt);
            table->FieldByName("KtM2").SetAsFloat(leva ? t.Kt : t.KolKt);
            // ValutaIme is defined with a size of 5, so the short name is cut to fit.
            table->FieldByName("ValutaIme").SetAsString(core::Copy(t.Short, 1, 5));
            table->FieldByName("Text_Text").SetAsString(t.Name);
            table->Post();
        }
    }
    f->DostObTb.First();
    f->MesGodL.SetCaption("Година: " + std::to_string(Year) + "  Месец: " + std::to_string(Month));
    f->PreviewCaption = "Клиенти общо";
    f->R833.Preview();
}

// ---------------------------------------------------------------- the entries

void AskSupplierPayablesCurrency() {
    int year = DefaultReportYear(), month = DefaultReportMonth(), filter = 0, sort = 0;
    std::string supplier, invoice, currency, currencyName;
    reporting::ReportInfoOpen("Задължения към доставчици - валута");
    // Each early return goes through this call, so the info window is closed whichever question is
    // refused.
    const auto done = [] { reporting::ReportInfoClose(); };
    if (!reporting::AskYear(year))
        return done();
    reporting::ReportInfoAdd("Година", std::to_string(year));
    if (!reporting::AskMonth(month))
        return done();
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    if (AskContragentListStep("N Доставчик", supplier, "", false) != reporting::kStepOk)
        return done();
    reporting::ReportInfoAdd("N Доставчик", supplier);
    if (reporting::AskInvoiceNumberStep(invoice, false) != reporting::kStepOk)
        return done();
    // Trimmed once here, so the info line and the query use the same number.
    invoice = core::Trim(invoice);
    reporting::ReportInfoAdd("N Фактура", invoice);
    if (AskKnownCurrencyStep(currency, currencyName, false) != reporting::kStepOk)
        return done();
    reporting::ReportInfoAdd("Вид валута", currency);
    if (!reporting::AskTwoOptions("Ограничение", "Всички", "Без платените", filter))
        return done();
    reporting::ReportInfoAdd("Ограничение", filter == 2 ? "Без платените" : "Всички");
    if (!reporting::AskTwoOptions("Сортиране по ...", "Дата на документа", "Срок за плащане", sort))
        return done();
    if (!reporting::ConfirmReportCreation())
        return done();
    // The window is closed before the build, which shows a preview or a message of its own.
    done();
    BuildSupplierPayablesCurrency(year, month, supplier, invoice, currency, filter, sort);
}

// Runs the questions as steps, so the user can go back and change an answer. Answer takes the
// dialog's result and the step that follows; a case stores or lists its value only when Answer
// returns true. The variables live outside the loop, so a repeated step starts from the earlier
// answer.
void AskCustomerReceivablesCurrency() {
    enum Step { kYear, kMonth, kCustomer, kInvoice, kSort, kCurrency, kFilter, kAmount, kConfirm };
    int year = DefaultReportYear(), month = DefaultReportMonth();
    int sort = 1, filter = 1;
    std::string customer, invoice, currency, currencyName, amountText;
    double amount = 0;
    DebtReportSteps chain("Задължения на клиенти - валута");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            if (chain.Answer(reporting::AskYearStep(year, false), kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case kMonth:
            if (chain.Answer(reporting::AskMonthStep(month, true), kCustomer))
                chain.Add("Месец", std::to_string(month));
            break;
        case kCustomer: {
            // The dialog is called in a statement of its own because it fills customer, and the
            // next step depends on that: one customer leads to the invoice question, all customers
            // to the sorting.
            const int r = AskContragentListStep("N клиент", customer, "", false);
            if (chain.Answer(r, customer.empty() ? kSort : kInvoice))
                chain.Add("N клиент", customer.empty() ? "всички" : customer);
            break;
        }
        case kInvoice:
            if (chain.Answer(reporting::AskInvoiceNumberStep(invoice, true), kCurrency) &&
                !core::Trim(invoice).empty())
                chain.Add("N Фактура", core::Trim(invoice));
            break;
        case kSort: {
            // The dialog is given a choice counted from 0, while sort is kept as 1 or 2, so sort 1
            // goes in as 0. A copy is used so that an answer not accepted leaves sort unchanged;
            // the filter step does the same.
            int c = sort - 1;
            if (chain.Answer(reporting::AskTwoOptionsStep(" Сортиране по ...", "Азбучен ред ",
                                                          "Номер на клиента", c, true),
                             kCurrency))
                sort = c;
            break;
        }
        case kCurrency:
            if (chain.Answer(AskKnownCurrencyStep(currency, currencyName, true), kFilter))
                chain.Add("Вид валута", currency);
            break;
        case kFilter: {
            int c = filter - 1;
            if (chain.Answer(reporting::AskTwoOptionsStep(" Филтър Плащания ", "Всички",
                                                          "Само не платени", c, true),
                             kAmount))
                filter = c;
            break;
        }
        case kAmount:
            if (chain.Answer(AskAmountFilterStep(" Сума >", amount, amountText), kConfirm))
                chain.Add("Суми над", amountText);
            break;
        case kConfirm:
            // No step follows the confirmation, hence -1. The chain is closed before the report is
            // built.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                // An invoice typed for one customer may remain after going back and choosing all,
                // so it is passed only together with a customer. One customer needs no order by
                // name, so sort 2 is passed then.
                BuildCustomerReceivablesCurrency(
                    year, month, customer, customer.empty() ? "" : core::Trim(invoice), currency,
                    filter, customer.empty() ? sort : 2, amount);
            }
            break;
        }
    }
}

void AskCustomerReceivablesCurrencyTotals() {
    int year = DefaultReportYear(), month = DefaultReportMonth();
    std::string customer;
    reporting::ReportInfoOpen("Задължения на клиенти - валута");
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (reporting::AskMonth(month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            if (AskContragentListStep("N клиент", customer, "", false) == reporting::kStepOk) {
                reporting::ReportInfoAdd("N клиент", customer);
                if (reporting::ConfirmReportCreation()) {
                    // Closed before the build; the return then skips the closing call at the end,
                    // which serves the refused questions.
                    reporting::ReportInfoClose();
                    BuildCustomerReceivablesCurrencyTotals(year, month, customer);
                    return;
                }
            }
        }
    }
    reporting::ReportInfoClose();
}

} // namespace ledger
