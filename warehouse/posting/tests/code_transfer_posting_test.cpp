// The transfer from code to code saved through the server in both modes: its postings (plain and
// red), its registers, the batch cards it makes, its reversal, and the refusals that store
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/SavedDocuments.h"
#include "warehouse/posting/CodeTransferPosting.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace code_transfer_posting_test {

namespace tr = transfer_rows;

// Transfer 21 of 15.03.2024: 5 of ABC.123 worth 10.00 on 302/1/ABC.123 into 4 of XYZ.123, a new
// batch of XYZ, on 302/1/XYZ.123.
tr::CodeToCodeWriter Row(std::int64_t kind = tr::kCodeToCode) {
    // The kind changes only the record type, so a plain and a red row carry the same fields. Each
    // call builds a fresh row, and the tests chain setters on it to vary one field at a time.
    tr::CodeToCodeWriter r(kind);
    r.SetDataSch("15.03.2024").SetNumDoc("21").SetDataDoc("15.03.2024");
    r.SetOtSklad("1").SetOtMat("ABC.123").SetKumMat("XYZ.123").SetOtKolText("5");
    r.SetSumaText("10").SetNalKolText("5").SetNalSumText("10");
    // The Dt fields name the incoming article and the Kt fields the received one, but a plain row
    // is posted the other way round: Dt 302/1/XYZ.123 Kt 302/1/ABC.123. Swapping them here to
    // match the posting would transfer the wrong way.
    r.SetSMDt("302").SetDtAn1("1").SetDtAn2("ABC.123");
    r.SetSmKt("302").SetKtAn1("1").SetKtAn2("XYZ.123");
    // The received quantity is 4 against 5 taken, so the two sides of the posting differ in
    // quantity but share the value 10.00. NewPart asks for a card of the received code to be made
    // if there is none.
    r.SetKumKolText("4").SetKumSklad("1").SetNewPart("True").SetDostID("15").SetDostPart("P7");
    r.SetEdCena("2.00");
    return r;
}

class CodeTransferPosting : public WarehousePostingTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        // XYZ is the base card from which the card of XYZ.123 is copied. XYZ.123 itself is left
        // out, so a test that finds it knows that the save made it.
        server.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('XYZ', 'Лист', 'Г1'), "
                        "('ABC.123', 'Рулон', 'Г2')");
    }
    bool Save(const std::vector<tr::CodeToCodeWriter>& rows, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        std::vector<testkit::ScreenRow> screen;
        // The size is read before the row is added, so numbering starts at 1. The refusals quote
        // these numbers, and an empty list gives a document without rows.
        for (const auto& r : rows)
            screen.push_back({static_cast<std::int64_t>(screen.size()) + 1, r.TipRec(), r.Sud()});
        return SaveRows(kCodeTransferNed, screen, sar1, sar2, why);
    }
    std::int64_t Stored() {
        // The cards are counted along with documents and registers because a row can also create a
        // card, and a refused save must not leave one behind.
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.Prem_Code) + (SELECT "
                     "count(*) FROM DBSys.MpreCode) + (SELECT count(*) FROM DBKart.Mat)");
    }
    // Stock of a batch on 302/1: debit minus credit turnovers, value and quantity.
    std::string Stock(const std::string& code) {
        const std::string where = " FROM DbSysD.S_AMS_D WHERE Smetka = '302' AND An1 = '1' AND "
                                  "An2 = '" +
                                  code + "'";
        const std::string kol = " FROM DbSysD.S_AMK_D WHERE Smetka = '302' AND An1 = '1' AND "
                                "An2 = '" +
                                code + "'";
        // COALESCE turns a batch without turnovers into 0.00/0 instead of a null. No opening stock
        // is entered, so a batch that is only taken from shows a negative balance.
        return core::FormatFloat("0.00",
                                 Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0)" + where)) +
               "/" +
               core::FormatFloat("0.###",
                                 Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0)" + kol));
    }
};

