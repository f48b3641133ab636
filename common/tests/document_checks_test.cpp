// The checks of a document before it is saved: line VAT adjustment and the accounting period
// on the local store, the stock check in both modes; and the copies between alias tables.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/LineVat.h"
#include "common/PeriodCheck.h"
#include "common/StockShortage.h"
#include "common/TableCopy.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/RoadFixtures.h"
#include "testing/StockLedger.h"

namespace common {
namespace document_checks_test {

using testkit::LocalFixture;

// The refusal of a date without a VAT period, and where the periods are entered.
constexpr const char* kNoVatPeriodRefusal =
    "Несъществуващ период по ЗДДС!\r\r\nПериодите по ЗДДС се въвеждат от менюто \"4. "
    "Картотеки и настройки\" - \"801. Счетоводни номенклатури\" - \"875. Периоди по ЗДДС\".";

class DocumentChecks : public testkit::StockLedger<LocalFixture> {
protected:
    std::string Name() const override { return "document-checks"; }
    double Number(const std::string& sql) { return s_->Db().QueryValue(sql).AsFloat(); }
};

class DocumentCheckModes : public testkit::StockLedgerModes {};

std::unique_ptr<data::MemTable> VatLines(const std::vector<std::vector<data::Value>>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("sign", data::FieldType::Integer);
    t->AddFieldDef("DDSPrc", data::FieldType::String, 10);
    t->AddFieldDef("Suma", data::FieldType::Float);
    t->AddFieldDef("dds", data::FieldType::Float);
    t->AddFieldDef("SumaDDS", data::FieldType::Float);
    t->AddFieldDef("DanOsnova", data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& r : rows)
        t->AppendRecord(r);
    return t;
}

TEST_F(DocumentChecks, LineWithLargestVatTakesTheRoundingDifference) {
    auto lines = VatLines({{22, "20", 10.02, 2.00, 12.02, 10.02},
                           {22, "20", 10.02, 2.00, 12.02, 10.02},
                           {23, "20", 10.02, 2.00, 12.02, 10.02}});
    double base = 0, vat = 0;
    ASSERT_TRUE(RecalcLinesVat(*lines, "dds", base, vat));
    EXPECT_NEAR(base, 30.06, 1e-9);
    EXPECT_NEAR(vat, 6.02, 1e-9);
    lines->First();
    EXPECT_NEAR(lines->FieldByName("dds").AsFloat(), 2.02, 1e-9);
    EXPECT_NEAR(lines->FieldByName("SumaDDS").AsFloat(), 12.04, 1e-9);
    EXPECT_NEAR(lines->FieldByName("DanOsnova").AsFloat(), 10.02, 1e-9);
    lines->Next();
    EXPECT_NEAR(lines->FieldByName("dds").AsFloat(), 2.00, 1e-9);
}

TEST_F(DocumentChecks, MixedPercentsOrTooFewLinesChangeNothing) {
    double base = -1, vat = -1;
    auto mixed =
        VatLines({{22, "20", 10.02, 2.00, 12.02, 10.02}, {22, "9", 10.02, 0.9, 10.92, 10.02}});
    EXPECT_FALSE(RecalcLinesVat(*mixed, "dds", base, vat));
    auto one = VatLines({{22, "20", 10.02, 2.00, 12.02, 10.02}});
    EXPECT_FALSE(RecalcLinesVat(*one, "dds", base, vat));
    auto otherKinds = VatLines({{5, "20", 10.02, 2.00, 12.02, 10.02}, {6, "20", 1, 0.2, 1.2, 1}});
    EXPECT_FALSE(RecalcLinesVat(*otherKinds, "dds", base, vat));
    EXPECT_EQ(base, -1);
    mixed->First();
    EXPECT_NEAR(mixed->FieldByName("dds").AsFloat(), 2.00, 1e-9);
}

class PeriodChecks : public DocumentChecks {
protected:
    void SetUp() override {
        DocumentChecks::SetUp();
        CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 3, 31);
        for (int m = 1; m <= 4; ++m)
            Exec("INSERT INTO DBSys.DDS_Period VALUES (2024, " + std::to_string(m) + ", '" +
                 core::ToIsoDate(core::EncodeDate(2024, m, 1)) + "', '" +
                 core::ToIsoDate(core::EncodeDate(2024, m, core::DaysInMonth(2024, m))) + "')");
    }
};

TEST_F(PeriodChecks, InvalidDateGivesMinusOneAndAsksNothing) {
    int id = 0;
    EXPECT_FALSE(CheckAccountingPeriod("31.02.2024", id, true));
    EXPECT_EQ(id, -1);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Некоректно въведена дата");
}

TEST_F(PeriodChecks, LastDayOfThePeriodAllowedAndTheNextRefused) {
    int id = 0;
    EXPECT_TRUE(CheckAccountingPeriod("31.03.2024", id, false));
    EXPECT_EQ(id, 3);
    EXPECT_TRUE(driver_.Messages().empty());
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(CheckAccountingPeriod("01.04.2024", id, false));
    EXPECT_EQ(id, -999);
    EXPECT_EQ(driver_.LastMessage(), "               Неразрешен счетоводен период!\r\r\n"
                                     "Текущо разрешен период: 01.01.2024 г. - 31.03.2024 г.\r\r\n"
                                     "Разрешеният период се променя от менюто \"4. Картотеки и "
                                     "настройки\" - \"802. Фирма, сметкоплан и настройки\" - "
                                     "\"855. Счетоводна година и разрешен период\".");
}

TEST_F(PeriodChecks, MissingOrClosedVatPeriodIsRefused) {
    Exec("DELETE FROM DBSys.DDS_Period WHERE PID = 2");
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2024, 1, "
         "'2024-02-10', 7, 9)");
    int id = 0;
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(CheckAccountingPeriod("15.02.2024", id, false));
    EXPECT_EQ(id, -99999);
    EXPECT_EQ(driver_.LastMessage(), kNoVatPeriodRefusal);
    EXPECT_TRUE(CheckAccountingPeriod("15.01.2024", id, false));
    EXPECT_FALSE(CheckAccountingPeriod("15.01.2024", id, true));
    EXPECT_EQ(id, -99999);
    EXPECT_EQ(driver_.LastMessage(), "Приключен ДДС период архивен № 7 - 9 от дата:10.02.2024");
}

