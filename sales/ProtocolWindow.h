// What the two consignment-protocol windows (9716 and 9711) share over the base document form:
// the entry-order check of the header, the protocol number's checks, the accounting date, the
// document date and the deal kind, the correction of goods lines, "Запис", "Изход" and the
// reversal.
#pragma once
#include <string>

#include "documents/TFmCust_M.h"
#include "platform/core/DateTime.h"

namespace sales {

class ProtocolWindow : public documents::TFmCust_M {
public:
    // docType: 9716 or 9711.
    ProtocolWindow(ui::Component* owner, std::string name, int docType);
    ~ProtocolWindow() override;

    int DocType() const { return docType_; }
    // The protocol with discounts (9716): its own goods dialog, the number's characters checked.
    bool WithDiscounts() const;

    void FormCreate() override;
    // OnEnter of the number, the deal kind, the currency, the price list, the payment way and
    // the line buttons: the header filled up to the control's tag.
    void GlobalEnter(ui::Component* Sender);
    void ENDocExit();
    void SchDateExit() override;
    void MaskEditdExit() override;
    void SdelExit() override;
    void EdBtnClick();
    void OkBtnClick();
    void Button1Click() override;
    void btnStornoClick();

    // The accounting date; today when the field holds none.
    core::DateTime AccountingDate() const;
    // Appends goods lines of the kind through the window's goods dialog until it says no; the
    // warehouse of each line becomes the default of the next.
    void AddGoodsLines(int kind);

private:
    void BuildControls();
    int docType_;
    bool inNumberExit_ = false;
};

// The forbidden-characters warning of a protocol number, or "" when the number may stand.
std::string ProtocolNumberRefusal(const std::string& number);

} // namespace sales
