// The receipt of finished goods through its window in both modes: the header typed, a product
// row entered through the product-row dialog at the stock's value, the save with the drawn
// number, the staged refusals, and the setting that closes the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/ProductionFeatures.h"
#include "production/papers/FinishedGoodsReceipt.h"
#include "production/papers/TMatForm.h"
#include "production/papers/TZGPForm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReversalAnswers.h"
#include "testing/ShownMessages.h"
#include "testing/StockMovements.h"

namespace production {
namespace finished_goods_receipt_window_test {

class FinishedGoodsReceiptWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.QuantityMask = "0.000";
        s.AmountMask = "0.00";
        s.PriceMask = "0.00";
        s.WorkYear = 2024;
        s.Nastr_1_703_788_788 = 5;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        Exec("UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id = '611'");
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Готова продукция'), "
             "('8', 'Цех')");
        Exec("INSERT OR IGNORE INTO DBKart.MOL (Id, Text_Text) VALUES ('71', 'Иван Петров')");
        Exec("INSERT OR IGNORE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka303) VALUES "
             "('P-10', 'Маса', '1', '303')");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "611");
        // The posting direction asked of the user keeps the product's path.
        documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"611", "8", "P-10"}, {"601", "", ""},
                                               150, 12, "10.03.2024", &why))
            << why;
    }
    void TearDown() override {
        documents::Services().AskPostingMethod = nullptr;
        testkit::FirmModes::TearDown();
    }
    ui::Owned<TZGPForm> Open() {
        auto f = ui::MakeForm<TZGPForm>();
        EXPECT_TRUE(f->FormInit());
        f->Show();
        return f;
    }
    void TypeHeader(TZGPForm& f, const std::string& date) {
        driver_.SetText(f.SchDataE, date);
        driver_.Focus(f.NDocE);
        driver_.SetText(f.DataE, date);
        driver_.SetText(f.NZvenoE1, "8");
        driver_.SetText(f.MOLE1, "71");
        driver_.SetText(f.NZvenoE2, "3");
        driver_.SetText(f.MOLE2, "71");
    }
    // One product row typed in the dialog and accepted, then the next dialog left.
    void AnswerRow(const std::string& code, const std::string& qty) {
        driver_.OnModal("MatForm", [this, code, qty](ui::Form& form) {
            auto& d = dynamic_cast<TMatForm&>(form);
            driver_.SetText(d.NMatE, code);
            driver_.SetText(d.KolE, qty);
            driver_.Click(d.OKBitBtn);
        });
        driver_.OnModal("MatForm", driver_.PressButton("BitBtn1"));
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
};

TEST_P(FinishedGoodsReceiptWindow, AReceiptOfTheWholeStockIsSavedUnderTheNextNumber) {
    auto f = Open();
    TypeHeader(*f, "20.03.2024");
    AnswerRow("P-10", "12");
    driver_.Click(f->MatBtn);
    ASSERT_EQ(f->Redove.size(), 1u);
    EXPECT_EQ(f->RedSG.Cells(2, 1), "Маса");
    EXPECT_EQ(f->RedSG.Cells(4, 1), "12.50");
    EXPECT_EQ(f->RedSG.Cells(6, 1), "150.00");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    const auto number = Value("SELECT NDoc FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsString();
    EXPECT_FALSE(number.empty()) << ::testing::PrintToString(testkit::MessageTexts(driver_));
    EXPECT_EQ(ReadReceiptStock("611/8/P-10/0", core::EncodeDate(2024, 3, 31)).Qty, 0);
}

TEST_P(FinishedGoodsReceiptWindow, TheReversalGivesTheStockBackToTheWorkInProgress) {
    {
        auto f = Open();
        TypeHeader(*f, "20.03.2024");
        AnswerRow("P-10", "12");
        driver_.Click(f->MatBtn);
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->OkBtn);
        driver_.ProcessMessages();
    }
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsLargeInt();
    ASSERT_GT(sar1, 0);
    const auto march = core::EncodeDate(2024, 3, 31);
    ASSERT_EQ(ReadReceiptStock("611/8/P-10/0", march).Qty, 0);

    // The window holds the focus in an empty accounting date: the user types one first.
    auto f = Open();
    driver_.SetText(f->SchDataE, "25.03.2024");
    testkit::AnswerAfterSave(driver_);
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        auto& s = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(s.NEDL.Text(), "3818");
        testkit::FillReversal(
            driver_, s,
            {"25.03.2024", "2024", "03", std::to_string(sar1), std::to_string(sar2), "Грешка"});
    });
    driver_.Click(f->btnStorno);
    EXPECT_EQ(driver_.PendingAnswers(), 0)
        << ::testing::PrintToString(testkit::MessageTexts(driver_));
    const auto back = ReadReceiptStock("611/8/P-10/0", march);
    EXPECT_EQ(back.Qty, 12);
    EXPECT_EQ(back.Value, 150);
    EXPECT_EQ(ReadReceiptStock("303/3/P-10", march).Qty, 0);
}

