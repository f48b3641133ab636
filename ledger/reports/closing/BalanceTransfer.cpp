// The transfer of balances: the turnovers of the rules' paths read with bound values, the work
// table smDanni, and the records of kind 2025 written through the server's replacement.
#include "ledger/reports/closing/BalanceTransfer.h"

#include <cmath>
#include <map>
#include <memory>

#include "common/DataSetHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Moves account turnovers from one analytic path to another in stages. CollectTransferPaths turns
// the rules into sums per old path and works out each new path; StoreTransferPaths and
// ReadTransferPaths carry the result through the temporary table smDanni; TransferRecords makes
// posting records of it, and WriteMonthPosting sends such a table to the server. A path is an
// array of six texts, the account at index 0 and the analytic codes at 1 to 5, and the stages
// before the write rely on that layout.
constexpr int kMaxPaths = 100000;

// Blank and "*" both mean that a level is not restricted; in a rule's target codes they mean that
// the old code stays.
bool AnyCode(const std::string& code) {
    const std::string c = core::Trim(code);
    return c.empty() || c == "*";
}

// Rounds to four decimals, 12.34567 to 12.3457, so that tiny residues of binary addition do not
// pass for amounts.
double TenThousandths(double v) {
    return std::round(v * 10000) / 10000;
}

std::string Level(int i) {
    return "An" + std::to_string(i);
}

// A failed read counts as no: the account then moves by value alone.
bool KeepsQuantities(const std::string& account) {
    std::string res;
    return common::ServerSqlFields("SELECT Ms_KolYN FROM DBPelva.MS WHERE Ms_id = :Ms_id",
                                   {{"Ms_id", data::Value(account)}}, "Ms_KolYN", res) &&
           (core::Trim(res) == "1" || core::SameText(core::Trim(res), "True"));
}

// The turnovers of one rule's paths from the values (S_AMS_A) or quantities (S_AMK_A).
void CollectRule(data::DataSet& rule, int year, int month, TransferPeriod period, bool quantities,
                 std::map<std::array<std::string, 6>, TransferPath>& paths,
                 std::vector<std::array<std::string, 6>>& order) {
    std::string sql = "SELECT Smetka, An1, An2, An3, An4, An5, SUM(DtNach) AS DtNach, "
                      "SUM(KtNach) AS KtNach";
    for (int m = 1; m <= 12; ++m)
        sql += ", SUM(DtM" + std::to_string(m) + ") AS DtM" + std::to_string(m) + ", SUM(KtM" +
               std::to_string(m) + ") AS KtM" + std::to_string(m);
    sql += std::string(" FROM DbSysA.") + (quantities ? "S_AMK_A" : "S_AMS_A") +
           " WHERE Smetka = :Smetka";
    common::SqlValues values{
        {"Smetka", data::Value(core::Trim(rule.FieldByName("Smetka").AsString()))}};
    // Only restricted levels enter the condition. A rule with "12" at the first level and "*"
    // elsewhere gives Smetka = :Smetka AND An1 = :An1, and the grouping returns one row for each
    // combination of codes found at the free levels.
    for (int i = 1; i <= 5; ++i) {
        const std::string code = rule.FieldByName("AN" + std::to_string(i)).AsString();
        if (AnyCode(code))
            continue;
        sql += " AND " + Level(i) + " = :" + Level(i);
        values.emplace_back(Level(i), data::Value(core::Trim(code)));
    }
    sql += " AND Godina = :Godina GROUP BY Smetka, An1, An2, An3, An4, An5";
    values.emplace_back("Godina", data::Value(year));
    std::unique_ptr<data::MemTable> rows;
    // A rule whose read fails contributes nothing.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (core::Trim(rows->FieldByName("Smetka").AsString()).empty())
            continue;
        double dt = 0, kt = 0;
        // The opening amounts count only in this case. With an opening debit of 100 and months of
        // 10, 20 and 30, a transfer up to March gives 160, while ForMonth for March gives 30.
        if (period == TransferPeriod::UpToMonth) {
            dt = rows->FieldByName("DtNach").AsFloat();
            kt = rows->FieldByName("KtNach").AsFloat();
            for (int m = 1; m <= month; ++m) {
                dt += rows->FieldByName("DtM" + std::to_string(m)).AsFloat();
                kt += rows->FieldByName("KtM" + std::to_string(m)).AsFloat();
            }
        } else if (period == TransferPeriod::ForMonth) {
            dt = rows->FieldByName("DtM" + std::to_string(month)).AsFloat();
            kt = rows->FieldByName("KtM" + std::to_string(month)).AsFloat();
        }
        std::array<std::string, 6> old, neu;
        old[0] = rows->FieldByName("Smetka").AsString();
        neu[0] = core::Trim(rule.FieldByName("Smetka_N").AsString());
        for (int i = 1; i <= 5; ++i) {
            old[i] = rows->FieldByName(Level(i)).AsString();
            const std::string code = rule.FieldByName("AN" + std::to_string(i) + "_N").AsString();
            // The new path is the old one with replacements: old codes 5 and 7 under target codes
            // "*" and 9 give 5 and 9.
            neu[i] = AnyCode(code) ? old[i] : core::Trim(code);
        }
        // The old path is the key, so the quantity pass finds the entries that the value pass made
        // and fills their other two amounts.
        auto [it, added] = paths.try_emplace(old);
        if (added) {
            // Tested only for a new path: the one that would exceed the limit raises the error,
            // while further amounts for a known path are not refused.
            if (static_cast<int>(order.size()) >= kMaxPaths)
                throw core::Error("Твърде много аналитични пера: повече от " +
                                  std::to_string(kMaxPaths));
            order.push_back(old);
            it->second.Old = old;
        }
        it->second.New = neu;
        (quantities ? it->second.KolDt : it->second.SumDt) += TenThousandths(dt);
        (quantities ? it->second.KolKt : it->second.SumKt) += TenThousandths(kt);
    }
}

} // namespace

