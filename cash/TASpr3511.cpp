// The layouts of the unprocessed bank statement rows: a group per date, a group per statement
// with its bank, account and number (and currency), a line per row.
#include "cash/TASpr3511.h"

#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/FieldReads.h"
#include "reporting/ReportFrame.h"
#include "reporting/TPreview_form.h"

namespace cash {

namespace {

// A date field as "dd.MM.yyyy", whether the rows carry it as a date or as ISO text.
std::string DateText(data::DataSet& ds, const char* name) {
    // A missing or null field prints as blank, and text that is not an ISO date is printed as it
    // stands.
    const data::Field* f = ds.FindField(name);
    if (f == nullptr || f->IsNull())
        return {};
    if (f->DataType() == data::FieldType::Date || f->DataType() == data::FieldType::DateTime)
        return core::DateToStr(f->AsDateTime());
    const auto day = core::FromIso(f->AsString());
    return day ? core::DateToStr(*day) : f->AsString();
}

} // namespace

// One class serves both layouts: currency_ picks the form name, the titles, the source fields and
// whether the quantity column and the currency heading are shown. It is set in the initializer
// list because the widths below already depend on it.
TASpr3511::TASpr3511(ui::Component* owner, bool currency)
    : ui::Form(owner, currency ? "ASpr3512" : "ASpr3511"), currency_(currency) {
    QuickRep1.Page.Paper = report::PaperSize::A4;
    QuickRep1.Page.PageOrientation = report::Orientation::Portrait;
    QuickRep1.ReportUnits = report::Units::MM;
    QuickRep1.Page.TopMargin = 15;
    QuickRep1.Page.BottomMargin = 10;
    QuickRep1.Page.LeftMargin = 15;
    QuickRep1.Page.RightMargin = 10;
    QuickRep1.Options.FirstPageHeader = true;
    QuickRep1.Options.LastPageFooter = true;
    QuickRep1.PrintIfEmpty = true;
    // The group expressions below refer to the data set by this name.
    CDS_Izvl.Name = "CDS_Izvl";
    const int w = QuickRep1.PrintableWidth();
    // Row, text, debit, credit and, in currency, the currency amount.
    const int red = 60, amount = 100, kol = currency_ ? 100 : 0;
    // The text column takes what the fixed ones leave. With w at 700, text is 440 and the amounts
    // start at 500 and 600; in currency, text is 340, the amounts start at 400 and 500 and the
    // quantity at 600, ending at w.
    const int text = w - red - 2 * amount - kol;
    const int xText = red, xDt = red + text, xKt = xDt + amount, xKol = xKt + amount;

    reporting::PlacePageHeader(PageHeaderBand1, F_Text, PathL,
                               currency_ ? "(3-351)№3512 Необработени валутни извлечения"
                                         : "(3-351)№3511 Необработени банкови извлечения",
                               PageNo, w);

    TitleBand1.SetHeight(56);
    reporting::PlaceTitle(
        TitleL, currency_ ? "Необработени валутни извлечения" : "Необработени левови извлечения",
        LZaPeriod, w);

    // A group starts when its expression changes, so the rows must arrive ordered by date and then
    // by bank, account and number; nothing here sorts them.
    QRGroup2.SetExpression("CDS_Izvl.ADate");
    QRGroup2.SetHeight(22);
    auto& dateCap = Make<report::QRLabel>("DateCap", &QRGroup2);
    dateCap.SetCaption("Дата:");
    dateCap.SetBounds(0, 3, 50, 16);
    DateL.SetBounds(54, 3, 120, 16);

    // A statement is its bank, account and number: two banks' statements of one number stay
    // apart.
    QRGroup3.SetExpression("CDS_Izvl.Bank + '|' + CDS_Izvl.BankAcc + '|' + CDS_Izvl.Num");
    QRGroup3.SetFooterBand(&footer3);
    QRGroup3.SetHeight(62);
    const struct {
        const char* caption;
        report::QRLabel* value;
        int left, top;
    } heads[] = {{"Банка:", &BankL, 20, 3},
                 {"Банк. сметка:", &BankAccL, w / 2, 3},
                 {"№ извлечение:", &NumL, 20, 21},
                 {"Валута:", &CurrencyL, w / 2, 21}};
    int n = 0;
    for (const auto& h : heads) {
        // Stopping rather than skipping works because the currency entry is the last in the list.
        if (h.value == &CurrencyL && !currency_)
            break;
        auto& cap = Make<report::QRLabel>("HeadCap" + std::to_string(++n), &QRGroup3);
        cap.SetCaption(h.caption);
        cap.SetBounds(h.left, h.top, 100, 16);
        // The left value ends at w / 2 - 6, just before the caption of the right half, and the
        // right one at w - 26.
        h.value->SetBounds(h.left + 104, h.top, w / 2 - 130, 16);
        h.value->SetShrinkFloor(5);
    }
    CurrencyL.SetEnabled(currency_);
    const int colTop = 42;
    const struct {
        const char* caption;
        int left, width;
        bool right;
    } cols[] = {{"№ Ред:", 0, red, false},
                {"Текст на операцията:", xText, text, false},
                {"Д-т сума:", xDt, amount, true},
                {"К-т сума:", xKt, amount, true},
                {"Количество:", xKol, kol, true}};
    // Numbering can restart because these captions use another name prefix.
    n = 0;
    for (const auto& c : cols) {
        // kol is 0 without currency, so the quantity caption is not made then.
        if (c.width == 0)
            continue;
        auto& cap = Make<report::QRLabel>("ColCap" + std::to_string(++n), &QRGroup3);
        cap.SetCaption(c.caption);
        cap.SetBounds(c.left + 2, colTop, c.width - 4, 16);
        cap.SetShrinkFloor(5);
        if (c.right)
            cap.SetAlignment(ui::TextAlignment::Right);
    }
    footer3.SetHeight(6);

    DetailBand1.SetHeight(18);
    RedL.SetBounds(2, 1, red - 4, 16);
    TextL.SetBounds(xText + 2, 1, text - 4, 16);
    TextL.SetShrinkFloor(5);
    for (report::QRLabel* l : {&DtSum, &KtSum, &KolL}) {
        l->SetAlignment(ui::TextAlignment::Right);
        l->SetShrinkFloor(5);
    }
    DtSum.SetBounds(xDt + 2, 1, amount - 4, 16);
    KtSum.SetBounds(xKt + 2, 1, amount - 4, 16);
    if (currency_)
        KolL.SetBounds(xKol + 2, 1, kol - 4, 16);
    KolL.SetEnabled(currency_);

    // The print handlers read the current row of CDS_Izvl when a band is printed and capture this,
    // so the form must outlive the printing.
    QRGroup2.BeforePrint = [this](report::QRBand&, bool&) {
        DateL.SetCaption(DateText(CDS_Izvl, "ADate"));
    };
    QRGroup3.BeforePrint = [this](report::QRBand&, bool&) {
        // Text_Text has two roles: the bank's name in the leva rows and the currency in the
        // currency rows, where the bank comes from BankTxt.
        BankL.SetCaption(data::TextOrEmpty(CDS_Izvl, currency_ ? "BankTxt" : "Text_Text"));
        BankAccL.SetCaption(data::TextOrEmpty(CDS_Izvl, "BankAcc"));
        NumL.SetCaption(data::TextOrEmpty(CDS_Izvl, "Num"));
        if (currency_)
            CurrencyL.SetCaption(data::TextOrEmpty(CDS_Izvl, "Text_Text"));
    };
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) {
        RedL.SetCaption(data::TextOrEmpty(CDS_Izvl, "Red"));
        TextL.SetCaption(data::TextOrEmpty(CDS_Izvl, "Text"));
        const std::string side = data::TextOrEmpty(CDS_Izvl, "Dt_Kt");
        const std::string sum =
            core::FormatFloat(SessionAmountMask(), data::NumberOrZero(CDS_Izvl, "Sum"));
        // The amount has one field, Sum, and Dt_Kt decides its column; with a side other than D or
        // K both columns stay blank.
        DtSum.SetCaption(side == "D" ? sum : std::string());
        KtSum.SetCaption(side == "K" ? sum : std::string());
        if (currency_)
            KolL.SetCaption(
                core::FormatFloat(SessionQuantityMask(), data::NumberOrZero(CDS_Izvl, "Kol")));
    };

    reporting::PlacePageFooter(PageFooterBand1, MakerL, PrintedAt, ProductL, w);

    // PreviewCaption is read when the preview opens, so it can be set after the form is made.
    QuickRep1.OnPreview = [this](report::Report& r) {
        reporting::ShowPreviewModal(r, PreviewCaption);
    };
    FormCreate();
}

void TASpr3511::FormCreate() {
    reporting::ShowFirmName(F_Text);
}

// Fills the form's own CDS_Izvl, which the print handlers read, and ties the report to it; call it
// before the preview.
void TASpr3511::SetRows(const data::DataSet& rows) {
    CDS_Izvl.CopyDataSet(rows, true);
    CDS_Izvl.First();
    QuickRep1.SetDataSet(&CDS_Izvl);
}

} // namespace cash
