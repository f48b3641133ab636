// The received orders' layout, printed with the session's masks.
#include "reports/trade/orders/TSprZaiavki_Frm.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"
#include "reports/trade/orders/ReceivedOrdersParams.h"

namespace trade {

namespace {

// One printed column. Name only names the caption and cell labels; the fields are chosen in the
// detail handler, where MatName for instance shows StName and Suma shows OstSum.
struct ReceivedColumn {
    const char* Caption;
    const char* Name;
    int Width; // 0: what the others leave
    bool Right;
};

// Positions matter here: PlaceSums puts totals under 3, 4, 6 and 8 and their captions under 1,
// PlaceColumns makes 6 bold, and the detail handler supplies nine texts in this order.
const ReceivedColumn kReceivedCols[] = {{"Шифър", "ST", 70, false},
                                        {"Наименование", "MatName", 0, false},
                                        {"Мярка", "Mrka", 48, false},
                                        {"Заявено количество", "ZKol", 70, true},
                                        {"Фактурирано (доставено) кол-во", "Dkol", 80, true},
                                        {"Фактурирано по фактури", "PoFakt", 90, false},
                                        {"Остатък за доставка", "Ost", 70, true},
                                        {"Единична цена", "Price", 64, true},
                                        {"Сума", "Suma", 74, true}};

// A field that the rows don't have counts as blank, just like a null one, so row sets with
// different columns can share the layout. Dates go through DateToStr and other types print as
// their own text.
std::string ReceivedText(data::DataSet& rows, const char* field) {
    const data::Field* f = rows.FindField(field);
    if (f == nullptr || f->IsNull())
        return {};
    if (f->DataType() == data::FieldType::Date || f->DataType() == data::FieldType::DateTime)
        return core::DateToStr(f->AsDateTime());
    return f->AsString();
}

} // namespace

TSprZaiavki_Frm::TSprZaiavki_Frm(ui::Component* owner) : report::TFormR_M(owner, "SprZaiavki_Frm") {
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 360);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(66);
    Title.SetCaption("Получени заявки за доставка на стоки");
    Title.SetAlignment(ui::TextAlignment::Center);
    Title.SetBounds(0, 2, w, 22);
    Title.FontRef().Bold = true;
    Period.SetAlignment(ui::TextAlignment::Center);
    Period.SetBounds(0, 26, w, 17);
    // These two show the chosen customer group and stay hidden until SetVariant finds one in the
    // parameters.
    CgrCap.SetBounds(0, 46, 160, 17);
    CgrCap.SetShrinkFloor(5);
    CgrName.SetBounds(164, 46, w - 164, 17);
    CgrName.SetShrinkFloor(5);
    CgrCap.SetEnabled(false);
    CgrName.SetEnabled(false);
    // PlaceColumns must run before PlaceSums, because it fills lefts_ and widths_, which PlaceSums
    // indexes; in the other order those vectors would still be empty.
    PlaceColumns(w);
    PlaceGroups(w);
    PlaceSums();
    // The warehouse bands start disabled, and SetVariant enables them for the variants that use
    // them.
    Sklband.SetEnabled(false);
    SklFtBnd.SetEnabled(false);
}

// The columns' captions and the detail's cells, the edges by the columns' widths.
void TSprZaiavki_Frm::PlaceColumns(int w) {
    int fixed = 0;
    for (const ReceivedColumn& c : kReceivedCols)
        fixed += c.Width;
    // The fixed widths add up to 566, so a printable width of 766 leaves 200 for the article's
    // name, and anything under 606 is raised to 40. The whole rest goes to each column of Width 0,
    // so the table may have only one such column.
    const int rest = std::max(w - fixed, 40);
    Captions.SetHeight(36);
    Captions.FrameRef().Top = true;
    Captions.FrameRef().Bottom = true;
    Detail.SetHeight(18);
    int x = 0;
    for (std::size_t i = 0; i < std::size(kReceivedCols); ++i) {
        const ReceivedColumn& c = kReceivedCols[i];
        const int width = c.Width > 0 ? c.Width : rest;
        lefts_.push_back(x);
        widths_.push_back(width);
        auto& cap = Make<report::QRLabel>(std::string("Cap") + c.Name, &Captions);
        cap.SetCaption(c.Caption);
        cap.SetAlignment(ui::TextAlignment::Center);
        // Long captions such as the invoiced quantity's wrap inside their narrow columns, which is
        // why this band is twice as high as a detail row.
        cap.SetWordWrap(true);
        cap.SetBounds(x + 1, 2, width - 2, 32);
        cap.SetShrinkFloor(5);
        auto& cell = Make<report::QRLabel>(c.Name, &Detail);
        cell.SetBounds(x + 3, 1, width - 6, 16);
        cell.SetShrinkFloor(5);
        if (c.Right)
            cell.SetAlignment(ui::TextAlignment::Right);
        Cells.push_back(&cell);
        x += width;
    }
    // Index 6 is the outstanding quantity; the cell exists only once the loop above has filled
    // Cells.
    Cells[6]->FontRef().Bold = true;
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // The invoiced quantity also decides the invoice column: PoFakt is printed only when d is
        // above 0 and invoices_ is set, otherwise the cell gets a single space.
        const double z = masks::Number(Rows, "ZKol"), d = masks::Number(Rows, "DKol");
        const double ost = masks::Number(Rows, "Ost");
        const std::string texts[9] = {ReceivedText(Rows, "St"),
                                      ReceivedText(Rows, "StName"),
                                      ReceivedText(Rows, "Mrka"),
                                      masks::Quantity(z),
                                      masks::Quantity(d),
                                      invoices_ && d > 0 ? ReceivedText(Rows, "PoFakt") : " ",
                                      masks::Quantity(ost),
                                      masks::Price(masks::Number(Rows, "Price")),
                                      masks::Amount(masks::Number(Rows, "OstSum"))};
        for (std::size_t i = 0; i < Cells.size(); ++i)
            Cells[i]->SetCaption(texts[i]);
    };
}

