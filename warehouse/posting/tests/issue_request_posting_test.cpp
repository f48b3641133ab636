// The issue requests saved through the server in both modes: the expense and stock sides of a
// line, the expense carried on, the low-value posting, the second measure of 3025, the register
// of numbers, the reversal and the refusals that store nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/SavedDocuments.h"
#include "warehouse/posting/IssueRequestPosting.h"
#include "warehouse/posting/IssueRequestRowViews.h"
#include "warehouse/posting/IssueRequestTwoMeasuresRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace issue_request_posting_test {

namespace ir = issue_rows;
namespace i2 = issue2m_rows;

// Request 21 of 15.03.2024 from warehouse 1 to unit 7 on cost code 12.
ir::HeaderWriter Header(const std::string& ned = "302") {
    ir::HeaderWriter h;
    // The type in the header is text and separate from the one given to Save; a test for another
    // type sets both, as the samples test does with 3021.
    h.SetDataSch("15.03.2024").SetNomDoc("21").SetDataDoc("14.03.2024").SetSkl("1");
    h.SetPrMol("3").SetZvenoPol("7").SetPolMol("5").SetKodRaz("12").SetNed(ned);
    return h;
}

// 2 of material 100 worth 6.00 from 302/1/100 to 602/7/100.
ir::LineWriter Material() {
    ir::LineWriter l;
    // The value agrees with the price and quantity: 3 times 2 is 6.
    l.SetMatNo("100").SetMatDesc("Болт").SetPriceText("3").SetAmountText("2");
    // Here Smetka is the credit side and Smetka60 the debit side, the reverse of the inventory
    // rows: the line posts Dt 602/7/100 Kt 302/1/100.
    l.SetStoinostText("6").SetSmetka("302").SetAN1("1").SetAN2("100");
    l.SetSmetka60("602").SetAN1_60("7").SetAN2_60("100");
    return l;
}

// Pointers to the common base let headers, lines, low-value rows and notes share one document.
// They are only read during the call, must not be null, and their order gives the row numbers from
// 1.
std::vector<testkit::ScreenRow> Rows(const std::vector<const data::RowWriter*>& rows) {
    std::vector<testkit::ScreenRow> out;
    for (const data::RowWriter* r : rows)
        out.push_back({static_cast<std::int64_t>(out.size()) + 1, r->TipRec(), r->Sud()});
    return out;
}

class IssueRequestPosting : public WarehousePostingTest {
protected:
    bool Save(int ned, const std::vector<testkit::ScreenRow>& rows, std::int64_t& sar1,
              std::string* why = nullptr) {
        // The second key is dropped; the test that needs it for a reversal reads it from the
        // stored document.
        std::int64_t sar2 = 0;
        return SaveRows(ned, rows, sar1, sar2, why);
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        // This hides the Postings of the base fixture. With this flag the lines show a single
        // quantity, such as x2, in place of the debit and credit pair.
        return testkit::PostingLines(testkit::StoredPostings(*Firm(), sar1), true);
    }
    std::int64_t Stored() {
        // The register of numbers is counted with the documents, so a refused request that still
        // reserved its number would be noticed.
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.MIsk)");
    }
};

TEST_P(IssueRequestPosting, ALineGoesToItsExpenseAndTheLowValueItemsToTheirPerson) {
    const auto header = Header();
    auto carried = Material();
    // The carried account comes as one path with its analytic after the slash, and adds Dt 611/7
    // Kt 602/7/100 for the value of the line.
    carried.SetMej_smetka60("611/7");
    ir::LowValueWriter low;
    // This row brings its own accounts, quantity and value, independent of the material line: 3029
    // with five analytics against 609.
    low.SetMMPSmetka("3029").SetMMPAn1("5").SetMMPAn2("100").SetMMPAn3("7").SetMMPAn4("0");
    low.SetMMPAn5("0").SetKorSmetka("609").SetAmountText("2").SetStoinostText("6");
    const auto text = ir::TextWriter().SetMatDesc("Забележка");
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kIssueRequestNed, Rows({&header, &carried, &low, &text}), sar1, &why)) << why;
    // Four rows give three postings: the material line makes two, the low-value row one, and the
    // header and the note none. The 6.00 on 602 is carried on in full to 611.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 602/7/100 Kt 302/1/100 6.00 x2",
                                  "Dt 611/7 Kt 602/7/100 6.00",
                                  "Dt 3029/5/100/7/0/0 Kt 609 6.00",
                              }));
    // The quantity leaves the stock; the expense and the carried account take none.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE Smetka = '302' AND "
                     "An1 = '1' AND An2 = '100'"),
              2);
    // The printed posting of 3029 shows no quantity, so the 2 on its debit is checked in the
    // quantity turnovers.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3), 0) FROM DbSysD.S_AMK_D WHERE Smetka = '3029'"), 2);
    // Absolute values keep a debit and an equal credit from cancelling out and hiding a quantity
    // on these accounts.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(ABS(DtM3) + ABS(KtM3)), 0) FROM DbSysD.S_AMK_D WHERE "
                     "Smetka IN ('602', '611')"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MIsk WHERE NoIsk = '21' AND Year = 2024 AND "
                    "Month = 3 AND Skl = '1' AND ArhNo1 = " +
                    std::to_string(sar1)),
              1);

    // The reversal takes the postings off; the number stays used.
    std::int64_t rev1 = 0, rev2 = 0, sar2 = 0;
    // Count serves here to read a single number, the second key that the reversal needs beside the
    // first.
    sar2 = Count("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar1));
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kIssueRequestNed, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3 - KtM3), 0) FROM DbSysD.S_AMS_D WHERE Smetka = "
                     "'302' AND An1 = '1' AND An2 = '100'"),
              0);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3 - KtM3), 0) FROM DbSysD.S_AMS_D WHERE Smetka = "
                     "'602'"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MIsk WHERE NoIsk = '21'"), 1);

    // A second request 21 stores nothing.
    const auto before = Stored();
    // The new key goes into its own variable, and the count above is taken after the reversal, so
    // only what the refused request might store can change it.
    std::int64_t again = 0;
    EXPECT_FALSE(Save(kIssueRequestNed, Rows({&header, &carried}), again, &why));
    EXPECT_EQ(why, "Съществува документ с номер 21");
    EXPECT_EQ(Stored(), before);
}

