// The layout of the remainders under protocols per protocol and article.
#include "reports/trade/consignment/TFR_M1.h"

#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"

namespace trade {

namespace fr_m1 {

// Code, name, unit, then six figures.
constexpr std::array<std::array<int, 2>, 9> kCols{{{0, 80},
                                                   {82, 240},
                                                   {324, 50},
                                                   {376, 90},
                                                   {468, 90},
                                                   {560, 90},
                                                   {652, 90},
                                                   {744, 90},
                                                   {836, 110}}};

// Places a label in column col at the given top, one unit in from each edge: column 8, {836, 110},
// gives left 837 and width 108. Columns from 3 on hold figures and are aligned right. col must be
// below 9, as it is not checked.
void Place(report::QRLabel& l, std::size_t col, int top) {
    l.SetBounds(kCols[col][0] + 1, top, kCols[col][1] - 2, 16);
    l.SetShrinkFloor(5);
    if (col >= 3)
        l.SetAlignment(ui::TextAlignment::Right);
}

// Fills an array with labels for N consecutive columns starting at firstCol, named prefix1,
// prefix2 and so on. firstCol + N must not exceed the nine columns. The array slots are null until
// this has run, so captions can be set only after it.
template <std::size_t N>
void MakeLabels(report::TFormR_M& owner, std::array<std::unique_ptr<report::QRLabel>, N>& out,
                const std::string& prefix, report::QRBand& band, std::size_t firstCol, int top) {
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = std::make_unique<report::QRLabel>(&owner, prefix + std::to_string(i + 1), &band);
        Place(*out[i], firstCol + i, top);
    }
}

} // namespace fr_m1

