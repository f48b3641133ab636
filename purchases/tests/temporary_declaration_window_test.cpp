// The temporary customs declaration (739) on both roads: a fresh goods list at every opening,
// the refusals of the goods-line dialog, a line valued from the bonded warehouse account, the
// duty spread by value, and the records and postings of a stored declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "purchases/TMitDekRedfm.h"
#include "purchases/TMit_DekVremfm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace purchases {
namespace temporary_declaration_window_test {

// Drives the declaration window and its goods-line dialog through their controls and handlers,
// against a small seeded firm. A test opens the window with its header filled, writes
// counterparties and amounts into the cost table, and adds goods through the dialog, which puts
// its line into the window's own table; the window then recounts, spreads the duty and builds or
// stores the document. The seeded balance, the exchange rate and the posting context are shared by
// these steps, so the expected amounts change together when one of them does.
class TemporaryDeclarationWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({});
        s.RateMask = "0.00000";
        s.WorkPeriodStart = core::EncodeDate(2012, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2014, 12, 31);
        // The account and first analytic here have to match the balance rows inserted below, which
        // continue with material 100 and invoice 55. The same path comes back in the stored
        // posting as 3049/9/100/55.
        s.Nastr_1_704_736_1 = "3049/9";
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
             "(2013, 5, '2013-05-01', '2013-05-31');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN) VALUES "
             "('15', 'Митница Варна', 'Варна', 'Пристанище', 'BG15'),"
             "('16', 'Спедитор ООД', 'Русе', '', 'BG16');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, MitoP) VALUES "
             "('100', 'Стока А', 'G10');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Склад 1');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
             "('3049', 'Безмитен склад', 4), ('7991', 'Приходи от преоценка', 0),"
             "('6991', 'Разходи от преоценка', 0)");
        // The bonded account holds 10 pieces of material 100 under invoice 55 for 200.00.
        s.WorkYear = 2013;
        s.Nastr_1_703_788_788 = 5;
        // 200.00 for 10 pieces makes an average of 20.00 a piece, which is where the later figure
        // of 80 for 4 pieces comes from. Value and quantity sit in two tables, so both rows need
        // the same year, account and analytics.
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtM5, KtM5) VALUES "
             "(2013, '3049', '9', '100', '55', 200, 0);"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtM5, KtM5, BelK) VALUES "
             "(2013, '3049', '9', '100', '55', 10, 0, 0)");
    }
    ui::Owned<TMit_DekVremfm> Open() {
        auto f = ui::MakeForm<TMit_DekVremfm>();
        f->Show();
        // The date falls inside the seeded period of May 2013 and the work year 2013; moving it
        // means moving those too.
        driver_.SetText(f->MaskEdit2, "20.05.2013");
        driver_.SetText(f->Edit2, "VD-1");
        driver_.SetText(f->MaskEdit1, "20.05.2013");
        f->KursEdit.SetText("1.95583");
        return f;
    }
    static void SetCost(TMit_DekVremfm& f, const std::string& id, double amount,
                        const std::string& who) {
        auto& c = *f.tbDanni();
        // Edit works on the current record, so the helper has to stop when the Id is not found, or
        // it would overwrite another cost line. ASSERT_TRUE leaves only this helper; the calling
        // test goes on.
        ASSERT_TRUE(c.Locate("Id", {data::Value(id)}, {}));
        c.Edit();
        c.FieldByName("Kontrag").SetAsString(who);
        c.FieldByName("Suma").SetAsFloat(amount);
        c.Post();
    }
    // The dialog over the declaration with material 100 of invoice 55 in warehouse 1 entered.
    ui::Owned<TMitDekRedfm> Dialog(TMit_DekVremfm& f) {
        auto d = ui::MakeForm<TMitDekRedfm>();
        // The dialog gets the declaration's table, counterparty and date before it is shown. The
        // counterparty is the one known at that moment, so a later change in the cost table calls
        // for a new dialog.
        d->MyForm = {f.matTable(), f.DealCounterparty(), core::EncodeDate(2013, 5, 20)};
        d->KursLabel.SetCaption("1.95583");
        d->Show();
        d->Edit4.SetText("1");
        d->Edit4Exit();
        // The invoice is filled in before Edit1Exit, the last handler to run here, because the
        // stock is looked up for material and invoice together.
        d->Edit5.SetText("55");
        d->Edit1.SetText("100");
        d->Edit1Exit();
        return d;
    }
    // Adds 4 pieces at 3.00 through the dialog, into 304/1/100.
    void AddLine(TMit_DekVremfm& f) {
        // The context is shared session state and not part of the dialog, so the unused analytics
        // are cleared as well. The account set here returns as the line's Sm304 and as the debit
        // side 304/1/100.
        auto& c = common::CurrentPostingContext();
        c.Acc = "304";
        c.An1 = "1";
        c.An2 = "100";
        c.An3 = c.An4 = c.An5 = "";
        auto d = Dialog(f);
        d->Edit2.SetText("4");
        d->Edit2Exit();
        d->Edit3.SetText("3");
        d->Edit3Exit();
        d->BitBtn1Click();
        EXPECT_EQ(d->ModalResult(), ui::mrOk);
        // The test opened this dialog itself, so it also has to tell the window that the lines
        // changed; the total in SumLabel is checked after this call.
        f.GoodsLinesChanged();
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
};

