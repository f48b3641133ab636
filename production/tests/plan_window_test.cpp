// The production order through its window in both modes: rows and an instruction stored as head,
// rows, instruction under the plans' number; a number taken meanwhile refused with nothing
// stored; a customer's order whose open lines come in as rows and are marked as gone to
// production; the row dialog's refusals; a deleted row renumbering the rest; and a posted order
// extracted back with its instruction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/ExtractedDocuments.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "production/plans/TFreeTextForm.h"
#include "production/plans/TPlanForm.h"
#include "production/plans/TRecChForm.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ProductionOrders.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"

namespace production {
namespace plan_window_test {

namespace pwo = order_rows;

class PlanWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.000";
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', "
             "'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('A100', 'Фолио', '1'), "
             "('B200', 'Плик', '1'), ('C300', 'Етикет', '1'), ('V200', 'Ламинат', '1');"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('1', 'Печатен цех');"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
             "('A100', '3', 1, 'Основна'), ('B200', '3', 1, 'Основна'), ('C300', '3', 1, "
             "'Основна'), ('V200', '1', 1, 'Печат'), ('V200', '7', 1, 'Друга'), ('V200', '15', "
             "1, 'Лам. 1'), ('B200', '15', 1, 'Топъл печат');");
    }
    ui::Owned<TPlanForm> Open() {
        auto f = ui::MakeForm<TPlanForm>();
        f->SetTag(kProductionOrderNed);
        f->Show();
        driver_.SetText(f->DataE, "10.03.2024");
        driver_.SetText(f->NZvenoE, "1");
        return f;
    }
    // The row dialog answered with the product, recipe and quantity.
    void AnswerRow(const std::string& item, const std::string& recipe, const std::string& qty) {
        driver_.OnModal("RecChForm", [this, item, recipe, qty](ui::Form& form) {
            auto& d = dynamic_cast<TRecChForm&>(form);
            driver_.SetText(d.NMatE, item);
            driver_.SetText(d.NRecE, recipe);
            driver_.SetText(d.KolE, qty);
            driver_.Click(d.OKBitBtn);
        });
    }
    void EnterRow(TPlanForm& f, const std::string& item, const std::string& qty) {
        AnswerRow(item, "3", qty);
        driver_.Click(f.RecBtn);
    }
    void EnterInstruction(TPlanForm& f, const std::string& text) {
        driver_.OnModal("FreeTextForm", [this, text](ui::Form& form) {
            auto& d = dynamic_cast<TFreeTextForm&>(form);
            driver_.SetText(d.FreeTextE, text);
            driver_.Click(d.OkBtn);
        });
        driver_.Click(f.InstructionBtn);
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(PlanWindow, RowsAndInstructionAreStoredInOrderUnderThePlansNumber) {
    auto f = Open();
    EnterRow(*f, "A100", "5");
    EnterRow(*f, "B200", "2");
    EnterRow(*f, "C300", "1");
    EXPECT_EQ(f->RedSG.Cells(3, 2), "Плик");
    EXPECT_EQ(f->RedSG.Cells(6, 1), "5.000");
    EnterInstruction(*f, "Бързо\r\nдо петък");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kProductionOrderNed);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::int64_t> kinds = {4301, 4302, 4302, 4302, 4303};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].TipRec, kinds[i]) << "record " << i + 1;
        EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i) + 1);
    }
    EXPECT_EQ(pwo::InstructionRow(rows[4]).Text(), "Бързо^^до петък");
    const std::string number = pwo::HeaderRow(rows[0]).NDoc();
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(
        Value("SELECT LastNum FROM DBSys.DocCounters WHERE Name = 'Num_PlanProizv'").AsString(),
        number);
    EXPECT_EQ(Value("SELECT IzdelieID FROM DBProd.Prod_Plan WHERE NDoc = ?", {number}).AsString(),
              "A100");
}

