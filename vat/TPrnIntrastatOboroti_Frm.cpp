// The Intrastat turnover print: title, columns, running number and totals.
#include "vat/TPrnIntrastatOboroti_Frm.h"

#include "common/ClientSession.h"

namespace vat {

// Lays out the Intrastat turnover print in the constructor: it defines the row set Qr, binds the
// report R833 to it and places the title, headings, detail fields and totals. No rows are read
// here; the caller fills Qr before printing. During printing the detail band's handler supplies
// the running number, while the other cells and the totals are fields and expressions over Qr.
TPrnIntrastatOboroti_Frm::TPrnIntrastatOboroti_Frm(ui::Component* owner)
    : VatLayoutBase(owner, "PrnIntrastatOboroti_Frm", true, true) {
    // The expressions below spell their fields as Qr.K_12 and the like, so this name and their
    // prefix have to change together.
    Qr.Name = "Qr";
    Qr.AddFieldDef("Godina", data::FieldType::Integer);
    Qr.AddFieldDef("Period", data::FieldType::Integer);
    Qr.AddFieldDef("K_12", data::FieldType::Float);
    Qr.AddFieldDef("K_15", data::FieldType::Float);
    Qr.AddFieldDef("Datata", data::FieldType::Date);
    Qr.CreateDataSet();
    R833.SetDataSet(&Qr);

    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(110);
    Label(QRBand1, "DNCap", "Данъчен №", 12, 8, 80);
    F_DN.SetCaption(common::CurrentSession().FirmText("f_dn"));
    F_DN.SetBounds(96, 8, 200, 16);
    QRL.SetCaption("СПРАВКА");
    QRL.SetTop(30);
    Label(QRBand1, "Line1", "За оборотите по ВОП и ВОД", 12, 66, 400);
    Label(QRBand1, "Line2", "към справка декларация за ДДС ", 12, 86, 400);

    ColumnHeader.SetHeight(36);
    ColumnHeader.FrameRef().Bottom = true;
    Label(ColumnHeader, "HMnum", "№", 0, 2, 40, 32).SetAlignment(ui::TextAlignment::Center);
    Label(ColumnHeader, "HPeriod", "Данъчен период", 44, 2, 220, 32)
        .SetAlignment(ui::TextAlignment::Center);
    Label(ColumnHeader, "HK12", "Стойност по ВОП", 270, 2, 150, 32)
        .SetAlignment(ui::TextAlignment::Center);
    Label(ColumnHeader, "HK15", "Стойност по ВОД", 426, 2, 150, 32)
        .SetAlignment(ui::TextAlignment::Center);
    Detail.SetHeight(20);
    Mnum.SetBounds(0, 2, 40, 16);
    Mnum.SetAlignment(ui::TextAlignment::Center);
    // Godina 2013 with Period 4 is meant to read 2013 - 4; nothing here pads the period.
    Expr(Detail, "QPeriod", "Qr.Godina+' - '+Qr.Period", 44, 2, 220, false);
    Field(Detail, "QK12", Qr, "K_12", 270, 2, 146, true);
    Field(Detail, "QK15", Qr, "K_15", 426, 2, 146, true);

    Summary.SetHeight(26);
    Summary.FrameRef().Top = true;
    Label(Summary, "TotalCap", "Всичко", 44, 4, 200);
    Expr(Summary, "SK12", "Sum(Qr.K_12)", 270, 4, 146, true);
    Expr(Summary, "SK15", "Sum(Qr.K_15)", 426, 4, 146, true);

    // The number is no field of Qr, so it is taken from the report's record position just before
    // the band prints.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Mnum.SetCaption(std::to_string(R833.RecordNumber()));
    };
}

} // namespace vat
