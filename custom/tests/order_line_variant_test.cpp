// F11 in the article field of a customer order's goods line, on both roads: with the variant
// setting the upholstery dialog opens with the product, and the saved variant's number goes into
// the line's recipe (D5), its cushions and main colour into the line's fields; with the
// document's VuskelFL F11 in the warehouse field opens it too, for the article without its batch;
// without the setting F11 keeps showing the article's pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "custom/furniture/TVuskelRec_Frm.h"
#include "documents/DocumentProcedures.h"
#include "documents/OrderLineVariantHook.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmCust_M.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PickLists.h"
#include "testing/ShownMessages.h"

namespace custom {
namespace order_line_variant_test {

class OrderLineVariant : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', "
                   "'брой', 'бр.'), ('5', 'квадратен метър', 'кв.м')");
        s.FirmExec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Cena, Gr, "
                   "Smetka304, Smetka304_pr) VALUES ('D-1', 'Диван', '1', 2, '1', '304', '702'), "
                   "('D-1.7', 'Диван, партида 7', '1', 2, '1', '304', '702'), ('F-8', 'Дамаска "
                   "синя', '5', 0, '8', '', '')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Color (Id, Text_Text) VALUES ('5', 'Син'), "
                   "('7', 'Черен')");
        if (variants_)
            testkit::SetFirmSetting(s, 1, 390, 3912, 122, "1");
    }
    void SetUp() override {
        FirmModes::SetUp();
        InstallUpholsteryDialog();
        documents::InstallMaterialAccountLookup();
        doc_ = ui::MakeForm<documents::TFmCust_M>();
        doc_->Show();
    }
    void TearDown() override {
        doc_.reset();
        FirmModes::TearDown();
    }
    documents::GoodsLineRequest Request() {
        documents::GoodsLineRequest r;
        r.Warehouse = "1";
        r.Kind = 205;
        r.Customer = "1";
        r.DocType = 610;
        r.Lines = doc_->TempCDS.get();
        r.Date = core::EncodeDate(2026, 10, 14);
        r.Owner = doc_.get();
        r.VuskelFL = doc_->VuskelFL;
        return r;
    }
    // The line for the article with F11 pressed in the article field (or the warehouse field);
    // the line dialog is handed to seen after the key.
    void EnterWithF11(const std::string& article = "D-1", bool inWarehouse = false,
                      std::function<void(documents::TAFOtsStoki&)> seen = {}) {
        driver_.OnModal("AFOtsStoki", [this, article, inWarehouse, seen](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            driver_.Focus(d.edMat);
            driver_.SetText(d.edMat, article);
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, "1");
            if (inWarehouse)
                driver_.Focus(d.edSklad);
            else
                driver_.Focus(d.edMat);
            driver_.PressKey(ui::VK_F11)(d);
            if (seen)
                seen(d);
            driver_.Focus(d.mPrice);
            driver_.SetText(d.mPrice, "100");
            driver_.Focus(d.mSum);
            driver_.Click(d.OkBtn);
        });
    }
    // The dialog, when it opens, gets a fabric, colours and three cushions and is saved; the
    // product it was opened with is kept.
    void SaveVariant(std::string& product) {
        driver_.OnModal("VuskelRec_Frm", [this, &product](ui::Form& form) {
            auto& d = dynamic_cast<TVuskelRec_Frm&>(form);
            product = d.MatID.Text();
            d.RColor.SetText("5");
            d.ZDColor.SetText("7");
            d.NrPilow.SetText("3");
            std::vector<std::string> offered;
            testkit::AnswerPickList(driver_, "Id", offered, data::Value("F-8"));
            d.NewRow();
            d.MemTB.FieldByName("Kol").SetAsFloat(3);
            driver_.Click(d.SaveBtn);
        });
    }
    bool variants_ = true;
    ui::Owned<documents::TFmCust_M> doc_;
};

TEST_P(OrderLineVariant, TheSavedVariantStandsInTheLine) {
    std::string product;
    SaveVariant(product);
    int cushions = 0, colour = 0;
    EnterWithF11("D-1", false, [&](documents::TAFOtsStoki& d) {
        cushions = d.Pilow;
        colour = d.RcColor;
    });
    ASSERT_TRUE(documents::CallEditInvoiceGoodsLine(Request()))
        << testkit::ShownFormsAndMessages(driver_);
    EXPECT_EQ(product, "D-1");
    doc_->TempCDS->Last();
    EXPECT_EQ(doc_->TempCDS->FieldByName("D5").AsString(), "6AE001");
    EXPECT_EQ(Value("SELECT group_concat(NeedID || ' ' || Need_KolBrutto) FROM DBProd.RECNEEDS "
                    "WHERE IzdelieID = 'D-1' AND ReceptaID = '6AE001'")
                  .AsString(),
              "F-8 3.0");
    EXPECT_EQ(cushions, 3);
    EXPECT_EQ(colour, 5);
}

// VuskelFL (the document's copy of the variant setting): F11 in the warehouse field opens the
// dialog for the product without the batch of the typed article.
TEST_P(OrderLineVariant, F11InTheWarehouseFieldTakesTheProductWithoutItsBatch) {
    ASSERT_TRUE(doc_->VuskelFL);
    std::string product;
    SaveVariant(product);
    std::string recipe;
    EnterWithF11("D-1.7", true, [&](documents::TAFOtsStoki& d) { recipe = d.Recipe(); });
    ASSERT_TRUE(documents::CallEditInvoiceGoodsLine(Request()))
        << testkit::ShownFormsAndMessages(driver_);
    EXPECT_EQ(product, "D-1");
    EXPECT_EQ(recipe, "6AE001");
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.RECEPTI WHERE IzdelieID = 'D-1' AND "
                    "ReceptaID = '6AE001'")
                  .AsLargeInt(),
              1);
}

class OrderLineWithoutVariants : public OrderLineVariant {
protected:
    void Prepare(testkit::TestServer& s) override {
        variants_ = false;
        OrderLineVariant::Prepare(s);
    }
};

TEST_P(OrderLineWithoutVariants, F11ShowsThePictures) {
    driver_.OnModal("KartMatPics_Frm", [](ui::Form& f) { f.Close(); });
    EnterWithF11();
    documents::CallEditInvoiceGoodsLine(Request());
    const auto& shown = driver_.ShownForms();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "VuskelRec_Frm"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "KartMatPics_Frm"), 1)
        << testkit::ShownFormsAndMessages(driver_);
}

TEST_P(OrderLineWithoutVariants, F11InTheWarehouseFieldOpensNothing) {
    EXPECT_FALSE(doc_->VuskelFL);
    EnterWithF11("D-1", true);
    documents::CallEditInvoiceGoodsLine(Request());
    const auto& shown = driver_.ShownForms();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "VuskelRec_Frm"), 0)
        << testkit::ShownFormsAndMessages(driver_);
}

PELVA_BOTH_MODES(OrderLineVariant);
PELVA_BOTH_MODES(OrderLineWithoutVariants);

} // namespace order_line_variant_test
} // namespace custom
