// The sales by groups: the steps of the menu item's variant, the server's lines loaded into the
// work table WS3139_2 of this run, the layout's rows read from it with every value bound.
#include "reports/trade/sales/SalesByGroupsReport.h"

#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpListRows.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/sales/Tspr3139.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace sales_by_groups_report {

// Asks the steps of one variant in the order of these values and prints once the last is
// confirmed. Shown decides from the answers so far whether a step applies, Next finds the
// following one, and the Ask functions write the answers into one SalesByGroupsParams. Printing
// sends them to the server, stores the returned lines in a work table, selects or sums them with
// SQL chosen by the report kind, and hands the rows to a layout. Moving a value reorders the
// dialogs; kSgStepCount must stay last, as it ends the search in Next.
enum SalesByGroupsStep {
    kSgSubject,
    kSgGroup,
    kSgSubgroup,
    kSgKind,
    kSgPeriod,
    kSgCustomer,
    kSgCustomerGroup,
    kSgSort,
    kSgWarehouseCustomerGroup,
    kSgCreditNotes,
    kSgCounter,
    kSgWarehouse,
    kSgPayment,
    kSgMol,
    kSgYearMonth,
    kSgArticle,
    kSgDetail,
    kSgUnit,
    kSgMarket,
    kSgLanguage,
    kSgConfirm,
    kSgStepCount
};

// Limit for a single code. The steps whose answer may be a comma list check against 250
// themselves.
constexpr int kMaxStepCode = 30;

// Has to be evaluated anew after each answer, since the subject, group and customer open or close
// later steps: with ReportKind 3 an empty customer brings up the customer group, a filled one the
// sort step instead.
bool Shown(int step, const SalesByGroupsParams& p) {
    const int kind = p.V.ReportKind;
    switch (step) {
    case kSgSubject:
        return p.V.AskSubject;
    case kSgGroup:
        return p.Subject < 3;
    case kSgSubgroup:
    case kSgKind:
        // A subgroup or kind belongs to one group, so with all groups both steps drop out.
        return p.Subject < 3 && !p.Group.empty();
    case kSgPeriod:
        return true;
    case kSgCustomer:
        return kind == 0 || kind == 3;
    case kSgCustomerGroup:
        return (kind == 0 || kind == 3) && p.Customer.empty();
    case kSgSort:
        return kind == 3 && !p.Customer.empty();
    case kSgWarehouseCustomerGroup:
    case kSgCreditNotes:
    case kSgCounter:
    case kSgWarehouse:
        return kind == 1;
    case kSgPayment:
        // SalesByGroupsRows tests the same negative level before it filters by PaymentKind; the
        // two conditions must stay in step.
        return kind == 1 && p.V.AnalyticLevel < 0;
    case kSgMol:
        return p.V.AnalyticLevel > 2;
    case kSgYearMonth:
        // Setting 4/802/880 key 770, read at login.
        return common::CurrentSession().LotTracking;
    case kSgArticle:
        // Goods (2) and services (3) have separate pickers, so with Subject 1, both together, no
        // single article can be asked.
        return kind == 3 && (p.Subject == 2 || p.Subject == 3);
    case kSgDetail:
        return kind == 3;
    case kSgUnit:
        return kind == 2;
    case kSgMarket:
    case kSgConfirm:
        return true;
    case kSgLanguage:
        return common::ReadBoolSetting(1, 703, 789, 3023);
    default:
        return false;
    }
}

// Returns -1 when nothing is left, which happens only after kSgConfirm, as that step is always
// shown. Example: ReportKind 2, Subject 1 and no group chosen: after kSgGroup the subgroup and
// kind are passed over and kSgPeriod is returned.
int Next(int step, const SalesByGroupsParams& p) {
    for (int s = step + 1; s < kSgStepCount; ++s)
        if (Shown(s, p))
            return s;
    return -1;
}

// An empty code means no filter, and the list of answers shows it as all.
std::string CodeOrAll(const std::string& code) {
    return code.empty() ? "Всички" : code;
}

// A code typed into a step: trimmed, and refused (the step again) when too long.
bool StepCode(std::string& code) {
    // Trims the caller's string in place, so the trimmed code is what gets stored. On false the
    // callers leave the chain unanswered, which makes the loop in ReportSalesByGroups ask again.
    code = core::Trim(code);
    return core::Length(code) <= kMaxStepCode;
}

// The name ends in a newly made session id, so it cannot be worked out again later: whoever reads
// the table must keep the returned string.
std::string WorkTableName(const std::string& stem) {
    std::string sid;
    common::NewSessionId("", sid);
    return stem + sid;
}

