// The checks of a document through the application server: the creation of a missing VAT
// period, and the stock check in both modes.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/PeriodCheck.h"
#include "common/StockShortage.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/RoadFixtures.h"
#include "testing/StockLedger.h"

namespace common {
namespace document_checks_server_test {

class DocumentChecksOnServer : public testkit::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        CurrentSession().QuantityMask = "0.000";
        FirmExec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach, KtM1) VALUES "
                 "(2024, '304', '01', 'A1', 10, 1)");
        FirmExec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
                 "DataSch, SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '01', 'A1', "
                 "2024, 3, 1, 888, '2024-03-10', 1, 1, 1, 1, 2, 20)");
    }
    std::string Name() const override { return "document-checks"; }
    void Rights() {
        dm_->CDSPrava = std::make_unique<data::MemTable>();
        for (int level = 1; level <= 3; ++level)
            dm_->CDSPrava->AddFieldDef("SVIRAL" + std::to_string(level) + "_id",
                                       data::FieldType::Integer);
        dm_->CDSPrava->CreateDataSet();
        dm_->CDSPrava->AppendRecord({4, 802, 855});
    }
};

TEST_F(DocumentChecksOnServer, MissingVatPeriodDeclinedIsRefusedAndAcceptedIsCreated) {
    Rights();
    CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
    CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
    int id = 0;
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    EXPECT_FALSE(CheckAccountingPeriod("15.02.2024", id, false));
    EXPECT_EQ(id, -999);
    EXPECT_EQ(driver_.LastMessage(), "Несъществуващ период по ЗДДС!\r\nЖелаете ли да съдадете "
                                     "период: 01.2.2024 - 29.2.2024");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_TRUE(CheckAccountingPeriod("15.02.2024", id, true));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(driver_.LastMessage(), "Периодът е създаден успешно!!!");
}

class StockShortageModes : public testkit::StockTurnoverModes {
protected:
    // Goods rows of kind 3012 (account, warehouse, article, quantity, name), numbered from 1.
    void Lines(const std::vector<std::string>& suds) {
        std::unique_ptr<data::MemoryStream> s;
        ASSERT_TRUE(data::CreateDocumentRecordSet(rows_, s));
        for (const auto& sud : suds)
            rows_->AppendRecord(
                {static_cast<std::int64_t>(rows_->RecordCount() + 1), std::int64_t{3012}, sud});
    }
    // The check of the rows on 5 January 2024, each shortage's message confirmed.
    bool Enough() {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        return CheckStockShortage(*rows_, "3012", "0,1,2,999,999,999,3,999,999,4", 789,
                                  core::EncodeDate(2024, 1, 5));
    }
    std::unique_ptr<data::MemTable> rows_;
};

TEST_P(StockShortageModes, ShortageIsReportedWithTheArticlesName) {
    Exec("UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id = '304'");
    Lines({"304\r\n01\r\nA1\r\n6\r\nСтока A1\r\n", "304\r\n01\r\nA1\r\n5\r\nСтока A1\r\n"});
    EXPECT_FALSE(Enough());
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text,
              "Недостиг на материали(стока):\r\nСклад: 01\r\nАртикул: A1 - Стока A1\r\n"
              "Необходимо количество: 11.000\r\nНалично количество: 9.000");
}

// Positions whose account keeps fewer levels than they give share the balance of the level it
// keeps; each is checked against it whole.
TEST_P(StockShortageModes, PositionsCutToOneLevelShareItsBalance) {
    Exec("UPDATE DBPelva.MS SET MS_Levels = 1 WHERE Ms_id = '304'");
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES "
         "(2024, '304', '01', 'A2', 3), (2024, '304', '02', 'B1', 2)");
    Lines({"304\r\n01\r\nA1\r\n6\r\nСтока A1\r\n", "304\r\n02\r\nB1\r\n2\r\nСтока B1\r\n",
           "304\r\n01\r\nA2\r\n13\r\nСтока A2\r\n"});
    EXPECT_FALSE(Enough());
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text,
              "Недостиг на материали(стока):\r\nСклад: 01\r\nАртикул: A2 - Стока A2\r\n"
              "Необходимо количество: 13.000\r\nНалично количество: 12.000");
}

// The chart's levels and the check's settings are read as they stand at each check, whoever
// changed them in between.
TEST_P(StockShortageModes, TheChartAndSettingsAsTheyStandAtEachCheck) {
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES "
         "(2024, '304', '01', 'A2', 20)");
    Lines({"304\r\n01\r\nA1\r\n12\r\nСтока A1\r\n"});
    const auto setLevels = [&](const char* levels) {
        Exec(std::string("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, "
                         "Nastr) VALUES (1, 703, 788, 788, '") +
             levels + "')");
    };
    const auto enough = [&] {
        const std::size_t before = driver_.Messages().size();
        const bool ok = Enough();
        EXPECT_EQ(driver_.Messages().size(), before + (ok ? 0 : 1));
        return ok;
    };
    Exec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id = '304'");
    setLevels("2");
    EXPECT_FALSE(enough()) << "12 of the article's 9";
    setLevels("1");
    EXPECT_TRUE(enough()) << "12 of the warehouse's 29";
    setLevels("2");
    EXPECT_FALSE(enough());
    Exec("UPDATE DBPelva.MS SET MS_Levels = 1 WHERE Ms_id = '304'");
    EXPECT_TRUE(enough()) << "the account keeps the warehouse only";
}

PELVA_BOTH_MODES(StockShortageModes);

} // namespace document_checks_server_test
} // namespace common
