// The customers' invoice delays and the largest balances: the debt lines of both arrays merged,
// reduced to the month's turnover sheet, the invoices' heads read through their row views.
#include "reports/trade/posting/InvoiceDelays.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DebtTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace {

using ledger::DocumentArray;

// DtM4 and KtM4 of a line reduced to the month: the balances at its end.
constexpr std::size_t kDelayDtM4 = 8, kDelayKtM4 = 9;

std::map<std::vector<std::string>, ledger::DebtLine>
MonthLines(data::Session& db, int formula, int year, int month, const std::string& customer) {
    if (year < 1900 || year > 9999 || month < 1 || month > 12)
        throw core::Error("Невалиден период!");
    ledger::DebtQuery q;
    q.Years = {year};
    if (!customer.empty())
        q.Contragents = {customer};
    try {
        ledger::ReadDebtFormula(db, formula);
    } catch (const core::Error&) {
        throw core::Error(kDelayFormulaError);
    }
    auto lines = ledger::MergeDebtLines(
        ledger::CollectDebtLines(db, {formula}, true, ledger::DebtShape::Documents, q));
    for (auto& [key, line] : lines)
        ledger::ReduceDebtLineToMonth(line.Amounts, month);
    return lines;
}

double RoundedAmount(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

struct InvoiceHead {
    bool Found = false;
    double Amount = 0;
    std::string DueDate;
};

// The sales invoice of the customer's document: its total and due date from the head row.
InvoiceHead ReadInvoiceHead(data::Session& db, const ledger::DebtLine& line) {
    InvoiceHead h;
    auto reg = db.Db().Prepare("SELECT Godina, Mesec, Sar1, Sar2 FROM DBSys.F_PROD WHERE NDoc = ?"
                               " AND NCUST = ? AND Godina = ? LIMIT 1");
    reg.Bind({data::Value(line.NDoc), data::Value(core::Copy(line.NDost, 1, 10)),
              data::Value(line.Godina)});
    if (!reg.Step())
        return h;
    h.Found = true;
    const std::vector<data::Value> doc{reg.ColumnValue(0), reg.ColumnValue(1), reg.ColumnValue(2),
                                       reg.ColumnValue(3)};
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        auto st =
            db.Db().Prepare("SELECT BelR, SARN, SUD FROM " + ledger::ArrayTable(array, "SYS_VR") +
                            " WHERE Godina = ? AND Mesec = ? AND SAR1 = ? AND SAR2 = ?"
                            " AND BelR = 20 ORDER BY SARN LIMIT 1");
        st.Bind(doc);
        if (!st.Step())
            continue;
        try {
            const auto head = sales::invoice_rows::HeaderRow::FromSud(
                static_cast<std::int64_t>(st.ColumnDouble(0)),
                static_cast<std::int64_t>(st.ColumnDouble(1)), st.ColumnText(2));
            h.Amount = head.SumDDS();
            h.DueDate = core::Trim(head.DueDate());
        } catch (const std::exception&) {
            // A head that cannot be read leaves the amount 0 and no due date.
        }
        break;
    }
    return h;
}

std::string CustomerName(data::Session& db, const std::string& code) {
    auto st = db.Db().Prepare("SELECT COALESCE(Text_Text, '') FROM DBKart.Klienty WHERE Id = ?");
    st.Bind({data::Value(code)});
    return st.Step() ? st.ColumnText(0) : std::string();
}

std::string DateText(core::DateTime d) {
    return core::DateToStr(d);
}

} // namespace

core::DateTime MonthEnd(int year, int month) {
    return core::EncodeDate(year, month, core::DaysInMonth(year, month));
}

std::string MonthEndText(int year, int month) {
    return std::to_string(core::DaysInMonth(year, month)) + "." + std::to_string(month) + "." +
           std::to_string(year);
}

int DelayBracket(int days) {
    if (days < 30)
        return 1;
    if (days <= 60)
        return 2;
    if (days <= 90)
        return 3;
    if (days <= 120)
        return 4;
    return 5;
}

