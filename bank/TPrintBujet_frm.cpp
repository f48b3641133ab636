// The budget print's bands and fields, and the colours and sizes of its lines by row kind.
#include "bank/TPrintBujet_frm.h"

#include "bank/BudgetGridQuery.h"
#include "bank/posting/BudgetRows.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/report/NumberMasks.h"

namespace bank {

// Lays out a landscape A4 table whose detail lines come from BujetTmp, one printed line per row.
// The constructor places the labels and data fields and hooks a handler that picks colour and font
// from the row's kind just before the line prints. Bind then chooses the name field, the month and
// the number style, since the constructor leaves the monthly columns on month 1. Captions that
// start empty and the rows themselves are reached through the public members.
TPrintBujet_frm::TPrintBujet_frm(ui::Component* owner) : ui::Form(owner, "PrintBujet_frm") {
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation = report::Orientation::Landscape;
    QRep.ReportUnits = report::Units::MM;
    QRep.Page.TopMargin = QRep.Page.BottomMargin = 10;
    QRep.Page.LeftMargin = QRep.Page.RightMargin = 10;
    QRep.Options.FirstPageHeader = true;
    QRep.Options.LastPageFooter = true;
    QRep.PrintIfEmpty = true;
    BujetTmp.Name = "BujetTmp";
    QRep.SetDataSet(&BujetTmp);
    // Read after paper, orientation and margins are set, because the usable width follows from
    // them.
    const int w = QRep.PrintableWidth();
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width,
                              int height = 16) {
        auto& l = Make<report::QRLabel>(name, &band);
        l.SetCaption(caption);
        l.SetBounds(left, top, width, height);
        l.SetWordWrap(true);
        l.SetShrinkFloor(5);
        return &l;
    };
    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(70);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    Title = label("Title", title, "", 0, 4, w, 22);
    Title->SetFont(big);
    Title->SetAlignment(ui::TextAlignment::Center);
    SCap = label("SCap", title, "", 0, 28, w, 20);
    SCap->SetFont(big);
    SCap->SetAlignment(ui::TextAlignment::Center);
    ValCap = label("ValCap", title, "", 0, 50, w);
    ValCap->SetAlignment(ui::TextAlignment::Center);

    auto& header = Make<report::QRBand>("PageHeader", &QRep, report::BandType::PageHeader);
    header.SetHeight(22);
    header.FrameRef().Bottom = true;
    Arh = label("Arh", header, "Арх. номер :", 0, 2, w / 2);

