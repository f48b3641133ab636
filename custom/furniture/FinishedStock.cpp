// The finished-goods stock: the server's pieces, the grid's statement over the local SQL with
// its filters bound (the city's wildcards escaped), the pieces taken kept out of the grid, and
// the loading order's rows written through their views.
#include "custom/furniture/FinishedStock.h"

#include <set>
#include <vector>

#include "common/ServerAccess.h"
#include "custom/posting/LoadingOrderRowViews.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

namespace lo = loading_order_rows;

// The values that tell a piece of the grid from another.
constexpr const char* kPieceKey[] = {"Exped_Date", "CustId", "KursZNum", "An2",  "KursNom",
                                     "ZData",      "Cust",   "CuItemId", "PoNum"};

// Fills the stock grid and turns the pieces chosen from it into the rows of a loading order.
// Pieces loaded from the server are queried locally as NalTb, and RebuildStockGrid then removes
// those whose key also occurs among the taken ones. MovePiece carries one piece at a time from the
// grid to the order, which LoadingOrderRecords later writes out. Keys and most of the written
// values go through PieceText, where a missing column, a null and blanks all become empty text.
std::string PieceText(const data::DataSet& ds, const char* f) {
    const data::Field* field = const_cast<data::DataSet&>(ds).FindField(f);
    return field == nullptr || field->IsNull() ? "" : core::Trim(field->AsString());
}

// Each value is closed with a separator character, so neighbouring values cannot run together:
// "ab" and "c" give another key than "a" and "bc".
std::string PieceKeyOf(const data::DataSet& ds) {
    std::string key;
    for (const char* f : kPieceKey)
        key += PieceText(ds, f) + '\x1f';
    return key;
}

// An empty parameter makes its condition true and so switches that filter off. The city column is
// upper-cased because CityPattern upper-cases the typed text, and the ESCAPE character is the one
// CityPattern puts in.
const char* const kGridSql =
    "SELECT * FROM NalTb WHERE (:cust = '' OR CustId = :cust) AND (:city = '' OR "
    "UPPER(DostCity) LIKE :city ESCAPE '\\') AND (:zNum = '' OR KursZNum = :zNum) "
    "ORDER BY Exped_Date, CustId, KursZNum, An2";

} // namespace

// The rows are replaced only at the very end, so a false return leaves the previous stock in them.
bool LoadFinishedStock(const std::string& warehouse, core::DateTime day, data::MemTable& rows,
                       std::string& msg) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    msg.clear();
    if (!common::ConnectedServer().LoadFinishedPieces(core::Trim(warehouse), day, stream, size,
                                                      msg))
        return false;
    std::unique_ptr<data::MemTable> loaded;
    if (!stream || size <= 0 || !data::StreamToClientDataSet(stream, loaded, size, 0, true) ||
        !loaded) {
        // A text given by the server is kept; the general one is used only when there is none.
        if (msg.empty())
            msg = "Наличността не е прочетена!";
        return false;
    }
    rows.CloneFrom(*loaded);
    return true;
}

// Only the first dot counts, and the blank after it stays in the pattern. "a_b" gives "%A\_B%", so
// the underscore matches itself; "гр." alone leaves nothing between the signs and gives "%%".
std::string CityPattern(const std::string& city) {
    std::string text = core::UpperCase(core::Trim(city));
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos)
        text = text.substr(dot + 1);
    std::string out = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "%";
}

