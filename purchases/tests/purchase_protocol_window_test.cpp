// The purchase protocol window on both roads: the entry-order checks, VOP mode by country, date
// and deal, the weighbridge defaults taken from the supplier, the deal-19 withheld tax and the
// returned line of type 9714.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/LineDialogs.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "purchases/PurchaseFeatures.h"
#include "purchases/TFmPrtDost.h"
#include "sales/TFmMenuForFakt.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/WorkYear.h"
#include "testing/day/TestDay.h"

namespace purchases {
namespace purchase_protocol_window_test {

class PurchaseProtocolWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({});
        s.RateMask = "0.00000";
        s.Nastr_4_802_700_5 = "1";
        s.WorkPeriodStart = core::EncodeDate(2006, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2030, 12, 31);
        s.UserFilter.clear();
        s.LastSndCountry.clear();
        // One VAT period a year in place of the firm's months.
        Exec("DELETE FROM DBSys.DDS_Period");
        for (int y = 2006; y <= 2030; ++y)
            Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES (" +
                 std::to_string(y) + ", 1, '" + std::to_string(y) + "-01-01', '" +
                 std::to_string(y) + "-12-31')");
        std::string deals;
        for (int d = 10; d <= 27; ++d)
            deals += std::string(deals.empty() ? "" : ",") + "(" + std::to_string(d) +
                     ", 'Сделка " + std::to_string(d) + "')";
        Exec("INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES " + deals);
        Exec("INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES"
             " ('DE', 'Германия', 1), ('US', 'САЩ', 0);"
             "INSERT OR REPLACE INTO DBKart.nachPl (Id, Text_Text) VALUES ('1', 'В брой');"
             "INSERT INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('77', 'Камион', 'Иван');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Strana, BlockFl, ExpToEFakt, FDeloN)"
             " VALUES ('40', 'Мюлер ГмбХ', 'DE', 0, 0, ''), ('41', 'Смит Инк', 'US', 0, 0, ''),"
             " ('42', 'Блокиран ООД', '', 1, 0, ''),"
             " ('7501010010', 'Петър Петров', '', 0, 0, '77'),"
             " ('121212121', 'Фермер ЕООД', '', 0, 0, ''),"
             " ('131313139', 'Електронен ООД', '', 0, 1, '')");
        RegisterPurchaseFeatures();
        sales::InstallLineKindMenu();
    }
    void TearDown() override {
        common::SetLineKindMenuFactory({});
        auto f = common::GetLineDialogFactories();
        f.DeliveredGoodsLine = nullptr;
        common::SetLineDialogFactories(f);
        common::SetRegSettingsStore(nullptr);
        FirmModes::TearDown();
    }
    ui::Owned<TFmPrtDost> Open(int kind = kReceivedProtocolNed) {
        auto f = ui::MakeForm<TFmPrtDost>();
        f->DOCKIND = kind;
        f->SetTag(kind);
        f->Show();
        return f;
    }
    // Supplier, accounting date, deal and, when given, the document date.
    void Header(TFmPrtDost& f, const std::string& supplier, const std::string& date,
                const std::string& deal, const std::string& docDate = "") {
        driver_.SetText(f.edID, supplier);
        driver_.SetText(f.SchDate, date);
        driver_.SetText(f.Sdel, deal);
        if (!docDate.empty()) {
            driver_.SetText(f.ENDoc, "P1");
            driver_.SetText(f.MaskEditd, docDate);
            driver_.Focus(f.SrokPL);
        }
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    void AddLine(TFmPrtDost& f, const std::string& suma) {
        auto& l = *f.Lines();
        l.Append();
        l.FieldByName("Sign").SetAsString("97132");
        l.FieldByName("Kol1").SetAsString("1");
        l.FieldByName("Suma").SetAsString(suma);
        l.Post();
    }
};

TEST_P(PurchaseProtocolWindow, EnteringALaterFieldStopsAtTheFirstMissingOne) {
    auto f = Open();
    driver_.SetText(f->edID, "41");
    driver_.Focus(f->SchDate);
    EXPECT_EQ(f->edNm.Text(), "Смит Инк");
    driver_.Focus(f->MaskEditd);
    EXPECT_TRUE(Shown("Липсва счетоводна дата!"));
    EXPECT_EQ(f->ActiveControl(), &f->SchDate);
    // Outside VOP mode deal 21 needs no protocol number; deal 11 does.
    driver_.SetText(f->SchDate, "15.03.2012");
    driver_.SetText(f->Sdel, "21");
    driver_.Focus(f->MaskEditd);
    EXPECT_FALSE(Shown("Липсва номер документ!"));
    EXPECT_EQ(f->ActiveControl(), &f->MaskEditd);
    driver_.SetText(f->Sdel, "11");
    driver_.Focus(f->edValuta);
    EXPECT_TRUE(Shown("Липсва номер документ!"));
    EXPECT_EQ(f->ActiveControl(), &f->ENDoc);
}

TEST_P(PurchaseProtocolWindow, LeavingAskOnlyWhenLinesExist) {
    auto f = Open();
    driver_.Click(f->BitBtn1);
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_FALSE(f->Visible());

    auto g = Open();
    ASSERT_NE(g->Lines(), nullptr);
    AddLine(*g, "10");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(g->BitBtn1);
    EXPECT_TRUE(Shown("Сигурни ли сте, че желаете изход?"));
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(g->Lines()->RecordCount(), 1);
}

TEST_P(PurchaseProtocolWindow, VopModeFollowsTheCountryTheDateAndDeal23) {
    auto f = Open();
    Header(*f, "40", "31.12.2006", "11", "20.12.2006");
    EXPECT_FALSE(f->VOPFL);
    EXPECT_FALSE(f->VopLb.Visible());
    EXPECT_EQ(f->SrokPL.Text(), "25.12.2006");
    EXPECT_EQ(f->Label18.Caption(), "Срок за плащане");

    auto g = Open();
    driver_.SetText(g->edID, "40");
    driver_.SetText(g->SchDate, "01.01.2007");
    driver_.Focus(g->Sdel);
    EXPECT_TRUE(g->VOPFL);
    EXPECT_TRUE(g->VopLb.Visible());
    EXPECT_FALSE(g->NachPl.Visible());
    EXPECT_EQ(g->NachPl.Text(), "1");
    EXPECT_EQ(g->Label18.Caption(), "Дата на Данъчното събитие");
    driver_.SetText(g->Sdel, "21");
    driver_.SetText(g->MaskEditd, "01.01.2007");
    driver_.Focus(g->edValuta);
    EXPECT_EQ(g->SrokPL.Text(), "01.01.2007");

    // Deal 23 switches VOP on for a supplier outside the EU.
    testkit::SetFirmSetting(Server(), 4, 802, 880, 817, "1");
    auto h = Open();
    Header(*h, "41", "15.03.2012", "23");
    driver_.Focus(h->ENDoc);
    EXPECT_TRUE(h->VOPFL);
    EXPECT_TRUE(h->VopLb.Visible());
    EXPECT_EQ(h->SdelName.Caption(), "Сделка 23");
}

TEST_P(PurchaseProtocolWindow, DealCodesOutsideTheirRangeAreRefused) {
    const struct {
        const char* Supplier;
        const char* Deal;
        bool Accepted;
    } cases[] = {{"41", "27", false}, {"41", "10", false}, {"41", "11", true},
                 {"41", "26", true},  {"40", "11", false}, {"40", "15", true}};
    testkit::SetFirmSetting(Server(), 4, 802, 880, 817, "1"); // no Intrastat dialog for 15
    for (const auto& c : cases) {
        auto f = Open();
        const auto before = driver_.Messages().size();
        driver_.SetText(f->edID, c.Supplier);
        driver_.SetText(f->SchDate, "15.03.2012");
        driver_.Focus(f->Sdel); // in VOP mode the date moves the focus on
        driver_.SetText(f->Sdel, c.Deal);
        driver_.Focus(f->ENDoc);
        const bool refused =
            std::any_of(driver_.Messages().begin() + before, driver_.Messages().end(),
                        [](const auto& m) { return m.Text == "Невалиден код за покупка!"; });
        EXPECT_EQ(refused, !c.Accepted) << c.Supplier << " " << c.Deal;
        EXPECT_EQ(f->Sdel.Text(), c.Accepted ? c.Deal : "") << c.Supplier << " " << c.Deal;
    }
}

TEST_P(PurchaseProtocolWindow, Deal15AsksTheIntrastatDataAndKeepsTheSendingCountry) {
    std::string given;
    documents::Services().EditIntrastatData = [&given](documents::IntrastatData& d) {
        given = d.StatPrc;
        d.SndCntr = "DE";
        d.StatPrc = "11";
    };
    auto f = Open();
    f->IntrStatPrc = "10";
    Header(*f, "41", "15.03.2012", "15");
    driver_.Focus(f->ENDoc);
    documents::Services().EditIntrastatData = nullptr;
    EXPECT_EQ(given, "10");
    EXPECT_EQ(f->SndCountry, "DE");
    EXPECT_EQ(f->IntrStatPrc, "11");
    EXPECT_EQ(common::CurrentSession().LastSndCountry, "DE");
}

TEST_P(PurchaseProtocolWindow, BlockedSupplierIsRefused) {
    auto f = Open();
    driver_.SetText(f->edID, "42");
    driver_.Focus(f->SchDate);
    EXPECT_TRUE(Shown("Избраният доставчик е БЛОКИРАН !"));
    EXPECT_EQ(f->edID.Text(), "");
}

class WeighbridgeProtocol : public PurchaseProtocolWindow {
protected:
    void SetUp() override {
        PurchaseProtocolWindow::SetUp();
        store_ = std::make_unique<core::SettingsStore>(
            (std::filesystem::temp_directory_path() /
             ("pelva-kantar-" + std::to_string(::getpid()) + ".ini"))
                .string());
        common::SetRegSettingsStore(store_.get());
        testkit::SetFirmSetting(Server(), 1, 707, 7077, 15, "1");
    }
    std::unique_ptr<core::SettingsStore> store_;
};

TEST_P(WeighbridgeProtocol, TheWindowFitsTheScreenWithEveryModeShown) {
    common::WriteRegSetting("KantarNom", "3");
    testkit::SetFirmSetting(Server(), 1, 973, 9713, 59, "1");
    testkit::SetFirmSetting(Server(), 1, 973, 9713, 63, "1");
    auto f = Open();
    EXPECT_TRUE(f->LaborantPan.Visible());
    EXPECT_TRUE(f->EdPrice.Visible());
    EXPECT_TRUE(f->BSkl.Visible());
    EXPECT_LE(f->Width(), 800);
    EXPECT_LE(f->Height(), 600);
}

TEST_P(WeighbridgeProtocol, TheSupplierFillsTheHeader) {
    common::WriteRegSetting("KantarNom", "2");
    const struct {
        const char* Supplier;
        const char* Deal;
    } cases[] = {{"7501010010", "19"}, {"121212121", "21"}, {"131313139", "11"}};
    const std::string today = core::FormatDateTime("dd.mm.yyyy", testkit::Today());
    for (const auto& c : cases) {
        auto f = Open();
        EXPECT_EQ(f->WeighbridgeNumber(), "2");
        driver_.SetText(f->edID, c.Supplier);
        driver_.Focus(f->LaborantEd);
        EXPECT_EQ(f->Sdel.Text(), c.Deal) << c.Supplier;
        EXPECT_EQ(f->SchDate.Text(), today);
        EXPECT_EQ(f->MaskEditd.Text(), today);
        EXPECT_EQ(f->SrokPL.Text(), today);
        EXPECT_EQ(f->edValuta.Text(), "1");
        EXPECT_EQ(f->edvalK.Text(), "1.00000");
        EXPECT_EQ(f->NachPl.Text(), "1");
        EXPECT_EQ(f->edID.Tag(), 1001);
        if (std::string(c.Supplier) == "7501010010") {
            EXPECT_EQ(f->BSkl.Text(), "77");
            // The next "Въвеждане" goes to the goods dialog without the menu.
            driver_.OnModal("FmStoki_Dost", driver_.PressButton("CancelBtn"));
            driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnExit"));
            f->btnnewClick();
            const auto& shown = driver_.ShownForms();
            const auto goods = std::find(shown.begin(), shown.end(), "FmStoki_Dost");
            const auto menu = std::find(shown.begin(), shown.end(), "FmMenuForFakt");
            EXPECT_TRUE(goods < menu);
            EXPECT_EQ(f->edID.Tag(), 101);
        }
    }
}

TEST_P(WeighbridgeProtocol, AWeighbridgeNumberThatIsNotWholeIsRefused) {
    common::WriteRegSetting("KantarNom", "2; 3");
    auto f = Open();
    EXPECT_TRUE(Shown("Невалиден номер на кантара в настройките на работното място!"));
    EXPECT_EQ(f->WeighbridgeNumber(), "");
}

TEST_P(PurchaseProtocolWindow, Deal19WithholdsTheTaxOfTheSetting) {
    testkit::SetFirmSetting(Server(), 955, 0, 1, 1, "10");
    auto f = Open();
    Header(*f, "41", "15.03.2012", "19");
    ASSERT_NE(f->Lines(), nullptr);
    AddLine(*f, "100");
    EXPECT_EQ(f->DanLB.Caption(), "Данък(10%): 10.00");
    EXPECT_EQ(f->ObSuma.Text(), "90.00");
    EXPECT_EQ(f->ObDDS.Text(), "18.00");
    EXPECT_EQ(f->Edit3.Text(), "108.00");
    // The deal is locked while the line exists, and free again once it is gone.
    EXPECT_TRUE(f->Sdel.ReadOnly());
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->btnDel);
    EXPECT_EQ(f->Lines()->RecordCount(), 0);
    EXPECT_FALSE(f->Sdel.ReadOnly());
    EXPECT_EQ(f->ObSuma.Text(), "0.00");
}