// The condition "Field = ?" or "Field IN (?, ...)" of a code or a comma list, values bound.
void CodeCondition(const std::string& field, const std::string& codes, std::string& where,
                   common::SqlValues& values) {
    // Blanks and empty parts are dropped: "12, ,15" gives the two codes 12 and 15.
    std::vector<std::string> list;
    for (const std::string& part : core::Split(codes, ','))
        if (!core::Trim(part).empty())
            list.push_back(core::Trim(part));
    // No code means no restriction; an empty IN () would not be valid SQL either.
    if (list.empty())
        return;
    where += " AND " + field + " IN (";
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Numbering by the count of values already bound keeps the names unique across all
        // conditions of a query: after one Grp1 value in c0, two customers become c1 and c2.
        const std::string name = "c" + std::to_string(values.size());
        where += (i ? ", :" : ":") + name;
        values.emplace_back(name, list[i]);
    }
    where += ")";
}

// Adds an equality for one code, or nothing when it is empty. Unlike CodeCondition it takes the
// value as it stands, neither split at commas nor trimmed.
void Condition(const std::string& field, const std::string& value, std::string& where,
               common::SqlValues& values) {
    if (value.empty())
        return;
    const std::string name = "c" + std::to_string(values.size());
    where += " AND " + field + " = :" + name;
    values.emplace_back(name, value);
}

// The market of the groups layouts: 1 domestic, 2 and 3 export, 4 all.
std::string MarketCondition(int market) {
    if (market == 1)
        return " AND VidSD = '1'";
    // Both export choices select the same lines; in the layouts by groups 3 differs by the
    // currency columns that PrintSalesByGroups sets.
    if (market == 2 || market == 3)
        return " AND VidSD = '2'";
    return "";
}

const char* const kSums = "SUM(Kol) AS Kol, SUM(Sum) AS Sum, SUM(DDS) AS DDS, SUM(SumDDS) AS "
                          "SumDDS";
// The average weighted by quantity: 2 pieces for 10 and 3 for 20 give 30 / 5 = 6. Quantities that
// cancel out, such as 5 and -5, give price 0 instead of a division by zero.
const char* const kUnitPrice = "CASE WHEN SUM(Kol) <> 0 THEN SUM(Sum) / SUM(Kol) ELSE 0 END";

} // namespace sales_by_groups_report

// The analytic level outranks the kind: from 1 up the analytic layout is used whatever ReportKind
// is. The choice must agree with the branches of SalesByGroupsRows, since Tspr3139poskl gets the
// rows summed per article and the other two the rows by groups.
std::string SalesByGroupsLayoutName(const SalesByGroupsVariant& v) {
    if (v.AnalyticLevel >= 1)
        return "Tspr3139_ExtAn";
    return v.ReportKind == 0 || v.ReportKind == 3 ? "Tspr3139" : "Tspr3139poskl";
}

// Table is cleared first and set only once the work table has been created, so after false it is
// empty. A refusal by the server gives false without a message here, while an exception of the
// call shows its text.
bool BuildSalesByGroupsTable(const SalesByGroupsParams& p, std::string& Table) {
    namespace sr = sales_by_groups_report;
    Table.clear();
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // The article goes along only for ReportKind 3, the one kind that asks for it.
        // DocumentFilter 2, without credit notes, travels as true. Of the customer groups the
        // server gets only whether there are any; the codes are applied later in
        // SalesByGroupsRows.
        if (!common::ConnectedServer().NemzaSprProdPoGrupi2(
                core::DateToStr(p.From), core::DateToStr(p.To), p.Customer,
                p.V.ReportKind == 3 ? p.Article : std::string(), p.Group, p.Subgroup, p.GroupKind,
                p.DocumentTypes, p.DocumentFilter == 2, stream, size, idx, p.V.MergedLots,
                p.RealYearMonth, p.Market, p.V.ReportKind, p.Subject, p.V.AnalyticLevel,
                !core::Trim(p.CustomerGroup).empty(), false, "", p.CounterFilter))
            return false;
        if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            return false;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    const std::string name = sr::WorkTableName("WS3139_2");
    // This object lives only until the return; the rows are read later through the table's name.
    std::unique_ptr<data::Table> work;
    data::CreateTableFromClientDataSet(common::WorkSession(), work, name, *rows, true, "", true,
                                       false);
    Table = name;
    return true;
}

