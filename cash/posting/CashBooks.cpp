// KasowaKniga2, KasovaKnigaZaPeiod and SprValKasowaKniga: the opening balance of the cash path
// before the first day, its posting lines of the period from both arrays, and their totals.
#include "cash/posting/CashBooks.h"

#include <algorithm>
#include <tuple>

#include "cash/posting/CashOrderPosting.h"
#include "ledger/posting/AccountBalances.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace cash {

namespace {

// Longest account or analytic code the books take (the widest journal column).
constexpr std::size_t kMaxCodeLength = 30;

void MakeRows(data::MemTable& rows) {
    rows.Close();
    rows.FieldDefs().clear();
    rows.AddFieldDef("MD_Text", data::FieldType::String, 100);
    rows.AddFieldDef("NDoc", data::FieldType::String, 20);
    rows.AddFieldDef("Data", data::FieldType::Date);
    rows.AddFieldDef("StopText", data::FieldType::String, 510);
    rows.AddFieldDef("Prihod", data::FieldType::Float);
    rows.AddFieldDef("Razhod", data::FieldType::Float);
    rows.AddFieldDef("KWidDoc", data::FieldType::Integer);
    rows.AddFieldDef("NNDoc", data::FieldType::LargeInt);
    rows.AddFieldDef("Smetka", data::FieldType::String, 200);
    rows.CreateDataSet();
}

// The leading digits of a document number; 0 when it starts with none.
std::int64_t NumberOf(const std::string& ndoc) {
    const std::string t = core::Trim(ndoc);
    std::size_t n = 0;
    while (n < t.size() && n < 18 && t[n] >= '0' && t[n] <= '9')
        ++n;
    return n == 0 ? 0 : std::stoll(t.substr(0, n));
}

std::string CorrespondentPath(const data::Statement& st, int first) {
    std::string path = st.ColumnText(first);
    for (int i = 1; i <= 5; ++i)
        path += "/" + st.ColumnText(first + i);
    return path;
}

bool CodesFit(const std::string& account, const std::vector<std::string>& levels) {
    if (account.empty() || account.size() > kMaxCodeLength)
        return false;
    for (const auto& l : levels)
        if (l.size() > kMaxCodeLength)
            return false;
    return true;
}

core::DateTime DayArgument(const std::string& text, const char* what) {
    const auto day = ledger::DocumentDateArgument(text, what);
    if (!day)
        throw ledger::DocumentError(std::string("Не е посочена ") + what + ".");
    return *day;
}

// The figures into the call's results and the rows into its stream; false with nothing.
bool Answer(bool found, const CashBookFigures& f, data::MemTable& rows, double& SaldoPrihod,
            double& SaldoRazhod, double& PrihodDay, double& RazhodDay, data::Bytes& stream,
            std::int64_t& size) {
    SaldoPrihod = f.SaldoPrihod;
    SaldoRazhod = f.SaldoRazhod;
    PrihodDay = f.PrihodDay;
    RazhodDay = f.RazhodDay;
    stream.clear();
    size = 0;
    if (!found)
        return false;
    stream = data::SaveDataSetToBytes(rows);
    size = static_cast<std::int64_t>(stream.size());
    return true;
}

bool KasowaKniga2(const server::CallContext&, server::FirmSession& firm, const std::string& Smetka,
                  const std::string& SAn1, const std::string& SAn2, const std::int32_t& Nastr501,
                  const std::string& Data, double& SaldoPrihod, double& SaldoRazhod,
                  double& PrihodDay, double& RazhodDay, data::Bytes& RSStream, std::int64_t& RSSIze,
                  std::int64_t& RsIdx, const bool& BezStornaFl) {
    RsIdx = 0;
    CashBookQuery q;
    q.Account = core::Trim(Smetka);
    CashBookFigures f;
    data::MemTable rows;
    bool found = false;
    if (LevaCashLevels(Nastr501, core::Trim(SAn1), core::Trim(SAn2), q.Levels) &&
        CodesFit(q.Account, q.Levels)) {
        q.From = q.To = DayArgument(Data, "дата на касовата книга");
        q.WithoutReversals = BezStornaFl;
        found = BuildCashBook(firm.Data(), q, f, rows);
    }
    return Answer(found, f, rows, SaldoPrihod, SaldoRazhod, PrihodDay, RazhodDay, RSStream, RSSIze);
}

bool KasovaKnigaZaPeiod(const server::CallContext&, server::FirmSession& firm,
                        const std::string& Smetka, const std::string& SAn1, const std::string& SAn2,
                        const std::int32_t& Nastr501, const std::int32_t& Sort,
                        const std::string& DataOt, const std::string& DataDo, double& SaldoPrihod,
                        double& SaldoRazhod, double& PrihodDay, double& RazhodDay,
                        data::Bytes& RStream, std::int64_t& RSize, std::int64_t& RIdx) {
    RIdx = 0;
    CashBookQuery q;
    q.Account = core::Trim(Smetka);
    CashBookFigures f;
    data::MemTable rows;
    bool found = false;
    // Every order gets the document rows; the workstation sorts and groups them.
    if (Sort >= 1 && Sort <= 5 &&
        LevaCashLevels(Nastr501, core::Trim(SAn1), core::Trim(SAn2), q.Levels) &&
        CodesFit(q.Account, q.Levels)) {
        q.From = DayArgument(DataOt, "начална дата");
        q.To = DayArgument(DataDo, "крайна дата");
        if (q.To < q.From)
            throw ledger::DocumentError("Крайната дата е преди началната.");
        found = BuildCashBook(firm.Data(), q, f, rows);
    }
    return Answer(found, f, rows, SaldoPrihod, SaldoRazhod, PrihodDay, RazhodDay, RStream, RSize);
}

std::string SettingText(data::Session& db, int nomer, int vidNastr) {
    const data::Value v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 707 AND Nomer = ? AND "
        "VidNastr = ?",
        {data::Value(nomer), data::Value(vidNastr)});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

bool SprValKasowaKniga(const server::CallContext&, server::FirmSession& firm,
                       const std::string& Param_Data, const std::string& Param_DataDo,
                       const std::string& A_WidVal, const std::string& A_Kasier,
                       const std::string& A_Klon, double& SaldoPrihod, double& SaldoRazhod,
                       double& PrihodDay, double& RazhodDay, data::Bytes& RSStream,
                       std::int64_t& RSSize, std::int64_t& RSIdx, const bool& BezStornaFL) {
    RSIdx = 0;
    data::Session& db = firm.Data();
    CashBookQuery q;
    q.Currency = true;
    q.Account = SettingText(db, 7072, 1);
    const auto option = core::TryStrToInt64(SettingText(db, 7072, 0));
    const std::string currency = core::Trim(A_WidVal), cashier = core::Trim(A_Kasier),
                      branch = core::Trim(A_Klon);
    if (option && *option == 1)
        q.Levels = {currency};
    else if (option && *option == 2)
        q.Levels = {cashier, currency};
    else if (option && *option == 3)
        q.Levels = {cashier, currency, branch};
    CashBookFigures f;
    data::MemTable rows;
    bool found = false;
    if (!q.Levels.empty() && CodesFit(q.Account, q.Levels)) {
        q.From = DayArgument(Param_Data, "начална дата");
        q.To = DayArgument(Param_DataDo, "крайна дата");
        if (q.To < q.From)
            throw ledger::DocumentError("Крайната дата е преди началната.");
        q.WithoutReversals = BezStornaFL;
        found = BuildCashBook(db, q, f, rows);
    }
    return Answer(found, f, rows, SaldoPrihod, SaldoRazhod, PrihodDay, RazhodDay, RSStream, RSSize);
}

} // namespace

