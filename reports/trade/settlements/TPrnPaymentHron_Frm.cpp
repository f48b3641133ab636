// The payment history's layout.
#include "reports/trade/settlements/TPrnPaymentHron_Frm.h"

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"
#include "reports/trade/posting/PaymentHistory.h"

namespace trade {

namespace {

// Left edges of the eight columns; the last runs to the printable width.
constexpr std::array<int, 8> kPayCols{0, 80, 170, 270, 380, 460, 540, 630};

} // namespace

// Builds the layout for all uses of the form. Both group levels are prepared in full, with
// captions, sums and footers, but left disabled; SetGrouping and EnableSubgroups then only set an
// expression and switch the bands on.
TPrnPaymentHron_Frm::TPrnPaymentHron_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "PrnPaymentHron_Frm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    // The expressions here and in the grouping methods name the table as "PayCDS.", so the prefix
    // and this name must agree.
    PayCDS.Name = "PayCDS";
    R833.SetDataSet(&PayCDS);
    const int w = R833.PrintableWidth();
    const auto left = [](std::size_t i) { return kPayCols[i]; };
    // The last column has no right neighbour and takes what is left, w - 630; the first gets 80 -
    // 0 = 80.
    const auto width = [&](std::size_t i) {
        return (i + 1 < kPayCols.size() ? kPayCols[i + 1] : w) - kPayCols[i];
    };
    PlaceHeaderForWidth(*this, 330);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    // The product label: white on black.
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    Title.SetCaption("Хронолoгия на плащанията от клиенти");
    Title.SetAlignment(ui::TextAlignment::Center);
    Title.SetBounds(0, 4, w, 24);
    Title.FontRef().Bold = true;
    Period.SetAlignment(ui::TextAlignment::Center);
    Period.SetBounds(0, 30, w, 17);
    CustFlt.SetAlignment(ui::TextAlignment::Center);
    CustFlt.SetBounds(0, 48, w, 17);
    QRBand1.SetHeight(68);

