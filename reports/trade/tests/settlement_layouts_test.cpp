// The advances' and the payment history's layouts filled with long values: every text stays in
// its box, with and without the currency columns and with both groups of the history.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/settlements/TKlientiAvansFr.h"
#include "reports/trade/settlements/TPrnPaymentHron_Frm.h"
#include "testing/LayoutOverlaps.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace settlement_layouts_test {

const std::string kLong(120, 'W');

TEST(SettlementLayouts, AdvancesWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    session.CurrencyAmountMask = "#,##0.00";
    for (const bool currency : {true, false}) {
        auto f = ui::MakeOwned<TKlientiAvansFr>();
        for (const char* n : {"IdKl", "ImeKl", "Val", "ImeVal"})
            f->CDS.AddFieldDef(n, data::FieldType::String, 200);
        f->CDS.AddFieldDef("Suma", data::FieldType::Float);
        f->CDS.AddFieldDef("Kol", data::FieldType::Float);
        f->CDS.CreateDataSet();
        for (int i = 0; i < 60; ++i)
            f->CDS.AppendRecord({kLong, kLong, kLong, kLong, -123456789012.99, -98765432109.99});
        f->SetPartnerKind(2);
        if (!currency)
            f->HideCurrencyColumns();
        f->MesGodL.SetCaption("към дата " + kLong);
        f->F_Text.SetCaption(kLong);
        const auto pages = f->R833.Prepare();
        ASSERT_GE(pages->PageCount(), 2);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << currency;
        // The column numbers again atop the second page: the sixth is "3" without currency.
        const auto last = pages->FindItems(1, "PageNo6");
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0]->Text, currency ? "6" : "3");
        EXPECT_EQ(pages->FindItems(1, "PageNo3").size(), currency ? 1u : 0u);
    }
}

TEST(SettlementLayouts, PaymentHistoryWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    auto f = ui::MakeOwned<TPrnPaymentHron_Frm>();
    const struct {
        const char* name;
        data::FieldType type;
    } fields[] = {{"DataDoc", data::FieldType::Date},  {"NDoc", data::FieldType::String},
                  {"NED", data::FieldType::Integer},   {"An1", data::FieldType::String},
                  {"An2", data::FieldType::String},    {"KorAn1", data::FieldType::String},
                  {"KorAn2", data::FieldType::String}, {"Text_Text", data::FieldType::String},
                  {"OtData", data::FieldType::Date},   {"SrokPL", data::FieldType::Date},
                  {"ObSuma", data::FieldType::Float},  {"SumKt", data::FieldType::Float},
                  {"Grupa", data::FieldType::String},  {"GrpName", data::FieldType::String},
                  {"SubGr", data::FieldType::String},  {"SubGrName", data::FieldType::String}};
    for (const auto& fd : fields)
        f->PayCDS.AddFieldDef(fd.name, fd.type, fd.type == data::FieldType::String ? 200 : 0);
    f->PayCDS.CreateDataSet();
    const core::DateTime d = core::EncodeDate(2012, 3, 10);
    for (int i = 0; i < 40; ++i)
        f->PayCDS.AppendRecord({d, kLong, std::int64_t{7081}, kLong, kLong, kLong, kLong, kLong, d,
                                d, -123456789012.99, -123456789012.99, "G" + std::to_string(i % 2),
                                kLong, "S", kLong});
    f->SetGrouping("Grupa", [](data::DataSet& r) {
        return "Група №" + r.FieldByName("Grupa").AsString() + " - " +
               r.FieldByName("GrpName").AsString();
    });
    f->EnableSubgroups();
    f->Period.SetCaption("За периода от " + kLong);
    f->CustFlt.SetCaption(kLong);
    f->PathL.SetCaption(kLong);
    f->F_Text.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    const auto kinds = pages->FindItems(0, "VDoc");
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds[0]->Text, "П-л за прихв.");
}

} // namespace settlement_layouts_test
} // namespace trade
