// The save of 800 rights of one user from the rights window's call (SaveUserRights on the local
// road: the leaves checked, the old rows deleted and the new ones inserted in one transaction)
// beside the bare DELETE and INSERT loop of the same rows in one transaction. Prints the medians,
// their ratio and the rows stored.
#include <cstdio>
#include <string>
#include <vector>

#include "admin/UserAccess.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kRights = 800;
constexpr int kUser = 12;

// kRights leaves of the menu tree, the seed's first and then leaves of a menu of their own.
std::vector<admin::MenuRight> Leaves(data::Database& db) {
    std::vector<admin::MenuRight> out;
    auto st = db.Prepare("SELECT SVIRAL1_id, SVIRAL2_id, SVIRAL3_id FROM DBPelva.SVIRAL3 ORDER BY "
                         "1, 2, 3 LIMIT ?1");
    st.Bind({data::Value(kRights)});
    while (st.Step())
        out.push_back({static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                       static_cast<int>(st.ColumnInt(2))});
    for (int i = 1; out.size() < static_cast<std::size_t>(kRights); ++i) {
        db.Execute("INSERT OR IGNORE INTO DBPelva.SVIRAL3 (SVIRAL1_id, SVIRAL2_id, SVIRAL3_id, "
                   "SVIRAL3_Text) VALUES (9, 90, ?1, 'Проба')",
                   {data::Value(i)});
        out.push_back({9, 90, i});
    }
    return out;
}

} // namespace

int main() {
    testkit::TestServer server("bench-rights-save");
    server.AddUser(kUser, "Проба", "Проба-2026!", false, {appserver::kDemoFirmId}, false);
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    const auto rights = Leaves(firm->Db());
    const auto pair = benchutil::PairedMedians(
        9,
        [&] {
            data::Database& db = firm->Db();
            data::Transaction t(db, data::Transaction::Mode::Immediate);
            db.Execute("DELETE FROM DBPelva.Prava WHERE Spotr_Id = ?1", {data::Value(kUser)});
            auto insert = db.Prepare("INSERT INTO DBPelva.Prava (Spotr_Id, Spotr_L1, Spotr_L2, "
                                     "Spotr_L3) VALUES (?1, ?2, ?3, ?4)");
            for (const auto& r : rights) {
                insert.Bind(
                    {data::Value(kUser), data::Value(r.L1), data::Value(r.L2), data::Value(r.L3)});
                insert.Step();
                insert.Reset();
            }
            t.Commit();
        },
        [&] {
            std::string msg;
            if (!admin::SaveRightsOf(kUser, rights, msg)) {
                std::fprintf(stderr, "%s\n", msg.c_str());
                std::exit(1);
            }
        });
    const auto stored = firm->Db()
                            .QueryValue("SELECT COUNT(*) FROM DBPelva.Prava WHERE Spotr_Id = ?1",
                                        {data::Value(kUser)})
                            .AsLargeInt();
    std::printf("%12s %12s %8s %8s\n", "bare ms", "save ms", "ratio", "Prava");
    std::printf("%12.1f %12.1f %8.2f %8lld\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                static_cast<long long>(stored));
    return 0;
}
