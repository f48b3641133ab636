// The journals of entered documents: entries, builders and previews.
#include "ledger/reports/registers/EnteredDocumentJournals.h"

#include <map>
#include <set>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/posting/DocumentJournals.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/registers/TFormR845.h"
#include "ledger/reports/registers/TFormR845_vl.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

using reporting::kStepBack;
using reporting::kStepOk;

namespace {

// Asks for the parameters of the entered-document journals, fetches the rows and shows them in a
// print preview. The public Ask functions open the summary window, run their questions, call their
// builder while that window is still open and close it last. The two monthly journals share
// BuildMonthJournal and the folder list runs its own query, while the other two reports receive a
// stream from the connected server, which LoadStream turns into a table. Rows go into the form
// through SetRows before their codes are looked up, so that order has to be kept. An empty result
// ends in a message instead of a preview.
const char* const kNoData = "Няма  данни";
const char* const kStreamError = "Възникна грешка при изтегляне на данните от TStream!";

// Used for more than captions: the period dates of Rep_DVD_vl and FolderJournalQuery are sent as
// this text, so another pattern here would change the requests too.
std::string DateText(core::DateTime d) {
    return core::FormatDateTime("dd.mm.yyyy", d);
}

// The progress window of a report, closed before the preview or the message.
class Progress {
public:
    Progress(const std::string& title, int steps) : steps_(steps) {
        ui::ShowProgress(title, steps);
    }
    // Covers the returns and exceptions that leave a builder early. The object lives until the
    // builder ends, so a builder that shows a message or preview calls CloseProgress itself first,
    // and the destructor then calls it once more.
    ~Progress() { ui::CloseProgress(); }
    // A copy would close the window when it went out of scope, while the first object was still
    // reporting steps.
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void Step() { ui::StepProgress(steps_, 1); }

private:
    int steps_;
};

// The names of the values of one field of the rows in a catalogue (kinds, users).
std::map<std::string, std::string> Names(data::MemTable& rows, const std::string& field,
                                         const std::string& alias, const std::string& table,
                                         const std::string& nameField) {
    // The set reduces the rows to their distinct codes, so each code costs one catalogue lookup:
    // 500 rows entered by 3 users give 3 lookups, not 500.
    std::set<std::string> codes;
    for (rows.First(); !rows.Eof(); rows.Next())
        codes.insert(rows.FieldByName(field).AsString());
    // The scan left the cursor behind the last row; it is put back for whoever reads the table
    // next.
    rows.First();
    std::map<std::string, std::string> out;
    for (const auto& code : codes) {
        std::string name;
        // A code that is not found gets no entry in the map, so readers of the result must be
        // ready for a missing key.
        if (common::KartNoToName(alias, table, nameField, code, name, true))
            out[code] = name;
    }
    return out;
}

// Reads the codes from the form's own RCDS, so SetRows has to run first; before that there are no
// codes to name.
void NameKindsAndUsers(TFormR845& f) {
    f.KindNames = Names(f.RCDS, "WidDoc", "FBDATA", "MD", "MD_Text");
    f.UserNames = Names(f.RCDS, "NPot", "FBDATA", "Spotr", "SpotrNm_Text");
}

// The monthly journal of tables (the daily array or its yesterday copy).
void BuildMonthJournal(const JournalTables& tables, int Year, int Month, bool WithoutReversed,
                       const std::string& progressTitle, const std::string& title,
                       const std::string& path) {
    Progress progress(progressTitle, 3);
    const JournalQuery q = MonthJournalQuery(tables, Year, Month, WithoutReversed);
    std::unique_ptr<data::MemTable> rows;
    // A false answer, a null table and a thrown error all leave ok false. The form then receives
    // no rows, and the journal ends at the record count below with the "no data" message rather
    // than an error.
    bool ok = false;
    try {
        ok = common::ServerSqlTable(q.Sql, q.Values, 1, rows) && rows;
    } catch (const core::Error&) {
        ok = false; // the yesterday copies exist only after the first daily processing
    }
    progress.Step();
    auto f = ui::MakeForm<TFormR845>();
    if (ok) {
        rows->Open();
        f->SetRows(*rows);
    }
    progress.Step();
    // The index operator adds an empty entry when the key is absent, so a firm without this text
    // gets an empty caption.
    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    f->QRL.SetCaption(title);
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(std::to_string(Month));
    f->PathL.SetCaption(path);
    f->PreviewCaption = path;
    NameKindsAndUsers(*f);
    progress.Step();
    ui::CloseProgress();
    // Tested on the form's table and not on rows, because rows may be null here when the query
    // failed.
    if (f->RCDS.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return;
    }
    f->R833.Preview();
}

// Loads a result stream into Rows; false, with the message shown, when it does not load.
bool LoadStream(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
                std::unique_ptr<data::MemTable>& Rows) {
    // On success Rows is open and stands on its first row; on failure it is null and the message
    // has already been shown, so callers just return. The size and idx must come from the same
    // server call that filled the stream.
    bool loaded = false;
    try {
        // The order of the tests matters: a null stream is caught before the conversion, and a
        // conversion that reports success without a table still counts as a failure.
        loaded = stream && data::StreamToClientDataSet(stream, Rows, size, idx, true) && Rows;
    } catch (const core::Error&) {
        loaded = false;
    }
    if (!loaded) {
        // Drops whatever a conversion that broke off may have left, so no caller can take it for a
        // result.
        Rows.reset();
        ShowReportError(kStreamError);
        return false;
    }
    Rows->Open();
    Rows->First();
    return true;
}

} // namespace

