// The month's cost price by departments and calculation items on both roads: direct items, items
// by norms and by distribution base, sums of items, the stotinki kept when an item is spread, the
// month replaced only when asked, the asked year's turnovers; the standard times as norms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/posting/OffsettingDocument.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductCosts.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace production {
namespace product_costs_test {

using testkit::PostingSide;

// An account's analytic path has five levels. Those not given are "0", and the last two stay "0"
// for each caller.
std::vector<std::string> Path(const std::string& a1, const std::string& a2 = "0",
                              const std::string& a3 = "0") {
    return {a1, a2, a3, "0", "0"};
}

class ProductCostsRun : public testkit::FirmModes {
protected:
    // The setting names 611, the account that the items read as D611 and that the receipts are
    // credited from. Only P-10 and P-11 get a name here; a test that makes another product works
    // without one.
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
             " VALUES (6, 30, 311, 12, '611')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('P-10', 'Стол'),"
             " ('P-11', 'Маса')");
    }
    // Saves a document with a single debit and credit pair. The date matters, since the
    // calculation picks turnovers by year and month. A failed ASSERT ends this helper only, and
    // the test goes on.
    void Post(const PostingSide& dt, const PostingSide& kt, const std::string& date) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kOffsettingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument({{dt, kt}}, date)), sar1, sar2,
            &why))
            << why;
    }
    // Department 5 made P-10 40 and P-11 10 in March; direct costs 120.00 and 30.00 on item 1.
    void March2024(const std::string& date = "15.03.2024") {
        // The quantity made is read from the credit of 611 under 99, department and product: 40 of
        // P-10 and 10 of P-11. The amounts 400 and 100 are the value the goods were received at,
        // not the calculated cost.
        Post({"303", "400", Path("P-10")}, {"611", "400", Path("99", "5", "P-10"), "40"}, date);
        Post({"303", "100", Path("P-11")}, {"611", "100", Path("99", "5", "P-11"), "10"}, date);
        // A direct cost names item, department and product in its path, so it needs no spreading.
        // Per piece it gives 120 / 40 = 3.00 and 30 / 10 = 3.00.
        Post({"611", "120", Path("1", "5", "P-10")}, {"601", "120", Path("0")}, date);
        Post({"611", "30", Path("1", "5", "P-11")}, {"601", "30", Path("0")}, date);
    }
    // The arguments decide how the item is calculated: from names the turnover it is taken from,
    // sum lists the items it adds up, and base says what it is spread by. With perDepartment the
    // amount is read for each department and not for the firm.
    void Item(int id, const std::string& kind, const std::string& from, const std::string& sum,
              const std::string& base, bool perDepartment) {
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBKart.StatCalc (ID, Text, KodPol, SborOtStat, VzemaSeOt, RazpredBaza,"
            " SmZvena) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {id, "Статия " + std::to_string(id), kind, sum, from, base, perDepartment});
    }
    // The result is 0 when the month is calculated, 1 when it is already stored and replace was
    // not asked for, and -1 for a refusal explained in msg.
    int Run(int year, int month, bool replace, std::string& msg) {
        return Ws().Proxy().Prod_CalcCosts(year, month, replace, msg);
    }
    // "product item: Argument Obshto Edenica" of the stored lines of the month.
    std::vector<std::string> Lines(int year = 2024, int month = 3) {
        // The lines are sorted by item and then by product, so expected lists go item by item.
        // Argument is the norm or base quantity used for the spread and is 0 for direct and sum
        // items.
        std::vector<std::string> out;
        auto firm = Server().OpenFirm();
        auto q = firm->Db().Prepare("SELECT IzdelieID, StatID, Argument, Obshto, Edenica FROM"
                                    " DBProd.SebStC WHERE Godina = ?1 AND Mesec = ?2"
                                    " ORDER BY StatID, IzdelieID");
        q.Bind({year, month});
        while (q.Step())
            out.push_back(q.ColumnText(0) + " " + q.ColumnText(1) + ": " +
                          core::FormatFloat("0.##", q.ColumnDouble(2)) + " " +
                          core::FormatFloat("0.00", q.ColumnDouble(3)) + " " +
                          core::FormatFloat("0.00", q.ColumnDouble(4)));
        return out;
    }
};