TEST_F(PeriodChecks, ValueKinds) {
    EXPECT_TRUE(CheckValueType("12,5", 'F', false));
    EXPECT_FALSE(CheckValueType("12.5", 'F', false));
    EXPECT_FALSE(CheckValueType("12", 'I', false));
    EXPECT_FALSE(CheckValueType("", 'X', true));
    EXPECT_TRUE(CheckValueType("", 'I', true));
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
}

std::unique_ptr<data::MemTable>
SaleRows(const std::vector<std::pair<std::string, std::string>>& lines) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> s;
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, s));
    std::int64_t no = 0;
    rs->AppendRecord({++no, std::int64_t{1}, std::string("шапка\r\n")});
    for (const auto& [article, qty] : lines)
        rs->AppendRecord(
            {++no, std::int64_t{3012},
             "304\r\n01\r\n" + article + "\r\n" + qty + "\r\nСтока " + article + "\r\n"});
    return rs;
}

// Positions: account 0, levels 1 and 2, quantity 3, name 4.
constexpr const char* kFields = "0,1,2,999,999,999,3,999,999,4";

TEST_P(DocumentCheckModes, LinesOfOneArticleAreSummedBeforeTheCheck) {
    Stock(10);
    auto rs = SaleRows({{"A1", "6"}, {"A1", "5"}});
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(CheckStockShortage(*rs, "3012", kFields, 789, core::EncodeDate(2024, 3, 1)));
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text,
              "Недостиг на материали(стока):\r\nСклад: 01\r\nАртикул: A1 - Стока A1\r\n"
              "Необходимо количество: 11.000\r\nНалично количество: 10.000");
    auto enough = SaleRows({{"A1", "6"}, {"A1", "4"}});
    EXPECT_TRUE(CheckStockShortage(*enough, "3012", kFields, 789, core::EncodeDate(2024, 3, 1)));
    EXPECT_EQ(driver_.Messages().size(), 1u);
}

