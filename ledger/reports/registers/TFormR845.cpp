// The landscape journal layout.
#include "ledger/reports/registers/TFormR845.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

struct JournalColumn {
    int Left, Width;
};
// Archive number, row, article, Dt path, quantity, amount, Kt path, quantity, amount, text.
constexpr std::array<JournalColumn, 10> kColumns{{{0, 90},
                                                  {92, 50},
                                                  {144, 50},
                                                  {196, 190},
                                                  {388, 70},
                                                  {460, 90},
                                                  {552, 190},
                                                  {744, 70},
                                                  {816, 90},
                                                  {908, 0}}};

} // namespace

std::string RowText(data::DataSet& row, const std::string& name) {
    const data::Field* f = row.FindField(name);
    return f ? f->AsString() : std::string();
}

std::string PostingPath(data::DataSet& row, const std::string& side) {
    std::string path = RowText(row, side + "Sm");
    for (int i = 1; i <= 5; ++i)
        path += "/" + RowText(row, side + "An" + std::to_string(i));
    return path;
}

TFormR845::TFormR845(ui::Component* owner) : report::TFormR_M(owner, "FormR845") {
    RCDS.Name = "RCDS";
    R833.SetDataSet(&RCDS);
    const int w = R833.PrintableWidth();

    QRBand1.SetHeight(130);
    DataL.SetBounds(300, 56, 300, 17);
    DataL.SetEnabled(false);
    PlaceHeadings(QRBand1, 80, titleHeads_, "T");
    Antet.SetHeight(50);
    PlaceHeadings(Antet, 0, antetHeads_, "A");
    // The headings of the title band serve the first page; the child prints them after it.
    Antet.SetEnabled(false);
    R833.BeforePrint = [this](report::Report&, bool&) { Antet.SetEnabled(false); };
    QRBand1.AfterPrint = [this](report::QRBand&, bool) { Antet.SetEnabled(true); };

    KindGroup.SetExpression("RCDS.WidDoc");
    KindGroup.SetHeight(20);
    KindL.SetCaption("Вид документ: ");
    KindL.SetBounds(2, 2, 100, 16);
    WidDocCap.SetBounds(104, 2, 500, 16);
    KindGroup.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string kind = RowText(RCDS, "WidDoc");
        const auto name = KindNames.find(kind);
        WidDocCap.SetCaption(kind + " - " + (name == KindNames.end() ? "" : name->second));
    };

    R833.SetVariable("DocKey", [this] {
        return report::ExprValue::Text(RowText(RCDS, "NED") + "/" + RowText(RCDS, "SAR1") + "-" +
                                       RowText(RCDS, "SAR2"));
    });
    DocGroup.SetExpression("DocKey");
    DocGroup.SetFooterBand(&DocFooter);
    DocGroup.SetHeight(20);
    NDocL.SetCaption("Номер документ:");
    NDocL.SetBounds(2, 2, 110, 16);
    NDoc.SetDataSet(&RCDS);
    NDoc.SetDataField("NDoc");
    NDoc.SetBounds(114, 2, 90, 16);
    StOperL.SetCaption("Стоп. операция:");
    StOperL.SetBounds(210, 2, 110, 16);
    StOper.SetDataSet(&RCDS);
    StOper.SetDataField("StOper");
    StOper.SetBounds(322, 2, 260, 16);
    UsrL.SetCaption("Потребител:");
    UsrL.SetBounds(590, 2, 80, 16);
    UsrNomAndName.SetBounds(672, 2, 200, 16);
    PapkaL.SetBounds(880, 2, w - 880, 16);
    DocGroup.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string user = RowText(RCDS, "NPot");
        const auto name = UserNames.find(user);
        UsrNomAndName.SetCaption(user + " - " + (name == UserNames.end() ? "" : name->second));
        const std::string folder = Folder >= 0 ? std::to_string(Folder) : RowText(RCDS, "NPapka");
        PapkaL.SetCaption("Папка: " + folder);
    };

    Detail.SetHeight(18);
    const auto place = [](report::QRCustomLabel& l, const JournalColumn& c, int width) {
        l.SetBounds(c.Left + 1, 1, (c.Width ? c.Width : width - c.Left) - 2, 16);
        l.SetShrinkFloor(5);
    };
    place(ArhNom, kColumns[0], w);
    place(NDocR, kColumns[1], w);
    place(NStat, kColumns[2], w);
    place(DTSMAn, kColumns[3], w);
    place(DtKol, kColumns[4], w);
    place(DtSum, kColumns[5], w);
    place(KtSmAn, kColumns[6], w);
    place(KtKol, kColumns[7], w);
    place(KtSum, kColumns[8], w);
    place(Text, kColumns[9], w);
    // The paths keep a gap after the amounts before them.
    for (report::QRLabel* path : {&DTSMAn, &KtSmAn}) {
        path->SetLeft(path->Left() + 6);
        path->SetWidth(path->Width() - 6);
    }
    for (report::QRDBText* t : {&NDocR, &NStat, &DtKol, &DtSum, &KtKol, &KtSum, &Text}) {
        t->SetDataSet(&RCDS);
        t->SetDataField(t->Name());
    }
    for (report::QRDBText* t : {&DtKol, &DtSum, &KtKol, &KtSum})
        t->SetAlignment(ui::TextAlignment::Right);
    DtKol.SetTag(99);
    KtKol.SetTag(99);
    DtSum.SetTag(999);
    KtSum.SetTag(999);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        ArhNom.SetCaption(RowText(RCDS, "SAR1") + "-" + RowText(RCDS, "SAR2"));
        DTSMAn.SetCaption(PostingPath(RCDS, "Dt"));
        KtSmAn.SetCaption(PostingPath(RCDS, "Kt"));
    };

    DocFooter.SetHeight(20);
    DocFooter.FrameRef().Top = true;
    const std::array<std::pair<report::QRExpr*, std::size_t>, 4> sums{
        {{&SumDtKol, 4}, {&SumDtSum, 5}, {&SumKtKol, 7}, {&SumKtSum, 8}}};
    for (const auto& [e, col] : sums) {
        place(*e, kColumns[col], w);
        e->SetTop(2);
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetResetAfterPrint(true);
    }
    SumDtKol.SetExpression("SUM(RCDS.DtKol)");
    SumDtSum.SetExpression("SUM(RCDS.DtSum)");
    SumKtKol.SetExpression("SUM(RCDS.KtKol)");
    SumKtSum.SetExpression("SUM(RCDS.KtSum)");
    SumDtKol.SetTag(77);
    SumKtKol.SetTag(77);
    SumDtSum.SetTag(777);
    SumKtSum.SetTag(777);

    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

