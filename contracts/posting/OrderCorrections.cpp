// The correction of an order's header, the order as the correction shows it, and the reversal
// of customer orders.
#include "contracts/posting/OrderCorrections.h"

#include <string>
#include <vector>

#include "contracts/posting/OrderCorrectionRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "sales/posting/ProformaRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace contracts {

namespace orw = order_rows;

namespace {

constexpr const char* kFillIn = "Моля, попълнете полето за да продължите!";
constexpr const char* kBadOrderDate = "Некоректно въведена дата";
constexpr const char* kNoOrder = "Не съществува документ с номер  ";
constexpr const char* kNoStoredOrder = "Документът не е намерен в SYS_VR!!!";
constexpr const char* kNoReversalRight = "Нямате необходимите права за операция сторно!!!";
constexpr std::size_t kMaxOrderNumberChars = 20;

// The register and the order's document type of a correction's type, with the right.
struct OrderKind {
    const char* Table;
    int OrderNed, Menu2, Feature;
};

OrderKind OrderKindOfCorrection(int ned) {
    if (ned == kSupplierOrderCorrectionNed)
        return {"F_DostZaiavki", kSupplierOrderNed, 704, kSupplierOrderCorrectionNed};
    return {"F_Zaiavki", kCustomerOrderNed, 703, kCustomerOrderCorrectionNed};
}

std::string RegisterOf(const OrderKind& k) {
    return std::string("DBSys.") + k.Table;
}

std::optional<core::DateTime> DateOrNone(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    return d ? std::optional<core::DateTime>(core::DateOf(*d)) : std::nullopt;
}

data::Value DateValue(const std::optional<core::DateTime>& d) {
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

// "dd.mm.yyyy" of a stored ISO date; "" when there is none.
std::string ShownDate(const std::string& iso) {
    const auto d = core::FromIso(core::Trim(iso));
    return d ? core::FormatDateTime("dd.mm.yyyy", *d) : std::string();
}

ledger::BuiltDocument BuildOrderCorrection(data::Session&,
                                           const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != orw::kCorrection)
            ledger::RefuseRowKind(row);
    const orw::CorrectionRow row(ledger::HeaderRow(rows, orw::kCorrection));
    const auto today = DateOrNone(row.Today());
    if (!today)
        throw ledger::DocumentError(kBadOrderDate);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(row.OrderNo());
    doc.Head.DataSch = *today;
    doc.Head.DataDoc = *today;
    return doc;
}

// The new values into the order's register row, the replaced ones kept for the reversal.
void StoreOrderCorrection(int ned, data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                          const ledger::StoredDocument& stored) {
    const orw::CorrectionRow row(ledger::HeaderRow(rows, orw::kCorrection));
    const OrderKind kind = OrderKindOfCorrection(ned);
    data::Database& d = db.Db();
    const std::string number = core::Trim(row.OrderNo());
    const auto order = FindOrder(d, kind.Table, number);
    if (!order)
        throw ledger::StepRefused(kNoOrder + number);
    if (core::Trim(row.Reason()).empty())
        throw ledger::StepRefused(kFillIn);
    const auto expedition = DateOrNone(row.NewExpedition());
    const auto delivery = DateOrNone(row.NewDelivery());
    if (!expedition || !delivery)
        throw ledger::StepRefused(kFillIn);
    const auto poDate = DateOrNone(row.NewPODate());
    if (*expedition > *delivery || (!core::Trim(row.NewPODate()).empty() && !poDate) ||
        (poDate && *poDate > *expedition))
        throw ledger::StepRefused(kBadOrderDate);
    const std::string table = RegisterOf(kind);
    d.Execute("INSERT INTO DBSys.ORDER_CORRECTION_PREV (SAR1, SAR2, NED, NDoc, ExpDate, "
              "DeliveryDate, PPC_Nom, PPC_Date, DeliveryAddr, PodID, DeliveryCondt, Remark, "
              "ZState, ZState_RDT, ZState_Usr) SELECT ?, ?, ?, NDoc, ExpDate, DeliveryDate, "
              "PPC_Nom, PPC_Date, DeliveryAddr, PodID, DeliveryCondt, Remark, ZState, ZState_RDT, "
              "ZState_Usr FROM " +
                  table + " WHERE NDoc = ?",
              {stored.Arh.Sar1, stored.Arh.Sar2, ned, order->NDoc});
    const std::string condition = core::Trim(row.NewCondition());
    d.Execute("UPDATE " + table +
                  " SET ExpDate = ?, DeliveryDate = ?, PPC_Nom = ?, PPC_Date = ?, DeliveryAddr = "
                  "?, PodID = ?, Remark = ?, DeliveryCondt = CASE WHEN ? = '' THEN DeliveryCondt "
                  "ELSE ? END WHERE NDoc = ?",
              {DateValue(expedition), DateValue(delivery), core::Trim(row.NewPONum()),
               DateValue(poDate), core::Trim(row.NewAddress()), core::Trim(row.NewPodId()),
               core::Trim(row.Remark()), condition, condition, order->NDoc});
    if (core::SameText(core::Trim(row.Closing()), "True"))
        d.Execute("UPDATE " + table +
                      " SET ZState = 1, ZState_RDT = ?, ZState_Usr = ? WHERE NDoc = ?",
                  {core::ToIsoDate(core::DateOf(stored.DataSch)), stored.User, order->NDoc});
}

// The reversal puts back the values the correction replaced.
void RestoreOrderCorrection(int ned, data::Session& db, const ledger::StoredDocument& original) {
    data::Database& d = db.Db();
    const std::string table = RegisterOf(OrderKindOfCorrection(ned));
    d.Execute("UPDATE " + table +
                  " SET (ExpDate, DeliveryDate, PPC_Nom, PPC_Date, DeliveryAddr, PodID, "
                  "DeliveryCondt, Remark, ZState, ZState_RDT, ZState_Usr) = (SELECT p.ExpDate, "
                  "p.DeliveryDate, COALESCE(p.PPC_Nom, ''), p.PPC_Date, p.DeliveryAddr, p.PodID, "
                  "p.DeliveryCondt, p.Remark, COALESCE(p.ZState, 0), p.ZState_RDT, p.ZState_Usr "
                  "FROM DBSys.ORDER_CORRECTION_PREV p WHERE p.SAR1 = ?1 AND p.SAR2 = ?2) WHERE "
                  "NDoc = (SELECT NDoc FROM DBSys.ORDER_CORRECTION_PREV WHERE SAR1 = ?1 AND SAR2 "
                  "= ?2)",
              {original.Arh.Sar1, original.Arh.Sar2});
    d.Execute("DELETE FROM DBSys.ORDER_CORRECTION_PREV WHERE SAR1 = ? AND SAR2 = ?",
              {original.Arh.Sar1, original.Arh.Sar2});
}

// The order as its correction shows it: the register's values, else those of its stored header.
void OrderForCorrection(data::Session& db, const OrderKind& kind, const OrderRef& order,
                        const ledger::PostedDocument& doc, data::MemTable& out) {
    data::Database& d = db.Db();
    auto st = d.Prepare("SELECT z.NCust, COALESCE(k.Text_Text, ''), z.ExpDate, z.DeliveryDate, "
                        "COALESCE(z.PPC_Nom, ''), z.PPC_Date, z.DeliveryAddr, z.PodID, "
                        "z.DeliveryCondt, COALESCE(z.Remark, ''), z.ZState, z.ZState_RDT FROM " +
                        RegisterOf(kind) +
                        " z LEFT JOIN DBKart.Klienty k ON k.Id = z.NCust WHERE z.NDoc = ?");
    st.Bind({data::Value(order.NDoc)});
    if (!st.Step())
        throw ledger::DocumentError(kNoOrder + order.NDoc);
    const std::vector<ledger::DocumentRow> rows = ledger::ReadRecordSet(
        ledger::DocumentStore(db).RecordSet(doc, {sales::proforma_rows::kHeader}, false),
        ledger::SudForm::LinesOrStored);
    const sales::proforma_rows::HeaderRow h(ledger::HeaderRow(rows, sales::proforma_rows::kHeader));
    const auto either = [&](int col, const std::string& stored) {
        return st.ColumnIsNull(col) ? core::Trim(stored) : core::Trim(st.ColumnText(col));
    };
    const std::string customer = core::Trim(st.ColumnText(0));
    const std::string podId = either(7, h.PodID());
    std::string podName;
    std::int64_t pods = 0;
    {
        const data::Value name = d.QueryValue(
            "SELECT Text_Text FROM DBKart.Podelenia WHERE CuId = ? AND Id = ?", {customer, podId});
        podName = name.IsNull() ? std::string() : core::Trim(name.AsString());
        pods = d.QueryValue("SELECT count(*) FROM DBKart.Podelenia WHERE CuId = ?", {customer})
                   .AsLargeInt();
    }
    const auto dateEither = [&](int col, const std::string& stored) {
        return st.ColumnIsNull(col) ? core::Trim(stored) : ShownDate(st.ColumnText(col));
    };
    for (const char* f :
         {"NCust",   "CustName",   "Data",      "Godina", "Mesec",  "Sar1",     "Sar2",
          "Masiv",   "Expedition", "Delivery",  "PONum",  "PODate", "Address",  "PodID",
          "PodName", "Pods",       "Condition", "Remark", "ZState", "ZStateRDT"})
        out.AddFieldDef(f, data::FieldType::String, 250);
    out.CreateDataSet();
    out.AppendRecord({customer,
                      core::Trim(st.ColumnText(1)),
                      ShownDate(order.Data),
                      std::to_string(order.Godina),
                      std::to_string(order.Mesec),
                      std::to_string(order.Sar1),
                      std::to_string(order.Sar2),
                      doc.Array == ledger::DocumentArray::Daily ? "D" : "A",
                      dateEither(2, h.DueDate()),
                      dateEither(3, h.SecondDate()),
                      core::Trim(st.ColumnText(4)),
                      ShownDate(st.ColumnText(5)),
                      either(6, h.PoluAddr()),
                      podId,
                      podName,
                      std::to_string(pods),
                      either(8, h.IntrUslDost()),
                      core::Trim(st.ColumnText(9)),
                      st.ColumnIsNull(10) ? "0" : std::to_string(st.ColumnInt(10)),
                      ShownDate(st.ColumnText(11))});
    out.First();
}

bool OrderHeaderForCorrection(const server::CallContext&, server::FirmSession& firm,
                              const std::int32_t& Ned, const std::string& Number,
                              data::Bytes& ResStream, std::int64_t& ResSize, std::string& Msg) {
    ResStream.clear();
    ResSize = 0;
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (Ned != kCustomerOrderNed && Ned != kSupplierOrderNed) {
        Msg = "Невалиден тип документ " + std::to_string(Ned);
        return false;
    }
    const OrderKind kind = OrderKindOfCorrection(
        Ned == kSupplierOrderNed ? kSupplierOrderCorrectionNed : kCustomerOrderCorrectionNed);
    if (!firm.IsAdmin() && !firm.HasRight(1, kind.Menu2, kind.Feature)) {
        Msg = "Нямате права за работа с документ тип " + std::to_string(kind.Feature);
        return false;
    }
    const std::string number = core::Trim(Number);
    if (number.empty() || core::Length(number) > static_cast<int>(kMaxOrderNumberChars)) {
        Msg = kNoOrder + number;
        return false;
    }
    try {
        data::Session& db = firm.Data();
        const auto order = FindOrder(db.Db(), kind.Table, number);
        if (!order) {
            Msg = kNoOrder + number;
            return false;
        }
        const auto doc = ledger::DocumentStore(db).Find({order->Sar1, order->Sar2}, kind.OrderNed,
                                                        order->Godina, order->Mesec);
        if (!doc) {
            Msg = kNoStoredOrder;
            return false;
        }
        data::MemTable table;
        OrderForCorrection(db, kind, *order, *doc, table);
        ResStream = data::SaveDataSetToBytes(table);
        ResSize = static_cast<std::int64_t>(ResStream.size());
        return true;
    } catch (const core::Error& e) {
        firm.Log("OrderHeaderForCorrection", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items)
        out += (out.empty() ? "" : ",") + s;
    return out;
}

bool ReverseCustomerOrders(const server::CallContext& ctx, server::FirmSession& firm,
                           const std::string& Numbers, std::string& Missing, std::string& Failed,
                           std::int64_t& Sar1, std::int64_t& Sar2, std::string& Msg) {
    Missing.clear();
    Failed.clear();
    Msg.clear();
    Sar1 = Sar2 = 0;
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin() &&
        !firm.HasRight(kOrderReversalMenu1, kOrderReversalMenu2, kOrderReversalFeature)) {
        Msg = kNoReversalRight;
        return false;
    }
    const std::vector<std::string> numbers = core::Split(Numbers, ',');
    if (numbers.size() > kMaxOrderNumbers) {
        Msg = "Невалиден интервал от номера!";
        return false;
    }
    std::vector<std::string> missing, failed;
    for (const std::string& item : numbers) {
        const std::string number = core::Trim(item);
        if (number.empty())
            continue;
        if (core::Length(number) > static_cast<int>(kMaxOrderNumberChars)) {
            missing.push_back(number);
            continue;
        }
        // Each order in its own transaction: one refused leaves the others reversed.
        try {
            const auto writer = firm.TakeWriter(true);
            const auto order = FindOrder(writer->Data().Db(), "F_Zaiavki", number);
            if (!order) {
                missing.push_back(number);
                continue;
            }
            const auto arh = ledger::DocumentStore(writer->Data())
                                 .Reverse(kCustomerOrderNed, {order->Sar1, order->Sar2},
                                          core::FromIso(order->Data), ctx.UserId);
            writer->Commit();
            Sar1 = arh.Sar1;
            Sar2 = arh.Sar2;
            firm.LogEvent("ReverseCustomerOrders", order->NDoc);
        } catch (const core::Error& e) {
            firm.LogEvent("ReverseCustomerOrders", number + " " + e.what());
            failed.push_back(number);
        }
    }
    Missing = Joined(missing);
    Failed = Joined(failed);
    return true;
}

} // namespace

