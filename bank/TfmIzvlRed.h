// The row dialog of the one-step bank statement: one movement stated by its amount and split
// over counter-account lines; "OK" only when the lines add up to the stated amount. Its currency
// descendant states the movement in currency and compares the lines' currency quantities.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bank/OneStepLines.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}
namespace ui {
class RowLayout;
}

namespace bank {

class TfmIzvlRed : public ui::Form {
public:
    explicit TfmIzvlRed(ui::Component* owner);
    ~TfmIzvlRed() override;

    ui::Label L16{this, "L16"}, L17{this, "L17"}, L18{this, "L18"}, L19{this, "L19"};
    ui::Label LNapr{this, "LNapr"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label DBText1{this, "DBText1"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::Button BitBtn3{this, "BitBtn3"};
    ui::Button BitBtn4{this, "BitBtn4"};
    ui::Button BitBtn7{this, "BitBtn7"};
    ui::Panel smPanel{this, "smPanel"};
    ui::Label smCap{this, "smCap", &smPanel};
    ui::Edit smE{this, "smE", &smPanel};
    ui::Label smL{this, "smL", &smPanel};
    std::array<ui::Label, 5> LLL{{{this, "L1", &smPanel},
                                  {this, "L2", &smPanel},
                                  {this, "L3", &smPanel},
                                  {this, "L4", &smPanel},
                                  {this, "L5", &smPanel}}};
    std::array<ui::Edit, 5> EEE{{{this, "Zip1", &smPanel},
                                 {this, "Zip2", &smPanel},
                                 {this, "Zip3", &smPanel},
                                 {this, "Zip4", &smPanel},
                                 {this, "Zip5", &smPanel}}};
    std::array<ui::Label, 5> TTT{{{this, "T1", &smPanel},
                                  {this, "T2", &smPanel},
                                  {this, "T3", &smPanel},
                                  {this, "T4", &smPanel},
                                  {this, "T5", &smPanel}}};
    ui::Label LSum{this, "LSum", &smPanel};
    ui::Edit edSum{this, "edSum", &smPanel};
    ui::Label LKol{this, "LKol", &smPanel};
    ui::Edit edKol{this, "edKol", &smPanel};
    ui::Label VKursCap{this, "VKursCap", &smPanel};
    ui::Edit ValKurs{this, "ValKurs", &smPanel};
    ui::Button NaprBtn{this, "NaprBtn", &smPanel};
    ui::Label LText{this, "LText", &smPanel};
    ui::Edit edText{this, "edText", &smPanel};
    ui::Button BitBtn5{this, "BitBtn5", &smPanel};
    ui::Button SpeedButton1{this, "SpeedButton1", &smPanel};

    int Vid = 100;
    enum class State { editing, adding } STATE = State::adding;
    int AccRazL = 0;
    bool ValutenRed = false;
    // The last account and level codes entered ("+" brings them back).
    std::string TSm;
    std::array<std::string, 5> TNiva;
    // The remainder of the open item picked last with F9; the quantity "+" offers with it.
    double Suma = 0, Kol = 0;

    // The header the statement window gives: bank, account, date, number, bank-side direction.
    void Prepare(const std::string& bank, const std::string& account, const std::string& date,
                 const std::string& number, const std::string& napr);
    // The lines of an entry under correction; the stated amount becomes their total.
    void SetLines(const std::vector<DialogLine>& lines);
    std::vector<DialogLine> Lines() const;
    double Total() const;

    virtual void UpdateSuma(bool valutenRed);
    virtual void Edit1Exit();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    virtual void BitBtn5Click();
    void BitBtn6Click();
    virtual void smEExit();
    // False when the code is empty or not valid for its level.
    bool ZipExit(int level);
    void edSumExit();
    void edKolExit();
    void FormShow();
    void NaprBtnClick();
    // Keys: "+" recalls (account, codes, the lines' total, the text), "-" the rest of the stated
    // amount; F9 open items, F10 pick lists, F11 the posting directions.
    void Edit1KeyPress(char32_t& key);
    void smEKeyPress(char32_t& key);
    void smEKeyUp(int& key);
    void smEDblClick();
    void ZipKeyPress(int level, char32_t& key);
    void ZipKeyUp(int level, int& key);
    void ZipDblClick(int level);
    void edSumKeyPress(char32_t& key);
    void edTextKeyPress(char32_t& key);
    // The posting directions of the movement's kind; the chosen one's account goes into smE.
    void PickDirection();
    // The open items of the account at the level; the key into the level, its remainder to Suma.
    void PickOpenItemForLevel(int level);
    // The level's code pick list by the level's kind.
    void PickLevelCode(int level);

protected:
    // The window by rows: the statement's header, the stated row that `statedRow` places on the
    // row it is given, the lines and their buttons, the posting side's panel.
    void ArrangeRows(const std::function<void(ui::RowLayout&, int)>& statedRow);
    void ClearPanel();
    int ShownLevels() const;
    virtual void ShowLines();
    // The field the stated amount is typed into, and the prompt of a line's deletion.
    virtual ui::Edit& StatedField() { return Edit1; }
    virtual std::string DeletePrompt() const;
    // The quantities' total (SUM(KolKT)).
    double TotalKol() const;
    // The statement date of the header (L18); 0 when it is no date.
    core::DateTime StatementDate() const;
    void ProposeAmount();
    void FocusAfterLevel(int level);
    std::unique_ptr<data::MemTable> tb_;
    std::unique_ptr<data::MemTable> view_;
    // The analytic level (MA) of each shown level.
    std::array<std::string, 5> levelCatalog_;
    bool keepsQuantity_ = false;
    // Whether the rate was proposed from the balances (the Part's Tag 99 on ValKurs).
    bool rateFromBalance_ = false;
};

class TfmIzvlRedVal : public TfmIzvlRed {
public:
    explicit TfmIzvlRedVal(ui::Component* owner);

    ui::Label Label3{this, "Label3"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label4{this, "Label4"};
    ui::Edit KursL{this, "KursL"};
    ui::Label Label5{this, "Label5"};
    ui::Label DBText2{this, "DBText2"};

    // The currency name and the rate the statement window gives.
    void PrepareCurrency(const std::string& name, const std::string& rate);
    void UpdateSuma(bool valutenRed) override;
    void Edit1Exit() override;
    void Edit2Exit();
    void KursLExit();
    void smEExit() override;

protected:
    void ShowLines() override;
    ui::Edit& StatedField() override { return Edit2; }
    std::string DeletePrompt() const override;
};

} // namespace bank
