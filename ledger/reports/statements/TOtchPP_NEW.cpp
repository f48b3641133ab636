// The cash-flow statement's layout.
#include "ledger/reports/statements/TOtchPP_NEW.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Lays out a table with one wide text column and six equal amount columns, and fills it from the
// caller's rows. The constructor sets positions, field bindings and print handlers only. SetRows
// then rebuilds OtcCDS, computes the net flows and sets the captions and masks that come from the
// session, so it has to run before the report is shown. The print handlers share two pieces of
// state, whether ColumnNumbers is enabled and the top line of PageFooterBand1, and switch them as
// the pages go by.
constexpr int kTextWidth = 330;

// A key the session lacks gives an empty text, so a caption built in SetRows keeps its fixed part.
std::string FirmText(const char* key) {
    const auto& data = common::CurrentSession().FirmData;
    const auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}

} // namespace

TOtchPP_NEW::TOtchPP_NEW(ui::Component* owner) : report::TFormR_M(owner, "OtchPP_NEW") {
    OtcCDS.Name = "OtcCDS";
    R833.SetDataSet(&OtcCDS);
    const int width = R833.PrintableWidth();
    // Whole-number division: a printable width of 1000 gives (1000 - 330) / 6 = 111 and leaves 4
    // units free at the right. The width must stay well above kTextWidth, as the cells are w - 2
    // wide.
    const int w = (width - kTextWidth) / 6;
    QRL.SetCaption("ОТЧЕТ ЗА ПАРИЧНИТЕ ПОТОЦИ");
    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    FirmNameL.SetAlignment(ui::TextAlignment::Center);
    FirmNameL.SetBounds(0, 42, width, 17);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 64, width, 17);

    ColumnHeader.SetHeight(40);
    ColumnHeader.FrameRef() = report::Frame{true, true, true, true};
    ColumnNumbers.SetHeight(18);
    ColumnNumbers.FrameRef() = report::Frame{true, true, true, true};
    IPotokL.SetCaption("Наименование на паричните потоците");
    IPotokL.SetWordWrap(true);
    IPotokL.SetBounds(2, 4, kTextWidth - 4, 32);
    Detail.SetHeight(18);
    IPotok.SetDataSet(&OtcCDS);
    IPotok.SetDataField("IPotok");
    IPotok.SetShrinkFloor(5);
    IPotok.SetBounds(2, 1, kTextWidth - 4, 16);
    // The index i only forms the component's name, so each call needs its own. The label is inset
    // by one unit on both sides to keep neighbouring captions apart.
    const auto label = [&](std::size_t i, report::QRBand* band, const char* caption, int x, int y,
                           int lw) {
        auto l = std::make_unique<report::QRLabel>(this, "HeadL" + std::to_string(i), band);
        l->SetCaption(caption);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetShrinkFloor(5);
        l->SetBounds(x + 1, y, lw - 2, 16);
        return l;
    };
    headings_[0] = label(0, &ColumnHeader, "Текуща година", kTextWidth, 2, 3 * w);
    headings_[1] = label(1, &ColumnHeader, "Предходна година", kTextWidth + 3 * w, 2, 3 * w);
    const char* const sub[] = {"постъпления", "плащания", "нетен поток"};
    const char* const fields[] = {"TP_IN", "TP_OUT", "TP_NET", "PP_IN", "PP_OUT", "PP_NET"};
    numbers_[0] = std::make_unique<report::QRLabel>(this, "NoL0", &ColumnNumbers);
    numbers_[0]->SetCaption("а");
    numbers_[0]->SetAlignment(ui::TextAlignment::Center);
    numbers_[0]->SetBounds(2, 1, kTextWidth - 4, 16);
    // One pass builds a whole column at the same x. For k = 4 that is x = 330 + 4 * w, the caption
    // sub[1], the number 5 and the field PP_OUT.
    for (std::size_t k = 0; k < 6; ++k) {
        const int x = kTextWidth + static_cast<int>(k) * w;
        headings_[k + 2] = label(k + 2, &ColumnHeader, sub[k % 3], x, 22, w);
        numbers_[k + 1] =
            std::make_unique<report::QRLabel>(this, "NoL" + std::to_string(k + 1), &ColumnNumbers);
        numbers_[k + 1]->SetCaption(std::to_string(k + 1));
        numbers_[k + 1]->SetAlignment(ui::TextAlignment::Center);
        numbers_[k + 1]->SetBounds(x + 1, 1, w - 2, 16);
        auto& c = cells_[k];
        c = std::make_unique<report::QRDBText>(this, fields[k], &Detail);
        c->SetDataSet(&OtcCDS);
        c->SetDataField(fields[k]);
        c->SetAlignment(ui::TextAlignment::Right);
        c->SetTag(999);
        c->SetShrinkFloor(5);
        c->SetBounds(x + 1, 1, w - 2, 16);
        // A zero prints blank.
        c->OnPrint = [this, field = std::string(fields[k])](report::QRPrintable&,
                                                            std::string& value) {
            // The stored number is tested, not its formatted text, so 0.004 is not blanked.
            if (OtcCDS.FieldByName(field).AsFloat() == 0)
                value.clear();
        };
    }

    Closing.SetHeight(60);
    Closing.FrameRef().Top = true;
    ChiefL.SetBounds(12, 20, 460, 16);
    BossProfL.SetBounds(width / 2, 20, 460, 16);

    // The numbers row starts disabled and the first footer enables it, so it prints from the
    // second page on. Both states are set again here because a finished run leaves the row on and
    // the footer's line off.
    R833.BeforePrint = [this](report::Report&, bool&) {
        ColumnNumbers.SetEnabled(false);
        PageFooterBand1.FrameRef().Top = true;
    };
    PageFooterBand1.AfterPrint = [this](report::QRBand&, bool) { ColumnNumbers.SetEnabled(true); };
    // The footer's line closes the table until the signatures have printed.
    Closing.AfterPrint = [this](report::QRBand&, bool printed) {
        // A closing band that did not print leaves the line on for that page's footer.
        if (printed)
            PageFooterBand1.FrameRef().Top = false;
    };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

