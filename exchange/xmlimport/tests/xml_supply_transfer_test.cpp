// The deliveries, transfers and code changes of both XML import files through their windows on
// both roads: a delivery in euro saved as 9713 under the logged-in user with its VAT ledger row,
// currencies by the catalogue's short names, an unknown article type refused, a transfer priced
// at the sending warehouse's book stock and refused beyond it, the second file's cooperative
// delivery and its code change.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "exchange/xmlimport/tests/XmlImportFixture.h"

namespace exchange {
namespace xml_supply_transfer_test {

using namespace xml_import_fixture;

using Values = std::map<std::string, std::string>;

// Drives deliveries, transfers and code changes from file text to stored documents, stock and VAT
// ledger. The first file's documents are built as nested elements from maps of values, the second
// file's as semicolon-separated heads and rows matched by position to a field list. A test runs
// the text through RunA or RunB and then checks the log, the stored rows or the stock left. Later
// runs in a test rely on the documents and stock of earlier ones, for duplicates, reversals and
// short stock alike.
std::string Elements(const Values& values) {
    // The map yields its elements sorted by name, not in the order written in the test. Texts are
    // put in as they are, so a value must not contain markup characters.
    std::string out;
    for (const auto& [name, text] : values)
        out += "<" + name + ">" + text + "</" + name + ">";
    return out;
}

// A delivery of the first file: its header values (changed by more) and lines.
std::string Supply(const Values& more, const std::vector<Values>& lines) {
    // The totals 20 + 4 = 24 fit two lines of SupplyLine. Tests with a single line keep these
    // totals, and their deliveries are still saved, so the import does not hold the header against
    // the lines.
    Values head{{"DocNum", "70"},
                {"KONTRAGENT_PELVA_NOMER", "300"},
                {"schetovodna_data", "30.04.2024"},
                {"DocDate", "29.04.2024"},
                {"CurrCode", "EUR"},
                {"CurrRate", "1.95583"},
                {"Value", "20"},
                {"VatValue", "4"},
                {"ValueWithVat", "24"},
                {"ElementStorno", "0"},
                {"IsCoop", "false"},
                {"UserName", "склад"},
                {"FacturaNomer", "F70"},
                {"faktura_data", "30.04.2024"},
                {"VedNum", "12"},
                {"vid_doc", "15"},
                {"VOP", "1"}};
    // Assigning through the index replaces a default or adds a new element; an insert would leave
    // the default standing.
    for (const auto& [k, v] : more)
        head[k] = v;
    std::string rows;
    for (const Values& l : lines)
        rows += "<row>" + Elements(l) + "</row>";
    return "<supply><dochead>" + Elements(head) + "</dochead><rows>" + rows + "</rows></supply>";
}
// The amounts agree with each other: 2 × 5 = 10 in euro, VAT of 2, and 10 × 1.95583 = 19.56 in
// leva. Types 6 and 999 are accepted by the tests, type 3 is refused.
Values SupplyLine(const std::string& mat, const std::string& type) {
    return {{"pelva_obekt", "1"}, {"matID", mat},
            {"mrkID", "1"},       {"kol", "2"},
            {"ed_cena", "5"},     {"stoinost_bez_dds", "10"},
            {"vatValue", "2"},    {"stoinost_bez_dds_BGN", "19.56"},
            {"ArticleType", type}};
}
// Puts several deliveries into one file, which lets a test see that a refused one does not stop
// its neighbours.
std::string Supplies(const std::vector<std::string>& items) {
    std::string out = "<doctype_supply>";
    for (const auto& i : items)
        out += i;
    return out + "</doctype_supply>";
}

// Moves S1 from warehouse 1 to warehouse 2. Total_Value is 0 and the line has no price, so a
// priced row can only come from the stock.
std::string Movement(const std::string& number, const std::string& quantity) {
    const Values head{{"DocNum", number},         {"schetovodna_data", "30.04.2024"},
                      {"DocDate", "30.04.2024"},  {"Total_Value", "0"},
                      {"Total_Amount", quantity}, {"Sklad_From", "1"},
                      {"Sklad_To", "2"}};
    const Values line{{"matID", "S1"},        {"ArticleType", "1"}, {"Kol1", quantity},
                      {"matName", "Стока 1"}, {"mrkID", "1"},       {"mrkName", "бр"}};
    return "<doctype_movement><movement><dochead>" + Elements(head) + "</dochead><rows><row>" +
           Elements(line) + "</row></rows></movement></doctype_movement>";
}

// Adds the catalogue entries that the built documents refer to. Stock is left empty, so a test
// that moves or converts an article has to call Receive first.
class XmlSupplyTransfer : public XmlImportFixture {
protected:
    void SetUp() override {
        XmlImportFixture::SetUp();
        // Warehouse 2 is the target of the transfers and the cooperative warehouse of the second
        // file. Supplier 300 is the one named in the delivery heads, and S1 and S2 need account
        // 304 for their rows.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Втори');"
             "UPDATE DBKart.Mat SET Smetka = '304' WHERE Id IN ('S1', 'S2');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN, BlockFl) VALUES "
             "('300', 'Доставчик ООД', 'София', 'ул. Първа 1', 'BG300', 0);"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532'), (3, '4531'), "
             "(20, '409'), (3000, '401');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
             "('304', 'Стоки', 2), ('409', 'Протоколи', 5), ('401', 'Доставчици', 2), "
             "('4531', 'ДДС покупки', 0), ('4532', 'ДДС продажби', 0)");
    }
    std::string Text(const std::string& sql) { return Value(sql).AsString(); }
};

// The second line's type 999 is accepted beside type 6, and both lines end up on account 304.
TEST_P(XmlSupplyTransfer, ADeliveryInEuroIsSavedUnderTheLoggedInUserWithItsVatRow) {
    const std::string log =
        RunA(File(Supplies({Supply({}, {SupplyLine("S1", "6"), SupplyLine("S2", "999")})})), true);
    EXPECT_NE(log.find("Supply(9713) DocNom:70;Приел: 12"), std::string::npos) << log;
    EXPECT_NE(log.find("DocNom:70;DocId:;30.04.2024;OK;Тип:9713"), std::string::npos) << log;
    ASSERT_EQ(Stored(9713), 1);
    const auto rows = Rows(9713);
    // The header, two article lines and one closing row for the VAT protocol.
    ASSERT_EQ(rows.size(), 4u);
    // The third field is 1 here while the file's number 70 stands in the closing row; with VOP 0
    // this field holds the document number itself. The 2 before the rate is the catalogue's number
    // for the euro.
    EXPECT_EQ(rows[0].rfind("97131:30.04.2024@@15@@1@@29.04.2024@@29.04.2024@@2@@2@@1.95583@@300@@"
                            "Доставчик ООД@@София@@",
                            0),
              0u)
        << rows[0];
    EXPECT_NE(rows[0].find("@@Приел: 12"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1].rfind("97132:1@@S1@@@@1@@@@2@@0@@5@@10@@2@@19.56@@304@@1@@S1@@", 0), 0u)
        << rows[1];
    EXPECT_EQ(rows[2].rfind("97132:1@@S2@@@@1@@@@2@@0@@5@@10@@2@@19.56@@304@@1@@S2@@", 0), 0u);
    EXPECT_EQ(rows[3].rfind("3:30.04.2024@@1@@ВОП:@@9@@70@@", 0), 0u) << rows[3];
    // Posted by the logged-in user, not by the file's number 12.
    EXPECT_EQ(Text("SELECT SPOT FROM DbSysD.SYS_VD_D WHERE NED = 9713"),
              std::to_string(common::CurrentSession().CurrentUserNo));
    // Stock is valued in leva, so it shows 19.56 and not the 10 euro of the line.
    EXPECT_EQ(StockOf("S1"), "2.000 / 19.56");
    // The ledger is in leva too: 2 × 19.56 = 39.12, VAT 4 × 1.95583 = 7.82, and 39.12 + 7.82 =
    // 46.94.
    EXPECT_EQ(Text("SELECT PazSum || ' ' || DDSSum || ' ' || ObSum FROM DBSys.DDSPROD_EURO"),
              "39.12 7.82 46.94");
}

// Three deliveries in one file, with the unknown currency in the middle: 71 is refused by itself,
// and 72 after it is still imported.
TEST_P(XmlSupplyTransfer, CurrenciesComeFromTheCatalogueAndAnUnknownOneIsRefused) {
    const std::string log =
        RunA(File(Supplies({Supply({{"VOP", "0"}}, {SupplyLine("S1", "6")}),
                            Supply({{"DocNum", "71"}, {"VOP", "0"}, {"CurrCode", "GBP"}},
                                   {SupplyLine("S1", "6")}),
                            Supply({{"DocNum", "72"}, {"VOP", "0"}, {"CurrCode", "USD"}},
                                   {SupplyLine("S1", "6")})})),
             true);
    EXPECT_NE(log.find("DocNom:71;DocId:;30.04.2024;ErrCode:260;(Непозната валута: GBP)"),
              std::string::npos)
        << log;
    EXPECT_EQ(Stored(9713), 2);
    // Rows gives the latest document, here number 72, whose currency is 3 for the dollar.
    EXPECT_EQ(Rows(9713)[0].rfind("97131:30.04.2024@@15@@72@@29.04.2024@@29.04.2024@@2@@3@@", 0),
              0u)
        << Rows(9713)[0];
    // The inner select sorts the rows, because group_concat by itself promises no order.
    EXPECT_EQ(Text("SELECT group_concat(NDoc || ':' || VidVal, ' ') FROM (SELECT * FROM "
                   "DBSys.PrtDost ORDER BY NDoc)"),
              "70:2 72:3");
}

// Deliveries refused whole: nothing of them is saved.
TEST_P(XmlSupplyTransfer, RefusedDeliveriesSaveNothing) {
    struct Case {
        std::string Item, Logged;
    };
    // In order: a type without an account, an unknown article, an unknown supplier, no lines, a
    // reversal of nothing, an unknown storno flag and an impossible date. The codes belong to the
    // kind of document: an unknown article is 560 here but 550 in a production report. The bad
    // date is logged in a different form, without an ErrCode.
    const Case cases[] = {
        {Supply({{"VOP", "0"}}, {SupplyLine("S1", "3")}),
         "MatId:S1;ErrCode:570 - Невалидна сметка за арт."},
        {Supply({{"VOP", "0"}}, {SupplyLine("NOPE", "6")}), "ErrCode:560;"},
        {Supply({{"VOP", "0"}, {"KONTRAGENT_PELVA_NOMER", "999"}}, {SupplyLine("S1", "6")}),
         "ErrCode:540;(Доставчика не фигурира в картотеката!)"},
        {Supply({{"VOP", "0"}}, {}), "ErrCode:300;(Документа е празен - не съдържа редове)"},
        {Supply({{"VOP", "0"}, {"ElementStorno", "9"}}, {SupplyLine("S1", "6")}),
         "ErrCode:200;(СТОРНО!Не е открит оригинала за сторниране!)"},
        {Supply({{"VOP", "0"}, {"ElementStorno", "5"}}, {SupplyLine("S1", "6")}),
         "ErrCode:250;(СТОРНО!Невалиден код сторно флаг (1)!)"},
        {Supply({{"VOP", "0"}, {"DocDate", "2024-13-01"}}, {SupplyLine("S1", "6")}),
         ";; Error:0 - (Невалидна дата: 2024-13-01)"},
    };
    for (const Case& c : cases) {
        const std::string log = RunA(File(Supplies({c.Item})), true);
        EXPECT_NE(log.find(c.Logged), std::string::npos) << c.Logged << "\n" << log;
    }
    EXPECT_EQ(Stored(9713), 0);
}

// Zero means an ordinary delivery, so the document is imported despite the bad flag and the log
// keeps the text that was read.
TEST_P(XmlSupplyTransfer, AStornoFlagThatIsNoNumberIsReadAsZeroAndLogged) {
    const std::string log = RunA(
        File(Supplies({Supply({{"VOP", "0"}, {"ElementStorno", "x"}}, {SupplyLine("S1", "6")})})),
        true);
    EXPECT_NE(log.find("ElementStorno не е число: x"), std::string::npos) << log;
    EXPECT_EQ(Stored(9713), 1);
    // The same number again with the flag 9 reverses it.
    RunA(File(Supplies({Supply({{"VOP", "0"}, {"ElementStorno", "9"}}, {SupplyLine("S1", "6")})})),
         true);
    EXPECT_EQ(Stored(9713, " AND BelStorno = 1"), 1);
    // The reversal takes back the 2 units the delivery brought, which leaves no stock of S1.
    EXPECT_EQ(StockOf("S1"), "none");
}

// S1 costs 15 / 6 = 2.50, so 4 units carry 10.00 to warehouse 2 and 2 units worth 5.00 stay
// behind.
TEST_P(XmlSupplyTransfer, ATransferIsPricedAtTheSendingWarehousesBookStock) {
    Receive("S1", 15, 6);
    const std::string log = RunA(File(Movement("8", "4")), true);
    EXPECT_NE(log.find("Movement(301) DocNom:8;DocId:;30.04.2024;OK;Тип:301"), std::string::npos)
        << log;
    const auto rows = Rows(301);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rfind("3011:30.04.2024@@8@@30.04.2024@@1@@Централен@@2@@Втори@@", 0), 0u)
        << rows[0];
    EXPECT_EQ(rows[1].rfind("3014:S1@@Стока 1@@бр.@@2.50@@4@@10.00@@304@@1@@S1@@", 0), 0u)
        << rows[1];
    EXPECT_EQ(StockOf("S1", "2"), "4.000 / 10.00");
    EXPECT_EQ(StockOf("S1"), "2.000 / 5.00");

