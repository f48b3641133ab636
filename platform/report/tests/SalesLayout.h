// A two-group test layout over a sales table: warehouses (Sklad), each with goods groups
// (Grupa), column totals per group and warehouse, a grand total, and "Страница X от Y" in the
// page footer.
#pragma once
#include <map>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace reporttest {

// warehouses x rows; the first half of each warehouse's rows is group "А", the rest "Б".
inline void FillSales(data::MemTable& t, int warehouses, int rowsPerWarehouse) {
    // The layout's expressions name fields as Sales.Sklad, Sales.Grupa and Sales.Suma, so this
    // table name and the field names below must stay in step with them.
    t.Name = "Sales";
    t.AddFieldDef("Sklad", data::FieldType::String, 20);
    t.AddFieldDef("Grupa", data::FieldType::String, 10);
    t.AddFieldDef("Name", data::FieldType::String, 40);
    t.AddFieldDef("Kol", data::FieldType::Float);
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.CreateDataSet();
    // Rows are appended already in order of warehouse and then group, so each group value forms
    // one unbroken run. With 40 rows per warehouse, i from 0 to 19 is "А" and 20 to 39 is "Б"; an
    // odd count gives the extra row to "Б". For w = 2 and i = 3 the row is "Артикул 2003" with Kol
    // 4 and Suma 203.75.
    for (int w = 1; w <= warehouses; ++w)
        for (int i = 0; i < rowsPerWarehouse; ++i)
            t.AppendRecord({"Склад " + std::to_string(w), i < rowsPerWarehouse / 2 ? "А" : "Б",
                            "Артикул " + std::to_string(w * 1000 + i), double(i % 7 + 1),
                            100.0 * w + 1.25 * i});
    // Appending leaves the cursor away from the start; the table is handed over standing on its
    // first row.
    t.First();
}

// Sums of Suma per warehouse and group ("Склад 1/А"), per warehouse ("Склад 1") and in all ("").
inline std::map<std::string, double> SalesTotals(data::MemTable& t) {
    // A new key starts at 0.0 through operator[]. An empty table gives an empty map, without even
    // the "" key, so at("") would throw there.
    std::map<std::string, double> sums;
    // This moves the table's own cursor, so it must not be called from a handler while a report
    // runs over the same table.
    for (t.First(); !t.Eof(); t.Next()) {
        const double s = t.FieldByName("Suma").AsFloat();
        const std::string w = t.FieldByName("Sklad").AsString();
        sums[w + "/" + t.FieldByName("Grupa").AsString()] += s;
        sums[w] += s;
        sums[""] += s;
    }
    t.First();
    return sums;
}

