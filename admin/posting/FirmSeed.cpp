// Fills a firm's data directory with what a firm needs and does not have yet.
#include "admin/posting/FirmSeed.h"

#include "admin/posting/DemoFirmData.h"
#include "admin/posting/PasswordHash.h"
#include "admin/posting/ServiceAccessCode.h"
#include "admin/posting/SettingsTable.h"
#include "ledger/posting/VatPeriodYears.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace admin {

const std::vector<std::string>& FirmaNames() {
    // clang-format off
    static const std::vector<std::string> names = {
        "F_Text", "F_textGB", "F_textAlt", "FAddr_text", "FAddr_textGB", "FAddr_TextAlt",
        "City", "F_Banka", "F_BKodSm", "F_Tel", "F_fax", "F_Email", "F_http", "F_DN",
        "F_BULSTAT", "F_EVRO", "FBoss_prof", "FBoss_profGb", "FBoss_profAlt", "FBoss_text",
        "FBoss_EGN", "FBoss_TextGb", "FFoss_TextAlt", "FSchet_Text", "FSchet_ENG",
        "FSchet_TextGB", "FSchet_TextAlt", "FUpaln_Vid", "FUpaln_lice", "FUpaln_EGN",
        "FUpaln_AdrKores", "FUpaln_Addr", "FUpaln_City", "FUpaln_PostCode", "FDDSPoslReg",
        "FDDSPoslPrekr", "FDDSBank", "FDDSSM", "IzhNum", "VetNom", "FNoKlon"};
    // clang-format on
    return names;
}

const std::vector<SettingDefault>& DefaultSettings() {
    static const std::vector<SettingDefault> list = {
        {4, 802, 700, 1, "2"},                  // decimals of amounts
        {4, 802, 700, 2, "3"},                  // decimals of quantities
        {4, 802, 700, 7, "4"},                  // decimals of unit prices
        {4, 802, 700, 8, "5"},                  // decimals of exchange rates
        {4, 802, 700, 13, "2"},                 // decimals of currency amounts
        {4, 802, 700, 3, "True"},               // the firm is registered for VAT
        {4, 802, 700, 15, "False"},             // the branch element is not in use
        {4, 802, 700, 14, "False"},             // no warehouse receipt after a purchase invoice
        {4, 802, 700, 9, "True"},               // account 501 is synthetic
        {4, 702, 756, 2, "True"},               // warehouse codes need no unit of that number
        {4, 802, 700, 16, "balansF"},           // the balance sheet's definition table
        {4, 802, 700, 17, "OtchF"},             // the income statement's definition table
        {4, 802, 700, 18, "OtchPPF"},           // the older cash-flow statement's definition table
        {4, 802, 822, 1, "OtchPP_New"},         // the cash-flow statement's definition table
        {4, 307, 3071, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3072, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3073, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3074, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3075, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3076, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3077, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3078, 1, "OtchDA"},            // the annex's definition table
        {4, 307, 3079, 1, "OtchDA"},            // the annex's definition table
        {4, 802, 700, 5, "1"},                  // base currency: the lev (Wid_Valuta 1)
        {1, 703, 787, 3, "0"},                  // the excise invoice: excise per quantity
        {1, 313, 3139, 1, "789,788,9721,9712"}, // the document types of the sales documents
        {955, 55, 55, 55, "True"}, // the print history in the firm's table, where prints add it
        {1, 703, 800, 36, "0"},    // the fiscal device's tax group А: 0 %
        {1, 703, 800, 37, "20"},   // group Б: 20 %
        {1, 703, 800, 39, "9"},    // group Г: 9 %
        {1, 703, 800, 40, "А"},    // the group of a firm not registered for VAT
        {1, 703, 800, 41, "0"},    // the device's payment types: cash
        {1, 703, 800, 42, "1"},    // card
        {1, 703, 800, 43, "2"},    // bank
        {1, 703, 800, 44, "3"},    // other
        // Cash in leva: account 501 without levels (a synthetic account, as 4.802.700/9 says), a
        // fixed cashier.
        {1, 707, 7073, 0, "501"},
        {1, 707, 7073, 1, "0"},
        {1, 707, 7073, 2, "Касиер"},
        // Cash in currency: 502 by currency, the accountable persons in currency on 422 by
        // person and currency.
        {1, 707, 7072, 0, "1"},
        {1, 707, 7072, 1, "502"},
        {1, 707, 7072, 2, "1"},
        {1, 707, 7072, 3, "422"},
        // Banks: 503 and 504 by bank and bank account; the statements' off-balance accounts.
        {1, 709, 7091, 0, "503"},
        {1, 709, 7091, 1, "995"},
        {1, 709, 7091, 2, "991"},
        {1, 709, 7091, 3, "0"},
        {1, 709, 7092, 0, "504"},
        {1, 709, 7092, 1, "996"},
        {1, 709, 7092, 2, "992"},
        {1, 709, 7092, 3, "0"},
        // The samples issued to customers: other expenses, by customer and article.
        {1, 705, 302, 103, "609"},
        // Advance reports: 422 by accountable person.
        {4, 702, 7079, 1, "422"},
        {4, 702, 7079, 2, "0"},
        {4, 702, 7079, 3, "0"},
        // Currency advance reports: 422 as well.
        {4, 702, 7078, 1, "422"},
    };
    return list;
}

