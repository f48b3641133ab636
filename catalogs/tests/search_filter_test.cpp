// The search-filter window on both roads: materials by code, name and group, the stock of a
// warehouse and by warehouses, the kinds whose lists other subsystems give, and outputs that
// change only on OK.
#include <gtest/gtest.h>

#include "catalogs/TFormForHelp.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/DateTime.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace search_filter_test {

constexpr int kNed = 9918;

ledger::BuiltDocument Build(data::Session&, const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = "F";
    for (const auto& row : rows) {
        ledger::PostingLine p;
        p.SarN = row.No;
        p.Dt.Sm = "304";
        p.Dt.An[0] = row.Values.at(0);
        p.Dt.An[1] = row.Values.at(1);
        p.Kt.Sm = "401";
        p.SumDt = p.SumKt = std::stod(row.Values.at(2));
        p.KolDt = p.KolKt = std::stod(row.Values.at(3));
        doc.Postings.push_back(std::move(p));
    }
    return doc;
}

class SearchFilter : public testkit::FirmModes {
protected:
    void SetUp() override {
        ledger::RegisterDocumentType({kNed, 0, 0, 0, &Build, {}, {}});
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('100', 'Болт М8', '1'),"
             " ('101', 'Гайка М8', '2'), ('200', 'Шайба', '1');"
             "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Цех');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
             "'S', 1, 2);");
    }
    void TearDown() override {
        SetSearchFilterList(3, nullptr);
        FirmModes::TearDown();
    }
    // Receipts {warehouse, code, sum, qty} in May 2024.
    void Receive(const std::vector<std::vector<std::string>>& rows) {
        auto firm = Server().OpenFirm();
        ledger::SaveRequest r;
        r.Ned = kNed;
        r.User = 1;
        r.DataSch = core::EncodeDate(2024, 5, 2);
        std::int64_t no = 0;
        for (const auto& v : rows)
            r.Rows.push_back({++no, 2, v});
        ledger::DocumentStore(*firm).Save(r);
    }
    static std::vector<std::string> Ids(TFormForHelp& f, const char* field = "ID") {
        std::vector<std::string> ids;
        for (f.CDS.First(); !f.CDS.Eof(); f.CDS.Next())
            ids.push_back(f.CDS.FieldByName(field).AsString());
        f.CDS.First();
        return ids;
    }
};

TEST_P(SearchFilter, MaterialsFromTheStartCodeAndOnlyOKChanges) {
    std::string text = "стар", id = "старо";
    driver_.OnModal("FormForHelp", [&](ui::Form& form) {
        auto& f = dynamic_cast<TFormForHelp&>(form);
        EXPECT_EQ(f.Caption(), "Филтър за търсене");
        EXPECT_EQ(Ids(f), (std::vector<std::string>{"100", "101"}));
        f.CDS.Locate("ID", {data::Value("100")});
        driver_.Click(f.OKBtn);
    });
    ShowSearchFilter("10", text, id);
    EXPECT_EQ(id, "100");
    EXPECT_EQ(text, "Болт М8");

    driver_.OnModal("FormForHelp", [&](ui::Form& form) {
        auto& f = dynamic_cast<TFormForHelp&>(form);
        driver_.SetText(f.edID, "");
        driver_.SetText(f.edStokaGr, "1");
        driver_.Click(f.SearchBtn);
        EXPECT_EQ(Ids(f), (std::vector<std::string>{"100", "200"}));
        driver_.SetText(f.edStokaGr, "");
        driver_.SetText(f.edIME, "Гайка");
        driver_.Click(f.SearchBtn);
        EXPECT_EQ(Ids(f), (std::vector<std::string>{"101"}));
        driver_.Click(f.CancelBtn);
    });
    ShowSearchFilter("", text, id);
    EXPECT_EQ(id, "100");
    EXPECT_EQ(text, "Болт М8");
}

TEST_P(SearchFilter, AnUnknownCodeChoosesNothing) {
    std::string text = "t", id = "i";
    driver_.OnModal("FormForHelp", [&](ui::Form& form) {
        auto& f = dynamic_cast<TFormForHelp&>(form);
        EXPECT_EQ(f.CDS.RecordCount(), 0);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.OKBtn);
        EXPECT_EQ(driver_.LastMessage(), "Няма избран ред!");
        driver_.Click(f.CancelBtn);
    });
    ShowSearchFilter("'); DROP TABLE Mat; --", text, id);
    EXPECT_EQ(id, "i");
    EXPECT_EQ(text, "t");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 3);
}

TEST_P(SearchFilter, TheStockOfAWarehouseAndByWarehouses) {
    Receive({{"1", "100", "20", "10"}, {"2", "100", "3", "1"}, {"2", "200", "4", "2"}});
    std::string id = "old", account, text;
    driver_.OnModal("FormForHelp", [&](ui::Form& form) {
        auto& f = dynamic_cast<TFormForHelp&>(form);
        EXPECT_EQ(f.VidHelp, 2);
        EXPECT_EQ(Ids(f), (std::vector<std::string>{"100"}));
        driver_.Click(f.OKBtn);
    });
    ShowStockSearchFilter("S", 2024, 5, id, "Text_Text", "ID", "Mat", "DBKart", false, account,
                          text, "", "1");
    EXPECT_EQ(id, "100");
    EXPECT_EQ(text, "Болт М8");
    EXPECT_EQ(account, "304");

    driver_.OnModal("FormForHelp", [&](ui::Form& form) {
        auto& f = dynamic_cast<TFormForHelp&>(form);
        EXPECT_EQ(f.VidHelp, 6);
        EXPECT_EQ(Ids(f, "Sklad"), (std::vector<std::string>{"1", "2", "2"}));
        EXPECT_EQ(Ids(f), (std::vector<std::string>{"100", "100", "200"}));
        driver_.Click(f.CancelBtn);
    });
    ShowStockSearchFilter("S", 2024, 5, id, "Text_Text", "ID", "Mat", "DBKart", true, account, text,
                          "", "");
    EXPECT_EQ(id, ""); // cleared before the window opens
}

TEST_P(SearchFilter, KindsWhoseListsOthersGive) {
    std::string id = "x";
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // the search as it opens
    driver_.OnModal("FormForHelp", [&](ui::Form& form) {
        auto& f = dynamic_cast<TFormForHelp&>(form);
        EXPECT_EQ(f.CDS.RecordCount(), 0);
        driver_.Click(f.CancelBtn);
    });
    ShowSearchFilterStockPeriod("7", id);
    EXPECT_EQ(driver_.LastMessage(), "Търсенето от този вид не е налично");
    EXPECT_EQ(id, "x");

    SetSearchFilterList(3, [](TFormForHelp& f) {
        f.CDS.AppendRecord({data::Value(f.edID.Text() + "01"), data::Value("Ред")});
    });
    driver_.OnModal("FormForHelp", [&](ui::Form& form) {
        driver_.Click(dynamic_cast<TFormForHelp&>(form).OKBtn);
    });
    ShowSearchFilterStockPeriod("7", id);
    EXPECT_EQ(id, "701");
}

PELVA_BOTH_MODES(SearchFilter);

} // namespace search_filter_test
} // namespace catalogs
