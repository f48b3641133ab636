// The norms from the ledger (2/360/391, 392, 381), the additional-cost distribution (2/360/555)
// and the group transfer of balances (2/810/910) from their menu rows: the steps, the server's
// runs on both roads, the rows written and the messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/posting/OffsettingDocument.h"
#include "platform/ui/Keys.h"
#include "production/norms/LedgerNormRuns.h"
#include "production/norms/TDopRazhFrm.h"
#include "reporting/TFormAccount.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "testing/YearMonthAnswers.h"

namespace production {
namespace ledger_norms_test {

using testkit::PostingSide;

// Runs the month's norm calculations, the sharing of additional costs and the transfer of balances
// from their menu rows, then compares the rows they write and the messages they show. The base
// fixture posts documents, looks up a menu row and calls its registered procedure, and queues
// answers to the step dialogs; the derived fixtures add their own balances and settings. Answers
// must be queued in the order of the dialogs before a run starts, because the run asks for them
// until it ends. Queries fold the resulting rows into one string, so a missing, extra or reordered
// row shows up in a single comparison.
class LedgerNormRuns : public testkit::FirmModes {
protected:
    // The session stands in April 2024, the month most of the runs below are answered with.
    // Registration puts the runs' targets where StartFromMenu looks them up.
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        common::CurrentSession().WorkMonth = 4;
        RegisterLedgerNormRuns();
    }
    // The targets are registered globally, so they are removed by name before the base fixture is
    // taken down. A target newly added to the registration needs its name in this list too. The
    // progress window is closed in case a failed test left it open.
    void TearDown() override {
        for (const char* t : {"GroupExpenseCode61Values", "TransferWipToNorms",
                              "RunGroupDataTransfer", "RunNormsForMonth", "TDopRazhFrm"})
            features::UnregisterFeatureTarget(t);
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
    // Saves a document of one debit and one credit side through the server's ordinary saving path,
    // so the turnover the runs read comes from real postings. The document keys that come back are
    // not needed.
    void Post(const PostingSide& dt, const PostingSide& kt, const std::string& date) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            common::ConnectedServer(), ledger::kOffsettingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument({{dt, kt}}, date)), sar1, sar2,
            &why))
            << why;
    }
    // Follows the way of a menu click: find the row, gather its arguments, look up the procedure
    // by the row's target and call it. A missing row or target fails here, before any dialog
    // opens.
    void StartFromMenu(int menu1, int menu2, int menu3) {
        const features::FeatureRow* row =
            features::FeatureTable::Builtin().Find(menu1, menu2, menu3);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        // Only the row's integer arguments are handed over; other kinds are skipped.
        for (const auto& a : row->Args)
            if (a.kind == features::FeatureArg::Kind::Int)
                call.Args.emplace_back(static_cast<int>(a.Int));
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    // The code is captured by value, because the lambda runs when the dialog opens, long after
    // this method has returned.
    void AnswerCode(const std::string& code) {
        driver_.OnModal("TUniBoxForm", [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The account dialog: the account, its first level, OK.
    void AnswerAccount(const std::string& account, const std::string& an1) {
        driver_.OnModal("TFormAccount", [this, account, an1](ui::Form& f) {
            auto& d = static_cast<reporting::TFormAccount&>(f);
            driver_.SetText(d.Sm, account);
            // Leaving the account field lets the dialog take in the account before its first level
            // is typed.
            driver_.Focus(d.BitBtn1);
            if (!an1.empty())
                driver_.SetText(d.Zip1, an1);
            driver_.Click(d.BitBtn1);
        });
    }
    void Confirm() { driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1")); }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // All messages in the order shown, for runs that warn before they finish; LastMessage would
    // give only the closing one.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : driver_.Messages())
            out.push_back(m.Text);
        return out;
    }
    std::string Rows(const std::string& sql) { return Value(sql).AsString(); }
    // A 3712 line of the archive array: the account with its levels and the correspondent.
    void WipLine(const std::string& smetka, const std::string& an1, const std::string& an2,
                 const std::string& an3, const std::string& korSm, const std::string& korAn1,
                 double kolKt, int no) {
        // The line number serves as both No and SAR2, so lines made with different numbers stay
        // distinct documents. The year and month match the answers of the test.
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, KorSm, KorAn1, Godina, Mesec,"
             " \"No\", NED, DataSch, SAR1, SAR2, SARN, NStat, KolKt) VALUES ('" +
             smetka + "', '" + an1 + "', '" + an2 + "', '" + an3 + "', '" + korSm + "', '" +
             korAn1 + "', 2024, 4, " + std::to_string(no) + ", 3712, '2024-04-20', 1, " +
             std::to_string(no) + ", 1, 1, " + std::to_string(kolKt) + ")");
    }
};

TEST_P(LedgerNormRuns, TheMonthsDebitTurnoverByProductReplacesTheItemsValues) {
    Exec("INSERT INTO DBKart.StatCalc (ID, Text) VALUES (4, 'Общи разходи')");
    // The product stands on the third level, after cost code 61 and 5; unused levels hold "0".
    const auto path = [](const char* product) {
        return std::vector<std::string>{"61", "5", product, "0", "0"};
    };
    Post({"611", "80", path("P-10")}, {"601", "80", {"0", "0", "0", "0", "0"}}, "15.04.2024");
    // Posted in March, so P-11 has no turnover in the month asked for.
    Post({"611", "30", path("P-11")}, {"601", "30", {"0", "0", "0", "0", "0"}}, "15.03.2024");
    // Another cost code of the account is not part of the item.
    Post({"611", "9", {"62", "5", "P-10", "0", "0"}}, {"601", "9", {"0", "0", "0", "0", "0"}},
         "16.04.2024");
    // P-11 under item 4 has to disappear because the run replaces the whole item; its row under
    // item 5 has to stay.
    Exec("INSERT INTO DBKart.NormRazh (IzdelieID, StatID, Stojn) VALUES ('P-11', 4, 7),"
         " ('P-11', 5, 3)");
    // For the second run: the item 4 norm of another account, 612, goes as well, while the item 5
    // norm of 611 stays.
    Exec("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie, Koef) VALUES"
         " ('612', 4, 'P-20', 2), ('611', 5, 'P-20', 1)");
    // One full set of answers in dialog order. The dialogs use it up, so it is queued again for
    // the second run.
    const auto answer = [this] {
        testkit::AnswerYearAndMonth(driver_, "2024", "4");
        AnswerAccount("611", "61");
        AnswerCode("4");
        Confirm();
        Ok();
    };

    answer();
    StartFromMenu(2, 360, 391);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // Only the April posting of 80 under code 61 counts; the amounts of 30 and 9 are left out.
    EXPECT_EQ(Rows("SELECT group_concat(IzdelieID || ' ' || StatID || ' ' || Stojn, ', ') FROM"
                   " (SELECT * FROM DBKart.NormRazh ORDER BY StatID, IzdelieID)"),
              "P-10 4 80.0, P-11 5 3.0");
    // The progress window must be gone once the run has ended.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);

    // Kind 2: the item's norms of every account go, the account's products come.
    answer();
    StartFromMenu(2, 360, 392);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(Rows("SELECT group_concat(Smetka || ' ' || StatCalc || ' ' || NIzdelie || ' ' ||"
                   " Koef, ', ') FROM (SELECT * FROM DBProd.NormiRN ORDER BY StatCalc, Smetka)"),
              "611 4 P-10 80.0, 611 5 P-20 1.0");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(LedgerNormRuns, WorkInProgressQuantitiesBecomeNormsOfTheItem) {
    // The run asks for an account and a cost item by code; these rows supply 611 and 2 for its two
    // code dialogs.
    Exec("INSERT INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно производство')");
    Exec("INSERT INTO DBProd.SmStatCalc (Smetka, Stat_ID, Text) VALUES ('611', 2, 'Материали')");
    // The factors drive the results: 1.5 multiplies, 0 brings a warning, and P-14 is left out on
    // purpose to have a product without a catalogue row.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Koef) VALUES ('P-10', 'Стол', '1.5'),"
         " ('P-11', 'Маса', '1'), ('P-12', 'Шкаф', '0'), ('P-13', 'Рафт', '2')");
    // For P-10, 12 leave account 611 for the warehouse and 2 come back: (12 - 2) x 1.5 = 15. The
    // line of 4 further down, towards level 99, must not be subtracted.
    WipLine("611", "99", "5", "P-10", "303", "3", 12, 1);
    WipLine("303", "3", "P-10", "0", "611", "5", 2, 2);
    WipLine("611", "99", "5", "P-11", "303", "3", 3, 3);
    // More of P-11 comes back than left, 3 - 7 = -4, and the norm is written as 0, not as a
    // negative number.
    WipLine("303", "3", "P-11", "0", "611", "5", 7, 4);
    WipLine("611", "99", "5", "P-12", "303", "3", 4, 5);
    WipLine("611", "99", "5", "P-14", "303", "3", 1, 6);
    // Found only by the lines that entered the account: written with 0.
    WipLine("303", "3", "P-13", "0", "611", "5", 5, 7);
    // Level 1 "99" towards the account does not count.
    WipLine("303", "3", "P-10", "0", "611", "99", 4, 8);
    // Three older norms with different fates: P-13 is overwritten with 0, P-14 keeps 7 because it
    // has no catalogue row, and P-30 keeps 6 because no line mentions it.
    Exec("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie, Koef) VALUES"
         " ('611', 2, 'P-13', 9), ('611', 2, 'P-14', 7), ('611', 2, 'P-30', 6)");

    testkit::AnswerYearAndMonth(driver_, "2024", "4");
    AnswerCode("611");
    AnswerCode("2");
    Confirm();
    // Two warnings and the closing message each need an OK.
    for (int i = 0; i < 3; ++i)
        Ok();
    StartFromMenu(2, 360, 381);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Внимание: P-12 има коефицент 0!",
                                                        "Внимание: P-14 не фигурира в картотеката!",
                                                        "Обработката завърши успешно!"}));
    // P-12 shows 4.0: with a factor of 0 the quantity is taken unmultiplied. A missing Koef would
    // appear as a dash and not blank out the whole string.
    EXPECT_EQ(Rows("SELECT group_concat(NIzdelie || '=' || COALESCE(Koef, '-'), ' ') FROM"
                   " (SELECT * FROM DBProd.NormiRN WHERE Smetka = '611' AND StatCalc = 2 ORDER BY"
                   " NIzdelie)"),
              "P-10=15.0 P-11=0.0 P-12=4.0 P-13=0.0 P-14=7.0 P-30=6.0");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Warehouse 3 of 303 holding P-10, P-11 and P-12 (one of each, with norms 1 of cost kind 2)
