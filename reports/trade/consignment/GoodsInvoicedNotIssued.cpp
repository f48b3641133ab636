// Goods invoiced and not yet issued at a month end.
#include "reports/trade/consignment/GoodsInvoicedNotIssued.h"

#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "common/DataSetHelpers.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "documents/DocumentProcedures.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/consignment/TFR_M409.h"

namespace trade {

namespace goods_invoiced_not_issued {

// Builds two reports on goods that were invoiced but not yet issued from stock, both over the work
// table Temp_409. FillInvoicedNotIssued sums the balances from the server into that table, the two
// Build functions drop the rows their filter excludes, and ReadTemp409 copies the rest into memory
// with names added for the layouts. AskSteps collects the answers for both reports and passes them
// to the Build function through a callback. The table must be filled before it is read, and since
// both reports use the same table name, each run starts by creating it anew.
constexpr const char* kNoData = "Няма  данни";
constexpr const char* kProgress =
    "Създаване на справка - Стоки, материали и ГП по фактури без изписване ";

struct Accounts {
    std::string Materials, Goods, Products;
};

// An account set to 0 is treated like one not set and comes back empty, which is how
// FillInvoicedNotIssued knows to skip it.
Accounts ReadAccounts() {
    Accounts a;
    documents::GetParamAccountLocal(30, a.Materials);
    documents::GetParamAccountLocal(33, a.Goods);
    documents::GetParamAccountLocal(35, a.Products);
    for (std::string* s : {&a.Materials, &a.Goods, &a.Products})
        if (core::Trim(*s) == "0")
            s->clear();
    return a;
}

InvoicedNotIssuedKinds KindsOf(const Accounts& a) {
    return {a.Materials, a.Goods};
}

// The rows of Temp_409 with the names the layouts print.
std::unique_ptr<data::MemTable> ReadTemp409() {
    // Expects Temp_409 to have been filled already. The result is a separate memory table, so the
    // preview does not depend on the work table afterwards.
    data::Table t(common::WorkSession(), "Temp", "Temp_409");
    t.Open();
    auto rows = std::make_unique<data::MemTable>();
    for (const char* n :
         {"Cust", "Fakt", "Stoka", "Smetka", "KlT", "StokaT", "MrkaTT", "KlientText"})
        rows->AddFieldDef(n, data::FieldType::String, 120);
    for (const char* n : {"ObDt", "ObKt", "Ost"})
        rows->AddFieldDef(n, data::FieldType::Float);
    rows->CreateDataSet();
    std::map<std::string, std::string> customers, articles, units;
    // Looks a name up once per code and remembers it, even an empty one. The returned reference
    // points into the map and stays valid while more names are added, because std::map does not
    // move its elements.
    const auto name = [](std::map<std::string, std::string>& cache, const char* kart,
                         const char* field, const std::string& id) -> const std::string& {
        auto it = cache.find(id);
        if (it == cache.end()) {
            std::string v;
            common::KartNoToName("DBKart", kart, field, id, v, true);
            it = cache.emplace(id, v).first;
        }
        return it->second;
    };
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string cust = t.FieldByName("Cust").AsString();
        const std::string stoka = t.FieldByName("Stoka").AsString();
        std::string unit;
        // The unit takes two lookups: the article gives the code of its first unit, and that code
        // gives the short text. The result is kept per article, so repeated articles cost nothing
        // more.
        if (units.find(stoka) == units.end()) {
            std::string first;
            common::KartNoToName("DBKart", "Mat", "FirstMr", stoka, first, true);
            common::KartNoToName("DBKart", "Mrka", "TextS_Text", first, unit, true);
            units[stoka] = unit;
        }
        const std::string& kl = name(customers, "Klienty", "Text_Text", cust);
        // The values go in by position and must follow the order of the AddFieldDef calls above:
        // eight strings, then three numbers. The customer name is given twice, for KlT and for
        // KlientText.
        rows->AppendRecord(
            {cust, t.FieldByName("Fakt").AsString(), stoka, t.FieldByName("Smetka").AsString(), kl,
             name(articles, "Mat", "Text_Text", stoka), units[stoka], kl, masks::Number(t, "ObDt"),
             masks::Number(t, "ObKt"), masks::Number(t, "Ost")});
    }
    rows->First();
    return rows;
}

// The values only name the steps. The order in which they are asked is decided in AskSteps and
// differs between the two reports.
enum Step { kYear, kMonth, kFilter, kCustomer, kInvoice, kConfirm };

} // namespace goods_invoiced_not_issued