TEST_P(PlanWindow, ATypedNumberStoredMeanwhileIsRefusedAndNothingIsStored) {
    auto f = Open();
    driver_.SetText(f->NDoc, "77");
    EnterRow(*f, "A100", "5");
    // Another session stores order 77 first.
    testkit::StoreProductionOrder(Server(), "77", core::EncodeDate(2024, 3, 9),
                                  {{"C300", "3", 1, ""}});
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    EXPECT_FALSE(f->OkBtnClick());
    EXPECT_NE(shown.find("Съществува документ с номер  77"), std::string::npos) << shown;
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 344"), 1);
    EXPECT_EQ(Value("SELECT IzdelieID FROM DBProd.Prod_Plan WHERE NDoc = '77'").AsString(), "C300");
    EXPECT_EQ(f->Doc.Redove.size(), 1u); // the rows stay for a second attempt
}

TEST_P(PlanWindow, TheRefusalsOfTheSaveAndTheHeaderSendNothing) {
    auto f = Open();
    driver_.Click(f->OkBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    driver_.SetText(f->NZvenoE, "9");
    driver_.Focus(f->NDoc);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(f->ActiveControl(), &f->NZvenoE);
    driver_.SetText(f->NZvenoE, "1");
    EnterRow(*f, "A100", "5");
    driver_.SetText(f->DataE, "31.02.2024");
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    EXPECT_EQ(f->ActiveControl(), &f->DataE);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 344"), 0);
}

TEST_P(PlanWindow, DeletingTheFirstOfThreeRowsRenumbersTheRest) {
    auto f = Open();
    EnterRow(*f, "A100", "5");
    EnterRow(*f, "B200", "2");
    EnterRow(*f, "C300", "1");
    f->RedSG.SetRow(1);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->EraseBtn);
    ASSERT_EQ(f->Doc.Redove.size(), 2u);
    EXPECT_EQ(f->RedSG.RowCount(), 3);
    EXPECT_EQ(f->RedSG.Cells(0, 1) + " " + f->RedSG.Cells(1, 1), "1 B200");
    EXPECT_EQ(f->RedSG.Cells(0, 2) + " " + f->RedSG.Cells(1, 2), "2 C300");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kProductionOrderNed);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(pwo::HeaderRow(rows[0]).ProdId(), "B200");
    EXPECT_EQ(pwo::ProductRow(rows[2]).NoRed(), "2");
}

TEST_P(PlanWindow, AnOrderExtractedBackKeepsItsInstructionForTheNextSave) {
    RegisterProductionPlanWindow();
    auto main = ui::MakeForm<ui::Form>();
    ui::App().SetMainForm(main.get());
    {
        auto f = Open();
        EnterRow(*f, "A100", "5");
        EnterInstruction(*f, "Бързо");
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->OkBtn);
    }
    const std::int64_t sar1 =
        Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 344").AsLargeInt();
    const std::string sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString();
    const int year = static_cast<int>(Number("SELECT Godina FROM DbSysD.SYS_VD_D WHERE NED = 344"));
    const int month = static_cast<int>(Number("SELECT Mesec FROM DbSysD.SYS_VD_D WHERE NED = 344"));
    driver_.ProcessMessages();
    ASSERT_TRUE(documents::LoadExtractedDocument(344, year, month, std::to_string(sar1), sar2, ""));
    TPlanForm* g = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TPlanForm*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->DataE.Text() + " " + g->NZvenoE.Text() + " " + g->NZvenoL.Caption(),
              "10.03.2024 1 Печатен цех");
    EXPECT_EQ(g->RedSG.Cells(1, 1), "A100");
    EXPECT_EQ(g->Doc.Instruction, "Бързо");
    // Saved again under a new number, the instruction goes with it.
    driver_.SetText(g->NDoc, "");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(g->OkBtn);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kProductionOrderNed);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].TipRec, pwo::kInstruction);
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.Prod_Plan"), 2);
    ui::App().SetMainForm(nullptr);
}