namespace {

struct CodeRow {
    const char* Table; // alias-qualified
    const char* Fields;
    int KeyFields; // the first fields form the key
    std::vector<data::Value> Values;
};

// clang-format off
// The sales deals, documents and their kinds, directions, payment ways and VAT regime.
std::vector<CodeRow> SalesDealCodeRows() {
    return {
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {1, "Облагаема доставка", "Taxable supply"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {2, "Вътреобщностна доставка", "Intra-Community supply"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {3, "Износ", "Export"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {4, "Освободена доставка", "Exempt supply"}},
        {"DBKart.MD", "MD_id, MD_Text, MD_TextGB, DDSRejim, MD_folder", 1, {1, "Фактура", "Invoice", "1", "1"}},
        {"DBKart.MD", "MD_id, MD_Text, MD_TextGB, DDSRejim, MD_folder", 1, {2, "Дебитно известие", "Debit note", "1", "1"}},
        {"DBKart.MD", "MD_id, MD_Text, MD_TextGB, DDSRejim, MD_folder", 1, {3, "Кредитно известие", "Credit note", "1", "1"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {1, 1, "True", "False"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {1, 2, "True", "False"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {1, 3, "True", "False"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {2, 1, "False", "True"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {2, 2, "False", "True"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {2, 3, "False", "True"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {3, 1, "False", "True"}},
        {"DBKart.Sdelki_fakt", "Sdelki, VidDoc, DDS, Valuta", 2, {4, 1, "False", "False"}},
        {"DBKart.Napr_Prod", "Id, Text_Text, Text_TextGB, Smetka, Vari, MarjFl", 1, {"1", "Продажба с плащане по сметка", "Sale on account", "411", "10U", "False"}},
        {"DBKart.Napr_Prod", "Id, Text_Text, Text_TextGB, Smetka, Vari, MarjFl", 1, {"2", "Продажба в брой", "Cash sale", "411", "20501", "False"}},
        {"DBKart.NachPl", "Id, Text_Text, Text_TextGB, Napr, NaprPrih, Vid", 1, {"1", "В брой", "Cash", "2", "", 1}},
        {"DBKart.NachPl", "Id, Text_Text, Text_TextGB, Napr, NaprPrih, Vid", 1, {"2", "По банков път", "Bank transfer", "1", "", 2}},
        {"DBKart.DDSRejim", "Id, Text_Text, Text_TextGB", 1, {"1", "Облагаем", "Taxable"}},
    };
}

// The VAT ledgers' columns of sales and purchases.
std::vector<CodeRow> VatBasisCodeRows() {
    return {
        // The sales ledger's columns by the codes the ledger row writer reads: 0 at 20 %, 4 at
        // 9 %; 0, 5 and 6 are also the invoice windows' defaults.
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"0", "Облагаеми доставки със ставка 20%", "Taxable supplies at 20%", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"1", "Вътреобщностни придобивания (ВОП)", "Intra-Community acquisitions", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"2", "Получени доставки по чл. 82, ал. 2-4 ЗДДС", "Supplies received under art. 82(2)-(4)", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"3", "Данък, начислен в други случаи по ЗДДС", "Tax charged in other cases", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"4", "Облагаеми доставки със ставка 9%", "Taxable supplies at 9%", 9.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"5", "Доставки със ставка 0% по глава трета от ЗДДС", "Supplies at 0% under chapter three", 0.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"6", "Вътреобщностни доставки (ВОД)", "Intra-Community supplies", 0.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"7", "Доставки по чл. 140, 146 и чл. 173, ал. 1 и 4 ЗДДС", "Supplies under art. 140, 146 and 173(1) and (4)", 0.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"8", "Услуги по чл. 21, ал. 3 и чл. 22-24 ЗДДС в друга държава членка", "Services supplied in another member state", 0.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"9", "Доставки по чл. 69, ал. 2 ЗДДС", "Supplies under art. 69(2)", 0.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"10", "Освободени доставки и освободени ВОП", "Exempt supplies and exempt acquisitions", 0.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"11", "Доставки като посредник в тристранна операция", "Supplies as intermediary in a triangular operation", 0.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"12", "Облагаеми доставки със ставка 20%, вкл. дистанционни продажби", "Taxable supplies at 20%, distance sales included", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"15", "Облагаеми доставки със ставка 20% в тристранна операция", "Taxable supplies at 20% in a triangular operation", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"21", "Доставки по чл. 163а ЗДДС, код 01", "Supplies under art. 163a, code 01", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"22", "Доставки по чл. 163а ЗДДС, код 02", "Supplies under art. 163a, code 02", 20.0}},
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"121", "Получени доставки по чл. 82, ал. 2-4 ЗДДС с протокол", "Supplies received under art. 82(2)-(4) with a protocol", 20.0}},
        // The invoice windows' column of a firm not registered for VAT: no column of the ledger.
        {"DBKart.DDSOsnovanie", "Id, Text_Text, Text_TextGB, prc", 1, {"13", "Доставки на лице, нерегистрирано по ЗДДС", "Supplies of a person not registered for VAT", 0.0}},
        // The purchase ledger's columns by the codes the ledger row writer and the purchase
        // line dialogs read: 0 full tax credit (the dialogs' default), 1 no tax credit or no
        // tax, 2 partial tax credit, 3 an acquisition in a triangular operation, 4 the annual
        // correction (its tax typed: no rate).
        {"DBKart.DDSPokupki_Osnovanie", "Id, Text_Text, Text_TextGB, Prc", 1, {"0", "С право на пълен данъчен кредит", "Full tax credit", 20.0}},
        {"DBKart.DDSPokupki_Osnovanie", "Id, Text_Text, Text_TextGB, Prc", 1, {"1", "Без право на данъчен кредит или без данък", "No tax credit or no tax", 0.0}},
        {"DBKart.DDSPokupki_Osnovanie", "Id, Text_Text, Text_TextGB, Prc", 1, {"2", "С право на частичен данъчен кредит", "Partial tax credit", 20.0}},
        {"DBKart.DDSPokupki_Osnovanie", "Id, Text_Text, Text_TextGB, Prc", 1, {"3", "Придобиване от посредник в тристранна операция", "Acquisition from an intermediary in a triangular operation", 0.0}},
        {"DBKart.DDSPokupki_Osnovanie", "Id, Text_Text, Text_TextGB, Prc", 1, {"4", "Годишна корекция по чл. 73, ал. 8 и чл. 147, ал. 3 ЗДДС", "Annual correction under art. 73(8) and 147(3)", -1.0}},
    };
}

// The accounts the program takes by parameter number.
std::vector<CodeRow> ParameterAccountRows() {
    return {
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {1, "4532", "", "", "", "", ""}},
        // The purchase VAT the purchase invoice debits.
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {3, "4531", "", "", "", "", ""}},
        // The stock accounts under which goods handed over on a consignment protocol stay, by
        // line kind (200 materials, 205 goods, 210 finished products): the protocol debt
        // reports read the consignees' remainders there.
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {200, "302", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {205, "304", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {210, "303", "", "", "", "", ""}},
        // The VAT account the protocol under art. 90(2) credits with the VAT in the margin.
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {9000, "4532", "", "", "", "", ""}},
        // The suppliers' account (customs and special settlements, the payment reports), the VAT
        // to pay and to be refunded that the VAT month's closing books, and the VAT account of
        // intra-Community acquisitions that the purchase protocols credit.
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {20, "401", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {1000, "4539", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {2000, "4538", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {3000, "4532", "", "", "", "", ""}},
    };
}

// The purchase deals and acquisition codes.
std::vector<CodeRow> PurchaseCodeRows() {
    return {
        // The purchase deals (11 to 26; 14 the deal of every purchase after 2006, 15 and 21 to 26
        // the intra-Community ones).
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {11, "Покупка с право на пълен данъчен кредит", "Purchase with full tax credit"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {12, "Покупка с право на частичен данъчен кредит", "Purchase with partial tax credit"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {13, "Покупка без право на данъчен кредит", "Purchase without tax credit"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {14, "Покупка от страната", "Domestic purchase"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {15, "Вътреобщностно придобиване", "Intra-Community acquisition"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {16, "Внос", "Import"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {17, "Получени доставки по чл. 82, ал. 2-4 ЗДДС", "Supplies received under art. 82(2)-(4)"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {18, "Освободена покупка", "Exempt purchase"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {19, "Покупка от физическо лице", "Purchase from a private person"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {20, "Покупка от лице, нерегистрирано по ЗДДС", "Purchase from a person not registered for VAT"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {21, "ВОП на стоки", "Intra-Community acquisition of goods"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {22, "ВОП на нови превозни средства", "Intra-Community acquisition of new vehicles"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {23, "ВОП в тристранна операция", "Intra-Community acquisition in a triangular operation"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {24, "ВОП на акцизни стоки", "Intra-Community acquisition of excise goods"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {25, "Получени услуги от доставчик от ЕС", "Services received from an EU supplier"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {26, "Други получени доставки от ЕС", "Other supplies received from the EU"}},
        // The acquisition codes of purchase invoices: the supplier's account, the scheme by account.
        {"DBKart.NachPr", "Id, Text_Text, Smetka, MSmetka, Vari", 1, {"1", "Доставка на стоки и материали", "401", "", "10U"}},
        {"DBKart.NachPr", "Id, Text_Text, Smetka, MSmetka, Vari", 1, {"2", "Доставка на услуги", "401", "", "10U"}},
    };
}

// The business operations, the open items and the receipt and expense codes.
std::vector<CodeRow> OperationCodeRows() {
    return {
        // The business operations of manual postings.
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"1", "Покупка на стоки и материали", "Purchase of goods and materials"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"2", "Продажба на стоки и продукция", "Sale of goods and products"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"3", "Продажба на услуги", "Sale of services"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"4", "Плащане към доставчик", "Payment to a supplier"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"5", "Получено плащане от клиент", "Payment from a customer"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"6", "Начисляване на заплати и осигуровки", "Wages and social security"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"7", "Начисляване на амортизации", "Depreciation"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"8", "Приключване на ДДС", "VAT closing"}},
        {"DBPelva.MSOper", "MSOper_Id, MSOper_Text, MSOper_TextGB", 1, {"9", "Други стопански операции", "Other business operations"}},
        // The expense codes of warehouse issues.
        // The open items of the counterparties' accounts: by partner and by document.
        {"DBKont.AccRazchet", "Smetka, L1, L2", 1, {"401", "True", "True"}},
        {"DBKont.AccRazchet", "Smetka, L1, L2", 1, {"411", "True", "True"}},
        // The receipt code of a warehouse receipt from a supplier (the posting dialog asks the
        // supplier and the document on 401).
        {"DBKart.KodPri", "Id, Text_Text, Text_TextGB, Smetka, Vari, MSmetka", 1, {"1", "Покупка от доставчик", "Purchase from a supplier", "401", "", ""}},
        // A receipt outside a purchase: a stocktaking surplus credited to other income.
        {"DBKart.KodPri", "Id, Text_Text, Text_TextGB, Smetka", 1, {"2", "Излишък при инвентаризация", "Stocktaking surplus", "709"}},
        {"DBKart.KodRaz", "Id, Text_Text, Text_TextGB, Smetka, Vari, MSmetka", 1, {"1", "Разходи за материали", "Cost of materials", "601", "", ""}},
        {"DBKart.KodRaz", "Id, Text_Text, Text_TextGB, Smetka, Vari, MSmetka", 1, {"2", "Разходи за външни услуги", "Cost of external services", "602", "", ""}},
    };
}

// The directions of cash orders in leva and in currency.
std::vector<CodeRow> CashDirectionRows() {
    return {
        // The directions of cash receipts and payments in leva (the posting scheme asked).
        {"DBKart.APKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"1", "Получено плащане от клиент", "411", "", ""}},
        {"DBKart.APKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"2", "Получен аванс от клиент", "412", "", ""}},
        {"DBKart.APKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"3", "Връщане на аванс от подотчетно лице", "422", "", ""}},
        {"DBKart.APKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"4", "Теглене от банкова сметка", "503", "", ""}},
        {"DBKart.ARKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"1", "Плащане на доставчик", "401", "", ""}},
        {"DBKart.ARKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"2", "Аванс на доставчик", "402", "", ""}},
        {"DBKart.ARKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"3", "Аванс на подотчетно лице", "422", "", ""}},
        {"DBKart.ARKONapr", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"4", "Внасяне в банкова сметка", "503", "", ""}},
        // The directions of the advance report in leva (the posting scheme asked).
        {"DBKart.KodAVOtchet", "Id, Text_Text, Smetka, Vari, Ekran, MSmetka", 1, {"1", "Разходи за външни услуги", "602", "", 0, ""}},
        {"DBKart.KodAVOtchet", "Id, Text_Text, Smetka, Vari, Ekran, MSmetka", 1, {"2", "Разходи за материали", "601", "", 0, ""}},
        // Currency cash: the cash account of each layout (its posting variant the layout's number:
        // a receipt row needs a whole number there), the accountable persons' account, and the
        // directions (1 and 2 of receipts are the accountable persons').
        {"DBKart.PKOValNpr502", "Id, Smetka, Vari, MSmetka", 1, {"1", "502", "1", ""}},
        {"DBKart.PKOValNpr502", "Id, Smetka, Vari, MSmetka", 1, {"2", "502", "2", ""}},
        {"DBKart.PKOValNpr502", "Id, Smetka, Vari, MSmetka", 1, {"3", "502", "3", ""}},
        {"DBKart.PKOValNprKt", "Id, Smetka, Vari, MSmetka", 1, {"1", "422", "", ""}},
        {"DBKart.PKOValNprKt", "Id, Smetka, Vari, MSmetka", 1, {"2", "422", "", ""}},
        {"DBKart.NprVPKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {1, "Връщане на аванс от подотчетно лице", "", "422", ""}},
        {"DBKart.NprVPKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {2, "Връщане на аванс за командировка", "", "422", ""}},
        {"DBKart.NprVPKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {3, "Получено плащане от клиент", "", "411", ""}},
        {"DBKart.NprVPKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {4, "Теглене от валутна банкова сметка", "", "504", ""}},
        {"DBKart.NprVRKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {1, "Аванс на подотчетно лице", "", "422", ""}},
        {"DBKart.NprVRKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {2, "Аванс за командировка в чужбина", "", "422", ""}},
        {"DBKart.NprVRKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {3, "Плащане на доставчик", "", "401", ""}},
        {"DBKart.NprVRKO", "Id, Text_Text, MSmetka, Smetka, Vari", 1, {4, "Внасяне във валутна банкова сметка", "", "504", ""}},
    };
}

// The statements' off-balance accounts, the trade reports' formulas and the recipes' resources.
std::vector<CodeRow> ReportCodeRows() {
    return {
        // The kinds of the seed's accounts outside the balance sheet: "Задбалансови сметки"
        // lists kind 2; the turnover sheets take the accounts of kinds 0 and 1.
        {"DBPelva.MV", "MV_Id, MV_Text, MV_TextGB", 1, {"2", "Задбалансова", "Off-balance"}},
        {"DBPelva.MV", "MV_Id, MV_Text, MV_TextGB", 1, {"3", "Банкови извлечения", "Bank statements"}},
        // The off-balance accounts of bank statements (by bank, bank account, [currency,]
        // statement) and their common correspondents.
        {"DBPelva.MS", "Ms_id, MS_Text, Ms_TextGB, MS_Vid, MS_Status, MS_Year", 1, {"991", "Банкови извлечения в лева", "Bank statements in leva", 3, 1, 9}},
        {"DBPelva.MS", "Ms_id, MS_Text, Ms_TextGB, MS_Vid, MS_Status, MS_Year", 1, {"992", "Банкови извлечения във валута", "Bank statements in foreign currency", 3, 1, 9}},
        {"DBPelva.MS", "Ms_id, MS_Text, Ms_TextGB, MS_Vid, MS_Status, MS_Year", 1, {"996", "Обща кореспондираща сметка за валутни извлечения", "Correspondent of currency statements", 3, 2, 9}},
        {"DBPelva.MS", "Ms_id, MS_Text, Ms_TextGB, MS_Vid, MS_Status, MS_Year", 1, {"995", "Обща кореспондираща сметка за левови извлечения", "Correspondent of statements in leva", 3, 2, 9}},
        // The account formulas of the trade reports: 3 the suppliers' accounts and 4 the
        // customers' (the partner on level 1, the invoice on 2); 8 and 9 the advances received from customers in leva and in
        // currency, 18 and 19 those given to suppliers (the partner on level 1, the currency
        // on 2).
        {"DBKart.ForFakt", "Nom, Formula", 1, {3, "401:1,2"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {4, "411:1,2"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {8, "412:1"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {9, "4121:1,2"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {18, "402:1"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {19, "4021:1,2"}},
        // Recipes: the resource kind of materials (imported lines take it) and its group's catalogue.
        {"DBProd.Needs", "Id, Text_text, GroupID, InOtchPro", 1, {1, "Материали", 1, true}},
        {"DBProd.NdsGrps", "GroupID, TableName, TableAlias, Text_Field, Mqrka_Field", 1, {1, "Mat", "DBKart", "Text_Text,FLStop", "FirstMr"}},
    };
}

// The accounting depreciation methods of fixed assets, by the codes the windows act on.
std::vector<CodeRow> AssetMethodCodeRows() {
    return {
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {0, "Неамортизируем"}},
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {1, "Линеен метод"}},
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {2, "Метод на намаляващия остатък"}},
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {3, "Прогресивен метод"}},
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {4, "Метод на сумата на годините"}},
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {5, "По въведени норми"}},
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {11, "По остатъчен срок"}},
        {"DBKart.DA_KodIzh", "ID, Ime", 1, {13, "По нормите на данъчната категория"}},
    };
}

// The stock accounts by kind (materials, products, goods), kept by warehouse and article.
std::vector<CodeRow> StockAccountRows() {
    return {
        {"DBKont.ForGroup30", "Smetka, Kind, Sklad, Mat", 1, {"302", "M", 1, 2}},
        {"DBKont.ForGroup30", "Smetka, Kind, Sklad, Mat", 1, {"303", "GP", 1, 2}},
        {"DBKont.ForGroup30", "Smetka, Kind, Sklad, Mat", 1, {"304", "S", 1, 2}},
    };
}

// The seeded code rows, in the order they are written.
const std::vector<CodeRow>& SalesCodeRows() {
    static const std::vector<CodeRow> rows = [] {
        std::vector<CodeRow> all;
        for (auto part : {SalesDealCodeRows, VatBasisCodeRows, ParameterAccountRows,
                          PurchaseCodeRows, OperationCodeRows, CashDirectionRows,
                          ReportCodeRows, AssetMethodCodeRows, StockAccountRows}) {
            std::vector<CodeRow> rows = part();
            all.insert(all.end(), std::make_move_iterator(rows.begin()),
                       std::make_move_iterator(rows.end()));
        }
        return all;
    }();
    return rows;
}

const std::vector<CodeRow>& DemoCodeRows() {
    static const std::vector<CodeRow> rows = {
        {"DBKart.Klienty", "Id, Text_Text, Sity, Addr, Strana, NachPL, DanN, BulStat, Molfakt, Polfakt, PolfaktPass", 1, {"1", "Демо клиент ООД", "София", "ул. Примерна 1", "BG", "1", "BG000000018", "000000018", "Иван Иванов", "Иван Иванов", "640000001"}},
        {"DBKart.Skld", "Id, Text_Text", 1, {"1", "Основен склад"}},
        // The demo firm's bank and account (its firm data name them), kept on 503 by bank and
        // account.
        {"DBKart.Banks", "ID, BIC, Text_text", 1, {"1", "DEMOBGSF", "Демо банка АД"}},
        {"DBKart.BankSSm", "Id, IBAN, Text_text, Smetka, NivoBanka, NivoSmetka, NivoZaSaldo", 1, {"1", "BG29DEMO12341000000001", "1", "503", 1, 2, 2}},
        // Its currency account, kept on 504 by bank, account and currency (the currency is the
        // third level, the balance is read per currency): the currency statements and the cash
        // orders in currency that draw from or pay into the bank need one.
        {"DBKart.BankSSm", "Id, IBAN, Text_text, Smetka, NivoBanka, NivoSmetka, NivoZaSaldo, NivoValuta", 1, {"2", "BG81DEMO12341400000002", "1", "504", 1, 2, 3, 3}},
        // The bank statements' directions, in leva and in currency: money received from a
        // customer; money paid to a supplier and the bank's fees (other financial expenses).
        {"DBKart.Bank1LvNprDt", "Id, Text_text, Smetka, MSmetka, Vari", 1, {"1", "Получено плащане от клиент", "411", "", ""}},
        {"DBKart.Bank1LvNprKt", "Id, Text_text, Smetka, MSmetka, Vari", 1, {"1", "Плащане на доставчик", "401", "", ""}},
        {"DBKart.Bank1LvNprKt", "Id, Text_text, Smetka, MSmetka, Vari", 1, {"2", "Банкови такси", "629", "", ""}},
        {"DBKart.Bank1NprDt", "Id, Text_text, Smetka, MSmetka, Vari", 1, {"1", "Получено плащане от клиент", "411", "", ""}},
        {"DBKart.Bank1NprKt", "Id, Text_text, Smetka, MSmetka, Vari", 1, {"1", "Плащане на доставчик", "401", "", ""}},
        {"DBKart.Bank1NprKt", "Id, Text_text, Smetka, MSmetka, Vari", 1, {"2", "Банкови такси", "629", "", ""}},
        // The currency advance report's directions: the same two (its pick list is otherwise
        // empty and no row can be entered).
        {"DBKart.KodValOtchet", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"1", "Разходи за външни услуги", "602", "", ""}},
        {"DBKart.KodValOtchet", "Id, Text_Text, Smetka, Vari, MSmetka", 1, {"2", "Разходи за материали", "601", "", ""}},
        {"DBKart.Mat", "Id, Text_Text, FirstMr, PrDDS, Smetka304, Smetka304_pr", 1, {"1", "Демо стока", "1", 20.0, "304", "702"}},
        {"DBKart.Mat", "Id, Text_Text, FirstMr, PrDDS, Smetka, Smetka_pr", 1, {"2", "Демо материал", "1", 20.0, "302", "706"}},
        {"DBKart.Usl", "Id, Text_Text, prDDS, Smetka_pr", 1, {"1", "Демо услуга", 20.0, "703"}},
        // A price list in leva, for the price lists' documents and the sales by price list.
        {"DBKart.Prices", "Id, Text_Text, val", 1, {"1", "Продажни цени", "1"}},
        {"DBKart.Mol", "Id, Text_Text, Kasier", 1, {"1", "Демо МОЛ", 1}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"1", "брой", "бр."}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"2", "килограм", "кг"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"3", "литър", "л"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"4", "метър", "м"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"5", "квадратен метър", "кв.м"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"6", "кубичен метър", "куб.м"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"7", "пакет", "пак."}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"8", "час", "ч"}},
    };
    return rows;
}
// clang-format on

// The description of every stored setting that the settings dialog lists and that has none.
void NameListedSettings(data::Database& db) {
    auto st = db.Prepare("UPDATE DBSys.ASYS SET Descr = ? WHERE VidRab = ? AND SubRab = ? AND "
                         "Nomer = ? AND VidNastr = ? AND COALESCE(Descr, '') = ''");
    for (const SettingsPageRows& page : SettingsPages())
        for (const SettingRow& row : page.Rows) {
            st.Reset();
            st.Bind({std::string(page.Caption) + ": " + row.Caption, row.Key.VidRab, row.Key.SubRab,
                     row.Key.Nomer, row.Key.VidNastr});
            st.Run();
        }
}

// Adds the setting unless the firm has one under its key.
int AddMissingSetting(data::Database& db, const SettingDefault& s) {
    return static_cast<int>(db.Execute(
        "INSERT INTO DBSys.ASYS(VidRab, SubRab, Nomer, VidNastr, Nastr) SELECT ?, ?, ?, ?, ? "
        "WHERE NOT EXISTS (SELECT 1 FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND "
        "Nomer = ? AND VidNastr = ?)",
        {s.VidRab, s.SubRab, s.Nomer, s.VidNastr, s.Nastr, s.VidRab, s.SubRab, s.Nomer,
         s.VidNastr}));
}

// The demo firm's settings of the purchases, as a clerk sets them: the costs on deliveries
// (transport, forwarding) are collected on 301 "Доставки" until the costs window spreads them
// over the goods delivered.
int AddDemoPurchaseSettings(data::Database& db) {
    static const std::vector<SettingDefault> settings = {
        {1, 704, 725, 1, "301"}, // the account the costs on a delivery are spread from
    };
    int added = 0;
    for (const auto& s : settings)
        added += AddMissingSetting(db, s);
    return added;
}

// Rows an earlier seed wrote under codes the ledger-row writer reads otherwise (11 its
// triangular column) or not at all: taken away while they hold the earlier seed's text and rate,
// so that the seed's own rows take their place; a firm's edited rows stay.
struct OutdatedRow {
    const char* Table; // alias-qualified, key Id
    const char* Id;
    const char* Text;
    double Rate;
};
constexpr OutdatedRow kOutdatedRows[] = {
    {"DBKart.DDSOsnovanie", "11", "Облагаеми доставки със ставка 20%", 20.0},
    {"DBKart.DDSOsnovanie", "17", "Облагаеми доставки със ставка 9%", 9.0},
    {"DBKart.DDSOsnovanie", "19", "Доставки със ставка 0%", 0.0},
    {"DBKart.DDSOsnovanie", "25", "Освободени доставки", 0.0},
};

int RemoveOutdated(data::Database& db) {
    if (!db.TableExists("DBKart", "DDSOsnovanie"))
        return 0;
    int n = 0;
    for (const auto& o : kOutdatedRows)
        n += static_cast<int>(db.Execute(std::string("DELETE FROM ") + o.Table +
                                             " WHERE Id = ? AND Text_Text = ? AND prc = ?",
                                         {o.Id, o.Text, o.Rate}));
    return n;
}

// The analytic levels a firm starts with (MA_Zip 2: keys of the catalogue MA_Mas; 0: free codes).
struct LevelRow {
    const char* Id;
    const char* Text;
    const char* TextGB;
    int Zip;
    const char* Mas;
};
constexpr LevelRow kLevels[] = {
    {"SKL", "Склад", "Warehouse", 2, "Skld"},
    {"MAT", "Материал / стока", "Material / goods", 2, "Mat"},
    {"KL", "Контрагент", "Counterparty", 2, "Klienty"},
    {"DOC", "Документ", "Document", 0, ""},
    {"VAL", "Валута", "Currency", 2, "Wid_Valuta"},
    {"BNK", "Банка", "Bank", 2, "Banks"},
    {"BSM", "Банкова сметка", "Bank account", 2, "BankSSm"},
    {"MOL", "Материално отговорно лице", "Accountable person", 2, "Mol"},
    {"KOD", "Аналитичен код", "Analytic code", 0, ""},
    {"DA", "Инвентарен номер на актив", "Asset inventory number", 2, "DA_Main"},
    {"ZV", "Звено", "Unit", 2, "Zvena"},
    {"SMA", "Сметка на актива", "Asset account", 0, ""},
};

// The accounts the documents post to by levels: stock by warehouse and article (as ForGroup30
// says), suppliers and customers by partner and document, advances by partner, accountable
// persons by person, currency cash by currency, banks by bank and account, the statements'
// off-balance accounts by bank, account and statement; the fixed assets by asset, unit and person,
// their depreciation and revaluation reserve by the asset's account, asset and unit.
struct AccountLevels {
    const char* Account;
    std::vector<const char*> Levels;
};
const std::vector<AccountLevels>& ChartLevels() {
    static const std::vector<AccountLevels> list = {
        {"302", {"SKL", "MAT"}},
        {"3021", {"SKL", "MAT"}},
        {"3022", {"SKL", "MAT"}},
        {"3023", {"SKL", "MAT"}},
        {"3024", {"SKL", "MAT"}},
        {"3025", {"SKL", "MAT"}},
        {"3029", {"SKL", "MAT"}},
        {"303", {"SKL", "MAT"}},
        {"3031", {"SKL", "MAT"}},
        {"3032", {"SKL", "MAT"}},
        {"304", {"SKL", "MAT"}},
        {"3041", {"SKL", "MAT"}},
        {"3042", {"SKL", "MAT"}},
        {"3043", {"SKL", "MAT"}},
        // The production account by three free codes: what the production report posts on it
        // (the expense kind or "99", the workshop, the product) and the work in progress kept
        // on it (the warehouse, the product, the branch).
        {"611", {"KOD", "KOD", "KOD"}},
        {"401", {"KL", "DOC"}},
        {"411", {"KL", "DOC"}},
        {"402", {"KL"}},
        {"412", {"KL"}},
        {"422", {"MOL"}},
        {"502", {"VAL"}},
        {"503", {"BNK", "BSM"}},
        {"504", {"BNK", "BSM", "VAL"}},
        {"112", {"SMA", "DA", "ZV"}},
        {"201", {"DA", "ZV", "MOL"}},
        {"202", {"DA", "ZV", "MOL"}},
        {"203", {"DA", "ZV", "MOL"}},
        {"204", {"DA", "ZV", "MOL"}},
        {"2041", {"DA", "ZV", "MOL"}},
        {"2042", {"DA", "ZV", "MOL"}},
        {"2043", {"DA", "ZV", "MOL"}},
        {"205", {"DA", "ZV", "MOL"}},
        {"206", {"DA", "ZV", "MOL"}},
        {"207", {"DA", "ZV", "MOL"}},
        {"209", {"DA", "ZV", "MOL"}},
        {"211", {"DA", "ZV", "MOL"}},
        {"212", {"DA", "ZV", "MOL"}},
        {"213", {"DA", "ZV", "MOL"}},
        {"214", {"DA", "ZV", "MOL"}},
        {"219", {"DA", "ZV", "MOL"}},
        {"241", {"SMA", "DA", "ZV"}},
        {"2412", {"SMA", "DA", "ZV"}},
        {"2413", {"SMA", "DA", "ZV"}},
        {"2414", {"SMA", "DA", "ZV"}},
        {"2415", {"SMA", "DA", "ZV"}},
        {"2416", {"SMA", "DA", "ZV"}},
        {"2417", {"SMA", "DA", "ZV"}},
        {"2419", {"SMA", "DA", "ZV"}},
        {"242", {"SMA", "DA", "ZV"}},
        {"991", {"BNK", "BSM", "DOC"}},
        {"992", {"BNK", "BSM", "VAL", "DOC"}},
    };
    return list;
}

// A firm that has no analytic levels yet gets the ones above, and its accounts that have no levels
// get theirs; a firm that set up its own levels keeps them.
int AddAnalyticLevels(data::Database& db) {
    if (!db.TableExists("DBPelva", "MA") ||
        db.QueryValue("SELECT count(*) FROM DBPelva.MA").AsLargeInt() != 0)
        return 0;
    int n = 0;
    for (const auto& l : kLevels)
        n += static_cast<int>(
            db.Execute("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_TextGB, MA_Zip, MA_Mas) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {l.Id, l.Text, l.TextGB, l.Zip, l.Mas}));
    for (const auto& a : ChartLevels()) {
        std::vector<data::Value> v = {static_cast<int>(a.Levels.size())};
        for (std::size_t i = 0; i < 5; ++i)
            v.emplace_back(i < a.Levels.size() ? a.Levels[i] : "0");
        v.emplace_back(a.Account);
        n += static_cast<int>(db.Execute(
            "UPDATE DBPelva.MS SET MS_Levels = ?, MS_L1 = ?, MS_L2 = ?, MS_L3 = ?, MS_L4 = ?, "
            "MS_L5 = ? WHERE Ms_id = ? AND MS_Levels = 0",
            v));
    }
    // The stock accounts (warehouse and article) are kept by quantity, on the article's level.
    for (const auto& a : ChartLevels())
        if (a.Levels.size() == 2 && std::string_view(a.Levels[1]) == "MAT")
            n += static_cast<int>(db.Execute(
                "UPDATE DBPelva.MS SET MS_KolYN = '1', MS_KolL = '2' WHERE Ms_id = ? AND "
                "MS_KolYN = '0'",
                {a.Account}));
    // The counterparties' accounts are kept by open items: the customers' on the debit, the
    // suppliers' on the credit.
    for (const auto& [account, side] : {std::pair{"411", 1}, std::pair{"401", 2}})
        n += static_cast<int>(db.Execute(
            "UPDATE DBPelva.MS SET MS_Raz = ? WHERE Ms_id = ? AND MS_Raz = 0", {side, account}));
    return n;
}

// Adds the row unless a row with its key exists. A table that no registered migration made
// (a program built without its owner) is left alone.
int AddMissing(data::Database& db, const CodeRow& row) {
    const std::string table = row.Table;
    const auto dot = table.find('.');
    if (!db.TableExists(table.substr(0, dot), table.substr(dot + 1)))
        return 0;
    std::vector<std::string> fields;
    for (std::string rest = row.Fields; !rest.empty();) {
        const auto comma = rest.find(',');
        std::string f = rest.substr(0, comma);
        f.erase(0, f.find_first_not_of(' '));
        fields.push_back(f);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    std::string marks, where;
    std::vector<data::Value> values = row.Values;
    for (std::size_t i = 0; i < fields.size(); ++i)
        marks += i ? ", ?" : "?";
    for (int i = 0; i < row.KeyFields; ++i) {
        where += std::string(i ? " AND " : "") + fields[static_cast<std::size_t>(i)] + " = ?";
        values.push_back(row.Values[static_cast<std::size_t>(i)]);
    }
    return static_cast<int>(db.Execute(
        std::string("INSERT INTO ") + row.Table + "(" + row.Fields + ") SELECT " + marks +
            " WHERE NOT EXISTS (SELECT 1 FROM " + row.Table + " WHERE " + where + ")",
        values));
}

// Goods invoiced and not yet handed over: the invoice of a later handing over (9721) debits their
// quantity per customer, invoice and article on an off-balance account of the goods' kind against
// the off-balance correspondent account, and the protocol of issue by invoice (9723) credits it.
// The goods belong to the buyer once invoiced and stay with the firm until handed over: inventories
// held in custody (912), one sub-account per kind so that the reports tell the kinds apart.
// clang-format off
std::vector<CodeRow> InvoicedNotIssuedRows() {
    const char* ms = "Ms_id, MS_Text, Ms_TextGB, MS_Vid, MS_Status, MS_Year, MS_KolYN";
    return {
        {"DBPelva.MS", ms, 1, {"912", "Материални запаси, приети на отговорно пазене", "Inventories held in custody", 2, 1, 9, "1"}},
        {"DBPelva.MS", ms, 1, {"9121", "Материали, фактурирани и неизписани", "Materials invoiced and not yet issued", 2, 1, 9, "1"}},
        {"DBPelva.MS", ms, 1, {"9122", "Стоки, фактурирани и неизписани", "Goods invoiced and not yet issued", 2, 1, 9, "1"}},
        {"DBPelva.MS", ms, 1, {"9123", "Продукция, фактурирана и неизписана", "Finished products invoiced and not yet issued", 2, 1, 9, "1"}},
        {"DBPelva.MS", ms, 1, {"990", "Кореспондираща сметка за задбалансовите сметки", "Off-balance correspondent account", 2, 2, 9, "1"}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {30, "9121", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {33, "9122", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {35, "9123", "", "", "", "", ""}},
        {"DBSys.ParamAcc", "No, Sm, An1, An2, An3, An4, An5", 1, {39, "990", "", "", "", "", ""}},
    };
}
// clang-format on

// The accounts and parameters above; the three kind accounts are kept by customer, invoice and
// article when the firm has those levels and the account has none yet.
int AddInvoicedNotIssued(data::Database& db) {
    int n = 0;
    for (const auto& row : InvoicedNotIssuedRows())
        n += AddMissing(db, row);
    if (!db.TableExists("DBPelva", "MA") ||
        db.QueryValue("SELECT count(*) FROM DBPelva.MA WHERE Ma_Id IN ('KL', 'DOC', 'MAT')")
                .AsLargeInt() != 3)
        return n;
    for (const char* account : {"9121", "9122", "9123"})
        n += static_cast<int>(
            db.Execute("UPDATE DBPelva.MS SET MS_Levels = 3, MS_L1 = 'KL', MS_L2 = 'DOC', "
                       "MS_L3 = 'MAT' WHERE Ms_id = ? AND MS_Levels = 0",
                       {account}));
    return n;
}

} // namespace

SeedResult SeedFirmData(data::Session& session, const FirmSeed& seed) {
    for (const auto& u : seed.Users) {
        if (u.Id <= 0)
            throw core::Error("Невалиден номер на потребител: " + std::to_string(u.Id));
        if (!u.PasswordHash.empty() && !IsPasswordHash(u.PasswordHash))
            throw core::Error("Паролата на потребител " + std::to_string(u.Id) +
                              " трябва да е защитена (argon2id), а не в явен вид");
    }

    SeedResult r;
    r.Migrations = data::ApplyRegisteredMigrations(session);
    data::Database& db = session.Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);

    for (const auto& name : FirmaNames())
        r.FirmaRows += static_cast<int>(
            db.Execute("INSERT INTO DBPelva.Firma(ST_Name, ST_Value) SELECT ?, ? WHERE NOT EXISTS "
                       "(SELECT 1 FROM DBPelva.Firma WHERE ST_Name = ?)",
                       {name,
                        name == "F_Text" ? seed.FirmName
                                         : (seed.DemoRows ? DemoFirmValue(name) : std::string()),
                        name}));

    const core::DateTime today = core::Date();
    const int year = core::DecodeDate(today).year;
    const auto single = [&](const std::string& table, const std::string& fields,
                            const std::vector<data::Value>& values) {
        std::string marks;
        for (std::size_t i = 0; i < values.size(); ++i)
            marks += i ? ", ?" : "?";
        r.SingleRows += static_cast<int>(
            db.Execute("INSERT INTO DBSys." + table + "(" + fields + ") SELECT " + marks +
                           " WHERE NOT EXISTS (SELECT 1 FROM DBSys." + table + ")",
                       values));
    };
    single("SchYearMon", "Year, Mon", {year, core::DecodeDate(today).month});
    single("SchPer", "FDate, LDate",
           {core::ToIsoDate(core::EncodeDate(year, 1, 1)),
            core::ToIsoDate(core::EncodeDate(year, 12, 31))});
    single("DayState", "State, FirmaExport", {"800", "False"});
    single("SYS_VD", "ID", {1});

    for (const auto& s : DefaultSettings())
        r.Settings += AddMissingSetting(db, s);
    NameListedSettings(db);

    // The service code's hash lives in its own table, which only administrators read: a value
    // found in ASYS moves there (unless one is set already), and its row leaves ASYS.
    const std::vector<data::Value> codeKey = {kServiceCodeVidRab, kServiceCodeSubRab,
                                              kServiceCodeNomer, kServiceCodeVidNastr};
    db.Execute("INSERT INTO DBSys.AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr) "
               "SELECT VidRab, SubRab, Nomer, VidNastr, Nastr FROM DBSys.ASYS WHERE VidRab = ? "
               "AND SubRab = ? AND Nomer = ? AND VidNastr = ? AND Nastr IS NOT NULL "
               "ON CONFLICT (VidRab, SubRab, Nomer, VidNastr) DO NOTHING",
               codeKey);
    db.Execute("DELETE FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND "
               "VidNastr = ?",
               codeKey);

    r.CodeRows += RemoveOutdated(db);
    for (const auto& row : SalesCodeRows())
        r.CodeRows += AddMissing(db, row);
    r.CodeRows += AddAnalyticLevels(db);
    r.CodeRows += AddInvoicedNotIssued(db);
    // The VAT document kinds the seed wrote before without their folder: the purchase invoice
    // lists the kinds of folder 1.
    if (db.TableExists("DBKart", "MD"))
        r.CodeRows += static_cast<int>(
            db.Execute("UPDATE DBKart.MD SET MD_folder = '1' WHERE MD_folder IS NULL AND "
                       "((MD_id = 1 AND MD_Text = 'Фактура') OR (MD_id = 2 AND MD_Text = "
                       "'Дебитно известие') OR (MD_id = 3 AND MD_Text = 'Кредитно известие'))"));
    if (seed.DemoRows) {
        for (const auto& row : DemoCodeRows())
            r.CodeRows += AddMissing(db, row);
        r.Settings += AddDemoPurchaseSettings(db);
    }
    // A firm without VAT periods (a new one) gets this year's and the coming year's months, so
    // that its documents and VAT reports find their periods from the first day.
    if (db.TableExists("DBSys", "DDS_Period") &&
        db.QueryValue("SELECT count(*) FROM DBSys.DDS_Period").AsLargeInt() == 0) {
        r.CodeRows += ledger::AddMissingVatPeriods(db, year);
        r.CodeRows += ledger::AddMissingVatPeriods(db, year + 1);
    }

    for (const auto& u : seed.Users) {
        const auto added = db.Execute(
            "INSERT INTO DBPelva.SPOTR(SPOTR_Id, SPOTRNm_Text, SPOTR_Pass) SELECT ?, ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM DBPelva.SPOTR WHERE SPOTR_Id = ?)",
            {u.Id, u.Name, u.PasswordHash, u.Id});
        if (added == 0)
            continue;
        ++r.Users;
        if (u.AllRights)
            r.Rights += static_cast<int>(db.Execute(
                "INSERT INTO DBPelva.Prava(Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3) "
                "SELECT ?, S.SVIRAL1_id, S.SVIRAL2_id, S.SVIRAL3_id FROM DBPelva.SVIRAL3 S "
                "WHERE NOT EXISTS (SELECT 1 FROM DBPelva.Prava P WHERE P.Spotr_Id = ? AND "
                "P.Spotr_L1 = S.SVIRAL1_id AND P.Spotr_L2 = S.SVIRAL2_id AND "
                "P.Spotr_L3 = S.SVIRAL3_id)",
                {u.Id, u.Id}));
    }
    tx.Commit();
    return r;
}

} // namespace admin
