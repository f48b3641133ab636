// The line dialog of the warehouse receipt: finds the item (code, pick lists, extra code),
// checks its kind, builds batch codes, shows its stock when asked to, takes the quantity and the
// value, resolves the debit posting from the item's card and the credit side from the receipt
// code, and writes the line (or, with automatic filling, a run of numbered cards and lines).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "warehouse/receipts/ReceiptCode.h"

namespace ui {
class RowLayout;
}

namespace warehouse {

class TZaprihFormRed : public ui::Form {
public:
    explicit TZaprihFormRed(ui::Component* owner);
    ~TZaprihFormRed() override;

    ui::Label Label1{this, "Label1"};
    ui::Label Label3{this, "Label3"};
    ui::Edit EdMat{this, "EdMat"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label8{this, "Label8"};
    ui::Edit Edit3{this, "Edit3"};
    ui::Label CenLab{this, "CenLab"};
    ui::Edit EdCena{this, "EdCena"};
    ui::Panel BarcodeP{this, "BarcodeP"};
    ui::Label Label18{this, "Label18", &BarcodeP};
    ui::Label BarcodeL{this, "BarcodeL", &BarcodeP};
    ui::CheckBox AutoFill{this, "AutoFill"};
    ui::Panel NalPan{this, "NalPan"};
    ui::Label Label10{this, "Label10", &NalPan};
    ui::Label LKol{this, "LKol", &NalPan};
    ui::Label Label11{this, "Label11", &NalPan};
    ui::Label LSum{this, "LSum", &NalPan};
    ui::Label Label12{this, "Label12", &NalPan};
    ui::Label Lcena{this, "Lcena", &NalPan};
    ui::Label PartCap{this, "PartCap"};
    ui::Edit Partida{this, "Partida"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    // "Отказ"; Esc presses it.
    ui::BitBtn SpeedButton1{this, "SpeedButton1"};

    // Set by the receipt: the price kind, the receipt code's scheme, the receiving warehouse, the
    // accounting date, batches, the kind (0 material, 1 goods, 2 product, 3 unfinished).
    std::string VCen, SVARI, SZSKL;
    core::DateTime SDate{};
    bool PartidiFL = false;
    int MOSItemIndex = 0;
    // What the dialog reads from the receipt: the source field, the receipt code's credit side and
    // the lines, on the row to fill.
    std::string SourceCode;
    ReceiptCodePosting KodPriPosting;
    data::DataSet* Lines = nullptr;
    // The line being corrected: its posting is resolved again on OK.
    bool Correction = false;

    // The item's account, scheme and production account of the line's kind; the unfinished
    // production account; whether the line is of kind 3.
    std::string LineKindAccount, LineKindVariant, LineKindProdAccount, WipAccount;
    bool WipLineMode = false;

    // Handlers.
    void FormShow();
    void FormKeyPress(char32_t& key);
    void EdMatKeyUp(int& key);
    void EdMatKeyPress(char32_t& key);
    void EdMatDblClick();
    void EdMatExit();
    void PartidaExit();
    virtual void Edit2Exit();
    void Edit3Enter();
    void Edit3Exit();
    void EdCenaExit();
    virtual void BitBtn1Click();

    // A correction's line shown in the fields the receipt does not fill itself.
    virtual void FillFromLine(data::DataSet& line);

protected:
    // The dialog by rows; `quantityRow`, when given, places a row of its own under the quantity.
    void ArrangeRows(const std::function<void(ui::RowLayout&, int)>& quantityRow);
    // The values of the line this dialog adds to the receipt's own, before it is posted.
    virtual void FillLineExtra(data::DataSet& line);
    // Finds the item of the code field; false after its message (the focus back in the field).
    virtual bool FindItem();
    // The debit posting of the line in the posting context.
    void PrepareLinePosting(const std::string& code);
    // The credit side from the receipt code, into the posting context.
    void PrepareCreditPosting(const std::string& code);
    // The item's card row as found.
    std::unique_ptr<data::MemTable> item_;
    std::string itemCode_;
    double NKol = 0, Nsum = 0, NCen = 0;

private:
    void ShowStock();
    // "+" in the code field: the next batch code of the base.
    void MakeBatchCode();
    // The line written into the current row of Lines.
    void WriteLine(const std::string& code, double quantity, double value);
    // Automatic filling: count numbered cards copied from the template and a line for each.
    bool FillAutomatically(double quantity, double value);
    bool inExit_ = false;
};

} // namespace warehouse
