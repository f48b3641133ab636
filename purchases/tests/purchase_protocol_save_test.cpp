// The save of the purchase protocol on both roads: the VAT ledger rows of the screen document,
// the protocol's number drawn or tested, the postings of goods received and returned with what
// the protocol goods chooser then offers, and a reversal that frees the number.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "purchases/PurchaseFeatures.h"
#include "purchases/PurchaseProtocolExtraction.h"
#include "purchases/TFmPrtDost.h"
#include "purchases/TFmPrtDostVal.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReopenRequests.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace purchases {
namespace purchase_protocol_save_test {

// Supplier 20 in Bulgaria and 40 in Germany; article 100; protocol goods on 409, the suppliers
// on 401 (parameter rows 20 and 3000).
class PurchaseProtocolSave : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({});
        s.RateMask = "0.00000";
        s.WorkYear = 2012;
        s.WorkPeriodStart = core::EncodeDate(2006, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2030, 12, 31);
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');"
             "INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES"
             " ('DE', 'Германия', 1), ('BG', 'България', 1);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Strana, BlockFl, ExpToEFakt, FDeloN)"
             " VALUES ('20', 'Доставчик ООД', 'BG', 0, 0, ''), ('40', 'Мюлер ГмбХ', 'DE', 0, 0,"
             " '');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('100', 'Болт',"
             " 'бр');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (20, '409'), (3000, '401');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
             " ('304', 'Стоки', 2), ('409', 'Протоколи', 5), ('401', 'Доставчици', 2),"
             " ('4531', 'ДДС покупки', 0), ('4532', 'ДДС продажби', 0)");
        RegisterPurchaseFeatures();
    }
    void TearDown() override {
        common::SetRegSettingsStore(nullptr);
        FirmModes::TearDown();
    }
    ui::Owned<TFmPrtDost> Open(int kind = kReceivedProtocolNed) {
        auto f = ui::MakeForm<TFmPrtDost>();
        f->DOCKIND = kind;
        f->SetTag(kind);
        f->Show();
        // As on a click of "Запис": the header's exit steps have run.
        f->SetActiveControl(&f->OkBtn);
        return f;
    }
    // The header as its steps leave it, set without them.
    static void Header(TFmPrtDost& f, const std::string& supplier, const std::string& deal,
                       const std::string& number, bool vop = false) {
        f.edID.SetText(supplier);
        f.edNm.SetText(supplier == "40" ? "Мюлер ГмбХ" : "Доставчик ООД");
        f.SchDate.SetText("15.03.2012");
        f.MaskEditd.SetText("14.03.2012");
        f.SrokPL.SetText("15.03.2012");
        f.Sdel.SetText(deal);
        f.ENDoc.SetText(number);
        f.edValuta.SetText("1");
        f.edvalK.SetText("1");
        f.NachPl.SetText("1");
        f.VOPFL = vop;
        f.Period = 3;
    }
    // A received line of article 100 in warehouse 1.
    static void Goods(TFmPrtDost& f, double qty, double price, double vat = 0,
                      const std::string& text = "Болт") {
        auto& l = *f.Lines();
        l.Append();
        l.FieldByName("Sign").SetAsString("97132");
        l.FieldByName("Skld").SetAsString("1");
        l.FieldByName("Mat_Usl").SetAsString("100");
        l.FieldByName("Text").SetAsString(text);
        l.FieldByName("Kol1").SetAsFloat(qty);
        l.FieldByName("EdCena").SetAsFloat(price);
        l.FieldByName("Suma").SetAsFloat(qty * price);
        l.FieldByName("CenaSch").SetAsFloat(qty * price);
        l.FieldByName("DDS").SetAsFloat(vat);
        l.FieldByName("SumaDDS").SetAsFloat(qty * price + vat);
        l.FieldByName("Smetka").SetAsString("304");
        l.FieldByName("An1").SetAsString("1");
        l.FieldByName("An2").SetAsString("100");
        l.Post();
    }
    struct Row {
        std::int64_t No, TipRec;
        std::vector<std::string> Items;
    };
    static std::vector<Row> Records(TFmPrtDost& f) {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
        f.writeSMPrtDost(*records);
        std::vector<Row> rows;
        for (records->First(); !records->Eof(); records->Next())
            rows.push_back({records->FieldByName("No").AsLargeInt(),
                            records->FieldByName("TipRec").AsLargeInt(),
                            data::SudValues(records->FieldByName("SUD").AsString())});
        return rows;
    }
    std::string Said() const {
        std::string all;
        for (const auto& m : driver_.Messages())
            all += m.Text + "\n";
        for (const auto& f : driver_.ShownForms())
            all += "[" + f + "]\n";
        return all;
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    // Saves through "Запис" with the after-save questions answered; true when the window closed.
    bool Save(TFmPrtDost& f) {
        testkit::AnswerAfterSave(driver_);
        f.OkBtnClick();
        return !f.Visible();
    }
    std::vector<std::string> Postings(int ned) {
        return testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), ned), true);
    }
    // The open quantity of article 100 of the supplier's protocol in the goods chooser.
    double Open(const std::string& supplier, const std::string& protocol) {
        data::MemTable goods, protocols;
        if (!LoadSupplierProtocolGoods(supplier, "31.03.2012", goods, protocols))
            return 0;
        for (goods.First(); !goods.Eof(); goods.Next())
            if (goods.FieldByName("NProt").AsString() == protocol)
                return goods.FieldByName("Saldo").AsFloat();
        return 0;
    }
};