TEST_P(IssueRequestPosting, SamplesForACustomerPostOnTheirOwnType) {
    const auto header = Header("3021");
    auto line = Material();
    // The expense side becomes 609/15/100, while the stock side stays as in Material. No carried
    // account is set, so a single posting is expected.
    line.SetSmetka60("609").SetAN1_60("15").SetAN2_60("100");
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kSamplesIssueNed, Rows({&header, &line}), sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1), std::vector<std::string>{"Dt 609/15/100 Kt 302/1/100 6.00 x2"});
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3021 AND NDoc = '21'"), 1);
}

// 3 of material 100 worth 6.00, 6 in its second measure; the second quantity posts alone, in the
// second unit.
TEST_P(IssueRequestPosting, TheSecondMeasurePostsItsQuantityInTheSecondUnit) {
    i2::HeaderWriter header;
    header.SetDataSch("15.03.2024").SetNomDoc("22").SetDataDoc("15.03.2024").SetSkl("1");
    header.SetZvenoPol("7").SetKodRaz("12");
    // Both lines carry the same quantities, 3 and 6; the record type decides which one is posted.
    // This one posts 3 with the value.
    i2::LineWriter line;
    line.SetMatNo("100").SetMesure("бр").SetAmountText("3").SetStoinostText("6");
    line.SetSmetka("302").SetAN1("1").SetAN2("100").SetSmetka60("602").SetAN1_60("7");
    line.SetAN2_60("100").SetKol2Text("6");
    // This line posts 6 at 0.00 although it too carries the value 6, so the stock is not charged
    // with the value twice.
    i2::LineWriter second(i2::kSecondMeasureLine);
    second.SetMatNo("100").SetMesure("кг").SetAmountText("3").SetStoinostText("6");
    second.SetSmetka("302").SetAN1("1").SetAN2("100").SetSmetka60("602").SetAN1_60("7");
    second.SetAN2_60("100").SetKol2Text("6");
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kTwoMeasureIssueNed,
                     {{1, header.TipRec(), header.Sud()},
                      {2, line.TipRec(), line.Sud()},
                      {3, second.TipRec(), second.Sud()}},
                     sar1, &why))
        << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 602/7/100 Kt 302/1/100 6.00 x3",
                                                        "Dt 602/7/100 Kt 302/1/100 0.00 x6"}));
    // The units are kept apart by BelK: 6 under 2 and 3 under 0. Without that filter the sum would
    // mix them into 9.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE Smetka = '302' AND "
                     "BelK = 2"),
              6);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE Smetka = '302' AND "
                     "BelK = 0"),
              3);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MIsk WHERE NoIsk = '22'"), 1);
}

TEST_P(IssueRequestPosting, RefusalsStoreNothingAndSayWhy) {
    // Each case changes one field of a request that is otherwise valid. The line follows the
    // header, so the messages name row 2. For 998/7 the message names 998 alone, the part before
    // the slash.
    const struct {
        const char* what;
        std::function<void(ir::LineWriter&)> change;
        std::string why;
    } cases[] = {
        {"no stock account", [](ir::LineWriter& l) { l.SetSmetka(""); }, "Липсва сметка на ред 2"},
        {"no expense account", [](ir::LineWriter& l) { l.SetSmetka60(""); },
         "Липсва сметка на ред 2"},
        {"unknown carried account", [](ir::LineWriter& l) { l.SetMej_smetka60("998/7"); },
         "Несъществуваща сметка 998 на ред 2"},
        {"no number", [](ir::LineWriter& l) { l.SetStoinostText("x"); },
         "Невалидно число \"x\" на ред 2, вид 3022, стойност Stoinost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto header = Header();
        auto line = Material();
        c.change(line);
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(kIssueRequestNed, Rows({&header, &line}), sar1, &why));
        EXPECT_EQ(why, c.why);
        // Nothing is saved successfully in this test, so the count is compared with zero and not
        // with an earlier one.
        EXPECT_EQ(Stored(), 0);
    }
}

// Parameterized tests run only once their suite is instantiated, so this line must stay for the
// tests above to run.
PELVA_BOTH_MODES(IssueRequestPosting);

} // namespace issue_request_posting_test
} // namespace warehouse
