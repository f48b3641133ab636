// The print router of posted documents, driven with recording print procedures: which procedure
// each type reaches and with what, the lookups of the transfer and the purchase, the warranty
// offer, unregistered types and the after-save step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/SettingsStore.h"
#include "printing/DocumentPrints.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/PrintingFeatures.h"
#include "testing/RoadFixtures.h"

namespace printing {
namespace posted_router_test {

using Calls = std::vector<std::string>;

const core::DateTime kDate = core::EncodeDate(2019, 3, 15);
constexpr const char* kWarranty = "Желаете ли разпечатване на Гаранцинна карта?";

std::string Arh(std::int64_t s1, std::int64_t s2) {
    return std::to_string(s1) + "-" + std::to_string(s2);
}

class Router : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "posted-router"; }
    void SetUp() override {
        LocalFixture::SetUp();
        common::CurrentSession().CurrentUserNo = 1;
        savedHooks_ = GetDocumentPrintHooks();
        savedPrints_ = GetPostedDocumentPrints();
        DocumentPrintHooks h;
        h.PrintSalesDocument = [this](std::int64_t s1, std::int64_t s2, int mode,
                                      core::DateTime date, int history, int rowOrder, int,
                                      int printKind, bool type10, const std::string& lang,
                                      int output) {
            EXPECT_EQ(date, kDate);
            EXPECT_EQ(history, 1);
            EXPECT_EQ(rowOrder + printKind + output, 0);
            EXPECT_FALSE(type10);
            EXPECT_EQ(lang, "");
            calls.push_back("sales " + Arh(s1, s2) + " prn" + std::to_string(mode));
            return true;
        };
        h.PrintSalesInvoiceFromEd = [this](std::int64_t s1, std::int64_t s2, bool original,
                                           core::DateTime, int flag) {
            calls.push_back("invoice " + Arh(s1, s2) + (original ? " original" : " copy") +
                            (flag ? " interactive" : ""));
            return true;
        };
        h.PrintReturnedGoodsProtocol = [this](int y, int m, std::int64_t s1, std::int64_t s2, int,
                                              int ned) {
            calls.push_back("returned " + std::to_string(y) + "/" + std::to_string(m) + " " +
                            Arh(s1, s2) + " " + std::to_string(ned));
        };
        SetDocumentPrintHooks(h);
        PostedDocumentPrints p;
        p.PrintWeighbridgeNote = [this](int ned, core::DateTime, std::int64_t s1, std::int64_t s2) {
            calls.push_back("weighbridge " + std::to_string(ned) + " " + Arh(s1, s2));
        };
        p.PrintWarehouseTransfer = [this](std::int32_t s1, std::int32_t s2, bool ned305,
                                          core::DateTime, const std::string& number) {
            calls.push_back("transfer " + Arh(s1, s2) + (ned305 ? " 305" : "") + " '" + number +
                            "'");
        };
        p.PrintProductionMaterialRequest = [this](int, int, int ned, std::int32_t s1,
                                                  std::int32_t s2) {
            calls.push_back("material request " + std::to_string(ned) + " " + Arh(s1, s2));
        };
        p.PrintWarehousingWithProductionReport = [this](int, int, int ned, std::int32_t s1,
                                                        std::int32_t s2) {
            calls.push_back("warehousing " + std::to_string(ned) + " " + Arh(s1, s2));
        };
        p.PrintPurchaseGoodsReceipt = [this](int ned, std::int32_t s1, std::int32_t s2,
                                             core::DateTime) {
            calls.push_back("purchase receipt " + std::to_string(ned) + " " + Arh(s1, s2));
        };
        p.PrintLoadingOrder = [this](int ned, const std::string& number) {
            calls.push_back("loading " + std::to_string(ned) + " " + number);
        };
        p.PrintVopProtocol = [this](std::int32_t s1, std::int32_t s2, core::DateTime) {
            calls.push_back("vop " + Arh(s1, s2));
        };
        p.PrintPurchaseWarehouseReceipt = [this](std::int32_t s1, std::int32_t s2, core::DateTime) {
            calls.push_back("purchase warehouse receipt " + Arh(s1, s2));
        };
        p.PrintMaterialLabels = [this](core::DateTime, std::int64_t s1, std::int64_t s2) {
            calls.push_back("labels " + Arh(s1, s2));
        };
        p.PrintWarrantyCard = [this](int y, int m, int ned, std::int32_t s1, std::int32_t s2) {
            calls.push_back("warranty card " + std::to_string(y) + "/" + std::to_string(m) + " " +
                            std::to_string(ned) + " " + Arh(s1, s2));
        };
        SetPostedDocumentPrints(p);
    }
    void TearDown() override {
        SetDocumentPrintHooks(savedHooks_);
        SetPostedDocumentPrints(savedPrints_);
        documents::Services().PrintPostedDocument = nullptr;
        LocalFixture::TearDown();
    }
    Calls Texts() const {
        Calls texts;
        for (const auto& m : driver_.Messages())
            texts.push_back(m.Text);
        return texts;
    }