// and P-13 sold out; the cost account 609 with the month's turnover or the balance.
class CostDistribution : public LedgerNormRuns {
protected:
    // Names 609 as the cost account and 303 as the products' account. Rzp 0 shares the month's
    // turnover, 1 the balance.
    void Settings(int rzp) {
        Exec("INSERT INTO DBSys.DopRazhSM (NRed, Smetka, Rzp) VALUES (1, '609', " +
             std::to_string(rzp) + ")");
        Exec("INSERT INTO DBSys.GPSmetki (NRed, Smetka) VALUES (1, '303')");
    }
    // Writes three things per product that have to agree: the February receipt, the quantity and
    // value balances, and the norm.
    void Stock() {
        int no = 1;
        for (const auto& [product, qty] : std::vector<std::pair<std::string, double>>{
                 {"P-10", 1}, {"P-11", 1}, {"P-12", 1}, {"P-13", 0}}) {
            Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED,"
                 " DataSch, SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('303', '3', '" +
                 product + "', 2024, 2, " + std::to_string(no) + ", 3712, '2024-02-10', 1, " +
                 std::to_string(no) + ", 1, 1, 1, 20)");
            ++no;
            // The March credit is 1 minus the wanted quantity: P-10 gets 0 and keeps its piece,
            // P-13 gets 1 and ends with nothing. The value table below follows the same rule with
            // 20 a piece.
            Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtM2, KtM3) VALUES"
                 " (2024, '303', '3', '" +
                 product + "', 1, " + std::to_string(1 - qty) + ")");
            Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2, KtM3) VALUES"
                 " (2024, '303', '3', '" +
                 product + "', 20, " + std::to_string(20 * (1 - qty)) + ")");
            Exec("INSERT INTO DBProd.RNormGP (VidRazh, StIzd, Norma) VALUES ('2', '" + product +
                 "', 1)");
        }
    }
    // month is a column name such as DtM5 or DtNach. Repeated calls for one product add to the
    // same row, so an opening balance and a turnover can be built up one after the other. Product
    // "0" stands for costs not tied to one product.
    void Cost(const std::string& izd, const std::string& month, double amount) {
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, " + month +
             ") VALUES (2024, '609', '2', '3', '" + izd + "', " + std::to_string(amount) +
             ") ON CONFLICT DO UPDATE SET " + month + " = " + month + " + excluded." + month);
    }
    // Leaves a set from a former run, recognisable by product P-99, under the number 5555 that the
    // distribution writes to.
    void Earlier(int month) {
        Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, DtAn1, DtAn2,"
             " SumDt, SmKt, KtAn1, KtAn2, KtAn3, SumKt) VALUES (2024, " +
             std::to_string(month) +
             ", '5555', '5', 2, '303', '3', 'P-99', 1, '609', '2', '3',"
             " '0', 1)");
    }
    // Queues a single OK, so it suits runs that show one message. A run with a warning before the
    // end queues its own answers.
    void Run(const char* month) {
        testkit::AnswerYearAndMonth(driver_, "2024", month);
        Ok();
        StartFromMenu(2, 360, 555);
    }
    // Amounts are printed with two decimals, so the comparison shows the rounding of each share.
    std::string Shares(int month) {
        return Rows("SELECT group_concat(NStat || ' ' || SmDt || '/' || DtAn1 || '/' || DtAn2 ||"
                    " ' ' || printf('%.2f', SumDt) || ' ' || SmKt || '/' || KtAn1 || '/' || KtAn2"
                    " || '/' || KtAn3, ', ') FROM (SELECT * FROM DBSys.MesO WHERE Godina = 2024"
                    " AND Mesec = " +
                    std::to_string(month) + " AND NInf = '5555' ORDER BY NStat)");
    }
};