std::unique_ptr<data::MemTable> CustomerInvoiceDelays(data::Session& db, int year, int month,
                                                      const std::string& customer) {
    if (core::Length(customer) > 30)
        throw core::Error("Невалиден номер на контрагент!");
    const auto lines = MonthLines(db, 4, year, month, customer);
    const int decimals = ledger::ReadDecimals(db).Amount;
    const core::DateTime reportDate = MonthEnd(year, month);
    std::map<int, std::string> brackets;
    {
        auto st = db.Db().Prepare("SELECT Gr, COALESCE(Name, '') FROM DBSys.AZadKlGrupi");
        while (st.Step())
            brackets[static_cast<int>(st.ColumnDouble(0))] = st.ColumnText(1);
    }
    struct Delay {
        int Bracket = 1, Days = 0;
        const ledger::DebtLine* Line = nullptr;
        std::string DueDate;
        double Amount = 0, Rest = 0;
    };
    std::vector<Delay> delays;
    for (const auto& [key, line] : lines) {
        const double rest = RoundedAmount(line.Amounts[kDelayDtM4], decimals);
        if (rest <= 0)
            continue;
        Delay d;
        d.Line = &line;
        d.Rest = rest;
        d.DueDate = line.FDate;
        if (const auto fdate = core::FromIso(core::Trim(line.FDate)))
            d.DueDate = DateText(*fdate);
        const InvoiceHead head = ReadInvoiceHead(db, line);
        if (head.Found) {
            d.Amount = head.Amount;
            d.DueDate = head.DueDate.empty() ? "01.01.1901" : head.DueDate;
        }
        if (const auto due = ledger::ParseDocumentDate(d.DueDate))
            d.Days = std::max(
                0, static_cast<int>(std::trunc(reportDate.value - std::floor(due->value))));
        d.Bracket = DelayBracket(d.Days);
        delays.push_back(std::move(d));
    }
    std::sort(delays.begin(), delays.end(), [](const Delay& a, const Delay& b) {
        return std::tie(a.Bracket, a.Days, a.Line->NDost, a.Line->Godina, a.Line->NDoc) <
               std::tie(b.Bracket, b.Days, b.Line->NDost, b.Line->Godina, b.Line->NDoc);
    });

    auto t = std::make_unique<data::MemTable>();
    using FT = data::FieldType;
    t->AddFieldDef("KtM5", FT::Integer);
    t->AddFieldDef("GrName", FT::String, 60);
    t->AddFieldDef("DtM5", FT::Integer);
    t->AddFieldDef("NDost", FT::String, 30);
    t->AddFieldDef("CustName", FT::String, 120);
    t->AddFieldDef("Godina", FT::Integer);
    t->AddFieldDef("NDoc", FT::String, 30);
    t->AddFieldDef("SrokPl", FT::String, 20);
    t->AddFieldDef("DtM6", FT::Float);
    t->AddFieldDef("DtM4", FT::Float);
    t->CreateDataSet();
    std::map<std::string, std::string> names;
    for (const auto& d : delays) {
        auto [it, fresh] = names.try_emplace(d.Line->NDost);
        if (fresh)
            it->second = CustomerName(db, d.Line->NDost);
        t->AppendRecord({d.Bracket, brackets[d.Bracket], d.Days, d.Line->NDost, it->second,
                         d.Line->Godina, d.Line->NDoc, d.DueDate, RoundedAmount(d.Amount, decimals),
                         d.Rest});
    }
    t->First();
    return t;
}

std::unique_ptr<data::MemTable> TopDebtBalances(data::Session& db, int year, int month, int formula,
                                                int rows) {
    if (formula != 3 && formula != 4)
        throw core::Error("Невалиден вид на справката!");
    const auto lines = MonthLines(db, formula, year, month, "");
    const int decimals = ledger::ReadDecimals(db).Amount;
    std::map<std::string, double> sums;
    for (const auto& [key, line] : lines)
        sums[line.NDost] += line.Amounts[formula == 4 ? kDelayDtM4 : kDelayKtM4];
    std::vector<std::pair<std::string, double>> ranked(sums.begin(), sums.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (rows > 0 && static_cast<std::size_t>(rows) < ranked.size())
        ranked.resize(static_cast<std::size_t>(rows));
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Klient", data::FieldType::String, 30);
    t->AddFieldDef("Suma", data::FieldType::Float);
    t->AddFieldDef("Name", data::FieldType::String, 120);
    t->CreateDataSet();
    for (const auto& [code, sum] : ranked)
        t->AppendRecord({code, RoundedAmount(sum, decimals), CustomerName(db, code)});
    t->First();
    return t;
}

} // namespace trade