// The customer's (or group's), the order's and the warehouse's headings.
void TSprZaiavki_Frm::PlaceGroups(int w) {
    // This is the grouping for customers and suppliers; SetVariant replaces the expression with
    // Rows.grupa for variant 4.
    CustGrp.SetExpression("Rows.Cust");
    CustGrp.SetHeight(22);
    CustCap.SetCaption("Клиент №");
    CustCap.SetBounds(2, 3, 150, 16);
    CustCap.SetShrinkFloor(5);
    CustNum.SetBounds(154, 3, 100, 16);
    CustNum.FontRef().Bold = true;
    KlCap.SetBounds(258, 3, w - 260, 16);
    KlCap.SetShrinkFloor(5);
    KlCap.FontRef().Bold = true;
    // variant_ is looked up at print time, so the choice made later by SetVariant takes effect.
    // Variant 4 shows the group's code and name; the others show Cust and CustName, also when the
    // caption says supplier.
    CustGrp.BeforePrint = [this](report::QRBand&, bool&) {
        const bool group = variant_ == 4;
        CustNum.SetCaption(ReceivedText(Rows, group ? "grupa" : "Cust"));
        KlCap.SetCaption(ReceivedText(Rows, group ? "GrName" : "CustName"));
    };

    DocPan.SetExpression("Rows.NDoc");
    // Ties the order's totals to its heading; SetVariant enables or disables the two together, so
    // neither prints without the other.
    DocPan.SetFooterBand(&DocFooter);
    DocPan.SetHeight(20);
    auto& docCap = Make<report::QRLabel>("DocCap", &DocPan);
    docCap.SetCaption("Заявка №");
    docCap.SetBounds(12, 2, 70, 16);
    ndoc.SetBounds(84, 2, 100, 16);
    ndoc.FontRef().Bold = true;
    auto& dateCap = Make<report::QRLabel>("DateCap", &DocPan);
    dateCap.SetCaption("От дата:");
    dateCap.SetBounds(190, 2, 60, 16);
    DocDate.SetBounds(252, 2, 90, 16);
    auto& curCap = Make<report::QRLabel>("CurCap", &DocPan);
    curCap.SetCaption("Вид валута:");
    curCap.SetBounds(350, 2, 90, 16);
    DocPan.BeforePrint = [this](report::QRBand&, bool&) {
        ndoc.SetCaption(ReceivedText(Rows, "NDoc"));
        DocDate.SetCaption(ReceivedText(Rows, "Data"));
    };

    // No footer is attached here, since one variant prints the warehouse heading without totals;
    // SetVariant links SklFtBnd when totals are wanted.
    Sklband.SetExpression("Rows.Skl");
    Sklband.SetHeight(20);
    Sklband.FrameRef().Bottom = true;
    auto& sklCap = Make<report::QRLabel>("SklCap", &Sklband);
    sklCap.SetCaption("Склад №");
    sklCap.SetBounds(24, 2, 70, 16);
    SklText.SetBounds(96, 2, w - 98, 16);
    SklText.SetShrinkFloor(5);
    // The dash is written even when the name is blank, so warehouse 5 without a name prints as "5
    // - ".
    Sklband.BeforePrint = [this](report::QRBand&, bool&) {
        SklText.SetCaption(ReceivedText(Rows, "Skl") + " - " + ReceivedText(Rows, "SklName"));
    };
}

