// Posting, extraction, lookup and reversal of documents on the server in-process (127.0.0.1,
// port 0) through the generated proxy, with manual posting documents (type 888).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>

#include <set>
#include <thread>

#include "appserver/tests/CardFixture.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/StockCheck.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/NetErrors.h"

namespace appserver::testing {
namespace document_operations_test {

constexpr int kClerk = 2; // a user of the firm without the right to post 888
constexpr const char* kClerkPassword = "втора";

// One line of a 888 document: debit account, quantity, amount, five codes; credit account,
// quantity, amount, five codes; text.
std::vector<std::string> Line(const std::string& dt, const std::string& sum, const std::string& kt,
                              const std::string& text, const std::string& qty = "0",
                              const std::string& dtAn1 = "0", const std::string& dtAn2 = "0") {
    return {dt, qty, sum, dtAn1, dtAn2, "0", "0", "0", kt, "0", sum, "0", "0", "0", "0", "0", text};
}

struct Doc {
    std::vector<std::pair<std::int64_t, std::vector<std::string>>> Rows; // TipRec, values
};

Doc Manual(const std::string& date, const std::string& number,
           const std::vector<std::vector<std::string>>& lines) {
    Doc d;
    d.Rows.push_back({1, {date, "", "Ръчно осчетоводяване", "1", number, date}});
    for (const auto& l : lines)
        d.Rows.push_back({2, l});
    return d;
}

// The record set as a document window sends it: one value per line of SUD.
data::Bytes Stream(const Doc& d) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> s;
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, s));
    std::int64_t no = 0;
    for (const auto& [kind, values] : d.Rows) {
        std::string sud;
        for (const auto& v : values)
            sud += v + "\r\n";
        rs->AppendRecord({++no, kind, sud});
    }
    return data::SaveDataSetToBytes(*rs);
}

class DocumentOperationsTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        AddClerk(kClerk, kClerkPassword, {{4, 702, 777}});
        admin_ = Login("1001");
    }
    void TearDown() override {
        admin_.reset();
        CardFixture::TearDown();
    }
    void Exec(const std::string& sql) { server_->Firms().Open(kDemoFirmId)->Db().Execute(sql); }
    std::int64_t Count(const std::string& sql) {
        return server_->Firms().Open(kDemoFirmId)->Db().QueryValue(sql).AsLargeInt();
    }
    double Number(const std::string& sql) {
        return server_->Firms().Open(kDemoFirmId)->Db().QueryValue(sql).AsFloat();
    }

    bool Save(Workstation& w, const Doc& d, std::int64_t& sar1, std::int64_t& sar2, int user = 1) {
        const auto bytes = Stream(d);
        return w.app->SOBRA(bytes, static_cast<std::int64_t>(bytes.size()), user, 888, sar1, sar2,
                            0, "", 0, 0, {}, 0, false, 0, "");
    }
    // The refusal's text as the workstation gets it; "" when stored.
    std::string Refusal(Workstation& w, const Doc& d, int user = 1) {
        std::int64_t sar1 = 0, sar2 = 0;
        try {
            return Save(w, d, sar1, sar2, user) ? "" : "(отказан без причина)";
        } catch (const net::RemoteError& e) {
            EXPECT_EQ(sar1, 0);
            return e.what();
        }
    }
    ledger::ArchiveNumbers SaveOk(const Doc& d) {
        std::int64_t sar1 = 0, sar2 = 0;
        EXPECT_TRUE(Save(*admin_, d, sar1, sar2));
        return {sar1, sar2};
    }
    // Rows of every table a save writes.
    std::int64_t StoredRows() {
        std::int64_t n = 0;
        for (const char* t : {"SYS_VD_D", "SYS_VR_D", "SYS_VS_D", "S_MST_D", "S_AMS_D", "S_AMK_D",
                              "S_GK_D", "S_OV_D"})
            n += Count(std::string("SELECT count(*) FROM DbSysD.") + t);
        return n;
    }

    std::unique_ptr<Workstation> admin_;
};

