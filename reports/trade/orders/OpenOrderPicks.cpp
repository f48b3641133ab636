// The open orders' pick list over one bound read of the order registers through the server, and
// the open ordered quantities summed the same way.
#include "reports/trade/orders/OpenOrderPicks.h"

#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"

namespace trade {

namespace {

// Answers two questions from the order registers: which open document the user wants, and how much
// is still open. The pick turns a kind into a query and a column layout, reads the rows once
// through the server and lets the user choose from that copy in memory. The sum builds one SELECT
// from settings and arguments, then returns one quantity, adds to a Temp table or fills a new one.
// Codes from callers are bound as parameters, so each condition in the text must be added together
// with its value.
constexpr const char* kNoPickRows = "Няма  данни за справката!";
// The longest customer, material, warehouse or account the helpers take.
constexpr int kMaxOpenOrderCode = 40;
// Each account becomes one bound parameter, so this also caps the length of the IN list.
constexpr std::size_t kMaxOpenOrderAccounts = 50;

// An empty Columns text, as for kinds 2 and 3, also switches off the flag that goes before it in
// the ShowHelpListEx call.
struct OpenPickKind {
    const char* Fields;
    const char* Columns;
};

// The shown fields and column captions of each kind.
OpenPickKind OpenPickKindOf(int kind) {
    // The names in Fields must be columns or aliases that OpenPickQuery selects for the same kind,
    // so the two switches change together. Both treat an unknown kind as kind 1.
    switch (kind) {
    case 2:
        return {"ImeKl,Suma,Godina,Mesec", ""};
    case 3:
        return {"DData,ImeKl", ""};
    case 4:
        return {"Data,ImeKl,St,Kol", "№@От Дата@Клиент@Мат./Стока@Количество@Месец"};
    case 5:
        return {"Data,ImeKl,Suma,DeliveryDate,Remark",
                "Поръчка №#80@От Дата#65@Доставчик#300@Сума#65@Доставка на#65@Пояснение#200"};
    default:
        return {"Data,ImeKl,Suma,PPC_Nom,PPC_Date",
                "Заявка №#80@От Дата#65@Клиент#300@Сума#65@Кл.Поръчка №#100@ Дата#65"};
    }
}

// The kind's rows, with the customer (kinds 1, 4 and 5) and material (kind 4) bound.
std::pair<std::string, common::SqlValues> OpenPickQuery(int kind, const std::string& cust,
                                                        const std::string& material) {
    common::SqlValues values;
    // Kinds 2 and 3 have no :c in their text, so the customer is not bound for them. Kinds outside
    // 1 to 5 are let in because they run the query of kind 1.
    const bool byCustomer =
        !cust.empty() && (kind == 1 || kind == 4 || kind == 5 || kind < 1 || kind > 5);
    if (byCustomer)
        values.emplace_back("c", cust);
    switch (kind) {
    case 2:
        // The proformas not yet taken into an invoice.
        return {"SELECT P.NDoc, P.Data, COALESCE(K.Text_Text, '') AS ImeKl, P.Suma, P.Godina,"
                " P.Mesec FROM DBSys.F_Proformi P LEFT JOIN DBKart.Klienty K ON K.Id = P.NCust"
                " WHERE P.Used = 0 ORDER BY P.Data DESC, P.NDoc",
                values};
    case 3:
        return {"SELECT A.NDoc, A.DData, COALESCE(K.Text_Text, '') AS ImeKl FROM DBSys.F_PackList"
                " A LEFT JOIN DBKart.Klienty K ON K.Id = A.Cust ORDER BY A.DData DESC, A.NDoc",
                values};
    // The ZKol > DKol test works on single lines, before the sum. Lines of 10 ordered with 4
    // delivered and 3 ordered with 5 delivered give 6, since the second line is left out and does
    // not lower the result.
    case 4:
        values.emplace_back("m", material);
        return {std::string("SELECT Z.NDoc, F.Data, Z.Cust, Z.St, SUM(Z.ZKol) - SUM(Z.DKol) AS"
                            " Kol, COALESCE(K.Text_Text, '') AS ImeKl FROM DBSys.ZaiaveniKol Z"
                            " LEFT JOIN DBSys.F_Zaiavki F ON F.NDoc = Z.NDoc AND F.Godina = Z.God"
                            " AND F.Mesec = Z.Mes AND F.NCust = Z.Cust LEFT JOIN DBKart.Klienty K"
                            " ON K.Id = Z.Cust WHERE ") +
                    (byCustomer ? "Z.Cust = :c AND " : "") +
                    "Z.St = :m AND Z.ZKol > Z.DKol GROUP BY Z.NDoc, F.Data, Z.Cust, Z.St,"
                    " K.Text_Text ORDER BY F.Data DESC, Z.NDoc",
                values};
    // DeliveryDate and Remark are selected as constants only because the field list of this kind
    // names them.
    case 5:
        // The supplier orders whose lines still wait for goods; the order's supplier narrows.
        return {std::string("SELECT F.NDoc, F.Data, COALESCE(K.Text_Text, '') AS ImeKl, F.suma AS"
                            " Suma, NULL AS DeliveryDate, '' AS Remark FROM DBSys.F_DostZaiavki F"
                            " LEFT JOIN DBKart.Klienty K ON K.Id = F.NCust WHERE EXISTS (SELECT 1"
                            " FROM DBSys.DostaveniKol A WHERE A.NDoc = F.NDoc AND A.God ="
                            " F.Godina AND A.Mes = F.Mesec AND A.ZKol > A.DKol)") +
                    (byCustomer ? " AND F.NCust = :c" : "") + " ORDER BY F.Data DESC",
                values};
    default:
        return {std::string("SELECT F.NDoc, F.Data, COALESCE(K.Text_Text, '') AS ImeKl, F.suma AS"
                            " Suma, F.PPC_Nom, F.PPC_Date FROM DBSys.F_Zaiavki F LEFT JOIN"
                            " DBKart.Klienty K ON K.Id = F.NCust WHERE EXISTS (SELECT 1 FROM"
                            " DBSys.ZaiaveniKol A WHERE A.NDoc = F.NDoc AND A.God = F.Godina AND"
                            " A.Mes = F.Mesec AND A.Cust = F.NCust AND A.ZKol > A.DKol)") +
                    (byCustomer ? " AND F.NCust = :c" : "") + " ORDER BY F.Data DESC, F.NDoc",
                values};
    }
}

} // namespace

void PickOpenOrderDocument(int& Year, int& Month, int Kind, const std::string& Cust,
                           const std::string& Material, std::string& NDoc) {
    // The results are cleared before the first possible return, so an early exit cannot leave the
    // caller with an older choice.
    Year = 0;
    Month = 0;
    NDoc.clear();
    const std::string cust = core::Trim(Cust), material = core::Trim(Material);
    // A code that is too long gets the same answer as an empty list, and the server is not asked.
    if (core::Length(cust) > kMaxOpenOrderCode || core::Length(material) > kMaxOpenOrderCode) {
        ui::ShowPlainMessage(kNoPickRows);
        return;
    }
    const auto [sql, values] = OpenPickQuery(Kind, cust, material);
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ServerSqlTable(sql, values, 1, rows))
            rows.reset();
    } catch (const ui::ScriptError&) {
        // This handler must stay ahead of the general one, which turns a failure into an empty
        // list and lets the work go on.
        throw;
    } catch (const std::exception&) {
        rows.reset();
    }
    if (!rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage(kNoPickRows);
        return;
    }
    rows->First();
    const OpenPickKind kind = OpenPickKindOf(Kind);
    const std::string caption = "Списък с проформа-фактури";
    std::string chosen, extra;
    common::ShowHelpListEx("", "LocalCDS", "HlpOrders", "NDoc", kind.Fields, "", "", extra, 0, 0, 0,
                           caption + '\0' + caption, 750, 350, -2, -2, kind.Columns[0] != '\0',
                           kind.Columns, "", "", "", false, "", "", rows.get(), chosen);
    NDoc = core::Trim(chosen);
    // Only the proforma query selects Godina and Mesec; reading them for another kind would ask
    // for fields its rows do not have.
    if (Kind == 2 && !NDoc.empty() && rows->Locate("NDoc", {data::Value(NDoc)}, {})) {
        Year = static_cast<int>(rows->FieldByName("Godina").AsInteger());
        Month = static_cast<int>(rows->FieldByName("Mesec").AsInteger());
    }
}