// The components are members, built in the order of their declaration before the constructor body
// runs. The body can therefore link any of them, and tests can change them directly between
// construction and a run.
class TSalesLayout : public ui::Form {
public:
    explicit TSalesLayout(ui::Component* owner) : ui::Form(owner, "SalesLayout") {
        using namespace report;
        QRep.SetDataSet(&Sales);
        QRep.ReportTitle = "Продажби";
        // Three warehouses of 40 rows make 120 detail rows; the engine tests count on that number
        // and on the names "Склад 1" to "Склад 3".
        FillSales(Sales, 3, 40);

        PageHeader.SetHeight(30);
        PageHeader.FrameRef().Bottom = true;
        TitleL.SetCaption("Продажби по складове");
        TitleL.SetBounds(0, 4, 300, 20);

        ColumnHeader.SetHeight(22);
        ColName.SetCaption("Име");
        ColName.SetBounds(20, 2, 200, 18);
        ColKol.SetCaption("Количество");
        ColKol.SetBounds(330, 2, 100, 18);
        ColSuma.SetCaption("Сума");
        ColSuma.SetBounds(520, 2, 100, 18);

        GroupSklad.SetExpression("Sales.Sklad");
        GroupSklad.SetHeight(24);
        // The footer is a band of its own and belongs to the group only through this link.
        // FooterSklad is declared further down, but it is already built when this body runs.
        GroupSklad.SetFooterBand(&FooterSklad);
        SkladL.SetExpression("'Склад: ' + Sales.Sklad");
        SkladL.SetBounds(0, 3, 300, 18);
        ui::Font bold;
        bold.Bold = true;
        SkladL.SetFont(bold);

        GroupGrupa.SetExpression("Sales.Grupa");
        GroupGrupa.SetHeight(20);
        GroupGrupa.SetFooterBand(&FooterGrupa);
        GrupaL.SetExpression("'Група ' + Sales.Grupa");
        GrupaL.SetBounds(10, 2, 300, 16);

        Detail.SetHeight(18);
        DetailName.SetDataField("Name");
        DetailName.SetBounds(20, 1, 300, 16);
        DetailKol.SetDataField("Kol");
        DetailKol.SetBounds(330, 1, 100, 16);
        DetailKol.SetAlignment(ui::TextAlignment::Right);
        DetailKol.SetMask("#0");
        DetailSuma.SetDataField("Suma");
        DetailSuma.SetBounds(520, 1, 100, 16);
        DetailSuma.SetAlignment(ui::TextAlignment::Right);
        DetailSuma.SetMask("#0.00");

        FooterGrupa.SetType(BandType::GroupFooter);
        FooterGrupa.SetHeight(20);
        GrupaSumL.SetExpression("'Общо за ' + Sales.Sklad + ' група ' + Sales.Grupa + ':'");
        GrupaSumL.SetBounds(20, 2, 300, 16);
        GrupaSum.SetExpression("SUM(Sales.Suma)");
        // The sum starts again once it has printed. Without this the line of group "Б" would also
        // hold the amounts of group "А", and the next warehouse would carry on from there.
        GrupaSum.SetResetAfterPrint(true);
        GrupaSum.SetMask("# ##0.00");
        GrupaSum.SetAlignment(ui::TextAlignment::Right);
        GrupaSum.SetBounds(500, 2, 120, 16);

        FooterSklad.SetType(BandType::GroupFooter);
        FooterSklad.SetHeight(24);
        SkladSumL.SetExpression("'Общо за ' + Sales.Sklad + ':'");
        SkladSumL.SetBounds(0, 3, 300, 18);
        SkladSum.SetExpression("SUM(Sales.Suma)");
        SkladSum.SetResetAfterPrint(true);
        SkladSum.SetMask("# ##0.00");
        SkladSum.SetAlignment(ui::TextAlignment::Right);
        SkladSum.SetBounds(500, 3, 120, 18);

        Summary.SetHeight(30);
        TotalL.SetCaption("Всичко:");
        TotalL.SetBounds(0, 6, 100, 18);
        // This is the same expression as in the two footers but without a reset, so it gathers the
        // amounts of the whole run: 26925.00 for the rows filled above.
        Total.SetExpression("SUM(Sales.Suma)");
        Total.SetMask("# ##0.00");
        Total.SetAlignment(ui::TextAlignment::Right);
        Total.SetBounds(500, 6, 120, 18);

        PageFooter.SetHeight(24);
        // The total in "X от Y" is known only when the last page is laid out. Writing straight to
        // a page writer therefore takes two runs with this kind, and one run with plain page
        // numbers.
        PageOfPages.SetData(SysDataKind::PageOfPages);
        PageOfPages.SetBounds(500, 4, 180, 16);
    }

    // Declared ahead of QRep, so it is built first and destroyed last; the report is given its
    // address and must not outlive it.
    data::MemTable Sales;
    // Parents come before their children from here on: each band is handed the address of QRep and
    // each control the address of its band, and both must already be constructed at that point.
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel TitleL{this, "TitleL", &PageHeader};
    report::QRBand ColumnHeader{this, "ColumnHeader", &QRep, report::BandType::ColumnHeader};
    report::QRLabel ColName{this, "ColName", &ColumnHeader};
    report::QRLabel ColKol{this, "ColKol", &ColumnHeader};
    report::QRLabel ColSuma{this, "ColSuma", &ColumnHeader};
    report::QRGroup GroupSklad{this, "GroupSklad", &QRep};
    report::QRExpr SkladL{this, "SkladL", &GroupSklad};
    report::QRGroup GroupGrupa{this, "GroupGrupa", &QRep};
    report::QRExpr GrupaL{this, "GrupaL", &GroupGrupa};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText DetailName{this, "DetailName", &Detail};
    report::QRDBText DetailKol{this, "DetailKol", &Detail};
    report::QRDBText DetailSuma{this, "DetailSuma", &Detail};
    report::QRBand FooterGrupa{this, "FooterGrupa", &QRep, report::BandType::GroupFooter};
    report::QRExpr GrupaSumL{this, "GrupaSumL", &FooterGrupa};
    report::QRExpr GrupaSum{this, "GrupaSum", &FooterGrupa};
    report::QRBand FooterSklad{this, "FooterSklad", &QRep, report::BandType::GroupFooter};
    report::QRExpr SkladSumL{this, "SkladSumL", &FooterSklad};
    report::QRExpr SkladSum{this, "SkladSum", &FooterSklad};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    report::QRExpr Total{this, "Total", &Summary};
    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRSysData PageOfPages{this, "PageOfPages", &PageFooter};
};

} // namespace reporttest
