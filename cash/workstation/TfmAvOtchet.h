// "Авансов отчет" (7079): how an accountable person accounts for an advance in leva. Each row
// debits the path of a spending direction; the whole report credits the person's advance path,
// whose advances, reported part and remainder the window shows.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace data {
class MemTable;
}

namespace cash {

class TfmAvOtchet : public ui::Form {
public:
    explicit TfmAvOtchet(ui::Component* owner);
    ~TfmAvOtchet() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"}; // the accounting date
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the report number
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"}; // the document date
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label4{this, "Label4"};
    ui::Edit NIzpE{this, "NIzpE"}; // the accountable person
    ui::Edit IzpE{this, "IzpE"};
    ui::Label Label5{this, "Label5"};
    ui::Edit AddrE{this, "AddrE"};
    ui::Label Label6{this, "Label6"};
    ui::Edit PasspE{this, "PasspE"};
    ui::Label Label7{this, "Label7"};
    ui::Edit EGNE{this, "EGNE"};
    ui::Panel AvansPanel{this, "AvansPanel"};
    ui::Label Label8{this, "Label8", &AvansPanel};
    ui::Edit AvansN{this, "AvansN", &AvansPanel};
    ui::Label Label9{this, "Label9", &AvansPanel};
    ui::MaskEdit MaskEdit3{this, "MaskEdit3", &AvansPanel};
    ui::Label Label10{this, "Label10"};
    ui::Edit OstatE{this, "OstatE"}; // the amount reported now
    ui::Label Label11{this, "Label11"};
    ui::Label Label12{this, "Label12"};
    ui::Label KTLabel{this, "KTLabel"};
    ui::Label Label13{this, "Label13"};
    ui::Label SumAvans{this, "SumAvans"};
    ui::Label Label14{this, "Label14"};
    ui::Label SumMoment{this, "SumMoment"};
    ui::Label Label15{this, "Label15"};
    ui::Label OstatL{this, "OstatL"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label16{this, "Label16"};
    ui::Edit TotalKol{this, "TotalKol"};
    ui::Edit TotalSum{this, "TotalSum"};
    ui::Button BitBtn3{this, "BitBtn3"};           // "Въвеждане"
    ui::Button BitBtn4{this, "BitBtn4"};           // "Изтриване"
    ui::Button BitBtn1{this, "BitBtn1"};           // "Запис"
    ui::Button SpeedButton4{this, "SpeedButton4"}; // "Сторно"
    ui::Button SpeedButton3{this, "SpeedButton3"}; // "Изход"

    std::string SmetkaAvans;
    bool MnogoSmetki = false;
    int VidNastr = 0;
    bool SmetkaReady = false;
    std::array<std::string, 5> VanKT; // analytics 1 to 5 of the advance account
    std::string MMol, AAvans;
    bool IsMolChanged = false, IsAvansNChanged = false;
    // Set when the window closed itself at creation for want of its setting.
    bool NoSetting = false;

    data::MemTable& Table1() { return *table1_; }

    void FormCreate();
    void FormShow();
    void FormKeyUp(int& key);
    void MaskEdit2Exit();
    void MaskEdit1Exit();
    void MaskEdit3Exit();
    void Edit2Exit();
    void NIzpEEnter();
    void NIzpEChange();
    void NIzpEExit();
    void NIzpEDblClick();
    void AvansNEnter();
    void AvansNChange();
    void AvansNExit();
    void OstatEExit();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void SpeedButton4Click();
    void SpeedButton3Click();

    void ViewAvansKT();
    void CalcAvansSaldo();
    bool CheckAvansHeader();

private:
    void BuildControls();
    void BindEvents();
    void Table1AfterPost();
    bool Refuse(const std::string& text, ui::MsgDlgType type, ui::Control& focus);
    std::unique_ptr<data::MemTable> table1_;
};

// Registers the window under its feature target and its document kind.
void RegisterAdvanceReport();

} // namespace cash
