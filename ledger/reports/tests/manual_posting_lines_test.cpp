// The articles of the manual posting document turned into posting lines and the record set, on
// the structures the firm's server lends; the record set accepted by the server's builder and
// stored with the same postings on both roads.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerTableSource.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "ledger/reports/postings/ManualPostingLines.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace ledger {
namespace manual_posting_lines_test {

namespace mp = manual_posting_rows;

// Checks how articles of a manual posting become posting lines and document records, and how the
// server stores them. Add writes article rows as the window would, from two SideIn values;
// BuildManualPostingRecords then turns them into rows of lines_ and packed records in a set. Lines
// renders the built rows as text, so that a whole case compares as a list of strings. The two
// tables are borrowed from the server in SetUp and shared by the helpers, and the articles must be
// added before the build.
struct SideIn {
    const char* Kind;
    const char* Account;
    std::array<const char*, 5> An;
    double Kol, Sum;
};

class ManualPostingLines : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "#,##0.00";
        ASSERT_TRUE(common::BorrowServerTable(articles_, "SW888", true, 0));
        ASSERT_TRUE(common::BorrowServerTable(lines_, "STemp888", true, 0));
        // A borrowed table may arrive closed or already open, so it is opened only when needed.
        for (auto* t : {articles_.get(), lines_.get()})
            if (!t->Active())
                t->Open();
    }

    // One row as the window leaves it: the left side only on an article's first row.
    void Add(int mrow, int row, const SideIn& l, const SideIn& r, const char* text = "") {
        // The caller sees to it that mrow groups the rows of one article and that row counts from
        // 1 within it; nothing here checks either.
        auto& t = *articles_;
        t.Append();
        t.FieldByName("MRow").SetAsInteger(mrow);
        t.FieldByName("Row").SetAsInteger(row);
        // Both sides have the same fields under a one-letter prefix, so "L" gives LWidSm, LKSm,
        // LAN1 to LAN5 and "R" the matching right-hand names.
        const auto put = [&t](const std::string& s, const SideIn& in) {
            t.FieldByName(s + "WidSm").SetAsString(in.Kind);
            t.FieldByName(s + "KSm").SetAsString(in.Account);
            t.FieldByName(s + "Kol").SetAsFloat(in.Kol);
            t.FieldByName(s + "Sum").SetAsFloat(in.Sum);
            // Levels missing from the braces are null pointers in the array. They are written as
            // empty text, since a string cannot be made from null.
            for (int n = 0; n < 5; ++n)
                t.FieldByName(s + "AN" + std::to_string(n + 1))
                    .SetAsString(in.An[n] ? in.An[n] : "");
        };
        put("L", l);
        put("R", r);
        t.FieldByName("Text").SetAsString(text);
        t.Post();
    }
    // Dt 602 / Kt 401 of 240.00 split 100.00 + 140.00, then -Kt/Kt of 30.00 from 401/7 to 401/8.
    void TwoArticles() {
        Add(1, 1, {"Dt", "602", {}, 0, 240}, {"Kt", "401", {}, 0, 100}, "Услуги");
        // The same MRow ties this row to article 1. Its left side is blank with sum 0, so the
        // article stands at 240 on the left against 100 + 140 on the right.
        Add(1, 2, {"", "", {}, 0, 0}, {"Kt", "401", {}, 0, 140}, "Услуги");
        Add(2, 1, {"-Kt", "401", {"7"}, 0, 30}, {"Kt", "401", {"8"}, 0, 30}, "Прехвърляне");
    }
    // "Dt path qty sum | Kt path qty sum" of each built line.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        auto& t = *lines_;
        // Leaves the cursor of lines_ past its last row.
        for (t.First(); !t.Eof(); t.Next()) {
            std::string s;
            for (const char* side : {"Dt", "Kt"}) {
                s += std::string(side) + " " + t.FieldByName(std::string(side) + "KSm").AsString();
                for (int n = 1; n <= 5; ++n)
                    s += "/" +
                         t.FieldByName(side + std::string("AN") + std::to_string(n)).AsString();
                s += " " + core::FloatToStr(t.FieldByName(std::string(side) + "Kol").AsFloat()) +
                     " " + core::FloatToStr(t.FieldByName(std::string(side) + "Sum").AsFloat());
                // Compared as std::string because two const char* would compare addresses, not
                // text.
                s += side == std::string("Dt") ? " | " : "";
            }
            out.push_back(s);
        }
        return out;
    }
    // The order is posting date, operation code, operation text, document kind, number and
    // document date, as HeadRow reads them back. The empty second value stays in place so that the
    // later ones do not shift.
    ManualPostingHeader Header() const {
        return {"15.03.2024", "", "Ръчно осчетоводяване", "1", "A12b", "14.03.2024"};
    }

    std::unique_ptr<data::MemTable> articles_, lines_;
};

