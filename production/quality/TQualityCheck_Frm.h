// The quality check (document 317): the dates, the number, the warehouse and the kind of stock;
// lines entered through the line dialog or taken from a posted delivery protocol; the save that
// blocks, releases or scraps them.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"

namespace production {

class TQualityCheck_Frm : public ui::Form {
public:
    explicit TQualityCheck_Frm(ui::Component* owner);

    ui::Label DataSchL{this, "DataSchL"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::Label NumDocL{this, "NumDocL"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label DataDocL{this, "DataDocL"};
    ui::MaskEdit DataDoc{this, "DataDoc"};
    ui::Label SkladL{this, "SkladL"};
    ui::Edit SkladEd{this, "SkladEd"};
    ui::Label SklName{this, "SklName"};
    ui::RadioGroup MKind{this, "MKind"};
    ui::Button ProtBtn{this, "ProtBtn"};
    ui::Button InputBtn{this, "InputBtn"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button DelBtn{this, "DelBtn"};
    ui::StringGrid DocGrid{this, "DocGrid"};
    ui::Button SaveBtn{this, "SaveBtn"};

    struct Line {
        int RNum = 0;
        std::string Sklad, MatID, MatName;
        double Kol = 0, Suma = 0;
        std::string Smetka, DostId, DostPart, MrName, DefState, NewState, Note;
        int RowType = 1; // 1 block or release, 2 scrap
    };
    // The lines (DocCDS).
    std::vector<Line> DocCDS;
    // The line kind of the stock kind: 200, 205, 210 or 220.
    int UCh = 200;
    // The delivery protocol the lines were taken from: its number and supplier.
    std::string ProtNom, ProtDost;

    bool DataSchExit();
    bool DataDocExit();
    bool NumDocExit();
    bool SkladEdExit();
    void SkladEdDblClick();
    void MKindClick();
    // The line dialog again and again until it is cancelled.
    void InputBtnClick();
    // The current line (the grid's row) deleted.
    void DelBtnClick();
    // The lines of a posted delivery protocol of a supplier; for work in progress the reels of a
    // quality-marks document for scrapping, released or scrapped.
    void ProtBtnClick();
    // Sends document 317; true when stored (the window is then closed). Without lines it says so
    // and stores nothing.
    bool SaveBtnClick();

private:
    void ShowLines();
    bool FillFromProtocol();
    bool FillFromMarks();
};

// Registers the window under its menu target and the document kind.
void RegisterQualityCheckWindow();

} // namespace production
