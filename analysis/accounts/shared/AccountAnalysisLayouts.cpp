// The layouts of the account analyses from their element tables.
#include "analysis/accounts/shared/AccountAnalysisLayouts.h"

#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/core/Version.h"

namespace analysis {

namespace {

using LE = LayoutElement;
// These short names fill the alignment slot of the element rows, which comes after the two flags
// that follow the font size. The rows are positional, so a value in that slot must keep its place,
// and a row that stops earlier takes whatever default LayoutElement has.
constexpr auto kMid = ui::TextAlignment::Center;
// Amounts, quantities and their sums use this alignment so that the digits of a column line up
// under each other.
constexpr auto kRight = ui::TextAlignment::Right;
// Only QRLabel36 of kAn spells this out. The row has to give its very last member, and with
// positional initialisation every member before it, the alignment included, must then be written
// too.
constexpr auto kLeft = ui::TextAlignment::Left;

// The column captions of the turnover sheets: opening, turnovers and closing, each by side.
#define ACCOUNT_SIDE_HEADINGS(dt, kt)                                                              \
    {LE::Frame, "QRShape3", 2, 207, 1, 176, 39, ""},                                               \
        {LE::Label, "QRLabel5", 2,     209, 3, 172, 16, "Салдо в началото на периода",             \
         7,         true,       false, kMid},                                                      \
        {LE::Frame, "QRShape6", 2, 382, 1, 176, 39, ""},                                           \
        {LE::Label, "QRLabel8", 2, 384, 3, 172, 16, "Обороти за периода", 8, true, false, kMid},   \
        {LE::Frame, "QRShape9", 2, 557, 1, 176, 39, ""},                                           \
        {LE::Label, "QRLabel11", 2,     559, 3, 172, 16, "Салдо в края на периода",                \
         8,         true,        false, kMid},                                                     \
        {LE::Frame, "QRShape4", 2, 207, 20, 89, 20, ""},                                           \
        {LE::Label, "QRLabel6", 2, 209, 22, 85, 16, dt, 10, true, false, kMid},                    \
        {LE::Frame, "QRShape5", 2, 295, 20, 88, 20, ""},                                           \
        {LE::Label, "QRLabel7", 2, 297, 22, 84, 16, kt, 10, true, false, kMid},                    \
        {LE::Frame, "QRShape7", 2, 382, 20, 89, 20, ""},                                           \
        {LE::Label, "QRLabel9", 2, 384, 22, 85, 16, dt, 10, true, false, kMid},                    \
        {LE::Frame, "QRShape8", 2, 470, 20, 88, 20, ""},                                           \
        {LE::Label, "QRLabel10", 2, 472, 22, 84, 16, kt, 10, true, false, kMid},                   \
        {LE::Frame, "QRShape10", 2, 557, 20, 89, 20, ""},                                          \
        {LE::Label, "QRLabel12", 2, 559, 22, 85, 16, dt, 10, true, false, kMid},                   \
        {LE::Frame, "QRShape11", 2, 645, 20, 88, 20, ""}, {                                        \
        LE::Label, "QRLabel13", 2, 647, 22, 84, 16, kt, 10, true, false, kMid                      \
    }

// "Оборотна ведомост": the accounts with their balances and turnovers.
const LE kObr[] = {
    {LE::Label, "QRLabel16", 1, 7, 2, 200, 20, "", 12, true, true},
    {LE::Label, "QRLabel15", 1, 217, 3, 300, 20, "Оборотна ведомост ", 12, true, false, kMid},
    {LE::Label, "PerLb", 1, 117, 24, 500, 16, "", 10, true, false, kMid},
    {LE::Frame, "QRShape1", 2, 1, 1, 50, 39, ""},
    {LE::Label, "QRLabel1", 2, 3, 12, 46, 17, "Сметка", 8, true, false, kMid},
    {LE::Frame, "QRShape2", 2, 50, 1, 158, 39, ""},
    {LE::Label, "QRLabel4", 2, 52, 3, 154, 34, "Наименование на сметката", 10, true, false, kMid},
    ACCOUNT_SIDE_HEADINGS("Дебит", "Кредит"),
    {LE::Data, "QRDBText1", 3, 3, 2, 46, 15, "Smetka", 8},
    {LE::Data, "QRDBText2", 3, 52, 2, 155, 15, "ms_text", 8},
    {LE::Data, "QRDBText3", 3, 209, 2, 85, 15, "np_dt_st", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText4", 3, 296, 2, 85, 15, "np_Kt_st", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText7", 3, 384, 2, 85, 15, "Dv_dt_st", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText8", 3, 472, 2, 85, 15, "DV_Kt_st", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText9", 3, 560, 2, 85, 15, "KP_dt_st", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText10", 3, 646, 2, 85, 15, "KP_Kt_st", 8, false, false, kRight, 999},
    {LE::Label, "QRLabel14", 4, 3, 4, 150, 17, "Общо за периода", 10, true},
    {LE::Sum, "QRExpr1", 4, 193, 4, 102, 16, "SUM(CDS_QR.np_dt_st)", 8, true, false, kRight, 777},
    {LE::Sum, "QRExpr2", 4, 297, 4, 83, 16, "SUM(CDS_QR.np_kt_st)", 8, true, false, kRight, 777},
    {LE::Sum, "QRExpr3", 4, 383, 4, 86, 16, "SUM(CDS_QR.dv_dt_st)", 8, true, false, kRight, 777},
    {LE::Sum, "QRExpr4", 4, 472, 4, 84, 16, "SUM(CDS_QR.dv_kt_st)", 8, true, false, kRight, 777},
    {LE::Sum, "QRExpr5", 4, 558, 4, 86, 16, "SUM(CDS_QR.kp_dt_st)", 8, true, false, kRight, 777},
    {LE::Sum, "QRExpr6", 4, 647, 4, 84, 16, "SUM(CDS_QR.kp_kt_st)", 8, true, false, kRight, 777},
};

// A level as a list: the title lines, the first row's account and the four fixed columns.
const LE kList[] = {
    {LE::Label, "QRLabel4", 1, 0, 7, 715, 33, "СПРАВКА", 15, true, true, kMid},
    {LE::Label, "QRLabel7", 1, 0, 41, 715, 32, "", 11, true, false, kMid},
    {LE::Label, "QRLabel18", 1, 2, 74, 713, 19, "", 11, true, true},
    {LE::Label, "QRLabel16", 1, 8, 96, 60, 18, "Сметка:", 9, true},
    {LE::Data, "QRDBText5", 1, 72, 96, 52, 18, "Smetka", 9, true},
    {LE::Data, "QRDBText15", 1, 128, 96, 587, 18, "Ms_Text", 9, true},
    {LE::Frame, "QRShape1", 2, 440, 1, 70, 35, ""},
    {LE::Label, "QRLabel8", 2, 442, 2, 66, 32, "Оборот Dt", 10, false, false, kMid},
    {LE::Frame, "QRShape9", 2, 509, 1, 70, 35, ""},
    {LE::Label, "QRLabel6", 2, 511, 2, 66, 32, "Оборот Kt", 10, false, false, kMid},
    {LE::Frame, "QRShape11", 2, 578, 1, 70, 35, ""},
    {LE::Label, "QRLabel33", 2, 580, 2, 66, 32, "Кол. Dt", 10, false, false, kMid},
    {LE::Frame, "QRShape12", 2, 647, 1, 70, 35, ""},
    {LE::Label, "QRLabel34", 2, 649, 2, 66, 32, "Кол. Kt", 10, false, false, kMid},
    {LE::Data, "QRDBText4", 3, 440, 0, 68, 16, "SumDt", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText1", 3, 511, 0, 66, 16, "SumKt", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText2", 3, 580, 0, 66, 16, "KolDt", 8, false, false, kRight, 99},
    {LE::Data, "QRDBText3", 3, 649, 0, 66, 16, "KolKt", 8, false, false, kRight, 99},
    {LE::Label, "QRLabel1", 4, 362, 3, 76, 16, "ВСИЧКО:", 8, true},
    {LE::Sum, "QRExpr4", 4, 440, 2, 69, 16, "SUM(CDS_QR.SumDt)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr1", 4, 509, 2, 69, 16, "SUM(CDS_QR.SumKt)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr2", 4, 578, 2, 69, 16, "SUM(CDS_QR.KolDt)", 8, false, false, kRight, 77},
    {LE::Sum, "QRExpr3", 4, 647, 2, 70, 16, "SUM(CDS_QR.KolKt)", 8, false, false, kRight, 77},
};

// "Аналитична справка": amounts on the first line of a row, quantities on a second.
const LE kAn[] = {
    {LE::Label, "QRLabel15", 1, 217, 3, 300, 20, "Аналитична справка", 12, true, false, kMid},
    {LE::Label, "PerLb", 1, 117, 24, 500, 16, "", 10, true, false, kMid},
    {LE::Label, "SmLb", 1, 117, 40, 500, 16, "", 10, true, false, kMid},
    {LE::Frame, "QRShape1", 2, 1, 1, 76, 39, ""},
    {LE::Label, "QRLabel1", 2, 3, 12, 72, 17, "Сметка", 10, true, false, kMid},
    {LE::Frame, "QRShape2", 2, 77, 1, 131, 39, ""},
    {LE::Label, "QRLabel4", 2, 79, 3, 127, 34, "Наименование на сметката", 10, true, false, kMid},
    ACCOUNT_SIDE_HEADINGS("Сума Dt", "Сума Kt"),
    {LE::Silver, "QRShape12", 2, 207, 39, 89, 20, ""},
    {LE::Label, "QRLabel16", 2, 209, 41, 85, 16, "Кол. Dt", 10, true, false, kMid},
    {LE::Silver, "QRShape13", 2, 295, 39, 88, 20, ""},
    {LE::Label, "QRLabel17", 2, 297, 41, 84, 16, "Кол. Kt", 10, true, false, kMid},
    {LE::Silver, "QRShape14", 2, 382, 39, 89, 20, ""},
    {LE::Label, "QRLabel18", 2, 384, 41, 85, 16, "Кол. Dt", 10, true, false, kMid},
    {LE::Silver, "QRShape15", 2, 470, 39, 88, 20, ""},
    {LE::Label, "QRLabel19", 2, 472, 41, 84, 16, "Кол. Kt", 10, true, false, kMid},
    {LE::Silver, "QRShape16", 2, 557, 39, 89, 20, ""},
    {LE::Label, "QRLabel20", 2, 559, 41, 85, 16, "Кол. Dt", 10, true, false, kMid},
    {LE::Silver, "QRShape17", 2, 645, 39, 88, 20, ""},
    {LE::Label, "QRLabel21", 2, 647, 41, 84, 16, "Кол. Kt", 10, true, false, kMid},
    {LE::Data, "QRDBText1", 3, 3, 2, 73, 15, "Smetka", 8},
    {LE::Data, "QRDBText2", 3, 79, 2, 127, 15, "ms_text", 8},
    {LE::Data, "QRDBText3", 3, 209, 2, 85, 15, "DtNach", 7, false, false, kRight, 999},
    {LE::Data, "QRDBText4", 3, 296, 2, 85, 15, "KtNach", 7, false, false, kRight, 999},
    {LE::Data, "QRDBText7", 3, 384, 2, 85, 15, "SumDt", 7, false, false, kRight, 999},
    {LE::Data, "QRDBText8", 3, 472, 2, 85, 15, "SumKt", 7, false, false, kRight, 999},
    {LE::Data, "QRDBText9", 3, 560, 2, 85, 15, "DtEnd", 7, false, false, kRight, 999},
    {LE::Data, "QRDBText10", 3, 646, 2, 85, 15, "KtEnd", 7, false, false, kRight, 999},
    {LE::Frame, "QRShape19", 3, 0, 18, 734, 18, ""},
    {LE::Data, "QRDBText5", 3, 209, 19, 85, 15, "DtNachK", 7, false, false, kRight, 99, false},
    {LE::Data, "QRDBText6", 3, 296, 19, 85, 15, "KtNachK", 7, false, false, kRight, 99, false},
    {LE::Data, "QRDBText11", 3, 384, 19, 85, 15, "SumDtK", 7, false, false, kRight, 99, false},
    {LE::Data, "QRDBText13", 3, 472, 19, 85, 15, "SumKtK", 7, false, false, kRight, 99, false},
    {LE::Data, "QRDBText14", 3, 560, 19, 85, 15, "DtEndK", 7, false, false, kRight, 99, false},
    {LE::Data, "QRDBText15", 3, 646, 19, 85, 15, "KtEndK", 7, false, false, kRight, 99, false},
    {LE::Label, "QRLabel14", 4, 3, 4, 150, 17, "Общо за периода", 10, true},
    {LE::Sum, "QRExpr1", 4, 209, 4, 85, 14, "SUM(CDS_QR.DtNach)", 7, true, false, kRight, 777},
    {LE::Sum, "QRExpr2", 4, 296, 4, 85, 14, "SUM(CDS_QR.KtNach)", 7, true, false, kRight, 777},
    {LE::Sum, "QRExpr3", 4, 385, 4, 85, 14, "SUM(CDS_QR.SumDt)", 7, true, false, kRight, 777},
    {LE::Sum, "QRExpr4", 4, 472, 4, 85, 14, "SUM(CDS_QR.SumKt)", 7, true, false, kRight, 777},
    {LE::Sum, "QRExpr5", 4, 560, 4, 85, 14, "SUM(CDS_QR.DtEnd)", 7, true, false, kRight, 777},
    {LE::Sum, "QRExpr6", 4, 646, 4, 85, 14, "SUM(CDS_QR.KtEnd)", 7, true, false, kRight, 777},
    {LE::Frame, "QRShape18", 4, 0, 22, 734, 18, ""},
    {LE::Label, "QRLabel36", 4, 3, 23, 150, 17, "Количество:", 10, true, false, kLeft, 0, false},
    {LE::Sum, "QRExpr7", 4, 209, 23, 85, 14, "SUM(CDS_QR.DtNachK)", 7, true, false, kRight, 77,
     false},
    {LE::Sum, "QRExpr8", 4, 296, 23, 85, 14, "SUM(CDS_QR.KtNachK)", 7, true, false, kRight, 77,
     false},
    {LE::Sum, "QRExpr9", 4, 385, 23, 85, 14, "SUM(CDS_QR.SumDtK)", 7, true, false, kRight, 77,
     false},
    {LE::Sum, "QRExpr10", 4, 472, 23, 85, 14, "SUM(CDS_QR.SumKtK)", 7, true, false, kRight, 77,
     false},
    {LE::Sum, "QRExpr11", 4, 560, 23, 85, 14, "SUM(CDS_QR.DtEndK)", 7, true, false, kRight, 77,
     false},
    {LE::Sum, "QRExpr12", 4, 646, 23, 85, 14, "SUM(CDS_QR.KtEndK)", 7, true, false, kRight, 77,
     false},
};

// The title of the grouped layouts and its disabled child band with the first row's account.
#define GROUPED_TITLE(width)                                                                       \
    {LE::Label, "QRLabel4", 1, 0, 7, width, 33, "СПРАВКА", 15, true, true, kMid},                  \
        {LE::Label, "QRLabel7", 1, 0, 41, width, 32, "", 11, true, false, kMid},                   \
        {LE::Label, "QRLabel18", 1, 2, 74, width - 2, 19, "", 11, true, true},                     \
        {LE::Label, "QRLabel35", 8, 8, 4, 60, 16, "Сметка:", 9, true},                             \
        {LE::Data, "QRDBText21", 8, 72, 4, 52, 16, "Smetka", 9, true},                             \
        {LE::Data, "QRDBText22", 8, 128, 4, 400, 16, "Ms_Text", 9, true},                          \
        {LE::Label, "QRLabel16", 6, 8, 4, 60, 16, "Сметка:", 9, true},                             \
        {LE::Data, "QRDBText5", 6, 72, 4, 52, 16, "Smetka", 9, true}, {                            \
        LE::Data, "QRDBText15", 6, 128, 4, 180, 16, "Ms_Text", 9, true                             \
    }

// The general ledger: the correspondents of each account under its balances.
const LE kSm[] = {
    GROUPED_TITLE(715),
    {LE::Label, "QRLabel5", 6, 250, 4, 246, 16, "Салдо в началото на периода:", 9, true},
    {LE::Data, "QRDBText6", 6, 498, 4, 66, 16, "NP_DT_St", 9, true, false, kRight, 999},
    {LE::Label, "QRLabel11", 6, 566, 4, 22, 16, "DT", 9, true},
    {LE::Data, "QRDBText7", 6, 590, 4, 100, 16, "NP_KT_St", 9, true, false, kRight, 999},
    {LE::Label, "QRLabel13", 6, 692, 4, 22, 16, "KT", 9, true},
    {LE::Label, "QRLabel9", 6, 250, 22, 246, 16, "Салдо в края на периода:", 9, true},
    {LE::Data, "QRDBText8", 6, 498, 22, 66, 16, "KP_DT_St", 9, true, false, kRight, 999},
    {LE::Label, "QRLabel10", 6, 566, 22, 22, 16, "DT", 9, true},
    {LE::Data, "QRDBText9", 6, 590, 22, 100, 16, "KP_KT_St", 9, true, false, kRight, 999},
    {LE::Label, "QRLabel12", 6, 692, 22, 22, 16, "KT", 9, true},
    {LE::Frame, "QRShape2", 6, 2, 49, 140, 36, ""},
    {LE::Label, "QRLabel19", 6, 4, 51, 136, 32, "Кореспондираща с-ка", 10, false, false, kMid},
    {LE::Frame, "QRShape3", 6, 141, 49, 299, 36, ""},
    {LE::Label, "QRLabel20", 6, 143, 51, 295, 32, "Име кореспондираща с-ка", 10, false, false,
     kMid},
    {LE::Frame, "QRShape1", 6, 439, 49, 70, 36, ""},
    {LE::Label, "QRLabel8", 6, 441, 51, 66, 32, "Оборот Dt", 10, false, false, kMid},
    {LE::Frame, "QRShape9", 6, 508, 49, 70, 36, ""},
    {LE::Label, "QRLabel6", 6, 510, 51, 66, 32, "Оборот Kt", 10, false, false, kMid},
    {LE::Frame, "QRShape4", 6, 577, 49, 70, 36, ""},
    {LE::Label, "QRLabel21", 6, 579, 51, 66, 32, "Кол. Dt", 10, false, false, kMid},
    {LE::Frame, "QRShape5", 6, 646, 49, 70, 36, ""},
    {LE::Label, "QRLabel23", 6, 648, 51, 66, 32, "Кол. Kt", 10, false, false, kMid},
    {LE::Data, "QRDBText2", 3, 2, 0, 138, 16, "KorSm", 8},
    {LE::Data, "QRDBText3", 3, 143, 0, 295, 16, "ImeKorSm", 8},
    {LE::Data, "QRDBText4", 3, 441, 0, 66, 16, "SumDt", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText1", 3, 510, 0, 66, 16, "SumKt", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText13", 3, 579, 0, 66, 16, "KolDt", 8, false, false, kRight, 99},
    {LE::Data, "QRDBText14", 3, 648, 0, 66, 16, "KolKt", 8, false, false, kRight, 99},
    {LE::Label, "QRLabel1", 7, 362, 3, 76, 16, "ВСИЧКО:", 8, true},
    {LE::Sum, "QRExpr4", 7, 439, 2, 69, 16, "SUM(CDS_QR.SumDt)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr1", 7, 508, 2, 69, 16, "SUM(CDS_QR.SumKt)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr2", 7, 577, 2, 69, 16, "SUM(CDS_QR.KolDt)", 8, false, false, kRight, 77},
    {LE::Sum, "QRExpr3", 7, 646, 2, 69, 16, "SUM(CDS_QR.KolKt)", 8, false, false, kRight, 77},
};

// The analytic turnover sheet: the first analytic items of each account, landscape.
const LE kAnOb[] = {
    GROUPED_TITLE(1041),
    {LE::Frame, "QRShape2", 6, 2, 26, 131, 25, ""},
    {LE::Label, "QRLabel19", 6, 4, 31, 127, 17, "Aн.1", 10, false, false, kMid},
    {LE::Frame, "QRShape3", 6, 133, 26, 370, 25, ""},
    {LE::Label, "QRLabel20", 6, 135, 29, 366, 17, "Име Ан. 1", 10, false, false, kMid},
    {LE::Frame, "QRShape4", 6, 503, 26, 90, 25, ""},
    {LE::Label, "QRLabel5", 6, 505, 29, 86, 17, "Начало Dt", 9, false, false, kMid},
    {LE::Frame, "QRShape5", 6, 593, 26, 90, 25, ""},
    {LE::Label, "QRLabel11", 6, 595, 29, 86, 17, "Начало Kt", 9, false, false, kMid},
    {LE::Frame, "QRShape1", 6, 683, 26, 90, 25, ""},
    {LE::Label, "QRLabel8", 6, 685, 29, 86, 17, "Оборот Dt", 9, false, false, kMid},
    {LE::Frame, "QRShape9", 6, 773, 26, 90, 25, ""},
    {LE::Label, "QRLabel6", 6, 775, 29, 86, 17, "Оборот Kt", 9, false, false, kMid},
    {LE::Frame, "QRShape6", 6, 863, 26, 90, 25, ""},
    {LE::Label, "QRLabel9", 6, 865, 29, 86, 17, "Dt Край", 9, false, false, kMid},
    {LE::Frame, "QRShape7", 6, 953, 26, 90, 25, ""},
    {LE::Label, "QRLabel10", 6, 955, 29, 86, 17, "Kt Край", 9, false, false, kMid},
    {LE::Data, "QRDBText2", 3, 4, 0, 127, 16, "An1", 8},
    {LE::Data, "QRDBText3", 3, 135, 0, 366, 16, "ImeAn1", 8},
    {LE::Data, "QRDBText6", 3, 505, 0, 86, 16, "DtNach", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText8", 3, 595, 0, 86, 16, "KtNach", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText4", 3, 685, 0, 86, 16, "SumDt", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText1", 3, 775, 0, 86, 16, "SumKt", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText7", 3, 865, 0, 86, 16, "DtEnd", 8, false, false, kRight, 999},
    {LE::Data, "QRDBText9", 3, 955, 0, 86, 16, "KtEnd", 8, false, false, kRight, 999},
    {LE::Label, "QRLabel1", 7, 425, 2, 76, 16, "ВСИЧКО:", 8, true},
    {LE::Sum, "QRExpr2", 7, 503, 2, 89, 16, "SUM(CDS_QR.DtNach)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr6", 7, 593, 2, 89, 16, "SUM(CDS_QR.KtNach)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr4", 7, 683, 2, 89, 16, "SUM(CDS_QR.SumDt)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr1", 7, 773, 2, 89, 16, "SUM(CDS_QR.SumKt)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr3", 7, 863, 2, 89, 16, "SUM(CDS_QR.DtEnd)", 8, false, false, kRight, 777},
    {LE::Sum, "QRExpr5", 7, 953, 2, 89, 16, "SUM(CDS_QR.KtEnd)", 8, false, false, kRight, 777},
};

// The balances in the general ledger's group header.
constexpr const char* kSaldoTexts[] = {"QRDBText6", "QRDBText7", "QRDBText8", "QRDBText9"};

#undef ACCOUNT_SIDE_HEADINGS
#undef GROUPED_TITLE

// The six numbers follow the band numbers used in kObr, counted from 0. Number 1 is 42 and holds
// the title rows, the lowest of which, PerLb, ends at 24 + 16 = 40. Number 2 is 41 and holds the
// captions, which end at 1 + 39 = 40. Number 3 is 20 for a detail row that ends at 2 + 15 = 17.
// Moving a row down in the table means checking the number of its band here.
LayoutFrameShape ObrShape() {
    // The last string is a component name that kObr itself does not use. A new row in that table
    // must not take it.
    LayoutFrameShape s{{31, 42, 41, 20, 84, 24}, "Оборотна ведомост за период", "QRLabel17"};
    // The list in braces sets only the first three members. This one is assigned by name
    // afterwards, and the members not mentioned keep the defaults of LayoutFrameShape.
    s.chiefTop = 38;
    return s;
}

// The title band is taller than in ObrShape because kList puts the first row's account under the
// three title lines: that line ends at 96 + 18 = 114, within 121. The caption frames end at 1 + 35
// = 36 and fill their band exactly, so a taller caption needs a larger third number.
LayoutFrameShape ListShape() {
    // The null pointer stands where the other two sheets give a fixed text. This layout has none
    // of its own, and the label QRLabel7 in kList likewise starts with an empty caption.
    LayoutFrameShape s{{26, 121, 36, 17, 70, 26}, nullptr, "QRLabel17"};
    s.chiefTop = 29;
    s.sideMargin = 10;
    s.printIfEmpty = false;
    return s;
}

// The bands are higher than in ObrShape because each row has a second line for quantities. The
// captions end at 39 + 20 = 59, exactly the third number, and the quantity frame of a detail row
// ends at 18 + 18 = 36, within 38. In the summary the quantity frame ends at 22 + 18 = 40, well
// inside 94.
LayoutFrameShape AnShape() {
    // The name given here is QRLabel24 and not QRLabel17 as in the two shapes above, since kAn
    // already uses QRLabel17 for one of its quantity captions.
    return {{31, 60, 59, 38, 94, 23}, "Аналитична справка за период", "QRLabel24"};
}

// Shared by the general ledger and the analytic turnover sheet, which differ only in the height of
// the group header and in the orientation. The header height must cover the lowest element of band
// 6 in the table passed with it: in kSm the caption frames end at 49 + 36 = 85, in kAnOb at 26 +
// 25 = 51, so the callers pass 85 and 52.
LayoutFrameShape GroupedShape(int groupHeader, bool landscape) {
    // Nine numbers are given here because the grouped tables also use bands 6, 7 and 8. The third
    // is 0 since neither table has a row in band 2: the column captions sit in the group header,
    // next to the account they belong to. The last one, 46, is for the child band, whose elements
    // end at 4 + 16 = 20.
    LayoutFrameShape s{{26, 94, 0, 17, 49, 27, groupHeader, 28, 46}, nullptr, "QRLabel24"};
    s.chiefTop = 8;
    s.sideMargin = 10;
    s.printIfEmpty = false;
    // The analytic turnover sheet needs this set: its columns reach 953 + 90 = 1043 across, while
    // those of the general ledger end at 646 + 70 = 716.
    s.landscape = landscape;
    // The group is keyed on the same field that the group header shows in QRDBText5, so the
    // account printed above the rows is the one they are grouped by.
    s.groupField = "Smetka";
    return s;
}

} // namespace

// The base constructor gets the table as a pointer with its count, and std::size takes the count
// from the array, so a row added to kObr needs no change here. The table has static storage and
// outlives every frame. The body runs after the base is built, which is why it can look elements
// up by name.
TPrnIntObr_Frm::TPrnIntObr_Frm(ui::Component* owner)
    : AccountLayoutFrame(owner, "PrnIntObr_Frm", ObrShape(), kObr, std::size(kObr)) {
    // The firm's number is read once, while the frame is being built. A change of the firm's data
    // afterwards does not reach a frame that already exists.
    const std::string eik = common::FirmText("f_bulstat");
    // QRLabel16 is the first row of kObr and has an empty caption there. If that row is renamed or
    // removed, this lookup has to follow.
    Text("QRLabel16").SetCaption("ЕИК: " + eik);
    // This label is not in kObr, so it has to come from the base frame. Keep the name out of the
    // table.
    report::QRCustomLabel& printed = Text("QRLabel25");
    printed.SetCaption("(Ver." + core::BuiltVersionText() + ")  Printed:");
    // The label runs from 370 to 370 + 208 = 578. With the right alignment set below, the text
    // ends at 578 however long the version is, and a longer version grows to the left.
    printed.SetBounds(370, 3, 208, 16);
    printed.SetAlignment(kRight);
}

// Everything this layout needs is in its shape and table, so the body stays empty. It is one flat
// list: kList has no rows in the group bands, and its totals are in band 4, once for the whole
// report.
TIntrPrint::TIntrPrint(ui::Component* owner)
    : AccountLayoutFrame(owner, "IntrPrint", ListShape(), kList, std::size(kList)) {}

// The quantity rows of kAn carry false as their last member, and this constructor leaves them that
// way. Code that changes their state has to cover the captions, the detail line, the totals and
// the frames together, or the two lines of a row no longer match.
TPrnIntAn_Frm::TPrnIntAn_Frm(ui::Component* owner)
    : AccountLayoutFrame(owner, "PrnIntAn_Frm", AnShape(), kAn, std::size(kAn)) {}

// Two data sets feed this layout. The rows and their sums come from CDS_QR, while the four
// balances in the group header come from CDS_Saldo, which a handler places on the right account
// before each header prints. The links between the two are given separately through LinkBalances;
// without them the sheet still prints, but with no balances.
TIntrPrintSm::TIntrPrintSm(ui::Component* owner)
    : AccountLayoutFrame(owner, "IntrPrintSm", GroupedShape(85, false), kSm, std::size(kSm)) {
    // The set is named here but neither opened nor filled. The name's width, set next, leaves a
    // small gap: the text starts at 128 and now ends at 248, and the balance captions start at
    // 250. The table's own width of 180 would run to 308, over them.
    CDS_Saldo.Name = "CDS_Saldo";
    // The account's name ends before the captions of its balances.
    Text("QRDBText15").SetWidth(120);
    // The account's balances in the group header come from its own rows.
    for (const char* name : kSaldoTexts)
        if (auto* t = dynamic_cast<report::QRDBText*>(&Text(name)))
            t->SetDataSet(&CDS_Saldo);
    // The handler reads the links when a header prints, not now, so LinkBalances may be called any
    // time between construction and printing. It captures this, so it must not be run after the
    // frame is gone. The second argument is left untouched: a missing balance blanks the amounts
    // but does not suppress the header.
    GroupHeaderBand1->BeforePrint = [this](report::QRBand&, bool&) {
        // No links, a closed set or an empty one all count as not found. The record count is asked
        // only after the set is known to be open.
        bool found = !master_.empty() && CDS_Saldo.Active() && CDS_Saldo.RecordCount() > 0;
        std::vector<data::Value> values;
        std::string fields;
        // The loop stops at the first link whose field is missing on either side. A partial key
        // could match the balance of another account, so all parts are needed or none is used.
        for (std::size_t i = 0; found && i < master_.size(); ++i) {
            // Master names are looked up in the report rows and index names in the balance rows.
            // The pointer is tested before the second lookup and before its value is read.
            const data::Field* f = CDS_QR.FindField(master_[i]);
            found = f && CDS_Saldo.FindField(index_[i]);
            if (found) {
                // The value comes from the row of CDS_QR that is current when the header prints.
                // Values and field names are appended in the same pass, so the n-th value always
                // belongs to the n-th name.
                values.push_back(f->AsValue());
                // The separator goes before every name but the first: index names A and B give
                // "A;B", and a single name A gives just "A".
                fields += (i ? ";" : "") + index_[i];
            }
        }
        // The search is skipped when a link failed. When it succeeds, it leaves CDS_Saldo on the
        // matching row, and the four texts read their amounts from there.
        found = found && CDS_Saldo.Locate(fields, values);
        // The state is set on every header, in both directions. Without the switch to disabled, an
        // account with no balance row would show the amounts of whichever row CDS_Saldo still
        // stands on; without the switch back, the accounts after it would stay blank.
        for (const char* name : kSaldoTexts) {
            // The cast to a reference throws std::bad_cast on a mismatch, whereas the
            // constructor's pointer cast skips it. Each name in kSaldoTexts therefore has to
            // belong to a data text in kSm.
            auto& t = dynamic_cast<report::QRDBText&>(Text(name));
            // The field is checked for each text on its own, so a balance set that lacks one of
            // the four columns blanks only that amount. The DT and KT captions beside the amounts
            // are not in the list and stay as they are.
            t.SetEnabled(found && CDS_Saldo.FindField(t.DataField()));
        }
    };
}

// The lists are paired by position: master[i] is a field of the report rows, index[i] the field of
// CDS_Saldo that must equal it. The names may differ between the sets. Each call replaces the
// earlier links, and two empty lists are accepted and turn the balances off for every account.
void TIntrPrintSm::LinkBalances(std::vector<std::string> master, std::vector<std::string> index) {
    // The handler walks master_ and uses the same position in index_, so a shorter index list
    // would be read past its end. The check comes before either member is changed, so after the
    // exception the earlier links still hold.
    if (master.size() != index.size())
        throw core::Error("Полетата на салдата не си съответстват");
    // The parameters are taken by value and are not used again, so their contents can be moved
    // instead of copied a second time.
    master_ = std::move(master);
    index_ = std::move(index);
}

// Unlike TIntrPrintSm, this layout needs no second data set: opening and closing amounts are
// ordinary columns of its rows and are summed in the group footer. The account's name also keeps
// its full width, because the line it stands on ends at 4 + 16 = 20 and the caption frames only
// start at 26.
TIntrPrintAnOb::TIntrPrintAnOb(ui::Component* owner)
    : AccountLayoutFrame(owner, "IntrPrintAnOb", GroupedShape(52, true), kAnOb, std::size(kAnOb)) {}

} // namespace analysis
