// Loading a posted document back into its window: the loader registry, the refusals and the
// extraction window's launcher.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/tests/LocalFixture.h"
#include "documents/tests/RecordingServer.h"
#include "platform/data/DataStream.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/TestDriver.h"

namespace documents {
namespace extracted_documents_test {

// Drives LoadExtractedDocument and the ShowExtractDocument launcher against a scripted server: a
// document is posted, then read back through a loader taken from the registry. Post fills s1 and
// s2 with the archive numbers, RegisterRecorder registers a loader for type 789, and that loader
// appends one line of text to loaded per call for the tests to compare. A message box has to be
// announced with ExpectWarning before the call that raises it, because the box is answered while
// that call is still running. The registered kinds, the window factory and the server are set up
// or cleared around each test, so nothing carries over to the next one.
class Extraction : public test::LocalFixture {
protected:
    bool WithTables() const override { return false; }
    void SetUp() override {
        LocalFixture::SetUp();
        // Held in an optional so that its life runs from here to the reset in TearDown and is not
        // tied to the construction of the fixture object.
        kinds_.emplace();
        server = std::make_unique<test::RecordingServer>(dir_);
    }
    void TearDown() override {
        kinds_.reset();
        // The launcher test installs a factory that captures its own locals by reference, so the
        // factory must not outlive that test.
        SetExtractWindowFactory({});
        server.reset();
        LocalFixture::TearDown();
    }
    ui::TestDriver& Driver() { return *driver_; }
    // One document of type 789 posted through the scripted server; its archive numbers.
    void Post() {
        std::unique_ptr<data::MemoryStream> stream;
        std::unique_ptr<data::MemTable> rs;
        ASSERT_TRUE(data::CreateDocumentRecordSet(rs, stream));
        rs->AppendRecord({1, 20, "Алфа@@05.03.2012@@"});
        // The size returned by the save is the one handed on to the server together with the
        // stream.
        const std::int64_t size = data::SaveClientDataSetToStream(rs, *stream, true);
        // The 7 comes back later as the EnteredBy of the extracted document; s1 and s2 are written
        // by this call and identify the document from then on.
        ASSERT_TRUE(SaveDocumentViaServer(*stream, 7, 789, size, s1, s2, 0, core::DateTime(), 0, 0,
                                          nullptr, 0, false, 0, core::DateTime()));
    }
    // A loader that records what it was given.
    void RegisterRecorder(int m1 = 0, int m2 = 0, int f = 0, bool result = true) {
        ExtractionLoader l;
        l.Menu1 = m1;
        l.Menu2 = m2;
        l.Feature = f;
        // The result is captured by value because the loader runs long after this helper has
        // returned; this is captured too, so the loader may only be called while the fixture
        // lives.
        l.Load = [this, result](const ExtractedDocument& d) {
            loaded.push_back(std::to_string(d.NED) + " " + std::to_string(d.Year) + "/" +
                             std::to_string(d.Month) + " " + std::to_string(d.Sar1) + "-" +
                             std::to_string(d.Sar2) + " by " + std::to_string(d.EnteredBy) + ": " +
                             d.Records->FieldByName("SUD").AsString());
            return result;
        };
        // A second registration for 789 takes the place of the first, which lets one test switch
        // from a succeeding loader to a failing one.
        RegisterDocumentKind({.Ned = 789, .Extraction = l});
    }
    void ExpectWarning(const std::string& text) {
        // The text is captured by value since the box opens after this helper returns. A box that
        // never opens runs no check here; tests that care compare PendingAnswers with 0.
        Driver().OnModal("MessageForm", [this, text](ui::Form& f) {
            EXPECT_EQ(Driver().LastMessage(), text);
            Driver().PressButton("OK")(f);
        });
    }
    std::unique_ptr<test::RecordingServer> server;
    std::int64_t s1 = 0, s2 = 0;
    std::vector<std::string> loaded;
    std::optional<DocumentKindsSetAside> kinds_;
};

TEST_F(Extraction, ATypeWithoutALoaderIsRefusedByName) {
    ExpectWarning("Не е зададена обработка за извличане на ЕД 789");
    EXPECT_FALSE(LoadExtractedDocument(789, 2012, 3, "10", "20", ""));
    EXPECT_EQ(Driver().PendingAnswers(), 0);
    // Either the server was not called at all or its latest call was something other than
    // ExtractDocument: the refusal comes before the document is asked for.
    EXPECT_TRUE(server->methods.calls.empty() ||
                server->methods.calls.back().find("ExtractDocument") == std::string::npos);
}

TEST_F(Extraction, AMissingDocumentIsNamedWithItsNumbers) {
    RegisterRecorder();
    const std::string missing = "Не съществува документ, въведен с екранен документ номер 789, "
                                "година 2012, месец 3, със арх. номер документ 10-20";
    ExpectWarning(missing);
    EXPECT_FALSE(LoadExtractedDocument(789, 2012, 3, "10", "20", ""));
    // Numbers that are no numbers are not sent to the server: the same message.
    ExpectWarning("Не съществува документ, въведен с екранен документ номер 789, година 2012, "
                  "месец 3, със арх. номер документ 1x-20");
    EXPECT_FALSE(LoadExtractedDocument(789, 2012, 3, "1x", "20", ""));
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

TEST_F(Extraction, APostedDocumentReachesItsLoaderWithItsRows) {
    Post();
    RegisterRecorder(0, 0, 0, true);
    EXPECT_TRUE(LoadExtractedDocument(789, 2012, 3, std::to_string(s1), std::to_string(s2), ""));
    ASSERT_EQ(loaded.size(), 1u);
    // The row text after the colon is the third value of the record appended in Post, so the rows
    // survived the whole trip through the stream and the server.
    EXPECT_EQ(loaded[0], "789 2012/3 " + std::to_string(s1) + "-" + std::to_string(s2) +
                             " by 7: Алфа@@05.03.2012@@");
    // A loader that fails is not a success.
    RegisterRecorder(0, 0, 0, false);
    EXPECT_FALSE(LoadExtractedDocument(789, 2012, 3, std::to_string(s1), std::to_string(s2), ""));
}

TEST_F(Extraction, TheLoadersRightIsCheckedBeforeTheDocumentIsRead) {
    Post();
    RegisterRecorder(1, 703, 789);
    // Counted after Post, so that a later difference could only come from the load itself.
    const std::size_t calls = server->methods.calls.size();
    ExpectWarning("Липсват права за работа с този документ!");
    EXPECT_FALSE(LoadExtractedDocument(789, 2012, 3, std::to_string(s1), std::to_string(s2), ""));
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(server->methods.calls.size(), calls);
}

TEST_F(Extraction, TheLauncherNamesAMissingWindowAndLoadsWhatTheWindowGives) {
    InstallShowExtractDocument();
    ASSERT_TRUE(Services().ShowExtractDocument);
    // No factory has been installed yet, so the launcher has no window to open and refuses before
    // any document is needed.
    ExpectWarning("Не е налично: прозорецът \"Извличане на документи\"");
    EXPECT_FALSE(Services().ShowExtractDocument(789, 2012, 3, "1", "2", ""));

    Post();
    RegisterRecorder();
    ExtractWindowValues shown;
    bool accept = false;
    // The incoming values are copied to shown before the archive numbers are replaced, so the
    // checks below see what the launcher passed in. Because accept is captured by reference,
    // changing it later changes the answer of the same factory.
    SetExtractWindowFactory([&](ExtractWindowValues& v) {
        shown = v;
        v.Sar1 = std::to_string(s1);
        v.Sar2 = std::to_string(s2);
        return accept;
    });
    EXPECT_FALSE(Services().ShowExtractDocument(789, 2012, 3, "1", "2", "05.03.2012"));
    EXPECT_EQ(shown.NED, 789);
    // Year and month reach the window as text, and 1-2 are the numbers of the call, not the ones
    // the factory wrote afterwards.
    EXPECT_EQ(shown.Year + "/" + shown.Month + " " + shown.Sar1 + "-" + shown.Sar2, "2012/3 1-2");
    EXPECT_TRUE(loaded.empty()) << "left without OK: nothing is loaded";
    accept = true;
    // The call still passes 1 and 2; the document is found by the numbers the window left in the
    // values.
    EXPECT_TRUE(Services().ShowExtractDocument(789, 2012, 3, "1", "2", "05.03.2012"));
    EXPECT_EQ(loaded.size(), 1u);
}

} // namespace extracted_documents_test
} // namespace documents
