// Document 715 as the server posts it in both modes: the postings of writing an asset off, the
// register it fills, the refusals of a second write-off and of an asset not in service, and the
// reversal that brings the asset back into service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/AssetWriteOff.h"
#include "assets/posting/AssetWriteOffRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace write_off_posting_test {

namespace wr = write_off_rows;

// The defaults describe a valid write-off of asset 41, so a test overrides only the field it is
// about. Reserve "0" and an empty Between stand for a write-off with neither a reserve transfer
// nor an intermediate account.
struct WriteOff {
    std::string InvN = "41", Number = "1", Reserve = "0", Between = "", Date = "30.06.2024";
};

// Builds the one row of the document. The three amounts agree with each other: 5000 less 1800 of
// depreciation leaves 3200.00. InvN is repeated as an analytic of the asset, depreciation and
// reserve accounts, so changing it moves all three keys together. Only the posting date follows
// w.Date; the document date stays fixed.
std::vector<testkit::ScreenRow> WriteOffRows(const WriteOff& w) {
    wr::WriteOffWriter row(wr::kWriteOff);
    row.SetDataSch(w.Date).SetNDoc(w.Number).SetDataDoc("30.06.2024").SetInvN(w.InvN);
    row.SetIme("Струг").SetZveno("Z1").SetMol("7").SetPStoinText("5000");
    row.SetNabrAmortText("1800").SetLikvidText("3200.00").SetOsnVid("1").SetOsnNomer("12");
    row.SetOsnData("30.06.2024").SetKodOtpis("2").SetKodOtpisName("Бракуване");
    row.SetOtpSmetka("6031").SetBalSmetka("2041").SetBalAn1(w.InvN);
    row.SetAmSmetka("2413").SetAmAn1("2041").SetAmAn2(w.InvN);
    row.SetRezSmetka("2413").SetRezAn1("2041").SetRezAn2(w.InvN).SetPRezervText(w.Reserve);
    if (w.Reserve != "0")
        row.SetPrehSmetka("101").SetPrehAn1("2");
    row.SetMSmetka(w.Between).SetBroiText("1");
    return {{1, row.TipRec(), row.Sud()}};
}

// Seeds two assets that differ in what matters to the refusals: 41 has a date and year of entering
// service, 43 has neither. Number 99 is left out on purpose, as the unknown asset.
class WriteOffPosting : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The levels given to the accounts match how the tests post them: 6031 has 0 and stands
        // alone, 6099 has 1 and is posted with one analytic, as 6099/41.
        server.FirmExec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, RezSmetka, "
                        "Data_PV, Godina_PV, PStoin) VALUES "
                        "('41', 'Струг', '2041', '2413', '2413', '2024-01-15', 2024, 5000), "
                        "('43', 'Фреза', '2041', '2413', '2413', NULL, NULL, NULL);"
                        "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
                        "('6031', 'Разходи за отписани активи', 0), ('6099', 'Междинна', 1);");
    }
    // The archive numbers are cleared before the call, so those of an earlier save can't be taken
    // for the result of this one.
    bool Save(const std::vector<testkit::ScreenRow>& rows, std::string* why = nullptr) {
        sar1_ = sar2_ = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), kWriteOffNed, testkit::DocumentStream(rows),
                                         sar1_, sar2_, why);
    }
    // An exception from the server becomes a false result with its text in why, which must
    // therefore not be null. The numbers of the reversing document, r1 and r2, are dropped.
    bool Reverse(int ned, std::int64_t s1, std::int64_t s2, std::string* why) {
        std::int64_t r1 = 0, r2 = 0;
        try {
            return Ws().Proxy().MakeStorno("", ned, s1, s2, r1, r2);
        } catch (const std::exception& e) {
            *why = e.what();
            return false;
        }
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    }
    // In SQL, joining texts with || gives NULL as soon as one part is NULL, and the whole answer
    // would then read "NULL". The queries wrap columns that may be empty in coalesce for this
    // reason.
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
    std::int64_t sar1_ = 0, sar2_ = 0;
};

TEST_P(WriteOffPosting, WriteOffPostsTheBalancesAndTakesTheAssetOutOfService) {
    std::string why;
    ASSERT_TRUE(Save(WriteOffRows(WriteOff{}), &why)) << why;
    // The asset account is credited with its full 5000 in two parts: 1800 against the accumulated
    // depreciation and the remaining 3200 as expense.
    EXPECT_EQ(Postings(sar1_), (std::vector<std::string>{"Dt 2413/2041/41 Kt 2041/41 1800.00",
                                                         "Dt 6031 Kt 2041/41 3200.00"}));
    // Going out of service sets the write-off date and code and empties Godina_PV, which shows
    // here as "-".
    EXPECT_EQ(Text("SELECT Data_OTP || ' ' || coalesce(Godina_PV, '-') || ' ' || Kod_Otpis FROM "
                   "DBKart.DA_Main WHERE INV_N = '41'"),
              "2024-06-30 - 2");
    // The comparison with sar1_ is done inside the query and yields 1 when the register row points
    // to the document just saved.
    EXPECT_EQ(Text("SELECT Number || ' ' || Year || ' ' || Month || ' ' || (ArhNo1 = " +
                   std::to_string(sar1_) + ") FROM DBSys.DA_Otp"),
              "1 2024 6 1");
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kWriteOffNed);
    ASSERT_EQ(rows.size(), 1u);
    const wr::WriteOffRow stored(rows[0]);
    EXPECT_EQ(stored.TipRec(), wr::kWriteOff);
    // The amounts come back as the texts that were sent: "5000" gains no decimals and "3200.00"
    // keeps its own.
    EXPECT_EQ(stored.PStoinText() + " " + stored.NabrAmortText() + " " + stored.LikvidText(),
              "5000 1800 3200.00");
    EXPECT_EQ(stored.PrehSmetka() + stored.PrehAn1() + stored.PrehAn5(), "");
}

