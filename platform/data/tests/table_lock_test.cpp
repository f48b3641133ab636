// Table-wide write lock between processes: a waiter gets the lock when it is released, a
// waiter past its bound gets the error, and locked read-modify-write loses no update.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/data/Session.h"
#include "platform/data/TableHelpers.h"
#include "platform/data/TableLock.h"
#include "platform/data/tests/TestDir.h"

using data::Session;
using data::TableLock;

namespace table_lock_test {

// Runs fn in a child process; returns its exit code (fn's result), or -1 when it crashed.
template <class Fn> pid_t Spawn(Fn fn) {
    // Returns the child's pid, to be passed to Wait for the exit code. The child leaves through
    // _exit, so it does not go on to run the remaining tests or flush output buffers copied from
    // the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 100;
        try {
            code = fn();
        } catch (...) {
            // An exception must not leave the child's branch, or it would unwind into the test
            // framework copied by fork. It becomes exit code 101, which no test expects.
            code = 101;
        }
        ::_exit(code);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    // A child ended by a signal has no exit code, so it counts as -1, like a failed waitpid.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct ClockGuard {
    core::ManualClock clock;
    ClockGuard() { core::SetClock(&clock); }
    ~ClockGuard() { core::SetClock(nullptr); }
};

// Waits for data with a time limit, so that the read after it does not block the test for good if
// the child says nothing.
bool Readable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) == 1;
}

TEST(TableLock, SecondHolderWaitsOnTheClockAndTimesOutWithMessage) {
    testutil::TestDir dir;
    Session s(dir.Path());
    ClockGuard guard;
    auto& clock = guard.clock;
    TableLock a(s, "dbsys", "Broiach");
    TableLock b(s, "DBSys", "BROIACH"); // same table in another case: same lock
    ASSERT_TRUE(a.TryLock());
    EXPECT_FALSE(b.TryLock());
    const auto before = clock.TickMs();
    try {
        // The wait has to move the manual clock forward itself, since nothing else does. The check
        // on TickMs below confirms that it lasted the full bound.
        b.Lock(2000);
        ADD_FAILURE() << "lock taken twice";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.Message(),
                  "Таблицата DBSys.BROIACH е заключена от друг потребител. Опитайте отново "
                  "по-късно.");
    }
    EXPECT_GE(clock.TickMs() - before, 2000);
    a.Unlock();
    b.Lock(2000);
    EXPECT_TRUE(b.Locked());
    // The object a no longer holds the lock, so its Unlock must throw and not release the one b
    // now has.
    EXPECT_THROW(a.Unlock(), core::Error); // not held any more
}

TEST(TableLock, OtherProcessWaitsUntilReleasedOrGivesUp) {
    testutil::TestDir dir;
    Session s(dir.Path());
    TableLock mine(s, "DBSys", "Broiach");
    // Taken before the fork, so the child is certain to find the table locked.
    mine.Lock();

    int toParent[2];
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t waiter = Spawn([&] {
        // The child opens its own session on the same directory and does not use the one copied by
        // fork, so the two meet as separate processes would.
        Session cs(dir.Path());
        TableLock theirs(cs, "DBSys", "Broiach");
        (void)!::write(toParent[1], "s", 1); // started waiting
        theirs.Lock(20000);
        (void)!::write(toParent[1], "g", 1); // got it
        return 0;
    });
    char c = 0;
    ASSERT_TRUE(Readable(toParent[0], 10000));
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 's');
    // The child has sent its first byte and would send the second as soon as it had the lock, so
    // 300 ms of silence mean that it is still waiting.
    EXPECT_FALSE(Readable(toParent[0], 300)) << "the other process took a held lock";
    mine.Unlock();
    ASSERT_TRUE(Readable(toParent[0], 10000));
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 'g');
    EXPECT_EQ(Wait(waiter), 0);

    // Possible only because the first child has ended and its lock is gone, which the Wait above
    // makes sure of.
    mine.Lock();
    const pid_t impatient = Spawn([&] {
        Session cs(dir.Path());
        TableLock theirs(cs, "DBSys", "Broiach");
        try {
            theirs.Lock(200);
        } catch (const core::Error& e) {
            // Exit codes tell the outcomes apart: 7 for the expected message, 8 for another error,
            // 9 if the held lock was taken.
            return e.Message().find("е заключена") != std::string::npos ? 7 : 8;
        }
        return 9;
    });
    EXPECT_EQ(Wait(impatient), 7);
    ::close(toParent[0]);
    ::close(toParent[1]);
}

