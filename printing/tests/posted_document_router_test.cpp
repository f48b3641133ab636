// The print router of posted documents over document kinds registered by the test: which kind
// each type reaches and with what, the lookups of the transfer, the purchase and the recipe, the
// warranty offer, types without a print, the after-save step, and the kinds the program's start
// registers.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/SettingsStore.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/PrintingFeatures.h"
#include "printing/ProductionAndPurchasePrints.h"
#include "printing/TransferPrints.h"
#include "printing/WarehouseReceiptPrints.h"
#include "testing/RoadFixtures.h"

namespace printing {
namespace posted_router_test {

using Calls = std::vector<std::string>;
using documents::PostedDocument;

// Every part of a recorded call that concerns the date comes from here: 2019/3 and 15.03.2019. The
// rows inserted by the lookup tests must carry the same day to be found.
const core::DateTime kDate = core::EncodeDate(2019, 3, 15);
constexpr const char* kWarranty = "Желаете ли разпечатване на Гаранцинна карта?";

std::string Arh(std::int64_t s1, std::int64_t s2) {
    return std::to_string(s1) + "-" + std::to_string(s2);
}

// What a recording print saw of the document.
std::string Seen(const PostedDocument& d) {
    // One text per call holds all that the router passed on, so a single comparison covers type,
    // mode, period, date, archive numbers and document number.
    return std::to_string(d.Ned) + " mode " + std::to_string(d.PrintMode) + " " +
           std::to_string(d.Godina) + "/" + std::to_string(d.Mesec) + " " + d.DateText + " " +
           Arh(d.Sar1, d.Sar2) + " '" + d.Number + "'";
}

// Runs the router over a register holding only the kinds a test needs. Their prints add a text to
// calls instead of printing, and the messages shown to the user are read from the driver, so a
// test can tell a print, a notice and silence apart.
class Router : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "posted-router"; }
    void SetUp() override {
        LocalFixture::SetUp();
        common::CurrentSession().CurrentUserNo = 1;
        // Must come before the registrations: the kinds known until now are put aside, and those
        // added below last only until TearDown resets this object.
        kinds_.emplace();
        for (const int ned : {305, 362, 701, 727, 787, 789, 9755})
            Record(ned);
        // This kind has neither a name nor a print. The router stays silent for it, whereas a
        // named kind without a print, such as 303 below, brings a message.
        documents::RegisterDocumentKind(
            {.Ned = 614,
             .Extraction = {.Load = [](const documents::ExtractedDocument&) { return true; }}});
        documents::RegisterDocumentKind(
            {.Ned = 788,
             .Name = "фактура за продажба",
             .Print = [this](const PostedDocument& d) { calls.push_back(Seen(d)); },
             .OffersWarrantyCard = true});
    }
    void TearDown() override {
        // The registered prints hold a pointer to this fixture, so they must leave the register
        // before the fixture is destroyed.
        kinds_.reset();
        // InstallPostedDocumentRouter fills this process-wide hook; it is cleared so that later
        // tests do not reach the router through it.
        documents::Services().PrintPostedDocument = nullptr;
        LocalFixture::TearDown();
    }
    void Record(int ned) {
        documents::RegisterDocumentKind(
            {.Ned = ned, .Print = [this](const PostedDocument& d) { calls.push_back(Seen(d)); }});
    }
    // The driver keeps its messages for the whole test, so the result grows from step to step,
    // unlike calls, which tests clear themselves.
    Calls Texts() const {
        Calls texts;
        for (const auto& m : driver_.Messages())
            texts.push_back(m.Text);
        return texts;
    }

    Calls calls;
    // Optional so that SetUp and TearDown decide when the kinds are put aside and brought back,
    // not the fixture's constructor and destructor.
    std::optional<documents::DocumentKindsSetAside> kinds_;
};

