// The overdue invoices' layout.
#include "reports/trade/settlements/TZUQLatePay.h"

#include <cmath>
#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// The value, paid and remainder columns' positions among the columns.
constexpr std::size_t kLateSumColumns[3] = {4, 5, 6};
// Runs parallel to kLateSumColumns: index 1, for example, puts PlSuma into column 5. The detail
// cells and all three rows of sums use the pair, so a change in the column list must be carried
// into both arrays.
const char* const kLateSumFields[3] = {"FSuma", "PlSuma", "ZaPl"};

// A null date gives empty text, without being converted.
std::string LateDate(const data::Field& f) {
    return f.IsNull() ? std::string() : core::DateToStr(f.AsDateTime());
}

} // namespace

// Both footer variants, by partner and by currency, are built here, and the form starts with the
// partner's. DoData is read while the lines print, so it has to be set before the report runs.
TZUQLatePay::TZUQLatePay(ui::Component* owner) : report::TFormR_M(owner, "ZUQLatePay") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    CDS.Name = "CDS";
    R833.SetDataSet(&CDS);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 330);
    // This label takes over PathL's place, so it copies the bounds before PathL is switched off.
    // It has to follow the header's placement, or it would take bounds that are not yet final.
    QRLabel10.SetCaption("(3.3122).3270 Просрочени задължения - по клиенти");
    QRLabel10.SetBounds(PathL.Left(), PathL.Top(), PathL.Width(), PathL.Height());
    QRLabel10.SetShrinkFloor(5);
    PathL.SetEnabled(false);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    TitleL.SetCaption("Просрочени задължения ");
    TitleL.SetAlignment(ui::TextAlignment::Center);
    TitleL.SetBounds(0, 4, w, 24);
    TitleL.FontRef().Bold = true;
    Data.SetAlignment(ui::TextAlignment::Center);
    Data.SetBounds(0, 30, w, 17);
    QRBand1.SetHeight(50);

    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"Фактура № ", 60},
                           {"Дата на фактурата", 62},
                           {"Дата на задъл жението", 62},
                           {"Вид Валута", 50},
                           {"Сойност на фактурата", 0, true},
                           {"Платена Сума", 66, true},
                           {"Остатък за плащане", 66, true},
                           {"Закъс нение (в дни)", 50, true},
                           {"Лих вен %", 36, true},
                           {"Стойност на лихвата", 58, true}});
    // The days of delay print through Late, laid exactly over column 7. The column's own cell is
    // switched off so that the two do not overprint.
    Late.SetBounds(cells_[7]->Left(), cells_[7]->Top(), cells_[7]->Width(), cells_[7]->Height());
    Late.SetAlignment(ui::TextAlignment::Right);
    cells_[7]->SetEnabled(false);

    const common::ClientSession& s = common::CurrentSession();
    const std::string mask = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    Detail.BeforePrint = [this, mask](report::QRBand&, bool&) {
        cells_[0]->SetCaption(CDS.FieldByName("Fakt").AsString());
        cells_[1]->SetCaption(LateDate(CDS.FieldByName("FData")));
        cells_[2]->SetCaption(LateDate(CDS.FieldByName("Padej")));
        cells_[3]->SetCaption(CDS.FieldByName("ImeVal").AsString());
        for (std::size_t i = 0; i < 3; ++i)
            cells_[kLateSumColumns[i]]->SetCaption(
                core::FormatFloat(mask, CDS.FieldByName(kLateSumFields[i]).AsFloat()));
        const data::Field& padej = CDS.FieldByName("Padej");
        // A remainder below 1e-9 in size counts as paid, which absorbs floating point residue. The
        // absolute value lets a negative remainder count as open too. A null due date gives 0
        // days, as there is nothing to count from.
        const bool open = std::fabs(CDS.FieldByName("ZaPl").AsFloat()) >= 1e-9 && !padej.IsNull();
        // The time of day is cut from the due date, then the difference is truncated to whole
        // days: a report date of 45000 and a due date of 44990.75 give 45000 - 44990 = 10. A due
        // date after the report's date gives a negative number.
        Late.SetCaption(open ? std::to_string(static_cast<long long>(
                                   std::trunc(DoData.value - std::floor(padej.AsDateTime().value))))
                             : "0");
    };

    // The group breaks where Cust changes, so the rows must come with each partner's invoices
    // together.
    QRGroup1.SetExpression("CDS.Cust");
    QRGroup1.SetFooterBand(&CustSum);
    QRGroup1.SetHeight(20);
    QRLabel8.SetCaption("Клиент №");
    QRLabel8.SetBounds(2, 2, 80, 16);
    QRLabel8.FontRef().Bold = true;
    QRExpr10.SetBounds(84, 2, w - 86, 16);
    QRExpr10.FontRef().Bold = true;
    // Shared by the group header and the currency footer so that both name the partner alike. It
    // reads the table's current row when called, and the handlers hold copies of it.
    const auto partner = [this] {
        return CDS.FieldByName("Cust").AsString() + " - " + CDS.FieldByName("ImeKlient").AsString();
    };
    QRGroup1.BeforePrint = [this, partner](report::QRBand&, bool&) {
        QRExpr10.SetCaption(partner());
    };

    // The sums of value, paid and remainder: per partner, per partner by currency and in all.
    report::QRBand* sumBands[3] = {&CustSum, &ValFoot, &SummaryBnd};
    // Nine sums in three rows, stored at b * 3 + i. For the currency footer's remainder, b = 1 and
    // i = 2 give the name Sum6 and index 5 in sums_.
    for (std::size_t b = 0; b < 3; ++b) {
        sumBands[b]->SetHeight(20);
        // The currency footer has no top frame, because Line already draws the rule there.
        sumBands[b]->FrameRef().Top = b != 1;
        for (std::size_t i = 0; i < 3; ++i) {
            auto& e = Make<report::QRExpr>("Sum" + std::to_string(b * 3 + i + 1), sumBands[b]);
            const report::QRLabel& col = *cells_[kLateSumColumns[i]];
            e.SetExpression(std::string("SUM(CDS.") + kLateSumFields[i] + ")");
            // The sums of both group footers start again after printing, while the report's sum (b
            // = 2) must run on through all partners.
            e.SetResetAfterPrint(b != 2);
            e.SetMask(mask);
            e.SetAlignment(ui::TextAlignment::Right);
            e.SetShrinkFloor(5);
            e.SetBounds(col.Left(), 2, col.Width(), 16);
            sums_[b * 3 + i] = &e;
        }
    }
    // The footer labels end 4 units before the value column, where the first sum begins. Texts
    // starting at 114 subtract that offset to reach the same right edge.
    const int labelWidth = cells_[4]->Left() - 4;
    QRLabel9.SetCaption("Общо за клиент №");
    QRLabel9.SetBounds(2, 2, 110, 16);
    QRDBText12.SetDataSet(&CDS);
    QRDBText12.SetDataField("Cust");
    QRDBText12.SetBounds(114, 2, labelWidth - 114, 16);
    ValGrp.SetExpression("CDS.Cust");
    ValGrp.SetFooterBand(&ValFoot);
    // Without height the group prints no header of its own; it is there to bring up ValFoot.
    ValGrp.SetHeight(0);
    Line.SetBounds(0, 0, w, 1);
    QRLabel15.SetCaption("Общо за клиент №");
    QRLabel15.SetBounds(2, 2, 110, 16);
    QRExpr11.SetBounds(114, 2, labelWidth - 114, 16);
    QRExpr11.SetShrinkFloor(5);
    ValFoot.BeforePrint = [this, partner](report::QRBand&, bool&) {
        QRExpr11.SetCaption(partner());
    };
    TotalL.SetCaption("Общо за справката");
    TotalL.SetBounds(2, 2, labelWidth - 2, 16);
    TotalL.FontRef().Bold = true;
    ValGrp.SetEnabled(false);
    ValFoot.SetEnabled(false);
}

// Leaves the group headers and sums as they are, so it can be combined with GroupByCurrency in
// either order.
void TZUQLatePay::ShowSummaryOnly() {
    Detail.SetEnabled(false);
    Line.SetEnabled(false);
}

// ValFoot takes the place of CustSum, so the two do not print one under the other. The partner's
// header and the report's total stay on.
void TZUQLatePay::GroupByCurrency() {
    ValGrp.SetEnabled(true);
    ValFoot.SetEnabled(true);
    CustSum.SetEnabled(false);
}

} // namespace trade