TEST_P(ProductCostsRun, DirectNormsAndSumItemsOfMarch) {
    March2024();
    // This cost names item 2 and department 5 but no product, so it has to be spread over what the
    // department made.
    Post({"611", "360", Path("2", "5")}, {"601", "360", Path("0")}, "20.03.2024");
    Item(1, "0", "D611/1", "", "", false);
    Item(2, "15", "D611/2", "", "", true);
    // Item 3 has no turnover of its own and adds items 1 and 2: 120 + 240 = 360 for P-10 and 30 +
    // 120 = 150 for P-11.
    Item(3, "50", "", "1,2", "", false);
    // The norms are weighed by the quantity made: 40 × 2 = 80 and 10 × 4 = 40. Of the 360.00, P-10
    // takes 80 / 120, which is 240.00 or 6.00 each, and P-11 takes 120.00 or 12.00 each.
    Exec("INSERT INTO DBKart.NormRazh (IzdelieID, StatID, Stojn) VALUES ('P-10', 2, 2),"
         " ('P-11', 2, 4)");
    std::string msg;
    ASSERT_EQ(Run(2024, 3, false, msg), 0) << msg;
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"P-10 1: 0 120.00 3.00", "P-11 1: 0 30.00 3.00",
                                        "P-10 2: 2 240.00 6.00", "P-11 2: 4 120.00 12.00",
                                        "P-10 3: 0 360.00 9.00", "P-11 3: 0 150.00 15.00"}));
    EXPECT_EQ(Value("SELECT group_concat(IzdelieID || ' ' || Kol || ' ' || IzdelieText, ', ')"
                    " FROM (SELECT * FROM DBProd.Sebest WHERE Godina = 2024 AND Mesec = 3"
                    " ORDER BY IzdelieID)")
                  .AsString(),
              "P-10 40.0 Стол, P-11 10.0 Маса");
    // The department's whole amount for the item is stored as well, before it is divided among
    // products.
    EXPECT_DOUBLE_EQ(Number("SELECT Stojn FROM DBProd.Z WHERE Godina = 2024 AND Mesec = 3 AND"
                            " ZvenoID = '5' AND StatID = 2"),
                     360);
}

TEST_P(ProductCostsRun, ABaseOfQuantitiesAndASumItemListingALaterItem) {
    March2024();
    Post({"611", "100", Path("2", "5")}, {"601", "100", Path("0")}, "20.03.2024");
    Item(1, "0", "D611/1", "", "", false);
    // With the base KOL the quantities themselves are the weights: 100.00 over 40 and 10 gives
    // 80.00 and 20.00, so both products cost 2.00 each.
    Item(2, "20", "D611/2", "", "KOL", true);
    // Item 3 lists item 4, which is calculated after it. The sum takes in only what is ready by
    // then, so P-10 gets 80.00 from item 2 and not 80.00 + 120.00. The order of item numbers
    // therefore affects the result.
    Item(3, "50", "", "2,4", "", false);
    Item(4, "0", "D611/1", "", "", false);
    std::string msg;
    ASSERT_EQ(Run(2024, 3, false, msg), 0) << msg;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P-10 1: 0 120.00 3.00", "P-11 1: 0 30.00 3.00",
                                                 "P-10 2: 40 80.00 2.00", "P-11 2: 10 20.00 2.00",
                                                 "P-10 3: 0 80.00 2.00", "P-11 3: 0 20.00 2.00",
                                                 "P-10 4: 0 120.00 3.00", "P-11 4: 0 30.00 3.00"}));
}

