// The Intrastat declaration files on both roads (the wizard, the number, the file's name and
// bytes, the third declaring party, the nil declaration, the refusals and the number recorded on
// the server), the writer's values and totals, and the table export with its refusals.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "exchange/TDriveSelForm.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/IntrastatDocuments.h"
#include "testing/YearMonthAnswers.h"
#include "vat/DataSetXml.h"
#include "vat/IntrastatXmlExport.h"
#include "vat/TableXmlExport.h"

namespace vat {
namespace intrastat_xml_test {

// Exercises the declaration export from the generated rows to the file on disk, and then the XML
// writers alone. A test generates March 2013, queues answers for the wizard's windows, starts the
// export, and reads back both the file and the number recorded in the database. The table export
// reuses the same fixture and temporary folder with a different pair of choice windows. The last
// tests call the writers on tables held in memory, without a server. The firm's number here is
// both a value in the XML and the start of the file names.
const std::string kBulstat = "201234567";

// The text of the first element of that name anywhere in the document.
std::string At(const pugi::xml_document& doc, const char* name) {
    // pugixml returns an empty node when nothing matches, and its text is "". A missing element
    // and an empty one therefore look the same here.
    return doc.select_node((std::string("//") + name).c_str()).node().text().as_string();
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be read gives "", so the test fails on its contents instead of
    // dereferencing an empty optional.
    const auto text = core::ReadWholeFile(path);
    return text ? *text : std::string();
}

class IntrastatXml : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        db_ = Server().OpenFirm();
        testkit::AddIntrastatCatalogues(db_->Db());
        // The process id keeps test processes running side by side out of each other's folder;
        // what an earlier run left under the same id is removed first.
        folder_ = core::TempRoot() + "/pelva-intrastat-xml-" + std::to_string(::getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The export asks for a folder through this dialog, which has to be installed before a
        // test can answer it.
        exchange::InstallDirectoryDialog();
        // These session values supply the declaring party's part of the file. Postal code and
        // mobile phone are left out, and the first test expects "0" for both.
        auto& firm = Ws().Session().FirmData;
        firm["f_bulstat"] = kBulstat;
        firm["faddr_text"] = "ул. Витоша 1";
        firm["city"] = "София";
        firm["f_tel"] = "02 123";
        firm["f_email"] = "office@firma.bg";
        firm["fupaln_lice"] = "Иван Иванов";
    }
    void TearDown() override {
        // The folder goes first, then the session, and the base fixture's server last.
        std::filesystem::remove_all(folder_);
        db_.reset();
        FirmModes::TearDown();
    }

