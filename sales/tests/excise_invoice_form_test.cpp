// The excise sales invoice window on both roads: the excise kind from its setting with the
// layout of the four totals, the excise total that follows the lines through posts, deletes,
// corrections and a replaced set of lines, and the line loop in the dialog's excise mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/AccountLookups.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/SalesFeatures.h"
#include "sales/TFAFaktAkciz.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace sales {
namespace excise_invoice_form_test {

class ExciseInvoiceForm : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        s.RateMask = "#,##0.00000";
        s.Nastr_4_802_700_5 = "975";
        s.FirmData = {{"f_banka", "Банка ДСК"}, {"f_text", "Пелва ООД"}};
        RegisterSalesFeatures();
        Setting(1, 703, 787, 3, "0");
    }
    void TearDown() override {
        documents::Services() = documents::DocumentServices();
        ledger::SetAccountStockAtDate(nullptr);
        ledger::SetMaterialAccountLookup(nullptr);
        FirmModes::TearDown();
    }
    ui::Owned<TFAFaktAkciz> Open() {
        auto f = ui::MakeForm<TFAFaktAkciz>();
        f->SetTag(787);
        f->Show();
        return f;
    }
    // A line posted straight into the lines, as a dialog writes it.
    static void AddLine(TFAFaktAkciz& f, int sign, const char* code, const char* akciz) {
        auto& t = *f.TempCDS;
        t.Append();
        t.FieldByName("Sign").SetAsInteger(sign);
        t.FieldByName("Wath").SetAsInteger(sign == 23 ? 300 : 205);
        t.FieldByName("Mat_Usl").SetAsString(code);
        t.FieldByName("Suma").SetAsFloat(10);
        if (*akciz)
            t.FieldByName("Akciz").SetAsString(akciz);
        t.Post();
    }
};

