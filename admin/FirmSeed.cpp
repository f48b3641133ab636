// Fills a firm's data directory with what a firm needs and does not have yet.
#include "admin/FirmSeed.h"

#include "admin/DemoFirmData.h"
#include "admin/PasswordHash.h"
#include "admin/ServiceAccessCode.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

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
        {4, 802, 700, 1, "2"},          // decimals of amounts
        {4, 802, 700, 2, "3"},          // decimals of quantities
        {4, 802, 700, 7, "4"},          // decimals of unit prices
        {4, 802, 700, 8, "5"},          // decimals of exchange rates
        {4, 802, 700, 13, "2"},         // decimals of currency amounts
        {4, 802, 700, 3, "True"},       // the firm is registered for VAT
        {4, 802, 700, 15, "False"},     // the branch element is not in use
        {4, 802, 700, 14, "False"},     // no warehouse receipt after a purchase invoice
        {4, 802, 700, 9, "True"},       // account 501 is synthetic
        {4, 802, 700, 16, "balansF"},   // the balance sheet's definition table
        {4, 802, 700, 17, "OtchF"},     // the income statement's definition table
        {4, 802, 700, 18, "OtchPPF"},   // the older cash-flow statement's definition table
        {4, 802, 822, 1, "OtchPP_New"}, // the cash-flow statement's definition table
        {4, 307, 3071, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3072, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3073, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3074, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3075, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3076, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3077, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3078, 1, "OtchDA"},    // the annex's definition table
        {4, 307, 3079, 1, "OtchDA"},    // the annex's definition table
        {4, 802, 700, 5, "1"},          // base currency: the lev (Wid_Valuta 1)
        {1, 703, 787, 3, "0"},          // the excise invoice: excise per quantity
        {955, 55, 55, 55, "True"}, // the print history in the firm's table, where prints add it
        {1, 703, 800, 36, "0"},    // the fiscal device's tax group А: 0 %
        {1, 703, 800, 37, "20"},   // group Б: 20 %
        {1, 703, 800, 39, "9"},    // group Г: 9 %
        {1, 703, 800, 40, "А"},    // the group of a firm not registered for VAT
        {1, 703, 800, 41, "0"},    // the device's payment types: cash
        {1, 703, 800, 42, "1"},    // card
        {1, 703, 800, 43, "2"},    // bank
        {1, 703, 800, 44, "3"},    // other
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
const std::vector<CodeRow>& SalesCodeRows() {
    static const std::vector<CodeRow> rows = {
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {1, "Облагаема доставка", "Taxable supply"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {2, "Вътреобщностна доставка", "Intra-Community supply"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {3, "Износ", "Export"}},
        {"DBKart.DDS_SDELKI", "SDID, SDELKA_Text, SDELKA_TextGB", 1, {4, "Освободена доставка", "Exempt supply"}},
        {"DBKart.MD", "MD_id, MD_Text, MD_TextGB, DDSRejim", 1, {1, "Фактура", "Invoice", "1"}},
        {"DBKart.MD", "MD_id, MD_Text, MD_TextGB, DDSRejim", 1, {2, "Дебитно известие", "Debit note", "1"}},
        {"DBKart.MD", "MD_id, MD_Text, MD_TextGB, DDSRejim", 1, {3, "Кредитно известие", "Credit note", "1"}},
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
        // The account formulas of the trade reports: 4 the customers' accounts (the customer on
        // level 1, the invoice on 2); 8 and 9 the advances received from customers in leva and in
        // currency, 18 and 19 those given to suppliers (the partner on level 1, the currency
        // on 2).
        {"DBKart.ForFakt", "Nom, Formula", 1, {4, "411:1,2"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {8, "412:1"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {9, "4121:1,2"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {18, "402:1"}},
        {"DBKart.ForFakt", "Nom, Formula", 1, {19, "4021:1,2"}},
        // Recipes: the resource kind of materials (imported lines take it) and its group's catalogue.
        {"DBProd.Needs", "Id, Text_text, GroupID, InOtchPro", 1, {1, "Материали", 1, true}},
        {"DBProd.NdsGrps", "GroupID, TableName, TableAlias, Text_Field, Mqrka_Field", 1, {1, "Mat", "DBKart", "Text_Text,FLStop", "FirstMr"}},
    };
    return rows;
}

const std::vector<CodeRow>& DemoCodeRows() {
    static const std::vector<CodeRow> rows = {
        {"DBKart.Klienty", "Id, Text_Text, Sity, Addr, Strana, NachPL, DanN, BulStat, Molfakt, Polfakt, PolfaktPass", 1, {"1", "Демо клиент ООД", "София", "ул. Примерна 1", "BG", "1", "BG000000018", "000000018", "Иван Иванов", "Иван Иванов", "640000001"}},
        {"DBKart.Skld", "Id, Text_Text", 1, {"1", "Основен склад"}},
        {"DBKart.Mat", "Id, Text_Text, FirstMr, PrDDS, Smetka304, Smetka304_pr", 1, {"1", "Демо стока", "1", 20.0, "304", "702"}},
        {"DBKart.Usl", "Id, Text_Text, prDDS, Smetka_pr", 1, {"1", "Демо услуга", 20.0, "703"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"1", "брой", "бр."}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"2", "килограм", "кг"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"3", "литър", "л"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"4", "метър", "м"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"5", "квадратен метър", "кв.м"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"6", "кубичен метър", "куб.м"}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"7", "пакет", "пак."}},
        {"DBKart.Mrka", "Id, Text_Text, TextS_Text", 1, {"8", "час", "ч"}},
        {"DBKont.ForGroup30", "Smetka, Kind, Sklad, Mat", 1, {"302", "M", 1, 2}},
        {"DBKont.ForGroup30", "Smetka, Kind, Sklad, Mat", 1, {"303", "GP", 1, 2}},
        {"DBKont.ForGroup30", "Smetka, Kind, Sklad, Mat", 1, {"304", "S", 1, 2}},
    };
    return rows;
}
// clang-format on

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
        r.Settings += static_cast<int>(db.Execute(
            "INSERT INTO DBSys.ASYS(VidRab, SubRab, Nomer, VidNastr, Nastr) SELECT ?, ?, ?, ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND "
            "Nomer = ? AND VidNastr = ?)",
            {s.VidRab, s.SubRab, s.Nomer, s.VidNastr, s.Nastr, s.VidRab, s.SubRab, s.Nomer,
             s.VidNastr}));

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
    if (seed.DemoRows) {
        for (const auto& row : DemoCodeRows())
            r.CodeRows += AddMissing(db, row);
        // A new demo firm gets this year's VAT periods, so that its documents can be dated now.
        const bool noPeriods =
            db.TableExists("DBSys", "DDS_Period") &&
            db.QueryValue("SELECT count(*) FROM DBSys.DDS_Period").AsLargeInt() == 0;
        for (int month = 1; noPeriods && month <= 12; ++month) {
            const core::DateTime first = core::EncodeDate(year, month, 1);
            const core::DateTime last =
                month == 12 ? core::EncodeDate(year, 12, 31)
                            : core::DateTime(core::EncodeDate(year, month + 1, 1).value - 1);
            r.CodeRows +=
                AddMissing(db, {"DBSys.DDS_Period",
                                "PYear, PID, PStart, PFinish",
                                2,
                                {year, month, core::ToIsoDate(first), core::ToIsoDate(last)}});
        }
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