TEST_F(DocumentOperationsTest, SavedDocumentComesBackRowForRowWithAGreaterArchivePair) {
    const auto first = SaveOk(Manual("14.03.2024", "1", {Line("501", "10", "702", "каса")}));
    const Doc d = Manual("15.03.2024", "0000012",
                         {Line("304", "1000", "401", "Стоки от Алфа ООД", "5", "01", "М-1"),
                          Line("401", "250.5", "501", "плащане, сметка office@firm.bg; @ и @x")});
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(*admin_, d, sar1, sar2));
    EXPECT_GT((ledger::ArchiveNumbers{sar1, sar2}), first);
    EXPECT_EQ(sar1, first.Sar1 + 1);

    std::int32_t user = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    ASSERT_TRUE(admin_->app->ExtractDocument(2024, 3, 888, sar1, sar2, true, user, stream, size,
                                             idx, false, "", ""));
    EXPECT_EQ(user, 1);
    std::unique_ptr<data::MemTable> rs;
    ASSERT_TRUE(data::StreamToClientDataSet(stream, rs, size, idx, true, 65536, 3));
    ASSERT_EQ(rs->RecordCount(), 3);
    std::int64_t no = 0;
    for (rs->First(); !rs->Eof(); rs->Next()) {
        const auto& [kind, values] = d.Rows[static_cast<std::size_t>(no)];
        EXPECT_EQ(rs->FieldByName("No").AsLargeInt(), ++no);
        EXPECT_EQ(rs->FieldByName("TipRec").AsLargeInt(), kind);
        std::string sud = rs->FieldByName("SUD").AsString(); // stored: joined by "@@"
        data::ReplaceAtAtWithCRLF(sud);
        EXPECT_EQ(core::SplitLines(sud), values) << "row " << no;
    }

    // A wrong type, year or pair finds nothing; the kinds filter keeps the lines only.
    EXPECT_FALSE(admin_->app->ExtractDocument(2024, 3, 789, sar1, sar2, true, user, stream, size,
                                              idx, false, "", ""));
    EXPECT_FALSE(admin_->app->ExtractDocument(2023, 3, 888, sar1, sar2, true, user, stream, size,
                                              idx, false, "", ""));
    EXPECT_FALSE(admin_->app->ExtractDocument(2024, 3, 888, sar1 + 100, sar2, true, user, stream,
                                              size, idx, false, "", ""));
    ASSERT_TRUE(admin_->app->ExtractDocument(2024, 3, 888, sar1, sar2, true, user, stream, size,
                                             idx, false, "15.03.2024", "2"));
    ASSERT_TRUE(data::StreamToClientDataSet(stream, rs, size, idx, true, 65536, 3));
    EXPECT_EQ(rs->RecordCount(), 2);
}

// The server checks the type's right itself: a direct call reads nothing the user may not work
// with, whether the type is given or found from the archive numbers, nor finds the document by
// its number.
TEST_F(DocumentOperationsTest, ExtractionNeedsTheRightOfTheDocumentsType) {
    const auto arh = SaveOk(Manual("15.03.2024", "7", {Line("304", "10", "401", "")}));
    auto clerk = Login("3004", kClerk, kClerkPassword);
    std::int32_t user = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    for (const bool useNed : {true, false}) {
        EXPECT_FALSE(clerk->app->ExtractDocument(2024, 3, 888, arh.Sar1, arh.Sar2, useNed, user,
                                                 stream, size, idx, false, "", ""));
        EXPECT_EQ(size, 0);
        EXPECT_EQ(user, 0);
    }
    std::string nDoc = "7", dataSch, masiv;
    std::int64_t sar1 = 0, sar2 = 0;
    EXPECT_FALSE(clerk->app->FindDoc(nDoc, 888, 2024, 3, sar1, sar2, dataSch, masiv));
    EXPECT_EQ(sar1, 0);
    EXPECT_EQ(dataSch, "");

    Exec("INSERT INTO DBPelva.Prava VALUES (2, 1, 805, 888)");
    EXPECT_TRUE(clerk->app->ExtractDocument(2024, 3, 888, arh.Sar1, arh.Sar2, true, user, stream,
                                            size, idx, false, "", ""));
    EXPECT_GT(size, 0);
    EXPECT_EQ(user, 1);
    EXPECT_TRUE(clerk->app->FindDoc(nDoc, 888, 2024, 3, sar1, sar2, dataSch, masiv));
    EXPECT_EQ((ledger::ArchiveNumbers{sar1, sar2}), arh);
}

