// The revaluation protocol's layout and its rows.
#include "ledger/reports/closing/TfmVal_Preoc.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/report/NumberMasks.h"

namespace ledger {

// Lays out a landscape A4 protocol of revalued currency accounts and fills it from the computed
// paths. The constructor defines the fields of ReportTb first and then calls Build, which creates
// the bands and binds the cells to those fields by name. Fill comes afterwards: it writes the
// period into two labels whose pointers Build kept, replaces the rows and applies the session's
// number masks. QuickRep1 is ready to preview once Fill has returned.
TfmVal_Preoc::TfmVal_Preoc(ui::Component* owner) : ui::Form(owner, "fmVal_Preoc") {
    ReportTb.Name = "ReportTb";
    ReportTb.AddFieldDef("Smetka", data::FieldType::String, 10);
    ReportTb.AddFieldDef("SmIme", data::FieldType::String, 50);
    for (int i = 1; i <= 5; ++i)
        ReportTb.AddFieldDef("An" + std::to_string(i), data::FieldType::String, 20);
    ReportTb.AddFieldDef("Valuta", data::FieldType::String, 40);
    for (const char* f : {"Kol", "Sum", "StarKurs", "NovKurs", "Razlika"})
        ReportTb.AddFieldDef(f, data::FieldType::Float);
    ReportTb.CreateDataSet();
    Build();
}

void TfmVal_Preoc::Build() {
    auto& qr = QuickRep1;
    qr.Page.Paper = report::PaperSize::A4;
    qr.Page.PageOrientation = report::Orientation::Landscape;
    qr.ReportUnits = report::Units::MM;
    qr.Page.TopMargin = qr.Page.BottomMargin = 10;
    qr.Page.LeftMargin = qr.Page.RightMargin = 10;
    qr.Options.FirstPageHeader = true;
    qr.Options.LastPageFooter = true;
    qr.SetDataSet(&ReportTb);
    // Read after paper, orientation and margins are set, since the positions and column widths
    // below derive from it.
    const int w = qr.PrintableWidth();
    // Creates a label of fixed height 16 on the given band and returns its address, so that
    // callers can restyle it or, as with GodinaL and MesecL, keep it for Fill.
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width,
                              bool right = false) {
        auto& l = Make<report::QRLabel>(name, &band);
        l.SetCaption(caption);
        l.SetBounds(left, top, width, 16);
        l.SetShrinkFloor(5);
        if (right)
            l.SetAlignment(ui::TextAlignment::Right);
        return &l;
    };
    const std::string firm = common::FirmText("f_text");

