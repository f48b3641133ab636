// The structure templates that the document windows borrow from the server, on both roads: the
// sales line structure with its Sign index, its twins, and the smaller templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ServerTableSource.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"

namespace documents {
namespace line_structures_test {

class LineStructures : public testkit::FirmModes {
protected:
    std::unique_ptr<data::MemTable> Borrow(const std::string& name) {
        std::unique_ptr<data::MemTable> ds;
        if (!common::BorrowServerTable(ds, name, true, 0))
            return nullptr;
        return ds;
    }
    static void ExpectFields(data::MemTable& ds, const std::vector<std::string>& fields) {
        for (const auto& f : fields)
            EXPECT_NE(ds.FindField(f), nullptr) << ds.Name << " lacks " << f;
    }
};

// The fields the sales forms, their line dialogs and the other readers of the line structure use.
const std::vector<std::string> kLineFields = {
    "Sign",     "Wath",   "Skld",      "Mat_Usl",     "Text",         "NoPart",     "mrka1",
    "mrka2",    "Mrka1T", "Mrka2T",    "Koef",        "SecMqrkaFlag", "Kol1",       "Kol2",
    "EdCena",   "Suma",   "DanOsnova", "DDSPrc",      "DDSOsnovanie", "DDSFull",    "DDS",
    "SumaDDS",  "OtsGrp", "OtsSumPrc", "OtsStoinost", "Smetka",       "An1",        "An2",
    "An3",      "An4",    "An5",       "MSmetka",     "Smetka_Pr",    "An1_Pr",     "An2_Pr",
    "An3_Pr",   "An4_Pr", "An5_Pr",    "MSmetka_Pr",  "CenaSch",      "Akciz",      "PE_DE",
    "DE",       "Teglo",  "Brutto",    "Paleti",      "ConsiFL",      "ConsiVid",   "OtDost",
    "Protocol", "CStSm",  "CKlSm",     "MSSm",        "Prof",         "NZ",         "ZGod",
    "ZMes",     "ZSkl",   "ZCust",     "IntraReg",    "IntraStatPrc", "IntraStojn", "IntraCode",
    "D1",       "D2",     "D3",        "D4",          "D5",           "RS",         "FirstKol",
    "MSI",      "NProt"};

TEST_P(LineStructures, SalesLinesCarryEveryFieldAndTheSignIndex) {
    auto ds = Borrow("W789");
    ASSERT_NE(ds, nullptr);
    ExpectFields(*ds, kLineFields);
    EXPECT_EQ(ds->IndexName(), "SignIDX");
    EXPECT_EQ(ds->RecordCount(), 0);
    // Amounts and quantities are numbers, so that the sums of the lines add them.
    for (const auto& def : ds->FieldDefs())
        for (const char* f : {"Kol1", "Suma", "DDS", "SumaDDS", "Teglo", "EdCena", "OtsStoinost"})
            if (core::SameText(def.Name, f)) {
                EXPECT_TRUE(data::IsNumericFieldType(def.Type)) << f;
            }
    ds->AppendRecord({data::Value(25), data::Value(200)});
    ds->AppendRecord({data::Value(22), data::Value(205)});
    ds->First();
    EXPECT_EQ(ds->FieldByName("Sign").AsInteger(), 22) << "the Sign index orders the lines";

    for (const char* twin : {"W788", "W727"}) {
        auto t = Borrow(twin);
        ASSERT_NE(t, nullptr) << twin;
        ExpectFields(*t, kLineFields);
    }
}

TEST_P(LineStructures, SmallerTemplates) {
    const struct {
        const char* Table;
        std::vector<std::string> Fields;
    } cases[] = {
        {"DDSGrp", {"ID", "DanOsnova", "DDS"}},
        {"Struct_KrIzv",
         {"Ndoc", "NCust", "SAR1", "SAR2", "Mesec", "Stoka", "Kol", "EdCen", "SUD", "Sklad",
          "VKol"}},
        {"NewSNal", {"Smetka", "Shiff", "Cod", "Partida", "BELR", "Name", "Kol", "Stojn", "ScEdc"}},
        {"ForValProt",
         {"Cust",      "NProt",     "WidVal",  "Stoka",    "ValCena",   "Smetka", "Kol",    "ObDt",
          "ObKt",      "Saldo",     "Mark_fl", "InputKol", "Smetka_pr", "An1_pr", "An5_pr", "VKurs",
          "KolChoice", "NewEdCena", "Vurnati", "CCPol",    "PlToDost",  "ObPl"}},
        {"HProt", {"Cust", "NProt", "WidVal", "Stoka", "ValCena", "Smetka", "Kol"}},
    };
    for (const auto& c : cases) {
        auto ds = Borrow(c.Table);
        ASSERT_NE(ds, nullptr) << c.Table;
        ds->Name = c.Table;
        ExpectFields(*ds, c.Fields);
    }
}

TEST_P(LineStructures, MissingTemplateIsRefused) {
    Exec("DROP TABLE DBStruct.W789;");
    EXPECT_EQ(Borrow("W789"), nullptr);
}

PELVA_BOTH_MODES(LineStructures);

} // namespace line_structures_test
} // namespace documents
