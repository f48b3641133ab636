// The quality check through its window on both roads: the lines taken from a posted delivery
// protocol, a batch blocked and then released with the transfer refused in between, the line
// dialog's refusals, and the user's warehouse list checked again by the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "ledger/posting/BlockedBatches.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "production/posting/QualityCheckPosting.h"
#include "production/posting/QualityCheckRowViews.h"
#include "production/posting/QualityMarksPosting.h"
#include "production/posting/QualityMarksRowViews.h"
#include "production/quality/TQCheckRow_Frm.h"
#include "production/quality/TQualityCheck_Frm.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/DocumentWindowModes.h"
#include "testing/PickLists.h"
#include "testing/SavedDocuments.h"
#include "testing/ShownMessages.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "testing/day/TestDay.h"
#include "warehouse/posting/TransferRowViews.h"

namespace production {
namespace quality_check_window_test {

namespace pr = purchases::protocol_rows;
namespace tr = warehouse::transfer_rows;

class QualityCheckWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2025, .LastYear = 2025, .CurrencyAmounts = false});
        s.QuantityMask = "0.000";
        s.AmountMask = "0.00";
        s.Nastr_1_703_788_788 = 5;
        s.UserFilter.clear();
        s.FixedWarehouse.clear();
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), "
             "('2', 'Входящ');"
             "INSERT OR IGNORE INTO DBKart.Klienty (Id, Text_Text) VALUES ('7', 'Доставчик');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES "
             "('M-1', 'Гранулат', '1', '302'), ('M-2', 'Багрило', '1', '302');"
             "INSERT OR IGNORE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('302', '0', 1, 2);");
        RegisterQualityCheckWindow();
    }
    // Protocol 9713 №55 of supplier 7 of 03.03.2025: M-1 (supplier's batch 3) 40 for 80.00 and
    // M-2 10 for 30.00 into warehouse 2, the stock brought in on 302/2.
    void PostProtocol() {
        Stock("M-1", 40, 80);
        Stock("M-2", 10, 30);
        pr::HeaderWriter h;
        h.SetSchDate("03.03.2025").SetENDoc("55").SetDocDate("03.03.2025").SetNDost("7");
        std::vector<testkit::ScreenRow> rows = {{1, h.TipRec(), h.Sud()}};
        const struct {
            const char *mat, *part;
            double kol, suma;
        } goods[] = {{"M-1", "3", 40, 80}, {"M-2", "", 10, 30}};
        std::int64_t no = 2;
        for (const auto& g : goods) {
            pr::GoodsWriter w;
            w.SetSkld("2").SetMat_Usl(g.mat).SetKol1(g.kol).SetSuma(g.suma);
            w.SetSmetka("302").SetAn1("2").SetAn2(g.mat).SetD2(g.part);
            rows.push_back({no++, w.TipRec(), w.Sud()});
        }
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 9713, testkit::DocumentStream(rows),
                                              sar1, sar2, &why))
            << why;
        Exec("INSERT OR IGNORE INTO DBSys.PrtDost (NDost, NDoc, DataDoc, Godina, Mesec, Sar1, "
             "Sar2) VALUES ('7', '55', '2025-03-03', 2025, 3, " +
             std::to_string(sar1) + ", " + std::to_string(sar2) + ")");
    }
    void Stock(const std::string& code, double qty, double value) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "2", code}, {"401", "", ""},
                                               value, qty, "01.03.2025", &why))
            << why;
    }
    ui::Owned<TQualityCheck_Frm> Open() {
        auto f = ui::MakeForm<TQualityCheck_Frm>();
        f->Show();
        driver_.SetText(f->DataSch, "10.03.2025");
        driver_.SetText(f->DataDoc, "10.03.2025");
        driver_.SetText(f->SkladEd, "2");
        return f;
    }
    // Fills the window from protocol 55 of supplier 7.
    void FillFromProtocol(TQualityCheck_Frm& f) {
        driver_.OnModal("TNDostForm", [this](ui::Form& d) {
            driver_.SetText(*d.FindControl("NIzpE"), "7");
            driver_.Click(*d.FindControl("BitBtn1"));
        });
        driver_.OnModal("TUniBoxForm", [this](ui::Form& d) {
            driver_.SetText(*d.FindControl("Edit1"), "55");
            driver_.Click(*d.FindControl("BitBtn1"));
        });
        driver_.Click(f.ProtBtn);
    }
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    // Transfer 301 of 5 of M-1 from warehouse 2 into 1: true when stored, else the refusal.
    bool Transfer(const std::string& number, std::string& why) {
        tr::HeaderWriter h;
        h.SetDataSch("12.03.2025").SetNomDoc(number).SetDataDoc("12.03.2025");
        h.SetFromSKL("2").SetToSKL("1");
        tr::LineWriter l(tr::kLine);
        l.SetMatNo("M-1").SetMesure("бр").SetPrice(2).SetAmount(5).SetStoinost(10);
        l.SetSmetka("302").SetAN1("2").SetAN2("M-1").SetToSKL("1");
        std::int64_t sar1 = 0, sar2 = 0;
        why.clear();
        return testkit::SaveThroughSobra(
            Ws().Proxy(), 301,
            testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, l.TipRec(), l.Sud()}}), sar1,
            sar2, &why);
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    std::string Messages() { return ::testing::PrintToString(testkit::MessageTexts(driver_)); }
};

