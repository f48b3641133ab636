// The articles by customs code and the products sold without a recipe: their reads and prints.
#include "reports/trade/goods/CustomsCodesReport.h"

#include <functional>
#include <utility>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"

namespace trade {

namespace {

// Each report here is a pair: a reader that builds one SQL statement and returns the server's
// rows, and a report function that asks the user for the filter and hands the reader to
// ShowRowsOnTemplate as a callback. The asking comes first, so a cancelled dialog costs no query.
// Codes, dates and the account reach the SQL as bound values; only table and column names chosen
// in the code are joined into the text. The callbacks capture locals by reference, so they have to
// run before the report function returns.
constexpr const char* kNoCustomsData = "Няма  данни";

} // namespace

// Choices other than 1 and 2 compare with the code, so the caller turns an unexpected choice into
// 1 and stops on an empty code before coming here.
std::unique_ptr<data::MemTable> ReadCustomsCodeArticles(int choice, const std::string& code) {
    std::string sql = "SELECT Id, Text_Text, KodMitnica, Teglo FROM DBKart.Mat ";
    common::SqlValues values;
    if (choice == 1) {
        sql += "WHERE KodMitnica IS NULL ";
    } else if (choice == 2) {
        sql += "WHERE NOT KodMitnica IS NULL ";
    } else {
        sql += "WHERE KodMitnica = :k ";
        values.emplace_back("k", core::Trim(code));
    }
    return ReadServerRows(sql + "ORDER BY Id", values);
}

void ReportCustomsCodes() {
    int choice = 1;
    if (!reporting::AskRadioChoice("Филтър по:", "Всички кодове без митнически код",
                                   "Всички кодове с митнически код",
                                   "Всички кодове с 1 митнически код", choice, ""))
        return;
    if (choice < 1 || choice > 3)
        choice = 1;
    std::string code;
    if (choice == 3) {
        if (!reporting::AskCatalogCode(code, "Митнически код", "DBKart", "MitnicheskiKod", "ID",
                                       "Text_Text", "", 999, 999, 999, 0, "", 0))
            return;
        code = core::Trim(code);
        if (code.empty()) {
            ui::ShowPlainMessage(kNoCustomsData);
            return;
        }
    }
    ShowRowsOnTemplate([&] { return ReadCustomsCodeArticles(choice, code); }, 3, 306, 3065,
                       "Справка по митнически кодове",
                       {{"Vid", std::to_string(choice)}, {"MitKod", choice == 3 ? code : ""}},
                       kNoCustomsData);
}

std::unique_ptr<data::MemTable> ReadProductsWithoutRecipe(core::DateTime from, core::DateTime to) {
    auto accounts = ReadServerRows("SELECT Smetka, Mat FROM DBKont.ForGroup30 WHERE Kind = :k "
                                   "ORDER BY Smetka",
                                   {{"k", std::string("GP")}});
    if (!accounts || accounts->RecordCount() == 0)
        return nullptr;
    accounts->First();
    const std::string account = core::Trim(accounts->FieldByName("Smetka").AsString());
    // A level of "3" reads An3; an empty, non-numeric or out-of-range level such as "7" falls back
    // to An2.
    const auto level = core::TryStrToInt(core::Trim(accounts->FieldByName("Mat").AsString()));
    // The level names a column: only 1..5 are columns of the journal.
    const std::string an = "An" + std::to_string(level && *level >= 1 && *level <= 5 ? *level : 2);
    std::string lines;
    // UNION ALL keeps equal lines of the two tables. A plain UNION would merge two postings with
    // the same article and quantities and lose one of them from the sums.
    for (const char* t : {"DBSysD.S_MST_D", "DBSysA.S_MST_A"})
        lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT " + an +
                 " AS AnMat, KolDt, KolKt FROM " + t +
                 " WHERE DataSch >= :d1 AND DataSch <= :d2 AND Smetka = :s";
    // The HAVING keeps articles with no recipe, so RId is NULL in the rows returned. Debit and
    // credit are tested apart: 5 in and 5 out stays although the net is 0, while +5 and -5 on the
    // debit alone drops out.
    const std::string sql =
        "SELECT u.AnMat, SUM(u.KolDt) AS KDt, SUM(u.KolKt) AS KKt, MAX(m.Text_Text) AS ImeMat, "
        "(SELECT MIN(r.ReceptaID) FROM DBProd.Recepti r WHERE r.IzdelieID = u.AnMat) AS RId "
        "FROM (" +
        lines +
        ") u LEFT JOIN DBKart.Mat m ON m.Id = u.AnMat GROUP BY u.AnMat "
        "HAVING (SELECT COUNT(*) FROM DBProd.Recepti r WHERE r.IzdelieID = u.AnMat) = 0 "
        "AND (SUM(u.KolDt) <> 0 OR SUM(u.KolKt) <> 0) ORDER BY u.AnMat";
    // The end bound carries 23:59:59 so that postings with a time on the last day still count.
    return ReadServerRows(sql, {{"d1", core::ToIsoDate(core::DateOf(from))},
                                {"d2", core::ToIsoDate(core::DateOf(to)) + " 23:59:59"},
                                {"s", account}});
}

void ReportSoldProductsWithoutRecipe() {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    if (!reporting::AskPeriod(from, to, false, ""))
        return;
    // Without a finished-goods account the report ends silently.
    auto accounts = ReadServerRows("SELECT Smetka FROM DBKont.ForGroup30 WHERE Kind = :k",
                                   {{"k", std::string("GP")}});
    // Only a read that succeeded with no rows ends here. A null result goes on, and the reader
    // asks the server again.
    if (accounts && accounts->RecordCount() == 0)
        return;
    ShowRowsOnTemplate([&] { return ReadProductsWithoutRecipe(from, to); }, 3, 338, 3892,
                       "Продадена Готова продукция без рецепти",
                       {{"OtData", core::DateToStr(from)}, {"DoData", core::DateToStr(to)}},
                       kNoCustomsData);
}

} // namespace trade
