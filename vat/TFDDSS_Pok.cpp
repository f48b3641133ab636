// The older purchase ledger in the agency's column set.
#include "vat/TFDDSS_Pok.h"

namespace vat {

TFDDSS_Pok::TFDDSS_Pok(ui::Component* owner) : OlderLedgerLayout(owner, "FDDSS_Pok", "DnPok") {
    QRL.SetCaption("Дневник на покупките");
    constexpr int w = 66, l = 582;
    std::vector<OlderLayoutColumn> amounts = {
        {"QAllSum", "Table1.AllSum", "Обща стойност на доставката", 0, l, w, true},
        {"QFree",
         "Table1.Dost_s11 + Table1.Dost_s19 + Table1.Dost_s20 + Table1.Dost_s1214 + "
         "Table1.Dost_s1214dds",
         "Стойност на доставките без данък или без право на ДК", 0, l + w, w, true},
        {"QFull", "Table1.Dost_s13 + Table1.Dost_s15",
         "Данъчна основа на доставките и вноса с право на пълен ДК", 0, l + 2 * w, w, true},
        {"QFullDds", "Table1.Dost_s13dds + Table1.Dost_s15dds",
         "Начислен данък при доставки и внос с право на пълен ДК", 0, l + 3 * w, w, true},
        {"QPart", "Table1.Dost_s17 + Table1.Dost_s18",
         "Данъчна основа на доставките и вноса с право на частичен ДК", 0, l + 4 * w, w, true},
        {"QPartDds", "Table1.Dost_s17dds + Table1.Dost_s18dds",
         "Начислен данък при доставки и внос с право на частичен ДК", 0, l + 5 * w, w, true},
        {"QAkciz", "Table1.Akciz", "Акциз", 0, l + 6 * w, w, true},
    };
    OneLine("№ от НДР на доставчика", "Име на доставчика", amounts, Storna);
}

} // namespace vat
