// The revenue agency's purchase ledger on the server: the rows of one tax period written into the
// VAT ledger table as rows of the imported purchase ledger (Vid 9), in one transaction, by column
// names and bound values; and the count of the period's rows already there.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// The ledger kind of the imported purchase ledger.
inline constexpr int kImportedLedgerVid = 9;
// The largest number of rows one call takes.
inline constexpr int kMaxLedgerRows = 1000000;

// One data line of the agency's file as the workstation read it.
struct PurchaseLedgerRow {
    int Line = 0;          // the line of the file, for messages
    int Godina = 0;        // the row's own period (field 2)
    int Period = 0;        //
    std::string VatNumber; // field 0 without "BG"
    std::string CustName;  // field 1
    std::string VidDoc;    // field 3
    std::string NDoc;      // field 4, ten characters
    std::string DataDoc;   // field 5 as an ISO date; empty when the file has none
    std::string VidStok;   // field 6
    double Base = 0;       // field 7
    double Vat = 0;        // field 8
    double Field14 = 0;
    double Field15 = 0;
};

// The document number as the ledger keeps it: with Shorten, leading blanks and zeros removed
// one at a time while it is longer than ten characters; then left-padded with "0" to ten.
std::string LedgerDocumentNumber(const std::string& number, bool Shorten);

// The rows' data set and back (core::Error beyond kMaxLedgerRows).
std::unique_ptr<data::MemTable> PurchaseLedgerTable(const std::vector<PurchaseLedgerRow>& rows);
std::vector<PurchaseLedgerRow> PurchaseLedgerRows(const data::DataSet& table);

// The period's rows of the imported purchase ledger.
std::int64_t CountImportedLedgerRows(data::Session& db, int Godina, int Period);

// Writes the rows in the caller's transaction: the period's kind-9 rows deleted first when
// Replace; each row's supplier the customer whose DanN is "BG" or "BG " and the VAT number, else
// the VAT number (its letters in any case); running numbers from 1. Throws core::Error naming the
// line of a row that cannot be written (the caller rolls back). The number of rows written.
std::int64_t WritePurchaseLedgerRows(data::Session& db, int Godina, int Period, bool Replace,
                                     const std::vector<PurchaseLedgerRow>& rows);

// The DDSPROD_EURO columns the rows fill, in table order.
const std::vector<std::string>& PurchaseLedgerColumns();

void RegisterPurchaseLedgerImport(server::TServerMethods1Registry& registry);

} // namespace exchange