TEST_P(ExciseInvoiceForm, ExciseKindFromItsSetting) {
    // The window the feature table's row opens.
    auto window = salestest::WindowOfRow(1, 703, 787);
    ASSERT_NE(dynamic_cast<TFAFaktAkciz*>(window.get()), nullptr);

    const struct {
        const char* Setting;
        int Kind;
        bool Refused;
    } cases[] = {{"0", 0, false}, {"1", 1, false}, {"2", 0, true}, {"", 0, true}};
    for (const auto& c : cases) {
        Setting(1, 703, 787, 3, c.Setting);
        const auto before = driver_.Messages().size();
        if (c.Refused)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        auto f = Open();
        EXPECT_EQ(f->VidAkciz, c.Kind) << c.Setting;
        EXPECT_EQ(f->SumAkciz, 0) << c.Setting;
        EXPECT_EQ(f->edit4.Text(), "0.00") << c.Setting;
        if (c.Refused) {
            ASSERT_EQ(driver_.Messages().size(), before + 1) << c.Setting;
            EXPECT_EQ(driver_.LastMessage(), "Некоректно посочен вид на акциза");
            EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");
            // The layout stays as the base window has it.
            EXPECT_TRUE(f->RazlikaSB.Visible()) << c.Setting;
            EXPECT_EQ(f->Edit1.Left(), 340) << c.Setting;
        } else {
            EXPECT_EQ(driver_.Messages().size(), before) << c.Setting;
            EXPECT_FALSE(f->RazlikaSB.Visible()) << c.Setting;
            const int lefts[] = {f->Edit1.Left(), f->edit4.Left(), f->edit2.Left(),
                                 f->Edit3.Left()};
            EXPECT_EQ(std::vector<int>(std::begin(lefts), std::end(lefts)),
                      (std::vector<int>{488, 561, 634, 707}))
                << c.Setting;
            EXPECT_EQ(f->edit4.Width(), 70);
        }
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ExciseInvoiceForm, ExciseTotalFollowsTheLines) {
    auto f = Open();
    AddLine(*f, 59, "100", "0.50");
    AddLine(*f, 59, "101", "1.50");
    AddLine(*f, 59, "102", "1.00");
    EXPECT_DOUBLE_EQ(f->SumAkciz, 3.0);
    EXPECT_EQ(f->edit4.Text(), "3.00");
    // A service line adds nothing.
    AddLine(*f, 23, "8", "");
    EXPECT_EQ(f->edit4.Text(), "3.00");

    ASSERT_TRUE(f->TempCDS->Locate("Mat_Usl", {data::Value("101")}));
    f->TempCDS->Delete();
    EXPECT_DOUBLE_EQ(f->SumAkciz, 1.5);
    EXPECT_EQ(f->edit4.Text(), "1.50");

    // A corrected line counts with its new excise only.
    ASSERT_TRUE(f->TempCDS->Locate("Mat_Usl", {data::Value("102")}));
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Akciz").SetAsFloat(2);
    f->TempCDS->Post();
    EXPECT_EQ(f->edit4.Text(), "2.50");

    // A proforma import left at its number prompt changes neither the lines nor the total.
    driver_.OnModal("TFormNumber", [](ui::Form& w) { w.SetModalResult(ui::mrCancel); });
    f->PoProformaBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_DOUBLE_EQ(f->SumAkciz, 2.5);
    EXPECT_EQ(f->edit4.Text(), "2.50");
}

// "Въвеждане" offers no protocol and no consignment, writes the goods lines with sign 59 and the
// excise of the article's rate; "Корекция" of a goods line moves the total by the difference.
TEST_P(ExciseInvoiceForm, GoodsLinesInTheExciseMode) {
    Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, FirstMr, PrDDS, Smetka304,"
         " Smetka304_pr) VALUES ('100', 'Ракия', '5', '2', 'бр', 20, '304', '702');"
         "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
         " ('304', 'M', 1, 2), ('702', 'M', 1, 2);"
         "INSERT INTO DBKart.Akcizi (Id, Suma) VALUES ('100', 0.50);");
    documents::InstallMaterialAccountLookup();
    ledger::SetAccountStockAtDate([](const std::string&, core::DateTime, double& q, double& v) {
        q = 100;
        v = 400;
    });
    auto f = Open();
    f->edID.SetText("0");
    f->Fl_DDS = true;
    f->SchDate.SetText("05.06.2019");
    std::vector<bool> protocolShown, consignmentShown;
    auto menu = [&](const char* button) {
        driver_.OnModal("FmMenuForFakt", [&, button](ui::Form& form) {
            protocolShown.push_back(form.FindControl("btnProt")->Visible());
            consignmentShown.push_back(form.FindControl("BtnConsi")->Visible());
            driver_.Click(*form.FindControl(button));
        });
    };
    auto goods = [this](const char* qty) {
        driver_.OnModal("AFOtsStoki", [this, qty](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            EXPECT_TRUE(d.edAkciz.Visible());
            if (d.edMat.Text().empty()) {
                driver_.SetText(d.edSklad, "1");
                driver_.SetText(d.edMat, "100");
            }
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, qty);
            driver_.Focus(d.mPrice);
            driver_.SetText(d.mPrice, "10");
            driver_.Focus(d.mSum);
            driver_.Click(d.OkBtn);
        });
    };
    menu("btnStok");
    goods("4");
    driver_.OnModal("AFOtsStoki", driver_.PressKey(ui::VK_ESCAPE));
    menu("btnExit");
    f->btnnewClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(f->LineCount(), 1);
    EXPECT_EQ(protocolShown, (std::vector<bool>{false, false}));
    EXPECT_EQ(consignmentShown, (std::vector<bool>{false, false}));
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("Sign").AsInteger(), 59);
    EXPECT_EQ(f->TempCDS->FieldByName("Wath").AsInteger(), 205);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Akciz").AsFloat(), 2.0);
    EXPECT_EQ(f->edit4.Text(), "2.00");

    goods("6");
    f->EdBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(f->LineCount(), 1);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Akciz").AsFloat(), 3.0);
    EXPECT_DOUBLE_EQ(f->SumAkciz, 3.0);
    EXPECT_EQ(f->edit4.Text(), "3.00");
}

PELVA_BOTH_MODES(ExciseInvoiceForm);

} // namespace excise_invoice_form_test
} // namespace sales
