// The additional costs on a delivery on both roads: the distribution account confirmed with its
// levels and its balances, the amount and quantity checks, "*" kept for the administrator, the
// goods of a posted invoice, the spreading by value, the save with its postings (and the two-step
// posting of goods on 303) and the number drawn for an empty one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "purchases/DeliveryCostGoods.h"
#include "purchases/TDopRazForm.h"
#include "reporting/TFormAccount.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/SavedDocuments.h"
#include "testing/StoredDocumentPostings.h"
#include "testing/StoredDocumentRows.h"

namespace purchases {
namespace delivery_extra_costs_window_test {

// One record as writeSM730 wrote it, with its SUD text already split into values so that a test
// can compare them by position.
struct Row {
    std::int64_t No, TipRec;
    std::vector<std::string> Values;
};

// Fixture of the window tests. Dialogs open inside driver calls, so the helpers queue their
// answers first and make the call that raises the dialog last; a test that adds a dialog must keep
// that order.
class DeliveryExtraCostsWindow : public testkit::DocumentWindowModes {
protected:
    // User 2 exists for the star test, which signs in with this password to get the refusal given
    // to a user without administrator rights.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(2, "Счетоводител", "парола-2");
    }
    // The base set-up runs first because the settings and inserts below go through the server it
    // provides.
    void SetUp() override {
        DocumentWindowModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        Session();
        // Setting 1 holds the account offered for distribution, and setting 3 the text that ends
        // each goods record (value 11 of a 7301 row).
        testkit::SetFirmSetting(Server(), 1, 704, 725, 1, "609");
        testkit::SetFirmSetting(Server(), 1, 704, 725, 3, "Доп. разходи");
        // 609 carries two levels, so its confirmation fills both Zip1 and Zip2, while 601 has none
        // and posts without a path. The opening rows give 609/D1/F7 a value of 500 and a quantity
        // of 4, the limits the amount and quantity checks work against.
        Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_KolYN, MS_L1,"
             " MS_L2) VALUES ('609', 'Други разходи', 2, '1', '91', '92'), "
             "('304', 'Стоки', 2, '1', '', ''), ('303', 'Материали', 2, '1', '', ''), "
             "('601', 'Разходи за материали', 0, '0', '', '');"
             "INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES "
             "('91', 'Доставка', 0), ('92', 'Фактура', 0);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES "
             "(2013, '609', 'D1', 'F7', 500);"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES "
             "(2013, '609', 'D1', 'F7', 4);"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('100', 'Болт'), "
             "('101', 'Гайка');");
    }
    // The lookup is registered by address and is a member of the fixture, so it is withdrawn here;
    // otherwise the global pointer would outlive the object.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        DocumentWindowModes::TearDown();
    }
    // Fixes what the expected texts depend on: the masks turn 600 into "600.00" and 2 into
    // "2.000", and the year and period cover the May 2013 documents. Called again after a new
    // sign-in.
    static void Session() {
        auto& s = common::CurrentSession();
        s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "0.00";
        s.QuantityMask = "0.000";
        s.WorkYear = 2013;
        s.Nastr_1_703_788_788 = 5;
        s.WorkPeriodStart = core::EncodeDate(2013, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2013, 12, 31);
    }

    // A posted purchase invoice F100 of supplier 15 (archive 501-1, 10.05.2013): goods 100 for
    // 300.00 and goods 101 for 100.00 on 304/1, its VAT and the supplier's side, a line of the
    // invoice's own posting number and a returned piece; in leva, or at `rate` with line 4.
    void PostInvoice(const std::string& goodsAccount = "304", const std::string& rate = "1") {
        // An invoice lives in three places that must agree on year, month and archive 501-1: this
        // register row, by which it is found, its stored rows, and its postings.
        Exec("INSERT INTO DBSys.F_Dost (NDost, NDoc, DataSch, Godina, Mesec, Sar1, Sar2) VALUES "
             "('15', 'F100', '2013-05-10', 2013, 5, 501, 1)");
        auto firm = Server().OpenFirm();
        // Indexes count from 0, so head[4] is the fifth value (the rate) and goods1[18] the
        // nineteenth (the goods value), the same positions the DeliveryValue test fills.
        std::vector<std::string> head(40), goods1(34), goods2(34);
        head[4] = rate;
        goods1[18] = "300";
        goods2[18] = "100";
        testkit::AddStoredDocument(firm->Db(), 725, 2013, 5, 501, 1, "2013-05-10",
                                   {{10, head}, {11, goods1}, {11, goods2}});
        const auto post = [&](int nstat, const testkit::StoredPostingLine& l) {
            testkit::AddStoredPosting(firm->Db(), 725, 2013, 5, 501, 1, "2013-05-10", nstat, l);
        };
        // Each line gives posting number, debit account with two levels, credit account with its
        // level, value and quantity. Only the first two lines should become goods: 300 + 100 =
        // 400, equal to the total of the stored rows.
        post(1, {2, goodsAccount, "1", "100", "401", "15", 300, 3});
        post(2, {3, goodsAccount, "1", "101", "401", "15", 100, 2});
        post(3, {3, "4531", "", "", "401", "15", 80, 0});
        // Posting number 1 equals the archive number 1 of 501-1, which marks the line as the
        // invoice's own.
        post(4, {1, "3041", "1", "100", "401", "15", 50, 1});
        post(5, {4, goodsAccount, "1", "100", "401", "15", -30, -1});
    }

    // The window with its dates; the distribution account confirmed at D1/F7.
    ui::Owned<TDopRazForm> Open() {
        auto f = ui::MakeForm<TDopRazForm>();
        f->Show();
        driver_.SetText(f->MaskEdit1, "20.05.2013");
        // The account dialog comes up while the second date is entered and left, so its answer has
        // to be queued before MaskEdit2 is touched.
        driver_.OnModal("TFormAccount", [this](ui::Form& form) {
            auto& d = static_cast<reporting::TFormAccount&>(form);
            // What the dialog showed is copied out now, because the form is gone by the time a
            // test checks it.
            asked_ = d.SmetkaL.Caption() + " " + d.Sm.Text();
            driver_.SetText(d.Zip1, "D1");
            driver_.SetText(d.Zip2, "F7");
            driver_.Click(d.BitBtn1);
        });
        driver_.SetText(f->MaskEdit2, "31.05.2013");
        driver_.Focus(f->NDocE);
        return f;
    }
    // Adds the invoice F100 of supplier 15.
    void AddInvoice(TDopRazForm& f) {
        // Two boxes follow one another, supplier first and then invoice number, and the answers
        // are used in that order. The code is captured by value since the handlers run only at the
        // click, after the loop has ended.
        for (const char* code : {"15", "F100"})
            driver_.OnModal("TUniABoxForm", [this, code](ui::Form& form) {
                driver_.SetText(*form.FindControl("Edit1"), code);
                driver_.Click(*form.FindControl("OkBtn"));
            });
        driver_.Click(f.WawBtn);
    }
    // Moving the focus away is what matters: leaving StojnE runs the balance check and formats or
    // clears the text.
    void Amount(TDopRazForm& f, const std::string& text) {
        driver_.SetText(f.StojnE, text);
        driver_.Focus(f.WawBtn);
    }
    // Gives each goods row as "account/goods name value share", for example "304/100 Болт 300 75";
    // the first level is left out. It walks the window's own table and leaves it at its end, so a
    // test that needs a current row must position it afterwards.
    static std::vector<std::string> Goods(TDopRazForm& f) {
        std::vector<std::string> out;
        auto& g = *f.MatTable();
        for (g.First(); !g.Eof(); g.Next())
            out.push_back(
                g.FieldByName("DtSm").AsString() + "/" + g.FieldByName("DtAn2").AsString() + " " +
                g.FieldByName("NameMat").AsString() + " " + g.FieldByName("SumDt").AsString() +
                " " + g.FieldByName("Mito").AsString());
        return out;
    }
    // Calls writeSM730 directly, without saving. The call is not free of effects: with NDocE empty
    // it draws the next number and shows it in the window.
    std::vector<Row> Records(TDopRazForm& f) {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
        EXPECT_TRUE(f.writeSM730(*records));
        std::vector<Row> out;
        for (records->First(); !records->Eof(); records->Next())
            out.push_back({records->FieldByName("No").AsLargeInt(),
                           records->FieldByName("TipRec").AsLargeInt(),
                           data::SudValues(records->FieldByName("SUD").AsString())});
        return out;
    }
    // Searches all the messages so far, so it also finds one that is no longer the last.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    std::string ServerLog() {
        std::ifstream in(Server().Server().Log().Path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    common::CatalogLookupImpl lookup_;
    std::string asked_;
};