void RebuildStockGrid(data::LocalSql& sql, const StockFilter& filter, const data::MemTable& taken,
                      data::MemTable& grid) {
    data::Query q(sql);
    q.SetSQL(kGridSql);
    const std::string city = core::Trim(filter.City);
    q.ParamByName("cust") = data::Value(core::Trim(filter.CustId));
    // An empty city is passed on as empty, not through CityPattern: that would give "%%", which
    // switches the filter on and loses the rows with a null DostCity.
    q.ParamByName("city") = data::Value(city.empty() ? std::string() : CityPattern(city));
    q.ParamByName("zNum") = data::Value(core::Trim(filter.OrderNo));
    q.Open();
    grid.CopyDataSet(q, true);
    q.Close();
    std::set<std::string> out;
    if (taken.Active()) {
        // Walking the table moves its cursor, hence the cast; the caller finds it at the end
        // afterwards.
        data::MemTable& t = const_cast<data::MemTable&>(taken);
        for (t.First(); !t.Eof(); t.Next())
            out.insert(PieceKeyOf(t));
    }
    grid.First();
    // Next is called only when nothing was deleted, because Delete already leaves the cursor on
    // the following row; advancing again would skip a row.
    while (!out.empty() && !grid.Eof()) {
        if (out.count(PieceKeyOf(grid)) != 0)
            grid.Delete();
        else
            grid.Next();
    }
    grid.First();
}

// Takes the row under the grid's cursor; without one, nothing is moved and the result is empty.
std::string MovePiece(data::MemTable& grid, data::MemTable& order) {
    if (!grid.Active() || grid.IsEmpty())
        return "";
    // The first piece moved gives the order its columns, taken from the grid.
    if (!order.Active())
        order.CopyDataSet(grid, false);
    const double qty = grid.FieldByName("NalKol").AsFloat();
    order.Append();
    // Fields are matched by name, so the order may have its columns in another sequence, and those
    // it lacks are passed over.
    for (const data::FieldDef& def : grid.FieldDefs()) {
        data::Field* into = order.FindField(def.Name);
        if (into != nullptr)
            into->SetValue(grid.FieldByName(def.Name).AsValue());
    }
    // Set after the copy, which brought along the quantity of the whole grid row.
    order.FieldByName("NalKol").SetValue(data::Value(1.0));
    order.Post();
    // A quantity of 3 puts 1 into the order, leaves 2 in the grid with ScanFl back at 0, and the
    // message names the original 3. A quantity of 1 or less removes the grid row without a
    // message.
    if (qty <= 1) {
        grid.Delete();
        return "";
    }
    grid.Edit();
    grid.FieldByName("NalKol").SetValue(data::Value(qty - 1));
    grid.FieldByName("ScanFl").SetValue(data::Value(0));
    grid.Post();
    return "Редът съдържа " + core::FloatToStr(qty) + " броя; преместен е един.";
}

// Rows are numbered from 1, with the header first, so an order without pieces gives the header
// alone. Returns nullptr when the record set cannot be created.
std::unique_ptr<data::MemTable> LoadingOrderRecords(const LoadingOrderHead& head,
                                                    data::MemTable& order) {
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> unused;
    if (!data::CreateDocumentRecordSet(records, unused))
        return nullptr;
    std::int64_t no = 1;
    lo::HeaderWriter h(lo::kHeader);
    h.SetData(head.Day)
        .SetNDoc(std::to_string(head.Number))
        .SetDeliveryCust(head.Cust)
        .SetDeliveryCustName(head.CustName)
        .SetBranchID(head.Branch)
        .SetBranchName(head.BranchName);
    records->AppendRecord({no++, h.TipRec(), h.Sud()});
    for (order.First(); !order.Eof(); order.Next()) {
        lo::PieceWriter p(lo::kPiece);
        p.SetAn1(PieceText(order, "An1"))
            .SetAn2(PieceText(order, "An2"))
            .SetMat(PieceText(order, "Mat"))
            .SetNalKol(order.FieldByName("NalKol").AsFloat())
            .SetKursNom(PieceText(order, "KursNom"))
            .SetCustID(PieceText(order, "CustId"))
            .SetKursZNum(PieceText(order, "KursZNum"))
            .SetZData(PieceText(order, "ZData"))
            .SetRecId(PieceText(order, "RecId"))
            .SetDostCity(PieceText(order, "DostCity"))
            .SetExped_Date(PieceText(order, "Exped_Date"))
            .SetCuItemID(PieceText(order, "CuItemId"))
            .SetPONum(PieceText(order, "PONum"))
            .SetPacks(PieceText(order, "Packs"));
        records->AppendRecord({no++, p.TipRec(), p.Sud()});
    }
    return records;
}

} // namespace custom
