// The invoice register's rows: the register F_PROD or F_Dost joined with the document's head in
// either array (accounting date, basis, reversal, kind) and the counterparty's card; what is
// still to pay is the invoice's total less the payments posted against it (the counterparty and
// the invoice number on a 41x credit for sales, a 40x debit for purchases).
#include "reports/trade/posting/InvoiceRegister.h"

#include <string>
#include <vector>

#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace trade {

namespace {

// The document kind of a credit note.
constexpr int kCreditNote = 3;

data::Value DateValue(const std::string& text) {
    const auto d = core::FromIso(core::Trim(text));
    return d ? data::Value(*d) : data::Value();
}

double Cents(double v) {
    return core::Currency::FromDouble(v).Round(2).ToDouble();
}

} // namespace

std::optional<InvoiceDateKind> InvoiceDateKindOf(const std::string& DataFld) {
    const std::string f = core::Trim(DataFld);
    if (core::SameText(f, "OtData"))
        return InvoiceDateKind::Document;
    if (core::SameText(f, "DataSch"))
        return InvoiceDateKind::Accounting;
    if (core::SameText(f, "SrokPL"))
        return InvoiceDateKind::Due;
    return std::nullopt;
}

bool IsInvoiceCounterpartyField(const std::string& CuFld, bool Sales) {
    return core::SameText(core::Trim(CuFld), Sales ? "NCust" : "NDost");
}

std::unique_ptr<data::MemTable> InvoiceRegister(data::Session& db, const InvoiceRegisterQuery& q) {
    const std::string code = core::Trim(q.Counterparty);
    if (core::Length(code) > kMaxInvoiceRegisterCode)
        throw core::Error("Твърде дълъг код на контрагент!");
    const bool sales = q.Sales;
    const std::string reg = sales ? "DBSys.F_PROD" : "DBSys.F_Dost";
    const std::string who = sales ? "f.NCUST" : "f.NDost";
    const std::string base = sales ? "f.ObSuma - f.DDS" : "f.Osnova";
    const std::string accounting = sales ? "COALESCE(h.DataSch, f.OtData)" : "f.DataSch";
    const std::string kind = sales ? "COALESCE(h.KWidDoc, f.WidDoc)" : "COALESCE(h.KWidDoc, 0)";
    // The customer's branch of a sales invoice; purchases have none.
    const std::string branch = sales ? "f.Podelenie" : "''";
    std::string date;
    switch (q.DateKind) {
    case InvoiceDateKind::Document:
        date = "f.OtData";
        break;
    case InvoiceDateKind::Accounting:
        date = accounting;
        break;
    case InvoiceDateKind::Due:
        date = "f.SrokPL";
        break;
    }
    // Payments: the other side of the counterparty's account with the invoice number.
    const std::string paidSide =
        sales ? "Smetka LIKE '41%' AND SumKt <> 0" : "Smetka LIKE '40%' AND SumDt <> 0";
    const std::string paidSum = sales ? "SUM(SumKt)" : "SUM(SumDt)";
    std::string sql =
        "SELECT f.NDoc, f.OtData, f.SrokPL, " + who + ", COALESCE(k.Text_Text, ''), " +
        "COALESCE(h.StopOp, ''), " + base + ", f.DDS, f.ObSuma, f.Sar1, f.Sar2, " +
        "CASE WHEN COALESCE(h.BelStorno, 0) <> 0 THEN " + std::to_string(kInvoiceStorno) +
        " ELSE 0 END, COALESCE(k.Grupa, ''), f.ObSuma - COALESCE(p.Paid, 0), " + date + ", " +
        branch + " FROM " + reg + " f LEFT JOIN DBKart.Klienty k ON k.Id = " + who +
        " LEFT JOIN (SELECT Godina, Mesec, SAR1, SAR2, DataSch, StopOp, BelStorno, KWidDoc"
        " FROM DbSysD.SYS_VD_D UNION ALL SELECT Godina, Mesec, SAR1, SAR2, DataSch, StopOp,"
        " BelStorno, KWidDoc FROM DbSysA.SYS_VD_A) h ON h.Godina = f.Godina AND h.Mesec ="
        " f.Mesec AND h.SAR1 = f.Sar1 AND h.SAR2 = f.Sar2"
        " LEFT JOIN (SELECT An1, An2, " +
        paidSum +
        " AS Paid FROM (SELECT An1, An2, SumDt, SumKt, Smetka FROM DbSysD.S_MST_D"
        " UNION ALL SELECT An1, An2, SumDt, SumKt, Smetka FROM DbSysA.S_MST_A) m WHERE " +
        paidSide + " GROUP BY An1, An2) p ON p.An1 = " + who + " AND p.An2 = f.NDoc WHERE " + date +
        " >= ? AND " + date + " <= ?";
    std::vector<data::Value> values{core::ToIsoDate(q.From), core::ToIsoDate(q.To)};
    if (!code.empty()) {
        sql += q.Order == InvoiceOrder::ByGroup ? " AND k.Grupa = ?" : " AND " + who + " = ?";
        values.emplace_back(code);
    }
    if (q.WithoutCreditNotes)
        sql += " AND " + kind + " <> " + std::to_string(kCreditNote);
    switch (q.Order) {
    case InvoiceOrder::ByDate:
        sql += " ORDER BY " + date + ", f.NDoc";
        break;
    case InvoiceOrder::ByCounterparty:
        sql += " ORDER BY " + who + ", " + date + ", f.NDoc";
        break;
    case InvoiceOrder::ByGroup:
        sql += " ORDER BY COALESCE(k.Grupa, ''), " + who + ", " + date + ", f.NDoc";
        break;
    }

    auto t = std::make_unique<data::MemTable>();
    const struct {
        const char* name;
        data::FieldType type;
        int size;
    } fields[] = {
        {"NDoc", data::FieldType::String, 20},     {"DataDoc", data::FieldType::Date, 0},
        {"SrokPL", data::FieldType::Date, 0},      {"NoKl", data::FieldType::String, 20},
        {"Klient", data::FieldType::String, 120},  {"OsnNaDoc", data::FieldType::String, 250},
        {"PazSum", data::FieldType::Float, 0},     {"DDSSum", data::FieldType::Float, 0},
        {"ObSum", data::FieldType::Float, 0},      {"SAR1", data::FieldType::Integer, 0},
        {"SAR2", data::FieldType::Integer, 0},     {"FlagStorno", data::FieldType::Integer, 0},
        {"Grupa", data::FieldType::String, 20},    {"Saldo", data::FieldType::Float, 0},
        {"Podelenie", data::FieldType::String, 20}};
    for (const auto& f : fields)
        t->AddFieldDef(f.name, f.type, f.size);
    t->CreateDataSet();
    auto st = db.Db().Prepare(sql);
    st.Bind(values);
    while (st.Step()) {
        const double saldo = Cents(st.ColumnDouble(13));
        if (q.UnpaidOnly && saldo == 0)
            continue;
        std::vector<data::Value> row;
        for (int i = 0; i < 13; ++i) {
            switch (fields[i].type) {
            case data::FieldType::Date:
                row.push_back(DateValue(st.ColumnText(i)));
                break;
            case data::FieldType::Integer:
                row.emplace_back(st.ColumnInt(i));
                break;
            case data::FieldType::Float:
                row.emplace_back(Cents(st.ColumnDouble(i)));
                break;
            default:
                row.emplace_back(st.ColumnText(i));
            }
        }
        row.emplace_back(saldo);
        row.emplace_back(st.ColumnText(15));
        t->AppendRecord(row);
    }
    t->First();
    return t;
}

} // namespace trade