// Covers the limits from both sides: value against the 500 and quantity against the 4 set up for
// 609/D1/F7.
TEST_P(DeliveryExtraCostsWindow, TheAccountIsConfirmedWithItsLevelsAndTheAmountKeptToItsBalance) {
    auto f = Open();
    EXPECT_EQ(asked_, "Сметка за разпределяне 609");
    EXPECT_EQ(f->SmPath, "609/D1/F7");
    EXPECT_EQ(f->SMCap.Caption(), "Сметка за разпределяне : 609/D1/F7");
    EXPECT_EQ(f->SaldoCap.Caption(), "Салдо за разпределяне  кол-во:4.00    стойност:500.00");
    EXPECT_TRUE(f->Kol.Visible());

    Ok();
    // 600 is above the balance of 500, so the message appears and the field is emptied instead of
    // keeping the refused sum.
    Amount(*f, "600");
    EXPECT_TRUE(Shown("Посочената сума надхвърля текущото салдо по сметката ???"
                      "!!!"));
    EXPECT_EQ(f->StojnE.Text(), "");

    // A quantity fills the amount pro rata; one above the balance is refused.
    Ok();
    // 5 is above the balance quantity of 4 and is refused.
    driver_.SetText(f->Kol, "5");
    driver_.Focus(f->StojnE);
    EXPECT_TRUE(Shown("Посоченото кол-во надхвърля текущото салдо по сметката ???"
                      "!!!"));
    // 2 of the 4 units carry 2 / 4 × 500 = 250, which goes into StojnE when Kol is left.
    driver_.SetText(f->Kol, "2");
    driver_.Focus(f->StojnE);
    EXPECT_EQ(f->Kol.Text(), "2.000");
    EXPECT_EQ(f->StojnE.Text(), "250.00");
}

