// The prints of the transfers between warehouses (301), of the issues between branches (305) and
// of the transfers from one material code to another (304), from the rows of the posted
// document; the transfer offers its fiscal receipt while its entry form still shows it.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"

namespace printing {

struct TransferPrintHooks {
    // The number in NomDoc of the open transfer entry form; none while the form is closed. The
    // warehouse documents fill it; without it no fiscal receipt is offered.
    std::function<std::optional<std::string>()> OpenTransferNumber;
};
void SetTransferPrintHooks(TransferPrintHooks hooks);
const TransferPrintHooks& GetTransferPrintHooks();

// The warehouse receipt "Складова разписка" of the transfer (NED 301, or 305 with BranchIssue)
// of the date's year and month, or its dot-matrix form by setting 1/705/303/68; FiscalText goes
// unchanged to the fiscal receipt.
void PrintWarehouseTransfer(std::int32_t Sar1, std::int32_t Sar2, bool BranchIssue,
                            core::DateTime DocDate, const std::string& FiscalText);

// The protocol of the transfer from code to code (NED 304); DocDate "dd.MM.yyyy".
void PrintCodeToCodeTransfer(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2,
                             const std::string& DocDate);

// Whether the transfer 301 prints as a weighbridge note: its row in PREM_SKL (archive numbers
// and date, bound) has DocType "1". No table, no row or a failed read: the transfer.
bool TransferIsWeighbridgeNote(const documents::PostedDocument& doc);

// Registers the kinds of the transfers (301, 304, 305) and of the loading orders (701, 3064).
void InstallTransferPrints();

} // namespace printing