TEST_P(ManualPostingLines, EachKindGivesItsLinesWithUnusedLevelsZero) {
    // A plain kind gives one line with the debit account first, whichever side was entered first:
    // in "Kt/Dt" the left 503 ends up as the credit. A red kind gives two lines. Moving 2 pieces
    // worth 50 from 304/A to 304/B debits A with -2 and -50, then B with 2 and 50, while the
    // credit half of both lines carries zeros. Account 304 as a whole therefore does not change.
    const struct {
        const char* Name;
        SideIn Left, Right;
        std::vector<std::string> Expected;
    } cases[] = {
        {"Dt/Kt",
         {"Dt", "304", {"1", "100"}, 4, 10},
         {"Kt", "401", {"15"}, 0, 10},
         {"Dt 304/1/100/0/0/0 4 10 | Kt 401/15/0/0/0/0 0 10"}},
        {"Kt/Dt",
         {"Kt", "503", {}, 0, 50},
         {"Dt", "401", {}, 0, 50},
         {"Dt 401/0/0/0/0/0 0 50 | Kt 503/0/0/0/0/0 0 50"}},
        {"-Dt/Dt",
         {"-Dt", "304", {"A"}, 2, 50},
         {"Dt", "304", {"B"}, 2, 50},
         {"Dt 304/A/0/0/0/0 -2 -50 | Kt 304/B/0/0/0/0 0 0",
          "Dt 304/B/0/0/0/0 2 50 | Kt 304/A/0/0/0/0 0 0"}},
        {"-Kt/Kt",
         {"-Kt", "401", {"7"}, 0, 30},
         {"Kt", "401", {"8"}, 0, 30},
         {"Dt 401/8/0/0/0/0 0 0 | Kt 401/7/0/0/0/0 0 -30",
          "Dt 401/7/0/0/0/0 0 0 | Kt 401/8/0/0/0/0 0 30"}},
    };
    for (const auto& c : cases) {
        // The tables live as long as the fixture; an article left from the previous case would be
        // built again into this one.
        articles_->EmptyTable();
        lines_->EmptyTable();
        Add(1, 1, c.Left, c.Right);
        std::unique_ptr<data::MemTable> set;
        std::unique_ptr<data::MemoryStream> stream;
        ASSERT_TRUE(data::CreateDocumentRecordSet(set, stream));
        BuildManualPostingRecords(*articles_, Header(), nullptr, *lines_, *set);
        // The name is printed because the four cases share this one assertion.
        EXPECT_EQ(Lines(), c.Expected) << c.Name;
    }
}

TEST_P(ManualPostingLines, ASplitCreditGivesOneLinePerRowWithTheLeftSideRepeated) {
    TwoArticles();
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(set, stream));
    BuildManualPostingRecords(*articles_, Header(), nullptr, *lines_, *set);
    const auto got = Lines();
    // Two lines come from the split article and two from the red pair. An assert, because the
    // entries are indexed next.
    ASSERT_EQ(got.size(), 4u);
    // The debit takes the amount of its credit row, 100 here and 140 below, and not the 240
    // entered on the left; repeating 240 would double the debit.
    EXPECT_EQ(got[0], "Dt 602/0/0/0/0/0 0 100 | Kt 401/0/0/0/0/0 0 100");
    EXPECT_EQ(got[1], "Dt 602/0/0/0/0/0 0 140 | Kt 401/0/0/0/0/0 0 140");

    // Row 1 the head, then one row of 17 values per line.
    ASSERT_EQ(set->RecordCount(), 5);
    set->First();
    EXPECT_EQ(set->FieldByName("TipRec").AsInteger(), mp::kHead);
    // The record's text is unpacked with the same kind and number it was stored under.
    const auto head = mp::HeadRow::FromSud(mp::kHead, 1, set->FieldByName("SUD").AsString());
    EXPECT_EQ(head.DataSch() + "|" + head.KStopOp() + "|" + head.StopOp() + "|" + head.KWidDoc() +
                  "|" + head.NDoc() + "|" + head.DataDoc(),
              "15.03.2024||Ръчно осчетоводяване|1|A12b|14.03.2024");
    // The head took number 1, so the four lines are numbered 2 to 5.
    for (int no = 2; no <= 5; ++no) {
        set->Next();
        EXPECT_EQ(set->FieldByName("No").AsInteger(), no);
        EXPECT_EQ(set->FieldByName("TipRec").AsInteger(), mp::kPosting);
        const auto row =
            mp::PostingRow::FromSud(mp::kPosting, no, set->FieldByName("SUD").AsString());
        EXPECT_EQ(row.Values().size(), mp::PostingRow::kSize);
    }
}

