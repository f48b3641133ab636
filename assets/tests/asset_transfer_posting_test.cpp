// Document 717 as the server posts it in both modes: the postings from the old location to the
// new one, the register it changes, the refusals, the reversal that puts the asset back, and the
// entry's reversal refused while the transfer stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/AssetServiceEntryRowViews.h"
#include "assets/posting/AssetTransfer.h"
#include "assets/posting/AssetTransferRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace asset_transfer_posting_test {

namespace tr = transfer_rows;

struct Move {
    std::string InvN = "42", Number = "1", Zveno = "5", Mol = "9", Amort = "600";
    std::string Change = "False", NewBalance = "2041";
};

std::vector<testkit::ScreenRow> TransferRows(const Move& m) {
    tr::TransferWriter row;
    row.SetDataSch("20.05.2024").SetNDoc(m.Number).SetDataDoc("20.05.2024").SetInvN(m.InvN);
    row.SetIme("Преса").SetOldZveno("3").SetOldMol("7").SetPStoinText("4000");
    row.SetNabrAmortText(m.Amort).SetPRezervText("0").SetNewZveno(m.Zveno);
    row.SetNewZvenoName("Склад").SetNewMol(m.Mol).SetRezSmetka("2413").SetOldRezAn1("2041");
    row.SetOldRezAn2(m.InvN).SetBalSmetka("2041").SetOldBalAn1(m.InvN).SetOldBalAn2("3");
    row.SetOldBalAn3("7").SetAmSmetka("2414").SetOldAmAn1("2041").SetOldAmAn2(m.InvN);
    row.SetOldAmAn3("3").SetNewRezAn1("2041").SetNewRezAn2(m.InvN).SetNewBalAn1(m.InvN);
    row.SetNewBalAn2(m.Zveno).SetNewBalAn3(m.Mol);
    row.SetNewAmAn1(m.Change == "True" ? m.NewBalance : "2041").SetNewAmAn2(m.InvN);
    row.SetNewAmAn3(m.Zveno).SetNewMolName("Мария").SetBalChange(m.Change);
    row.SetNewBalSmetka(m.NewBalance);
    return {{1, row.TipRec(), row.Sud()}};
}

std::vector<testkit::ScreenRow> EntryRows() {
    service_rows::MovementWriter move(service_rows::kEntry);
    move.SetDataSch("10.04.2024").SetInvN("42").SetCardSmetka("2041").SetDanGrupa("4");
    move.SetZveno("3").SetMol("7").SetBroiText("1").SetBalSmetka("2041").SetBalAn1("42");
    move.SetKtSmetka("101").SetNDoc("1").SetDataDoc("10.04.2024").SetKodPrid("1");
    move.SetAmSmetka("2414").SetPStoinText("4000").SetPStoin2Text("4000");
    move.SetNabrAmortText("0").SetPRezervText("0").SetLikvidText("0").AddRest("1");
    return {{2, move.TipRec(), move.Sud()}};
}

class TransferPosting : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, RezSmetka) "
                        "VALUES ('42', 'Преса', '2041', '2414', '2413'), "
                        "('44', 'Кран', '2041', '2414', '2413');");
    }
    bool Save(int ned, const std::vector<testkit::ScreenRow>& rows, std::string* why) {
        sar1_ = sar2_ = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(rows), sar1_,
                                         sar2_, why);
    }
    bool Reverse(int ned, std::int64_t s1, std::int64_t s2, std::string* why) {
        std::int64_t r1 = 0, r2 = 0;
        try {
            return Ws().Proxy().MakeStorno("", ned, s1, s2, r1, r2);
        } catch (const std::exception& e) {
            *why = e.what();
            return false;
        }
    }
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
    std::string Place() {
        return Text("SELECT Zveno_ID || '/' || Mol_ID || '/' || Bal_smetka FROM DBKart.DA_Main "
                    "WHERE INV_N = '42'");
    }
    std::int64_t sar1_ = 0, sar2_ = 0;
};

TEST_P(TransferPosting, MovePostsFromTheOldPlaceToTheNewAndReversesInOrder) {
    std::string why;
    ASSERT_TRUE(Save(kServiceEntryNed, EntryRows(), &why)) << why;
    const std::int64_t e1 = sar1_, e2 = sar2_;
    ASSERT_TRUE(Save(kTransferNed, TransferRows(Move{}), &why)) << why;
    const std::int64_t m1 = sar1_, m2 = sar2_;
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), m1)),
              (std::vector<std::string>{"Dt 2041/42/5/9 Kt 2041/42/3/7 4000.00",
                                        "Dt 2414/2041/42/3 Kt 2414/2041/42/5 600.00"}));
    EXPECT_EQ(Place(), "5/9/2041");
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kTransferNed);
    ASSERT_EQ(rows.size(), 1u);
    const tr::TransferRow stored(rows[0]);
    EXPECT_EQ(stored.OldZveno() + stored.OldMol() + stored.NewZveno() + stored.NewMol() +
                  stored.BalChange(),
              "3759False");
    EXPECT_EQ(Text("SELECT Number FROM DBSys.DA_Prem"), "1");
    EXPECT_FALSE(Save(kTransferNed, TransferRows(Move{.Zveno = "6"}), &why));
    EXPECT_NE(why.find("Съществува документ с такъв номер!"), std::string::npos) << why;
    EXPECT_EQ(Place(), "5/9/2041");

    EXPECT_FALSE(Reverse(kServiceEntryNed, e1, e2, &why));
    EXPECT_NE(why.find(kLaterMovementsRefusal), std::string::npos) << why;
    ASSERT_TRUE(Reverse(kTransferNed, m1, m2, &why)) << why;
    EXPECT_EQ(Place(), "3/7/2041");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_Prem"), "0");
    ASSERT_TRUE(Reverse(kServiceEntryNed, e1, e2, &why)) << why;
}

TEST_P(TransferPosting, ANewBalanceAccountMovesTheValueToIt) {
    std::string why;
    ASSERT_TRUE(Save(kServiceEntryNed, EntryRows(), &why)) << why;
    ASSERT_TRUE(
        Save(kTransferNed,
             TransferRows(Move{
                 .Zveno = "3", .Mol = "7", .Amort = "0", .Change = "True", .NewBalance = "2042"}),
             &why))
        << why;
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1_)),
              (std::vector<std::string>{"Dt 2042/42/3/7 Kt 2041/42/3/7 4000.00"}));
    EXPECT_EQ(Place(), "3/7/2042");
    ASSERT_TRUE(Reverse(kTransferNed, sar1_, sar2_, &why)) << why;
    EXPECT_EQ(Place(), "3/7/2041");
}

TEST_P(TransferPosting, RefusalsWriteNothing) {
    std::string why;
    ASSERT_TRUE(Save(kServiceEntryNed, EntryRows(), &why)) << why;
    struct Case {
        Move M;
        std::string Why;
    } cases[] = {
        {Move{.Zveno = "3", .Mol = "7"}, "Новото местоположение съвпада със старото!"},
        {Move{.InvN = "44"}, "Инвентарен номер 44 не е въведен в експлоатация!"},
        {Move{.InvN = "99"}, "Инвентарен номер 99 не може да бъде намерен!"},
        {Move{.Mol = ""}, "Липсва \"МОЛ\"!"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Save(kTransferNed, TransferRows(c.M), &why)) << c.Why;
        EXPECT_NE(why.find(c.Why), std::string::npos) << why;
    }
    EXPECT_EQ(Place(), "3/7/2041");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_Prem"), "0");
}

PELVA_BOTH_MODES(TransferPosting);

} // namespace asset_transfer_posting_test
} // namespace assets
