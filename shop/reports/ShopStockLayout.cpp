// The column captions of the shop stock layouts.
#include "shop/reports/ShopStockLayout.h"

namespace shop {

report::QRLabel& AddShopStockCaption(ui::Component* owner,
                                     std::vector<std::unique_ptr<report::QRLabel>>& captions,
                                     report::QRBand& band, const std::string& text) {
    // The current count gives the name, so the first captions are Head0 and Head1.
    auto l =
        std::make_unique<report::QRLabel>(owner, "Head" + std::to_string(captions.size()), &band);
    l->SetCaption(text);
    l->SetFont(stock::MakeStockLayoutFonts().Bold);
    captions.push_back(std::move(l));
    // The reference stays valid while captions grows, because the vector moves the pointers and
    // not the labels.
    return *captions.back();
}

void AlignShopStockRight(report::QRCustomLabel& label) {
    label.SetAlignment(ui::TextAlignment::Right);
}

} // namespace shop
