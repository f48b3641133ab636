// The budget print's layout: A4 landscape, the firm and the budget's month in the title, the
// column captions of the month and the accumulated result, and one line per budget row coloured
// and sized by its kind.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace bank {

class TPrintBujet_frm : public ui::Form {
public:
    explicit TPrintBujet_frm(ui::Component* owner);

    report::Report QRep{this, "QRep"};
    // The printed rows: RTP, OZN, the names, RBUJSUM, RBJ_Mn, Res_Mn, DIF, CUMBJ, CumRes, CumDIF.
    data::MemTable BujetTmp;
    report::QRLabel *Title = nullptr, *SCap = nullptr, *ValCap = nullptr, *Arh = nullptr,
                    *Desc = nullptr, *BujCap = nullptr, *MesCap = nullptr, *CumCap = nullptr,
                    *MBuj = nullptr, *MOtch = nullptr, *MDif = nullptr, *CumBuj = nullptr,
                    *CumOtch = nullptr, *CumDif = nullptr;
    report::QRDBText *OZN = nullptr, *LangFld = nullptr, *RBUJSUM = nullptr, *MbujFld = nullptr,
                     *MResFld = nullptr, *MDifFld = nullptr, *CbujFld = nullptr, *CResFld = nullptr,
                     *CDifFld = nullptr;

    // Binds the name and monthly fields; WholeNumbers gives every amount "# ### ##0".
    void Bind(const std::string& nameField, int month, bool wholeNumbers);
};

} // namespace bank
