// A sales invoice saved through its window and reprinted by its number (feature 3/313/791), on
// both roads, with the hooks and the preview window the program installs: the preview shows
// the document, one history row is appended for it, and a print from the preview marks that
// row printed; a number that is not there gives the reprint's message and no preview.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "documents/DocumentServices.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "printing/PrintingFeatures.h"
#include "printing/Reprints.h"
#include "reporting/TPreview_form.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"
#include "testing/InvoiceHeaderFill.h"

namespace sales_invoice_reprint_test {

// The text of a PDF by pdftotext; "" when the tool is missing.
std::string PdfText(const std::string& pdf) {
    // Stays empty when the pipe can't be opened or the tool prints nothing; its error output is
    // dropped and its exit status is not looked at.
    std::string out;
    // The final "-" sends the text to standard output, where the pipe reads it. The path stands in
    // single quotes for the shell, so it must not contain one itself.
    const std::string cmd = "pdftotext -layout -enc UTF-8 '" + pdf + "' - 2>/dev/null";
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        // The buffer is not null-terminated, so exactly the n bytes read are appended; a read of 0
        // bytes ends the loop.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// Fake lp, lpstat and lpoptions first in PATH while the object lives; lp records its calls.
class FakePrinter {
public:
    // The folder has to exist before the scripts are written into it, and PATH is changed last,
    // when all three programs are in place.
    FakePrinter() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("pelva_reprint_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so that an old call
        // record can't pass for one of this run.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Each call appends its arguments as one line. The record is created by the first call, so
        // its mere existence proves that lp ran.
        Script("lp", "#!/bin/sh\necho \"$@\" >> \"" + Calls() + "\"\n");
        // With -d it names Office as the default destination; with other arguments it lists Office
        // as the one queue.
        Script("lpstat", "#!/bin/sh\nif [ \"$1\" = -d ]; then echo 'system default destination: "
                         "Office'; else echo Office; fi\n");
        Script("lpoptions", "#!/bin/sh\nexit 0\n");
        // The value is copied into a string at once, because setenv may invalidate the pointer
        // that getenv returned.
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    // PATH goes back first, so that it doesn't point to a folder already removed.
    ~FakePrinter() {
        ::setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    std::string Calls() const { return (dir_ / "lp-calls.txt").string(); }
    std::string Dir() const { return dir_.string(); }

private:
    void Script(const std::string& name, const std::string& text) {
        const std::string p = (dir_ / name).string();
        // The temporary stream closes at the end of this statement, so the text is on disk and the
        // file no longer open for writing when it is made executable and run.
        std::ofstream(p) << text;
        ::chmod(p.c_str(), 0755);
    }
    std::filesystem::path dir_;
    std::string oldPath_;
};

// Both tests drive the reprint through hooks: the number comes from asked_, the other questions
// are answered at once, and only the preview or a message is left for the test driver.
class SalesInvoiceReprint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Taken before the registrations below, so that TearDown puts back what was there before
        // them.
        services_ = documents::Services();
        // The session is of a firm not registered for VAT (its lines take basis 13): so is the
        // firm.
        Exec("UPDATE DBSys.ASYS SET Nastr = 'False' WHERE VidRab = 4 AND SubRab = 802 AND"
             " Nomer = 700 AND VidNastr = 3");
        auto& s = common::CurrentSession();
        // The printed amounts are looked up as text such as "250.00", so the masks are fixed here
        // with two decimals.
        s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.Nastr_4_802_700_5 = "BGN";
        s.Posting = {};
        // The work period is March 2026, the same month as the DDS_Period row inserted below.
        s.WorkYear = 2026;
        s.WorkPeriodStart = core::EncodeDate(2026, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2026, 3, 31);
        sales::RegisterSalesFeatures();
        printing::RegisterPrintingFeatures();
        reporting::InstallPreviewWindow();
        savedSteps_ = common::GetReportStepHooks();
        // Starts as a copy of the installed hooks, so those not replaced here keep working as the
        // program set them.
        common::ReportStepHooks steps = savedSteps_;
        steps.ReportInfoOpen = [](const std::string&) {};
        steps.ReportInfoAdd = [](const std::string&, const std::string&) {};
        steps.ReportInfoRemoveRows = [](int) {};
        steps.ReportInfoClose = [] {};
        // asked_ is read when the reprint asks, not now, so a test may set it after SetUp.
        // Returning true means that a number was given.
        steps.AskDocumentNumber = [this](const std::string&, const std::string&,
                                         std::string& number, bool) {
            number = asked_;
            return true;
        };
        steps.AskOriginalAndCopyStep = [](int& mode, bool) {
            mode = 1;
            return common::srOk;
        };
        steps.ConfirmReportCreationStep = [](bool) { return common::srOk; };
        common::SetReportStepHooks(steps);
        // Customer 15 and service 8 are the codes SaveInvoice uses. INSERT OR REPLACE lets a row
        // with the same key be there already, while Sdelki_fakt is emptied first so that its one
        // row is the one given here.
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '411', '10U', 'False');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('2', 'По сметка', '', 2);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, Molfakt, Polfakt,"
             " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789',"
             " 'Иван', 'Петър', '123');"
             "INSERT INTO DBKart.Usl (Id, Text_Text) VALUES ('8', 'Абонамент за поддръжка');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2026, 3, '2026-03-01', '2026-03-31');");
    }
    void TearDown() override {
        // The number hook captures this fixture, so it has to be taken out before the fixture is
        // destroyed.
        common::SetReportStepHooks(savedSteps_);
        documents::Services() = services_;
        FirmModes::TearDown();
    }