// The map finds a path by its codes but sorts by them, so order keeps the sequence in which the
// paths were first met, and the result follows that sequence. Rules with a blank account are
// passed over.
std::vector<TransferPath> CollectTransferPaths(data::DataSet& rules, int year, int month,
                                               TransferPeriod period) {
    std::map<std::array<std::string, 6>, TransferPath> paths;
    std::vector<std::array<std::string, 6>> order;
    for (rules.First(); !rules.Eof(); rules.Next()) {
        if (core::Trim(rules.FieldByName("Smetka").AsString()).empty())
            continue;
        CollectRule(rules, year, month, period, false, paths, order);
        if (KeepsQuantities(core::Trim(rules.FieldByName("Smetka").AsString())))
            CollectRule(rules, year, month, period, true, paths, order);
    }
    std::vector<TransferPath> out;
    out.reserve(order.size());
    for (const auto& key : order)
        out.push_back(paths[key]);
    return out;
}

// The fields written here are the ones ReadTransferPaths reads back, so a renamed field has to
// change in both. Smetka and An1 to An5 hold the old path, the names ending in _N the new one.
void StoreTransferPaths(const std::vector<TransferPath>& paths) {
    std::unique_ptr<data::Table> t;
    common::CreateTempTable(t, "smDanni", "S2Smetki");
    for (const auto& p : paths) {
        t->Append();
        t->FieldByName("Smetka").SetAsString(p.Old[0]);
        t->FieldByName("Smetka_N").SetAsString(p.New[0]);
        for (int i = 1; i <= 5; ++i) {
            t->FieldByName(Level(i)).SetAsString(p.Old[i]);
            t->FieldByName("AN" + std::to_string(i) + "_N").SetAsString(p.New[i]);
        }
        t->FieldByName("SumDt").SetAsFloat(p.SumDt);
        t->FieldByName("SumKt").SetAsFloat(p.SumKt);
        t->FieldByName("KolDt").SetAsFloat(p.KolDt);
        t->FieldByName("KolKt").SetAsFloat(p.KolKt);
        t->Post();
    }
    t->Close();
}

