// The goods-line dialog of the temporary customs declaration: warehouse, invoice and material
// leaving the bonded warehouse account, what that account holds of them, the quantity valued at
// book value, the price in the declaration's currency, and the line appended to the declaration.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
}

namespace purchases {

// What the dialog needs of the declaration that opens it.
struct TemporaryDeclarationLines {
    data::DataSet* Lines = nullptr; // its goods lines (SMitDekMatVrem and MatName)
    std::string Deal;               // its deal counterparty
    core::DateTime Date{};          // its accounting date
};

class TMitDekRedfm : public ui::Form {
public:
    explicit TMitDekRedfm(ui::Component* owner = nullptr);

    ui::Label Label18{this, "Label18"};
    ui::Edit Edit4{this, "Edit4"};
    ui::Label Label19{this, "Label19"};
    ui::Label Label20{this, "Label20"};
    ui::Edit Edit5{this, "Edit5"};
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label5{this, "Label5"};
    ui::Edit Edit3{this, "Edit3"};
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit6{this, "Edit6"};
    ui::Label Label8{this, "Label8"};
    ui::Label KursLabel{this, "KursLabel"};
    ui::Label Label9{this, "Label9"};
    ui::Label Label4{this, "Label4"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1};
    ui::Label Label15{this, "Label15", &Panel1};
    ui::Label Label6{this, "Label6", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};

    // The declaration the line goes into.
    TemporaryDeclarationLines MyForm;

    void FormShow();
    void Edit4Exit();
    void PickWarehouse();
    void PickInvoice();
    void PickMaterial();
    void PickStock();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void BitBtn1Click();

    // What the bonded account holds of the material under the invoice.
    double AvailableQty() const { return qty_; }
    double AvailableValue() const { return value_; }

private:
    void BuildControls();
    void BindEvents();
    void Focus(ui::Control& c);

    std::string account_, analytic_;
    double qty_ = 0, value_ = 0;
};

// Shows the dialog for the declaration with its rate; true when a line was appended.
bool EditTemporaryDeclarationLine(const TemporaryDeclarationLines& declaration,
                                  const std::string& rate);

} // namespace purchases
