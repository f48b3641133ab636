// The invoices by kind of payment layout.
#include "reports/trade/invoices/TFriPNRUF.h"

#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

// Builds the whole layout over the in-memory table FriNpTb: the constructor defines its fields and
// index, places the columns and wires the callbacks, while the rows, OtDoLabel's text and
// PreviewCaption are left to the caller. Rows run through a payment group, a counterparty group
// inside it and the detail, whose values are summed in both group footers and the summary.
// ShowSuppliers changes captions only, so it has to run before the report is shown.
TFriPNRUF::TFriPNRUF(ui::Component* owner) : report::TFormR_M(owner, "FriPNRUF") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    FriNpTb.Name = "FriNpTb";
    for (const char* f : {"NachPl", "NplName", "NIzp", "IzpName", "NDoc", "Text"})
        FriNpTb.AddFieldDef(f, data::FieldType::String, 250);
    FriNpTb.AddFieldDef("DataDoc", data::FieldType::Date);
    for (const char* f : {"Stojn", "DDS", "ObSum"})
        FriNpTb.AddFieldDef(f, data::FieldType::Float);
    FriNpTb.CreateDataSet();
    // The group bands break when their expression changes from one row to the next, so rows must
    // arrive by payment kind, then counterparty. Without this order one counterparty could print
    // as several groups, each with a partial total.
    FriNpTb.SetIndexFieldNames("NachPl;NIzp;NDoc");
    R833.SetDataSet(&FriNpTb);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 300, TitleLabel, "Издадени фактури за продажба ", OtDoLabel);

    PaymentGrp.SetExpression("FriNpTb.NachPl");
    PaymentGrp.SetFooterBand(&PaymentFooter);
    PaymentGrp.SetHeight(20);
    PaymentL.SetExpression("'Начин на плащане : ' + FriNpTb.NachPl + ' - ' + FriNpTb.NplName");
    PaymentL.SetBounds(2, 2, w - 4, 16);
    PaymentL.FontRef().Bold = true;
    PartnerGrp.SetExpression("FriNpTb.NIzp  + ' - ' + FriNpTb.IzpName");
    PartnerGrp.SetFooterBand(&PartnerFooter);
    PartnerGrp.SetHeight(20);
    PartnerCap.SetCaption("№ клиент:");
    PartnerCap.SetBounds(2, 2, 90, 16);
    PartnerL.SetExpression("FriNpTb.NIzp  + ' - ' + FriNpTb.IzpName");
    PartnerL.SetBounds(94, 2, w - 96, 16);
    Cells = PlaceColumns(*this, ColumnHeads, Detail,
                         {{"№ фактура", 70},
                          {"Дата", 70},
                          {"Текст", 0},
                          {"Стойност", 80, true},
                          {"ДДС", 70, true},
                          {"Обща сума", 80, true}});
    // The session's mask is copied into a local string because the BeforePrint callback runs long
    // after the constructor has returned; it captures its own copy.
    const common::ClientSession& s = common::CurrentSession();
    const std::string mask = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    Detail.BeforePrint = [this, mask](report::QRBand&, bool&) {
        Cells[0]->SetCaption(FriNpTb.FieldByName("NDoc").AsString());
        const data::Field& d = FriNpTb.FieldByName("DataDoc");
        // A null date prints as an empty cell instead of being converted to a date.
        Cells[1]->SetCaption(d.IsNull() ? "" : core::DateToStr(d.AsDateTime()));
        Cells[2]->SetCaption(FriNpTb.FieldByName("Text").AsString());
        const char* amounts[3] = {"Stojn", "DDS", "ObSum"};
        // Cells 3 to 5 are value, VAT and total, so the order of amounts must follow the order of
        // the columns placed above.
        for (std::size_t i = 0; i < 3; ++i)
            Cells[3 + i]->SetCaption(
                core::FormatFloat(mask, FriNpTb.FieldByName(amounts[i]).AsFloat()));
    };
    // Makes the three totals of one band, named from the prefix, such as PartnerSum1 to
    // PartnerSum3. It takes its positions from Cells, so it can run only after PlaceColumns.
    const auto sums = [&](report::QRBand& band, const std::string& name, bool reset) {
        std::vector<report::QRExpr*> out;
        const char* amounts[3] = {"Stojn", "DDS", "ObSum"};
        for (std::size_t i = 0; i < 3; ++i) {
            auto& e = Make<report::QRExpr>(name + std::to_string(i + 1), &band);
            e.SetExpression(std::string("SUM(FriNpTb.") + amounts[i] + ")");
            e.SetMask(mask);
            // With reset, a footer's sum starts again after it prints. Customers with rows 100 and
            // 50, then 30, show 150 and 30, while the summary, made without reset, shows 180.
            e.SetResetAfterPrint(reset);
            e.SetAlignment(ui::TextAlignment::Right);
            e.SetBounds(Cells[3 + i]->Left(), 2, Cells[3 + i]->Width(), 16);
            e.FontRef().Bold = true;
            out.push_back(&e);
        }
        return out;
    };
    // Labels start at 2, so they end 2 units before the value column: a column at 500 gives a
    // width of 496 and a right edge at 498.
    const int labelWidth = Cells[3]->Left() - 4;
    PartnerFooter.SetHeight(20);
    PartnerTotalL.SetCaption("За клиента:");
    PartnerTotalL.SetBounds(2, 2, labelWidth, 16);
    PartnerTotalL.SetAlignment(ui::TextAlignment::Right);
    PartnerSums = sums(PartnerFooter, "PartnerSum", true);
    PaymentFooter.SetHeight(22);
    PaymentFooter.FrameRef().Top = true;
    PaymentTotalL.SetExpression("'Общо - ' + FriNpTb.NplName + ':'");
    PaymentTotalL.SetBounds(2, 2, labelWidth, 16);
    PaymentTotalL.SetAlignment(ui::TextAlignment::Right);
    PaymentTotalL.FontRef().Bold = true;
    PaymentSums = sums(PaymentFooter, "PaymentSum", true);
    Summary.SetHeight(24);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("ОБЩО:");
    TotalL.SetBounds(2, 3, labelWidth, 16);
    TotalL.SetAlignment(ui::TextAlignment::Right);
    TotalL.FontRef().Bold = true;
    TotalSums = sums(Summary, "TotalSum", false);
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// The fields stay the same, so NIzp and IzpName must then carry the supplier's number and name.
void TFriPNRUF::ShowSuppliers() {
    TitleLabel.SetCaption("Получени фактури за покупка ");
    PartnerCap.SetCaption("№ доставчик:");
    PartnerTotalL.SetCaption("За доставчика:");
}

} // namespace trade