TEST_F(DocumentOperationsTest, PostingsJournalAndTurnoversOfTheSavedDocument) {
    const auto arh =
        SaveOk(Manual("15.03.2024", "7", {Line("304", "1000", "401", "стоки", "5", "01", "M1")}));
    EXPECT_EQ(
        Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = " + std::to_string(arh.Sar1) +
              " AND DtSm = '304' AND KtSm = '401' AND "
              "SumDt = 1000 AND KolDt = 5 AND DataSch = '2024-03-15'"),
        1);
    // Once under the debit account, once under the credit account.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_MST_D WHERE Smetka = '304' AND An1 = '01' "
                    "AND KorSm = '401' AND SumDt = 1000 AND SumKt = 0 AND \"No\" = 1"),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_MST_D WHERE Smetka = '401' AND KorSm = '304' "
                    "AND SumKt = 1000 AND NDoc = '7'"),
              1);
    EXPECT_EQ(Number("SELECT DtM3 FROM DbSysD.S_AMS_D WHERE Godina = 2024 AND Smetka = '304' "
                     "AND An1 = '01' AND An2 = 'M1'"),
              1000);
    EXPECT_EQ(Number("SELECT KtM3 FROM DbSysD.S_AMS_D WHERE Smetka = '401'"), 1000);
    EXPECT_EQ(Number("SELECT DtM3 FROM DbSysD.S_AMK_D WHERE Smetka = '304'"), 5);
    EXPECT_EQ(Number("SELECT DtM3 FROM DbSysD.S_GK_D WHERE Smetka = '304' AND KorSm = '401'"),
              1000);
    EXPECT_EQ(Number("SELECT KtM3 FROM DbSysD.S_OV_D WHERE Smetka = '401'"), 1000);

    std::string nDoc = "7", dataSch, masiv;
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(admin_->app->FindDoc(nDoc, 888, 0, 0, sar1, sar2, dataSch, masiv));
    EXPECT_EQ((ledger::ArchiveNumbers{sar1, sar2}), arh);
    EXPECT_EQ(dataSch, "15.03.2024");
    EXPECT_EQ(masiv, "D");
    nDoc = "8";
    EXPECT_FALSE(admin_->app->FindDoc(nDoc, 888, 2024, 3, sar1, sar2, dataSch, masiv));
}

TEST_F(DocumentOperationsTest, TwoWorkstationsSavingAtOnceGetConsecutiveNumbers) {
    Exec("INSERT INTO DBPelva.Prava VALUES (2, 1, 805, 888)");
    auto second = Login("2002", kClerk, kClerkPassword);
    constexpr int kEach = 6;
    std::vector<std::int64_t> numbers[2];
    auto run = [&](Workstation* w, int user, std::vector<std::int64_t>* out,
                   const std::string& tag) {
        for (int i = 0; i < kEach; ++i) {
            std::int64_t sar1 = 0, sar2 = 0;
            const Doc d = Manual("15.03.2024", tag + std::to_string(i),
                                 {Line("304", "10", "401", tag), Line("401", "10", "501", tag)});
            if (Save(*w, d, sar1, sar2, user))
                out->push_back(sar1);
        }
    };
    std::thread a(run, admin_.get(), 1, &numbers[0], "A");
    std::thread b(run, second.get(), kClerk, &numbers[1], "B");
    a.join();
    b.join();
    ASSERT_EQ(numbers[0].size() + numbers[1].size(), 2u * kEach);
    std::set<std::int64_t> all(numbers[0].begin(), numbers[0].end());
    all.insert(numbers[1].begin(), numbers[1].end());
    ASSERT_EQ(all.size(), 2u * kEach);
    EXPECT_EQ(*all.rbegin() - *all.begin(), 2 * kEach - 1); // consecutive, none skipped
    for (const auto& n : numbers)
        EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
    // Every document is whole: its head, three rows, two postings and four journal lines.
    for (std::int64_t sar1 : all) {
        const std::string w = " WHERE SAR1 = " + std::to_string(sar1);
        EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D" + w), 1);
        EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VR_D" + w), 3);
        EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D" + w), 2);
        EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_MST_D" + w), 4);
    }
    EXPECT_EQ(Number("SELECT DtM3 FROM DbSysD.S_AMS_D WHERE Smetka = '304'"), 10.0 * 2 * kEach);
}