TEST_P(TemporaryDeclarationWindow, EveryOpeningStartsWithoutGoodsAndADealCounterparty) {
    auto f = Open();
    ASSERT_NE(f->matTable(), nullptr);
    Ok();
    // Cost row 3 names no counterparty yet, so the click is refused. Once SetCost puts 16 there
    // the window reports it, even with an amount of 0.
    f->BitBtn3Click();
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен Контрагент за сделката");
    SetCost(*f, "3", 0, "16");
    EXPECT_EQ(f->DealCounterparty(), "16");
    AddLine(*f);
    EXPECT_EQ(f->matTable()->RecordCount(), 1);
    EXPECT_EQ(f->SumLabel.Caption(), "23.47");
    // The typed line asks before it is dropped.
    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    f->Close();
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изход?");
    // A second window opens while f still holds the closed one, so a list or counterparty kept in
    // shared state would show up here.
    auto g = Open();
    EXPECT_EQ(g->matTable()->RecordCount(), 0);
    EXPECT_EQ(g->DealCounterparty(), "");
}

TEST_P(TemporaryDeclarationWindow, TheDialogValuesTheLineFromTheBondedAccount) {
    auto f = Open();
    auto d = Dialog(*f);
    EXPECT_DOUBLE_EQ(d->AvailableQty(), 10);
    EXPECT_EQ(d->Label13.Caption(), "200.00");
    EXPECT_EQ(d->Label2.Caption(), "Стока А");
    Ok();
    // 12 is more than the 10 in stock: the dialog reports it and puts the focus back on the
    // quantity.
    d->Edit2.SetText("12");
    d->Edit2Exit();
    EXPECT_EQ(driver_.LastMessage(), "Наличното количество е по-малко !");
    EXPECT_EQ(d->ActiveControl(), &d->Edit2);
    d.reset();
    AddLine(*f);
    auto& t = *f->matTable();
    t.First();
    // 4 pieces at 3.00 are 12 in currency, and 12 * 1.95583 = 23.46996 is rounded to 23.47. The
    // old value ignores the typed price: 4 * 200 / 10 = 80.
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 23.47);
    EXPECT_DOUBLE_EQ(t.FieldByName("StaraSuma").AsFloat(), 80);
    EXPECT_DOUBLE_EQ(t.FieldByName("KolValuta").AsFloat(), 12);
    EXPECT_EQ(t.FieldByName("NFaktura").AsString(), "55");
    EXPECT_EQ(t.FieldByName("Sm304").AsString(), "304");
    // Without stock the quantity is not valued (no average of nothing).
    auto e = ui::MakeForm<TMitDekRedfm>();
    e->MyForm = {f->matTable(), f->DealCounterparty(), core::EncodeDate(2013, 5, 20)};
    e->Show();
    e->Edit1.SetText("100");
    e->Edit5.SetText("77");
    e->Edit1Exit();
    Ok();
    // Invoice 77 has no balance, so the average would be 0 / 0. The value label has to stay blank
    // instead of showing a result of that division.
    e->Edit2.SetText("0");
    e->Edit2Exit();
    EXPECT_EQ(e->Label4.Caption(), "");
}