TEST_P(DeliveryExtraCostsWindow, StarSwitchesTheBalanceCheckOffOnlyForTheAdministrator) {
    struct Case {
        int user;
        const char* answer; // of the question; none for a refused user
        bool off;
    };
    // The two cases of user 1 stand together, so one sign-in serves both; each case opens a fresh
    // window and starts with the check on.
    for (const Case c : {Case{2, nullptr, false}, Case{1, "No", false}, Case{1, "Yes", true}}) {
        SCOPED_TRACE(std::to_string(c.user) + (c.answer ? c.answer : ""));
        if (common::CurrentSession().CurrentUserNo != c.user) {
            Relogin({c.user, c.user == 1 ? testkit::kAdminPassword : "парола-2"});
            Session();
        }
        auto f = Open();
        // The administrator is asked a question with YesBtn and NoBtn, the other user only gets a
        // message, so the queued answer differs.
        if (c.answer)
            driver_.OnModal("TDlgForm", driver_.PressButton(std::string(c.answer) + "Btn"));
        else
            Ok();
        // The star is typed with the focus in the amount field, whose check it switches.
        driver_.Focus(f->StojnE);
        driver_.TypeText(*f, "*");
        if (!c.answer)
            EXPECT_EQ(driver_.LastMessage(), "Нямате права на администратор за тази операция!");
        else
            EXPECT_EQ(driver_.LastMessage(),
                      "Сумата надхвърля салдото по сметката. Продължавате ли?");
        // With the check still on, 600 raises the balance message and needs an answer; with it off
        // no message comes, and a queued answer would be left over.
        if (!c.off)
            Ok();
        Amount(*f, "600");
        EXPECT_EQ(f->StojnE.Text(), c.off ? "600.00" : "");
        // The tag of StojnE carries the state of the check: 100 once it is off, 190 while it is
        // on.
        EXPECT_EQ(f->StojnE.Tag(), c.off ? 100 : 190);
    }
    // Switching the check off leaves a trace in the server log with the account path and the
    // user's number.
    EXPECT_NE(ServerLog().find("проверката на салдото по 609/D1/F7 е изключена от потребител 1"),
              std::string::npos);
}

