// The packaging put on the market with the goods sold.
#include "reports/trade/ecotax/TPrnEkopakSpr_Frm.h"

#include <string>

#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

// Lays out the heading and thirteen columns, then works out the totals of each row while printing.
// ETB arrives without field definitions: the caller defines its fields, fills it and sets the
// captions of EkoId, Contakt and Period before the preview.
TPrnEkopakSpr_Frm::TPrnEkopakSpr_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "PrnEkopakSpr_Frm") {
    ETB.Name = "ETB";
    R833.SetDataSet(&ETB);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 300);
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    // A bold caption at the left edge, 130 wide. The values beside the captions start at 134, so a
    // wider caption would run into them.
    const auto caption = [&](const char* name, const char* text, int top) {
        auto& l = Make<report::QRLabel>(name, &QRBand1);
        l.SetCaption(text);
        l.SetBounds(0, top, 130, 16);
        l.FontRef().Bold = true;
    };
    caption("EkoIdCap", "Задължено лице:", 2);
    caption("ContaktCap", "Лице за контакти:", 20);
    caption("PhoneCap", "Телефон:", 38);
    EkoId.SetBounds(134, 2, w - 134, 16);
    Contakt.SetBounds(134, 20, w - 134, 16);
    auto& heading = Make<report::QRLabel>("Heading", &QRBand1);
    heading.SetCaption("Прогнозни и актуализирани данни за количествата опаковки пускани на "
                       "пазара от задълженото лице");
    heading.SetAlignment(ui::TextAlignment::Center);
    heading.SetBounds(0, 60, w, 18);
    heading.FontRef().Bold = true;
    Period.SetAlignment(ui::TextAlignment::Center);
    Period.SetBounds(0, 80, w, 16);
    QRBand1.SetHeight(100);
    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"Опаковачен материал Категория", 70},
                           {"Подкатегория", 0},
                           {"с внесени стоки", 66, true},
                           {"с произведени стоки", 66, true},
                           {"общо за месеца", 66, true},
                           {"Количество предадени за рециклиране отпадъци от опаковки", 80, true},
                           {"Количество за което се дължи вноска за рециклиране", 80, true},
                           {"с внесени стоки", 66, true},
                           {"с произведени стоки", 66, true},
                           {"общо за годината", 66, true},
                           {"пускани на пазара", 66, true},
                           {"предадени за рециклиране", 66, true},
                           {"пускани на пазара", 66, true}});
    // Reads the stored quantities by field name and derives the totals, which are not fields of
    // ETB. With VStok 3, PIzd 12 and RC 5, the month's total is 3 + 12 = 15 and the quantity due
    // is 15 - 5 = 10. The year's total is likewise NGVS plus NGPI.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const auto n = [this](const char* f) { return masks::Number(ETB, f); };
        // The order here is the order of the number columns in the PlaceColumns list, so a value
        // moved here ends up under another title.
        const double values[] = {n("VStok"),
                                 n("PIzd"),
                                 n("VStok") + n("PIzd"),
                                 n("RC"),
                                 n("VStok") + n("PIzd") - n("RC"),
                                 n("NGVS"),
                                 n("NGPI"),
                                 n("NGVS") + n("NGPI"),
                                 n("PrOP"),
                                 n("PrRC")};
        cells_[0]->SetCaption(ETB.FieldByName("Grp").AsString());
        cells_[1]->SetCaption(ETB.FieldByName("SubGrp").AsString() + " " +
                              ETB.FieldByName("Ime").AsString());
        // The first two cells hold texts, so value 0 goes to cell 2 and value 9 to cell 11. The
        // bound of 10 must stay equal to the number of values above.
        for (std::size_t i = 0; i < 10; ++i)
            cells_[i + 2]->SetCaption(masks::Quantity(values[i]));
        cells_[12]->SetCaption("");
    };
}

} // namespace trade