// Runs one of two families of queries: lines by groups for the analytic variants and ReportKind 0
// and 3, or sums per article for the warehouses and the period's total. Null means that the read
// failed, so the caller has to check for null as well as for no rows.
std::unique_ptr<data::MemTable> SalesByGroupsRows(const std::string& Table,
                                                  const SalesByGroupsParams& p) {
    namespace sr = sales_by_groups_report;
    // An identifier cannot be bound like a value, so the table name is quoted into the text.
    const std::string t = data::QuoteIdentifier(Table);
    // Holds for each row and lets every further condition simply start with AND.
    std::string where = " WHERE 1 = 1";
    common::SqlValues values;
    std::string sql;
    const int kind = p.V.ReportKind;
    // Kinds 1 and 2 are not filtered by KolMr2; without an analytic level they carry its maximum
    // as a column instead.
    if (p.V.SecondUnit && kind != 1 && kind != 2)
        where += " AND KolMr2 = 1";
    if (p.V.AnalyticLevel >= 1 || kind == 0 || kind == 3) {
        where += sr::MarketCondition(p.Market);
        if (p.V.AnalyticLevel > 2)
            sr::Condition("ExtAn", p.Mol, where, values);
        sr::Condition("Grp1", p.Group, where, values);
        sr::Condition("Grp2", p.Subgroup, where, values);
        sr::CodeCondition("Cust", p.Customer, where, values);
        sr::CodeCondition("CustGrp", p.CustomerGroup, where, values);
        if (kind == 3)
            sr::CodeCondition("Id", p.Article, where, values);
        // In front of the other keys the subdivision becomes the first sort key, and in the summed
        // queries it also splits the sums.
        const std::string pod = kind == 3 && p.SortBySubdivision == 2 ? "Podelenie, " : "";
        if (p.V.AnalyticLevel >= 1) {
            sql = "SELECT * FROM " + t + where + " ORDER BY ExtAn, Grp1, Grp2, NFakt, Cust, Id";
        } else if (kind == 3 && p.DetailLevel == 1) {
            // One list serves SELECT, GROUP BY and ORDER BY, so a column added here also splits
            // the rows: an article sold at two values of VKurs already gives two. The foreign
            // names are included because the layout may print them.
            const std::string keys = pod +
                                     "Cust, Grp1, Grp2, Grp3, Id, Mrka, Knd, OldId, Valuta, VKurs,"
                                     " Cust_Name, Mat_Name, Mrka_Name, Val_Name, CustGr_Name,"
                                     " Gr1_Name, Gr2_Name, Mat_EngName, Mat_AltName";
            // A summed row has no single invoice or warehouse; the constants keep both columns
            // present.
            sql = "SELECT " + keys + ", '0' AS NFakt, '0' AS Sklad, " + sr::kUnitPrice +
                  " AS EdCena, " + sr::kSums + ", MAX(Koef) AS Koef FROM " + t + where +
                  " GROUP BY " + keys + " ORDER BY " + keys;
        } else if (kind == 3 && p.DetailLevel == 4) {
            const std::string keys =
                pod + "Cust, Grp1, Grp2, Grp3, Mrka, Knd, Valuta, VKurs, Cust_Name, Mrka_Name,"
                      " Val_Name, Gr1_Name, Gr2_Name, Gr3_Name";
            // The kind takes the article's place: the codes 01, 02 and 03 join to the Id 010203,
            // and its name becomes Mat_Name. The layout's expression for level 4 reads these two
            // columns.
            sql = "SELECT " + keys +
                  ", Grp1 || Grp2 || Grp3 AS Id, Gr3_Name AS Mat_Name, '0' AS OldId,"
                  " '0' AS NFakt, '0' AS Sklad, " +
                  sr::kUnitPrice + " AS EdCena, " + sr::kSums + ", MAX(Koef) AS Koef FROM " + t +
                  where + " GROUP BY " + keys + " ORDER BY " + keys;
        } else if (kind == 3) {
            // Levels 2 and 3 keep the single lines and differ only in order: 2 puts the invoice
            // before the article, 3 the article before the invoice.
            sql = "SELECT * FROM " + t + where + " ORDER BY " + pod + "Cust, Grp1, Grp2, " +
                  (p.DetailLevel == 2 ? "NFakt, Id" : "Id, NFakt");
        } else {
            sql = "SELECT * FROM " + t + where + " ORDER BY Grp1, Grp2, NFakt, Cust, Id";
        }
    } else {
        // The warehouses (1) and the total of the period (2): lines summed per article.
        std::vector<std::string> groups;
        if (kind == 1) {
            sr::Condition("Sklad", p.Warehouse, where, values);
            if (p.V.AnalyticLevel < 0)
                sr::Condition("NachPl", p.PaymentKind, where, values);
            // A text like "," contains no code and adds no IN list, yet it is not blank, so the
            // next condition still leaves out the lines without a customer group.
            sr::CodeCondition("CustGrp", p.CustomerGroup, where, values);
            if (!core::Trim(p.CustomerGroup).empty())
                where += " AND CustGrp <> ''";
        } else if (p.Market == 2 || p.Market == 3) {
            where += " AND VidSD = '2'";
        } else if (p.Market == 1) {
            where += " AND VidSD IN ('1', '3')";
        }
        // The total of the period runs over all warehouses, so there the warehouse columns are
        // constants. Several customer groups become a key and split the rows; a single one needs
        // no split, because its filter leaves only that code.
        const std::string keys =
            std::string(kind == 1 ? "Sklad, SkldTxt, " : "'' AS Sklad, '' AS SkldTxt, ") +
            (kind == 1 && core::Trim(p.CustomerGroup).find(',') != std::string::npos
                 ? "CustGrp, CustGr_Name, "
                 : "") +
            "Grp1, Grp2, Grp3, Gr1_Name, Gr2_Name, Id, Mat_Name, OldId, Mrka, Mrka_Name" +
            (kind == 2 ? ", Knd" : "");
        // Definitions with AS are not allowed in GROUP BY or ORDER BY, so the two constants are
        // cut off the front and the list starts with Grp1. For the warehouses the prefix does not
        // match and the list stays whole.
        std::string groupBy = keys;
        for (const char* alias : {"'' AS Sklad, '' AS SkldTxt, "})
            if (groupBy.rfind(alias, 0) == 0)
                groupBy = groupBy.substr(std::string(alias).size());
        // The invoice and customer columns stay empty on these rows.
        sql = "SELECT " + keys +
              ", '' AS NFakt, '' AS Cust, '' AS Cust_Name, '' AS Val_Name,"
              " 0 AS VKurs, " +
              sr::kUnitPrice + " AS EdCena, " + sr::kSums +
              ", MAX(Koef) AS Koef, MAX(KolMr2) AS KolMr2 FROM " + t + where + " GROUP BY " +
              groupBy + " ORDER BY " + groupBy;
    }
    std::unique_ptr<data::MemTable> rows;
    if (common::ReadHelpListRows("Temp", sql, values, rows) != common::HelpListRead::Loaded ||
        !rows)
        return nullptr;
    return rows;
}

