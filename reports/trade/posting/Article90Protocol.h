// The protocol under art. 90(2) (document type 998): its postings built from its rows as the
// manual posting's, and its month locked in ProtCh90_al2_Finish in the save's transaction, so
// that a month is posted once.
#pragma once
#include <cstdint>
#include <string>

#include "ledger/posting/PostingTypes.h"
#include "reports/trade/posting/Article90ProtocolRowViews.h"

namespace trade {

inline constexpr int kArticle90Ned = 998;
inline constexpr std::int64_t kArticle90HeadRow = article90_rows::kHead;
inline constexpr std::int64_t kArticle90PostingRow = article90_rows::kPosting;

// "Месец 3 2012г. Вече е приключен с архивен номер:1 - 2": a month already posted.
std::string Article90PostedText(int month, int year, std::int64_t sar1, std::int64_t sar2);

// Posting it needs the right of feature 3/313/813.
ledger::DocumentType Article90ProtocolType();

} // namespace trade
