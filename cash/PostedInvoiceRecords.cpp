// Reading posted invoices back: a record of a posted document and the sales invoice's register
// row with its header's payment method.
#include "cash/PostedInvoiceRecords.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/PostedDocuments.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FrontEnd.h"
#include "sales/posting/InvoiceRowViews.h"

namespace cash {

// Looks up a sales invoice in the register and, on request, re-reads its posted document to learn
// the payment method. SalesInvoiceRecord takes the year, month, Ned, Sar1 and Sar2 from the
// register row and hands them to FetchPostedRecord, which extracts the document's records and
// returns the first one that fits; HeaderRow then decodes that record's SUD. The output arguments
// count only when FetchPostedRecord returns true, since tipRec is also written for records that
// are skipped.
bool FetchPostedRecord(int year, int month, int ned, std::int64_t sar1, std::int64_t sar2,
                       std::int64_t& tipRec, std::int64_t& no, std::string& sud,
                       std::int64_t wantedKind) {
    std::unique_ptr<data::MemTable> records;
    const common::ClientSession* s = common::InstalledSession();
    int user = -1;
    try {
        user = data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), year, month, ned,
                                            sar1, sar2, true, &records, "", "",
                                            s != nullptr ? s->CurrentUserNo : 0, {});
    } catch (const ui::ScriptError&) {
        // Caught ahead of the general handler so that a script error reaches the caller; other
        // standard exceptions only make the fetch give false.
        throw;
    } catch (const std::exception&) {
        return false;
    }
    if (user < 1 || !records)
        return false;
    for (records->First(); !records->Eof(); records->Next()) {
        tipRec = records->FieldByName("TipRec").AsLargeInt();
        if (wantedKind != 0 && tipRec != wantedKind)
            continue;
        no = records->FieldByName("No").AsLargeInt();
        sud = records->FieldByName("SUD").AsString();
        return true;
    }
    return false;
}

std::optional<SalesInvoiceFacts> SalesInvoiceRecord(const std::string& number, bool withMethod) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT Godina, Mesec, Ned, Sar1, Sar2, OtData FROM DBSys.F_PROD WHERE NDoc = :n",
            {{"n", number}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return std::nullopt;
    rows->First();
    SalesInvoiceFacts facts;
    facts.OtData = rows->FieldByName("OtData").AsString();
    std::int64_t tipRec = 0, no = 0;
    std::string sud;
    // No kind is asked for, so the document's first record is taken as the header.
    if (withMethod && FetchPostedRecord(rows->FieldByName("Godina").AsInteger(),
                                        rows->FieldByName("Mesec").AsInteger(),
                                        rows->FieldByName("Ned").AsInteger(),
                                        rows->FieldByName("Sar1").AsLargeInt(),
                                        rows->FieldByName("Sar2").AsLargeInt(), tipRec, no, sud)) {
        // A header that fails to decode costs only the payment method: OtData is still returned,
        // and NachPl stays empty as when the fetch fails.
        try {
            facts.NachPl = sales::invoice_rows::HeaderRow::FromSud(tipRec, no, sud).NachPl();
        } catch (const std::exception&) {
            facts.NachPl.clear();
        }
    }
    return facts;
}

} // namespace cash
