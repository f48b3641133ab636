// The interactive stock analysis' data: grouped bound reads of the balances, posting lines and
// ordered quantities of one account, added into the caller's working table.
#include "reports/trade/goods/InteractiveStockData.h"

#include <map>
#include <tuple>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"

namespace trade {

namespace {

// Collects stock figures from grouped SQL reads in a map and then writes them into a working table
// in Temp. ReadInto turns result rows into pairs of field and number under a key of warehouse,
// article, account and correspondent account; BuildInteractiveStockData chooses the statements,
// then finds or appends the row of a key and adds its numbers. CreateInteractiveStockTable has to
// run first, as the build only opens the table. Because the build adds, a second run for the same
// account counts its figures twice. The enum indexes the two arrays below, so their order must
// match.
enum InterField { kNK, kNS, kPrK, kPrS, kRzK, kRzS, kNK2, kPrK2, kRzK2, kInterFields };
const char* const kInterNames[kInterFields] = {"NK",  "NS",  "PrK",  "PrS", "RzK",
                                               "RzS", "NK2", "PrK2", "RzK2"};
// True marks the money fields NS, PrS and RzS, which round by the session's amount mask; the
// others are quantities and round by the quantity mask.
constexpr bool kInterIsValue[kInterFields] = {false, true,  false, true, false,
                                              true,  false, false, false};

using InterKey = std::tuple<std::string, std::string, std::string, std::string>;
using InterSums = std::map<InterKey, std::vector<std::pair<InterField, double>>>;

void InterWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

std::string InterText(data::DataSet& rows, int i) {
    return core::Trim(rows.Fields(i).AsString());
}

// The rows of sql (Skl, Mat, then the Smetka and KorSm of a movement when movement, then the
// numbers): each number added to its field of the warehouse's and article's row.
void ReadInto(const std::string& sql, const common::SqlValues& values, bool movement,
              const std::vector<InterField>& fields, InterSums& sums) {
    // Only the values the statement names are bound.
    common::SqlValues used;
    for (const auto& v : values)
        if (sql.find(":" + v.first) != std::string::npos)
            used.push_back(v);
    std::unique_ptr<data::MemTable> rows;
    // A refused read leaves the sums as they were, and the build carries on with its other reads.
    if (!common::ServerSqlTable(sql, used, 1, rows) || !rows)
        return;
    rows->Open();
    // The numbers start after the key columns, at index 4 with Smetka and KorSm and at 2 without.
    // Only position ties a SUM column to its field, so the caller's list must follow the order of
    // the SELECT.
    const int first = movement ? 4 : 2;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string skl = InterText(*rows, 0), mat = InterText(*rows, 1);
        if (skl.empty() || mat.empty())
            continue;
        // Openings have no correspondent account and get the fixed pair "0" and "1", so the year's
        // balance and the lines before the period meet in one row.
        const InterKey key = movement ? InterKey{skl, mat, InterText(*rows, 2), InterText(*rows, 3)}
                                      : InterKey{skl, mat, "0", "1"};
        // The key is made even when its numbers are zero, so such an article still gets a row.
        // Numbers are listed rather than summed here, because rounding is applied to each addition
        // when the table is written.
        auto& list = sums[key];
        for (std::size_t i = 0; i < fields.size(); ++i)
            list.emplace_back(fields[i], rows->Fields(first + static_cast<int>(i)).AsFloat());
    }
}

} // namespace