TEST_P(DeliveryExtraCostsWindow, AnInvoicesGoodsAreSpreadByValueAndPostedOffTheAccount) {
    PostInvoice();
    auto f = Open();
    AddInvoice(*f);
    ASSERT_EQ(f->DocTable()->RecordCount(), 1);
    EXPECT_EQ(f->DocTable()->FieldByName("NDOC").AsString(), "F100");
    // 300 + 100 at rate 1.
    EXPECT_DOUBLE_EQ(f->DocTable()->FieldByName("SUMA").AsFloat(), 400);
    // The VAT line, the invoice's own posting number and the returned piece add no goods.
    EXPECT_EQ(Goods(*f), (std::vector<std::string>{"304/100 Болт 300 0", "304/101 Гайка 100 0"}));
    EXPECT_EQ(f->SumCap.Caption(), "400.00");

    // Each row gets amount × its value / total value: 100 × 300 / 400 = 75 and 100 × 100 / 400 =
    // 25. Label4 then shows the distributed sum, equal to the amount entered.
    Amount(*f, "100");
    driver_.Click(f->RazprSB);
    EXPECT_EQ(Goods(*f), (std::vector<std::string>{"304/100 Болт 300 75", "304/101 Гайка 100 25"}));
    EXPECT_EQ(f->Label4.Caption(), "100.00");

    // One 7300 head and one 7301 record for each goods row. In the head the date of MaskEdit2
    // comes before that of MaskEdit1; in a goods record value 8 is the share and values 9 and 10
    // are the levels of the credited account.
    const auto rows = Records(*f);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, 7300);
    EXPECT_EQ(rows[0].Values,
              (std::vector<std::string>{"609", "1", "31.05.2013", "20.05.2013", "100", ""}));
    EXPECT_EQ(rows[1].TipRec, 7301);
    EXPECT_EQ(rows[1].Values, (std::vector<std::string>{"2", "304", "1", "100", "", "", "", "609",
                                                        "75", "D1", "F7", "Доп. разходи"}));
    EXPECT_EQ(rows[2].No, 3);
    // The empty number took the next one of its counter, and shows it.
    EXPECT_EQ(f->NDocE.Text(), "1");

    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->ZapisBtn);
    // No answer left over means that every dialog expected after the save really appeared.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    auto firm = Server().OpenFirm();
    // The goods are debited with their shares and 609 is credited on the levels confirmed in the
    // dialog, 75 + 25 = 100 in all.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 730)),
              (std::vector<std::string>{"Dt 304/1/100 Kt 609/D1/F7 75.00",
                                        "Dt 304/1/101 Kt 609/D1/F7 25.00"}));
    // The request to open the saved document reaches the main window through the message queue, so
    // the queue is run before Opened is read.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 704, 730}}));
}

TEST_P(DeliveryExtraCostsWindow, GoodsOn303PostThroughAccount601OrRefuseTheSave) {
    PostInvoice("303");
    // Setting 64 turns on the two-step posting; the path it needs, setting 65, is left out at
    // first to provoke the refusal.
    testkit::SetFirmSetting(Server(), 1, 973, 9713, 64, "1");
    auto f = Open();
    AddInvoice(*f);
    Amount(*f, "100");

    // Without the path of the two-step posting the goods would lose their share.
    Ok();
    // RazprSB is not clicked in this test, so the shares in the postings below come from the save
    // itself. The refused save keeps the window open, draws no number and stores no postings.
    driver_.Click(f->ZapisBtn);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена сметка в настройка 1/973/9713/65!");
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->NDocE.Text(), "");
    auto firm = Server().OpenFirm();
    EXPECT_TRUE(testkit::LastStoredPostings(*firm, 730).empty());

    // The path is set while the same window stays open, so the second save must read the setting
    // afresh.
    testkit::SetFirmSetting(Server(), 1, 973, 9713, 65, "303/2");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->ZapisBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Each share passes through 601, debited and credited with the same sum (75, then 25), so 601
    // ends at zero. The final debit goes to the path of the setting, 303/2, and not to the level
    // and code of the goods.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 730)),
              (std::vector<std::string>{"Dt 601 Kt 609/D1/F7 75.00", "Dt 303/2 Kt 601 75.00",
                                        "Dt 601 Kt 609/D1/F7 25.00", "Dt 303/2 Kt 601 25.00"}));
}

