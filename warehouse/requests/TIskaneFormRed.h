// The line dialog of the issue request: finds the article of the line's kind, shows the stock of
// the giving warehouse less what the document already takes, takes the quantity (refused above
// the stock unless the kind may go below zero) and the value, and on OK writes the line with its
// stock and expense sides into the issue window's MatTable and its share into LimitTb.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "warehouse/requests/IssueExpenseSide.h"

namespace data {
class MemTable;
}

namespace warehouse {

// What the line dialog reads from its issue window and writes back: the header's values, the
// kind of the line, the cost code's scheme and posting (changed by a line), the lines and the
// running totals.
struct IssueLineContext {
    std::string Warehouse, Unit, Customer;
    std::string AccountingDate; // "dd.MM.yyyy"
    int Kind = -1;
    std::string SemiProductAccount;
    std::string* CostCodeVariant = nullptr;
    CostCodePosting* CostCode = nullptr;
    data::MemTable* Lines = nullptr;
    data::MemTable* Limits = nullptr;
};

class TIskaneFormRed : public ui::Form {
public:
    explicit TIskaneFormRed(ui::Component* owner);
    ~TIskaneFormRed() override;

    ui::Label Label1{this, "Label1"};
    ui::Label Label9{this, "Label9"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label8{this, "Label8"};
    ui::Edit Edit3{this, "Edit3"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Label LBNalKol{this, "LBNalKol", &Panel1};
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1};
    ui::Panel BarcodeP{this, "BarcodeP"};
    ui::Label BarcodeL{this, "BarcodeL", &BarcodeP};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // The issue window's values; set before showing.
    IssueLineContext Doc;
    // The document type of the window (302 or 3021).
    int NNed = 0;
    // The quantity still available for the line.
    double NalKol = 0;

    // Handlers.
    void FormShow();
    void FormKeyPress(char32_t& key);
    void Edit1Exit();
    void Edit1KeyDown(int& key);
    void Edit1DblClick();
    void Edit2Exit();
    void Edit2KeyPress(char32_t& key);
    void Edit3Enter();
    void Edit3Exit();
    void BitBtn1Click();

protected:
    // What the two-measure dialog does in its own way: the card's catalogue, the extended codes,
    // the second measure after the stock (false: the article is refused), the quantity taken,
    // the values written besides the line's, the message of a field that is no number, the
    // rule of the expense side and whether the typed quantity is rounded up by the quantity mask
    // (else it is only shown with the mask).
    virtual std::string CardAlias() const { return "FBDATA"; }
    virtual bool ExtendedCodes() const { return true; }
    virtual bool AfterArticle(data::MemTable& /*card*/) { return true; }
    virtual void AfterQuantity(double /*quantity*/) {}
    virtual void WriteExtra(data::MemTable& /*lines*/) {}
    virtual std::string NotANumber(const char* /*field*/) const { return "Полето е числово!"; }
    virtual ExpenseRule Rule() const { return ExpenseRule::LineDialog; }
    virtual bool RoundsQuantityUp() const { return true; }

private:
    // The stock side of the found article: its account path in the posting context; false when
    // the article's account or scheme cannot be read.
    bool ResolveStockSide(data::MemTable& card);
    // The quantity typed (rounded up by the quantity mask where the dialog does), or false after
    // the message.
    bool AcceptQuantity();
    // The article was found and its stock side resolved.
    bool stockSideKnown_ = false;
    std::string stockPath_[6];
    std::string intermediate_;
    bool intermediateKnown_ = false;
    double availableValue_ = 0;
    bool inExit_ = false;
    // The quantity last refused for want of stock: leaving the field again with it unchanged
    // only keeps the focus there, the refusal is not repeated.
    std::string refusedQuantity_;
};

} // namespace warehouse
