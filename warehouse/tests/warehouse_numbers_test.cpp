// The numbers of the warehouse documents on both roads: a typed number checked against its
// register, per year where the register counts per year, and numbers drawn past taken ones.
#include <gtest/gtest.h>

#include <string>

#include "common/DocumentNumbers.h"
#include "testing/FirmModes.h"

namespace warehouse {
namespace warehouse_numbers_test {

class WarehouseNumbers : public testkit::FirmModes {};

TEST_P(WarehouseNumbers, TypedNumbersAnswerFromTheirRegisters) {
    Exec("INSERT INTO DBSys.MIsk (NoIsk, Year, Month) VALUES ('12', 2024, 3);"
         "INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month) VALUES ('0000000017', 2024, 3);"
         "INSERT INTO DBSys.MRazpad (NoIsk, Godina, Mesec) VALUES ('3', 2023, 11);"
         "INSERT INTO DBSys.S_ProtIzp (NProt, Godina) VALUES ('8', 2024);"
         "INSERT INTO DBSys.ConsiProtBAck (Nprot, Godina) VALUES ('K7', 2024);"
         "INSERT INTO DBSys.F_PackList (NDoc) VALUES ('PL1');");
    const struct {
        const char* Table;
        const char* Number;
        const char* Year;
        bool Taken;
    } cases[] = {
        {"MIsk", "12", "", true},
        {"MIsk", "13", "", false},
        {"MSkr", "12", "", false}, // each document its own register
        {"Prem_Skl", " 0000000017 ", "", true},
        {"Prem_Skl", "17", "", false},
        // Breakdowns are numbered per year: 3 of 2023 leaves 3 free for 2024.
        {"MRazpad", "3", "2024", false},
        {"MRazpad", "3", "2023", true},
        {"MRazpad", "3", "", true},
        {"S_ProtIzp", "8", "", true},
        {"ConsiProtBack", "K7", "", true},
        {"F_PackList", "PL1", "", true},
        {"MOpis", "x' OR '1'='1", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::DocNumberExists(c.Table, c.Number, "", c.Year), c.Taken)
            << c.Table << " " << c.Number << " " << c.Year;
    Exec("INSERT INTO DBSys.MRazpad (NoIsk, Godina, Mesec) VALUES ('3', 2024, 1);");
    EXPECT_TRUE(common::DocNumberExists("MRazpad", "3", "", "2024"));
}

// A year that is no year is refused, never read as "any year"; a register without a scope
// refuses one.
TEST_P(WarehouseNumbers, AScopeTheRegisterCannotTakeIsRefused) {
    EXPECT_ANY_THROW(common::DocNumberExists("MRazpad", "3", "", "20x4"));
    EXPECT_ANY_THROW(common::DocNumberExists("MIsk", "3", "", "2024"));
}

TEST_P(WarehouseNumbers, DrawnNumbersPassOverTakenOnes) {
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk) VALUES ('1'), ('2'), ('4');");
    EXPECT_EQ(common::DrawDocumentNumber("MPreCount", "Prem_Skl", "", 0, false, "", ""), "3");
    EXPECT_EQ(common::DrawDocumentNumber("MPreCount", "Prem_Skl", "", 0, false, "", ""), "5");
    EXPECT_TRUE(driver_.Messages().empty());
}

PELVA_BOTH_MODES(WarehouseNumbers);

} // namespace warehouse_numbers_test
} // namespace warehouse