std::vector<TransferPath> ReadTransferPaths() {
    std::unique_ptr<data::Table> t;
    std::vector<TransferPath> out;
    try {
        common::OpenTable(t, "TEMP", "smDanni", false);
    } catch (const core::Error&) {
        return out; // nothing collected yet
    }
    for (t->First(); !t->Eof(); t->Next()) {
        TransferPath p;
        p.Old[0] = t->FieldByName("Smetka").AsString();
        p.New[0] = t->FieldByName("Smetka_N").AsString();
        for (int i = 1; i <= 5; ++i) {
            p.Old[i] = t->FieldByName(Level(i)).AsString();
            p.New[i] = t->FieldByName("AN" + std::to_string(i) + "_N").AsString();
        }
        p.SumDt = t->FieldByName("SumDt").AsFloat();
        p.SumKt = t->FieldByName("SumKt").AsFloat();
        p.KolDt = t->FieldByName("KolDt").AsFloat();
        p.KolKt = t->FieldByName("KolKt").AsFloat();
        out.push_back(std::move(p));
    }
    t->Close();
    return out;
}

namespace {

// An empty table with the fields of MesO that the server's replacement reads.
std::unique_ptr<data::MemTable> MonthPostingTable() {
    auto out = std::make_unique<data::MemTable>();
    for (const char* f :
         {"GroupInf", "TextInf", "TextGroup", "StopOp", "SmDt", "DtAn1", "DtAn2", "DtAn3", "DtAn4",
          "DtAn5", "SmKt", "KtAn1", "KtAn2", "KtAn3", "KtAn4", "KtAn5"})
        out->AddFieldDef(f, data::FieldType::String, 100);
    out->AddFieldDef("NStat", data::FieldType::Integer);
    for (const char* f : {"KolDt", "SumDt", "KolKt", "SumKt"})
        out->AddFieldDef(f, data::FieldType::Float);
    out->CreateDataSet();
    return out;
}

} // namespace

// Builds two records for a path, or four when red is set. The debit and the credit turnover are
// moved separately and not as a net balance, so each side of the new path receives what that side
// of the old path had.
std::unique_ptr<data::MemTable> TransferRecords(const std::vector<TransferPath>& paths, bool red) {
    auto out = MonthPostingTable();
    data::MemTable& records = *out;
    using Path = std::array<std::string, 6>;
    const auto zeros = [](const std::string& account) {
        return Path{account, "0", "0", "0", "0", "0"};
    };
    // The first counter numbers the paths, the second the records. Paths skipped for having no
    // amounts are counted too, so group numbers can have gaps: with three paths, the second empty,
    // and red not set, the groups are 1 and 3 while NStat runs from 1 to 4.
    int c = 0, d = 0;
    auto add = [&](const Path& dtPath, double kolDt, double sumDt, const Path& ktPath, double kolKt,
                   double sumKt) {
        records.Append();
        records.FieldByName("GroupInf").SetAsString(std::to_string(c));
        records.FieldByName("TextInf").SetAsString(std::to_string(c));
        records.FieldByName("TextGroup").SetAsString("");
        records.FieldByName("StopOp").SetAsString("Прехв. салда");
        records.FieldByName("NStat").SetAsInteger(++d);
        records.FieldByName("SmDt").SetAsString(dtPath[0]);
        records.FieldByName("SmKt").SetAsString(ktPath[0]);
        for (int i = 1; i <= 5; ++i) {
            records.FieldByName("DtAn" + std::to_string(i)).SetAsString(dtPath[i]);
            records.FieldByName("KtAn" + std::to_string(i)).SetAsString(ktPath[i]);
        }
        records.FieldByName("KolDt").SetAsFloat(kolDt);
        records.FieldByName("SumDt").SetAsFloat(sumDt);
        records.FieldByName("KolKt").SetAsFloat(kolKt);
        records.FieldByName("SumKt").SetAsFloat(sumKt);
        records.Post();
    };
    for (const auto& p : paths) {
        ++c;
        const double sumDt = TenThousandths(p.SumDt), sumKt = TenThousandths(p.SumKt);
        const double kolDt = TenThousandths(p.KolDt), kolKt = TenThousandths(p.KolKt);
        // The test follows the rounding, so a path whose four amounts all round to zero makes no
        // records.
        if (sumDt == 0 && sumKt == 0 && kolDt == 0 && kolKt == 0)
            continue;
        // With a debit turnover of 100, the new path is debited and the old path credited with
        // 100, which offsets the old debit; a credit turnover is moved the other way round.
        if (!red) {
            add(p.New, kolDt, sumDt, p.Old, kolDt, sumDt);
            add(p.Old, kolKt, sumKt, p.New, kolKt, sumKt);
        } else {
            // In red a debit of 100 is cancelled by -100 on the debit side of the old path itself,
            // and the new path is debited with 100. The old path's turnover thus drops and its
            // credit side is not raised. The opposite account of each record has "0" at its five
            // levels and zero amounts.
            add(p.Old, -kolDt, -sumDt, zeros(p.New[0]), 0, 0);
            add(p.New, kolDt, sumDt, zeros(p.Old[0]), 0, 0);
            add(zeros(p.New[0]), 0, 0, p.Old, -kolKt, -sumKt);
            add(zeros(p.Old[0]), 0, 0, p.New, kolKt, sumKt);
        }
    }
    return out;
}