    // The German purchase invoice of 2013/3 (4 computers, 500 EUR) generated for both flows.
    void GenerateMarch() {
        const testkit::IntrastatHead h = testkit::GermanPurchaseHead();
        testkit::IntrastatGoods g{"100", 4, 500, "DE", "CN", "1", "1000", "", "", 0};
        testkit::AddPostedDocument(db_->Db(), false, 725, 2013, 3, 10, 1, "2013-03-10", "F10",
                                   testkit::PurchaseInvoiceRows(h, {g}));
        std::unique_ptr<data::Stream> skipped;
        // ASSERT leaves just this helper; after a failed generation the test goes on, and its
        // later checks fail as well.
        ASSERT_TRUE(Ws().Proxy().GenIntraStat(2013, 3, "1,2", skipped));
    }
    // The wizard's steps up to the confirmation (its button), then the message answered.
    void Steps(const char* year, const char* month, int kind, const char* confirm = "BitBtn1") {
        testkit::AnswerYearAndMonth(driver_, year, month);
        driver_.OnModal("StojnKolForm", [this, kind](ui::Form& f) {
            auto& list = dynamic_cast<reporting::TStojnKolForm&>(f);
            EXPECT_EQ(list.Group.Caption(), " Филтри ");
            EXPECT_EQ(list.Group.Items().Count(), 4);
            // Kinds are numbered from 1 and list positions from 0, so kind 4 selects item 3.
            driver_.Select(list.Group, kind - 1);
            driver_.Click(list.BitBtn1);
        });
        driver_.OnModal("FormSprCr", driver_.PressButton(confirm));
    }
    // Queues one complete run and starts it. The OK serves the success message and a refusal
    // alike, so refused exports use this helper too.
    void Export(int flow, const char* year, const char* month, int kind) {
        Steps(year, month, kind);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // starts_ gathers the folder that the window was opened on, one entry per run.
        testkit::AnswerFolderWindow(driver_, folder_, &starts_);
        AskIntrastatXmlExport("Интрастат XML", flow);
    }
    std::string DeclNoms() {
        // The inner SELECT sorts the rows before they are joined, giving for example "2013/2/1/5
        // 2013/3/1/7". GROUP_CONCAT over no rows is NULL, which COALESCE turns into "".
        return Value("SELECT COALESCE(GROUP_CONCAT(Godina || '/' || Mesec || '/' || Vid || '/' ||"
                     " DeclNom, ' '), '') FROM (SELECT * FROM DBSys.Intrastat_DeclNom ORDER BY"
                     " Godina, Mesec, Vid)")
            .AsString();
    }
    std::string Counters() {
        // A counter not yet drawn shows as "-", so arrivals at 3 without dispatches read "3/-".
        return Value("SELECT COALESCE(Arrivals, '-') || '/' || COALESCE(Dispatches, '-') FROM"
                     " DBSys.Intrastat_Nom")
            .AsString();
    }
    std::string File(const std::string& name) { return folder_ + "/" + name; }
    std::vector<std::string> Files() {
        std::vector<std::string> out;
        // The iterator's order is unspecified, so the result is fit for comparison with an empty
        // list or a single name.
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            out.push_back(e.path().filename().string());
        return out;
    }

    std::unique_ptr<data::Session> db_;
    std::string folder_;
    std::vector<std::string> starts_;
};

TEST_P(IntrastatXml, GeneratedArrivalsGiveTheRegularDeclarationAndRecordItsNumber) {
    GenerateMarch();
    Export(1, "2013", "3", 1);
    // Firm's number, year, month, declaration number 1, then O for the regular kind and R for
    // arrivals.
    const std::string name = kBulstat + "_2013_3_1OR.xml";
    // The message names the file without its extension.
    EXPECT_EQ(driver_.LastMessage(),
              "Файлът е записан успешно!\r\n" + folder_ + "/" + kBulstat + "_2013_3_1OR");
    const std::string bytes = ReadFile(File(name));
    // An ASSERT, because the next check counts back 9 characters, the length of "</INSTAT>", and
    // needs a text at least that long.
    ASSERT_EQ(bytes.rfind("<INSTAT><Envelope><DateTime><date>", 0), 0u) << bytes;
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "</INSTAT>");
    // The file is one line without an XML declaration.
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    EXPECT_EQ(bytes.find("<?xml"), std::string::npos);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(bytes.c_str()));
    // One invoice gives one item, so the first element of a name is also the sole item's value.
    // The statistical procedure is empty because the period is later than 2010.
    const std::vector<std::pair<const char*, std::string>> expected = {
        {"partyId", kBulstat},
        {"partyIdType", "0"},
        {"streetNumber", "ул. Витоша 1"},
        {"postalCode", "0"},
        {"contactPersonName", "Иван Иванов"},
        {"mobilePhoneNumber", "0"},
        {"e-mail", "office@firma.bg"},
        {"declarationId", "1"},
        {"referencePeriod", "2013-03"},
        {"PSIId", kBulstat},
        {"PSIIdType", "0"},
        {"Function", "REGULAR"},
        {"flowCode", "A"},
        {"currencyCode", "BGN"},
        {"totalNetMass", "10.000"},
        {"totalInvoicedAmount", "978"},
        {"totalStatisticalValue", "1000"},
        {"totalNumberDetailedLines", "1"},
        {"itemNumber", "1"},
        {"goodsDescription", "Преносими машини"},
        {"CN8Code", "84713000"},
        {"countryOfOriginCode", "CN"},
        {"MSConsDestCode", "DE"},
        {"nationalityOfTransportVehicle", "DE"},
        {"netMass", "10.000"},
        {"invoicedAmount", "978"},
        {"statisticalValue", "1000"},
        {"supplementaryUnit", "4"},
        {"statisticalProcedureCode", ""},
        {"natureOfTransactionACode", "1"},
        {"natureOfTransactionBCode", "1"},
        {"modeOfTransportCode", "3"},
        {"regionCode", "22"},
        {"TODCode", "EXW"},
        {"numberOfDeclarations", "1"}};
    for (const auto& [element, text] : expected)
        EXPECT_EQ(At(doc, element), text) << element;
    EXPECT_EQ(doc.select_nodes("//Item").size(), 1u);
    // Year, month, flow and number: the export recorded arrivals of March under 1, the number the
    // generation had drawn.
    EXPECT_EQ(DeclNoms(), "2013/3/1/1");
    EXPECT_EQ(Counters(), "1/1");

    // Again: the same number and file; the next start is the folder used last.
    Export(1, "2013", "3", 1);
    // The second export writes over the first file, because the period keeps its recorded number.
    EXPECT_EQ(Files(), std::vector<std::string>{name});
    EXPECT_EQ(DeclNoms(), "2013/3/1/1");
    EXPECT_EQ(starts_.back(), folder_);
}