namespace sales_by_groups_report {

// The analytic catalogue's names of the codes, read once per code.
void AddAnalyticNames(data::MemTable& rows, const std::string& table) {
    // The rows are rebuilt in a copy that has the extra field and then copied back, so the caller
    // goes on using the same data set object.
    data::MemTable named;
    named.CopyStructure(rows);
    named.AddFieldDef("ExtAn_Name", data::FieldType::String, 120);
    named.CreateDataSet();
    // An empty name is remembered too, so a code without a name is not looked up again for each of
    // its rows.
    std::map<std::string, std::string> names;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string code = rows.FieldByName("ExtAn").AsString();
        auto it = names.find(code);
        if (it == names.end()) {
            std::string name;
            if (!table.empty())
                common::KartNoToName("DBKart", table, "Text_Text", code, name, true);
            it = names.emplace(code, name).first;
        }
        named.Append();
        // Copying by position works because the new field is defined after the copied structure,
        // which leaves the earlier indexes unchanged.
        for (int i = 0; i < rows.FieldCount(); ++i)
            named.Fields(i).SetValue(rows.Fields(i).AsValue());
        named.FieldByName("ExtAn_Name").SetAsString(it->second);
        named.Post();
    }
    rows.Close();
    rows.CopyDataSet(named, true);
    rows.Open();
}

// A comma list has no one name and gives an empty string, on which the caller leaves the caption
// as it is.
std::string CustomerName(const std::string& code) {
    std::string name;
    if (code.find(',') == std::string::npos)
        common::KartNoToName("FBDATA", "Klienty", "Text_Text", code, name, true);
    return name;
}

} // namespace sales_by_groups_report

