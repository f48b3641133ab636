// Posting of imported documents: what each save receives, a refused document among posted ones,
// and a second run over the same import file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exchange/ImportedDocuments.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "testing/RoadFixtures.h"
#include "testing/SaveRefusal.h"

namespace exchange {
namespace imported_documents_test {

constexpr const char* kFailed = "Грешка при изпълнение на обработката!";

// An import file with three documents of type 888 (archive numbers 1, 2 and 3), their rows in
// reverse order and two posting lines each.
void FillImportFile(data::Database& db) {
    db.ExecuteScript(
        "CREATE TABLE SYS_VR_X (Godina INTEGER, Mesec INTEGER, NED INTEGER, SAR1 BIGINT,"
        " SAR2 BIGINT, SARN BIGINT, BelR BIGINT, SUD TEXT);"
        "CREATE TABLE SYS_VS_X (Godina INTEGER, Mesec INTEGER, NED INTEGER, SAR1 BIGINT,"
        " SAR2 BIGINT, SARN BIGINT, NStat INTEGER, DtSm TEXT, DtAN1 TEXT, DtAN2 TEXT, DtAN3 TEXT,"
        " DtAN4 TEXT, DtAn5 TEXT, SumDt REAL, KolDt REAL, KtSm TEXT, KtAn1 TEXT, KtAn2 TEXT,"
        " KtAn3 TEXT, KtAn4 TEXT, KtAn5 TEXT, SumKt REAL, KolKt REAL, Text TEXT, BelS INTEGER,"
        " BelK INTEGER, BelStorno INTEGER);");
    for (int d = 1; d <= 3; ++d) {
        const std::string key = "2019, 3, 888, " + std::to_string(d) + ", " + std::to_string(d);
        db.ExecuteScript("INSERT INTO SYS_VR_X VALUES (" + key + ", 2, 22, 'ред@@" +
                         std::to_string(d) +
                         "@@');"
                         "INSERT INTO SYS_VR_X VALUES (" +
                         key + ", 1, 20, 'глава@@" + std::to_string(d) +
                         "');"
                         "INSERT INTO SYS_VS_X VALUES (" +
                         key +
                         ", 1, 1, '501', '', '', '', '',"
                         " '', 10, 0, '411', '', '', '', '', '', 10, 0, 'т', 0, 0, 0);"
                         "INSERT INTO SYS_VS_X VALUES (" +
                         key +
                         ", 1, 2, '501', '', '', '', '',"
                         " '', 5, 0, '411', '', '', '', '', '', 5, 0, 'т', 0, 0, 0);");
    }
}

std::vector<std::string> Rows(const data::MemoryStream& s) {
    data::MemTable t;
    data::LoadDataSetFromBytes(s.Data(), t);
    std::vector<std::string> out;
    for (t.First(); !t.Eof(); t.Next())
        out.push_back(t.FieldByName("No").AsString() + "/" + t.FieldByName("TipRec").AsString() +
                      ":" + t.FieldByName("SUD").AsString());
    return out;
}

int RowCount(const data::MemoryStream& s) {
    data::MemTable t;
    data::LoadDataSetFromBytes(s.Data(), t);
    return t.RecordCount();
}

class ImportedDocuments : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "imported-documents"; }
    void SetUp() override {
        LocalFixture::SetUp();
        import_ = std::make_unique<data::Database>(dir_ + "/ImportData.db");
        FillImportFile(*import_);
    }
    void TearDown() override {
        import_.reset();
        LocalFixture::TearDown();
    }
    int Shown(const std::string& text) const {
        int n = 0;
        for (const auto& m : driver_.Messages())
            n += m.Text == text;
        return n;
    }

    std::unique_ptr<data::Database> import_;
};

