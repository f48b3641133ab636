// Going live on a fresh installation, on both roads, through the windows only: goods bought on a
// purchase invoice and sold on a sales invoice (paid on a cash receipt), an asset card and a
// colour entered in their card windows, then 2/810/811 with the administrator's service code
// (set there at first use) and Yes erases the documents with every register and posting, keeps
// the catalogues, the firm's data window opens, and the documents entered next take the first
// numbers again; 749 then erases the colours alone. The firm is what the first start seeds; the
// test adds no rows of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "admin/TFormFirma.h"
#include "admin/maintenance/TFmSysEmpty.h"
#include "admin/maintenance/TForm811.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/CashReceiptEntry.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/FirstAssetEntries.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "assets/TFmKart_DA.h"
#include "catalogs/TFmKart.h"
#include "platform/core/DateTime.h"
#include "platform/ui/InputBox.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_going_live_test {

class FirstDayGoingLive : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices(); // the purchase asks for levels; 811 opens the firm's data
        yesterday_ = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    }
    // A purchase of article 1 and its sale, paid as `payment` says: the invoice's number and
    // the archive numbers of the first document.
    void EnterTheDocuments(std::string& invoice, std::string& firstArchive,
                           const std::string& payment = "1") {
        EnterPurchase(driver_, yesterday_, "1", "0000000100", "1", "10", "100", "20");
        EnterInvoice(driver_, today_, {"1", payment, {{true, "1", "3", "11"}}}, false);
        ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
        ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_Dost").AsLargeInt(), 1) << Shown();
        invoice = Value("SELECT NDoc FROM DBSys.F_PROD").AsString();
        firstArchive =
            Value("SELECT MIN(SAR1) || '/' || MIN(SAR2) FROM DbSysA.SYS_VD_A").AsString();
    }
    // 811 from its menu row: the code typed twice where the firm has none yet, then OK, Yes to
    // the warning and OK to what it says; the firm's data window that opens is left.
    void GoLive(const std::string& code) {
        driver_.OnModal("Form811", [this, code](ui::Form& f) {
            auto& w = static_cast<admin::TForm811&>(f);
            driver_.SetText(w.Pass, code);
            driver_.Click(w.OkBtn);
            if (w.ModalResult() == 0)
                driver_.Click(w.QuitBtn);
        });
        for (int i = 0; i < 2; ++i)
            driver_.OnModal("PasswordDlg", [this, code](ui::Form& f) {
                driver_.SetText(static_cast<ui::TInputForm&>(f).Value, code);
                driver_.Click(static_cast<ui::TInputForm&>(f).OKBtn);
            });
        driver_.OnModal("*", driver_.PressButton("Yes"));
        driver_.OnModal("*", driver_.PressButton("OK"));
        driver_.OnModal("FormFirma", [this](ui::Form& f) {
            firmWindow_ = true;
            driver_.Click(static_cast<admin::TFormFirma&>(f).QuitBtn);
        });
        OpenFeature(2, 810, 811, "811. Инициализация на данните на фирмата");
    }
    // The sales invoice paid on a cash receipt (1/707/7073); the receipt's number.
    std::string PayTheInvoice(const std::string& invoice) {
        OpenFeature(1, 707, 7073, "Приходен касов ордер");
        auto* order = Opened<cash::CashOrderWindow>();
        if (order == nullptr) {
            ADD_FAILURE() << "no cash receipt window\n" << Shown();
            return "";
        }
        const std::string sum =
            Value("SELECT printf('%.2f', ObSuma) FROM DBSys.F_PROD WHERE NDoc = ?",
                  {data::Value(invoice)})
                .AsString();
        PayInvoiceInCash(driver_, *order, {today_, "1", invoice, sum});
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.ProcessMessages();
        while (auto* left = Opened<cash::CashOrderWindow>()) {
            left->Close();
            driver_.ProcessMessages();
        }
        return Value("SELECT MAX(NPKO) FROM DBSys.PKOLv").AsString();
    }
    // A new card of the menu row 4/menu/feature: "Нов", what `fill` types, "Запис", "Изход".
    void NewCard(int menu, int feature, const std::function<void(catalogs::TFmKart&)>& fill) {
        int refused = -1;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            fill(card);
            driver_.Click(card.btnOK);
            refused = card.PostResult;
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, menu, feature, "card");
        driver_.ProcessMessages();
        EXPECT_EQ(refused, 0) << "card 4/" << menu << "/" << feature << "\n" << Shown();
    }
    void EnterTheAssetAndTheColour() {
        NewCard(901, 773, [this](catalogs::TFmKart& card) {
            first_asset::FillAssetCard(dynamic_cast<assets::TFmKart_DA&>(card),
                                       [this](ui::Control& c, const std::string& text) {
                                           driver_.Focus(c);
                                           driver_.SetText(c, text);
                                       });
        });
        NewCard(702, 758, [this](catalogs::TFmKart& card) {
            driver_.SetText(*card.FindControlAs<ui::Edit>("edName"), "Син");
        });
    }
    // 749: the colours marked on the catalogue page, "Изтриване", Yes, the code and OK.
    void EraseTheColours(const std::string& code) {
        driver_.OnModal("FmSysEmpty", [this](ui::Form& f) {
            auto& w = static_cast<admin::TFmSysEmpty&>(f);
            tbEmpt_ = w.List(0)->RecordCount();
            data::MemTable& list = *w.List(2);
            ASSERT_TRUE(list.Locate("NAME", {data::Value("Color")}, {.CaseInsensitive = true}));
            list.Edit();
            list.FieldByName("DelFlag").SetAsBoolean(true);
            list.Post();
            driver_.Click(w.DelBtn);
            f.SetModalResult(ui::mrCancel);
        });
        driver_.OnModal("*", driver_.PressButton("Yes"));
        driver_.OnModal("PasswordDlg", [this, code](ui::Form& f) {
            driver_.SetText(static_cast<ui::TInputForm&>(f).Value, code);
            driver_.Click(static_cast<ui::TInputForm&>(f).OKBtn);
        });
        driver_.OnModal("*", driver_.PressButton("OK"));
        OpenFeature(6, 75, 749, "749. Изчистване на данни");
        driver_.ProcessMessages();
    }
    std::int64_t Rows(const std::string& table) {
        return Value("SELECT count(*) FROM " + table).AsLargeInt();
    }
    // Every table of the list TbEmpt with rows left.
    std::vector<std::string> TablesWithRows() {
        std::vector<std::string> names, left;
        {
            auto firm = Server().BorrowFirm();
            auto st = firm->Db().Prepare(
                "SELECT AliasName || '.' || TableName FROM DBSys.TbEmpt WHERE DelFlag");
            while (st.Step())
                names.push_back(st.ColumnText(0));
        }
        for (const auto& t : names)
            if (Rows(t) > 0)
                left.push_back(t);
        return left;
    }

    std::string yesterday_;
    bool firmWindow_ = false;
    int tbEmpt_ = -1;
};

