// The stock reservation window on both roads: goods G7 of warehouse 2 (8 in stock) reserved for
// customer 15, the dialog's refusals, the stock the server still finds free, the register the
// save writes and the reversal empties.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/CatalogLookup.h"
#include "common/CatalogLookupImpl.h"
#include "common/ServerAccess.h"
#include "common/TFormHelp.h"
#include "contracts/TfmReserve.h"
#include "contracts/posting/StockReservations.h"
#include "documents/DocumentProcedures.h"
#include "documents/StornoDocument.h"
#include "documents/TStornoForm.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/DocumentWindowModes.h"
#include "testing/PickLists.h"
#include "testing/ReversalAnswers.h"
#include "testing/SaveRefusal.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "testing/day/TestDay.h"

namespace contracts {
namespace stock_reservation_window_test {

struct Entry {
    std::string Customer, Warehouse, Item, Quantity, Term;
};

class StockReservationWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .FirstYear = 2012, .CurrencyAmounts = false});
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Втори'), ('3', 'Трети');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304) VALUES "
             "('G7', 'Гайка М7', '1', '304'), ('H3', 'Винт', '1', '304');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2)");
        common::SetCatalogLookup(&lookup_);
        documents::InstallMaterialAccountLookup();
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "2", "G7"},
                                               {"401", "", ""}, 80, 8, "01.03.2024", &why))
            << why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "3", "H3"},
                                               {"401", "", ""}, 20, 4, "01.03.2024", &why))
            << why;
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        ledger::SetMaterialAccountLookup(nullptr);
        DocumentWindowModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;

    ui::Owned<TfmReserve> Open(const std::string& date = "15.03.2024") {
        auto w = ui::MakeForm<TfmReserve>();
        w->Show();
        driver_.SetText(w->MaskEdit1, date);
        driver_.SetText(w->Edit3, "П-44");
        w->matOrStok.SetItemIndex(1);
        return w;
    }
    void Fill(TReserveFormRed& d, const Entry& e) {
        driver_.Focus(d.Edit4);
        driver_.SetText(d.Edit4, e.Customer);
        driver_.Focus(d.Edit5);
        driver_.SetText(d.Edit5, e.Warehouse);
        driver_.Focus(d.Edit1);
        driver_.SetText(d.Edit1, e.Item);
        driver_.Focus(d.MaskEdit3);
        driver_.SetText(d.MaskEdit3, e.Term);
        driver_.Focus(d.Edit2);
        driver_.SetText(d.Edit2, e.Quantity);
    }
    // The dialog filled and "ОК" pressed (Esc when it stays open): whether it took the
    // reservation; the free stock it showed in `stock`. `refused` answers the stock refusal.
    bool Add(TfmReserve& w, const Entry& e, std::string* stock = nullptr, bool refused = false) {
        bool closed = false;
        if (refused)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.OnModal("TReserveFormRed", [&](ui::Form& f) {
            auto& d = static_cast<TReserveFormRed&>(f);
            Fill(d, e);
            if (stock != nullptr)
                *stock = d.NalKol.Caption();
            driver_.Click(d.OKBtn);
            closed = d.ModalResult() == ui::mrOk;
            if (!closed)
                driver_.PressKey(d, ui::VK_ESCAPE);
        });
        driver_.Click(w.BitBtn3);
        return closed;
    }
    // "Запис": "" when the document was stored.
    std::string Save(TfmReserve& w) {
        testkit::AnswerAfterSave(driver_);
        driver_.PressKey(w, ui::VK_F2);
        return driver_.PendingAnswers() == 0 ? "" : "not stored";
    }
    // "Запис" that the server refuses: the last line of its message.
    std::string SaveRefused(TfmReserve& w) {
        std::string refusal;
        testkit::AnswerRefusal(driver_, refusal);
        driver_.PressKey(w, ui::VK_F2);
        return refusal.substr(refusal.rfind('\n') + 1);
    }
    std::string Register() {
        return Value("SELECT COALESCE(group_concat(Sklad || ' ' || Vid || ' ' || Stoka || ' ' || "
                     "Klient || ' ' || Kol || ' ' || Srok || ' ' || NDoc, '; '), '') FROM "
                     "DBSys.Reserve")
            .AsString();
    }
    void AllowNegativeGoods(const char* value) {
        Exec(std::string("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 703 AND Nomer = "
                         "788 AND VidNastr = 102; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                         "VidNastr, Nastr) VALUES (1, 703, 788, 102, '") +
             value + "')");
    }
};