// The reason is emptied first, so one from an earlier call cannot remain. A core::Error from the
// server call becomes false with its text in why; the table is packed before the try, so an error
// there goes to the caller.
bool WriteMonthPosting(int year, int month, const std::string& kind, data::MemTable& records,
                       std::string& why) {
    why.clear();
    const data::Bytes bytes = data::SaveDataSetToBytes(records);
    try {
        return common::ConnectedServer().ReplaceMonthPosting(
            year, month, kind, bytes, static_cast<std::int64_t>(bytes.size()), why);
    } catch (const core::Error& e) {
        why = e.what();
        return false;
    }
}

// Copies the records into the table layout the server reads and leaves the sending to the overload
// above. The arrays count from 0 and the field names from 1, so DtAn[0] goes to DtAn1.
bool WriteMonthPosting(int year, int month, const std::string& kind,
                       const std::vector<MonthPostingRecord>& records, std::string& why) {
    auto table = MonthPostingTable();
    for (const MonthPostingRecord& r : records) {
        table->Append();
        table->FieldByName("GroupInf").SetAsString(r.GroupInf);
        table->FieldByName("TextInf").SetAsString(r.TextInf);
        table->FieldByName("TextGroup").SetAsString(r.TextGroup);
        table->FieldByName("StopOp").SetAsString(r.StopOp);
        table->FieldByName("NStat").SetAsInteger(r.NStat);
        table->FieldByName("SmDt").SetAsString(r.SmDt);
        table->FieldByName("SmKt").SetAsString(r.SmKt);
        for (int i = 0; i < 5; ++i) {
            table->FieldByName("DtAn" + std::to_string(i + 1)).SetAsString(r.DtAn[i]);
            table->FieldByName("KtAn" + std::to_string(i + 1)).SetAsString(r.KtAn[i]);
        }
        table->FieldByName("KolDt").SetAsFloat(r.KolDt);
        table->FieldByName("SumDt").SetAsFloat(r.SumDt);
        table->FieldByName("KolKt").SetAsFloat(r.KolKt);
        table->FieldByName("SumKt").SetAsFloat(r.SumKt);
        table->Post();
    }
    return WriteMonthPosting(year, month, kind, *table, why);
}

} // namespace ledger
