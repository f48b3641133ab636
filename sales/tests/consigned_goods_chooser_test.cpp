// The chooser of consigned goods on both roads: the protocol picked by its number as a value,
// the rates (the old one fixed for the invoice of consigned goods), marking a row and every row
// with the correspondent account resolved, and the quantity and leva price prompts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "platform/data/Table.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "sales/TFmProtokoliVal.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace consigned_goods_chooser_test {

class ConsignedGoodsChooser : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.RateMask = "#,##0.00000";
        s.Posting = {};
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (200, '302'), (205, '304'),"
             " (210, '303');"
             "INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('3', '',"
             " '309');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka_pr, Vari_pr, Smetka304_pr,"
             " Vari304_pr) VALUES ('A1', 'Стока А', '7021', '20', '702', '20'),"
             " ('B2', 'Стока Б', '7022', '20', '709', '20');");
        std::unique_ptr<data::Table> t;
        common::CreateTempTable(t, "TempProt", "ForValProt", false);
        // Customer, protocol, currency, goods, price, account, quantity; then the rate.
        const struct {
            const char *prot, *stoka;
            double price;
            const char* account;
            double kol;
        } rows[] = {
            {"O'1", "A1", 2.5, "304", 10}, {"O'1", "B2", 4, "309", 3}, {"P2", "A1", 3, "302", 1}};
        for (const auto& r : rows) {
            t->AppendRecord({"15", r.prot, "EUR", r.stoka, r.price, r.account, r.kol});
            t->Edit();
            t->FieldByName("VKurs").SetAsFloat(1.9);
            t->Post();
        }
        t->Close();
    }
    ui::Owned<TFmProtokoliVal> Open(int feature) {
        auto f = ui::MakeForm<TFmProtokoliVal>();
        f->SNOMER = feature;
        f->chDate = core::EncodeDate(2012, 3, 15);
        f->N_pr = true;
        f->Show();
        return f;
    }
    void Answer(const std::string& text) {
        driver_.OnModal("InputForm", [this, text](ui::Form& f) {
            static_cast<ui::TInputForm&>(f).Value.SetText(text);
            driver_.Click(static_cast<ui::TInputForm&>(f).OKBtn);
        });
    }
    // "protocol/goods: marked account path" of every row of TempProt, in its order.
    std::vector<std::string> Stored() {
        data::Table t(common::WorkSession(), "Temp", "TempProt");
        t.Open();
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(
                t.FieldByName("NProt").AsString() + "/" + t.FieldByName("Stoka").AsString() + ": " +
                (t.FieldByName("Mark_fl").AsBoolean() ? "1 " : "0 ") +
                t.FieldByName("Smetka").AsString() + " " + t.FieldByName("Smetka_pr").AsString());
        return out;
    }
};