TEST_P(PurchaseProtocolSave, VatLedgerRowsFollowTheDealAndVopMode) {
    testkit::SetFirmSetting(Server(), 4, 802, 880, 508, "1");
    const struct {
        const char* Supplier;
        const char* Deal;
        bool Vop;
        std::vector<std::int64_t> Kinds;
        const char* PurchaseGroup;
    } cases[] = {{"40", "15", true, {97131, 97132, 3, 3}, "1#"},
                 {"20", "21", false, {97131, 97132, 3}, "121#"},
                 {"20", "16", false, {97131, 97132}, ""}};
    for (const auto& c : cases) {
        auto f = Open();
        Header(*f, c.Supplier, c.Deal, "77", c.Vop);
        Goods(*f, 10, 18, 36, "Винт");
        const auto rows = Records(*f);
        std::vector<std::int64_t> kinds;
        for (const auto& r : rows)
            kinds.push_back(r.TipRec);
        EXPECT_EQ(kinds, c.Kinds) << c.Deal;
        if (kinds.size() < 3)
            continue;
        const auto& purchase = rows[2].Items;
        EXPECT_EQ(rows[2].No, 3);
        ASSERT_EQ(purchase.size(), 32u) << c.Deal;
        EXPECT_EQ(purchase.back().rfind(c.PurchaseGroup, 0), 0u) << purchase.back();
        EXPECT_EQ(purchase[2], std::string(c.Vop ? "ВОП:" : "") + "Винт");
        EXPECT_EQ(purchase[14], "36");
        EXPECT_EQ(purchase[16], "4532");
        EXPECT_EQ(purchase[26], "401/" + std::string(c.Supplier) + "/77");
        if (kinds.size() < 4)
            continue;
        const auto& self = rows[3].Items;
        EXPECT_EQ(rows[3].No, 4);
        ASSERT_EQ(self.size(), 33u);
        EXPECT_EQ(self[3] + "|" + self[4] + "|" + self[5], "09|77|15.03.2012");
        EXPECT_EQ(self[7], "2");
        EXPECT_EQ(self[26], "4531");
        EXPECT_EQ(self[27], "36.00");
        EXPECT_EQ(self.back(), "0#180.00#36.00");
    }
}

TEST_P(PurchaseProtocolSave, TheVopProtocolPostsTheBuyersVat) {
    testkit::SetFirmSetting(Server(), 4, 802, 880, 508, "1");
    auto f = Open();
    Header(*f, "40", "15", "V1", true);
    Goods(*f, 10, 18, 36);
    ASSERT_TRUE(Save(*f)) << Said();
    const auto lines = Postings(kReceivedProtocolNed);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Dt 4531 Kt 4532 36.00"), lines.end())
        << ::testing::PrintToString(lines);
    EXPECT_EQ(lines.size(), 2u);

    // Deal 21 draws its number from its own counter and posts the buyer's VAT the same way.
    auto g = Open();
    Header(*g, "20", "21", "");
    Goods(*g, 10, 18, 36);
    ASSERT_TRUE(Save(*g)) << Said();
    EXPECT_EQ(Value("SELECT NDoc || '|' || Sm FROM DBSys.PrtDost WHERE NDost = '20'").AsString(),
              "1|CHL163A");
    const auto second = Postings(kReceivedProtocolNed);
    EXPECT_NE(std::find(second.begin(), second.end(), "Dt 4531 Kt 4532 36.00"), second.end())
        << ::testing::PrintToString(second);
}