// Returns true once the preview has been opened. A failed build, a failed read and a result
// without rows all end in the same warning and false. The progress window is closed on either path
// before the message or the preview comes up.
bool PrintSalesByGroups(const std::string& Title, const SalesByGroupsParams& p) {
    namespace sr = sales_by_groups_report;
    ui::ShowProgress("Подготовка на справка - " + Title, 7);
    ui::StepProgress(0, 0);
    ui::StepProgress(0, 0);
    std::string table;
    std::unique_ptr<data::MemTable> rows;
    if (BuildSalesByGroupsTable(p, table)) {
        ui::StepProgress(0, 0);
        rows = SalesByGroupsRows(table, p);
    }
    if (!rows || rows->RecordCount() == 0) {
        ui::CloseProgress();
        ui::ShowMessageDialog("Няма  данни за справката!\r\n(отговарящи на посочените критерии)",
                              ui::mtWarning, "", {ui::mbOK});
        return false;
    }
    const std::string layoutName = SalesByGroupsLayoutName(p.V);
    // Held as the base type, so the common members serve all three layouts; layoutName tells them
    // apart from here on.
    ui::Owned<Tspr3139> f;
    if (layoutName == "Tspr3139_ExtAn") {
        // Has to come before the rows are copied into Query1, as it adds ExtAn_Name to them.
        sr::AddAnalyticNames(*rows, p.V.AnalyticTable);
        f = ui::MakeForm<Tspr3139_ExtAn>();
    } else if (layoutName == "Tspr3139poskl") {
        f = ui::MakeForm<Tspr3139poskl>();
    } else {
        f = ui::MakeForm<Tspr3139>();
    }
    const std::string period = core::DateToStr(p.From) + "-" + core::DateToStr(p.To);
    f->peri.SetCaption(f->peri.Caption() + "  " + period);
    const std::string customer = core::Trim(p.Customer);
    const int kind = p.V.ReportKind;
    if (layoutName == "Tspr3139") {
        // Merged lots outrank the language: articles then print by OldId and Mat_Name even when
        // Language is 2 or 3.
        if (p.V.MergedLots)
            f->MatExpr.SetExpression("Query1.OldId+' - '+Query1.Mat_Name");
        else if (p.Language == 2)
            f->MatExpr.SetExpression("Query1.Id+' - '+Query1.Mat_EngName");
        else if (p.Language == 3)
            f->MatExpr.SetExpression("Query1.Id+' - '+Query1.Mat_AltName");
        if (kind == 3 && (p.DetailLevel == 1 || p.DetailLevel == 4)) {
            // At these levels the rows are summed over invoices and NFakt is only a constant, so
            // there is no invoice to print.
            f->HideInvoiceAndCustomer();
            if (p.DetailLevel == 4) {
                f->Captions[2]->SetCaption("Код - наименование на стоката(материала)");
                // Replaces any expression set above for a language, because the rows of level 4
                // have neither Mat_EngName nor Mat_AltName.
                f->MatExpr.SetExpression("Query1.Id+' - '+Query1.Mat_Name");
            }
        } else if (!customer.empty()) {
            f->HideCustomer("     Означение и наименование на артикула");
        }
        if (p.V.SecondUnit) {
            f->PathL.SetCaption("(3-313)№3139 Продажби по групи и подгрупи по втора мярка");
            f->SetSecondUnit();
        } else {
            f->PathL.SetCaption("(3-313)№3138 Продажби по групи и подгрупи");
            // At level 2 the single lines are read but their band is switched off, which leaves
            // the summarised view.
            f->DetailBand1.SetEnabled(!(kind == 3 && p.DetailLevel == 2));
        }
        if (p.Market == 3)
            f->SetCurrencyColumns();
    } else if (layoutName == "Tspr3139_ExtAn") {
        if (p.Market == 3)
            f->SetCurrencyColumns();
    } else {
        if (kind == 2) {
            f->SecMrCap.SetEnabled(false);
            // Sklad is the same constant in each row of this kind, so a group on it does not break
            // within the report.
            f->SetOuterGroup("Sklad", "''", "''");
            f->QRGroup1.SetEnabled(false);
            f->QRBand1Ft.SetEnabled(false);
            if (p.V.SecondUnit) {
                f->PathL.SetCaption("(3-313)№3156 Продажби общо по втора мярка");
                f->SetSecondUnit();
            } else {
                f->PathL.SetCaption("(3-313)" + Title);
            }
        } else {
            f->PathL.SetCaption("(3-313)" + Title);
            // Only a single customer group is named in the caption, and it takes precedence over
            // the payment kind, as both use the same label.
            const std::string group = core::Trim(p.CustomerGroup);
            if (!group.empty() && group.find(',') == std::string::npos) {
                std::string name;
                common::KartNoToName("FBDATA", "Cust_Grup", "Text_Text", group, name, true);
                f->SecMrCap.SetEnabled(true);
                f->SecMrCap.SetCaption("За група: " + group + " - " + name);
            } else if (p.V.AnalyticLevel < 0 && !p.PaymentKind.empty()) {
                std::string name;
                common::KartNoToName("DBKart", "NachPL", "Text_Text", p.PaymentKind, name, true);
                f->SecMrCap.SetEnabled(true);
                f->SecMrCap.SetCaption("Вид плащане: " + name);
            }
            if (!p.Warehouse.empty())
                f->zaklient.SetCaption("За склад №" + p.Warehouse);
        }
    }
    // The warehouse layout uses this label for the warehouse number, so the customer's name goes
    // only into the other two.
    if (layoutName != "Tspr3139poskl" && !customer.empty()) {
        const std::string name = sr::CustomerName(customer);
        if (!name.empty())
            f->zaklient.SetCaption("За клиент: " + name);
    }
    ui::StepProgress(0, 0);
    f->Query1.CopyDataSet(*rows, true);
    f->Query1.First();
    ui::CloseProgress();
    f->R833.ReportTitle = Title;
    f->R833.Preview();
    return true;
}

