// The data sets the layout tests fill for layouts whose print no procedure builds yet: the
// breakdown document's rows, a recipe's needs, statement set-up lines, the period breakdown.
#include "printing/tests/LayoutFixture.h"

#include "common/WorkSession.h"
#include "platform/data/Table.h"
#include "printing/BreakdownLayouts.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/StatementSetupLayouts.h"

namespace printing::layouttest {

// Sets up the data that layouts are tested with, either as in-memory data sets or as work tables
// of the shared session. The define functions add the fields first and then create the data set
// from them, leaving it without rows. The two functions for long values go on to fill their tables
// with texts cut to a set width, and the period breakdown ends by opening the layout's query.
void DefineBreakdownRows(TPrnRazpadF& f) {
    f.RepCDS.AddFieldDef("Kod", data::FieldType::String, 30);
    f.RepCDS.AddFieldDef("Text", data::FieldType::String, 120);
    f.RepCDS.AddFieldDef("Miarka", data::FieldType::String, 40);
    for (const char* n : {"Kol", "Cena", "Suma"})
        f.RepCDS.AddFieldDef(n, data::FieldType::Float);
    f.RepCDS.CreateDataSet();
}

void DefineRecipeNeeds(TPrnPredRazpadF& f) {
    f.Needs.AddFieldDef("NeedID", data::FieldType::String, 30);
    f.Needs.AddFieldDef("Need_Text", data::FieldType::String, 120);
    f.Needs.AddFieldDef("TextS_Text", data::FieldType::String, 10);
    for (const char* n : {"Need_KolBrutto", "Need_Otpadak", "Need_Tocki"})
        f.Needs.AddFieldDef(n, data::FieldType::Float);
    f.Needs.CreateDataSet();
}

void DefineStatementLines(StatementSetupPrint& f, bool balance) {
    // Both lists keep one order, three fields for each side and then the two account lists, so one
    // positional row fits either.
    const char* const income[] = {"RIme", "RId",    "RInSum", "PIme",
                                  "PId",  "PInSum", "RTEKG",  "PTEKG"};
    const char* const sheet[] = {"ARazd", "AId",    "AInSum",  "PRazd",
                                 "PId",   "PInSum", "AotchSt", "POtchSt"};
    const char* const* names = balance ? sheet : income;
    for (int i = 0; i < 6; ++i)
        f.Table1.AddFieldDef(names[i], data::FieldType::String, 120);
    // The account lists are memos because they can outgrow the 120 characters of the other fields.
    f.Table1.AddFieldDef(names[6], data::FieldType::Memo);
    f.Table1.AddFieldDef(names[7], data::FieldType::Memo);
    f.Table1.CreateDataSet();
}

void LongStatementLines(StatementSetupPrint& f, bool balance) {
    DefineStatementLines(f, balance);
    std::string accounts;
    // Gives "60100/Д,60101/Д" and so on up to 60119/Д: 20 entries of 7 characters and 19 commas,
    // 159 characters in all.
    for (int i = 0; i < 20; ++i)
        accounts += (i ? "," : "") + std::to_string(60100 + i) + "/Д";
    for (int i = 0; i < 3; ++i)
        f.Table1.AppendRecord(
            {kName, "ОПР-123456", "Да", kName, "ОПР-654321", "Не", accounts, accounts});
}

void MakeWorkTable(const std::string& table, const std::string& structure) {
    MakeWorkTableFromStructure(common::WorkSession(), table, structure);
}

void LayoutTest::LongBreakdownPeriod(TPRazpad_Per& f) {
    // Cut to 10 characters, this gives "килограм н".
    const std::string unit = Chars("килограм нето тегло", 10);
    Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('RZL', '" +
         Chars("килограм нето тегло без опаковка", 40) + "', '" + unit + "')");
    // The work tables are created before they are opened by name below.
    printing::CreateBreakdownPeriodTables(common::WorkSession());
    data::Table materials(common::WorkSession(), "Temp", "Razpad_Period2");
    data::Table products(common::WorkSession(), "Temp", "Razpad_Period3");
    materials.Open();
    products.Open();
    for (int p = 1; p <= 2; ++p) {
        // The number is added after the cut to 29 characters, so the two 30-character codes stay
        // distinct.
        const std::string product =
            Chars("ИЗДЕЛИЕ-ДЪБОВА-МАСА-РАЗТЕГАТЕЛНА", 29) + std::to_string(p);
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('" + product + "', '" +
             kName + "')");
        products.AppendRecord({product, 1, 1, std::string("0000000042"), 123456.0, 1523447.04});
        // Each material repeats the first four values of its product's row.
        for (int m = 1; m <= 2; ++m)
            materials.AppendRecord({product, 1, 1, std::string("0000000042"),
                                    Chars("МАТЕРИАЛ-ДЪСКА-ИГЛОЛИСТНА", 29) + std::to_string(m),
                                    Chars(kName + " " + kName, 120), std::string("RZL"), 123456.0,
                                    1523447.04, 123456.0, 1523447.04});
    }
    // Opened last, so that the query reads the rows added above.
    f.OpenQuery();
}

} // namespace printing::layouttest