void TFormR845::PlaceHeadings(report::QRBand& band, int top,
                              std::array<std::unique_ptr<report::QRLabel>, 12>& heads,
                              const std::string& prefix) {
    const int w = R833.PrintableWidth();
    struct Head {
        const char* Caption;
        int Left, Width, Top, Height;
    };
    const int dtW = kColumns[3].Width + kColumns[4].Width + kColumns[5].Width + 4;
    const Head list[12] = {{"Архивен номер", 0, 90, 0, 48},  {"Номер докум. ред", 92, 50, 0, 48},
                           {"Номер статия", 144, 50, 0, 48}, {"Dt", 196, dtW, 0, 16},
                           {"Сметка", 196, 190, 18, 30},     {"Количество", 388, 70, 18, 30},
                           {"Стойност", 460, 90, 18, 30},    {"Kt", 552, dtW, 0, 16},
                           {"Сметка", 552, 190, 18, 30},     {"Количество", 744, 70, 18, 30},
                           {"Стойност", 816, 90, 18, 30},    {"Текст", 908, w - 908, 0, 48}};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        heads[i] =
            std::make_unique<report::QRLabel>(this, prefix + "Head" + std::to_string(i), &band);
        heads[i]->SetCaption(list[i].Caption);
        heads[i]->SetAlignment(ui::TextAlignment::Center);
        heads[i]->SetWordWrap(true);
        heads[i]->SetShrinkFloor(5);
        heads[i]->SetBounds(list[i].Left, top + list[i].Top, list[i].Width, list[i].Height);
    }
}

void TFormR845::SetRows(const data::DataSet& rows) {
    RCDS.CopyDataSet(rows, true);
    RCDS.First();
    const common::ClientSession& s = common::CurrentSession();
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*this, masks, s.LongCodesInReports);
}

} // namespace ledger