TEST_F(ImportedDocuments, RefusedDocumentIsCountedAndASecondRunPostsNothingTwice) {
    std::vector<std::int64_t> saved; // the import's SAR1 of every successful save
    std::set<std::int64_t> refuse = {2};
    std::vector<std::string> firstRows;
    int postingRows = 0, kind = 0;
    const auto save = [&](const data::MemoryStream& rows, std::int64_t rowsSize, int ned,
                          const data::MemoryStream& postings, std::int64_t postingsSize,
                          int importKind, std::int64_t& s1, std::int64_t& s2) {
        EXPECT_EQ(ned, 888);
        EXPECT_EQ(rowsSize, rows.Size());
        EXPECT_EQ(postingsSize, postings.Size());
        const std::vector<std::string> r = Rows(rows);
        const std::int64_t which = r.size() == 2 ? std::stoll(r[0].substr(r[0].size() - 1)) : 0;
        if (which == 1) {
            firstRows = r;
            postingRows = RowCount(postings);
            kind = importKind;
        }
        if (refuse.count(which))
            return false;
        saved.push_back(which);
        s1 = 100 + which;
        s2 = 7;
        return true;
    };
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    const ImportedDocumentCounts first = PostImportedDocuments(*import_, 9, save);
    EXPECT_EQ(first.Posted, 2);
    EXPECT_EQ(first.Failed, 1);
    EXPECT_EQ(first.Skipped, 0);
    EXPECT_EQ(saved, (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(Shown(kFailed), 1);
    // Rows in SARN order with their values on lines; the posting lines as the second stream.
    EXPECT_EQ(firstRows, (std::vector<std::string>{"1/20:глава\r\n1", "2/22:ред\r\n1\r\n "}));
    EXPECT_EQ(postingRows, 2);
    EXPECT_EQ(kind, 9);
    // The archive numbers each posted import key got stay in the import file.
    EXPECT_EQ(import_
                  ->QueryValue("SELECT group_concat(SAR1 || '>' || PSAR1, ',') FROM"
                               " (SELECT * FROM IMPORT_POSTED ORDER BY SAR1)")
                  .AsString(),
              "1>101,3>103");

    // Second run, the server now accepting: only the refused document is posted.
    refuse.clear();
    const ImportedDocumentCounts second = PostImportedDocuments(*import_, 9, save);
    EXPECT_EQ(second.Posted, 1);
    EXPECT_EQ(second.Skipped, 2);
    EXPECT_EQ(second.Failed, 0);
    EXPECT_EQ(saved, (std::vector<std::int64_t>{1, 3, 2}));
    EXPECT_EQ(Shown(kFailed), 1);
}

// The red flag of each posting line as the save receives it, in the file's order: an import file
// with the flag keeps it, one made before it existed sends 0.
TEST_F(ImportedDocuments, ARedLineKeepsItsFlagInThePostingLines) {
    const auto flags = [&] {
        std::vector<std::string> out;
        const auto save = [&](const data::MemoryStream&, std::int64_t, int,
                              const data::MemoryStream& postings, std::int64_t, int,
                              std::int64_t& s1, std::int64_t& s2) {
            data::MemTable t;
            data::LoadDataSetFromBytes(postings.Data(), t);
            for (t.First(); !t.Eof(); t.Next())
                out.push_back(t.FieldByName("SAR1").AsString() + "/" +
                              t.FieldByName("NStat").AsString() + ":" +
                              t.FieldByName("RedKt").AsString());
            s1 = s2 = 1;
            return true;
        };
        PostImportedDocuments(*import_, 9, save);
        import_->Execute("DROP TABLE IMPORT_POSTED");
        return out;
    };
    EXPECT_EQ(flags(),
              (std::vector<std::string>{"1/1:0", "1/2:0", "2/1:0", "2/2:0", "3/1:0", "3/2:0"}));
    import_->ExecuteScript("ALTER TABLE SYS_VS_X ADD COLUMN RedKt INTEGER NOT NULL DEFAULT 0;"
                           "UPDATE SYS_VS_X SET RedKt = 1 WHERE SAR1 = 2 AND NStat = 2;");
    EXPECT_EQ(flags(),
              (std::vector<std::string>{"1/1:0", "1/2:0", "2/1:0", "2/2:1", "3/1:0", "3/2:0"}));
}

TEST_F(ImportedDocuments, ServerRefusalsThroughTheSaveAreFailures) {
    // A type the server cannot post: every save is refused with its own message.
    import_->ExecuteScript("UPDATE SYS_VR_X SET NED = 5; UPDATE SYS_VS_X SET NED = 5;");
    std::vector<std::string> told(3);
    for (auto& t : told)
        testkit::AnswerRefusal(driver_, t);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    const ImportedDocumentCounts counts = PostImportedDocuments(*import_, 9);
    EXPECT_EQ(counts.Posted, 0);
    EXPECT_EQ(counts.Failed, 3);
    EXPECT_EQ(Shown(kFailed), 1);
    for (const auto& t : told)
        EXPECT_EQ(t, "Документът не е записан!\r\nДокумент тип 5 не може да се осчетоводи на "
                     "сървъра");
    EXPECT_TRUE(import_->QueryValue("SELECT 1 FROM IMPORT_POSTED").IsNull());
}

} // namespace imported_documents_test
} // namespace exchange