TEST_P(DocumentCheckModes, GoodsSoldBelowZeroAreNotReported) {
    Stock(10);
    Exec("INSERT INTO DBKart.Mat (Id, Smetka, Smetka304, Smetka303) VALUES ('A1', '302', '304', "
         "'303')");
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, 703, 788, "
         "102, 'True')");
    auto rs = SaleRows({{"A1", "60"}});
    EXPECT_TRUE(CheckStockShortage(*rs, "3012", kFields, 789, core::EncodeDate(2024, 3, 1)));
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_F(DocumentChecks, CopyKeepsAnArchiveRangeOnlyWhenBothEndsAreGiven) {
    Exec("CREATE TABLE DbSysD.R_D (Sar1 INTEGER, Sar2 INTEGER, T TEXT, PRIMARY KEY (Sar1, Sar2))");
    Exec("CREATE TABLE DbSysA.R_A (Sar1 INTEGER, Sar2 INTEGER, T TEXT, PRIMARY KEY (Sar1, Sar2))");
    Exec("INSERT INTO DbSysD.R_D VALUES (1, 1, 'a'), (1, 5, 'b'), (2, 9, 'c')");
    Exec("INSERT INTO DbSysA.R_A VALUES (1, 1, 'старо')");
    CopyTableByArchiveRange(*s_, "R_A", "DBSysA", "R_D", "DBSysD", BatchMode::batAppendUpdate, 0,
                            7);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.R_A"), 3);
    EXPECT_EQ(s_->Db().QueryValue("SELECT T FROM DbSysA.R_A WHERE Sar2 = 1").AsString(), "a");
    CopyTableByArchiveRange(*s_, "R_A", "DBSysA", "R_D", "DBSysD", BatchMode::batAppend, 1, 7);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.R_A"), 2);
    EmptyTable(*s_, "R_A", "DBSysA");
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DbSysA.R_A"), 0);
}

PELVA_BOTH_MODES(DocumentCheckModes);

// A user whose only right is the accounting period's (4/802/855), not an administrator.
class VatPeriodByRight : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 802, 855);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
    void SetUp() override {
        FirmModes::SetUp();
        CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
    }
};

TEST_P(VatPeriodByRight, TheMissingVatPeriodIsMadeInServerModeOnly) {
    Exec("DELETE FROM DBSys.DDS_Period");
    driver_.OnModal("MessageForm", driver_.PressButton(Local() ? "OK" : "Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    int id = 0;
    if (Local()) {
        EXPECT_FALSE(CheckAccountingPeriod("15.05.2024", id, false));
        EXPECT_EQ(driver_.LastMessage(), kNoVatPeriodRefusal);
        EXPECT_EQ(Number("SELECT count(*) FROM DBSys.DDS_Period"), 0);
        return;
    }
    EXPECT_TRUE(CheckAccountingPeriod("15.05.2024", id, false));
    EXPECT_EQ(id, 5);
    EXPECT_EQ(driver_.LastMessage(), "Периодът е създаден успешно!!!");
    EXPECT_EQ(Value("SELECT PStart || '/' || PFinish FROM DBSys.DDS_Period WHERE PYear = 2024 "
                    "AND PID = 5")
                  .AsString(),
              "2024-05-01/2024-05-31");
}

PELVA_BOTH_MODES(VatPeriodByRight);

} // namespace document_checks_test
} // namespace common
