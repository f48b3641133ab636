// The base window of the sales-type documents: the customer panel, the header (dates, deal
// type, currency and rate, payment way, price list, number), the lines in TempCDS shown in a
// read-only grid, the totals panel with the special discount scheme, the credit-limit check after
// each line, the eco-tax line and the override row of the totals. It never saves: each document
// window derives from it, replaces handlers by name and calls the base handler explicitly.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/GoodsLineHost.h"
#include "platform/core/Currency.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringList.h"

namespace documents {

class TFmCust_M : public ui::Form, public GoodsLineHost {
public:
    explicit TFmCust_M(ui::Component* owner, std::string name = "FmCust_M");
    ~TFmCust_M() override;

    // Customer panel.
    ui::Panel CustP{this, "CustP"};
    ui::Label Label1{this, "Label1", &CustP};
    ui::Edit edID{this, "edID", &CustP};
    ui::Edit edNm{this, "edNm", &CustP};
    ui::Edit edCity{this, "edCity", &CustP};
    ui::Edit edAddr{this, "edAddr", &CustP};
    ui::Edit edPhon{this, "edPhon", &CustP};
    ui::Edit edBank{this, "edBank", &CustP};
    ui::Edit edBankS{this, "edBankS", &CustP};
    ui::Label Label2{this, "Label2", &CustP};
    ui::Edit edMOL{this, "edMOL", &CustP};
    ui::Label Label3{this, "Label3", &CustP};
    ui::Edit edpolu{this, "edpolu", &CustP};
    ui::Edit edpoluPass{this, "edpoluPass", &CustP};
    ui::Edit edpoluAddr{this, "edpoluAddr", &CustP};
    ui::Label Label4{this, "Label4", &CustP};
    ui::Edit edPoluEGN{this, "edPoluEGN", &CustP};
    ui::Label Label5{this, "Label5", &CustP};
    ui::Edit edDanN{this, "edDanN", &CustP};
    ui::Label Label6{this, "Label6", &CustP};
    ui::Edit edBULStat{this, "edBULStat", &CustP};