TEST_P(StockReservationWindow, FiveOfEightAreReservedAndTheRegisterHoldsThem) {
    auto w = Open();
    EXPECT_EQ(w->Sklads.Items()[0], "Всички складове");
    EXPECT_EQ(w->Sklads.ItemIndex(), 0);
    std::string stock;
    ASSERT_TRUE(Add(*w, {"15", "2", "G7", "5", "30.06.2024"}, &stock));
    EXPECT_EQ(stock, "8.000");
    ASSERT_EQ(w->Rez.RecordCount(), 1);
    EXPECT_EQ(w->Rez.FieldByName("KL_ALL").AsString(), "№15-Алфа ООД");
    EXPECT_EQ(w->Sklads.Items()[w->Sklads.ItemIndex()], "2 - Втори");
    EXPECT_EQ(Save(*w), "");
    EXPECT_EQ(Register(), "2 С G7 15 5.0 2024-06-30 П-44");
    EXPECT_EQ(
        Value("SELECT count(*) FROM DbSysD.SYS_VR_D WHERE NED = 310 AND BelR = 3102").AsInteger(),
        1);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.S_MST_D WHERE NED = 310").AsInteger(), 0);
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 310}}));

    // The next window shows it; what it holds is no longer free.
    auto next = Open();
    ASSERT_EQ(next->Rez.RecordCount(), 1);
    EXPECT_FALSE(next->Rez.FieldByName("New").AsBoolean());
    EXPECT_EQ(next->Rez.FieldByName("Srok").AsString(), "30.06.2024");
    ASSERT_TRUE(Add(*next, {"15", "2", "G7", "2", "30.06.2024"}, &stock));
    EXPECT_EQ(stock, "3.000");
}

TEST_P(StockReservationWindow, MoreThanTheStockOnlyWhenTheSettingAllowsIt) {
    auto w = Open();
    EXPECT_FALSE(Add(*w, {"15", "2", "G7", "9", "30.06.2024"}, nullptr, true));
    EXPECT_EQ(driver_.LastMessage(), "Наличното количество е по-малко!");
    EXPECT_EQ(w->Rez.RecordCount(), 0);

    AllowNegativeGoods("True");
    ASSERT_TRUE(Add(*w, {"15", "2", "G7", "9", "30.06.2024"}));
    // The server checks again at the save: without the setting nothing is written.
    AllowNegativeGoods("False");
    EXPECT_EQ(SaveRefused(*w), "Наличното количество е по-малко!");
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(Register(), "");
    AllowNegativeGoods("True");
    EXPECT_EQ(Save(*w), "");
    EXPECT_EQ(Register(), "2 С G7 15 9.0 2024-06-30 П-44");
}

TEST_P(StockReservationWindow, TwoRowsOfOneDocumentShareTheStock) {
    auto w = Open();
    ASSERT_TRUE(Add(*w, {"15", "2", "G7", "5", "30.06.2024"}));
    std::string stock;
    EXPECT_FALSE(Add(*w, {"15", "2", "G7", "4", "30.06.2024"}, &stock, true));
    EXPECT_EQ(stock, "3.000");
    ASSERT_TRUE(Add(*w, {"15", "3", "H3", "4", "01.07.2024"}));
    // Only warehouse 3 is shown after its reservation.
    EXPECT_EQ(w->Rez.RecordCount(), 1);
    EXPECT_EQ(w->Rez.FieldByName("Stoka").AsString(), "H3");
    EXPECT_EQ(Save(*w), "");
    EXPECT_EQ(Register(), "2 С G7 15 5.0 2024-06-30 П-44; 3 С H3 15 4.0 2024-07-01 П-44");
}

TEST_P(StockReservationWindow, TheDialogRefusesWhatIsMissingOrUnknown) {
    struct Case {
        Entry In;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {{"15", "2", "G7", "", "30.06.2024"}, "Липсва количество!"},
        {{"15", "2", "G7", "5", ""}, "Липсва дата!"},
        {{"15", "2", "G7", "5", "31.02.2024"}, "Некоректно въведена дата"},
        {{"", "2", "G7", "5", "30.06.2024"}, "Липсва клиент !"},
        {{"15", "", "G7", "5", "30.06.2024"}, "Липсва склад !"},
        {{"15", "2", "G7", "пет", "30.06.2024"}, "Полето е числово!"},
        {{"99", "2", "G7", "5", "30.06.2024"}, "Липсва в картотеката на контрагентите!"},
        {{"15", "9", "G7", "5", "30.06.2024"}, "Няма такъв склад!"},
        {{"15", "2", "X1", "5", "30.06.2024"}, "Няма такъв материал!"},
    };
    auto w = Open();
    for (const auto& c : cases) {
        const std::size_t before = driver_.Messages().size();
        EXPECT_FALSE(Add(*w, c.In)) << c.Message;
        bool shown = false;
        for (std::size_t i = before; i < driver_.Messages().size(); ++i)
            shown = shown || driver_.Messages()[i].Text == c.Message;
        EXPECT_TRUE(shown) << c.Message;
    }
    EXPECT_EQ(w->Rez.RecordCount(), 0);
}

