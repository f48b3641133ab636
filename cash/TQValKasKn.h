// TQValKasKn: the currency cash book of a day or a period, in the currency's quantities.
#pragma once
#include "cash/CashBookLayout.h"

namespace cash {

class TQValKasKn : public CashBookLayout {
public:
    explicit TQValKasKn(ui::Component* owner) : CashBookLayout(owner, CashBookCurrency::Foreign) {}

    // The book's own names of the shared parts.
    data::MemTable& ValKasaCDS = KasKnTb;
    report::Report& QuickRep1 = KasKnQR;
    report::QRLabel& F_Text = FirmL;
    report::QRLabel& LText = KasierL;
    report::QRLabel& LValKasaZa = KasaZa;
    report::QRLabel& QRLabel30 = NachCap;
    report::QRLabel& QRLabel31 = ObCap;
    report::QRLabel& QRLabel32 = ObshtoCap;
    report::QRLabel& QRLabel33 = KrajCap;
    report::QRLabel& F_GlavSchet = FSchet_Text;
};

} // namespace cash
