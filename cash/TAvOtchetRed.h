// "Направление ДТ": one row of the advance report in leva. The direction gives the debit account,
// its posting scheme and intermediate account; a direction that pays a supplier invoice asks the
// counterparty, the invoice and for two schemes the currency, and shows what is still owed.
#pragma once
#include <array>
#include <string>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace cash {

class TAvOtchetRed : public ui::Form {
public:
    explicit TAvOtchetRed(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit NaprE{this, "NaprE"};
    ui::Label Label12{this, "Label12"}; // the direction's name
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"}; // the debit path
    ui::Label Label16{this, "Label16"};
    ui::Label Label17{this, "Label17"}; // the intermediate account
    ui::Panel DostP{this, "DostP"};
    ui::Label Label4{this, "Label4", &DostP};
    ui::Edit Edit1{this, "Edit1", &DostP}; // the counterparty
    ui::Label DostL{this, "DostL", &DostP};
    ui::Label Label5{this, "Label5", &DostP};
    ui::Edit Edit2{this, "Edit2", &DostP}; // the invoice number
    ui::Label Label6{this, "Label6", &DostP};
    ui::Label ZadL{this, "ZadL", &DostP}; // the amount owed
    ui::Label ValLb{this, "ValLb", &DostP};
    ui::Edit Valuta{this, "Valuta", &DostP};
    ui::Label VCap{this, "VCap", &DostP};
    ui::Label KolLb{this, "KolLb"};
    ui::Edit Kol{this, "Kol"};
    ui::Label KolCap{this, "KolCap"};
    ui::Label Label7{this, "Label7"};
    ui::Edit SumE{this, "SumE"};
    ui::Button BitBtn1{this, "BitBtn1"};           // "ОК"
    ui::Button SpeedButton1{this, "SpeedButton1"}; // "Отказ"

    core::DateTime SC_Data{};
    std::string Smetka, Vari, MSmetka;
    std::array<std::string, 5> Niva;
    core::Currency Suma;
    double Kolr = 0;

    void NaprEDblClick();
    void NaprEExit();
    void Edit1DblClick();
    void Edit1Exit();
    void Edit1F10();
    void Edit2DblClick();
    void Edit2Exit();
    void ValutaDblClick();
    void ValutaExit();
    void ValutaF9();
    void SumEExit();
    void BitBtn1Click();
    void SpeedButton1Click();

private:
    // The debit path of the analytics given, the owed amount on it shown in SumE and ZadL.
    void ShowOwed(const std::array<std::string, 3>& analytics);
    // The debit path by the direction's scheme, or by the user's choice when it has none.
    std::string ResolveDebitPath();
    std::string intermediate_; // the resolved intermediate account
};

} // namespace cash
