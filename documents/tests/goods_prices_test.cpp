// The list price of an article on both roads: the list's currency converted at the date's
// rate, the promotion price in its period, and no price.
#include <gtest/gtest.h>

#include "documents/GoodsPrices.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "testing/FirmModes.h"

namespace documents {
namespace goods_prices_test {

class GoodsPrices : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Prices (Id, Text_Text, val, MinPrc) VALUES"
             " ('1', 'Евро', '2', 4), ('L', 'Левове', '1', 0);"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price, Promo, FromDate, ToDate, PromoPrice)"
             " VALUES ('100', '1', 5, 0, NULL, NULL, NULL),"
             " ('200', 'L', 10, 1, '2012-03-01', '2012-03-10', 8);"
             "INSERT INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES"
             " ('2', '2012-03-05', 1.95583), ('3', '2012-03-05', 1.5);");
    }
};

TEST_P(GoodsPrices, ListPriceAtTheDate) {
    const auto day = core::EncodeDate(2012, 3, 5);
    const struct {
        const char* Article;
        const char* List;
        const char* Currency;
        double Price;
        bool Promo;
    } cases[] = {
        {"100", "1", "", 9.77915, false},  // EUR list into the local currency
        {"100", "1", "1", 9.77915, false}, // the local currency named
        {"100", "1", "2", 5.0, false},     // the list's own currency
        {"100", "1", "3", 9.77915 / 1.5, false},
        {"200", "L", "", 8.0, true}, // promotion period
        {"999", "1", "", -1, false}, // no price row
        {"100", "9", "", -1, false}, // no such list
    };
    for (const auto& c : cases) {
        const GoodsPrice p = GetGoodsListPrice(day, c.Article, c.List, c.Currency);
        EXPECT_NEAR(p.Price, c.Price, 1e-9) << c.Article << "/" << c.List << "/" << c.Currency;
        EXPECT_EQ(p.Promo, c.Promo) << c.Article;
    }
    EXPECT_DOUBLE_EQ(GetGoodsListPrice(day, "100", "1", "").ListDiscount, 4);
    const GoodsPrice after = GetGoodsListPrice(core::EncodeDate(2012, 3, 11), "200", "L", "");
    EXPECT_DOUBLE_EQ(after.Price, 10);
    EXPECT_FALSE(after.Promo);
}

TEST_P(GoodsPrices, MissingRateOrLongCodeIsRefused) {
    EXPECT_THROW(GetGoodsListPrice(core::EncodeDate(2012, 3, 6), "100", "1", ""), core::Error);
    EXPECT_THROW(GetGoodsListPrice(core::EncodeDate(2012, 3, 5), std::string(40, '1'), "1", ""),
                 core::Error);
}

PELVA_BOTH_MODES(GoodsPrices);

} // namespace goods_prices_test
} // namespace documents