TEST_F(Router, EachTypeReachesItsProcedure) {
    struct Case {
        int ned;
        std::uint8_t mode;
        std::string number;
        Calls expected;
    } cases[] = {
        {789, 0, "", {"789 mode 0 2019/3 15.03.2019 12-345 ''"}},
        {789, 1, "", {"789 mode 1 2019/3 15.03.2019 12-345 ''"}},
        {305, 1, "0000000007", {"305 mode 1 2019/3 15.03.2019 12-345 '0000000007'"}},
        {9755, 0, "", {"9755 mode 0 2019/3 15.03.2019 12-345 ''"}},
        {701, 1, "0000000042", {"701 mode 1 2019/3 15.03.2019 12-345 '0000000042'"}},
        // No kind registered, or one only extracted: nothing, and nothing said.
        {614, 1, "", {}},
        {308, 1, "", {}},
        {312, 1, "", {}},
        {0, 1, "", {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        PrintPostedDocument(c.ned, c.mode, c.number, kDate, 12, 345);
        // The mode is turned into an int for the failure text, since a stream would write a
        // uint8_t as a character.
        EXPECT_EQ(calls, c.expected) << c.ned << " mode " << int{c.mode};
    }
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_F(Router, ArchiveNumbersAreCutToThirtyTwoBitsUnlessTheProcedureTakesSixtyFour) {
    // The low 32 bits are 12 and 345, with 1 and 3 in the upper half. The router must pass the
    // full values, and a print that can take only 32 bits asks for Sar1Low and Sar2Low. The shift
    // is done on a 64-bit value because shifting a 32-bit int by 32 is undefined.
    const std::int64_t big1 = (std::int64_t{1} << 32) + 12, big2 = (std::int64_t{3} << 32) + 345;
    documents::RegisterDocumentKind({.Ned = 317, .Print = [this](const PostedDocument& d) {
                                         calls.push_back(Arh(d.Sar1, d.Sar2) + " low " +
                                                         Arh(d.Sar1Low(), d.Sar2Low()));
                                     }});
    PrintPostedDocument(317, 1, "", kDate, big1, big2);
    EXPECT_EQ(calls, (Calls{Arh(big1, big2) + " low 12-345"}));
}

TEST_F(Router, WarrantyCardIsOfferedAfterTheInvoiceWhenTheSettingIsOn) {
    common::SetNastr(4, 802, 880, 853, "True");
    // Yes: the card of the invoice's document, which the local firm does not hold.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // The second answer is for the message that follows Yes: the card looks for the stored
    // document, finds none and says so. The answers are used in the order they were given.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintPostedDocument(788, 1, "", kDate, 12, 345);
    EXPECT_EQ(calls, Calls{"788 mode 1 2019/3 15.03.2019 12-345 ''"});
    EXPECT_EQ(Texts(), (Calls{kWarranty, "Документът не е намерен в SYS_VR!!!"}));
    // 727 and 787 print without the question; No prints no card.
    calls.clear();
    // Neither call may ask anything, otherwise the message count below would exceed 3. The answer
    // No is set up after them and meets only the question for 788.
    PrintPostedDocument(727, 1, "", kDate, 12, 345);
    PrintPostedDocument(787, 1, "", kDate, 12, 345);
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    PrintPostedDocument(788, 0, "", kDate, 12, 345);
    EXPECT_EQ(calls.size(), 3u);
    // Two messages from the first print plus the one question just answered with No; the list is
    // never emptied.
    EXPECT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts().back(), kWarranty);
    // Setting off: no question.
    common::SetNastr(4, 802, 880, 853, "False");
    // With the setting off the count stays at 3, so the invoice prints without the question.
    PrintPostedDocument(788, 1, "", kDate, 12, 345);
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(Router, AFailedPrintReachesTheCallerWithoutTheWarrantyOffer) {
    common::SetNastr(4, 802, 880, 853, "True");
    documents::RegisterDocumentKind({.Ned = 788, .Print = [](const PostedDocument&) {
                                         throw core::Error("Принтерът не отговаря");
                                     }});
    // The exception leaves the router unchanged in type, and no question appears after the failed
    // print.
    EXPECT_THROW(PrintPostedDocument(788, 1, "", kDate, 12, 345), core::Error);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_F(Router, TransferLooksUpItsTypeWithBoundValues) {
    const auto print = [this](std::int64_t s1, std::int64_t s2) {
        // Only the choice is tested: TransferIsWeighbridgeNote looks up the document and the
        // result is recorded as text, so nothing is printed.
        PostedDocument d = documents::MakePostedDocument(301, 1, "", kDate, s1, s2);
        calls.push_back((TransferIsWeighbridgeNote(d) ? "weighbridge 301 " : "transfer ") +
                        Arh(s1, s2));
    };
    // No row in the register: the transfer.
    print(12, 345);
    // No row for the document (another date): the transfer.
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Sar1, Sar2, Data, DocType)"
         " VALUES ('1', 12, 345, '2019-03-16', '1');");
    // The archive numbers match and DocType is 1, but the row is dated a day later. Were the date
    // left out of the lookup, this would wrongly count as a weighbridge note.
    print(12, 345);
    // DocType "1": only the weighbridge note.
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Sar1, Sar2, Data, DocType)"
         " VALUES ('2', 12, 345, '2019-03-15', '1');");
    // The row of the other day is still there; the new one matches in numbers and date, and its
    // DocType 1 decides.
    print(12, 345);
    // Any other type: the transfer.
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Sar1, Sar2, Data, DocType)"
         " VALUES ('3', 13, 345, '2019-03-15', '2');");
    print(13, 345);
    EXPECT_EQ(calls, (Calls{"transfer 12-345", "transfer 12-345", "weighbridge 301 12-345",
                            "transfer 13-345"}));
}

