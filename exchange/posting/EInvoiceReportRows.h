// The rows of the e-invoice export report (3/1567/568): the exported invoices of a period, the
// bank-paid ones not exported yet, or the bank-paid ones of clients outside the export.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
class Session;
} // namespace data
namespace server {
class TServerMethods1Registry;
}

namespace exchange {

enum class EInvoiceReportKind { Exported = 1, NotExported = 2, OutsideExport = 3 };

struct EInvoiceReportRequest {
    core::DateTime From{}, To{};
    std::string Client; // "" for every client
    std::string Number; // "" for every invoice
    EInvoiceReportKind Kind = EInvoiceReportKind::Exported;
};

// RNum, NFakt, OtData, CustID, CustName, Suma, ExpDate (dates "dd.MM.yyyy"), in invoice date
// and number order, numbered from 1.
std::unique_ptr<data::MemTable> EInvoiceReportRows(data::Session& db,
                                                   const EInvoiceReportRequest& r);

void RegisterEInvoiceReport(server::TServerMethods1Registry& registry);

} // namespace exchange
