// The plain consignment protocol (feature 9711): goods and free-text lines only, its number
// drawn from the protocols' counter as soon as the line menu closes, and its own "Изход" and
// "Сторно!" buttons in the header.
#pragma once

#include "platform/ui/Controls.h"
#include "sales/ProtocolWindow.h"

namespace sales {

class TFmCust_ProtVal : public ProtocolWindow {
public:
    explicit TFmCust_ProtVal(ui::Component* owner);
    ~TFmCust_ProtVal() override;

    ui::SpeedButton QuitSB{this, "QuitSB"};
    ui::SpeedButton StornoSB{this, "StornoSB"};

    void btnnewClick() override;
    void QuitSBClick();
    void StornoSBClick();

    // An empty protocol number drawn from the counter until the register does not know it;
    // false when none could be drawn.
    bool DrawNumberIfEmpty();

private:
    void BuildControls();
};

// Registers both protocol windows as the targets of their feature-table rows, and the order
// pull of the protocol with discounts.
void RegisterConsignmentProtocolWindows();

} // namespace sales