bool FillInvoicedNotIssued(int Year, int Month, const std::string& Customer,
                           const std::string& Invoice) {
    namespace gi = goods_invoiced_not_issued;
    // The month becomes part of the column names below, so a value outside 1 to 12 would ask for
    // columns that do not belong to a month.
    if (Month < 1 || Month > 12)
        throw core::Error("Невалиден месец!");
    const gi::Accounts a = gi::ReadAccounts();
    common::SqlValues values{{"y", Year}};
    std::string accounts;
    int n = 0;
    for (const std::string* s : {&a.Materials, &a.Goods, &a.Products})
        if (!s->empty()) {
            // The placeholders are numbered by the accounts actually set. With the first and third
            // set and the second empty, the list becomes ":a0, :a1" and values holds those two
            // accounts in the same order.
            const std::string p = "a" + std::to_string(n++);
            accounts += (accounts.empty() ? ":" : ", :") + p;
            values.emplace_back(p, *s);
        }
    // An empty list would give "IN ()", which is not valid SQL. The return comes before Temp_409
    // is created, so after false a caller must not read the table.
    if (accounts.empty())
        return false;
    std::string columns = "Smetka, An1, An2, An3, DtNach, KtNach";
    // Takes the months up to the one asked for and no later. For Month 2 the columns end with
    // DtM1, KtM1, DtM2, KtM2.
    for (int m = 1; m <= Month; ++m)
        columns += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    std::string where = " WHERE Godina = :y AND Smetka IN (" + accounts + ")";
    if (!Customer.empty()) {
        where += " AND An1 = :c";
        values.emplace_back("c", Customer);
    }
    if (!Invoice.empty()) {
        where += " AND An2 = :f";
        values.emplace_back("f", Invoice);
    }
    std::unique_ptr<data::MemTable> rows;
    // The same condition stands in both halves of the query and uses the same named values. UNION
    // ALL matters here: a plain UNION would merge two equal rows into one and lose quantities from
    // the sums.
    if (!common::ServerSqlTable("SELECT " + columns + " FROM DbSysD.S_AMK_D" + where +
                                    " UNION ALL SELECT " + columns + " FROM DbSysA.S_AMK_A" + where,
                                values, 1, rows) ||
        !rows)
        throw core::Error("Неуспешно четене на салдата");
    // Each key once, whichever array holds it.
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    std::map<Key, std::pair<double, double>> sums;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Opening balance plus turnover up to the month. With DtNach 10, DtM1 5, KtM2 4 and the
        // rest zero, Month 2 gives dt 15 and kt 4, so 11 is written as Ost.
        double dt = masks::Number(*rows, "DtNach"), kt = masks::Number(*rows, "KtNach");
        for (int m = 1; m <= Month; ++m) {
            dt += masks::Number(*rows, ("DtM" + std::to_string(m)).c_str());
            kt += masks::Number(*rows, ("KtM" + std::to_string(m)).c_str());
        }
        // The key parts are trimmed so that padding cannot split one customer, invoice, article or
        // account into several rows. A new key starts from zero for both sums.
        auto& s = sums[{core::Trim(rows->FieldByName("An1").AsString()),
                        core::Trim(rows->FieldByName("An2").AsString()),
                        core::Trim(rows->FieldByName("An3").AsString()),
                        core::Trim(rows->FieldByName("Smetka").AsString())}];
        s.first += dt;
        s.second += kt;
    }
    std::unique_ptr<data::Table> t;
    common::CreateTempTable(t, "Temp_409", "temp409", false);
    if (!t)
        throw core::Error("Неуспешно създаване на работната таблица");
    // The map is ordered by its key, so the rows are appended by customer, then invoice, article
    // and account, compared as text.
    for (const auto& [k, s] : sums) {
        t->Append();
        t->FieldByName("Cust").SetAsString(std::get<0>(k));
        t->FieldByName("Fakt").SetAsString(std::get<1>(k));
        t->FieldByName("Stoka").SetAsString(std::get<2>(k));
        t->FieldByName("Smetka").SetAsString(std::get<3>(k));
        t->FieldByName("ObDt").SetAsFloat(s.first);
        t->FieldByName("ObKt").SetAsFloat(s.second);
        t->FieldByName("Ost").SetAsFloat(s.first - s.second);
        t->Post();
    }
    return true;
}