TEST_P(CostDistribution, TheMonthsCostsAreSharedByNormAndQuantityWithTheTotalKept) {
    Settings(0);
    Stock();
    Cost("0", "DtM5", 50);
    Cost("P-10", "DtM5", 12);
    Cost("0", "DtM4", 100); // another month: not in the turnover of May
    Earlier(4);
    Earlier(5);
    Run("5");
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // 50 over three equal products is 16.67 each, which would give 50.01; one share is written as
    // 16.66 to keep the total. The 12 booked on P-10 goes to P-10 alone, and the old P-99 row is
    // gone.
    EXPECT_EQ(Shares(5), "2 303/3/P-10 16.66 609/2/3/0, 3 303/3/P-11 16.67 609/2/3/0,"
                         " 4 303/3/P-12 16.67 609/2/3/0, 5 303/3/P-10 12.00 609/2/3/P-10");
    EXPECT_EQ(Rows("SELECT GroupInf || ' ' || TextInf || ' / ' || TextGroup FROM DBSys.MesO"
                   " WHERE Godina = 2024 AND Mesec = 5 AND NStat = 2"),
              "5 Разпределян на ДР по ГП / Увеличаване стойността на изд-то");
    // The April set stays, since a run replaces only the month it was asked for.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE Mesec = 4 AND NInf = '5555'"), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostDistribution, TheBalanceModeTakesTheYearAndAMissingProductIsNamed) {
    Settings(1);
    Stock();
    Cost("0", "DtM4", 30);
    Cost("0", "DtNach", 60); // opening 60, April 30 → 90
    // P-13 has no stock left to carry its 5, so the run names it and writes no row for it.
    Cost("P-13", "DtM5", 5); // sold out: its cost stays
    testkit::AnswerYearAndMonth(driver_, "2024", "5");
    // Two OKs, one for the missing product and one for the end, which is why Run is not used here.
    Ok();
    Ok();
    StartFromMenu(2, 360, 555);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"В склад 3 не е намерен материал(стока) №P-13\r\n"
                                        "Разходите по тази позиция няма да бъдат променени!",
                                        "Обработката завърши успешно!"}));
    // The balance of 60 + 30 = 90 gives 30 to each of the three products in stock.
    EXPECT_EQ(Shares(5), "2 303/3/P-10 30.00 609/2/3/0, 3 303/3/P-11 30.00 609/2/3/0,"
                         " 4 303/3/P-12 30.00 609/2/3/0");
}

