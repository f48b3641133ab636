// The realisation table built from a sales invoice and a transfer saved through the server in
// both modes: the goods lines of both, the transfer at rate 1 without VAT or payments, batches,
// the warehouses of the user and a document list that is no list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/posting/tests/AnalysisFillTest.h"
#include "analysis/trade/posting/tests/RealisationDocuments.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"
#include "warehouse/posting/TransferRowViews.h"

namespace analysis {
namespace realisation_fill_test {

namespace sir = sales::invoice_rows;
namespace wtr = warehouse::transfer_rows;

// Customer K1; article M1 counted in "бр"; warehouses 1 and 2.
class RealisationFill : public AnalysisFillTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        realisation_documents::PrepareRealisationFirm(server);
    }
    void SaveInvoice(const std::string& batch = "") {
        realisation_documents::SaveRealisationInvoice(Ws().Proxy(), batch);
    }
    void SaveTransfer() { realisation_documents::SaveRealisationTransfer(Ws().Proxy()); }

    std::unique_ptr<data::MemTable> Realisation(const std::string& doc = "789,301",
                                                bool partidi = false,
                                                const std::string& from = "01.03.2024") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        std::string leftOut;
        if (!Ws().Proxy().Popylvane_Tabl_InterktvRealiz(from, "31.03.2024", doc, "GlavaRealiz1",
                                                        "1", 0, partidi, stream, size, idx,
                                                        leftOut) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true))
            return nullptr;
        return rows;
    }

    // The sum of a column over the rows of document type `ned` (0: all), each row's amount in
    // leva when `inLeva`.
    static double Sum(data::MemTable& t, const char* field, int ned = 0, bool inLeva = false) {
        double s = 0;
        for (t.First(); !t.Eof(); t.Next())
            if (ned == 0 || t.FieldByName("NED").AsInteger() == ned)
                s += t.FieldByName(field).AsFloat() *
                     (inLeva ? t.FieldByName("Kurs").AsFloat() : 1.0);
        return s;
    }
};

TEST_P(RealisationFill, SoldAndTransferredGoodsLinesAndTheTransferWithoutVatOrPayments) {
    SaveInvoice();
    SaveTransfer();
    auto t = Realisation();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2); // the service is no realisation
    EXPECT_DOUBLE_EQ(Sum(*t, "RKol"), 7);
    for (t->First(); !t->Eof(); t->Next()) {
        EXPECT_EQ(Text(*t, "ID_Mat"), "M1");
        EXPECT_EQ(Text(*t, "ImeMat"), "Болт");
        EXPECT_EQ(Text(*t, "ID_Sklad"), "1");
        EXPECT_EQ(Text(*t, "ImeSklad"), "Склад 1");
        if (t->FieldByName("NED").AsInteger() == 789) {
            EXPECT_DOUBLE_EQ(Number(*t, "RKol"), 2);
            EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 20);
            EXPECT_DOUBLE_EQ(Number(*t, "RDDS"), 4);
            EXPECT_DOUBLE_EQ(Number(*t, "RStoinost") * Number(*t, "Kurs"), 24);
            EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 30);
            EXPECT_EQ(Text(*t, "Mqrka"), "бр.");
            EXPECT_EQ(Text(*t, "Smetka"), "2"); // the vehicle, not the customer's account
            EXPECT_EQ(Text(*t, "Ime_Smetka"), "Склад 2");
        } else {
            EXPECT_EQ(t->FieldByName("NED").AsInteger(), 301);
            EXPECT_EQ(Text(*t, "No_Dok"), "17");
            EXPECT_EQ(Text(*t, "ID_Klient"), "2");
            EXPECT_EQ(Text(*t, "Ime_Klient"), "Склад 2");
            EXPECT_DOUBLE_EQ(Number(*t, "Kurs"), 1);
            EXPECT_DOUBLE_EQ(Number(*t, "RKol"), 5);
            EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 30);
            EXPECT_DOUBLE_EQ(Number(*t, "RDDS"), 0);
            EXPECT_DOUBLE_EQ(Number(*t, "RStoinost"), 30);
            EXPECT_DOUBLE_EQ(Number(*t, "Obshto"), 30);
            EXPECT_DOUBLE_EQ(Number(*t, "RPlateno"), 0);
            EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 0);
            EXPECT_DOUBLE_EQ(Number(*t, "Kol2"), 0);
            EXPECT_EQ(Text(*t, "Mqrka"), "бр");
            EXPECT_EQ(Text(*t, "Smetka"), "1");
            EXPECT_EQ(Text(*t, "Ime_Smetka"), "Склад 1");
        }
    }
}

// The sales documents of the realisation total what the sales analysis totals for their goods.
TEST_P(RealisationFill, SalesTotalIsTheSalesAnalysisTotalOfTheGoods) {
    SaveInvoice();
    SaveTransfer();
    auto realisation = Realisation();
    auto sales = FillTable("01.03.2024", "31.03.2024", "789", 1, false);
    ASSERT_TRUE(realisation);
    ASSERT_TRUE(sales);
    double salesGoods = 0;
    for (sales->First(); !sales->Eof(); sales->Next())
        if (Text(*sales, "ID_Sklad") != "-1")
            salesGoods += Number(*sales, "RStoinost") * Number(*sales, "Kurs");
    EXPECT_DOUBLE_EQ(Sum(*realisation, "RStoinost", 789, true), salesGoods);
    EXPECT_DOUBLE_EQ(salesGoods, 24);
}

TEST_P(RealisationFill, BatchAfterTheCodeUnlessWithoutBatches) {
    testkit::SetFirmSetting(Server(), 1, 703, 789, 3014, "True");
    SaveInvoice("7");
    struct Case {
        bool partidi;
        const char* code;
    };
    for (const Case& c : {Case{false, "M1.7"}, Case{true, "M1"}}) {
        auto t = Realisation("789", c.partidi);
        ASSERT_TRUE(t);
        ASSERT_EQ(t->RecordCount(), 1);
        t->First();
        EXPECT_EQ(Text(*t, "ID_Mat"), c.code) << c.partidi;
    }
}

// Without the sales documents in the list the transfers alone are read, never every type.
TEST_P(RealisationFill, EmptyListReadsTheTransfersAlone) {
    SaveInvoice();
    SaveTransfer();
    auto t = Realisation(",301");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 1);
    t->First();
    EXPECT_EQ(t->FieldByName("NED").AsInteger(), 301);
}

TEST_P(RealisationFill, UserHeldToAWarehouseSeesOnlyItsLines) {
    SaveInvoice();
    SaveTransfer();
    Server().FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '2')");
    auto t = Realisation();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 0);
}

TEST_P(RealisationFill, RefusedRequestsBuildNothing) {
    struct Case {
        const char* doc;
        const char* from;
        const char* message;
    };
    for (const Case& c :
         {Case{"789,abc,301", "01.03.2024", "Невалидна настройка на документите за продажба"},
          Case{"789) OR (1=1", "01.03.2024", "Невалидна настройка на документите за продажба"},
          Case{"789,301", "01.04.2024", "Невалиден период!"},
          Case{"789,301", "32.03.2024", "Невалиден период!"}}) {
        std::string error;
        std::unique_ptr<data::MemTable> t;
        try {
            t = Realisation(c.doc, false, c.from);
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_FALSE(t) << c.doc << " " << c.from;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

PELVA_BOTH_MODES(RealisationFill);

} // namespace realisation_fill_test
} // namespace analysis