TEST_P(ProductCostsRun, AFirmAmountSpreadOverDepartmentsByCoefficients) {
    March2024();
    // Department 7 comes in with 5 pieces of P-12, so there are two departments to divide the
    // firm's amount between.
    Post({"303", "10", Path("P-12")}, {"611", "10", Path("99", "7", "P-12"), "5"}, "15.03.2024");
    // The path stops at the item: the cost belongs to the firm as a whole.
    Post({"611", "100", Path("2")}, {"601", "100", Path("0")}, "20.03.2024");
    Item(2, "20", "D611/2", "", "KOL", false);
    // The amount is spread twice. Coefficients 1 and 2 split 100.00 into 33.33 for department 5
    // and 66.67 for department 7. Then 33.33 over 40 and 10 pieces gives 26.66 and 6.67, and P-12
    // takes the whole 66.67. The three lines still add up to 100.00.
    Exec("INSERT INTO DBKart.KoefRazpr (ZvenoID, StatID, Stojn) VALUES ('5', 2, 1), ('7', 2, 2)");
    std::string msg;
    ASSERT_EQ(Run(2024, 3, false, msg), 0) << msg;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P-10 2: 40 26.66 0.67", "P-11 2: 10 6.67 0.67",
                                                 "P-12 2: 5 66.67 13.33"}));
}

TEST_P(ProductCostsRun, RunningTheMonthAgainAsksAndReplacesIt) {
    March2024();
    Item(1, "0", "D611/1", "", "", false);
    std::string msg;
    ASSERT_EQ(Run(2024, 3, false, msg), 0) << msg;
    // A further cost arrives after the calculation, so a stored month and a recalculated one can
    // be told apart.
    Post({"611", "10", Path("1", "5", "P-10")}, {"601", "10", Path("0")}, "25.03.2024");
    // Without replace the run answers 1 and leaves the old lines, still 120.00. With replace, P-10
    // becomes 130.00, or 130 / 40 = 3.25 each.
    EXPECT_EQ(Run(2024, 3, false, msg), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P-10 1: 0 120.00 3.00", "P-11 1: 0 30.00 3.00"}));
    ASSERT_EQ(Run(2024, 3, true, msg), 0) << msg;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P-10 1: 0 130.00 3.25", "P-11 1: 0 30.00 3.00"}));
    // Two products remain, not four, so the earlier run's rows were removed and not added to.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBProd.Sebest"), 2);
}

TEST_P(ProductCostsRun, TheAskedYearsTurnoversAreRead) {
    March2024();
    March2024("15.03.2023");
    // The extra 50.00 makes March 2023 differ from March 2024: 120 + 50 = 170, or 4.25 each.
    // Reading the wrong year would give 3.00.
    Post({"611", "50", Path("1", "5", "P-10")}, {"601", "50", Path("0")}, "16.03.2023");
    Item(1, "0", "D611/1", "", "", false);
    std::string msg;
    ASSERT_EQ(Run(2023, 3, false, msg), 0) << msg;
    EXPECT_EQ(Lines(2023, 3),
              (std::vector<std::string>{"P-10 1: 0 170.00 4.25", "P-11 1: 0 30.00 3.00"}));
}

TEST_P(ProductCostsRun, RefusalsStoreNothing) {
    Item(1, "0", "D611/1", "", "", false);
    std::string msg;
    // With no receipts posted there is no quantity to divide by, so the run stops before any item.
    EXPECT_EQ(Run(2024, 3, false, msg), -1);
    EXPECT_EQ(msg, "Няма произведени изделия.");
    March2024();
    // Item 2 has a base to spread by but no turnover to take the amount from. Item 1 could be
    // calculated, yet the whole run is refused.
    Item(2, "20", "", "", "KOL", true);
    EXPECT_EQ(Run(2024, 3, false, msg), -1);
    EXPECT_EQ(msg, "За Статия на калкулация N 2не е посочена стойност за поле 'Взема се от' - "
                   "обработката не може да продължи...");
    // A month outside the calendar is refused too, although products and costs are now posted.
    EXPECT_EQ(Run(2024, 13, false, msg), -1);
    // The products, their cost lines and the department amounts are counted together, so a partly
    // written run would show.
    EXPECT_EQ(Number("SELECT (SELECT COUNT(*) FROM DBProd.Sebest) + (SELECT COUNT(*) FROM"
                     " DBProd.SebStC) + (SELECT COUNT(*) FROM DBProd.Z)"),
              0);
}

TEST_P(ProductCostsRun, StandardTimesBecomeNormsOfTheItem) {
    // P-10 has two recipes with different times, and the norm expected below is the 1.5 of recipe
    // 1, not the 9 of recipe 2. P-11 has a time of 0 and still gets a norm.
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Normovreme) VALUES"
         " ('P-10', '1', 1.5), ('P-11', '1', 0), ('P-10', '2', 9)");
    // Item 2 belongs to account 611 and item 3 to 612, which the last refusal relies on.
    Exec("INSERT INTO DBProd.SmStatCalc (Smetka, Stat_ID, Text) VALUES ('611', 2, 'Труд'),"
         " ('612', 3, 'Ремонт')");
    // P-13 has a norm but no recipe. It must come through each run untouched, which shows that the
    // norms are not cleared first.
    Exec("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie, Koef) VALUES"
         " ('611', 2, 'P-13', 7)");
    // Reads all the norms as one text sorted by product, so an added, lost or changed row breaks
    // the comparison.
    const auto norms = [this] {
        return Value("SELECT group_concat(Smetka || ' ' || StatCalc || ' ' || NIzdelie || ' ' ||"
                     " Koef, ', ') FROM (SELECT * FROM DBProd.NormiRN ORDER BY NIzdelie)")
            .AsString();
    };
    ASSERT_TRUE(Ws().Proxy().Go_PNVNR("611", "2"));
    EXPECT_EQ(norms(), "611 2 P-10 1.5, 611 2 P-11 0.0, 611 2 P-13 7.0");
    // A second run brings the changed time into the existing norm. A repeated row for P-10 would
    // show in the text, so the run can be made again at will.
    Exec("UPDATE DBProd.Recepti SET Rec_Normovreme = 2.25 WHERE IzdelieID = 'P-10'");
    ASSERT_TRUE(Ws().Proxy().Go_PNVNR("611", "2"));
    EXPECT_EQ(norms(), "611 2 P-10 2.25, 611 2 P-11 0.0, 611 2 P-13 7.0");
    // The item must be a number; "x" is refused, and the later comparison shows that it changed
    // nothing.
    EXPECT_FALSE(Ws().Proxy().Go_PNVNR("611", "x"));
    // An item of another account writes nothing.
    EXPECT_FALSE(Ws().Proxy().Go_PNVNR("611", "3"));
    EXPECT_EQ(norms(), "611 2 P-10 2.25, 611 2 P-11 0.0, 611 2 P-13 7.0");
}