TEST_P(StockReservationWindow, F9ChoosesFromTheStockOfTheKind) {
    auto w = Open();
    std::string code, stock;
    driver_.OnModal("TReserveFormRed", [&](ui::Form& f) {
        auto& d = static_cast<TReserveFormRed&>(f);
        driver_.Focus(d.Edit5);
        driver_.SetText(d.Edit5, "2");
        driver_.Focus(d.Edit1);
        driver_.OnModal("FormHelp", [&](ui::Form& list) {
            driver_.Click(dynamic_cast<common::TFormHelp&>(list).OkBtn);
        });
        driver_.PressKey(d, ui::VK_F9);
        code = d.Edit1.Text();
        stock = d.NalKol.Caption();
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    driver_.Click(w->BitBtn3);
    EXPECT_EQ(code, "G7");
    EXPECT_EQ(stock, "8.000");
    // No materials are in stock.
    w->matOrStok.SetItemIndex(0);
    driver_.OnModal("TReserveFormRed", [&](ui::Form& f) {
        auto& d = static_cast<TReserveFormRed&>(f);
        driver_.Focus(d.Edit1);
        driver_.PressKey(d, ui::VK_F9);
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    driver_.Click(w->BitBtn3);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

TEST_P(StockReservationWindow, F10ListsTheCustomersAndTheWarehouses) {
    auto w = Open();
    std::vector<std::string> customers, warehouses;
    std::string customer, warehouse;
    driver_.OnModal("TReserveFormRed", [&](ui::Form& f) {
        auto& d = static_cast<TReserveFormRed&>(f);
        driver_.Focus(d.Edit4);
        testkit::AnswerPickList(driver_, "Id", customers, data::Value("15"));
        driver_.PressKey(d, ui::VK_F10);
        customer = d.KlName.Caption();
        driver_.Focus(d.Edit5);
        testkit::AnswerPickList(driver_, "ID", warehouses, data::Value("3"));
        driver_.PressKey(d, ui::VK_F10);
        warehouse = d.Edit5.Text() + " " + d.SkladName.Caption();
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    driver_.Click(w->BitBtn3);
    EXPECT_NE(std::find(customers.begin(), customers.end(), "15"), customers.end());
    EXPECT_EQ(customer, "Алфа ООД");
    EXPECT_NE(std::find(warehouses.begin(), warehouses.end(), "2"), warehouses.end());
    EXPECT_EQ(warehouse, "3 Трети");
}

TEST_P(StockReservationWindow, NothingIsSavedWithoutADateOrANewReservation) {
    auto w = Open("");
    driver_.Click(w->BitBtn3);
    EXPECT_EQ(driver_.LastMessage(), "Липсва дата на документа!");
    driver_.SetText(w->MaskEdit1, "15.03.2024");
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Няма нови резервации за запис!");
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 310").AsInteger(), 0);
    EXPECT_TRUE(main_->Opened.empty());
}

TEST_P(StockReservationWindow, EscAsksOnlyOnceADateIsTyped) {
    auto w = Open("");
    driver_.Focus(w->MaskEdit1);
    w->TypeChar(U'+');
    EXPECT_EQ(w->MaskEdit1.Text(), core::FormatDateTime("dd.mm.yyyy", testkit::Today()));
    EXPECT_EQ(w->ActiveControl(), &w->BitBtn3);
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.PressKey(*w, ui::VK_ESCAPE);
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изход?");
    EXPECT_TRUE(w->Visible());
    driver_.Focus(w->BitBtn3);
    driver_.PressKey(*w, 'G');
    EXPECT_EQ(w->matOrStok.ItemIndex(), 2);
    driver_.PressKey(*w, 'M');
    EXPECT_EQ(w->matOrStok.ItemIndex(), 0);
}

TEST_P(StockReservationWindow, TheReversalTakesItsReservationsAway) {
    auto w = Open();
    ASSERT_TRUE(Add(*w, {"15", "2", "G7", "5", "30.06.2024"}));
    ASSERT_EQ(Save(*w), "");
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 310").AsString();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 310").AsString();
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        testkit::FillReversal(driver_, dynamic_cast<documents::TStornoForm&>(form),
                              {"20.03.2024", "2024", "3", sar1, sar2, "Отказана поръчка"});
    });
    testkit::AnswerAfterSave(driver_);
    documents::StornoDocument(kReservationNed, false, 0, 0, 0, 0, core::DateTime());
    EXPECT_EQ(Register(), "");
}

PELVA_BOTH_MODES(StockReservationWindow);

} // namespace stock_reservation_window_test
} // namespace contracts