    // One thousandth more than the 2.000 left is already refused, so the comparison keeps three
    // decimals.
    const std::string refused = RunA(File(Movement("9", "2.001")), true);
    EXPECT_NE(refused.find("Movement(301) DocNom:9;DocId:;30.04.2024;ErrCode:560;"
                           "Недостатъчна наличност за арт.S1)"),
              std::string::npos)
        << refused;
    EXPECT_EQ(Stored(301), 1);
    // The same number again, and a warehouse the catalogue lacks.
    EXPECT_NE(RunA(File(Movement("8", "1")), true).find("ErrCode:100;"), std::string::npos);
    // Number 10 is new and 1 unit is in stock, which leaves the missing warehouse as the cause of
    // the refusal.
    Exec("DELETE FROM DBKart.Skld WHERE Id = '2'");
    EXPECT_NE(RunA(File(Movement("10", "1")), true).find("ErrCode:500;(Не съществуващ склад!)"),
              std::string::npos);
}

// No S1 is received, so the single line is short. With this setting only the line goes and the
// document stays, where without it the whole transfer is refused.
TEST_P(XmlSupplyTransfer, WithTheShortStockFlagAShortLineIsDropped) {
    testkit::SetFirmSetting(Server(), 262, 0, 4, 2, "1");
    const std::string log = RunA(File(Movement("11", "3")), true);
    EXPECT_NE(log.find("Movement(301) DocNom:11;MatId:S1;ErrCode:560 - Недостатъчна наличност"),
              std::string::npos)
        << log;
    // Just the header is left: the transfer is saved even though its only line was dropped.
    EXPECT_EQ(Rows(301).size(), 1u);
}