namespace {

// The steps of what was sold: the group, subgroup and kind, the one article. False when the step is
// not one of them.
bool AskArticleStep(int step, SalesByGroupsParams& p, reporting::ReportStepChain& chain) {
    namespace sr = sales_by_groups_report;
    switch (step) {
    case sr::kSgGroup: {
        // Subgroup and kind depend on the group, so all three are cleared before asking; they stay
        // cleared when the step is left with Back.
        p.Group.clear();
        p.Subgroup.clear();
        p.GroupKind.clear();
        std::string code;
        const int r = reporting::AskGroupStep("Група материали/стоки", code, true, "mat");
        if (r == reporting::kStepOk && !sr::StepCode(code))
            break;
        // Stored before Answer is called: its argument Next reads p.Group to decide whether the
        // subgroup is asked, and the body of the if would run too late for that.
        if (r == reporting::kStepOk)
            p.Group = code;
        if (chain.Answer(r, sr::Next(step, p)))
            chain.Add("Група м-ли/стоки", sr::CodeOrAll(p.Group));
        break;
    }
    case sr::kSgSubgroup: {
        std::string code;
        const int r =
            reporting::AskSubgroupStep("Подгрупа материали/стоки", p.Group, code, true, "mat");
        if (r == reporting::kStepOk && !sr::StepCode(code))
            break;
        if (chain.Answer(r, sr::Next(step, p))) {
            // Can wait for the answer, unlike the group, because Shown does not look at the
            // subgroup.
            p.Subgroup = code;
            chain.Add("Подгрупа м-ли/стоки", sr::CodeOrAll(code));
        }
        break;
    }
    case sr::kSgKind: {
        std::string code;
        const int r = reporting::AskSubgroupKindStep("Вид материали/стоки", p.Group, p.Subgroup,
                                                     code, true, "mat");
        if (r == reporting::kStepOk && !sr::StepCode(code))
            break;
        if (chain.Answer(r, sr::Next(step, p))) {
            p.GroupKind = code;
            chain.Add("Вид м-ли/стоки", sr::CodeOrAll(code));
        }
        break;
    }
    case sr::kSgArticle: {
        std::string code;
        // Shown admits only the subjects 2 and 3 here, so anything but 2 means services.
        const bool ok = p.Subject == 2 ? reporting::AskMaterialEx(code, "Материал/ Стока/ГП", true)
                                       : reporting::AskService(code, "Материал/ Стока/ГП");
        code = core::Trim(code);
        if (!ok) {
            // This dialog reports only yes or no, so a cancelled one counts as Exit, with no step
            // to follow.
            chain.Answer(reporting::kStepExit, -1);
            break;
        }
        if (core::Length(code) > 250)
            break;
        p.Article = code;
        chain.Answer(reporting::kStepOk, sr::Next(step, p));
        break;
    }
    default:
        return false;
    }
    return true;
}

// The steps of whom and where: the customer, its group, the warehouse, the payment, the MOL. False
// when the step is not one of them.
bool AskPartnerStep(int step, SalesByGroupsParams& p, reporting::ReportStepChain& chain) {
    namespace sr = sales_by_groups_report;
    switch (step) {
    case sr::kSgCustomer: {
        std::string code = p.Customer;
        const int r = reporting::AskContragentStep("Клиент", code, true, "", false);
        code = core::Trim(code);
        if (r == reporting::kStepOk && core::Length(code) > 250)
            break;
        // Needed before Next runs, which chooses between the customer group and the sort step by
        // whether the customer is empty.
        if (r == reporting::kStepOk)
            p.Customer = code;
        if (chain.Answer(r, sr::Next(step, p)))
            chain.Add("Клиент", sr::CodeOrAll(p.Customer));
        break;
    }
    case sr::kSgCustomerGroup:
    case sr::kSgWarehouseCustomerGroup: {
        // Both steps share one field. They do not meet in one run, as the first belongs to
        // ReportKind 0 and 3 and the second to 1; only the second adds its answer to the chain's
        // list.
        std::string code = p.CustomerGroup;
        const int r = reporting::AskCatalogCodeStep(
            code, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
            "Код#80@Наименование#200", 999, 999, 999, 0, "", 0, nullptr);
        code = core::Trim(code);
        if (r == reporting::kStepOk && core::Length(code) > 250)
            break;
        if (r == reporting::kStepOk)
            p.CustomerGroup = code;
        if (chain.Answer(r, sr::Next(step, p)) && step == sr::kSgWarehouseCustomerGroup)
            chain.Add("Група контрагенти", sr::CodeOrAll(p.CustomerGroup));
        break;
    }
    case sr::kSgWarehouse: {
        std::string code;
        const int r = reporting::AskWarehouseStep(code, true, "");
        if (r == reporting::kStepOk && !sr::StepCode(code))
            break;
        if (chain.Answer(r, sr::Next(step, p)))
            p.Warehouse = code;
        break;
    }
    case sr::kSgPayment: {
        std::string code;
        const int r =
            reporting::AskCatalogCodeStep(code, "Вид плащане", "FBDATA", "NachPl", "ID",
                                          "Text_Text", true, "", 999, 999, 999, 0, "", 0, nullptr);
        if (r == reporting::kStepOk && !sr::StepCode(code))
            break;
        if (chain.Answer(r, sr::Next(step, p))) {
            p.PaymentKind = code;
            std::string name;
            if (!code.empty())
                common::KartNoToName("FBDATA", "NachPL", "Text_Text", code, name, true);
            chain.Add("Вид плащане", code.empty() ? "Общо" : name);
        }
        break;
    }
    case sr::kSgMol: {
        std::string code;
        const int r = reporting::AskMolStep(code, true);
        if (r == reporting::kStepOk && !sr::StepCode(code))
            break;
        if (chain.Answer(r, sr::Next(step, p)))
            p.Mol = code;
        break;
    }
    default:
        return false;
    }
    return true;
}

// The steps of the report's choices: the subject, the period, the filters, the unit, the
// market and the language. False when the step is
// not one of them.
bool AskChoiceStep(int step, SalesByGroupsParams& p, reporting::ReportStepChain& chain,
                   const std::vector<std::string>& subjects, int& unitChoice) {
    namespace sr = sales_by_groups_report;
    switch (step) {
    case sr::kSgSubject: {
        int choice = p.Subject;
        const int r = reporting::AskRadioChoiceStep("Справка за ...", subjects[0], subjects[1],
                                                    subjects[2], choice, false, "");
        // Next depends on the subject, so it is set first. Falling back to 1 also keeps the index
        // p.Subject - 1 within the three texts.
        if (r == reporting::kStepOk)
            p.Subject = choice >= 1 && choice <= 3 ? choice : 1;
        if (chain.Answer(r, sr::Next(step, p)))
            chain.Add("Справка за ...", subjects[p.Subject - 1]);
        break;
    }
    case sr::kSgPeriod: {
        int r = reporting::AskPeriodStep(p.From, p.To, true, false, "");
        if (r == reporting::kStepBack && p.Subject == 3)
            r = reporting::kStepOk; // services ask no group to go back to
        // Equal dates pass and make a period of one day.
        if (r == reporting::kStepOk && p.To < p.From)
            break; // the period again
        // Back: to the subgroup when one was chosen, else to the group.
        const int back = p.Subject >= 3       ? -1
                         : p.Subgroup.empty() ? int(sr::kSgGroup)
                                              : int(sr::kSgSubgroup);
        // Back skips the kind step: with group 05 and no subgroup it returns to the group, with a
        // subgroup to that. For services -1 is passed, but their Back has already been turned into
        // OK above.
        if (chain.Answer(r, sr::Next(step, p), back))
            chain.Add("Период", core::DateToStr(p.From) + "-" + core::DateToStr(p.To));
        break;
    }
    case sr::kSgSort: {
        int choice = 0;
        // Modal: the report goes on after OK and after Cancel alike.
        if (reporting::AskTwoOptions("Сортиране ", "Без сортиране", "По поделения", choice))
            p.SortBySubdivision = choice == 2 ? 2 : 1;
        chain.Answer(reporting::kStepOk, sr::Next(step, p));
        break;
    }
    case sr::kSgCreditNotes: {
        int choice = 0;
        if (chain.Answer(reporting::AskTwoOptionsStep("Филтриране по документи", "Всички",
                                                      "Без кредитни известия", choice, true),
                         sr::Next(step, p))) {
            p.DocumentFilter = choice == 2 ? 2 : 1;
            // The counter step comes next; a choice left from an earlier pass through it is reset
            // whenever this step is answered again.
            p.CounterFilter = 1;
        }
        break;
    }
    case sr::kSgCounter: {
        // A value that is not positive is raised to 1, so the dialog opens on an existing choice.
        int choice = p.CounterFilter > 0 ? p.CounterFilter : 1;
        if (chain.Answer(reporting::AskRadioChoiceStep("Филтриране по документи", "Всички продажби",
                                                       "Само брояч 0-ла (фактури)",
                                                       "Само брояч 1-ца (стокови)", choice, true,
                                                       ""),
                         sr::Next(step, p)))
            p.CounterFilter = choice >= 1 && choice <= 3 ? choice : 1;
        break;
    }
    case sr::kSgYearMonth: {
        int choice = 0;
        if (!reporting::AskTwoOptions("Стойности за година и месец", "От последната дата",
                                      "Реални година,месец", choice)) {
            chain.Answer(reporting::kStepExit, -1);
            break;
        }
        p.RealYearMonth = choice == 2;
        // Presets the sums per article; with ReportKind 3 the detail step follows, opens on this
        // level and may change it.
        p.DetailLevel = 1;
        chain.Answer(reporting::kStepOk, sr::Next(step, p));
        break;
    }
    case sr::kSgDetail: {
        // The numbers are the ones that SalesByGroupsRows branches on: 1 per article, 2 by groups,
        // 3 with invoices, and 4, the text passed last, per group, subgroup and kind.
        int choice = p.DetailLevel;
        if (chain.Answer(reporting::AskRadioChoiceStep(
                             "Допълнителни филтри", "Обобщено по материали/стоки",
                             "Обобщено по групи,подгрупи", "Подробно - с № фактура", choice, true,
                             "Обобщено по група,подгрупа,вид(2)"),
                         sr::Next(step, p)))
            p.DetailLevel = choice >= 1 && choice <= 4 ? choice : 1;
        break;
    }
    case sr::kSgUnit: {
        int choice = unitChoice;
        const int r = reporting::AskTwoOptionsStep("Мярна единица ...", "Първа мярка",
                                                   "Втора мярка", choice, true);
        if (r == reporting::kStepOk) {
            // Changes only this run's copy of the variant, from which both the SQL and the layout
            // read the unit; the caller's variant is const.
            p.V.SecondUnit = choice == 2;
            unitChoice = choice == 2 ? 1 : 0;
        }
        // Exit and Back go on with the unit unchanged.
        chain.Answer(reporting::kStepOk, sr::Next(step, p));
        break;
    }
    case sr::kSgMarket: {
        int choice = p.Market;
        if (chain.Answer(reporting::AskRadioChoiceStep("Справка за ...", "Вътрешен пазар",
                                                       "Износ (лева)", "Износ (валута)", choice,
                                                       true, "Общо (лева)"),
                         sr::Next(step, p)))
            p.Market = choice >= 1 && choice <= 4 ? choice : 4;
        break;
    }
    case sr::kSgLanguage: {
        int choice = p.Language;
        if (chain.Answer(reporting::AskRadioChoiceStep("Изберете език ", "Български", "English",
                                                       "Алтернативен ", choice, true, ""),
                         sr::Next(step, p)))
            p.Language = choice >= 1 && choice <= 3 ? choice : 1;
        break;
    }
    default:
        return false;
    }
    return true;
}

} // namespace

