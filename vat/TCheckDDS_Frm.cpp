// The annual return's forming by month: a column per month and the sum.
#include "vat/TCheckDDS_Frm.h"

namespace vat {

// Lays out a wide grid of a cell name, twelve months and a sum over an in-memory table whose
// fields it defines itself, so the caller has only to fill TmpCDS with rows before printing.
TCheckDDS_Frm::TCheckDDS_Frm(ui::Component* owner)
    : VatLayoutBase(owner, "CheckDDS_Frm", false, true) {
    TmpCDS.Name = "TmpCDS";
    TmpCDS.AddFieldDef("Kletka", data::FieldType::String, 20);
    for (int m = 1; m <= 12; ++m)
        TmpCDS.AddFieldDef("M" + std::to_string(m), data::FieldType::Float);
    TmpCDS.AddFieldDef("MSum", data::FieldType::Float);
    // The field definitions have to be complete before the data set is created; the texts below
    // are bound by these same names.
    TmpCDS.CreateDataSet();
    R833.SetDataSet(&TmpCDS);

    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRL.SetCaption("Формиране на годишна декларация");
    static const char* const months[] = {"Януари",    "Февруари", "Март",    "Април",
                                         "Май",       "Юни",      "Юли",     "Август",
                                         "Септември", "Октомври", "Ноември", "Декември"};
    ColumnHeader.SetHeight(22);
    ColumnHeader.FrameRef().Bottom = true;
    Detail.SetHeight(20);
    const int width = R833.PrintableWidth();
    const int first = 60;
    // Thirteen equal columns, twelve months and the sum, share what the cell name leaves. With a
    // width of 1000 the step is 940 / 13 = 72, January starts at 60, December at 852 and the sum
    // at 924; the remainder of 4 stays blank at the right.
    const int step = (width - first) / 13;
    Label(ColumnHeader, "HKletka", "Клетка ", 0, 2, first);
    Field(Detail, "QKletka", TmpCDS, "Kletka", 0, 2, first - 4, false);
    for (int m = 1; m <= 12; ++m) {
        const int left = first + (m - 1) * step;
        Label(ColumnHeader, "HM" + std::to_string(m), months[m - 1], left, 2, step)
            .SetAlignment(ui::TextAlignment::Right);
        // The value is 4 narrower than its column so that neighbouring amounts do not touch.
        Field(Detail, "QM" + std::to_string(m), TmpCDS, "M" + std::to_string(m), left, 2, step - 4,
              true);
    }
    Label(ColumnHeader, "HMSum", "Сума", first + 12 * step, 2, step)
        .SetAlignment(ui::TextAlignment::Right);
    Field(Detail, "QMSum", TmpCDS, "MSum", first + 12 * step, 2, step - 4, true);
}

} // namespace vat
