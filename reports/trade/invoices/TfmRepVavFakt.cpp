// The register layout of invoices and orders.
#include "reports/trade/invoices/TfmRepVavFakt.h"

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"
#include "reports/trade/posting/InvoiceRegister.h"

namespace trade {

namespace {

// Left edges of the nine columns; the last runs to the printable width.
constexpr std::array<int, 9> kRegisterCols{0, 80, 150, 230, 470, 640, 740, 830, 930};

} // namespace

// Builds a register with every optional part in place but switched off, then lets the caller adapt
// it. SetGrouping turns on the group band and its footer, ShowSaldo reuses the basis column for
// the remainder, and HideBasis gives that column's room to the counterparty. LoadRows fills RCDS,
// from which the printed rows and all the sums are read, and Preview comes last. The callbacks
// read SprVid and the group caption while printing, so both may be set after construction.
TfmRepVavFakt::TfmRepVavFakt(ui::Component* owner) : report::TFormR_M(owner, "fmRepVavFakt") {
    RCDS.Name = "RCDS";
    R833.SetDataSet(&RCDS);
    const int w = R833.PrintableWidth();
    const auto left = [](std::size_t i) { return kRegisterCols[i]; };
    // A column ends where the next begins: column 3 is 470 - 230 = 240 wide. The last has no next
    // edge, so it takes w - 930, which needs a printable width above 930.
    const auto width = [&](std::size_t i) {
        return (i + 1 < kRegisterCols.size() ? kRegisterCols[i + 1] : w) - kRegisterCols[i];
    };
    PlaceHeaderForWidth(*this, 360);
    const common::ClientSession& s = common::CurrentSession();
    F_Text.SetCaption(s.FirmText("f_text"));
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(70);
    TitleLabel.SetAlignment(ui::TextAlignment::Center);
    TitleLabel.SetBounds(0, 4, w, 22);
    TitleLabel.FontRef().Bold = true;
    OtDoLabel.SetAlignment(ui::TextAlignment::Center);
    OtDoLabel.SetBounds(0, 28, w, 17);
    CuLB.SetBounds(0, 48, w, 17);
    // CuLB and the band with ZCount start hidden; they are public, so a caller that needs them
    // sets their text and enables them.
    CuLB.SetEnabled(false);
    TitleChild.SetHeight(20);
    ZCount.SetCaption("Затворени заявки: ");
    ZCount.SetBounds(0, 2, w, 16);
    TitleChild.SetEnabled(false);

    const char* const heads[6] = {"№ документ", "Дата",      "Стойност",
                                  "ДДС",        "Обща сума", "Архивен №"};
    // Columns 2, 3 and 4 are skipped because their heads are the members SrokCap, KlientLabel and
    // OsnCapHead, two of which are changed later by ShowSaldo and HideBasis.
    const std::size_t headCols[6] = {0, 1, 5, 6, 7, 8};
    ColumnHeader.SetHeight(36);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    const auto head = [&](report::QRLabel& l, const std::string& caption, std::size_t col) {
        l.SetCaption(caption);
        l.SetAlignment(ui::TextAlignment::Center);
        l.SetWordWrap(true);
        l.SetBounds(left(col) + 1, 2, width(col) - 2, 32);
        l.SetShrinkFloor(5);
    };
    for (std::size_t i = 0; i < 6; ++i) {
        heads_[i] =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i + 1), &ColumnHeader);
        head(*heads_[i], heads[i], headCols[i]);
    }
    head(SrokCap, "Срок за плащане", 2);
    head(KlientLabel, "Клиент", 3);
    head(OsnCapHead, "Основание на документа", 4);

    const std::string amount = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    Detail.SetHeight(18);
    report::QRDBText* texts[4] = {&NDoc, &DataDoc, &SrokPl, &OsnCap};
    const char* const fields[4] = {"NDoc", "DataDoc", "SrokPL", "OsnNaDoc"};
    const std::size_t cols[4] = {0, 1, 2, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        texts[i]->SetDataSet(&RCDS);
        texts[i]->SetDataField(fields[i]);
        texts[i]->SetBounds(left(cols[i]) + 2, 1, width(cols[i]) - 4, 16);
        texts[i]->SetShrinkFloor(5);
    }
    DataDoc.SetMask("dd.MM.yyyy");
    SrokPl.SetMask("dd.MM.yyyy");
    Klient.SetBounds(left(3) + 2, 1, width(3) - 4, 16);
    Klient.SetShrinkFloor(5);
    Arh.SetBounds(left(8) + 2, 1, width(8) - 4, 16);
    Arh.SetAlignment(ui::TextAlignment::Center);
    struct Sum {
        report::QRExpr* e;
        const char* expr;
        std::size_t col;
        int top;
    };
    // The plain expressions show the current row in the detail, while the SUM ones gather rows for
    // the group footer (top 2) and the summary (top 4). The Saldo sums stand in column 4, under
    // the basis text.
    const Sum sums[] = {{&PazSum, "RCDS.PazSum", 5, 1},       {&DDSSum, "RCDS.DDSSum", 6, 1},
                        {&ObSum, "RCDS.ObSum", 7, 1},         {&FSaldo, "SUM(RCDS.Saldo)", 4, 2},
                        {&FPazSum, "SUM(RCDS.PazSum)", 5, 2}, {&FDDSSum, "SUM(RCDS.DDSSum)", 6, 2},
                        {&FObSum, "SUM(RCDS.ObSum)", 7, 2},   {&SSaldo, "SUM(RCDS.Saldo)", 4, 4},
                        {&SPazSum, "SUM(RCDS.PazSum)", 5, 4}, {&SDDSSum, "SUM(RCDS.DDSSum)", 6, 4},
                        {&SM, "SUM(RCDS.ObSum)", 7, 4}};
    for (const Sum& x : sums) {
        x.e->SetExpression(x.expr);
        x.e->SetMask(amount);
        x.e->SetAlignment(ui::TextAlignment::Right);
        x.e->SetShrinkFloor(5);
        x.e->SetBounds(left(x.col) + 1, x.top, width(x.col) - 2, 16);
    }
    // Only the group footer's sums restart after printing; the summary's must run on over all
    // groups.
    for (report::QRExpr* e : {&FSaldo, &FPazSum, &FDDSSum, &FObSum})
        e->SetResetAfterPrint(true);
    // While column 4 shows the basis text, a total of Saldo under it would mislead, so both wait
    // for ShowSaldo.
    FSaldo.SetEnabled(false);
    SSaldo.SetEnabled(false);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Klient.SetCaption(RCDS.FieldByName("NoKl").AsString() + " - " +
                          RCDS.FieldByName("Klient").AsString());
        Arh.SetCaption(RCDS.FieldByName("SAR1").AsString() + "-" +
                       RCDS.FieldByName("SAR2").AsString());
        // FindField gives null when the rows have no FlagStorno, so such rows print in black. The
        // tests run left to right, and the pointer must be checked before it is used.
        const data::Field* storno = RCDS.FindField("FlagStorno");
        const bool red =
            SprVid != 4 && storno && !storno->IsNull() && storno->AsInteger() == kInvoiceStorno;
        // The colour is set on every row, black included, because the same controls print all rows
        // and would otherwise stay red after a reversed invoice. The list's type is spelled out
        // because the controls are of different classes.
        for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
                 &NDoc, &DataDoc, &SrokPl, &Klient, &OsnCap, &PazSum, &DDSSum, &ObSum, &Arh})
            l->FontRef().FontColor = red ? ui::clRed : ui::clBlack;
    };

    KLBand.SetHeight(20);
    KLBand.SetColor(ui::clSilver);
    KLBand.SetFooterBand(&FBnd);
    KLCap.SetCaption("Контрагент :");
    KLCap.SetBounds(2, 2, 100, 16);
    CuExpr.SetBounds(104, 2, w - 106, 16);
    CuExpr.FontRef().Bold = true;
    KLBand.BeforePrint = [this](report::QRBand&, bool&) {
        // An empty std::function throws when called, so the caption falls back to an empty text.
        CuExpr.SetCaption(groupCaption_ ? groupCaption_(RCDS) : std::string());
    };
    FBnd.SetHeight(20);
    FBnd.FrameRef().Top = true;
    FTotal.SetCaption("Общо");
    FTotal.SetBounds(left(3), 2, 100, 16);
    SummaryBnd.SetHeight(24);
    SummaryBnd.FrameRef().Top = true;
    STotal.SetCaption("Общо");
    STotal.SetBounds(left(3), 4, 100, 16);
    STotal.FontRef().Bold = true;
    KLBand.SetEnabled(false);
    FBnd.SetEnabled(false);
}

