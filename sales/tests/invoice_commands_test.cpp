// The sales invoice's smaller commands on both roads: extraction of a posted invoice, deleting a
// line, leaving the window with lines, and the Intrastat data through the dialog's hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Form.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace invoice_commands_test {

// Drives the sales invoice form with tag 789 through its smaller commands and checks the questions
// shown, the form's fields and the temporary tables. A command is started by a driver click or by
// calling its handler directly, and the answer to a modal question has to be registered
// beforehand, because the question opens inside the command. The hooks in documents::Services()
// and the extract window factory are shared by the whole process, so the fixture resets them
// around the tests.
class InvoiceCommands : public testkit::FirmModes {
protected:
    // Registration comes before the reset, so a test starts with empty service hooks whatever
    // RegisterSalesFeatures put there; a test that needs a hook installs it itself.
    void SetUp() override {
        FirmModes::SetUp();
        RegisterSalesFeatures();
        documents::Services() = documents::DocumentServices();
    }
    // The hooks set by the tests capture local variables by reference and must not outlive them.
    // The two session fields are cleared because the Intrastat command writes them, and the next
    // form would otherwise start from "11" and "22".
    void TearDown() override {
        documents::Services() = documents::DocumentServices();
        documents::SetExtractWindowFactory({});
        auto& s = common::CurrentSession();
        s.IntrastatStatPrc.clear();
        s.IntrastatRegion.clear();
        FirmModes::TearDown();
    }
    ui::Owned<TNewOtsFAFakt> Open() {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->edID.SetText("0"); // left alone when the focus leaves it
        return f;
    }
    // Posts a line straight into the form's in-memory dataset, past the entry fields. It has only
    // a sign and a text, which is enough for LineCount() and for the questions about deleting and
    // leaving.
    static void AddLine(TNewOtsFAFakt& f, int sign) {
        auto& t = *f.TempCDS;
        t.Append();
        t.FieldByName("Sign").SetAsInteger(sign);
        t.FieldByName("Text").SetAsString("Ред");
        t.Post();
    }
    // Registers the button press for a message box that is still to come, so call it before the
    // command that asks.
    void Answer(const char* button) { driver_.OnModal("MessageForm", driver_.PressButton(button)); }
};

TEST_P(InvoiceCommands, ExtractionAsksForAPostedInvoice) {
    // The starting values differ from the expected 0, 0 and "", so the test also fails when the
    // hook is never called.
    std::int64_t ned = 0;
    int year = -1, month = -1;
    std::string texts = "x";
    documents::Services().ShowExtractDocument = [&](std::int64_t n, int y, int m,
                                                    const std::string& s1, const std::string& s2,
                                                    const std::string& d) {
        ned = n;
        year = y;
        month = m;
        texts = s1 + s2 + d;
        return false;
    };
    auto f = Open();
    f->IzvlBitBtn.Show();
    driver_.Click(f->IzvlBitBtn);
    EXPECT_EQ(ned, 789);
    EXPECT_EQ(year, 0);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(texts, "");
}

TEST_P(InvoiceCommands, ExtractionWindowSaysTheInvoiceHasNoLoaderYet) {
    // Here the installed service runs and only its window is replaced: the factory fills in the
    // period and the accounts and returns true, as an accepted window. The command then goes on to
    // look for a loader for 789 and reports that there is none.
    documents::InstallShowExtractDocument();
    documents::SetExtractWindowFactory([](documents::ExtractWindowValues& v) {
        EXPECT_EQ(v.NED, 789);
        v.Year = "2019";
        v.Month = "6";
        v.Sar1 = "1";
        v.Sar2 = "5";
        return true;
    });
    auto f = Open();
    Answer("OK");
    f->IzvlBitBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена обработка за извличане на ЕД 789");
}

TEST_P(InvoiceCommands, DeleteAsksAndReturnsAProtocolQuantity) {
    auto f = Open();
    Answer("OK");
    f->delBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за изтриване!");
    EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");
    {
        // Within this scope the message goes to SLErr instead of a box, so no answer is registered
        // for it. The braces end the scope before the later questions, which must be shown again.
        documents::TFmCust_M::SilentScope silent(*f);
        f->delBtnClick();
    }
    EXPECT_GE(f->SLErr.IndexOf("Няма данни за изтриване!"), 0) << "kept in silent mode";

    AddLine(*f, 24);
    // "No" has to leave the line in place, since the same line is then deleted with "Yes".
    Answer("No");
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изтриване?");
    EXPECT_EQ(driver_.Messages().back().Caption, "Pelva'98");
    Answer("Yes");
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 0);

    // Both tables hold a row with the same key: 5 in TempProt_Del and 2 in TempProt. Deleting the
    // line of 5 has to add to the existing TempProt row, giving 2 + 5 = 7.
    std::unique_ptr<data::Table> taken, available;
    common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
    common::CreateTempTable(available, "TempProt", "ForValProt", false);
    taken->AppendRecord({"101", "P7", "EUR", "A1", 2.5, "304", 5.0});
    available->AppendRecord({"101", "P7", "EUR", "A1", 2.5, "304", 2.0});
    taken->Close();
    available->Close();
    f->edID.SetText("101");
    // The line repeats the key of the two rows (P7, EUR, A1, 2.5, 304), and the 101 typed in edID
    // matches their first column.
    salestest::AppendLine(*f->TempCDS, {{"Sign", 25},
                                        {"An3", "P7"},
                                        {"An4", "EUR"},
                                        {"An2", "A1"},
                                        {"An5", "2.5"},
                                        {"Smetka", "304"},
                                        {"Kol1", 5.0}});
    Answer("Yes");
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 0);
    // Read through a new Table, because the one that filled TempProt was closed before the command
    // ran.
    data::Table back(common::WorkSession(), "Temp", "TempProt");
    back.Open();
    ASSERT_TRUE(back.Locate("NProt", {data::Value("P7")}));
    EXPECT_DOUBLE_EQ(back.FieldByName("Kol").AsFloat(), 7);
}