// An acquisition prints the VOP protocol, plus the weighbridge note when that setting is on; if
// the workstation also has KantarNom, only the note remains. For a document that is no acquisition
// but has VidDoc 19, the note comes first, then the warehouse receipt if its setting is on. VidDoc
// 5 and a document without a row fall back to the protocol.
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
        // Both settings are written on every pass, also as False, so that no case inherits the
        // choice of the one before.
        common::SetNastr(1, 707, 7077, 15, c.weighbridge ? "True" : "False");
        common::SetNastr(1, 703, 789, 3009, c.receipt3009 ? "True" : "False");
        // The k in the file name keeps workstations with and without KantarNom apart. Cases one
        // and two both use archive number 1; with one shared file the second would find the value
        // written by the first.
        core::SettingsStore workstation(dir_ + "/registry-" + std::to_string(c.arh) +
                                        (c.kantar ? "k" : "") + ".ini");
        common::SetRegSettingsStore(&workstation);
        if (c.kantar)
            common::WriteRegSetting("KantarNom", "1");
        const PostedDocument d = documents::MakePostedDocument(9713, 1, "", kDate, c.arh, c.arh);
        // The prints are recorded in the order returned, so the protocol has to come before the
        // weighbridge note.
        for (const PurchasePrint p : ChoosePurchasePrints(d))
            calls.push_back(std::string(p == PurchasePrint::VopProtocol ? "vop "
                                        : p == PurchasePrint::WeighbridgeNote
                                            ? "weighbridge 9713 "
                                            : "purchase warehouse "
                                              "receipt ") +
                            Arh(c.arh, c.arh));
        // The shared pointer refers to a local object, so it must be cleared before the pass ends
        // and destroys the store.
        common::SetRegSettingsStore(nullptr);
        EXPECT_EQ(calls, c.expected) << c.arh << " W " << c.weighbridge << " K " << c.kantar;
    }
}

TEST_F(Router, RecipePrintsFromTheFirstRecordOfThePostedDocument) {
    const PostedDocument d = documents::MakePostedDocument(333, 1, "", kDate, 12, 345);
    // Not posted: nothing.
    EXPECT_FALSE(ReadRecipe(d));
    // ReadRecipe takes the first and third part of the record with SARN 1, here "Р-17" and "Хляб
    // бял". The middle part and the second record are there to show that they are ignored.
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, SPOT) VALUES"
         " (2019, 3, 333, 12, 345, 1);"
         "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES"
         " (2019, 3, 333, 12, 345, 1, 20, 'Р-17@@ненужно@@Хляб бял'),"
         " (2019, 3, 333, 12, 345, 2, 22, 'друг ред');");
    const std::optional<RecipeText> recipe = ReadRecipe(d);
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->First + "|" + recipe->Third, "Р-17|Хляб бял");
}

TEST_F(Router, TypeWithoutARegisteredProcedureSaysWhichDocumentItIs) {
    // A name without a print: the router has nothing to call and uses the number and the name to
    // tell the user which document cannot be printed yet.
    documents::RegisterDocumentKind({.Ned = 303, .Name = "складова разписка"});
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintPostedDocument(303, 1, "", kDate, 12, 345);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Texts(),
              Calls{"Печатът на документ тип 303 (складова разписка) все още не е достъпен."});
}