TEST_P(ProductCostsRun, MonthlyDataCorrectReceiptsOfEveryFinishedGoodsAccountAndTheSales) {
    // Accounts 3031 and 702 are added to the chart because the postings below use them.
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('3031', 'Продукция 2'),"
         " ('702', 'Приходи от продажби')");
    std::string msg;
    // The finished goods accounts come from a setting that is not there yet, so the build stops
    // with a message that names it. The row inserted next holds two accounts separated by a comma,
    // and both must be handled.
    EXPECT_FALSE(Ws().Proxy().Prod_BuildMonthlyPostingData(2024, 3, msg));
    EXPECT_EQ(msg, "Не е посочена сметка за готова продукция (в (6-30)№311)");
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
         " VALUES (6, 30, 311, 15, '303,3031')");
    const std::string date = "15.03.2024";
    // Here the path of the finished goods account is 3 and then the product, and the debit carries
    // a quantity as well. That lets the receipts and the sale be followed per product.
    Post({"303", "400", Path("3", "P-10"), "40"}, {"611", "400", Path("99", "5", "P-10"), "40"},
         date);
    Post({"3031", "100", Path("3", "P-11"), "10"}, {"611", "100", Path("99", "5", "P-11"), "10"},
         date);
    // The costs differ from the received values of 400 and 100, which leaves something to correct:
    // 80 for P-10 and 50 for P-11.
    Post({"611", "480", Path("1", "5", "P-10")}, {"601", "480", Path("0")}, date);
    Post({"611", "150", Path("1", "5", "P-11")}, {"601", "150", Path("0")}, date);
    // The 20 pieces left the account at 10.00 each, while the corrected price is 12.00, so the
    // sale is short by 20 × 2.00 = 40.00.
    Post({"702", "200", Path("1")}, {"303", "200", Path("3", "P-10"), "20"}, "20.03.2024");
    // The item's own number is 50 while its turnover is read from 611/1, so the two numbers need
    // not agree.
    Item(50, "0", "D611/1", "", "", false);
    // The month is calculated before the build, so that the unit costs of 12.00 and 15.00 exist
    // when the receipts are compared with them. In the rows built, group 1 corrects the receipts
    // of each account and group 2 the sales, numbered from 1 within the group.
    ASSERT_EQ(Run(2024, 3, false, msg), 0) << msg;
    ASSERT_TRUE(Ws().Proxy().Prod_BuildMonthlyPostingData(2024, 3, msg)) << msg;
    // 40 × 12.00 − 400.00 and 10 × 15.00 − 100.00; the sale of 20 at (400 + 80) / 40 − 200.00.
    EXPECT_EQ(Value("SELECT group_concat(GroupInf || '.' || NStat || ' ' || SmDt || '/' ||"
                    " DtAn1 || '/' || DtAn2 || ' ' || SmKt || '/' || KtAn1 || '/' || KtAn2 || ' '"
                    " || printf('%.2f', SumDt) || ' ' || printf('%.2f', SumKt) || ' ' || KolDt ||"
                    " ' ' || TextGroup, ', ') FROM (SELECT * FROM DBSys.MesO WHERE Godina = 2024"
                    " AND Mesec = 3 AND NInf = '1333' ORDER BY GroupInf, NStat)")
                  .AsString(),
              "1.1 303/3/P-10 611/99/5 80.00 80.00 0.0 Допълв.съществ.стат.в dt303, "
              "1.2 3031/3/P-11 611/99/5 50.00 50.00 0.0 Допълв.съществ.стат.в dt303, "
              "2.1 702/1/0 303/3/P-10 40.00 40.00 0.0 Допълв.съществ.стат. в kt303");
    // Built again, the month's rows are replaced.
    ASSERT_TRUE(Ws().Proxy().Prod_BuildMonthlyPostingData(2024, 3, msg)) << msg;
    // Still three rows, not six, after the second build.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1333'"), 3);
}