    const char* const heads[8] = {"Дата на плащане",         "Документ №",
                                  "Вид документа (ПКО,БИ)",  "Плащане по фактура №",
                                  "Фактурата е издадена на", "Срок за плащане",
                                  "Обща ст-ст на фактурата", "Сума на плащането"};
    ColumnHeader.SetHeight(36);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    for (std::size_t i = 0; i < 8; ++i) {
        heads_[i] =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i + 1), &ColumnHeader);
        heads_[i]->SetCaption(heads[i]);
        heads_[i]->SetAlignment(ui::TextAlignment::Center);
        // The long captions wrap within 32 units of height, which fits the band's 36 with 2 above
        // and below.
        heads_[i]->SetWordWrap(true);
        heads_[i]->SetBounds(left(i) + 1, 2, width(i) - 2, 32);
        heads_[i]->SetShrinkFloor(5);
    }

    const common::ClientSession& s = common::CurrentSession();
    const std::string amount = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    QRBand3.SetHeight(18);
    // Three parallel arrays: label, field and column. Column 2 is missing from cols because VDoc
    // is filled by a handler, and columns 6 and 7 because ObSuma and SumKt are expressions. A new
    // bound text needs an entry in each array.
    report::QRDBText* texts[5] = {&DataDoc, &NDoc, &QRExpr2, &OtData, &SrokPL};
    const char* const fields[5] = {"DataDoc", "NDoc", "An2", "OtData", "SrokPL"};
    const std::size_t cols[5] = {0, 1, 3, 4, 5};
    for (std::size_t i = 0; i < 5; ++i) {
        texts[i]->SetDataSet(&PayCDS);
        texts[i]->SetDataField(fields[i]);
        texts[i]->SetBounds(left(cols[i]) + 2, 1, width(cols[i]) - 4, 16);
        texts[i]->SetShrinkFloor(5);
    }
    for (auto* d : {&DataDoc, &OtData, &SrokPL})
        d->SetMask("dd.MM.yyyy");
    VDoc.SetBounds(left(2) + 2, 1, width(2) - 4, 16);
    VDoc.SetShrinkFloor(5);
    // The document's kind is a number in NED and is turned into text for each row. A missing field
    // or a null value is passed on as 0.
    QRBand3.BeforePrint = [this](report::QRBand&, bool&) {
        const data::Field* ned = PayCDS.FindField("NED");
        VDoc.SetCaption(
            PaymentDocumentText(ned && !ned->IsNull() ? static_cast<int>(ned->AsInteger()) : 0));
    };
    ObSuma.SetExpression("PayCDS.ObSuma");
    SumKt.SetExpression("PayCDS.SumKt");
    // The subgroup, the group and the report sum the same field and differ only in when they start
    // again. With payments of 100 and 50 in one group and 70 in the next, GroupSum prints 150 and
    // then 70, while TotalSum, which has no reset, prints 220. ObSuma, the invoice's full amount,
    // is shown per row and not summed.
    SubSum.SetExpression("SUM(PayCDS.SumKt)");
    SubSum.SetResetAfterPrint(true);
    GroupSum.SetExpression("SUM(PayCDS.SumKt)");
    GroupSum.SetResetAfterPrint(true);
    TotalSum.SetExpression("SUM(PayCDS.SumKt)");
    for (auto* e : {&ObSuma, &SumKt, &SubSum, &GroupSum, &TotalSum}) {
        e->SetMask(amount);
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetShrinkFloor(5);
    }
    ObSuma.SetBounds(left(6) + 1, 1, width(6) - 2, 16);
    SumKt.SetBounds(left(7) + 1, 1, width(7) - 2, 16);

    GrBnd.SetHeight(20);
    GrBnd.SetFooterBand(&QRBand4);
    GrExpr.SetBounds(2, 2, w - 4, 16);
    GrExpr.FontRef().Bold = true;
    // Calls the function stored by SetGrouping on the current row; with none stored the caption is
    // empty.
    GrBnd.BeforePrint = [this](report::QRBand&, bool&) {
        GrExpr.SetCaption(groupCaption_ ? groupCaption_(PayCDS) : std::string());
    };
    QRBand4.SetHeight(20);
    QRBand4.FrameRef().Top = true;
    CuSuma.SetCaption("Сума за периода:");
    // The caption ends just before the last column, spanning 380 to 630 less 2, so that it stands
    // right beside the sum. The subgroup and report captions use the same span.
    CuSuma.SetBounds(left(4), 2, left(7) - left(4) - 2, 16);
    CuSuma.SetAlignment(ui::TextAlignment::Right);
    GroupSum.SetBounds(left(7) + 1, 2, width(7) - 2, 16);
    SubGrBnd.SetHeight(20);
    SubGrBnd.SetFooterBand(&SubBand);
    SgrCap.SetBounds(12, 2, w - 14, 16);
    // Needs SubGr and SubGrName in the rows once the subgroups are enabled.
    SubGrBnd.BeforePrint = [this](report::QRBand&, bool&) {
        SgrCap.SetCaption("Подгрупа : " + PayCDS.FieldByName("SubGr").AsString() + " - " +
                          PayCDS.FieldByName("SubGrName").AsString());
    };
    SubBand.SetHeight(20);
    SubSumL.SetCaption("Сума за подгрупата:");
    SubSumL.SetBounds(left(4), 2, left(7) - left(4) - 2, 16);
    SubSumL.SetAlignment(ui::TextAlignment::Right);
    SubSum.SetBounds(left(7) + 1, 2, width(7) - 2, 16);
    SummaryBnd.SetHeight(24);
    SummaryBnd.FrameRef().Top = true;
    TotalL.SetCaption("Обща сума за периода:");
    TotalL.SetBounds(left(4), 4, left(7) - left(4) - 2, 16);
    TotalL.SetAlignment(ui::TextAlignment::Right);
    TotalL.FontRef().Bold = true;
    TotalSum.SetBounds(left(7) + 1, 4, width(7) - 2, 16);
    // Both groups wait for their caller.
    for (report::QRBand* b : {static_cast<report::QRBand*>(&GrBnd), &QRBand4,
                              static_cast<report::QRBand*>(&SubGrBnd), &SubBand})
        b->SetEnabled(false);
}

// Groups by a field of PayCDS, or turns the group off when the field is empty. The caption
// function is stored in either case and replaces the earlier one; it runs later, during printing,
// so whatever it captures must still be alive then.
void TPrnPaymentHron_Frm::SetGrouping(const std::string& field,
                                      std::function<std::string(data::DataSet&)> caption) {
    groupCaption_ = std::move(caption);
    const bool on = !field.empty();
    // When the group is turned off, the former expression stays on the disabled band and does no
    // harm until the next call sets a new one.
    if (on)
        GrBnd.SetExpression("PayCDS." + field);
    GrBnd.SetEnabled(on);
    // The footer follows the header, so the sum for the period never prints without its group, nor
    // the group without its sum.
    QRBand4.SetEnabled(on);
}

// Works independently of SetGrouping. With both on, the rows should be ordered by the group's
// field and then by SubGr, as each change of value closes a subgroup and prints its sum.
void TPrnPaymentHron_Frm::EnableSubgroups() {
    SubGrBnd.SetExpression("PayCDS.SubGr");
    SubGrBnd.SetEnabled(true);
    SubBand.SetEnabled(true);
}

// Only the field behind the label changes, from An2 to KorAn2; its table, place and shrink floor
// remain as the constructor set them. To take effect it must be called before printing, and the
// rows must then carry KorAn2.
void TPrnPaymentHron_Frm::ShowSupplierInvoices() {
    QRExpr2.SetDataField("KorAn2");
}

} // namespace trade