TEST_P(IntrastatXml, TheThirdDeclaringPartyDeclaresWithItsNumberAndKind) {
    GenerateMarch();
    // The third party's own number and flag 4, to be told apart from the firm's number in the
    // file.
    Exec("INSERT INTO DBKart.Intrastat_3Strana (Bulstat, Flag, Text_Text) VALUES"
         " ('123456789', 4, 'Агенция')");
    // Kind 4 makes a correction, which gives the K in the file name and CORRECTIVE in the file.
    Export(1, "2013", "3", 4);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ReadFile(File(kBulstat + "_2013_3_1KR.xml")).c_str()));
    EXPECT_EQ(At(doc, "partyId"), "123456789");
    EXPECT_EQ(At(doc, "partyIdType"), "4");
    // The firm remains the party the data is about, while both type elements take the third
    // party's flag.
    EXPECT_EQ(At(doc, "PSIId"), kBulstat);
    EXPECT_EQ(At(doc, "PSIIdType"), "4");
    EXPECT_EQ(At(doc, "Function"), "CORRECTIVE");
}

TEST_P(IntrastatXml, DispatchesWithOnlyTheirEmptyRowAreANilDeclaration) {
    GenerateMarch();
    // The purchase has no dispatches, so this flow holds just its row without goods, yet it has a
    // number to declare under.
    Export(2, "2013", "3", 3);
    // S in place of R marks dispatches.
    const std::string bytes = ReadFile(File(kBulstat + "_2013_3_1OS.xml"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(bytes.c_str())) << bytes;
    EXPECT_EQ(At(doc, "flowCode"), "D");
    // A plain "0", not the "0.000" that an item's net mass would have.
    EXPECT_EQ(At(doc, "totalNetMass"), "0");
    EXPECT_EQ(At(doc, "totalInvoicedAmount"), "0");
    EXPECT_EQ(At(doc, "totalStatisticalValue"), "0");
    EXPECT_EQ(At(doc, "totalNumberDetailedLines"), "0");
    EXPECT_TRUE(doc.select_nodes("//Item").empty());
    // The nil declaration still counts as one, and its number is recorded like any other.
    EXPECT_EQ(At(doc, "numberOfDeclarations"), "1");
    EXPECT_EQ(DeclNoms(), "2013/3/2/1");
}

TEST_P(IntrastatXml, ARowWithAOneCharacterNatureOfTransactionRefusesTheExport) {
    GenerateMarch();
    // One character, where the writer demands two.
    Exec("UPDATE DBSys.INTRASTAT SET Sdelka = '1' WHERE Vid = 1");
    Export(1, "2013", "3", 1);
    EXPECT_EQ(driver_.LastMessage(), "Ред 1: видът на сделката трябва да е от два знака!");
    // The refusal comes before anything is kept: no file, no recorded number, and counters still
    // as the generation left them.
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(DeclNoms(), "");
    EXPECT_EQ(Counters(), "1/1");
}

TEST_P(IntrastatXml, AFlowWithoutANumberTakesTheNextAndANumberOfAnotherMonthIsRefused) {
    GenerateMarch();
    // -1 marks the rows as having no number, so the export takes the counter's next one: 4 + 1 =
    // 5.
    Exec("UPDATE DBSys.INTRASTAT SET NDoc = -1; UPDATE DBSys.Intrastat_Nom SET Arrivals = '4'");
    // February's arrivals already hold 5, so March cannot have it.
    Exec("INSERT INTO DBSys.Intrastat_DeclNom (Godina, Mesec, Vid, DeclNom) VALUES"
         " (2013, 2, 1, '5')");
    Export(1, "2013", "3", 1);
    EXPECT_EQ(driver_.LastMessage(), "Номерът на декларацията вече е използван! Опитайте отново.");
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(DeclNoms(), "2013/2/1/5");
    // The refused attempt did not move the counter; a plain retry would meet 5 again.
    EXPECT_EQ(Counters(), "4/1");

    // From 6 the next number is 7, which is free; file name, record and counter then agree on it.
    Exec("UPDATE DBSys.Intrastat_Nom SET Arrivals = '6'");
    Export(1, "2013", "3", 1);
    EXPECT_EQ(Files(), std::vector<std::string>{kBulstat + "_2013_3_7OR.xml"});
    EXPECT_EQ(DeclNoms(), "2013/2/1/5 2013/3/1/7");
    EXPECT_EQ(Counters(), "7/1");
}

TEST_P(IntrastatXml, ExitOrACancelledFolderWritesNothing) {
    GenerateMarch();
    // First way out: Exit in the year's window.
    driver_.OnModal("TFormGod", [this](ui::Form& f) { driver_.Click(*f.FindControl("ExitBtn")); });
    AskIntrastatXmlExport("Интрастат XML", 1);
    // Second way out: the confirmation is answered with its other button, after the kind has been
    // chosen.
    Steps("2013", "3", 1, "BitBtn2");
    AskIntrastatXmlExport("Интрастат XML", 1);
    // Back from the kind returns to the month, whose Exit ends.
    testkit::AnswerYearAndMonth(driver_, "2013", "3");
    // Third way out; the second month handler must be queued after the one from
    // AnswerYearAndMonth, since it serves the window's second opening.
    driver_.OnModal("StojnKolForm", driver_.PressButton("BackBtn"));
    driver_.OnModal("TFormMes", [this](ui::Form& f) {
        // The window with the choices so far stays open during the wizard. Going back has to take
        // the month's row off it again.
        const auto* info = reporting::ReportInfoWindow();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->InfoSG.RowCount(), 1); // the year's row only
        driver_.Click(*f.FindControl("ExitBtn"));
    });
    AskIntrastatXmlExport("Интрастат XML", 1);
    // Leaving the wizard also closes that window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    Steps("2013", "3", 1);
    // No folder stands for a cancelled folder window, the last step before writing.
    testkit::AnswerFolderWindow(driver_, std::nullopt);
    AskIntrastatXmlExport("Интрастат XML", 1);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_EQ(DeclNoms(), "");
    // Nothing is left over, so each window that was answered did open.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(IntrastatXml, TheServerRecordsANumberOnceAndRaisesTheCounterOnlyUpwards) {
    // The arguments are year, month, flow and number.
    EXPECT_TRUE(Ws().Proxy().RecordIntrastatDeclaration(2013, 3, 1, 3));
    // Recording 3 lifts the arrivals' counter to 3, while dispatches have none yet.
    EXPECT_EQ(Counters(), "3/-");
    EXPECT_TRUE(Ws().Proxy().RecordIntrastatDeclaration(2013, 3, 1, 2)); // the row stays
    EXPECT_TRUE(Ws().Proxy().RecordIntrastatDeclaration(2013, 4, 2, 1));
    // March already holds arrivals number 3, so May cannot record it.
    EXPECT_FALSE(Ws().Proxy().RecordIntrastatDeclaration(2013, 5, 1, 3));
    // Flow 3, month 13 and number 0 are out of range; these calls return false and leave no row.
    EXPECT_FALSE(Ws().Proxy().RecordIntrastatDeclaration(2013, 5, 3, 9));
    EXPECT_FALSE(Ws().Proxy().RecordIntrastatDeclaration(2013, 13, 1, 9));
    EXPECT_FALSE(Ws().Proxy().RecordIntrastatDeclaration(2013, 5, 1, 0));
    EXPECT_EQ(DeclNoms(), "2013/3/1/3 2013/4/2/1");
    EXPECT_EQ(Counters(), "3/1");

    Server().AddUser(12, "Иван Петров", "x1234");
    // Takes one right from the new user. The two calls after the login show that it governs
    // arrivals and leaves dispatches open.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 5 AND Spotr_L2 = 50 AND"
         " Spotr_L3 = 561");
    // The right is tested on the server for the user who is logged in, so the workstation has to
    // change user first.
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Ws().Proxy().RecordIntrastatDeclaration(2013, 6, 1, 8));
    EXPECT_TRUE(Ws().Proxy().RecordIntrastatDeclaration(2013, 6, 2, 8));
    // 8 went to dispatches alone; the refused arrivals call left 3 in place.
    EXPECT_EQ(Counters(), "3/8");
}

