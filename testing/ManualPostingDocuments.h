// Documents with the manual posting's rows (the head and one posting row per pair of sides), as
// the offsetting and manual posting documents are sent to the server.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ledger/posting/ManualPostingRowViews.h"
#include "testing/SavedDocuments.h"

namespace testkit {

struct PostingSide {
    std::string Account, Amount;
    std::vector<std::string> Codes; // five
    std::string Quantity = "0";
};

// A document of `date` numbered 7 with one posting row per pair (debit, credit).
inline std::vector<ScreenRow>
ManualPostingDocument(const std::vector<std::pair<PostingSide, PostingSide>>& lines,
                      const std::string& date = "31.03.2012") {
    namespace mp = ledger::manual_posting_rows;
    mp::HeadWriter head;
    head.SetDataSch(date).SetKWidDoc("9").SetNDoc("7").SetDataDoc(date);
    std::vector<ScreenRow> rows = {{1, head.TipRec(), head.Sud()}};
    for (const auto& [dt, kt] : lines) {
        mp::PostingWriter p;
        p.SetDtKSm(dt.Account).SetDtKolText(dt.Quantity).SetDtSumText(dt.Amount);
        p.SetDtAN1(dt.Codes[0]).SetDtAN2(dt.Codes[1]).SetDtAN3(dt.Codes[2]);
        p.SetDtAN4(dt.Codes[3]).SetDtAN5(dt.Codes[4]);
        p.SetKtKSm(kt.Account).SetKtKolText(kt.Quantity).SetKtSumText(kt.Amount);
        p.SetKtAN1(kt.Codes[0]).SetKtAN2(kt.Codes[1]).SetKtAN3(kt.Codes[2]);
        p.SetKtAN4(kt.Codes[3]).SetKtAN5(kt.Codes[4]);
        rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, p.TipRec(), p.Sud()});
    }
    return rows;
}

} // namespace testkit
