// The quality marks of reels (document 3063): the production order scanned, the operation
// (samples, with splices, for scrapping), the reels scanned into lines, and the save.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"

namespace production {

class TQualityMark_Frm : public ui::Form {
public:
    explicit TQualityMark_Frm(ui::Component* owner);

    ui::Label DataDocL{this, "DataDocL"};
    ui::MaskEdit DataDoc{this, "DataDoc"};
    ui::Label NDocL{this, "NDocL"};
    ui::Edit NDoc{this, "NDoc"};
    ui::Label ProdOrderL{this, "ProdOrderL"};
    ui::Edit ProdOrder{this, "ProdOrder"};
    ui::RadioGroup RGAction{this, "RGAction"};
    ui::Panel SplicePan{this, "SplicePan"};
    ui::Label SplicesL{this, "SplicesL", &SplicePan};
    ui::Edit Splices{this, "Splices", &SplicePan};
    ui::Panel Panel3{this, "Panel3"};
    ui::StringGrid RGrid{this, "RGrid"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button DelBtn{this, "DelBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    struct Reel {
        int RNom = 0;
        std::string MatID, MatName;
        double Kol = 1;
        int ActionType = 0;
        std::string ActName;
    };
    // The lines (RMemTb).
    std::vector<Reel> RMemTb;
    std::string OpCode, CardItemID, CardOrder, ZNum;
    // What the scanner typed since the last Enter.
    std::string KeyBuf;

    void FormShow();
    bool ProdOrderExit();
    void RGActionClick();
    bool SplicesExit();
    // A key the scanner typed while the focus is on the lines: Enter ends the scan.
    void ScanKey(char32_t key);
    // The scan in KeyBuf taken as a reel.
    void Scan();
    void DelBtnClick();
    // Sends document 3063; true when stored (the window is then closed and opened again).
    bool SaveBtnClick();

private:
    void ShowLines();
    bool InHeader() const;
};

// Registers the window under its menu target.
void RegisterQualityMarkWindow();

} // namespace production