TEST_P(WriteOffPosting, ReserveAndIntermediateAccountArePosted) {
    std::string why;
    ASSERT_TRUE(Save(WriteOffRows(WriteOff{.Reserve = "300", .Between = "6099/41"}), &why)) << why;
    // The 3200 passes through 6099/41, debited and then credited, so that account ends at zero and
    // the expense still lands on 6031. The reserve of 300 is a separate last posting.
    EXPECT_EQ(Postings(sar1_), (std::vector<std::string>{"Dt 2413/2041/41 Kt 2041/41 1800.00",
                                                         "Dt 6099/41 Kt 2041/41 3200.00",
                                                         "Dt 6031 Kt 6099/41 3200.00",
                                                         "Dt 2413/2041/41 Kt 101/2 300.00"}));
}

TEST_P(WriteOffPosting, RefusalsWriteNothing) {
    std::string why;
    // This save has to succeed first, because the refusal of the first case depends on 41 being
    // already written off.
    ASSERT_TRUE(Save(WriteOffRows(WriteOff{}), &why)) << why;
    struct Case {
        WriteOff W;
        std::string Why;
    } cases[] = {
        {WriteOff{.Number = "2"}, "Инвентарен номер 41 вече е отписан!"},
        {WriteOff{.InvN = "43", .Number = "3"}, "Инвентарен номер 43 не е въведен!"},
        {WriteOff{.InvN = "99", .Number = "4"}, "Инвентарен номер 99 не може да бъде намерен!"},
    };
    // The text in why is not cleared between rounds, but each expected message names another asset
    // (41, 43, 99), so a message left from the round before can't satisfy the check.
    for (const auto& c : cases) {
        EXPECT_FALSE(Save(WriteOffRows(c.W), &why)) << c.Why;
        EXPECT_NE(why.find(c.Why), std::string::npos) << why;
    }
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_Otp"), "1");
}

TEST_P(WriteOffPosting, AWriteOffBeforeTheAssetWasPutIntoServiceIsRefused) {
    std::string why;
    // Asset 41 entered service on 15.01.2024, five days after this posting date. The document date
    // is still 30.06.2024, so the refusal rests on the posting date.
    EXPECT_FALSE(Save(WriteOffRows(WriteOff{.Date = "10.01.2024"}), &why));
    EXPECT_NE(why.find("Датата на отписване е преди въвеждането в експлоатация на 41"),
              std::string::npos)
        << why;
    EXPECT_EQ(Text("SELECT coalesce(Data_OTP, '-') FROM DBKart.DA_Main WHERE INV_N = '41'"), "-");
}

TEST_P(WriteOffPosting, ReversalBringsTheAssetBackIntoService) {
    std::string why;
    ASSERT_TRUE(Save(WriteOffRows(WriteOff{}), &why)) << why;
    const std::int64_t s1 = sar1_, s2 = sar2_;
    ASSERT_TRUE(Reverse(kWriteOffNed, s1, s2, &why)) << why;
    // The reversal restores Godina_PV to 2024 as well as emptying the write-off date and code.
    EXPECT_EQ(Text("SELECT coalesce(Data_OTP, '-') || ' ' || Godina_PV || ' ' || "
                   "coalesce(Kod_Otpis, '-') FROM DBKart.DA_Main WHERE INV_N = '41'"),
              "- 2024 -");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_Otp"), "0");
    // Credits less debits of 2041/41 must cancel out. The sum is zero whether the reversal books
    // opposite entries or negative ones, so the check doesn't depend on the method.
    EXPECT_NEAR(Number("SELECT coalesce(sum(CASE WHEN KtSm = '2041' AND KtAn1 = '41' THEN SumKt "
                       "ELSE 0 END), 0) - coalesce(sum(CASE WHEN DtSm = '2041' AND DtAN1 = '41' "
                       "THEN SumDt ELSE 0 END), 0) FROM DbSysD.SYS_VS_D"),
                0.0, 1e-9);
    // Written off again after the reversal.
    ASSERT_TRUE(Save(WriteOffRows(WriteOff{.Number = "2"}), &why)) << why;
}

// TEST_P only defines the bodies; this line instantiates them for the modes.
PELVA_BOTH_MODES(WriteOffPosting);

} // namespace write_off_posting_test
} // namespace assets
