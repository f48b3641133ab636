// The price-change document saved through the server in both modes: the rows a window could send
// wrong are refused with their reason and change no price; a document without a price row before
// makes one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/SavedDocuments.h"
#include "warehouse/posting/PriceChangePosting.h"
#include "warehouse/posting/PriceChangeRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace price_change_posting_test {

namespace pc = price_change_rows;

struct Line {
    std::string List = "P1", Article = "A1", Price = "12.5", Currency = "1", From = "10.03.2024";
};

pc::PriceLineWriter Row(const Line& l, const std::string& number = "5") {
    pc::PriceLineWriter w;
    w.SetDataDoc("15.03.2024").SetNDoc(number).SetPriceList(l.List).SetIdMat(l.Article);
    w.SetNewPriceText(l.Price).SetValuta(l.Currency).SetFromDate(l.From);
    return w;
}

class PriceChangePosting : public WarehousePostingTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('P1', 'Дребно', "
                        "'1'), ('P0', 'Без валута', '');"
                        "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('A1', 'Лист');"
                        "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A1', 'P1', 10);");
    }
    bool Save(const std::vector<pc::PriceLineWriter>& rows, std::string* why) {
        std::vector<testkit::ScreenRow> screen;
        for (const auto& r : rows)
            screen.push_back({static_cast<std::int64_t>(screen.size()) + 1, r.TipRec(), r.Sud()});
        std::int64_t sar1 = 0, sar2 = 0;
        return SaveRows(kPriceChangeNed, screen, sar1, sar2, why);
    }
};

TEST_P(PriceChangePosting, RowsAWindowCouldSendWrongAreRefusedAndChangeNoPrice) {
    struct Case {
        std::vector<Line> Lines;
        std::string Reason;
    };
    Line noList, unknownList, noArticle, unknownArticle, zero, otherCurrency, unknownCurrency, late,
        badDate;
    noList.List = "";
    unknownList.List = "P9";
    noArticle.Article = "";
    unknownArticle.Article = "A9";
    zero.Price = "0";
    otherCurrency.Currency = "2";
    unknownCurrency.Currency = "77";
    late.From = "16.03.2024";
    badDate.From = "32.03.2024";
    const std::vector<Case> cases = {
        {{noList}, "Не е посочена ценова листа! на ред 1"},
        {{unknownList}, "Липсва ценова листа P9 на ред 1"},
        {{noArticle}, "Не е посочен материал/стока! на ред 1"},
        {{unknownArticle}, "Липсва материал/стока A9 на ред 1"},
        {{zero}, "Новата цена трябва да е по-голяма от 0! на ред 1"},
        {{unknownCurrency}, "Липсва вид валута 77 на ред 1"},
        {{otherCurrency}, "Ценова листа P1 е във валута 1, а не 2 на ред 1"},
        {{late}, "Датата \"Валида от\" е след датата на документа! на ред 1"},
        {{badDate}, "Невалидна дата \"Валида от\"! на ред 1"},
        {{Line{}, Line{}}, "Материал/стока A1 е повторен за ценова листа P1 на ред 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        std::vector<pc::PriceLineWriter> rows;
        for (const Line& l : c.Lines)
            rows.push_back(Row(l));
        std::string why;
        EXPECT_FALSE(Save(rows, &why));
        EXPECT_NE(why.find(c.Reason), std::string::npos) << why;
    }
    EXPECT_DOUBLE_EQ(Number("SELECT Price FROM DBKart.PricesMat WHERE IdMat = 'A1'"), 10);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.PricesMat_History"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.Prom_Cen"), 0);
}

TEST_P(PriceChangePosting, AListWithoutCurrencyTakesTheBaseOneAndANumberIsTakenOnce) {
    Line l;
    l.List = "P0";
    std::string why;
    ASSERT_TRUE(Save({Row(l)}, &why)) << why;
    EXPECT_DOUBLE_EQ(Number("SELECT Price FROM DBKart.PricesMat WHERE IdMat = 'A1' AND Id = 'P0'"),
                     12.5);
    EXPECT_EQ(Text("SELECT coalesce(oldprice, 'none') FROM DBKart.PricesMat_History"), "none");
    EXPECT_FALSE(Save({Row(Line{})}, &why));
    EXPECT_NE(why.find("Съществува документ с номер 5"), std::string::npos) << why;
    EXPECT_DOUBLE_EQ(Number("SELECT Price FROM DBKart.PricesMat WHERE IdMat = 'A1' AND Id = 'P1'"),
                     10);
}

PELVA_BOTH_MODES(PriceChangePosting);

} // namespace price_change_posting_test
} // namespace warehouse