TEST_P(InvoiceCommands, ExitAsksOnlyWithLines) {
    auto f = Open();
    AddLine(*f, 24);
    Answer("No");
    driver_.Click(f->Button1);
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изход?");
    EXPECT_EQ(driver_.Messages().back().Caption, "Pelva'98");
    EXPECT_TRUE(f->Visible());
    Answer("Yes");
    driver_.Click(f->Button1);
    EXPECT_FALSE(f->Visible());

    // A second form without lines closes with no answer registered. The two messages counted below
    // are the "No" and "Yes" questions of the first form.
    auto g = Open();
    driver_.Click(g->Button1);
    EXPECT_FALSE(g->Visible());
    EXPECT_EQ(driver_.Messages().size(), 2u) << "no question without lines";
}

TEST_P(InvoiceCommands, IntrastatDataGoesThroughTheDialogAndBack) {
    documents::IntrastatData given;
    int shown = 0;
    // Plays the dialog. The incoming data is copied before it is overwritten, so one call shows
    // both what the form passed in and what it takes back.
    documents::Services().EditIntrastatData = [&](documents::IntrastatData& d) {
        ++shown;
        given = d;
        d.StatPrc = "11";
        d.Region = "22";
        d.Transport = "3";
        d.EdBrutto = "."; // not a number
        d.EdBrPaleti = "4";
    };
    auto f = Open();
    f->SndCountry = "DE";
    f->IntrSdelka = "11";
    f->IntrUslDost = "EXW";
    f->KolBrutto = 12.5;
    // A zero count is handed over as empty text, while the weight 12.5 goes over as "12.5".
    f->BrPaleti = 0;
    f->IntraBtn.Show();
    driver_.Click(f->IntraBtn);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(given.CountryCaption, "Страна на пристигане");
    EXPECT_EQ(given.RegionCaption, "Регион на произход");
    EXPECT_EQ(given.SndCntr, "DE");
    EXPECT_EQ(given.VidSd, "11");
    EXPECT_EQ(given.UslDost, "EXW");
    EXPECT_EQ(given.StatPrc, "");
    EXPECT_EQ(given.EdBrutto, "12.5");
    EXPECT_EQ(given.EdBrPaleti, "") << "no pallets given";

    // The country stays because the hook did not touch it. The weight text "." is read as 0 and
    // replaces the earlier 12.5 rather than leaving it.
    EXPECT_EQ(f->SndCountry, "DE");
    EXPECT_EQ(f->IntrStatPrc, "11");
    EXPECT_EQ(f->IntrRegion, "22");
    EXPECT_EQ(f->IntrTrans, "3");
    EXPECT_DOUBLE_EQ(f->KolBrutto, 0);
    EXPECT_EQ(f->BrPaleti, 4);
    // The statistical procedure and the region are also kept in the session, beyond this form.
    EXPECT_EQ(common::CurrentSession().IntrastatStatPrc, "11");
    EXPECT_EQ(common::CurrentSession().IntrastatRegion, "22");
}

// SetUp left EditIntrastatData empty, so the command can only report the absent window; none of
// the three values may be reset on that path.
TEST_P(InvoiceCommands, IntrastatWithoutItsDialogSaysSoAndKeepsTheData) {
    auto f = Open();
    f->IntrRegion = "5";
    f->KolBrutto = 2;
    f->BrPaleti = 1;
    Answer("OK");
    f->IntraBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Не е налично: прозорецът \"Данни за интрастат\"");
    EXPECT_EQ(f->IntrRegion, "5");
    EXPECT_DOUBLE_EQ(f->KolBrutto, 2);
    EXPECT_EQ(f->BrPaleti, 1);
}

// TEST_P bodies run only for an instantiated suite, so the tests above depend on this line.
PELVA_BOTH_MODES(InvoiceCommands);

} // namespace invoice_commands_test
} // namespace sales