void ReportSalesByGroups(const std::string& Title, const SalesByGroupsVariant& v) {
    namespace sr = sales_by_groups_report;
    SalesByGroupsParams p;
    p.V = v;
    // The document types are a parameter of the server call, so without them the report stops
    // before the first question.
    p.DocumentTypes = core::Trim(common::GetNastrLocal(1, 313, 3139, 1));
    if (p.DocumentTypes.empty()) {
        ui::ShowMessageDialog("Липсва настройка за справката!\r\n[ASYS/DBSys]", ui::mtError, "",
                              {ui::mbOK});
        return;
    }
    p.From = p.To = core::DateOf(core::Now());
    const std::vector<std::string> subjects{"Продажби ОБЩО", "Стоки,Материали,Готова.прод.",
                                            "Продадени Услуги"};
    int unitChoice = 0; // the unit step's last choice, counted from 0
    reporting::ReportStepChain chain(Title);
    // The subject step will not be shown, so its fixed answer is entered in the list here.
    if (!v.AskSubject)
        chain.Add("Справка за ...", subjects[0]);
    // The next shown step follows the subject, the group and the customer, which are taken
    // before their step is answered.
    int step = 0;
    // Each pass handles the chain's current step. A step that was left unanswered is still current
    // on the next pass, which is how refused input gets asked again.
    while (!chain.Done()) {
        step = chain.Current();
        // A step that does not apply, such as the subject in a variant that does not ask it, is
        // passed over as if answered.
        if (!sr::Shown(step, p) && step != sr::kSgConfirm) {
            chain.Answer(reporting::kStepOk, sr::Next(step, p));
            continue;
        }
        // Each function returns false only for a step it does not know, and then asks nothing, so
        // one of them handles the step or it goes on to the switch.
        if (AskArticleStep(step, p, chain) || AskPartnerStep(step, p, chain) ||
            AskChoiceStep(step, p, chain, subjects, unitChoice))
            continue;
        switch (step) {
        case sr::kSgConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                PrintSalesByGroups(Title, p);
                chain.Close();
            }
            break;
        default:
            // Ends the chain on a step nobody knows; without an answer the loop would come back to
            // it forever.
            chain.Answer(reporting::kStepExit, -1);
            break;
        }
    }
}

} // namespace trade

