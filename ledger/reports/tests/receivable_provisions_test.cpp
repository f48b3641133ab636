// The provisions on receivables: the server's calculation and its codes on both roads, the run
// window's calculation and articles written as the month's set of kind 1610, and the articles'
// rules (write-off parts, missing accounts, branch codes) on calculated rows.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "ledger/reports/debts/ProvisionArticles.h"
#include "ledger/reports/debts/TFProvizObrab.h"
#include "ledger/reports/debts/TFSprNachProv.h"
#include "platform/core/Format.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "reporting/TPreview_form.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ScopedSession.h"

namespace ledger {
namespace receivable_provisions_test {

// Setting 1 for 2012: 31-90 days group 1 at 10 % (code 11), 91-9999 group 2 at 50 % (code 12);
// account 411 (customer at level 1, document at 2) of kind 1. Invoice 1500 of customer 15 is due
// 01.03.2012 with 600.00 left of 1000.00 and carried 60.00 in group 1 at the end of May;
// invoice 1600 of customer 16 is 10 days late and not provisioned.
class Provisions : public testkit::FirmModes {
protected:
    // The turnover columns carry the month in their names: the invoice is charged in February
    // (DtM2) and part paid in April (KtM4), which leaves 600.00. The carried 60.00 sits on account
    // 491 under customer, document and code 11. That code is the AnNivo of group 1, and it is what
    // ties the amount to a group, so the codes here and in Proviz_GRP must agree.
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec(
            "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('491', 'Провизии');"
            "INSERT INTO DBSys.Proviz_1 (NastrNum, OtDate, DoDate, Text_text) VALUES"
            " (1, '2012-01-01', '2012-12-31', 'Провизии 2012');"
            "INSERT INTO DBSys.Proviz_2 (NastrNum, Grupa, OtDni, DoDni) VALUES (1, 1, 31, 90),"
            " (1, 2, 91, 9999);"
            "INSERT INTO DBSys.Proviz_GRP (Grupa, Text_text, Percent, AnNivo) VALUES"
            " (1, 'До 90 дни', 10, '11'), (2, 'Над 90 дни', 50, '12');"
            "INSERT INTO DBSys.Proviz_4 (Smetka, AnDost, AnDoc, Wid) VALUES ('411', 1, 2, 1);"
            "INSERT INTO DBSys.Proviz_3 (Wid, Text, NSm, NMSm, OtpSm, OtpMSm, OtpSign, OtpSm1,"
            " OtpMSm1, OtpSign1) VALUES (1, 'Основен', '609', '498', '609', '', -1, '709', '',"
            " 1);"
            "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент 15');"
            "INSERT INTO DBSys.F_PROD (NDoc, NCUST, OtData, SrokPL) VALUES"
            " ('1500', '15', '2012-02-15', '2012-03-01'), ('1600', '16', '2012-05-21',"
            " '2012-06-20');"
            "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM2, KtM4) VALUES"
            " (2012, '411', '15', '1500', 1000, 400), (2012, '411', '16', '1600', 0, 0);"
            "UPDATE DbSysD.S_AMS_D SET DtM5 = 100 WHERE An2 = '1600';"
            "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, KtM5) VALUES"
            " (2012, '491', '15', '1500', '11', 60);");
        // The account that holds the provisions. The opening balances above are filed under the
        // same number, so the two must change together.
        testkit::SetFirmSetting(s, 6, 67, 700, 0, "491");
    }

    // CalcProvizii from the workstation: the code, the rows and the supporting list.
    int Calc(int year, int month, std::unique_ptr<data::MemTable>& rows,
             std::unique_ptr<data::MemTable>& list) {
        std::unique_ptr<data::Stream> r, s;
        std::int64_t rs = 0, ri = 0, ss = 0, si = 0;
        // Each stream comes with its own pair of numbers, which must reach the loader of that same
        // stream below.
        const int code = common::ConnectedServer().CalcProvizii(year, month, r, rs, ri, s, ss, si);
        // On any other code the two tables are left as the caller passed them, so a test that
        // calls twice must look at the code before it reads the rows.
        if (code == 0) {
            EXPECT_TRUE(data::StreamToClientDataSet(r, rows, rs, ri, true));
            EXPECT_TRUE(data::StreamToClientDataSet(s, list, ss, si, true));
        }
        return code;
    }