    auto& header = Make<report::QRBand>("PageHeader", &qr, report::BandType::PageHeader);
    header.SetHeight(22);
    header.FrameRef().Bottom = true;
    label("PathL", header, "(2-891-892).Преоценка на валута", 0, 3, w / 3);
    label("FirmL", header, firm, w / 3, 3, w / 3);
    label("PageCap", header, "Стр.", w - 70, 3, 30, true);
    auto& pageNo = Make<report::QRSysData>("PageNo", &header);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 36, 3, 36, 16);

    auto& title = Make<report::QRBand>("TitleBand", &qr, report::BandType::Title);
    title.SetHeight(70);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    auto* head = label("TitleL", title, "ПРОТОКОЛ", 0, 4, w);
    head->SetAlignment(ui::TextAlignment::Center);
    head->SetFont(big);
    // The helper gave the label a height of 16; the 14-point title needs more, so the bounds are
    // set again with 24.
    head->SetBounds(0, 4, w, 24);
    label("SubTitleL", title, "за преоценка на валутни сметки", 0, 30, w)
        ->SetAlignment(ui::TextAlignment::Center);
    label("GodinaCap", title, "Година :", w / 2 - 120, 50, 60);
    // Left empty here; Fill writes the year and the month through the kept pointers.
    GodinaL = label("GodinaL", title, "", w / 2 - 58, 50, 50);
    label("MesecCap", title, "Месец :", w / 2 + 10, 50, 60);
    MesecL = label("MesecL", title, "", w / 2 + 72, 50, 40);

    // Columns: account, name, five codes, currency, quantity, value, old rate, new rate,
    // difference.
    struct Column {
        const char* Field;
        const char* Caption;
        int Width;
        int Tag; // the data text's number mask (999 amount, 99999 rate); 0 for text
    };
    // The widths are shares of the line, not pixels. They add up to 250, and changing one rescales
    // all the columns.
    const Column columns[] = {
        {"Smetka", "Валутна сметка", 18, 0},
        {"SmIme", "Наименование", 40, 0},
        {"An1", "АН 1", 12, 0},
        {"An2", "АН 2", 12, 0},
        {"An3", "АН 3", 12, 0},
        {"An4", "АН 4", 12, 0},
        {"An5", "АН 5", 12, 0},
        {"Valuta", "Вид валута", 30, 0},
        {"Kol", "Количество", 22, 999},
        {"Sum", "Стойност", 22, 999},
        {"StarKurs", "Стар курс", 18, 99999},
        {"NovKurs", "Нов курс", 18, 99999},
        {"Razlika", "Разлика", 22, 999},
    };
    int total = 0;
    for (const auto& c : columns)
        total += c.Width;
    auto& colHeader = Make<report::QRBand>("ColumnHeader", &qr, report::BandType::ColumnHeader);
    colHeader.SetHeight(20);
    colHeader.FrameRef().Bottom = true;
    auto& detail = Make<report::QRBand>("Detail", &qr, report::BandType::Detail);
    detail.SetHeight(16);
    int x = 0;
    for (const auto& c : columns) {
        // Multiplying before dividing matters with integers: at w = 1000 the first column gets 18
        // * 1000 / 250 = 72, whereas 18 / 250 alone would be 0. Rounding down also keeps the
        // columns together within w.
        const int width = c.Width * w / total;
        // A nonzero tag doubles as the sign of a number, so it also right-aligns the heading and
        // the cell.
        const bool number = c.Tag != 0;
        // The 2 taken off the width leaves a gap to the next column, as x still advances by the
        // full width.
        label(std::string("Cap") + c.Field, colHeader, c.Caption, x, 2, width - 2, number);
        auto& t = Make<report::QRDBText>(std::string("Db") + c.Field, &detail);
        t.SetDataSet(&ReportTb);
        t.SetDataField(c.Field);
        t.SetBounds(x, 0, width - 2, 15);
        if (number) {
            t.SetAlignment(ui::TextAlignment::Right);
            t.SetTag(c.Tag);
        }
        x += width;
    }

    auto& summary = Make<report::QRBand>("Summary", &qr, report::BandType::Summary);
    // Must reach below the lowest label, which starts at 64 and is 16 high, so it ends at 80.
    summary.SetHeight(90);
    summary.FrameRef().Top = true;
    label("AccountantCap", summary, "Счетоводител: ................................", 0, 10, w / 2);
    label("BossCap", summary, "Ръководител: ..................................", w / 2, 10, w / 2);
    label("CommissionCap", summary, "КОМИСИЯ", 0, 40, 120);
    label("AccountantL", summary, common::FirmText("fschet_text"), 0, 64, w / 2);

    auto& footer = Make<report::QRBand>("PageFooter", &qr, report::BandType::PageFooter);
    footer.SetHeight(20);
    auto* maker = label("Maker", footer, " Pelva v.98W ", 0, 3, 90);
    // A copy of the label's font with just the colour changed, so size and face stay as they were.
    // The label must not be transparent, or the black behind the white text would not be painted.
    ui::Font inverse = maker->GetFont();
    inverse.FontColor = ui::clWhite;
    maker->SetFont(inverse);
    maker->SetColor(ui::clBlack);
    maker->SetTransparent(false);
    label("Firm", footer, "  Orvanteks Ltd.  ", 94, 3, 120);
    auto& at = Make<report::QRSysData>("PrintedAt", &footer);
    at.SetData(report::SysDataKind::DateTime);
    at.SetBounds(w - 150, 3, 150, 15);
    label("Printed", footer, "Печат", w - 210, 3, 56, true);
}

// Can be called again on the same form: the table is emptied first and both captions are
// overwritten. The label pointers are valid because the constructor has already run Build.
void TfmVal_Preoc::Fill(int year, int month, const std::vector<RevaluationPath>& rows) {
    GodinaL->SetCaption(std::to_string(year));
    MesecL->SetCaption(std::to_string(month));
    ReportTb.EmptyDataSet();
    for (const auto& p : rows) {
        ReportTb.Append();
        ReportTb.FieldByName("Smetka").SetAsString(p.Smetka);
        ReportTb.FieldByName("SmIme").SetAsString(p.SmIme);
        // The codes count from 0 in the path and from 1 in the field names: p.An[0] goes to An1
        // and p.An[4] to An5.
        for (int i = 0; i < 5; ++i)
            ReportTb.FieldByName("An" + std::to_string(i + 1))
                .SetAsString(p.An[static_cast<std::size_t>(i)]);
        // The code always prints, followed by the name or, when the name is empty, by a fixed
        // text: USD without a name gives "USD - Няма такава".
        ReportTb.FieldByName("Valuta").SetAsString(
            p.VidValuta + " - " +
            (p.VidValutaIme.empty() ? std::string("Няма такава") : p.VidValutaIme));
        ReportTb.FieldByName("Kol").SetAsFloat(p.Kol.ToDouble());
        ReportTb.FieldByName("Sum").SetAsFloat(p.Sum.ToDouble());
        ReportTb.FieldByName("StarKurs").SetAsFloat(p.StarKurs);
        // Without a new rate the field stays null, as does Razlika without a difference; writing 0
        // would read as a real rate or as no change.
        if (p.NovKurs)
            ReportTb.FieldByName("NovKurs").SetAsFloat(*p.NovKurs);
        if (p.Razlika)
            ReportTb.FieldByName("Razlika").SetAsFloat(p.Razlika->ToDouble());
        ReportTb.Post();
    }
    // Back to the first row after the appends, so that the print starts at the beginning.
    ReportTb.First();
    // The session is taken as a pointer and tested: without one the protocol is still filled, just
    // without the session's masks.
    if (const auto* s = common::InstalledSession()) {
        // The masks are given by position: amount, quantity, price, rate, currency amount. A
        // changed order would put a mask on the wrong kind of number.
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, s->LongCodesInReports);
    }
}

} // namespace ledger