TEST_P(QualityCheckWindow, ABlockedBatchRefusesTheTransferUntilALaterCheckReleasesIt) {
    PostProtocol();
    {
        auto f = Open();
        FillFromProtocol(*f);
        ASSERT_EQ(f->DocCDS.size(), 2u) << Messages();
        const auto& m1 = f->DocCDS[0];
        EXPECT_EQ(m1.MatID, "M-1");
        EXPECT_EQ(m1.Sklad, "2");
        EXPECT_DOUBLE_EQ(m1.Kol, 40);
        EXPECT_DOUBLE_EQ(m1.Suma, 80);
        EXPECT_EQ(m1.DostId, "7");
        EXPECT_EQ(m1.DostPart, "3");
        EXPECT_EQ(m1.NewState, kStateFree);
        EXPECT_EQ(f->DocCDS[1].NewState, kStateFree);
        EXPECT_EQ(f->ProtNom, "55");
        EXPECT_EQ(f->ProtDost, "7");
        f->DocCDS[0].NewState = kStateBlocked;
        f->DocCDS.pop_back();
        AfterSave();
        driver_.Click(f->SaveBtn);
        driver_.ProcessMessages();
    }
    ASSERT_EQ(Value("SELECT count(*) FROM DBProd.F_QualityCheck").AsInteger(), 1) << Messages();
    EXPECT_EQ(Value("SELECT DostPart FROM DBProd.QualityState WHERE Sklad = '2' AND MatID = "
                    "'M-1'")
                  .AsString(),
              "3");
    std::string why;
    EXPECT_FALSE(Transfer("1", why));
    EXPECT_EQ(why, ledger::BlockedBatchText({"2", "M-1", "3"}));

    {
        auto f = Open();
        FillFromProtocol(*f);
        ASSERT_EQ(f->DocCDS.size(), 2u) << Messages();
        f->DocCDS.pop_back();
        AfterSave();
        driver_.Click(f->SaveBtn);
        driver_.ProcessMessages();
    }
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.F_QualityCheck").AsInteger(), 2) << Messages();
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.QualityState").AsInteger(), 0);
    EXPECT_TRUE(Transfer("2", why)) << why;
}

// A save without lines says so and stores nothing; the number drawn for it stays in the field.
TEST_P(QualityCheckWindow, ASaveWithoutLinesSaysSoAndStoresNothing) {
    auto f = Open();
    Ok();
    EXPECT_FALSE(f->SaveBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове за запис! Добавете редове с "
                                     "\"Въвеждане\" или \"Попълване от протокол\".");
    EXPECT_FALSE(f->NumDoc.Text().empty());
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.F_QualityCheck").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysA.SYS_VD_A WHERE Ned = 317").AsInteger(), 0);
}

