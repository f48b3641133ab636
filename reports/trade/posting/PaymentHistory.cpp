// The payment history's rows: the posting lines of both arrays on the customer (41x) or supplier
// (40x) accounts against the payment's account, the invoice they settle from the invoice
// registers and the counterparty's group; every filter bound.
#include "reports/trade/posting/PaymentHistory.h"

#include <string>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace trade {

namespace {

using ledger::DocumentArray;

// The line's condition by the payment kind; :acc the accountable persons' account.
std::string KindCondition(const PaymentHistoryQuery& q, std::vector<data::Value>& values) {
    const auto acc = [&] { values.emplace_back(core::Trim(q.AccountablesAccount)); };
    if (!q.Suppliers) {
        switch (q.Kind) {
        case PaymentKind::All:
            return "l.Smetka LIKE '41%' AND NOT (l.KorSm LIKE '41%') AND l.SumKt <> 0";
        case PaymentKind::Cash:
            return "l.Smetka LIKE '41%' AND l.KorSm LIKE '501%'";
        case PaymentKind::Bank:
            return "l.Smetka LIKE '41%' AND (l.KorSm LIKE '503%' OR l.KorSm LIKE '504%')";
        case PaymentKind::Accountables:
            acc();
            return "l.Smetka LIKE '41%' AND l.KorSm = ?";
        case PaymentKind::Other:
            acc();
            return "l.Smetka LIKE '41%' AND l.KorSm NOT LIKE '50%' AND NOT (l.KorSm = ?)";
        }
    } else {
        switch (q.Kind) {
        case PaymentKind::All: {
            std::string s = "l.KorSm LIKE '40%' AND NOT (l.Smetka LIKE '40%') AND l.SumKt <> 0";
            if (!core::Trim(q.ExcludedAccount).empty()) {
                s += " AND l.KorSm <> ?";
                values.emplace_back(core::Trim(q.ExcludedAccount));
            }
            return s;
        }
        case PaymentKind::Cash:
            return "l.Smetka LIKE '501%' AND l.KorSm LIKE '40%'";
        case PaymentKind::Bank:
            return "(l.Smetka LIKE '503%' OR l.Smetka LIKE '504%') AND l.KorSm LIKE '40%'";
        case PaymentKind::Accountables:
            acc();
            return "l.Smetka = ? AND l.KorSm LIKE '40%'";
        case PaymentKind::Other:
            acc();
            return "l.Smetka NOT LIKE '50%' AND NOT (l.Smetka = ?) AND l.KorSm LIKE '40%'";
        }
    }
    throw core::Error("Невалиден вид плащане!");
}

void CheckCode(const std::string& code) {
    if (core::Length(code) > kMaxPaymentFilterCode)
        throw core::Error("Твърде дълъг код във филтъра на справката!");
}

// A date column's ISO text as a date; null when it holds none.
data::Value PaymentDateValue(const std::string& text) {
    const auto d = core::FromIso(core::Trim(text));
    return d ? data::Value(*d) : data::Value();
}

} // namespace

std::string PaymentDocumentText(int ned) {
    switch (ned) {
    case 725:
    case 789:
        return "Платено в брой";
    case 888:
        return "МО";
    case 7072:
    case 7073:
        return "ПКО";
    case 7076:
    case 7077:
        return "РКО";
    case 7079:
        return "АВ отчет";
    case 7080:
        return "Закр. ф-ри";
    case 7081:
        return "П-л за прихв.";
    default:
        return "БИ";
    }
}

