// Documents saved through SOBRA in tests and read back as the firm keeps them: the screen
// document's stream, the save with the server's reason for a refusal, the stored rows and the
// postings as text.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ledger/posting/DocumentRows.h"
#include "platform/data/Value.h"

class TServerMethods1Client;
namespace data {
class Session;
}

namespace testkit {

// One row of a screen document: its number, its kind and its values as SUD holds them.
struct ScreenRow {
    std::int64_t No = 0;
    std::int64_t TipRec = 0;
    std::string Sud;
};

// The screen document's record set of the rows, streamed as the windows send it to SOBRA.
data::Bytes DocumentStream(const std::vector<ScreenRow>& rows);

// The same of typed rows (TipRec() and Sud()) with their numbers.
template <class Row>
data::Bytes DocumentStream(const std::vector<std::pair<std::int64_t, Row>>& rows) {
    std::vector<ScreenRow> out;
    for (const auto& [no, row] : rows)
        out.push_back({no, row.TipRec(), row.Sud()});
    return DocumentStream(out);
}

// Stores the stream as a document of type `ned` through SOBRA as `user` (the proxy's own), with
// no reversal, date or second stream: true with its archive numbers in sar1 and sar2 (both 0
// before the call); false when refused, with the server's reason in `why` when it sent one.
bool SaveThroughSobra(TServerMethods1Client& proxy, int ned, const data::Bytes& stream,
                      std::int64_t& sar1, std::int64_t& sar2, std::string* why = nullptr,
                      int user = 1);

// Goods brought into warehouse 1 through the server as the manual posting saves them: Dt 304/1/
// article, Kt 401, `quantity` units at 5.00 each, dated `date` ("dd.MM.yyyy"). True when stored,
// otherwise false with the server's reason in `why`.
bool BringGoodsIn(TServerMethods1Client& proxy, const std::string& article, double quantity,
                  const std::string& date, std::string* why = nullptr);

// The rows of the document of type `ned` stored last (the highest SAR1 of SYS_VD_D), by SARN.
std::vector<ledger::DocumentRow> LastStoredRows(data::Session& firm, int ned);

// A posting of DbSysD.SYS_VS_D: each side's account, then its analytic levels 1 to 5.
struct StoredPosting {
    std::array<std::string, 6> Debit, Credit;
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
};

// The account and the first `levels` analytic levels that are not empty, joined by "/".
std::string AccountPath(const std::array<std::string, 6>& side, int levels = 5);

// The postings of the document with archive number sar1, by NStat.
std::vector<StoredPosting> StoredPostings(data::Session& firm, std::int64_t sar1);
// The postings of the document of type `ned` stored last, by NStat.
std::vector<StoredPosting> LastStoredPostings(data::Session& firm, int ned);

// "Dt path Kt path amount" of each posting (the debit amount with two decimals); with
// creditQuantity, " xN" after it where the credit side's quantity is not 0.
std::vector<std::string> PostingLines(const std::vector<StoredPosting>& postings,
                                      bool creditQuantity = false);

} // namespace testkit