class CustomerOrderLink : public PlanWindow {
protected:
    void SetUp() override {
        PlanWindow::SetUp();
        testkit::SetFirmSetting(Server(), 4, 702, 755, 99, "1");
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'), ('16', "
             "'Бета ЕООД');"
             "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, ZState, DeliveryDate) VALUES "
             "('9001', '2024-03-01', '15', 0, '2024-03-20'), ('9002', '2024-03-02', '16', 2, "
             "NULL);"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, DKol, "
             "ZaProizvodstvo, CuItemId) VALUES (2024, 3, '15', '9001', '2', '304', 'A100', 10, 0, "
             "4, 'CU-A'), (2024, 3, '15', '9001', '2', '304', 'B200', 5, 0, NULL, 'CU-B'), "
             "(2024, 3, '16', '9002', '2', '304', 'C300', 5, 0, NULL, '');");
    }
    // Each open line's dialog taken with its second quantity as the quantity.
    void TakeLines(int count, std::vector<std::string>& shown) {
        for (int i = 0; i < count; ++i)
            driver_.OnModal("RecChForm", [this, &shown](ui::Form& form) {
                auto& d = dynamic_cast<TRecChForm&>(form);
                shown.push_back(d.NMatE.Text() + " " + d.Kol2.Text() + " " + d.Partida.Text());
                driver_.SetText(d.NRecE, "3");
                driver_.SetText(d.KolE, d.Kol2.Text());
                driver_.Click(d.OKBitBtn);
            });
    }
    std::string Marked() {
        return Value("SELECT group_concat(St || '=' || ZaProizvodstvo, ' ') FROM (SELECT St, "
                     "ZaProizvodstvo FROM DBSys.ZaiaveniKol WHERE NDoc = '9001' ORDER BY St)")
            .AsString();
    }
};

TEST_P(CustomerOrderLink, TheOpenLinesComeInAndAreMarkedAsGoneToProduction) {
    auto f = Open();
    driver_.SetText(f->CustID, "15");
    std::vector<std::string> shown;
    TakeLines(2, shown);
    driver_.SetText(f->ZNum, "9001");
    driver_.Focus(f->RecBtn);
    EXPECT_EQ(shown, (std::vector<std::string>{"A100 6.000 CU-A", "B200 5.000 CU-B"}));
    EXPECT_EQ(f->ZData.Text(), "01.03.2024");
    ASSERT_EQ(f->Doc.Redove.size(), 2u);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Marked(), "A100=10.0 B200=5.0");

    // Nothing is left open: linking the order again asks before taking every line.
    auto g = Open();
    driver_.SetText(g->CustID, "15");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.SetText(g->ZNum, "9001");
    driver_.Focus(g->RecBtn);
    EXPECT_EQ(driver_.LastMessage(), "Всички артикули от избраната заявка за обработени "
                                     "(подадени са към производството)!\r\r\nЖелаете ли да "
                                     "продължите въпреки това?");
    EXPECT_TRUE(g->Doc.Redove.empty());
}

TEST_P(CustomerOrderLink, AClosedOrderIsRefusedBeforeTheCustomerIsCompared) {
    auto f = Open();
    driver_.SetText(f->CustID, "15");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(f->ZNum, "9002");
    driver_.Focus(f->RecBtn);
    EXPECT_EQ(driver_.LastMessage(), "Тази заявка вече е затворена !!!");
    EXPECT_EQ(f->ZNum.Text(), "");
    EXPECT_EQ(f->ActiveControl(), &f->ZNum);
    EXPECT_TRUE(f->Doc.Redove.empty());
}

class PlanRowDialog : public PlanWindow {
protected:
    ui::Owned<TRecChForm> Dialog(const std::string& item) {
        auto d = ui::MakeForm<TRecChForm>();
        d->Show();
        driver_.SetText(d->NMatE, item);
        return d;
    }
};

