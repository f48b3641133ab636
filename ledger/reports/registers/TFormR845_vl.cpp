// The portrait journal layout.
#include "ledger/reports/registers/TFormR845_vl.h"

#include "common/ClientSession.h"
#include "ledger/reports/registers/TFormR845.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

struct PeriodColumn {
    int Left, Width;
};
// Row, article, text, Dt path, quantity, amount, Kt path, quantity, amount.
constexpr std::array<PeriodColumn, 9> kPeriodColumns{{{0, 40},
                                                      {42, 40},
                                                      {84, 118},
                                                      {204, 130},
                                                      {336, 50},
                                                      {388, 70},
                                                      {460, 130},
                                                      {592, 50},
                                                      {644, 70}}};

const char* const kDeclaration =
    "Долуподписаният, …………………………………………………………………… ДЕКЛАРИРАМ, че предоставените по-горе "
    "документи са истински и са с вярно съдържание по смисъла на Наказателния кодекс и "
    "Данъчно-осигурителния кодекс. Отговорността за сделките и събитията, отразени в "
    "документите, представени за счетоводно отразяване и описани по-горе, е изцяло моя и се "
    "носи единствено и само от мен в качеството ми на ръководител на предприятието / изрично "
    "упълномощено лице от ръководителя на предприятието (невярното се задрасква). С "
    "подписването на настоящата декларация заявявам, че осъзнавам и разбирам отговорността, "
    "която ми е вменена и нося по чл. 255 - 257 от Наказателния кодекс и следващите се и са ми "
    "известни последиците от нарушаването му.";

// A row's cell in its column of the period's description.
void PlaceInPeriodColumn(report::QRCustomLabel& l, const PeriodColumn& c) {
    l.SetBounds(c.Left + 1, 1, c.Width - 2, 16);
    l.SetShrinkFloor(5);
}

} // namespace

TFormR845_vl::TFormR845_vl(ui::Component* owner) : report::TFormR_M(owner, "FormR845_vl") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    TbDVD.Name = "tbDVD";
    R833.SetDataSet(&TbDVD);
    const int w = R833.PrintableWidth();
    QRSysData2.SetLeft(w - 40);
    QRLabel3.SetLeft(w - 74);
    PathL.SetBounds(w - 78 - 330, 10, 330, 17);
    F_Text.SetWidth(w - 78 - 340);
    QRLabel7.SetLeft(w - 200);
    QRSysData1.SetLeft(w - 125);
    QRBand1.SetEnabled(false);
    BuildMainGroup(w);
    BuildDocumentGroups(w);
    BuildPostingRows();
    BuildDeclaration(w);
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// The month's (and the folder's) head: the title, the period and the column captions.
void TFormR845_vl::BuildMainGroup(int w) {
    R833.SetVariable("MainKey", [this] {
        return report::ExprValue::Text(RowText(TbDVD, "Godina") + "/" + RowText(TbDVD, "Mesec") +
                                       (byFolder_ ? "/" + RowText(TbDVD, "NPapka") : ""));
    });
    MainGroup.SetExpression("MainKey");
    MainGroup.SetHeight(150);
    MainGroup.FrameRef() = report::Frame{true, true, true, true};
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    TitleL.SetFont(title);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    TitleL.SetWordWrap(true);
    TitleL.SetBounds(0, 4, w, 44);
    TitleL.SetCaption("ДНЕВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ");
    GodinaL.SetCaption("Година:");
    GodinaL.SetBounds(8, 52, 50, 17);
    Godina.SetBounds(60, 52, 50, 17);
    MesecL.SetCaption("Месец:");
    MesecL.SetBounds(120, 52, 50, 17);
    Mesec.SetBounds(172, 52, 40, 17);
    NPapkaL.SetCaption("N папка:");
    NPapkaL.SetBounds(230, 52, 60, 17);
    NPapka.SetBounds(292, 52, 60, 17);
    NPapkaL.SetEnabled(false);
    NPapka.SetEnabled(false);
    PCap.SetCaption("№.........................../ дата  ............................         За "
                    "периода: от ........................... до ...........................");
    PCap.SetBounds(8, 72, w - 16, 17);
    PCap.SetEnabled(false);
    for (report::QRDBText* t : {&Godina, &Mesec, &NPapka}) {
        t->SetDataSet(&TbDVD);
        t->SetDataField(t->Name());
    }
    const int dtW = kPeriodColumns[3].Width + kPeriodColumns[4].Width + kPeriodColumns[5].Width + 4;
    struct Head {
        const char* Caption;
        int Left, Width, Top, Height;
    };
    const Head list[11] = {{"Номер докум. ред", 0, 40, 0, 48}, {"Номер статия", 42, 40, 0, 48},
                           {"Текст", 84, 118, 0, 48},          {"Dt", 204, dtW, 0, 16},
                           {"Сметка", 204, 130, 18, 30},       {"Количество", 336, 50, 18, 30},
                           {"Стойност", 388, 70, 18, 30},      {"Kt", 460, dtW, 0, 16},
                           {"Сметка", 460, 130, 18, 30},       {"Количество", 592, 50, 18, 30},
                           {"Стойност", 644, w - 644, 18, 30}};
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        heads_[i] = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &MainGroup);
        heads_[i]->SetCaption(list[i].Caption);
        heads_[i]->SetAlignment(ui::TextAlignment::Center);
        heads_[i]->SetWordWrap(true);
        heads_[i]->SetShrinkFloor(5);
        heads_[i]->SetBounds(list[i].Left, 96 + list[i].Top, list[i].Width, list[i].Height);
    }
}

