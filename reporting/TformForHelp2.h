// The filter of the quick search of sold and delivered goods ("Филтър за търсене"): nine filter
// edits, the period, the kind of search; OK runs the search and shows its result.
#pragma once
#include <array>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "reporting/GoodsSearch.h"

namespace reporting {

class TformForHelp2 : public ui::Form {
public:
    explicit TformForHelp2(ui::Component* owner);

    ui::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"},
        Label4{this, "Label4"}, Label5{this, "Label5"}, Label6{this, "Label6"},
        Label7{this, "Label7"}, Label8{this, "Label8"}, Label9{this, "Label9"},
        Label10{this, "Label10"}, Label11{this, "Label11"};
    ui::Edit edID{this, "edID"}, edIME{this, "edIME"}, edDanN{this, "edDanN"},
        edFakt{this, "edFakt"}, edSklad{this, "edSklad"}, edStoka{this, "edStoka"},
        edStokaGr{this, "edStokaGr"}, edStokaPodGr{this, "edStokaPodGr"},
        edStokaIme{this, "edStokaIme"};
    ui::MaskEdit Start{this, "Start"}, Fin{this, "Fin"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"}, SpeedButton2{this, "SpeedButton2"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"}, SpeedButton4{this, "SpeedButton4"},
        SpeedButton5{this, "SpeedButton5"}, SpeedButton6{this, "SpeedButton6"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::ProgressBar PB{this, "PB"};

    // The filter edits by their tags 1 to 9, the kind buttons of kinds 7 to 10.
    std::array<ui::Edit*, 9> E{};
    std::array<ui::SpeedButton*, 4> BUT{};
    int C_EDIT = 1;
    int VidHelp = 7;
    // The goods number chosen in the results window.
    std::string res;

    void FormCreate();
    void FormShow();
    void SpeedButton3Click(ui::Component& sender);
    void OKBtnClick();
    void FormKeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void FocusNextFilterEdit();
    void FocusPrevFilterEdit();
    void EditPick(int tag);
    // The filters as typed; false (after the message) when the period is not two dates.
    bool ReadFilter(GoodsSearchFilter& filter);
    void BuildSoldGoodsSearch() { BuildSearch(GoodsSearchKind::Sold); }
    void BuildDeliveredGoodsSearch() { BuildSearch(GoodsSearchKind::Delivered); }

private:
    void BuildSearch(GoodsSearchKind kind);
};

// The accounts searched by kind: sold goods from rows 7 and 4 of ForFakt, delivered goods the
// kind "S" accounts of forGroup30 and row 3 of ForFakt.
GoodsSearchAccounts LoadGoodsSearchAccounts(GoodsSearchKind kind);

// The filter form for the kind, the contractor number (when not empty) and the period; on OK
// Result is the goods number chosen in the results window.
void ShowSoldGoodsSearch(const std::string& ClientNo, std::string& Result, core::DateTime From,
                         core::DateTime To);
void ShowDeliveredGoodsSearch(const std::string& ClientNo, std::string& Result, core::DateTime From,
                              core::DateTime To);

} // namespace reporting