// ---------------------------------------------------------------- builders

void BuildEnteredDocumentsJournal(int Year, int Month, bool WithoutReversed) {
    BuildMonthJournal(ArrayJournalTables(DocumentArray::Daily), Year, Month, WithoutReversed,
                      "Създаване на справка - ДНЕВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ",
                      "ДНEВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ за " + DateText(core::Now()),
                      "(3-308)№845 Дневник на въведените документи");
}

void BuildYesterdayDocumentsJournal(int Year, int Month, bool WithoutReversed) {
    BuildMonthJournal(YesterdayJournalTables(), Year, Month, WithoutReversed,
                      "Създаване на справка - ДНЕВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ - вчера",
                      "ДНEВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ - ВЧЕРА",
                      "(3-311)№813 Дневник на въведените документи - вчера");
}

bool LoadDocumentEntries(std::unique_ptr<data::MemTable>& Rows, int Year, int Month,
                         std::int64_t Sar1, std::int64_t Sar2, int NED, std::string& Data,
                         int& Folder) {
    // Cleared before the request, so rows of an earlier call cannot be mistaken for an answer to
    // this one.
    Rows.reset();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::int32_t folder = 0;
    bool found = false;
    try {
        found = common::ConnectedServer().Rep_DVDArh(
            Year, Month, NED, static_cast<std::int32_t>(Sar1), static_cast<std::int32_t>(Sar2),
            Data, folder, stream, size, idx);
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return false;
    }
    if (!found) {
        ui::ShowPlainMessage("Няма  данни за справката!");
        return false;
    }
    if (!LoadStream(stream, size, idx, Rows))
        return false;
    // Folder is written once the rows have loaded, so a failed request or load leaves the caller's
    // value as it was. Data is different: it goes to the server call directly and may have changed
    // even when the result is false.
    Folder = folder;
    // Here Rows is already set although the function returns false, so callers must go by the
    // result and not by whether Rows is null.
    if (Rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни за справката!");
        return false;
    }
    return true;
}

void ShowDocumentEntriesReport(int Year, int Month, std::int64_t Sar1, std::int64_t Sar2, int NED,
                               core::DateTime AccountingDate) {
    // A zero date becomes an empty text. LoadDocumentEntries can then fill it with the accounting
    // date of the document, which is why the caption below tests the text and not AccountingDate.
    std::string data = AccountingDate.value != 0 ? DateText(AccountingDate) : std::string();
    int folder = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!LoadDocumentEntries(rows, Year, Month, Sar1, Sar2, NED, data, folder))
        return;
    auto f = ui::MakeForm<TFormR845>();
    if (!data.empty()) {
        f->DataL.SetEnabled(true);
        f->DataL.SetCaption("Счетоводна дата: " + data);
    }
    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    f->SetRows(*rows);
    NameKindsAndUsers(*f);
    f->QRL.SetCaption("СЧЕТОВОДНИ СТАТИИ ПО АРХИВЕН НОМЕР ДОКУМЕНТ");
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(std::to_string(Month));
    f->PathL.SetCaption("(3-308)№850 Счетоводни статии по архивен номер документ");
    f->Folder = folder;
    f->R833.Preview();
}

