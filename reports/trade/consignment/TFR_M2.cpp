// The layout of the purchase protocols' goods per supplier and protocol.
#include "reports/trade/consignment/TFR_M2.h"

#include <string>

#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"

namespace trade {

namespace fr_m2 {

// Code, name, unit, received, invoiced, left, price, value.
constexpr std::array<std::array<int, 2>, 8> kCols{
    {{0, 80}, {82, 260}, {344, 50}, {396, 100}, {498, 100}, {600, 100}, {702, 100}, {804, 120}}};

// Creates N labels over consecutive columns from firstCol, each one unit in from the column's
// edges, with the figures (column 3 onwards) aligned right. The heads, cells and totals all go
// through it, which keeps them in line; firstCol + N must stay within the eight columns.
template <std::size_t N>
void Make(report::TFormR_M& owner, std::array<std::unique_ptr<report::QRLabel>, N>& out,
          const std::string& prefix, report::QRBand& band, std::size_t firstCol, int top) {
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = std::make_unique<report::QRLabel>(&owner, prefix + std::to_string(i + 1), &band);
        const auto& c = kCols[firstCol + i];
        out[i]->SetBounds(c[0] + 1, top, c[1] - 2, 16);
        out[i]->SetShrinkFloor(5);
        if (firstCol + i >= 3)
            out[i]->SetAlignment(ui::TextAlignment::Right);
    }
}

} // namespace fr_m2

// Sets up the bands and their handlers; the rows come later through SetRows. Detail computes each
// line and adds it to sums_, which the protocol footer prints and clears. The supplier group has
// no footer, so no total per supplier is kept.
TFR_M2::TFR_M2(ui::Component* owner) : report::TFormR_M(owner, "FR_M2") {
    namespace fm = fr_m2;
    Table1.Name = "Table1";
    R833.SetDataSet(&Table1);
    const int w = R833.PrintableWidth();
    QRL.SetCaption("ЗАДЪЛЖЕНИЯ КЪМ ДОСТАВЧИЦИ  ПО ПРОТОКОЛИ");
    PathL.SetCaption("(3-400)№403 Задължения към доставчици по протоколи");
    CustGroup.SetExpression("Table1.Cust");
    CustGroup.SetHeight(20);
    CustL.SetCaption("Доставчик");
    CustL.SetBounds(2, 2, 80, 16);
    CustCap.SetBounds(84, 2, w - 86, 16);
    CustCap.FontRef().Bold = true;
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        CustCap.SetCaption(Table1.FieldByName("Cust").AsString() + " " +
                           Table1.FieldByName("CustName").AsString());
    };
    ProtGroup.SetExpression("Table1.NProt");
    ProtGroup.SetFooterBand(&ProtFooter);
    ProtGroup.SetHeight(60);
    ProtL.SetBounds(2, 2, 300, 16);
    ValL.SetCaption("Вид валута");
    ValL.SetBounds(400, 2, 80, 16);
    ValCap.SetBounds(482, 2, 200, 16);
    KolHead.SetCaption("Количество");
    KolHead.SetAlignment(ui::TextAlignment::Center);
    // Covers received, invoiced and left: left 396, width 600 + 100 - 396 = 304.
    KolHead.SetBounds(fm::kCols[3][0], 22, fm::kCols[5][0] + fm::kCols[5][1] - fm::kCols[3][0], 16);
    fm::Make(*this, Heads, "Head", ProtGroup, 0, 40);
    const char* const heads[8] = {"Код",         "Стока",   "Мярка",    "Получено",
                                  "Фактурирано", "Остатък", "Ед. цена", "Стойност"};
    for (std::size_t i = 0; i < 8; ++i)
        Heads[i]->SetCaption(heads[i]);
    // Protocol number and currency are taken from the row at which the group starts.
    ProtGroup.BeforePrint = [this](report::QRBand&, bool&) {
        ProtL.SetCaption("Протокол " + Table1.FieldByName("NProt").AsString());
        ValCap.SetCaption(Table1.FieldByName("ValutaName").AsString());
    };
    Detail.SetHeight(18);
    fm::Make(*this, Cells, "Cell", Detail, 0, 1);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // On a purchase the credit is what was received and the debit what was invoiced. ObKt 10,
        // OBdT 4 and a price of 2.50 leave 6, worth 15.
        const double kt = masks::Number(Table1, "ObKt"), dt = masks::Number(Table1, "OBdT");
        const double price = masks::Number(Table1, "VALCena");
        Cells[0]->SetCaption(Table1.FieldByName("Stoka").AsString());
        Cells[1]->SetCaption(Table1.FieldByName("StokaName").AsString());
        Cells[2]->SetCaption(Table1.FieldByName("MrkName").AsString());
        Cells[3]->SetCaption(masks::Quantity(kt));
        Cells[4]->SetCaption(masks::Quantity(dt));
        Cells[5]->SetCaption(masks::Quantity(kt - dt));
        Cells[6]->SetCaption(masks::Price(price));
        Cells[7]->SetCaption(masks::Amount((kt - dt) * price));
        // The order is received, invoiced, left, value; the footer relies on it when it prints the
        // first three as quantities and the last as an amount.
        sums_[0] += kt;
        sums_[1] += dt;
        sums_[2] += kt - dt;
        sums_[3] += (kt - dt) * price;
    };
    ProtFooter.SetHeight(20);
    ProtFooter.FrameRef().Top = true;
    ProtTotalL.SetCaption("ОБЩО");
    ProtTotalL.SetBounds(2, 2, 100, 16);
    // Four labels from column 3 put the last one under the price, at column 6, hence the move that
    // follows.
    fm::Make(*this, Totals, "Total", ProtFooter, 3, 2);
    // The value's total stands under the value column.
    Totals[3]->SetBounds(fm::kCols[7][0] + 1, 2, fm::kCols[7][1] - 2, 16);
    ProtFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 3; ++i)
            Totals[i]->SetCaption(masks::Quantity(sums_[i]));
        Totals[3]->SetCaption(masks::Amount(sums_[3]));
    };
    // The next protocol starts from zero; without this its total would include the previous ones.
    ProtFooter.AfterPrint = [this](report::QRBand&, bool) { sums_ = {}; };
    // Also cleared at the start of a run, in case an earlier one ended before its last footer was
    // printed.
    R833.BeforePrint = [this](report::Report&, bool&) { sums_ = {}; };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
}

// The rows keep the order they come in, so they must already be grouped by supplier and then by
// protocol; otherwise a protocol's total is split over several footers.
void TFR_M2::SetRows(const data::DataSet& rows) {
    Table1.CopyDataSet(rows, true);
    Table1.First();
}

} // namespace trade