// The line dialog refuses an empty, unknown or absent article and a line without a new state;
// an article in stock takes its quantity and value, and the saved block shows as its state.
TEST_P(QualityCheckWindow, TheLineDialogTakesOnlyStockAndAsksForTheState) {
    Stock("M-1", 40, 80);
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES ('M-3', 'Празен', '1', "
         "'302')");
    // Goods only: no account of the materials' kind.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304) VALUES ('G-1', 'Стока', '1', "
         "'304')");
    const struct {
        const char* code;
        const char* refusal;
    } cases[] = {{"", "Не е въведен материал"},
                 {"X-9", "Няма такъв материал в картотеката!"},
                 {"G-1", "Няма такъв материал в картотеката!"},
                 {"M-3", "Този артикул не е наличен!"}};
    for (const auto& c : cases) {
        auto d = ui::MakeForm<TQCheckRow_Frm>();
        d->Sklad = "2";
        d->SchData = core::EncodeDate(2025, 3, 10);
        d->MatId.SetText(c.code);
        Ok();
        const std::size_t before = driver_.Messages().size();
        EXPECT_FALSE(d->MatIdExit()) << c.code;
        EXPECT_EQ(driver_.Messages().size(), before + 1) << c.code << ": one refusal";
        EXPECT_EQ(driver_.LastMessage(), c.refusal) << c.code;
    }
    auto d = ui::MakeForm<TQCheckRow_Frm>();
    d->Sklad = "2";
    d->SchData = core::EncodeDate(2025, 3, 10);
    d->MatId.SetText("M-1");
    Ok();
    EXPECT_FALSE(d->OKBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Посочете състояние!");
    EXPECT_EQ(d->DefState.Text(), kStateFree);
    EXPECT_DOUBLE_EQ(d->Kol, 40);
    EXPECT_DOUBLE_EQ(d->Stoj, 80);
    EXPECT_EQ(d->Smetka, "302");

    auto f = Open();
    driver_.OnModal("TQCheckRow_Frm", [this](ui::Form& w) {
        auto& r = dynamic_cast<TQCheckRow_Frm&>(w);
        driver_.SetText(r.MatId, "M-1");
        r.NewState.SetItemIndex(0);
        driver_.Click(r.OKBtn);
    });
    driver_.OnModal("TQCheckRow_Frm", driver_.PressButton("CancelBtn"));
    driver_.Click(f->InputBtn);
    ASSERT_EQ(f->DocCDS.size(), 1u) << Messages();
    EXPECT_EQ(f->DocCDS[0].NewState, kStateBlocked);
    EXPECT_EQ(f->DocCDS[0].RowType, 1);
    AfterSave();
    driver_.Click(f->SaveBtn);
    driver_.ProcessMessages();
    ASSERT_EQ(Value("SELECT count(*) FROM DBProd.QualityState WHERE MatID = 'M-1'").AsInteger(), 1)
        << Messages();
    auto again = ui::MakeForm<TQCheckRow_Frm>();
    again->Sklad = "2";
    again->SchData = core::EncodeDate(2025, 3, 10);
    again->MatId.SetText("M-1");
    EXPECT_TRUE(again->MatIdExit()) << Messages();
    EXPECT_EQ(again->DefState.Text(), kStateBlocked);
}

// A warehouse outside the user's list is refused by the window and, should a screen document
// name it anyway, by the server, which then stores nothing.
TEST_P(QualityCheckWindow, AWarehouseOutsideTheUsersListIsRefused) {
    Stock("M-1", 40, 80);
    Exec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '1')");
    auto f = Open();
    Ok();
    EXPECT_FALSE(f->SkladEdExit());
    EXPECT_EQ(driver_.LastMessage(), "Липсват права за работа с този склад!!!");
    quality_check_rows::HeaderWriter h;
    h.SetDataSch("10.03.2025").SetNDoc("5").SetDataDoc("10.03.2025").SetSklad("2");
    quality_check_rows::LineWriter l(quality_check_rows::kChange);
    l.SetRNum("1").SetSmetka("302").SetSklad("2").SetMatID("M-1").SetKol(40).SetSuma(80);
    l.SetDefState(kStateFree).SetNewState(kStateBlocked);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    EXPECT_FALSE(testkit::SaveThroughSobra(
        Ws().Proxy(), kQualityCheckNed,
        testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, l.TipRec(), l.Sud()}}), sar1, sar2,
        &why));
    EXPECT_NE(why.find("склад"), std::string::npos) << why;
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.QualityState").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.F_QualityCheck").AsInteger(), 0);
}

