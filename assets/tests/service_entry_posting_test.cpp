// Document 713 as the server posts it in both modes: the postings of putting an asset into
// service, the register rows it fills, the increase of its value, the refusals of what a window
// could send wrong, and the reversals with their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/AssetServiceEntryRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace service_entry_posting_test {

namespace sr = service_rows;

// Builds the rows of document 713 by hand, saves them through the server's proxy and then reads
// the register tables and the postings back with SQL. A test describes its entry in an Entry,
// EntryRows or IncreaseRows turns it into numbered rows, and Save leaves the two archive numbers
// in the fixture, where Postings and Reverse take them from. As each save overwrites those
// numbers, a test that will reverse a document copies them first. The amounts are text, as in the
// rows, and the tests name members in braces, which C++ accepts only in the order they are
// declared here.
struct Entry {
    std::string Date = "10.04.2024", InvN = "31", Number = "1";
    std::string Value = "6000", Amort = "0", Reserve = "0", Flag = "1";
};

// Makes the three rows of one entry: 1 the depreciation plan, 2 the movement, 3 the opening
// values. The value, the depreciation and the reserve are written to both the movement and the
// opening row, so a changed Entry stays consistent between them.
std::vector<testkit::ScreenRow> EntryRows(const Entry& e) {
    sr::PlanWriter plan;
    // The plan covers six calendar years at 20 per cent each. The percentages are joined with
    // semicolons here, while the register keeps them joined with "@@", as the first test expects.
    plan.SetInvN(e.InvN).SetSrokText("6").SetDanni("20;20;20;20;20;20").SetMetod("1");
    sr::MovementWriter move(sr::kEntry);
    move.SetDataSch(e.Date).SetInvN(e.InvN).SetCardSmetka("2041").SetDanGrupa("4");
    move.SetZveno("Z1").SetZvenoName("Цех").SetMol("7").SetMolName("Иван").SetBroiText("1");
    move.SetBalSmetka("2041").SetBalAn1(e.InvN).SetBalAn2("Z1").SetBalAn3("7");
    move.SetKtSmetka("101").SetNDoc(e.Number).SetDataDoc(e.Date).SetKodPrid("1");
    move.SetAmSmetka("2414").SetRezSmetka("2414").SetAmAn1("2041").SetAmAn2(e.InvN);
    move.SetAmAn3("Z1");
    move.SetPStoinText(e.Value).SetPStoin2Text(e.Value).SetNabrAmortText(e.Amort);
    // AddRest takes no field name, so the order of the calls matters: the flag goes first, then
    // the threshold. Flag "1" gives postings and flag "0" fills the register without any; an
    // increase sends "2" in the same place.
    move.SetPRezervText(e.Reserve).SetLikvidText("0").AddRest(e.Flag).AddRest("700.00");
    sr::OpeningWriter opening;
    opening.SetInvN(e.InvN).SetDanGrupa("4").SetPStoinText(e.Value).SetNabrAmortText(e.Amort);
    opening.SetPRezervText(e.Reserve).SetLikvidText("0");
    return {{1, plan.TipRec(), plan.Sud()},
            {2, move.TipRec(), move.Sud()},
            {3, opening.TipRec(), opening.Sud()}};
}

// An increase is a single movement row that still carries number 2, the movement's place in a full
// entry. It has no plan or opening row because the asset already has both. The count is "0", since
// value is added but no further piece, and the text after the flag "2" ends up as the description
// of the addition.
std::vector<testkit::ScreenRow> IncreaseRows(const std::string& invN, const std::string& amount,
                                             const std::string& number) {
    sr::MovementWriter move(sr::kIncrease);
    move.SetDataSch("15.09.2025").SetInvN(invN).SetCardSmetka("2041").SetDanGrupa("4");
    move.SetZveno("Z1").SetMol("7").SetBroiText("0").SetBalSmetka("2041").SetBalAn1(invN);
    move.SetBalAn2("Z1").SetBalAn3("7").SetKtSmetka("101").SetNDoc(number);
    move.SetDataDoc("15.09.2025").SetKodPrid("12").SetAmSmetka("2414");
    move.SetPStoinText(amount).SetPStoin2Text(amount).SetNabrAmortText("0");
    move.SetPRezervText("0").SetLikvidText("0").AddRest("2").AddRest("Ремонт на двигателя");
    return {{2, move.TipRec(), move.Sud()}};
}

