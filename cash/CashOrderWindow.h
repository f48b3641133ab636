// The cash order window: receipt or payment, in leva (TPKO1Form 7073, TRKO1Form 7077) or in a
// currency (TPKOValForm 7072, TRKOValForm 7076). The cashier, the header with its staged checks,
// the person, the rows and their total, the numbering and the save through the server are one
// design; the currency and the direction are its options. In leva the order carries its typed
// total, a direction and the cash account chosen by the cash settings; in a currency the cash
// mode gives the cash account and each row its currency.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "cash/CurrencyOrderRecords.h"
#include "cash/LevaOrderRecords.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ui {
class RowLayout;
}

namespace cash {

enum class OrderCurrency { Leva, Foreign };

class CashOrderWindow : public ui::Form {
public:
    ~CashOrderWindow() override;

    bool Payment() const { return payment_; }
    bool InCurrency() const { return currency_ == OrderCurrency::Foreign; }

    // The direction's colour strip (leva: blue receipts, red payments).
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
    ui::Edit EOSum{this, "EOSum"}; // the typed total (leva)
    ui::Label Label11{this, "Label11"};
    ui::Edit NaprE{this, "NaprE"}; // the direction (leva; in a currency the payment's)
    ui::Label NaprL{this, "NaprL"};
    // Leva: the cash account, chosen again by the button.
    ui::SpeedButton CashBtn{this, "CashBtn"}; // "Направление Д-т:" / "Направление К-т:"
    ui::Label LNaprCash{this, "LNaprCash"};
    // Currency: the debit and the credit side.
    ui::Label DtCaption{this, "DtCaption"};
    ui::Label DtL{this, "DtL"};
    ui::Label KtCaption{this, "KtCaption"};
    ui::Label KtL{this, "KtL"};
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Button BtnAdd{this, "BtnAdd"};
    ui::Button BtnDel{this, "BtnDel"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};
    ui::Button btnStorno{this, "btnStorno"};
    ui::Button IzvlBtn{this, "IzvlBtn"}; // leva
    ui::Label Label12{this, "Label12"};
    ui::Label LSuma{this, "LSuma"};
    ui::Label LPolu{this, "LPolu"};

    // The feature that opened the window.
    int menu1 = 0, menu2 = 0, menu3 = 0;
    // The cashier's code and the text shown beside it.
    std::string Kasier, Kasier_Id;

    // Leva: the analytic values last typed in the account dialog, the chosen direction, the
    // cash settings (1/707/7073) and the cash account's levels.
    std::array<std::string, 5> TTTAn;
    std::string Na_Sm, Na_Vari, Na_MSm, NA_MS2;
    int Kasa_Opt = -1;
    std::string KasaTxt, KasaVari, KasaMSmetka, KasaSm;
    std::array<std::string, 5> AN;
    bool MnogoSmetki = false, SaveSmetka = false;

    // Currency: the cash mode (1/707/7072/0), its row of PKOValNpr502 and the sides of a
    // payment's direction.
    int ValKasaOpt = 1;
    std::string GSmetka_Dt, GVari_Dt, MSmetkaDt;
    std::string MSmetkaKt, AVSmetka, AVari;

    // Leva: the cash settings; false after the message when one is missing (the window is to
    // close).
    bool LoadKasaSettings();
    // Currency: the cash mode, its account and the cashier by mode; false after the message
    // when the rows' structure cannot be read (the window is to close).
    bool LoadValKasaSettings();
    void ReadValKasaAccount();
    // Leva: shows the cash account in its label while the label is empty.
    void ViewKasaNapr();
    // Leva: the cash side of every row, the posting scheme of the option over the cash account.
    std::string KasaAccountPath();
    // Leva: the typed total less the rows' total.
    double RemainingSum() const;
    // Currency: the cash account in its label, with the markers of the currency and cashier.
    virtual void ShowCashAccountLabel();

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
    virtual void NaprEDblClick();
    virtual void NaprEExit();
    void BtnAddEnter();
    void EOSumExit();
    // Leva: the rows by the direction's dialogs; the currency orders add their own.
    virtual void BtnAddClick();
    void BtnDelClick();
    virtual void OkBtnClick();
    void QuitBtnClick();
    void btnStornoClick();
    void IzvlBtnClick();
    void CashBtnClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    // The totals after a row is posted or deleted, or the total typed.
    void RedsAfterPost();

    // The rows: in leva Text, Sum, PoDocWid, PoDocNum, SmDt, SmKt, SmM, Vari, Kol, DocTxt,
    // MS2; in a currency APKOReds (receipts) or ARKOValR (payments).
    data::MemTable* Reds() const { return reds_.get(); }
    // Appends a row of the grid and recomputes the totals.
    void AppendRow(const LevaOrderLine& line);
    void AppendRow(const CurrencyOrderLine& line);
    // The order as it would be sent.
    LevaOrderEntry LevaEntry() const;
    CurrencyOrderEntry CurrencyEntry() const;
    // Leva: fills the header and the rows from a stored order's records (No, TipRec, SUD) as
    // the extraction loads it; false when they hold no head of this window's kind.
    bool LoadStoredOrder(data::DataSet& records);

protected:
    CashOrderWindow(ui::Component* owner, OrderCurrency currency, bool payment);

    // Places the controls by rows, with the kind's own block (a group box or panel laid out by
    // its own rows) after the direction; the kinds that add controls place them again.
    void PlaceControls(ui::Control* block = nullptr);
    // The rows of the window and the first row after the buttons, for the kinds that add their
    // own controls.
    ui::RowLayout& Layout() { return *layout_; }
    int NextRow() const { return nextRow_; }
    // The window as large as its rows.
    void FitToLayout();
    // The number check of a typed number; false after the message.
    bool NumberFree(const std::string& masiv, int year);
    // The save of the filled order; true when stored.
    bool Zapis(bool alt);
    // The order's register and its counter for the next number.
    virtual std::string Masiv() const;
    virtual std::string Counter() const;
    // The alternative numbering series is chosen (leva receipt only).
    virtual bool AltSeriesChosen() const { return false; }
    virtual void FillPaymentHead(LevaOrderEntry&) const {}
    // The payment head's own values of a stored order.
    virtual void ShowStoredPaymentHead(const LevaOrderEntry&) {}
    virtual bool Posted() const { return true; }
    // The currency payment's direction and expense side.
    virtual void FillPaymentEntry(CurrencyOrderEntry&) const {}
    void Warn(const std::string& text);
    void WarnAt(const std::string& text, ui::Control& focus);
    std::string BranchText() const;
    // The label that shows the currency cash account.
    ui::Label& CashLabel() { return payment_ ? KtL : DtL; }

    const OrderCurrency currency_;
    const bool payment_;
    std::unique_ptr<data::MemTable> reds_;

private:
    void BuildControls();
    void BindEvents();
    // Whether the typed number is taken; nullopt after the message when it cannot be read.
    std::optional<bool> NumberTaken(const std::string& masiv, int year);
    std::string TakenNumberText() const;
    // The three dialog families of the leva rows.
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

    std::unique_ptr<ui::RowLayout> layout_;
    int nextRow_ = 0;
};

} // namespace cash