// Settings is not called, so the run finds no cost account. It must stop before it clears the
// month, and the old P-99 row proves that it did.
TEST_P(CostDistribution, WithoutACostAccountNothingChanges) {
    Stock();
    Cost("0", "DtM5", 50);
    Earlier(5);
    Run("5");
    EXPECT_EQ(driver_.LastMessage(), "В настройата на модула не е посочена сметка за ДР\r\n"
                                     "Настройте модула(4.550.551) и опитайте отново!!!");
    EXPECT_EQ(Shares(5), "2 303/3/P-99 1.00 609/2/3/0");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// 611 by three free codes: 1/5/P-10 in debit 70, 1/5/P-11 in credit 20 at the end of April,
// 2/5/P-10 of another first level.
class GroupTransfer : public LedgerNormRuns {
protected:
    void Balances() {
        // At the end of April P-10 stands at 100 - 30 = 70 in debit and P-11 at 20 in credit. The
        // 40 of May lies after the chosen month, and the row under first level 2 falls outside the
        // chosen 1.
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtM2, KtM3, DtM5)"
             " VALUES (2024, '611', '1', '5', 'P-10', 100, 30, 0, 40), (2024, '611', '1', '5',"
             " 'P-11', 0, 0, 20, 0), (2024, '611', '2', '5', 'P-10', 5, 0, 0, 0)");
    }
    // The steps from the kind on: kind (0-based), the amount when asked, the account, its first
    // level, the correspondent account, the confirmation and the closing message.
    void AnswerFromKind(int kind, const std::string& limit) {
        driver_.OnModal("TStojnKolForm", [this, kind](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), kind);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        // Only the third kind asks for an amount. Queuing this answer for another kind would leave
        // it pending and fail the closing check.
        if (kind == 2)
            driver_.OnModal("TFormNumber", [this, limit](ui::Form& f) {
                EXPECT_EQ(f.FindControl("TopL")->Caption(), "Филтър за сума ( 0 - без филтър )");
                driver_.SetText(*f.FindControl("NomT"), limit);
                driver_.Click(*f.FindControl("OkBtn"));
            });
        AnswerAccount("611", "1");
        driver_.OnModal("TFormAcc", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Acc"), "601");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        Confirm();
        Ok();
    }
    // Reads the April set stored under number 159, both sides of each entry and the amount with
    // its sign.
    std::string Moved() {
        return Rows("SELECT group_concat(NStat || ' ' || SmDt || '/' || DtAn1 || '/' || DtAn2 ||"
                    " '/' || DtAn3 || ' ' || printf('%.2f', SumDt) || ' ' || SmKt || '/' ||"
                    " KtAn1 || '/' || KtAn2 || '/' || KtAn3, ', ') FROM (SELECT * FROM DBSys.MesO"
                    " WHERE Godina = 2024 AND Mesec = 4 AND NInf = '159' ORDER BY NStat)");
    }
};

