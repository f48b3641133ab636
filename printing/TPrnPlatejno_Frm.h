// The bank's credit-transfer form "ПРЕВОДНО НАРЕЖДАНЕ" "за кредитен превод" (A4 landscape, the
// same order twice side by side) and the print that fills it from a leva payment order.
#pragma once
#include <string>
#include <vector>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The values of a leva payment order, in the order the window passes them.
struct CreditTransferOrder {
    std::string Bank, Branch, BankAddress, Place, Date;
    std::string RecipientName, RecipientAccount, RecipientBankCode, RecipientBankName;
    std::string Currency, Amount, Reason, FurtherExplanation;
    std::string PayerName, PayerAccount, PayerBankCode;
    std::string PayerCountry, RecipientCountry, PayerAddress, RecipientAddress;
    std::string BnbNumber, PaymentSystem, Charges;
    std::vector<std::string> Description;
    bool PayerResident = false, RecipientResident = false;
    bool PayerNonResident = false, RecipientNonResident = false;
    bool NoColor = false;   // the six machine-read areas print on white
    bool ClearForm = false; // no date line and no amount
};

// The colour of the machine-read areas of the bank forms, fixed as one RGB value (0x00BBGGRR).
constexpr unsigned kMachineReadColor = 0xEAD1B9;

// One title band QRBand1 holding the left copy (boxes R101..., labels Bank, Mdata..., memo
// M1301) and the right copy (the same names with prefix A, the memo A1301).
class TPrnPlatejno_Frm : public ui::Form {
public:
    explicit TPrnPlatejno_Frm(ui::Component* owner);

    report::Report QRep{this, "QRep"};
    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Title};

    // Fills both copies from the order.
    void Fill(const CreditTransferOrder& order);
    // The label or memo of that name (nullptr when none).
    report::QRCustomLabel* Element(const std::string& name) const;
    // The background shape of a machine-read area (PLSmBgr, APLSmBgr...).
    report::QRShape* Area(const std::string& name) const;
    // Runs the report; its preview handler opens the shared preview window.
    void QrepPreview();
};

// Creates a layout owned by the application, fills it and previews it, not modally; the layout
// stays for the rest of the run. Returns it.
TPrnPlatejno_Frm& PrintCreditTransferOrder(const CreditTransferOrder& order);

} // namespace printing
