// The reversal print.
#include "documents/TStornoRUF.h"

#include "platform/report/PreviewModel.h"

namespace documents {

namespace {

// Builds the one-page print of a reversal and shows it in a preview. The constructor fixes the
// page and the place of each label, and PrintStornoDocument fills a new form with the caller's
// texts before it opens the preview. The preview window is a function kept in the static below,
// which is created on first use and is empty until SetStornoPreviewWindow stores one.
StornoPreviewWindow& PreviewWindow() {
    static StornoPreviewWindow window;
    return window;
}

// Auto-size goes off before the bounds are set, so a long text can't change the given width.
void PlaceCaption(report::QRLabel& l, const char* text, int x, int y, int w, bool bold = false) {
    l.SetCaption(text);
    l.SetAutoSize(false);
    l.SetBounds(x, y, w, 18);
    if (bold)
        l.FontRef().Bold = true;
}

void PlaceValue(report::QRLabel& l, int x, int y, int w) {
    l.SetAutoSize(false);
    l.SetBounds(x, y, w, 18);
    l.FontRef().Bold = true;
}

} // namespace

TStornoRUF::TStornoRUF(ui::Component* owner) : ui::Form(owner, "StornoRUF") {
    StornoQR.ReportTitle = "Документ за СТОРНО";
    StornoQR.ReportUnits = report::Units::MM;
    StornoQR.Page.Paper = report::PaperSize::A4;
    StornoQR.Page.PageOrientation = report::Orientation::Portrait;
    // The report has a title band and no data rows, and must still print.
    StornoQR.PrintIfEmpty = true;
    // The installed window is looked up when the preview opens, so one installed after this form
    // was built is still used.
    StornoQR.OnPreview = [this](report::Report& r) {
        if (PreviewWindow())
            PreviewWindow()(r, "Сторно на документ");
        else
            report::OpenPreviewWindow(*this, r);
    };

    // Read after paper and orientation are set, so the width belongs to that page.
    const int width = StornoQR.PrintableWidth();
    TitleBand1.SetHeight(360);
    TitleL.SetCaption("Документ за СТОРНО");
    TitleL.SetAutoSize(false);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    TitleL.SetBounds(0, 8, width, 26);
    TitleL.FontRef().Size = 16;
    TitleL.FontRef().Bold = true;

    PlaceCaption(ArhNoCap, "Арх. N:", 20, 60, 60);
    PlaceValue(ArhNoL, 84, 60, 220);
    PlaceCaption(SchDataCap, "Счетоводна дата:", 320, 60, 130);
    PlaceValue(SchDataL, 454, 60, 120);

    PlaceCaption(OldDocCap, "Данни на сторнирания документ", 20, 104, 400, true);
    PlaceCaption(GodinaCap, "Година:", 40, 130, 180);
    PlaceValue(GodinaL, 224, 130, 120);
    PlaceCaption(MesecCap, "Месец:", 40, 152, 180);
    PlaceValue(MesecL, 224, 152, 120);
    PlaceCaption(NEDCap, "Номер екранен документ:", 40, 174, 180);
    PlaceValue(NEDL, 224, 174, 120);
    PlaceCaption(OldArhNoCap, "Арх. N:", 40, 196, 180);
    PlaceValue(OldArhNoL, 224, 196, 260);

    PlaceCaption(PrichinaCap, "Причина за сторнирането:", 20, 232, 400, true);
    PrichinaMemo.SetAutoSize(false);
    PrichinaMemo.SetWordWrap(true);
    PrichinaMemo.SetAutoStretch(true);
    // From x 40 a width of width - 60 ends 20 units before the right edge; UserName below ends
    // there too (304 + width - 324).
    PrichinaMemo.SetBounds(40, 256, width - 60, 54);

    PlaceCaption(UserCap, "Сторнирал: .............................", 20, 326, 280);
    PlaceValue(UserName, 304, 326, width - 324);
}

void SetStornoPreviewWindow(StornoPreviewWindow window) {
    PreviewWindow() = std::move(window);
}

// The texts are printed as given; nothing is formatted or checked here.
void PrintStornoDocument(const StornoPrintData& data) {
    auto print = ui::MakeForm<TStornoRUF>();
    print->ArhNoL.SetCaption(data.ArhNo);
    print->SchDataL.SetCaption(data.SchData);
    print->GodinaL.SetCaption(data.Godina);
    print->MesecL.SetCaption(data.Mesec);
    print->NEDL.SetCaption(data.NED);
    print->OldArhNoL.SetCaption(data.OldArhNo);
    print->PrichinaMemo.SetLines(data.Prichina);
    print->UserName.SetCaption(data.UserName);
    print->StornoQR.Preview();
}

} // namespace documents
