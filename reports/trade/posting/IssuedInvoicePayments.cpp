// The issued invoices' payments: one bound read of the register joined to both arrays' lines on
// the customer accounts.
#include "reports/trade/posting/IssuedInvoicePayments.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bank/posting/OneStepPosting.h"
#include "bank/posting/RowPosting.h"
#include "bank/posting/StatementPosting.h"
#include "cash/posting/CashOrderPosting.h"
#include "cash/posting/CurrencyCashOrderPosting.h"
#include "cash/posting/QuickPaymentPosting.h"
#include "cash/posting/UnpaidInvoices.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace trade {

namespace issued_invoice_payments {

const std::set<int> kCashKinds{cash::kReceiptOrderNed, cash::kCurrencyReceiptNed,
                               cash::kQuickPaymentNed};
const std::set<int> kBankKinds{bank::kStatementLevaNed,  bank::kStatementCurrencyNed,
                               bank::kRowPostingLevaNed, bank::kRowPostingCurrencyNed,
                               bank::kOneStepLevaNed,    bank::kOneStepCurrencyNed};

struct Invoice {
    std::string Number, Customer, Name;
    core::DateTime Date{};
    core::Currency Raised, Cash, Order, Paid;
    std::vector<std::string> PaidBy;
};

std::string Day(const std::string& iso) {
    const auto d = core::FromIso(core::Trim(iso).substr(0, 10));
    return d ? core::DateToStr(*d) : std::string();
}

} // namespace issued_invoice_payments

std::unique_ptr<data::MemTable> IssuedInvoicePayments(data::Session& db,
                                                      const IssuedInvoicePaymentsQuery& q) {
    namespace ip = issued_invoice_payments;
    auto rows = std::make_unique<data::MemTable>();
    rows->AddFieldDef("NDoc", data::FieldType::String, 20);
    rows->AddFieldDef("Data", data::FieldType::Date);
    rows->AddFieldDef("Klient", data::FieldType::String, 150);
    rows->AddFieldDef("Broi", data::FieldType::Float);
    rows->AddFieldDef("PN", data::FieldType::Float);
    rows->AddFieldDef("Ostatak", data::FieldType::Float);
    rows->AddFieldDef("PlatenoPo", data::FieldType::String, 250);
    rows->CreateDataSet();

    const auto accounts = cash::CustomerInvoiceAccounts(db);
    std::string in;
    for (std::size_t i = 0; i < accounts.size(); ++i)
        in += i == 0 ? "?" : ", ?";
    std::vector<data::Value> params;
    std::string lines;
    for (const auto array : {ledger::DocumentArray::Daily, ledger::DocumentArray::Archive}) {
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += "SELECT An1, An2, NED, NDoc, DataSch, SumDt, SumKt FROM " +
                 ledger::ArrayTable(array, "S_MST") + " WHERE DataSch <= ? AND Smetka IN (" +
                 (in.empty() ? "NULL" : in) + ")";
        params.emplace_back(core::ToIsoDate(q.At));
        for (const std::string& a : accounts)
            params.emplace_back(a);
    }
    params.emplace_back(core::ToIsoDate(q.From));
    params.emplace_back(core::ToIsoDate(q.To));
    const std::string sql =
        "SELECT F.NDoc, F.OtData, F.NCUST, K.Text_Text, L.NED, L.NDoc, L.DataSch,"
        " SUM(L.SumDt), SUM(L.SumKt) FROM DBSys.F_PROD F LEFT JOIN (" +
        lines +
        ") L ON L.An1 = F.NCUST AND L.An2 = F.NDoc"
        " LEFT JOIN DBKart.Klienty K ON K.Id = F.NCUST"
        " WHERE F.OtData BETWEEN ? AND ?"
        " GROUP BY F.NDoc, F.OtData, F.NCUST, K.Text_Text, L.NED, L.NDoc, L.DataSch"
        " ORDER BY F.NDoc, L.DataSch, L.NDoc";
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    const int decimals = ledger::ReadDecimals(db).Amount;
    std::map<std::string, ip::Invoice> invoices;
    std::vector<std::string> order;
    while (st.Step()) {
        const std::string number = st.ColumnText(0);
        auto [it, added] = invoices.try_emplace(number);
        ip::Invoice& inv = it->second;
        if (added) {
            order.push_back(number);
            inv.Number = number;
            inv.Customer = st.ColumnText(2);
            inv.Name = st.ColumnText(3);
            if (const auto d = core::FromIso(core::Trim(st.ColumnText(1)).substr(0, 10)))
                inv.Date = *d;
        }
        const int kind = static_cast<int>(st.ColumnInt(4));
        const auto debit = core::Currency::FromDouble(st.ColumnDouble(7)).Round(decimals);
        const auto credit = core::Currency::FromDouble(st.ColumnDouble(8)).Round(decimals);
        inv.Raised = inv.Raised + debit;
        inv.Paid = inv.Paid + credit;
        // A sale paid in cash credits the customer in the invoice itself.
        const bool byOrder = ip::kBankKinds.count(kind) > 0;
        const bool byCash =
            ip::kCashKinds.count(kind) > 0 || (!byOrder && st.ColumnText(5) == number);
        if (byCash)
            inv.Cash = inv.Cash + credit;
        if (byOrder)
            inv.Order = inv.Order + credit;
        if ((byCash || byOrder) && credit.Raw() != 0)
            inv.PaidBy.push_back(st.ColumnText(5) + "/" + ip::Day(st.ColumnText(6)));
    }
    for (const std::string& number : order) {
        const ip::Invoice& inv = invoices[number];
        std::string paidBy;
        for (const std::string& p : inv.PaidBy)
            paidBy += (paidBy.empty() ? "" : ", ") + p;
        rows->AppendRecord({data::Value(inv.Number), data::Value(inv.Date),
                            data::Value(inv.Customer + (inv.Name.empty() ? "" : " - " + inv.Name)),
                            data::Value(inv.Cash.ToDouble()), data::Value(inv.Order.ToDouble()),
                            data::Value((inv.Raised - inv.Paid).ToDouble()),
                            data::Value(paidBy.substr(0, 250))});
    }
    rows->First();
    return rows;
}

} // namespace trade