class ProtocolNumbering : public PurchaseProtocolSave {
protected:
    void SetUp() override {
        PurchaseProtocolSave::SetUp();
        store_ = std::make_unique<core::SettingsStore>(
            (std::filesystem::temp_directory_path() /
             ("pelva-protocol-" + std::to_string(::getpid()) + ".ini"))
                .string());
        common::SetRegSettingsStore(store_.get());
    }
    std::unique_ptr<core::SettingsStore> store_;
};

TEST_P(ProtocolNumbering, AWeighbridgeProtocolPassesOverTakenNumbers) {
    testkit::SetFirmSetting(Server(), 1, 707, 7077, 15, "1");
    common::WriteRegSetting("KantarNom", "2");
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('KANTAR_NOM2', 0, '',"
         " 4);"
         "INSERT INTO DBSys.PrtDost (NDost, NDoc) VALUES ('30', '5'), ('31', '6')");
    auto f = Open();
    Header(*f, "20", "11", "");
    f->LaborantEd.SetText("1");
    f->BSkl.SetText("1");
    Goods(*f, 1, 1);
    ASSERT_TRUE(f->NumberProtocol());
    EXPECT_EQ(f->ENDoc.Text(), "7");
}

TEST_P(ProtocolNumbering, NumbersOfTheDealsCounterOrTestedInItsScope) {
    auto f = Open();
    Header(*f, "40", "15", "", true);
    ASSERT_TRUE(f->NumberProtocol());
    EXPECT_EQ(f->ENDoc.Text(), "1");
    EXPECT_EQ(Value("SELECT LastNum FROM DBSys.DocCounters WHERE Name = 'NumVOP_Prot'").AsInteger(),
              1);

    f.reset();
    // A typed number: another supplier's protocol under VOP holds 12.
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc, Sm) VALUES ('41', '12', '@VOP')");
    auto g = Open();
    Header(*g, "40", "15", "12", true);
    Goods(*g, 1, 1);
    g->OkBtnClick();
    EXPECT_TRUE(Shown("Съществува документ с номер : 12")) << Said() << g->ENDoc.Text();
    EXPECT_EQ(g->ActiveControl(), &g->ENDoc);
    EXPECT_TRUE(g->Visible());
    EXPECT_TRUE(g->OkBtn.Enabled());
    // Under deal 14 the scope is the supplier: 12 is free for supplier 40.
    Header(*g, "40", "14", "12");
    EXPECT_TRUE(g->NumberProtocol());
    // Deal 16 tests no number.
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc, Sm) VALUES ('40', '13', '')");
    Header(*g, "20", "16", "13");
    EXPECT_TRUE(g->NumberProtocol());
}

TEST_P(ProtocolNumbering, RefusalsKeepTheWindow) {
    auto f = Open();
    driver_.Click(f->OkBtn);
    EXPECT_TRUE(Shown("Няма въведени редове!"));
    Header(*f, "20", "14", "");
    Goods(*f, 1, 1);
    driver_.Click(f->OkBtn);
    EXPECT_TRUE(Shown("Моля, попълнете полето за да продължите!"));
    EXPECT_EQ(f->ActiveControl(), &f->ENDoc);
    // A number due for a deal without a counter: VOP mode on deal 12.
    Header(*f, "40", "12", "", true);
    driver_.Click(f->OkBtn);
    EXPECT_TRUE(Shown("Няма брояч за номер на протокол с вид сделка 12!"));
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Lines()->RecordCount(), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.PrtDost").AsInteger(), 0);
    // The server refuses a number the supplier has used: "Запис" is enabled again.
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc) VALUES ('20', 'D1')");
    Header(*f, "20", "16", "D1");
    std::string refusal;
    testkit::AnswerRefusal(driver_, refusal);
    f->OkBtnClick();
    EXPECT_NE(refusal.find("Съществуващ номер протокол за избрания доставчик!"), std::string::npos)
        << refusal;
    EXPECT_TRUE(f->OkBtn.Enabled());
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Lines()->RecordCount(), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.PrtDost").AsInteger(), 1);
}

