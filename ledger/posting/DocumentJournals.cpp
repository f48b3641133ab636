// The statements of the journals of entered documents.
#include "ledger/posting/DocumentJournals.h"

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// "dd.MM.yyyy" of an ISO date column.
std::string DayText(const std::string& column) {
    return "substr(" + column + ", 9, 2) || '.' || substr(" + column + ", 6, 2) || '.' || substr(" +
           column + ", 1, 4)";
}

std::string IsoDateArgument(const std::string& text, const char* what) {
    const auto d = ParseDocumentDate(core::Trim(text));
    if (!d)
        throw core::Error(std::string("Невалидна дата ") + what + ": " + text);
    return core::ToIsoDate(*d);
}

data::Value WholeNumber(const std::string& text, const char* message) {
    const auto n = core::TryStrToInt(core::Trim(text));
    if (!n)
        throw core::Error(message);
    return data::Value(*n);
}

std::string UnionOfArrays(const std::string& where, const std::string& orderBy) {
    return JournalRowsSql(ArrayJournalTables(DocumentArray::Daily), where, "") + " UNION ALL " +
           JournalRowsSql(ArrayJournalTables(DocumentArray::Archive), where, "") + " ORDER BY " +
           orderBy;
}

} // namespace

JournalTables ArrayJournalTables(DocumentArray array) {
    return {ArrayTable(array, "SYS_VD"), ArrayTable(array, "SYS_VS")};
}

JournalTables YesterdayJournalTables() {
    return {"DbSysD.S_VD_DK", "DbSysD.S_VS_DK"};
}

std::string JournalRowsSql(const JournalTables& tables, const std::string& where,
                           const std::string& orderBy) {
    std::string sql =
        "SELECT h.Godina AS Godina, h.Mesec AS Mesec, " + DayText("COALESCE(h.DataW, h.DataSch)") +
        " AS Data, " + DayText("h.DataSch") +
        " AS DataSch, COALESCE(h.DataW, h.DataSch) AS DataW, h.NED AS NED, h.KWidDoc AS WidDoc, "
        "h.NDoc AS NDoc, h.SAR1 AS SAR1, h.SAR2 AS SAR2, p.SARN AS NDocR, p.NStat AS NStat, "
        "h.SPOT AS NPot, h.StopOp AS StOper, h.NPapka AS NPapka, h.BelStorno AS BelStorno, "
        "p.DtSm AS DtSm, p.DtAN1 AS DtAn1, p.DtAN2 AS DtAn2, p.DtAN3 AS DtAn3, p.DtAN4 AS DtAn4, "
        "p.DtAn5 AS DtAn5, p.SumDt AS DtSum, p.KolDt AS DtKol, p.KtSm AS KtSm, p.KtAn1 AS KtAn1, "
        "p.KtAn2 AS KtAn2, p.KtAn3 AS KtAn3, p.KtAn4 AS KtAn4, p.KtAn5 AS KtAn5, "
        "p.SumKt AS KtSum, p.KolKt AS KtKol, p.Text AS Text "
        "FROM " +
        tables.Heads + " h JOIN " + tables.Postings +
        " p ON p.Godina = h.Godina AND p.Mesec = h.Mesec AND p.NED = h.NED AND p.SAR1 = h.SAR1 "
        "AND p.SAR2 = h.SAR2";
    if (!where.empty())
        sql += " WHERE " + where;
    if (!orderBy.empty())
        sql += " ORDER BY " + orderBy;
    return sql;
}

JournalQuery MonthJournalQuery(const JournalTables& tables, int year, int month,
                               bool withoutReversed) {
    JournalQuery q;
    std::string where = "h.Godina = :y AND h.Mesec = :m";
    if (withoutReversed)
        where += " AND h.BelStorno = 0";
    q.Sql =
        JournalRowsSql(tables, where, "h.KWidDoc, h.NDoc, h.NED, h.SAR1, h.SAR2, p.SARN, p.NStat");
    q.Values = {{"y", data::Value(year)}, {"m", data::Value(month)}};
    return q;
}

JournalQuery PeriodJournalQuery(const PeriodJournalFilter& f) {
    JournalQuery q;
    std::string where = "COALESCE(h.DataW, h.DataSch) >= :dfrom AND "
                        "COALESCE(h.DataW, h.DataSch) <= :dto";
    q.Values.emplace_back("dfrom", IsoDateArgument(f.DateFrom, "от"));
    q.Values.emplace_back("dto", IsoDateArgument(f.DateTo, "до"));
    if (!f.All)
        where += " AND h.BelStorno = 0";
    if (!core::Trim(f.DocType).empty()) {
        where += " AND h.NED = :ned";
        q.Values.emplace_back("ned",
                              WholeNumber(f.DocType, "Невалиден номер на екранен документ!"));
    }
    if (!core::Trim(f.User).empty()) {
        where += " AND h.SPOT = :usr";
        q.Values.emplace_back("usr", WholeNumber(f.User, "Невалиден номер на потребител!"));
    }
    if (!core::Trim(f.Account).empty()) {
        // Account and levels: each given one must match on the debit or on the credit side.
        static const char* const kLevels[] = {"Sm", "AN1", "AN2", "AN3", "AN4", "An5"};
        const auto parts = core::Split(f.Account, ',');
        std::string dt, kt;
        for (std::size_t i = 0; i < parts.size() && i < 6; ++i) {
            const std::string v = core::Trim(parts[i]);
            if (v.empty() || v == "*")
                continue;
            const std::string name = "sm" + std::to_string(i);
            dt += std::string(dt.empty() ? "" : " AND ") + "p.Dt" + kLevels[i] + " = :" + name;
            kt += std::string(kt.empty() ? "" : " AND ") + "p.Kt" + kLevels[i] + " = :" + name;
            q.Values.emplace_back(name, data::Value(v));
        }
        if (!dt.empty())
            where += " AND ((" + dt + ") OR (" + kt + "))";
    }
    if (!core::Trim(f.Contragent).empty()) {
        where += " AND (p.DtAN1 = :cu OR p.KtAn1 = :cu)";
        q.Values.emplace_back("cu", data::Value(core::Trim(f.Contragent)));
    }
    const std::string order = "DataW, SAR1, SAR2, NDocR, NStat";
    if (f.Yesterday)
        q.Sql = JournalRowsSql(YesterdayJournalTables(), where, order);
    else
        q.Sql = UnionOfArrays(where, order);
    return q;
}

JournalQuery FolderJournalQuery(const std::string& folder, const std::string& dateFrom,
                                const std::string& dateTo) {
    JournalQuery q;
    std::string where = "h.DataSch >= :dfrom AND h.DataSch <= :dto";
    q.Values.emplace_back("dfrom", IsoDateArgument(dateFrom, "от"));
    q.Values.emplace_back("dto", IsoDateArgument(dateTo, "до"));
    if (!core::Trim(folder).empty()) {
        where += " AND h.NPapka = :papka";
        q.Values.emplace_back("papka", WholeNumber(folder, "Невалиден номер на папка!"));
    }
    q.Sql = UnionOfArrays(where, "Godina, Mesec, NPapka, NED, SAR1, SAR2, NDocR, NStat");
    return q;
}

std::unique_ptr<data::MemTable> ReadJournalRows(data::Session& db, const JournalQuery& query) {
    data::Query q(db);
    q.SetSQL(query.Sql);
    for (const auto& [name, value] : query.Values)
        q.ParamByName(name) = value;
    q.Open();
    auto rows = std::make_unique<data::MemTable>();
    rows->CopyDataSet(q, true);
    rows->First();
    return rows;
}

} // namespace ledger
