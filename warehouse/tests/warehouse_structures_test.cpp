// The structure templates the warehouse windows borrow from the server, on both roads: empty,
// with the fields the windows and their line dialogs use, and the running totals keyed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ServerTableSource.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"

namespace warehouse {
namespace warehouse_structures_test {

// Borrows table templates by name through the same call the windows use and checks their shape,
// not any business data. One test goes through a list of templates and looks for the fields each
// must have; the other fills the totals table to see that its key holds. Both get their table from
// one helper, which returns null when the server refuses, so a test must check the pointer before
// using it.
class WarehouseStructures : public testkit::FirmModes {
protected:
    std::unique_ptr<data::MemTable> Borrow(const std::string& name) {
        std::unique_ptr<data::MemTable> ds;
        // The call fills the pointer passed to it, and the caller of Borrow then owns the table. A
        // refusal becomes null here, so that the test can name the table that failed.
        if (!common::BorrowServerTable(ds, name, true, 0))
            return nullptr;
        return ds;
    }
};

TEST_P(WarehouseStructures, EveryTemplateIsBorrowedEmptyWithItsFields) {
    // The lists hold the fields that must exist. A template may have more of them, and their order
    // and types are not checked here.
    const struct {
        const char* Table;
        std::vector<std::string> Fields;
    } cases[] = {
        {"SPrem",
         {"MatNo",       "MatDesc",    "Mesure",       "Part",      "Price",       "Amount",
          "Value",       "Smetka",     "AN1",          "AN5",       "Mej_smetka",  "Smetka60",
          "AN1_60",      "AN5_60",     "Mej_smetka60", "Smetka304", "Smetka303",   "IsPrice2",
          "Price2",      "VidPrice2",  "MatORstok",    "ProdSum",   "IntrSndCntr", "IntrMadeCntr",
          "IntrStatPrc", "IntrStatSt", "ProdSm",       "Razlika",   "OtsSum",      "Zgod",
          "ZMes",        "ZNom",       "ZCust",        "ZSkl",      "QEmpty",      "QFull",
          "StartTime",   "EndTime"}},
        {"SLimits", {"Sklad", "Mat", "Vid", "Kol", "Sum"}},
        {"SPrem_2M", {"MatNo", "Part", "Amount", "Smetka304", "Smetka303", "Kol2", "Mesure2"}},
        {"W9723",
         {"Skld",      "Mat_Usl", "Text",       "mrka1",    "mrka2",  "Mrka1T",   "Mrka2T",
          "Kol1",      "Kol2",    "Cena",       "Suma",     "Smetka", "An5",      "MSmetka",
          "Smetka_Pr", "An5_Pr",  "MSmetka_Pr", "Smetka_X", "An2_X",  "Smetka_Y", "An5_Y",
          "Sign",      "Wath",    "AvFl",       "ProdCen"}},
        {"sStoka",
         {"Stoka", "StokaIme", "ProdKol", "NalKol", "Sklad", "Fakt", "Cena", "Smetka30", "Smetka70",
          "SmetkaRaz", "SmetkaKor", "AvansFL", "Prodcen", "MSmetka"}},
        {"Struct_vr", {"Godina", "Mesec", "NED", "SAR1", "SAR2", "SARN", "BelR", "SUD"}},
        {"Mat_preoc", {"Smetka", "Sklad", "NoMat", "Amount", "Value", "Suma"}},
    };
    for (const auto& c : cases) {
        auto ds = Borrow(c.Table);
        // A template that cannot be borrowed ends the test at this point, because the checks below
        // use the pointer. A missing field is only noted, so one run reports all the gaps of a
        // table.
        ASSERT_NE(ds, nullptr) << c.Table;
        EXPECT_EQ(ds->RecordCount(), 0) << c.Table;
        for (const auto& f : c.Fields)
            EXPECT_NE(ds->FindField(f), nullptr) << c.Table << " lacks " << f;
    }
}

// The totals are keyed by warehouse, article and kind: a second row of one key is refused, and
// amounts are numbers the dialogs add up.
TEST_P(WarehouseStructures, RunningTotalsAreKeyed) {
    auto ds = Borrow("SLimits");
    ASSERT_NE(ds, nullptr);
    for (const char* f : {"Kol", "Sum"})
        EXPECT_TRUE(data::IsNumericFieldType(ds->FieldByName(f).DataType())) << f;
    // The values go in by position: Sklad, Mat, Vid, Kol, Sum.
    ds->AppendRecord(
        {data::Value("1"), data::Value("100"), data::Value(0), data::Value(3.0), data::Value(7.5)});
    // This row differs from the first in Vid (1 instead of 0), which is enough for a new key.
    ds->AppendRecord(
        {data::Value("1"), data::Value("100"), data::Value(1), data::Value(1.0), data::Value(2.0)});
    // Warehouse "1", article "100" and kind 0 are already there. The other amounts do not make the
    // row a new one, since Kol and Sum are outside the key.
    EXPECT_ANY_THROW(ds->AppendRecord({data::Value("1"), data::Value("100"), data::Value(0),
                                       data::Value(1.0), data::Value(1.0)}));
    // The refused row must not stay behind half added.
    EXPECT_EQ(ds->RecordCount(), 2);
}

PELVA_BOTH_MODES(WarehouseStructures);

} // namespace warehouse_structures_test
} // namespace warehouse
