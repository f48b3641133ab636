// The base of the sales invoices that take a document kind and an accounting direction beside
// the customer (the typed-totals invoice and the invoice of 9721): the firm's scrolling title
// with the supplier-details button, the kind and the direction with their names, the quiet focus
// moves and the invoice number held while it is shown.
#pragma once
#include <memory>
#include <string>

#include "documents/QuietFocus.h"
#include "documents/TFmCust_M.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "sales/InvoiceCounters.h"

namespace data {
class MemTable;
class MemoryStream;
} // namespace data

namespace sales {

class KindDirectionWindow : public documents::TFmCust_M {
public:
    KindDirectionWindow(ui::Component* owner, std::string name);

    ui::Timer Timer1{this, "Timer1"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label TopLabel{this, "TopLabel", &Panel1};
    ui::Button SpeedButton3{this, "SpeedButton3", &Panel1};
    ui::Label WidDocCap{this, "WidDocCap"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDL{this, "VidDL"};
    ui::Label NaprCap{this, "NaprCap"};
    ui::Edit Napr{this, "Napr"};
    ui::Label NaprL{this, "NaprL"};

    // Closing stops the scrolling title.
    void FormClose(ui::CloseAction& action) override;
    void Timer1Timer();
    void SpeedButton3Click();
    virtual void WidDocExit() = 0;
    void WidDocDblClick();
    void WidDocKeyUp(int& key);

protected:
    // The supplier's bank, its account and manager, and the scrolling title from the firm's card.
    void TakeFirmHeader();
    // An empty invoice number drawn from the sales invoices' counter and held for the window;
    // false when none was drawn.
    bool DrawInvoiceNumber();
    // Where an entry check stops: the message shown, the field focused without its exits.
    void StopEntryAt(ui::Control& c, const std::string& text);
    // Sends the invoice's rows; stored, the window closes, the after-save step runs and a new
    // invoice of the menu group opens.
    void StoreInvoice(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream,
                      core::DateTime date, int menuGroup);

    // Focus moves that run none of the window's exits and entry checks on the way.
    documents::QuietFocus quiet_;
    int topLeft_ = 125;
    // The invoice number the window drew and shows, held for the session until the window
    // stores it or closes.
    HeldNumber shownNumber_;
};

} // namespace sales