// ---- The table export ----

class TableExport : public IntrastatXml {
protected:
    // Alias and table chosen; the save dialog answered with the file (nothing: cancelled).
    void Choose(int alias, const std::string& table) {
        // Both choices come in a window of the same form name, so the handlers must be queued in
        // the order alias, then table.
        driver_.OnModal("DLGComboBox_Frm", [this, alias](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Избор на Алиас");
            driver_.Select(*f.FindControl("CBox"), alias);
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("DLGComboBox_Frm", [this, table](ui::Form& f) {
            auto& box = dynamic_cast<ui::ComboBox&>(*f.FindControl("CBox"));
            const auto& items = box.Items();
            // Stays -1 when the table is not offered, and the check below then fails with the
            // table's name.
            int at = -1;
            for (int i = 0; i < items.Count(); ++i)
                if (items[i] == table)
                    at = i;
            EXPECT_GE(at, 0) << table;
            // Whichever alias is chosen, the two withheld tables must not appear in the list.
            for (int i = 0; i < items.Count(); ++i) {
                EXPECT_NE(items[i], "ASYS");
                EXPECT_NE(items[i], "AdminSettings");
            }
            driver_.Select(box, at);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
};

TEST_P(TableExport, AnAdministratorExportsACatalogueRowByRow) {
    Choose(3, "Strana");
    driver_.OnSaveFile([this](const ui::SaveFileRequest& r) {
        // The save dialog proposes the table's name; the answer uses another spelling, so the file
        // read later is the one the user chose.
        EXPECT_EQ(r.FileName, "Strana.xml");
        return ui::SaveFileAnswer{File("strana.xml"), 1};
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportTableToXml();
    EXPECT_EQ(driver_.LastMessage(), "Файлът е записан успешно!");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ReadFile(File("strana.xml")).c_str()));
    EXPECT_EQ(std::string(doc.first_child().name()), "Strana");
    // One Records element per row, compared with a count taken directly from the database.
    EXPECT_EQ(doc.select_nodes("/Strana/Records").size(),
              static_cast<std::size_t>(Value("SELECT COUNT(*) FROM DBKart.Strana").AsInteger()));
    // The XPath condition picks the record whose Id child is DE, so the order of the rows does not
    // matter.
    const auto de = doc.select_node("/Strana/Records[Id='DE']").node();
    EXPECT_EQ(std::string(de.child("Text_Text").text().as_string()), "Германия");
    // A logical field is written as the word True.
    EXPECT_EQ(std::string(de.child("Euro").text().as_string()), "True");
}

TEST_P(TableExport, UsersWithoutTheAdministratorsStandingAndWithheldTablesAreRefused) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    // These refusals concern the tables, not the user: the same login reads INTRASTAT at the end
    // of the block.
    EXPECT_FALSE(Ws().Proxy().ReadTableForExport("DBSys", "ASYS", stream, size));
    EXPECT_FALSE(Ws().Proxy().ReadTableForExport("DBPelva", "SPOTR", stream, size));
    EXPECT_FALSE(Ws().Proxy().ReadTableForExport("DBSys", "_migrations", stream, size));
    // The store's own records of commits.
    EXPECT_FALSE(Ws().Proxy().ReadTableForExport("DBSysA", "CommitRecords", stream, size));
    EXPECT_FALSE(Ws().Proxy().ReadTableForExport("DBSys", "CommitMarks", stream, size));
    EXPECT_TRUE(Ws().Proxy().ReadTableForExport("DBSys", "INTRASTAT", stream, size));

    Server().AddUser(12, "Иван Петров", "x1234");
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Ws().Proxy().ReadTableForExport("DBKart", "", stream, size));
    // One combo box answer is enough: the refusal comes after the alias, before a table can be
    // chosen.
    driver_.OnModal("DLGComboBox_Frm", driver_.PressButton("OkBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportTableToXml();
    EXPECT_EQ(driver_.LastMessage(), "Нямате права за тази обработка!");
    EXPECT_TRUE(Files().empty());
}

// The writer tests further down are plain TESTs and need no mode.
PELVA_BOTH_MODES(IntrastatXml);
PELVA_BOTH_MODES(TableExport);

// ---- The writer's values ----

// INTRASTAT's fields, rows added by the tests.
std::unique_ptr<data::MemTable> IntrastatRows() {
    // The field definitions have to be in place before Open; the caller gets the open, empty table
    // and owns it.
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"Id", "SendCntr", "MadeCntr", "Sdelka", "StatPrc", "UslDost", "Transport",
                          "NacTr", "Region"})
        t->AddFieldDef(f, data::FieldType::String, 20);
    t->AddFieldDef("Nom", data::FieldType::Integer);
    for (const char* f : {"Neto", "Kol", "Stoinost", "StatSt"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->Open();
    return t;
}

// A default-made Value leaves its field null, which lets a test tell a missing amount from a zero
// one.
void AddRow(data::MemTable& t, const std::string& id, int nom, data::Value neto, data::Value kol,
            data::Value stoinost, data::Value statSt) {
    t.Append();
    t.FieldByName("Id").SetAsString(id);
    // Goods rows get a two-character deal, without which the writer throws; the row without goods
    // gets none.
    t.FieldByName("Sdelka").SetAsString(id.empty() ? "" : "11");
    // Set on each row so that a test can see whether the procedure is carried or left out.
    t.FieldByName("StatPrc").SetAsString("9");
    t.FieldByName("Nom").SetAsInteger(nom);
    t.FieldByName("Neto") = neto;
    t.FieldByName("Kol") = kol;
    t.FieldByName("Stoinost") = stoinost;
    t.FieldByName("StatSt") = statSt;
    t.Post();
}

// Collects the texts in document order, one per item, where At() would stop at the first.
std::vector<std::string> All(const pugi::xml_document& doc, const char* name) {
    std::vector<std::string> out;
    for (const auto& n : doc.select_nodes((std::string("//") + name).c_str()))
        out.push_back(n.node().text().as_string());
    return out;
}

TEST(IntrastatXmlValues, ItemsAreRoundedAndTheTotalsAreTheSumsOfTheItems) {
    auto rows = IntrastatRows();
    AddRow(*rows, "", 1, {}, {}, {}, {}); // the empty row is no item
    AddRow(*rows, "84713000", 2, data::Value(1.2344), data::Value(2.5), data::Value(10.6),
           data::Value(0.4));
    AddRow(*rows, "85171200", 3, data::Value(0.0), {}, data::Value(20.6), data::Value(-2.5));
    AddRow(*rows, "85171200", 4, {}, data::Value(3.0), data::Value(0.0), data::Value(1.5));
    IntrastatEnvelope env;
    // A fixed moment in April against a declared period in March, so that the two dates in the
    // file cannot be confused.
    env.Now = core::EncodeDateTime(2012, 4, 5, 9, 7, 3, 0);
    IntrastatDeclarationHead head{"O", 1, 2012, 3, "7"};
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(IntrastatXmlText(*rows, env, head, {}).c_str()));
    EXPECT_EQ(At(doc, "date"), "2012-04-05");
    EXPECT_EQ(At(doc, "time"), "09:07:03");
    EXPECT_EQ(At(doc, "referencePeriod"), "2012-03");
    // Items are numbered from 1 in the file, although the rows carry Nom 2, 3 and 4.
    EXPECT_EQ(All(doc, "itemNumber"), (std::vector<std::string>{"1", "2", "3"}));
    // Net mass is written with three decimals, and a missing one like a zero as 0.000.
    EXPECT_EQ(All(doc, "netMass"), (std::vector<std::string>{"1.234", "0.000", "0.000"}));
    // Amounts are rounded to whole numbers, and one that comes to 0 is left empty.
    EXPECT_EQ(All(doc, "invoicedAmount"), (std::vector<std::string>{"11", "21", ""}));
    // 0.4 rounds to 0 and is left empty; halves go away from zero, -2.5 to -3 and 1.5 to 2.
    EXPECT_EQ(All(doc, "statisticalValue"), (std::vector<std::string>{"", "-3", "2"}));
    EXPECT_EQ(All(doc, "supplementaryUnit"), (std::vector<std::string>{"2.5", "", "3"}));
    EXPECT_EQ(All(doc, "statisticalProcedureCode"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(At(doc, "totalNetMass"), "1.234");
    // The rounded items are added: 11 + 21 = 32. Adding first would give 10.6 + 20.6 = 31.2 and so
    // 31, which would not match the lines.
    EXPECT_EQ(At(doc, "totalInvoicedAmount"), "32");
    // 0 - 3 + 2 = -1.
    EXPECT_EQ(At(doc, "totalStatisticalValue"), "-1");
    EXPECT_EQ(At(doc, "totalNumberDetailedLines"), "3");

    // Up to 2010 the procedure is carried; net masses summing to 0 give "0".
    auto old = IntrastatRows();
    AddRow(*old, "84713000", 1, data::Value(0.0), {}, data::Value(1.0), {});
    // 2010 is the last year with the procedure; the 2012 declaration above left it empty.
    head.Year = 2010;
    ASSERT_TRUE(doc.load_string(IntrastatXmlText(*old, env, head, {}).c_str()));
    EXPECT_EQ(At(doc, "statisticalProcedureCode"), "9");
    EXPECT_EQ(At(doc, "totalNetMass"), "0");
}

TEST(IntrastatXmlValues, AGoodsRowWithoutATwoCharacterDealIsRefusedByItsNumber) {
    // Too short in two ways and too long in one; the length has to be exactly two.
    for (const char* deal : {"", "1", "123"}) {
        auto rows = IntrastatRows();
        AddRow(*rows, "84713000", 5, data::Value(1.0), {}, data::Value(1.0), {});
        // AddRow filled in a fitting "11", so the row is reopened to put the tested deal in its
        // place.
        rows->Edit();
        rows->FieldByName("Sdelka").SetAsString(deal);
        rows->Post();
        try {
            IntrastatXmlText(*rows, {}, {"O", 1, 2013, 3, "1"}, {});
            // Reached when the writer did not throw, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << deal;
        } catch (const IntrastatRowError& e) {
            // 5 is the row's Nom and not its position, which is 1, so the user finds the row under
            // the number stored with it.
            EXPECT_STREQ(e.what(), "Ред 5: видът на сделката трябва да е от два знака!");
        }
    }
}

TEST(IntrastatXmlValues, TheFileNameStaysInItsFolder) {
    EXPECT_EQ(IntrastatXmlFileName("123456789", 2013, 3, 1, "O", 1), "123456789_2013_3_1OR.xml");
    // Both kinds of slash become underscores while the dots stay, so the two leading dots are part
    // of a name and not a step up to another folder.
    EXPECT_EQ(IntrastatXmlFileName("../12/34\\5", 2013, 12, 7, "K", 2),
              ".._12_34_5_2013_12_7KS.xml");
}

TEST(TableXmlValues, EachFieldTypeHasItsTextAndNegativesAndNullDatesAreKept) {
    data::MemTable t;
    t.AddFieldDef("Name", data::FieldType::String, 20);
    t.AddFieldDef("Count", data::FieldType::Integer);
    t.AddFieldDef("Sum", data::FieldType::Float);
    t.AddFieldDef("Flag", data::FieldType::Boolean);
    t.AddFieldDef("Day", data::FieldType::Date);
    t.AddFieldDef("At", data::FieldType::Time);
    t.AddFieldDef("Stamp", data::FieldType::DateTime);
    t.Open();
    t.Append();
    t.FieldByName("Name").SetAsString("Кирилица & <знаци>");
    // Holds the characters that XML has to escape beside Cyrillic letters, which go out as they
    // are.
    t.FieldByName("Count").SetAsInteger(-5);
    t.FieldByName("Sum").SetAsFloat(-2.5);
    t.FieldByName("Flag").SetAsBoolean(true);
    // Dates are written month first, so 15 March 2019 reads 03/15/2019; the time keeps its leading
    // zeros.
    t.FieldByName("Day").SetAsDateTime(core::EncodeDate(2019, 3, 15));
    t.FieldByName("At").SetAsDateTime(core::EncodeTime(14, 3, 7, 0));
    t.FieldByName("Stamp").SetAsDateTime(core::EncodeDateTime(2019, 3, 15, 14, 3, 7, 0));
    t.Post();
    // A record posted without values: text becomes the word null, numbers 0, the flag False, and
    // dates and times stay empty.
    t.Append();
    t.Post();
    EXPECT_EQ(TableXmlText(t, "Probe", "Records"),
              "<Probe><Records><Name>Кирилица &amp; &lt;знаци&gt;</Name><Count>-5</Count>"
              "<Sum>-2.5</Sum><Flag>True</Flag><Day>03/15/2019</Day><At>14:03:07</At>"
              "<Stamp>03/15/2019 14:03:07</Stamp></Records><Records><Name>null</Name>"
              "<Count>0</Count><Sum>0</Sum><Flag>False</Flag><Day></Day><At></At><Stamp></Stamp>"
              "</Records></Probe>");
}

} // namespace intrastat_xml_test
} // namespace vat
