// The received orders: the steps of 815 and 816, the order lines joined to their headers on the
// whole key (year, month, customer, number) and read through the server with every code and date
// bound, and the print.
#include "reports/trade/orders/ReceivedOrdersReport.h"

#include <exception>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/orders/TSprZaiavki_Frm.h"

namespace trade {

namespace {

// Asks for the filters of a received orders report step by step, turns them into one SQL read and
// hands the rows to the print form. ReportReceivedOrders owns the ReceivedOrdersParams:
// AskReceivedOrdersParams fills it, and only when that returns true does BuildReceivedOrders read
// and preview. ReadReceivedOrders takes the grouping, order and columns from ReceivedShapeOf, adds
// conditions with bound values, and wraps the result in an outer select for the names and prices.
// A refused read travels as an exception up to BuildReceivedOrders, which shows it as a message.
constexpr const char* kNoOrderRows = "Няма  данни";
// The longest customer, group, warehouse or material text the report takes.
constexpr int kMaxReceivedCode = 40;

// The material's filter on the lines B: the code itself when it is an article's, otherwise the
// articles whose code starts with it.
constexpr const char* kReceivedMaterialFilter =
    " AND ((EXISTS (SELECT 1 FROM DBKart.Mat WHERE Id = :m) AND B.St = :m) OR (NOT EXISTS"
    " (SELECT 1 FROM DBKart.Mat WHERE Id = :m) AND B.St LIKE :me || '%' ESCAPE '\\'))";

// The text with the LIKE wildcards and the escape character taken literally.
std::string ReceivedLikeEscaped(const std::string& text) {
    // Each of the three special characters gets a backslash in front, the character the filter
    // names in its ESCAPE clause. So A_1% becomes A\_1\% and matches only codes that literally
    // start with A_1%, not AB1 followed by anything.
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

// The grouped columns of a variant in their order, and the lines' sums.
struct ReceivedShape {
    const char* Keys;    // the grouped columns of B, A or KL; "" for variant 1
    const char* Order;   // the print order over the outer row r
    const char* Columns; // the select list of the inner read
};

// Every branch must select the same eleven aliases, because the outer read names them all as
// r.Cust, r.NDoc and so on. A column the variant does not group by is filled with '' or NULL, and
// each plain column selected must also stand in Keys, or the GROUP BY is invalid.
ReceivedShape ReceivedShapeOf(const ReceivedOrdersParams& p) {
    switch (p.Variant) {
    case 2:
        return {"B.Cust, B.St", "r.Cust, r.St",
                "B.Cust AS Cust, '' AS NDoc, NULL AS Data, '' AS grupa, '' AS Skl, B.St AS St, "
                "SUM(B.ZKol) AS ZKol, SUM(B.ZSt) AS ZSt, SUM(B.DKol) AS DKol, SUM(B.DSt) AS DSt,"
                " '' AS PoFakt"};
    case 3:
        // Sub-variant 2 puts the article's E6 value in the Cust column, so the outer read looks
        // its name up in Klienty as for a customer. It depends on the EXM join, which
        // ReadReceivedOrders adds under the same condition; change both together.
        if (p.SubVariant == 2)
            return {"COALESCE(EXM.E6, ''), B.St", "r.Cust, r.St",
                    "COALESCE(EXM.E6, '') AS Cust, '' AS NDoc, NULL AS Data, '' AS grupa,"
                    " '' AS Skl, B.St AS St, SUM(B.ZKol) AS ZKol, SUM(B.ZSt) AS ZSt,"
                    " SUM(B.DKol) AS DKol, SUM(B.DSt) AS DSt, '' AS PoFakt"};
        if (p.SubVariant == 3)
            return {"B.Skl, B.St", "r.Skl, r.St",
                    "'' AS Cust, '' AS NDoc, NULL AS Data, '' AS grupa, B.Skl AS Skl, B.St AS St,"
                    " SUM(B.ZKol) AS ZKol, SUM(B.ZSt) AS ZSt, SUM(B.DKol) AS DKol,"
                    " SUM(B.DSt) AS DSt, '' AS PoFakt"};
        return {"B.St", "r.St",
                "'' AS Cust, '' AS NDoc, NULL AS Data, '' AS grupa, '' AS Skl, B.St AS St,"
                " SUM(B.ZKol) AS ZKol, SUM(B.ZSt) AS ZSt, SUM(B.DKol) AS DKol, SUM(B.DSt) AS DSt,"
                " '' AS PoFakt"};
    case 4:
        // PoFakt joins the grouping only here. One article with two PoFakt values in a warehouse
        // gives two rows; in the branch below the same lines add up to one row with PoFakt blank.
        if (p.InvoiceDetail == 2)
            return {"COALESCE(KL.Grupa, ''), B.Skl, B.St, B.PoFakt",
                    "r.grupa, r.Skl, r.St, r.PoFakt",
                    "'' AS Cust, '' AS NDoc, NULL AS Data, COALESCE(KL.Grupa, '') AS grupa,"
                    " B.Skl AS Skl, B.St AS St, SUM(B.ZKol) AS ZKol, SUM(B.ZSt) AS ZSt,"
                    " SUM(B.DKol) AS DKol, SUM(B.DSt) AS DSt, B.PoFakt AS PoFakt"};
        return {"COALESCE(KL.Grupa, ''), B.Skl, B.St", "r.grupa, r.Skl, r.St",
                "'' AS Cust, '' AS NDoc, NULL AS Data, COALESCE(KL.Grupa, '') AS grupa,"
                " B.Skl AS Skl, B.St AS St, SUM(B.ZKol) AS ZKol, SUM(B.ZSt) AS ZSt,"
                " SUM(B.DKol) AS DKol, SUM(B.DSt) AS DSt, '' AS PoFakt"};
    default:
        // Variant 1 returns the lines themselves, without sums. The number is ordered as an
        // integer so that 9 comes before 10, which text order would reverse; the text form after
        // it keeps 7 and 07 apart.
        return {"", "r.Cust, CAST(r.NDoc AS INTEGER), r.NDoc, r.Skl",
                "B.Cust AS Cust, B.NDoc AS NDoc, A.Data AS Data, COALESCE(KL.Grupa, '') AS grupa,"
                " B.Skl AS Skl, B.St AS St, B.ZKol AS ZKol, B.ZSt AS ZSt, B.DKol AS DKol,"
                " B.DSt AS DSt, B.PoFakt AS PoFakt"};
    }
}

} // namespace

std::unique_ptr<data::MemTable> ReadReceivedOrders(const ReceivedOrdersParams& p) {
    // The length is checked on the text as given, before trimming, and on all four codes even if
    // the variant ignores some of them. A code of 41 characters throws before any SQL is sent.
    for (const std::string* code : {&p.Customer, &p.Group, &p.Material, &p.Warehouse})
        if (core::Length(*code) > kMaxReceivedCode)
            throw core::Error("Твърде дълъг код!");
    const ReceivedShape shape = ReceivedShapeOf(p);
    std::string sql = std::string("SELECT ") + shape.Columns +
                      " FROM DBSys.F_Zaiavki A JOIN DBSys.ZaiaveniKol B ON B.God = A.Godina AND"
                      " B.Mes = A.Mesec AND B.Cust = A.NCust AND B.NDoc = A.NDoc"
                      " LEFT JOIN DBKart.Klienty KL ON KL.Id = A.NCust";
    // MAX with GROUP BY ID leaves one row per article. Joining ExtendMat directly would repeat an
    // order line for each of its rows there and inflate the sums. The left join keeps articles
    // with no row, under an empty E6.
    if (p.Variant == 3 && p.SubVariant == 2)
        sql += " LEFT JOIN (SELECT ID, MAX(E6) AS E6 FROM DBKart.ExtendMat GROUP BY ID) EXM ON"
               " EXM.ID = B.St";
    // Both ends of the period are included, and the dates are bound as ISO text.
    sql += " WHERE A.Data >= :d1 AND A.Data <= :d2";
    common::SqlValues values{{"d1", core::ToIsoDate(p.From)}, {"d2", core::ToIsoDate(p.To)}};
    // Adds a condition and its value in one go, so a placeholder cannot end up in the text without
    // its value. The name is given without the colon.
    const auto bind = [&](const char* condition, const char* name, const std::string& value) {
        sql += condition;
        values.emplace_back(name, value);
    };
    const std::string customer = core::Trim(p.Customer), group = core::Trim(p.Group);
    const std::string warehouse = core::Trim(p.Warehouse), material = core::Trim(p.Material);
    // A filter counts only for the variants listed in its condition. Answers left in the
    // parameters from a path the user backed out of, such as a customer chosen before switching to
    // variant 3, therefore do not narrow the read.
    if (p.Variant <= 2 && !customer.empty())
        bind(" AND B.Cust = :c", "c", customer);
    if ((p.Variant == 1 || p.Variant == 4) && !group.empty())
        bind(" AND KL.Grupa = :g", "g", group);
    if (((p.Variant == 3 && p.SubVariant == 3) || p.Variant == 4) && !warehouse.empty())
        bind(" AND B.Skl = :w", "w", warehouse);
    if (p.Variant <= 3 && !material.empty()) {
        // The filter uses two values: m is the plain code for the exact comparison, me the escaped
        // one for the prefix. With m = 12, an article 12 in Mat selects only itself; if there is
        // none, 120 and 1234 both match.
        sql += kReceivedMaterialFilter;
        values.emplace_back("m", material);
        values.emplace_back("me", ReceivedLikeEscaped(material));
    }
    // The test works on single lines before grouping, so fully delivered lines are missing from
    // the ordered and delivered sums too. Over-delivered lines stay in, as their difference is
    // negative, not zero. Variant 3 applies it whatever OnlyOpen says.
    if ((p.Variant <= 2 && p.OnlyOpen) || p.Variant == 3)
        sql += " AND B.ZKol - B.DKol <> 0";
    if (shape.Keys[0] != '\0')
        sql += std::string(" GROUP BY ") + shape.Keys;

    // Names are joined after the grouping, so they need not be in GROUP BY, and left joins keep
    // rows whose code is blank or unknown. With 10 ordered for 50 and 4 delivered, Ost is 6, Price
    // 5 and OstSum 30. The CASE tests avoid dividing by zero; a fully delivered row shows Price 0.
    // In grouped variants the price is the average over the group.
    const std::string outer =
        "SELECT r.Cust, COALESCE(K2.Text_Text, '') AS CustName, r.NDoc, r.Data, r.grupa,"
        " COALESCE(G.Text_Text, '') AS GrName, r.Skl, COALESCE(S.Text_Text, '') AS SklName, r.St,"
        " COALESCE(M.Text_text, '') AS StName, COALESCE(MR.TextS_Text, '') AS Mrka, r.ZKol, r.ZSt,"
        " r.DKol, r.DSt, r.PoFakt, r.ZKol - r.DKol AS Ost, CASE WHEN r.ZKol <> 0 AND"
        " r.ZKol - r.DKol <> 0 THEN r.ZSt / r.ZKol ELSE 0 END AS Price, CASE WHEN r.ZKol <> 0"
        " THEN (r.ZKol - r.DKol) * r.ZSt / r.ZKol ELSE 0 END AS OstSum FROM (" +
        sql +
        ") r LEFT JOIN DBKart.Klienty K2 ON K2.Id = r.Cust"
        " LEFT JOIN DBKart.Cust_grup G ON G.Id = r.grupa LEFT JOIN DBKart.Skld S ON S.Id = r.Skl"
        " LEFT JOIN DBKart.Mat M ON M.Id = r.St LEFT JOIN DBKart.Mrka MR ON MR.Id = M.FirstMr"
        " ORDER BY " +
        shape.Order;
    std::unique_ptr<data::MemTable> rows;
    // A success without a table is treated as a failure too, so callers get a table that is never
    // null, though it may be empty.
    if (!common::ServerSqlTable(outer, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на заявките от сървъра!");
    return rows;
}

bool BuildReceivedOrders(const ReceivedOrdersParams& p) {
    std::unique_ptr<data::MemTable> rows;
    try {
        rows = ReadReceivedOrders(p);
    } catch (const std::exception& e) {
        // A too long code and a failed read both end here as a message. The caller gets the same
        // false as for an empty result.
        ui::ShowPlainMessage(e.what());
        return false;
    }
    if (rows->RecordCount() == 0) {
        ui::ShowMessageDialog(kNoOrderRows, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    auto f = ui::MakeForm<TSprZaiavki_Frm>();
    f->PathL.SetCaption("(3-313)." + p.Title);
    f->Period.SetCaption(core::DateToStr(p.From) + " - " + core::DateToStr(p.To));
    std::string groupCaption = core::Trim(common::GetNastrLocal(1, 703, 789, 928));
    // A blank setting falls back to the built-in caption, so the group line is never left without
    // a label.
    if (groupCaption.empty())
        groupCaption = "Група контрагенти:";
    // Stays empty when no group was chosen; the catalogue is asked only for a filled code.
    std::string groupName;
    if (!core::Trim(p.Group).empty())
        common::KartNoToName("FBDATA", "Cust_grup", "Text_Text", core::Trim(p.Group), groupName,
                             false);
    f->SetVariant(p, groupCaption, groupName);
    f->SetRows(*rows);
    f->R833.ReportTitle = p.Title;
    f->R833.Preview();
    return true;
}

namespace {

// The values only identify steps; the walk follows the next and back steps passed to chain.Answer.
// Keep them non-negative, since the confirmation passes -1 as its next step.
enum ReceivedStep {
    kRoPeriod,
    kRoKind,
    kRoFilter,
    kRoCustomer,
    kRoGroup,
    kRoWarehouseDetail,
    kRoMaterial,
    kRoConfirm,
    kRoSubVariant,
    kRoWarehouse,
    kRoInvoiceDetail,
    kRoReportKind
};

} // namespace

bool KnownCustomerGroup(const std::string& code) {
    std::string name;
    // An empty code means all groups and passes without a lookup. The name found is not used, only
    // whether the lookup succeeded.
    if (code.empty() || common::KartNoToName("FBDATA", "Cust_grup", "Text_Text", code, name, true))
        return true;
    ui::ShowPlainMessage("Няма такава група контрагенти!");
    return false;
}

bool AskReceivedOrdersParams(ReceivedOrdersParams& p, int startVariant) {
    const bool groups = startVariant == 2;
    p.Variant = groups ? 2 : 1;
    p.OnlyOpen = !groups; // the first option of the filter
    p.From = p.To = core::DateOf(core::Now());
    bool build = false;
    reporting::ReportStepChain chain("Получени заявки за доставка на стоки");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kRoPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""),
                             groups ? kRoGroup : kRoKind)) {
                chain.Add("от дата:", core::DateToStr(p.From));
                chain.Add("до дата:", core::DateToStr(p.To));
            }
            break;
        case kRoKind: {
            const char* const items[3] = {"Подробна - вкл. № заявка",
                                          "Обобщена - по клиенти(без № заявка)",
                                          "Обобщена - на ниво стока"};
            int kind = p.Variant;
            const int r = reporting::AskRadioChoiceStep("Вид на справката ...", items[0], items[1],
                                                        items[2], kind, true, "");
            // Leaving the switch without calling chain.Answer keeps the chain on this step, so the
            // question is asked again. It also guards items[kind - 1] below, which is valid only
            // for 1 to 3.
            if (r == reporting::kStepOk && (kind < 1 || kind > 3))
                break;
            // The next step is chosen from kind, because p.Variant still holds the previous answer
            // at this point.
            if (chain.Answer(r, kind == 3 ? kRoSubVariant : kRoFilter, kRoPeriod)) {
                p.Variant = kind;
                // Choosing the kind again drops an earlier sub-variant, so a 2 or 3 from a
                // previous pass cannot survive.
                p.SubVariant = 1;
                chain.Add("Вид на справката:", items[kind - 1]);
            }
            break;
        }
        case kRoFilter: {
            // The dialog is given a zero-based option but its answer is read as one-based: 0 goes
            // in for the unconfirmed orders and 1 comes out. The other two-option steps follow the
            // same convention.
            int choice = p.OnlyOpen ? 0 : 1;
            const int r = reporting::AskTwoOptionsStep(" Филтриране ", "Само не потвърдени заявки",
                                                       "Всички заявки", choice, true);
            if (chain.Answer(r, kRoCustomer, kRoKind)) {
                p.OnlyOpen = choice == 1;
                chain.Add("За:", p.OnlyOpen ? "непотвърдени заявки" : "всички заявки");
            }
            break;
        }
        case kRoCustomer: {
            std::string code = p.Customer;
            const int r = reporting::AskContragentStep("Клиент №", code, true, "", false);
            if (chain.Answer(r, kRoGroup, kRoFilter)) {
                p.Customer = core::Trim(code);
                if (p.Customer.empty())
                    chain.Add("За контрагент", "всички");
                else
                    chain.Add("Само за контрагент:", "№ " + p.Customer);
            }
            break;
        }
        case kRoGroup: {
            std::string code = p.Group;
            const int r = reporting::AskCatalogCodeStep(
                code, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
                groups ? "Група №#85@Наименование#250" : "Група №#85@Наименование#240", 999, 999,
                999, 0, "", 400, nullptr);
            code = core::Trim(code);
            // The group is checked only on OK, so going back is possible with a wrong code in the
            // box. After a refusal the step opens again with the last accepted group, since code
            // is set anew from p.Group.
            if (r == reporting::kStepOk && !KnownCustomerGroup(code))
                break;
            if (chain.Answer(r, groups ? kRoWarehouse : kRoWarehouseDetail,
                             groups ? kRoPeriod : kRoCustomer)) {
                p.Group = code;
                chain.Add("Група контрагенти:", p.Group.empty() ? "Всички групи" : p.Group);
            }
            break;
        }
        case kRoWarehouseDetail: {
            int choice = p.WarehouseDetail - 1;
            const int r = reporting::AskTwoOptionsStep(" Филтриране ", "Общо (без склад)",
                                                       "Подробна със склад", choice, true);
            if (chain.Answer(r, kRoMaterial, kRoGroup)) {
                p.WarehouseDetail = choice == 2 ? 2 : 1;
                chain.Add("Заявка", p.WarehouseDetail == 2 ? "подробна със склад" : "обощена");
            }
            break;
        }
        case kRoSubVariant: {
            int sub = 1;
            const int r = reporting::AskRadioChoiceStep("Варианти на справката ...",
                                                        "Обобщен вариант", "Вариант с доставчик",
                                                        "Обобщен със склад", sub, true, "");
            if (r == reporting::kStepOk && (sub < 1 || sub > 3))
                break;
            // Only sub-variant 3 asks for a warehouse before the material, matching the read,
            // which filters variant 3 by warehouse only there.
            if (chain.Answer(r, sub == 3 ? kRoWarehouse : kRoMaterial, kRoKind))
                p.SubVariant = sub;
            break;
        }
        case kRoWarehouse: {
            std::string code = p.Warehouse;
            const int r = reporting::AskWarehouseStep(code, true, "");
            // Both paths share this step: 816 goes on to the invoice detail, while 815 arrives
            // from sub-variant 3 and goes on to the material.
            if (chain.Answer(r, groups ? kRoInvoiceDetail : kRoMaterial,
                             groups ? kRoGroup : kRoSubVariant)) {
                p.Warehouse = core::Trim(code);
                chain.Add("За склад:", p.Warehouse.empty() ? "Всички складове" : p.Warehouse);
            }
            break;
        }
        case kRoMaterial: {
            std::string code = p.Material;
            const int r = reporting::AskMaterialStep(code, true, "Материал");
            // A blank answer is stored as empty and means no material filter.
            if (chain.Answer(r, kRoConfirm, p.Variant == 3 ? kRoSubVariant : kRoWarehouseDetail))
                p.Material = core::Trim(code);
            break;
        }
        case kRoInvoiceDetail: {
            int choice = p.InvoiceDetail - 1;
            const int r = reporting::AskTwoOptionsStep(" Филтър ", "Общо (без \"по фактура\")",
                                                       "Подробна + \"по фактура\"", choice, true);
            if (chain.Answer(r, kRoReportKind, kRoWarehouse))
                p.InvoiceDetail = choice == 2 ? 2 : 1;
            break;
        }
        case kRoReportKind: {
            int choice = 0;
            const int r = reporting::AskTwoOptionsStep("Вид на справката", "Подробна", "Обобщена",
                                                       choice, true);
            if (chain.Answer(r, kRoConfirm, kRoWarehouse)) {
                p.Detailed = choice != 2;
                // Until this answer p.Variant is still 2 on the 816 path. This step must therefore
                // come before the confirmation, or the read would group by customer and ignore the
                // warehouse and invoice detail.
                p.Variant = 4;
            }
            break;
        }
        case kRoConfirm: {
            // groups is tested first because p.Variant is already 4 on that path and would
            // otherwise fall through to the warehouse detail step of 815.
            const int back = groups           ? kRoReportKind
                             : p.Variant == 3 ? kRoSubVariant
                                              : kRoWarehouseDetail;
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1, back))
                build = true;
            break;
        }
        default:
            // A step number without a case is answered as an exit instead of being asked over and
            // over.
            chain.Answer(reporting::kStepExit, -1);
        }
    }
    // The chain is closed here only after a confirmed run, and before the caller starts reading
    // and printing.
    if (build)
        chain.Close();
    return build;
}

void ReportReceivedOrders(const std::string& Title, int StartVariant) {
    ReceivedOrdersParams p;
    p.Title = Title;
    // The result of the build is not needed, as BuildReceivedOrders has already told the user
    // about an error or an empty period.
    if (AskReceivedOrdersParams(p, StartVariant))
        BuildReceivedOrders(p);
}

} // namespace trade
