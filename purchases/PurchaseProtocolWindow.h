// The purchase protocol window: goods received (9713) and returned (9714) with a protocol, or
// goods received on consignment (9750). The supplier header with its pick lists and entry-order
// checks, the lines and the running totals are one design; consignment is an option of it that
// takes its own lines (the consignment goods dialog), deal codes, number register and records,
// and has no VOP, weighbridge, price list, orders, import or labels.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "purchases/posting/PurchaseProtocolPosting.h"

namespace documents {
struct ProtocolOrderLine;
}
namespace purchases {

enum class ProtocolGoods { Delivered, Consignment };

class PurchaseProtocolWindow : public ui::Form {
    // First, so that the controls below can take their names from it.
    const ProtocolGoods goods_;

public:
    PurchaseProtocolWindow(ui::Component* owner, ProtocolGoods goods);
    ~PurchaseProtocolWindow() override;

    bool Consignment() const { return goods_ == ProtocolGoods::Consignment; }

    // Supplier panel.
    ui::Panel CustP{this, "CustP"};
    ui::Label Label1{this, "Label1", &CustP};
    ui::Edit edID{this, "edID", &CustP};
    ui::Edit edNm{this, "edNm", &CustP};
    ui::Label CntrLb{this, "CntrLb", &CustP};
    ui::Edit Cntr{this, "Cntr", &CustP};
    ui::Label CntrCap{this, "CntrCap", &CustP};
    ui::Label Label2{this, "Label2", &CustP};
    ui::Edit edCity{this, "edCity", &CustP};
    ui::Label Label3{this, "Label3", &CustP};
    ui::Edit edAddr{this, "edAddr", &CustP};
    ui::Label BankLb{this, "BankLb", &CustP};
    ui::Edit edBank{this, "edBank", &CustP};
    ui::Label BankSLb{this, "BankSLb", &CustP};
    ui::Edit edBankS{this, "edBankS", &CustP};
    ui::Label Label5{this, "Label5", &CustP};
    ui::Edit edDanN{this, "edDanN", &CustP};
    ui::Label Label7{this, "Label7", &CustP};
    ui::Edit edBULStat{this, "edBULStat", &CustP};
    ui::Label BrCap{this, "BrCap", &CustP};
    ui::Edit BranchID{this, "BranchID", &CustP};
    ui::Label BranchName{this, "BranchName", &CustP};

