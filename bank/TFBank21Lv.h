// The posting of one bank statement row: TFBank21Lv (leva, 7095, shown without waiting and on
// top) and its currency descendant TFBank21 (7096, modal). The direction proposes the
// correspondent account, the line dialog takes the correspondent lines, and "Запис" sends the
// row's document once the lines add up to the row.
#pragma once
#include <memory>
#include <string>

#include "bank/RowPostingHost.h"
#include "bank/RowPostingRecords.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace cash {
class TFBank22Lv;
}

namespace bank {

class TFBank21Lv : public ui::Form {
public:
    explicit TFBank21Lv(ui::Component* owner);
    ~TFBank21Lv() override;

    ui::Label LabNapr{this, "LabNapr"};
    ui::Edit ENapr{this, "ENapr"};
    ui::Label LNapr{this, "LNapr"};
    ui::Label Cap14{this, "Cap14"}, Cap16{this, "Cap16"}, Cap17{this, "Cap17"},
        Cap18{this, "Cap18"}, Cap19{this, "Cap19"};
    ui::Label L14{this, "L14"}, L15{this, "L15"}, L16{this, "L16"}, L17{this, "L17"},
        L18{this, "L18"}, L19{this, "L19"};
    // Hidden: bank code, currency code, row number.
    ui::Label L20{this, "L20"}, L21{this, "L21"}, L22{this, "L22"};
    ui::DBGrid Grid{this, "Grid"};
    ui::Button BtnAdd{this, "BtnAdd"};
    ui::Button BtnDel{this, "BtnDel"};
    ui::Button BtnSave{this, "BtnSave"};
    ui::Button BtnCancel{this, "BtnCancel"};
    ui::StatusBar SB1{this, "SB1"};

    // Leva: the posting window and its grid, given by the window.
    RowPostingHost* FRM = nullptr;
    data::DataSet* RTB = nullptr;
    // The archive numbers read back after the save.
    std::string SSAR1, SSAR2;

    // Builds the line table; false (the error shown) when its structure could not be read.
    bool FormCreate();
    // The row's labels filled from the posting window's row.
    virtual void Prepare(const PostedRow& row);

    void ENaprDblClick();
    void ENaprExit();
    void ENaprKeyPress(ui::Component& sender, char32_t& key);
    void ENaprKeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void BtnAddEnter();
    void BtnAddClick();
    void BtnDelClick();
    void BtnSaveClick();
    void BtnCancelClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void FormShow();

    void RefreshLineTotals();
    // Sends the row's document; true when the server stored it.
    bool SavePosting();

    data::MemTable* Table1() const { return table1_.get(); }
    // The direction's account, variant and intermediate account.
    const std::string& DirectionAccount() const { return IO_Sm; }

protected:
    TFBank21Lv(ui::Component* owner, bool currency);

    virtual ui::Owned<cash::TFBank22Lv> MakeLineDialog();
    void TakeLine(cash::TFBank22Lv& dialog);
    // The currency dialog's own values of a line being added.
    virtual void TakeLineExtra(cash::TFBank22Lv&, data::MemTable&) {}
    virtual PostedRow Row() const;
    // "Запис" on when the lines add up to the row.
    virtual bool LinesAddUp(double sum, double kolVal) const;
    // After a save: the leva dialog marks the window's row and frees itself, the currency one
    // ends its modal run.
    virtual void Saved();
    const std::string& DirectionTable() const { return directionTable_; }
    std::string NoDirectionText() const;

    bool currency_ = false;
    std::string IO_Sm, IO_Vari, IO_MSmetka;
    std::unique_ptr<data::MemTable> table1_;
    std::string directionTable_;
    bool closedReported_ = false;

private:
    void BuildControls();
    void BindEvents();
    void ReportClosed();
};

} // namespace bank
