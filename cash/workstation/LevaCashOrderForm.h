// The one design of the cash order windows in leva, receipt (TPKO1Form, 7073) and payment
// (TRKO1Form, 7077): the cash settings, the cash account, the header with its staged checks,
// the rows by direction, the totals, the numbering and the save through the server.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "cash/workstation/LevaOrderRecords.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace cash {

class LevaCashOrderForm : public ui::Form {
public:
    ~LevaCashOrderForm() override;

    bool Payment() const { return payment_; }

    ui::Panel TopPanel{this, "TopPanel"};
    // The cashier first: the focus starts there where the user enters one.
    ui::Label Label4{this, "Label4"};
    ui::Edit MOLE{this, "MOLE"};
    ui::Label MOLL{this, "MOLL"};
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit SchDataE{this, "SchDataE"};
    ui::SpeedButton SchDataSB{this, "SchDataSB"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Num_Doc{this, "Num_Doc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DateDoc{this, "DateDoc"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label5{this, "Label5"};
    ui::Edit NIzpE{this, "NIzpE"};
    ui::Edit IzpE{this, "IzpE"};
    ui::Label Label6{this, "Label6"};
    ui::Edit AddrE{this, "AddrE"};
    ui::Label Label7{this, "Label7"};
    ui::Edit PasspE{this, "PasspE"};
    ui::Label Label8{this, "Label8"};
    ui::Edit EGNE{this, "EGNE"};
    ui::Label Label9{this, "Label9"};
    ui::Edit TextE{this, "TextE"};
    ui::Label Label10{this, "Label10"};
    ui::Edit EOSum{this, "EOSum"};
    ui::Label Label11{this, "Label11"};
    ui::Edit NaprE{this, "NaprE"};
    ui::Label NaprL{this, "NaprL"};
    ui::SpeedButton CashBtn{this, "CashBtn"}; // "Направление Д-т:" / "Направление К-т:"
    ui::Label LNaprCash{this, "LNaprCash"}; // LNaprDt (receipt) / LNaprKt (payment)
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Button BtnAdd{this, "BtnAdd"};
    ui::Button BtnDel{this, "BtnDel"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};
    ui::Button btnStorno{this, "btnStorno"};
    ui::Button IzvlBtn{this, "IzvlBtn"};
    ui::Label Label12{this, "Label12"};
    ui::Label LSuma{this, "LSuma"};
    ui::Label LPolu{this, "LPolu"};

    // The feature that opened the window.
    int menu1 = 0, menu2 = 0, menu3 = 0;
    // The cashier's code and the text shown beside it.
    std::string Kasier, kasier_id;
    // The analytic values last typed in the account dialog.
    std::array<std::string, 5> TTTAn;

    // The cash settings (1/707/7073); false after the message when one is missing: the window
    // is to close.
    bool LoadKasaSettings();
    // Shows the cash account in its label while the label is empty.
    void ViewKasaNapr();
    // The cash side of every row: the posting scheme of the option over the cash account.
    std::string KasaAccountPath();
    // The typed total less the rows' total.
    double RemainingSum() const;

    // The staged checks on entering a control of the Tag; false when one refused.
    bool ControlFields(int tag);
    void SchDataEExit();
    void DateDocExit();
    void DateKeyPress(ui::Component& sender, char32_t& key);
    void Num_DocExit();
    void Num_DocKeyPress(ui::Component& sender, char32_t& key);
    void NIzpEDblClick();
    void NIzpEExit();
    void MOLEDblClick();
    void MOLEExit();
    void NaprEDblClick();
    void NaprEExit();
    void BtnAddEnter();
    void EOSumExit();
    void BtnAddClick();
    void BtnDelClick();
    virtual void OkBtnClick();
    virtual void QuitBtnClick();
    void btnStornoClick();
    void IzvlBtnClick();
    void CashBtnClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    // The totals after a row is posted or deleted, or the total left.
    void RedsAfterPost();

    // The rows (Text, Sum, PoDocWid, PoDocNum, SmDt, SmKt, SmM, Vari, Kol, DocTxt, MS2).
    data::MemTable* Reds() const { return reds_.get(); }
    // Appends a row of the grid and recomputes the totals.
    void AppendRow(const LevaOrderLine& line);
    // The order as it would be sent.
    LevaOrderEntry Entry() const;
    // Fills the header and the rows from a stored order's records (No, TipRec, SUD) as the
    // extraction loads it; false when they hold no head of this window's kind.
    bool LoadStoredOrder(data::DataSet& records);

    // The chosen direction.
    std::string Na_Sm, Na_Vari, Na_MSm, NA_MS2;
    int Kasa_Opt = -1;
    std::string KasaTxt, KasaVari, KasaMSmetka, KasaSm;
    std::array<std::string, 5> AN;
    bool MnogoSmetki = false, SaveSmetka = false;

protected:
    LevaCashOrderForm(ui::Component* owner, bool payment);

    // The number check of a typed number; false after the message.
    bool NumberFree(const std::string& masiv, int year);
    // The save of the filled order; true when stored.
    bool Zapis(bool alt);
    // The order's register and its counter for the next number.
    virtual std::string Masiv() const = 0;
    virtual std::string Counter() const = 0;
    // The alternative numbering series is chosen (receipt only).
    virtual bool AltSeriesChosen() const { return false; }
    virtual void FillPaymentHead(LevaOrderEntry&) const {}
    // The payment head's own values of a stored order.
    virtual void ShowStoredPaymentHead(const LevaOrderEntry&) {}
    virtual bool Posted() const { return true; }
    void Warn(const std::string& text);
    void WarnAt(const std::string& text, ui::Control& focus);

    bool payment_;

private:
    void BuildControls();
    void BindEvents();
    // The three dialog families of the rows.
    void AddBasisRows();
    void AddAdvanceRow();
    void AddKomandRow(bool fixedDepartment);
    // The invoices paid by a direction of variant "108", one dialog per invoice until "Изход".
    void AddInvoiceRows();
    void AddInvoiceRowsOld();
    // A paid invoice's row: the order total follows the rows when it started empty, and an
    // order without a person takes the invoice's.
    void AppendInvoiceRow(LevaOrderLine line, bool totalFromRows, double& paid,
                          const std::string& name, const std::string& egn, const std::string& addr,
                          const std::string& pass, const std::string& polu);
    std::string RegistryName() const { return payment_ ? "SmetkaRKO" : "SmetkaPKO"; }

    std::unique_ptr<data::MemTable> reds_;
};

} // namespace cash