TEST_P(TemporaryDeclarationWindow, TheSummationSpreadsTheDutyAndTheSavePostsTheLines) {
    auto f = Open();
    SetCost(*f, "3", 0, "16");
    AddLine(*f);
    AddLine(*f);
    SetCost(*f, "1", 10, "15");
    SetCost(*f, "2", 0, "15");
    Ok();
    // The duty has not been spread yet either, but the missing accounts are what gets reported, so
    // that check comes first. With the accounts set, the same click further down stops at the
    // spreading.
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Няма посочени сметки в \"Параметри на системата ФСД\"");
    testkit::SetFirmSetting(Server(), 1, 704, 736, 13, "7991");
    testkit::SetFirmSetting(Server(), 1, 704, 736, 14, "6991");
    // Without this, Close would ask the exit question seen in the first test, and no answer is
    // registered for it here.
    f->ForgetTypedWork(); // the test gives up what it typed
    f->Close();
    f = Open();
    SetCost(*f, "3", 0, "16");
    AddLine(*f);
    SetCost(*f, "1", 10, "15");
    SetCost(*f, "2", 0, "15");
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Няма извършено разпределение!");
    // There is one goods line this time, so it takes the whole duty of 10.
    f->SpeedButton5Click(200);
    EXPECT_DOUBLE_EQ(f->matTable()->FieldByName("Mito").AsFloat(), 10);
    EXPECT_EQ(f->Label4.Caption(), "10.00");

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    // This fills the test's own record set, so the records can be examined before the click below
    // stores the document.
    f->BuildRecords(*records);
    std::vector<std::int64_t> kinds;
    std::vector<std::vector<std::string>> values;
    for (records->First(); !records->Eof(); records->Next()) {
        kinds.push_back(records->FieldByName("TipRec").AsLargeInt());
        values.push_back(data::SudValues(records->FieldByName("SUD").AsString()));
    }
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{7391, 7392, 3, 3}));
    EXPECT_EQ(values[0][5], "1.95583");
    ASSERT_EQ(values[1].size(), 26u);
    EXPECT_EQ(values[1][12], "7991");
    EXPECT_EQ(values[1][14], "16");
    // The goods record carries the new value 23.47, the duty 10 and the old value 80 side by side;
    // the postings below are made of the same three figures.
    EXPECT_EQ(values[1][17], "23.47");
    EXPECT_EQ(values[1][18], "10");
    EXPECT_EQ(values[1][20], "80");
    EXPECT_EQ(values[1][22], "3049");
    EXPECT_EQ(values[1][25], "0");
    ASSERT_EQ(values[3].size(), 24u);
    EXPECT_EQ(values[3][1], "333");
    EXPECT_EQ(values[3][23], "0");
    EXPECT_EQ(values[3][9], "1");
    // The city of counterparty 16 from cost row 3; customs office 15 is in another city, so a
    // mix-up of the two would show.
    EXPECT_EQ(values[3][11], "Русе");

    testkit::AnswerAfterSave(driver_);
    f->BitBtn1Click();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    auto firm = Server().OpenFirm();
    // The goods leave the bonded account at their old 80.00. The declared 23.47 is 56.53 lower,
    // and that difference goes to the expense account 6991, not to 7991. The duty is then added
    // against counterparty 15 and document VD-1, which leaves 80.00 - 56.53 + 10.00 = 33.47 on
    // 304/1/100, the declared value plus duty.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 739), true),
              (std::vector<std::string>{"Dt 304/1/100 Kt 3049/9/100/55 80.00 x4",
                                        "Dt 6991 Kt 304/1/100 56.53",
                                        "Dt 304/1/100 Kt 401/15/VD-1 10.00"}));
    // The request to the main window travels as a message, so pending messages are run before
    // Opened is read.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 704, 739}}));
}

PELVA_BOTH_MODES(TemporaryDeclarationWindow);

} // namespace temporary_declaration_window_test
} // namespace purchases
