// The goods line of a delivery ("Стоки и материали"): warehouse, article (a batch of an article
// written as its code, a "." and the batch), the stock on the article's account, the list
// price, quantity in one or two units, amount, VAT and total, Intrastat codes, a new batch of
// the article, and the line's account path. The delivery protocol and the consignment delivery
// open it; deliveries weighed on a scale enter first and second weight and a deduction.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

// What the delivery protocol passes for one goods line.
struct DeliveryLineRequest {
    std::string Currency; // the document currency
    bool Vat = true;      // the document carries VAT
    int Sign = 97132;     // the line kind
    core::DateTime Date;  // the accounting date
    data::DataSet* Lines = nullptr;
    double Rate = 1;    // the currency rate
    int Kind = 200;     // 200 materials, 205 goods, 9751/9752 consignment
    bool Append = true; // false: the current row is corrected
    std::string Warehouse;
    bool ShowIntrastat = false;
    std::string SendCountry, OriginCountry, StatProcedure;
    std::string PriceList;
    std::string AllowedWarehouses; // comma separated; empty: all
    bool RecalcKoef = false;       // the coefficient of the groups below follows the quantities
    std::string RecalcGroups;      // comma separated article groups
    // A correction may be closed without confirming it.
    bool MayLeaveCorrection = false;
};

// What the consignment delivery passes.
struct ConsignmentDeliveryRequest {
    std::string Currency;
    bool Vat = true;
    int Sign = 9751;
    core::DateTime Date;
    data::DataSet* Lines = nullptr;
    double Rate = 1;
    int Kind = 9751;
    bool Append = true;
    std::string DocumentNumber;
    std::string SecondCurrency;
    // Set by the consignment delivery form: its customer code is the line's warehouse, which
    // cannot be changed.
    std::optional<std::string> CallerCustomer;
};

// The scale's serial port: opened with the handler of received characters (called on the main
// thread); the returned handle keeps the port open until it is released. Null when the port
// was not opened. By default the port of the user's settings (device::ScaleDevicePath).
using ScalePortOpener =
    std::function<std::shared_ptr<void>(std::function<void(const std::string& received)>)>;
ScalePortOpener& DeliveryScalePort();

// The first free code of a new batch of base: base, the separator, the year's last digit (two
// with twoDigitYear), "MMdd" and a counter "0".."9" (or "000".."999" with longCounter). Empty
// when every candidate is taken.
std::optional<std::string> FreeBatchCode(const std::string& base, const std::string& separator,
                                         core::DateTime day, bool longCounter, bool twoDigitYear,
                                         const std::function<bool(const std::string&)>& taken);

