// The analyses' caption tables and the procedures that apply them to a dataset's fields.
#include "analysis/accounts/shared/FieldCaptions.h"

#include <array>
#include <exception>
#include <string_view>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace analysis {

namespace {

// Gives dataset fields their Bulgarian headings, widths, visibility and number formats by looking
// up each field name in one of two constant tables. The two captioning procedures hand their table
// to ApplyCaptions, which walks the field definitions, takes the first row that matches and writes
// its values into the definition in place. The row's kind decides how the heading is formed and
// which number mask and Tag the field gets. The tables are fixed, but the masks are read from the
// current session on each call, so a dataset keeps the masks that applied when it was captioned.
// ApplyAmountMask overrides single fields and has to run after the captioning, which would
// otherwise put the table's own mask back.
enum class CaptionKind { Plain, Price, Quantity, Amount, Rate, Percent, Prefix, AnalyticName };

// One table entry, which may serve several field names that share a heading. It holds only views
// of string literals and plain values, so the tables can be constexpr and nothing is built when
// they are searched.
struct CaptionRow {
    // Up to three alternative names. Places not filled are empty views, which RowMatches has to
    // pass over. A prefix row uses only the first place.
    std::array<std::string_view, 3> Names; // upper case; a prefix row has its prefix here
    // The rest of the field name is appended directly to a prefix row's caption, so those captions
    // end with a space: without it "M1_2020" would read "Януари2020".
    std::string_view Caption;              // a prefix row: the caption's beginning
    int Width;
    // Text rows leave this out and stay Plain, which gives a caption and a width but no mask and
    // no Tag.
    CaptionKind Kind = CaptionKind::Plain;
    // Counted from 1 to 5 and passed on as it is to GetAnalyticLevelName. In rows of the other
    // kinds it stays 0 and is not read.
    int Level = 0; // an analytic-name row: the level whose name is the caption
};

using K = CaptionKind;

// Table of ApplyInteractiveFieldCaptions.
constexpr CaptionRow kInteractiveRows[] = {
    {{"DATA", "DATAF"}, "Дата", 70},
    {{"NO_DOK", "NDOC"}, "No док.", 100},
    {{"DATADOK"}, "Дата док.", 70},
    {{"DATADOST"}, "Дата доставка", 70},
    {{"DATAPL"}, "Срок плащане", 70},
    {{"DATASCH"}, "Дата счет.", 70},
    {{"VIDQNOD"}, "Отворено дата", 130},
    {{"VIDQNOT"}, "Отворено час", 70},
    {{"PECATD"}, "Печат дата", 130},
    {{"PECATT"}, "Печат час", 70},
    {{"IME_KLIENT"}, "Клиент", 200},
    {{"IME_DOSTAVCIK"}, "Доставчик", 200},
    {{"BULSTAT"}, "БУЛСТАТ", 100},
    {{"DAN_NO"}, "Дан.No", 150},
    {{"ADDR"}, "Адрес", 150},
    {{"TEL"}, "Телефон", 100},
    {{"IMESKLAD"}, "Склад", 200},
    {{"IMEMAT"}, "мат./усл.", 200},
    {{"STOKA"}, "Стока", 250},
    {{"MQRKA"}, "Мярка", 50},
    {{"MQRKA2"}, "Мярка2", 50},
    {{"NVID_DOK"}, "Вид док.", 50},
    {{"RSMETKA", "SMETKA"}, "Сметка", 50},
    {{"AN1", "RAN1"}, "Ан1", 80},
    {{"AN2", "RAN2"}, "Ан2", 80},
    {{"AN3", "RAN3"}, "Ан3", 80},
    {{"AN4", "RAN4"}, "Ан4", 80},
    {{"AN5", "RAN5"}, "Ан5", 80},
    {{"SAR1", "SAR1F"}, "Арх.No1", 100},
    {{"SAR2", "SAR2F"}, "Арх.No2", 100},
    {{"SARN"}, "Арх.No", 100},
    {{"ID_NAPR"}, "No направление.", 50},
    {{"IME_NAPR"}, "Направление", 100},
    {{"ID_KLIENT"}, "No контр.", 80},
    {{"ID_MAT"}, "No мат.", 80},
    {{"ID_SKLAD"}, "No скл.", 50},
    {{"ID_DOSTAVCIK"}, "No дост.", 100},
    {{"ID_GR"}, "No гр. контр.", 50},
    {{"GR_KLIENT"}, "Гр. контр.", 150},
    {{"IME_GR_KLIENT"}, "Име гр. контр.", 150},
    {{"SGR_KLIENT"}, "Подгр. контр.", 50},
    {{"IME_SGR_KLIENT"}, "Име Подгр. контр.", 150},
    {{"GRKLDUMA"}, "гр. по дума", 150},
    {{"KL_NOM"}, "Кл. номер", 80},
    {{"IDPOD"}, "No Поделение.", 50},
    {{"IME_POD"}, "Име Поделение", 150},
    {{"NVIDCENA"}, "Вид цена", 100},
    {{"GR"}, "Група", 50},
    {{"IME_GR"}, "Име група", 150},
    {{"KORGR"}, "Кор. Гр.", 50},
    {{"IMEKORGR"}, "Име кор. гр.", 150},
    {{"GRCH"}, "Подгрупа", 50},
    {{"IME_GRCH"}, "Име подгрупа", 150},
    {{"GRCHCH"}, "Вид", 50},
    {{"IME_GRCHCH"}, "Име вид", 150},
    {{"COLOR"}, "Цвят", 80},
    {{"IDCOLOR"}, "Код цвят", 100},
    {{"SIZEP"}, "Размер", 80},
    {{"ID_DILAR"}, "No.Дилър", 50},
    {{"IME_DILAR"}, "Име Дилър", 200},
    {{"NTIP"}, "Тип", 100},
    {{"DATAW"}, "Дата във.", 70},
    {{"TIMEW"}, "Час във.", 70},
    {{"SROKPL"}, "Срок за пл.", 70},
    {{"IMEPOT"}, "Документа е въведен от", 150},
    {{"SPOT"}, "No потребител", 50},
    {{"POTPECAT"}, "Документа е отворен от", 150},
    {{"NED", "NED_D"}, "НЕД", 50},
    {{"BELSTORNO"}, "Сторно флаг", 20},
    {{"NPL"}, "начин пл.", 100},
    {{"RIME_SM", "MS_TEXT", "IME_SMETKA"}, "Име сметка", 150},
    {{"IMEKORSM"}, "Име кор.см.", 150},
    {{"KORSM"}, "Кор. См-ка", 50},
    {{"KORAN1"}, "Кор.Ан1", 50},
    {{"KORAN2"}, "Кор.Ан2", 50},
    {{"KORAN3"}, "Кор.Ан3", 50},
    {{"KORAN4"}, "Кор.Ан4", 50},
    {{"KORAN5"}, "Кор.Ан5", 50},
    {{"DTSM"}, "См-ка Dt", 50},
    {{"KTSM"}, "См-ка Kt", 50},
    {{"DTAN1"}, "Dt Ан1", 50},
    {{"DTAN2"}, "Dt Ан2", 50},
    {{"DTAN3"}, "Dt Ан3", 50},
    {{"DTAN4"}, "Dt Ан4", 50},
    {{"DTAN5"}, "Dt Ан5", 50},
    {{"KTAN1"}, "Kt Ан1", 50},
    {{"KTAN2"}, "Kt Ан2", 50},
    {{"KTAN3"}, "Kt Ан3", 50},
    {{"KTAN4"}, "Kt Ан4", 50},
    {{"KTAN5"}, "Kt Ан5", 50},
    {{"DNI"}, "дни закъснение", 50},
    {{"PS"}, "Код Прев.средство", 100},
    {{"PPC_NOM"}, "№ посттерм.", 100},
    {{"NZAQVKAKL"}, "№ поръчка от кл.", 100},
    {{"IME_PS"}, "Прев.средство", 100},
    {{"POFAKT"}, "По фактури", 100},
    {{"N_FRA"}, "№ фактура", 100},
    {{"GRUPAKL"}, "Група клиент", 150},
    {{"KVIDDOC"}, "Вид документ", 50},
    {{"STOPOP"}, "Стопанска операция", 100},
    {{"GODINA"}, "Год.", 50},
    {{"MESEC"}, "Месец", 50},
    {{"DESCR"}, "Направление", 80},
    {{"MAS"}, "Масив", 80},
    {{"NAME_MAT"}, "Име материал", 200},
    {{"VAL_NAME"}, "Валута", 100},
    {{"VID_VALUTA"}, "№ Вал.", 50},
    {{"ID_STRANA"}, "Код държава", 10},
    {{"IME_STRANA"}, "Държава", 50},
    {{"SITY"}, "Град", 100},
    {{"FDELON"}, "Фир. дело", 100},
    {{"VOPFAKTDATA"}, "Ф-ра дата", 70},
    {{"VOPNFAKT"}, "Ф-ра номер", 100},
    {{"PERFO"}, "Перфорация", 50},
    {{"BOBBINL"}, "дъл. бобина", 50},
    {{"BOBBINW"}, "шир. бобина", 50},
    {{"DAMAS"}, "Дамаски", 50},
    {{"PRINTINGMETERS"}, "За печат (м.)", 70},
    {{"ALTKOD"}, "Алтер. код", 80},
    {{"NDOSTPOTR"}, "Ном. заявка партньор", 100},
    {{"DATAPRIKL"}, "Дата при клиента", 70},
    {{"DATAEKSP"}, "Дата за експедиция", 70},
    {{"SRGODNOST"}, "Срок на годност", 200},
    {{"PARTIDA"}, "Партида", 200},
    {{"VDOK"}, "Вид на документа", 200},
    {{"GRZVENO"}, "Гр. звено", 70},
    {{"BANK"}, "Банка", 200},
    {{"BANKSM"}, "Банк. с-ка", 70},
    {{"KODKL"}, "Код от клиента", 80},
    {{"IMEGRZVENO"}, "Име гр. звено", 200},
    {{"ZDATA"}, "Дата заявка", 70},
    {{"KURSNOM"}, "№ Курс", 70},
    {{"KURSZNUM"}, "№ заявка", 70},
    {{"VKURS"}, "№ Курса", 200},
    {{"NDOG"}, "№ договор", 80},
    {{"ID_MPS"}, "Рег. номер", 80},
    {{"ID_PODR"}, "ном.", 80},
    {{"NAME"}, "Име", 80},
    {{"KM"}, "Км.", 80},
    {{"KMR"}, "тек. км.", 80},
    {{"NEXT_DATA"}, "Сл. Дата", 80},
    {{"NEXT_KM"}, "Сл. км.", 80},
    {{"VIDDOK"}, "№ вид док.", 100},
    {{"BRDOK"}, "Бр. документи", 200},
    // Analytic-name columns: the account's level names, or "Име Ан<n>" without an account.
    {{"IMEAN1", "IMEANDT1"}, "Име Ан1", 200, K::AnalyticName, 1},
    {{"IMEAN2", "IMEANDT2"}, "Име Ан2", 200, K::AnalyticName, 2},
    {{"IMEAN3", "IMEANDT3"}, "Име Ан3", 200, K::AnalyticName, 3},
    {{"IMEAN4", "IMEANDT4"}, "Име Ан4", 200, K::AnalyticName, 4},
    {{"IMEAN5", "IMEANDT5"}, "Име Ан5", 200, K::AnalyticName, 5},
    // Amounts.
    {{"SUMA"}, "Сума", 80, K::Amount},
    {{"VSUMA"}, "Сума вал.", 80, K::Amount},
    {{"ZSTOIN"}, "Сума заявки", 80, K::Amount},
    {{"DSTOIN"}, "Сума доставки", 80, K::Amount},
    {{"DDS"}, "ДДС", 80, K::Amount},
    {{"OBSHTO"}, "Общо", 80, K::Amount},
    {{"PLATENO"}, "Платено", 80, K::Amount},
    {{"PLATENOVAL"}, "Платено вал.", 80, K::Amount},
    {{"VZEM"}, "Вземания", 80, K::Amount},
    {{"ZAD"}, "Задължения", 80, K::Amount},
    {{"VZEMVAL"}, "Вземания вал.", 80, K::Amount},
    {{"ZADVAL"}, "Задължения вал.", 80, K::Amount},
    {{"OSTPL"}, "За плащане", 80, K::Amount},
    {{"RDDS"}, "ДДС", 80, K::Amount},
    {{"RSTOINOST"}, "Общо", 80, K::Amount},
    {{"SEBSTOJNIZP"}, "Себестойност", 80, K::Amount},
    {{"PECHALBA"}, "Печалба", 80, K::Amount},
    {{"OTSTAPKA"}, "Отстъпка", 80, K::Amount},
    {{"SUMDT", "DV_DT_ST"}, "Оборот Dt", 80, K::Amount},
    {{"SUMKT", "DV_KT_ST"}, "Оборот Kt", 80, K::Amount},
    {{"DTNACH", "NP_DT_ST"}, "Нач. салдо Dt", 80, K::Amount},
    {{"KTNACH", "NP_KT_ST"}, "Нач. салдо Kt", 80, K::Amount},
    {{"DTEND", "KP_DT_ST"}, "Кр. салдо Dt", 80, K::Amount},
    {{"KTEND", "KP_KT_ST"}, "Кр. салдо Kt", 80, K::Amount},
    {{"NSUM"}, "Сума нач.", 80, K::Amount},
    {{"KSUM"}, "Сума край", 80, K::Amount},
    {{"NSUMVAL"}, "Сума нач. вал.", 80, K::Amount},
    {{"KSUMVAL"}, "Сума край вал.", 80, K::Amount},
    {{"PRS"}, "Приход сума", 80, K::Amount},
    {{"RZS"}, "Разход сума", 80, K::Amount},
    {{"PRSUMA"}, "% сума", 50, K::Amount},
    {{"PRKOL"}, "% кол.", 50, K::Amount},
    // Quantities.
    {{"SUMKTK"}, "Кол. Kt", 80, K::Quantity},
    {{"SUMDTK"}, "Кол. Dt", 80, K::Quantity},
    {{"DTENDK"}, "Крайно кол.", 80, K::Quantity},
    {{"DTNACHK"}, "Нач.кол.", 80, K::Quantity},
    {{"KTENDK"}, "Крайно кол.", 80, K::Quantity},
    {{"KTNACHK"}, "Нач.кол.", 80, K::Quantity},
    {{"RKOL"}, "Кол.", 80, K::Quantity},
    {{"KOL2"}, "Кол2.", 80, K::Quantity},
    {{"ZKOL"}, "Кол. заявено", 80, K::Quantity},
    {{"NALICNOST"}, "Наличност", 80, K::Quantity},
    {{"DKOL"}, "Кол. доставено", 80, K::Quantity},
    {{"OSTATYK"}, "Остатък", 80, K::Quantity},
    {{"OSTATYKVAL"}, "Остатък вал.", 80, K::Quantity},
    {{"ZAPROIZVODSTVO"}, "За производство", 80, K::Quantity},
    {{"SVOBODNO"}, "Свободно", 80, K::Quantity},
    {{"KOLKT"}, "Кол. Kt", 80, K::Quantity},
    {{"KOLDT"}, "Кол. Dt", 80, K::Quantity},
    {{"KOLKTNACH"}, "Нач.кол. Kt", 80, K::Quantity},
    {{"KOLDTNACH"}, "Нач.кол. Dt", 80, K::Quantity},
    {{"KOLKTEND"}, "Кр. кол. Kt", 80, K::Quantity},
    {{"KOLDTEND"}, "Кр. кол. Dt", 80, K::Quantity},
    {{"NKOL"}, "Кол. нач.", 80, K::Quantity},
    {{"KKOL"}, "Кол. край", 80, K::Quantity},
    {{"PRK"}, "Приход кол.", 80, K::Quantity},
    {{"RZK"}, "Разход кол.", 80, K::Quantity},
    {{"NKOL2"}, "Кол2. нач.", 80, K::Quantity},
    {{"KKOL2"}, "Кол2. край", 80, K::Quantity},
    {{"PRK2"}, "Приход кол2.", 80, K::Quantity},
    {{"RZK2"}, "Разход кол2.", 80, K::Quantity},
    {{"TOCHKI"}, "Точки", 50, K::Quantity},
    {{"NETOT"}, "Нето тегло", 80, K::Quantity},
    {{"BRUTOT"}, "Бруто тегло", 80, K::Quantity},
    {{"BRPALETI"}, "Бр. палети", 80, K::Quantity},
    {{"VPROIZVODSTVO"}, "В производство", 80, K::Quantity},
    {{"NALDAMAS"}, "Нал.дамаски", 50, K::Quantity},
    // Prices ("Сума" of RED_CENA too).
    {{"RED_CENA"}, "Сума", 80, K::Price},
    {{"EDCENA"}, "Ед. цена", 80, K::Price},
    {{"EDCENAP"}, "Ед. цена себ.", 80, K::Price},
    {{"NEDCENA"}, "Нач.ед. цена", 80, K::Price},
    {{"KEDCENA"}, "Кр.ед. цена", 80, K::Price},
    {{"EDCENA_ORG"}, "Ед. цена без отстъпка", 80, K::Price},
    // Other numbers.
    {{"VAL_KURS"}, "Вал.Курс", 70, K::Rate},
    {{"PRPECHALBA"}, "%Печалба", 50, K::Percent},
    {{"PROTSTYPKA"}, "% Отстъпка", 50, K::Percent},
    // Months: whole names, then the prefixes with the rest of the name after the month.
    {{"M1"}, "Януари", 80, K::Amount},
    {{"M2"}, "Февруари", 80, K::Amount},
    {{"M3"}, "Март", 80, K::Amount},
    {{"M4"}, "Април", 80, K::Amount},
    {{"M5"}, "Май", 80, K::Amount},
    {{"M6"}, "Юни", 80, K::Amount},
    {{"M7"}, "Юли", 80, K::Amount},
    {{"M8"}, "Август", 80, K::Amount},
    {{"M9"}, "Септември", 80, K::Amount},
    {{"M10"}, "Октомври", 80, K::Amount},
    {{"M11"}, "Ноември", 80, K::Amount},
    {{"M12"}, "Декември", 80, K::Amount},
    {{"KM1_"}, "Кол. Януари ", 80, K::Prefix},
    {{"KM2_"}, "Кол. Февруари ", 80, K::Prefix},
    {{"KM3_"}, "Кол. Март ", 80, K::Prefix},
    {{"KM4_"}, "Кол. Април ", 80, K::Prefix},
    {{"KM5_"}, "Кол. Май ", 80, K::Prefix},
    {{"KM6_"}, "Кол. Юни ", 80, K::Prefix},
    {{"KM7_"}, "Кол. Юли ", 80, K::Prefix},
    {{"KM8_"}, "Кол. Август ", 80, K::Prefix},
    {{"KM9_"}, "Кол. Септември ", 80, K::Prefix},
    {{"KM10_"}, "Кол. Октомври ", 80, K::Prefix},
    {{"KM11_"}, "Кол. Ноември ", 80, K::Prefix},
    {{"KM12_"}, "Кол. Декември ", 80, K::Prefix},
    {{"EDM1_"}, "Ед.цена Януари ", 80, K::Prefix},
    {{"EDM2_"}, "Ед.цена. Февруари ", 80, K::Prefix},
    {{"EDM3_"}, "Ед.цена. Март ", 80, K::Prefix},
    {{"EDM4_"}, "Ед.цена. Април ", 80, K::Prefix},
    {{"EDM5_"}, "Ед.цена. Май ", 80, K::Prefix},
    {{"EDM6_"}, "Ед.цена. Юни ", 80, K::Prefix},
    {{"EDM7_"}, "Ед.цена. Юли ", 80, K::Prefix},
    {{"EDM8_"}, "Ед.цена. Август ", 80, K::Prefix},
    {{"EDM9_"}, "Ед.цена. Септември ", 80, K::Prefix},
    {{"EDM10_"}, "Ед.цена. Октомври ", 80, K::Prefix},
    {{"EDM11_"}, "Ед.цена. Ноември ", 80, K::Prefix},
    {{"EDM12_"}, "Ед.цена. Декември ", 80, K::Prefix},
    {{"M1_"}, "Януари ", 80, K::Prefix},
    {{"M2_"}, "Февруари ", 80, K::Prefix},
    {{"M3_"}, "Март ", 80, K::Prefix},
    {{"M4_"}, "Април ", 80, K::Prefix},
    {{"M5_"}, "Май ", 80, K::Prefix},
    {{"M6_"}, "Юни ", 80, K::Prefix},
    {{"M7_"}, "Юли ", 80, K::Prefix},
    {{"M8_"}, "Август ", 80, K::Prefix},
    {{"M9_"}, "Септември ", 80, K::Prefix},
    {{"M10_"}, "Октомври ", 80, K::Prefix},
    {{"M11_"}, "Ноември ", 80, K::Prefix},
    {{"M12_"}, "Декември ", 80, K::Prefix},
};

// Table of ApplyVehicleFieldCaptions.
constexpr CaptionRow kVehicleRows[] = {
    {{"DATA1REG"}, "Дата 1 рег.", 70},
    {{"MARKA"}, "Марка", 30},
    {{"NMARKA"}, "Име марка", 100},
    {{"MODEL"}, "Модел", 30},
    {{"NMODEL"}, "Име модел", 100},
    {{"ACT"}, "активен", 20},
    {{"TOVAREN"}, "товарен", 20},
    {{"REM"}, "с ремарке", 20},
    {{"PREVSVO"}, "Превозно с-во.", 30},
    {{"NPREVSVO"}, "Превозно с-во.", 100},
    {{"TIP"}, "Тип", 30},
    {{"NTIP"}, "Име тип", 100},
    {{"ID_GR"}, "Група", 30},
    {{"NGR"}, "Име група", 100},
    {{"VIN"}, "№ рама", 80},
    {{"N_DVIG"}, "№ двигател", 80},
    {{"COLOR"}, "Цвят", 60},
    {{"TOVARONOSIMOST"}, "Товароносимост", 60},
    {{"TIPGORIVO"}, "Тип гориво", 80},
    {{"OSN_GORIVO"}, "Ном. основно гориво", 60},
    {{"NOSN_GORIVO"}, "Основно гориво", 80},
    {{"KOL_REZER"}, "Кол. резервоар", 30},
    {{"KM1"}, "първоначални км.", 60},
    {{"DATA_POK"}, "Дата покупка", 60},
    {{"CENA_POK"}, "Покупна цена", 60},
    {{"SOBSTV"}, "Собственост", 60},
    {{"ID_KL"}, "ном.", 40},
    {{"NKLIENT"}, "Собственик", 150},
    {{"IMEZVENO"}, "Звено", 150},
    {{"IMEVOD"}, "Водач", 150},
    {{"REGN"}, "Рег. ном.", 70},
};

// Expects the name in upper case and already without "NEV", as ApplyCaptions prepares it, because
// the comparison is case-sensitive.
bool RowMatches(const CaptionRow& row, std::string_view name) {
    // The underscore that ends each prefix keeps the months apart: "M10_2020" does not start with
    // "M1_", since its third character is 0. The match is taken from the start of the name, so
    // "KM1_2020" does not fall to the "M1_" row either.
    if (row.Kind == K::Prefix)
        return name.starts_with(row.Names[0]);
    // The test for an empty entry matters for a field called just "NEV": its name is empty once
    // the prefix is cut, and it would otherwise equal the unused third place of the first row and
    // be captioned as a date.
    for (std::string_view n : row.Names)
        if (!n.empty() && n == name)
            return true;
    // A name that merely contains or extends a table name is no match here, so "SUMA2" does not
    // take the row of "SUMA".
    return false;
}

// Linear search in table order. N is deduced from the array, so a table can grow without a count
// or an end marker to maintain. The pointer returned refers to the constant table itself and stays
// valid after the call.
template <std::size_t N>
const CaptionRow* FindRow(const CaptionRow (&rows)[N], std::string_view name) {
    // The first match wins, so if a name were entered twice in a table, the later row would have
    // no effect.
    for (const CaptionRow& row : rows)
        if (RowMatches(row, name))
            return &row;
    // No row knows the name; what happens to the field's visibility then is up to the caller.
    return nullptr;
}

// The mask and code of a number kind; no mask for the rows without one.
bool NumberMask(CaptionKind kind, std::string& mask, int& tag) {
    // Fetched on each call rather than kept, so a change of the session's masks shows the next
    // time a dataset is captioned.
    const auto& s = common::CurrentSession();
    switch (kind) {
    // The comma joins two assignments, and both are carried out: the mask first, then the Tag that
    // marks the kind.
    case K::Price:
        mask = s.PriceMask, tag = 9;
        return true;
    case K::Quantity:
        mask = s.QuantityMask, tag = 99;
        return true;
    // The month columns found by prefix share the amount mask and Tag, whatever their caption
    // says, because the row's kind is the only thing tested here.
    case K::Amount:
    case K::Prefix:
        mask = s.AmountMask, tag = 999;
        return true;
    case K::Rate:
        mask = s.RateMask, tag = 99999;
        return true;
    // Percentages use a fixed pattern with two decimals instead of a session mask. Their Tag
    // equals that of the amounts, so code that looks only at the Tag cannot tell the two kinds
    // apart.
    case K::Percent:
        mask = "#,##0.00", tag = 999;
        return true;
    // Plain and AnalyticName end here with mask and tag untouched. Callers must look at the result
    // before using either, unless they ask for a kind that has a mask.
    default:
        return false;
    }
}

// A number mask goes only on a floating-point field (money is one too).
bool TakesMask(data::FieldType type) {
    // The test is on the field's stored type, not on its row: an integer field that matches a
    // quantity row gets the caption and width but keeps its own format and Tag.
    return type == data::FieldType::Float || type == data::FieldType::Currency;
}

// Shared by both captioning procedures. The account matters only to AnalyticName rows, and
// showUnnamed decides whether a field without a row has its visibility set or is left alone.
template <std::size_t N>
void ApplyCaptions(data::DataSet& ds, const CaptionRow (&rows)[N], const std::string& account,
                   bool showUnnamed) {
    for (int i = 0; i < ds.FieldCount(); ++i) {
        // A reference into the dataset's own list, so the assignments below change the dataset
        // directly.
        data::FieldDef& def = ds.FieldDefs()[static_cast<std::size_t>(i)];
        // One field's failure (a level name that cannot be read) leaves the others to do.
        try {
            // The tables are in upper case while a dataset may name its fields in any case. The
            // upper-case copy is used for the lookup only; the field itself keeps its name.
            std::string name = core::UpperCase(def.Name);
            bool shown = true;
            // "NEVSUMA" is hidden and then looked up as "SUMA", so it still gets the caption
            // "Сума", the width 80 and the amount mask, ready for when something makes it visible.
            if (name.starts_with("NEV")) {
                name.erase(0, 3);
                // Hidden before the lookup, so the field stays hidden even when the table does not
                // know the rest of its name or a later step throws.
                def.Visible = false;
                shown = false;
            }
            const CaptionRow* row = FindRow(rows, name);
            if (row == nullptr) {
                // With the analyses' table an unknown field is set visible again unless it had the
                // "NEV" prefix. With the vehicle table its earlier visibility stands. The caption,
                // width and format are left alone in both cases.
                if (showUnnamed)
                    def.Visible = shown;
                continue;
            }
            // For "KM10_2020" the prefix has five characters, so "2020" is left and the heading
            // becomes "Кол. Октомври 2020". The rest comes from the upper-case copy, so letters in
            // it appear as capitals.
            if (row->Kind == K::Prefix) {
                def.DisplayLabel = std::string(row->Caption) + name.substr(row->Names[0].size());
            } else if (row->Kind == K::AnalyticName && !account.empty()) {
                // Without an account the branch below uses the row's general caption, "Име Ан1"
                // for level 1. If this call throws, the old label, width and format remain,
                // because they are assigned only after it.
                std::string level;
                common::GetAnalyticLevelName(account, row->Level, level);
                def.DisplayLabel = level;
            } else {
                // Also the way for an AnalyticName row when no account was given.
                def.DisplayLabel = std::string(row->Caption);
            }
            def.DisplayWidth = row->Width;
            // Repeats the decision taken from the prefix, so a known field that was hidden earlier
            // without "NEV" becomes visible here.
            def.Visible = shown;
            std::string mask;
            int tag = 0;
            // Both conditions are needed: the kind must have a mask and the field must be
            // floating-point or currency. The Tag is written only together with the mask, so a
            // field left out here keeps the Tag it had.
            if (NumberMask(row->Kind, mask, tag) && TakesMask(def.Type)) {
                def.DisplayFormat = mask;
                def.Tag = tag;
            }
        } catch (const std::exception&) {
        }
    }
}

} // namespace