TEST_P(PurchaseProtocolSave, ReceivedAndReturnedGoodsMoveTheProtocolAccount) {
    auto main = ui::MakeForm<testkit::ReopenRecordingMainForm>();
    ui::App().SetMainForm(main.get());
    auto f = Open();
    Header(*f, "20", "14", "P7");
    Goods(*f, 10, 2.5);
    ASSERT_TRUE(Save(*f)) << Said();
    driver_.ProcessMessages();
    EXPECT_EQ(main->Reopened, (std::vector<std::pair<int, int>>{{973, 9713}}));
    EXPECT_EQ(Postings(kReceivedProtocolNed),
              (std::vector<std::string>{"Dt 304/1/100 Kt 409/20/100/P7/1/2.5 25.00 x10"}));
    EXPECT_EQ(Value("SELECT VidDoc || '|' || Vop || '|' || Sm FROM DBSys.PrtDost WHERE NDost ="
                    " '20' AND NDoc = 'P7'")
                  .AsString(),
              "14|False|20");
    EXPECT_DOUBLE_EQ(Open("20", "P7"), 10);

    auto r = Open(kReturnedProtocolNed);
    Header(*r, "20", "14", "R1");
    r->BSkl.SetText("1");
    auto& l = *r->Lines();
    l.Append();
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"Sign", "97142"},
                                                          {"Skld", "1"},
                                                          {"Mat_Usl", "100"},
                                                          {"Smetka", "409"},
                                                          {"An1", "20"},
                                                          {"An2", "100"},
                                                          {"An3", "P7"},
                                                          {"An4", "1"},
                                                          {"An5", "2.5"},
                                                          {"Smetka_Pr", "304"}})
        l.FieldByName(name).SetAsString(value);
    l.FieldByName("Kol1").SetAsFloat(4);
    l.FieldByName("Suma").SetAsFloat(10);
    l.FieldByName("CenaSch").SetAsFloat(10);
    l.Post();
    ASSERT_TRUE(Save(*r)) << Said();
    EXPECT_EQ(Postings(kReturnedProtocolNed),
              (std::vector<std::string>{"Dt 409/20/100/P7/1/2.5 Kt 304/1/100 10.00 x4"}));
    EXPECT_DOUBLE_EQ(Open("20", "P7"), 6);

    // Reversing the received protocol frees its number.
    const auto sar = Value("SELECT SAR1 || '/' || SAR2 FROM DBSys.PrtDost WHERE NDoc = 'P7'");
    const auto parts = core::Split(sar.AsString(), '/');
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("15.03.2012", kReceivedProtocolNed, std::stoll(parts.at(0)),
                                        std::stoll(parts.at(1)), s1, s2));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.PrtDost WHERE NDoc = 'P7'").AsInteger(), 0);
    ui::App().SetMainForm(nullptr);
}

TEST_P(PurchaseProtocolSave, AStoredProtocolComesBackIntoItsWindow) {
    auto f = Open();
    Header(*f, "20", "14", "P9");
    f->BSkl.SetText("7");
    Goods(*f, 10, 2.5, 5);
    auto& l = *f->Lines();
    l.Append();
    l.FieldByName("Sign").SetAsString("24");
    l.FieldByName("Text").SetAsString("Доставени с камион");
    l.Post();
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    f->writeSMPrtDost(*records);

    auto g = Open(kReceivedProtocolNed);
    documents::ExtractedDocument doc;
    doc.NED = kReceivedProtocolNed;
    doc.Records = records.get();
    ASSERT_TRUE(FillPurchaseProtocolFromRecords(*g, doc));
    EXPECT_EQ(g->ENDoc.Text(), "P9");
    EXPECT_EQ(g->edID.Text(), "20");
    EXPECT_EQ(g->Sdel.Text(), "14");
    EXPECT_EQ(g->BSkl.Text(), "7");
    auto& back = *g->Lines();
    ASSERT_EQ(back.RecordCount(), 2);
    std::string goods, text;
    for (back.First(); !back.Eof(); back.Next())
        if (back.FieldByName("Sign").AsString() == "97132")
            goods = back.FieldByName("Mat_Usl").AsString() + " " +
                    core::FloatToStr(back.FieldByName("Kol1").AsFloat()) + " " +
                    core::FloatToStr(back.FieldByName("SumaDDS").AsFloat()) + " " +
                    back.FieldByName("Text").AsString();
        else
            text = back.FieldByName("Text").AsString();
    EXPECT_EQ(goods, "100 10 30 Болт");
    EXPECT_EQ(text, "Доставени с камион");
    EXPECT_EQ(g->ObSuma.Text(), "25.00");
    EXPECT_EQ(g->Edit3.Text(), "30.00");
}

PELVA_BOTH_MODES(PurchaseProtocolSave);
PELVA_BOTH_MODES(ProtocolNumbering);

} // namespace purchase_protocol_save_test
} // namespace purchases