bool LevaCashLevels(int option, const std::string& code1, const std::string& code2,
                    std::vector<std::string>& levels) {
    switch (option) {
    case 0:
        levels.clear();
        return true;
    case 1:
        levels = {code1};
        return true;
    case 2:
    case 3:
        levels = {code1, code2};
        return true;
    default:
        return false;
    }
}

bool BuildCashBook(data::Session& db, const CashBookQuery& query, CashBookFigures& figures,
                   data::MemTable& rows) {
    MakeRows(rows);
    figures = {};
    ledger::AccountLevels path{query.Account};
    path.insert(path.end(), query.Levels.begin(), query.Levels.end());

    // Opening: the months before the first day's month, then that month's lines before it.
    const core::DateParts p = core::DecodeDate(query.From);
    const ledger::Turnovers before = ledger::MonthTurnover(db, path, query.From, false);
    const double opening =
        ledger::BalanceToMonth(db, path, p.year, p.month - 1, query.Currency) +
        (query.Currency ? before.DebitQty - before.CreditQty : before.DebitSum - before.CreditSum);
    if (opening < 0)
        figures.SaldoRazhod = -opening;
    else
        figures.SaldoPrihod = opening;

    std::vector<data::Value> params;
    std::string where = "Smetka = ?";
    params.emplace_back(query.Account);
    static const char* kLevels[] = {"An1", "An2", "An3", "An4", "An5"};
    for (std::size_t i = 0; i < query.Levels.size() && i < 5; ++i) {
        if (query.Levels[i].empty())
            continue;
        where += std::string(" AND ") + kLevels[i] + " = ?";
        params.emplace_back(query.Levels[i]);
    }
    where += " AND DataSch >= ? AND DataSch <= ? AND BelK = 0";
    params.emplace_back(core::ToIsoDate(query.From));
    params.emplace_back(core::ToIsoDate(query.To));
    if (query.WithoutReversals)
        where += " AND BelStorno = 0";
    const char* debit = query.Currency ? "KolDt" : "SumDt";
    const char* credit = query.Currency ? "KolKt" : "SumKt";
    std::string sql;
    std::vector<data::Value> bound;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += std::string("SELECT L.KWidDoc, L.NDoc, L.DataSch, L.StopOp, L.TextSt, L.") + debit +
               ", L." + credit +
               ", L.KorSm, L.KorAn1, L.KorAn2, L.KorAn3, L.KorAn4, L.KorAn5, M.MD_Text FROM " +
               ledger::ArrayTable(array, "S_MST") +
               " L LEFT JOIN DBKart.MD M ON M.MD_id = L.KWidDoc WHERE " + where;
        bound.insert(bound.end(), params.begin(), params.end());
    }
    auto st = db.Db().Prepare(sql);
    st.Bind(bound);
    std::vector<data::DataSet::Row> lines;
    while (st.Step()) {
        const double dt = st.ColumnDouble(5), kt = st.ColumnDouble(6);
        const bool receipt = dt != 0;
        int kind = static_cast<int>(st.ColumnInt(0));
        if (query.Currency)
            kind = receipt ? kReceiptKWidDoc : kPaymentKWidDoc;
        const std::string text = st.ColumnText(4);
        std::string stop = st.ColumnText(3);
        if (!core::Trim(text).empty())
            stop += " - " + text;
        const auto day = core::FromIso(st.ColumnText(2));
        (receipt ? figures.PrihodDay : figures.RazhodDay) += receipt ? dt : kt;
        lines.push_back({data::Value(st.ColumnText(13)), data::Value(st.ColumnText(1)),
                         day ? data::Value(*day) : data::Value(), data::Value(stop),
                         data::Value(receipt ? dt : 0.0), data::Value(receipt ? 0.0 : kt),
                         data::Value(kind), data::Value(NumberOf(st.ColumnText(1))),
                         data::Value(CorrespondentPath(st, 7))});
    }
    // By date, kind and the number as a number (9 before 10), then as text.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        const auto key = [](const data::DataSet::Row& r) {
            return std::make_tuple(r[2].IsNull() ? 0.0 : r[2].AsFloat(), r[6].AsLargeInt(),
                                   r[7].AsLargeInt(), r[1].AsString());
        };
        return key(a) < key(b);
    });
    for (const auto& line : lines)
        rows.AppendRecord(line);
    rows.First();
    return rows.RecordCount() > 0 || opening != 0;
}

void RegisterCashBookOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::KasowaKniga2>(&KasowaKniga2,
                                        server::RightsOfFeatures({"CallAskCashBookDay"}));
    registry.Register<op::KasovaKnigaZaPeiod>(&KasovaKnigaZaPeiod,
                                              server::RightsOfFeatures({"AskCashBookPeriod"}));
    registry.Register<op::SprValKasowaKniga>(
        &SprValKasowaKniga, server::RightsOfFeatures({"CallPrintCurrencyCashBook"}));
}

} // namespace cash
