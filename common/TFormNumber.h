// The document-number prompt: a number checked against its register, with the pick lists of
// open documents and of proformas or packing lists, and the next production number.
#pragma once
#include <string>

#include "common/PromptForm.h"

namespace common {

class TFormNumber : public PromptForm {
public:
    explicit TFormNumber(ui::Component* owner);

    ui::Label Label11{this, "Label11"};
    ui::Label TopL{this, "TopL"};
    ui::Edit NomT{this, "NomT"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};

    // Set by the caller before showing.
    std::string TBL, TableName, LocateField;
    bool ZHLPFL = false, LocateFlag = false;
    int ZHGod = 0, ZHMes = 0, HLPInd = 0;
    std::string CustFlt, HLPMat, RetStr, RetFlds;

    // Leaving the number: checked against TableName (when set); an unknown number is reported
    // and cleared. Lookup errors are ignored.
    void NomTExit();
    // The pick lists; a chosen number closes the prompt with OK.
    void NomTDblClick();
    void NomTKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void NomTKeyPress(ui::Component& sender, char32_t& key);
    void SpeedButton1Click();

private:
    // Only for the production register "F_Prod" (exactly so written).
    void FillNextProductionNumber();
};

} // namespace common