TEST_P(FinishedGoodsReceiptWindow, TheStagedChecksKeepTheFocusAndStoreNothing) {
    auto f = Open();
    Ok();
    driver_.SetText(f->SchDataE, "31.12.2019");
    driver_.Focus(f->NDocE);
    EXPECT_EQ(driver_.LastMessage(), "Неразрешен счетоводен период");
    EXPECT_EQ(f->ActiveControl(), &f->SchDataE);

    TypeHeader(*f, "20.03.2024");
    driver_.SetText(f->NZvenoE2, "99");
    Ok();
    driver_.Focus(f->MOLE2);
    EXPECT_EQ(driver_.LastMessage(), "N склад: 99 не фигурира в картотеката.");
    EXPECT_EQ(f->ActiveControl(), &f->NZvenoE2);

    driver_.SetText(f->NZvenoE2, "3");
    Ok();
    driver_.Click(f->OkBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsLargeInt(), 0);
}

TEST_P(FinishedGoodsReceiptWindow, EnteringTheReceivingMolDoesNotRefuseItBeforeItIsTyped) {
    auto f = Open();
    TypeHeader(*f, "20.03.2024");
    EXPECT_EQ(testkit::MessageTexts(driver_), std::vector<std::string>{});
    EXPECT_EQ(f->MOLL2.Caption(), "");
    driver_.Focus(f->MatBtn);
    EXPECT_EQ(f->MOLL2.Caption(), "Иван Петров");
    f->MOLE2.SetText("99");
    driver_.Focus(f->OkBtn);
    EXPECT_EQ(driver_.LastMessage(), "МОЛ 99 не фигурира в картотеката.");
    EXPECT_EQ(f->ActiveControl(), &f->MOLE2);
}

TEST_P(FinishedGoodsReceiptWindow, TheDirectReceiptSettingClosesTheWindowWithItsMessage) {
    testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "_30");
    RegisterProductionFeatures();
    const auto* open = features::FindFeatureProcedure("OpenFinishedGoodsReceiptForm");
    ASSERT_NE(open, nullptr);
    Ok();
    features::FeatureCall call;
    (*open)(call);
    EXPECT_EQ(driver_.LastMessage(), "Заприхождаването е директно в складовата сметка.\r\nАко е "
                                     "необходимо променете настройките (6-30).311");
}

TEST_P(FinishedGoodsReceiptWindow, TheRowDialogRefusesWhatItCannotTakeAndKeepsTheFocus) {
    struct Case {
        const char* code;
        const char* qty;
        const char* why;
        bool onCode;
    };
    const Case cases[] = {
        {"", "1", "Моля, попълнете полето за да продължите!", true},
        {"X-1", "1", "N материал X-1 не фигурира в картотеката.", true},
        {"P-10", "1,2,3", "Невалидни данни за числово поле!", false},
        {"P-10", "13", "Въведеното количество е по-голямо от наличното!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto d = ui::MakeForm<TMatForm>();
        d->SmetkaIzp = "611";
        d->SkladIzp = "8";
        d->ZvenoID = "3";
        d->DataSch = core::EncodeDate(2024, 3, 20);
        d->Show();
        driver_.SetText(d->NMatE, c.code);
        driver_.SetText(d->KolE, c.qty);
        Ok();
        driver_.Focus(d->OKBitBtn);
        EXPECT_EQ(driver_.LastMessage(), c.why);
        EXPECT_FALSE(d->CanZapis);
        EXPECT_EQ(d->ActiveControl(), c.onCode ? static_cast<ui::Control*>(&d->NMatE)
                                               : static_cast<ui::Control*>(&d->KolE));
        EXPECT_TRUE(d->RetSud.empty());
    }
}

// A product whose card holds only its materials account ("Сметка материали") is not received
// on it: the row dialog names the product and the card field to fill, no row is taken and
// nothing is stored; with the products account filled the same receipt goes through.
TEST_P(FinishedGoodsReceiptWindow, AProductWithoutItsProductsAccountIsRefusedByName) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES ('P-11', 'Стол', '1', "
         "'302')");
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"611", "8", "P-11"}, {"601", "", ""}, 40,
                                           4, "10.03.2024", &why))
        << why;
    const std::string refusal = "Липсва сметка на продукта P-11. Попълнете „Сметка продукция“ в "
                                "картотеката на материалите и стоките (755).";
    {
        auto f = Open();
        TypeHeader(*f, "20.03.2024");
        bool onCode = false;
        driver_.OnModal("MatForm", [&](ui::Form& form) {
            auto& d = dynamic_cast<TMatForm&>(form);
            driver_.SetText(d.NMatE, "P-11");
            driver_.SetText(d.KolE, "4");
            Ok();
            driver_.Click(d.OKBitBtn);
            onCode = d.ActiveControl() == &d.NMatE;
            EXPECT_TRUE(d.RetSud.empty());
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(f->MatBtn);
        EXPECT_EQ(driver_.LastMessage(), refusal);
        EXPECT_TRUE(onCode);
        EXPECT_TRUE(f->Redove.empty());
        Ok();
        driver_.Click(f->OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    }
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsLargeInt(), 0);

    Exec("UPDATE DBKart.Mat SET Smetka303 = '303' WHERE Id = 'P-11'");
    auto f = Open();
    TypeHeader(*f, "20.03.2024");
    AnswerRow("P-11", "4");
    driver_.Click(f->MatBtn);
    ASSERT_EQ(f->Redove.size(), 1u);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsLargeInt(), 1)
        << ::testing::PrintToString(testkit::MessageTexts(driver_));
    const auto march = core::EncodeDate(2024, 3, 31);
    EXPECT_EQ(ReadReceiptStock("303/3/P-11", march).Qty, 4);
    EXPECT_EQ(ReadReceiptStock("302/3/P-11", march).Qty, 0);
}