TEST_P(FirstDayGoingLive, TheTrialDocumentsAreErasedAndTheNumbersStartAgain) {
    std::string invoice, archive;
    EnterTheDocuments(invoice, archive);
    ASSERT_FALSE(invoice.empty());
    ASSERT_FALSE(TablesWithRows().empty());
    const std::int64_t users = Rows("DBPelva.SPOTR"), settings = Rows("DBSys.ASYS"),
                       customers = Rows("DBKart.Klienty"), articles = Rows("DBKart.Mat");

    GoLive("първи-ден-42");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_NE(Shown().find("Системата е приведена в експлоатация!"), std::string::npos) << Shown();
    EXPECT_TRUE(firmWindow_);
    EXPECT_EQ(TablesWithRows(), std::vector<std::string>{}) << Shown();
    EXPECT_EQ(Rows("DbSysA.S_OV_A"), 0);
    EXPECT_EQ(Rows("DBPelva.SPOTR"), users);
    EXPECT_EQ(Rows("DBSys.ASYS"), settings);
    EXPECT_EQ(Rows("DBKart.Klienty"), customers);
    EXPECT_EQ(Rows("DBKart.Mat"), articles);

    // The same documents entered again take the same numbers.
    std::string again, againArchive;
    EnterTheDocuments(again, againArchive);
    EXPECT_EQ(again, invoice);
    EXPECT_EQ(againArchive, archive);
}

// A cash receipt, an asset card and a colour entered on screen before going live: the cash
// registers are empty after it and the receipt's number starts again, the asset's card and the
// colour stay as catalogues; then 749 erases the colours only.
TEST_P(FirstDayGoingLive, CashAssetsAndCataloguesBeforeAndAfter) {
    std::string invoice, archive;
    EnterTheDocuments(invoice, archive, "2"); // paid later
    const std::string receipt = PayTheInvoice(invoice);
    ASSERT_FALSE(receipt.empty()) << Shown();
    EnterTheAssetAndTheColour();
    ASSERT_EQ(Rows("DBKart.DA_Main"), 1) << Shown();
    ASSERT_EQ(Rows("DBKart.Color"), 1) << Shown();
    const std::int64_t sizes = Rows("DBKart.Size"), articles = Rows("DBKart.Mat");

    GoLive("първи-ден-42");
    EXPECT_NE(Shown().find("Системата е приведена в експлоатация!"), std::string::npos) << Shown();
    EXPECT_EQ(TablesWithRows(), std::vector<std::string>{}) << Shown();
    EXPECT_EQ(Rows("DBSys.PKOLv"), 0);
    EXPECT_EQ(Rows("DBKart.DA_Main"), 1);
    EXPECT_EQ(Rows("DBKart.Color"), 1);

    EraseTheColours("първи-ден-42");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.LastMessage(), "Данните в избраните картотеки са изтрити!") << Shown();
    EXPECT_EQ(tbEmpt_, Rows("DBSys.TbEmpt"));
    EXPECT_EQ(Rows("DBKart.Color"), 0);
    EXPECT_EQ(Rows("DBKart.Size"), sizes);
    EXPECT_EQ(Rows("DBKart.Mat"), articles);
    EXPECT_EQ(Rows("DBKart.DA_Main"), 1);

    // The invoice and its receipt entered again take the same numbers.
    std::string again, againArchive;
    EnterTheDocuments(again, againArchive, "2");
    EXPECT_EQ(again, invoice);
    EXPECT_EQ(PayTheInvoice(again), receipt);
}

PELVA_BOTH_MODES(FirstDayGoingLive);

} // namespace first_day_going_live_test
} // namespace app
