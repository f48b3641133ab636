// The row dialog of the currency cash payment order: a currency with its availability in the
// working cash path, quantity, rate, counter-value and the basis document; OK appends the row
// to the order's rows.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
}

namespace cash {

class TRKOEnterVal : public ui::Form {
public:
    explicit TRKOEnterVal(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit ValVid{this, "ValVid"};
    ui::Label ValName{this, "ValName"};
    ui::Label Label2{this, "Label2"};
    ui::Edit ValKol{this, "ValKol"};
    ui::Label Label3{this, "Label3"};
    ui::Edit ValKurs{this, "ValKurs"};
    ui::Label Label4{this, "Label4"};
    ui::Label ValStst{this, "ValStst"};
    ui::Label Label5{this, "Label5"};
    ui::Label KolText{this, "KolText"};
    ui::Label Label6{this, "Label6"};
    ui::Label KursText{this, "KursText"};
    ui::Label Label7{this, "Label7"};
    ui::Edit VidDocE{this, "VidDocE"};
    ui::Label VidDocL{this, "VidDocL"};
    ui::Label Label8{this, "Label8"};
    ui::Edit NDocE{this, "NDocE"};
    ui::Label Label9{this, "Label9"};
    ui::Edit TextE{this, "TextE"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // The rows to append to, the working cash path ("vidval" marks the currency level) and its
    // template, and the date of the availability.
    data::DataSet* WorkTB = nullptr;
    std::string NPS, NP1, NP2, NP3, NP4, NP5;
    std::string ANPS, ANP1, ANP2, ANP3, ANP4, ANP5;
    core::DateTime tdt{};

    void ValVidChange();
    void ValVidDblClick();
    void ValVidExit();
    void ValKolExit(ui::Component& sender);
    void VidDocEDblClick();
    void VidDocEExit();
    void BitBtn1Click();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    // Empties the entries for the next row: edits emptied, names emptied, figures "0".
    void ClearForNextRow();

private:
    void Warn(const std::string& text, ui::Control& focus);
    // The quantity typed is above what the cash path holds.
    bool AboveAvailable() const;
};

} // namespace cash
