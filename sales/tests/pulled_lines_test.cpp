// The lines the proforma, invoice and protocol pulls append from a stored order: what each pull's
// options add to a goods and a service line, and when a line counts as discounted.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/MemTable.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/PulledLines.h"
#include "sales/posting/ProformaRowViews.h"
#include "testing/FirmModes.h"

namespace sales {
namespace pulled_lines_test {

namespace pr = proforma_rows;

// Stored order rows are built with the row writers, turned into plain values and appended to an
// in-memory line table under three sets of pull options. The table is shared by the fixture, and
// the checks read its current record, so they must directly follow the append they belong to.
class PulledLines : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The stored rows below carry no names, so a name found in a pulled line comes from these
        // two records.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('100', 'Брашно')");
        Exec("INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text) VALUES ('U1', 'Превоз')");
        for (const char* f :
             {"Mat_Usl", "Text", "Skld", "NoPart", "mrka1", "mrka2", "Smetka", "An1", "An2",
              "MSmetka", "Smetka_Pr", "An1_Pr", "OtsGrp", "OtsSumPrc", "NZ", "Prof", "RS"})
            lines_.AddFieldDef(f, data::FieldType::String, 40);
        for (const char* f : {"Kol1", "EdCena", "Suma", "DDS", "SumaDDS", "CenaSch", "DDSPrc"})
            lines_.AddFieldDef(f, data::FieldType::Float);
        for (const char* f : {"Sign", "Wath", "ZGod", "ZMes"})
            lines_.AddFieldDef(f, data::FieldType::Integer);
        lines_.CreateDataSet();
    }
    // A goods line of the order: its line kind blank, a discount group only.
    static std::vector<std::string> Goods() {
        // Only the discount group marks this line as discounted; no discount percentage is set.
        // Wath is left out too, so a kind seen later was added by the pull.
        pr::GoodsWriter w;
        w.SetSkld("1").SetMat_Usl("100").SetKol1(2).SetEdCena(3).SetSuma(6).SetDDS(1.2);
        w.SetSmetka("304").SetAn1("1").SetMSmetka("M").SetSmetka_Pr("702").SetOtsGrp("4");
        w.SetDDSPrcText("20");
        return SourceRowValues(w.Sud());
    }
    static std::vector<std::string> Service() {
        pr::ServiceWriter w;
        w.SetMat_Usl("U1").SetKol1(1).SetSuma(5).SetSmetka("703").SetMSmetka("M").SetRS("7");
        return SourceRowValues(w.Sud());
    }
    std::string Text(const char* field) { return lines_.FieldByName(field).AsString(); }

    data::MemTable lines_;
};

TEST_P(PulledLines, EachPullsOptionsShapeTheGoodsAndServiceLines) {
    PulledLineOptions proforma;
    PulledLineOptions invoice;
    invoice.ServiceKind = invoice.ServiceName = true;
    invoice.Order = PulledOrder{"40", 2019, 5};
    PulledLineOptions protocol;
    // Without Full the protocol's goods line drops the sales account and MSmetka, and its service
    // line drops RS.
    protocol.Full = false;
    protocol.ServiceKind = true;
    const struct {
        const char* Pull;
        // Held by reference, so the three option objects must outlive this table.
        const PulledLineOptions& Options;
        bool Discount;
        int GoodsWath;
        const char *SalesAccount, *Order, *ServiceText;
        int ServiceWath;
    } cases[] = {{"proforma", proforma, true, 0, "702", "", "U1", 0},
                 {"invoice", invoice, true, 0, "702", "40", "Превоз", 300},
                 {"protocol", protocol, false, 205, "", "", "U1", 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pull);
        lines_.EmptyTable();
        // The protocol reports no discount even though group 4 is still copied into its line, as
        // the OtsGrp check shows.
        EXPECT_EQ(AppendPulledLine(lines_, pr::kGoods, Goods(), c.Options), c.Discount);
        EXPECT_EQ(Text("Text"), "Брашно");
        // The total is the sum plus its VAT, 6 + 1.2; the stored row sets no total itself.
        EXPECT_DOUBLE_EQ(lines_.FieldByName("SumaDDS").AsFloat(), 7.2);
        EXPECT_EQ(Text("Smetka"), "304");
        EXPECT_EQ(Text("OtsGrp"), "4");
        EXPECT_EQ(lines_.FieldByName("Wath").AsInteger(), c.GoodsWath);
        EXPECT_EQ(Text("Smetka_Pr"), c.SalesAccount);
        EXPECT_EQ(Text("MSmetka"), c.Options.Full ? "M" : "");
        EXPECT_EQ(Text("NZ"), c.Order);

        // The service row has no discount group, so it is false under all three option sets. Its
        // text stays the code U1 unless ServiceName is on, and ServiceKind gives it Wath 300.
        EXPECT_FALSE(AppendPulledLine(lines_, pr::kService, Service(), c.Options));
        EXPECT_EQ(Text("Text"), c.ServiceText);
        EXPECT_EQ(Text("RS"), c.Options.Full ? "7" : "");
        EXPECT_EQ(lines_.FieldByName("Wath").AsInteger(), c.ServiceWath);
    }
}

PELVA_BOTH_MODES(PulledLines);

} // namespace pulled_lines_test
} // namespace sales
