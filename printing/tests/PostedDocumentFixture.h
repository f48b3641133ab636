// Posted documents written straight into the firm's daily or archive array for the print tests:
// a head row and screen-document rows of the kinds and values given.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace printing::postedtest {

struct StoredRow {
    int Kind = 0;
    std::string Sud; // values joined by "@@"
};

struct StoredDocument {
    int Godina = 2026, Mesec = 12, Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string DataSch = "2026-12-15";
    bool Archive = false; // SYS_VD_A / SYS_VR_A
    std::vector<StoredRow> Rows;
};

inline void StoreDocument(testkit::TestServer& server, const StoredDocument& d) {
    auto firm = server.OpenFirm();
    const std::string a = d.Archive ? "DbSysA" : "DbSysD";
    const std::string s = d.Archive ? "A" : "D";
    firm->Db().Execute(
        "INSERT INTO " + a + ".SYS_VD_" + s +
            " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch, SPOT) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)",
        {d.Godina, d.Mesec, d.Ned, d.Sar1, d.Sar2, std::to_string(d.Sar2), d.DataSch, d.DataSch});
    std::int64_t n = 0;
    for (const StoredRow& r : d.Rows)
        firm->Db().Execute("INSERT INTO " + a + ".SYS_VR_" + s +
                               " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                           {d.Godina, d.Mesec, d.Ned, d.Sar1, d.Sar2, ++n,
                            static_cast<std::int64_t>(r.Kind), r.Sud});
}

// n values joined by "@@", those of set at their lines, "" elsewhere.
inline std::string Values(int n, const std::vector<std::pair<int, std::string>>& set) {
    std::vector<std::string> v(static_cast<std::size_t>(n));
    for (const auto& [i, text] : set)
        v[static_cast<std::size_t>(i)] = text;
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? "@@" : "") + v[static_cast<std::size_t>(i)];
    return s;
}

} // namespace printing::postedtest
