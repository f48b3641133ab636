// The label rows of packaging products by buyer, and their ZPL written to a file.
#include <gtest/gtest.h>

#include "testing/RoadFixtures.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "printing/MaterialLabels.h"
#include "printing/ProductLabels.h"
#include "server/TDataSnapClient_Frm.h"

namespace printing {

using namespace common;
namespace product_labels_test {

class ProductLabels : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = core::TempRoot() + "/pelva-common-labels-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir_);
        road_ = std::make_unique<testkit::LocalRoad>("product_labels");
        s_ = road_->Firm();
        std::filesystem::create_directories(dir_);
        s_->Db().ExecuteScript(
            "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
            "VALUES (4, 802, 900, 4, 'V1');"
            "CREATE TABLE DBKart.PROD_PLAN (Id VARCHAR(20) PRIMARY KEY, ZNUM VARCHAR(20));"
            "CREATE TABLE DBKart.F_ZAIAVKI (Id VARCHAR(20) PRIMARY KEY, PPC_NOM VARCHAR(40));"
            "INSERT INTO DBKart.PROD_PLAN VALUES ('77', 'Z9');"
            "INSERT INTO DBKart.F_ZAIAVKI VALUES ('Z9', 'PO55!X');");
    }
    void TearDown() override {
        s_.reset();
        road_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Material(const std::string& id, const std::string& buyer,
                  const std::string& lchDate = "2019-03-01") {
        s_->Db().Execute("INSERT INTO DBKart.Mat (Id, Text_Text, AltNum, Partida, LCH_Date, "
                         "SchetNapr, Cena, \"SIZE\", MEOpak) VALUES (?, 'Фолио', '12.345', ?, ?, "
                         "'Ляво', '330', '120', '2000')",
                         {id, buyer, lchDate});
    }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<testkit::LocalRoad> road_;
    std::unique_ptr<data::Session> s_;
};

TEST_F(ProductLabels, BuyerFormsOfTheBarCode) {
    Material("ABC", "1124");
    Material("B15", "1505");
    Material("B25", "1525");
    Material("B52", "1452");
    Material("B69", "469");
    Material("B99", "999", "2021-01-05");
    struct Case {
        std::string code, perforation, pdate, barCode, vendor, ponum;
    } cases[] = {
        {"ABC.95C1", "", "12.05.19", "12345120519V195C1A", "V1", ""},
        {"ABC.95CS", "P1", "12.05.19", "^ABC.95CS@77", "V1", ""},
        {"B15.95C1", "", "12.05.20", "&FNC1;24012.345&FNC1;1095C1&FNC1;301", "VERIZ", "PO55"},
        {"B25.95C1", "", "12.05.20", "&FNC1;24012.345&FNC1;1095C1", "Dunovarta", "PO55"},
        {"B52.1A91", "", "09.10.11", "!B52.1A91", "VAZ", ""},
        {"B69.95C1", "", "12.05.19", "!B69.95C1", "469", "Z9"},
        {"B99.3111", "", "01.01.23", "!B99.3111", "Dunovarta", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ProductLabelRequest request;
        request.Order = "77";
        request.Perforation = c.perforation;
        std::string vendor = "V1";
        const auto row = BuildProductLabelRow(c.code, request, vendor);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->PDate, c.pdate);
        EXPECT_EQ(row->BarCode, c.barCode);
        EXPECT_EQ(row->Vendor, c.vendor);
        EXPECT_EQ(row->PONUM, c.ponum);
        EXPECT_EQ(row->PMICode, "12.345");
        EXPECT_EQ(row->LotNum, c.code.substr(4));
        EXPECT_EQ(row->RURedu, c.code.substr(0, 3));
    }
}

TEST_F(ProductLabels, DimensionsAndTheMissingCard) {
    Material("B52", "1452");
    Material("ABC", "1124");
    std::string vendor = "V1";
    ProductLabelRequest request;
    EXPECT_EQ(BuildProductLabelRow("B52.95C1", request, vendor)->Dimention, "120mm/2000m/330mm");
    EXPECT_EQ(BuildProductLabelRow("ABC.95C1", request, vendor)->Dimention, "330/120/2000");
    EXPECT_EQ(BuildProductLabelRow("ABC.95C1", request, vendor)->Direction, "Л");
    request.Perforation = "P";
    request.Size = "45.6";
    EXPECT_EQ(BuildProductLabelRow("ABC.95CS", request, vendor)->Dimention, "46");
    EXPECT_FALSE(BuildProductLabelRow("NOPE.95C1", request, vendor).has_value());
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв материал в картотеката!\r\nNOPE.95C1");
}

TEST_F(ProductLabels, ZplGoesToTheFileAndAQueueNameIsChecked) {
    Material("ABC", "1124");
    const std::string file = dir_ + "/labels.zpl";
    ProductLabelRequest request;
    request.Order = "77";
    request.Perforation = "P";
    PrintProductLabels("ABC.95CS", request, nullptr, false, 2, {"", file});
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string zpl = text.str();
    EXPECT_EQ(zpl.rfind("^XA", 0), 0u);
    // The bar code's "^" is written as hexadecimal so that ZPL does not take it for a command.
    EXPECT_NE(zpl.find("^BCN,90,Y,N,N^FH_^FD_5EABC.95CS@77^FS"), std::string::npos);
    EXPECT_NE(zpl.find("^PQ2"), std::string::npos);
    EXPECT_THROW(SendLabels(zpl, {"bad queue;rm", ""}), std::exception);
}

TEST_F(ProductLabels, MaterialAndCylinderLabels) {
    s_->Db().Execute("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, AltNum, Partida, MEOpak, "
                     "Thickness, Teglo, Koef, SchetNapr, DDSRejim, \"SIZE\", Cena) VALUES "
                     "('F1', 'Фолио', 'FL', 'A7', '', '500', '20', '12.5', '2.5', '', '', '', ''),"
                     "('C1', 'Цилиндър', 'CS', 'A8', '', '', '30', '', '', '600', '4', '3', 'D2')");
    auto mat = BuildMaterialLabelRow("F1", "7", 0);
    ASSERT_TRUE(mat.has_value());
    EXPECT_EQ(mat->BCType, "MAT");
    EXPECT_EQ(mat->MatLength, "500 м.");
    EXPECT_EQ(mat->BarCode, "F1@7");
    EXPECT_EQ(BuildMaterialLabelRow("F1", "7", 1)->MatLength, "18 м."); // 2.5 x 7 = 17.5
    auto cyl = BuildMaterialLabelRow("C1", "1", 0);
    ASSERT_TRUE(cyl.has_value());
    EXPECT_EQ(cyl->BCType, "CYL");
    EXPECT_EQ(cyl->BarCode, "C1@CYL");
    EXPECT_DOUBLE_EQ(cyl->Step, 200);
    EXPECT_EQ(cyl->DostPart, "D2");
    EXPECT_FALSE(PrintRollLabels("NONE", "1", 0, {"", dir_ + "/none.zpl"}));
    EXPECT_TRUE(PrintRollLabels("C1", "1", 0, {"", dir_ + "/c1.zpl"}));
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/c1.zpl"));
}

} // namespace product_labels_test
} // namespace printing