// Builds the layout for the customer side; SetSupplierSide and SetProtocolsOnly then alter it
// before printing. While printing, Detail adds each row to the protocol, customer and grand sums,
// and each footer prints its own sums and then clears them. The handlers read the mode flags and
// the caption maps when they run, so those can be filled after construction.
TFR_M1::TFR_M1(ui::Component* owner) : report::TFormR_M(owner, "FR_M1") {
    Table1.Name = "Table1";
    R833.SetDataSet(&Table1);
    const int w = R833.PrintableWidth();
    QRL.SetCaption("Задължения на клиенти по протоколи");
    PathL.SetCaption("(3-400)№401 Задължения на клиенти по протоколи");

    // The group expressions name the data set as Table1, so they depend on the Name given above.
    // Each group breaks when its value changes from one row to the next.
    CustGroup.SetExpression("Table1.Cust");
    CustGroup.SetFooterBand(&CustFooter);
    CustGroup.SetHeight(20);
    CustL.SetCaption("Клиент");
    CustL.SetBounds(2, 2, 70, 16);
    CustCap.SetBounds(74, 2, w - 76, 16);
    CustCap.FontRef().Bold = true;
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        CustCap.SetCaption(Table1.FieldByName("Cust").AsString() + " - " +
                           Table1.FieldByName("CustName").AsString());
    };

    ProtGroup.SetExpression("Table1.NProt");
    ProtGroup.SetFooterBand(&ProtFooter);
    ProtGroup.SetHeight(60);
    ProtL.SetCaption("Протокол ");
    ProtL.SetBounds(2, 2, 70, 16);
    ProtCap.SetBounds(74, 2, 420, 16);
    ValL.SetCaption("Вид валута");
    ValL.SetBounds(500, 2, 80, 16);
    ValCap.SetBounds(582, 2, 120, 16);
    KolHead.SetCaption("Количество");
    KolHead.SetAlignment(ui::TextAlignment::Center);
    // Spans the four quantity columns, from received to remaining: left 376, width 652 + 90 - 376
    // = 366.
    KolHead.SetBounds(fr_m1::kCols[3][0], 22,
                      fr_m1::kCols[6][0] + fr_m1::kCols[6][1] - fr_m1::kCols[3][0], 16);
    fr_m1::MakeLabels(*this, Heads, "Head", ProtGroup, 0, 40);
    const char* const heads[9] = {"Код",         "Стока",   "Мярка",    "Получено", "Върнато",
                                  "Фактурирано", "Остатък", "Ед. цена", "Стойност"};
    for (std::size_t i = 0; i < 9; ++i)
        Heads[i]->SetCaption(heads[i]);
    ProtGroup.BeforePrint = [this](report::QRBand&, bool&) {
        // The key includes the customer, so equal protocol numbers of two customers keep separate
        // captions. find is used so that a missing protocol yields an empty caption without adding
        // an entry to the map.
        const auto it = ProtocolCaptions.find(
            {Table1.FieldByName("Cust").AsString(), Table1.FieldByName("NProt").AsString()});
        std::string caption = it == ProtocolCaptions.end() ? std::string() : it->second;
        // With the detail lines switched off, the group header is the protocol's line, so the
        // remaining value is added to the customer and grand totals here. Two headers with 100 and
        // 50 under one customer make its total 150. prot_ is left alone because the protocol
        // footer is off too.
        if (protocolsOnly_) {
            const double rest = masks::Number(Table1, "VKurs");
            caption += "   Остатък за плащане: " + masks::Amount(rest);
            cust_[4] += rest;
            total_ += rest;
        }
        ProtCap.SetCaption(caption);
        ValCap.SetCaption(Table1.FieldByName("ValutaName").AsString());
    };

    Detail.SetHeight(18);
    fr_m1::MakeLabels(*this, Cells, "Cell", Detail, 0, 1);
    Mr2Child.SetHeight(18);
    // Off until a detail row turns it on.
    Mr2Child.SetEnabled(false);
    Mr2Unit.SetBounds(fr_m1::kCols[2][0] + 1, 1, fr_m1::kCols[2][1] - 2, 16);
    fr_m1::MakeLabels(*this, Mr2Cells, "Mr2Cell", Mr2Child, 3, 1);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string article = Table1.FieldByName("Stoka").AsString();
        const auto v = Current();
        Cells[0]->SetCaption(article);
        Cells[1]->SetCaption(Table1.FieldByName("StokaName").AsString());
        Cells[2]->SetCaption(Table1.FieldByName("MrkName").AsString());
        for (std::size_t i = 0; i < 4; ++i)
            Cells[3 + i]->SetCaption(masks::Quantity(v[i]));
        Cells[7]->SetCaption(masks::Price(masks::Number(Table1, "ValCena")));
        Cells[8]->SetCaption(masks::Amount(v[4]));
        // Protocol and customer sums are kept side by side, not one derived from the other, so
        // clearing prot_ after a protocol does not disturb the customer's total.
        for (std::size_t i = 0; i < 5; ++i) {
            prot_[i] += v[i];
            cust_[i] += v[i];
        }
        total_ += v[4];
        // Looked up for every row, so the child line left on by one article is turned off again
        // for the next one without a second unit.
        const auto second = SecondUnits.find(article);
        const bool child = second != SecondUnits.end();
        // Only an article with a second unit has its line.
        Mr2Child.SetEnabled(child);
        if (child) {
            Mr2Unit.SetCaption(second->second.first);
            // The factor multiplies the main unit's quantities: with 0.5, a row of 10, 2, 5 and 3
            // prints 5, 1, 2.5 and 1.5. These figures are not added to any total.
            for (std::size_t i = 0; i < 4; ++i)
                Mr2Cells[i]->SetCaption(masks::Quantity(v[i] * second->second.second));
        }
    };

    ProtFooter.SetHeight(20);
    ProtFooter.FrameRef().Top = true;
    ProtTotalL.SetCaption("ОБЩО");
    ProtTotalL.SetBounds(2, 2, 100, 16);
    fr_m1::MakeLabels(*this, ProtTotals, "ProtTotal", ProtFooter, 3, 2);
    // MakeLabels put the fifth total under the price, column 7; it holds the value, so it moves to
    // column 8. Prices are not summed and that column stays blank.
    fr_m1::Place(*ProtTotals[4], 8, 2);
    ProtFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 4; ++i)
            ProtTotals[i]->SetCaption(masks::Quantity(prot_[i]));
        ProtTotals[4]->SetCaption(masks::Amount(prot_[4]));
    };
    // Cleared after printing, not before, as BeforePrint still needs the sums.
    ProtFooter.AfterPrint = [this](report::QRBand&, bool) { prot_ = {}; };

    CustFooter.SetHeight(20);
    CustFooter.FrameRef().Top = true;
    CustTotalL.SetCaption("Общо за клиента");
    CustTotalL.SetBounds(2, 2, 200, 16);
    fr_m1::MakeLabels(*this, CustTotals, "CustTotal", CustFooter, 3, 2);
    fr_m1::Place(*CustTotals[4], 8, 2);
    CustFooter.BeforePrint = [this](report::QRBand&, bool&) {
        // In the protocols-only mode no quantities are gathered, so they print as blanks instead
        // of zeros.
        for (std::size_t i = 0; i < 4; ++i)
            CustTotals[i]->SetCaption(protocolsOnly_ ? std::string() : masks::Quantity(cust_[i]));
        CustTotals[4]->SetCaption(masks::Amount(cust_[4]));
    };
    CustFooter.AfterPrint = [this](report::QRBand&, bool) { cust_ = {}; };

    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("Обща сума");
    TotalL.SetBounds(2, 3, 200, 16);
    TotalSuma.SetBounds(fr_m1::kCols[8][0] + 1, 3, fr_m1::kCols[8][1] - 2, 16);
    TotalSuma.SetAlignment(ui::TextAlignment::Right);
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        TotalSuma.SetCaption(masks::Amount(total_));
    };
    // Clears what an earlier run may have left. This is the only place where total_ returns to
    // zero; without it a second run of the same layout would print a doubled grand total.
    R833.BeforePrint = [this](report::Report&, bool&) {
        prot_ = {};
        cust_ = {};
        total_ = 0;
    };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// Works out the five figures of the current row so that received - returned - invoiced =