TEST_P(ProductCostsRun, MonthlyDataArePostedOnceUntilTheDocumentIsReversed) {
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('702', 'Приходи')");
    // The two rows are written straight into the table, so posting is tested without a calculation
    // before it. One corrects a receipt by 80 and the other a sale by 40.
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, StopOp, SmDt, DtAn1,"
         " DtAn2, DtAn3, DtAn4, DtAn5, SumDt, SmKt, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, SumKt)"
         " VALUES (2024, 3, '1333', '1', 1, 'От себестойност', '303', '3', 'P-10', '0', '0', '0',"
         " 80, '611', '99', '5', 'P-10', '0', '0', 80), (2024, 3, '1333', '2', 1, 'Продажби',"
         " '702', '1', '0', '0', '0', '0', 40, '303', '3', 'P-10', '0', '0', '0', 40)");
    std::int64_t sar1 = 0, sar2 = 0;
    // April has no rows. On failure the first number carries the reason instead of an archive
    // number, and -1 is the answer when there is nothing to post.
    EXPECT_FALSE(Ws().Proxy().Osche_MonthInfo(2024, 4, "1333", "30.04.2024", sar1, sar2));
    EXPECT_EQ(sar1, -1);
    ASSERT_TRUE(Ws().Proxy().Osche_MonthInfo(2024, 3, "1333", "31.03.2024", sar1, sar2));
    // Each side of a posting is a stored row of its own, so two monthly rows give four. Sorting by
    // account and debit amount puts the credit of 303 (0.00/40.00) before its debit (80.00/0.00).
    const auto postings = [&](std::int64_t a1, std::int64_t a2) {
        return Value("SELECT group_concat(Smetka || '/' || An1 || '/' || An2 || ' ' ||"
                     " printf('%.2f', SumDt) || '/' || printf('%.2f', SumKt), ', ') FROM (SELECT *"
                     " FROM DbSysD.S_MST_D WHERE NED = 838 AND SAR1 = ?1 AND SAR2 = ?2 ORDER BY"
                     " Smetka, SumDt)",
                     {a1, a2})
            .AsString();
    };
    EXPECT_EQ(postings(sar1, sar2), "303/3/P-10 0.00/40.00, 303/3/P-10 80.00/0.00,"
                                    " 611/99/5 0.00/80.00, 702/1/0 40.00/0.00");
    // Both source rows carry the numbers of the document made from them. This mark is what stops a
    // second posting and what the reversal clears.
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DBSys.MesO WHERE PostSar1 = ?1 AND PostSar2 = ?2", {sar1, sar2})
            .AsInteger(),
        2);
    std::int64_t again1 = 0, again2 = 0;
    // The rows are there but already posted, which is answered with -2 and not with the -1 of an
    // empty month.
    EXPECT_FALSE(Ws().Proxy().Osche_MonthInfo(2024, 3, "1333", "31.03.2024", again1, again2));
    EXPECT_EQ(again1, -2);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 838"), 1);
    // Nor is the posted set rebuilt.
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
         " VALUES (6, 30, 311, 15, '303')");
    // The finished goods setting was added just above, so the build is not refused for lacking it
    // and gets as far as the check for posted rows.
    std::string msg;
    EXPECT_FALSE(Ws().Proxy().Prod_BuildMonthlyPostingData(2024, 3, msg));
    // The message names the document by both archive numbers, so the user can find what has to be
    // reversed first.
    EXPECT_EQ(msg, "Данните вече са осчетоводени с документ " + std::to_string(sar1) + "-" +
                       std::to_string(sar2) + "!");
    // The refused build must not have deleted the posted rows on its way.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1333'"), 2);
    // The reversal clears the mark: the rows post again.
    std::int64_t rev1 = 0, rev2 = 0;
    // The reversal is a document with its own numbers, returned in rev1 and rev2; sar1 and sar2 go
    // on naming the reversed one.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("31.03.2024", 838, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE PostSar1 <> 0"), 0);
    EXPECT_TRUE(Ws().Proxy().Osche_MonthInfo(2024, 3, "1333", "31.03.2024", again1, again2));
    // The two numbers are joined into one for the comparison, so 3 and 5 become 3000005. The new
    // posting must be another document, not the reversed one taken up again.
    EXPECT_NE(again1 * 1000000 + again2, sar1 * 1000000 + sar2);
}