TEST_P(GroupTransfer, TheBalancesOfTheKindMoveUnderNumber159) {
    Balances();
    // "Назад" from the month returns to the year.
    testkit::AnswerYear(driver_, "2024");
    // After Back the year is asked once more, hence the full year and month answer that follows.
    driver_.OnModal("TFormMes", driver_.PressButton("BackBtn"));
    testkit::AnswerYearAndMonth(driver_, "2024", "4");
    AnswerFromKind(0, "");
    StartFromMenu(2, 810, 910);
    EXPECT_EQ(driver_.LastMessage(),
              "Обработката завърши успешно!\n\rДанните са в масива за мес. осч. под № 159");
    // Kind 0 takes the debit balances and clears them with a negative entry on the same side:
    // debit 611 with -70.
    EXPECT_EQ(Moved(), "1 611/1/5/P-10 -70.00 601/0/0/0");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);

    // Kind 3 closes every balance up to the limit and replaces the month's set.
    testkit::AnswerYearAndMonth(driver_, "2024", "4");
    AnswerFromKind(2, "50");
    StartFromMenu(2, 810, 910);
    // The limit of 50 excludes the 70 of P-10. The credit balance of 20 is closed by a positive
    // debit, and the row of the first run is gone.
    EXPECT_EQ(Moved(), "1 611/1/5/P-11 20.00 601/0/0/0");

    testkit::AnswerYearAndMonth(driver_, "2024", "4");
    AnswerFromKind(1, "");
    StartFromMenu(2, 810, 910);
    // Kind 1 mirrors kind 0 for credit balances: -20 with 611 on the credit side.
    EXPECT_EQ(Moved(), "1 601/0/0/0 -20.00 611/1/5/P-11");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Adds the stored layout variants to the base fixture, for tests of the window that keeps the