double SumOpenOrderQuantities(int Year, int Month, const std::vector<std::string>& Accounts,
                              const std::string& Warehouse, const std::string& Material,
                              const std::string& TargetTable, const std::string& Account) {
    std::string material = core::Trim(Material);
    // Only the part after the last dot is cut: "1200.05" becomes "1200" and "12.3.7" becomes
    // "12.3". A code without a dot stays whole.
    if (common::ReadBoolSetting(1, 703, 789, 999)) {
        // Lots: the article without its lot suffix.
        const std::size_t dot = material.rfind('.');
        if (dot != std::string::npos)
            material.resize(dot);
    }
    const std::string account = core::Trim(Account), warehouse = core::Trim(Warehouse);
    if (core::Length(material) > kMaxOpenOrderCode || core::Length(account) > kMaxOpenOrderCode ||
        core::Length(warehouse) > kMaxOpenOrderCode || Accounts.size() > kMaxOpenOrderAccounts)
        throw core::Error("Твърде дълъг код!");
    // These three names occur in every form of the text below; the account and material values are
    // added only beside the condition that uses them.
    common::SqlValues values{{"y", Year}, {"mo", Month}, {"w", warehouse}};
    std::string sql = "SELECT Sm, St, SUM(ZKol) AS Zkol, SUM(ZSt) AS ZSt, SUM(DKol) AS DKol,"
                      " SUM(DSt) AS Dst FROM DBSys.ZaiaveniKol WHERE ";
    // For year 2024 and month 3 the first form takes all earlier years and January to March 2024,
    // the second only those three months. The outer brackets keep the OR together when further AND
    // conditions follow.
    sql += common::ReadBoolSetting(1, 703, 789, 964) ? "(God < :y OR (God = :y AND Mes <= :mo))"
                                                     : "God = :y AND Mes <= :mo";
    if (!account.empty()) {
        sql += " AND Sm = :a";
        values.emplace_back("a", account);
    } else {
        std::string in;
        // Two accounts give "Sm IN (:a0, :a1)" with one value bound under each name.
        for (std::size_t i = 0; i < Accounts.size(); ++i) {
            const std::string name = "a" + std::to_string(i);
            in += (in.empty() ? ":" : ", :") + name;
            values.emplace_back(name, core::Trim(Accounts[i]));
        }
        // With no accounts an empty IN () would not be valid SQL, so a condition that is never
        // true gives no rows instead.
        sql += in.empty() ? " AND 1 = 0" : " AND Sm IN (" + in + ")";
    }
    sql += " AND Skl = :w";
    if (!material.empty()) {
        if (core::UpperCase(core::Trim(common::GetNastr(4, 802, 880, 770))) == "TRUE") {
            std::string escaped;
            for (const char c : material) {
                // The signs that LIKE treats as patterns are escaped so that they match
                // themselves: "A_1%" is bound as "A\_1\%". The backslash is escaped as well
                // because it is the escape sign.
                if (c == '\\' || c == '%' || c == '_')
                    escaped += '\\';
                escaped += c;
            }
            sql += " AND St LIKE :m || '%' ESCAPE '\\'";
            values.emplace_back("m", escaped);
        } else {
            sql += " AND St = :m";
            values.emplace_back("m", material);
        }
    }
    // Unlike the pick list, this keeps lines delivered beyond the order, and they lower the sum:
    // 10 ordered with 4 delivered and 3 ordered with 5 delivered give 13 - 9 = 4.
    sql += " AND ZKol <> DKol GROUP BY Sm, St";
    std::unique_ptr<data::MemTable> rows;
    // A failed read throws, so a returned 0 cannot be mistaken for it.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на заявените количества от сървъра!");

    // A non-blank Account decides the outcome alone: the function returns here and does not look
    // at TargetTable. The rows are grouped by account and article, so the first match is the whole
    // sum. When the material was searched as a start of codes, other articles may come back too
    // and are passed over.
    if (!account.empty()) {
        for (rows->First(); !rows->Eof(); rows->Next())
            if (core::Trim(rows->FieldByName("Sm").AsString()) == account &&
                core::Trim(rows->FieldByName("St").AsString()) == material)
                return rows->FieldByName("Zkol").AsFloat() - rows->FieldByName("DKol").AsFloat();
        return 0;
    }
    const std::string target = core::Trim(TargetTable);
    if (!target.empty()) {
        data::CheckIdentifier(target);
        // The keys are trimmed on both sides of the comparison; server rows that differ only in
        // padding are added together.
        std::map<std::pair<std::string, std::string>, double> open;
        for (rows->First(); !rows->Eof(); rows->Next())
            open[{core::Trim(rows->FieldByName("Sm").AsString()),
                  core::Trim(rows->FieldByName("St").AsString())}] +=
                rows->FieldByName("Zkol").AsFloat() - rows->FieldByName("DKol").AsFloat();
        const std::string& mask = common::CurrentSession().QuantityMask;
        data::Table t(common::WorkSession(), "Temp", target);
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            const auto found = open.find({core::Trim(t.FieldByName("Smetka").AsString()),
                                          core::Trim(t.FieldByName("Shiff").AsString())});
            if (found == open.end())
                continue;
            // The open quantity is added to what the row already holds, so running this twice on
            // the same table counts it twice.
            const double sum = t.FieldByName("Zkol").AsFloat() + found->second;
            t.Edit();
            // Formatting the sum and parsing it back rounds it to the decimals of the mask: with
            // "0.000", 2.34567 becomes 2.346. If the text does not parse, the unrounded sum is
            // kept.
            t.FieldByName("Zkol").SetAsFloat(
                core::ParseAmountDef(core::FormatFloat(mask.empty() ? "0.000" : mask, sum), sum));
            t.Post();
        }
        t.Close();
        return 0;
    }
    std::unique_ptr<data::Table> zkols;
    common::CreateTempTable(zkols, "Z_Kols", "SNal");
    if (!zkols)
        throw core::Error("Неуспешно създаване на работната таблица");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        zkols->Append();
        zkols->FieldByName("Smetka").SetAsString(rows->FieldByName("Sm").AsString());
        zkols->FieldByName("Shiff").SetAsString(rows->FieldByName("St").AsString());
        // The four sums are stored as they are, so Zkol here is the full ordered quantity, while
        // in TargetTable the ordered less the delivered quantity was added to it.
        for (const char* f : {"Zkol", "ZSt", "DKol", "DSt"})
            zkols->FieldByName(f).SetAsFloat(rows->FieldByName(f).AsFloat());
        zkols->Post();
    }
    zkols->Close();
    return 0;
}

} // namespace trade