class TFmStoki_Dost : public ui::Form {
public:
    explicit TFmStoki_Dost(ui::Component* owner);
    ~TFmStoki_Dost() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit edSkld{this, "edSkld"};
    ui::Label lSkld{this, "lSkld"};
    ui::Label Label2{this, "Label2"};
    ui::Edit edMat{this, "edMat"};
    ui::Label lmat{this, "lmat"};
    ui::Button NewPartBtn{this, "NewPartBtn"};
    ui::Label Label12{this, "Label12"};
    ui::Edit EdPart{this, "EdPart"};
    ui::Label Label15{this, "Label15"};
    ui::Edit DostPart{this, "DostPart"};
    ui::Label Label5{this, "Label5"};
    ui::Edit edKol{this, "edKol"};
    ui::Label LMrka{this, "LMrka"};
    ui::Label Label13{this, "Label13"};
    ui::Edit edKol2{this, "edKol2"};
    ui::Label LMrka2{this, "LMrka2"};
    ui::Label Label6{this, "Label6"};
    ui::Edit EdCenaEd{this, "EdCenaEd"};
    ui::Label Label7{this, "Label7"};
    ui::Edit SumL{this, "SumL"};
    ui::Label Label8{this, "Label8"};
    ui::Label DDSL{this, "DDSL"};
    ui::Label Vval1{this, "Vval1"};
    ui::Label Label9{this, "Label9"};
    ui::Label SumDDsL{this, "SumDDsL"};
    ui::Label Vval2{this, "Vval2"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label LKol{this, "LKol", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Label LSum{this, "LSum", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1};
    ui::Label Lcena{this, "Lcena", &Panel1};
    ui::Panel IntrPan{this, "IntrPan"};
    ui::Label MitLb{this, "MitLb", &IntrPan};
    ui::Edit MitCode{this, "MitCode", &IntrPan};
    ui::Label SndLb{this, "SndLb", &IntrPan};
    ui::Edit SndCntr{this, "SndCntr", &IntrPan};
    ui::Label SndCap{this, "SndCap", &IntrPan};
    ui::Label MadeLb{this, "MadeLb", &IntrPan};
    ui::Edit MadeInCntr{this, "MadeInCntr", &IntrPan};
    ui::Label MadeCap{this, "MadeCap", &IntrPan};
    ui::Label StatLb{this, "StatLb", &IntrPan};
    ui::Edit StatPrc{this, "StatPrc", &IntrPan};
    ui::Label StatCap{this, "StatCap", &IntrPan};
    ui::Label Kol2Lb{this, "Kol2Lb", &IntrPan};
    ui::Edit Kol2{this, "Kol2", &IntrPan};
    ui::Label StatStLb{this, "StatStLb", &IntrPan};
    ui::Edit StatSt{this, "StatSt", &IntrPan};
    ui::Label StatStCur{this, "StatStCur", &IntrPan};
    ui::Label DscrLb{this, "DscrLb"};
    ui::Edit Dscr{this, "Dscr"};
    ui::GroupBox KantarPan{this, "KantarPan"};
    ui::Edit Kantar_Kol1{this, "Kantar_Kol1", &KantarPan};
    ui::Label Kg1{this, "Kg1", &KantarPan};
    ui::Edit Kantar_Kol2{this, "Kantar_Kol2", &KantarPan};
    ui::Label Kg2{this, "Kg2", &KantarPan};
    ui::Label DiffLb{this, "DiffLb", &KantarPan};
    ui::Edit DiffKol{this, "DiffKol", &KantarPan};
    ui::Label Kg3{this, "Kg3", &KantarPan};
    ui::Panel Otbiv_pan{this, "Otbiv_pan"};
    ui::Label OtbivPrcLb{this, "OtbivPrcLb", &Otbiv_pan};
    ui::Edit OtbivPrc{this, "OtbivPrc", &Otbiv_pan};
    ui::Label OtbivKolLb{this, "OtbivKolLb", &Otbiv_pan};
    ui::Edit OtbivKol{this, "OtbivKol", &Otbiv_pan};
    ui::Label KolNettoLb{this, "KolNettoLb", &Otbiv_pan};
    ui::Edit KolNetto{this, "KolNetto", &Otbiv_pan};
    ui::Label Izmereno{this, "Izmereno", &Otbiv_pan};
    ui::Button Button1{this, "Button1", &Otbiv_pan};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The form's state (the names of the window's fields).
    bool SilentFL = false;
    int WWW = 200;
    bool Fl_New = true;
    bool HasSeccondMr = false;
    double SchC = 0;
    double TegloNaEdinica = 0;
    double Koef = 0;
    core::DateTime sdate;
    double rPrDDS = 0;
    std::string WidValuta;
    std::string SKLFilt;
    std::string MatGr, MatSubGr;
    std::string StartTime;
    double VKurs = 1;
    double SML = 0;
    bool FlDDS = true;
    std::string rSmetka, rMSmetka, rAn1, rAn2, rAn3, rAn4, rAn5, rVar;
    std::string CSMt;
    std::string PriceLst;
    std::string MatMr1, MatMr2;
    std::string OLDP;
    std::string RecalcGRFilt;
    bool HLPFL = false;
    bool NewP = false;
    bool RecalcMrKoef = false;
    bool NewKoefFL = false;
    bool WeighingMode = false;
    // The line dataset (the second cursor reads it through a copy).
    data::DataSet* Lines = nullptr;
    // The consignment delivery's customer fixed as the warehouse.
    std::optional<std::string> CallerCustomer;

    void FormShow();
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void edSkldExit();
    void edSkldDblClick();
    void edMatExit();
    void edMatDblClick();
    void edMatKeyPress(char32_t& key);
    void edKolExit();
    void edKol2Exit();
    void EdCenaEdExit();
    void SumLExit();
    void CtrlsFl(ui::Control& entered);
    void CountryExit(ui::Edit& field);
    // The Intrastat code's name shown; false (with the message, the focus kept) for a country
    // that is not in the catalogue.
    bool IntrastatValid(ui::Edit& field);
    void IntrastatDblClick(ui::Edit& field);
    void IntrastatKeyUp(ui::Edit& field, int& key);
    void StatStKeyPress(char32_t& key);
    void MitCodeKeyDown(int& key);
    void NewPartBtnClick();
    void Kantar_Kol1Exit(ui::Edit& field);
    void DiffKolExit();
    void OtbivPrcExit();
    void ComPortRxChar(const std::string& received);
    void Button1Click();
    void OkBtnClick();
    // Whether the line may be written; otherwise the message is shown and the focus is on the
    // field.
    bool LineReady();
    // The account path of the line from rSmetka, the warehouse and the article.
    void ResolveDeliveryPosting();
    void ShowStockInfo(double quantity, double value, double averagePrice);

    // The article's card row (null when none is found) and its unit names.
    data::MemTable* Article() const { return mat_.get(); }
    std::string UnitName1() const { return unit1_; }
    std::string UnitName2() const { return unit2_; }

private:
    std::unique_ptr<data::MemTable> mat_;
    std::string unit1_, unit2_;
    std::string matFound_;    // the code last read
    std::string skladFound_;  // the warehouse last accepted
    std::string batchCode_;   // the code of the new batch made
    std::string batchFailed_; // the code whose batches are all taken
    bool quietEnter_ = false;
    bool inExit_ = false;
    std::shared_ptr<void> port_;

    static void PlaceField(ui::Label& l, const char* caption, ui::Edit& e, int x, int y, int w);
    void PlaceLineFields();
    void PlaceIntrastatPanel();
    void PlaceScalePanels();
    void PlaceNotesAndButtons();
    void LimitFields();
    void BindEvents();

    void ClearStock();
    void AccountsByKind();
    void ProposePrice();
    bool BatchTaken(const std::string& code);
    double Quantity() const;
    std::string CurrencyMask() const;
};

// The goods line of the delivery protocol; true when a line was written.
bool EditPurchaseGoodsLine(const DeliveryLineRequest& request);
// The goods line of a consignment delivery: on OK a line is appended.
void EditConsignmentDeliveryLine(const ConsignmentDeliveryRequest& request);

} // namespace documents
