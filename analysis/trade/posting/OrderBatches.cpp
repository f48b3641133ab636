// Batches added to a customer order: the rewritten order checked against the stored one, then
// the old order reversed and the new one stored through the document store in one transaction.
#include "analysis/trade/posting/OrderBatches.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "sales/posting/ProformaRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/SessionMark.h"

namespace analysis {

namespace {

namespace pr = sales::proforma_rows;

// Replaces a stored customer order with a rewritten one whose lines may name batch codes. The
// registered handler checks the user, the right and the stream size, turns the stream into rows
// and passes them with the request to the method that does the work. That method compares the
// request with the stored order before it writes, then reverses, saves and marks lines inside one
// transaction. The archive numbers travel the whole way: the old ones come in with the request,
// the new ones go back through the same two parameters.
constexpr int kMaxOrderRows = 10000;
constexpr std::size_t kMaxCode = 20;

// Quantities compared at the stored quantities' four decimals.
std::int64_t Units(double q) {
    // Whole units make sums and comparisons exact: 0.1 + 0.2 and 0.3 differ as doubles, but both
    // become 3000 here.
    return std::llround(q * 10000.0);
}

// A field absent from the set and a null one both read as empty text, so the caller needs no
// separate test for an optional column.
std::string FieldText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

} // namespace

std::vector<OrderBatchRow> ReadOrderBatchRows(const data::Bytes& stream) {
    // The stream is read twice: once for the document rows, and again below as a plain data set
    // for the two extra columns. Checking the count in between refuses an oversized document
    // before the second load.
    const std::vector<ledger::DocumentRow> rows = ledger::ReadRecordSet(stream);
    if (rows.size() > static_cast<std::size_t>(kMaxOrderRows))
        throw core::Error("Заявката има повече от " + std::to_string(kMaxOrderRows) + " реда");
    data::MemTable rs;
    data::LoadDataSetFromBytes(stream, rs);
    std::vector<OrderBatchRow> out;
    out.reserve(rows.size());
    std::size_t i = 0;
    // Both readings are paired by position, so this relies on them giving the rows in the same
    // order; the loop stops at the shorter one.
    for (rs.First(); !rs.Eof() && i < rows.size(); rs.Next(), ++i) {
        OrderBatchRow r;
        r.Row = rows[i];
        r.OldMat = core::Trim(FieldText(rs, "OldMat"));
        // Text that is not a number gives 0, the same value a copied row carries.
        const auto old = core::TryStrToInt64(core::Trim(FieldText(rs, "OldSarN")));
        r.OldSarN = old.value_or(0);
        if (r.OldMat.size() > kMaxCode)
            throw core::Error("Невалиден код на заявката: " + r.OldMat);
        out.push_back(std::move(r));
    }
    return out;
}

OrderQuantities OrderLineQuantities(data::Session& db, const std::string& orderNo) {
    OrderQuantities q;
    // An aggregate without GROUP BY returns one row even when nothing matches, so the count is
    // what tells an order without lines from one whose quantities are zero. COALESCE turns the
    // null sum of no lines into 0.
    auto st = db.Db().Prepare("SELECT COUNT(*), COALESCE(SUM(ZKol), 0), COALESCE(SUM(DKol), 0) "
                              "FROM DBSys.ZaiaveniKol WHERE NDoc = ?");
    st.Bind({data::Value(orderNo)});
    if (st.Step()) {
        q.Lines = st.ColumnInt(0) > 0;
        q.Ordered = st.ColumnValue(1).AsFloat();
        q.Delivered = st.ColumnValue(2).AsFloat();
    }
    return q;
}

ledger::ArchiveNumbers AddBatchesToOrder(data::Session& db, const OrderBatchRequest& r) {
    if (r.God < 1 || r.God > 9999 || r.Mes < 1 || r.Mes > 12)
        throw core::Error("Невалиден месец или година");
    const std::string orderNo = core::Trim(r.OrderNo), customer = core::Trim(r.Customer);
    if (orderNo.empty() || orderNo.size() > kMaxCode || customer.size() > kMaxCode)
        throw core::Error(kOrderMissing);
    ledger::DocumentStore store(db);
    const auto doc = store.Find(r.Order, kCustomerOrder, r.God, r.Mes);
    // The archive numbers locate the document, but it must also carry the order number sent and
    // not be reversed. This stops numbers of one order from being combined with the name of
    // another.
    if (!doc || core::Trim(doc->NDoc) != orderNo || doc->BelStorno != 0)
        throw core::Error(kOrderMissing);
    const data::Value owner = db.Db().QueryValue(
        "SELECT NCust FROM DBSys.F_Zaiavki WHERE NDoc = ? AND Sar1 = ? AND Sar2 = ?",
        {data::Value(orderNo), data::Value(r.Order.Sar1), data::Value(r.Order.Sar2)});
    if (owner.IsNull())
        throw core::Error(kOrderMissing);
    if (core::Trim(owner.AsString()) != customer)
        throw core::Error(kOrderOtherCustomer);
    // The totals of the whole order decide: 10 ordered and 4 delivered goes on, 10 and 10 is
    // refused, and so is an order without lines.
    const OrderQuantities q = OrderLineQuantities(db, orderNo);
    if (!q.Lines || Units(q.Ordered) <= Units(q.Delivered))
        throw core::Error(kOrderDelivered);

    // The stored order's lines by row number.
    const auto stored =
        ledger::ReadRecordSet(store.RecordSet(*doc, {}, false), ledger::SudForm::LinesOrStored);
    // Keyed by the stored row number, which is what OldSarN of a new line refers to.
    std::map<std::int64_t, pr::GoodsRow> lines;
    for (const auto& row : stored)
        if (pr::GoodsRow::IsKind(row.TipRec))
            lines.emplace(row.No, pr::GoodsRow(row));

    std::vector<ledger::DocumentRow> rows;
    rows.reserve(r.Rows.size());
    for (const auto& b : r.Rows)
        rows.push_back(b.Row);
    // The header is taken from the rows sent, so they cannot move the order to another customer or
    // number.
    const pr::HeaderRow header(ledger::HeaderRow(rows, pr::kHeader));
    if (core::Trim(header.CustId()) != customer || core::Trim(header.ENDoc()) != orderNo)
        throw core::Error("Заглавието на заявката е променено");

    // Summed per old line because one line may be split over several batches. A line of 10 taken
    // as 6 and 4 reaches 60000 + 40000 = 100000 units and passes; one unit more is refused. Taking
    // less than the line holds is accepted.
    std::map<std::int64_t, std::int64_t> taken; // order line -> units taken
    std::set<std::string> batches;
    for (const auto& b : r.Rows) {
        if (!pr::GoodsRow::IsKind(b.Row.TipRec))
            continue;
        const pr::GoodsRow line(b.Row);
        // The end test comes first in the condition below, since the other two comparisons read
        // the line found.
        const auto from = lines.find(b.OldSarN);
        const std::string article = core::Trim(line.Mat_Usl());
        if (from == lines.end() || core::Trim(from->second.Mat_Usl()) != b.OldMat ||
            core::Trim(from->second.Skld()) != core::Trim(line.Skld()))
            throw core::Error("Редът за " + article + " не е от заявката");
        // Must come before the summing: a negative quantity would lower the total and let another
        // line take more than the order line holds.
        if (line.Kol1() <= 0)
            throw core::Error("Невалидно количество за " + article);
        std::int64_t& sum = taken[b.OldSarN];
        sum += Units(line.Kol1());
        if (sum > Units(from->second.Kol1()))
            throw core::Error("Количеството за " + b.OldMat + " е повече от заявеното");
        if (article.empty() ||
            db.Db()
                .QueryValue("SELECT 1 FROM DBKart.Mat WHERE Id = ?", {data::Value(article)})
                .IsNull())
            throw core::Error("Няма такъв материал: " + article);
        // A line that keeps its article is an ordinary order line and is not marked as executed.
        // The set holds a batch once even if several lines use it.
        if (article != b.OldMat)
            batches.insert(article);
    }

    ledger::SaveRequest save;
    save.Ned = kCustomerOrder;
    save.User = r.User;
    save.DataSch = ledger::DocumentDateArgument(r.DataSch, "счетоводна дата");
    save.Session = r.Session;
    // Splitting lines changes their number, so rows are counted again from 1. They are moved out
    // here, so nothing after this loop may read their contents.
    std::int64_t no = 0;
    for (auto& row : rows) {
        row.No = ++no;
        save.Rows.push_back(std::move(row));
    }

    data::Database& d = db.Db();
    // All checks that can refuse the request on its contents are done by now. The marking below
    // finds lines by order number and batch code, so it has to follow the save of the new rows.
    data::Transaction tr(d, data::Transaction::Mode::Immediate);
    store.Reverse(kCustomerOrder, r.Order, std::nullopt, r.User);
    const ledger::ArchiveNumbers arh = store.Save(save);
    // A line of a batch is taken from stock for the order: it counts as executed.
    for (const std::string& batch : batches)
        d.Execute("UPDATE DBSys.ZaiaveniKol SET DKol = ZKol, DSt = ZSt WHERE NDoc = ? AND St = ?",
                  {data::Value(orderNo), data::Value(batch)});
    tr.Commit();
    return arh;
}

namespace {

bool Zaqvka2Partidi(const server::CallContext& ctx, server::FirmSession& firm,
                    const data::Bytes& TmpStream, const std::int64_t& TmpSize,
                    const std::string& Cust, const std::string& ZN, const std::string& DataSch,
                    const std::uint16_t& God, const std::uint16_t& Mes, std::int64_t& Sar1,
                    std::int64_t& Sar2) {
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    // An unknown document type refuses everyone; the administrator is excused only from the three
    // rights.
    const auto type = ledger::FindDocumentType(kCustomerOrder);
    if (!type || (!firm.IsAdmin() && !firm.HasRight(type->RightL1, type->RightL2, type->RightL3)))
        throw core::Error(kOrderNoRight);
    // The sign is tested before the cast, because a negative size would turn into a huge unsigned
    // number.
    if (TmpSize < 0 || static_cast<std::uint64_t>(TmpSize) != TmpStream.size())
        throw core::Error("Размерът на документа не съвпада с потока");
    OrderBatchRequest request;
    request.Customer = Cust;
    request.OrderNo = ZN;
    request.God = God;
    request.Mes = Mes;
    request.Order = {Sar1, Sar2};
    request.DataSch = DataSch;
    request.User = ctx.UserId;
    request.Session = server::SessionMarkOf(firm);
    // Sar1 and Sar2 are assigned only after the work has succeeded, so a failure leaves the
    // caller's numbers as they were. The failure is logged and thrown on unchanged.
    try {
        // Parsed before the writer is taken, so a malformed stream is refused without occupying
        // one.
        request.Rows = ReadOrderBatchRows(TmpStream);
        auto writer = firm.TakeWriter();
        const ledger::ArchiveNumbers arh = AddBatchesToOrder(writer->Data(), request);
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
    } catch (const std::exception& e) {
        firm.Log("Zaqvka2Partidi", "потребител " + std::to_string(ctx.UserId) + ", заявка " +
                                       core::Trim(ZN) + ": " + e.what());
        throw;
    }
    firm.Log("Zaqvka2Partidi", "потребител " + std::to_string(ctx.UserId) + ", заявка " +
                                   core::Trim(ZN) + ": " + std::to_string(Sar1) + "-" +
                                   std::to_string(Sar2));
    return true;
}

} // namespace

void RegisterOrderBatchOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Zaqvka2Partidi>(&Zaqvka2Partidi);
}

} // namespace analysis
