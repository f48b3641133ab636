// The packing by customer order (document type 615, feature 1/703/615): the order's lines to
// pack, the packed rows and, in reel packing, the scanned reels, the pallets with their
// barcodes and the packaging materials; the save of the packing list, its reload and its prints.
// The save, reload, extraction, pallet summary, materials and prints are in PackingListSave.cpp.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}
namespace documents {
struct ExtractedDocument;
}

namespace warehouse {

class TPacket_Frm : public ui::Form {
public:
    explicit TPacket_Frm(ui::Component* owner);
    ~TPacket_Frm() override;

    ui::Panel TopPanel{this, "TopPanel"};
    ui::Label SchDateCap{this, "SchDateCap", &TopPanel};
    ui::MaskEdit SchDate{this, "SchDate", &TopPanel};
    ui::Label ZnumCap{this, "ZnumCap", &TopPanel};
    ui::Edit Znum{this, "Znum", &TopPanel};
    ui::Label ZData{this, "ZData", &TopPanel};
    ui::Label ZCust{this, "ZCust", &TopPanel};
    ui::Label EndocCap{this, "EndocCap", &TopPanel};
    ui::Edit Endoc{this, "Endoc", &TopPanel};
    ui::Label CustOrder{this, "CustOrder", &TopPanel};
    ui::Label CuOrdDate{this, "CuOrdDate", &TopPanel};
    ui::Label SklGPCap{this, "SklGPCap", &TopPanel};
    ui::Edit SkladGP{this, "SkladGP", &TopPanel};
    ui::Label InvCap{this, "InvCap", &TopPanel};
    ui::Edit InvNum{this, "InvNum", &TopPanel};
    ui::Label PackOrdLb{this, "PackOrdLb", &TopPanel};
    ui::Edit PackOrderNum{this, "PackOrderNum", &TopPanel};
    ui::Label MaxLb{this, "MaxLb", &TopPanel};
    ui::Edit MaxKol{this, "MaxKol", &TopPanel};
    ui::Label PalCountCap{this, "PalCountCap", &TopPanel};
    ui::Edit PalCount{this, "PalCount", &TopPanel};
    ui::Label PackIDLb{this, "PackIDLb", &TopPanel};
    ui::Edit PackID{this, "PackID", &TopPanel};
    ui::Label RecCap{this, "RecCap", &TopPanel};
    ui::Edit PackRecID{this, "PackRecID", &TopPanel};
    ui::Label PackIDName{this, "PackIDName", &TopPanel};
    ui::Label PackName{this, "PackName", &TopPanel};
    ui::Label NoteCap{this, "NoteCap", &TopPanel};
    ui::Edit NoteEd{this, "NoteEd", &TopPanel};
    ui::CheckBox OrderClosing{this, "OrderClosing", &TopPanel};
    ui::Label ScanedBB{this, "ScanedBB", &TopPanel};
    ui::Label ScanedCount{this, "ScanedCount", &TopPanel};
    ui::Label SumKolLb{this, "SumKolLb", &TopPanel};
    ui::CheckBox LstBox{this, "LstBox", &TopPanel};
    ui::DBGrid ZGrd{this, "ZGrd"};
    ui::DBGrid PackGrd{this, "PackGrd"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn PackBtn{this, "PackBtn"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    ui::BitBtn SearchZBtn{this, "SearchZBtn"};
    ui::BitBtn SearchPBtn{this, "SearchPBtn"};
    ui::BitBtn EditPIDBtn{this, "EditPIDBtn"};
    ui::BitBtn SaveBtn{this, "SaveBtn"};
    ui::BitBtn ExtrBtn{this, "ExtrBtn"};
    ui::BitBtn PrnPalletList{this, "PrnPalletList"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};

    // The order's lines still to pack, the packed rows, the pallets, the packaging materials,
    // the stored order records and the units of measure.
    std::unique_ptr<data::MemTable> ZTB, PackTB, PaletiCDS, PackMats, TMP, MrCDS;

    std::string VDR, BATVdr, Vendor, Mf_Id, Receiver, CustName, CustAddr, DFCust;
    std::string PMIOrd, PMIOrdDate, PMICallOff, RType, PackType, DMr, DNum;
    double NettoTotal = 0;
    int MaxKolOnPalet = 0, OldPID = 0, Period = 0;
    bool SkipAfterPost = false, PNumEditFL = false, PostResult = false, WeightStatFL = false,
         IzvlFl = false, DunovartaFL = false;

    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyPress(char32_t& key);
    void SchDateExit();
    void SchDateKeyPress(char32_t& key);
    void ZnumExit();
    void ZnumDblClick();
    void PackOrderNumExit();
    void PackOrderNumDblClick();
    void ZGrdKeyPress(char32_t& key);
    void PackBtnClick();
    void BackBtnClick();
    void PackGrdCellClick(const std::string& field);
    void PackTBAfterPost();
    void ZTBAfterPost();
    void PaletiCDSAfterEdit();
    void PaletiCDSAfterPost();
    void EditPIDBtnClick();
    void PackIDExit();
    void MaxKolExit();
    void PalCountExit();
    void ENDocExit();
    void SkladGPExit();
    void SkladGPDblClick();
    void Search1Click(int tag);
    void SaveBtnClick();
    void ExtrBtnClick();
    void PrnPalletListClick();
    void BitBtn3Click();

    // The pallet summary: 0 when done, 99 when a pallet lacks its gross or net weight, 98 when
    // a pallet's quantity or weights do not fit the fixed barcode layout.
    int FillPaletiCDS();
    // Loads the order (the stored 610 named in Znum) into ZTB.
    bool LoadOrder();
    // Fills the form from the stored records of a packing list; withHeader also takes the
    // number, date, note, order and packaging (the extraction); only the kinds of the mode.
    void LoadStoredRecords(data::MemTable& records, bool withHeader);
    // Whether a reel (product code, batch) is among the packed rows.
    bool ReelPacked(const std::string& code, const std::string& batch) const;

private:
    void BuildControls();
    void BindEvents();
    void CreateDataSets();
    // One order line packed until the dialog says stop; false when the whole loop stops.
    bool PackLine();
    // The pallet of the packed row just posted: found or appended, counted one reel more.
    void BookPallet();
    std::string SchDateText() const;
    std::string barcodeError_;
    bool inExit_ = false;
};

// The extraction loader of a posted 615: the form filled from its stored rows.
bool LoadPackingListIntoForm(const documents::ExtractedDocument& doc);

// Registers the window under its feature target and its extraction loader.
void RegisterPackingWindow();

} // namespace warehouse
