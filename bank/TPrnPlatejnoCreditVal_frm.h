// The bilingual bank form of a credit transfer in foreign currency (A4 portrait) and the print
// that fills it from the currency order window.
#pragma once
#include <string>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace bank {

// The values of a currency credit-transfer order.
struct CurrencyTransferOrder {
    std::string PayerAccount, PayerBankCode, Currency, Amount, AmountInWords;
    std::string Payer, CorrespondentBank, RecipientBank, Swift, BankCode, RecipientAccount;
    std::string Recipient, Reason, Documents, Instructions;
    bool OurChargesOurs = false, OurChargesRecipients = false;
    bool ForeignChargesOurs = false, ForeignChargesRecipients = false;
    bool PayerResident = false, PayerNonResident = false;
    bool RecipientResident = false, RecipientNonResident = false;
    std::string PayerCountry, RecipientCountry, Description, BnbNumber;
};

// One title band QRBand1: the boxes R107-R136 (the payer's IBAN and BIC), R219-R236 (currency
// and amount), R701-R736 (the recipient's account), R1727-R1736 (the BNB number), the labels
// R3-R16 and the marks.
class TPrnPlatejnoCreditVal_frm : public ui::Form {
public:
    explicit TPrnPlatejnoCreditVal_frm(ui::Component* owner);

    report::Report QRep{this, "QRep"};
    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Title};

    void Fill(const CurrencyTransferOrder& order);
    report::QRCustomLabel* Element(const std::string& name) const;
    // Runs the report; its preview handler opens the shared preview window.
    void QrepPreview();
};

// Creates a layout owned by the application, fills it and previews it, not modally.
TPrnPlatejnoCreditVal_frm& PrintCurrencyTransferOrder(const CurrencyTransferOrder& order);

} // namespace bank
