// The packing dialog of the packing by customer order: one packed row's packaging unit, pallet,
// batch and quantity, typed or read from a scanned reel barcode and checked against the order,
// the reels already packed and the batch's stock.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
class DataSet;
} // namespace data

namespace warehouse {

class TFillPack_Frm : public ui::Form {
public:
    explicit TFillPack_Frm(ui::Component* owner);
    ~TFillPack_Frm() override;

    ui::Label RLidCap{this, "RLidCap"};
    ui::Label RLid{this, "RLid"};
    ui::Label ALTidCap{this, "ALTidCap"};
    ui::Label ALTid{this, "ALTid"};
    ui::Label DBEdit1{this, "DBEdit1"};
    ui::Label DBEdit2{this, "DBEdit2"};
    ui::Label DBEdit3{this, "DBEdit3"};
    ui::Label DBEdit4{this, "DBEdit4"};
    ui::Label ZKolCap{this, "ZKolCap"};
    ui::Edit ZKol{this, "ZKol"};
    ui::Label MrCap{this, "MrCap"};
    // In the order the focus moves: unit, pallet, batch or scan, quantity.
    ui::Label MrPackCap{this, "MrPackCap"};
    ui::ComboBox MrPack{this, "MrPack"};
    ui::Label PackNumCap{this, "PackNumCap"};
    ui::Edit PackNum{this, "PackNum"};
    ui::Label PartidaCap{this, "PartidaCap"};
    ui::Edit Partida{this, "Partida"};
    ui::Label PackKolCap{this, "PackKolCap"};
    ui::Edit PackKol{this, "PackKol"};
    ui::Label MrCap1{this, "MrCap1"};
    ui::BitBtn OKBtn{this, "OKBtn"};
    ui::BitBtn NextBtn{this, "NextBtn"};
    ui::BitBtn BreakBtn{this, "BreakBtn"};

    // The ordered material's catalogue row (Id, AltNum, Text_text, Text_EngText, Text_ALTText,
    // EKV), filled by the caller.
    std::unique_ptr<data::MemTable> MatMemTb;
    // The units of measure (Id, Text_text) of the packaging-unit list.
    data::DataSet* Units = nullptr;

    std::string Mr, BATVendor, AltNum, Sklad, SDate, ZAltNum, BBSplices, BBSamples;
    // Whether a reel (product code, batch) is among the packed rows already.
    std::function<bool(const std::string& code, const std::string& batch)> PKClone;
    bool CheckNalKol = false, StopKolFL = true, UpCaseFL = false, KeepScan = false;
    double Kol = 0, Sum = 0, Edc = 0;

    // Fills the packaging-unit list and puts the unit of that code in it.
    void SetUnit(const std::string& id);
    // The code of the unit chosen; empty when none.
    std::string UnitId() const;

    void FormShow();
    void FormKeyPress(char32_t& key);
    void MrPackExit();
    void PackNumExit();
    void PackKolKeyPress(char32_t& key);
    void PackKolExit();
    void PartidaKeyPress(char32_t& key);
    void PartidaExit();
    void OKBtnClick();

private:
    void BuildControls();
    void Refuse(const std::string& message, bool beep);
    std::string MaterialField(const char* name) const;
    std::vector<std::string> unitIds_;
    bool inExit_ = false, partidaBusy_ = false, kolBusy_ = false;
};

} // namespace warehouse