    // Flattens the June 2012 set into one string, an article being number:debit>credit=sum text
    // with the account and three analytic levels on each side. An accrual of 240.00 reads
    // 2:498///>491/15/1500/12=240.0 and so on. Articles are joined by a bar in the order of their
    // numbers; other months and kinds are left out.
    std::string MesO() {
        return Value("SELECT group_concat(NStat || ':' || SmDt || '/' || DtAn1 || '/' || DtAn2 ||"
                     " '/' || DtAn3 || '>' || SmKt || '/' || KtAn1 || '/' || KtAn2 || '/' ||"
                     " KtAn3 || '=' || SumDt || ' ' || StopOp, '|') FROM (SELECT * FROM"
                     " DBSys.MesO WHERE NInf = '1610' AND Godina = 2012 AND Mesec = 6 ORDER BY"
                     " NStat)")
            .AsString();
    }

    // The window for June 2012, shown.
    std::unique_ptr<TFProvizObrab> Window(int year = 2012, int month = 6) {
        auto f = std::make_unique<TFProvizObrab>(nullptr);
        // The period is set before Show, so it is in place when the window opens.
        f->godina = year;
        f->mesec = month;
        f->Show();
        return f;
    }
};

TEST_P(Provisions, JuneGivesTheOverdueInvoiceItsGroupAndProvision) {
    std::unique_ptr<data::MemTable> rows, list;
    ASSERT_EQ(Calc(2012, 6, rows, list), 0);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName("NDost").AsString() + "/" + rows->FieldByName("NDoc").AsString(),
              "15/1500");
    // Counted from the due date to the last day of the month: 30 days to the end of March, then
    // 30, 31 and 30 more make 121. That falls in 91-9999, hence group 2.
    EXPECT_EQ(rows->FieldByName("Zakasn").AsInteger(), 121);
    EXPECT_EQ(rows->FieldByName("Grupa").AsInteger(), 2);
    // The group the document was in before, found from code 11 on account 491. It differs from the
    // new group, and this is what later brings about the move between codes.
    EXPECT_EQ(rows->FieldByName("OtGrupa").AsInteger(), 1);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Percent").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Suma").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Plateno").AsFloat(), 400);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Ostatak").AsFloat(), 600);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Provizia").AsFloat(), 300);
    EXPECT_DOUBLE_EQ(rows->FieldByName("PredhProv").AsFloat(), 60);
    EXPECT_EQ(rows->FieldByName("CustName").AsString(), "Клиент 15");
    EXPECT_EQ(rows->FieldByName("Smetka").AsString(), "411");
    ASSERT_EQ(list->RecordCount(), 1);
    list->First();
    EXPECT_EQ(list->FieldByName("Smetka").AsString() + "/" + list->FieldByName("An1").AsString() +
                  "/" + list->FieldByName("An2").AsString(),
              "491/15/1500");
    // The supporting list shows the turnover behind the carried amount, taken from the provisions
    // account and not from the receivable.
    EXPECT_DOUBLE_EQ(list->FieldByName("KtM2").AsFloat(), 60);

    // In May the invoice was 91 days late (01.03 to 31.05): group 2 already.
    ASSERT_EQ(Calc(2012, 5, rows, list), 0);
    rows->First();
    // 91 is the lowest day of group 2; one day less would leave the invoice in group 1.
    EXPECT_EQ(rows->FieldByName("Zakasn").AsInteger(), 91);
    // The 60.00 was posted in May itself, so it counts as carried in June but not yet in May.
    EXPECT_DOUBLE_EQ(rows->FieldByName("PredhProv").AsFloat(), 0);
}

// The steps build on each other: every change to the tables stays for the calls after it, so their
// order matters.
TEST_P(Provisions, MissingSettingsGiveTheirCodesAndNoRows) {
    std::unique_ptr<data::MemTable> rows, list;
    // The one setting ends on 31.12.2012, so no setting covers June 2013.
    EXPECT_EQ(Calc(2013, 6, rows, list), -10);
    EXPECT_EQ(Calc(2012, 13, rows, list), -5);
    Exec("INSERT INTO DBSys.Proviz_1 (NastrNum, OtDate, DoDate, Text_text) VALUES (2,"
         " '2013-01-01', '2013-12-31', 'Без групи')");
    // The new setting covers the period but has no ranges in Proviz_2, so the code moves on from
    // -10 to -20.
    EXPECT_EQ(Calc(2013, 6, rows, list), -20);
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 67 AND Nomer = 700");
    // 2012 still has its setting and its ranges; the missing provisions account alone gives this
    // code.
    EXPECT_EQ(Calc(2012, 6, rows, list), -30);
}