TEST(TableLock, TwoProcessesCountingUnderTheLockLoseNothing) {
    testutil::TestDir dir;
    {
        // This session lives in its own block and is closed before the forks, so the children do
        // not inherit an open one. Docs.Nom is UNIQUE, so a number given out twice makes the
        // insert fail and the child exit with 101.
        Session s(dir.Path());
        s.Db().ExecuteScript("CREATE TABLE DBSys.Broiach(Nom INTEGER);"
                             "INSERT INTO DBSys.Broiach VALUES (0);"
                             "CREATE TABLE DBSys.Docs(Nom INTEGER UNIQUE, Who INTEGER)");
    }
    constexpr int kRounds = 40;
    auto worker = [&](int who) {
        // who is captured by value because the inner function outlives the call that made it. The
        // directory, captured by reference, lives as long as the test.
        return [&, who] {
            Session cs(dir.Path());
            auto& db = cs.Db();
            for (int i = 0; i < kRounds; ++i) {
                TableLock lock(cs, "DBSys", "Broiach");
                lock.Lock(20000);
                // Read, then write in separate statements: only the lock keeps this safe.
                const auto n = db.QueryValue("SELECT Nom FROM DBSys.Broiach").AsLargeInt() + 1;
                ::usleep(200);
                // The short sleep before this write widens the gap after the read, so without the
                // lock the two processes would soon overwrite each other's number.
                db.Execute("UPDATE DBSys.Broiach SET Nom = ?", {n});
                db.Execute("INSERT INTO DBSys.Docs VALUES (?, ?)", {n, who});
                lock.Unlock();
            }
            return 0;
        };
    };
    const pid_t p1 = Spawn(worker(1));
    const pid_t p2 = Spawn(worker(2));
    EXPECT_EQ(Wait(p1), 0);
    EXPECT_EQ(Wait(p2), 0);
    Session s(dir.Path());
    // Two workers of 40 rounds add one each time, so the counter must end at 80. A lost update
    // would leave it lower.
    EXPECT_EQ(s.Db().QueryValue("SELECT Nom FROM DBSys.Broiach").AsLargeInt(), 2 * kRounds);
    EXPECT_EQ(s.Db().QueryValue("SELECT count(*) FROM DBSys.Docs").AsLargeInt(), 2 * kRounds);
    // Both workers must appear in Docs, so the total cannot come from one process alone.
    EXPECT_EQ(s.Db().QueryValue("SELECT count(DISTINCT Who) FROM DBSys.Docs").AsLargeInt(), 2);
}

TEST(TableLock, CounterTableUpdatedThroughTablesByTwoProcesses) {
    testutil::TestDir dir;
    {
        Session s(dir.Path());
        s.Db().ExecuteScript("CREATE TABLE DBSys.Broiach(Vid INTEGER PRIMARY KEY, Nom INTEGER);"
                             "INSERT INTO DBSys.Broiach VALUES (1, 0);"
                             "CREATE TABLE DBSys.Docs(Nom INTEGER UNIQUE, Who INTEGER)");
    }
    constexpr int kRounds = 25;
    auto worker = [&](int who) {
        return [&, who] {
            Session cs(dir.Path());
            data::Table counter(cs, "DBSys", "Broiach");
            data::Table docs(cs, "DBSys", "Docs");
            docs.Open();
            counter.Open(); // opened early: the lock must bring the rows up to date
            for (int i = 0; i < kRounds; ++i) {
                // The codes 2 and 3 tell a failed lock from a failed unlock when the parent checks
                // the result.
                if (!data::OpenAndLockTable(counter, 20000))
                    return 2;
                counter.First();
                const int n = counter.FieldByName("Nom").AsInteger() + 1;
                counter.Edit();
                counter.FieldByName("Nom").SetAsInteger(n);
                // The new number must be stored while the lock is still held. Posted after the
                // unlock, it could be missed by the other process, which would then give out the
                // same number.
                counter.Post();
                docs.AppendRecord({n, who});
                if (!data::UnlockTableSafe(counter, false))
                    return 3;
            }
            return 0;
        };
    };
    const pid_t p1 = Spawn(worker(1));
    const pid_t p2 = Spawn(worker(2));
    EXPECT_EQ(Wait(p1), 0);
    EXPECT_EQ(Wait(p2), 0);
    Session s(dir.Path());
    // 25 rounds in each of two processes make 50.
    EXPECT_EQ(s.Db().QueryValue("SELECT Nom FROM DBSys.Broiach").AsLargeInt(), 2 * kRounds);
    EXPECT_EQ(s.Db().QueryValue("SELECT count(*) FROM DBSys.Docs").AsLargeInt(), 2 * kRounds);
}

} // namespace table_lock_test