TEST_P(DeliveryExtraCostsWindow, TheSaveSpreadsAgainWhenTheDeliveriesChanged) {
    PostInvoice();
    auto f = Open();
    // The amount is entered before any delivery is added, which leaves the save with a sum but no
    // rows to carry it.
    Amount(*f, "100");
    // No goods: nothing to spread over.
    Ok();
    driver_.Click(f->ZapisBtn);
    EXPECT_EQ(driver_.LastMessage(), "Невъзможно е да се извърши разпределение..");

    AddInvoice(*f);
    driver_.Click(f->RazprSB);
    // The goods row of 101 removed after the distribution: the save spreads over what is left.
    f->MatTable()->Last();
    // N1 deletes the current row, hence the move to the last one before it. Goods 100 is then
    // alone and takes 100 × 300 / 300 = 100; the 75 from the earlier click would leave 25
    // undistributed.
    driver_.ClickMenu(f->N1);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->ZapisBtn);
    auto firm = Server().OpenFirm();
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 730)),
              (std::vector<std::string>{"Dt 304/1/100 Kt 609/D1/F7 100.00"}));
}

TEST_P(DeliveryExtraCostsWindow, ATransferGivesAllItsLinesAtItsValueInLeva) {
    // Transfers have their own register, searched by number alone, with no supplier.
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month, Data, Sar1, Sar2) VALUES "
         "('T5', 2013, 5, '2013-05-12', 601, 1)");
    {
        auto firm = Server().OpenFirm();
        std::vector<std::string> head(20), line(14);
        // The sixth value of a 3014 row is its value in leva; no rate is applied to it.
        line[5] = "80";
        testkit::AddStoredDocument(firm->Db(), 301, 2013, 5, 601, 1, "2013-05-12",
                                   {{3011, head}, {3014, line}});
        testkit::AddStoredPosting(firm->Db(), 301, 2013, 5, 601, 1, "2013-05-12", 1,
                                  {2, "304", "2", "100", "304", "1", 80, 2});
    }
    auto f = Open();
    // Choice 2 stands for transfers and choice 1, used in the next test, for protocols. The other
    // tests leave the group alone and add invoices.
    driver_.Select(f->RadioGroup1, 2);
    // One answer is enough here, as no supplier is asked for; NDost accordingly stays empty.
    driver_.OnModal("TUniABoxForm", [this](ui::Form& form) {
        EXPECT_EQ(form.FindControl("KindL")->Caption(), "Преместване №");
        driver_.SetText(*form.FindControl("Edit1"), "T5");
        driver_.Click(*form.FindControl("OkBtn"));
    });
    driver_.Click(f->WawBtn);
    ASSERT_EQ(f->DocTable()->RecordCount(), 1);
    EXPECT_EQ(f->DocTable()->FieldByName("NDOC").AsString(), "T5");
    EXPECT_EQ(f->DocTable()->FieldByName("NDost").AsString(), "");
    EXPECT_EQ(f->DocTable()->FieldByName("VID").AsInteger(), 301);
    EXPECT_DOUBLE_EQ(f->DocTable()->FieldByName("SUMA").AsFloat(), 80);
    EXPECT_EQ(Goods(*f), (std::vector<std::string>{"304/100 Болт 80 0"}));
}

