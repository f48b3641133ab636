// The deliveries, sales and trade result by department and contract: the steps, one bound read
// of both arrays' posting lines through the server, and the two layouts.
#include "reports/trade/sales/DeptContractReports.h"

#include <cmath>
#include <exception>
#include <map>
#include <tuple>

#include "common/ServerAccess.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reports/trade/orders/ContractPick.h"
#include "reports/trade/sales/DeptContractLayouts.h"

namespace trade {

namespace {

// Asks for the period, department, contract and article, reads the matching posting lines and
// prints them through DeptContractLayout. AskDeptContractParams fills a DeptContractParams, which
// a Build function hands through ReadOrTell to its read function; both reads wrap the statement of
// ListedLines and go through ReadDeptRows. The detail report gives the rows to the layout as read,
// while the result report first adds them up over their documents in memory. A failed read or an
// empty result ends in a message and false, before a layout is made.
constexpr const char* kNoDeptData = "Няма  данни";
// The longest department, contract or article code the report takes.
constexpr int kMaxDeptCode = 30;

// These numbers go to chain.Answer as the next step and come back from chain.Current(). They start
// at 0, so the -1 passed after the last step cannot be mistaken for one of them.
enum DeptStep { kDeptPeriod, kDeptDepartment, kDeptContract, kDeptArticle };

// The value of the analytic level that forDogovori names in `column` (1..5).
std::string DeptLevelOf(const std::string& column) {
    // The result is SQL text that relies on the aliases f (forDogovori) and m (the posting lines)
    // of ListedLines. The column name is pasted in unquoted, so pass program constants and no user
    // input. With f.Zveno = 2 the expression yields m.An2; a null or a number outside 1 to 5 falls
    // to the empty string.
    std::string sql = "CASE f." + column;
    for (int i = 1; i <= 5; ++i)
        sql += " WHEN " + std::to_string(i) + " THEN m.An" + std::to_string(i);
    return sql + " ELSE '' END";
}

// The posting lines of the period on the accounts of forDogovori, with their array, the
// contract, department and article, restricted to the chosen ones; `where` narrows the lines.
std::string ListedLines(const std::string& where) {
    // Builds one SELECT per array and joins them. UNION ALL matters here: a plain UNION would drop
    // postings that are equal in the listed columns and lower the sums.
    std::string lines;
    for (const ledger::DocumentArray a :
         {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!lines.empty())
            lines += " UNION ALL ";
        // The array letter keeps documents with the same SAR1 and SAR2 in different arrays apart
        // when ReadTradeResult groups, and it sorts archive lines before daily ones. Both halves
        // reuse the names :d1 and :d2, so one pair of bound dates serves them, and both days are
        // included.
        lines += std::string("SELECT '") + (a == ledger::DocumentArray::Daily ? "D" : "A") +
                 "' AS Arr, Smetka, An1, An2, An3, An4, An5, KorSm, DataDoc, NDoc, SAR1, SAR2,"
                 " SARN, KolDt, KolKt, SumDt, SumKt FROM " +
                 ledger::ArrayTable(a, "S_MST") + " WHERE DataSch BETWEEN :d1 AND :d2";
    }
    // The levels get their names in the inner SELECT so that the outer WHERE can filter on them.
    // The inner join drops accounts that forDogovori does not list, and an account listed there
    // twice would double its lines. An empty bound value switches its filter off.
    return "SELECT * FROM (SELECT m.Arr, m.Smetka, m.KorSm, m.DataDoc, m.NDoc, m.SAR1, m.SAR2,"
           " m.SARN, m.KolDt, m.KolKt, m.SumDt, m.SumKt, " +
           DeptLevelOf("Dogovor") + " AS Dogovor, " + DeptLevelOf("Zveno") + " AS Otdel, " +
           DeptLevelOf("Mat") + " AS Stoka FROM (" + lines +
           ") m JOIN DBKont.forDogovori f ON f.Smetka = m.Smetka WHERE " + where +
           ") l WHERE (:dog = '' OR l.Dogovor = :dog) AND (:otd = '' OR l.Otdel = :otd) AND"
           " (:st = '' OR l.Stoka = :st)";
}

// The names of the customer (the contract's), department, contract and article of rows x.
constexpr const char* kDeptNames = " LEFT JOIN DBKart.Dogovori d ON d.Id = x.Dogovor"
                                   " LEFT JOIN DBKart.Klienty k ON k.Id = d.Klient"
                                   " LEFT JOIN DBKart.Zvena z ON z.Id = x.Otdel"
                                   " LEFT JOIN DBKart.Mat mt ON mt.Id = x.Stoka"
                                   " LEFT JOIN DBKart.Mrka mr ON mr.Id = mt.FirstMr";
// The callers sort by column position, so the order here is part of the contract: Klient, Otdel,
// Dogovor and Stoka are columns 1, 3, 5 and 7. Adding or moving a column means changing the ORDER
// BY numbers in both reads. COALESCE turns names missing after the left joins into empty text.
constexpr const char* kDeptNameColumns =
    "COALESCE(d.Klient, '') AS Klient, COALESCE(k.Text_Text, '') AS KlName, x.Otdel,"
    " COALESCE(z.Text_Text, '') AS OtdName, x.Dogovor, COALESCE(d.Text_Text, '') AS DogName,"
    " x.Stoka, COALESCE(mt.Text_text, '') AS StName, COALESCE(mr.TextS_Text, '') AS Mrka";

// The names must match the placeholders in ListedLines, without their colon. A contract of "0"
// becomes empty because the SQL filter takes the empty string for no restriction; passed as it is,
// it would look for a contract with the code 0.
common::SqlValues DeptValues(const DeptContractParams& p) {
    const std::string contract = core::Trim(p.Contract);
    return {{"d1", core::ToIsoDate(p.From)},
            {"d2", core::ToIsoDate(p.To)},
            {"dog", contract == "0" ? std::string() : contract},
            {"otd", core::Trim(p.Department)},
            {"st", core::Trim(p.Article)}};
}

// Both reads end here. Codes are measured before DeptValues trims them, so surrounding spaces
// count towards the limit, and a code of 31 characters is refused before the server is asked.
std::unique_ptr<data::MemTable> ReadDeptRows(const std::string& sql, const DeptContractParams& p) {
    for (const std::string* code : {&p.Department, &p.Contract, &p.Article})
        if (core::Length(*code) > kMaxDeptCode)
            throw core::Error("Твърде дълъг код!");
    std::unique_ptr<data::MemTable> rows;
    // A call that succeeds but leaves no table counts as a failure too, so a caller that gets a
    // result can use it without a null test.
    if (!common::ServerSqlTable(sql, DeptValues(p), 1, rows) || !rows)
        throw core::Error("Грешка при четене на осчетоводяванията от сървъра!");
    return rows;
}

// The rows of `read`, or none after its message.
std::unique_ptr<data::MemTable>
ReadOrTell(std::unique_ptr<data::MemTable> (*read)(const DeptContractParams&),
           const DeptContractParams& p) {
    // Null means the user has already seen the reason, so the caller just stops. An empty table is
    // not null: the Build functions test for it and show their own message.
    try {
        return read(p);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
}

} // namespace

std::unique_ptr<data::MemTable> ReadDeliveriesAndSales(const DeptContractParams& p) {
    // The first digit of the account decides which pair of columns a line fills. A line on an
    // account 3… with KolDt 10 and SumDt 50 gives DostKol 10, DostSum 50, zero sales and Vid 2.
    // Positions 1, 3, 5 and 7 sort by codes and not by names, which brings the rows of one
    // customer, department, contract and article together.
    const std::string sql =
        std::string("SELECT ") + kDeptNameColumns +
        ", x.DataDoc AS Data, x.NDoc, x.SAR1 AS Arh1, x.SAR2 AS Arh2,"
        " CASE WHEN substr(x.Smetka, 1, 1) = '3' THEN x.KolDt ELSE 0 END AS DostKol,"
        " CASE WHEN substr(x.Smetka, 1, 1) = '3' THEN x.SumDt ELSE 0 END AS DostSum,"
        " CASE WHEN substr(x.Smetka, 1, 1) = '7' THEN x.KolKt ELSE 0 END AS ProdKol,"
        " CASE WHEN substr(x.Smetka, 1, 1) = '7' THEN x.SumKt ELSE 0 END AS ProdSum,"
        " CASE substr(x.Smetka, 1, 1) WHEN '7' THEN 1 WHEN '3' THEN 2 ELSE 0 END AS Vid FROM (" +
        ListedLines("substr(m.KorSm, 1, 1) = '4'") + ") x" + kDeptNames +
        " ORDER BY 1, 3, 5, 7, Vid DESC, Data, x.Arr, Arh1, Arh2, x.SARN";
    return ReadDeptRows(sql, p);
}

std::unique_ptr<data::MemTable> ReadTradeResult(const DeptContractParams& p) {
    // Here the line's own account is fixed to 7… and the corresponding account picks the side: 4…
    // adds the credit to the sales, 3… adds the debit to the deliveries, and other accounts add
    // zeros. Three columns stand before kDeptNameColumns, so the code columns move from 1, 3, 5, 7
    // to 4, 6, 8, 10.
    const std::string sql =
        std::string("SELECT x.Arr, x.SAR1 AS Arh1, x.SAR2 AS Arh2, ") + kDeptNameColumns +
        ", SUM(CASE WHEN substr(x.KorSm, 1, 1) = '4' THEN x.KolKt ELSE 0 END) AS ProdKol,"
        " SUM(CASE WHEN substr(x.KorSm, 1, 1) = '4' THEN x.SumKt ELSE 0 END) AS ProdSum,"
        " SUM(CASE WHEN substr(x.KorSm, 1, 1) = '3' THEN x.KolDt ELSE 0 END) AS DostKol,"
        " SUM(CASE WHEN substr(x.KorSm, 1, 1) = '3' THEN x.SumDt ELSE 0 END) AS DostSum FROM (" +
        ListedLines("substr(m.Smetka, 1, 1) = '7'") + ") x" + kDeptNames +
        " GROUP BY x.Arr, x.SAR1, x.SAR2, d.Klient, k.Text_Text, x.Otdel, z.Text_Text, x.Dogovor,"
        " d.Text_Text, x.Stoka, mt.Text_text, mr.TextS_Text ORDER BY 4, 6, 8, 10, 1, 2, 3";
    return ReadDeptRows(sql, p);
}

bool BuildPurchasesSalesByDeptContract(const DeptContractParams& p) {
    auto rows = ReadOrTell(&ReadDeliveriesAndSales, p);
    if (!rows)
        return false;
    if (rows->RecordCount() == 0) {
        ui::ShowMessageDialog(kNoDeptData, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    auto f = ui::MakeForm<DeptContractLayout>(DeptContractLayout::Kind::Deliveries);
    // The rows go in before Preview. The table belongs to this function and lives until it
    // returns, so it outlasts the preview call.
    f->SetRows(*rows);
    f->OtDoLabel.SetCaption("От " + core::DateToStr(p.From) + " до " + core::DateToStr(p.To) +
                            " г.");
    f->R833.ReportTitle = "Доставки и продажби по отдели и договори";
    f->R833.Preview();
    return true;
}

bool BuildTradeResultByDeptContract(const DeptContractParams& p) {
    auto rows = ReadOrTell(&ReadTradeResult, p);
    if (!rows)
        return false;
    // Per article the sums of its documents; an article that sold nothing does not print.
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    // The zero defaults let the loop add to an entry that operator[] has just created.
    struct Sums {
        std::string names[5];
        double prodKol = 0, prodSum = 0, dostKol = 0, dostSum = 0;
    };
    // The map also sets the print order: it sorts by customer, department, contract and article
    // code as text, so "10" comes before "9".
    std::map<Key, Sums> articles;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto text = [&](const char* n) { return rows->FieldByName(n).AsString(); };
        // The key holds codes without the document, so the rows of several documents meet in one
        // entry. The names are overwritten by each row, and the last one read stays.
        Sums& s = articles[Key{text("Klient"), text("Otdel"), text("Dogovor"), text("Stoka")}];
        s.names[0] = text("KlName");
        s.names[1] = text("OtdName");
        s.names[2] = text("DogName");
        s.names[3] = text("StName");
        s.names[4] = text("Mrka");
        s.prodKol += rows->FieldByName("ProdKol").AsFloat();
        s.prodSum += rows->FieldByName("ProdSum").AsFloat();
        s.dostKol += rows->FieldByName("DostKol").AsFloat();
        s.dostSum += rows->FieldByName("DostSum").AsFloat();
    }
    data::MemTable out;
    for (const char* n :
         {"Klient", "KlName", "Otdel", "OtdName", "Dogovor", "DogName", "Stoka", "StName", "Mrka"})
        out.AddFieldDef(n, data::FieldType::String, 120);
    for (const char* n : {"ProdKol", "ProdSum", "DostKol", "DostSum", "Plus", "Minus"})
        out.AddFieldDef(n, data::FieldType::Float);
    out.CreateDataSet();
    for (const auto& [key, s] : articles) {
        // The test uses a small tolerance because sums of doubles may not cancel exactly. It looks
        // at the quantity alone: 5 sold and 5 returned drop the article even if its money sums are
        // not zero.
        if (std::abs(s.prodKol) < 1e-9)
            continue;
        out.Append();
        const std::string codes[4] = {std::get<0>(key), std::get<1>(key), std::get<2>(key),
                                      std::get<3>(key)};
        const char* const codeFields[4] = {"Klient", "Otdel", "Dogovor", "Stoka"};
        const char* const nameFields[5] = {"KlName", "OtdName", "DogName", "StName", "Mrka"};
        for (int i = 0; i < 4; ++i)
            out.FieldByName(codeFields[i]).SetAsString(codes[i]);
        for (int i = 0; i < 5; ++i)
            out.FieldByName(nameFields[i]).SetAsString(s.names[i]);
        out.FieldByName("ProdKol").SetAsFloat(s.prodKol);
        out.FieldByName("ProdSum").SetAsFloat(s.prodSum);
        out.FieldByName("DostKol").SetAsFloat(s.dostKol);
        out.FieldByName("DostSum").SetAsFloat(s.dostSum);
        // Rounding to four decimals removes floating-point residue that would otherwise show as a
        // tiny gain or loss. Sales of 120.50 against 100.25 give Plus 20.25 and Minus 0; swapped,
        // Plus is 0 and Minus 20.25.
        const double diff = std::round((s.prodSum - s.dostSum) * 10000) / 10000;
        out.FieldByName("Plus").SetAsFloat(diff > 0 ? diff : 0);
        out.FieldByName("Minus").SetAsFloat(diff < 0 ? -diff : 0);
        out.Post();
    }
    // Tested on the output and not on the rows read, because the loop may have skipped every
    // article.
    if (out.RecordCount() == 0) {
        ui::ShowMessageDialog(kNoDeptData, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    auto f = ui::MakeForm<DeptContractLayout>(DeptContractLayout::Kind::Result);
    f->SetRows(out);
    f->OtDoLabel.SetCaption("От " + core::DateToStr(p.From) + " до " + core::DateToStr(p.To) +
                            " г.");
    f->R833.ReportTitle = "Резултат от търговската дейност по отдели и договори";
    f->R833.Preview();
    return true;
}

namespace {

// The steps of both reports; false on "Изход".
bool AskDeptContractParams(DeptContractParams& p) {
    p.From = p.To = core::DateOf(core::Now());
    // The loop also ends when the user leaves, so chain.Done() alone does not tell whether to
    // print. This is set once the article step, the last one, is accepted.
    bool build = false;
    reporting::ReportStepChain chain(p.Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kDeptPeriod: {
            // The period window itself refuses an end before the start.
            const int r = reporting::AskPeriodStep(p.From, p.To, false, false, "");
            // Answer returns true when the step was accepted, and the choices are added to the
            // chain just in that case.
            if (chain.Answer(r, kDeptDepartment)) {
                chain.Add("От", core::DateToStr(p.From));
                chain.Add("До", core::DateToStr(p.To));
            }
            break;
        }
        case kDeptDepartment: {
            // The dialog edits a copy, so an answer that is not accepted leaves the earlier
            // department in place.
            std::string code = p.Department;
            const int r = reporting::AskCatalogCodeExStep(code, "Отдел №", "DBKart", "Zvena", "Id",
                                                          "Text_Text", "", true, "№@Наименование",
                                                          "", 999, 999, 999);
            if (chain.Answer(r, kDeptContract)) {
                p.Department = core::Trim(code);
                chain.Add("Отдел", p.Department.empty() ? "За всички" : p.Department);
            }
            break;
        }
        case kDeptContract:
            // The contract pick has no Back: closing it without a choice means all contracts.
            PickContract(p.Contract);
            // PickContract gives no result to pass on, so the step is reported as accepted and the
            // chain moves to the article.
            chain.Answer(reporting::kStepOk, kDeptArticle);
            chain.Add("Договор", p.Contract == "0" ? "За всички" : p.Contract);
            break;
        case kDeptArticle: {
            std::string code = p.Article;
            const int r =
                reporting::AskCatalogCodeExStep(code, "Стока №", "DBKart", "Mat", "Id", "Text_text",
                                                "", true, "№@Наименование", "", 4, 702, 755);
            // The department is given as the step to go back to, since the contract step in
            // between offers no Back.
            if (chain.Answer(r, -1, kDeptDepartment)) {
                p.Article = core::Trim(code);
                chain.Add("Стока", p.Article.empty() ? "За всички" : p.Article);
                build = true;
            }
            break;
        }
        default:
            // An unknown step number ends the chain; without an answer here the loop would keep
            // meeting the same step.
            chain.Answer(reporting::kStepExit, -1);
        }
    }
    if (build)
        chain.Close();
    return build;
}

} // namespace

void ReportPurchasesSalesByDeptContract(const std::string& Title) {
    DeptContractParams p;
    p.Title = Title;
    // The result of the Build function can be dropped, because it has already told the user why
    // nothing was printed.
    if (AskDeptContractParams(p))
        BuildPurchasesSalesByDeptContract(p);
}

void ReportTradeResultByDeptContract(const std::string& Title) {
    DeptContractParams p;
    p.Title = Title;
    if (AskDeptContractParams(p))
        BuildTradeResultByDeptContract(p);
}

} // namespace trade
