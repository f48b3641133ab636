// The line dialog of the transfer between branches: finds the article, shows its stock in the
// source warehouse less what the document's other lines already take, takes the quantity and
// the value, resolves the line's posting and writes the line on OK. The dialog of the transfer
// by contract and unit (TPremDZFormRed) descends from it.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
}

namespace warehouse {

class TPremKlonFormRed : public ui::Form {
public:
    explicit TPremKlonFormRed(ui::Component* owner);
    ~TPremKlonFormRed() override;

    ui::Label Label1{this, "Label1"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label8{this, "Label8"};
    ui::Edit Edit3{this, "Edit3"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label9{this, "Label9", &Panel1};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1};
    ui::Label Label6{this, "Label6", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    // "Отказ"; Esc presses it.
    ui::BitBtn SpeedButton1{this, "SpeedButton1"};

    // Set by the document.
    std::string FSklad; // the source warehouse
    std::string FKlon;  // the source branch (the source contract in the descendant)
    core::DateTime DateSch{};
    int ItmIdx = 0;                // the kind 0 to 3
    data::DataSet* TCDS = nullptr; // the lines, on the row to fill
    // The position (RecNo) of the line being corrected, 0 for a new line: its own quantity
    // is not taken off the stock it shows.
    int EditedRecNo = 0;

    // The last article's account and posting variant; the work-in-progress account of the
    // settings; whether the last article was entered as work in progress.
    std::string LineKindAccount, LineKindVariant, WipAccount;
    bool WipLineMode = false;

    // Handlers.
    void FormShow();
    void FormKeyPress(char32_t& key);
    void Edit1KeyDown(int& key);
    void Edit1DblClick();
    void Edit1Exit();
    void Edit2Enter();
    void Edit2Exit();
    void Edit3Enter();
    void Edit3Exit();
    void BitBtn1Click();
    void SpeedButton1Click();

protected:
    // An empty code: the message and the focus back.
    virtual void MissingCode();
    // The article's card of code: its name and unit; false after the message.
    virtual bool FindArticle(const std::string& code, std::string& name, std::string& unit);
    // The account and variant of the line's kind, the posting context and the stock shown.
    virtual void TakeKindAndStock(const std::string& code);
    // The kind key of the stock pick list.
    virtual std::string StockKind() const;
    // The posting of a line entered as work in progress.
    virtual void CompleteWipPosting();
    // The source levels 3 and 4 of the posting context after PrepareLinePosting.
    virtual void PostingLevels();
    // The quantity and value the document's other lines take from the path.
    void TakenByOtherLines(const std::string& account, const std::string& an1,
                           const std::string& code, double& q, double& v) const;
    // The stock of the path less what the other lines take, shown in the panel.
    void ShowStock(const std::string& path, const std::string& account, const std::string& code);
    void PrepareLinePosting(const std::string& code);
    double shownQty_ = 0;

private:
    bool inExit_ = false;
};

} // namespace warehouse
