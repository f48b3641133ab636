// The turnover by tax bases: running number, periods, the boxes' sums and the exports' share.
#include "vat/TPrnDDSOboroti92_Frm.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "vat/TPrnDDSOboroti_Frm.h"

namespace vat {

namespace {

// Prints turnover per tax period split into eight boxes, with totals and the exports' share. This
// list fixes the order of the box columns, and AddPeriod relies on it when it appends a row by
// position. The caller adds the periods first; during printing the detail band sums turnover_ and
// exports_, and the summary band turns them into a percentage through
// TPrnDDSOboroti_Frm::ExportShare. Both sums are cleared when the report starts.
const char* const kBoxFields[8] = {"Kl11", "Kl17", "Kl19", "Kl20", "Kl21", "Kl22", "Kl23", "Kl25"};

} // namespace

TPrnDDSOboroti92_Frm::TPrnDDSOboroti92_Frm(ui::Component* owner)
    : VatLayoutBase(owner, "PrnDDSOboroti92_Frm", true, true) {
    CDS.Name = "CDS";
    CDS.AddFieldDef("PId", data::FieldType::Integer);
    CDS.AddFieldDef("PYear", data::FieldType::Integer);
    CDS.AddFieldDef("PStart", data::FieldType::Date);
    CDS.AddFieldDef("PFinish", data::FieldType::Date);
    for (const char* f : kBoxFields)
        CDS.AddFieldDef(f, data::FieldType::Float);
    // The sums follow the boxes in just this order, total, VOD, exports; AddPeriod must append its
    // values the same way.
    for (const char* f : {"Ob6to", "VOD", "Vsi4ko"})
        CDS.AddFieldDef(f, data::FieldType::Float);
    CDS.CreateDataSet();
    R833.SetDataSet(&CDS);
    const int width = R833.PrintableWidth();
    const common::ClientSession& s = common::CurrentSession();

    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(110);
    QRL.SetCaption("СПРАВКА");
    Label(QRBand1, "VatCap", "Данъчен №", 12, 44, 80);
    F_VAT.SetCaption(s.FirmText("f_dn"));
    F_VAT.SetBounds(96, 44, 200, 16);
    Months.SetBounds(12, 64, width - 24, 16);
    DDSData.SetBounds(12, 84, width - 24, 16);

    struct Column {
        const char* Name;
        const char* Heading;
        const char* FieldName;
        int Width;
    };
    const Column columns[] = {
        {"QOb6to", "Обща стойност на сделки", "Ob6to", 110},
        {"QKl19", "Износ", "Kl19", 90},
        {"QVOD", "ВОД", "VOD", 90},
        {"QKl23", "Реекспорт", "Kl23", 90},
        {"QVsi4ko", "Всичко", "Vsi4ko", 100},
    };
    ColumnHeader.SetHeight(36);
    ColumnHeader.FrameRef().Bottom = true;
    Label(ColumnHeader, "HMnum", "№", 0, 2, 30, 32).SetAlignment(ui::TextAlignment::Center);
    Label(ColumnHeader, "HPeriod", "Данъчен период", 34, 2, 170, 32)
        .SetAlignment(ui::TextAlignment::Center);
    Detail.SetHeight(20);
    Mnum.SetBounds(0, 2, 30, 16);
    // The label is kept by reference because the detail handler rewrites its caption for each row.
    report::QRLabel& period = Label(Detail, "QPeriod", "", 34, 2, 170);
    Summary.SetHeight(110);
    Summary.FrameRef().Top = true;
    Label(Summary, "TotalCap", "Всичко", 34, 4, 170);
    int left = 208;
    for (const Column& c : columns) {
        Label(ColumnHeader, "H" + std::string(c.Name), c.Heading, left, 2, c.Width, 32)
            .SetAlignment(ui::TextAlignment::Center);
        Field(Detail, c.Name, CDS, c.FieldName, left, 2, c.Width - 4, true);
        Expr(Summary, "S" + std::string(c.Name), std::string("SUM(CDS.") + c.FieldName + ")", left,
             4, c.Width - 4, true);
        left += c.Width;
    }
    Label(Summary, "PercentCap", "Процент:", 208, 26, 110);
    // After the loop left is 208 + 480 = 688, so the percentage starts at 588, right under the
    // total of all exports.
    Procent.SetBounds(left - 100, 26, 96, 16);
    Procent.SetAlignment(ui::TextAlignment::Right);
    Label(Summary, "GLCap", "ГЛАВЕН СЧЕТОВОДИТЕЛ:", 12, 60, 170);
    GLSchetName.SetCaption(s.FirmText("fschet_text"));
    GLSchetName.SetBounds(186, 60, 150, 16);
    // On a narrow page the manager's block moves left to stay within the printable width; from 610
    // units on it stays at 350.
    Label(Summary, "BossCap", "УПРАВИТЕЛ:", std::min(width - 260, 350), 60, 90);
    BossName.SetCaption(s.FirmText("fboss_text"));
    BossName.SetBounds(std::min(width - 166, 444), 60, 160, 16);

    // The handler already on the report is kept and called after the reset, since assigning a new
    // one replaces it.
    const auto restart = R833.BeforePrint;
    R833.BeforePrint = [this, restart](report::Report& r, bool& print) {
        // Printing again from the preview runs the detail rows again; without the reset the totals
        // would double.
        turnover_ = exports_ = 0;
        if (restart)
            restart(r, print);
    };
    Detail.BeforePrint = [this, &period](report::QRBand&, bool&) {
        Mnum.SetCaption(std::to_string(R833.RecordNumber()));
        period.SetCaption(core::DateToStr(CDS.FieldByName("PStart").AsDateTime()) + " - " +
                          core::DateToStr(CDS.FieldByName("PFinish").AsDateTime()));
        // Added up here next to the SUM expressions of the band, because the percentage is worked
        // out in code and needs the totals as numbers.
        turnover_ += CDS.FieldByName("Ob6to").AsFloat();
        exports_ += CDS.FieldByName("Vsi4ko").AsFloat();
    };
    // Relies on the detail rows having been printed first, as the share is that of the whole
    // report.
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        Procent.SetCaption(TPrnDDSOboroti_Frm::ExportShare(turnover_, exports_));
    };
}

// Derives the three sums from the boxes so that the caller can't pass sums that disagree with
// them. For boxes 100, 50, 10, 20, 30, 40, 5, 15 the total is 270, the exports 120 and VOD 105.
void TPrnDDSOboroti92_Frm::AddPeriod(int PId, int PYear, core::DateTime PStart,
                                     core::DateTime PFinish, const Boxes& b) {
    const double* k = b.Kl;
    const double all = k[0] + k[1] + k[2] + k[3] + k[4] + k[5] + k[6] + k[7];
    const double exports = k[2] + k[3] + k[4] + k[5] + k[6] + k[7];
    // VOD is the exports without k[2] and k[6], that is without Kl19 and Kl23, which have columns
    // of their own.
    const double vod = k[3] + k[4] + k[5] + k[7];
    // Values go in by position, so a field added to CDS in the constructor needs its value at the
    // same place here.
    std::vector<data::Value> row{data::Value(static_cast<std::int64_t>(PId)),
                                 data::Value(static_cast<std::int64_t>(PYear)), data::Value(PStart),
                                 data::Value(PFinish)};
    for (double v : b.Kl)
        row.emplace_back(v);
    row.emplace_back(all);
    row.emplace_back(vod);
    row.emplace_back(exports);
    CDS.AppendRecord(row);
}

} // namespace vat
