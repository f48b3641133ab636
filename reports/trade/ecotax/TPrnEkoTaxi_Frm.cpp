// The packaging declaration's print.
#include "reports/trade/ecotax/TPrnEkoTaxi_Frm.h"

#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace eko_taxi_layout {

// Gives the row's date in display form. The field may hold ISO text, which is tried first;
// otherwise it is read as a date and its time part is dropped. A null date gives an empty text, so
// the number before the slash still prints.
std::string DeclarationDate(data::DataSet& row) {
    const data::Field& f = row.FieldByName("Data");
    if (f.IsNull())
        return {};
    if (const auto iso = core::FromIso(f.AsString()))
        return core::DateToStr(*iso);
    return core::DateToStr(core::DateOf(f.AsDateTime()));
}

} // namespace eko_taxi_layout

TPrnEkoTaxi_Frm::TPrnEkoTaxi_Frm(ui::Component* owner) : report::TFormR_M(owner, "PrnEkoTaxi_Frm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    // The total's expression SUM(QR.Suma) finds the table by this name, so the two must change
    // together.
    QR.Name = "QR";
    R833.SetDataSet(&QR);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 230);
    const common::ClientSession& s = common::CurrentSession();
    F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    // Adds a label across the full width at the given height and returns it, so that the caller
    // can still reshape it, as is done for the heading.
    const auto line = [&](const char* name, const std::string& caption, int top, bool bold,
                          ui::TextAlignment align) {
        auto& l = Make<report::QRLabel>(name, &QRBand1);
        l.SetCaption(caption);
        l.SetBounds(0, top, w, 16);
        l.SetAlignment(align);
        l.FontRef().Bold = bold;
        return &l;
    };
    line("Appendix", "Приложение №10", 2, false, ui::TextAlignment::Right);
    line("Article", "Към чл. 10, ал.3", 18, false, ui::TextAlignment::Right);
    auto* heading = line("Heading",
                         "Месечна справка - декларация за внесените и / или  пуснатите на пазара "
                         "опаковки и размера на продуктовата такса",
                         38, true, ui::TextAlignment::Center);
    heading->SetWordWrap(true);
    // Replaces the single-line bounds with a block 40 narrower on each side and 34 high for the
    // wrapped text. It ends at 72, just above the next line at 76.
    heading->SetBounds(40, 38, w - 80, 34);
    // Carries the height down the band, so a line added here moves the rest along. NomDt and Per
    // land at 76 and 94, the maker's line at 116, the three firm lines at 136, 154 and 172, and
    // the band closes at 196.
    int top = 76;
    for (report::QRLabel* l : {&NomDt, &Per}) {
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetBounds(0, top, w, 16);
        top += 18;
    }
    line("Maker", "Данни за производитея или вносителя:", top + 4, true, ui::TextAlignment::Left);
    top += 24;
    for (report::QRLabel* l : {&CName, &DanNom, &BulS}) {
        l->SetBounds(0, top, w, 16);
        top += 18;
    }
    QRBand1.SetHeight(top + 6);

    cells_ = PlaceColumns(
        *this, ColumnHeader, Detail,
        {{"№ по ред", 50},
         {"№ / дата на първичния счетоводен документ и / или митническа декларация", 150},
         {"№ по ред на опакованата/ите стока/и съгласно колона 1 от приложение №9 ", 0},
         {"Брой опаковани стоки, пуснати на пазара със съответния първичен счет. документ / "
          "митническа декларация",
          130, true},
         {"Размер на продуктовата такса за съответния първичен счет. документ/ митническа "
          "декларация по приложение №9 ",
          130, true}});
    // Makes room under the column titles for a row with the column numbers 1 to 5, which the loop
    // below places by the new height.
    ColumnHeader.SetHeight(ColumnHeader.Height() + 18);
    int x = 0;
    // Must repeat the widths given to PlaceColumns. The column given as 0 there takes what the
    // others leave: 50 + 150 + 130 + 130 = 460, hence w - 460.
    const int widths[5] = {50, 150, w - 460, 130, 130};
    for (int i = 0; i < 5; ++i) {
        auto& n = Make<report::QRLabel>("ColNo" + std::to_string(i + 1), &ColumnHeader);
        n.SetCaption(std::to_string(i + 1));
        n.SetAlignment(ui::TextAlignment::Center);
        n.SetBounds(x, ColumnHeader.Height() - 17, widths[i], 16);
        x += widths[i];
    }
    // Cnt is only another name for the first cell, so it can be set only after PlaceColumns has
    // returned the cells.
    Cnt = cells_[0];
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // Shows the number and then raises it, so the rows read 1, 2, 3 in the order of QR. The
        // count is kept in the form between rows, which is why Preview has to reset it.
        Cnt->SetCaption(std::to_string(Cn++));
        cells_[1]->SetCaption(QR.FieldByName("NDoc").AsString() + " / " +
                              eko_taxi_layout::DeclarationDate(QR));
        cells_[2]->SetCaption("1");
        cells_[3]->SetCaption(masks::Quantity(masks::Number(QR, "Kol")));
        cells_[4]->SetCaption(masks::Amount(masks::Number(QR, "Suma")));
    };

    Summary.SetHeight(120);
    Summary.FrameRef().Top = true;
    auto& total = Make<report::QRLabel>("TotalCap", &Summary);
    total.SetCaption("Общо :");
    total.SetBounds(4, 2, 80, 16);
    total.FontRef().Bold = true;
    TotalSuma.SetExpression("SUM(QR.Suma)");
    TotalSuma.SetMask("0.00");
    TotalSuma.SetAlignment(ui::TextAlignment::Right);
    // Places the total under the last column, which is 130 wide.
    TotalSuma.SetBounds(w - 130, 2, 128, 16);
    auto& text = Make<report::QRLabel>("Declare", &Summary);
    text.SetCaption("Декларирам, че ми е известна отговорността, която нося за попълване на "
                    "неверни данни по чл.313 от  Наказателия кодекс");
    text.SetWordWrap(true);
    text.SetBounds(4, 26, w - 8, 34);
    auto& date = Make<report::QRLabel>("DateCap", &Summary);
    date.SetCaption("Дата:");
    date.SetBounds(4, 70, 120, 16);
    utv.SetBounds(w / 2, 70, w / 2, 16);
    auto& sign = Make<report::QRLabel>("Sign", &Summary);
    sign.SetCaption("Подпис:..........................");
    sign.SetBounds(w / 2, 94, w / 2, 16);
}

void TPrnEkoTaxi_Frm::Preview() {
    // Without this reset, a second preview of the same form would go on from the last number of
    // the first.
    Cn = 1;
    R833.Preview();
}

} // namespace trade
