// The layout of the price-change history.
#include "reports/trade/prices/TPrnPriceHron_Frm.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace price_hron_layout {

// Prints the history of price changes, one line per record of QR. The constructor lays out the
// page and installs the handlers; the caller then fills QR, sets the period and, if needed, the
// author heading, and calls Preview last. Values are formatted record by record as the detail band
// prints, with null fields shown as empty text.
std::string HronCell(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : f.AsString();
}

// The length test comes first, so the index and substr calls stay in range. A bare "2026-03-15"
// has an empty tail and gives "15.03.2026".
std::string HronDate(const std::string& iso) {
    // "2026-03-15 10:20:00" as "15.03.2026 10:20:00"; a text that is no date as it is.
    if (iso.size() < 10 || iso[4] != '-' || iso[7] != '-')
        return iso;
    return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4) + iso.substr(10);
}

} // namespace price_hron_layout

TPrnPriceHron_Frm::TPrnPriceHron_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "PrnPriceHron_Frm") {
    namespace ph = price_hron_layout;
    QR.Name = "QR";
    R833.SetDataSet(&QR);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 200);
    const common::ClientSession& s = common::CurrentSession();
    // The key is looked up before at is called, because at throws on a missing key; the caption is
    // then blank.
    F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    PathL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);

    // The title ends at 30 and the period line at 53, so both fit in 60.
    QRBand1.SetHeight(60);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    Title.SetFont(title);
    Title.SetCaption("Хронолгия на ценовите промени");
    for (report::QRLabel* l : {&Title, &Period}) {
        l->SetAutoSize(false);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetShrinkFloor(5);
    }
    Title.SetBounds(4, 6, w - 8, 24);
    Period.SetBounds(4, 36, w - 8, 17);

    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"Дата на промяна", 110},
                           {"Ценова листа: №  -  наименование", 160},
                           {"Материал / Стока № - Наименование", 0},
                           {"Нова цена", 80, true},
                           {"В сила от дата", 80},
                           {"Потребител: № - Наименование", 170}});
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string price = QR.FieldByName("Price").IsNull()
                                      ? std::string()
                                      : core::FormatFloat(common::CurrentSession().PriceMask.empty()
                                                              ? "0.00"
                                                              : common::CurrentSession().PriceMask,
                                                          QR.FieldByName("Price").AsFloat());
        // Same order as the six columns above, since the cells are filled by index.
        const std::string texts[] = {
            ph::HronDate(ph::HronCell(QR, "ChDate")),
            ph::HronCell(QR, "Id") + " - " + ph::HronCell(QR, "PrcName"),
            ph::HronCell(QR, "IdMat") + " - " + ph::HronCell(QR, "MatName"),
            price,
            ph::HronDate(ph::HronCell(QR, "FromDate")),
            ph::HronCell(QR, "Usr") + " - " + ph::HronCell(QR, "PotrName")};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(texts[i]);
    };
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Хронолгия на ценовите промени");
    };
}

// The label is found by component name, so moving the author column means changing the name here
// too. If no such label exists, the cast gives null and the default heading stays.
void TPrnPriceHron_Frm::SetPotrCap(const std::string& caption) {
    // The author's heading is the sixth column's.
    if (auto* l = dynamic_cast<report::QRLabel*>(FindComponent("ColCap6")))
        l->SetCaption(caption);
}

void TPrnPriceHron_Frm::Preview() {
    // Filling QR can leave the cursor on any record, so it is rewound before printing.
    QR.First();
    R833.Preview();
}

} // namespace trade
