// The layout of the materials put into products.
#include "reports/stock/TPVlMat.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Material, name, quantity, value, unit.
constexpr int kColsVlMat[] = {0, 90, 330, 420, 510};
// Headings, cells and totals take their positions from this one object, so a column is moved by
// changing its start alone.
constexpr StockColumns kColumnsVlMat{kColsVlMat};

// The order follows the column starts and the detail cells; the headings at index 2 and 3 are the
// ones aligned right.
constexpr const char* kHeads[] = {"Материал", "Наименование", "Количество", "Стойност", "Мярка"};

} // namespace

TPVlMat::TPVlMat(ui::Component* owner) : ui::Form(owner, "PVlMat") {
    CDS.Name = "CDS";
    QuickRep1.SetDataSet(&CDS);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(QRBand1, PathL, PageL, "Стр.", PageNo, F_Text, w);
    PathL.SetCaption("(3-312-727). Вложени материали за изделие");

    // Puts a full set of headings on a band. It runs twice, and numbering by captions_.size()
    // keeps the names apart: Head0 to Head4 on the first band, Head5 to Head9 on the second.
    const auto heads = [&](report::QRBand& band, int top) {
        int col = 0;
        for (const char* text : kHeads) {
            auto l = std::make_unique<report::QRLabel>(
                this, "Head" + std::to_string(captions_.size()), &band);
            l->SetCaption(text);
            l->SetFont(bold);
            kColumnsVlMat.Place(*l, col, w, top);
            if (col == 2 || col == 3)
                l->SetAlignment(ui::TextAlignment::Right);
            ++col;
            captions_.push_back(std::move(l));
        }
    };
    ChildBand1.SetHeight(22);
    ChildBand1.FrameRef().Top = true;
    ChildBand1.FrameRef().Bottom = true;
    heads(ChildBand1, 3);

    QRBand2.SetHeight(88);
    TitleL.SetCaption("ВЛОЖЕНИ МАТЕРИАЛИ ЗА ИЗДЕЛИЕ:");
    PlaceStockTitle(TitleL, title, w);
    OtL.SetCaption("От дата");
    OtL.SetBounds(0, 24, 60, 16);
    OTData.SetBounds(62, 24, 90, 16);
    DoL.SetCaption("До дата");
    DoL.SetBounds(160, 24, 60, 16);
    DoData.SetBounds(222, 24, 90, 16);
    QRLabel2.SetCaption("Произведено количество:");
    QRLabel2.SetBounds(0, 44, 170, 16);
    QRDBText9.SetBounds(172, 44, 110, 16);
    QRDBText9.SetAlignment(ui::TextAlignment::Right);
    QRLabel6.SetCaption("стойност:");
    QRLabel6.SetBounds(292, 44, 70, 16);
    QRDBText8.SetBounds(364, 44, 110, 16);
    QRDBText8.SetAlignment(ui::TextAlignment::Right);
    // The output line of the title stays hidden in the report by product, where each product
    // header shows its own output; ArrangeSummary fills it and switches it on.
    for (report::QRLabel* l : {&QRLabel2, &QRDBText9, &QRLabel6, &QRDBText8})
        l->SetEnabled(false);
    heads(QRBand2, 66);
    QRBand2.FrameRef().Bottom = true;

    // Rows of one product must be adjacent, otherwise it gets several headers and partial totals.
    QRGroup1.SetExpression("CDS.Izdelie");
    QRGroup1.SetFooterBand(&QRBand3);
    QRGroup1.SetHeight(20);
    Izdelie.SetDataField("Izdelie");
    kColumnsVlMat.Place(Izdelie, 0, w, 2);
    ImeIzdelie.SetDataField("ImeIzdelie");
    kColumnsVlMat.Place(ImeIzdelie, 1, w, 2);
    // The product's output is read from a row and printed once in the header, not summed over the
    // materials.
    QRDBText10.SetDataField("KDt");
    QRDBText10.SetTag(99);
    kColumnsVlMat.Place(QRDBText10, 2, w, 2);
    QRDBText6.SetDataField("SDt");
    QRDBText6.SetTag(999);
    kColumnsVlMat.Place(QRDBText6, 3, w, 2);
    for (report::QRDBText* t : {&Izdelie, &ImeIzdelie, &QRDBText10, &QRDBText6})
        t->SetFont(bold);
    for (report::QRDBText* t : {&QRDBText10, &QRDBText6})
        t->SetAlignment(ui::TextAlignment::Right);

    DataBand.SetHeight(18);
    report::QRDBText* cells[] = {&An2, &MatIme, &KKt, &SKt, &Mqrka};
    const char* fields[] = {"An2", "MatIme", "KKt", "SKt", "Mqrka"};
    // The two arrays run in parallel, and their index is also the column.
    for (int i = 0; i < 5; ++i) {
        cells[i]->SetDataField(fields[i]);
        kColumnsVlMat.Place(*cells[i], i, w);
    }
    MatIme.SetWordWrap(true);
    MatIme.SetAutoStretch(true);
    KKt.SetTag(99);
    SKt.SetTag(999);
    for (report::QRDBText* t : {&KKt, &SKt})
        t->SetAlignment(ui::TextAlignment::Right);
    // A material taken back from the product prints red.
    DataBand.BeforePrint = [this](report::QRBand&, bool&) {
        const bool back = CDS.FieldByName("VM").AsString() == "1";
        // Going through the band's own printables colours the whole line, including any label
        // added to it later.
        for (report::QRPrintable* p : DataBand.Printables())
            if (auto* l = dynamic_cast<report::QRCustomLabel*>(p)) {
                ui::Font f = l->GetFont();
                // Black has to be set as well: the labels are reused from row to row, so after a
                // red line the following ones would stay red. Changing a copy of the font keeps
                // its other settings.
                f.FontColor = back ? ui::clRed : ui::clBlack;
                l->SetFont(f);
            }
    };

    // The quantity total adds Kol, not the KKt printed in the rows, so it can differ from the sum
    // of the visible column. The value total adds the printed SKt.
    const auto sums = [&](report::QRExpr& kol, report::QRExpr& value, bool reset) {
        kol.SetExpression("SUM(CDS.Kol)");
        kol.SetTag(77);
        value.SetExpression("SUM(CDS.SKt)");
        value.SetTag(777);
        for (report::QRExpr* e : {&kol, &value}) {
            // True restarts the sums after each product; false lets them run to the end of the
            // report.
            e->SetResetAfterPrint(reset);
            e->SetFont(bold);
            e->SetAlignment(ui::TextAlignment::Right);
        }
        kColumnsVlMat.Place(kol, 2, w, 3);
        kColumnsVlMat.Place(value, 3, w, 3);
    };
    QRBand3.SetHeight(22);
    QRBand3.FrameRef().Top = true;
    sums(GroupKol, GroupSKt, true);

    QRBand4.SetHeight(24);
    QRBand4.FrameRef().Top = true;
    TotalL.SetCaption("ОБЩО :");
    TotalL.SetFont(bold);
    kColumnsVlMat.Place(TotalL, 0, w, 3);
    sums(TotalKol, TotalSKt, false);

    PlaceStockPageFooter(QRBand5, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.TelephoneLabel = "Tel";
    options.ColumnHeader = &QRBand2;
    options.Continuation = &ChildBand1;
    ApplyStockLayoutOptions(QuickRep1, options);
}

// Turns the layout into one list without products. Nothing here restores the groups, so a form
// arranged this way stays a summary.
void TPVlMat::ArrangeSummary(data::MemTable& products) {
    QRGroup1.SetExpression("");
    QRGroup1.SetEnabled(false);
    QRBand3.SetEnabled(false);
    // The group lets go of its footer before both bands are taken out of the report.
    QRGroup1.SetFooterBand(nullptr);
    QRGroup1.SetReport(nullptr);
    QRBand3.SetReport(nullptr);
    double qty = 0, value = 0;
    // Each row is added as it stands, so a product listed twice counts twice: rows of 10 and 5
    // give 15, and an empty table gives 0. The cursor is left at the end.
    for (products.First(); !products.Eof(); products.Next()) {
        qty += products.FieldByName("KDt").AsFloat();
        value += products.FieldByName("SDt").AsFloat();
    }
    const common::ClientSession& s = common::CurrentSession();
    // Despite their names these two are plain labels, so the formatted sum goes straight into the
    // caption. Without a session mask two decimals are used: 12.5 prints as 12.50.
    QRDBText9.SetCaption(core::FormatFloat(s.QuantityMask.empty() ? "0.00" : s.QuantityMask, qty));
    QRDBText8.SetCaption(core::FormatFloat(s.AmountMask.empty() ? "0.00" : s.AmountMask, value));
    for (report::QRLabel* l : {&QRLabel2, &QRDBText9, &QRLabel6, &QRDBText8})
        l->SetEnabled(true);
}

// The group and its footer stay, so the totals by product still print.
void TPVlMat::HideProductOutput() {
    QRDBText10.SetEnabled(false);
    QRDBText6.SetEnabled(false);
}

} // namespace stock