    // Header.
    ui::Label Label7{this, "Label7"};
    ui::Edit ENDoc{this, "ENDoc"};
    ui::Label Label8{this, "Label8"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label9{this, "Label9"};
    ui::MaskEdit MaskEditd{this, "MaskEditd"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label10{this, "Label10"};
    ui::MaskEdit SrokPL{this, "SrokPL"};
    ui::SpeedButton BtnSrok{this, "BtnSrok"};
    ui::Label Label11{this, "Label11"};
    ui::Edit Sdel{this, "Sdel"};
    ui::Label SdelL{this, "SdelL"};
    ui::Label Label12{this, "Label12"};
    ui::Edit edValuta{this, "edValuta"};
    ui::Label ValutaL{this, "ValutaL"};
    ui::Label Label14{this, "Label14"};
    ui::Edit LVal{this, "LVal"};
    ui::Label Label15{this, "Label15"};
    ui::Edit NachPl{this, "NachPl"};
    ui::Label NachPlL{this, "NachPlL"};
    ui::Label Label16{this, "Label16"};
    ui::Edit edprice{this, "edprice"};
    ui::Label PriceL{this, "PriceL"};
    ui::Button DogovorSB{this, "DogovorSB"};
    ui::Label NDogovor{this, "NDogovor"};

    // Lines and buttons.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button btnnew{this, "btnnew"};
    ui::Button EdBtn{this, "EdBtn"};
    ui::Button delBtn{this, "delBtn"};
    ui::Button SearchBtn{this, "SearchBtn"};
    ui::Button btnStorno{this, "btnStorno"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button Button1{this, "Button1"};

    // Totals panel and the override row.
    ui::Panel Panel3{this, "Panel3"};
    ui::Label Label13{this, "Label13", &Panel3};
    ui::Memo Edit1{this, "Edit1", &Panel3};
    ui::Memo edit2{this, "edit2", &Panel3};
    ui::Memo Edit3{this, "Edit3", &Panel3};
    ui::Label SumKol{this, "SumKol", &Panel3};
    ui::Label RCnt{this, "RCnt", &Panel3};
    ui::Label DefRow{this, "DefRow", &Panel3};
    ui::Button RazlikaSB{this, "RazlikaSB", &Panel3};
    ui::Label Label29{this, "Label29", &Panel3};
    ui::Memo StojnEx{this, "StojnEx", &Panel3};
    ui::Memo DDSEx{this, "DDSEx", &Panel3};
    ui::Memo StojniDDSEx{this, "StojniDDSEx", &Panel3};
    ui::CheckBox NoAutoSum{this, "NoAutoSum", &Panel3};
    ui::Memo DanOsnova{this, "DanOsnova", &Panel3};

    // The discounts of the special scheme.
    ui::Panel ExtPanDiscount{this, "ExtPanDiscount"};
    ui::Label PayOts{this, "PayOts", &ExtPanDiscount};
    ui::Label RowOts{this, "RowOts", &ExtPanDiscount};
    ui::Label ValOts{this, "ValOts", &ExtPanDiscount};

    // The lines; null when the line structure could not be borrowed.
    std::unique_ptr<data::MemTable> TempCDS;
    // The display masks of the line fields (field name -> mask).
    std::vector<std::pair<std::string, std::string>> DisplayMasks;
    // The customer's card row of the last lookup.
    std::unique_ptr<data::MemTable> CustMemTB;

    // Totals and discounts (fixed-point amounts: the value times 10000).
    core::Currency Sum, DDS, SumDDS;
    core::Currency KrLimit, CustZadulj;
    bool KRLimitiFL = false;
    double PayDiscount = 0, RowDiscount = 0, ValDiscount = 0;
    double Discount = 0;
    bool DiscountFlg = false;
    bool StokDiscount = false;
    bool YOSKFlag = false;
    bool NoYOSKDiscountFL = false;
    double KorsaSumCheck = 0;
    double SumAkciz = 0, KolBrutto = 0, KolNetto = 0, SMKOL = 0;
    std::string nameDDS;
    bool RazlikaFlag = false;
    bool NoDDSCalc = false;

    // Other public state read and written by the document windows.
    std::string LoopString;
    ui::StringList SLErr;
    int NEkrDoc = 0;
    int Period = 0;
    int BonusDays = 0;
    int BrPaleti = 0;
    bool Fl_DDS = false;
    bool KreditnoIzv = false, DebitnoIzv = false;
    std::string KrIzv, KrIzv_Sar1, KrIzv_Sar2, KrIzv_Sklad, KrNed, KrGod, KrMes, KrCust, KRIzvData;
    std::string ContractNom;
    std::string FKSession;
    bool FlagSellAll = false;
    std::string SellAllSkl, SALLPrice;
    bool SACancel = false;
    bool FaktoringFL = false;
    bool AutoUpdateDocDates = false;
    bool MarjFL = false;
    std::unique_ptr<data::MemTable> KrIzvRows, KrIzvFakt_Nal;
    std::string KLSrokPL;
    std::string SelectedCustID, PodID;
    bool fl501 = false;
    bool UseCustPart = false;
    bool ForcePriceLst = false;
    bool StopFL = false;
    // The currency's own check has just refused and cleared it: the entry check that finds it
    // empty next only takes the focus back, without saying the same again.
    bool CurrencyRefused = false;
    int VidAkciz = 0; // excise per quantity (0) or on the value (1)
    bool IZVLFlag = false;
    bool HideSrednaCenaZaStoki = false;
    bool AddBonusDaysExp = false;
    std::string SearchStr;
    std::string DDSBank, DDSSM;
    bool VuskelFL = false;
    bool SilentMode = false;
    bool BranchHelp = false;
    std::string GSmetka, GAn1, GAn2, GAn3, GAn4, GAn5, GVari;
    // The cash side of a cash-paid sale: its account and levels, and the scheme chosen.
    std::string GSmetka_501, GAn1_501, GAn2_501, GAn3_501, GAn4_501, GAn5_501, GVari_501;
    std::string Dost_bank, Dost_bankA, Dost_Mol;
    std::string SndCountry, IntrSdelka, IntrStatPrc, IntrUslDost, IntrRegion, IntrTrans, IntrNacTr;

    // Raises SilentMode for its lifetime and puts back the earlier value, on every road out.
    class SilentScope {
    public:
        explicit SilentScope(TFmCust_M& form) : form_(form), old_(form.SilentMode) {
            form_.SilentMode = true;
        }
        ~SilentScope() { form_.SilentMode = old_; }
        SilentScope(const SilentScope&) = delete;
        SilentScope& operator=(const SilentScope&) = delete;

    private:
        TFmCust_M& form_;
        bool old_;
    };

    // Methods the document windows call.
    void ShowMessage788(const std::string& S);
    // A check message: shown, or collected sorted and once each in silent mode.
    void ReportOrCollect(const std::string& S);
    // The first customer field the entry-order check finds empty, in its order (code, name,
    // town, address, the VAT number when asked, BULSTAT, MOL, receiver, receiver's ID card),
    // with its message; Plain for the fields whose message is a plain message box. Null when
    // the customer is complete.
    struct MissingCustomerField {
        ui::Edit* Field = nullptr;
        const char* Text = "";
        bool Plain = false;
    };
    MissingCustomerField FirstMissingCustomerField(bool withVatNumber);
    // A pick list's choice goes into the field and through its exit; without one only the
    // field's name is cleared, when given.
    static void TakeChoice(const std::string& choice, ui::Edit& field, ui::Label* name,
                           const std::function<void()>& exit);
    // The code typed in field looked up in the firm's catalogue table, its name (Text in the
    // language) shown. An empty field clears the name; an unknown code is said, the field and
    // its name emptied and the field focused. True when the code was found.
    static bool TakeCatalogueCode(ui::Edit& field, ui::Label& name, const char* table,
                                  const char* unknownText,
                                  const std::function<void(const std::string&)>& say,
                                  const std::function<void(ui::Control&)>& focus);
    // The deal type's row of Sdelki_fakt ("DDS", "Valuta") taken: the VAT flag and the deal's
    // name; a deal abroad that allows a currency frees it, otherwise an accounting date before
    // 2007 puts the local currency and locks it.
    void TakeDealRow(const std::string& deal, const std::string& row);
    void ForProt(ui::Component* Sender = nullptr);
    virtual void btnnewClick();
    void CalcSum(bool YoskFl);
    void AddEkotaxa(data::DataSet& TB);
    void GetRazliki();

    // Handlers; a document window replaces one by name and calls the base's.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(ui::CloseAction& action);
    virtual void FormKeyPress(char32_t& key);
    virtual void edIDExit(ui::Component* Sender = nullptr);
    virtual void edIDDblClick();
    virtual void edIDKeyUp(int& key);
    virtual void SchDateExit();
    virtual void SchDateKeyPress(ui::Component& Sender, char32_t& key);
    virtual void MaskEditdExit();
    virtual void SrokPLExit();
    virtual void SpeedButton1Click();
    virtual void SpeedButton2Click();
    virtual void BtnSrokClick();
    virtual void SdelExit();
    virtual void SdelDblClick();
    virtual void SdelKeyUp(int& key);
    virtual void edValutaExit();
    virtual void edValutaDblClick();
    virtual void edValutaKeyUp(int& key);
    virtual void LValExit();
    virtual void NachPlExit();
    virtual void NachPlDblClick();
    virtual void NachPlKeyUp(ui::Component& Sender, int& key);
    virtual void edpriceExit();
    virtual void edpriceDblClick();
    virtual void edpriceKeyUp(int& key);
    virtual void ENDocKeyPress(char32_t& key);
    virtual void Button1Click();
    virtual void delBtnClick();
    virtual void SearchBtnClick();
    virtual void DBGrid1KeyUp(int& key);
    virtual void TempCDSAfterScroll();
    virtual void TempCDSBeforeDelete();
    virtual void TempCDSAfterEdit();
    virtual void TempCDSAfterPost();
    virtual void Edit1Exit();
    virtual void edit2Exit();
    virtual void Edit3Exit();
    virtual void RazlikaSBClick();
    virtual void exexit(ui::Component& Sender);
    virtual void DDSExExit();
    virtual void NoAutoSumClick();
    virtual void StojnExDblClick();
    virtual void DogovorSBClick();

    // The number of lines (0 without a line dataset).
    // The goods line dialog's view of the window.
    void GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const override {
        on = DiscountFlg;
        value = Discount;
        byGoodsGroups = StokDiscount;
    }
    data::DataSet* GoodsLineCreditRows() override {
        return KreditnoIzv ? KrIzvFakt_Nal.get() : nullptr;
    }
    int GoodsLineExciseKind() const override { return VidAkciz; }
    void SetGoodsLineStop(bool stop) override { StopFL = stop; }
    void SetGoodsLineDiscountFlag(bool on) override { DiscountFlg = on; }
    void SubtractGoodsLineTotals(core::Currency sum, core::Currency vat,
                                 core::Currency total) override {
        Sum -= sum;
        DDS -= vat;
        SumDDS -= total;
    }
    void EditCurrentGoodsLine() override {
        if (EdBtn.OnClick)
            EdBtn.OnClick(EdBtn);
    }
    int LineCount() const;
    void FollowLinesInNameDDS(int lines);
    // Lines, or a header value the user changed, that no save has taken yet.
    bool HasUnsavedChanges() const;
    // Closes the window once its document is stored: nothing is asked.
    void CloseAfterSave();
    // Asked before unsaved changes are dropped (Esc, "Изход", the window's or the program's
    // close): true lets them go.
    virtual bool ConfirmDrop();

protected:
    bool Full = false;
    bool Auto = false;
    bool FixingDDS = false;

    // The amount mask of the document's currency.
    std::string CurrencyMask() const;
    // Clears the edits of the customer panel given and focuses edID.
    void ClearCustomerFields(const std::vector<ui::Edit*>& fields);
    // The date of a date edit; nothing when it is empty or not a date.
    static bool DateOf(const ui::MaskEdit& edit, double& date);
    static bool DateEmpty(const ui::MaskEdit& edit);
    // F10 on a field opens its pick list: true for F10, the key then taken.
    static bool TakeF10(int& key);
    // The eco-tax rate of an article (its kind in Mat, the rate in MEKOPAK).
    double EkotaxaRate(const std::string& article);

private:
    void BuildControls();
    void BorrowLines();
    bool lineEventsOff_ = false;
    bool saved_ = false;
    // Set while an exit handler runs that moves the focus on: the move fires the same exit
    // again, which must not run twice.
    bool inCustomerExit_ = false;
    bool inDateExit_ = false;
};

} // namespace documents