std::optional<OrderRef> FindOrder(data::Database& d, const char* table, const std::string& number) {
    data::CheckIdentifier(table);
    auto st =
        d.Prepare("SELECT NDoc, Sar1, Sar2, Godina, Mesec, Data FROM DBSys." + std::string(table) +
                  " WHERE NDoc = ?1 OR (ltrim(NDoc, '0') = ltrim(?1, '0') AND ltrim(?1, "
                  "'0') <> '') ORDER BY NDoc = ?1 DESC LIMIT 1");
    st.Bind({data::Value(core::Trim(number))});
    if (!st.Step())
        return std::nullopt;
    OrderRef r;
    r.NDoc = st.ColumnText(0);
    r.Sar1 = st.ColumnInt(1);
    r.Sar2 = st.ColumnInt(2);
    r.Godina = static_cast<int>(st.ColumnInt(3));
    r.Mesec = static_cast<int>(st.ColumnInt(4));
    r.Data = st.ColumnText(5);
    return r;
}

ledger::DocumentType OrderCorrectionType(int ned) {
    const OrderKind kind = OrderKindOfCorrection(ned);
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = kind.Menu2;
    type.RightL3 = kind.Feature;
    type.CheckValues = &orw::CheckRowValues;
    type.Build = &BuildOrderCorrection;
    type.AfterStore = [ned](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
        StoreOrderCorrection(ned, db, rows, stored);
    };
    type.AfterReverse = [ned](data::Session& db, const ledger::StoredDocument& original,
                              const ledger::StoredDocument&) {
        RestoreOrderCorrection(ned, db, original);
    };
    return type;
}

void RegisterOrderCorrections(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    ledger::RegisterDocumentType(OrderCorrectionType(kCustomerOrderCorrectionNed));
    ledger::RegisterDocumentType(OrderCorrectionType(kSupplierOrderCorrectionNed));
    registry.Register<op::OrderHeaderForCorrection>(&OrderHeaderForCorrection);
    registry.Register<op::ReverseCustomerOrders>(&ReverseCustomerOrders);
}

} // namespace contracts
