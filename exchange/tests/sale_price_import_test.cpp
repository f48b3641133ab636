// The sale prices of a file written by the server on both roads: an existing price changed with
// its history row, a new one added, an unknown article or price list refused and nothing of it
// written, an unchanged price without a history row, the promotion columns only when imported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/SalePrices.h"
#include "platform/core/DateTime.h"
#include "testing/FirmModes.h"

namespace exchange {
namespace sale_price_import_test {

SalePriceRow Row(const std::string& mat, const std::string& list, double price) {
    SalePriceRow r;
    r.Article = mat;
    r.List = list;
    r.Price = price;
    return r;
}

class SalePriceImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('S1', 'Стока 1'), ('S2', "
             "'Стока 2');"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Продажни "
             "цени', '1');"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price, Promo, FromDate, ToDate, "
             "PromoPrice) VALUES ('S1', '1', 9.90, 1, '2026-07-01', '2026-07-31', 8.5)");
    }
    std::string Price(const std::string& mat) {
        return Value("SELECT printf('%.2f', Price) || '/' || COALESCE(Promo, '') || '/' || "
                     "COALESCE(PromoPrice, '') FROM DBKart.PricesMat WHERE IdMat = ? AND Id = '1'",
                     {mat})
            .AsString();
    }
    std::vector<std::string> History() {
        std::vector<std::string> out;
        const int n =
            static_cast<int>(Value("SELECT count(*) FROM DBKart.PricesMat_History").AsLargeInt());
        for (int i = 0; i < n; ++i)
            out.push_back(Value("SELECT IdMat || ' ' || CASE WHEN oldprice IS NULL THEN '-' ELSE "
                                "printf('%.2f', oldprice) END || "
                                "' ' || printf('%.2f', newprice) || ' ' || fromdate FROM "
                                "DBKart.PricesMat_History ORDER BY No LIMIT 1 OFFSET ?",
                                {i})
                              .AsString());
        return out;
    }
};

TEST_P(SalePriceImport, PricesWithTheirHistoryAndTheRefusals) {
    const std::vector<SalePriceRow> rows = {Row("S1", "1", 10.50), Row("S2", "1", 7),
                                            Row("S9", "1", 3), Row("S2", "5", 4)};
    const auto answers = SendSalePrices(rows);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0].Written);
    EXPECT_TRUE(answers[1].Written);
    EXPECT_FALSE(answers[2].Written);
    EXPECT_EQ(answers[2].Reason, "Липсва в картотеката на материалите: S9");
    EXPECT_EQ(answers[3].Reason, "Няма ценова листа 5");
    // Without the promotion columns the promotion stays as it was.
    EXPECT_EQ(Price("S1"), "10.50/1/8.5");
    EXPECT_EQ(Price("S2"), "7.00/0/0.0");
    EXPECT_EQ(
        Value("SELECT count(*) FROM DBKart.PricesMat WHERE IdMat = 'S9' OR Id = '5'").AsLargeInt(),
        0);
    const std::string today = core::ToIsoDate(core::DateOf(driver_.Clock().Now()));
    EXPECT_EQ(History(),
              (std::vector<std::string>{"S1 9.90 10.50 " + today, "S2 - 7.00 " + today}));

    // The same prices again: no history; the promotion columns imported replace the promotion.
    SalePriceRow promo = Row("S1", "1", 10.50);
    promo.WithPromo = true;
    SendSalePrices({promo, Row("S2", "1", 7)});
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(Price("S1"), "10.50/0/0.0");
}

TEST_P(SalePriceImport, ANegativeOrEndlessPriceIsRefused) {
    const auto answers = SendSalePrices({Row("S1", "1", -1), Row("S2", "1", 1.0 / 0.0)});
    EXPECT_EQ(answers[0].Reason, "Невалидна цена");
    EXPECT_EQ(answers[1].Reason, "Невалидна цена");
    EXPECT_EQ(Price("S1"), "9.90/1/8.5");
    EXPECT_TRUE(History().empty());
}

PELVA_BOTH_MODES(SalePriceImport);

} // namespace sale_price_import_test
} // namespace exchange