// Each test starts from cards that exist but are not in service, and checks the server's answer
// together with what it wrote.
class ServiceEntryPosting : public testkit::FirmModes {
protected:
    // Assets 31 and 32 get their accounts but no date or year of entry, which is the state of an
    // asset not yet in service. There is no card 99, and one test relies on that. Group 4 has the
    // rate of 15 from which the tax term is worked out.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, RezSmetka) "
                        "VALUES ('31', 'Струг', '2041', '2414', '2414'), "
                        "('32', 'Фреза', '2041', '2414', '2414');"
                        "INSERT INTO DBKart.DA_DanNormi (ID, Norma, Text_Text) VALUES "
                        "(4, 15, 'Машини');");
    }
    // Clears the archive numbers first, so a refused save can't leave those of the previous
    // document behind. A caller that doesn't need the refusal's text may leave out why.
    bool Save(const std::vector<testkit::ScreenRow>& rows, std::string* why = nullptr) {
        sar1_ = sar2_ = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), kServiceEntryNed,
                                         testkit::DocumentStream(rows), sar1_, sar2_, why);
    }
    // The reversal through the server; its refusal's text in why.
    bool Reverse(std::int64_t s1, std::int64_t s2, std::string* why) {
        // The archive numbers of the reversal itself are received because the call requires them,
        // and are then dropped. A refusal arrives as an exception; if the call merely returned
        // false, why would keep its earlier text.
        std::int64_t r1 = 0, r2 = 0;
        try {
            return Ws().Proxy().MakeStorno("", kServiceEntryNed, s1, s2, r1, r2);
        } catch (const std::exception& e) {
            *why = e.what();
            return false;
        }
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    }
    // Shows NULL as the word "NULL", so that an unset column can be told from an empty text. In
    // SQL one NULL operand makes a whole || chain NULL, so queries that expect unset columns wrap
    // each of them in coalesce.
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
    // The archive numbers of the last successful save, or zeros after a refused one.
    std::int64_t sar1_ = 0, sar2_ = 0;
};

TEST_P(ServiceEntryPosting, EntryPostsTheValueAndFillsTheRegister) {
    Entry e;
    e.Amort = "1000";
    std::string why;
    ASSERT_TRUE(Save(EntryRows(e), &why)) << why;
    // The full 6000 is debited to the asset's account, and the 1000 already depreciated comes back
    // as a second posting against the same account 101, which leaves a net credit of 5000 there.
    // The value itself is not reduced to 5000.
    EXPECT_EQ(Postings(sar1_), (std::vector<std::string>{"Dt 2041/31/Z1/7 Kt 101 6000.00",
                                                         "Dt 101 Kt 2414/2041/31/Z1 1000.00"}));
    // The amounts read "6000.0" because SQL joins a floating-point number to text with its decimal
    // part. A column selected alone goes through AsString and reads "6000", so the two forms in
    // these tests are not interchangeable.
    EXPECT_EQ(Text("SELECT Data_PV || ' ' || Godina_PV || ' ' || Zveno_ID || ' ' || Mol_ID || ' "
                   "' || Broi || ' ' || PStoin || ' ' || Nabr_Amort || ' ' || DanNormaID || ' ' "
                   "|| Kod_IZH FROM DBKart.DA_Main WHERE INV_N = '31'"),
              "2024-04-10 2024 Z1 7 1 6000.0 1000.0 4 1");
    EXPECT_EQ(Text("SELECT Srok || ' ' || Danni || ' ' || Metod FROM DBKart.DA_Amortiz WHERE "
                   "INV_N = '31'"),
              "6.0 20@@20@@20@@20@@20@@20 1");
    // The tax term from the group's 15 %: six whole years and the first partial one.
    EXPECT_EQ(Text("SELECT PStoin || ' ' || Amort || ' ' || Dan_Grupa || ' ' || Srok || ' ' || "
                   "RealDatePV FROM DBKart.DA_DanDanni WHERE INV_N = '31'"),
              "6000.0 1000.0 4 7.0 2024-04-10");
    // The comparison inside the query yields 1 when the row points to the document just saved, so
    // the last "1" of the expected text ties the numbering row to its archive number.
    EXPECT_EQ(Text("SELECT Number || ' ' || Year || ' ' || Month || ' ' || (ArhNo1 = " +
                   std::to_string(sar1_) + ") FROM DBSys.DA_PV"),
              "1 2024 4 1");
}

TEST_P(ServiceEntryPosting, TaxPlanOnlyEntryPostsNothingButFillsTheRegister) {
    // Only the flag differs from a normal entry, so the absence of postings can be put down to it
    // alone.
    Entry e;
    e.Flag = "0";
    ASSERT_TRUE(Save(EntryRows(e)));
    EXPECT_TRUE(Postings(sar1_).empty());
    EXPECT_EQ(Text("SELECT Godina_PV FROM DBKart.DA_Main WHERE INV_N = '31'"), "2024");
}

