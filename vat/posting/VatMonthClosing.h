// The VAT month closing document (type 999): its postings built from its rows as the manual
// posting's, and the closed month written to DDSFINISH in the save's transaction after the
// month order is checked again there.
#pragma once
#include <functional>
#include <string>

#include "ledger/posting/PostingTypes.h"
#include "server/api/TServerMethods1Ops.h"
#include "vat/posting/VatMonthClosingRowViews.h"

namespace vat {

inline constexpr int kVatClosingNed = 999;
inline constexpr std::int64_t kVatClosingHeadRow = vat_closing_rows::kHead;
inline constexpr std::int64_t kVatClosingPostingRow = vat_closing_rows::kPosting;

// Whether a month has a DDSFINISH row, and whether any month has one.
struct ClosedMonths {
    std::function<bool(int year, int month)> IsClosed;
    std::function<bool()> AnyClosed;
};

// Why the month may not be closed now ("" when it may): already closed, the previous month still
// open (unless no month of the firm was ever closed), the next month closed.
std::string VatClosingRefusal(const ClosedMonths& months, int year, int month);

// The order of the firm's DDSFINISH rows, read from the firm's database.
ClosedMonths FirmClosedMonths(data::Session& db);

// The operation InitVatClosing: the initial closing record of a month (the settings dialog's
// "Инициализация").
void RegisterInitVatClosing(server::TServerMethods1Registry& registry);

// Posting it needs the right of feature 2/891/891; a head without posting rows is accepted.
ledger::DocumentType VatClosingType();

} // namespace vat
