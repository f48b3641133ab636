// The stock movement card's server operation on both roads: one row per posting line of the
// article in the warehouse over the period, the totals row with the opening and the period's
// receipts and issues, batches taken with the article's closing "." (an article's direct lots
// only), the article's own account of its subject, and refused parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/StockMovements.h"

namespace stock {
namespace material_card_operation_test {

struct Row {
    int Ned;
    std::string DataSch, NDoc, Descr, Sarh;
    double PriKol, PriSto, RazKol, RazSto;
};

class MaterialCardOperation : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        Server().FirmExec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
                          "VALUES ('302', 'M', 1, 2), ('304', 'S', 1, 2), ('3041', 'S', 1, 2)");
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka, Smetka304) "
                          "VALUES ('100', 'Болт', '302', '304'), ('100.7', 'Болт 7', NULL, '304'), "
                          "('100.7.3', 'Болт 7.3', NULL, '304'), ('1000', 'Винт', NULL, '304'), "
                          "('10%', 'Шайба', NULL, '304'), ('200', 'Гайка', NULL, '3041'), "
                          "('300', 'Без сметка', NULL, NULL), ('400', 'Неописана', NULL, '3049')");
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, date, &why)) << why;
    }
    bool Card(const std::string& article, bool noBatches, std::vector<Row>& rows,
              std::int64_t& size, std::int64_t& idx, int kind = 2) {
        std::unique_ptr<data::Stream> stream;
        const bool built = Ws().Proxy().spravka_KartonMoveTranz(
            "01.03.2024", "31.03.2024", article, "1", kind, 1, noBatches, stream, size, idx);
        rows.clear();
        if (!built)
            return false;
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, t, size, idx, true));
        for (t->First(); !t->Eof(); t->Next())
            rows.push_back({static_cast<int>(t->FieldByName("NED").AsLargeInt()),
                            core::DateToStr(t->FieldByName("DataSch").AsDateTime()),
                            t->FieldByName("NDoc").AsString(), t->FieldByName("Descr").AsString(),
                            t->FieldByName("SARH").AsString(), t->FieldByName("PriKol").AsFloat(),
                            t->FieldByName("PriSto").AsFloat(), t->FieldByName("RazKol").AsFloat(),
                            t->FieldByName("RazSto").AsFloat()});
        return true;
    }
};

TEST_P(MaterialCardOperation, LinesOfThePeriodThenTheOpeningAndTotals) {
    Move({"304", "1", "100"}, {"401", "", ""}, 50, 10, "01.02.2024");
    Move({"304", "1", "100"}, {"401", "", ""}, 30, 5, "05.03.2024");
    Move({"702", "", ""}, {"304", "1", "100"}, 40, 8, "10.03.2024");
    Move({"304", "1", "100.7"}, {"401", "", ""}, 4, 2, "06.03.2024");
    Move({"304", "2", "100"}, {"401", "", ""}, 9, 9, "06.03.2024"); // another warehouse
    Move({"304", "1", "100"}, {"401", "", ""}, 1, 1, "01.04.2024"); // after the period

    std::vector<Row> rows;
    std::int64_t size = 0, idx = 0;
    ASSERT_TRUE(Card("100", false, rows, size, idx));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].DataSch, "05.03.2024");
    EXPECT_EQ(rows[0].Descr, "401");
    EXPECT_DOUBLE_EQ(rows[0].PriKol, 5);
    EXPECT_DOUBLE_EQ(rows[0].PriSto, 30);
    EXPECT_EQ(rows[1].DataSch, "10.03.2024");
    EXPECT_EQ(rows[1].Descr, "702");
    EXPECT_DOUBLE_EQ(rows[1].RazKol, 8);
    EXPECT_DOUBLE_EQ(rows[1].RazSto, 40);
    const Row& totals = rows[2];
    EXPECT_EQ(totals.Ned, -1);
    EXPECT_DOUBLE_EQ(totals.PriKol, 10);
    EXPECT_DOUBLE_EQ(totals.PriSto, 50);
    EXPECT_EQ(totals.Sarh, "5@30");
    EXPECT_EQ(totals.NDoc, "8@40");

    // Without batches the article's batches come in too.
    ASSERT_TRUE(Card("100", true, rows, size, idx));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back().Sarh, "7@34");
}

