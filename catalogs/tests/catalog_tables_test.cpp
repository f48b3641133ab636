// The catalogue tables of a new firm as the workstation reads them on both roads, and the code
// lists and demo rows of the firm seed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/posting/FirmSeed.h"
#include "appserver/AppServer.h"
#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/day/TestDay.h"

namespace catalogs {
namespace catalog_tables_test {

struct TableFields {
    const char* Table;
    std::vector<const char*> Fields;
};

// clang-format off
const std::vector<TableFields> kTables = {
    {"Klienty", {"Id", "Text_Text", "Sity", "Strana", "Addr", "telefon", "banka", "bankCode",
                 "BCode", "Molfakt", "Polfakt", "PolfaktAddr", "PolfaktPass", "PolfaktEgn",
                 "DanN", "BulStat", "SrokPL", "SrokPlExt", "NachPL", "PartFL", "PriceList",
                 "ProcentTo", "Faktoring", "FDeloN", "DDSSM", "DDSBanka", "Diler", "Barcode",
                 "ExpToEFakt", "InvoiceFl", "BlockFl", "DostGrad", "DostStrana"}},
    {"Mat", {"Id", "Text_Text", "FirstMr", "SecondMr", "KolMr2", "PrDDS", "FlStop", "FlStok",
             "Cena", "VidTo", "BazETza1", "Smetka", "MSmetka", "Vari", "Smetka304",
             "MSmetka304", "Vari304", "Smetka303", "MSmetka303", "Vari303", "Smetka_pr",
             "MSmetka_pr", "Vari_pr", "Smetka304_pr", "MSmetka304_pr", "Vari304_pr",
             "Smetka303_pr", "MSmetka303_pr", "Vari303_pr", "Koef", "KodMItnica", "Teglo"}},
    {"Skld", {"Id", "Text_Text", "IdMol", "MOL", "Mail", "Lock", "Mat", "Stock", "GP", "MPS",
              "Color"}},
    {"Usl", {"Id", "Text_Text", "Text_TextGB", "Kol", "FirstMr", "SecondMr", "Koef",
             "PriceSecMr", "prDDS", "Smetka", "MSmetka", "vari", "Smetka_pr", "MSmetka_pr",
             "vari_pr"}},
    {"Strana", {"Id", "Text_Text", "Text_TextGB", "Opisanie", "Euro"}},
    {"Dogovori", {"Id", "Text_Text", "Text_TextGB", "Klient"}},
    {"Kart_Dilers", {"Id", "Text_Text", "Text_TextGB"}},
    {"Podelenia", {"CuId", "Id", "Text_Text", "Text_TextGB", "City", "Addr", "Tel", "Banka",
                   "BSmetka", "BULSTAT", "Mol", "FMol", "FAddr", "LK", "EGN"}},
    {"Prices", {"Id", "Text_Text", "Text_TextGB", "val", "GrFl", "PrcFl", "PartFl", "KorsaFl",
                "FixFl", "CuCheck", "MinPrc", "ExportFl", "Suma"}},
    {"Prices_USL", {"IdUsl", "Id", "Price"}},
    {"PricesMat", {"IdMat", "Id", "Price", "Promo", "FromDate", "ToDate", "PromoPrice"}},
    {"ValutenKurs", {"Valuta", "Data", "Kurs"}},
    {"NachPl", {"Id", "Text_Text", "Text_TextGB", "Napr", "NaprPrih", "Vid"}},
    {"MD", {"MD_id", "MD_Text", "MD_TextGB", "DDSRejim", "MD_folder"}},
    {"DDS_SDELKI", {"SDID", "SDELKA_Text", "SDELKA_TextGB"}},
    {"Sdelki_Fakt", {"Sdelki", "VidDoc", "DDS", "Valuta"}},
    {"Napr_Prod", {"Id", "Text_Text", "Text_TextGB", "Smetka", "Vari", "MarjFl"}},
    {"DDSRejim", {"Id", "Text_Text", "Text_TextGB"}},
    {"DDSOsnovanie", {"Id", "Text_Text", "Text_TextGB", "prc", "Osnowanie"}},
    {"DDSPokupki_Osnovanie", {"Id", "Text_Text", "Text_TextGB", "Prc"}},
    {"SvobodenText", {"Id", "Text_Text", "Text_TextGB"}},
    {"Usl_Dost", {"Id", "Text_Text", "Text_TextGB"}},
    {"StatProc", {"Id", "Text_Text", "Text_TextGB"}},
    {"Vid_Sdelka", {"Id", "Text_Text", "Text_TextGB"}},
    {"Region", {"Id", "Text_Text", "Text_TextGB"}},
    {"Vid_Transport", {"Id", "Text_Text", "Text_TextGB", "Eng_Text"}},
    {"MitnicheskiKod", {"Id", "Text_Text", "Text_TextGB", "Mrq"}},
    {"Intrastat_3Strana", {"Bulstat", "Flag", "Text_Text", "Text_TextGB", "Lice", "Tel"}},
    {"MatGr", {"Id", "Text_Text", "Text_TextGB"}},
    {"MatGrCh", {"Id", "Id1", "Text_Text", "Text_TextGB"}},
    {"MatGrChCh", {"Id", "Id1", "Id2", "Text_Text", "Text_TextGB"}},
    {"GrpOtstupki", {"GRP", "Text", "Vid", "Kod"}},
    {"Otstupki", {"Grp", "Mat", "Ot1", "Prc1", "Ot5", "Prc5", "Ot10", "Prc10"}},
    {"OtsPoStoki_kart", {"CustID", "MatGr", "Prc"}},
    {"OtsPoStokiSub_kart", {"Cust", "Gr", "SubGr", "Prc"}},
    {"MEKOPAK", {"Id", "Text_Text", "Text_TextGB", "OEkotax"}},
    {"Akcizi", {"Id", "Text_Text", "Text_TextGB", "Suma"}},
    {"ExtendMat", {"Nomer", "ID", "E2", "E3", "mejd_kod", "proiz_kod", "Content"}},
    {"USL_Grp", {"Id", "Text_Text", "Text_TextGB"}},
    {"USL_SUBGr", {"Id", "Id1", "Text_Text", "Text_TextGB"}},
    {"USL_VID", {"Id", "Id1", "Id2", "Text_Text", "Text_TextGB"}},
    {"Content", {"Id", "Text_Text", "Text_TextGB", "TreatCH"}},
    {"Dictionary", {"Id", "Lang", "Price"}},
    {"DictWords", {"Id", "Text_Text", "Text_TextGB"}},
    {"CustExtend", {"Id", "Text_Text", "Text_TextGB"}},
    {"IzpZaiavki", {"Id", "Text_Text", "Text_TextGB"}},
    {"SmPoZvena", {"Smetka", "Zveno", "SmetkaZ"}},
    {"Kart_EMail", {"Id", "Text_Text", "Text_TextGB", "EMail"}},
    {"Color", {"Id", "Text_Text", "Text_TextGB"}},
    {"Size", {"Id", "Text_Text", "Text_TextGB"}},
    {"BarcodeType", {"Id", "Text_Text", "Text_TextGB"}},
};
// clang-format on

class CatalogTables : public testkit::FirmModes {
protected:
    // The rows of sql, read through the workstation's road.
    std::unique_ptr<data::MemTable> Rows(const std::string& sql) {
        std::unique_ptr<data::MemTable> rows;
        if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
            return nullptr;
        rows->Open();
        return rows;
    }
    int Count(const std::string& sql) {
        auto rows = Rows(sql);
        return rows ? rows->RecordCount() : -1;
    }
};

TEST_P(CatalogTables, ANewFirmHoldsEveryCatalogueTableWithItsFields) {
    for (const auto& t : kTables) {
        auto rows = Rows(std::string("SELECT * FROM DBKart.") + t.Table + " WHERE 1 = 0");
        ASSERT_TRUE(rows) << t.Table;
        for (const char* f : t.Fields)
            EXPECT_NE(rows->FindField(f), nullptr) << t.Table << "." << f;
    }
}

class SeededFirm : public CatalogTables {
protected:
    void Prepare(testkit::TestServer& server) override {
        first_ = server.Server().Firms().Prepare(appserver::kDemoFirmId, Seed());
        again_ = server.Server().Firms().Prepare(appserver::kDemoFirmId, Seed());
    }
    static admin::FirmSeed Seed() {
        admin::FirmSeed seed;
        seed.DemoRows = true;
        return seed;
    }
    admin::SeedResult first_, again_;
};

TEST_P(SeededFirm, HoldsTheCodeListsOfSalesAndTheDemoRowsOnce) {
    EXPECT_GT(first_.CodeRows, 0); // the server's first start had no demo rows
    EXPECT_EQ(again_.CodeRows, 0);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Sdelki_Fakt WHERE Sdelki = 1 AND VidDoc = 1"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.NachPl WHERE Id = '1'"), 1);
    // the cash sale posts the customer's receivable on 411, which the cash side (501) clears
    EXPECT_EQ(Count("SELECT * FROM DBKart.Napr_Prod WHERE Vari = '20501' AND Smetka = '411'"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Napr_Prod WHERE Smetka <> '411'"), 0);
    EXPECT_EQ(Count("SELECT * FROM DBKart.DDSRejim WHERE Id = '1'"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBSys.ParamAcc WHERE No = 1 AND Sm = '4532'"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Klienty"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Skld"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Mat WHERE Smetka304 = '304' AND Smetka304_pr = '702'"),
              1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Usl WHERE Smetka_pr = '703'"), 1);
    // An invoice can be issued at once: the direction on account resolves its analytic levels,
    // the customer has its VAT data, and this year's VAT periods exist.
    EXPECT_EQ(Count("SELECT * FROM DBKart.Napr_Prod WHERE Id = '1' AND Vari = '10U'"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Klienty WHERE DanN = 'BG000000018'"), 1);
    const int year = core::DecodeDate(testkit::Today()).year;
    EXPECT_EQ(Count("SELECT * FROM DBSys.DDS_Period WHERE PYear = " + std::to_string(year)), 12);
    EXPECT_EQ(Count("SELECT * FROM DBSys.DDS_Period WHERE PID = 2 AND PFinish = '" +
                    core::ToIsoDate(core::DateTime(core::EncodeDate(year, 3, 1).value - 1)) + "'"),
              1);
    // every document kind of a pair exists, and every sales direction of a payment way
    EXPECT_EQ(Count("SELECT * FROM DBKart.Sdelki_Fakt S WHERE NOT EXISTS (SELECT 1 FROM "
                    "DBKart.MD M WHERE M.MD_id = S.VidDoc) OR NOT EXISTS (SELECT 1 FROM "
                    "DBKart.DDS_SDELKI D WHERE D.SDID = S.Sdelki)"),
              0);
    EXPECT_EQ(Count("SELECT * FROM DBKart.NachPl N WHERE NOT EXISTS (SELECT 1 FROM "
                    "DBKart.Napr_Prod P WHERE P.Id = N.Napr)"),
              0);
}

// Every account the seeded rows name is in the chart: the directions' customer accounts and the
// cash account of their cash scheme, the parameter accounts, the demo article's and service's
// accounts and the described stock accounts. Units and warehouse are there for the articles.
TEST_P(SeededFirm, NamesOnlyAccountsOfTheChart) {
    EXPECT_EQ(
        Count("SELECT A FROM (SELECT Smetka AS A FROM DBKart.Napr_Prod"
              " UNION SELECT '501' FROM DBKart.Napr_Prod WHERE Vari = '20501'"
              " UNION SELECT Sm FROM DBSys.ParamAcc"
              " UNION SELECT Smetka304 FROM DBKart.Mat UNION SELECT Smetka304_pr FROM DBKart.Mat"
              " UNION SELECT Smetka FROM DBKart.Mat UNION SELECT Smetka_pr FROM DBKart.Mat"
              " UNION SELECT Smetka_pr FROM DBKart.Usl"
              " UNION SELECT Smetka FROM DBKont.ForGroup30)"
              " WHERE A NOT IN (SELECT Ms_id FROM DBPelva.MS)"),
        0);
    EXPECT_EQ(
        Count("SELECT * FROM DBKont.ForGroup30 WHERE Smetka = '304' AND Sklad = 1 AND Mat = 2"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.Mat M JOIN DBKart.Mrka R ON R.Id = M.FirstMr"),
              Count("SELECT * FROM DBKart.Mat"));
    EXPECT_EQ(Count("SELECT * FROM DBKart.Skld WHERE Id = '1'"), 1);
}

TEST_P(SeededFirm, KeepsWhatTheFirmChanged) {
    Exec("UPDATE DBSys.ParamAcc SET Sm = '4531' WHERE No = 1;"
         "DELETE FROM DBKart.Klienty;"
         "UPDATE DBKart.NachPl SET Text_Text = 'Кеш' WHERE Id = '1'");
    const auto r = Server().Server().Firms().Prepare(appserver::kDemoFirmId, Seed());
    EXPECT_EQ(r.CodeRows, 1); // only the deleted demo customer comes back
    EXPECT_EQ(Count("SELECT * FROM DBSys.ParamAcc WHERE No = 1 AND Sm = '4531'"), 1);
    EXPECT_EQ(Count("SELECT * FROM DBKart.NachPl WHERE Text_Text = 'Кеш'"), 1);
}

PELVA_BOTH_MODES(CatalogTables);
PELVA_BOTH_MODES(SeededFirm);

} // namespace catalog_tables_test
} // namespace catalogs