// The second file's kinds.
std::string SupplyB(const std::string& kind, const std::vector<std::string>& rows,
                    const std::string& number = "80", const std::string& storno = "0") {
    // Currency 1 at rate 1 keeps the amounts as the file gives them. DOC_ID is built from the
    // number, so delivery 80 is logged as D80, and SKLAD_KOOP names warehouse 2.
    return Kind("doctype_supply",
                "DATA;X;NOMER;D3;VAL;KURS;DOST;NAME;DN;BS;SUM;DDS;TOT;STORNOFLAG;VID_DOC;"
                "SKLAD_KOOP;KUM_FACTURA;DOC_ID",
                {{"30.04.2024;x;" + number + ";29.04.2024;1;1;300;;;;20;4;24;" + storno + ";" +
                      kind + ";2;F1;D" + number,
                  rows}});
}

// Kind 103 is stored as kind 3. Each article line is followed by a 97133 row for the same article
// in the cooperative warehouse 2, which gives 1 + 2 × 2 = 5 rows.
TEST_P(XmlSupplyTransfer, ACooperativeDeliveryOfTheSecondFileNumbersItsRowsWithoutGaps) {
    Receive("S1", 6, 2, "2");
    const std::string log =
        RunB(File(SupplyB("103", {"0;1;S1;1;;2;0;5;10;2", "1;1;S2;1;;3;0;5;15;3"})), true);
    EXPECT_NE(log.find("DocNom:80;DocId:D80;30.04.2024;OK;Тип:9713"), std::string::npos) << log;
    const auto rows = Rows(9713);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].rfind("97131:30.04.2024@@3@@80@@", 0), 0u) << rows[0];
    EXPECT_NE(rows[0].find("@@2@@F1@@"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1].rfind("97132:1@@S1@@@@1@@@@2@@0@@5@@10@@2@@10@@304@@1@@S1@@", 0), 0u)
        << rows[1];
    // Warehouse 2 holds 2 of S1 worth 6, so the row takes their book value of 6.00 and not the
    // delivery's 10.
    EXPECT_EQ(rows[2], "97133:304@@2@@1@@S1@@2@@6.00@@@@@@");
    EXPECT_EQ(rows[3].rfind("97132:1@@S2@@", 0), 0u) << rows[3];
    // S2 has no stock in warehouse 2, so its 3 units are written at 0.00 and the delivery still
    // goes through.
    EXPECT_EQ(rows[4].rfind("97133:304@@2@@1@@S2@@3@@0.00@@", 0), 0u) << rows[4];
    EXPECT_EQ(StockOf("S1"), "2.000 / 10.00");
    // A selector without an account refuses the delivery.
    const std::string refused = RunB(File(SupplyB("3", {"2;1;S1;1;;2;0;5;10;2"}, "81")), true);
    EXPECT_NE(refused.find("ErrCode:570;(Niama smetka)"), std::string::npos) << refused;
    EXPECT_EQ(Stored(9713), 1);
}