TEST_F(Router, SavedInvoiceAnsweredYesReachesThePrint) {
    // Connects the step after saving with the router through the print hook in Services. Without
    // it the answer Yes would not reach the recording print of 788.
    InstallPostedDocumentRouter();
    common::SetNastr(1, 703, 800, 11, "True"); // no archive-number notice for user 1
    common::SetNastr(1, 703, 800, 8, "1");
    // Switches the warranty question off, although 788 offers the card, so the only text expected
    // is the question about printing.
    common::SetNastr(4, 802, 880, 853, "False");
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    documents::AfterDocumentSaved(true, "0000000101", "", kDate, 788, 12, 345, "");
    EXPECT_EQ(calls, Calls{"788 mode 1 2019/3 15.03.2019 12-345 '0000000101'"});
    EXPECT_EQ(Texts(), Calls{"Желаете ли отпечатване на документа?"});
}

// The program's start registers a kind for every type the print router knew, each under its
// name; the prints built so far are reached, the others say so.
TEST(RouterInstallation, TheProgramsStartRegistersEveryPrintedType) {
    // Created before the registration, so the list read below holds only what
    // RegisterPrintingFeatures adds; the earlier kinds return when the test ends.
    const documents::DocumentKindsSetAside kinds;
    RegisterPrintingFeatures();
    const std::set<int> routed = {
        301,  302,  303,  304,  305,  306,  307,  313,  314,  315,  316,  317,  344,  346,
        347,  362,  381,  391,  609,  610,  615,  628,  701,  709,  710,  713,  715,  717,
        725,  727,  728,  787,  788,  789,  799,  800,  881,  888,  889,  999,  3021, 3039,
        3061, 3063, 3064, 3711, 3712, 3811, 3812, 3818, 3911, 3912, 5567, 7072, 7073, 7075,
        7076, 7077, 7078, 7079, 9101, 9711, 9712, 9713, 9716, 9719, 9721, 9723, 9750, 9755};
    const std::vector<int> registered = documents::RegisteredDocumentKinds();
    // Compared as sets, so the order of registration does not matter, while a missing type and an
    // extra one both fail.
    EXPECT_EQ(std::set<int>(registered.begin(), registered.end()), routed);
    std::set<int> warranty;
    for (const int ned : registered) {
        const documents::DocumentKind* kind = documents::FindDocumentKind(ned);
        ASSERT_NE(kind, nullptr);
        // The name is required even for kinds without a print, because the router's notice to the
        // user quotes it.
        EXPECT_FALSE(kind->Name.empty()) << ned;
        if (kind->OffersWarrantyCard)
            warranty.insert(ned);
    }
    EXPECT_EQ(warranty, (std::set<int>{788, 789, 9711, 9716}));
    for (const int ned : {302,  303,  304,  305,  306,  307,  313,  362,  381,  391,  725,  727,
                          728,  787,  788,  789,  799,  800,  888,  3039, 7072, 7073, 7075, 7076,
                          7077, 7078, 7079, 9711, 9712, 9716, 9719, 9723, 9750, 5567})
        EXPECT_TRUE(documents::FindDocumentKind(ned)->Print) << ned;
    // These have a name but no print yet, so printing them ends in the notice. A type that gains a
    // print must move to the list above.
    for (const int ned : {316, 713, 3061, 9101})
        EXPECT_FALSE(documents::FindDocumentKind(ned)->Print) << ned;
    // Reprint is set independently of Print: 610, 615, 628 and 9755 are checked only here.
    for (const int ned : {610, 615, 628, 728, 787, 788, 789, 7075, 9716, 9719, 9723, 9750, 9755})
        EXPECT_TRUE(documents::FindDocumentKind(ned)->Reprint) << ned;
    EXPECT_TRUE(documents::Services().PrintPostedDocument);
    // The registration also fills process-wide services; resetting the whole structure keeps them
    // from reaching other tests.
    documents::Services() = documents::DocumentServices();
}

} // namespace posted_router_test
} // namespace printing