// Narrows the filled table in one pass by two tests, the balance and the invoice's date in the
// sales register. Errors thrown on the way are shown as a message and end in false.
bool BuildGoodsInvoicedNotIssued(int Year, int Month, const std::string& Customer, bool AllBalances,
                                 const std::string& Invoice) {
    namespace gi = goods_invoiced_not_issued;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!FillInvoicedNotIssued(Year, Month, Customer, Invoice)) {
            ui::ShowPlainMessage(gi::kNoData);
            return false;
        }
        ui::ShowProgress(gi::kProgress, 5);
        data::Table t(common::WorkSession(), "Temp", "Temp_409");
        t.Open();
        // Several rows can belong to one invoice, so the answer from the register is remembered
        // and the server is asked once per invoice number.
        std::map<std::string, bool> kept; // invoice -> in the register and not later
        // The loop header has no step forward because deleting a row already brings the next one
        // under the cursor. Moving on after a delete as well would skip a row.
        for (t.First(); !t.Eof();) {
            const std::string fakt = t.FieldByName("Fakt").AsString();
            bool zero = false;
            // The balance is tested after going through the text of masks::Amount and back, so a
            // remainder too small to show in that text counts as zero. The monthly report tests
            // the raw number instead.
            if (!AllBalances)
                zero = std::fabs(core::StrToFloat(masks::Amount(masks::Number(t, "Ost")))) < 1e-9;
            auto it = kept.find(fakt);
            if (it == kept.end()) {
                std::string res;
                bool keep = false;
                if (common::ServerSqlFields("SELECT OtData FROM DBSys.F_PROD WHERE NDoc = :n",
                                            {{"n", fakt}}, "OtData", res) &&
                    !res.empty()) {
                    // The server gives dates as text, ISO or "dd.MM.yyyy".
                    const std::string text = core::Trim(res.substr(0, res.find('\0')));
                    // ISO is tried first. For the other form just the first ten characters are
                    // parsed, which leaves out a time after the date, as in "31.03.2024 00:00:00".
                    auto d = core::FromIso(text);
                    if (!d)
                        d = core::TryStrToDate(text.substr(0, 10));
                    // Today's date only gives ymd a value when nothing could be parsed. The test
                    // of d in the next line still rejects such an invoice.
                    const auto ymd = d ? core::DecodeDate(*d) : core::DecodeDate(core::Date());
                    // For year 2024 and month 3, an invoice of 31.03.2024 stays, one of 01.04.2024
                    // goes, and one of December 2023 stays because the earlier year decides before
                    // the month is compared.
                    keep = d && (ymd.year < Year || (ymd.year == Year && ymd.month <= Month));
                }
                it = kept.emplace(fakt, keep).first;
            }
            if (zero || !it->second)
                t.Delete();
            else
                t.Next();
        }
        // The table is closed here because ReadTemp409 opens it again through its own object.
        t.Close();
        rows = gi::ReadTemp409();
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();
    // Fill can succeed and the tests above can still remove everything, so emptiness is checked
    // again on the rows that are left.
    if (rows->RecordCount() == 0) {
        ui::ShowPlainMessage(gi::kNoData);
        return false;
    }
    auto f = ui::MakeForm<TFR_M409>();
    f->Kinds = gi::KindsOf(gi::ReadAccounts());
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(std::to_string(Month));
    f->SetRows(*rows);
    f->R833.Preview();
    return true;
}

// Unlike BuildGoodsInvoicedNotIssued, this one does not look at the sales register, so an invoice
// missing there or dated later keeps its rows.
bool BuildGoodsInvoicedNotIssuedMonthly(int Year, int Month, const std::string& Customer,
                                        int Limitation, const std::string& Invoice) {
    namespace gi = goods_invoiced_not_issued;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!FillInvoicedNotIssued(Year, Month, Customer, Invoice)) {
            ui::ShowPlainMessage(gi::kNoData);
            return false;
        }
        ui::ShowProgress(gi::kProgress, 8);
        // With another limitation the table is left as filled and zero balances are printed too.
        if (Limitation == 2) {
            data::Table t(common::WorkSession(), "Temp", "Temp_409");
            t.Open();
            for (t.First(); !t.Eof();)
                if (std::fabs(masks::Number(t, "Ost")) < 1e-6)
                    t.Delete();
                else
                    t.Next();
            t.Close();
        }
        rows = gi::ReadTemp409();
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();
    if (rows->RecordCount() == 0) {
        ui::ShowPlainMessage(gi::kNoData);
        return false;
    }
    auto f = ui::MakeForm<TFR_M409_1>();
    f->Kinds = gi::KindsOf(gi::ReadAccounts());
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(std::to_string(Month));
    f->QRL.SetCaption("Стоки, материали и ГП по фактури без изписване");
    f->PathL.SetCaption("(3-405)№500 Стоки, материали и ГП по фактури без изписване");
    f->SetRows(*rows);
    f->R833.Preview();
    return true;
}

