// The Intrastat journals, declaration sheets and turnover report on both roads: the steps and
// their Back paths, the rows in the order of their numbers, the columns of each flow, the sheet's
// counts and sums by kind, the third party's boxes, the agency's lines, the turnover's periods
// and totals, the empty cases, and every layout filled with long values without overlaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/IntrastatDocuments.h"
#include "testing/LayoutOverlaps.h"
#include "vat/IntrastatAgencyContacts.h"
#include "vat/IntrastatReportData.h"
#include "vat/IntrastatReports.h"
#include "vat/IntrastatSheetLayout.h"
#include "vat/IntrastatXmlExport.h"
#include "vat/TFmRep_Intr_Prist.h"
#include "vat/TPrnIntrastatOboroti_Frm.h"

namespace vat {
namespace intrastat_reports_test {

// Drives the Intrastat reports as a user would and checks what they print. A test inserts rows,
// queues answers for the dialogs it expects, then calls the report function, which opens those
// dialogs and takes the answers. The preview's answer copies the name and text of the printed
// items into the fixture, and the expectations read them from there by item name. Answers must
// therefore be queued before the call, and a pending count of zero afterwards shows that each was
// used. The layout test at the end works on the forms directly, without dialogs.
struct Printed {
    std::string Name, Text;
};

// Shared by the report tests: helpers that insert rows, helpers that queue dialog answers, and the
// fields those answers fill while a report runs. The handlers capture the fixture, so what they
// saw can be checked after the report function returns.
class IntrastatReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The mask shows in the turnover, where 100 prints as 100.00. The journal prints its
        // stored numbers without it, such as 2.5.
        Ws().Session().AmountMask = "0.00";
        Ws().Session().WorkYear = 2013;
        Ws().Session().WorkMonth = 3;
        Ws().Session().FirmData["f_text"] = "Фирма ООД";
        Ws().Session().FirmData["f_bulstat"] = "200300400";
        Ws().Session().FirmData["f_dn"] = "BG200300400";
        Ws().Session().FirmData["fschet_text"] = "Мария Иванова";
        Ws().Session().FirmData["fboss_prof"] = "УПРАВИТЕЛ";
        Ws().Session().FirmData["fboss_text"] = "Иван Петров";
        // The three tables are emptied here so that each test sees just the rows it inserts
        // itself.
        Exec("DELETE FROM DBSys.INTRASTAT; DELETE FROM DBKart.Intrastat_3Strana;"
             " DELETE FROM DBSys.DDSDeklar");
    }
    // A row of INTRASTAT; an empty id makes the empty row of a month generated without lines.
    void Row(int year, int month, int vid, int nom, const std::string& id,
             const std::string& values = "'DE', 'CN', '11', '1', 'EXW', '3', 'DE', '22', 10, 4,"
                                         " 978, 1000") {
        // The values text is pasted into the statement as SQL and must supply the twelve columns
        // from SendCntr to StatSt in order, with its own quotes. With an empty id it is ignored,
        // and eight empty strings and four NULLs take its place. The default row has net mass 10,
        // quantity 4, value 978 and statistical value 1000, the numbers the expectations rely on.
        // Vid 1 is arrivals and 2 is dispatches.
        Exec("INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, Nom, NDoc, Id, SendCntr, MadeCntr,"
             " Sdelka, StatPrc, UslDost, Transport, NacTr, Region, Neto, Kol, Stoinost, StatSt)"
             " VALUES (" +
             std::to_string(year) + ", " + std::to_string(month) + ", " + std::to_string(vid) +
             ", " + std::to_string(nom) + ", 1, '" + id + "', " +
             (id.empty() ? std::string("'', '', '', '', '', '', '', '', NULL, NULL, NULL, NULL")
                         : values) +
             ")");
    }
    void ThirdParty(const std::string& bulstat, int flag) {
        // The rest of the entry is fixed, so tests vary just the number and the flag that decides
        // which box it is printed in.
        Exec("INSERT INTO DBKart.Intrastat_3Strana (Bulstat, Flag, Text_Text, Lice, Tel) VALUES"
             " ('" +
             bulstat + "', " + std::to_string(flag) +
             ", 'Агент ЕООД', 'Петър Петров Петров', '02 123 456')");
    }
    // Answers the next preview: its items are kept in printed_.
    void Preview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            // Clearing first means the expectations see the latest preview alone, even when a test
            // prints several times.
            printed_.clear();
            previewCaption_ = f.Caption();
            const auto pages = p.QR->Prepared();
            pageCount_ = pages->PageCount();
            for (int i = 0; i < pages->PageCount(); ++i)
                for (const report::PageItem& item : pages->Page(i)->Items)
                    printed_.push_back({item.Name, item.Text});
            // Escape closes the modal preview so that the report function can return. The items
            // are copied before this, while the form and its pages are still in use.
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Gives one text for each printed occurrence, in page and item order. A label of the detail
    // band therefore yields one entry per row, and an empty string stands for a row whose label
    // was printed blank.
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const Printed& p : printed_)
            if (p.Name == name)
                out.push_back(p.Text);
        return out;
    }
    std::string Text(const std::string& name) const {
        const auto t = Texts(name);
        return t.empty() ? "<none>" : t.front();
    }
    // Looks for a whole text under whatever item name, which suits fixed headings. A part of a
    // longer text does not match.
    bool Shows(const std::string& text) const {
        for (const Printed& p : printed_)
            if (p.Text == text)
                return true;
        return false;
    }
    void Year(int year) {
        // The year is captured by value, since the handler runs later, when the dialog opens and
        // this call has long returned.
        driver_.OnModal("TFormGod", [this, year](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), std::to_string(year));
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
    void Month(int month) {
        driver_.OnModal("TFormMes", [this, month](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), std::to_string(month));
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
    // Takes the kind as 1 to 4 and selects index kind - 1, so kind 3 selects index 2. The
    // preselected index is saved before it is changed, which lets tests check the default and the
    // remembered choice.
    void Kind(int kind) {
        driver_.OnModal("TStojnKolForm", [this, kind](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            kindPreset_ = r.Group.ItemIndex();
            kindCaption_ = r.Group.Caption();
            r.Group.SetItemIndex(kind - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Confirm() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            // The summary window is read before the button is pressed, while it still shows the
            // chosen steps. If there is no window, the list stays empty and a comparison with
            // expected lines fails.
            summary_.clear();
            if (auto* info = reporting::ReportInfoWindow())
                for (int r = 0; r < info->InfoSG.RowCount(); ++r)
                    summary_.push_back(info->InfoSG.Cells(0, r) + "=" + info->InfoSG.Cells(1, r));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Both dates are typed as day.month.year text, the way a user enters them.
    void Period(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The sheet of 2013/3 arrivals of a kind, through its steps.
    void Sheet(int kind) {
        // The answers follow the order of the dialogs: year, month, kind, confirmation, preview.
        // The function returns void because ASSERT_EQ requires it.
        Year(2013);
        Month(3);
        Kind(kind);
        Confirm();
        Preview();
        AskIntrastatArrivalsDeclaration("3061. Декларация Интрастат - пристигания");
        ASSERT_EQ(driver_.PendingAnswers(), 0);
    }

    // Items of the latest preview, replaced each time Preview's handler runs.
    std::vector<Printed> printed_;
    std::string previewCaption_, kindCaption_;
    // Lines of the form "label=value" from the summary window at the latest confirmation.
    std::vector<std::string> summary_;
    // The preset starts at -1, which is not the index of a choice, so a kind dialog that never
    // opened cannot pass for one with index 0 preselected.
    int pageCount_ = 0, kindPreset_ = -1;
};

// ---- Journals ----

TEST_P(IntrastatReports, ArrivalsJournalPrintsTheRowsInNumberOrderWithTheirTotals) {
    // Number 2 is inserted before number 1, so insertion order and number order differ. Its
    // quantity is NULL, to show that a missing number prints blank and not as zero.
    Row(2013, 3, 1, 2, "85171200",
        "'AT', 'AT', '11', '', 'DAP', '3', 'AT', '22', 2.5, NULL, 22,"
        " 25");
    Row(2013, 3, 1, 1, "84713000");
    Row(2013, 3, 1, 3, "");
    Row(2013, 3, 2, 1, "99999999"); // the other flow
    Row(2013, 4, 1, 1, "11111111"); // the next month
    Year(2013);
    Month(3);
    Confirm();
    Preview();
    AskIntrastatArrivalsJournal("3063. Дневник Интрастат - пристигания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2013", "Месец=3"}));
    // The summary window must be gone once the report function has returned.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(previewCaption_, "Интрастат Дневник на пристиганията");
    EXPECT_EQ(Text("QRL"), "ИНТРАСТАТ ДНЕВНИК НА ПРИСТИГАНИЯТА");
    EXPECT_EQ(Text("PathL"), "Интрастат Дневник на пристиганията");
    EXPECT_EQ(Text("Year"), "2013");
    EXPECT_EQ(Text("Mon"), "3");
    EXPECT_EQ(Texts("QNom"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Texts("QId"), (std::vector<std::string>{"84713000", "85171200", ""}));
    EXPECT_EQ(Texts("QMadeCntr"), (std::vector<std::string>{"CN", "AT", ""}));
    EXPECT_EQ(Texts("QNeto"), (std::vector<std::string>{"10", "2.5", ""})); // as stored
    EXPECT_EQ(Texts("QKol"), (std::vector<std::string>{"4", "", ""}));
    EXPECT_EQ(Texts("QStoinost"), (std::vector<std::string>{"978", "22", ""}));
    EXPECT_EQ(Text("HSendCntr"), "Страна на изпращане");
    EXPECT_EQ(Text("HRegion"), "Регион на потребление");
    // The totals come from the two filled rows: 10 + 2.5 = 12.5 net, 978 + 22 = 1000 value and
    // 1000 + 25 = 1025 statistical value. The empty third row adds nothing.
    EXPECT_EQ(Text("SNeto"), "12.5");
    EXPECT_EQ(Text("SStoinost"), "1000");
    EXPECT_EQ(Text("SStatSt"), "1025");
    EXPECT_EQ(Text("SKol"), "<none>"); // no total of the supplementary quantity
    EXPECT_EQ(Text("FSchet_Name"), "Мария Иванова");
    EXPECT_EQ(Text("FBoss_Post"), "УПРАВИТЕЛ");
    EXPECT_EQ(Text("FBoss_Name"), "Иван Петров");
}

// The month as the generation leaves it: a German purchase invoice of four computers makes the
// arrivals' one row, and the dispatches keep only their empty row.
TEST_P(IntrastatReports, GeneratedMonthPrintsItsRowAndTheEmptyRowIsNoRecord) {
    {
        // The block ends the life of the opened firm before the generation is called.
        const auto firm = Server().OpenFirm();
        testkit::AddIntrastatCatalogues(firm->Db());
        const testkit::IntrastatHead head = testkit::GermanPurchaseHead();
        testkit::IntrastatGoods computers;
        computers.Mat = "100";
        computers.Qty = 4;
        computers.Amount = 500;
        computers.Country = "DE";
        computers.Origin = "CN";
        computers.Procedure = "1";
        computers.StatValue = "1000";
        testkit::AddPostedDocument(firm->Db(), false, 725, 2013, 3, 10, 1, "2013-03-10", "F10",
                                   testkit::PurchaseInvoiceRows(head, {computers}));
    }
    std::unique_ptr<data::Stream> skipped;
    // ASSERT stops the test here, because the prints below depend on the generated rows. The
    // stream is an output argument whose content is not checked.
    ASSERT_TRUE(Ws().Proxy().GenIntraStat(2013, 3, "1,2", skipped));

    Year(2013);
    Month(3);
    Confirm();
    Preview();
    AskIntrastatArrivalsJournal("3063. Дневник Интрастат - пристигания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // A single entry also proves that the arrivals got no empty row beside the generated one.
    EXPECT_EQ(Texts("QId"), std::vector<std::string>{"84713000"});
    EXPECT_EQ(Texts("QSendCntr"), std::vector<std::string>{"DE"});
    EXPECT_EQ(Texts("QKol"), std::vector<std::string>{"4"});
    EXPECT_EQ(Text("SNeto"), "10");
    EXPECT_EQ(Text("SStoinost"), "978");
    EXPECT_EQ(Text("SStatSt"), "1000");

    // Queues its own answers and replaces the journal's printed items, so the texts below belong
    // to the sheet.
    Sheet(1);
    EXPECT_EQ(Text("Broi"), "1");
    EXPECT_EQ(Text("SSt"), "978");
    EXPECT_EQ(Text("SStatSt"), "1000");

    // The steps are written out because Sheet calls the arrivals declaration, while this one is
    // for dispatches.
    Year(2013);
    Month(3);
    Kind(1);
    Confirm();
    Preview();
    AskIntrastatDispatchesDeclaration("3062. Декларация Интрастат - изпращания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Text("Broi"), "0"); // the empty row is no record
    // With no record to add up, the sum prints blank while the count prints 0.
    EXPECT_EQ(Text("SSt"), "");
}

TEST_P(IntrastatReports, DispatchesJournalHasNoOriginColumnAndItsOwnHeadings) {
    Row(2013, 3, 2, 1, "84713000");
    Year(2013);
    Month(3);
    Confirm();
    Preview();
    AskIntrastatDispatchesJournal("3064. Дневник Интрастат - изпращания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(previewCaption_, "Интрастат Дневник на изпращанията");
    EXPECT_EQ(Text("QRL"), "ИНТРАСТАТ ДНЕВНИК НА ИЗПРАЩАНИЯТА");
    EXPECT_EQ(Text("HSendCntr"), "Страна на пристигане");
    EXPECT_EQ(Text("HRegion"), "Регион на ппроизход");
    // Both the heading and the value must be absent from the page. Printed but blank labels would
    // give empty strings and fail here.
    EXPECT_EQ(Text("HMadeCntr"), "<none>");
    EXPECT_EQ(Text("QMadeCntr"), "<none>");
    EXPECT_EQ(Texts("QStatSt"), (std::vector<std::string>{"1000"}));
    EXPECT_EQ(Text("SStatSt"), "1000");
}

TEST_P(IntrastatReports, JournalOfAMonthWithoutRowsSaysThereIsNoData) {
    Row(2013, 3, 2, 1, "84713000"); // dispatches only
    Year(2013);
    Month(3);
    Confirm();
    // No preview answer is queued, because the report must end with the message.
    AskIntrastatArrivalsJournal("3063. Дневник Интрастат - пристигания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    // Walks through the forms that were opened, since the message alone would not prove that no
    // preview followed.
    for (const std::string& shown : driver_.ShownForms())
        EXPECT_NE(shown, "Preview_form");
}

TEST_P(IntrastatReports, JournalStepsGoBackAndExitPrintsNothing) {
    Row(2012, 11, 1, 1, "84713000");
    // Back at the month asks the year again; Back at the confirmation asks the month again.
    Year(2013);
    // Answers for one dialog are used in the order they were queued. The path is year 2013, Back
    // at the month, year 2012, month 5, Back at the confirmation, then month 11 and the
    // confirmation.
    driver_.OnModal("TFormMes", driver_.PressButton("BackBtn"));
    Year(2012);
    Month(5);
    driver_.OnModal("TFormSprCr", driver_.PressButton("BackBtn"));
    // This answers the month dialog reached by Back from the confirmation. By then the summary
    // must hold the year alone, with the line of month 5 removed.
    driver_.OnModal("TFormMes", [this](ui::Form& f) {
        std::vector<std::string> rows;
        auto* info = reporting::ReportInfoWindow();
        // Guards the use of the pointer below. In a lambda it leaves just the lambda, which must
        // return void for this to compile.
        ASSERT_NE(info, nullptr);
        for (int r = 0; r < info->InfoSG.RowCount(); ++r)
            rows.push_back(info->InfoSG.Cells(0, r) + "=" + info->InfoSG.Cells(1, r));
        EXPECT_EQ(rows, std::vector<std::string>{"Година=2012"});
        driver_.SetText(*f.FindControl("MesCB"), "11");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    Confirm();
    Preview();
    AskIntrastatArrivalsJournal("3063. Дневник Интрастат - пристигания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // The month shown is 11 and not the 5 given first, so the second answer replaced the first.
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2012", "Месец=11"}));
    EXPECT_EQ(Texts("QId"), std::vector<std::string>{"84713000"});

    // Exit at the confirmation, or at the year, prints nothing and closes the summary.
    const std::size_t shown = driver_.ShownForms().size();
    // Neither confirmation nor preview is answered from here on. The count of shown forms was
    // taken just before, to tell the new forms from the earlier ones.
    Year(2012);
    Month(11);
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn2"));
    AskIntrastatArrivalsJournal("3063. Дневник Интрастат - пристигания");
    driver_.OnModal("TFormGod", driver_.PressKey(ui::VK_ESCAPE));
    AskIntrastatDispatchesJournal("3064. Дневник Интрастат - изпращания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // Starts at the saved count, because the preview of the first half is already in the list.
    for (std::size_t i = shown; i < driver_.ShownForms().size(); ++i)
        EXPECT_NE(driver_.ShownForms()[i], "Preview_form");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_TRUE(driver_.Messages().empty());
}

// ---- Declaration sheets ----

TEST_P(IntrastatReports, SheetCountsAndSumsByKindLeavingOutTheEmptyRow) {
    // One run of the sheet: whether arrivals exist, which kind is chosen, and the expected count,
    // value and statistical value.
    struct Case {
        const char* Name;
        bool Rows;
        int Kind;
        const char *Broi, *SSt, *SStatSt;
    };
    // Kinds 1 and 2 print the real count and sums, and kinds 3 and 4 print zeros although rows
    // exist. Without arrivals, kind 1 prints the count 0 with blank sums, and kind 3 leaves all
    // three boxes blank.
    const Case cases[] = {
        {"main", true, 1, "1", "978", "1000"},        {"corrective", true, 2, "1", "978", "1000"},
        {"nil main", true, 3, "0", "0", "0"},         {"nil corrective", true, 4, "0", "0", "0"},
        {"main without rows", false, 1, "0", "", ""}, {"nil without rows", false, 3, "", "", ""},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table, otherwise the rows of the cases before would be
        // counted too.
        Exec("DELETE FROM DBSys.INTRASTAT");
        if (c.Rows) {
            Row(2013, 3, 1, 1, "84713000");
            Row(2013, 3, 1, 2, ""); // the generation's empty row is no record
        }
        Row(2013, 3, 2, 1, "85171200"); // dispatches never count here
        Sheet(c.Kind);
        EXPECT_EQ(Text("Broi"), c.Broi) << c.Name;
        EXPECT_EQ(Text("SSt"), c.SSt) << c.Name;
        EXPECT_EQ(Text("SStatSt"), c.SStatSt) << c.Name;
        // The list of kinds starts at index 0 and the cases at 1, so kind 2 reads entry 1.
        EXPECT_EQ(Text("LTD"), IntrastatDeclarationKinds()[c.Kind - 1].Text) << c.Name;
        EXPECT_EQ(pageCount_, 1) << c.Name;
    }
    EXPECT_EQ(kindCaption_, " Филтри ");
    EXPECT_EQ(kindPreset_, 0); // "Основна" preselected
    // The summary is rewritten at each confirmation, so this is the one of the last case, kind 3.
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2013", "Месец=3",
                                                  "Вид декларация=Нулева основна"}));
}

TEST_P(IntrastatReports, SheetShowsThePeriodTheFirmAndTheFlowUnderItsCaption) {
    Row(2013, 3, 1, 1, "84713000");
    Sheet(1);
    EXPECT_EQ(previewCaption_, "Декларация на Пристигане");
    EXPECT_EQ(Text("LGod"), "2013");
    EXPECT_EQ(Text("LMes"), "3");
    EXPECT_EQ(Text("Flow"), "ПРИСТИГАНИЯ");
    EXPECT_EQ(Text("F_BULSTAT"), "200300400");
    EXPECT_EQ(Text("F_Text"), "Фирма ООД");
    // These headings are looked up by text alone, so the test does not depend on their item names.
    EXPECT_TRUE(Shows("Общ брой на записите:"));
    EXPECT_TRUE(Shows("Дирекция \"Интрастат\""));

    Year(2013);
    Month(3);
    Kind(1);
    Confirm();
    Preview();
    AskIntrastatDispatchesDeclaration("3062. Декларация Интрастат - изпращания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(previewCaption_, "Декларация на Изпращанията");
    EXPECT_EQ(Text("Flow"), "ИЗПРАЩАНИЯ");
    EXPECT_EQ(Text("Broi"), "0"); // the sheet of a flow without rows is still shown
}

TEST_P(IntrastatReports, ThirdPartyNumberGoesToTheBoxOfItsKind) {
    struct Case {
        bool Entry;
        int Flag;
        const char *Bulstat, *Egn, *Name;
    };
    // Flag 0 puts the number in the Bulstat box, while flags 1 and 4 put it in the EGN box. The
    // other box stays blank in each case. Without an entry all the boxes are printed blank.
    const Case cases[] = {
        {true, 0, "123456789", "", "Агент ЕООД"},
        {true, 1, "", "123456789", "Агент ЕООД"},
        {true, 4, "", "123456789", "Агент ЕООД"},
        {false, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        Exec("DELETE FROM DBKart.Intrastat_3Strana");
        if (c.Entry) {
            ThirdParty("123456789", c.Flag);
            // The second entry has flag 1 and another number, so printing it instead of the first
            // would show up in the case with flag 0 as a filled EGN box.
            ThirdParty("999999999", 1); // not the first entry
        }
        Sheet(1);
        EXPECT_EQ(Text("Bulstat"), c.Bulstat) << c.Flag;
        EXPECT_EQ(Text("EGN"), c.Egn) << c.Flag;
        EXPECT_EQ(Text("Text_Text"), c.Name) << c.Flag;
        EXPECT_EQ(Text("Lice"), c.Entry ? "Петър Петров Петров" : "") << c.Flag;
        EXPECT_EQ(Text("Tel"), c.Entry ? "02 123 456" : "") << c.Flag;
    }
}

TEST_P(IntrastatReports, SheetPrintsTheAgencysLinesOfTheSettings) {
    // Printed before any contacts are written, so the boxes exist on the page but are blank.
    Sheet(1);
    EXPECT_EQ(Text("AgencyAddress"), "");
    EXPECT_EQ(Text("AgencyEmail"), "");
    // The braces fill address, phones, fax and e-mail in that order, matching the boxes checked
    // below.
    WriteIntrastatAgencyContacts({"София 1000, бул. „Княз Дондуков“ 52", "02 9859 3900",
                                  "02 9859 3901", "intrastat@nra.bg"});
    EXPECT_EQ(ReadIntrastatAgencyContacts().Fax, "02 9859 3901");
    Sheet(1);
    EXPECT_EQ(Text("AgencyAddress"), "София 1000, бул. „Княз Дондуков“ 52");
    EXPECT_EQ(Text("AgencyPhones"), "02 9859 3900");
    EXPECT_EQ(Text("AgencyFax"), "02 9859 3901");
    EXPECT_EQ(Text("AgencyEmail"), "intrastat@nra.bg");
    // An empty line leaves no gap: the e-mail takes the fax's place.
    WriteIntrastatAgencyContacts({"София", "02 9859 3900", "", "intrastat@nra.bg"});
    // The form is made directly because the position is needed, and the items kept from a preview
    // hold just name and text.
    auto sheet = ui::MakeForm<TFrm_Intr_Prist>();
    sheet->SetAgencyContacts(ReadIntrastatAgencyContacts());
    EXPECT_EQ(sheet->AgencyEmail.Top(), sheet->AgencyPhones.Top() + 18);
}

TEST_P(IntrastatReports, SheetStepsGoBackToTheKindAndCancelEnds) {
    Year(2013);
    Month(3);
    Kind(2);
    driver_.OnModal("TFormSprCr", driver_.PressButton("BackBtn"));
    // Back from the confirmation returns to the kind dialog and not to the month, so no further
    // month answer is queued.
    Kind(4); // asked again with the previous choice
    Confirm();
    Preview();
    AskIntrastatArrivalsDeclaration("3061. Декларация Интрастат - пристигания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // Index 1 is kind 2, the choice made before Back. The handler saved it before selecting kind
    // 4.
    EXPECT_EQ(kindPreset_, 1);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2013", "Месец=3",
                                                  "Вид декларация=Нулева коригираща"}));
    EXPECT_EQ(Text("LTD"), "Нулева коригираща");

    const std::size_t shown = driver_.ShownForms().size();
    Year(2013);
    Month(3);
    // Ends the report at the kind step, so neither a confirmation nor a preview is queued.
    driver_.OnModal("TStojnKolForm", driver_.PressButton("BitBtn2"));
    AskIntrastatArrivalsDeclaration("3061. Декларация Интрастат - пристигания");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    for (std::size_t i = shown; i < driver_.ShownForms().size(); ++i)
        EXPECT_NE(driver_.ShownForms()[i], "Preview_form");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// ---- Turnover ----

TEST_P(IntrastatReports, TurnoverListsThePeriodsOfTheRangeInDateOrderWithTotals) {
    // Period 2 is inserted before period 1 to test the ordering. The row with period -999 and the
    // one of 2014 must both stay out; either would change the totals.
    Exec("INSERT INTO DBSys.DDSDeklar (Godina, Period, K_12, K_15) VALUES (2013, 2, 0, 50),"
         " (2013, 1, 100, 200), (2013, -999, 7000, 7000), (2014, 1, 1, 1)");
    Period("01.01.2013", "31.12.2013");
    Preview();
    ReportIntrastatTurnover("903. Обороти по вътреобщностни придобивания и доставки");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("Mnum"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Texts("QPeriod"), (std::vector<std::string>{"2013 - 1", "2013 - 2"}));
    EXPECT_EQ(Texts("QK12"), (std::vector<std::string>{"100.00", "0.00"}));
    EXPECT_EQ(Texts("QK15"), (std::vector<std::string>{"200.00", "50.00"}));
    // The totals cover the two listed periods: 100 + 0 = 100 and 200 + 50 = 250.
    EXPECT_EQ(Text("SK12"), "100.00");
    EXPECT_EQ(Text("SK15"), "250.00");
    // The path line puts its own prefix before the title passed to the report function.
    EXPECT_EQ(Text("PathL"), "(3-308)№903. Обороти по вътреобщностни придобивания и доставки");
    EXPECT_EQ(Text("F_DN"), "BG200300400");
    for (const char* t :
         {"СПРАВКА", "За оборотите по ВОП и ВОД", "към справка декларация за ДДС ", "Данъчен №",
          "№", "Данъчен период", "Стойност по ВОП", "Стойност по ВОД", "Всичко"})
        EXPECT_TRUE(Shows(t)) << t;
}

TEST_P(IntrastatReports, TurnoverTakesThePeriodsWhoseFirstDayLiesInTheRange) {
    // In the first range January is left out, as its first day lies before the 15th, and April
    // starts after 31.03. February and March remain.
    Exec("INSERT INTO DBSys.DDSDeklar (Godina, Period, K_12, K_15) VALUES (2013, 1, 1, 0),"
         " (2013, 2, 2, 0), (2013, 3, 3, 0), (2013, 4, 4, 0), (2012, 12, 12, 0)");
    Period("15.01.2013", "31.03.2013");
    Preview();
    ReportIntrastatTurnover("903. Обороти");
    EXPECT_EQ(Texts("QPeriod"), (std::vector<std::string>{"2013 - 2", "2013 - 3"}));
    // Both limits are themselves first days of a period, 01.12.2012 and 01.01.2013, and both
    // periods are listed, so the range includes its two ends.
    Period("01.12.2012", "01.01.2013");
    Preview();
    ReportIntrastatTurnover("903. Обороти");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("QPeriod"), (std::vector<std::string>{"2012 - 12", "2013 - 1"}));
    EXPECT_EQ(Texts("Mnum"), (std::vector<std::string>{"1", "2"})); // numbered afresh
}

TEST_P(IntrastatReports, TurnoverWithoutReturnsInTheRangeSaysThereIsNoData) {
    // The one row has period -999, which is not listed, so the table is not empty but the report
    // is.
    Exec("INSERT INTO DBSys.DDSDeklar (Godina, Period, K_12, K_15) VALUES (2013, -999, 1, 1)");
    Period("01.01.2013", "31.12.2013");
    // The message opens as a modal form and needs its own answer before the report function can
    // return.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportIntrastatTurnover("903. Обороти");
    driver_.OnModal("TFormPeriodi", driver_.PressButton("BitBtn2"));
    ReportIntrastatTurnover("903. Обороти"); // Exit: nothing
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // Two runs and one message: the run ended with Exit must not report missing data.
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Няма  данни");
    EXPECT_EQ(driver_.Messages()[0].Caption, "PELVA '98");
}

// ---- Layouts ----

// The items of the first page that reach beyond its right edge.
std::vector<std::string> OffPage(const report::PreparedPages& pages) {
    std::vector<std::string> out;
    // Converts millimetres to units of 96 per inch, in which the items are measured here. A page
    // 210 mm wide gives 210 * 96 / 25.4, about 793.7.
    const double width = pages.PageWidthMm() * 96 / 25.4;
    for (const report::PageItem& item : pages.Page(0)->Items)
        if (item.Left + item.Width > width + 0.5)
            out.push_back(item.Name);
    return out;
}

TEST_P(IntrastatReports, LayoutsKeepLongValuesInTheirBoxes) {
    const std::string longText(120, 'W');
    Ws().Session().FirmData["f_text"] = longText;
    report::LayoutSession().FirmName = longText; // the page header's firm name
    Ws().Session().FirmData["fschet_text"] = longText;
    Ws().Session().FirmData["fboss_text"] = longText;
    for (bool arrivals : {true, false}) {
        // Held by the common base type, so that one block of checks serves both flows.
        ui::Owned<IntrastatJournalLayout> j;
        if (arrivals)
            j = ui::MakeForm<TFmRep_Intr_Prist>();
        else
            j = ui::MakeForm<TFmRep_Intr_Izpr>();
        // The values are given by position: year, month, flow, number and code, then the twelve
        // columns in the order Row uses. The document number that Row inserts has no place here.
        j->RCDS.AppendRecord({data::Value(2013), data::Value(3), data::Value(1), data::Value(1),
                              data::Value("84713000"), data::Value("DE"), data::Value("CN"),
                              data::Value("11"), data::Value("1"), data::Value("EXW"),
                              data::Value("3"), data::Value("DE"), data::Value("22"),
                              data::Value(123456789.125), data::Value(123456789.125),
                              data::Value(123456789.125), data::Value(123456789.125)});
        const auto pages = j->R833.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << arrivals;
        EXPECT_EQ(OffPage(*pages), std::vector<std::string>{}) << arrivals;
    }
    for (bool arrivals : {true, false}) {
        ui::Owned<IntrastatSheetLayout> s;
        if (arrivals)
            s = ui::MakeForm<TFrm_Intr_Prist>();
        else
            s = ui::MakeForm<TFrm_Intr_Izpr>();
        // Captions are set straight on the labels, which fills each box with long text without
        // needing rows or settings.
        for (report::QRLabel* l :
             {&s->LGod, &s->LMes, &s->LTD, &s->Broi, &s->F_BULSTAT, &s->F_Text, &s->Bulstat,
              &s->EGN, &s->Text_Text, &s->SSt, &s->SStatSt, &s->Lice, &s->Tel, &s->AgencyAddress,
              &s->AgencyPhones, &s->AgencyFax, &s->AgencyEmail})
            l->SetCaption(longText);
        const auto pages = s->QuickRep1.Prepare();
        // Even with overlong text the sheet must stay on a single page, which is also the one
        // OffPage looks at.
        EXPECT_EQ(pages->PageCount(), 1);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << arrivals;
        EXPECT_EQ(OffPage(*pages), std::vector<std::string>{}) << arrivals;
    }
    auto t = ui::MakeForm<TPrnIntrastatOboroti_Frm>();
    t->PathL.SetCaption(longText);
    // The last value is the first day of the period given by the first two, here December 2013.
    t->Qr.AppendRecord({data::Value(2013), data::Value(12), data::Value(123456789012.5),
                        data::Value(123456789012.5), data::Value(core::EncodeDate(2013, 12, 1))});
    const auto pages = t->R833.Prepare();
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    EXPECT_EQ(OffPage(*pages), std::vector<std::string>{}); // the portrait page's own edge
}

// Runs each test above once for every mode the macro supplies, so the same expectations must hold
// in all of them.
PELVA_BOTH_MODES(IntrastatReports);

} // namespace intrastat_reports_test
} // namespace vat
