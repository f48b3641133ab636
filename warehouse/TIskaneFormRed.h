// The line dialog of the issue request: finds the article of the line's kind, shows the stock of
// the giving warehouse less what the document already takes, takes the quantity (refused above
// the stock unless the kind may go below zero) and the value, and on OK writes the line with its
// stock and expense sides into the issue window's MatTable and its share into LimitTb.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace warehouse {

class TIskaneForm;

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

    // The issue window whose line this is; set before showing.
    TIskaneForm* MyForm = nullptr;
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

private:
    // The line's kind on the window, its warehouse and its accounting date text.
    int Kind() const;
    std::string Warehouse() const;
    // The stock side of the found article: its account path in the posting context; false when
    // the article's account or scheme cannot be read.
    bool ResolveStockSide(data::MemTable& card);
    // The quantity typed (rounded up by the quantity mask), or nullopt after the message.
    bool AcceptQuantity();
    // The article was found and its stock side resolved.
    bool stockSideKnown_ = false;
    std::string stockPath_[6];
    std::string intermediate_;
    bool intermediateKnown_ = false;
    double availableValue_ = 0;
    bool inExit_ = false;
};

} // namespace warehouse
