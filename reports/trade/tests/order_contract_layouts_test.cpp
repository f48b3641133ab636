// The layouts of the department and contract reports, the received orders and the orders and
// invoices filled with long values: every text stays in its own box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/orders/ReceivedOrdersReport.h"
#include "reports/trade/orders/TPrnZaiakvi2Fakturi_Frm.h"
#include "reports/trade/orders/TSprZaiavki_Frm.h"
#include "reports/trade/sales/DeptContractLayouts.h"
#include "testing/LayoutOverlaps.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace order_contract_layouts_test {

// Prepares three kinds of report layout with oversized texts and amounts and expects
// LayoutOverlaps to find nothing on their pages. Each test sets the session masks, builds a form
// for each kind, variant or grouping, gives it rows from LongRows and long captions, and only then
// calls Prepare, so that everything is in place when the pages are made. A new variant or grouping
// is covered only once it is added to the loop of its test.
const std::string kLong(120, 'W');
// The minus sign, twelve whole digits and the thousands separators make the number wide: about
// -123,456,789,012.99 under the amount mask.
constexpr double kBig = -123456789012.99;

// Rows with every text field long and every number big, in groups of two.
std::unique_ptr<data::MemTable> LongRows(const std::vector<const char*>& texts,
                                         const std::vector<const char*>& numbers,
                                         const char* boolean = nullptr) {
    auto rows = std::make_unique<data::MemTable>();
    data::MemTable& t = *rows;
    // The width of 200 leaves room for the longest value, two digits of row prefix and 120
    // letters, so nothing is cut before it reaches the layout.
    for (const char* n : texts)
        t.AddFieldDef(n, data::FieldType::String, 200);
    for (const char* n : numbers)
        t.AddFieldDef(n, data::FieldType::Float);
    if (boolean)
        t.AddFieldDef(boolean, data::FieldType::Boolean);
    t.CreateDataSet();
    // Forty rows give twenty pairs: rows 0 and 1 start with 0, rows 38 and 39 with 19. All text
    // fields change together, so whichever of them a layout groups by, a group has two rows.
    for (int i = 0; i < 40; ++i) {
        t.Append();
        for (const char* n : texts)
            t.FieldByName(n).SetAsString(std::to_string(i / 2) + kLong);
        for (const char* n : numbers)
            t.FieldByName(n).SetAsFloat(kBig);
        // Each pair holds one true row and one false row, so both states are laid out within every
        // group.
        if (boolean)
            t.FieldByName(boolean).SetAsBoolean(i % 2 == 0);
        t.Post();
    }
    return rows;
}

TEST(OrderContractLayouts, DepartmentAndContractWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    // The third decimal makes quantities one character wider than amounts, so the quantity columns
    // get the longest numbers.
    session.QuantityMask = "#,##0.000";
    session.PriceMask = "#,##0.00";
    for (const auto kind :
         {DeptContractLayout::Kind::Deliveries, DeptContractLayout::Kind::Result}) {
        auto f = ui::MakeOwned<DeptContractLayout>(kind);
        // The table built here is destroyed when this statement ends, before Prepare runs, so a
        // form must not go on reading the caller's table after SetRows.
        f->SetRows(*LongRows({"Klient", "KlName", "Otdel", "OtdName", "Dogovor", "DogName", "Stoka",
                              "StName", "Mrka", "Data", "NDoc", "Arh1", "Arh2"},
                             {"DostKol", "DostSum", "ProdKol", "ProdSum", "Plus", "Minus"}));
        f->OtDoLabel.SetCaption(kLong);
        f->F_Text.SetCaption(kLong);
        const auto pages = f->R833.Prepare();
        // With at least two pages the check also covers a page that continues the list, not just
        // the first one.
        ASSERT_GE(pages->PageCount(), 2);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{})
            << (kind == DeptContractLayout::Kind::Result);
    }
}

TEST(OrderContractLayouts, ReceivedOrdersWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    session.QuantityMask = "#,##0.000";
    session.PriceMask = "#,##0.00";
    // The detail settings stay at 2 for all three variants, and one set of fields serves them all;
    // a field that a variant newly needs must be added to the list below.
    for (const int variant : {1, 3, 4}) {
        ReceivedOrdersParams p;
        p.Variant = variant;
        p.WarehouseDetail = 2;
        p.SubVariant = 2;
        p.InvoiceDetail = 2;
        p.Group = kLong;
        auto f = ui::MakeOwned<TSprZaiavki_Frm>();
        f->SetVariant(p, kLong, kLong);
        f->SetRows(*LongRows({"Cust", "CustName", "NDoc", "Data", "grupa", "GrName", "Skl",
                              "SklName", "St", "StName", "Mrka", "PoFakt"},
                             {"ZKol", "ZSt", "DKol", "DSt", "Ost", "Price", "OstSum"}));
        f->Period.SetCaption(kLong);
        f->PathL.SetCaption(kLong);
        f->F_Text.SetCaption(kLong);
        const auto pages = f->R833.Prepare();
        ASSERT_GE(pages->PageCount(), 2);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << variant;
    }
}

TEST(OrderContractLayouts, OrdersAndInvoicesWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    for (const bool grouped : {false, true}) {
        auto f = ui::MakeOwned<TPrnZaiakvi2Fakturi_Frm>();
        // The long group text is passed only when grouping is on, so the plain and the grouped
        // forms are both checked.
        f->SetGrouping(grouped, grouped ? kLong : std::string());
        // This is the one layout here that gets a Boolean field, Red, alternating from row to row.
        f->SetRows(
            *LongRows({"NDoc", "Data", "CGroup", "GrName", "Cust", "PoFakt", "FData", "FCust"},
                      {"Sar1", "Sar2", "Suma", "FSar1", "FSar2", "FSum"}, "Red"));
        f->Spr.SetCaption(kLong);
        f->Titl.SetCaption(kLong);
        f->Per.SetCaption(kLong);
        f->F_Text.SetCaption(kLong);
        const auto pages = f->R833.Prepare();
        ASSERT_GE(pages->PageCount(), 2);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << grouped;
    }
}

} // namespace order_contract_layouts_test
} // namespace trade