// Without batches an article without "." takes its own lots, not the lots of a lot: 100.7.3
// belongs to 100.7's card, in the opening as in the period's lines.
TEST_P(MaterialCardOperation, AnArticleTakesItsDirectLotsOnly) {
    Move({"304", "1", "100"}, {"401", "", ""}, 10, 1, "05.03.2024");
    Move({"304", "1", "100.7"}, {"401", "", ""}, 20, 2, "06.03.2024");
    Move({"304", "1", "100.7.3"}, {"401", "", ""}, 40, 4, "07.03.2024");
    Move({"304", "1", "100.7.3"}, {"401", "", ""}, 80, 8, "10.02.2024"); // the opening
    Move({"304", "1", "100.7"}, {"401", "", ""}, 160, 16, "11.02.2024");
    Move({"304", "1", "1000"}, {"401", "", ""}, 320, 32, "08.03.2024"); // another article

    const struct {
        const char* article;
        std::size_t rows;
        double openQty, openSum;
        const char* receipts;
    } cases[] = {
        {"100", 3, 16, 160, "3@30"},
        {"100.", 3, 16, 160, "3@30"},
        {"100.7", 3, 24, 240, "6@60"},
        {"100.7.3", 2, 8, 80, "4@40"},
    };
    for (const auto& c : cases) {
        std::vector<Row> rows;
        std::int64_t size = 0, idx = 0;
        ASSERT_TRUE(Card(c.article, true, rows, size, idx)) << c.article;
        ASSERT_EQ(rows.size(), c.rows) << c.article;
        EXPECT_DOUBLE_EQ(rows.back().PriKol, c.openQty) << c.article;
        EXPECT_DOUBLE_EQ(rows.back().PriSto, c.openSum) << c.article;
        EXPECT_EQ(rows.back().Sarh, c.receipts) << c.article;
    }
}

// The card reads the article's own account of its subject, not every stock account of the
// subject's kind; work in progress reads the account of its setting.
TEST_P(MaterialCardOperation, TheArticlesOwnAccount) {
    Move({"304", "1", "100"}, {"401", "", ""}, 10, 1, "05.03.2024");
    Move({"3041", "1", "100"}, {"401", "", ""}, 20, 2, "06.03.2024");
    Move({"3041", "1", "200"}, {"401", "", ""}, 40, 4, "07.03.2024");
    Move({"304", "1", "200"}, {"401", "", ""}, 80, 8, "08.03.2024");
    Move({"611", "1", "100"}, {"401", "", ""}, 160, 16, "09.03.2024");

    const struct {
        const char* article;
        int kind;
        const char* receipts;
    } cases[] = {
        {"100", 2, "1@10"}, // goods on Smetka304 = 304
        {"200", 2, "4@40"}, // goods on Smetka304 = 3041
        {"100", 1, "0@0"},  // materials on Smetka = 302
        {"100", 4, "0@0"},  // work in progress without its setting: on Smetka = 302
    };
    for (const auto& c : cases) {
        std::vector<Row> rows;
        std::int64_t size = 0, idx = 0;
        ASSERT_TRUE(Card(c.article, false, rows, size, idx, c.kind)) << c.article << "/" << c.kind;
        EXPECT_EQ(rows.back().Sarh, c.receipts) << c.article << "/" << c.kind;
    }
    Server().FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                      "VALUES (6, 30, 311, 11, '611')");
    std::vector<Row> rows;
    std::int64_t size = 0, idx = 0;
    ASSERT_TRUE(Card("100", false, rows, size, idx, 4));
    EXPECT_EQ(rows.back().Sarh, "16@160");

    // An article without an account of the subject, or on an account not described, has no card;
    // that is no missing parameter.
    for (const char* article : {"300", "400", "999"}) {
        EXPECT_FALSE(Card(article, false, rows, size, idx)) << article;
        EXPECT_EQ(size, 0) << article;
    }
}

TEST_P(MaterialCardOperation, MissingParametersAreRefused) {
    std::vector<Row> rows;
    for (const char* article : {"", "."}) {
        std::int64_t size = 0, idx = 0;
        EXPECT_FALSE(Card(article, false, rows, size, idx)) << article;
        EXPECT_EQ(size, -4);
        EXPECT_EQ(idx, -1);
    }
    // A pattern character in the article is the article's own.
    Move({"304", "1", "1000"}, {"401", "", ""}, 3, 3, "05.03.2024");
    std::int64_t size = 0, idx = 0;
    ASSERT_TRUE(Card("10%", true, rows, size, idx));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Sarh, "0@0");
}

PELVA_BOTH_MODES(MaterialCardOperation);

} // namespace material_card_operation_test
} // namespace stock
