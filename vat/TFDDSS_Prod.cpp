// The older sales ledger in the agency's column set.
#include "vat/TFDDSS_Prod.h"

namespace vat {

// The constructor does all the work: it names the source ledger to the shared base, describes
// seven amount columns, and hands them to OneLine together with STORNA, the list of rows to print
// red. Pair then adds the heading that stands over the first amount.
TFDDSS_Prod::TFDDSS_Prod(ui::Component* owner) : OlderLedgerLayout(owner, "FDDSS_Prod", "DnProd") {
    QRL.SetCaption("Дневник на продажбите");
    // Columns sit edge to edge from l in steps of w: the seventh starts at 582 + 6 * 66 = 978 and
    // ends at 1044.
    constexpr int w = 66, l = 582;
    std::vector<OlderLayoutColumn> amounts = {
        {"QAllSum", "Table1.AllSum", "Обща стойност на доставката", 0, l, w, true, true},
        {"QProd_s1", "Table1.Prod_s1", "Данъчна основа на облагаемите доставки, без износа", 0,
         l + w, w, true},
        {"QProd_s1dds", "Table1.Prod_s1DDS", "Начислен данък по облагаемите доставки", 0, l + 2 * w,
         w, true},
        {"QProd_s2", "Table1.Prod_s2", "Данъчна основа на износа", 0, l + 3 * w, w, true},
        {"QProd_s3", "Table1.Prod_s3", "Данъчна основа на освободени доставки", 0, l + 4 * w, w,
         true},
        {"QProd_s5", "Table1.Prod_s5", "Начислен данък в други случаи", 0, l + 5 * w, w, true},
        {"QAkciz", "Table1.Akciz", "Акциз включена в данъчната основа", 0, l + 6 * w, w, true},
    };
    OneLine("№ от НДР на получателя", "Име на получателя", amounts, STORNA);
    Pair("HAllSum", "Освободени продажби", 0, l, w);
}

} // namespace vat
