// The profit by customer: its steps, one grouped read of the revenue accounts' lines of the
// period (both arrays, bound values) and the print on the customer-totals layout.
#include <array>
#include <string>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reports/trade/sales/SalesProfitReports.h"
#include "reports/trade/settlements/TKlientiObRF.h"

namespace trade {

namespace {

// Reports cost, sales and profit per customer, optionally split by revenue account. The steps
// named here drive ReportProfitByCustomer, whose loop asks for the current step and lets the chain
// choose the next from the answer. The last step closes the chain and calls PrintCustomerProfit,
// which reads the summed rows through ReadCustomerProfit and gives them to a settlement layout
// with its amount columns relabelled. The choice by account has to reach both the query and the
// form's grouping, since the account column exists only in that case.
enum CustomerProfitStep { kCpPeriod, kCpCustomer, kCpKind };

} // namespace

// Returns a table owned by the caller and placed on its first row, or null when the query fails.
// The row count is not tested here.
std::unique_ptr<data::MemTable> ReadCustomerProfit(core::DateTime From, core::DateTime To,
                                                   const std::string& Customer, bool ByAccount) {
    common::SqlValues values{{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}};
    // The stored code is trimmed in the query too, so padding on either side does not prevent a
    // match.
    const std::string customer = core::Trim(Customer);
    std::string lines;
    // UNION ALL keeps equal lines. Two postings of 100 with the same account and customer have to
    // add up to 200, while a plain UNION would merge them into one.
    for (const char* table : {"DBSysA.S_MST_A", "DBSysD.S_MST_D"}) {
        lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                 "SELECT Smetka, TRIM(An3) AS NDost, SumDt, SumKt FROM " + table +
                 " WHERE Smetka LIKE '70%' AND DataSch >= :d1 AND DataSch <= :d2" +
                 (customer.empty() ? "" : " AND TRIM(An3) = :cust");
    }
    // Bound under the same condition that puts :cust into the text, so the values match the
    // parameters. The one value serves both halves of the union.
    if (!customer.empty())
        values.emplace_back("cust", customer);
    // The same prefix goes into the select list, the grouping and the ordering, which have to
    // agree. Ordering by account first keeps each account's rows together for the form's group.
    const std::string account = ByAccount ? "l.Smetka, " : "";
    // The inner join drops lines whose customer has no record in Klienty. The cast orders the
    // codes as numbers, so 9 comes before 10, and the text code then separates equal numbers such
    // as 05 and 5.
    const std::string sql =
        "SELECT " + account +
        "l.NDost AS NDost, k.Text_Text AS CuName, k.Addr AS Addr, SUM(l.SumDt) AS SumDt, "
        "SUM(l.SumKt) AS SumKt FROM (" +
        lines + ") l JOIN DBKart.Klienty k ON k.Id = l.NDost WHERE l.NDost <> '' GROUP BY " +
        account + "l.NDost, k.Text_Text, k.Addr ORDER BY " + account +
        "CAST(l.NDost AS INTEGER), l.NDost";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return nullptr;
    rows->Open();
    rows->First();
    return rows;
}

// Returns false only when the read gives no table; otherwise it returns true once the preview call
// is done.
bool PrintCustomerProfit(core::DateTime From, core::DateTime To, const std::string& Customer,
                         bool ByAccount, const std::string& Title) {
    const auto rows = ReadCustomerProfit(From, To, Customer, ByAccount);
    if (!rows)
        return false;
    auto f = ui::MakeForm<TKlientiObRF>();
    const core::DateParts end = core::DecodeDate(To);
    f->EGod = end.year;
    f->EMes = end.month;
    // Only the query by account returns Smetka, so the grouping and the caption that read it are
    // set in this case alone.
    if (ByAccount) {
        f->LoadAccountNames();
        f->SetGrouping("Smetka");
        // The callback is kept in the form it refers to, so it captures a plain pointer and takes
        // no ownership.
        f->GroupCaption = [form = f.get()](data::DataSet& row) {
            const std::string account = row.FieldByName("Smetka").AsString();
            return "Сметка:" + account + " - " + form->AccountName(account);
        };
    }
    f->MesGodL.SetCaption("За периода от " + core::DateToStr(From) + "г. до " +
                          core::DateToStr(To) + "г.");
    f->PathL.SetCaption("(3-313)" + Title);
    f->ZadaljCap.SetCaption("Себестойност");
    f->PlatenoCap.SetCaption("Продажби");
    f->OstatukCap.SetCaption("Печалба");
    f->QRMemo1.SetCaption("Печалба по клиенти");
    // The debit is the cost and the credit the sales, in the order of the captions above. A debit
    // of 80 and a credit of 100 give 80, 100 and 20; a loss comes out negative.
    f->Amounts = [](data::DataSet& row) {
        const double dt = row.FieldByName("SumDt").AsFloat(),
                     kt = row.FieldByName("SumKt").AsFloat();
        return std::array<double, 3>{dt, kt, kt - dt};
    };
    f->SetRows(*rows, "");
    f->PreviewCaption = "Печалба по клиенти";
    f->R833.Preview();
    return true;
}

void ReportProfitByCustomer(const std::string& Title) {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    std::string customer;
    int kind = 1;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kCpPeriod: {
            const int r = reporting::AskPeriodStep(from, to, false, false, "");
            // No Back on the first step: anything but OK ends.
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepExit, kCpCustomer)) {
                chain.Add("От", core::DateToStr(from));
                chain.Add("До", core::DateToStr(to));
            }
            break;
        }
        case kCpCustomer: {
            // The dialog edits a copy, so customer changes only when the chain accepts the answer.
            std::string code = customer;
            if (chain.Answer(reporting::AskContragentStep("Клиент", code, true, "", false),
                             kCpKind)) {
                customer = core::Trim(code);
                chain.Add("За клиент", customer);
            }
            break;
        }
        case kCpKind: {
            int choice = kind - 1; // the dialog's preset counts from 0
            if (chain.Answer(reporting::AskTwoOptionsStep("Вид на справката", "Обобщена",
                                                          "По сметки", choice, true),
                             -1)) {
                // The answer counts from 1: 2 selects the split by account, and another accepted
                // value gives the summary.
                kind = choice == 2 ? 2 : 1;
                chain.Add("Вид справка", kind == 2 ? "По сметки" : "Обобщена");
                chain.Close();
                PrintCustomerProfit(from, to, customer, kind == 2, Title);
            }
            break;
        }
        }
    }
}

} // namespace trade
