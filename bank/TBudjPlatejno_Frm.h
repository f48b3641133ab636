// The payment order to or from the state budget: filled in from the budget catalogues, the
// firm's data and named templates, and printed on the bank's two-part form; only templates are
// stored.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace bank {

struct BudgetOrder;

class TBudjPlatejno_Frm : public ui::Form {
public:
    explicit TBudjPlatejno_Frm(ui::Component* owner);

    ui::Label Title{this, "Title"};
    ui::Edit DoBanka{this, "DoBanka"};
    ui::Edit DoKlon{this, "DoKlon"};
    ui::Edit Adres{this, "Adres"};
    ui::MaskEdit Data{this, "Data"};
    ui::Edit PlateteNa{this, "PlateteNa"};
    ui::Edit SmPol{this, "SmPol"};
    ui::Edit KodBankaPol{this, "KodBankaPol"};
    ui::Edit ImeBankaPol{this, "ImeBankaPol"};
    ui::Edit Paragraf{this, "Paragraf"};
    ui::Edit Valuta{this, "Valuta"};
    ui::Edit Suma{this, "Suma"};
    ui::Edit Slovom{this, "Slovom"};
    ui::Edit Osnovanie{this, "Osnovanie"};
    ui::Edit Desc{this, "Desc"};
    ui::ComboBox VidDok{this, "VidDok"};
    ui::Edit DocNum{this, "DocNum"};
    ui::MaskEdit DocData{this, "DocData"};
    ui::MaskEdit PerOt{this, "PerOt"};
    ui::MaskEdit PerDo{this, "PerDo"};
    ui::Edit ZadLice{this, "ZadLice"};
    ui::Edit Bulstat{this, "Bulstat"};
    ui::Edit EGN{this, "EGN"};
    ui::Edit LN4{this, "LN4"};
    ui::Edit Nar{this, "Nar"};
    ui::Edit PlSis{this, "PlSis"};
    ui::Edit Taksi{this, "Taksi"};
    ui::MaskEdit DIzpal{this, "DIzpal"};
    ui::Edit VidPl{this, "VidPl"};
    ui::Edit BSM{this, "BSM"};
    ui::Edit Bkod{this, "Bkod"};
    ui::Edit Schet{this, "Schet"};
    ui::Edit Kasier{this, "Kasier"};
    ui::CheckBox NoColor{this, "NoColor"};
    ui::Button Printbtn{this, "Printbtn"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // The account kind of the budget organisation last chosen; "0" before any.
    std::string Wid_Ska = "0";

    void FormShow();
    void DoBankaDblClick();
    void KodBankaPolDblClick();
    void PlateteNaDblClick();
    void ParagrafDblClick();
    void ValutaDblClick();
    void PerOtDblClick();
    void BSMDblClick();
    void DataKeyPress(ui::MaskEdit& field, char32_t& key);
    void DIzpalKeyPress(char32_t& key);
    void BulstatKeyPress(ui::Edit& field, char32_t& key);
    void EGNKeyPress(char32_t& key);
    void SumaExit();
    void BitBtn1Click();
    void BitBtn2Click();
    void PrintbtnClick();

    // The 24 values a template keeps, in their stored order, and back.
    std::vector<std::string> TemplateValues() const;
    void SetTemplateValues(const std::vector<std::string>& values);
    // The field values as the print takes them.
    BudgetOrder Order() const;

private:
    ui::Label& Caption(const char* text, int x, int y, int w, int h = 16);
    std::vector<ui::Control*> TemplateFields();
    std::deque<ui::Label> captions_;
};

} // namespace bank