void TOtchPP_NEW::SetRows(data::DataSet& src) {
    // Starting from an empty definition lets SetRows be called again without doubling fields or
    // rows.
    OtcCDS.Close();
    OtcCDS.FieldDefs().clear();
    OtcCDS.AddFieldDef("IPotok", data::FieldType::String, 250);
    for (const char* f : {"TP_IN", "TP_OUT", "TP_NET", "PP_IN", "PP_OUT", "PP_NET"})
        OtcCDS.AddFieldDef(f, data::FieldType::Float);
    OtcCDS.CreateDataSet();
    for (src.First(); !src.Eof(); src.Next()) {
        const double tin = src.FieldByName("TP_IN").AsFloat();
        const double tout = src.FieldByName("TP_OUT").AsFloat();
        const double pin = src.FieldByName("PP_IN").AsFloat();
        const double pout = src.FieldByName("PP_OUT").AsFloat();
        // The values go in by position and must follow the order of the field definitions above.
        // Receipts of 100 and payments of 130 store a net flow of -30.
        OtcCDS.AppendRecord(
            {src.FieldByName("IPotok").AsString(), tin, tout, tin - tout, pin, pout, pin - pout});
    }
    // The loop leaves src at its end, so the caller's former position is lost and both sets go
    // back to their first row.
    src.First();
    OtcCDS.First();
    F_Text.SetCaption(FirmText("f_text"));
    FirmNameL.SetCaption(FirmText("f_text"));
    ChiefL.SetCaption("ГЛАВЕН СЧЕТОВОДИТЕЛ: ..........................................." +
                      FirmText("fschet_text"));
    BossProfL.SetCaption(FirmText("fboss_prof") + ":...........................................");
    const common::ClientSession& s = common::CurrentSession();
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*this, masks, s.LongCodesInReports);
}

} // namespace ledger