std::unique_ptr<data::MemTable> PaymentHistory(data::Session& db, const PaymentHistoryQuery& q) {
    for (const auto* code : {&q.AccountablesAccount, &q.ExcludedAccount, &q.Warehouse,
                             &q.Counterparty, &q.Group, &q.SubGroup})
        CheckCode(*code);
    // Customers: the customer and invoice on the line's own levels; suppliers: on the
    // correspondent's.
    const std::string who = q.Suppliers ? "l.KorAn1" : "l.An1";
    const std::string invoices =
        q.Suppliers ? " LEFT JOIN DBSys.F_Dost f ON f.NDost = l.KorAn1 AND f.NDoc = l.KorAn2"
                    : " LEFT JOIN DBSys.F_PROD f ON f.NDoc = l.An2";
    std::vector<data::Value> params;
    std::string sql;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        std::vector<data::Value> values;
        std::string where = KindCondition(q, values) + " AND l.DataSch >= ? AND l.DataSch <= ?";
        values.emplace_back(core::ToIsoDate(q.From));
        values.emplace_back(core::ToIsoDate(q.To));
        if (!q.Suppliers && !core::Trim(q.Warehouse).empty()) {
            where += " AND l.An3 = ?";
            values.emplace_back(core::Trim(q.Warehouse));
        }
        if (!core::Trim(q.Counterparty).empty()) {
            where += " AND " + who + " = ?";
            values.emplace_back(core::Trim(q.Counterparty));
        }
        if (!core::Trim(q.Group).empty()) {
            where += " AND k.Grupa = ?";
            values.emplace_back(core::Trim(q.Group));
            if (!core::Trim(q.SubGroup).empty()) {
                where += " AND k.PodGrupa = ?";
                values.emplace_back(core::Trim(q.SubGroup));
            }
        }
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT COALESCE(l.DataDoc, l.DataSch), l.NDoc, l.NED, l.An1, l.An2, l.KorAn1,"
               " l.KorAn2, k.Text_Text, f.OtData, f.SrokPL, f.ObSuma, l.SumKt, k.Grupa,"
               " g.Text_Text, k.PodGrupa, sg.Text_Text FROM " +
               ledger::ArrayTable(array, "S_MST") +
               " l LEFT JOIN DBKart.Klienty k ON k.Id = " + who + invoices +
               " LEFT JOIN DBKart.Cust_grup g ON g.Id = k.Grupa"
               " LEFT JOIN DBKart.Cust_SubGrp sg ON sg.Id = k.Grupa AND sg.Id1 = k.PodGrupa"
               " WHERE " +
               where;
        params.insert(params.end(), values.begin(), values.end());
    }
    auto t = std::make_unique<data::MemTable>();
    const struct {
        const char* name;
        data::FieldType type;
        int size;
    } fields[] = {
        {"DataDoc", data::FieldType::Date, 0},   {"NDoc", data::FieldType::String, 20},
        {"NED", data::FieldType::Integer, 0},    {"An1", data::FieldType::String, 30},
        {"An2", data::FieldType::String, 30},    {"KorAn1", data::FieldType::String, 30},
        {"KorAn2", data::FieldType::String, 30}, {"Text_Text", data::FieldType::String, 120},
        {"OtData", data::FieldType::Date, 0},    {"SrokPL", data::FieldType::Date, 0},
        {"ObSuma", data::FieldType::Float, 0},   {"SumKt", data::FieldType::Float, 0},
        {"Grupa", data::FieldType::String, 20},  {"GrpName", data::FieldType::String, 80},
        {"SubGr", data::FieldType::String, 20},  {"SubGrName", data::FieldType::String, 80}};
    for (const auto& f : fields)
        t->AddFieldDef(f.name, f.type, f.size);
    t->CreateDataSet();
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        std::vector<data::Value> row;
        for (int i = 0; i < 16; ++i) {
            switch (fields[i].type) {
            case data::FieldType::Date:
                row.push_back(PaymentDateValue(st.ColumnText(i)));
                break;
            case data::FieldType::Integer:
                row.emplace_back(static_cast<std::int64_t>(st.ColumnDouble(i)));
                break;
            case data::FieldType::Float:
                row.emplace_back(st.ColumnDouble(i));
                break;
            default:
                row.emplace_back(st.ColumnText(i));
            }
        }
        t->AppendRecord(row);
    }
    t->First();
    return t;
}

} // namespace trade
