// The invoice dialogs of the cash orders in leva whose direction pays invoices: the receipt's
// customer invoice (TPKO1FaktF), the payment's supplier invoice from the open items (TRKO1FaktF)
// and the older supplier-invoice chooser (TRKO1FaktF_OLD).
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
}

namespace cash {

// "Избор на фактура:" of the receipt order: a customer's sales invoice and the amount paid on it.
class TPKO1FaktF : public ui::Form {
public:
    explicit TPKO1FaktF(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the invoice number
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the amount
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // Given by the order: its accounting date and its rows (read only).
    core::DateTime SchData{};
    data::DataSet* PKORows = nullptr;
    // The open balance of the chosen invoice, and what the invoice gives.
    double MaxSum = 0;
    std::string RKontrag, RName, RAddr, REgn, RPass, RPolu, RSmet;

    void FormCreate();
    void Edit1DblClick();
    void Edit1Exit();
    void Edit2Exit();
    void BitBtn1Enter();
    void BitBtn1Click();

private:
    // The invoice's date as the messages name it.
    std::string invoiceDate_;
};

// "Избор на фактура:" of the payment order: a supplier's invoice from the open items of the
// direction's account.
class TRKO1FaktF : public ui::Form {
public:
    explicit TRKO1FaktF(ui::Component* owner);

    ui::Label Label0{this, "Label0"};
    ui::Edit Edit0{this, "Edit0"}; // the supplier
    ui::Label LDost{this, "LDost"};
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the invoice number
    ui::Label Vpl{this, "Vpl"};
    ui::Edit VidPl{this, "VidPl"}; // the payment kind
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the amount
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    std::string NaprSm;
    core::DateTime AData{};
    double MaxSum = 0;
    std::string RSmet, RName, RAddr, REgn, RPass, RPolu;

    void FormCreate();
    void FormShow();
    void Edit0DblClick();
    void Edit0KeyUp(int& key);
    void Edit0Exit();
    void Edit1Enter();
    void Edit1DblClick();
    void VidPlDblClick();
    void Edit2Exit();
    void BitBtn1Enter();
    void BitBtn1Click();

private:
    // The open items of NaprSm at the level, narrowed by what is typed; false when none came.
    bool LoadItems(int level);
    // The remainder of the invoice typed without the open items: what account/supplier/invoice/
    // kind owes at the order's date.
    double TypedRemainder() const;
    bool chosen_ = false; // MaxSum came from the open items
};

// The older "Избор на фактура:" of the payment order: a supplier's purchase invoice found in the
// register, its posting path and open amount.
class TRKO1FaktF_OLD : public ui::Form {
public:
    explicit TRKO1FaktF_OLD(ui::Component* owner);

    ui::Label Label0{this, "Label0"};
    ui::Edit Edit0{this, "Edit0"}; // the supplier
    ui::Label LDost{this, "LDost"};
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the invoice number
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the amount
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    core::DateTime AData{};
    std::string NaprSm;
    double MaxSum = 0;
    std::string RSmet, RName, RAddr, REgn, RPass, RPolu;

    void FormCreate();
    void Edit0DblClick();
    void Edit0KeyUp(int& key);
    void Edit0Exit();
    void Edit1Enter();
    void Edit1DblClick();
    void Edit1Exit();
    void Edit2Exit();
    void BitBtn1Enter();
    void BitBtn1Click();

private:
    void LoadInvoiceAccount(const std::string& header);
    void SetInvoiceChoice(const std::string& supplier, const std::string& name,
                          const std::string& amount, const std::string& number);
};

// The path of a dialog's result as the order posts it: the levels the account has in the chart,
// those beyond it dropped (the dialogs fill missing levels with "0").
std::string PathOfAccountLevels(const std::string& path);

} // namespace cash