// The second file's storno flag: 9 on a stored delivery of that supplier and number reverses it
// and imports nothing; 9 on none and any other flag refuse the delivery.
TEST_P(XmlSupplyTransfer, TheSecondFilesStornoFlagReversesAStoredDelivery) {
    const std::vector<std::string> line = {"0;1;S1;1;;2;0;5;10;2"};
    const std::string log = RunB(File(SupplyB("100", line)), true);
    ASSERT_NE(log.find("DocNom:80;DocId:D80;30.04.2024;OK;Тип:9713"), std::string::npos) << log;
    EXPECT_EQ(StockOf("S1"), "2.000 / 10.00");
    const std::string reversed = RunB(File(SupplyB("100", line, "80", "9")), true);
    EXPECT_EQ(reversed.find("ErrCode:"), std::string::npos) << reversed;
    EXPECT_EQ(Stored(9713, " AND BelStorno = 1"), 1);
    // The original and its reversal are both stored, and one of the two carries the BelStorno
    // mark.
    EXPECT_EQ(Stored(9713), 2);
    EXPECT_EQ(StockOf("S1"), "none");
    const struct {
        const char *Number, *Storno, *Expected;
    } refused[] = {{"81", "9", "ErrCode:200;(СТОРНО!Не е открит оригинала за сторниране!)"},
                   {"82", "5", "ErrCode:250;(СТОРНО!Невалиден код сторно флаг (1)!)"}};
    // Number 81 was never delivered, and flag 5 is neither 0 nor 9. The count of 2 after the loop
    // shows that neither run stored anything.
    for (const auto& r : refused) {
        const std::string text = RunB(File(SupplyB("100", line, r.Number, r.Storno)), true);
        EXPECT_NE(text.find(r.Expected), std::string::npos) << r.Number << ": " << text;
    }
    EXPECT_EQ(Stored(9713), 2);
}

