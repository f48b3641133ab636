// Going live on a fresh installation, on both roads, through the windows only: goods bought on a
// purchase invoice and sold on a sales invoice, then 2/810/811 with the administrator's service
// code (set there at first use) and Yes erases them with every register and posting, the firm's
// data window opens, and the documents entered next take the first numbers again. The firm is
// what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/TFormFirma.h"
#include "admin/maintenance/TForm811.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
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
    // A purchase of article 1 and its sale: the invoice's number and the archive numbers of
    // the first document.
    void EnterTheDocuments(std::string& invoice, std::string& firstArchive) {
        EnterPurchase(driver_, yesterday_, "1", "0000000100", "1", "10", "100", "20");
        EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "3", "11"}}}, false);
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

PELVA_BOTH_MODES(FirstDayGoingLive);

} // namespace first_day_going_live_test
} // namespace app
