// The rows an Intrastat month is built from, written as the documents' views write them.
#include "testing/IntrastatDocuments.h"

#include "platform/data/Database.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "sales/posting/InvoiceRowViews.h"

namespace testkit {

namespace {

// Shortens a row to its first n values, for a stored row that ends early. 0 means no cut, and an n
// at or above the row's length changes nothing: of 10 values, 3 keeps the first three, while 0 or
// 12 keeps all ten.
std::vector<std::string> Cut(std::vector<std::string> values, std::size_t n) {
    if (n > 0 && n < values.size())
        values.resize(n);
    return values;
}

} // namespace

// The rows differ on purpose-relevant points that a change should keep: client 603 points to
// country XX, which gets no row here, 502 is in a country with Euro 0, 602 is in BG, and article
// 200 has an empty weight and a customs code with an empty Mrq.
void AddIntrastatCatalogues(data::Database& db) {
    db.ExecuteScript(
        "INSERT INTO DBKart.Strana (Id, Text_Text, Opisanie, Euro) VALUES"
        " ('DE', 'Германия', 'Germany', 1), ('AT', 'Австрия', 'Austria', 1),"
        " ('FR', 'Франция', 'France', 1), ('BG', 'България', 'Bulgaria', 1),"
        " ('US', 'САЩ', 'USA', 0);"
        "INSERT INTO DBKart.Klienty (Id, Text_Text, Strana) VALUES"
        " ('501', 'Мюлер ГмбХ', 'DE'), ('502', 'Смит Инк', 'US'), ('601', 'Дюпон СА', 'FR'),"
        " ('602', 'Иванов ЕООД', 'BG'), ('603', 'Непозната', 'XX');"
        "INSERT INTO DBKart.Mat (Id, Text_Text, KodMItnica, Teglo) VALUES"
        " ('100', 'Компютър', '84713000', '2.5'), ('200', 'Телефон', '85171200', '');"
        "INSERT INTO DBKart.MitnicheskiKod (Id, Text_Text, Mrq) VALUES"
        " ('84713000', 'Преносими машини', 'p/st'), ('85171200', 'Телефони', '');"
        "INSERT INTO DBKart.Vid_Sdelka (Id, Text_Text) VALUES ('11', 'Покупка/продажба');"
        "INSERT INTO DBKart.StatProc (Id, Text_Text) VALUES ('1', 'Обикновена');"
        "INSERT INTO DBKart.Usl_Dost (Id, Text_Text) VALUES ('EXW', 'Франко завода');"
        "INSERT INTO DBKart.Vid_Transport (Id, Text_Text, Eng_Text) VALUES ('3', 'Шосеен',"
        " 'Road');"
        "INSERT INTO DBKart.Region (Id, Text_Text) VALUES ('22', 'София-град');");
}

// Puts the header first and then one goods row per line, in the order given. The region is taken
// from the head; the head's Country and the lines' Region and Code have no place in this document
// and are ignored.
std::vector<StoredRow> PurchaseInvoiceRows(const IntrastatHead& head,
                                           const std::vector<IntrastatGoods>& lines) {
    namespace pi = purchases::invoice_rows;
    pi::HeaderWriter h;
    h.SetRate(head.Rate)
        .SetVidDoc(head.Kind)
        .SetVidSdelka(head.Deal)
        .SetNDost(head.Party)
        .SetIntrSdelka(head.Sdelka)
        .SetIntrUslDost(head.UslDost)
        .SetIntrRegion(head.Region)
        .SetIntrTrans(head.Transport)
        .SetIntrNacTr(head.NacTr);
    std::vector<StoredRow> rows{{pi::kHeader, h.Values()}};
    for (const auto& l : lines) {
        pi::GoodsWriter g;
        g.SetMat_Usl(l.Mat)
            .SetKol1(l.Qty)
            .SetSuma(l.Amount)
            .SetIntrSndCntr(l.Country)
            .SetIntrMadeCntr(l.Origin)
            .SetIntrStatPrc(l.Procedure)
            .SetIntrStatSt(l.StatValue);
        // Only goods rows are cut; the header keeps its full length.
        rows.push_back({pi::kGoods, Cut(g.Values(), l.Values)});
    }
    return rows;
}

// Works like the purchase invoice but stores the lines as received goods and writes their Code as
// it stands, even when empty. The head's Kind, Deal and Country and the lines' Region are not
// used.
std::vector<StoredRow> PurchaseProtocolRows(const IntrastatHead& head,
                                            const std::vector<IntrastatGoods>& lines) {
    namespace pp = purchases::protocol_rows;
    pp::HeaderWriter h;
    h.SetRate(head.Rate)
        .SetNDost(head.Party)
        .SetIntrSdelka(head.Sdelka)
        .SetIntrUslDost(head.UslDost)
        .SetIntrRegion(head.Region)
        .SetIntrTrans(head.Transport)
        .SetIntrNacTr(head.NacTr);
    std::vector<StoredRow> rows{{pp::kHeader, h.Values()}};
    for (const auto& l : lines) {
        pp::GoodsWriter g;
        g.SetMat_Usl(l.Mat)
            .SetKol1(l.Qty)
            .SetSuma(l.Amount)
            .SetIntraSndCntr(l.Country)
            .SetIntraMdCntr(l.Origin)
            .SetIntraStatPrc(l.Procedure)
            .SetIntraStojn(l.StatValue)
            .SetIntraCode(l.Code);
        rows.push_back({pp::kReceived, Cut(g.Values(), l.Values)});
    }
    return rows;
}

// Here the country comes from the head and the region from each line, the reverse of the purchase
// invoice. The head's Kind and Region and the lines' Country and Origin are not used.
std::vector<StoredRow> SalesInvoiceRows(const IntrastatHead& head,
                                        const std::vector<IntrastatGoods>& lines) {
    namespace si = sales::invoice_rows;
    si::HeaderWriter h;
    h.SetSdel(head.Deal)
        .SetRate(head.Rate)
        .SetCustId(head.Party)
        .SetSndCountry(head.Country)
        .SetIntrSdelka(head.Sdelka)
        .SetIntrUslDost(head.UslDost)
        .SetIntrTrans(head.Transport)
        .SetIntrNacTr(head.NacTr);
    std::vector<StoredRow> rows{{si::kHeader, h.Values()}};
    for (const auto& l : lines) {
        si::GoodsWriter g;
        // An empty Code is written as "0", unlike in the purchase protocol, where it stays empty.
        g.SetMat_Usl(l.Mat)
            .SetKol1(l.Qty)
            .SetSuma(l.Amount)
            .SetIntraReg(l.Region)
            .SetIntraStatPrc(l.Procedure)
            .SetIntraStojn(l.StatValue)
            .SetIntraCode(l.Code.empty() ? "0" : l.Code);
        rows.push_back({si::kGoods, Cut(g.Values(), l.Values)});
    }
    return rows;
}

// Writes the head and then its rows, which repeat the head's year, month, NED, SAR1 and SAR2;
// these five values are what ties them together. One flag picks both tables, so a document never
// has its head in the daily array and its rows in the archive.
void AddPostedDocument(data::Database& db, bool archive, int ned, int year, int month,
                       std::int64_t sar1, std::int64_t sar2, const std::string& isoDay,
                       const std::string& ndoc, const std::vector<StoredRow>& rows, int belStorno) {
    const std::string vd = archive ? "DbSysA.SYS_VD_A" : "DbSysD.SYS_VD_D";
    const std::string vr = archive ? "DbSysA.SYS_VR_A" : "DbSysD.SYS_VR_D";
    db.Execute("INSERT INTO " + vd +
                   " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, BelStorno) VALUES (?, ?, ?,"
                   " ?, ?, ?, ?, ?)",
               {year, month, ned, sar1, sar2, ndoc, isoDay, belStorno});
    // SARN starts at 1 for each document and follows the order of `rows`, so the header row has to
    // come first in the list.
    int n = 0;
    for (const StoredRow& r : rows) {
        std::string sud;
        // The separator goes before every value but the first, so empty values keep their
        // position: "a", "", "c" becomes "a@@@@c". Nothing is escaped, so a value must not contain
        // "@@" itself, or the values after it would shift.
        for (std::size_t i = 0; i < r.Values.size(); ++i)
            sud += (i ? "@@" : "") + r.Values[i];
        db.Execute("INSERT INTO " + vr +
                       " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (?, ?, ?, ?, ?,"
                       " ?, ?, ?)",
                   {year, month, ned, sar1, sar2, ++n, r.Kind, sud});
    }
}

// WidDoc 1 and Ned 789 are fixed, so the row belongs to a document posted with ned 789 and the
// same year, month, sar1 and sar2. The caller keeps the two in step; nothing here checks that the
// document exists.
void AddSalesRegisterRow(data::Database& db, const std::string& ndoc, const std::string& customer,
                         int year, int month, const std::string& isoDay, std::int64_t sar1,
                         std::int64_t sar2) {
    db.Execute("INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2,"
               " Ned) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 789)",
               {ndoc, customer, year, month, isoDay, sar1, sar2});
}

} // namespace testkit
