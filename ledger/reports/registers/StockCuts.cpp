// The stock cuts of a kind of accounts and the stock table built from them.
#include "ledger/reports/registers/StockCuts.h"

#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "documents/DocumentProcedures.h"
#include "ledger/AccountCuts.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "reports/stock/posting/MonthTurnoverSheet.h"

namespace ledger {

namespace {

// Letter case and outer blanks of the kind don't matter, so " gp" is taken as "GP". Any other text
// is cut at the commas with blank pieces dropped: "302, ,303" gives 302 and 303. An account
// literally named M, S or GP can't be asked for this way, because the kind is tested first.
std::vector<std::string> KindAccounts(const std::string& kind) {
    const std::string k = core::UpperCase(core::Trim(kind));
    std::vector<std::string> out;
    if (k == "M" || k == "S" || k == "GP") {
        std::unique_ptr<data::MemTable> rows;
        if (common::ServerSqlTable("SELECT Smetka FROM DBKont.ForGroup30 WHERE UPPER(Kind) = :k "
                                   "ORDER BY Smetka",
                                   {{"k", k}}, 1, rows) &&
            rows) {
            rows->Open();
            for (rows->First(); !rows->Eof(); rows->Next())
                out.push_back(rows->Fields(0).AsString());
        }
        // A failed query and a kind without accounts both end here with an empty list; the caller
        // can't tell them apart.
        return out;
    }
    for (const auto& a : core::Split(kind, ','))
        if (!core::Trim(a).empty())
            out.push_back(core::Trim(a));
    return out;
}

// Temp.RazrezA copied to Temp.<name> and turned into the sheet of the month.
void KeepCut(const std::string& name, int month) {
    data::Session& work = common::WorkSession();
    data::Query q(work);
    q.SetSQL("SELECT * FROM Temp.RazrezA");
    q.Open();
    // The rows are taken into memory and the query closed first, because the month's sheet is
    // computed on the copy and only the result is written out. RazrezA itself stays as it was.
    data::MemTable rows;
    rows.CopyDataSet(q, true);
    q.Close();
    stock::ComputeTurnoverSheet(rows, month);
    std::unique_ptr<data::Table> t;
    data::CreateTableFromClientDataSet(work, t, name, rows, true, "", true, false);
}

// The cuts of values and quantities of a year into the two tables, as the sheet of the month.
bool BuildCuts(const std::vector<std::string>& accounts, int year, int month,
               const std::string& level, const std::string& mask,
               const std::array<std::string, 5>& an, const std::string& values,
               const std::string& quantities) {
    // Both passes leave their result in Temp.RazrezA, so each must be kept under its own name
    // before the next one runs. The argument before the last tells them apart: false for values,
    // true for quantities.
    if (!BuildAccountsCut(year, accounts, an, level, mask, false, false))
        return false;
    KeepCut(values, month);
    // A refusal here comes after the table of values was already rewritten, so on false the two
    // tables may belong to different runs.
    if (!BuildAccountsCut(year, accounts, an, level, mask, true, false))
        return false;
    KeepCut(quantities, month);
    return true;
}

// IF EXISTS lets this run on a work base where the table was not yet made.
void DropWorkTable(const std::string& name) {
    common::WorkSession().Db().Execute("DROP TABLE IF EXISTS Temp." + data::QuoteIdentifier(name));
}

// Balance at the end of the month per account and code of one cut table.
void AddBalances(const std::string& table, const std::string& level, bool quantity,
                 std::map<std::pair<std::string, std::string>, std::array<double, 2>>& out) {
    data::Session& work = common::WorkSession();
    // A missing table adds nothing. This is how the previous year's cuts stay optional without a
    // flag from the caller.
    if (!work.TableExists("Temp", table))
        return;
    data::Query q(work);
    // The level goes into the SQL as a bare column name, so it must have passed CheckedIdentifier.
    // The difference is debit minus credit, which makes a credit balance negative.
    q.SetSQL("SELECT Smetka, " + level + ", DtM4 - KtM4 FROM Temp." + data::QuoteIdentifier(table));
    q.Open();
    // A new key starts with both figures at zero and rows of the same account and code add up,
    // within a table and across calls. Slot 0 is the quantity and slot 1 the value: 10 in RazrezK
    // and 5 in RazrezKP give a quantity of 15.
    for (q.First(); !q.Eof(); q.Next())
        out[{q.Fields(0).AsString(), q.Fields(1).AsString()}][quantity ? 0 : 1] +=
            q.Fields(2).AsFloat();
}

// Guards names that become part of SQL text: letters, digits and underscores pass, an empty name
// or any other character throws. The cast to unsigned char is needed because isalnum is undefined
// for negative values.
std::string CheckedIdentifier(const std::string& name) {
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            throw core::Error("Невалидно име: " + name);
    if (name.empty())
        throw core::Error("Невалидно име: " + name);
    return name;
}

} // namespace

void BuildStockFromRazrez(const StockCatalogue& c, int /*Year*/, const std::string& Level) {
    const std::string level = CheckedIdentifier(Level);
    std::map<std::pair<std::string, std::string>, std::array<double, 2>> stock;
    // Tables with K hold quantities and those with S values; the flag must agree with the table or
    // the two figures change places.
    AddBalances("RazrezK", level, true, stock);
    AddBalances("RazrezS", level, false, stock);
    AddBalances("RazrezKP", level, true, stock);
    AddBalances("RazrezSP", level, false, stock);
    data::MemTable nal;
    nal.AddFieldDef("Smetka", data::FieldType::String, 20);
    nal.AddFieldDef("Nivo", data::FieldType::String, 5);
    nal.AddFieldDef("Shiff", data::FieldType::String, 30);
    nal.AddFieldDef("Name", data::FieldType::String, 120);
    nal.AddFieldDef("Kol", data::FieldType::Float);
    nal.AddFieldDef("Stojn", data::FieldType::Float);
    nal.AddFieldDef("EdSt", data::FieldType::Float);
    nal.AddFieldDef("NameGB", data::FieldType::String, 120);
    nal.AddFieldDef("Partida", data::FieldType::String, 30);
    nal.CreateDataSet();
    const std::string table = CheckedIdentifier(c.Table);
    // The map is ordered by account and then code, so the rows follow that order, one per pair. A
    // code held under two accounts gets two rows.
    for (const auto& [key, v] : stock) {
        const std::string& code = key.second;
        std::string name, nameGB, stopped;
        common::KartNoToName("FBDATA", table, c.NameField, code, name, true);
        common::KartNoToName("FBDATA", table, "Text_TextGB", code, nameGB, true);
        // A code is left out only when its stopped flag was found and reads "1" or "true"; when
        // the lookup fails the code stays in.
        if (c.SkipStopped && common::KartNoToName("FBDATA", table, "FlStop", code, stopped, true) &&
            (stopped == "1" || core::SameText(stopped, "true")))
            continue;
        // The values must follow the order of the field definitions above. The unit value is value
        // over quantity, so 25 for 10 pieces gives 2.5; with no quantity it is 0, which avoids a
        // division by zero.
        nal.AppendRecord({key.first, level, code, name, v[0], v[1], v[0] != 0 ? v[1] / v[0] : 0.0,
                          nameGB, std::string()});
    }
    std::unique_ptr<data::Table> t;
    data::CreateTableFromClientDataSet(common::WorkSession(), t, "Nal", nal, true, "", true, false);
}

bool BuildStockCutsByKind(const std::string& Kind, int Year, int Month, const std::string& Level,
                          const std::string& Mask, const std::array<std::string, 5>& An,
                          const StockCatalogue& Catalogue) {
    const auto accounts = KindAccounts(Kind);
    const int accountingYear = documents::GetAccountingYear();
    // With accounting year 2023 a document year of 2024 passes and 2025 is refused. An accounting
    // year of zero or less switches off both this check and the carry-over below.
    if (accountingYear > 0 && Year > accountingYear + 1) {
        ui::ShowMessageDialog("Счетоводна година: " + std::to_string(accountingYear) +
                                  "\n\rГодина документа: " + std::to_string(Year) + "?!?",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        // Nothing was rebuilt up to this point, so cuts and stock of an earlier run stay in place.
        return false;
    }
    if (!BuildCuts(accounts, Year, Month, Level, Mask, An, "RazrezS", "RazrezK"))
        return false;
    // BuildStockFromRazrez adds these two tables whenever they exist. Left over from an earlier
    // run, they would count an old year's stock into this one, so they go before the decision to
    // build them again.
    DropWorkTable("RazrezSP");
    DropWorkTable("RazrezKP");
    // At the start of a new year the stock of the old one is still in its turnovers.
    if (accountingYear > 0 && Year == accountingYear + 1 &&
        !BuildCuts(accounts, accountingYear, 12, Level, Mask, An, "RazrezSP", "RazrezKP"))
        return false;
    // Runs last, since it reads whatever cuts are present. For January 2024 with accounting year
    // 2023 it adds the balances of December 2023 to those of January.
    BuildStockFromRazrez(Catalogue, Year, Level);
    return true;
}

void PickMaterialFromStock(const std::string& Kind, int Year, int Month, const std::string& Level,
                           const std::string& Mask, const std::array<std::string, 5>& An,
                           const StockCatalogue& Catalogue, const std::string& ExtraFields,
                           std::string& ExtraResult, std::string& Result) {
    // The cuts are built with an empty mask, so the list covers the whole stock; the caller's Mask
    // goes to the pick list instead.
    if (!BuildStockCutsByKind(Kind, Year, Month, Level, "", An, Catalogue)) {
        Result.clear();
        return;
    }
    // The captions and alignments, parted by "@", pair up in order with Shiff and then Name, Kol,
    // Stojn and Smetka. A column added to one list has to be added to the others.
    common::ShowHelpListEx(Mask, "Temp", "Nal", "Shiff", "Name,Kol,Stojn,Smetka", "", ExtraFields,
                           ExtraResult, 4, 702, 755, "Картотека на материалите", 695, 350, -2, -2,
                           true, "Шифър@Наименование@Количество@Стойност@Сметка", "L@L@R@R@L", "",
                           "", false, "", "", nullptr, Result);
}

} // namespace ledger