// The steps depend on each other: the reversal needs both keys of the first save, and the last
// refusal needs the number that the reversal leaves in the register.
TEST_P(CodeTransferPosting, ARowTurnsTheIncomingArticleIntoTheReceivedOne) {
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save({Row()}, sar1, sar2, &why)) << why;
    // x4/5 is the debit quantity and then the credit quantity: 4 received, 5 taken.
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 302/1/XYZ.123 Kt 302/1/ABC.123 10.00 x4/5"}));
    EXPECT_EQ(Stock("XYZ.123"), "10.00/4");
    EXPECT_EQ(Stock("ABC.123"), "-10.00/-5");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '21' AND NED = 304 AND "
                    "DataSch = '2024-03-15'"),
              1);
    // The batch card is a copy of its base with the supplier and the supplier's batch.
    EXPECT_EQ(Text("SELECT Text_Text || '|' || Gr || '|' || Dost || '|' || Partida FROM "
                   "DBKart.Mat WHERE Id = 'XYZ.123'"),
              "Лист|Г1|15|P7");
    const std::string arh = std::to_string(sar1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.Prem_Code WHERE NoIsk = '21' AND Year = 2024 AND "
                    "Month = 3 AND Data = '2024-03-15' AND ArhNo1 = " +
                    arh),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MpreCode WHERE NoIsk = '21' AND ArhNo1 = " + arh),
              1);

    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kCodeTransferNed, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Stock("XYZ.123"), "0.00/0");
    EXPECT_EQ(Stock("ABC.123"), "0.00/0");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.Prem_Code WHERE NoIsk = '21'"), 1);

    // The number stays used; a second save of it stores nothing.
    const auto before = Stored();
    // The count before this save is taken after the reversal, so records the reversal stored are
    // not held against the refused document.
    EXPECT_FALSE(Save({Row()}, sar1, sar2, &why));
    EXPECT_EQ(why, "Съществува документ с номер 21");
    EXPECT_EQ(Stored(), before);
}

// A red row books the incoming side as a red debit; an existing card of the received code is
// kept as it is.
TEST_P(CodeTransferPosting, ARedRowMovesOnTheDebitOnly) {
    // The text differs from that of the base card XYZ, so a card overwritten by a new copy would
    // show up below.
    Server().FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('XYZ.123', 'Свой')");
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(
        Save({Row(tr::kRedCodeToCode),
              Row(tr::kRedCodeToCode).SetKumMat("XYZ.9").SetKtAn2("XYZ.9").SetNewPart("False")},
             sar1, sar2, &why))
        << why;
    // Two red rows of 10 each give -20 on the debit of the incoming article.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3), 0) FROM DbSysD.S_AMS_D WHERE Smetka = '302' AND "
                     "An2 = 'ABC.123'"),
              -20);
    // There is no filter on the article here, so neither the incoming nor the received codes may
    // have a credit on 302.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE Smetka = '302'"), 0);
    EXPECT_EQ(Text("SELECT Text_Text FROM DBKart.Mat WHERE Id = 'XYZ.123'"), "Свой");
    // The base card XYZ exists, so a card could have been made; NewPart False is what prevents it.
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Mat WHERE Id = 'XYZ.9'"), 0);
}

TEST_P(CodeTransferPosting, RefusalsStoreNothingAndSayWhy) {
    // Each case builds its rows when it runs, and the whole message is compared. QQ.1 fails
    // because Prepare enters no card QQ to copy from.
    const struct {
        const char* what;
        std::function<std::vector<tr::CodeToCodeWriter>()> rows;
        std::string why;
    } cases[] = {
        {"no rows", [] { return std::vector<tr::CodeToCodeWriter>{}; }, "Документът няма редове"},
        {"no received account", [] { return std::vector<tr::CodeToCodeWriter>{Row().SetSmKt("")}; },
         "Липсва сметка на ред 1"},
        {"an unreadable quantity",
         [] {
             // The good row comes first, so the case also shows that an error in row 2 keeps row 1
             // from being stored.
             return std::vector<tr::CodeToCodeWriter>{Row(), Row().SetKumKolText("x")};
         },
         "Невалидно число \"x\" на ред 2, вид 3042, стойност KumKol"},
        {"a new batch without a base card",
         [] { return std::vector<tr::CodeToCodeWriter>{Row().SetKumMat("QQ.1")}; },
         "Code Creation ERROR! QQ.1 на ред 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is not zero at the start, since Prepare has already entered two cards.
        const auto before = Stored();
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.rows(), sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Stored(), before);
    }
}

PELVA_BOTH_MODES(CodeTransferPosting);

} // namespace code_transfer_posting_test
} // namespace warehouse