// The register keeps the protocol's document date (April); it is stored under May.
TEST_P(DeliveryExtraCostsWindow, AProtocolIsFoundByItsArchiveNumbersAndGivesItsStockLines) {
    // Names an account whose lines are to be left out of a protocol's goods, here 3021.
    testkit::SetFirmSetting(Server(), 1, 973, 9713, 61, "3021");
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc, DataDoc, Godina, Mesec, Sar1, Sar2) VALUES "
         "('15', 'P7', '2013-04-28', 2013, 5, 701, 1)");
    {
        auto firm = Server().OpenFirm();
        std::vector<std::string> head(40), goods(25);
        // A rate of 0 counts as 1, so the goods value of 50 gives a total of 50 and not 0.
        head[7] = "0";
        goods[8] = "50";
        testkit::AddStoredDocument(firm->Db(), 9713, 2013, 5, 701, 1, "2013-05-02",
                                   {{97131, head}, {97132, goods}});
        int nstat = 0;
        // Only the first line is taken: 4531 and 602 are not stock accounts, and 3021 is excluded
        // by the setting above even though it has goods and a quantity.
        for (const testkit::StoredPostingLine& l :
             {testkit::StoredPostingLine{2, "304", "1", "100", "401", "15", 50, 1},
              testkit::StoredPostingLine{2, "4531", "", "", "401", "15", 10, 0},
              testkit::StoredPostingLine{3, "602", "", "", "401", "15", 20, 0},
              testkit::StoredPostingLine{4, "3021", "1", "101", "401", "15", 5, 1}})
            testkit::AddStoredPosting(firm->Db(), 9713, 2013, 5, 701, 1, "2013-05-02", ++nstat, l);
    }
    auto f = Open();
    driver_.Select(f->RadioGroup1, 1);
    for (const char* code : {"15", "P7"})
        driver_.OnModal("TUniABoxForm", [this, code](ui::Form& form) {
            driver_.SetText(*form.FindControl("Edit1"), code);
            driver_.Click(*form.FindControl("OkBtn"));
        });
    driver_.Click(f->WawBtn);
    ASSERT_EQ(f->DocTable()->RecordCount(), 1);
    EXPECT_EQ(f->DocTable()->FieldByName("VID").AsInteger(), 9713);
    EXPECT_DOUBLE_EQ(f->DocTable()->FieldByName("SUMA").AsFloat(), 50);
    EXPECT_EQ(Goods(*f), (std::vector<std::string>{"304/100 Болт 50 0"}));
}

TEST_P(DeliveryExtraCostsWindow, TheDeliveryInvoiceGivesTheAmountAndTheCreditLevels) {
    // Setting 2 makes the window ask for the delivery invoice, which is why NFaktE is visible
    // here.
    testkit::SetFirmSetting(Server(), 1, 704, 725, 2, "1");
    // The account's first level holds the invoice number, so INV1 has a balance of its own, 120,
    // apart from the 500 on D1/F7.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES "
         "(2013, '609', 'INV1', '', 120);");
    PostInvoice();
    auto f = Open();
    ASSERT_TRUE(f->NFaktE.Visible());
    // An invoice with nothing on the account is questioned; No returns to the number.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.SetText(f->NFaktE, "NONE");
    // Leaving the number looks up its balance. NONE has nothing, so the question comes, and after
    // No the focus is back in NFaktE.
    driver_.Focus(f->StojnE);
    EXPECT_EQ(driver_.LastMessage(),
              "Сумата за разпределяне по тази фактура е нула!\nСигурни ли сте?");
    EXPECT_EQ(f->ActiveControl(), &f->NFaktE);
    driver_.SetText(f->NFaktE, "INV1");
    // INV1 has a balance, so no question comes and its 120 is filled in as the amount.
    driver_.Focus(f->StojnE);
    EXPECT_EQ(f->StojnE.Text(), "120.00");
    AddInvoice(*f);
    driver_.Click(f->RazprSB);
    const auto rows = Records(*f);
    ASSERT_EQ(rows.size(), 3u);
    // 120 × 300 / 400 = 90. The credit levels are now INV1 and an empty one, replacing the D1/F7
    // confirmed in Open.
    EXPECT_EQ(rows[1].Values[8], "90");
    EXPECT_EQ(rows[1].Values[9], "INV1");
    EXPECT_EQ(rows[1].Values[10], "");
}