// Every field without the "NEV" prefix ends up visible, known to the table or not, unless its
// captioning fails midway.
void ApplyInteractiveFieldCaptions(data::DataSet& DataSet, const std::string& Account) {
    ApplyCaptions(DataSet, kInteractiveRows, Account, true);
}

// Run this after ApplyInteractiveFieldCaptions. For example, "OSTATYK" first gets the quantity
// mask and Tag 99 from the table, and this turns them into the amount mask and Tag 999. Caption,
// width and visibility stay as they were.
void ApplyAmountMask(data::DataSet& DataSet, const std::vector<std::string>& Fields) {
    std::string mask;
    int tag = 0;
    // The result can be ignored because Amount has a mask in every case. It is fetched once,
    // before the loop, and serves all the fields.
    NumberMask(K::Amount, mask, tag);
    // Names that match no field are passed over without an error, and a name listed twice only
    // repeats the same assignment.
    for (data::FieldDef& def : DataSet.FieldDefs())
        for (const std::string& name : Fields)
            if (core::SameText(def.Name, name) && TakesMask(def.Type)) {
                def.DisplayFormat = mask;
                def.Tag = tag;
            }
}

// The fallback matters for fields no table row has named, and for an analytic level whose name
// came back empty: they show the raw field name instead of a blank heading.
std::string FieldCaption(const data::FieldDef& def) {
    return def.DisplayLabel.empty() ? def.Name : def.DisplayLabel;
}

// All rows of this table are Plain, so no mask or Tag is set and the empty account is never used.
// The "NEV" rule still applies, and a field with that prefix is hidden here too.
void ApplyVehicleFieldCaptions(data::DataSet& DataSet) {
    ApplyCaptions(DataSet, kVehicleRows, {}, false);
}

} // namespace analysis