// The invoice of consigned goods cannot change the protocol's rate; the new rate is asked and
// the rows can be chosen only once it is a rate.
TEST_P(ConsignedGoodsChooser, ProtocolThenTheNewRateOpensTheRows) {
    auto f = Open(9712);
    EXPECT_FALSE(f->DBCtrlGrid1.Enabled());
    EXPECT_FALSE(f->OldValE.Enabled());
    // The number is a value, not filter text.
    f->NProtE.SetText("O'1");
    f->NProtEExit();
    EXPECT_TRUE(f->NewValE.Focused());
    EXPECT_FALSE(f->DBCtrlGrid1.Enabled());
    EXPECT_EQ(f->OldValE.Text(), "1.90000");
    ASSERT_TRUE(f->ProtTb && f->ProtTb->Active());
    EXPECT_EQ(f->ProtTb->RecordCount(), 2);
    for (const char* bad : {"0", "abc", ""}) {
        SCOPED_TRACE(bad);
        f->NewValE.SetText(bad);
        Ok();
        f->NewValEExit();
        EXPECT_EQ(driver_.LastMessage(), "Некоректно въведен валутен курс");
        EXPECT_EQ(f->NewValE.Text(), "");
        EXPECT_TRUE(f->NewValE.Focused());
        EXPECT_FALSE(f->DBCtrlGrid1.Enabled());
    }
    f->NewValE.SetText("1.95583");
    f->NewValEExit();
    EXPECT_TRUE(f->DBCtrlGrid1.Enabled());
    EXPECT_DOUBLE_EQ(f->Val_K, 1.95583);

    // Another road: the protocol's rate may be changed, and the focus goes there first.
    auto g = Open(9711);
    EXPECT_TRUE(g->OldValE.Enabled());
    g->NProtE.SetText("P2");
    g->NProtEExit();
    EXPECT_TRUE(g->OldValE.Focused());

    // F10 picks the number from the protocols of the balances.
    std::vector<std::string> offered;
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        const int at = w.CDSHelp.FieldByName("KF").Index();
        for (int i = 0; i < w.CDSHelp.RecordCount(); ++i)
            offered.push_back(w.CDSHelp.RowAt(i)[static_cast<std::size_t>(at)].AsString());
        w.CDSHelp.First();
        driver_.Click(w.OkBtn);
    });
    int f10 = ui::VK_F10;
    g->NProtEKeyUp(f10);
    EXPECT_EQ(offered, (std::vector<std::string>{"O'1", "O'1", "P2"}));
    EXPECT_EQ(g->NProtE.Text(), "O'1");
    EXPECT_EQ(g->ProtTb->RecordCount(), 2);

    g->NProtE.SetText("P9");
    Ok();
    g->NProtEExit();
    EXPECT_EQ(driver_.LastMessage(), "Не съществува протокол N P9?");
    EXPECT_TRUE(g->NProtE.Focused());
    EXPECT_FALSE(g->ProtTb->Active());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// "Всички" marks every row of the protocol, each with its correspondent account as a single
// mark gives it; a row on the consignment account leaves it for the goods' sales account.
TEST_P(ConsignedGoodsChooser, EveryRowMarkedWithItsAccount) {
    auto f = Open(9712);
    f->NProtE.SetText("O'1");
    f->NProtEExit();
    f->NewValE.SetText("1.95583");
    f->NewValEExit();
    f->btnAllClick();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"O'1/A1: 1 304 702", "O'1/B2: 1 709 709",
                                                  "P2/A1: 0 302 "}));
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // Shift+A does the same; a single mark resolves its own row.
    auto g = Open(9712);
    g->NProtE.SetText("P2");
    g->NProtEExit();
    g->NewValE.SetText("2");
    g->NewValEExit();
    int key = 'A';
    g->FormKeyUp(key, ui::ssShift);
    EXPECT_EQ(Stored().back(), "P2/A1: 1 302 7021");
    EXPECT_EQ(g->Napr_T(), "7021");
}

TEST_P(ConsignedGoodsChooser, QuantityAndPricePrompts) {
    auto f = Open(9712);
    f->NProtE.SetText("P2");
    f->NProtEExit();
    f->NewValE.SetText("2"); // the rows open once the rate is given
    f->NewValEExit();
    f->ProtTb->First();
    const struct {
        const char* answer;
        const char* message; // "" when taken
        double kept;
    } quantities[] = {{"abc", "Невалиден тип на данните!", 0},
                      {"5", "Въведеното количество е по-голямо от наличното!", 0},
                      {"0.5", "", 0.5}};
    for (const auto& q : quantities) {
        SCOPED_TRACE(q.answer);
        Answer(q.answer);
        if (*q.message)
            Ok();
        driver_.ContextMenu(f->DBCtrlGrid1);
        driver_.ClickMenu(f->MK);
        if (*q.message) {
            EXPECT_EQ(driver_.LastMessage(), q.message);
        }
        EXPECT_DOUBLE_EQ(f->ProtTb->FieldByName("InputKol").AsFloat(), q.kept);
    }
    Answer("x1");
    Ok();
    driver_.ContextMenu(f->DBCtrlGrid1);
    driver_.ClickMenu(f->N1);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    EXPECT_TRUE(f->ProtTb->FieldByName("NewEdCena").IsNull());
    Answer("5.80");
    f->N1Click();
    EXPECT_DOUBLE_EQ(f->ProtTb->FieldByName("NewEdCena").AsFloat(), 5.8);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ConsignedGoodsChooser);

} // namespace consigned_goods_chooser_test
} // namespace sales
