// The row dialog of the one-step bank statement: one movement stated by its amount and split
// over counter-account lines; "OK" only when the lines add up to the stated amount.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bank/OneStepLines.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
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
    ui::Label LText{this, "LText", &smPanel};
    ui::Edit edText{this, "edText", &smPanel};
    ui::Button BitBtn5{this, "BitBtn5", &smPanel};
    ui::Button SpeedButton1{this, "SpeedButton1", &smPanel};

    int Vid = 100;
    enum class State { editing, adding } STATE = State::adding;
    int AccRazL = 0;
    bool ValutenRed = false;

    // The header the statement window gives: bank, account, date, number, bank-side direction.
    void Prepare(const std::string& bank, const std::string& account, const std::string& date,
                 const std::string& number, const std::string& napr);
    // The lines of an entry under correction; the stated amount becomes their total.
    void SetLines(const std::vector<DialogLine>& lines);
    std::vector<DialogLine> Lines() const;
    double Total() const;

    virtual void UpdateSuma(bool valutenRed);
    void Edit1Exit();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void smEExit();
    void ZipExit(int level);
    void edSumExit();
    void FormShow();

protected:
    void ClearPanel();
    int ShownLevels() const;
    void ShowLines();
    std::unique_ptr<data::MemTable> tb_;
    std::unique_ptr<data::MemTable> view_;
    std::array<int, 5> levelCatalog_{};
    bool keepsQuantity_ = false;
};

} // namespace bank
