// A posted document written straight into a firm's daily array as the document store leaves it:
// its head and its screen-document rows (values joined by "@@"), for prints and reprints that
// read a stored document back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Database.h"

namespace testkit {

struct StoredRow {
    std::int64_t Kind;
    std::vector<std::string> Values;
};

inline void AddStoredDocument(data::Database& db, int ned, int year, int month, std::int64_t sar1,
                              std::int64_t sar2, const std::string& isoDay,
                              const std::vector<StoredRow>& rows) {
    db.Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
               "(?, ?, ?, ?, ?, '1', ?)",
               {year, month, ned, sar1, sar2, isoDay});
    int n = 0;
    for (const StoredRow& r : rows) {
        std::string sud;
        for (std::size_t i = 0; i < r.Values.size(); ++i)
            sud += (i ? "@@" : "") + r.Values[i];
        db.Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {year, month, ned, sar1, sar2, ++n, r.Kind, sud});
    }
}

} // namespace testkit
