// The transfer between warehouses (document type 301): the header with its checks, the rights
// and the fixed warehouse, the line grid over TempCDS and the document limits LimitTB, the
// keyboard, the customer display and the Intrastat data of the header. The lines' entry,
// correction and deletion live in TransferLines.cpp.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/DocumentLimits.h"

namespace data {
class MemTable;
}

namespace warehouse {

inline constexpr int kTransferDoc = 301;

class TPrem_form : public ui::Form {
public:
    explicit TPrem_form(ui::Component* owner);
    ~TPrem_form() override;

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NomDoc{this, "NomDoc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DataDoc{this, "DataDoc"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label4{this, "Label4", &GroupBox1};
    ui::Edit FromSKL{this, "FromSKL", &GroupBox1};
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::Label Label10{this, "Label10", &GroupBox1};
    ui::Edit FromSKLMOL{this, "FromSKLMOL", &GroupBox1};
    ui::Label Label18{this, "Label18", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Label Label5{this, "Label5", &GroupBox2};
    ui::Edit ToSKL{this, "ToSKL", &GroupBox2};
    ui::Label Label17{this, "Label17", &GroupBox2};
    ui::Label Label11{this, "Label11", &GroupBox2};
    ui::Edit ToSKLMOL{this, "ToSKLMOL", &GroupBox2};
    ui::Label Label16{this, "Label16", &GroupBox2};
    ui::Panel PrevozPanel{this, "PrevozPanel"};
    ui::Label Label8{this, "Label8", &PrevozPanel};
    ui::Edit Edit5{this, "Edit5", &PrevozPanel};
    ui::Label Label9{this, "Label9", &PrevozPanel};
    ui::SpeedButton DogovorSB{this, "DogovorSB"};
    ui::Label NDogovor{this, "NDogovor"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label7{this, "Label7"};
    ui::RadioGroup matOrStok{this, "matOrStok"};
    ui::CheckBox SIntraFl{this, "SIntraFl"};
    ui::CheckBox MakeFakt{this, "MakeFakt"};

    // Lines and totals.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label12{this, "Label12"};
    ui::Label KolSumaLb{this, "KolSumaLb"};
    ui::Label SumSumaLb{this, "SumSumaLb"};
    ui::Label PrSumaLb{this, "PrSumaLb"};

    // Buttons.
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Button PoZaiavka{this, "PoZaiavka"};
    ui::Button PoDistrib{this, "PoDistrib"};
    ui::Button ZebexImp{this, "ZebexImp"};
    ui::Button MoveAllBtn{this, "MoveAllBtn"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The line dataset and the document limits, made when the form is shown.
    std::unique_ptr<data::MemTable> TempCDS;
    std::unique_ptr<data::MemTable> LimitTB;

    // Public fields.
    int ExDlg = 1;
    int TTop = 0;
    int DisplayConSpeed = 0;
    bool MoveToMatFL = false;
    bool ExpMarkFL = false;
    bool MatFound = false;
    bool MrkFound = false;
    std::string PlanPrcL;
    double CustOTS = 0;
    std::string Mail1, Mail2;
    std::string PoZaiavki;
    int MrRes = 0;
    bool F9KolFl = false;
    // Low-value items are offered (text setting 4/704/705/0 is "1").
    bool LowValueItems = false;
    // The scale is in use.
    bool KantarFL = false;
    // Suppresses the automatic start of entry while the form places the focus itself.
    bool SilentFL = false;

    // The aggregates of TempCDS: 0 SUM(Amount), 1 SUM(Value), 2 SUM(Amount*Price2),
    // 3 SUM(OtsSum).
    double Aggregate(int index) const;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void DataSchExit();
    void DataSchKeyPress(char32_t& key);
    void DataDocExit();
    void DataDocKeyPress(char32_t& key);
    void NomDocExit();
    void FromSKLExit();
    void ToSKLExit();
    void FromSKLMOLExit();
    void ToSKLMOLExit();
    void Edit5Exit();
    void Edit5Enter();
    void WarehouseDblClick(ui::Edit& field);
    void MolDblClick(ui::Edit& field);
    void Edit5DblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void DogovorSBClick();
    void SIntraFlClick();
    void matOrStokClick();
    void matOrStokExit();
    // "Запис" (TransferSave.cpp); F2 and F12 come here.
    void BitBtn1Click();

    // The fillers: the whole warehouse (WholeWarehouseMove.cpp), a customer order
    // (OrderFilling.cpp), a data collector's file (CollectorFileImport.cpp), a production order
    // or the customer orders of a group (DistributionFilling.cpp).
    void MoveAllBtnClick();
    void PoZaiavkaClick();
    void ZebexImpClick();
    void PoDistribClick();

    // Lines (TransferLines.cpp).
    void BitBtn3Click();
    void BitBtn3Enter();
    void BitBtn2Click();
    void BitBtn4Click();
    void TempCDSAfterPost();
    // The line dialog for a new line: the code to preselect, a price text, quantities only,
    // the code for the code field, a quantity and the scale; returns the modal result and gives
    // back the code, the price text and the quantity entered.
    int RunLineDialog(const std::string& preselect, std::string& priceText, bool kolOnly,
                      std::string& code, double& quantity, bool scale);
    // The current line's share released from LimitTB, and a value and quantity added back.
    void ReleaseCurrentLine();
    void AddBackCurrentLine(double value, double quantity);
    // The LimitTB key of the current line.
    LimitKey CurrentLineKey() const;

private:
    void BuildControls();
    void BindEvents();
    // The kind's caption without the accelerator.
    std::string KindText(int index) const;
    bool WarehouseAllowed(const std::string& code) const;
    void ClearSource();
    // The customer display, errors ignored.
    void Display(bool upper, const std::string& text);
    void DisplayDateTime();
    bool DisplayOn() const;
    void MakeDatasets();
    void FillByProductionOrder(core::DateTime date);
    void DistributeCustomerOrders(core::DateTime date);
    // The Intrastat values of the header.
    std::string SndCountry_, IntrSdelka_, IntrStatPrc_, IntrUslDost_, IntrRegion_, IntrTrans_,
        IntrNacTr_, IntrSpPr_, IntrScPr_;
    std::string SessionID_;
    bool inExit_ = false;
};

// Opens the transfer for the production plan: the caption, the date in both date fields, the
// source warehouse (asked, "Склад отправител", until one is given when it is empty), kind 0.
// Nullptr when the question was cancelled (the form is closed then).
TPrem_form* OpenTransferForProductionPlan(ui::Component& owner, const std::string& date,
                                          const std::string& warehouse = "");

// Registers the window under its feature target.
void RegisterTransferWindow();

} // namespace warehouse