TEST_P(ManualPostingLines, BalanceCheckNamesTheFirstUnbalancedArticleAndTheSaveKeepsTheEntry) {
    TwoArticles();
    // Starts at -1 so that the 0 below proves the check wrote it.
    int article = -1;
    // The return value is true when an article does not balance, so false with article 0 means
    // that nothing was found.
    EXPECT_FALSE(CheckArticleBalances(*articles_, "#,##0.00", article));
    EXPECT_EQ(article, 0);

    // The build works on a copy: the articles still balance as entered afterwards.
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(set, stream));
    BuildManualPostingRecords(*articles_, Header(), nullptr, *lines_, *set);
    EXPECT_FALSE(CheckArticleBalances(*articles_, "#,##0.00", article));
    // The first row must still hold the whole 240, not the 100 that its built line received.
    articles_->First();
    EXPECT_EQ(articles_->FieldByName("LSum").AsFloat(), 240);

    // 140.00 corrected to 150.00 unbalances article 1 (a difference below the mask does not).
    articles_->SetRecNo(2);
    articles_->Edit();
    // 100 + 140.001 = 240.001, which under the mask with two decimals reads 240.00 and so equals
    // the left side.
    articles_->FieldByName("RSum").SetAsFloat(140.001);
    articles_->Post();
    EXPECT_FALSE(CheckArticleBalances(*articles_, "#,##0.00", article));
    // The cursor is not set again, so this edit relies on the check leaving row 2 current. The
    // credit becomes 100 + 150 = 250 against 240.
    articles_->Edit();
    articles_->FieldByName("RSum").SetAsFloat(150);
    articles_->Post();
    EXPECT_TRUE(CheckArticleBalances(*articles_, "#,##0.00", article));
    EXPECT_EQ(article, 1);
}

TEST_P(ManualPostingLines, TheVatRowFollowsTheLinesAsKindThree) {
    TwoArticles();
    // Passed by pointer; the other tests pass null and get no such row. The empty fourth value
    // checks that a blank in the middle survives packing.
    const std::vector<std::string> vat = {"15.03.2024", "1", "Покупки", "", "20.00"};
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(set, stream));
    BuildManualPostingRecords(*articles_, Header(), &vat, *lines_, *set);
    // One head, four lines and the VAT row.
    ASSERT_EQ(set->RecordCount(), 6);
    set->Last();
    EXPECT_EQ(set->FieldByName("No").AsInteger(), 6);
    EXPECT_EQ(set->FieldByName("TipRec").AsInteger(), mp::kVat);
    EXPECT_EQ(mp::VatRow::FromSud(mp::kVat, 6, set->FieldByName("SUD").AsString()).Lines(), vat);
}

TEST_P(ManualPostingLines, TheServerStoresTheDocumentWithTheBuiltLinesAsPostings) {
    TwoArticles();
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(set, stream));
    BuildManualPostingRecords(*articles_, Header(), nullptr, *lines_, *set);
    // The size returned here goes to the server with the stream, so the set must be complete
    // before it is written.
    const std::int64_t size = data::SaveClientDataSetToStream(set, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    // sar1 is filled by the save and is then the key under which the stored postings are looked
    // up.
    ASSERT_TRUE(documents::SaveDocumentViaServer(*stream, common::CurrentSession().CurrentUserNo,
                                                 888, size, sar1, sar2, 0, core::DateTime(), 0, 0,
                                                 nullptr, 0, false, 0, core::DateTime()));
    const auto postings = testkit::StoredPostings(*Server().OpenFirm(), sar1);
    ASSERT_EQ(postings.size(), 4u);
    // Debit and credit sums are separate columns because they differ in a red pair: 0 against -30,
    // then 0 against 30.
    const struct {
        const char *Dt, *Kt;
        double SumDt, SumKt;
    } expected[] = {{"602/0/0/0/0/0", "401/0/0/0/0/0", 100, 100},
                    {"602/0/0/0/0/0", "401/0/0/0/0/0", 140, 140},
                    {"401/8/0/0/0/0", "401/7/0/0/0/0", 0, -30},
                    {"401/7/0/0/0/0", "401/8/0/0/0/0", 0, 30}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(testkit::AccountPath(postings[i].Debit), expected[i].Dt) << i;
        EXPECT_EQ(testkit::AccountPath(postings[i].Credit), expected[i].Kt) << i;
        EXPECT_DOUBLE_EQ(postings[i].SumDt, expected[i].SumDt) << i;
        EXPECT_DOUBLE_EQ(postings[i].SumKt, expected[i].SumKt) << i;
    }
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 888);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].TipRec, mp::kHead);
    // The last row is still a plain posting line, as no VAT row was given.
    EXPECT_EQ(rows[4].Values.size(), mp::PostingRow::kSize);
}

PELVA_BOTH_MODES(ManualPostingLines);

} // namespace manual_posting_lines_test
} // namespace ledger