// Guards both the creation, which replaces a table of that name, and the build. "InterNal" alone
// has 8 characters and fails, "InterNal7" passes; rfind from position 0 matches only at the start
// of the name.
bool IsInteractiveStockTableName(const std::string& TableName) {
    if (TableName.size() <= 8 || TableName.size() > 60 || TableName.rfind("InterNal", 0) != 0)
        return false;
    for (const char c : TableName)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

bool CreateInteractiveStockTable(const std::string& TableName) {
    if (!IsInteractiveStockTableName(TableName)) {
        InterWarning("Невалидно име на работна таблица: " + TableName);
        return false;
    }
    data::Table t(common::WorkSession(), "Temp", TableName);
    for (const char* f : {"ID_Sklad", "ID_Mat", "Tip", "Smetka", "KorSm"})
        t.AddFieldDef(f, data::FieldType::String, 30);
    for (const char* f : kInterNames)
        t.AddFieldDef(f, data::FieldType::Float);
    t.AddFieldDef("Zaiaveno", data::FieldType::Float);
    t.CreateTable();
    return true;
}

void BuildInteractiveStockData(const std::string& Account, int WarehouseLevel, int ItemLevel,
                               core::DateTime FromDate, core::DateTime ToDate,
                               const std::string& Kind, const std::string& TableName) {
    if (!IsInteractiveStockTableName(TableName)) {
        InterWarning("Невалидно име на работна таблица: " + TableName);
        return;
    }
    // The levels become the column names An1 to An5 inside the SQL text, where a bound value
    // cannot stand, so the range is checked before they are joined in. Equal levels would read one
    // column as both warehouse and article.
    if (WarehouseLevel < 1 || WarehouseLevel > 5 || ItemLevel < 1 || ItemLevel > 5 ||
        WarehouseLevel == ItemLevel) {
        InterWarning("Невалидни аналитични нива на сметка " + Account);
        return;
    }
    const std::string s = "An" + std::to_string(WarehouseLevel),
                      m = "An" + std::to_string(ItemLevel);
    // The year of the start date fixes both the balance rows and the first day of the lines. From
    // 10 March, the lines of 1 January to 9 March are added to the opening; from 1 January there
    // are none to add.
    const int year = core::DecodeDate(FromDate).year;
    const common::SqlValues values{{"acc", core::Trim(Account)},
                                   {"y", year},
                                   {"jan", core::ToIsoDate(core::EncodeDate(year, 1, 1))},
                                   {"d1", core::ToIsoDate(FromDate)},
                                   {"d2", core::ToIsoDate(ToDate)}};
    const std::string keys = s + " AS Skl, " + m + " AS Mat";
    InterSums sums;
    // The openings of the year's balances.
    const std::string opening = "Godina = :y AND Smetka = :acc AND (DtNach <> 0 OR KtNach <> 0)";
    ReadInto("SELECT Skl, Mat, SUM(N) FROM (" +
                 ledger::BothArraysSelect(keys + ", DtNach - KtNach AS N", "S_AMS", opening) +
                 ") GROUP BY Skl, Mat",
             values, false, {kNS}, sums);
    // The opening quantities come from S_AMK split by BelK: 0 feeds NK and 2 feeds NK2. The
    // opening value NS is read above from S_AMS without that split.
    for (const auto& [mark, field] : {std::pair{0, kNK}, std::pair{2, kNK2}})
        ReadInto("SELECT Skl, Mat, SUM(N) FROM (" +
                     ledger::BothArraysSelect(keys + ", DtNach - KtNach AS N", "S_AMK",
                                              opening + " AND BelK = " + std::to_string(mark)) +
                     ") GROUP BY Skl, Mat",
                 values, false, {field}, sums);
    // The lines of the year before the period count in the opening, those of the period in the
    // movements per correspondent account.
    const std::string lineCols =
        keys + ", Smetka, KorSm, SumDt, SumKt, KolDt, KolKt, BelK, DataSch";
    // One inner select covers the lines from 1 January to the end date. The four reads below
    // divide it by BelK and at :d1, with < for the opening and >= for the movements, so no line is
    // counted on both sides.
    const std::string lines = ledger::BothArraysSelect(
        lineCols, "S_MST", "Smetka = :acc AND DataSch >= :jan AND DataSch <= :d2");
    // An opening of 10 with 5 in and 2 out before the start date puts 10 and 3 under the same key,
    // which gives an NK of 13.
    ReadInto("SELECT Skl, Mat, SUM(KolDt - KolKt), SUM(SumDt - SumKt) FROM (" + lines +
                 ") WHERE BelK = 0 AND DataSch < :d1 GROUP BY Skl, Mat",
             values, false, {kNK, kNS}, sums);
    // Debit sums feed the Pr fields and credit sums the Rz fields. Values stand before quantities
    // in this statement, and the field list follows that order.
    ReadInto("SELECT Skl, Mat, Smetka, KorSm, SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) "
             "FROM (" +
                 lines + ") WHERE BelK = 0 AND DataSch >= :d1 GROUP BY Skl, Mat, Smetka, KorSm",
             values, true, {kPrS, kRzS, kPrK, kRzK}, sums);
    ReadInto("SELECT Skl, Mat, SUM(KolDt - KolKt) FROM (" + lines +
                 ") WHERE BelK = 2 AND DataSch < :d1 GROUP BY Skl, Mat",
             values, false, {kNK2}, sums);
    ReadInto("SELECT Skl, Mat, Smetka, KorSm, SUM(KolDt), SUM(KolKt) FROM (" + lines +
                 ") WHERE BelK = 2 AND DataSch >= :d1 GROUP BY Skl, Mat, Smetka, KorSm",
             values, true, {kPrK2, kRzK2}, sums);

    data::Table t(common::WorkSession(), "Temp", TableName);
    if (!t.Exists()) {
        InterWarning("Не може да се отвори таблица " + TableName);
        return;
    }
    t.Open();
    const auto& session = common::CurrentSession();
    // Rounds after each addition and not once at the end, so the next number is added to an
    // already rounded one and the order of additions can show in the last digit.
    const auto add = [&](const char* field, bool value, double v) {
        data::Field& f = t.FieldByName(field);
        f.SetAsFloat(common::RoundUpByMask(value ? session.AmountMask : session.QuantityMask,
                                           f.AsFloat() + v));
    };
    const auto newRow = [&](const std::string& skl, const std::string& mat,
                            const std::string& smetka, const std::string& korSm) {
        t.Append();
        t.FieldByName("ID_Sklad").SetAsString(skl);
        t.FieldByName("ID_Mat").SetAsString(mat);
        t.FieldByName("Tip").SetAsString(Kind);
        t.FieldByName("Smetka").SetAsString(smetka);
        t.FieldByName("KorSm").SetAsString(korSm);
        // The numbers start at zero because add reads the field before it writes the new sum.
        for (const char* f : kInterNames)
            t.FieldByName(f).SetAsFloat(0);
        t.FieldByName("Zaiaveno").SetAsFloat(0);
    };
    for (const auto& [key, list] : sums) {
        const auto& [skl, mat, smetka, korSm] = key;
        // Kind is part of the match, so accounts of different kinds keep separate rows, while a
        // row left by an earlier call for the same kind and key is edited and added to.
        if (t.Locate("ID_Sklad;ID_Mat;Tip;Smetka;KorSm", {skl, mat, Kind, smetka, korSm}))
            t.Edit();
        else
            newRow(skl, mat, smetka, korSm);
        for (const auto& [field, v] : list)
            add(kInterNames[field], kInterIsValue[field], v);
        t.Post();
    }

    // The ordered quantities go to the first row of the warehouse and article.
    std::unique_ptr<data::MemTable> ordered;
    if (common::ServerSqlTable("SELECT SKL, St, SUM(ZKol - DKol) AS ZK FROM DBSys.ZaiaveniKol "
                               "WHERE Sm = :acc GROUP BY SKL, St, Sm HAVING SUM(ZKol - DKol) <> 0",
                               {{"acc", core::Trim(Account)}}, 1, ordered) &&
        ordered) {
        ordered->Open();
        for (ordered->First(); !ordered->Eof(); ordered->Next()) {
            const std::string skl = InterText(*ordered, 0), mat = InterText(*ordered, 1);
            if (skl.empty() || mat.empty())
                continue;
            // Only warehouse, article and kind are matched, so the quantity lands on one row and
            // is not repeated per correspondent account. An article with orders but no stock or
            // movements gets a row with empty Smetka and KorSm.
            if (t.Locate("ID_Sklad;ID_Mat;Tip", {skl, mat, Kind}))
                t.Edit();
            else
                newRow(skl, mat, "", "");
            add("Zaiaveno", false, ordered->Fields(2).AsFloat());
            t.Post();
        }
    }
    t.Close();
}

} // namespace trade
