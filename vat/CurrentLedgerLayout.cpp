// The common bands of the current VAT ledger layouts.
#include "vat/CurrentLedgerLayout.h"

#include "common/ClientSession.h"

namespace vat {

namespace {

constexpr int kHeadingHeight = 130;
// The column numbers start two pixels under the heading box: with a heading of 130 they sit at
// 132, and both heading bands come out at 132 + 18 = 150.
constexpr int kNumberTop = kHeadingHeight + 2;
constexpr int kRowHeight = 18;

ui::Font LedgerFont(int size) {
    ui::Font f;
    f.Size = size;
    return f;
}

} // namespace

// Sets up only what the ledgers share. The columns and the officers are not placed here: a derived
// layout adds them with PlaceColumns and Officers.
CurrentLedgerLayout::CurrentLedgerLayout(ui::Component* owner, std::string name)
    : VatLayoutBase(owner, std::move(name), false, true) {
    DDSCDS.Name = "DDSCDS";
    R833.SetDataSet(&DDSCDS);
    // The path label carries the page's word.
    QRLabel3.SetEnabled(false);
    QRBand1.SetHeight(92);
    QRLabel5.SetCaption("Период:");
    QRLabel5.SetBounds(12, 56, 56, 17);
    Mon.SetBounds(72, 56, 200, 17);
    Year.SetEnabled(false);
    QRLabel6.SetCaption("");
    QRLabel6.SetBounds(290, 56, 200, 17);

    ColumnHeader.SetHeight(kNumberTop + 18);
    ColumnHeader.FrameRef().Bottom = true;
    ChBnd.SetHeight(kNumberTop + 18);
    // The copy of the headings stays off until LoadRows finds that there are no rows.
    ChBnd.SetEnabled(false);
    Detail.SetHeight(kRowHeight);

    GrpHdr.SetEnabled(false);
    GrpHdr.SetHeight(20);
    // A new group starts where IdCust changes between neighbouring rows, so the rows must come in
    // customer order, or one customer is split over several groups.
    GrpHdr.SetExpression("DDSCDS.IdCust");
    GrpHdr.SetFooterBand(&footbnd);
    footbnd.SetEnabled(false);
    footbnd.SetHeight(22);
    footbnd.FrameRef().Top = true;
    Expr(GrpHdr, "GrpCap", "'Контрагент №: '+DDSCDS.IdCust+' - '+DDSCDS.CustName", 4, 2, 600,
         false);
    Label(footbnd, "FootCap", "Общо за контрагента:", 4, 3, 200);
    Summary.FrameRef().Top = true;
}

// Header and footer are switched together: the group totals placed by PlaceColumns are on footbnd
// and print only when it is on.
void CurrentLedgerLayout::EnableCustomerGroup() {
    GrpHdr.SetEnabled(true);
    GrpHdr.SetColor(ui::clBtnFace);
    footbnd.SetEnabled(true);
}

void CurrentLedgerLayout::LoadRows(const data::DataSet& rows) {
    DDSCDS.CopyDataSet(rows, true);
    // The group and sum expressions are texts that refer to the dataset by this name, so it is set
    // again after the copy.
    DDSCDS.Name = "DDSCDS";
    DDSCDS.First();
    const bool empty = DDSCDS.IsEmpty();
    // An empty ledger prints its page with the copy of the headings in place of the header.
    ChBnd.SetEnabled(empty);
    // Exactly one of the two heading bands is on, so the headings never print twice.
    ColumnHeader.SetEnabled(!empty);
    R833.PrintIfEmpty = empty;
}

std::vector<report::QRPrintable*>
CurrentLedgerLayout::PlaceColumns(const std::vector<LedgerColumn2007>& columns) {
    std::vector<report::QRPrintable*> out;
    // The columns share the page's width when they would run past it.
    int total = 0;
    for (const LedgerColumn2007& c : columns)
        total += c.Width;
    // The factor only shrinks. With columns of 1250 in all on a printable width of 1000 it is 0.8,
    // and a column of 66 becomes 52 (52.8 cut down). Cutting instead of rounding keeps the scaled
    // sum within the page.
    const double scale =
        total > R833.PrintableWidth() ? static_cast<double>(R833.PrintableWidth()) / total : 1.0;
    int left = 0, next = 0;
    for (const LedgerColumn2007& column : columns) {
        LedgerColumn2007 c = column;
        c.Width = static_cast<int>(c.Width * scale);
        // Only a column without its own number advances the counter: "", "8a", "" become 1, 8a, 2.
        // The number is part of the component names, so it must be unique within a layout.
        const std::string n = c.Number.empty() ? std::to_string(++next) : c.Number;
        for (report::QRBand* band : {&ColumnHeader, static_cast<report::QRBand*>(&ChBnd)}) {
            const std::string side = band == &ColumnHeader ? "_Up" : "_Down";
            auto& h = Label(*band, "Cell" + n + "Cap" + side, c.Heading, left + 1, 2, c.Width - 2,
                            kHeadingHeight);
            h.SetAlignment(ui::TextAlignment::Center);
            h.SetFont(LedgerFont(6));
            h.SetWordWrap(true);
            h.SetAutoSize(false);
            h.SetShrinkFloor(3);
            auto& num = Label(*band, "Num" + n + side, n, left + 1, kNumberTop, c.Width - 2, 16);
            num.SetAlignment(ui::TextAlignment::Center);
            num.SetFont(LedgerFont(7));
        }
        report::QRPrintable* value = nullptr;
        // A column without a field gets an empty label, which the derived layout fills through the
        // pointer returned for it.
        if (c.Field.empty()) {
            auto& l = Label(Detail, "Q" + n, "", left + 1, 1, c.Width - 2);
            l.SetFont(LedgerFont(7));
            value = &l;
        } else {
            auto& f = Field(Detail, "Q" + n, DDSCDS, c.Field, left + 1, 1, c.Width - 2, c.Amount);
            f.SetFont(LedgerFont(7));
            if (c.Centred)
                f.SetAlignment(ui::TextAlignment::Center);
            value = &f;
        }
        out.push_back(value);
        detailParts_.push_back(value);
        // An amount column needs a Field, because the sum's expression is built from its name.
        if (c.Amount)
            for (report::QRBand* band : {&footbnd, &Summary}) {
                auto& sum = Expr(*band, (band == &footbnd ? "G" : "S") + n,
                                 "SUM(DDSCDS." + c.Field + ")", left + 1, 3, c.Width - 2, true);
                sum.SetFont(LedgerFont(7));
                // The footer's sum starts again after each customer, while the summary's runs on
                // over the whole ledger.
                sum.SetResetAfterPrint(band == &footbnd);
            }
        left += c.Width;
    }
    return out;
}

void CurrentLedgerLayout::Officers(const std::string& totalsCaption) {
    const common::ClientSession& s = common::CurrentSession();
    constexpr int top = 28;
    // The officers start at 28, under the totals placed at 3. Three rows of 18 and a margin of 6
    // make the band 28 + 54 + 6 = 88 high.
    Summary.SetHeight(top + 3 * kRowHeight + 6);
    if (!totalsCaption.empty())
        Label(Summary, "TotalCap", totalsCaption, 4, 3, 150);
    Label(Summary, "ChiefCap", "Главен счетоводител:", 20, top, 180);
    Label(Summary, "FGLSchet", s.FirmText("fschet_text"), 204, top, 400);
    Label(Summary, "FBossProf", s.FirmText("fboss_prof") + ":", 20, top + kRowHeight, 180);
    Label(Summary, "FBoss", s.FirmText("fboss_text"), 204, top + kRowHeight, 400);
}

report::QRLabel& CurrentLedgerLayout::TitleLabel(const std::string& name,
                                                 const std::string& caption, int left, int top,
                                                 int width) {
    return Label(QRBand1, name, caption, left, top, width);
}

// The name must be that of a label already placed, such as "Cell1Cap_Up"; a component of another
// type makes the reference cast throw std::bad_cast.
report::QRLabel& CurrentLedgerLayout::Caption(const std::string& name) {
    return dynamic_cast<report::QRLabel&>(*FindComponent(name));
}

} // namespace vat
