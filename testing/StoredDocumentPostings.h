// The postings of a posted document written straight into a firm's daily array (SYS_VS_D) as
// the document store leaves them, for windows that read a document's postings back.
#pragma once
#include <cstdint>
#include <string>

#include "platform/data/Database.h"

namespace testkit {

struct StoredPostingLine {
    std::int64_t SarN = 0;
    std::string Dt, DtAn1, DtAn2;
    std::string Kt, KtAn1;
    double Sum = 0, Kol = 0;
};

// One posting of document ned year/month sar1-sar2 (NStat: the line's number in its row).
inline void AddStoredPosting(data::Database& db, int ned, int year, int month, std::int64_t sar1,
                             std::int64_t sar2, const std::string& isoDay, int nstat,
                             const StoredPostingLine& l) {
    db.Execute("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm,"
               " DtAN1, DtAN2, SumDt, KolDt, KtSm, KtAn1, SumKt, KolKt, DataSch) VALUES (?, ?, ?,"
               " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {year, month, ned, sar1, sar2, l.SarN, nstat, l.Dt, l.DtAn1, l.DtAn2, l.Sum, l.Kol,
                l.Kt, l.KtAn1, l.Sum, l.Kol, isoDay});
}

} // namespace testkit