// DateTo comes before DateFrom in the parameters, while the server call takes the start first.
// Both have the same type, so the compiler does not notice swapped arguments.
void BuildEnteredDocumentsJournalForPeriod(const std::string& Den, bool All,
                                           const std::string& DocType,
                                           const std::string& Contragent,
                                           const std::string& AccountFilter, bool Summary,
                                           const std::string& User, core::DateTime DateTo,
                                           core::DateTime DateFrom) {
    Progress progress("Създаване на справка - ДНЕВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ", 3);
    auto f = ui::MakeForm<TFormR845_vl>();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    try {
        ok = common::ConnectedServer().Rep_DVD_vl(Den, DateText(DateFrom), DateText(DateTo), All,
                                                  stream, size, idx, DocType, User, Summary,
                                                  AccountFilter, Contragent);
    } catch (const core::Error& e) {
        // The Progress object is still alive in this handler, so its window is closed by hand
        // before the error dialog appears. The two exits below do the same.
        ui::CloseProgress();
        ShowReportError(e.what());
        return;
    }
    if (!ok) {
        ui::CloseProgress();
        ui::ShowPlainMessage(kNoData);
        return;
    }
    progress.Step();
    std::unique_ptr<data::MemTable> rows;
    if (!LoadStream(stream, size, idx, rows)) {
        ui::CloseProgress();
        return;
    }
    f->SetRows(*rows);
    // The codes are read from TbDVD, which SetRows has just filled; this form is given user names
    // but no document kinds.
    f->UserNames = Names(f->TbDVD, "NPot", "FBDATA", "Spotr", "SpotrNm_Text");
    progress.Step();
    f->TitleL.SetCaption("ДНEВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ");
    // The summary variant switches this band off; the detailed one keeps it.
    f->DTBand.SetEnabled(!Summary);
    f->ShowPeriod(DateText(DateFrom), DateText(DateTo));
    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    progress.Step();
    const common::ClientSession& s = common::CurrentSession();
    // With this setting on, the same rows are presented as a declaration. The block has to follow
    // the first TitleL caption, because it replaces that title.
    if (common::ReadBoolSetting(4, 802, 880, 821)) {
        f->DeclarBnd.SetEnabled(true);
        f->TitleL.SetCaption("Декларация – опис на представени документи за счетоводно "
                             "отразяване");
        f->SpotName.SetCaption(s.CurrentUserName);
        f->MOLName.SetCaption(s.FirmText("fboss_text"));
        f->PCap.SetEnabled(true);
        f->PCap.SetCaption("№.........................../ дата  ............................");
    }
    // Any value other than "D" is treated as yesterday's journal. With "DK" the path becomes
    // "(3-311)№833. Дневник на въведените документи (вчера) *"; with "D" it starts with
    // "(3-308)№855" and has no "(вчера)".
    const bool today = Den == "D";
    const std::string path = std::string(today ? "(3-308)№855" : "(3-311)№833") +
                             ". Дневник на въведените документи" + (today ? "" : " (вчера)") + " *";
    f->PathL.SetCaption(path);
    f->PreviewCaption = path;
    ui::CloseProgress();
    if (f->TbDVD.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return;
    }
    f->R833.Preview();
}

void BuildDocumentsByFolderList(const std::string& Folder, core::DateTime DateTo,
                                core::DateTime DateFrom) {
    Progress progress("Създаване на справка - СПИСЪК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ ПО ПАПКИ", 3);
    std::unique_ptr<data::MemTable> rows;
    bool ok = false;
    try {
        // The query is built inside the try block, so an error while composing it is reported in
        // the same way as one from the server.
        const JournalQuery q = FolderJournalQuery(Folder, DateText(DateFrom), DateText(DateTo));
        ok = common::ServerSqlTable(q.Sql, q.Values, 1, rows) && rows;
    } catch (const core::Error& e) {
        ui::CloseProgress();
        ShowReportError(e.what());
        return;
    }
    progress.Step();
    auto f = ui::MakeForm<TFormR845_vl>();
    // A plain false answer is not reported here. The table stays without rows, and the count at
    // the end shows the "no data" message.
    if (ok) {
        rows->Open();
        f->SetRows(*rows);
        f->UserNames = Names(f->TbDVD, "NPot", "FBDATA", "Spotr", "SpotrNm_Text");
    }
    const std::string title = "Списък на въведените документи по папки от " + DateText(DateFrom) +
                              " до " + DateText(DateTo);
    f->TitleL.SetCaption(title);
    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    progress.Step();
    f->GroupByFolder();
    f->PathL.SetCaption("(3-308)№856. " + title);
    f->PreviewCaption = f->PathL.Caption();
    ui::CloseProgress();
    if (f->TbDVD.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return;
    }
    f->R833.Preview();
}

