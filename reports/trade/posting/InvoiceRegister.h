// The register of the sales or purchase invoices of a period: each invoice's head amounts, its
// counterparty and group, whether its document is reversed, and what is still to pay on it.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// The date a period is taken on.
enum class InvoiceDateKind { Document = 1, Accounting = 2, Due = 3 };
// The order of the rows: by that date, by counterparty, by counterparty group.
enum class InvoiceOrder { ByDate = 1, ByCounterparty = 2, ByGroup = 3 };

struct InvoiceRegisterQuery {
    core::DateTime From{}, To{};
    bool Sales = true; // F_PROD; false: F_Dost
    InvoiceDateKind DateKind = InvoiceDateKind::Document;
    InvoiceOrder Order = InvoiceOrder::ByDate;
    // The counterparty, or with InvoiceOrder::ByGroup the group; empty: all.
    std::string Counterparty;
    bool UnpaidOnly = false;
    bool WithoutCreditNotes = false;
};

// The longest counterparty or group code the register takes.
inline constexpr int kMaxInvoiceRegisterCode = 30;

// FlagStorno of an invoice whose document is reversed or reverses another.
inline constexpr int kInvoiceStorno = 9;

// The kinds as the server's callers name them ("NCust"/"NDost"; "OtData", "DataSch", "SrokPL");
// nothing for any other text.
std::optional<InvoiceDateKind> InvoiceDateKindOf(const std::string& DataFld);
bool IsInvoiceCounterpartyField(const std::string& CuFld, bool Sales);

// The rows: NDoc, DataDoc, SrokPL, NoKl, Klient, OsnNaDoc, PazSum, DDSSum, ObSum, SAR1, SAR2,
// FlagStorno, Grupa, Podelenie, Saldo. Every filter is bound; a code longer than
// kMaxInvoiceRegisterCode is refused (core::Error).
std::unique_ptr<data::MemTable> InvoiceRegister(data::Session& db, const InvoiceRegisterQuery& q);

} // namespace trade
