// The currency credit-transfer order window: filled in by hand and from the catalogues, its
// amount put in "##.00" with its words, and printed on the bilingual bank form; nothing is stored.
#pragma once
#include <deque>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace bank {

struct CurrencyTransferOrder;

class TPlatejnoCreditVal_Frm : public ui::Form {
public:
    explicit TPlatejnoCreditVal_Frm(ui::Component* owner);

    ui::Edit BSM{this, "BSM"};
    ui::Edit Bkod{this, "Bkod"};
    ui::Edit Valuta{this, "Valuta"};
    ui::Edit Suma{this, "Suma"};
    ui::Edit Slovom{this, "Slovom"};
    ui::Edit Nar{this, "Nar"};
    ui::Edit KorespBank{this, "KorespBank"};
    ui::Edit ImeBankaPol{this, "ImeBankaPol"};
    ui::Edit SWIFT{this, "SWIFT"};
    ui::Edit B_Kod{this, "B_Kod"};
    ui::Edit SmPol{this, "SmPol"};
    ui::Edit PlateteNa{this, "PlateteNa"};
    ui::Edit Osnovanie{this, "Osnovanie"};
    ui::CheckBox CheckBox1{this, "CheckBox1"};
    ui::CheckBox CheckBox3{this, "CheckBox3"};
    ui::CheckBox CheckBox2{this, "CheckBox2"};
    ui::CheckBox CheckBox4{this, "CheckBox4"};
    ui::Edit Desc{this, "Desc"};
    ui::Edit Instrukcii{this, "Instrukcii"};
    ui::CheckBox N_Ml{this, "N_Ml"};
    ui::CheckBox N_4l{this, "N_4l"};
    ui::CheckBox P_Ml{this, "P_Ml"};
    ui::CheckBox P_4l{this, "P_4l"};
    ui::Edit N_Strana{this, "N_Strana"};
    ui::Edit P_Strana{this, "P_Strana"};
    ui::Memo Opisanie{this, "Opisanie"};
    ui::Edit Nom_BNB{this, "Nom_BNB"};
    ui::Button Printbtn{this, "Printbtn"};

    void PlateteNaDblClick();
    void BSMDblClick();
    void ValutaDblClick();
    void SumaExit();
    void PrintbtnClick();

    // The field values as the print takes them.
    CurrencyTransferOrder Order() const;

private:
    // A new caption label; RowLayout gives it its text and place.
    ui::Label& NewCaption();
    std::deque<ui::Label> captions_;
};

} // namespace bank
