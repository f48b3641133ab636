// The analyses' caption tables on a dataset's fields: whole names, prefixes with the rest of the
// name, the hiding marker, masks only on floating-point fields, the vehicle table's own values,
// and the account's level names on the analytic-name columns in both modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "platform/data/MemTable.h"
#include "testing/BothModes.h"
#include "testing/ScopedSession.h"

namespace analysis {
namespace field_captions_test {

using data::FieldType;

struct Column {
    std::string Name;
    FieldType Type = FieldType::Float;
};

struct Shown {
    std::string Label;
    int Width;
    bool Visible;
    std::string Format;
    int Tag;
};

class FieldCaptions : public ::testing::Test {
protected:
    FieldCaptions() {
        session.AmountMask = "#,##0.00";
        session.QuantityMask = "#,##0.000";
        session.PriceMask = "#,##0.0000";
        session.RateMask = "#,##0.00000";
    }
    // One field of each column, open; each starts with Tag 7 and hidden when asked.
    void Open(const std::vector<Column>& columns, bool hidden = false) {
        for (const Column& c : columns)
            table.AddFieldDef(c.Name, c.Type, c.Type == FieldType::String ? 20 : 0);
        for (auto& def : table.FieldDefs()) {
            def.Tag = 7;
            def.Visible = !hidden;
        }
        table.CreateDataSet();
    }
    Shown Field(const std::string& name) {
        const auto& d =
            table.FieldDefs()[static_cast<std::size_t>(table.FieldByName(name).Index())];
        return {d.DisplayLabel, d.DisplayWidth, d.Visible, d.DisplayFormat, d.Tag};
    }
    testkit::ScopedSession session;
    data::MemTable table;
};

void ExpectShown(const Shown& got, const Shown& want, const std::string& name) {
    EXPECT_EQ(got.Label, want.Label) << name;
    EXPECT_EQ(got.Width, want.Width) << name;
    EXPECT_EQ(got.Visible, want.Visible) << name;
    EXPECT_EQ(got.Format, want.Format) << name;
    EXPECT_EQ(got.Tag, want.Tag) << name;
}

TEST_F(FieldCaptions, InteractiveTableNamesTheFields) {
    struct Case {
        Column Field;
        Shown Want;
    };
    const std::vector<Case> cases = {
        {{"KM3_2015"}, {"Кол. Март 2015", 80, true, "#,##0.00", 999}},
        {{"KM10_X"}, {"Кол. Октомври X", 80, true, "#,##0.00", 999}},
        {{"M10_2014"}, {"Октомври 2014", 80, true, "#,##0.00", 999}},
        {{"M1_"}, {"Януари ", 80, true, "#,##0.00", 999}},
        {{"M1"}, {"Януари", 80, true, "#,##0.00", 999}},
        {{"EDM1_A"}, {"Ед.цена Януари A", 80, true, "#,##0.00", 999}},
        {{"EDM2_b"}, {"Ед.цена. Февруари B", 80, true, "#,##0.00", 999}},
        {{"Suma"}, {"Сума", 80, true, "#,##0.00", 999}},
        {{"NevSuma"}, {"Сума", 80, false, "#,##0.00", 999}},
        {{"NevRAn", FieldType::String}, {"", 0, false, "", 7}},
        {{"NEV", FieldType::String}, {"", 0, false, "", 7}},
        {{"DNEVEN", FieldType::String}, {"", 0, true, "", 7}},
        {{"ID_GR", FieldType::Integer}, {"No гр. контр.", 50, true, "", 7}},
        {{"NDoc", FieldType::String}, {"No док.", 100, true, "", 7}},
        {{"Sar1", FieldType::LargeInt}, {"Арх.No1", 100, true, "", 7}},
        {{"IMEAN4", FieldType::String}, {"Име Ан4", 200, true, "", 7}},
        {{"RED_CENA"}, {"Сума", 80, true, "#,##0.0000", 9}},
        {{"SUMDTK"}, {"Кол. Dt", 80, true, "#,##0.000", 99}},
        {{"PRPECHALBA"}, {"%Печалба", 50, true, "#,##0.00", 999}},
        {{"VAL_KURS"}, {"Вал.Курс", 70, true, "#,##0.00000", 99999}},
        {{"DV_KT_ST", FieldType::Currency}, {"Оборот Kt", 80, true, "#,##0.00", 999}},
    };
    std::vector<Column> columns;
    for (const Case& c : cases)
        columns.push_back(c.Field);
    Open(columns);
    ApplyInteractiveFieldCaptions(table, "");
    for (const Case& c : cases)
        ExpectShown(Field(c.Field.Name), c.Want, c.Field.Name);
}

// A number row on a field that is not floating-point sets the caption, width and visibility but
// neither mask nor code.
TEST_F(FieldCaptions, NumberRowsLeaveIntegerFieldsWithoutMask) {
    Open({{"SUMA", FieldType::Integer},
          {"VAL_KURS", FieldType::Integer},
          {"KM3_1", FieldType::String}},
         true);
    ApplyInteractiveFieldCaptions(table, "");
    ExpectShown(Field("SUMA"), {"Сума", 80, true, "", 7}, "SUMA");
    ExpectShown(Field("VAL_KURS"), {"Вал.Курс", 70, true, "", 7}, "VAL_KURS");
    ExpectShown(Field("KM3_1"), {"Кол. Март 1", 80, true, "", 7}, "KM3_1");
}

// Unnamed fields hidden before: shown by the analyses' table, left alone by the vehicle one.
TEST_F(FieldCaptions, UnnamedHiddenFieldsByTable) {
    Open({{"XYZ", FieldType::String},
          {"ID_GR", FieldType::Integer},
          {"NTIP", FieldType::String},
          {"KM1", FieldType::Float},
          {"CENA_POK", FieldType::Float},
          {"NEVCOLOR", FieldType::String},
          {"SUMA", FieldType::Float}},
         true);
    ApplyVehicleFieldCaptions(table);
    ExpectShown(Field("XYZ"), {"", 0, false, "", 7}, "XYZ");
    ExpectShown(Field("SUMA"), {"", 0, false, "", 7}, "SUMA");
    ExpectShown(Field("ID_GR"), {"Група", 30, true, "", 7}, "ID_GR");
    ExpectShown(Field("NTIP"), {"Име тип", 100, true, "", 7}, "NTIP");
    ExpectShown(Field("KM1"), {"първоначални км.", 60, true, "", 7}, "KM1");
    ExpectShown(Field("CENA_POK"), {"Покупна цена", 60, true, "", 7}, "CENA_POK");
    ExpectShown(Field("NEVCOLOR"), {"Цвят", 60, false, "", 7}, "NEVCOLOR");

    ApplyInteractiveFieldCaptions(table, "");
    ExpectShown(Field("XYZ"), {"", 0, true, "", 7}, "XYZ");
    ExpectShown(Field("ID_GR"), {"No гр. контр.", 50, true, "", 7}, "ID_GR");
    ExpectShown(Field("NEVCOLOR"), {"Цвят", 80, false, "", 7}, "NEVCOLOR");
    // Again on the same fields: the same result.
    ApplyInteractiveFieldCaptions(table, "");
    ExpectShown(Field("ID_GR"), {"No гр. контр.", 50, true, "", 7}, "ID_GR");
    ExpectShown(Field("SUMA"), {"Сума", 80, true, "#,##0.00", 999}, "SUMA");
}

class FieldCaptionsAccount : public testkit::BothModes {};

// 411 has the levels KL and DOC in the seed: the analytic-name columns carry their names; a level
// the account does not use leaves the label empty, so the column shows the field's name.
TEST_P(FieldCaptionsAccount, AnalyticNamesFromTheAccount) {
    data::MemTable t;
    for (const char* name : {"IMEAN1", "IMEANDT2", "IMEAN3"})
        t.AddFieldDef(name, FieldType::String, 40);
    t.CreateDataSet();
    ApplyInteractiveFieldCaptions(t, "411");
    EXPECT_EQ(t.FieldDefs()[0].DisplayLabel, "Контрагент");
    EXPECT_EQ(t.FieldDefs()[1].DisplayLabel, "Документ");
    EXPECT_EQ(t.FieldDefs()[2].DisplayLabel, "");
    EXPECT_EQ(t.FieldDefs()[2].DisplayWidth, 200);
}

PELVA_BOTH_MODES(FieldCaptionsAccount);

} // namespace field_captions_test
} // namespace analysis
