// The Intrastat journals' columns, totals and signatures.
#include "vat/TFmRep_Intr_Prist.h"

#include <vector>

#include "common/ClientSession.h"

namespace vat {

namespace {

// One table of columns serves both journals. The constructor defines the fields of RCDS, adds up
// the weights of the columns that the chosen flow has, and turns each weight into a share of the
// printable width. Each such column gets a heading, a detail field and, if flagged, a sum in the
// summary band, followed by the officers' lines from the session. Rows arrive later through RCDS,
// so the names in the table must match the fields defined there.
struct JournalColumn {
    // Also forms the component names: "Neto" gives HNeto, QNeto and SNeto, so it must be unique
    // within the table.
    const char* Field;
    const char* Arrivals;
    const char* Dispatches; // nullptr: no such column
    int Weight;             // share of the printable width
    bool Total;
};

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The weights need not add up to 100: they total 117 for arrivals and 109 for dispatches,
// which lack MadeCntr.
const std::vector<JournalColumn>& JournalColumns() {
    static const std::vector<JournalColumn> columns = {
        {"Nom", "No по ред", "No по ред", 5, false},
        {"Id", "Код на стоката", "Код на стоката", 8, false},
        {"SendCntr", "Страна на изпращане", "Страна на пристигане", 9, false},
        {"MadeCntr", "Страна на произход", nullptr, 8, false},
        {"Sdelka", "Вид на сделката", "Вид на сделката", 7, false},
        {"StatPrc", "Статистическа процедура", "Статистическа процедура", 11, false},
        {"UslDost", "Условия на доставката", "Условия на доставката", 10, false},
        {"Transport", "Вид транспорт", "Вид транспорт", 8, false},
        {"NacTr", "Нац. на трансп. с-во", "Нац. на трансп. с-во", 7, false},
        {"Region", "Регион на потребление", "Регион на ппроизход", 10, false},
        {"Neto", "Нето тегло в кг.", "Нето тегло в кг.", 7, true},
        {"Kol", "Кол. по доп. мярка", "Кол. по доп. мярка", 8, false},
        {"Stoinost", "Стойност в лв.", "Стойност в лв.", 8, true},
        {"StatSt", "Статистическа стойност в лв.", "Статистическа стойност в лв.", 11, true}};
    return columns;
}

} // namespace

IntrastatJournalLayout::IntrastatJournalLayout(ui::Component* owner, std::string name,
                                               bool arrivals)
    : VatLayoutBase(owner, std::move(name), false, true) {
    // The summary expressions refer to the data set by this name, as in SUM(RCDS.Neto).
    RCDS.Name = "RCDS";
    for (const char* f : {"Godina", "Mesec", "Vid", "Nom"})
        RCDS.AddFieldDef(f, data::FieldType::Integer);
    for (const char* f : {"Id", "SendCntr", "MadeCntr", "Sdelka", "StatPrc", "UslDost", "Transport",
                          "NacTr", "Region"})
        RCDS.AddFieldDef(f, data::FieldType::String, 20);
    for (const char* f : {"Neto", "Kol", "Stoinost", "StatSt"})
        RCDS.AddFieldDef(f, data::FieldType::Float);
    // The fields have to be defined before this call, which creates the data set from them.
    RCDS.CreateDataSet();
    R833.SetDataSet(&RCDS);

    QRL.SetCaption(arrivals ? "ИНТРАСТАТ ДНЕВНИК НА ПРИСТИГАНИЯТА"
                            : "ИНТРАСТАТ ДНЕВНИК НА ИЗПРАЩАНИЯТА");

    // The total must be known before the first column is placed, and counts only columns that will
    // be printed; otherwise the dispatches would leave an empty strip at the right.
    int weights = 0;
    for (const JournalColumn& c : JournalColumns())
        if (arrivals || c.Dispatches)
            weights += c.Weight;
    const int width = R833.PrintableWidth();
    constexpr int kGap = 4;
    ColumnHeader.SetHeight(68);
    ColumnHeader.FrameRef().Top = ColumnHeader.FrameRef().Bottom = true;
    Detail.SetHeight(20);
    Summary.SetHeight(92);
    Summary.FrameRef().Top = true;
    int left = 0;
    for (const JournalColumn& c : JournalColumns()) {
        const char* heading = arrivals ? c.Arrivals : c.Dispatches;
        // Skipping without moving left closes the gap where the column would have stood.
        if (!heading)
            continue;
        // Multiplying before dividing keeps the precision in whole numbers. With a width of 1000,
        // a weight of 8 gives 68 for arrivals (8000 / 117) and 73 for dispatches (8000 / 109).
        // Rounding down means the columns never run past the printable width.
        const int w = width * c.Weight / weights;
        const std::string f = c.Field;
        Label(ColumnHeader, "H" + f, heading, left, 2, w - kGap, 64)
            .SetAlignment(ui::TextAlignment::Center);
        Field(Detail, "Q" + f, RCDS, f, left, 2, w - kGap, false)
            .SetAlignment(ui::TextAlignment::Right);
        if (c.Total)
            Expr(Summary, "S" + f, "SUM(RCDS." + f + ")", left, 4, w - kGap, false)
                .SetAlignment(ui::TextAlignment::Right);
        // Advances by the full share, while the controls are kGap narrower, which leaves the space
        // between neighbours.
        left += w;
    }

    const common::ClientSession& s = common::CurrentSession();
    Label(Summary, "ChiefCap", "Главен счетоводител", 20, 34, 200);
    FSchet_Name.SetCaption(s.FirmText("fschet_text"));
    FSchet_Name.SetBounds(224, 34, 400, 16);
    FBoss_Post.SetCaption(s.FirmText("fboss_prof"));
    FBoss_Post.SetBounds(20, 60, 200, 16);
    FBoss_Name.SetCaption(s.FirmText("fboss_text"));
    FBoss_Name.SetBounds(224, 60, 400, 16);
}

} // namespace vat
