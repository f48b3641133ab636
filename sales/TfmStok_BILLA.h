// The retail-chain goods receipt window: the retail-chain invoice's lines with most of the header
// hidden, numbered from a counter of its own and saved as a short record set without posting.
#pragma once

#include "sales/TFAFaktBilla.h"

namespace sales {

class TfmStok_BILLA : public TFAFaktBilla {
public:
    explicit TfmStok_BILLA(ui::Component* owner);

    static constexpr int kDocType = 3039;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void globalenter(ui::Component* Sender);
    void ENDocExit();
    void btnnewClick() override;
    void EdBtnClick() override;
    void btnStornoClick() override;
    void OkBtnClick() override;

private:
    // The header fields the receipt hides.
    void ShowHeader(bool show);
    bool inNumberExit_ = false;
    // Set while a save runs and once one stored the receipt: "Запис" stores nothing more.
    bool saving_ = false, saved_ = false;
};

// Registers the window as the target of the feature table's row.
void RegisterGoodsReceiptWindow();

} // namespace sales
