// The cost calculation of a production account read for its report on both roads: a row per
// department and product with each item's unit and total amount, the item list, nothing for an
// empty month, another account or a month out of range.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace production {
namespace cost_calculation_report_test {

class CostCalculationReport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5'),"
             " ('7', 'Цех 7')");
    }
    void Product(const std::string& account, const std::string& dep, const std::string& id,
                 double kol, int month = 3) {
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBProd.SebestS (Godina, Mesec, Smetka, ZvenoID, IzdelieID, IzdelieText,"
            " IzdelieMqrkaText, Kol) VALUES (2024, ?1, ?2, ?3, ?4, ?5, 'бр', ?6)",
            {month, account, dep, id, "Изделие " + id, kol});
    }
    void Line(const std::string& account, const std::string& dep, const std::string& id, int item,
              double total, double unit) {
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBProd.SebStCs (Godina, Mesec, Smetka, ZvenoID, StatID, IzdelieID,"
            " Obshto, Edenica) VALUES (2024, 3, ?1, ?2, ?3, ?4, ?5, ?6)",
            {account, dep, item, id, total, unit});
    }
    bool Run(int month, const std::string& account, std::string& items,
             std::unique_ptr<data::MemTable>& rows, int kind = 0) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!Ws().Proxy().StartCSR(2024, month, account, items, stream, size, idx, kind))
            return false;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true));
        return rows != nullptr;
    }
};

TEST_P(CostCalculationReport, RowsPerDepartmentAndProductWithEachItemsAmounts) {
    // Three products in two departments, items 1, 2 and 4; P-11 has no line of item 4.
    Product("611", "5", "P-10", 40);
    Product("611", "5", "P-11", 10);
    Product("611", "7", "P-12", 5);
    Product("612", "5", "P-99", 1);
    Line("611", "5", "P-10", 1, 120, 3);
    Line("611", "5", "P-10", 2, 40, 1);
    Line("611", "5", "P-10", 4, 8, 0.2);
    Line("611", "5", "P-11", 1, 30, 3);
    Line("611", "5", "P-11", 2, 5, 0.5);
    Line("611", "7", "P-12", 4, 10, 2);
    Line("612", "5", "P-99", 9, 1, 1);
    std::string items;
    std::unique_ptr<data::MemTable> rows;
    for (const int kind : {0, 1}) {
        ASSERT_TRUE(Run(3, "611", items, rows, kind)) << kind;
        EXPECT_EQ(items, "1\n2\n4\n");
        std::vector<std::string> got;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::string line = rows->FieldByName("ZvenoID").AsString() + " " +
                               rows->FieldByName("ZvenoName").AsString() + " " +
                               rows->FieldByName("IzdelieID").AsString() + " " +
                               rows->FieldByName("IzdelieMqrkaText").AsString() + " " +
                               core::FormatFloat("0.##", rows->FieldByName("Kol").AsFloat());
            for (const char* n : {"1", "2", "4"})
                line += " " +
                        core::FormatFloat(
                            "0.00", rows->FieldByName(std::string("St") + n + "Ed").AsFloat()) +
                        "/" +
                        core::FormatFloat(
                            "0.00", rows->FieldByName(std::string("St") + n + "Ob").AsFloat());
            got.push_back(line);
        }
        EXPECT_EQ(got, (std::vector<std::string>{
                           "5 Цех 5 P-10 бр 40 3.00/120.00 1.00/40.00 0.20/8.00",
                           "5 Цех 5 P-11 бр 10 3.00/30.00 0.50/5.00 0.00/0.00",
                           "7 Цех 7 P-12 бр 5 0.00/0.00 0.00/0.00 2.00/10.00",
                       }));
    }
}

TEST_P(CostCalculationReport, NothingForAnEmptyMonthAnotherAccountOrABadAsk) {
    Product("611", "5", "P-10", 40);
    Line("611", "5", "P-10", 1, 120, 3);
    struct Case {
        int Month;
        std::string Account;
        int Kind;
    };
    for (const auto& c : std::vector<Case>{
             {4, "611", 0}, {3, "612", 0}, {3, "", 0}, {13, "611", 0}, {3, "611", 2}}) {
        std::string items = "x";
        std::unique_ptr<data::MemTable> rows;
        EXPECT_FALSE(Run(c.Month, c.Account, items, rows, c.Kind))
            << c.Month << " " << c.Account << " " << c.Kind;
        EXPECT_EQ(items, "");
    }
}

PELVA_BOTH_MODES(CostCalculationReport);

} // namespace cost_calculation_report_test
} // namespace production
