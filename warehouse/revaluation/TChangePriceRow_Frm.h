// The line dialog of the price-change document: a price list and an article, each chosen from
// its catalogue (F10 or a double click) with its name beside it, the new price, its currency
// (the list's, preset) and the day it is valid from. OK checks the line and names what is
// missing or unknown.
#pragma once
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "warehouse/posting/PriceChangePosting.h"

namespace warehouse {

// The line's codes looked up through the server: the names of the list and the article filled
// in; the refusal of an unknown list, article or currency, or of a currency other than the one
// the list keeps its prices in (the firm's base currency when the list names none).
std::optional<PriceLineProblem> CheckPriceLineCodes(PriceChangeLine& line);

class TChangePriceRow_Frm : public ui::Form {
public:
    explicit TChangePriceRow_Frm(ui::Component* owner);
    ~TChangePriceRow_Frm() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit PrcLst{this, "PrcLst"};
    ui::Label PrcName{this, "PrcName"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Mat{this, "Mat"};
    ui::Label MatName{this, "MatName"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Cena{this, "Cena"};
    ui::Label Label4{this, "Label4"};
    ui::Edit Valuta{this, "Valuta"};
    ui::Label ValName{this, "ValName"};
    ui::Label Label5{this, "Label5"};
    ui::MaskEdit FromDate{this, "FromDate"};
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::BitBtn CancelBtn{this, "CancelBtn"};

    // The document's date: "Валида от" may not be later. None: not checked.
    std::optional<core::DateTime> DocDate;

    // The line the dialog shows at first (a correction) and, after OK, the line entered.
    void SetLine(const PriceChangeLine& line);
    const PriceChangeLine& Line() const { return line_; }

    void PrcLstExit();
    void PrcLstDblClick();
    void MatExit();
    void MatDblClick();
    void ValutaExit();
    void ValutaDblClick();
    // The line checked, looked up and kept; the dialog closes with OK. False with the refusal
    // shown and its field focused.
    bool OkBtnClick();

private:
    std::optional<std::string> Refusal(ui::Control*& field);
    PriceChangeLine line_;
};

} // namespace warehouse
