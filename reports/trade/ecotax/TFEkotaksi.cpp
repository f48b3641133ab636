// The commercial packaging kinds with their components and product taxes.
#include "reports/trade/ecotax/TFEkotaksi.h"

#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

// Builds the fixed layout only. The texts that vary are set while printing, by the two BeforePrint
// handlers, from the current row of T1, so T1 must be filled before the preview.
TFEkotaksi::TFEkotaksi(ui::Component* owner) : report::TFormR_M(owner, "FEkotaksi") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    T1.Name = "T1";
    R833.SetDataSet(&T1);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 260, TitleL, "ТЪРГОВСКИ ОПАКОВКИ", SubTitleL);
    SubTitleL.SetCaption("(компоненти и продуктови такси)");
    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"No", 40},
                           {"Код", 60},
                           {"Наименование", 0},
                           {"Мярка", 50},
                           {"Количество", 80, true},
                           {"Продуктови такси за единица", 90, true},
                           {"Продуктови такси за компонент", 90, true}});
    // A new header is printed whenever the packaging code changes from one row to the next. T1
    // must therefore come sorted by OpakowkaID, or a packaging would appear in several groups.
    PackGroup.SetExpression("T1.OpakowkaID");
    PackGroup.SetHeight(22);
    PackL.SetBounds(4, 3, w / 2, 16);
    PackL.FontRef().Bold = true;
    PackTaxL.SetBounds(w / 2, 3, w / 2 - 4, 16);
    PackTaxL.SetAlignment(ui::TextAlignment::Right);
    // The packaging's name and tax are repeated on each of its component rows, so the row current
    // when the header prints is enough.
    PackGroup.BeforePrint = [this](report::QRBand&, bool&) {
        PackL.SetCaption("Код опаковка: " + T1.FieldByName("OpakowkaID").AsString() + "  " +
                         T1.FieldByName("Ime").AsString());
        PackTaxL.SetCaption("Продуктова такса: " + masks::Amount(masks::Number(T1, "OEkotax")));
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // One text per column, in the order of the PlaceColumns list above. The loop runs over the
        // cells, so a column added there without a text here would read past the end of this
        // array.
        const std::string texts[] = {
            T1.FieldByName("NRed").AsString(),         T1.FieldByName("OtpadakID").AsString(),
            T1.FieldByName("Text_Text").AsString(),    T1.FieldByName("Mjarka").AsString(),
            masks::Quantity(masks::Number(T1, "Kol")), masks::Price(masks::Number(T1, "EkTak1")),
            masks::Amount(masks::Number(T1, "St"))};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(texts[i]);
    };
}

} // namespace trade