namespace goods_invoiced_not_issued {

// The steps both reports share; 409 asks the balance filter before the customer, 500 the
// limitation after the invoice.
struct Answers {
    // Filter starts at 1, which keeps the rows with a zero balance in both reports.
    int Year = 0, Month = 0, Filter = 1;
    std::string Customer, Invoice;
};

// Runs the shared steps and calls build once the creation is confirmed. If the chain ends earlier,
// build is not called, and the return value is still true, so it says nothing about a preview.
bool AskSteps(const std::string& Title, bool monthly, Answers& a,
              const std::function<void(const Answers&)>& build) {
    const auto today = core::DecodeDate(core::Date());
    a.Year = today.year;
    a.Month = today.month;
    // The plain report goes year, month, filter, customer, invoice, confirm. The monthly one goes
    // year, month, customer, invoice, filter, confirm.
    const int afterMonth = monthly ? kCustomer : kFilter;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            if (chain.Answer(reporting::AskYearStep(a.Year, false), kMonth))
                chain.Add("Година", std::to_string(a.Year));
            break;
        case kMonth:
            if (chain.Answer(reporting::AskMonthStep(a.Month, false), afterMonth))
                chain.Add("Месец", std::to_string(a.Month));
            break;
        case kFilter: {
            if (monthly) {
                int choice = 0;
                const int r = reporting::AskTwoOptionsStep("Ограничение", "Всички",
                                                           "Без нулеви салда", choice, false);
                if (chain.Answer(r, kConfirm)) {
                    // Anything but the second option is stored as 1, so the monthly build receives
                    // either 1 or 2.
                    a.Filter = choice == 2 ? 2 : 1;
                    chain.Add("Ограничение", a.Filter == 2 ? "Без нулеви салда" : "Всички");
                }
                break;
            }
            // The preset counts from 0 and the answer from 1. A stored Filter of 3 presets
            // position 2, and choosing that same entry again returns 3.
            int choice = a.Filter - 1; // preset by position, answered from 1
            const int r = reporting::AskBalanceFilterStep(choice, false);
            if (chain.Answer(r, kCustomer)) {
                a.Filter = choice >= 1 && choice <= 3 ? choice : 1;
                const char* const names[3] = {"Всички", "Без стари нулеви салда",
                                              "Без нулеви салда"};
                chain.Add("Ограничение", names[a.Filter >= 1 && a.Filter <= 3 ? a.Filter - 1 : 0]);
            }
            break;
        }
        case kCustomer: {
            const int r = reporting::AskContragentStep("Клиент", a.Customer, false, "", false);
            // An input of spaces becomes empty, and an empty customer adds no condition to the
            // query.
            a.Customer = core::Trim(a.Customer);
            if (chain.Answer(r, kInvoice))
                chain.Add("Клиент", a.Customer);
            break;
        }
        case kInvoice: {
            const int r = reporting::AskDocumentNumberStep("F_Prod", "Фактура за продажба",
                                                           a.Invoice, false, false, "", false);
            a.Invoice = core::Trim(a.Invoice);
            // This is the other half of the branching after the month: the monthly report still
            // has its filter to ask, the plain one is ready to confirm.
            if (chain.Answer(r, monthly ? kFilter : kConfirm))
                chain.Add("Фактура - номер", a.Invoice);
            break;
        }
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(false), -1)) {
                build(a);
                chain.Close();
            }
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace goods_invoiced_not_issued

void ReportGoodsInvoicedNotIssued(const std::string& Title) {
    goods_invoiced_not_issued::Answers a;
    goods_invoiced_not_issued::AskSteps(Title, false, a, [](const auto& x) {
        // The filter number is reduced to a yes or no here: 1 means that zero balances stay.
        BuildGoodsInvoicedNotIssued(x.Year, x.Month, x.Customer, x.Filter == 1, x.Invoice);
    });
}

void ReportGoodsInvoicedNotIssuedMonthly(const std::string& Title) {
    goods_invoiced_not_issued::Answers a;
    goods_invoiced_not_issued::AskSteps(Title, true, a, [](const auto& x) {
        // The filter goes through as a number, because the monthly build compares it with 2.
        BuildGoodsInvoicedNotIssuedMonthly(x.Year, x.Month, x.Customer, x.Filter, x.Invoice);
    });
}

} // namespace trade