TEST_P(FinishedGoodsReceiptWindow, F9ListsTheStockOfTheHandingOverWarehouse) {
    const auto dialog = [](const std::string& warehouse) {
        auto d = ui::MakeForm<TMatForm>();
        d->SmetkaIzp = "611";
        d->SkladIzp = warehouse;
        d->ZvenoID = "3";
        d->DataSch = core::EncodeDate(2024, 3, 20);
        d->Show();
        return d;
    };
    auto empty = dialog("3");
    driver_.Focus(empty->NMatE);
    driver_.PressKey(*empty, ui::VK_F9);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
    EXPECT_EQ(empty->NMatE.Text(), "");

    auto d = dialog("8");
    driver_.Focus(d->NMatE);
    driver_.OnModal("FormHelp", [this](ui::Form& form) {
        auto& w = dynamic_cast<common::TFormHelp&>(form);
        ASSERT_TRUE(w.CDSHelp.Locate("Shiff", {data::Value(std::string("P-10"))}));
        driver_.Click(w.OkBtn);
    });
    driver_.PressKey(*d, ui::VK_F9);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(d->NMatE.Text(), "P-10");
    EXPECT_EQ(d->NMatL.Caption(), "Маса");
    EXPECT_EQ(d->ActiveControl(), &d->KolE);
    EXPECT_EQ(d->NalKolL.Caption(), "12.000");
}

TEST_P(FinishedGoodsReceiptWindow, DeletingTheMiddleRowRenumbersTheRest) {
    auto f = Open();
    TypeHeader(*f, "20.03.2024");
    driver_.OnModal("MatForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TMatForm&>(form);
        driver_.SetText(d.NMatE, "P-10");
        driver_.SetText(d.KolE, "2");
        driver_.Click(d.OKBitBtn);
    });
    AnswerRow("P-10", "3");
    driver_.OnModal("MatForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TMatForm&>(form);
        driver_.SetText(d.NMatE, "P-10");
        driver_.SetText(d.KolE, "1");
        driver_.Click(d.OKBitBtn);
    });
    driver_.OnModal("MatForm", driver_.PressButton("BitBtn1"));
    driver_.Click(f->MatBtn);
    driver_.Click(f->MatBtn);
    ASSERT_EQ(f->Redove.size(), 3u);
    EXPECT_EQ(f->RedSG.Cells(6, 2), "37.50");
    f->RedSG.UserSelectCell(1, 2);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->EraseBtn);
    ASSERT_EQ(f->Redove.size(), 2u);
    EXPECT_EQ(f->Redove[1][0], "2");
    EXPECT_EQ(f->Redove[1][6], "1");
    EXPECT_EQ(f->RedSG.Cells(0, 2), "2");
    EXPECT_EQ(f->RedSG.Cells(5, 2), "1.000");
    EXPECT_EQ(f->RedSG.RowCount(), 3);
}