// Sums under the columns: the warehouse's quantities, the order's and report's outstanding
// quantity and value (both with the amount mask).
void TSprZaiavki_Frm::PlaceSums() {
    const common::ClientSession& s = common::CurrentSession();
    // A session without masks falls back to three decimals for quantities and two for amounts.
    const std::string quantity = s.QuantityMask.empty() ? "0.000" : s.QuantityMask;
    const std::string amount = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    // Places one sum under column col, using the edges saved by PlaceColumns. With reset true the
    // sum starts again after its band prints, as the warehouse and order footers need; false lets
    // it run to the end of the report.
    const auto sum = [&](report::QRBand& band, const std::string& name, const char* expr,
                         std::size_t col, const std::string& mask, bool reset) {
        auto& e = Make<report::QRExpr>(name, &band);
        e.SetExpression(expr);
        e.SetMask(mask);
        e.SetResetAfterPrint(reset);
        e.SetAlignment(ui::TextAlignment::Right);
        e.SetShrinkFloor(5);
        e.SetBounds(lefts_[col] + 1, 2, widths_[col] - 2, 16);
    };
    SklFtBnd.SetHeight(20);
    SklFtBnd.FrameRef().Top = true;
    sum(SklFtBnd, "SklZKol", "SUM(Rows.ZKol)", 3, quantity, true);
    sum(SklFtBnd, "SklDKol", "SUM(Rows.DKol)", 4, quantity, true);
    sum(SklFtBnd, "SklOst", "SUM(Rows.Ost)", 6, quantity, true);
    sum(SklFtBnd, "SklSuma", "SUM(Rows.OstSum)", 8, amount, true);
    DocFooter.SetHeight(20);
    DocFooter.FrameRef().Top = true;
    DocTotal.SetCaption("Общо :");
    DocTotal.SetBounds(lefts_[1], 2, widths_[1], 16);
    sum(DocFooter, "DocOst", "SUM(Rows.Ost)", 6, amount, true);
    sum(DocFooter, "DocSuma", "SUM(Rows.OstSum)", 8, amount, true);
    SummaryBnd.SetHeight(22);
    SummaryBnd.FrameRef().Top = true;
    AllTotal.SetCaption("Общо за справката:");
    AllTotal.SetBounds(lefts_[1], 3, widths_[1], 16);
    AllTotal.FontRef().Bold = true;
    // No reset here: these two cover all the rows of the report, whatever groups were printed
    // before.
    sum(SummaryBnd, "AllOst", "SUM(Rows.Ost)", 6, amount, false);
    sum(SummaryBnd, "AllSuma", "SUM(Rows.OstSum)", 8, amount, false);
}

// Works by changing the state the constructor left and doesn't undo an earlier call: the title,
// the CustGrp expression and the enabled group labels would stay from the previous variant. Call
// it once on a new form, before printing.
void TSprZaiavki_Frm::SetVariant(const ReceivedOrdersParams& p, const std::string& groupCaption,
                                 const std::string& groupName) {
    variant_ = p.Variant;
    const bool byOrder = p.Variant == 1;
    DocPan.SetEnabled(byOrder);
    DocFooter.SetEnabled(byOrder);
    // Invoice numbers are shown for variant 1, and for variant 4 when InvoiceDetail is 2; in the
    // other cases the column stays blank.
    invoices_ = byOrder || (p.Variant == 4 && p.InvoiceDetail == 2);
    bool warehouses = false, warehouseTotals = false;
    switch (p.Variant) {
    case 1:
        // In this variant the warehouse heading and its totals come and go together.
        warehouses = warehouseTotals = p.WarehouseDetail == 2;
        if (!p.Group.empty()) {
            CgrCap.SetCaption(groupCaption);
            CgrName.SetCaption(p.Group + " - " + groupName);
            CgrCap.SetEnabled(true);
            CgrName.SetEnabled(true);
        }
        break;
    case 3:
        Title.SetCaption(p.SubVariant == 2 ? "Общо заявени стоки - по доставчици"
                                           : "Общо заявени стоки за периодa");
        // Of the variant 3 layouts only SubVariant 2 has the supplier heading, and only SubVariant
        // 3 has the warehouse heading, without a totals footer.
        CustGrp.SetEnabled(p.SubVariant == 2);
        CustCap.SetCaption("Доставчик");
        warehouses = p.SubVariant == 3;
        break;
    case 4:
        // Replaces the customer grouping of the constructor; the heading's handler makes the
        // matching switch through variant_.
        CustGrp.SetExpression("Rows.grupa");
        CustCap.SetCaption(groupCaption);
        warehouses = warehouseTotals = true;
        // Without Detailed the article rows are left out, while the group and warehouse bands stay
        // enabled.
        Detail.SetEnabled(p.Detailed);
        break;
    default:
        break;
    }
    // Applied after the switch, so a variant it doesn't name ends with both warehouse bands off.
    Sklband.SetEnabled(warehouses);
    SklFtBnd.SetEnabled(warehouseTotals);
    if (warehouseTotals)
        Sklband.SetFooterBand(&SklFtBnd);
}

// Refills the table that R833 already reads and returns to its first row; the handlers then take
// their values from whichever row is current.
void TSprZaiavki_Frm::SetRows(const data::DataSet& rows) {
    Rows.CopyDataSet(rows, true);
    Rows.First();
}

} // namespace trade
