// The closed VAT months' print: columns, computed results and the running totals of the summary.
#include "vat/TPrnDDSSpr_Frm.h"

#include "platform/core/Format.h"

namespace vat {

// Prints the closed VAT months, each with its purchase and sales tax, the result to pay or to
// recover, the offset and what remains. The plain columns read the table QR and the result columns
// are report expressions. Their totals can't be had that way from the column sums, so
// DetailBeforePrint gathers them row by row in Payable, Refundable and Remaining, and
// SummaryBeforePrint writes them out and clears them. The caller fills QR before printing.
TPrnDDSSpr_Frm::TPrnDDSSpr_Frm(ui::Component* owner)
    : VatLayoutBase(owner, "PrnDDSSpr_Frm", false, true) {
    QR.Name = "QR";
    QR.AddFieldDef("Data", data::FieldType::Date);
    QR.AddFieldDef("NDoc", data::FieldType::String, 20);
    for (const char* f : {"Pokupki", "Prodajbi", "SL4538", "PRSum", "OSTSUM"})
        QR.AddFieldDef(f, data::FieldType::Float);
    QR.CreateDataSet();
    R833.SetDataSet(&QR);

    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    Title.SetBounds(12, 44, 500, 17);
    Period.SetBounds(12, 64, 500, 17);

    struct Column {
        const char* Name;
        const char* Heading;
        const char* Value; // a field of QR, or an expression when Computed
        bool Computed;
        bool Amount;
        int Width;
    };
    const Column columns[] = {
        {"QData", "Дата на документа", "Data", false, false, 90},
        {"QNDoc", "Номер на документа", "NDoc", false, false, 100},
        {"QPokupki", "ДДС покупки", "Pokupki", false, true, 100},
        {"QProdajbi", "ДДС продажби", "Prodajbi", false, true, 100},
        {"QVn", "За внасяне", "IF(QR.Prodajbi > QR.Pokupki, QR.Prodajbi - QR.Pokupki, '0.00')",
         true, true, 100},
        {"QVs", "За възстановяване",
         "IF(QR.Pokupki > QR.Prodajbi, QR.Pokupki - QR.Prodajbi, '0.00')", true, true, 100},
        {"QSL4538", "Салдо по 4538", "SL4538", false, true, 100},
        {"QPRSum", "Прихваната сума", "PRSum", false, true, 100},
        {"QOSTSUM", "Остатък за прихващане", "OSTSUM", false, true, 100},
        {"QOst", "Остатък за внасяне",
         "IF(QR.Prodajbi > (QR.Pokupki + QR.PRSum), QR.Prodajbi - (QR.Pokupki + QR.PRSum),"
         " '0.00')",
         true, true, 100},
    };
    ColumnHeader.SetHeight(52);
    ColumnHeader.FrameRef().Bottom = true;
    // Spans the two result columns: the four columns before them take 90 + 3 * 100 = 390, and the
    // two are 100 wide each.
    Label(ColumnHeader, "HResult", "Резултат за месеца", 390, 2, 200)
        .SetAlignment(ui::TextAlignment::Center);
    Detail.SetHeight(20);
    Summary.SetHeight(24);
    Summary.FrameRef().Top = true;
    int left = 0;
    for (const Column& c : columns) {
        Label(ColumnHeader, "H" + std::string(c.Name), c.Heading, left, 18, c.Width, 32)
            .SetAlignment(ui::TextAlignment::Center);
        if (c.Computed)
            Expr(Detail, c.Name, c.Value, left, 2, c.Width - 4, c.Amount);
        else
            Field(Detail, c.Name, QR, c.Value, left, 2, c.Width - 4, c.Amount);
        left += c.Width;
    }
    Label(Summary, "TotalCap", "Общо:", 0, 4, 180);
    // The totals' positions are written out by hand, not taken from the column list: 190 is the
    // width of the date and number columns. A changed width above has to be followed here.
    left = 190;
    for (const char* f : {"Pokupki", "Prodajbi"}) {
        Expr(Summary, std::string("S") + f, std::string("SUM(QR.") + f + ")", left, 4, 96, true);
        left += 100;
    }
    // These two stand under the result columns at 390 and 490; they are labels filled in code,
    // while their neighbours are SUM expressions.
    VnCap.SetBounds(left, 4, 96, 16);
    VSCap.SetBounds(left + 100, 4, 96, 16);
    left += 200;
    for (const char* f : {"SL4538", "PRSum", "OSTSUM"}) {
        Expr(Summary, std::string("S") + f, std::string("SUM(QR.") + f + ")", left, 4, 96, true);
        left += 100;
    }
    // By now left is 890, the start of the last column.
    OstCap.SetBounds(left, 4, 96, 16);
    for (report::QRLabel* l : {&VnCap, &VSCap, &OstCap})
        l->SetAlignment(ui::TextAlignment::Right);

    Detail.BeforePrint = [this](report::QRBand&, bool&) { DetailBeforePrint(); };
    Summary.BeforePrint = [this](report::QRBand&, bool&) { SummaryBeforePrint(); };
}

// Each month counts on one side only. Purchases of 100 against sales of 150 add 50 to Payable, and
// a month of 80 against 50 adds 30 to Refundable; a difference of the column totals would show
// just 20. The conditions must match the IF expressions of the columns, or the totals part from
// the rows.
void TPrnDDSSpr_Frm::DetailBeforePrint() {
    const double purchases = QR.FieldByName("Pokupki").AsFloat();
    const double sales = QR.FieldByName("Prodajbi").AsFloat();
    const double offset = QR.FieldByName("PRSum").AsFloat();
    // Equal amounts land here and add zero.
    if (purchases >= sales)
        Refundable += purchases - sales;
    else
        Payable += sales - purchases;
    // The offset reduces what is left to pay: purchases of 100 and an offset of 20 against sales
    // of 150 leave 30. A month covered in full adds nothing, so no negative amount reduces the
    // other months' remainder.
    if (purchases + offset < sales)
        Remaining += sales - (purchases + offset);
}

void TPrnDDSSpr_Frm::SummaryBeforePrint() {
    const std::string mask = AmountMask();
    VnCap.SetCaption(core::FormatFloat(mask, Payable));
    VSCap.SetCaption(core::FormatFloat(mask, Refundable));
    OstCap.SetCaption(core::FormatFloat(mask, Remaining));
    // A second print from the preview adds up afresh.
    Payable = Refundable = Remaining = 0;
}

} // namespace vat