// remaining. On the customer side ObDt is already net of returns, so they are added back: ObDt 8,
// Vurnati 2, ObKt 5 and price 4 give 10, 2, 5, 3 and value 12.
std::array<double, 5> TFR_M1::Current() {
    const double obDt = masks::Number(Table1, "ObDt"), obKt = masks::Number(Table1, "ObKt");
    const double back = masks::Number(Table1, "Vurnati"), kol = masks::Number(Table1, "Kol");
    const double price = masks::Number(Table1, "ValCena");
    if (protocolsOnly_) {
        const double value = masks::Number(Table1, "VKurs");
        return {0, 0, 0, 0, value};
    }
    // Here the remainder is given in Kol and the invoiced quantity is derived: ObKt 10, Vurnati 2
    // and Kol 3 give (10 - 2) - 3 = 5.
    if (supplier_)
        return {obKt, back, (obKt - back) - kol, kol, kol * price};
    return {obDt + back, back, obKt, obDt - obKt, (obDt - obKt) * price};
}

// Switches Current to the supplier formula and replaces the two captions set by the constructor.
// There is no way back, so a layout serves one side only.
void TFR_M1::SetSupplierSide() {
    supplier_ = true;
    QRL.SetCaption("Задължения към доставчици по протоколи");
    PathL.SetCaption("(3-500)№501 Задължения към доставчици по протоколи");
}

// Call before printing. It sets different things from SetSupplierSide, so the two can be combined
// in either order.
void TFR_M1::SetProtocolsOnly() {
    protocolsOnly_ = true;
    for (auto& h : Heads)
        h->SetEnabled(false);
    KolHead.SetEnabled(false);
    Detail.SetEnabled(false);
    Mr2Child.SetEnabled(false);
    ProtFooter.SetEnabled(false);
    // Only the caption row is left in the header; the 60 units were needed for the column heads at
    // top 40.
    ProtGroup.SetHeight(20);
}

// The rows are not sorted here. They must arrive with each customer's rows together and, within
// them, each protocol's, or a group would break up and print several partial totals.
void TFR_M1::SetRows(const data::DataSet& rows) {
    Table1.CopyDataSet(rows, true);
    Table1.First();
}

} // namespace trade
