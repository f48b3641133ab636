// Saves that share the firm writer's commit: each holder learns whether its own writes are
// committed, a failed holder takes nothing of the others' with it, and a holder that does not
// share finds the group committed before it works.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

using namespace appserver;

namespace shared_commits_test {

class SharedCommitsTest : public ::testing::Test {
protected:
    void SetUp() override { srv_ = std::make_unique<testkit::TestServer>("shared-commits"); }

    FirmStore& Firms() { return srv_->Server().Firms(); }

    // A bank (DBKart) and a setting (DBSys) written together, as a save writes several files.
    static void Write(data::Session& s, int n) {
        data::Transaction t(s.Db(), data::Transaction::Mode::Immediate);
        s.Db().Execute("INSERT INTO DBKart.Banks (ID, Text_text) VALUES (?, ?)",
                       {"T" + std::to_string(n), "Банка " + std::to_string(n)});
        s.Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                       "(9, 9, 9, ?, 'x')",
                       {n});
        t.Commit();
    }

    // What a connection of its own sees: banks and settings written here.
    std::pair<std::int64_t, std::int64_t> Stored() {
        data::Session s(Firms().FirmDir(kDemoFirmId));
        return {
            s.Db().QueryValue("SELECT count(*) FROM DBKart.Banks WHERE ID LIKE 'T%'").AsLargeInt(),
            s.Db().QueryValue("SELECT count(*) FROM DBSys.ASYS WHERE VidRab = 9").AsLargeInt()};
    }

    std::unique_ptr<testkit::TestServer> srv_;
};

TEST_F(SharedCommitsTest, EveryHolderReturnsWithItsWritesCommitted) {
    constexpr int kThreads = 8, kEach = 25;
    std::atomic<int> seenMissing{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const int n = t * 1000 + i;
                auto w = Firms().OpenWriter(kDemoFirmId, true);
                Write(**w, n);
                w->Commit();
                // Committed for every other connection once Commit returns.
                data::Session other(Firms().FirmDir(kDemoFirmId));
                if (other.Db()
                        .QueryValue("SELECT 1 FROM DBSys.ASYS WHERE VidRab = 9 AND VidNastr = ?",
                                    {n})
                        .IsNull())
                    ++seenMissing;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(seenMissing.load(), 0);
    EXPECT_EQ(Stored(),
              std::make_pair(std::int64_t{kThreads * kEach}, std::int64_t{kThreads * kEach}));
}

TEST_F(SharedCommitsTest, AHolderThatFailsTakesNothingOfTheGroupWithIt) {
    auto first = Firms().OpenWriter(kDemoFirmId, true);
    Write(**first, 1);
    std::thread failing([&] {
        auto w = Firms().OpenWriter(kDemoFirmId, true);
        try {
            data::Transaction t((**w).Db());
            (**w).Db().Execute("INSERT INTO DBKart.Banks (ID, Text_text) VALUES ('T2', 'не')");
            throw std::runtime_error("refused");
        } catch (const std::runtime_error&) {
        }
        // Given back without Commit: its part was undone.
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // it waits for the writer
    first->Commit();
    failing.join();
    first.reset();
    EXPECT_EQ(Stored(), std::make_pair(std::int64_t{1}, std::int64_t{1}));
}

TEST_F(SharedCommitsTest, AHolderThatDoesNotShareFindsTheGroupCommitted) {
    auto shared = Firms().OpenWriter(kDemoFirmId, true);
    Write(**shared, 1);
    std::int64_t seenByOwn = -1;
    std::thread own([&] {
        auto w = Firms().OpenWriter(kDemoFirmId);
        seenByOwn = Stored().first;
        Write(**w, 2);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // it waits for the writer
    shared->Commit();
    own.join();
    shared.reset();
    EXPECT_EQ(seenByOwn, 1);
    EXPECT_EQ(Stored(), std::make_pair(std::int64_t{2}, std::int64_t{2}));
}

// Connections that serve reads never write: those opened while another process holds the
// firm's commit file locked read at once, though the writer's last record is still there.
TEST_F(SharedCommitsTest, ReadsOpenWithoutWritingWhileTheStoreIsLocked) {
    {
        auto w = Firms().OpenWriter(kDemoFirmId);
        Write(**w, 1);
    }
    data::Database other(Firms().FirmDir(kDemoFirmId) + "/" + data::Session::kCommitFile);
    other.ExecuteScript("BEGIN IMMEDIATE");
    std::vector<FirmHandle> held;
    const int opened = Firms().OpenedConnections();
    while (Firms().OpenedConnections() < opened + 2)
        held.push_back(Firms().Open(kDemoFirmId));
    EXPECT_EQ(held.back()
                  ->Db()
                  .QueryValue("SELECT count(*) FROM DBKart.Banks WHERE ID = 'T1'")
                  .AsLargeInt(),
              1);
    other.ExecuteScript("ROLLBACK");
}

// A commit a crash cut between two files is completed when the firm is opened again, before its
// first read sees the files.
TEST_F(SharedCommitsTest, ACutCommitIsWholeForTheFirstReadAfterOpening) {
    const std::string dir = Firms().FirmDir(kDemoFirmId);
    // The cards commit before DBSys: a crash can cut the commit before DBSys only.
    const std::string sys = dir + "/DBSys.db";
    Firms().CloseIdle();
    {
        data::Session s(dir);
        s.Db().ExecuteScript("PRAGMA DBSys.wal_checkpoint(TRUNCATE)");
    }
    std::filesystem::copy_file(sys, sys + ".kept");
    {
        auto w = Firms().OpenWriter(kDemoFirmId);
        Write(**w, 2);
    }
    Firms().CloseIdle();
    for (const char* tail : {"-wal", "-shm"})
        std::filesystem::remove(sys + tail);
    std::filesystem::copy_file(sys + ".kept", sys,
                               std::filesystem::copy_options::overwrite_existing);
    FirmStore again(std::filesystem::path(dir).parent_path().string());
    auto h = again.Open(kDemoFirmId);
    EXPECT_EQ(h->Db().QueryValue("SELECT count(*) FROM DBKart.Banks WHERE ID = 'T2'").AsLargeInt(),
              1);
    EXPECT_EQ(h->Db().QueryValue("SELECT count(*) FROM DBSys.ASYS WHERE VidRab = 9").AsLargeInt(),
              1);
}

} // namespace shared_commits_test