// A quality-marks document for scrapping is released with every reel at value 0; scrapping takes
// only the reels still in work in progress of the warehouse, each once, at the stock's price.
TEST_P(QualityCheckWindow, TheReelsOfAMarksDocumentAreReleasedOrScrapped) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('A300.0001', 'Фолио', '1'), "
         "('A300.0002', 'Фолио', '1')");
    const std::string today = core::FormatDateTime("dd.mm.yyyy", testkit::Today());
    namespace mr = quality_mark_rows;
    mr::HeaderWriter h;
    h.SetDataDoc(today).SetNDoc("41").SetCardOrder("120").SetCardItemID("A300").SetOpCode("SL1");
    h.SetAction(3).SetActionWord("БРАК").SetZNum("Z-9");
    std::vector<testkit::ScreenRow> rows = {{1, h.TipRec(), h.Sud()}};
    for (int i = 1; i <= 2; ++i) {
        mr::ReelWriter w;
        w.SetRNom(std::to_string(i)).SetMatID("A300.000" + std::to_string(i)).SetKol(1);
        w.SetActionType(3).SetActName("За бракуване").SetCardOrder("120");
        rows.push_back({i + 1, w.TipRec(), w.Sud()});
    }
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), kQualityMarksNed,
                                          testkit::DocumentStream(rows), sar1, sar2, &why))
        << why;
    std::string why2;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"611", "2", "A300.0002"}, {"401", "", ""},
                                           6, 2, today, &why2))
        << why2;
    const auto fill = [this](TQualityCheck_Frm& f, int operation) {
        std::vector<std::string> offered;
        testkit::AnswerPickList(driver_, "NDoc", offered, data::Value(std::string("41")));
        driver_.OnModal("TWidDnevnikForm", [this, operation](ui::Form& d) {
            driver_.Select(
                *d.FindControlAs<ui::RadioGroup>(d.FindControl("StKolRG") ? "StKolRG" : "RedRG"),
                operation);
            driver_.Click(*d.FindControl("BitBtn1"));
        });
        driver_.Select(f.MKind, 3);
        driver_.Click(f.ProtBtn);
    };
    {
        auto f = Open();
        f->DataSch.SetText(today);
        fill(*f, 0);
        ASSERT_EQ(f->DocCDS.size(), 2u) << Messages();
        for (const auto& l : f->DocCDS) {
            EXPECT_EQ(l.NewState, kStateFree);
            EXPECT_DOUBLE_EQ(l.Suma, 0);
            EXPECT_DOUBLE_EQ(l.Kol, 1);
            EXPECT_EQ(l.Smetka, "611");
        }
        Ok();
        Ok();
        fill(*f, 0);
        EXPECT_EQ(f->DocCDS.size(), 2u);
        EXPECT_NE(driver_.LastMessage().find("Открито е дублиране на код: "), std::string::npos);
    }
    auto f = Open();
    f->DataSch.SetText(today);
    Ok();
    fill(*f, 1);
    ASSERT_EQ(f->DocCDS.size(), 1u) << Messages();
    EXPECT_EQ(f->DocCDS[0].MatID, "A300.0002");
    EXPECT_EQ(f->DocCDS[0].NewState, kStateScrapped);
    EXPECT_EQ(f->DocCDS[0].RowType, 2);
    EXPECT_DOUBLE_EQ(f->DocCDS[0].Suma, 3);
}

PELVA_BOTH_MODES(QualityCheckWindow);

} // namespace quality_check_window_test
} // namespace production