TEST_P(PlanRowDialog, OkChecksTheQuantityNotOnlyTheDate) {
    auto d = Dialog("A100");
    driver_.SetText(d->NRecE, "3");
    driver_.SetText(d->KolE, "0");
    d->OKBitBtnClick();
    EXPECT_EQ(driver_.LastMessage(),
              "Попълнете полето за да продължите!\r\n(трябва да съдържа кол-во >0 )");
    EXPECT_EQ(d->ActiveControl(), &d->KolE);
    EXPECT_NE(d->ModalResult(), ui::mrOk);
    EXPECT_TRUE(d->RetSud.empty());

    driver_.SetText(d->KolE, "4");
    d->OKBitBtnClick();
    ASSERT_EQ(d->RetSud.size(), kPlanRowLines);
    EXPECT_EQ(d->RetSud[7], "Основна");
    EXPECT_EQ(d->RetSud[8], "4");
    EXPECT_EQ(d->RetSud[10] + d->RetSud[11], "00"); // the hidden person and best-before date
}

TEST_P(PlanRowDialog, AStoredShortRowComesBackWithItsTwentySixLines) {
    auto d = ui::MakeForm<TRecChForm>();
    PlanRow stored(21);
    stored[0] = "2";
    stored[1] = "A100";
    stored[6] = "3";
    stored[8] = "5";
    stored[17] = "True";
    stored[19] = "False";
    stored[20] = "True";
    d->RetSud = stored;
    d->FillFields();
    d->Show();
    d->OKBitBtnClick();
    ASSERT_EQ(d->RetSud.size(), kPlanRowLines);
    EXPECT_EQ(d->RetSud[0] + "|" + d->RetSud[17] + "|" + d->RetSud[20] + "|" + d->RetSud[24],
              "2|True|True|False");
}

TEST_P(PlanRowDialog, DunovartaRecipesAreHeldToTheRangesOfTheirFields) {
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 114, "True");
    auto d = Dialog("V200");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(d->NRecE, "7");
    EXPECT_FALSE(d->RecipeExit(d->NRecE));
    EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
    EXPECT_EQ(d->ActiveControl(), &d->NRecE);

    driver_.SetText(d->NRecE, "1");
    driver_.Click(d->HotFoilCh);
    driver_.SetText(d->HFRecId, "15");
    EXPECT_TRUE(d->RecipeExit(d->HFRecId));
    EXPECT_EQ(d->HFRecName.Caption(), "Лам. 1");

    auto other = Dialog("B200");
    driver_.Click(other->HotFoilCh);
    driver_.SetText(other->HFRecId, "15");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(other->RecipeExit(other->HFRecId));
    EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
}

TEST_P(PlanRowDialog, ABlockedProductIsRefusedWithItsCode) {
    Exec("UPDATE DBKart.Mat SET FlStop = 1 WHERE Id = 'C300'");
    auto d = ui::MakeForm<TRecChForm>();
    d->Show();
    driver_.SetText(d->NMatE, "C300");
    driver_.Focus(d->NRecE);
    EXPECT_EQ(driver_.LastMessage(), "Този код: C300 е блокиран или забранен (спрян от употреба)!");
    EXPECT_EQ(d->NMatE.Text(), "");
    EXPECT_EQ(d->ActiveControl(), &d->NMatE);
}

TEST_P(PlanWindow, PlusInTheFreeTextTakesTheStoredTextOfItsCode) {
    Exec("INSERT INTO DBKart.SvobodenText (Id, Text_Text) VALUES ('5', 'Опаковай по 10')");
    auto d = ui::MakeForm<TFreeTextForm>();
    d->Show();
    const std::pair<const char*, const char*> cases[] = {{"5", "Опаковай по 10"}, {"6", "6"}};
    for (const auto& [typed, shown] : cases) {
        driver_.SetText(d->FreeTextE, typed);
        driver_.TypeText(*d, "+");
        EXPECT_EQ(d->FreeTextE.Text(), shown) << typed;
    }
}

PELVA_BOTH_MODES(PlanWindow);
PELVA_BOTH_MODES(CustomerOrderLink);
PELVA_BOTH_MODES(PlanRowDialog);

} // namespace plan_window_test
} // namespace production