// The date's group and the document's group with its user, archive number and number.
void TFormR845_vl::BuildDocumentGroups(int w) {
    DateGroup.SetExpression("tbDVD.Data");
    DateGroup.SetHeight(20);
    DateL.SetBounds(4, 2, w - 8, 16);
    DateGroup.BeforePrint = [this](report::QRBand&, bool&) {
        DateL.SetCaption("Документи въведени на " + RowText(TbDVD, "Data") + " г.");
    };

    R833.SetVariable("DocKey", [this] {
        return report::ExprValue::Text(RowText(TbDVD, "SAR1") + "-" + RowText(TbDVD, "SAR2"));
    });
    DocGroup.SetExpression("DocKey");
    DocGroup.SetFooterBand(&DocFooter);
    DocGroup.SetHeight(38);
    StOper.SetDataSet(&TbDVD);
    StOper.SetDataField("StOper");
    StOper.SetBounds(4, 2, w / 2 - 8, 16);
    UserL.SetBounds(w / 2, 2, w / 2, 16);
    ArhL.SetBounds(4, 20, w / 2 - 8, 16);
    NedL.SetBounds(w / 2, 20, w / 2, 16);
    DocGroup.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string user = RowText(TbDVD, "NPot");
        const auto name = UserNames.find(user);
        UserL.SetCaption("Потр.: " + user + "-" +
                         (name == UserNames.end() ? std::string() : name->second));
        ArhL.SetCaption("Арх. №: " + RowText(TbDVD, "SAR1") + "-" + RowText(TbDVD, "SAR2") +
                        "   От дата: " + RowText(TbDVD, "Data"));
        NedL.SetCaption("(НЕД:" + RowText(TbDVD, "NED") + ") № док:" + RowText(TbDVD, "NDoc"));
    };
}

// The posting's row and the document's totals under its rows.
void TFormR845_vl::BuildPostingRows() {
    const auto place = PlaceInPeriodColumn;
    DTBand.SetHeight(18);
    place(NDocR, kPeriodColumns[0]);
    place(NStat, kPeriodColumns[1]);
    place(Text, kPeriodColumns[2]);
    place(DtPath, kPeriodColumns[3]);
    place(DtKol, kPeriodColumns[4]);
    place(DtSum, kPeriodColumns[5]);
    place(KtPath, kPeriodColumns[6]);
    place(KtKol, kPeriodColumns[7]);
    place(KtSum, kPeriodColumns[8]);
    for (report::QRLabel* path : {&DtPath, &KtPath}) {
        path->SetLeft(path->Left() + 6);
        path->SetWidth(path->Width() - 6);
    }
    for (report::QRDBText* t : {&NDocR, &NStat, &Text, &DtKol, &DtSum, &KtKol, &KtSum}) {
        t->SetDataSet(&TbDVD);
        t->SetDataField(t->Name());
    }
    for (report::QRDBText* t : {&DtKol, &DtSum, &KtKol, &KtSum})
        t->SetAlignment(ui::TextAlignment::Right);
    DtKol.SetTag(99);
    KtKol.SetTag(99);
    DtSum.SetTag(999);
    KtSum.SetTag(999);
    DTBand.BeforePrint = [this](report::QRBand&, bool&) {
        DtPath.SetCaption(PostingPath(TbDVD, "Dt"));
        KtPath.SetCaption(PostingPath(TbDVD, "Kt"));
    };

    DocFooter.SetHeight(20);
    DocFooter.FrameRef().Top = true;
    const std::array<std::pair<report::QRExpr*, std::size_t>, 4> sums{
        {{&SumDtKol, 4}, {&SumDtSum, 5}, {&SumKtKol, 7}, {&SumKtSum, 8}}};
    for (const auto& [e, col] : sums) {
        place(*e, kPeriodColumns[col]);
        e->SetTop(2);
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetResetAfterPrint(true);
    }
    SumDtKol.SetExpression("SUM(tbDVD.DtKol)");
    SumDtSum.SetExpression("SUM(tbDVD.DtSum)");
    SumKtKol.SetExpression("SUM(tbDVD.KtKol)");
    SumKtSum.SetExpression("SUM(tbDVD.KtSum)");
    SumDtKol.SetTag(77);
    SumKtKol.SetTag(77);
    SumDtSum.SetTag(777);
    SumKtSum.SetTag(777);
}

void TFormR845_vl::BuildDeclaration(int w) {
    DeclarBnd.SetEnabled(false);
    DeclarBnd.SetHeight(190);
    DeclarText.SetCaption(kDeclaration);
    DeclarText.SetWordWrap(true);
    DeclarText.SetBounds(4, 8, w - 8, 130);
    SignL.SetCaption("Предава - Декларатор:…………………………………….                            "
                     "Приема:………………………………………….");
    SignL.SetBounds(4, 146, w - 8, 17);
    SpotName.SetBounds(140, 166, 220, 17);
    MOLName.SetBounds(w - 260, 166, 256, 17);
}

void TFormR845_vl::GroupByFolder() {
    byFolder_ = true;
    NPapkaL.SetEnabled(true);
    NPapka.SetEnabled(true);
}

void TFormR845_vl::ShowPeriod(const std::string& from, const std::string& to) {
    GodinaL.SetCaption("За периода от " + from + " г. до " + to + " г.");
    ui::Font bold = GodinaL.GetFont();
    bold.Bold = true;
    GodinaL.SetFont(bold);
    GodinaL.SetWidth(400);
    Godina.SetEnabled(false);
    MesecL.SetEnabled(false);
    Mesec.SetEnabled(false);
}

void TFormR845_vl::SetRows(const data::DataSet& rows) {
    TbDVD.CopyDataSet(rows, true);
    TbDVD.First();
    const common::ClientSession& s = common::CurrentSession();
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*this, masks, s.LongCodesInReports);
}

} // namespace ledger
