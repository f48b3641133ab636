// The older purchase ledger's listing.
#include "vat/TFmRep_dds_Dost.h"

#include "platform/core/Format.h"

namespace vat {

// The listing is assembled in three steps: calculated fields that join several ledger values into
// one text, a list of columns spread over two print lines, and captions that span neighbouring
// columns. PlaceColumns receives the finished list at the end, with first-line columns marked 0
// and second-line ones marked 1. The spanning captions are positioned by arithmetic on the column
// order, so the two have to be kept in step.
TFmRep_dds_Dost::TFmRep_dds_Dost(ui::Component* owner)
    : OlderLedgerLayout(owner, "FmRep_dds_Dost", "DnPok") {
    QRL.SetCaption("ДНЕВНИК НА ПОКУПКИТЕ");
    QRLabel5.SetCaption("Година");
    QRLabel6.SetCaption("Период");
    // Ends in a dash because the document number is printed immediately to the right: No 12 with
    // kind 1 reads "12   1-", then the number.
    Calculated("Doc_Info", 40, [this] { return Text("No") + "   " + Text("WidDoc") + "-"; });
    Calculated("Dost_info", 40, [this] { return Text("NoKl") + "   " + Text("Klient"); });
    Calculated("Arh", 255, [this] { return Text("SAR1") + "-" + Text("SAR2"); });
    Calculated("dATE_Doc", 15, [this] {
        data::Field& f = Table1.FieldByName("Data");
        // A row without a date prints blank instead of a formatted null.
        return f.IsNull() ? std::string() : core::FormatDateTime("dd.mm.yyyy", f.AsDateTime());
    });
    // The first line leaves 2 units between columns and ends at 952 + 88 = 1040. Names without the
    // "Table1." prefix are the calculated fields above. The first four headings are empty because
    // one caption covers them.
    std::vector<OlderLayoutColumn> columns = {
        {"QDoc_Info", "Doc_Info", "", 0, 0, 180, false},
        {"QNDoc", "Table1.NDoc", "", 0, 182, 80, false},
        {"QdATE_Doc", "dATE_Doc", "", 0, 264, 70, false},
        {"QDNo", "Table1.DNo", "", 0, 336, 80, false},
        {"QDost_info", "Dost_info", "Доставчик - номер от НДР, наименование, адрес", 0, 418, 210,
         false},
        {"QPredmSd", "Table1.PredmSd", "Предмет на сделката", 0, 630, 140, false},
        {"QAllSum", "Table1.AllSum", "Обща стойност", 0, 772, 88, true},
        {"QSum", "Table1.Sum", "Данъчна осн.", 0, 862, 88, true},
        {"QDDS", "Table1.DDS", "Данък", 0, 952, 88, true},
    };
    // Spans the four document columns, from 0 to 336 + 80 = 416.
    Pair("HDoc_Info", "Информация за документа - вид, номер, дата", 0, 0, 416);
    struct Second {
        const char* Name;
        const char* Field;
        const char* Heading;
        bool Sub;
    };
    // Entries with Sub set stand in twos, base then tax, under a shared caption. Their order must
    // follow the pairs array below.
    const Second second[] = {
        {"QAkciz", "Table1.Akciz", "Акциз, включен в дан. осн.", false},
        {"QDost_s11", "Table1.Dost_s11", "Освободени доставки", false},
        {"QDost_s19", "Table1.Dost_s19", "Доставки от нерегистр. лица", false},
        {"QDost_s20", "Table1.Dost_s20", "Доставки по член 61 ", false},
        {"QDost_s1214", "Table1.Dost_s1214", "Данъчна осн.", true},
        {"QDost_s1214dds", "Table1.Dost_s1214dds", "Данък", true},
        {"QDost_s13", "Table1.Dost_s13", "Данъчна осн.", true},
        {"QDost_s13dds", "Table1.Dost_s13dds", "Данък", true},
        {"QDost_s15", "Table1.Dost_s15", "Данъчна осн.", true},
        {"QDost_s15dds", "Table1.Dost_s15dds", "Данък", true},
        {"QDost_s17", "Table1.Dost_s17", "Данъчна осн.", true},
        {"QDost_s17dds", "Table1.Dost_s17dds", "Данък", true},
        {"QDost_s18", "Table1.Dost_s18", "Данъчна осн.", true},
        {"QDost_s18dds", "Table1.Dost_s18dds", "Данък", true},
    };
    constexpr int kWidth = 69;
    int left = 0;
    // Fourteen amounts of 69 fill the second line up to 966; the archive number takes the next 69
    // and ends at 1035, inside the first line's 1040.
    for (const Second& s : second) {
        OlderLayoutColumn c{s.Name, s.Field, s.Heading, 1, left, kWidth, true};
        c.SubHeading = s.Sub;
        columns.push_back(c);
        left += kWidth;
    }
    columns.push_back({"QArh", "Arh", "Арх. №", 1, left, kWidth, false});
    const char* pairs[] = {"Без право на данъчен кредит - внос и вътр. пазар",
                           "С право на пълен ДК - вътрешен пазар", "С право на пълен ДК - внос",
                           "С право на частичен  ДК - вътр. пазар",
                           "С право на частичен  ДК - внос"};
    // Four plain columns come before the pairs, hence the 4. The first caption starts at 4 * 69 =
    // 276 and the fifth at 12 * 69 = 828, ending at 966 where the archive number begins. Another
    // plain column in front would need this 4 raised.
    for (int i = 0; i < 5; ++i)
        Pair("HPair" + std::to_string(i + 1), pairs[i], 1, (4 + 2 * i) * kWidth, 2 * kWidth);
    PlaceColumns(columns, 2);
    Officers("Главен счетоводител");
}

} // namespace vat
