// The older sales ledger's listing.
#include "vat/TFmRep_dds_Prod.h"

#include "platform/core/Format.h"

namespace vat {

// Texts and amounts are kept apart here: the first print line carries the document, customer,
// subject and archive number, the second only the amounts. Calculated fields supply the joined
// texts, and both groups end up in one list that PlaceColumns lays out over two lines. The
// spanning captions are placed by hand from the same positions, so moving a column means moving
// its caption.
TFmRep_dds_Prod::TFmRep_dds_Prod(ui::Component* owner)
    : OlderLedgerLayout(owner, "FmRep_dds_Prod", "DnProd") {
    QRL.SetCaption("ДНЕВНИК НА ПРОДАЖБИТЕ");
    QRLabel5.SetCaption("Година");
    QRLabel6.SetCaption("Период");
    // The trailing dash leads into the document number printed in the next column.
    Calculated("Doc_Info", 50, [this] { return Text("No") + "   " + Text("WidDoc") + "-"; });
    Calculated("Cust_Info", 50, [this] { return Text("NoKl") + "   " + Text("Klient"); });
    Calculated("Arh", 255, [this] { return Text("SAR1") + "-" + Text("SAR2"); });
    Calculated("DateDoc", 10, [this] {
        data::Field& f = Table1.FieldByName("Data");
        // The null check keeps a missing date blank.
        return f.IsNull() ? std::string() : core::FormatDateTime("dd.mm.yyyy", f.AsDateTime());
    });
    // Columns are 2 units apart and end at 942 + 98 = 1040. The four without a heading share the
    // caption placed below, which is 356 + 80 = 436 wide.
    std::vector<OlderLayoutColumn> columns = {
        {"QDoc_Info", "Doc_Info", "", 0, 0, 200, false},
        {"QNDoc", "Table1.NDoc", "", 0, 202, 80, false},
        {"QDateDoc", "DateDoc", "", 0, 284, 70, false},
        {"QDNo", "Table1.DNo", "", 0, 356, 80, false},
        {"QCust_Info", "Cust_Info", "Клиент - наименование, адрес,  номер от НДР", 0, 438, 300,
         false},
        {"QPredmSd", "Table1.PredmSd", "Предмет на сделката", 0, 740, 200, false},
        {"QArh", "Arh", "Арх. №", 0, 942, 98, false},
    };
    Pair("HDoc_Info", "Информация за документа - вид, номер, дата", 0, 0, 436);
    struct Second {
        const char* Name;
        const char* Field;
        const char* Heading;
        bool Sub;
    };
    const Second second[] = {
        {"QAllSum", "Table1.AllSum", "Обща стойност", false},
        {"QSum", "Table1.Sum", "Данъчна основа", false},
        {"QDdsSum", "Table1.ddsSum", "Данък", false},
        {"QAkciz", "Table1.Akciz", "Акциз, включен в данъчната основа", false},
        {"QProd_s3", "Table1.Prod_s3", "Освободени продажби", false},
        {"QProd_s2", "Table1.Prod_s2", "Продажби - износ", false},
        {"QProd_s1", "Table1.Prod_s1", "Данъчна осн.", true},
        {"QProd_s1dds", "Table1.Prod_s1DDS", "Данък", true},
        {"QProd_s5", "Table1.Prod_s5", "Начислен данък в други случай", false},
    };
    constexpr int kWidth = 115;
    int left = 0;
    // Nine amounts of 115 take 1035 units, just within the first line's width.
    for (const Second& s : second) {
        OlderLayoutColumn c{s.Name, s.Field, s.Heading, 1, left, kWidth, true};
        c.SubHeading = s.Sub;
        columns.push_back(c);
        left += kWidth;
    }
    // The 6 is the index of QProd_s1 in the array above: the caption runs from 690 to 920, over
    // the base and its tax. Adding or removing an entry before it changes this factor.
    Pair("HProd_s1", "Облагаеми продажби", 1, 6 * kWidth, 2 * kWidth);
    PlaceColumns(columns, 2);
    Officers("Главен счетоводител");
}

} // namespace vat