TEST_P(XmlSupplyTransfer, ATransferOfTheSecondFileTakesTheSameBookPrice) {
    // 6 units cover both lines of the first transfer (3 + 1), so only the account of the second
    // line can refuse it.
    Receive("S1", 15, 6);
    const std::string log = RunB(
        File(Kind("doctype_moving",
                  "DATA;NOMER;DATADOC;OT;OTIME;KUM;KUMIME;A7;A8;A9;A10;A11;A12;A13;A14;KOL;SUMA;"
                  "STORNOFLAG;CREATED_BY;DOC_ID",
                  {{"30.04.2024;12;30.04.2024;1;Централен;2;Втори;;;;;;;;;3;7.50;0;7;M12",
                    {"1;S1;Стока 1;1;0;3;0", "7;S1;Стока 1;1;0;1;0"}}})),
        true);
    // The second line's selector gives no account: the transfer is refused whole.
    EXPECT_NE(log.find("DocNom:12;DocId:M12;30.04.2024;ErrCode:510;Невалидна сметка за арт.S1)"),
              std::string::npos)
        << log;
    EXPECT_EQ(Stored(301), 0);
    RunB(File(Kind("doctype_moving",
                   "DATA;NOMER;DATADOC;OT;OTIME;KUM;KUMIME;A7;A8;A9;A10;A11;A12;A13;A14;KOL;SUMA;"
                   "STORNOFLAG;CREATED_BY;DOC_ID",
                   {{"30.04.2024;13;30.04.2024;1;Централен;2;Втори;;;;;;;;;3;7.50;0;7;M13",
                     {"1;S1;Стока 1;1;0;3;0"}}})),
         true);
    const auto rows = Rows(301);
    ASSERT_EQ(rows.size(), 2u);
    // The line's own price and amount are 0 in the file; 3 × 2.50 = 7.50 comes from the stock.
    EXPECT_EQ(rows[1].rfind("3014:S1@@Стока 1@@бр.@@2.50@@3@@7.50@@304@@1@@S1@@", 0), 0u)
        << rows[1];
    EXPECT_EQ(StockOf("S1", "2"), "3.000 / 7.50");
}

