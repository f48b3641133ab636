// "Документи за отчитане": one expense document of the currency advance report, its amount in
// its own currency converted by a cross rate into the advance currency and valued in leva, and
// the direction that gives its debit path and intermediate account.
#pragma once
#include <array>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace cash {

class TfmValOtchetRed : public ui::Form {
public:
    explicit TfmValOtchetRed(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit NaprE{this, "NaprE"};
    ui::Label Label12{this, "Label12"}; // the direction's name
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"}; // the debit path
    ui::Label Label16{this, "Label16"};
    ui::Label Label17{this, "Label17"}; // the intermediate account
    ui::Label Label4{this, "Label4"};
    ui::Edit VidDocE{this, "VidDocE"};
    ui::Label Label11{this, "Label11"}; // the document kind's name
    ui::Label Label5{this, "Label5"};
    ui::Edit NDocE{this, "NDocE"};
    ui::Label Label7{this, "Label7"};
    ui::MaskEdit DataDocE{this, "DataDocE"};
    ui::Label Label8{this, "Label8"};
    ui::Edit DopE{this, "DopE"};
    ui::Label Label9{this, "Label9"};
    ui::Edit VidValE{this, "VidValE"};
    ui::Label Label14{this, "Label14"}; // the document currency's short name
    ui::Label Label10{this, "Label10"};
    ui::Edit KursE{this, "KursE"};
    ui::Label ValutaL{this, "ValutaL"}; // the advance currency
    ui::Label Label15{this, "Label15"};
    ui::Edit KolE{this, "KolE"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label13{this, "Label13"}; // the amount in the advance currency
    ui::Label Label18{this, "Label18"};
    ui::Edit SumE{this, "SumE"};
    ui::Button BitBtn1{this, "BitBtn1"};           // "ОК"
    ui::Button SpeedButton1{this, "SpeedButton1"}; // "Отказ"

    // The advance currency, given by the report.
    std::string ValKod, ValIme;
    // What OK leaves for the report's row.
    std::string Smetka, MSmetka;
    std::array<std::string, 5> An;

    void FormShow();
    void NaprEDblClick();
    void NaprEExit();
    void VidDocEDblClick();
    void VidDocEExit();
    void VidValEDblClick();
    void VidValEExit();
    void KursEExit();
    void KolEExit();
    void DataDocEExit();
    void BitBtn1Click();
    void SpeedButton1Click();

private:
    std::string intermediate_;
};

// The short name of a currency; "" when there is none.
std::string CurrencyShortName(const std::string& code);

} // namespace cash