// The writer connection is one for the firm, taken in turn, and goes on clean: what a call
// left open on it (a transaction, a work table) does not reach the next one.
TEST_F(DocumentOperationsTest, TheFirmsWriterIsTakenInTurnAndGoesOnClean) {
    data::Session* first = nullptr;
    {
        auto w = server_->Firms().OpenWriter(kDemoFirmId);
        first = &**w;
        first->Db().ExecuteScript("CREATE TEMP TABLE left_behind (x); BEGIN IMMEDIATE; "
                                  "INSERT INTO DBSys.SYS_VD (ID, SAR1, SAR2, SAR3) VALUES "
                                  "(999, 1, 1, 0)");
        std::atomic<bool> taken{false};
        std::thread other([&] {
            auto again = server_->Firms().OpenWriter(kDemoFirmId);
            taken = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(taken); // waits while this call holds it
        w.reset();
        other.join();
        EXPECT_TRUE(taken);
    }
    auto w = server_->Firms().OpenWriter(kDemoFirmId);
    EXPECT_EQ(&**w, first);
    EXPECT_FALSE(first->Db().InTransaction());
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.SYS_VD WHERE ID = 999"), 0);
    EXPECT_EQ(first->Db()
                  .QueryValue("SELECT count(*) FROM temp.sqlite_master WHERE name = 'left_behind'")
                  .AsLargeInt(),
              0);
    w.reset();
    const int opened = server_->Firms().OpenedConnections();
    server_->Firms().CloseIdle(); // closes the writer too: the next one is opened anew
    w = server_->Firms().OpenWriter(kDemoFirmId);
    EXPECT_EQ(server_->Firms().OpenedConnections(), opened + 1);
}

// Commits on the writer leave the write-ahead log to grow while others wait for the writer; the
// log is copied into its file once the writer is given back.
TEST_F(DocumentOperationsTest, TheWritersLogIsCheckpointedAfterTheWriterIsGivenBack) {
    const std::string file = server_->Firms().FirmDir(kDemoFirmId) + "/DbSysD.db";
    {
        auto w = server_->Firms().OpenWriter(kDemoFirmId);
        (**w).Db().ExecuteScript("CREATE TABLE DbSysD.bulk_test (v BLOB)");
    }
    const auto before = std::filesystem::file_size(file);
    {
        auto w = server_->Firms().OpenWriter(kDemoFirmId);
        auto& db = (**w).Db();
        data::Transaction t(db);
        for (int i = 0; i < 1500; ++i)
            db.Execute("INSERT INTO DbSysD.bulk_test VALUES (zeroblob(3000))");
        t.Commit();
        EXPECT_EQ(std::filesystem::file_size(file), before) << "the commit left the log alone";
    }
    EXPECT_GT(std::filesystem::file_size(file), before + 1500 * 3000);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.bulk_test"), 1500);
}

// A file system that runs out of space for the write-ahead log of the daily array while
// `full` is set: SQLite's own VFS with the writes of that one file failing.
struct FullDisk {
    static inline std::atomic<bool> full{false};
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
        bool watched;
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (Of(f)->watched && full)
            return SQLITE_FULL;
        return Of(f)->inner->pMethods->xWrite(Of(f)->inner, p, n, at);
    }
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
        File* file = Of(f);
        file->inner = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(File));
        const int rc = real->xOpen(real, name, file->inner, flags, out);
        if (rc != SQLITE_OK) {
            file->base.pMethods = nullptr;
            return rc;
        }
        file->watched = name && std::strstr(name, "DbSysD.db-wal") != nullptr;
        if (!methods.xClose) {
            methods = *file->inner->pMethods;
            methods.xClose = [](sqlite3_file* x) {
                return Of(x)->inner->pMethods->xClose(Of(x)->inner);
            };
            methods.xRead = [](sqlite3_file* x, void* p, int n, sqlite3_int64 at) {
                return Of(x)->inner->pMethods->xRead(Of(x)->inner, p, n, at);
            };
            methods.xWrite = &Write;
            methods.xTruncate = [](sqlite3_file* x, sqlite3_int64 n) {
                return Of(x)->inner->pMethods->xTruncate(Of(x)->inner, n);
            };
            methods.xSync = [](sqlite3_file* x, int fl) {
                return Of(x)->inner->pMethods->xSync(Of(x)->inner, fl);
            };
            methods.xFileSize = [](sqlite3_file* x, sqlite3_int64* n) {
                return Of(x)->inner->pMethods->xFileSize(Of(x)->inner, n);
            };
            methods.xLock = [](sqlite3_file* x, int l) {
                return Of(x)->inner->pMethods->xLock(Of(x)->inner, l);
            };
            methods.xUnlock = [](sqlite3_file* x, int l) {
                return Of(x)->inner->pMethods->xUnlock(Of(x)->inner, l);
            };
            methods.xCheckReservedLock = [](sqlite3_file* x, int* r) {
                return Of(x)->inner->pMethods->xCheckReservedLock(Of(x)->inner, r);
            };
            methods.xFileControl = [](sqlite3_file* x, int op, void* a) {
                return Of(x)->inner->pMethods->xFileControl(Of(x)->inner, op, a);
            };
            methods.xSectorSize = [](sqlite3_file* x) {
                return Of(x)->inner->pMethods->xSectorSize(Of(x)->inner);
            };
            methods.xDeviceCharacteristics = [](sqlite3_file* x) {
                return Of(x)->inner->pMethods->xDeviceCharacteristics(Of(x)->inner);
            };
            methods.xShmMap = [](sqlite3_file* x, int pg, int sz, int ext, void volatile** pp) {
                return Of(x)->inner->pMethods->xShmMap(Of(x)->inner, pg, sz, ext, pp);
            };
            methods.xShmLock = [](sqlite3_file* x, int off, int n, int fl) {
                return Of(x)->inner->pMethods->xShmLock(Of(x)->inner, off, n, fl);
            };
            methods.xShmBarrier = [](sqlite3_file* x) {
                Of(x)->inner->pMethods->xShmBarrier(Of(x)->inner);
            };
            methods.xShmUnmap = [](sqlite3_file* x, int del) {
                return Of(x)->inner->pMethods->xShmUnmap(Of(x)->inner, del);
            };
            methods.xFetch = [](sqlite3_file* x, sqlite3_int64 at, int n, void** pp) {
                return Of(x)->inner->pMethods->xFetch(Of(x)->inner, at, n, pp);
            };
            methods.xUnfetch = [](sqlite3_file* x, sqlite3_int64 at, void* p) {
                return Of(x)->inner->pMethods->xUnfetch(Of(x)->inner, at, p);
            };
        }
        file->base.pMethods = &methods;
        return SQLITE_OK;
    }
    // Becomes the default file system of the connections opened from now on.
    static void Install() {
        if (real)
            return;
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "pelva-full-disk";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }
};