TEST_P(FinishedGoodsReceiptWindow, ACorrectedRowStartsFromItsValuesAndIsRewritten) {
    auto f = Open();
    TypeHeader(*f, "20.03.2024");
    Ok();
    driver_.Click(f->KorBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    AnswerRow("P-10", "12");
    driver_.Click(f->MatBtn);
    std::string shownCode, shownQty;
    driver_.OnModal("MatForm", [this, &shownCode, &shownQty](ui::Form& form) {
        auto& d = dynamic_cast<TMatForm&>(form);
        shownCode = d.NMatE.Text();
        shownQty = d.KolE.Text();
        driver_.SetText(d.KolE, "5");
        driver_.Click(d.OKBitBtn);
    });
    f->RedSG.UserSelectCell(1, 1);
    driver_.Click(f->KorBtn);
    EXPECT_EQ(shownCode, "P-10");
    EXPECT_EQ(shownQty, "12.000");
    ASSERT_EQ(f->Redove.size(), 1u);
    EXPECT_EQ(f->Redove[0][0], "1");
    EXPECT_EQ(f->RedSG.Cells(5, 1), "5.000");
    EXPECT_EQ(f->RedSG.Cells(6, 1), "62.50");
}

TEST_P(FinishedGoodsReceiptWindow, InRollModeMetresBeyondTheRollAreRefused) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, MEOpak) VALUES ('M-R', 'Бобина', '1', "
         "'500')");
    data::MemTable used;
    used.FieldDefs() = {{"ID", data::FieldType::String, 20}, {"UsedLen", data::FieldType::Float}};
    used.CreateDataSet();
    used.AppendRecord({std::string("M-R"), 300.0});
    auto d = ui::MakeForm<TMatForm>();
    d->SmetkaIzp = "611";
    d->SkladIzp = "8";
    d->DataSch = core::EncodeDate(2024, 3, 20);
    d->RollMode = true;
    d->TBLN = &used;
    d->NMatE.SetText("M-R");
    d->Show();
    EXPECT_EQ(d->ActiveControl(), &d->Kol2);
    EXPECT_EQ(d->NRL.Caption(), "500");
    driver_.SetText(d->Kol2, "250");
    Ok();
    driver_.Focus(d->OKBitBtn);
    EXPECT_EQ(driver_.LastMessage(), "ВНИМАНИЕ! Надхвърляте макс. дължина на избраната бобина: "
                                     "500 м.");
    EXPECT_EQ(d->Kol2.Text(), "");
    EXPECT_EQ(d->ActiveControl(), &d->Kol2);

    Ok();
    driver_.SetText(d->Kol2, "0");
    driver_.Focus(d->OKBitBtn);
    EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
}

TEST_P(FinishedGoodsReceiptWindow, InRollModeTheScannedCodeMustBeTheRollTheCallerExpects) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, MEOpak, AltNum, FlStop) VALUES "
         "('R.A.1', 'Бобина А1', '1', '500', 'C1', '0'), ('R.A.2', 'Бобина А2', '1', '500', 'C2', "
         "'0'), ('R.B.1', 'Бобина Б1', '1', '500', 'C1', '0'), ('R.A.3', 'Бобина А3', '1', '500', "
         "'C1', '1')");
    struct Case {
        const char* code;
        const char* why; // "" when the roll is taken
    };
    const Case cases[] = {
        {"R.A.3", "Този код: R.A.3 е блокиран или забранен (спрян от употреба)!"},
        {"R.B.1", "Не съответствие по вид!"},
        {"R.A.2", "Не съответствие по код на клиента!"},
        {"ZZ9", "Маркираният артикул не може да бъде разпознат! ZZ9\r\nZZ9 Len:3"},
        {"R.A.1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto d = ui::MakeForm<TMatForm>();
        d->SmetkaIzp = "611";
        d->SkladIzp = "8";
        d->DataSch = core::EncodeDate(2024, 3, 20);
        d->RollMode = true;
        d->ScanFlag = true;
        d->MatType = "R.A.1";
        d->CuMatID = "C1";
        d->Show();
        const auto shown = testkit::MessageTexts(driver_).size();
        driver_.SetText(d->NMatE, c.code);
        driver_.Focus(d->Kol2);
        ASSERT_EQ(testkit::MessageTexts(driver_).size(), shown + (*c.why ? 1 : 0));
        if (*c.why) {
            EXPECT_EQ(driver_.LastMessage(), c.why);
            EXPECT_EQ(d->ActiveControl(), &d->NMatE);
            continue;
        }
        EXPECT_EQ(d->ActiveControl(), &d->Kol2);
        EXPECT_EQ(d->NRL.Caption(), "500");
        EXPECT_EQ(d->NaprawlL.Caption().substr(0, 4), "611/");
    }
}

TEST_P(FinishedGoodsReceiptWindow, WithoutTheWorkInProgressAccountTheWindowDoesNotOpen) {
    testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "");
    Ok();
    auto f = ui::MakeForm<TZGPForm>();
    EXPECT_FALSE(f->FormInit());
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена сметка на незавършеното производство.\r\n"
                                     "Попълнете настройките (6-30).311");
}

PELVA_BOTH_MODES(FinishedGoodsReceiptWindow);

} // namespace finished_goods_receipt_window_test
} // namespace production
