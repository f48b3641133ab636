// The firm's bank details for one print: the bank, the bank code and account, the materially
// responsible person and the bank and account for VAT, typed or picked from the bank catalogue.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace common {

class TFmInfoFirma : public ui::Form {
public:
    explicit TFmInfoFirma(ui::Component* owner);

    ui::Label TiltL{this, "TiltL"};
    ui::Label Label1{this, "Label1"};
    ui::Edit bank{this, "bank"};
    ui::Label Label2{this, "Label2"};
    ui::Edit bankSm{this, "bankSm"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Mol{this, "Mol"};
    ui::Label Label5{this, "Label5"};
    ui::Edit DDSBank{this, "DDSBank"};
    ui::Label Label4{this, "Label4"};
    ui::Edit DDSSM{this, "DDSSM"};
    // The bank lists (Tag 0: the firm's bank, Tag 100: the VAT bank) list the banks' names; the
    // account lists list the accounts' IBAN of the bank picked last.
    ui::ComboBox DBLookupComboBox1{this, "DBLookupComboBox1"};
    ui::ComboBox DBLookupComboBox2{this, "DBLookupComboBox2"};
    ui::ComboBox DBLookupComboBox4{this, "DBLookupComboBox4"};
    ui::ComboBox DBLookupComboBox3{this, "DBLookupComboBox3"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button Button1{this, "Button1"};

    // The bank catalogue and the accounts (Text_text holds the account's bank ID).
    std::unique_ptr<data::MemTable> BanksCDS;
    std::unique_ptr<data::MemTable> BankAccCDS;

    std::string BankID;  // the bank picked last
    std::string BankBIC; // its bank code, or the firm's
    std::string AccIBAN; // the account part of the firm's bank code and account

    // Loads the bank lists (local tables or the server) and limits the accounts to the bank
    // whose code is BankBIC, when there is one.
    void FormShow();
    // A bank picked: its name into bank (Tag 0) or DDSBank, its accounts listed.
    void DBLookupComboBox1CloseUp(ui::Component& sender);
    // An account picked: bank code + "/" + the account into bankSm (Tag 0) or DDSSM.
    void DBLookupComboBox2CloseUp(ui::Component& sender);

private:
    void BankPicked(ui::Component& sender);
    void FilterAccounts(const std::string& bankId);
    void FillBankLists();
    void FillAccountLists();
};

// Opens the form filled with the firm's stored data; on OK the six texts receive the form's
// values and the result is true; on cancel they are left as they were.
bool ShowFirmBankInfo(std::string& FirmName, std::string& Bank, std::string& BankAccount,
                      std::string& Mol, std::string& VatBank, std::string& VatAccount);

} // namespace common