    // Header.
    ui::Label VopLb{this, "VopLb"};
    ui::Label Label10{this, "Label10"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label11{this, "Label11"};
    ui::Edit Sdel{this, "Sdel"};
    ui::Label SdelName{this, Consignment() ? "SdelL" : "SdelName"};
    ui::Label Label14{this, "Label14"};
    ui::Edit ENDoc{this, "ENDoc"};
    ui::Label Label15{this, "Label15"};
    ui::MaskEdit MaskEditd{this, "MaskEditd"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label18{this, "Label18"};
    ui::MaskEdit SrokPL{this, "SrokPL"};
    ui::SpeedButton BtnSrok{this, Consignment() ? "SpeedButton3" : "BtnSrok"};
    ui::Label VopFaktLb{this, "VopFaktLb"};
    ui::Edit VopNFakt{this, "VopNFakt"};
    ui::Label VopOtLb{this, "VopOtLb"};
    ui::MaskEdit VopFaktData{this, "VopFaktData"};
    ui::Label Label16{this, "Label16"};
    ui::Edit edValuta{this, "edValuta"};
    ui::Label ValutaL{this, "ValutaL"};
    ui::Label Label17{this, "Label17"};
    ui::Edit edvalK{this, "edvalK"};
    ui::Label Label12{this, "Label12"};
    ui::Edit NachPl{this, "NachPl"};
    ui::Label NachPlL{this, "NachPlL"};
    ui::Label Label4{this, "Label4"};
    ui::Edit EdPrice{this, "EdPrice"};
    ui::Label BCap{this, "BCap"};
    ui::Edit BSkl{this, "BSkl"};
    ui::Label SklCap{this, "SklCap"};
    ui::GroupBox LaborantPan{this, "LaborantPan"};
    ui::Edit LaborantEd{this, "LaborantEd", &LaborantPan};
    ui::Label LaborantName{this, "LaborantName", &LaborantPan};
    ui::Label RemarkeCap{this, "RemarkeCap"};
    ui::Edit Remarke{this, "Remarke"};

    // Buttons.
    ui::BitBtn btnnew{this, "btnnew"};
    ui::BitBtn EdBtn{this, "EdBtn"};
    ui::BitBtn btnDel{this, Consignment() ? "DelBtn" : "btnDel"};
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::BitBtn btnStorno{this, "btnStorno"};
    ui::BitBtn IzvlBitBtn{this, "IzvlBitBtn"};
    ui::BitBtn BitBtn1{this, Consignment() ? "QuitBtn" : "BitBtn1"}; // "Изход"
    ui::BitBtn PoPoruchkaBtn{this, "PoPoruchkaBtn"};
    ui::BitBtn PrintBC{this, "PrintBC"};

    // Lines and totals.
    ui::DBGrid GRD{this, Consignment() ? "DBGrid1" : "GRD"};
    ui::Panel TotP{this, "TotP"};
    ui::SpeedButton ImportXLS{this, "ImportXLS", &TotP};
    ui::Label Label6{this, "Label6", &TotP};
    ui::Edit ObKol{this, "ObKol", &TotP};
    ui::Label Label13{this, "Label13", &TotP};
    ui::Edit ObSuma{this, Consignment() ? "SumE" : "ObSuma", &TotP};
    ui::Edit ObDDS{this, Consignment() ? "DDSE" : "ObDDS", &TotP};
    ui::Edit Edit3{this, Consignment() ? "SumDDSE" : "Edit3", &TotP};
    ui::Label DanLB{this, "DanLB", &TotP};

    int DOCKIND = kReceivedProtocolNed;
    bool RecalcMrKoef = false;
    std::string RecalcGR;
    double Sum = 0, DDS = 0, SumDDS = 0, SKol = 0;
    int Period = 0;
    bool VOPFL = false;
    std::string SndCountry, IntrSdelka, IntrStatPrc, IntrUslDost, IntrRegion, IntrTrans, IntrNacTr;
    std::string DriverName;
    double DanakSum = 0, PrcDanak = 0.15;
    std::string KF;
    std::string PIS_Num; // no step fills it

    // The lines (structure W789, W727 on consignment); null when they could not be borrowed.
    data::MemTable* Lines() { return TempCDS.get(); }
    bool WeighbridgeMode() const { return PapirFL; }
    const std::string& WeighbridgeNumber() const { return KantarNom; }

    void FormCreate();
    void FormShow();
    void FormKeyPress(char32_t& key);
    // The entry-order checks on entering a header control of tag T.
    void GlobalEnter(ui::Control& entered);
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void ENDocKeyUp(int& key);
    void ShowCounters();
    void BitBtn1Click();
    void btnStornoClick();
    void IzvlBitBtnClick();

    // Header fields (PurchaseProtocolHeader.cpp).
    void edIDExit();
    void SchDateExit();
    void MaskEditdExit();
    void SrokPLExit();
    void edValutaExit();
    void edvalKExit();
    void SdelExit();
    void NachPlExit();
    void EdPriceExit();
    void BranchIDExit();
    void BSklExit();
    void LaborantEdExit();
    void VopFaktDataExit();
    void ENDocExit();
    // The pick lists; after a pick the field's exit step runs.
    void PickSupplier();
    void PickDeal();
    void PickCurrency();
    void PickPayment();
    void PickPriceList();
    void PickBranch();
    void PickWarehouse();
    void PickTechnician();

    // Lines and totals (PurchaseProtocolLines.cpp).
    void btnnewClick();
    void EdBtnClick();
    void btnDelClick();
    void CalcSum();
    // The totals summed again from the lines.
    void SumLines();
    void TempCDSAfterPost();
    void TempCDSBeforeDelete();

    // The amount mask of the protocol's currency.
    std::string AmountMask() const;

    // "По поръчка": a file of order lines or one supplier order.
    void PoPoruchkaBtnClick();
    // A new batch of the material for the date ("dd.mm.yyyy"): the code and its batch part, or
    // two empty texts after "ERROR GENPART!".
    std::pair<std::string, std::string> GenLotnum(const std::string& material,
                                                  const std::string& date);
    // The spreadsheet import of the data exchange.
    void ImportXLSClick();
    // The barcode labels of the lines (ProtocolLabels.cpp).
    void PrintBCClick();

    // Save (PurchaseProtocolSave.cpp): the checks, the number, the screen document and its post.
    void OkBtnClick();
    // Draws the number due (written into ENDoc) or tests the typed one in its scope; false after
    // the message that refuses the save.
    bool NumberProtocol();
    // The header row, one row per line and the VAT ledger rows, appended to the record set.
    void writeSMPrtDost(data::DataSet& records);
    // On consignment: the header record (No 1) and one record per line.
    void writeSM9750(data::DataSet& records);

private:
    void BuildControls();
    void BindEvents();
    void AppendProtocolHeader(data::DataSet& records);
    std::int64_t AppendProtocolLines(data::DataSet& records, std::string& lastText);
    void AppendVatLedgerRow(data::DataSet& records, std::int64_t no, const std::string& lastText);
    void AppendSelfChargedVatRow(data::DataSet& records, std::int64_t no,
                                 const std::string& lastText);
    void BorrowLines();
    void ClearSupplier();
    void Focus(ui::Control& c);
    // Whether the entry-order check of control c holds; otherwise the message and the focus.
    bool Required(ui::Control& c, const std::string& message);
    void WeighbridgeDefaults(data::MemTable& card);
    // The accounting-date step: VOP mode from the supplier's country and the date, the period
    // check (false: the date was refused and cleared) and the captions of the mode.
    bool ApplyAccountingDate(bool moveFocus);
    void ShowVopMode(core::DateTime date);
    void AddLine(int kind, bool defaultWarehouse);
    // The consignment goods dialog for a new line (append) or the current one.
    bool EditConsignmentLine(int kind, bool append);
    void AddConsignmentLines();
    void SaveConsignment();
    // The rows and columns of the controls.
    void PlaceControls();
    void AddReturnedLine();
    void LockDeal();
    // From a supplier order (PurchaseProtocolOrders.cpp) and from a file of order lines
    // (PurchaseProtocolImport.cpp).
    void FillFromOrder();
    // What each line filled from a supplier's order takes from the order.
    struct OrderSource {
        std::string order, date, customer, priceList, warehouses;
    };
    std::string TakeOrderHeader(const std::vector<std::string>& items);
    bool TakeOrderLine(const OrderSource& source, const std::vector<std::string>& items,
                       double need);
    void ImportOrderLinesFromFile();
    // The order's first (year, month) group in DostaveniKol: its ordered and delivered
    // quantities rounded up with the quantity mask; false when the server gave none.
    bool OrderTotals(const std::string& order, int& year, int& month, double& ordered,
                     double& delivered);

    std::unique_ptr<data::MemTable> TempCDS;
    // The warehouse field names the vehicle (setting 1/973/9713/63).
    bool vehicleMode_ = false;
    bool PapirFL = false;
    bool SilentFl = false;
    std::string KantarNom;
    bool checking_ = false;
};

// Whether a protocol number holds a character the consignment protocols refuse ("-", "*", ",",
// ".", "/").
bool ForbiddenProtocolNumber(const std::string& number);
inline constexpr const char* kConsignmentNumberRefused =
    "Липсва номер документ! \n\r или Невалиден тип на данните!\n\rЗабранени символи: \"-\" и "
    "\" * \"";

// The weighbridge number of the workstation as stored: a whole number, or nothing after the
// message that it is not valid.
std::optional<int> ReadWeighbridgeNumber(const std::string& stored);

void RegisterPurchaseProtocolWindow();
void RegisterConsignmentDeliveryWindow();

// A new protocol of received goods for the supplier (its exit step run) with the goods lines
// appended (kind 97132, 205): the orders analysis opens it through documents::Services().
void OpenPurchaseProtocolFromOrders(const std::string& supplier,
                                    const std::vector<documents::ProtocolOrderLine>& lines);
void InstallPurchaseProtocolFromOrders();

} // namespace purchases