// The disk fills up while a save commits, after the record of its commit is on the disk: the
// save stands, and it is completed before anything else is written to the firm's files.
TEST_F(DocumentOperationsTest, ASaveCutByAFullDiskIsCompletedBeforeTheNextWrite) {
    FullDisk::Install();
    server_->Firms().CloseIdle(); // the next calls open their connections on it
    const auto first = SaveOk(Manual("15.03.2024", "1", {Line("304", "10", "401", "")}));
    const auto stored = StoredRows();

    FullDisk::full = true;
    std::int64_t sar1 = 0, sar2 = 0;
    EXPECT_TRUE(
        Save(*admin_, Manual("15.03.2024", "2", {Line("304", "20", "401", "")}), sar1, sar2));
    EXPECT_EQ(sar1, first.Sar1 + 1);
    // While the disk is full nothing more is written, and the workstation is told why.
    const std::string refused =
        Refusal(*admin_, Manual("15.03.2024", "3", {Line("304", "30", "401", "")}));
    FullDisk::full = false;
    EXPECT_EQ(refused.rfind("Няма място на диска на сървъра", 0), 0u) << refused;

    const auto next = SaveOk(Manual("15.03.2024", "4", {Line("304", "40", "401", "")}));
    EXPECT_EQ(next.Sar1, first.Sar1 + 2);
    EXPECT_EQ(Count("SELECT SAR1 FROM DBSys.SYS_VD ORDER BY ID LIMIT 1"), next.Sar1);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc IN ('2', '4')"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '3'"), 0);
    // The cut save has its postings and journal lines like the others.
    for (const char* t : {"SYS_VS_D", "S_MST_D"})
        EXPECT_EQ(Count(std::string("SELECT count(*) FROM DbSysD.") + t +
                        " WHERE SAR1 = " + std::to_string(sar1)),
                  Count(std::string("SELECT count(*) FROM DbSysD.") + t +
                        " WHERE SAR1 = " + std::to_string(next.Sar1)))
            << t;
    EXPECT_GT(StoredRows(), stored);
}

