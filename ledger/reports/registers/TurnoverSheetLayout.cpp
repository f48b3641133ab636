// The shared bands of the turnover sheet layouts.
#include "ledger/reports/registers/TurnoverSheetLayout.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Builds the frame shared by the turnover sheets: a detail line per account with five debit and
// credit pairs, headings above and sums below, placed by ColumnLeft and ColumnWidth. The
// constructor binds the amount fields by names made from the stems it is given. SetRows then
// brings the records, the chief accountant and the number masks, and has to run before the
// preview, whose event hands the dataset and export settings on.
constexpr int kAccountWidth = 110;

const char* const kMonthNames[] = {"Януари",    "Февруари", "Март",    "Април",
                                   "Май",       "Юни",      "Юли",     "Август",
                                   "Септември", "Октомври", "Ноември", "Декември"};

} // namespace

TurnoverSheetLayout::TurnoverSheetLayout(ui::Component* owner, std::string name,
                                         const std::array<SheetColumn, 5>& columns)
    : report::TFormR_M(owner, std::move(name)) {
    // The summary expressions refer to the dataset as CDS_OV, so this name is part of them.
    CDS_OV.Name = "CDS_OV";
    R833.SetDataSet(&CDS_OV);
    const int w = ColumnWidth();

    ColumnHeader.SetHeight(52);
    ColumnHeader.FrameRef() = report::Frame{true, true, true, true};
    AccountL.SetCaption("Балансова сметка");
    AccountL.SetWordWrap(true);
    AccountL.SetBounds(2, 4, kAccountWidth - 4, 44);

    Detail.SetHeight(18);
    Sm.SetDataSet(&CDS_OV);
    Sm.SetDataField("Sm");
    Sm.SetBounds(2, 1, kAccountWidth - 4, 16);
    Sm.SetShrinkFloor(5);
    Text.SetDataSet(&CDS_OV);
    Text.SetDataField("Text");
    Text.SetBounds(2, 1, R833.PrintableWidth() - 4, 16);
    // Lies over Sm at the full width of the line, so it starts switched off.
    Text.SetEnabled(false);

    Summary.SetHeight(60);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("ОБЩО");
    TotalL.SetBounds(2, 3, kAccountWidth - 4, 16);
    ChiefL.SetCaption("ГЛАВЕН СЧЕТОВОДИТЕЛ:");
    ChiefL.SetBounds(2, 36, 200, 16);
    GLSchet.SetBounds(206, 36, 300, 16);

    for (int p = 0; p < 5; ++p) {
        // The stem gives the names of the whole pair: "SNM" yields the fields SNMDt and SNMKt, the
        // labels SNMDtL and SNMKtL and the sums SumSNMDt and SumSNMKt.
        const std::string stem = columns[static_cast<std::size_t>(p)].Stem;
        auto& h = Headings[static_cast<std::size_t>(p)];
        h = std::make_unique<report::QRLabel>(this, stem + "L", &ColumnHeader);
        h->SetCaption(columns[static_cast<std::size_t>(p)].Heading);
        h->SetAlignment(ui::TextAlignment::Center);
        h->SetWordWrap(true);
        h->SetBounds(ColumnLeft(p), 2, 2 * w, 32);
        h->SetShrinkFloor(5);
        for (int side = 0; side < 2; ++side) {
            const std::size_t i = static_cast<std::size_t>(p * 2 + side);
            const std::string field = stem + (side == 0 ? "Dt" : "Kt");
            const int left = ColumnLeft(p) + side * w;
            DtKt[i] = std::make_unique<report::QRLabel>(this, field + "L", &ColumnHeader);
            DtKt[i]->SetCaption(side == 0 ? "Dt" : "Kt");
            DtKt[i]->SetAlignment(ui::TextAlignment::Center);
            DtKt[i]->SetBounds(left, 35, w, 16);
            Amounts[i] = std::make_unique<report::QRDBText>(this, field, &Detail);
            Amounts[i]->SetDataSet(&CDS_OV);
            Amounts[i]->SetDataField(field);
            Amounts[i]->SetAlignment(ui::TextAlignment::Right);
            Amounts[i]->SetBounds(left + 2, 1, w - 4, 16);
            Amounts[i]->SetTag(999);
            Amounts[i]->SetShrinkFloor(5);
            Sums[i] = std::make_unique<report::QRExpr>(this, "Sum" + field, &Summary);
            Sums[i]->SetExpression("SUM(CDS_OV." + field + ")");
            Sums[i]->SetAlignment(ui::TextAlignment::Right);
            Sums[i]->SetBounds(left + 2, 3, w - 4, 16);
            Sums[i]->SetTag(777);
            Sums[i]->SetShrinkFloor(5);
        }
    }
    R833.OnPreview = [this](report::Report& r) {
        // The members are read when the preview opens, so callers can set them after construction.
        // The preview form gets a pointer to this object's dataset, not a copy, so the layout must
        // live as long as the preview.
        reporting::ShowPreviewModal(r, PreviewCaption, {}, [this](reporting::TPreview_form& p) {
            p.SAPExp = SAPExp;
            p.CDS_OV = &CDS_OV;
            p.EGod = EGod;
            p.EMes = EMes;
        });
    };
}

int TurnoverSheetLayout::ColumnWidth() const {
    // Integer division: a printable width of 1000 gives (1000 - 110) / 10 = 89, so pair 4 starts
    // at 110 + 4 * 2 * 89 = 822.
    return (R833.PrintableWidth() - kAccountWidth) / 10;
}

int TurnoverSheetLayout::ColumnLeft(int pair) const {
    return kAccountWidth + pair * 2 * ColumnWidth();
}

void TurnoverSheetLayout::SetRows(const data::DataSet& rows) {
    CDS_OV.CopyDataSet(rows, true);
    CDS_OV.First();
    const common::ClientSession& s = common::CurrentSession();
    const auto chief = s.FirmData.find("fschet_text");
    // Firm data without this entry leaves the name blank.
    GLSchet.SetCaption(chief == s.FirmData.end() ? std::string() : chief->second);
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*this, masks, s.LongCodesInReports);
}

std::string NoSheetDataMessage(int month, int year) {
    // The range test guards the array; a month outside 1..12 leaves the name blank and keeps the
    // year.
    const std::string name = month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
    return "Няма  данни за " + name + " " + std::to_string(year) + " година";
}

} // namespace ledger
