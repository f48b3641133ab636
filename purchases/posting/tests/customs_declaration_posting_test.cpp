// The customs declarations stored through the server on both roads: an exchange difference of
// either sign, the goods of a temporary declaration moved once however many duty rows repeat
// them, and a row of a kind the declaration has not refused with nothing stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Session.h"
#include "purchases/posting/CustomsDeclarationPosting.h"
#include "purchases/posting/CustomsDeclarationRowViews.h"
#include "purchases/posting/TemporaryCustomsDeclarationRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace purchases {
namespace customs_declaration_posting_test {

namespace cr = customs_rows;
namespace tr = temporary_customs_rows;

// All five levels must be given, "" for the unused ones; the expected posting lines show just the
// filled levels, as in "401/15/MD-1".
data::RowAccount Path(const std::string& sm, std::array<std::string, 5> an) {
    return {sm, an};
}

class CustomsDeclarationPosting : public testkit::BothModes {
protected:
    // These are the warehouse, gain and loss accounts named by the temporary declaration's goods.
    // OR REPLACE lets the insert succeed where an account already exists.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
                        "('3049', 'Безмитен склад', 4), ('7991', 'Приходи', 0), "
                        "('6991', 'Разходи', 0)");
    }
    // The archive key that comes back is dropped, because Postings finds the document as the last
    // one stored of its kind. On a refusal, why carries the message.
    bool Save(int ned, std::vector<testkit::ScreenRow> rows, std::string* why) {
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(rows), sar1,
                                         sar2, why);
    }
    std::vector<std::string> Postings(int ned) {
        return testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), ned), true);
    }
};

// The sign chooses the sides and the amount is posted positive: 12.5 debits 304 and credits 401,
// while -4 swaps them and posts 4.00.
TEST_P(CustomsDeclarationPosting, ExchangeDifferencesOfEitherSign) {
    cr::HeaderWriter h;
    h.SetSchDate("20.05.2013").SetNDek("MD-1").SetDocDate("20.05.2013");
    std::vector<testkit::ScreenRow> rows = {{1, h.TipRec(), h.Sud()}};
    for (const double difference : {12.5, -4.0}) {
        cr::ExchangeDifferenceWriter x;
        x.SetSmetkaPath(Path("401", {"15", "MD-1", "", "", ""}));
        x.SetDtSmPath(Path("304", {"1", "100", "", "", ""})).SetKRazlika(difference);
        // The header is row 1, so size plus one numbers these rows 2 and 3.
        rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, x.TipRec(), x.Sud()});
    }
    std::string why;
    ASSERT_TRUE(Save(kCustomsDeclarationNed, rows, &why)) << why;
    EXPECT_EQ(Postings(kCustomsDeclarationNed),
              (std::vector<std::string>{"Dt 304/1/100 Kt 401/15/MD-1 12.50",
                                        "Dt 401/15/MD-1 Kt 304/1/100 4.00"}));
}

// The old value 80 leaves the warehouse once with its quantity 4, and the surplus 90 - 80 = 10
// goes to the gain account 7991. Only the duties, 10 and 2, post once per row. The header's rate
// of 1.95583 multiplies none of these amounts.
TEST_P(CustomsDeclarationPosting, TheGoodsMoveOnceUnderSeveralDutyRows) {
    tr::HeaderWriter h;
    h.SetSchDate("20.05.2013").SetNDek("VD-1").SetDocDate("20.05.2013").SetRate(1.95583);
    std::vector<testkit::ScreenRow> rows = {{1, h.TipRec(), h.Sud()}};
    for (const double duty : {10.0, 2.0}) {
        tr::GoodsWriter g;
        g.SetSmetkaPath(Path("401", {"15", "VD-1", "", "", ""}));
        g.SetSm304Path(Path("304", {"1", "100", "", "", ""})).SetGain("7991").SetLoss("6991");
        g.SetNFaktura("55").SetSuma(90).SetMito(duty).SetKol(4).SetStaraSuma(80);
        // Both goods rows carry identical goods data and differ in the duty alone, which is what
        // makes the second a repeat and not another movement.
        g.SetSkladSm("3049").SetSkladAn("9").SetNmat("100").SetBatch("0");
        rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, g.TipRec(), g.Sud()});
        // A row of kind 3 with no data follows each goods row; it is accepted and adds nothing to
        // the expected postings.
        rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, 3, std::string()});
    }
    std::string why;
    ASSERT_TRUE(Save(kTemporaryDeclarationNed, rows, &why)) << why;
    EXPECT_EQ(Postings(kTemporaryDeclarationNed),
              (std::vector<std::string>{
                  "Dt 304/1/100 Kt 3049/9/100/55 80.00 x4", "Dt 304/1/100 Kt 7991 10.00",
                  "Dt 304/1/100 Kt 401/15/VD-1 10.00", "Dt 304/1/100 Kt 401/15/VD-1 2.00"}));
}

// The header row is valid, so the refusal comes from the second row alone. The message has to name
// both the kind and the row number.
TEST_P(CustomsDeclarationPosting, ARowOfAnotherKindStoresNothing) {
    cr::HeaderWriter h;
    h.SetSchDate("20.05.2013").SetNDek("MD-2").SetDocDate("20.05.2013");
    std::string why;
    EXPECT_FALSE(Save(kCustomsDeclarationNed, {{1, h.TipRec(), h.Sud()}, {2, 7392, "x"}}, &why));
    EXPECT_EQ(why, "Недопустим тип запис 7392 на ред 2");
    // A count of 0 shows that the valid header was not left behind either. It expects the test
    // firm to start without documents of this kind.
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 736")
                  .AsLargeInt(),
              0);
}

// The TEST_P bodies above are only patterns; this line instantiates them for the fixture's modes.
PELVA_BOTH_MODES(CustomsDeclarationPosting);

} // namespace customs_declaration_posting_test
} // namespace purchases
