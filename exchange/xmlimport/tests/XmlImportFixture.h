// The fixture of the XML import's document tests: a firm of 2024 with a warehouse, articles
// and units, the separator ";", the runs of both files' windows with their logs, and the stored
// documents, rows and stock read back.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "exchange/CatalogueExport.h"
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"
#include "exchange/xmlimport/TXmlDocImportB_Frm.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"

namespace exchange {
namespace xml_import_fixture {

// A tabular kind element: its "doc_fields" and documents of a header row and records.
struct Doc {
    // Head and each row are already joined with ";" by the test and go into the XML unescaped, so
    // they must not hold a bare "<" or "&".
    std::string Head;
    std::vector<std::string> Rows;
};
// Documents are numbered from 1 in their element names: two documents become docnumber1 and
// docnumber2. An empty list still gives the element with its field list.
inline std::string Kind(const std::string& element, const std::string& fields,
                        const std::vector<Doc>& docs) {
    std::string out = "<" + element + "><doc_fields>" + fields + "</doc_fields>";
    int n = 0;
    for (const Doc& d : docs) {
        const std::string name = "docnumber" + std::to_string(++n);
        out += "<" + name + "><dochead><row>" + d.Head + "</row></dochead><docbody><records>";
        for (const std::string& r : d.Rows)
            out += "<row>" + r + "</row>";
        out += "</records></docbody></" + name + ">";
    }
    return out + "</" + element + ">";
}
// The header row of each document must give its values in the order of the fields named here.
inline std::string Recipes(const std::vector<Doc>& docs) {
    return Kind("doctype_recipe", "IZDELIE;NOMER;IME;KOL;STORNOFLAG;CREATED_BY;DOC_ID", docs);
}
inline std::string Inventories(const std::vector<Doc>& docs) {
    return Kind("doctype_inventory", "DATA;NOMER;SKLAD;VID;STORNOFLAG;CREATED_BY;DOC_ID", docs);
}
// Takes the finished kind elements; several kinds are passed by joining their strings.
inline std::string File(const std::string& documents) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva><Header/>"
           "<masterdatatables/><documents>" +
           documents + "</documents></index-6_export_to_Pelva>";
}

// A test usually receives stock, builds a file from the helpers above, runs one of the windows and
// then compares the log, the message boxes and the stored rows.
class XmlImportFixture : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .Quantity = "0.000"});
        // Only S1 and S2 have an account in Smetka304; for P1, P2, M1 and M2 it is blank. M2 alone
        // is measured in unit 2, so a test can tell the units apart.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304) VALUES "
             "('P1', 'Изделие', '1', ''), ('P2', 'Изделие 2', '1', ''), ('M1', 'Материал 1', '1', "
             "''), "
             "('M2', 'Материал 2', '2', ''), ('S1', 'Стока 1', '1', '304'), "
             "('S2', 'Стока 2', '1', '304');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.'), ('2', 'килограм', 'кг');");
        // Must match the separator used in the field lists and rows above, or the documents would
        // not split into their columns.
        testkit::SetFirmSetting(Server(), 262, 0, 1, 8, ";");
        // Book prices by warehouse and article.
        common::CurrentSession().Nastr_1_703_788_788 = 5;
        testkit::SetFirmSetting(Server(), 4, 702, 800, 4, "609");
        CatalogueExportHooks hooks;
        // The hook captures this fixture and notes each timer switch in timer_, so it must be
        // removed before the fixture is destroyed.
        hooks.SessionTimer = [this](bool run) { timer_.push_back(run); };
        SetCatalogueExportHooks(hooks);
    }
    void TearDown() override {
        SetCatalogueExportHooks({});
        FirmModes::TearDown();
    }
    // Books the goods on 304 against 401 on 01.04.2024, before the date StockOf reads. A sum of 50
    // for 20 pieces gives a book price of 2.5. The assertion ends only this helper, so the test
    // itself runs on after a failure.
    void Receive(const std::string& mat, double sum, double qty,
                 const std::string& warehouse = "1") {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", warehouse, mat},
                                               {"401", "", ""}, sum, qty, "01.04.2024", &why))
            << why;
    }
    // One run of the first file's window (quiet mode as asked), then its log.
    // oks: the message boxes the run shows, each answered OK; more: the run's other answers.
    std::string RunA(const std::string& text, bool quiet = false, int oks = 0,
                     const std::function<void()>& more = {}) {
        Write(text);
        // The answers are registered before the window is shown and in the order of the boxes:
        // first the quiet mode question, then the OKs, then the test's own.
        driver_.OnModal("MessageForm", driver_.PressButton(quiet ? "Yes" : "No"));
        AnswerOk(oks);
        if (more)
            more();
        auto& f = ui::CreateForm<TXmlDocImportA_Frm>(ui::App());
        // This window is given the folder, the second file's window the full path of the file.
        f.XmlPath = dir_.Path();
        f.Show();
        return TakeLog();
    }
    std::string RunB(const std::string& text, bool quiet = false) {
        const std::string path = Write(text);
        driver_.OnModal("MessageForm", driver_.PressButton(quiet ? "Yes" : "No"));
        auto& f = ui::CreateForm<TXmlDocImportB_Frm>(ui::App());
        f.InitImport(path);
        return TakeLog();
    }
    void AnswerOk(int times) {
        for (int i = 0; i < times; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    std::string Write(const std::string& text) {
        // The name is fixed, so each run overwrites the previous file. The temporary stream closes
        // at the end of its statement, and the text is on disk before a window reads it.
        const std::string path = dir_.File("Info6_Pelva.xml");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The run's log, removed so that the next run writes its own.
    std::string TakeLog() {
        // Takes the first file whose name begins with the log's prefix, so a log left behind by an
        // earlier run could be returned instead.
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
            if (e.path().filename().string().rfind("ImportLog_", 0) == 0) {
                std::stringstream s;
                {
                    // The inner block closes the stream before the file is removed, since Windows
                    // does not delete a file that is open this way.
                    std::ifstream in(e.path(), std::ios::binary);
                    s << in.rdbuf();
                }
                std::filesystem::remove(e.path());
                return s.str();
            }
        // A marker of its own, so that a missing log differs from an empty one.
        return "<no log>";
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const auto& m : driver_.Messages())
            out.push_back(m.Text);
        return out;
    }
    // The extra text is added straight after the WHERE condition, so it has to begin with a space
    // and AND.
    int Stored(int ned, const std::string& more = "") {
        return static_cast<int>(Number(
            "SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = " + std::to_string(ned) + more));
    }
    // The stored rows of the last document of the type: kind, then the values.
    std::vector<std::string> Rows(int ned) {
        std::vector<std::string> out;
        // The last document is the one with the highest SAR2 of the type. Its rows come in SARN
        // order as "kind:values", so a test can compare them by position.
        auto st = Server().BorrowFirm()->Db().Prepare(
            "SELECT BelR || ':' || SUD FROM DbSysD.SYS_VR_D WHERE NED = ?1 AND SAR2 = (SELECT "
            "max(SAR2) FROM DbSysD.SYS_VD_D WHERE NED = ?1) ORDER BY SARN");
        st.Bind(1, data::Value(ned));
        while (st.Step())
            out.push_back(st.ColumnText(0));
        return out;
    }
    // Quantity and value of an article of 304 in the warehouse on 30.04.2024.
    std::string StockOf(const std::string& mat, const std::string& warehouse = "1") {
        // After receiving 50 for 20 pieces of S1 the answer is "20.000 / 50.00"; "none" means the
        // query returned no rows result.
        ledger::StockAtDateQuery q;
        q.Subject = "S";
        q.Warehouse = warehouse;
        q.Article = mat;
        q.Date = core::EncodeDate(2024, 4, 30);
        data::MemTable rows;
        if (ledger::ReadStockAtDate(q, rows) != ledger::StockAtDateLoad::Rows)
            return "none";
        return core::FormatFloat("0.000", rows.FieldByName("NalKol").AsFloat()) + " / " +
               core::FormatFloat("0.00", rows.FieldByName("NalSum").AsFloat());
    }
    reporttest::TempDir dir_;
    std::vector<bool> timer_;
};

} // namespace xml_import_fixture
} // namespace exchange