// The flag 0 makes it an ordinary code change. The row reads, from its fourth field, article given
// up, article obtained, quantity given up, quantity obtained.
std::string ConvertB(const std::string& number, const std::string& row) {
    return Kind("doctype_convert", "DATA;NOMER;DATADOC;STORNOFLAG;CREATED_BY;DOC_ID",
                {{"30.04.2024;" + number + ";30.04.2024;0;7;C" + number, {row}}});
}

TEST_P(XmlSupplyTransfer, ACodeChangeOfTheSecondFileTakesTheBookPriceOfTheArticleGivenUp) {
    Receive("S1", 30, 10);
    const std::string log = RunB(File(ConvertB("4", "1;1;1;S1;S2;5;10")), true);
    EXPECT_NE(log.find("DocNom:4;DocId:C4;30.04.2024;OK;Тип:304"), std::string::npos) << log;
    const auto rows = Rows(304);
    ASSERT_EQ(rows.size(), 1u);
    // A code change is a single row without a separate header. It gives up 5 units for 15.00; the
    // pair 10.000 and 30.00 equals the stock of S1 before the change.
    EXPECT_EQ(rows[0].rfind("3042:30.04.2024@@4@@30.04.2024@@1@@Централен@@S1@@Стока 1@@S2@@"
                            "Стока 2@@5@@15.00@@10.000@@30.00@@304@@1@@S1@@",
                            0),
              0u)
        << rows[0];
    EXPECT_EQ(StockOf("S1"), "5.000 / 15.00");
    EXPECT_EQ(StockOf("S2"), "10.000 / 15.00");
    // 5 units of S1 are left, so giving up 6 is one too many.
    const std::string shortStock = RunB(File(ConvertB("5", "1;1;1;S1;S2;6;12")), true);
    EXPECT_NE(shortStock.find("ErrCode:560;Недостатъчна наличност за арт.S1)"), std::string::npos)
        << shortStock;
    EXPECT_EQ(Stored(304), 1);
    // The same number with the storno flag 9 reverses the code change.
    const std::string reversed =
        RunB(File(Kind("doctype_convert", "DATA;NOMER;DATADOC;STORNOFLAG;CREATED_BY;DOC_ID",
                       {{"30.04.2024;4;30.04.2024;9;7;C4", {"1;1;1;S1;S2;5;10"}}})),
             true);
    EXPECT_EQ(reversed.find("ErrCode:"), std::string::npos) << reversed;
    EXPECT_EQ(Stored(304, " AND BelStorno = 1"), 1);
    // The reversal gives S1 back both quantity and value, 5 + 5 = 10 and 15 + 15 = 30.00, and
    // empties S2.
    EXPECT_EQ(StockOf("S1"), "10.000 / 30.00");
    EXPECT_EQ(StockOf("S2"), "none");
}

PELVA_BOTH_MODES(XmlSupplyTransfer);

} // namespace xml_supply_transfer_test
} // namespace exchange