TEST_P(PurchaseProtocolWindow, AReturnedLineTakesTheDialogsPathAndTheBranch) {
    Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой',"
         " 'бр.');"
         "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('100', 'Болт',"
         " 'бр');"
         "INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text) VALUES ('91', 'Доставчик'),"
         " ('92', 'Склад'), ('93', 'Номер на Клон');"
         "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2, MS_L3)"
         " VALUES ('304', 'Стоки', 3, '91', '92', '93')");
    common::CurrentSession().CurrentBranch = 4;
    common::DeliveredGoodsLineRequest asked;
    auto factories = common::GetLineDialogFactories();
    factories.DeliveredGoodsLine = [&asked](const common::DeliveredGoodsLineRequest& r,
                                            ui::StringList& lines) {
        asked = r;
        std::vector<std::string> items(22, "");
        items[1] = "100";
        items[5] = "4";
        items[6] = "0";
        items[7] = "12.5";
        items[8] = "50";
        items[9] = "10";
        items[10] = "401";
        items[11] = "41";
        items[12] = "P3";
        items[17] = "10";
        items[21] = "304";
        lines.Assign(items);
        return true;
    };
    common::SetLineDialogFactories(factories);
    auto f = Open(kReturnedProtocolNed);
    Header(*f, "41", "15.03.2012", "11");
    f->BSkl.SetText("5");
    ASSERT_NE(f->Lines(), nullptr);
    f->btnnewClick();
    EXPECT_EQ(asked.Kind, 97141);
    EXPECT_EQ(asked.DocType, 9714);
    EXPECT_EQ(asked.Supplier, "41");
    EXPECT_EQ(asked.No, 1);
    auto& l = *f->Lines();
    ASSERT_EQ(l.RecordCount(), 1);
    l.First();
    const auto text = [&l](const char* name) { return l.FieldByName(name).AsString(); };
    EXPECT_EQ(text("Sign"), "97142");
    EXPECT_EQ(text("Skld"), "5");
    EXPECT_EQ(text("Text"), "Болт");
    EXPECT_EQ(text("mrka1T"), "бр.");
    EXPECT_DOUBLE_EQ(l.FieldByName("Kol1").AsFloat(), 4);
    EXPECT_DOUBLE_EQ(l.FieldByName("CenaSch").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(l.FieldByName("SumaDDS").AsFloat(), 60);
    EXPECT_EQ(text("Smetka") + "/" + text("An1") + "/" + text("An2"), "401/41/P3");
    EXPECT_EQ(text("Smetka_Pr"), "304");
    EXPECT_EQ(text("An3_pr"), "4");
    EXPECT_EQ(f->ObSuma.Text(), "50.00");
    // A cancelled dialog adds nothing.
    factories.DeliveredGoodsLine = [](const common::DeliveredGoodsLineRequest&, ui::StringList&) {
        return false;
    };
    common::SetLineDialogFactories(factories);
    f->btnnewClick();
    EXPECT_EQ(f->Lines()->RecordCount(), 1);
}

PELVA_BOTH_MODES(PurchaseProtocolWindow);
PELVA_BOTH_MODES(WeighbridgeProtocol);

} // namespace purchase_protocol_window_test
} // namespace purchases
