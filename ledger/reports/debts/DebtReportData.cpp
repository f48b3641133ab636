// The reads of the payables and receivables reports through the server.
#include "ledger/reports/debts/DebtReportData.h"

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

namespace {

// Fetches report rows from the server and hands them over as an open table set on its first row.
// Each public function makes one server call, which fills a stream with its size and index, and
// passes the outcome here to be unpacked. A refused call gives null, which callers can take as no
// data, while a stream that is absent or can't be unpacked throws core::Error.
std::unique_ptr<data::MemTable> Load(bool ok, std::unique_ptr<data::Stream>& stream,
                                     std::int64_t size, std::int64_t idx) {
    if (!ok)
        return nullptr;
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
        throw core::Error("Възникна грешка при изтегляне на данните от TStream!");
    rows->Open();
    rows->First();
    return rows;
}

} // namespace

std::unique_ptr<data::MemTable> LoadDebtsByDocument(const DebtsByDocumentArgs& a) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // The call stands in its own statement because it fills size and idx, which Load takes by
    // value; nested in Load's arguments, they could be read too early.
    const bool ok = common::ConnectedServer().ZadaljValuta(
        a.Year, a.Month, a.Kind, a.Contragent, a.Document, a.Currency, a.Group, a.Word, stream,
        size, idx, a.PayFilter, a.SumFilter, a.PayInfo);
    return Load(ok, stream, size, idx);
}

std::unique_ptr<data::MemTable> LoadDebtTotals(const DebtTotalsArgs& a) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // Kind follows the output arguments here, unlike in the other two calls.
    const bool ok =
        common::ConnectedServer().ZadaljObshto(a.Year, a.Month, a.Contragent, a.Group, stream, size,
                                               idx, a.Kind, a.PayFilter, a.SumFilter);
    return Load(ok, stream, size, idx);
}

std::unique_ptr<data::MemTable> LoadDebtsByAccount(const DebtsByAccountArgs& a) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    const bool ok = common::ConnectedServer().DostawPoSmetki(
        a.Year, a.Month, a.Kind, a.Account, a.Contragent, "", "", stream, size, idx);
    return Load(ok, stream, size, idx);
}

} // namespace ledger
