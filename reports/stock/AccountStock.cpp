// The stock of an account by analytic levels: steps, build and print.
#include "reports/stock/AccountStock.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm717Smet.h"

namespace stock {

namespace {

// Asks for the parameters step by step, reads the balances with one built SQL statement, copies
// the nonzero rows into a memory table and previews them on a form. AccountStockParams carries the
// answers from the steps to the statement and the layout. The account step has to come before the
// grouping step, because the number of levels decides which grouping levels can be chosen, and
// that level becomes a column name in the statement. Failures in the build are shown there and
// come back as a null table, so the caller only stops.
constexpr const char* kBadLevelTable = "Невалидно име на таблица в описанието на нивата!";

// The balances of the account up to the month in both arrays, values and quantities, by level 1,
// level P and level 2, with the article's and its group's names; the analytic filters bound.
std::string AccountStockStatement(const AccountStockParams& p, common::SqlValues& values) {
    // The expression grows by one pair of columns per month. For month 2 it is "DtNach - KtNach +
    // DtM1 - KtM1 + DtM2 - KtM2", so the month has to be checked by the caller before it gets
    // here.
    std::string balance = "DtNach - KtNach";
    for (int m = 1; m <= p.Month; ++m)
        balance += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    std::string where = " WHERE Godina = :y AND Smetka = :sm";
    // Replaces whatever the caller's list held. The same named values serve the four inner
    // selects, and lng serves the CASE that picks the article's name.
    values = {{"y", p.Year}, {"sm", p.Account}, {"lng", p.Language}};
    for (std::size_t i = 0; i < p.An.size(); ++i) {
        const std::string code = core::Trim(p.An[i]);
        if (code.empty())
            continue;
        // The column number comes from the loop and the typed code is bound as a value, so user
        // text does not enter the statement. A filter in the third place gives "An3 = :an3"; a
        // blank one adds no condition.
        const std::string name = "an" + std::to_string(i + 1);
        where += " AND An" + std::to_string(i + 1) + " = :" + name;
        values.emplace_back(name, code);
    }
    // A column name cannot be bound, so GroupLevel is written into the text and must be 1 to 5.
    // Level 3 gives An3 AS Nivo2; level 1 repeats An1, so grouping by Nivo2 then splits nothing
    // further. The article is An2 in both cases.
    const std::string levels =
        "An1 AS Nivo1, An" + std::to_string(p.GroupLevel) + " AS Nivo2, An2 AS Nivo3";
    std::string lines;
    // Two arrays times values and quantities make four selects. Each puts 0 in the column it does
    // not supply, so the outer SUM brings value and quantity together on one row. UNION ALL is
    // needed because a plain UNION would drop equal rows and lower the sums.
    for (const char* array : {"A", "D"}) {
        const std::string alias = std::string(*array == 'A' ? "DbSysA" : "DbSysD");
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += "SELECT " + levels + ", (" + balance + ") AS Val, 0 AS Kol FROM " + alias +
                 ".S_AMS_" + array + where + " AND BelS = 0 UNION ALL SELECT " + levels +
                 ", 0 AS Val, (" + balance + ") AS Kol FROM " + alias + ".S_AMK_" + array + where +
                 " AND BelK = 0";
    }
    // The left joins keep balances whose code has no catalogue entry, with empty names from
    // COALESCE. The 6 in ORDER BY is the sixth selected column, Gr, so adding a column before it
    // changes the order. Sorting by length before the code puts "9" ahead of "10".
    return "SELECT B.Nivo1, B.Nivo2, B.Nivo3, B.Val, B.Kol, COALESCE(Mt.Gr, '') AS Gr, "
           "COALESCE(CASE :lng WHEN 2 THEN Mt.Text_EngText WHEN 3 THEN Mt.Text_AltText ELSE "
           "Mt.Text_Text END, '') AS MatName, COALESCE(Mr.TextS_Text, '') AS Measure_name, "
           "COALESCE(G.Text_Text, '') AS grName, COALESCE(S.Text_Text, '') AS Sklad_Name FROM "
           "(SELECT Nivo1, Nivo2, Nivo3, SUM(Val) AS Val, SUM(Kol) AS Kol FROM (" +
           lines +
           ") GROUP BY Nivo1, Nivo2, Nivo3) B LEFT JOIN DBKart.Mat Mt ON Mt.Id = B.Nivo3 LEFT "
           "JOIN DBKart.Mrka Mr ON Mr.Id = Mt.FirstMr LEFT JOIN DBKart.MatGr G ON G.Id = Mt.Gr "
           "LEFT JOIN DBKart.Skld S ON S.Id = B.Nivo1 ORDER BY B.Nivo1, B.Nivo2, 6, "
           "length(B.Nivo3), "
           "B.Nivo3";
}

// The order of the fields is a contract with AppendRecord in BuildAccountStockRows, which passes
// its values by position.
std::unique_ptr<data::MemTable> AccountStockTable() {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    for (const char* name : {"Sklad", "Fakt", "NoMat", "NameMat"})
        t->AddFieldDef(name, FieldType::String, 30);
    for (const char* name : {"Price", "Amount", "Value"})
        t->AddFieldDef(name, FieldType::Float);
    t->AddFieldDef("Gr", FieldType::String, 30);
    for (const char* name : {"Sklad_Name", "MatName", "Measure_name", "grName"})
        t->AddFieldDef(name, FieldType::String, 120);
    t->CreateDataSet();
    return t;
}

// The table of the catalogue of the account's first level (Ma_Mas); empty when it has none.
std::string FirstLevelTable(const std::string& account) {
    std::string res;
    if (!common::ServerSqlFields("SELECT A.Ma_Mas FROM DBPelva.MS S JOIN DBPelva.MA A ON A.Ma_Id "
                                 "= S.MS_L1 WHERE S.Ms_id = :sm",
                                 {{"sm", account}}, "Ma_Mas", res))
        return {};
    return core::Trim(res);
}

// The names of the first level's codes from its catalogue's table; a failed read gives none.
std::map<std::string, std::string> FirstLevelNames(const std::string& table) {
    std::map<std::string, std::string> out;
    std::unique_ptr<data::MemTable> rows;
    try {
        // The table name is joined into the statement as text, so callers must pass it through
        // IsLevelTableName first.
        if (!common::ServerSqlTable("SELECT Id, Text_Text FROM DBKart." + table, {}, 1, rows) ||
            !rows)
            return out;
        // Codes are trimmed here as they are on the balance rows, so that the lookup by code
        // matches.
        for (rows->First(); !rows->Eof(); rows->Next())
            out[core::Trim(rows->FieldByName("Id").AsString())] =
                rows->FieldByName("Text_Text").AsString();
    } catch (const std::exception&) {
        // An error halfway would leave some names filled; clearing them makes the rows fall back
        // evenly to the names from the statement.
        out.clear();
    }
    return out;
}

std::string RightAligned(const std::string& code, std::size_t width) {
    // Pads on the left, so "123" at width 10 gets seven spaces and codes of digits compare as text
    // in number order. A code at or over the width is returned whole, not cut.
    return code.size() >= width ? code : std::string(width - code.size(), ' ') + code;
}

std::string LevelName(const std::string& account, int level) {
    std::string name;
    // The name serves only captions and summary rows, so a failed read gives an empty text and
    // does not stop the report.
    try {
        common::GetAnalyticLevelName(account, level, name);
    } catch (const std::exception&) {
        name.clear();
    }
    return name;
}

// These values are the next steps given to the chain. kStockLanguage is entered only when its
// setting is on; otherwise the groups step leads straight to the confirmation.
enum AccountStockStep {
    kStockYear,
    kStockMonth,
    kStockAccount,
    kStockGrouping,
    kStockGroups,
    kStockLanguage,
    kStockConfirm
};

bool AsksAccountStockLanguage() {
    return common::ReadBoolSetting(1, 705, 301, 322);
}

bool AskAccountStockParams(const std::string& title, AccountStockParams& p) {
    // Answers go into p as the steps are accepted, so after a false result p may be partly changed
    // and should not be used.
    reporting::ReportStepChain chain(title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kStockYear:
            StockYearStep(chain, p.Year, kStockMonth);
            break;
        case kStockMonth:
            StockMonthStep(chain, p.Month, kStockAccount);
            break;
        case kStockAccount: {
            // The dialog works on copies, so p keeps its earlier account, filters and levels
            // unless the chain accepts the answer.
            reporting::Analytics an = p.An;
            int levels = p.Levels;
            std::string account = p.Account;
            const int r = reporting::AskAccountAnalyticsStep("Сметка", account, an, levels, true,
                                                             core::DateTime{});
            account = core::Trim(account);
            // The break leaves only the switch. The chain has not moved, so the loop opens this
            // same step again.
            if (r == reporting::kStepOk && account.empty())
                break; // asked again
            // The statement reads the warehouse from An1 and the article from An2, so fewer than
            // two levels cannot be reported.
            if (r == reporting::kStepOk && levels < 2) {
                ShowStockError("Сметката няма аналитични нива за склад и материал!");
                break;
            }
            if (chain.Answer(r, kStockGrouping)) {
                p.Account = account;
                p.An = an;
                // The filters have five places and the grouping offers levels up to 5, so deeper
                // levels are cut off here.
                p.Levels = std::min(levels, 5);
                chain.Add("Сметка:", p.Account);
                for (int i = 1; i <= 5; ++i)
                    if (!core::Trim(p.An[static_cast<std::size_t>(i - 1)]).empty())
                        chain.Add("Разрез ниво " + std::to_string(i),
                                  "АН" + std::to_string(i) + "-" + LevelName(p.Account, i));
            }
            break;
        }
        case kStockGrouping: {
            // With two or three levels there is nothing to choose: the level is set without a
            // dialog and the step counts as answered OK.
            int r = reporting::kStepOk;
            if (p.Levels == 2) {
                p.GroupLevel = 1;
            } else if (p.Levels == 3) {
                p.GroupLevel = 3;
            } else {
                // The choice goes in counted from 0 and comes back counted from 1. Level 4 is
                // preselected as 1; picking the second option returns 2, and 2 + 2 gives level 4
                // again. The clamp keeps the result between 3 and the account's levels, which are
                // at least 4 in this branch.
                int choice = p.GroupLevel >= 3 ? p.GroupLevel - 3 : 0;
                r = p.Levels == 4
                        ? reporting::AskTwoOptionsStep("Групиране по", LevelName(p.Account, 3),
                                                       LevelName(p.Account, 4), choice, true)
                        : reporting::AskRadioChoiceStep("Групиране по", LevelName(p.Account, 3),
                                                        LevelName(p.Account, 4),
                                                        LevelName(p.Account, 5), choice, true, "");
                if (r == reporting::kStepOk)
                    p.GroupLevel = std::clamp(choice + 2, 3, p.Levels);
            }
            if (chain.Answer(r, kStockGroups))
                chain.Add("Групиране по", LevelName(p.Account, p.GroupLevel));
            break;
        }
        case kStockGroups: {
            // Counted from 0 on the way in and from 1 on the way out: a returned 1 is the first
            // option, with groups.
            int choice = p.Groups ? 0 : 1;
            const int r = reporting::AskTwoOptionsStep("Изберете", "Групи материали и стоки",
                                                       "Без групи", choice, true);
            if (r == reporting::kStepOk)
                p.Groups = choice == 1;
            chain.Answer(r, AsksAccountStockLanguage() ? kStockLanguage : kStockConfirm);
            break;
        }
        case kStockLanguage: {
            int choice = p.Language - 1;
            const int r = reporting::AskRadioChoiceStep(
                " Отпечатване на ", "Български", "Английски", "Алтернативен", choice, true, "");
            // A choice outside 1 to 3 falls back to Bulgarian.
            if (r == reporting::kStepOk)
                p.Language = choice >= 1 && choice <= 3 ? choice : 1;
            chain.Answer(r, kStockConfirm);
            break;
        }
        case kStockConfirm:
            // The only way to a true result; the chain is closed before the report is built.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                return true;
            }
            break;
        default:
            return false;
        }
    }
    return false;
}

} // namespace