PELVA_BOTH_MODES(ProductCostsRun);

// Calls the spreading function directly, with no server, so it runs once and not in both modes.
TEST(SpreadByBases, KeepsTheTotalOnTheLargestShare) {
    struct Case {
        double Total;
        std::vector<double> Bases, Shares;
    };
    // Three equal shares of 200 round to 66.67 and add up to 200.01, so one share gives up 0.01;
    // among equals it is the first. For -0.02 each share rounds to -0.01, and the first returns to
    // 0. A base of 0 gets nothing, and bases that add up to 0 give zeros instead of a division by
    // zero. With 3 and -1 the shares 0.015 and -0.005 round to 0.02 and -0.01, which already add
    // up to 0.01.
    const std::vector<Case> cases = {
        {200, {1, 1, 1}, {66.66, 66.67, 66.67}},
        {100, {40, 10}, {80, 20}},
        {-0.02, {1, 1, 1}, {0.0, -0.01, -0.01}},
        {10, {1, 0, 2}, {3.33, 0, 6.67}},
        {50, {0, 0}, {0, 0}},
        {0.01, {3, -1}, {0.02, -0.01}},
    };
    for (const auto& c : cases) {
        const auto got = SpreadByBases(c.Total, c.Bases, 2);
        // The sizes are asserted first, because the loop indexes the expected shares by the length
        // of the result.
        ASSERT_EQ(got.size(), c.Shares.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.Shares[i], 1e-9) << c.Total << " share " << i;
    }
}

} // namespace product_costs_test
} // namespace production