// ---------------------------------------------------------------- the entries

namespace {

// The year, month and filter of the monthly journals; false when any is left.
bool AskMonthJournal(int& year, int& month, int& filter) {
    // The year and month arrive with the defaults set by the caller and are overwritten by the
    // answers. A row is added to the summary window after each of these two, so the window shows
    // what was accepted so far.
    if (!reporting::AskYear(year))
        return false;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    if (!reporting::AskMonth(month))
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    filter = 0;
    // The answers count from 1 in the order of the captions, so 1 is "Без сторна" here. Callers
    // test for exactly 1; swapping the two captions would reverse the filter without any compile
    // error.
    if (!reporting::AskTwoOptions("Филтър", "Без сторна", "Всички", filter))
        return false;
    return reporting::ConfirmReportCreation();
}

} // namespace

void AskEnteredDocumentsJournal(const std::string& Title) {
    int year = DefaultReportYear(), month = DefaultReportMonth(), filter = 0;
    reporting::ReportInfoOpen(Title);
    if (AskMonthJournal(year, month, filter))
        BuildEnteredDocumentsJournal(year, month, filter == 1);
    reporting::ReportInfoClose();
}

void AskYesterdayDocumentsJournal(const std::string& Title) {
    int year = DefaultReportYear(), month = DefaultReportMonth(), filter = 0;
    reporting::ReportInfoOpen(Title);
    // The filter asked is applied (the journal of today does the same).
    if (AskMonthJournal(year, month, filter))
        BuildYesterdayDocumentsJournal(year, month, filter == 1);
    reporting::ReportInfoClose();
}

void AskDocumentEntriesByArchive(const std::string& Title) {
    int year = DefaultReportYear(), month = DefaultReportMonth();
    std::int64_t sar1 = 0, sar2 = 0;
    reporting::ReportInfoOpen(Title);
    // Step 0 is the year, 1 the month, 2 the archive range and 3 the confirmation. Going back
    // removes the summary rows that the previous step added, so the count removed must match the
    // count added there.
    int step = 0;
    while (step >= 0) {
        if (step == 0) {
            if (reporting::AskYearStep(year, false) != kStepOk)
                break;
            reporting::ReportInfoAdd("Година", std::to_string(year));
            step = 1;
        } else if (step == 1) {
            const int r = reporting::AskMonthStep(month, true);
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 0;
            } else if (r == kStepOk) {
                reporting::ReportInfoAdd("Месец", std::to_string(month));
                step = 2;
            } else {
                break;
            }
        } else if (step == 2) {
            const int r = reporting::AskArchiveRangeStep(sar1, sar2, true, "", false, 0);
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 1;
            } else if (r == kStepOk) {
                reporting::ReportInfoAdd("Арх.1", std::to_string(sar1));
                reporting::ReportInfoAdd("Арх.2", std::to_string(sar2));
                step = 3;
            } else {
                break;
            }
        } else {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == kStepBack) {
                // The archive range added two rows, "Арх.1" and "Арх.2", so both go when it is
                // asked again; the other steps added one each.
                reporting::ReportInfoRemoveRows(2);
                step = 2;
            } else {
                // Both a confirmation and a cancel leave the loop; the report is built just for
                // the first. It is asked with type 0 and an empty date, which stand for any type
                // and no date given.
                if (r == kStepOk)
                    ShowDocumentEntriesReport(year, month, sar1, sar2, 0, core::DateTime());
                break;
            }
        }
    }
    reporting::ReportInfoClose();
}

