// The advance report window: how an accountable person accounts for an advance, in leva (7079)
// or in a foreign currency (7078). The header, the person, the advance, the credit path and its
// balances, the rows and the save are one design; the currency is an option of it that adds the
// advance currency, the balances in the currency with their rates, and rows that are expense
// documents converted into the advance currency.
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

enum class AdvanceCurrency { Leva, Foreign };

class AdvanceReportWindow : public ui::Form {
    // First, so that the controls below can take their names from it.
    const AdvanceCurrency currency_;

public:
    AdvanceReportWindow(ui::Component* owner, AdvanceCurrency currency);
    ~AdvanceReportWindow() override;

    bool InCurrency() const { return currency_ == AdvanceCurrency::Foreign; }

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"}; // the accounting date
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NumDoc{this, InCurrency() ? "NumDoc" : "Edit2"}; // the report number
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
    // The advance reported: shown in leva only where the analytics mode asks for its number.
    ui::Panel AvansPanel{this, "AvansPanel"};
    ui::Label Label8{this, "Label8", &AvansPanel};
    ui::Edit AvansN{this, "AvansN", &AvansPanel};
    ui::Label Label9{this, "Label9", &AvansPanel};
    ui::MaskEdit MaskEdit3{this, "MaskEdit3", &AvansPanel};
    ui::Label Label19{this, "Label19"};
    ui::Edit VidValE{this, "VidValE"}; // the advance currency (currency only)
    ui::Label Label10{this, "Label10"};
    ui::Edit OstatE{this, "OstatE"}; // the amount reported now
    ui::Label Label11{this, "Label11"};
    ui::Label KTLabel{this, "KTLabel"};
    ui::Label Label12{this, "Label12"}; // "направление" (leva only)
    // The balances: the advances, the part reported and the remainder; in the currency the
    // quantities first, with the currency's name, then the leva values and their rates.
    ui::Label Label13{this, "Label13"};
    ui::Label KolAvans{this, "KolAvans"};
    ui::Label ImeValuta{this, "ImeValuta"};
    ui::Label SumAvans{this, "SumAvans"};
    ui::Label KursAvans{this, "KursAvans"};
    ui::Label Label14{this, "Label14"};
    ui::Label KolMoment{this, "KolMoment"};
    ui::Label ImeValuta2{this, "ImeValuta2"};
    ui::Label SumMoment{this, "SumMoment"};
    ui::Label KursMoment{this, "KursMoment"};
    ui::Label Label15{this, "Label15"};
    ui::Label OstatL{this, "OstatL"};
    ui::Label ImeValuta3{this, "ImeValuta3"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label16{this, "Label16"};
    ui::Edit TotalKol{this, "TotalKol"};                                // leva only
    ui::Edit TotalSum{this, InCurrency() ? "TotalAmount" : "TotalSum"}; // the rows' total
    ui::Button BitBtn3{this, "BitBtn3"};                                // "Въвеждане"
    ui::Button BitBtn4{this, "BitBtn4"};                                // "Изтриване"
    ui::Button BitBtn1{this, "BitBtn1"};                                // "Запис"
    ui::Button SpeedButton4{this, "SpeedButton4"};                      // "Сторно"
    ui::Button SpeedButton3{this, "SpeedButton3"};                      // "Изход"

    // The advance account and its analytics 1 to 5.
    std::string SmetkaAvans;
    std::array<std::string, 5> VanKT;
    // Leva: several advance accounts to choose from, the analytics mode, and whether the path
    // is settled (modes 2 and several accounts settle it in the account dialog).
    bool MnogoSmetki = false;
    int VidNastr = 0;
    bool SmetkaReady = false;
    // The person's, the advance number's and the currency's text when their field was entered:
    // leaving a field unchanged reads nothing again.
    struct EnteredText {
        std::string Text;
        bool Changed = false;
    };
    EnteredText MMol, AAvans, VVal;
    // Set when the window closed itself at creation for want of its setting.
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
    // The document type, its register and its numbering counter.
    int Ned() const;
    const char* Register() const;
    // The mask of the reported amount and of the rows' total.
    std::string TotalMask() const;
    void CreateRows();
    void ShowTotal();
    void AddLevaRow();
    void AddCurrencyRow();
    void AppendLevaRecords(data::MemTable& records, const std::string& number, double reported);
    void AppendCurrencyRecords(data::MemTable& records, const std::string& number, double reported);
    // A field's new value taken: its text kept as entered, the path and balances shown again.
    void Taken(EnteredText& entered, const ui::Edit& field);
    // Analytic i of the advance path, cut to its stored length.
    void SetAnalytic(std::size_t i, const std::string& value);
    // The analytic that holds the person (the currency the other of the first two).
    std::size_t PersonLevel() const;
    bool Refuse(const std::string& text, ui::MsgDlgType type, ui::Control& focus);
    std::unique_ptr<data::MemTable> table1_;
};

} // namespace cash
