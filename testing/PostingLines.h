// Journal lines of posted documents written straight into a firm's daily or archive array, as
// the document store leaves them: one line per account side with its analytic path.
#pragma once
#include <cstdint>
#include <string>

#include "platform/data/Database.h"

namespace testkit {

struct PostingLine {
    std::string Account;
    std::string An1, An2, An3 = {}, An4 = {}, An5 = {};
    std::string Day; // ISO date: accounting and document date
    double Debit = 0, Credit = 0;
    double QtyDebit = 0, QtyCredit = 0;
    bool Archive = false;
    int Ned = 888;        // the posting document's kind
    std::string Doc = {}; // and number
};

inline void AddPostingLine(data::Database& db, const PostingLine& l) {
    static std::int64_t no = 0;
    ++no;
    const std::string table = l.Archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
    const int year = std::stoi(l.Day.substr(0, 4));
    const int month = std::stoi(l.Day.substr(5, 2));
    db.Execute(
        "INSERT INTO " + table +
            " (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", NED, NDoc, SAR1, SAR2,"
            " SARN, NStat, DataSch, DataDoc, SumDt, SumKt, KolDt, KolKt) VALUES (?, ?, ?,"
            " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?, ?)",
        {l.Account, l.An1, l.An2, l.An3, l.An4, l.An5, year, month, no, l.Ned, l.Doc, no, no, l.Day,
         l.Day, l.Debit, l.Credit, l.QtyDebit, l.QtyCredit});
}

} // namespace testkit