    // An invoice of customer 15 with a service of 250.00 and 50.00 VAT and a text line, saved
    // through its window; the number it was stored under.
    std::string SaveInvoice() {
        auto f = ui::MakeForm<sales::TNewOtsFAFakt>();
        // The same 789 is the NED by which ArchiveNumbers finds the stored document.
        f->SetTag(789);
        f->Show();
        testkit::FillInvoiceHeaderOfCustomer15(*f);
        // The lines go straight into the window's dataset, past the line entry windows, so each
        // amount has to be given: 250 + 50 VAT = 300.
        auto& t = *f->TempCDS;
        t.Append();
        t.FieldByName("Sign").SetAsInteger(23);
        t.FieldByName("Wath").SetAsInteger(300);
        t.FieldByName("Mat_Usl").SetAsString("8");
        t.FieldByName("Text").SetAsString("Абонамент за поддръжка");
        t.FieldByName("Kol1").SetAsFloat(1);
        t.FieldByName("EdCena").SetAsFloat(250);
        t.FieldByName("Suma").SetAsFloat(250);
        t.FieldByName("DanOsnova").SetAsFloat(250);
        t.FieldByName("DDS").SetAsFloat(50);
        t.FieldByName("SumaDDS").SetAsFloat(300);
        t.FieldByName("DDSOsnovanie").SetAsString("13");
        t.FieldByName("Smetka").SetAsString("703");
        t.FieldByName("An1").SetAsString("8");
        t.Post();
        t.Append();
        t.FieldByName("Sign").SetAsInteger(24);
        t.FieldByName("Wath").SetAsInteger(400);
        t.FieldByName("Text").SetAsString("Благодарим ви!");
        t.Post();
        driver_.Focus(f->OkBtn);
        // Both answers are queued before the click, because the windows they answer open while the
        // click is still running.
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f->OkBtn);
        // The row inserted last is this invoice. An empty result means that nothing was stored,
        // and the caller's assertion stops there.
        const auto v = Value("SELECT NDoc FROM DBSys.F_PROD ORDER BY rowid DESC LIMIT 1");
        return v.IsNull() ? std::string() : v.AsString();
    }
    // The document's two archive numbers as one text, so 40 and 41 would give "40-41"; the preview
    // is searched for this text.
    std::string ArchiveNumbers() {
        const auto v = Value("SELECT SAR1 || '-' || SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 789 "
                             "ORDER BY SAR1 DESC LIMIT 1");
        return v.IsNull() ? std::string() : v.AsString();
    }
    // Counts the whole table, so the tests rely on it being empty when they start.
    int HistoryRows() {
        return static_cast<int>(Value("SELECT count(*) FROM DBSys.S_PRN_A").AsInteger());
    }
    int PrintedRows() {
        return static_cast<int>(
            Value("SELECT count(*) FROM DBSys.S_PRN_A WHERE Printed = 1").AsInteger());
    }

    // The answer to the reprint's question for a number; to be set before the reprint is called.
    std::string asked_;
    common::ReportStepHooks savedSteps_;
    documents::DocumentServices services_;
    // As a member it is built before SetUp and destroyed after TearDown, so the fake programs come
    // first in PATH for the whole test.
    FakePrinter printer_;
};