    // Columns: №, name, annual budget, then the month's three and the accumulated three.
    const int cNo = 50, cName = 260, cBuj = 100;
    // The six amount columns share what the fixed 410 leaves. With w at 1043 that is 633 / 6 = 105
    // each, and the 3 lost by integer division stay free at the right edge.
    const int cAmt = (w - cNo - cName - cBuj) / 6;
    // Left edges 0, 50, 310 and 410. The column captions and the detail fields both take them from
    // here, which keeps the headings above their figures.
    const int x[] = {0, cNo, cNo + cName, cNo + cName + cBuj};
    auto& cols = Make<report::QRBand>("ColumnHeader", &QRep, report::BandType::ColumnHeader);
    cols.SetHeight(56);
    cols.FrameRef().Top = cols.FrameRef().Bottom = true;
    label("NoCap", cols, "№", 0, 18, cNo);
    Desc = label("Desc", cols, "Разшифровка", x[1], 18, cName);
    BujCap = label("BujCap", cols, "", x[2], 10, cBuj, 36);
    MesCap = label("MesCap", cols, "", x[3], 2, cAmt * 3, 32);
    CumCap = label("CumCap", cols, "", x[3] + cAmt * 3, 2, cAmt * 3, 32);
    MBuj = label("MBuj", cols, "Бюджет", x[3], 36, cAmt);
    MOtch = label("MOtch", cols, "Отчет", x[3] + cAmt, 36, cAmt);
    MDif = label("MDif", cols, "Разлика", x[3] + cAmt * 2, 36, cAmt);
    CumBuj = label("CumBuj", cols, "Бюджет", x[3] + cAmt * 3, 36, cAmt);
    CumOtch = label("CumOtch", cols, "Отчет", x[3] + cAmt * 4, 36, cAmt);
    CumDif = label("CumDif", cols, "Разлика", x[3] + cAmt * 5, 36, cAmt);
    for (auto* l : {MesCap, CumCap, MBuj, MOtch, MDif, CumBuj, CumOtch, CumDif, BujCap})
        l->SetAlignment(ui::TextAlignment::Center);

    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(22);
    const auto field = [&](const std::string& name, const std::string& dataField, int left,
                           int width, bool amount) {
        auto& t = Make<report::QRDBText>(name, &detail);
        t.SetDataSet(&BujetTmp);
        t.SetDataField(dataField);
        // Ends 4 short of the column, so a right-aligned amount does not touch the next one.
        t.SetBounds(left, 2, width - 4, 18);
        if (amount)
            t.SetAlignment(ui::TextAlignment::Right);
        return &t;
    };
    OZN = field("OZNFld", "OZN", 0, cNo, false);
    LangFld = field("LangFld", "BG_Name", x[1], cName, false);
    RBUJSUM = field("RBUJSUMFld", "RBUJSUM", x[2], cBuj, true);
    RBUJSUM->SetMask("# ### ###");
    // Month 1 is only a starting binding for this field and the next; Bind moves them. DIF, CUMBJ,
    // CumRes and CumDIF keep fixed names, so the rows must already hold those values for the
    // chosen month.
    MbujFld = field("MbujFld", "RBJ_M1", x[3], cAmt, true);
    MResFld = field("MResFld", "Res_M1", x[3] + cAmt, cAmt, true);
    MDifFld = field("MDifFld", "DIF", x[3] + cAmt * 2, cAmt, true);
    CbujFld = field("CbujFld", "CUMBJ", x[3] + cAmt * 3, cAmt, true);
    CResFld = field("CResFld", "CumRes", x[3] + cAmt * 4, cAmt, true);
    CDifFld = field("CDifFld", "CumDIF", x[3] + cAmt * 5, cAmt, true);
    for (auto* t : {MbujFld, MResFld, MDifFld, CbujFld, CResFld, CDifFld})
        t->SetTag(999);
    detail.BeforePrint = [this, &detail](report::QRBand&, bool&) {
        const data::Field* f = BujetTmp.FindField("RTP");
        // A table without RTP, or a row where it is null, prints as an element line.
        const int kind = f == nullptr || f->IsNull() ? kBudgetElement : f->AsInteger();
        ui::Font font;
        font.Size = BudgetRowFontSize(kind);
        font.Bold = kind == kBudgetSection;
        detail.SetColor(BudgetRowColour(kind));

        // Set for each row, plain or bold, since the same fields print all the lines and would
        // otherwise keep the previous row's font.
        for (auto* t :
             {OZN, LangFld, RBUJSUM, MbujFld, MResFld, MDifFld, CbujFld, CResFld, CDifFld})
            t->SetFont(font);
    };
}

void TPrintBujet_frm::Bind(const std::string& nameField, int month, bool wholeNumbers) {
    LangFld->SetDataField(nameField);
    // Month 3 gives RBJ_M3 and here below Res_M3, so BujetTmp must have columns for the month
    // passed.
    MbujFld->SetDataField("RBJ_M" + std::to_string(month));
    MResFld->SetDataField("Res_M" + std::to_string(month));
    if (wholeNumbers)
        for (auto* t : {OZN, RBUJSUM, MbujFld, MResFld, MDifFld, CbujFld, CResFld, CDifFld}) {
            // OZN fills the № column and is no amount.
            if (t == OZN)
                continue;
            t->SetMask("# ### ##0");
            t->SetTag(0);
        }
    // Comes after the explicit masks and cleared tags because it works through the whole form.
    // With no installed session the masks set so far stay.
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, s->LongCodesInReports);
    }
}

} // namespace bank