    Calls calls;

private:
    DocumentPrintHooks savedHooks_;
    PostedDocumentPrints savedPrints_;
};

TEST_F(Router, EachTypeReachesItsProcedure) {
    struct Case {
        int ned;
        std::uint8_t mode;
        std::string number;
        Calls expected;
    } cases[] = {
        {789, 0, "", {"sales 12-345 prn2"}},
        {789, 1, "", {"sales 12-345 prn2"}},
        {609, 1, "", {"sales 12-345 prn1"}},
        {610, 0, "", {"sales 12-345 prn0"}},
        {628, 1, "", {"sales 12-345 prn1"}},
        {709, 0, "", {"sales 12-345 prn0"}},
        {710, 1, "", {"sales 12-345 prn1"}},
        {615, 1, "", {"sales 12-345 prn1"}}, // 1/703/615/100 off
        {727, 1, "", {"invoice 12-345 original interactive"}},
        {787, 0, "", {"invoice 12-345 original interactive"}},
        {362, 1, "", {"material request 362 12-345", "warehousing 362 12-345"}},
        {725, 1, "", {"purchase receipt 725 12-345"}},
        {305, 1, "0000000007", {"transfer 12-345 305 ''"}},
        {9755, 0, "", {"returned 2019/3 12-345 9755"}},
        {701, 1, "0000000042", {"loading 701 0000000042"}},
        {3064, 0, "17", {"loading 3064 17"}},
        {701, 1, "", {}},
        {308, 1, "", {}},
        {312, 1, "", {}},
        {0, 1, "", {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        PrintPostedDocument(c.ned, c.mode, c.number, kDate, 12, 345);
        EXPECT_EQ(calls, c.expected) << c.ned << " mode " << int{c.mode};
    }
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_F(Router, ArchiveNumbersAreCutToThirtyTwoBitsUnlessTheProcedureTakesSixtyFour) {
    const std::int64_t big1 = (std::int64_t{1} << 32) + 12, big2 = (std::int64_t{3} << 32) + 345;
    PrintPostedDocument(789, 1, "", kDate, big1, big2);
    PrintPostedDocument(317, 1, "", kDate, big1, big2);
    EXPECT_EQ(calls, (Calls{"sales 12-345 prn2", "labels " + Arh(big1, big2)}));
}

TEST_F(Router, WarrantyCardIsOfferedAfterTheInvoiceWhenTheSettingIsOn) {
    common::SetNastr(4, 802, 880, 853, "True");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    PrintPostedDocument(788, 1, "", kDate, 12, 345);
    EXPECT_EQ(calls,
              (Calls{"invoice 12-345 original interactive", "warranty card 2019/3 788 12-345"}));
    EXPECT_EQ(Texts(), Calls{kWarranty});
    // 727 and 787 print the same way without the question; No prints no card.
    calls.clear();
    PrintPostedDocument(727, 1, "", kDate, 12, 345);
    PrintPostedDocument(787, 1, "", kDate, 12, 345);
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    PrintPostedDocument(789, 0, "", kDate, 12, 345);
    EXPECT_EQ(calls, (Calls{"invoice 12-345 original interactive",
                            "invoice 12-345 original interactive", "sales 12-345 prn2"}));
    EXPECT_EQ(Texts(), (Calls{kWarranty, kWarranty}));
    // Setting off: no question.
    common::SetNastr(4, 802, 880, 853, "False");
    PrintPostedDocument(788, 1, "", kDate, 12, 345);
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(Router, AFailedPrintReachesTheCallerWithoutTheWarrantyOffer) {
    common::SetNastr(4, 802, 880, 853, "True");
    DocumentPrintHooks h = GetDocumentPrintHooks();
    h.PrintSalesInvoiceFromEd = [](std::int64_t, std::int64_t, bool, core::DateTime, int) -> bool {
        throw core::Error("Принтерът не отговаря");
    };
    SetDocumentPrintHooks(h);
    EXPECT_THROW(PrintPostedDocument(788, 1, "", kDate, 12, 345), core::Error);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_F(Router, TransferLooksUpItsTypeWithBoundValues) {
    // No table: the transfer.
    PrintPostedDocument(301, 1, "0000000009", kDate, 12, 345);
    Exec("CREATE TABLE DBKart.PREM_SKL (Sar1 BIGINT, Sar2 BIGINT, Data DATE, DocType TEXT);");
    // No row for the document (another date): the transfer.
    Exec("INSERT INTO DBKart.PREM_SKL VALUES (12, 345, '2019-03-16', '1');");
    PrintPostedDocument(301, 1, "0000000009", kDate, 12, 345);
    // DocType "1": only the weighbridge note.
    Exec("INSERT INTO DBKart.PREM_SKL VALUES (12, 345, '2019-03-15', '1');");
    PrintPostedDocument(301, 1, "0000000009", kDate, 12, 345);
    // Any other type: the transfer.
    Exec("INSERT INTO DBKart.PREM_SKL VALUES (13, 345, '2019-03-15', '2');");
    PrintPostedDocument(301, 0, "", kDate, 13, 345);
    EXPECT_EQ(calls, (Calls{"transfer 12-345 '0000000009'", "transfer 12-345 '0000000009'",
                            "weighbridge 301 12-345", "transfer 13-345 ''"}));
}

TEST_F(Router, PurchaseChoosesItsPrintsByLookupSettingsAndWorkstation) {
    Exec("CREATE TABLE DBKart.PRTDOST (Sar1 BIGINT, Sar2 BIGINT, DataDoc DATE, VOP TEXT,"
         " VidDoc INTEGER);"
         "INSERT INTO DBKart.PRTDOST VALUES (1, 1, '2019-03-15', 'True', 21),"
         " (2, 2, '2019-03-15', 'False', 19), (3, 3, '2019-03-15', 'False', 5);");
    struct Case {
        std::int64_t arh;
        bool weighbridge, kantar, receipt3009;
        Calls expected;
    } cases[] = {
        // Acquisition (VOP true, VidDoc 21).
        {1, true, true, false, {"weighbridge 9713 1-1"}},
        {1, true, false, false, {"vop 1-1", "weighbridge 9713 1-1"}},
        {1, false, true, false, {"vop 1-1"}},
        // Not an acquisition, VidDoc 19.
        {2, true, false, true, {"weighbridge 9713 2-2"}},
        {2, false, false, true, {"purchase warehouse receipt 2-2"}},
        {3, false, false, false, {"vop 3-3"}},
        // No row: not an acquisition.
        {9, true, false, false, {"vop 9-9"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        common::SetNastr(1, 707, 7077, 15, c.weighbridge ? "True" : "False");
        common::SetNastr(1, 703, 789, 3009, c.receipt3009 ? "True" : "False");
        core::SettingsStore workstation(dir_ + "/registry-" + std::to_string(c.arh) +
                                        (c.kantar ? "k" : "") + ".ini");
        common::SetRegSettingsStore(&workstation);
        if (c.kantar)
            common::WriteRegSetting("KantarNom", "1");
        PrintPostedDocument(9713, 1, "", kDate, c.arh, c.arh);
        common::SetRegSettingsStore(nullptr);
        EXPECT_EQ(calls, c.expected) << c.arh << " W " << c.weighbridge << " K " << c.kantar;
    }
}

TEST_F(Router, RecipePrintsFromTheFirstRecordOfThePostedDocument) {
    PostedDocumentPrints p = GetPostedDocumentPrints();
    p.PrintRecipes = [this](const std::string& first, const std::string& second, bool flag) {
        calls.push_back("recipes " + first + "|" + second + (flag ? " on" : " off"));
    };
    SetPostedDocumentPrints(p);
    // Not posted: nothing.
    PrintPostedDocument(333, 1, "", kDate, 12, 345);
    EXPECT_TRUE(calls.empty());
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, SPOT) VALUES"
         " (2019, 3, 333, 12, 345, 1);"
         "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES"
         " (2019, 3, 333, 12, 345, 1, 20, 'Р-17@@ненужно@@Хляб бял'),"
         " (2019, 3, 333, 12, 345, 2, 22, 'друг ред');");
    PrintPostedDocument(333, 1, "", kDate, 12, 345);
    EXPECT_EQ(calls, Calls{"recipes Р-17|Хляб бял off"});
}

TEST_F(Router, TypeWithoutARegisteredProcedureSaysWhichDocumentItIs) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintPostedDocument(303, 1, "", kDate, 12, 345);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Texts(),
              Calls{"Печатът на документ тип 303 (складова разписка) все още не е достъпен."});
}

TEST_F(Router, SavedInvoiceAnsweredYesReachesThePrint) {
    InstallPostedDocumentRouter();
    common::SetNastr(1, 703, 800, 11, "True"); // no archive-number notice for user 1
    common::SetNastr(1, 703, 800, 8, "1");
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    documents::AfterDocumentSaved(true, "0000000101", "", kDate, 788, 12, 345, "");
    EXPECT_EQ(calls, Calls{"invoice 12-345 original interactive"});
    EXPECT_EQ(Texts(), Calls{"Желаете ли отпечатване на документа?"});
}

// The program's start fills the router's slots of the prints built so far.
TEST(RouterInstallation, TheBuiltPrintsFillTheirSlots) {
    RegisterPrintingFeatures();
    const PostedDocumentPrints& p = GetPostedDocumentPrints();
    EXPECT_TRUE(p.PrintInvoiceFromLocalEd);
    EXPECT_TRUE(p.PrintProformaFromEd);
    EXPECT_TRUE(p.PrintCurrencyProtocol);
    EXPECT_TRUE(p.PrintProductionMaterialRequest && p.PrintWarehousingWithProductionReport &&
                p.PrintFinishedGoodsWarehousing && p.PrintProductionWarehouseRequest &&
                p.PrintPurchaseGoodsReceipt);
    EXPECT_TRUE(documents::Services().PrintPostedDocument);
    EXPECT_TRUE(GetDocumentPrintHooks().PrintSalesInvoiceFromEd);
    EXPECT_TRUE(GetDocumentPrintHooks().PrintConsignmentProtocol);
    EXPECT_TRUE(GetDocumentPrintHooks().PrintReturnedGoodsProtocol);
    SetPostedDocumentPrints({});
    SetDocumentPrintHooks({});
    documents::Services() = documents::DocumentServices();
}

} // namespace posted_router_test
} // namespace printing
