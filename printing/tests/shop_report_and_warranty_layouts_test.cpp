// The layouts of the shop sales report and of the warranty card over work tables of Temp as
// their prints fill them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/data/TableHelpers.h"
#include "printing/ShopReportAndWarrantyLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace shop_report_and_warranty_layouts_test {

// One line of the sales report as a test states it. It has no price, because the layout works that
// out from Value and Amount.
struct ShopRow {
    std::string NoMat, NameMat, Mesure;
    double Amount, Value;
};

// The tests share one pattern: fill the work table, make the form, open the table, set the
// captions, preview, then check the prepared page and the PDF text.
class ShopReportAndWarrantyLayouts : public layouttest::LayoutTest {
protected:
    // The masks set here decide the expected texts: three decimals turn an amount of 4 into
    // "4.000", and two decimals turn a price of 2.5 into "2.50".
    void SetUp() override {
        LayoutTest::SetUp();
        common::ClientSession& s = common::CurrentSession();
        s.QuantityMask = "#,##0.000";
        s.AmountMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        s.FirmData["f_text"] = "Пелва Фирма АД";
        s.FirmData["faddr_text"] = "ул. Лозе 1";
        s.FirmData["city"] = "София";
        s.FirmData["f_tel"] = "02 123 45";
        s.FirmData["f_fax"] = "02 678 90";
        s.FirmData["fschet_text"] = "Анна Счетоводна";
        // OR REPLACE keeps the insert from failing on a measure that is already there. Only БР and
        // КГ are added; the shop test uses ЛТ as a measure that must have no name.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('БР', 'брой', 'бр.'), ('КГ', 'килограм', 'кг')");
    }

    // The work table `name` of Temp with the rows.
    static void WorkTable(const std::string& name, data::MemTable& rows) {
        // The handle lives only for this call. Afterwards the layouts reach the table by its name.
        std::unique_ptr<data::Table> t;
        data::CreateTableFromClientDataSet(common::WorkSession(), t, name, rows, true, "", true,
                                           false);
    }
    // An empty vector still creates the table with its columns, which the test without rows
    // depends on.
    static void ShopTable(const std::vector<ShopRow>& rows) {
        data::MemTable t;
        // The fields have to be defined before CreateDataSet, and rows can be appended only after
        // it.
        for (const char* f : {"Magazin", "NoMat", "NameMat", "Mesure"})
            t.AddFieldDef(f, data::FieldType::String, 100);
        for (const char* f : {"Price", "Amount", "Value"})
            t.AddFieldDef(f, data::FieldType::Float);
        t.CreateDataSet();
        for (const ShopRow& r : rows) {
            t.Append();
            t.FieldByName("Magazin").SetAsString("1");
            t.FieldByName("NoMat").SetAsString(r.NoMat);
            t.FieldByName("NameMat").SetAsString(r.NameMat);
            t.FieldByName("Mesure").SetAsString(r.Mesure);
            t.FieldByName("Amount").SetAsFloat(r.Amount);
            t.FieldByName("Value").SetAsFloat(r.Value);
            // The price the print writes is not the one the layout prints.
            t.FieldByName("Price").SetAsFloat(999);
            t.Post();
        }
        WorkTable("Mag_Nal", t);
    }
    // The card's layout is opened without a table name, so the name PGar_K used here has to be the
    // one it looks for. With n of 0 the table has columns and no rows.
    static void CardTable(int n) {
        data::MemTable t;
        t.AddFieldDef("No", data::FieldType::Integer);
        t.AddFieldDef("Id", data::FieldType::String, 20);
        t.AddFieldDef("Text", data::FieldType::String, 100);
        t.CreateDataSet();
        for (int i = 1; i <= n; ++i) {
            t.Append();
            t.FieldByName("No").SetAsInteger(i);
            t.FieldByName("Id").SetAsString("M1");
            // The number at the end tells the lines apart: finding "Прахосмукачка 3" in the PDF
            // shows that the last of three lines was printed.
            t.FieldByName("Text").SetAsString("Прахосмукачка " + std::to_string(i));
            t.Post();
        }
        WorkTable("PGar_K", t);
    }
    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }
};

