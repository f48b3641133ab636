// The columns of the VAT ledger table DDSPROD_EURO by position, with the caption each shows as
// a column heading, and the constants every VAT feature reads the ledgers by: the ledger kinds,
// the storno flags, the amount positions of each ledger and how a row's VAT is summed.
#pragma once
#include <array>
#include <string_view>

namespace vat {

// Positions 0-40 in table order; 41 names Dost_163a, so that a column list can number it.
enum LedgerColumn : int {
    kGodina = 0,
    kPeriod = 1,
    kVid = 2,
    kKlon = 3,
    kVidDoc = 4,
    kNDoc = 5,
    kSar1 = 6,
    kSar2 = 7,
    kCounter = 8,
    kDataDoc = 9,
    kIdCust = 10,
    kCustName = 11,
    kVidStok = 12,
    kRNom = 13,
    kObDanOsn = 14,
    kObDDS = 15,
    kDanOsn20 = 16,
    kDDS20 = 17,
    kDanOsnVOP = 18,
    kDanOsn82 = 19,
    kDDSVop82 = 20,
    kDDSDr = 21,
    kDanOsn7 = 22,
    kDDS7 = 23,
    kDanOsn_Gl3 = 24,
    kDanOsnVod = 25,
    kDanOsn_Chl140 = 26,
    kDanOsn_Chl22 = 27,
    kDanOsn_Chl69 = 28,
    kDanOsn_VOP = 29,
    kDanOsn_3Str = 30,
    kDost_0 = 31,
    kDost_20 = 32,
    kDost_DDS20 = 33,
    kDost_Ch = 34,
    kDost_DDSCh = 35,
    kDost_GodKor = 36,
    kDost_3Strana = 37,
    kFlagStorno = 38,
    kStar1 = 39,
    kStar2 = 40,
    kDost_163a = 41
};

struct LedgerColumnInfo {
    std::string_view Field;
    std::string_view Caption;
};

inline constexpr int kLedgerColumnCount = 42;

inline constexpr std::array<LedgerColumnInfo, kLedgerColumnCount> kLedgerColumns = {{
    {"Godina", "Година"},                               // 0
    {"Period", "Период"},                               // 1
    {"Vid", "Вид Дневник"},                             // 2
    {"Klon", "№ Клон"},                                 // 3
    {"VidDoc", "Вид документ"},                         // 4
    {"NDoc", "№ документ"},                             // 5
    {"Sar1", "Арх.1"},                                  // 6
    {"Sar2", "Арх.2"},                                  // 7
    {"Counter", "Брояч"},                               // 8
    {"DataDoc", "Дата на документа"},                   // 9
    {"IdCust", "Контрагент №"},                         // 10
    {"CustName", "Име на контрагента"},                 // 11
    {"VidStok", "Вид стока /услуга"},                   // 12
    {"RNom", "№ по ред"},                               // 13
    {"ObDanOsn", "Общ размер на ДО за облагане с ДДС"}, // 14
    {"ObDDS", "Всичко начислен ДДС"},                   // 15
    {"DanOsn20", "ДО на облагаемите доставки със ставка 20%, вкл. дистанционни продажби, с място "
                 "на изпълнение на територията на страната"},                    // 16
    {"DDS20", "Начислен ДДС за доставки по к.11"},                               // 17
    {"DanOsnVOP", "ДО на ВОП"},                                                  // 18
    {"DanOsn82", "ДО на полу чени доставки по чл.82, ал 2-4 ЗДДС"},              // 19
    {"DDSVop82", "Начислен ДДС за ВОП и доставки по к.14"},                      // 20
    {"DDSDr", "Начислен данък (20%), предвиден в закона в други случаи"},        // 21
    {"DanOsn7", "ДО на облагаемите доставки със ставка 7%"},                     // 22
    {"DDS7", "Начислен ДДС за доставките по к.17"},                              // 23
    {"DanOsn_Gl3", "ДО на доставките със ставка 0% по глава трета от ЗДДС"},     // 24
    {"DanOsnVod", "ДО на ВОД"},                                                  // 25
    {"DanOsn_Chl140", "ДО на доставки по чл. 140, 146 и чл. 172, ал1 и 4 ЗДДС"}, // 26
    {"DanOsn_Chl22", "ДО на доставки на услуги по чл.21, ал.3 и 22 - 24 ЗДДС с място на изпълнение "
                     "на терито рията на друга държава членка"}, // 27
    {"DanOsn_Chl69",
     "ДО на доставки по чл. 69, ал.2 ЗДДС (вкл. ДО на доставките при условията на дистанционни "
     "продажби с място на изпълнение на територията на друга държава членка"}, // 28
    {"DanOsn_VOP", "ДО на освободе ни доставки и освободе ните ВОП"},          // 29
    {"DanOsn_3Str", "ДО на доставки като посредник в тристранни операции"},    // 30
    {"Dost_0", "ДО и данък на получените доставки, ВОП, получените доставки по чл.82, ал.2 - 4 "
               "ЗДДС и вноса без право на данъчен кредит или без данък"}, // 31
    {"Dost_20", "ДО на получените доставки, ВОП, получени доставки по чл. 82, ал. 2-4 от ЗДДС, "
                "вноса, както и ДО на получените доставки, използвани за извършване на доставки по "
                "чл. 69, ал. 2 ЗДДС с право на пълен данъчен кредит"}, // 32
    {"Dost_DDS20", "ДДС с право на пълен данъчен кредит"},             // 33
    {"Dost_Ch", "ДО на получените доставки, ВОП, получени доставки по чл. 82, ал. 2-4 ЗДДС, вноса, "
                "както и ДО на получените доставки, използвани за извършване на доставки по чл.69, "
                "ал.2 ЗДДС с право на  частичен данъчен кредит"},                              // 34
    {"Dost_DDSCh", "ДДС с право на частичен данъчен кредит"},                                  // 35
    {"Dost_GodKor", "Годишна корекция по чл, 73, ал. 8 ЗДДС (+/-) и по чл. 147, ал. 3  ЗДДС"}, // 36
    {"Dost_3Strana", "ДО при придобиване на стоки от посредник в тристранна операция"},        // 37
    {"FlagStorno", "Флаг Сторно"},                                                             // 38
    {"Star1", "Сторно Арх.1"},                                                                 // 39
    {"Star2", "Сторно Арх.2"},                                                                 // 40
    {"Dost_163a", "Доставки по чл.163а от ЗДДС"},                                              // 41
}};

// Ledger kinds (Vid).
inline constexpr int kSalesLedger = 1;
inline constexpr int kPurchaseLedger = 2;
// A record's ledger line "3": a self-assessed protocol, one row in each ledger.
inline constexpr int kBothLedgers = 3;
inline constexpr int kImportedPurchaseLedger = 9; // the revenue agency's published ledger
inline constexpr int kSalesLedgerOther = 19;      // shown with the sales ledger
inline constexpr int kPurchaseLedgerOther = 29;   // shown with the purchase ledger

// Storno flags (FlagStorno).
inline constexpr int kOrdinaryRow = 0;
inline constexpr int kReversedRow = 1; // marked when a period is opened for manipulation
inline constexpr int kDeletedRow = 5;  // left out by every reader
inline constexpr int kStornoRow = 9;   // Star1, Star2 name the reversed document

// The amount columns of each ledger.
inline constexpr int kFirstSalesAmount = kObDanOsn;
inline constexpr int kLastSalesAmount = kDanOsn_3Str;
inline constexpr int kFirstPurchaseAmount = kDost_0;
inline constexpr int kLastPurchaseAmount = kDost_3Strana;

// The VAT of a row: ObDDS for a sales row, Dost_DDS20 + Dost_DDSCh for a purchase row.
inline constexpr LedgerColumn kSalesVatColumns[] = {kObDDS};
inline constexpr LedgerColumn kPurchaseVatColumns[] = {kDost_DDS20, kDost_DDSCh};

// The first year kept in DDSPROD_EURO; earlier years are in the older ledger S_DDDS.
inline constexpr int kFirstCurrentLedgerYear = 2007;

} // namespace vat