bool IsLevelTableName(const std::string& name) {
    if (name.empty() || name.size() > 64)
        return false;
    // Plain ranges are used because they do not depend on the locale and refuse Cyrillic bytes.
    // "Mat_2" passes, while "2Mat", a dot, a space or a quote does not.
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (!letter(name[0]))
        return false;
    for (const char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

std::unique_ptr<data::MemTable> BuildAccountStockRows(const AccountStockParams& p) {
    // Stops before any read and without a message.
    if (p.Month < 1 || p.Month > 12 || core::Trim(p.Account).empty())
        return nullptr;
    std::map<std::string, std::string> firstLevel;
    std::unique_ptr<data::MemTable> balances;
    try {
        // Only accounts with two levels take the first level's names from its own catalogue; with
        // more levels the map stays empty and the joined warehouse name is used.
        if (p.Levels <= 2) {
            const std::string table = FirstLevelTable(p.Account);
            if (!table.empty() && !IsLevelTableName(table)) {
                ShowStockError(kBadLevelTable);
                return nullptr;
            }
            if (!table.empty())
                firstLevel = FirstLevelNames(table);
        }
        common::SqlValues values;
        const std::string sql = AccountStockStatement(p, values);
        // A failed read and a missing table are treated alike. A statement that succeeds with no
        // rows passes on and yields an empty table, which the caller reports differently.
        if (!common::ServerSqlTable(sql, values, 1, balances) || !balances) {
            ShowStockMessageBox(kNoData);
            return nullptr;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    auto out = AccountStockTable();
    for (balances->First(); !balances->Eof(); balances->Next()) {
        // In 1/10000, rounded to the nearest.
        const double value = std::round(balances->FieldByName("Val").AsFloat() * 10000) / 10000,
                     qty = std::round(balances->FieldByName("Kol").AsFloat() * 10000) / 10000;
        // After rounding, the smallest nonzero amount is 0.0001, so this drops only rows where
        // both are zero: 0.00004 has already become 0. A row with a value but no quantity stays.
        if (std::fabs(value) < 0.000001 && std::fabs(qty) < 0.000001)
            continue;
        const auto text = [&balances](const char* f) {
            return core::Trim(balances->FieldByName(f).AsString());
        };
        const std::string sklad = text("Nivo1"), article = text("Nivo3");
        std::string skladName = text("Sklad_Name");
        if (const auto it = firstLevel.find(sklad); it != firstLevel.end())
            skladName = it->second;
        // The price is worked out here: value 120 and quantity 8 give 15, and quantity 0 gives
        // price 0 instead of a division by zero. NoMat takes the padded code and NameMat the plain
        // one.
        out->AppendRecord({sklad, text("Nivo2"), RightAligned(article, 10), article,
                           qty != 0 ? value / qty : 0.0, qty, value, text("Gr"), skladName,
                           text("MatName"), text("Measure_name"), text("grName")});
    }
    out->First();
    return out;
}

ui::Owned<TS9SForm717Smet> MakeAccountStockLayout(const AccountStockParams& p, const std::string& g,
                                                  const data::MemTable& rows) {
    auto f = ui::MakeForm<TS9SForm717Smet>();
    f->QRLabel3.SetCaption(std::to_string(p.Year));
    f->QRLabel5.SetCaption(std::to_string(p.Month));
    if (!p.Groups)
        f->RemoveGroups();
    f->ArrangeLevels(p.Levels > 2, core::LowerCase(g));
    f->qrMain.CopyDataSet(rows, true);
    f->qrMain.First();
    ApplyStockMasks(*f);
    return f;
}

void ReportAccountStock(const std::string& Title) {
    const auto& s = common::CurrentSession();
    AccountStockParams p;
    p.Year = s.WorkYear;
    p.Month = s.WorkMonth;
    if (!AskAccountStockParams(Title, p))
        return;
    ui::ShowProgress("Създаване на справка - Наличност", 7);
    // The progress window is closed before the result is looked at, so both early returns below
    // leave it closed.
    const auto rows = BuildAccountStockRows(p);
    ui::CloseProgress();
    if (!rows)
        return;
    // The read succeeded but no balance was left after the zero rows were dropped, so the message
    // names the month.
    if (rows->IsEmpty()) {
        ShowStockMessageBox(NoDataForMonth(p.Year, p.Month));
        return;
    }
    auto f = MakeAccountStockLayout(p, LevelName(p.Account, p.GroupLevel), *rows);
    PreviewStockReport(f->QuickRep1, core::UpperCase(Title));
}

} // namespace stock