namespace trade {

// Gathers the sales documents of the period, both end dates included, into a work table. Gives
// false after a warning when none are found, which covers a failed query and a DocumentTypes
// without a single number.
bool CollectSalesInvoicesForPeriod(core::DateTime From, core::DateTime To,
                                   const std::string& DocumentTypes, bool ExcludeKinds3And6) {
    common::SqlValues values{{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}};
    std::string in;
    for (const std::string& part : core::Split(DocumentTypes, ',')) {
        // Only whole numbers count as types: "3, x, 7" gives 3 and 7. The two dates already stand
        // in values, so the limit lets in at most 199 types.
        const auto n = core::TryStrToInt64(core::Trim(part));
        if (!n || values.size() > 200)
            continue;
        // Numbering goes on from the two dates, so the first type is t2 and the next t3.
        const std::string name = "t" + std::to_string(values.size());
        in += (in.empty() ? ":" : ", :") + name;
        values.emplace_back(name, *n);
    }
    std::unique_ptr<data::MemTable> rows;
    // Without types the IN list would be empty and the SQL invalid, so the query is left out and
    // the warning below follows.
    if (!in.empty()) {
        std::string sql;
        // The same select runs over both document arrays, with FL telling which one a row came
        // from. Named parameters let the two halves share one set of values.
        for (const char* array : {"D", "A"}) {
            if (!sql.empty())
                sql += " UNION ALL ";
            sql += std::string("SELECT Godina, Mesec, NED AS Ned, SAR1 AS sar1, SAR2 AS sar2, '") +
                   array + "' AS FL, DataDoc FROM DbSys" + array + ".SYS_VD_" + array +
                   " WHERE NED IN (" + in + ") AND DataDoc BETWEEN :d1 AND :d2 AND BelStorno = 0" +
                   (ExcludeKinds3And6 ? " AND KWidDoc NOT IN (3, 6)" : "");
        }
        if (!common::ServerSqlTable(sql, values, 1, rows))
            rows.reset();
    }
    if (!rows || rows->RecordCount() == 0) {
        ui::ShowMessageDialog("Липсват фактури за продажба за този период!", ui::mtWarning, "",
                              {ui::mbOK});
        return false;
    }
    std::unique_ptr<data::Table> work;
    data::CreateTableFromClientDataSet(common::WorkSession(), work,
                                       sales_by_groups_report::WorkTableName("WS3139_1"), *rows,
                                       true, "", true, false);
    return true;
}

} // namespace trade
