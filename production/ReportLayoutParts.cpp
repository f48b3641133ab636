// The shared parts of the production report layouts.
#include "production/ReportLayoutParts.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"
#include "printing/LayoutPatterns.h"

namespace production {

void SetA4Layout(report::Report& rep, data::DataSet& rows) {
    rep.Page.Paper = report::PaperSize::A4;
    rep.ReportUnits = report::Units::MM;
    rep.Page.TopMargin = rep.Page.BottomMargin = 10;
    rep.Page.LeftMargin = rep.Page.RightMargin = 10;
    rep.SetDataSet(&rows);
}

report::QRLabel* AddLayoutLabel(ui::Form& form, const std::string& name, report::QRBand& band,
                                const std::string& caption, int left, int top, int width) {
    auto& l = form.Make<report::QRLabel>(name, &band);
    l.SetCaption(caption);
    l.SetBounds(left, top, width, kLayoutRow);
    l.SetShrinkFloor(5);
    return &l;
}

report::QRLabel* AddLayoutPageHeader(ui::Form& form, report::Report& rep,
                                     const std::string& headName, const std::string& head,
                                     const std::string& pageCap) {
    const int w = rep.PrintableWidth();
    auto& header = form.Make<report::QRBand>("PageHeader", &rep, report::BandType::PageHeader);
    header.SetHeight(24);
    AddLayoutLabel(form, "F_Text", header, "", 0, 2, w / 2 - 4);
    auto* headL = AddLayoutLabel(form, headName, header, head, w / 2, 2, w / 2 - 80);
    AddLayoutLabel(form, "PageCap", header, pageCap, w - 70, 2, 30);
    auto& pageNo = form.Make<report::QRSysData>("PageNo", &header);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 40, 2, 40, kLayoutRow);
    return headL;
}

void AddLayoutPageFooter(ui::Form& form, report::Report& rep) {
    const int w = rep.PrintableWidth();
    auto& pageFooter = form.Make<report::QRBand>("PageFooter", &rep, report::BandType::PageFooter);
    pageFooter.SetHeight(20);
    AddLayoutLabel(form, "PelvaLogo", pageFooter, " Pelva v.98W ", 0, 2, 80);
    AddLayoutLabel(form, "PrintedCap", pageFooter, "Печат", w - 210, 2, 50);
    auto& printed = form.Make<report::QRSysData>("Printed", &pageFooter);
    printed.SetData(report::SysDataKind::DateTime);
    printed.SetBounds(w - 156, 2, 156, 16);
    printing::SetFirmCaptions(rep);
    printing::SetProductLabels(rep);
}

void ApplySessionMasks(ui::Form& form) {
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(form, masks, s->LongCodesInReports);
    }
}

} // namespace production