void AskEnteredDocumentsJournalForPeriod(const std::string& Title, const std::string& Den) {
    // The order of the values is the order of the questions: moving forward adds 1 and moving back
    // mostly subtracts 1, so a new step has to be inserted at its place in the dialog.
    enum Step { kPeriod, kUser, kType, kAccount, kContragent, kFilter, kKind, kConfirm, kDone };
    // DateOf drops the time of day, so the period offered at first is today alone.
    core::DateTime from = core::DateOf(core::Now()), to = core::DateOf(core::Now());
    std::string user, docType, account, contragent;
    reporting::Analytics an;
    int levels = 0, filter = 0, kind = 0;
    bool accountChosen = false;
    reporting::ReportInfoOpen(Title);
    int step = kPeriod;
    // The step before each (the contragent only when no account was chosen).
    const auto back = [&](int s) {
        switch (s) {
        case kContragent:
            return static_cast<int>(kType);
        case kFilter:
            return static_cast<int>(kAccount);
        default:
            return s - 1;
        }
    };
    while (step != kDone) {
        int r = kStepOk;
        switch (step) {
        case kPeriod:
            r = reporting::AskPeriodStep(from, to, false, false, "");
            break;
        case kUser:
            r = reporting::AskUserStep(user, true);
            break;
        case kType:
            r = reporting::AskCatalogCodeStep(
                docType, "Филтър НЕД", "DBPelva", "SViral3", "SVIRAL3_Id", "Sviral3_Text", true,
                "Код@Наименование", 4, 701, 794, 0, "(SViral1_id=\"1\")", 0, nullptr);
            break;
        case kAccount:
            r = reporting::AskAccountAnalyticsStep("Филтриране по сметка", account, an, levels,
                                                   true, core::DateTime());
            if (r == kStepOk) {
                accountChosen = !core::Trim(account).empty();
                // Cleared whenever the account step is accepted. Otherwise a contragent chosen on
                // an earlier pass would still be sent after the user went back and picked an
                // account, although that question is then skipped.
                contragent.clear();
            }
            break;
        case kContragent:
            r = reporting::AskContragentStep("Филтър по\nконтрагент", contragent, true, "", false);
            break;
        case kFilter:
            filter = 0;
            r = reporting::AskTwoOptionsStep("Филтър ", "Всички", "Без сторна", filter, true);
            break;
        case kKind:
            kind = 0;
            r = reporting::AskTwoOptionsStep("Вид на справката", "Подробна", "Обобщена", kind,
                                             true);
            break;
        default:
            r = reporting::ConfirmReportCreationStep(true);
            break;
        }
        if (r == kStepBack) {
            step = back(step);
            if (step == kContragent && accountChosen)
                step = kAccount;
            continue;
        }
        if (r != kStepOk)
            break;
        if (step == kConfirm) {
            std::string accountFilter;
            if (accountChosen) {
                // The account is followed by one comma and value per level, and empty levels are
                // kept so the positions hold: account 401 with levels "" and "A5" at the front
                // begins as "401,,A5".
                accountFilter = core::Trim(account);
                for (const auto& a : an)
                    accountFilter += "," + a;
            }
            // The captions stand in the opposite order to the monthly dialog: answer 1 is "Всички"
            // here and becomes All. For the kind of report, answer 2 is "Обобщена" and becomes
            // Summary. The end of the period is passed before its start.
            BuildEnteredDocumentsJournalForPeriod(Den, filter == 1, docType, contragent,
                                                  accountFilter, kind == 2, user, to, from);
            break;
        }
        // A chosen account makes the contragent question unnecessary, so the chain jumps from the
        // account to the filter; without an account it goes on to the contragent.
        step = step == kAccount && accountChosen ? kFilter : step + 1;
    }
    reporting::ReportInfoClose();
}

void AskDocumentsByFolder(const std::string& Title) {
    core::DateTime from = core::DateOf(core::Now()), to = core::DateOf(core::Now());
    std::string folder;
    reporting::ReportInfoOpen(Title);
    if (reporting::AskPeriod(from, to, false, "")) {
        reporting::ReportInfoAdd("От", DateText(from));
        reporting::ReportInfoAdd("До", DateText(to));
        if (reporting::AskProtocolNumber("№ папка:", folder)) {
            // A blank folder number is accepted and shown as "Всички"; the builder then receives
            // an empty text, since the number is trimmed before it is passed on.
            reporting::ReportInfoAdd("№ папка: ", core::Trim(folder).empty() ? "Всички" : folder);
            if (reporting::ConfirmReportCreation())
                BuildDocumentsByFolderList(core::Trim(folder), to, from);
        }
    }
    reporting::ReportInfoClose();
}

} // namespace ledger