TEST_P(DeliveryExtraCostsWindow, F2StartsTheReversalOfAnAdditionalCostsDocument) {
    // Made without Open(), because the reversal needs neither dates nor a distribution account.
    auto f = ui::MakeForm<TDopRazForm>();
    f->Show();
    driver_.OnModal("TStornoForm", [this](ui::Form& form) {
        // The cast to a reference throws if another kind of form opens, so a wrong dialog can't
        // pass unnoticed.
        auto& d = dynamic_cast<documents::TStornoForm&>(form);
        // 730 is the document kind under which this window saves.
        EXPECT_EQ(d.NEDL.Text(), "730");
        driver_.Click(d.OtkazBtn);
    });
    driver_.PressKey(*f, ui::VK_F2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST(DeliveryGoods, PostingLinesTakenByKindOfDelivery) {
    // Blanks around an account are trimmed and empty entries dropped, so a carelessly typed list
    // still works.
    const std::vector<std::string> excluded = ExcludedAccounts(" 3021, ,3022 ");
    EXPECT_EQ(excluded, (std::vector<std::string>{"3021", "3022"}));
    struct Case {
        int type;
        const char* account;
        std::int64_t sarn;
        double qty;
        bool taken;
    };
    // The document's own posting number is 7 throughout. An invoice refuses lines under it, while
    // a protocol and a transfer accept them. A transfer also takes accounts outside 30x and a zero
    // quantity, but no negative one. A protocol refuses 3011 even though it isn't in the excluded
    // list.
    const Case cases[] = {
        {725, "304", 2, 1, true},    {725, "304", 7, 1, false},  // the invoice's own
        {725, "4531", 2, 0, false},  {725, "304", 2, -1, false}, // not 30x; returned
        {9713, "304", 7, 1, true},   {9713, "", 2, 1, false},
        {9713, "602", 2, 1, false},  {9713, "3011", 2, 1, false},
        {9713, "4531", 2, 1, false}, {9713, "3021", 2, 1, false}, // excluded
        {301, "611", 7, 0, true},    {301, "304", 2, -2, false},
    };
    for (const Case& c : cases) {
        // Names the kind and account in a failure message, since all the cases share one
        // assertion.
        SCOPED_TRACE(std::to_string(c.type) + " " + c.account);
        EXPECT_EQ(TakesPostingLine(c.type, 7, excluded, c.account, c.sarn, c.qty), c.taken);
    }
}

TEST(DeliveryGoods, ValueOfADeliveryFromItsStoredRows) {
    // Builds a stored row with a single value filled; pos counts from 1, so position 19 is
    // Values[18].
    const auto row = [](std::int64_t kind, std::size_t pos, const std::string& v) {
        StoredDeliveryRow r{kind, std::vector<std::string>(40)};
        r.Values[pos - 1] = v;
        return r;
    };
    // Invoice: goods values at the rate of its head (0 counts as 1); unreadable values count 0.
    EXPECT_DOUBLE_EQ(DeliveryValue({row(10, 5, "1.95583"), row(11, 19, "100"), row(11, 19, "x.y.z"),
                                    row(12, 19, "999")}),
                     195.583);
    // In the case above, 100 × 1.95583 = 195.583: the unreadable value adds 0 and the row of kind
    // 12 is ignored. Here the rate 0 counts as 1 and 12.5 stays as it is.
    EXPECT_DOUBLE_EQ(DeliveryValue({row(10, 5, "0"), row(11, 19, "12.5")}), 12.5);
    // Protocol: received goods only; transfer: in leva.
    EXPECT_DOUBLE_EQ(DeliveryValue({row(97131, 8, "2"), row(97132, 9, "10"), row(97142, 9, "5")}),
                     20);
    // Both 3014 and 3012 rows count and keep their sign: 7.25 - 1 = 6.25. For the protocol above,
    // 10 × 2 = 20, and the 97142 row adds nothing.
    EXPECT_DOUBLE_EQ(DeliveryValue({row(3011, 1, ""), row(3014, 6, "7.25"), row(3012, 6, "-1")}),
                     6.25);
}

// Parameterised tests run only once they are instantiated, here for both modes; the two
// DeliveryGoods tests are plain ones and run once.
PELVA_BOTH_MODES(DeliveryExtraCostsWindow);

} // namespace delivery_extra_costs_window_test
} // namespace purchases
