// "Валутен авансов отчет" (7078): how an accountable person accounts for an advance in a foreign
// currency. Each row is an expense document converted into the advance currency and valued in
// leva; the report credits the advance path in both, whose amounts and rates the window shows.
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

class TfmValOtchet : public ui::Form {
public:
    explicit TfmValOtchet(ui::Component* owner);
    ~TfmValOtchet() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"}; // the accounting date
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NumDoc{this, "NumDoc"}; // the report number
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
    ui::Label Label8{this, "Label8"};
    ui::Edit AvansN{this, "AvansN"};
    ui::Label Label9{this, "Label9"};
    ui::MaskEdit MaskEdit3{this, "MaskEdit3"};
    ui::Label Label10{this, "Label10"};
    ui::Edit OstatE{this, "OstatE"}; // the currency amount reported now
    ui::Label Label11{this, "Label11"};
    ui::Label KTLabel{this, "KTLabel"};
    ui::Label Label19{this, "Label19"};
    ui::Edit VidValE{this, "VidValE"}; // the advance currency
    ui::Label Label12{this, "Label12"};
    ui::Label KolAvans{this, "KolAvans"};
    ui::Label ImeValuta{this, "ImeValuta"};
    ui::Label SumAvans{this, "SumAvans"};
    ui::Label KursAvans{this, "KursAvans"};
    ui::Label Label13{this, "Label13"};
    ui::Label KolMoment{this, "KolMoment"};
    ui::Label ImeValuta2{this, "ImeValuta2"};
    ui::Label SumMoment{this, "SumMoment"};
    ui::Label KursMoment{this, "KursMoment"};
    ui::Label Label14{this, "Label14"};
    ui::Label OstatL{this, "OstatL"};
    ui::Label ImeValuta3{this, "ImeValuta3"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label15{this, "Label15"};
    ui::Edit TotalAmount{this, "TotalAmount"};
    ui::Button BitBtn3{this, "BitBtn3"};           // "Въвеждане"
    ui::Button BitBtn4{this, "BitBtn4"};           // "Изтриване"
    ui::Button BitBtn1{this, "BitBtn1"};           // "Запис"
    ui::Button SpeedButton4{this, "SpeedButton4"}; // "Сторно"
    ui::Button SpeedButton3{this, "SpeedButton3"}; // "Изход"

    // Entry 0 the advance account, 1 to 5 its analytics.
    std::array<std::string, 6> VanKT;
    std::string MMol, AAvans, VVal;
    bool IsMolChanged = false, IsAvansNChanged = false, IsValChanged = false;
    bool NoSetting = false;

    data::MemTable& Table1() { return *table1_; }

    void FormCreate();
    void FormShow();
    void FormKeyUp(int& key);
    void MaskEdit2Exit();
    void MaskEdit1Exit();
    void MaskEdit3Exit();
    void NumDocExit();
    void NIzpEEnter();
    void NIzpEChange();
    void NIzpEExit();
    void NIzpEDblClick();
    void VidValEEnter();
    void VidValEChange();
    void VidValEExit();
    void VidValEDblClick();
    void AvansNEnter();
    void AvansNChange();
    void AvansNExit();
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
    void ShowTotal();
    // Entry i of VanKT, cut to 50 characters.
    void SetAnalytic(std::size_t i, const std::string& value);
    bool Refuse(const std::string& text, ui::MsgDlgType type, ui::Control& focus);
    std::unique_ptr<data::MemTable> table1_;
};

// Registers the window under its feature target.
void RegisterCurrencyAdvanceReport();

} // namespace cash
