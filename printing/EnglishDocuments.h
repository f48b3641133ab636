// The English documents of a sales print job: the English invoice (TPrnInvoice_Frm) of a
// foreign-currency document for a foreign customer, its export invoice and dispatch note
// templates, and the order confirmation template of orders 610 and 710.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "printing/ExportTemplates.h"
#include "printing/SalesPrintCommon.h"

namespace printing {

// Text setting 4/702/755/99 as a number: 1 the Kuvant letterhead, 2 Dunovarta, else 0.
int EnglishPrintType();
// Whole days from the first "dd.MM.yyyy" date to the second; nullopt when either is no date.
std::optional<int> DaysBetween(const std::string& from, const std::string& to);

// The English invoice of the job whose print tables carry the suffix: the print kind asked
// (foreign customers with CustInvoiceFL use their article codes unasked), the layout prepared
// over the print tables and previewed, then the export invoice and the dispatch note when the
// firm prints them. True when the English invoice printed.
bool EnglishInvoiceCheck(const std::string& suffix, const SalesPrintHeader& h);

// The variables of the export invoice from the header values and the head row.
TemplateVariables EnglishInvoiceVariables(const SalesPrintHeader& h, data::DataSet& head,
                                          data::DataSet& rows, int printType);

// A packing list of the customer: its date and archive numbers.
struct PackListRef {
    std::string DData;
    std::int64_t Sar1 = 0, Sar2 = 0;
};
// Where the dispatch note reads the packing lists; the program's reads go to the server.
struct DispatchSource {
    std::function<std::optional<PackListRef>(const std::string& number,
                                             const std::string& customer)>
        FindPackList;
    // The stored values of the packed rows (kind 21) of the packing list, one text a row.
    std::function<std::vector<std::string>(const PackListRef& list)> PackedRows;
    // The English name of the article's first unit.
    std::function<std::string(const std::string& article)> UnitName;
};
DispatchSource ServerDispatchSource();
// One dispatched line per packed row of each packing list named in packLists (";" between),
// ordered by PONum and PackNom; lists not found are passed over. table is made anew.
void FillDispatchLines(data::MemTable& table, const std::string& packLists,
                       const std::string& customer, const DispatchSource& source);

// The variables of the order confirmation.
TemplateVariables OrderConfirmationVariables(const SalesPrintHeader& h, const std::string& noCustK,
                                             int printType);
// The order confirmation of an order 610 or 710 over the job's print tables.
void PrintOrderConfirmation(const std::string& suffix, const std::string& noCustK,
                            const SalesPrintHeader& h);

} // namespace printing