TEST_P(ServiceEntryPosting, WhatAWindowCouldSendWrongIsRefusedAndWritesNothing) {
    // This entry takes both asset 31 and document number 1, which the first two cases then run
    // into.
    ASSERT_TRUE(Save(EntryRows(Entry{})));
    // Each case breaks one rule only. The repeated asset has the free number 2, the repeated
    // number goes with the free asset 32, and the excessive depreciation is 7000 against a value
    // of 6000. A second error in a case could bring up another refusal and hide the one being
    // tested.
    struct Case {
        std::vector<testkit::ScreenRow> Rows;
        std::string Why;
    } cases[] = {
        {EntryRows(Entry{.Number = "2"}), "Инвентарен номер 31 е вече въведен!"},
        {EntryRows(Entry{.InvN = "32", .Number = "1"}), "Съществува документ с номер 1"},
        {EntryRows(Entry{.InvN = "99", .Number = "3"}),
         "Инвентарен номер 99 не може да бъде намерен!"},
        {EntryRows(Entry{.InvN = "32", .Number = "4", .Amort = "7000"}),
         "Стойностите за \"Отчетна стойност и \"Набрано изхабяване\" са невалидни!"},
        {IncreaseRows("32", "100", "5"), "Инвентарен номер 32 не е въведен в екпл.!"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(Save(c.Rows, &why)) << c.Why;
        // The text is searched for rather than compared whole, so anything the server puts around
        // it does not matter.
        EXPECT_NE(why.find(c.Why), std::string::npos) << why;
    }
    // Only the first entry is still registered. Asset 32, which three of the cases tried to use,
    // has no year of entry, so the refusals left nothing half written.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_PV"), "1");
    EXPECT_EQ(Text("SELECT Godina_PV FROM DBKart.DA_Main WHERE INV_N = '32'"), "NULL");
}

TEST_P(ServiceEntryPosting, IncreaseAddsToTheValueAndReversalsGoInOrder) {
    ASSERT_TRUE(Save(EntryRows(Entry{})));
    // Copied before the next Save, which overwrites both fields.
    const std::int64_t entry1 = sar1_, entry2 = sar2_;
    ASSERT_TRUE(Save(IncreaseRows("31", "1200", "2")));
    const std::int64_t inc1 = sar1_, inc2 = sar2_;
    EXPECT_EQ(Postings(inc1), (std::vector<std::string>{"Dt 2041/31/Z1/7 Kt 101 1200.00"}));
    EXPECT_EQ(Text("SELECT PStoin FROM DBKart.DA_Main WHERE INV_N = '31'"), "7200");
    // Additions are kept by year and month: one dated 15.09.2025 goes to the 2025 row, column M9.
    // The value in the main register grows at the same time, 6000 + 1200 = 7200.
    EXPECT_EQ(Text("SELECT M9 || ' ' || Dap_DSC FROM DBKart.DA_Dobavki WHERE Godina = 2025 AND "
                   "Inv_N = '31'"),
              "1200.0 Ремонт на двигателя");

    std::string why;
    // The increase rests on the entry, so the entry can't be reversed while the increase stands.
    // The year of entry is read afterwards to show that the refusal changed nothing.
    EXPECT_FALSE(Reverse(entry1, entry2, &why));
    EXPECT_NE(why.find(kLaterMovementsRefusal), std::string::npos) << why;
    EXPECT_EQ(Text("SELECT Godina_PV FROM DBKart.DA_Main WHERE INV_N = '31'"), "2024");

    ASSERT_TRUE(Reverse(inc1, inc2, &why)) << why;
    EXPECT_EQ(Text("SELECT PStoin FROM DBKart.DA_Main WHERE INV_N = '31'"), "6000");
    // The addition's row stays, with its month brought back to 0, and is not deleted.
    EXPECT_EQ(Text("SELECT M9 FROM DBKart.DA_Dobavki WHERE Godina = 2025 AND Inv_N = '31'"), "0");
    ASSERT_TRUE(Reverse(entry1, entry2, &why)) << why;
    // One dash for each of the three columns, which are NULL again as they were before the entry.
    EXPECT_EQ(Text("SELECT coalesce(Data_PV, '-') || coalesce(Godina_PV, '-') || "
                   "coalesce(PStoin, '-') FROM DBKart.DA_Main WHERE INV_N = '31'"),
              "---");
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.DA_Amortiz WHERE INV_N = '31'"), "0");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_PV"), "0");
    // The ledger holds the entry and its reversal: 2041 of the asset is back to nothing.
    EXPECT_NEAR(Number("SELECT coalesce(sum(CASE WHEN DtSm = '2041' AND DtAN1 = '31' THEN SumDt "
                       "ELSE 0 END), 0) - coalesce(sum(CASE WHEN KtSm = '2041' AND KtAn1 = '31' "
                       "THEN SumKt ELSE 0 END), 0) FROM DbSysD.SYS_VS_D"),
                0.0, 1e-9);
    // Put into service again after the reversal.
    ASSERT_TRUE(Save(EntryRows(Entry{.Number = "3"}), &why)) << why;
}

// Parameterised tests run only once their suite is instantiated, so without this line none of the
// above would run.
PELVA_BOTH_MODES(ServiceEntryPosting);

} // namespace service_entry_posting_test
} // namespace assets
