// The kit assembly window (document 316): the header, the kit and its account, the recipe that
// fills the lines from the source warehouse's stock or through the goods line dialog, lines by
// hand, the totals, the save and the reversal; at a production line (ProdOperation 4) the
// scanned production order.
#pragma once
#include <functional>
#include <memory>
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

namespace production {

// The workstation's operation that selects the scanning mode.
inline constexpr int kKitScanningOperation = 4;

class TKomplekt_Frm : public ui::Form, public documents::GoodsLineHost {
public:
    explicit TKomplekt_Frm(ui::Component* owner);
    ~TKomplekt_Frm() override;

    ui::Label SchDataL{this, "SchDataL"};
    ui::MaskEdit SchData{this, "SchData"};
    ui::Label NdocL{this, "NdocL"};
    ui::Edit Ndoc{this, "Ndoc"};
    ui::Label DocDataL{this, "DocDataL"};
    ui::MaskEdit DocData{this, "DocData"};
    ui::Edit NZapoved{this, "NZapoved"};
    ui::Label KompL{this, "KompL"};
    ui::Edit Komp{this, "Komp"};
    ui::Label KompCap{this, "KompCap"};
    ui::Label MrCap{this, "MrCap"};
    ui::Label KolEL{this, "KolEL"};
    ui::Edit KolE{this, "KolE"};
    ui::Label SklL{this, "SklL"};
    ui::Edit Skl{this, "Skl"};
    ui::Label SklCap{this, "SklCap"};
    ui::Label MolL{this, "MolL"};
    ui::Edit Mol{this, "Mol"};
    ui::Label MolCap{this, "MolCap"};
    ui::Label ToSmetkaL{this, "ToSmetkaL"};
    ui::Edit ToSmetka{this, "ToSmetka"};
    ui::GroupBox KND{this, "KND"};
    ui::RadioButton Stoki{this, "Stoki", &KND};
    ui::RadioButton Mater{this, "Mater", &KND};
    ui::RadioButton GP{this, "GP", &KND};
    ui::RadioButton NZP{this, "NZP", &KND};
    ui::Label FSklL{this, "FSklL", &KND};
    ui::Edit FSkl{this, "FSkl", &KND};
    ui::Label FSklCap{this, "FSklCap", &KND};
    ui::GroupBox RcpBox{this, "RcpBox"};
    ui::Label RCPL{this, "RCPL", &RcpBox};
    ui::Edit RCP{this, "RCP", &RcpBox};
    ui::Label RcpCap{this, "RcpCap", &RcpBox};
    ui::Label RcpKolCap{this, "RcpKolCap", &RcpBox};
    ui::Label RcpMrkCap{this, "RcpMrkCap", &RcpBox};
    ui::CheckBox ManualRcp{this, "ManualRcp", &RcpBox};
    ui::CheckBox ManualSch{this, "ManualSch", &RcpBox};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label SumAllL{this, "SumAllL"};
    ui::Label SumAll{this, "SumAll"};
    ui::BitBtn btnnew{this, "btnnew"};
    ui::BitBtn EdBtn{this, "EdBtn"};
    ui::BitBtn delBtn{this, "delBtn"};
    ui::BitBtn SaveBtn{this, "SaveBtn"};
    ui::BitBtn StornoBtn{this, "StornoBtn"};
    ui::BitBtn PrnBarcode{this, "PrnBarcode"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};

    // The lines (the sales line structure W789).
    std::unique_ptr<data::MemTable> TempCDS;

    std::string KMPSM;
    std::string KomplektID;
    bool SilentFl = false;
    bool SumKolFL = false;
    bool ExitFl = false;
    bool ScanningMode = false;
    int ProdOperation = 0;
    std::string OrgCode, OrgLength, CustMatCode, ZNum, OPCode, CardItemID, CardOrder, Perfo;
    // The metres used per product in this document: MatID (as ID), MaxLen, UsedLen.
    std::unique_ptr<data::MemTable> TBLength;
    // Where the labels go; the label printer when empty.
    printing::LabelOutput LabelsTo;

    void FormShow();
    void FormKeyDown(int& key);
    void SchDataExit();
    void DocDataExit();
    void NdocExit();
    void KompExit();
    void KompDblClick();
    void KolEExit();
    void SklExit();
    void MolExit();
    void FSklExit();
    void KindClick(int tag);
    void ToSmetkaExit();
    void RCPExit();
    void RCPDblClick();
    void NZapovedExit();
    // The scanned reel (the kit code's exit in the scanning mode), then its product rows.
    void ReelExit();
    void AddReelRows();
    void TempCDSAfterPost();
    void btnnewClick();
    void delBtnClick();
    void SaveBtnClick();
    void StornoBtnClick();
    // The two labels of the new batch, once per document.
    void PrnBarcodeClick();

    // The line kind of the checked radio button (205, 200, 210, 220).
    int LineKind() const;

    // GoodsLineHost.
    void GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const override;
    data::DataSet* GoodsLineCreditRows() override { return nullptr; }
    int GoodsLineExciseKind() const override { return 0; }
    void SetGoodsLineStop(bool) override {}
    void SetGoodsLineDiscountFlag(bool) override {}
    void SubtractGoodsLineTotals(core::Currency, core::Currency, core::Currency) override {}
    void EditCurrentGoodsLine() override {}

private:
    void BuildControls();
    void BindEvents();
    void MakeLines();
    void ScanningSetUp();
    // Completes the current line with the kit's path and posts it.
    void CompleteKitLine();
    bool inExit_ = false;
};

// The goods line dialog as the kit opens it: CallEditInvoiceGoodsLine unless replaced.
using KitLineDialog = std::function<bool(const documents::GoodsLineRequest&)>;
KitLineDialog& KitGoodsLine();

// Registers the window under its feature target.
void RegisterKitAssemblyWindow();

} // namespace production
