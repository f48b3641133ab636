// The breakdown by recipe (document types 314 and 315) in its normal mode: the header, the item
// with its kind, account and stock, the recipe, the quantity and value, the component rows in
// TempCDS filled by the recipe's explosion or by hand, the totals, the keys and the reversal.
// The explosion and distribution are in BreakdownExplosion.cpp, the save in BreakdownSave.cpp.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "documents/GoodsLineHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "printing/ProductLabels.h"

namespace data {
class MemTable;
}

namespace documents {
struct GoodsLineRequest;
}

namespace warehouse {

class TfmRazpad : public ui::Form, public documents::GoodsLineHost {
public:
    explicit TfmRazpad(ui::Component* owner);
    ~TfmRazpad() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit SchData{this, "SchData"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NDocEd{this, "NDocEd"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DocData{this, "DocData"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label DostCap{this, "DostCap"};
    ui::Edit EDost{this, "EDost"};
    ui::Label DostName{this, "DostName"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label4{this, "Label4", &GroupBox1};
    ui::Edit FromSkl{this, "FromSkl", &GroupBox1};
    ui::Label Label17{this, "Label17", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit FromMOL{this, "FromMOL", &GroupBox1};
    ui::Label Label18{this, "Label18", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit ToSklEd{this, "ToSklEd", &GroupBox2};
    ui::Label Label5{this, "Label5", &GroupBox2};
    ui::Label Label9{this, "Label9", &GroupBox2};
    ui::Edit ToMol{this, "ToMol", &GroupBox2};
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Panel FromSMPan{this, "FromSMPan"};
    ui::RadioButton MR{this, "MR", &FromSMPan};
    ui::RadioButton SR{this, "SR", &FromSMPan};
    ui::RadioButton GS{this, "GS", &FromSMPan};
    ui::RadioButton NZP{this, "NZP", &FromSMPan};
    ui::Label Label10{this, "Label10"};
    ui::Edit SmE{this, "SmE"};
    ui::Label SmCap{this, "SmCap"};
    ui::Label Label11{this, "Label11"};
    ui::Edit SmVar{this, "SmVar"};
    ui::GroupBox ELTp{this, "ELTp"};
    ui::RadioButton MEL{this, "MEL", &ELTp};
    ui::RadioButton SEL{this, "SEL", &ELTp};
    ui::RadioButton GPEL{this, "GPEL", &ELTp};
    ui::RadioButton NZPEL{this, "NZPEL", &ELTp};
    ui::Label Label12{this, "Label12"};
    ui::Edit ToSm{this, "ToSm"};
    ui::Label ToSmCap{this, "ToSmCap"};
    ui::Label CapSmpro{this, "CapSmpro"};
    ui::ComboBox CBSmProizv{this, "CBSmProizv"};
    ui::Label Label13{this, "Label13"};
    ui::Edit FromMat{this, "FromMat"};
    ui::Label FromMatName{this, "FromMatName"};
    ui::Label MsrCap{this, "MsrCap"};
    ui::Label Label14{this, "Label14"};
    ui::Edit RCNum{this, "RCNum"};
    ui::Label RecName{this, "RecName"};
    ui::Label Label24{this, "Label24"};
    ui::Label RecKolCap{this, "RecKolCap"};
    ui::Panel NalPan{this, "NalPan"};
    ui::Label Label15{this, "Label15", &NalPan};
    ui::Label Label16{this, "Label16", &NalPan};
    ui::Label NalKol{this, "NalKol", &NalPan};
    ui::Label Label19{this, "Label19", &NalPan};
    ui::Label NalSt{this, "NalSt", &NalPan};
    ui::Label Label20{this, "Label20"};
    ui::Edit KolEd{this, "KolEd"};
    ui::Label Label22{this, "Label22"};
    ui::Edit StEd{this, "StEd"};
    ui::Label Label21{this, "Label21"};
    ui::Label RSumSt{this, "RSumSt"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn btnnew{this, "btnnew"};
    ui::BitBtn DelBtn{this, "DelBtn"};
    ui::BitBtn SaveBtn{this, "SaveBtn"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};
    // The production scanning mode (setting 1/705/314/101).
    ui::BitBtn PrnBCBtn{this, "PrnBCBtn"};
    ui::CheckBox PrnSingleBCL{this, "PrnSingleBCL"};
    ui::Panel WeightPan{this, "WeightPan"};
    ui::Label TegloCap{this, "TegloCap", &WeightPan};
    ui::Edit TegloBr{this, "TegloBr", &WeightPan};
    ui::Label TegloMr{this, "TegloMr", &WeightPan};
    ui::Edit OutKol{this, "OutKol"};
    ui::Panel SplicesPanel{this, "SplicesPanel"};
    ui::CheckBox SplicesCB{this, "SplicesCB", &SplicesPanel};
    ui::Label ScanCap{this, "ScanCap", &SplicesPanel};
    ui::Edit ScanSPL{this, "ScanSPL", &SplicesPanel};
    ui::Label SPLKolCap{this, "SPLKolCap", &SplicesPanel};
    ui::Edit SPLKol{this, "SPLKol", &SplicesPanel};
    ui::DBGrid DBGrid2{this, "DBGrid2", &SplicesPanel};

    // The component rows (the sales line structure W789).
    std::unique_ptr<data::MemTable> TempCDS;

    bool IsChanged = false;
    std::string SumText;
    double Kol = 0, Sto = 0, cen = 0;
    double Rec_Kol = 0, Tochki = 0;
    std::string OstST;
    std::string SM_F;
    int REL = 200;
    std::array<std::string, 6> NivaIZD;
    bool StopPoRecepta = false;
    bool IzvlFl = false;
    bool FL = false;
    // The product and recipe the needs are selected by.
    std::string NeedsProduct, NeedsRecipe;

    // The scanning mode: the workstation's operation (10 slitting, 20 laser), the order card,
    // the scanned roll's order, the spool, the splice being scanned (BreakdownScanning.cpp).
    bool ScanningMode = false;
    int ProdOperation = 0;
    std::string OPCode, CardItemID, CardOrder, ZNum, PackID, CoreID, CoreSM;
    double CoreKol = 0, CoreEdc = 0;
    std::string ProdOrder, ProcStage, Perforacia, CuItemID;
    bool HotFoil = false;
    int BBInSet = 0;
    std::string NewKoef;
    std::string SCode, POrder, MatName, MrName;
    double SCKol = 0, SCSto = 0, SCEdCena = 0;
    bool SilentOutKol = false;
    // Splices (Smetka, Sklad, MatID, Kol, Suma, MrName, MatName, EdCena); open in slitting.
    std::unique_ptr<data::MemTable> SplicesCDS;
    // Where the product labels go; the label printer when empty.
    printing::LabelOutput LabelsTo;

    void FormCreate();
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyPress(char32_t& key);
    // Escape and F12, on the key going down: a key let go in a closed dialog does not reach it.
    void FormKeyDown(int& key);
    void SchDataExit();
    void SchDataKeyPress(char32_t& key);
    void DocDataExit();
    void DocDataKeyPress(char32_t& key);
    void NDocEdExit();
    void EDostExit();
    void EDostDblClick();
    void FromSklExit();
    void FromMOLExit();
    void ToSklEdExit();
    void ToMolExit();
    void FromSklDblClick(ui::Edit& field);
    void MRClick(int tag);
    void SmEExit();
    void MELClick(int tag);
    void ToSmExit();
    void FromMATExit();
    void RCNumExit();
    void RCNumDblClick();
    void KolEdExit();
    void KolEdKeyPress(char32_t& key);
    void StEdEnter();
    void StEdChange();
    // The explosion and the distribution (BreakdownExplosion.cpp).
    void StEdExit();
    void btnnewClick();
    void TempCDSAfterPost();
    void DelBtnClick();
    // "Запис" (BreakdownSave.cpp).
    void SaveBtnClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void ExitBtnClick();
    // The scanning mode (BreakdownScanning.cpp).
    void ScanningShow();
    void OrderCardExit();
    // The roll's checks before the common item entry; false when the scan was refused.
    bool ScannedRollAccepted();
    // "SLITTING"/"LASER" + n in RCNum.
    void SetDefinitionExit();
    void RCNumKeyPress(char32_t& key);
    void TegloBrExit();
    // The sets in place of the recipe's explosion; false when a check stopped them.
    bool MakeSets(double value);
    void OutKolExit();
    void OutKolKeyPress(char32_t& key);
    void SplicesCBClick();
    void SplicesCBKeyPress(char32_t& key);
    void ScanSPLExit();
    void SPLKolExit();
    void PrnBCBtnClick();
    // The measure text of a new batch of a "T" or "V" product from the real length ("" for other
    // products): the whole length for a "T" piece of unit "1", else the whole packages of
    // packMeasure in thousands ("#0.000").
    std::string BatchMeasure(const std::string& code, const std::string& unit,
                             double packMeasure) const;
    // The coefficient of the new batches (NewKoef).
    std::string BatchKoef() const;
    // Creates the new batch article of a piece with its measures; false when the server refused.
    bool ScanBatchCreated(const std::string& code, double packMeasure);
    // The product is a "T" or "V" product: three label prints and the real length by pieces.
    bool LongProduct() const;

    // The production account of the component rows; "" when production postings are off.
    // Nullopt after "Липсва сметка " (production postings on, no account).
    std::optional<std::string> ProductionAccount() const;

    // GoodsLineHost.
    void GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const override;
    data::DataSet* GoodsLineCreditRows() override { return nullptr; }
    int GoodsLineExciseKind() const override { return 0; }
    void SetGoodsLineStop(bool stop) override { StopPoRecepta = stop; }
    void SetGoodsLineDiscountFlag(bool) override {}
    void SubtractGoodsLineTotals(core::Currency, core::Currency, core::Currency) override {}
    void EditCurrentGoodsLine() override {}

private:
    void BuildControls();
    void BindEvents();
    void MakeRows();
    void MakeSplices();
    bool inExit_ = false;
};

// The goods line dialog as the breakdown opens it: CallEditInvoiceGoodsLine unless replaced.
using BreakdownLineDialog = std::function<bool(const documents::GoodsLineRequest&)>;
BreakdownLineDialog& BreakdownGoodsLine();

// Spreads `value` over the rows (Suma, Kol1, Prof, CenaSch, SumaDDS, EdCena) when their sum
// differs from it, in ten-thousandths: proportionally to Suma (rows of a fixed unit value left
// alone with onlyWithPoints), or by points: rows without points keep their value and the rest
// goes by points, the remainder to the largest row; with no row of points the whole value goes
// proportionally. True when the rows were changed.
bool DistributeBreakdownValue(data::DataSet& rows, double value, bool byPoints,
                              bool onlyWithPoints);

// Registers the window under its feature target and the extraction of a posted breakdown.
void RegisterBreakdownWindow();

} // namespace warehouse
