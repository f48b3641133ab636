// The e-invoice file of one posted sales invoice (789, 788, 799) as the e-invoicing service takes
// it: the register row, the posted head and rows read through the invoices' row views, the firm
// data and the catalogues, written by pugixml in the service's order and names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"

namespace data {
class Session;
}

namespace exchange {

// An invoice's row of the register F_PROD.
struct EInvoiceRegisterRow {
    std::string NDoc;
    std::string NCust;
    core::DateTime OtData{};
    int WidDoc = 0;
    double ObSuma = 0;
    int Godina = 0, Mesec = 0, Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::int64_t RowId = 0; // the register row, within the transaction that read it
};

// The firm data the file names (table Firma).
struct EInvoiceFirm {
    std::string Name, Street, Town, Bulstat, VatNo, Boss;
};
EInvoiceFirm ReadEInvoiceFirm(data::Session& db);

// The catalogue lookups of the file: empty texts for codes that are not there.
class EInvoiceCatalogues {
public:
    explicit EInvoiceCatalogues(data::Session& db) : db_(db) {}
    virtual ~EInvoiceCatalogues() = default;
    // Text `field` of the row of DBKart/DBPelva `table` whose key column `key` is `code`.
    virtual std::string Lookup(const char* table, const char* key, const char* field,
                               const std::string& code);
    // The setting of 1/703/789 of kind `kind`.
    virtual std::string InvoiceSetting(int kind);
    // The number of amount decimals (4/802/700 kind 1), 2 when not set.
    virtual int AmountDecimals();
    data::Session& Db() { return db_; }

private:
    data::Session& db_;
};

// A built file: its name, its UTF-8 text and the sum of its lines' gross amounts.
struct EInvoiceFile {
    std::string Name;
    std::string Xml;
    double LinesTotal = 0;
};

// An invoice the file cannot be built for; the text says what to fix in which invoice.
class EInvoiceRefused : public core::Error {
public:
    using core::Error::Error;
};

// f_dn + "_" + NDoc + "_" + yyyyMMdd + ".xml".
std::string EInvoiceFileName(const EInvoiceFirm& firm, const EInvoiceRegisterRow& invoice);

// The file of the invoice from its posted rows (the head of kind 20 among them) and its author
// `spot`. Throws EInvoiceRefused for a bank-account line without "/" or a date line that is
// not a date.
EInvoiceFile BuildEInvoiceXml(const EInvoiceRegisterRow& invoice, int spot,
                              const std::vector<ledger::DocumentRow>& rows,
                              const EInvoiceFirm& firm, EInvoiceCatalogues& catalogues);

} // namespace exchange