// Follows one document from calculation to articles. The invoice went from group 1 with 60.00 to
// group 2 with 300.00, so the old amount is first moved from code 11 to code 12, and then the
// missing 240.00 is accrued. The buttons are checked along the way, because each step opens the
// next one.
TEST_P(Provisions, TheRunWritesTheGroupMoveAndTheAccrualAsTheMonthsSet) {
    auto f = Window();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The driver's count runs on through the test, so the beep is checked against the value taken
    // here.
    const int beeps = driver_.Beeps();
    f->BtnCalcClick();
    EXPECT_EQ(driver_.LastMessage(), "Изчисляването завърши!");
    EXPECT_EQ(driver_.Beeps(), beeps + 1);
    ASSERT_EQ(f->TapCDS.RecordCount(), 1);
    // The provision now less the one carried: 300.00 - 60.00 = 240.00.
    EXPECT_DOUBLE_EQ(f->TapCDS.FieldByName("Razlika").AsFloat(), 240);
    EXPECT_EQ(f->TapCDS.FieldByName("Wid").AsInteger(), 1);
    EXPECT_TRUE(f->BtnGenStatii.Enabled());
    EXPECT_TRUE(f->BtnSpraw.Enabled());
    // The report of the articles stays closed until they have been generated; the calculation
    // opens just the other two buttons.
    EXPECT_FALSE(f->BtnSprStatii.Enabled());

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->BtnGenStatiiClick();
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
    EXPECT_TRUE(f->BtnSprStatii.Enabled());
    // Article 1 debits and credits the same account 491 under two codes, which leaves its balance
    // as it was. Articles 2 and 3 carry the accrual through the intermediate account 498: it is
    // debited with 240.00 against 491, then credited with 240.00 against the expense account 609,
    // so it ends at zero.
    const std::string set = "1:491/15/1500/11>491/15/1500/12=60.0 преместване от група 1 в група 2|"
                            "2:498///>491/15/1500/12=240.0 доначисляване на провизия|"
                            "3:609///>498///=240.0 доначисляване на провизия";
    EXPECT_EQ(MesO(), set);
    EXPECT_EQ(Value("SELECT TextInf || '|' || TextGroup || '|' || GroupInf FROM DBSys.MesO WHERE"
                    " NInf = '1610' AND NStat = 1")
                  .AsString(),
              "Провизиране: 6/2012|1|0");

    // The report of the monthly records is production's; until it is there, it says so.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->BtnSprStatiiClick();
    EXPECT_EQ(driver_.LastMessage(), "Справката за месечните данни все още не е изградена.");

    // A second generation asks first; a No writes nothing.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    // This question comes in another window than the messages do. The set is compared whole
    // afterwards, so neither a second copy nor a renumbering would pass.
    f->BtnGenStatiiClick();
    EXPECT_EQ(MesO(), set);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(Provisions, WithoutGroupsForThePeriodNothingCanBeGeneratedOrPrinted) {
    // Setting 1 itself stays; without its ranges the server's calculation has its code -20 case.
    Exec("DELETE FROM DBSys.Proviz_2");
    auto f = Window();
    // Two answers are needed because the closing message comes even when the calculation brought
    // no rows.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->BtnCalcClick();
    // Stops the test before the index below: size() is unsigned, and size() - 2 would wrap round
    // on a shorter list.
    ASSERT_GE(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[driver_.Messages().size() - 2].Text,
              "Няма настроени групи за този период!");
    EXPECT_EQ(driver_.LastMessage(), "Изчисляването завърши!");
    // The buttons follow the dataset, which was never opened here, so there are no rows for them
    // to work on.
    EXPECT_FALSE(f->TapCDS.Active());
    EXPECT_FALSE(f->BtnGenStatii.Enabled());
    EXPECT_FALSE(f->BtnSpraw.Enabled());
}

TEST_P(Provisions, AKindWithoutAnAccrualAccountSkipsTheRowAndSaysSo) {
    // NSm is the account debited by the last accrual article, 609 in the prepared data.
    Exec("UPDATE DBSys.Proviz_3 SET NSm = ''");
    auto f = Window();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->BtnCalcClick();
    // One answer for the warning about row 1 and one for the closing message with the count of
    // skipped rows.
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->BtnGenStatiiClick();
    ASSERT_GE(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[driver_.Messages().size() - 2].Text,
              "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nВ ред №1\r\nЛипсва сметка  по "
              "дебита!");
    EXPECT_EQ(driver_.LastMessage(), "Генерирането завърши с пропуснати редове: 1");
    // The group move still stands; the accrual is not written with an empty account.
    EXPECT_EQ(MesO(), "1:491/15/1500/11>491/15/1500/12=60.0 преместване от група 1 в група 2");
}

TEST_P(Provisions, ThePrintListsTheRowsByGroupWithTheirTotals) {
    // The printed amounts follow the session's mask, so it is fixed here to make strings such as
    // 600.00 predictable. The percent does not follow it and prints as 50.000.
    common::CurrentSession().AmountMask = "0.00";
    // The preview has to be installed before a print, so that the report opens the window answered
    // below.
    reporting::InstallPreviewWindow();
    auto f = Window();
    // Without rows there is nothing to print.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The first print is asked for before any calculation, while the window has no rows.
    f->BtnSprawClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->BtnCalcClick();
    std::string caption;
    std::vector<std::string> items;
    // The pages are read while the preview is open, and the results are kept in locals to be
    // compared once the print has returned.
    driver_.OnModal("Preview_form", [&](ui::Form& form) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(form);
        caption = form.Caption();
        if (p.QR && p.QR->Prepared()) {
            const auto pages = p.QR->Prepared();
            // The names are the outer loop, so the texts are listed by field and not by their
            // place on the page. The order of this list has to match the expected one below.
            for (const char* name : {"GrupaL", "KlientL", "OstatakL", "SrokL", "ZakasnL",
                                     "PercentL", "PredhL", "ProvL", "SProvizia", "LZaPeriod"})
                for (int page = 0; page < pages->PageCount(); ++page)
                    for (const auto* item : pages->FindItems(page, name))
                        items.push_back(std::string(name) + "=" + item->Text);
        }
        // The print call waits for the preview to close, so the answer has to end with this key.
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    f->BtnSprawClick();
    EXPECT_EQ(caption, "Изчисляване на провизии за 6.2012г.");
    EXPECT_EQ(items, (std::vector<std::string>{
                         "GrupaL=2 - Над 90 дни", "KlientL=Клиент 15", "OstatakL=600.00",
                         "SrokL=01.03.2012 г.", "ZakasnL=121", "PercentL=50.000", "PredhL=60.00",
                         "ProvL=300.00", "SProvizia=300.00", "LZaPeriod=за 6.2012г."}));
    // The window's rows stay as they were.
    EXPECT_EQ(f->TapCDS.RecordCount(), 1);
}

// Three documents in two groups: each line once, in the order of group, customer and document,
// with the totals of its group.
TEST_P(Provisions, ThePrintShowsEachRowOnceUnderItsGroup) {
    common::CurrentSession().AmountMask = "0.00";
    // The table is built by hand, without server or window. AppendRecord takes its values in the
    // order in which the fields are defined here.
    data::MemTable rows;
    for (const char* f : {"NDost", "NDoc", "CustName"})
        rows.AddFieldDef(f, data::FieldType::String, 20);
    rows.AddFieldDef("Grupa", data::FieldType::Integer);
    rows.AddFieldDef("Provizia", data::FieldType::Float);
    rows.CreateDataSet();
    // Appended out of order on purpose: group 2 comes before group 1, and customer 16 before 15.
    // The printed order 1500, 1501, 1600 therefore has to come from the layout's own sorting.
    rows.AppendRecord({"16", "1600", "Клиент 16", 2, 50.0});
    rows.AppendRecord({"15", "1500", "Клиент 15", 1, 10.0});
    rows.AppendRecord({"15", "1501", "Клиент 15", 2, 30.0});
    auto layout = ui::MakeForm<TFSprNachProv>();
    // The names are given by group number and print in the group headings, as in 1 - До 90 дни.
    layout->SetRows(rows, {{1, "До 90 дни"}, {2, "Над 90 дни"}}, "за 6.2012г.");
    std::vector<std::string> items;
    reporting::InstallPreviewWindow();
    // Each run empties the list and queues its own answer, as an answer serves one window. The
    // list therefore holds the texts of the last preview alone.
    const auto preview = [&] {
        items.clear();
        driver_.OnModal("Preview_form", [&](ui::Form& form) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(form);
            if (p.QR && p.QR->Prepared()) {
                const auto pages = p.QR->Prepared();
                for (int page = 0; page < pages->PageCount(); ++page)
                    for (const report::PageItem& item : pages->Page(page)->Items)
                        for (const char* name :
                             {"GrupaL", "RowNo", "NDocL", "F1Provizia", "SProvizia"})
                            if (item.Name == name)
                                items.push_back(std::string(name) + "=" + item.Text);
            }
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
        layout->QuickRep1.Preview();
    };
    // Row numbers run on through the groups rather than starting again at 1. Group 2 adds up to
    // 30.00 + 50.00 = 80.00, and the report total is 10.00 + 80.00 = 90.00.
    const std::vector<std::string> once = {"GrupaL=1 - До 90 дни",
                                           "RowNo=1",
                                           "NDocL=1500",
                                           "F1Provizia=10.00",
                                           "GrupaL=2 - Над 90 дни",
                                           "RowNo=2",
                                           "NDocL=1501",
                                           "RowNo=3",
                                           "NDocL=1600",
                                           "F1Provizia=80.00",
                                           "SProvizia=90.00"};
    preview();
    EXPECT_EQ(items, once);
    // Laid out again (a print or an export from the preview): the same lines and totals.
    preview();
    // Totals carried over from the first pass would show here, with 180.00 in place of 90.00 at
    // the end.
    EXPECT_EQ(items, once);

    // Over several pages each line still prints once, numbered on.
    for (int i = 0; i < 60; ++i)
        rows.AppendRecord({"17", std::to_string(1700 + i), "Клиент 17", 2, 1.0});
    // The rows are handed over again after the table has grown; the group names and the period
    // line stay the same.
    layout->SetRows(rows, {{1, "До 90 дни"}, {2, "Над 90 дни"}}, "за 6.2012г.");
    preview();
    std::vector<std::string> numbers, expected;
    for (const std::string& item : items)
        if (item.starts_with("RowNo="))
            numbers.push_back(item.substr(6));
    // The 3 first rows and the 60 added ones make 63. A line repeated or lost at a page break
    // would put the numbers out of step.
    for (int n = 1; n <= 63; ++n)
        expected.push_back(std::to_string(n));
    EXPECT_EQ(numbers, expected);
    // 90.00 from the first three rows and 60 times 1.00 from the added ones. The report total is
    // also the last text printed.
    EXPECT_EQ(items.back(), "SProvizia=150.00");
}

PELVA_BOTH_MODES(Provisions);

// The articles of calculated rows, without a server.
class ProvisionArticleRules : public ::testing::Test {
protected:
    // One setup for all the rules: group 1 has code 11, group 2 has code 12, and account 411 leads
    // to kind 1, whose accounts the articles use. A test changes just the part it is about.
    ProvisionArticleRules() {
        session_.AmountMask = "0.00";
        setup_.Account = "491";
        setup_.AmountMask = "0.00";
        setup_.GroupCodes = {{1, "11"}, {2, "12"}};
        setup_.AccountKinds = {{"411", 1}};
        ProvisionPostingKind k;
        k.NSm = "609";
        k.NMSm = "498";
        k.OtpSm = "609";
        // The sign decides how a write-off is written. With -1 the accounts keep the sides of an
        // accrual and the sum turns negative: debit 609, credit 491, -30. With 1, as for 709
        // below, the sides change over and the sum stays positive: debit 491, credit 709, 30.
        k.OtpSign = -1;
        k.OtpSm1 = "709";
        k.OtpSign1 = 1;
        setup_.Kinds = {{1, k}};
    }
    // Much like the string of the window tests, but with four analytic levels on each side, the
    // fourth being the branch. The sums come from FloatToStr, so they read 30 or 12.5 without
    // padding zeros.
    static std::string Lines(const ProvisionArticles& a) {
        std::string out;
        for (const MonthPostingRecord& r : a.Records)
            out += (out.empty() ? "" : "|") + std::to_string(r.NStat) + ":" + r.SmDt + "/" +
                   r.DtAn[0] + "/" + r.DtAn[1] + "/" + r.DtAn[2] + "/" + r.DtAn[3] + ">" + r.SmKt +
                   "/" + r.KtAn[0] + "/" + r.KtAn[1] + "/" + r.KtAn[2] + "/" + r.KtAn[3] + "=" +
                   core::FloatToStr(r.SumDt) + " " + r.StopOp;
        return out;
    }
    testkit::ScopedSession session_;
    ProvisionArticleSetup setup_;
};

// The fall is the previous provision less the present one. As much of it as was made this year
// goes to the current-year accounts, and the rest to those for earlier years. In the second case
// the fall is 130 - 50 = 80 with 50 made this year, which gives articles of -50 and 30.
TEST_F(ProvisionArticleRules, AFallIsWrittenOffByTheYearItWasMadeIn) {
    struct Case {
        double Previous, Now, ThisYearKt;
        const char* Expected;
    };
    const Case cases[] = {
        // 30.00 off where 100.00 was made this year: the current-year accounts alone.
        {130, 100, 100, "1:609////>491/15/1500/12/=-30 отписване на провизия-тек.год."},
        // 80.00 off where 50.00 was made this year: 50.00 this year, 30.00 earlier years.
        {130, 50, 50,
         "1:609////>491/15/1500/12/=-50 отписване на провизия-тек.год.|"
         "2:491/15/1500/12/>709////=30 отписване на провизия-мин.год."},
        // Nothing made this year: all of it off the earlier-years accounts.
        {130, 100, 0, "1:491/15/1500/12/>709////=30 отписване на провизия-мин.год."},
    };
    for (const Case& c : cases) {
        // Keyed by customer and document; the second number is the credit turnover, the provision
        // made this year.
        setup_.Turnovers = {{{"15", "1500"}, {0, c.ThisYearKt}}};
        // The two numbers after the branch are the group now and the group before. They are equal
        // here, so no move between codes mixes with the write-off. The branch 3 does not appear in
        // the expected articles, because Branches is off.
        ProvisionRunRow row{"15", "1500", "411", "3", 2, 2, c.Previous, c.Now};
        EXPECT_EQ(Lines(BuildProvisionArticles(2012, 6, {row}, setup_)), c.Expected)
            << c.Previous << " -> " << c.Now;
    }
}

TEST_F(ProvisionArticleRules, BranchCodesReplaceKlonAndAPaidDocumentLeavesItsOwnGroup) {
    setup_.Branches = true;
    setup_.Kinds[1].OtpSm1 = "709/*KLON";
    // Paid in full: no group now, the 100.00 of group 1 comes off its own code.
    ProvisionRunRow row{"15", "1500", "411", "3", 0, 1, 100, 0};
    // With branches on, 491 also gets the branch at its fourth level. No turnover was set for this
    // document, so the whole 100 counts as made in earlier years and goes to 709.
    EXPECT_EQ(Lines(BuildProvisionArticles(2012, 6, {row}, setup_)),
              "1:491/15/1500/11/3>709/3///=100 отписване на провизия-мин.год.");
    // A first provision in a group is an accrual, through the intermediate account.
    ProvisionRunRow first{"15", "1600", "411", "3", 1, 0, 0, 12.5};
    // 498 and 609 carry no branch, as their settings have no marker; 491 gets it without one.
    EXPECT_EQ(Lines(BuildProvisionArticles(2012, 6, {first}, setup_)),
              "1:498////>491/15/1600/11/3=12.5 начисляване на провизия|"
              "2:609////>498////=12.5 начисляване на провизия");
    // Unchanged: nothing.
    ProvisionRunRow same{"15", "1700", "411", "3", 1, 1, 10, 10};
    // The group and the amount are both the same as before, so there is neither a move nor a
    // difference to write.
    EXPECT_TRUE(BuildProvisionArticles(2012, 6, {same}, setup_).Records.empty());
}

} // namespace receivable_provisions_test
} // namespace ledger