TEST_P(ShopReportAndWarrantyLayouts, TheShopReportPricesByValueOverQuantityAndNamesMeasures) {
    // The rows cover the price rule: 10 / 4 gives 2.50 and 3 / 2 gives 1.50, while the quantity of
    // 0 with a value of 12 must print 0.00 instead of dividing by zero.
    ShopTable({{"1001", "Хляб Добруджа", "БР", 4, 10},
               {"1002", "Сирене", "КГ", 0, 12},
               {"1003", "Вода", "ЛТ", 2, 3}});
    auto l = ui::MakeForm<TMag_otchetfm>();
    l->OpenPrintTable("Mag_Nal");
    l->ARHLabel.SetCaption("Арх.№12-345");
    l->NumLabel.SetCaption("№123");
    l->DataLabel.SetCaption("15.12.2026");
    l->MAGlabel.SetCaption("1 - Магазин Център");
    l->MOLLabel.SetCaption("5 - Стоян Продавачев");
    l->MOL_POL.SetCaption("Гергана Приемаща");
    // The total is a caption set by hand. It agrees with the values 10 + 12 + 3, but the layout is
    // not asked to add them up.
    l->SUMA.SetCaption("25.00 лв.");
    l->Slovom.SetCaption("двадесет и пет лева");
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "PriceE"), (std::vector<std::string>{"2.50", "0.00", "1.50"}));
    // An unknown measure prints no name.
    EXPECT_EQ(Texts(*preview_, 0, "MeasureName"), (std::vector<std::string>{"бр.", "кг", ""}));
    EXPECT_EQ(Texts(*preview_, 0, "Amount"), (std::vector<std::string>{"4.000", "0.000", "2.000"}));
    const std::string pdf = Pdf("mag_otchet");
    for (const char* t :
         {"ОТЧЕТ ЗА ПРОДАЖБИ", "(3-314-320). Отчет за продажби", "Пелва Фирма АД", "Арх.№12-345",
          "№123", "1 - Магазин Център", "5 - Стоян Продавачев", "Гергана Приемаща",
          "Анна Счетоводна", "25.00 лв.", "двадесет и пет лева", "Хляб Добруджа", "Председател:"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
    // 999 stands in the Price field of each row and in no other test data, so finding it would
    // mean that the stored price was printed.
    EXPECT_FALSE(Has(pdf, "999")) << pdf;
    KeepPng(*preview_, "TMag_otchetfm");
}

TEST_P(ShopReportAndWarrantyLayouts, TheWarrantyCardListsItsLinesUnderTheFirmAndClient) {
    CardTable(3);
    auto l = ui::MakeForm<TfmGar_Karta>();
    l->OpenPrintTable();
    l->NomerL.SetCaption("0000000042");
    l->DataL.SetCaption("oт 15.12.2026");
    l->KlientL.SetCaption("Клиент Алфа ООД");
    l->AdresL.SetCaption("Пловдив ул. Роза 5");
    l->FakturaL.SetCaption("0000000777");
    l->RSvText.SetCaption("Гаранцията не покрива механични повреди.");
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "No"), (std::vector<std::string>{"1", "2", "3"}));
    // The telephone and the fax of the firm data are joined into one text, with two spaces between
    // them.
    EXPECT_EQ(Texts(*preview_, 0, "FirmPhones"),
              std::vector<std::string>{"тел./факс 02 123 45  02 678 90"});
    const std::string pdf = Pdf("gar_karta");
    for (const char* t :
         {"Пелва Фирма АД", "ул. Лозе 1", "София", "ГАРАНЦИОННА КАРТА №", "0000000042",
          "oт 15.12.2026", "Клиент Алфа ООД", "Пловдив ул. Роза 5", "0000000777",
          "ДАТА НА ПОЛУЧАВАНЕ:", "СЕРИЕН НОМЕР", "Прахосмукачка 3",
          "ГАРАНЦИЯ В МЕСЕЦИ:", "Гаранцията не покрива механични повреди.", "ПРЕДАЛ:", "ПРИЕЛ:"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
    KeepPng(*preview_, "TfmGar_Karta");
}

// A table without rows must not stop these two layouts: the preview still opens and shows the
// captions.
TEST_P(ShopReportAndWarrantyLayouts, BothPrintTheirHeadOverNoRows) {
    ShopTable({});
    CardTable(0);
    auto shop = ui::MakeForm<TMag_otchetfm>();
    shop->OpenPrintTable("Mag_Nal");
    shop->MAGlabel.SetCaption("1 - Магазин Център");
    ASSERT_TRUE(shop->PreviewDocument());
    // Pdf is given a name and no pages, so each document is checked right after its own preview.
    EXPECT_TRUE(Has(Pdf("mag_otchet_empty"), "1 - Магазин Център"));
    auto card = ui::MakeForm<TfmGar_Karta>();
    card->OpenPrintTable();
    card->KlientL.SetCaption("Клиент Алфа ООД");
    ASSERT_TRUE(card->PreviewDocument());
    EXPECT_TRUE(Has(Pdf("gar_karta_empty"), "Клиент Алфа ООД"));
    EXPECT_EQ(previews_, 2);
}

PELVA_BOTH_MODES(ShopReportAndWarrantyLayouts);

} // namespace shop_report_and_warranty_layouts_test
} // namespace printing