// accounts of the distribution.
class AdditionalCostSettings : public LedgerNormRuns {
protected:
    // The row must exist before a window is made, since the window already holds the variants
    // right after its creation.
    void SetUp() override {
        LedgerNormRuns::SetUp();
        Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 550, 551,"
             " 1, 'KOD/KOD;KOD/KOD/KOD')");
    }
    // Shows cost accounts with their mode, then product accounts, in the stored order. In SQL,
    // joining with NULL gives NULL, so the text is empty while either list has no rows.
    std::string Stored() {
        return Rows("SELECT (SELECT group_concat(Smetka || ':' || Rzp, ',') FROM (SELECT * FROM"
                    " DBSys.DopRazhSM ORDER BY NRed)) || ' ' || (SELECT group_concat(Smetka, ',')"
                    " FROM (SELECT * FROM DBSys.GPSmetki ORDER BY NRed))");
    }
};

TEST_P(AdditionalCostSettings, SaveReplacesBothListsAfterTheCostAccountsLayoutIsChecked) {
    auto f = ui::MakeForm<TDopRazhFrm>();
    EXPECT_EQ(f->Caption(), "551.Разпределяне на ДР по ГП");
    EXPECT_EQ(f->Varianti, "KOD/KOD;KOD/KOD/KOD");
    struct Refusal {
        const char *Cost, *Products, *Message;
    };
    // The cases go from empty input, where a lone space counts as empty, to accounts missing from
    // the chart. Account 303 exists, but as a cost account its levels fit none of the variants. In
    // the last case 303 is fine and 9999 is not, so each account in the list has to be checked.
    for (const Refusal& r :
         {Refusal{"", "303", "Посочете поне една сметка!"},
          Refusal{"611", " ", "Посочете поне една сметка!"},
          Refusal{"6999", "303", "Посочената сметка липсва в сметкоплана"},
          Refusal{"303", "303", "Посочената сметка не е настроена правилно!"},
          Refusal{"611", "303,9999", "Посочената сметка липсва в сметкоплана"}}) {
        driver_.SetText(f->RSM, r.Cost);
        driver_.SetText(f->GPSM, r.Products);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), r.Message) << r.Cost << " " << r.Products;
        // A refused save must leave the tables untouched, as the later cases rely on them being
        // empty.
        EXPECT_EQ(Stored(), "") << r.Cost;
    }
    // Spaces and trailing commas are dropped when saving, and the cleaned text is put back into
    // the fields.
    driver_.SetText(f->RSM, " 611, ");
    driver_.SetText(f->GPSM, "303, 302,");
    driver_.Select(f->VidRzp, 1);
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(f->RSM.Text(), "611");
    EXPECT_EQ(f->GPSM.Text(), "303,302");
    // The mode picked in VidRzp is stored beside the cost account, and the product accounts keep
    // the typed order, 303 before 302.
    EXPECT_EQ(Stored(), "611:1 303,302");

    // A new window shows what was stored; Alt+N stores the variants.
    auto g = ui::MakeForm<TDopRazhFrm>();
    EXPECT_EQ(g->RSM.Text(), "611");
    EXPECT_EQ(g->GPSM.Text(), "303,302");
    EXPECT_EQ(g->VidRzp.ItemIndex(), 1);
    driver_.OnModal("TInputForm", [this](ui::Form& b) {
        EXPECT_EQ(b.FindControl("Value")->Text(), "KOD/KOD;KOD/KOD/KOD");
        driver_.SetText(*b.FindControl("Value"), "SKL/MAT");
        driver_.Click(*b.FindControl("OKBtn"));
    });
    int key = 'N';
    // The key handler is called directly, so the answer to the input box has to be queued before
    // this point.
    g->RSMKeyDown(key, ui::ssAlt);
    // The new variants must reach both the open window and the settings row, as the two checks
    // show.
    EXPECT_EQ(g->Varianti, "SKL/MAT");
    EXPECT_EQ(Rows("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 550 AND Nomer = 551"
                   " AND VidNastr = 1"),
              "SKL/MAT");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A TEST_P belongs to the fixture it names, so each derived fixture needs its own line here, and
// the base fixture's tests are not repeated under it.
PELVA_BOTH_MODES(LedgerNormRuns);
PELVA_BOTH_MODES(CostDistribution);
PELVA_BOTH_MODES(GroupTransfer);
PELVA_BOTH_MODES(AdditionalCostSettings);

} // namespace ledger_norms_test
} // namespace production
