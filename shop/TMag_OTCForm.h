// "Oтчет " (307): the goods a shop sold and the cash its MOL handed in, the rows entered through
// the transfer's editor as TMag_OTCRed with their amounts from the shop's balances; the cash
// spread over the rows by sale value; inside the VAT window a VAT ledger row; "Документ
// ФАКТУРА" names the customer and numbers the report as a sales invoice. With the shop account
// kept by MOL only a single total.
#pragma once
#include <string>

#include "common/DocumentNumbers.h"
#include "platform/ui/Controls.h"
#include "shop/ShopCashTotalForm.h"

namespace data {
class MemTable;
}

namespace shop {

struct ShopAccounts;

class TMag_OTCForm : public ShopCashTotalForm {
public:
    explicit TMag_OTCForm(ui::Component* owner);

    ui::Label Label21{this, "Label21"};
    ui::Edit OBSuma{this, "OBSuma"}; // the rows' sale values
    ui::CheckBox PrnFakt{this, "PrnFakt"};
    ui::GroupBox GroupBox3{this, "GroupBox3"}; // " Данни за клиента "
    ui::Label Label26{this, "Label26", &GroupBox3};
    ui::Edit EDId{this, "EDId", &GroupBox3}; // the customer
    ui::Label CuCap{this, "CuCap", &GroupBox3};
    ui::Label Label28{this, "Label28", &GroupBox3};
    ui::Edit Bulstat{this, "Bulstat", &GroupBox3};
    ui::Label Label29{this, "Label29", &GroupBox3};
    ui::Edit DanNom{this, "DanNom", &GroupBox3};

    void PrnFaktClick();
    void EDIdDblClick();
    void EDIdExit();
    void BitBtn5Click();

private:
    void BuildControls();
    void BindEvents();
    void EditRow(bool correction) override;
    bool CheckAccounts(const ShopAccounts& accounts) override;
    bool CheckSaveFields() override;
    // Issued as an invoice without a typed number: the next number of the sales invoices,
    // held for the window until the save stores it (a stored number is the server's to keep:
    // giving it back when the window goes changes nothing).
    bool DrawInvoiceNumber();
    void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) override;
    // The cash over the rows by sale value; each row's value without markup and VAT follows.
    void SpreadCash();
    void AppendLines(data::MemTable& records, std::int64_t& no, const ShopAccounts& accounts);
    void AppendTotal(data::MemTable& records, std::int64_t& no, const ShopAccounts& accounts);
    void AppendVatRow(data::MemTable& records, std::int64_t& no, double vat);
    double RowsSum(const char* field);

    std::string fAddr_, fMol_;
    common::HeldNumber invoiceNumber_;
};

} // namespace shop