TEST_P(SalesInvoiceReprint, TheSavedInvoicePreviewsAndPrintsFromItsNumber) {
    const std::string number = SaveInvoice();
    ASSERT_FALSE(number.empty()) << driver_.LastMessage();
    const std::string arh = ArchiveNumbers();
    ASSERT_FALSE(arh.empty());
    asked_ = number;
    // Filled by the window handler and checked after the reprint returns, since a failed ASSERT
    // inside the handler leaves only the handler.
    std::string text, status;
    int previews = 0;
    // The name "*" takes whichever window opens, so a message shown in place of the preview fails
    // at the cast with its text instead of waiting for an answer.
    driver_.OnModal("*", [&](ui::Form& form) {
        auto* preview = dynamic_cast<reporting::TPreview_form*>(&form);
        ASSERT_NE(preview, nullptr) << form.Name() << " " << driver_.LastMessage();
        ++previews;
        ASSERT_NE(preview->QR, nullptr);
        const std::string pdf = printer_.Dir() + "/preview.pdf";
        // Written from the prepared report that the preview itself holds, so the text checked is
        // that of the shown document.
        report::SavePdf(*preview->QR->Prepared(), pdf);
        text = PdfText(pdf);
        // Printed from the preview: the whole document, one copy.
        driver_.SetText(preview->Edit3, "1");
        driver_.SetText(preview->Edit4, "1");
        driver_.SetText(preview->Edit5, "1");
        driver_.Click(preview->PrintBT);
        // Read before the preview closes; used only to explain a failed print check.
        status = preview->StatusBar1.Panel(3).Text + " beeps " + std::to_string(driver_.Beeps()) +
                 " queue " + preview->PrinterQueue;
        preview->Close();
    });
    printing::ReprintSalesInvoiceByNumber("791. Фактура");
    ASSERT_EQ(previews, 1) << driver_.LastMessage();
    // "Триста" is three hundred in words: the total of 300.00 has to appear spelled out too.
    for (const char* want : {"Алфа ООД", "123456789", "Абонамент за поддръжка", "Благодарим ви!",
                             "250.00", "50.00", "300.00", "Триста"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    EXPECT_NE(text.find("Арх."), std::string::npos) << text;
    EXPECT_NE(text.find(arh), std::string::npos) << arh << "\n" << text;
    // Still one row after both a preview and a print: printing marks the existing row and adds
    // none.
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_EQ(PrintedRows(), 1) << status;
    // The record can be opened only if the fake lp was called at least once.
    std::ifstream calls(printer_.Calls());
    EXPECT_TRUE(calls.good());
}

TEST_P(SalesInvoiceReprint, AMissingInvoiceGivesTheMessageAndNoPreview) {
    // No invoice is saved in this test, so the number can't be found.
    asked_ = "4711";
    int previews = 0;
    driver_.OnModal("*", [&](ui::Form& form) {
        if (dynamic_cast<reporting::TPreview_form*>(&form) != nullptr)
            ++previews;
        // Closes whatever opens, the message included, so that the reprint can return.
        form.Close();
    });
    printing::ReprintSalesInvoiceByNumber("791. Фактура");
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    // A failed search must leave no trace in the history.
    EXPECT_EQ(HistoryRows(), 0);
}

PELVA_BOTH_MODES(SalesInvoiceReprint);

} // namespace sales_invoice_reprint_test