TEST_F(DocumentOperationsTest, RefusedSavesStoreNothingAndTakeNoNumber) {
    const auto before = SaveOk(Manual("15.03.2024", "1", {Line("304", "10", "401", "")}));
    const auto stored = StoredRows();
    std::int64_t sar1 = 0, sar2 = 0;
    // The builder refuses, and the workstation learns why: an account that is not in the chart,
    // an unbalanced document, a row kind that 888 has not, no head.
    EXPECT_EQ(Refusal(*admin_, Manual("15.03.2024", "2", {Line("999", "10", "401", "")})),
              "Несъществуваща сметка 999 на ред 2");
    auto unbalanced = Manual("15.03.2024", "3", {Line("304", "10", "401", "")});
    unbalanced.Rows[1].second[10] = "9";
    EXPECT_EQ(Refusal(*admin_, unbalanced), "Разлики в стойностите: дебит 10, кредит 9");
    auto strange = Manual("15.03.2024", "4", {Line("304", "10", "401", "")});
    strange.Rows.push_back({77, {"x"}});
    EXPECT_EQ(Refusal(*admin_, strange), "Непознат вид 77 на ред 3 в документ 888");
    Doc headless;
    headless.Rows.push_back({2, Line("304", "10", "401", "")});
    EXPECT_EQ(Refusal(*admin_, headless), "Липсва заглавната част на документа");
    // The clerk has no right to post 888, and nobody posts for another user.
    auto clerk = Login("3003", kClerk, kClerkPassword);
    EXPECT_EQ(Refusal(*clerk, Manual("15.03.2024", "5", {Line("304", "10", "401", "")}), kClerk),
              "Нямате права за работа с документ тип 888");
    EXPECT_EQ(Refusal(*admin_, Manual("15.03.2024", "6", {Line("304", "10", "401", "")}), kClerk),
              "Документът е подаден от името на друг потребител (2)");
    // A value that the stored form would split is refused with a message that names it.
    for (const std::string bad : {"a@@b", "край@", "@"}) {
        auto line = Line("304", "10", "401", "");
        line[5] = bad; // a value with values after it
        try {
            Save(*admin_, Manual("15.03.2024", "7", {line}), sar1, sar2);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + bad + "\""), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(sar1, 0);
    EXPECT_EQ(StoredRows(), stored);
    // The next good document takes the next number: the refused ones used none.
    const auto next = SaveOk(Manual("15.03.2024", "8", {Line("304", "10", "401", "последна@")}));
    EXPECT_EQ(next.Sar1, before.Sar1 + 1);
    EXPECT_EQ(next.Sar2, before.Sar2 + 1);
}

TEST_F(DocumentOperationsTest, ReversalOnceOnlyAndNotInAClosedVatPeriod) {
    const auto doc =
        SaveOk(Manual("15.04.2024", "10", {Line("304", "100", "401", "стока", "2", "01", "M1")}));
    EXPECT_EQ(admin_->app->CheckStorno(2024, 888, doc.Sar1, doc.Sar2), 0);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(admin_->app->MakeStorno("20.04.2024", 888, doc.Sar1, doc.Sar2, sar1, sar2));
    EXPECT_GT((ledger::ArchiveNumbers{sar1, sar2}), doc);
    // The reversal takes the amounts off again; the original is marked reversed.
    EXPECT_EQ(Number("SELECT DtM4 FROM DbSysD.S_AMS_D WHERE Smetka = '304'"), 0);
    EXPECT_EQ(Number("SELECT KtM4 FROM DbSysD.S_AMS_D WHERE Smetka = '401'"), 0);
    EXPECT_EQ(Number("SELECT DtM4 FROM DbSysD.S_AMK_D WHERE Smetka = '304'"), 0);
    EXPECT_EQ(
        Count("SELECT BelStorno FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(doc.Sar1)), 1);
    EXPECT_EQ(Count("SELECT Star1 FROM DbSysD.SYS_VD_D WHERE BelStorno = 9 AND SAR1 = " +
                    std::to_string(sar1)),
              doc.Sar1);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VR_D WHERE SAR1 = " + std::to_string(sar1)),
              2);

    // Again: refused with -100; the reversal itself cannot be reversed either.
    std::int64_t again1 = 0, again2 = 0;
    EXPECT_FALSE(admin_->app->MakeStorno("20.04.2024", 888, doc.Sar1, doc.Sar2, again1, again2));
    EXPECT_EQ(again1, -100);
    EXPECT_EQ(admin_->app->CheckStorno(2024, 888, doc.Sar1, doc.Sar2), 1);
    EXPECT_FALSE(admin_->app->MakeStorno("20.04.2024", 888, sar1, sar2, again1, again2));
    EXPECT_EQ(again1, -100);

    // A document of a closed VAT month: -200, nothing written.
    const auto closed = SaveOk(Manual("10.03.2024", "11", {Line("304", "50", "401", "")}));
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2024, 3, "
         "'2024-04-05', 1, 1)");
    const auto rows = StoredRows();
    EXPECT_EQ(admin_->app->CheckStorno(2024, 888, closed.Sar1, closed.Sar2), 2);
    EXPECT_FALSE(
        admin_->app->MakeStorno("20.04.2024", 888, closed.Sar1, closed.Sar2, again1, again2));
    EXPECT_EQ(again1, -200);
    EXPECT_EQ(StoredRows(), rows);
    // No such document, and a user outside the reversal list.
    EXPECT_EQ(admin_->app->CheckStorno(2024, 888, 999999, 1), 3);
    EXPECT_FALSE(admin_->app->MakeStorno("", 888, 999999, 1, again1, again2));
    EXPECT_EQ(again1, -1);
    const auto other = SaveOk(Manual("15.04.2024", "12", {Line("304", "5", "401", "")}));
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (55, 55, 55, 55, "
         "'3,12')");
    EXPECT_THROW(admin_->app->MakeStorno("", 888, other.Sar1, other.Sar2, again1, again2),
                 std::exception);
}

TEST_F(DocumentOperationsTest, StockCheckSumsTheLinesOfAPosition) {
    SaveOk(Manual("01.03.2024", "1", {Line("304", "100", "401", "", "10", "01", "M1")}));
    // Rows of kind 5: warehouse, article, quantity at positions 0, 1, 2; account 304 at 3.
    Doc lines;
    lines.Rows.push_back({5, {"01", "M1", "6", "304"}});
    lines.Rows.push_back({5, {"01", "M1", "5", "304"}});
    lines.Rows.push_back({6, {"01", "M1", "500", "304"}}); // a kind that is not checked
    const auto bytes = Stream(lines);
    std::string skl, id, need, have;
    EXPECT_FALSE(admin_->app->TestNalichKol(bytes, static_cast<std::int64_t>(bytes.size()), "5",
                                            "3,0,1,999,999,999,2", "15.03.2024", skl, id, need,
                                            have, 301));
    EXPECT_EQ(skl, "01");
    EXPECT_EQ(id, "M1");
    EXPECT_EQ(need, "11.000");
    EXPECT_EQ(have, "10.000");
    lines.Rows.pop_back();
    lines.Rows.back().second[2] = "4"; // 6 + 4: exactly the stock
    const auto enough = Stream(lines);
    EXPECT_TRUE(admin_->app->TestNalichKol(enough, static_cast<std::int64_t>(enough.size()), "5",
                                           "3,0,1,999,999,999,2", "15.03.2024", skl, id, need, have,
                                           301));
    // Before the receipt there was nothing.
    EXPECT_FALSE(admin_->app->TestNalichKol(enough, static_cast<std::int64_t>(enough.size()), "5",
                                            "3,0,1,999,999,999,2", "29.02.2024", skl, id, need,
                                            have, 301));
}

// Every position of a long document is checked at once: the short ones are listed in the order
// they first appear, each against its own warehouse and article.
TEST_F(DocumentOperationsTest, StockCheckOfManyPositionsListsEachShortOne) {
    Exec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id = '304'"); // warehouse and article
    SaveOk(Manual("01.03.2024", "1",
                  {Line("304", "100", "401", "", "10", "01", "M1"),
                   Line("304", "30", "401", "", "3", "01", "M2"),
                   Line("304", "70", "401", "", "7", "02", "M1")}));
    std::vector<ledger::DocumentRow> rows;
    const struct {
        const char *Warehouse, *Article, *Quantity;
    } lines[] = {
        {"01", "M1", "8"}, {"01", "M2", "5"}, {"02", "M1", "7"},
        {"01", "M3", "1"}, {"01", "M1", "2"}, // with the first: exactly the stock
        {"02", "M2", "0"},                    // nothing taken, nothing short
    };
    for (const auto& l : lines)
        rows.push_back({static_cast<std::int64_t>(rows.size() + 1),
                        5,
                        {l.Warehouse, l.Article, l.Quantity, "304", "Стока"}});
    // A hundred more lines of one more position, one unit each, with 99 in stock.
    SaveOk(Manual("02.03.2024", "2", {Line("304", "990", "401", "", "99", "03", "M9")}));
    for (int i = 0; i < 100; ++i)
        rows.push_back(
            {static_cast<std::int64_t>(rows.size() + 1), 5, {"03", "M9", "1", "304", "Стока 9"}});
    auto firm = server_->Firms().Open(kDemoFirmId);
    const auto shortages = ledger::FindStockShortages(*firm, rows, "5", "3,0,1,999,999,999,2,9,9,4",
                                                      301, core::EncodeDate(2024, 3, 15), 2024);
    std::vector<std::string> got;
    for (const auto& s : shortages)
        got.push_back(s.Warehouse + "/" + s.Article + " " + s.Needed + " " + s.Available);
    EXPECT_EQ(got, (std::vector<std::string>{"01/M2 5.000 3.000", "01/M3 1.000 0.000",
                                             "03/M9 100.000 99.000"}));
    // In the year after the working year the closing stock carries over; later, nothing.
    EXPECT_EQ(ledger::FindStockShortages(*firm, rows, "5", "3,0,1,999,999,999,2,9,9,4", 301,
                                         core::EncodeDate(2025, 1, 10), 2024)
                  .size(),
              3u);
    EXPECT_EQ(ledger::FindStockShortages(*firm, rows, "5", "3,0,1,999,999,999,2,9,9,4", 301,
                                         core::EncodeDate(2026, 1, 10), 2024)
                  .size(),
              5u);
}

} // namespace document_operations_test
} // namespace appserver::testing