// A field such as "NoKl" gives the expression "RCDS.NoKl"; an empty one turns grouping off again.
// Nothing is sorted here, so RCDS must be in the order of that field or a group will print more
// than once. The caption function is kept and called during printing, so whatever it refers to
// must live until then.
void TfmRepVavFakt::SetGrouping(const std::string& field,
                                std::function<std::string(data::DataSet&)> caption) {
    groupCaption_ = std::move(caption);
    const bool on = !field.empty();
    if (on)
        KLBand.SetExpression("RCDS." + field);
    KLBand.SetEnabled(on);
    FBnd.SetEnabled(on);
}

// OsnCap is pointed at another field instead of adding a column, so the basis text is no longer
// shown. FSaldo prints only when grouping is on, as it sits in the group's footer.
void TfmRepVavFakt::ShowSaldo() {
    OsnCap.SetDataField("Saldo");
    OsnCap.SetMask(
        common::CurrentSession().AmountMask.empty() ? "0.00" : common::CurrentSession().AmountMask);
    OsnCap.SetAlignment(ui::TextAlignment::Right);
    OsnCapHead.SetCaption("Остатък за плащане");
    FSaldo.SetEnabled(true);
    SSaldo.SetEnabled(true);
}

// The additions make up for the margins between cells: 236 + 166 + 4 = 406 takes Klient from 232
// to 638, where OsnCap ended. They build on the present widths, so a second call would widen the
// column again.
void TfmRepVavFakt::HideBasis() {
    OsnCap.SetEnabled(false);
    OsnCapHead.SetEnabled(false);
    Klient.SetWidth(Klient.Width() + OsnCap.Width() + 4);
    KlientLabel.SetWidth(KlientLabel.Width() + OsnCapHead.Width() + 2);
}

void TfmRepVavFakt::LoadRows(data::DataSet& rows) {
    // The first call gives RCDS the structure of its rows. Later calls keep it and append, so
    // several sets can be gathered in one register.
    if (RCDS.FieldCount() == 0) {
        RCDS.CopyStructure(rows);
        RCDS.CreateDataSet();
    }
    for (rows.First(); !rows.Eof(); rows.Next()) {
        RCDS.Append();
        for (int i = 0; i < rows.FieldCount(); ++i)
            if (data::Field* f = RCDS.FindField(rows.Fields(i).FieldName()))
                f->SetValue(rows.Fields(i).AsValue());
        RCDS.Post();
    }
    RCDS.First();
}

void TfmRepVavFakt::Preview() {
    R833.ReportTitle = PrintCaption;
    R833.Preview();
}

} // namespace trade
