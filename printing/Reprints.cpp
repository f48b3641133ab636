// The reprint-by-number procedures.
#include "printing/Reprints.h"

#include <memory>
#include <vector>

#include "common/ChoiceDialog.h"
#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "printing/SalesDocumentPrint.h"
#include "server/TDataSnapClient_Frm.h"

namespace printing {

using namespace common;

namespace {

constexpr const char* kCaption = "PELVA '98";

// The hook table is fetched on each call and not kept here, so every step runs the hook installed
// at that moment.
const ReportStepHooks& Steps() {
    return GetReportStepHooks();
}

using Summary = common::ReportSummary;

// A plain yes or no: the answer has no Back, so the procedures that use it can only go on or stop.
// The invoice reprint needs Back and calls ConfirmReportCreationStep instead.
bool Confirm() {
    return RequireHook(Steps().ConfirmReportCreation, "ConfirmReportCreation")();
}

// The rows of a read through the server; throws core::Error naming the table when refused.
std::unique_ptr<data::MemTable> Rows(const std::string& sql, const SqlValues& values,
                                     const std::string& table) {
    std::unique_ptr<data::MemTable> rows;
    // A refused read throws, while a read that finds nothing still returns a table. Callers
    // therefore test only for the end of the rows, never for null.
    if (!ServerSqlTable(sql, values, 1, rows))
        throw core::Error("Липсва таблицата " + table);
    // Opened here so that callers can test Eof and read fields at once.
    rows->Open();
    return rows;
}

// Token i of a #0-joined result.
std::string Part(const std::string& values, int i) {
    // The count is checked first, so asking past the end gives an empty string. With two tokens, i
    // = 1 gives the second and i = 2 gives "", which Number then turns into 0.
    return TokenCount(values, U'\0') > i ? Qstr(values, i, U'\0') : std::string();
}

// Text that is empty or not a whole number counts as 0: " 12 " gives 12, "" and "12a" give 0.
// Nothing is reported, so a caller can't tell a stored zero from unreadable text.
std::int64_t Number(const std::string& text) {
    return core::TryStrToInt64(core::Trim(text)).value_or(0);
}

// A stored date as text: "dd.MM.yyyy" or ISO.
core::DateTime DateOf(const std::string& text) {
    // The forms are tried in turn, the local one first. Text that neither parser accepts goes to
    // StrToDate, which has the last word on it.
    if (const auto d = core::TryStrToDate(text))
        return *d;
    if (const auto d = core::FromIso(text))
        return *d;
    return core::StrToDate(text);
}

// The invoice's register row.
std::unique_ptr<data::DataSet> InvoiceRow(const std::string& number) {
    std::unique_ptr<data::MemTable> rows;
    // The number travels as the parameter NDoc and is not joined into the SQL, so quotes in what
    // the user typed can't change the statement. A refused read gives null here instead of
    // throwing as Rows does; the caller shows the same message for null and for an empty result.
    if (!ServerSqlTable("Select * from \"F_PROD\" Where NDoc=:NDoc", {{"NDoc", number}}, 1, rows))
        return nullptr;
    return rows;
}

// The words for the summary row only; the print itself receives the number. Mode 3, set when the
// three-way question gives neither original nor copy alone, has no words and leaves the value
// blank.
const char* CopiesText(int mode) {
    switch (mode) {
    case 0:
        return "КОПИЕ";
    case 1:
        return "ОРИГИНАЛ";
    case 2:
        return "Оригинал и Копие";
    default:
        return "";
    }
}

// The value is read through its text, so the column may hold a number or digits stored as
// characters. Null and unreadable text both give 0.
std::int64_t IntOf(const data::Value& v) {
    if (v.IsNull())
        return 0;
    return core::TryStrToInt64(core::Trim(v.AsString())).value_or(0);
}

// The posted document a reprint names, printed on request (PrintMode 0).
documents::PostedDocument Posted(int ned, int godina, int mesec, std::int64_t sar1,
                                 std::int64_t sar2) {
    // Only the kind and the key are filled. Callers add the date, copies, print kind or language
    // afterwards where their kind needs them; the other members keep the defaults of
    // PostedDocument.
    documents::PostedDocument doc;
    doc.Ned = ned;
    doc.Godina = godina;
    doc.Mesec = mesec;
    doc.Sar1 = sar1;
    doc.Sar2 = sar2;
    return doc;
}

} // namespace

// Works as a wizard of two nested loops: the outer one asks for the number, the inner one for the
// copies and the print kind. The summary must hold no row when the outer loop starts and just the
// number's row when the inner one starts, so each way back removes exactly the rows its repeated
// steps will add again.
void ReprintSalesInvoiceByNumber(const std::string& Title) {
    Summary summary(Title);
    // These three live outside both loops, so the answers already given are still there when the
    // user goes back.
    std::string number;
    int language = 1;
    int printKind = 0;
    for (;;) { // the number step
        if (!RequireHook(Steps().AskDocumentNumber,
                         "AskDocumentNumber")("F_Prod", "Фактура за продажба", number, true))
            return;
        summary.Add("Фактура - номер", number);
        const std::unique_ptr<data::DataSet> row = InvoiceRow(number);
        if (!row || row->IsEmpty()) {
            ui::ShowPlainMessage("Няма такъв номер фактура!");
            return;
        }
        row->First();
        // Only documents with WidDoc 81 get the language question, and only when setting
        // 1/703/789/946 is on. The row must be read before this, because the question depends on
        // it.
        if (row->FieldByName("WidDoc").AsInteger() == 81 && ReadBoolSetting(1, 703, 789, 946)) {
            const int r = RequireHook(Steps().AskRadioChoiceStep, "AskRadioChoiceStep")(
                "Изберете език за разпечатката", "Български", "Английски", "Алтернативен", language,
                true);
            if (r == srBack) {
                summary.RemoveLast(); // the number's row: it is added again
                continue;
            }
            if (r != srOk)
                return;
        }
        // The mode is reset to 1 on each pass, unlike the print kind, which keeps its last choice.
        for (;;) { // the copies step
            int mode = 1;
            bool neither = false;
            int r = 0;
            if (ReadBoolSetting(1, 703, 789, 3017)) {
                int choice = 3;
                r = RequireHook(Steps().AskOriginalCopyOrNoneStep,
                                "AskOriginalCopyOrNoneStep")(choice, true);
                // Choices 0 and 1 pass through as the mode, and anything higher becomes 3. Only
                // choice 3 also sets the flag for neither: choice 1 gives mode 1 and false, choice
                // 3 gives mode 3 and true.
                mode = choice <= 1 ? choice : 3;
                neither = choice == 3;
            } else {
                r = RequireHook(Steps().AskOriginalAndCopyStep, "AskOriginalAndCopyStep")(mode,
                                                                                          true);
            }
            // Leaving the inner loop reaches the end of the outer one, so the number is asked
            // next, even if the language question came in between.
            if (r == srBack) {
                summary.RemoveLast(); // the number's row: it is added again
                break;                // to the number
            }
            if (r != srOk)
                return;
            summary.Add("Отпечатване на", CopiesText(mode));
            // With this setting on, the list of print kinds takes the place of the confirmation;
            // otherwise the confirmation is asked and the print kind stays 0.
            if (ReadBoolSetting(1, 703, 789, 922)) {
                const std::string items =
                    std::string("Стандартна разпечатка,Само Баркод (без код на клиента),Хит "
                                "Маркет,Аванти,Кауфланд,VP Маркет,Карфур,ЦБА,") +
                    (ReadBoolSetting(1, 703, 789, 4029) ? "Пени маркет" : "Фантастико") +
                    ",Меркатор,ДАР";
                r = ChooseFromList("Избор на разпечатка", " Разпечатка вид ", items, printKind,
                                   true, 0);
                if (r == srBack) {
                    // Only the copies row goes, since the number stays chosen.
                    summary.RemoveLast();
                    continue; // to the copies
                }
            } else {
                r = RequireHook(Steps().ConfirmReportCreationStep,
                                "ConfirmReportCreationStep")(true);
                if (r == srBack) {
                    // Two rows go here, the copies and the number, because this way back skips the
                    // copies step and returns to the number.
                    summary.RemoveLast();
                    summary.RemoveLast(); // the number's row: it is added again
                    break;                // to the number
                }
            }
            // Tests the answer of whichever branch ran; Back has been dealt with above, so
            // anything else but OK ends the reprint.
            if (r != srOk)
                return;
            // Printing: the archive numbers of the register row, read by name (the register's
            // columns need not stand in the order of the old table).
            const std::int64_t sar1 = IntOf(row->FieldByName("Sar1").AsValue());
            const std::int64_t sar2 = IntOf(row->FieldByName("Sar2").AsValue());
            const core::DateTime date = row->FieldByName("OtData").AsDateTime();
            const int ned = row->FieldByName("Ned").AsInteger();
            // Year and month are passed as 0; the document is identified by its two archive
            // numbers and its date.
            documents::PostedDocument doc = Posted(ned, 0, 0, sar1, sar2);
            doc.Date = date;
            doc.Copies = mode;
            doc.PrintKind = printKind;
            doc.NoOriginalOrCopy = neither;
            doc.Language = std::to_string(language);
            // A sales document whose kind has no reprint of its own: the sales document print.
            const documents::DocumentKind* kind = documents::FindDocumentKind(ned);
            // Both conditions are needed: the kind may be unregistered, or registered without a
            // reprint. The fallback gets the same mode, date, print kind and language as the
            // document carries, so a new option must be added on both paths.
            const bool printed = kind != nullptr && kind->Reprint
                                     ? kind->Reprint(doc)
                                     : PrintSalesDocument(sar1, sar2, mode, date, true, 0,
                                                          printKind, neither, doc.Language, 0);
            if (!printed)
                ui::ShowPlainMessage("Няма такъв номер фактура!");
            return;
        }
    }
}

// The chosen number is turned into the archive key through S_ProtVal, and the document is then
// reprinted as kind 9716.
void ReprintSalesProtocolByNumber(const std::string& Title) {
    Summary summary(Title);
    std::string number;
    CatalogCodeQuery q;
    q.Label = "Протокол за продажба";
    q.Alias = "DBSys";
    q.Table = "S_ProtVal";
    q.IdField = "NProt";
    q.TextField = "NCust";
    if (!RequireHook(Steps().AskCatalogCode, "AskCatalogCode")(number, q))
        return;
    summary.Add("Протокол - номер", number);
    if (!Confirm())
        return;
    std::string res;
    if (!KartNoToName("DBSys", "S_ProtVal", "Godina,Mesec,Sar1,Sar2,DataDoc", number, res, false)) {
        ui::ShowMessageDialog("Липсва такъв протокол!!!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    // The tokens follow the field list of the lookup: 0 year, 1 month, 2 and 3 the archive
    // numbers, 4 the date. Year and month are left at 0 because the date gives them, so changing
    // the field list means changing these indexes.
    documents::PostedDocument doc = Posted(9716, 0, 0, Number(Part(res, 2)), Number(Part(res, 3)));
    doc.Date = DateOf(Part(res, 4));
    documents::ReprintPostedDocument(doc);
}

// Keeps no summary and asks for no confirmation: choosing a number leads straight to the print.
void ReprintIssueProtocolByNumber() {
    std::string number;
    CatalogCodeQuery q;
    q.Label = "Протокол №";
    q.Alias = "DBSys";
    q.Table = "S_PROtIzp";
    q.IdField = "NProt";
    q.TextField = "Godina,Mesec";
    q.Titles = "№ протокол@Година@Месец";
    if (!RequireHook(Steps().AskCatalogCodeEx, "AskCatalogCodeEx")(number, q))
        return;
    const auto rows = Rows("SELECT Godina, Mesec, SAr1, SAr2 FROM DBSys.S_PROtIzp WHERE NProt = :n",
                           {{"n", number}}, "S_PROtIzp");
    // A freshly opened table stands on its first row, so Eof here means that no row has the
    // number. If several had it, the first would be printed.
    if (rows->Eof()) {
        ui::ShowMessageDialog("Няма такъв номер протокол", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    documents::ReprintPostedDocument(
        Posted(9723, rows->Fields(0).AsInteger(), rows->Fields(1).AsInteger(),
               rows->Fields(2).AsLargeInt(), rows->Fields(3).AsLargeInt()));
}

void ReprintReturnProtocolByNumber(const std::string& Title) {
    Summary summary(Title);
    std::string number;
    CatalogCodeQuery q;
    q.Label = "Протокол";
    q.Alias = "DBSys";
    q.Table = "S_ProtBack";
    q.IdField = "NProt";
    q.TextField = "NCust,Godina,Mesec";
    q.ExtraFields = "Godina,Mesec";
    q.Titles = "Протокол@Клиент@Година@Месец";
    // Back is not offered, as this is the first step, and any answer but OK ends the procedure.
    if (RequireHook(Steps().AskCatalogCodeExStep, "AskCatalogCodeExStep")(number, q, false) != srOk)
        return;
    summary.Add("Протокол - номер", number);
    if (!Confirm())
        return;
    std::string res;
    if (!KartFind("DBSys", "S_ProtBack", "NProt", number, "Godina,Mesec,Sar1,Sar2", res))
        return;
    documents::ReprintPostedDocument(Posted(9719, static_cast<int>(Number(Part(res, 0))),
                                            static_cast<int>(Number(Part(res, 1))),
                                            Number(Part(res, 2)), Number(Part(res, 3))));
}

// The number alone does not identify an order, so the year is asked too. The server narrows the
// rows to that year and the number is matched here.
void ReprintCashPaymentOrderByNumber(const std::string& Title) {
    Summary summary(Title);
    std::string number;
    if (!RequireHook(Steps().AskDocumentNumber,
                     "AskDocumentNumber")("S_RKO", "Разходен касов ордер", number, false))
        return;
    summary.Add("РКО - номер", number);
    // Offers the session's work year as the starting value.
    int year = common::CurrentSession().WorkYear;
    if (!RequireHook(Steps().AskYear, "AskYear")(year))
        return;
    summary.Add("Година", std::to_string(year));
    if (!Confirm())
        return;
    // The key is (number, year): the table's first two fields.
    const auto rows = Rows("SELECT * FROM DBSys.S_RKO WHERE Godina = :y", {{"y", year}}, "S_RKO");
    // Fields 0 to 4 are read by position below, so a table with fewer columns can't be used.
    if (rows->FieldCount() < 5)
        return;
    const std::string wanted = core::Trim(number);
    const auto wantedNo = core::TryStrToInt64(wanted);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string have = core::Trim(rows->Fields(0).AsString());
        const auto haveNo = core::TryStrToInt64(have);
        // When both sides are whole numbers they are compared as numbers, so "007" finds 7. If
        // either is not, the trimmed texts must be identical: "7A" does not find "7a".
        if (wantedNo && haveNo ? *wantedNo != *haveNo : have != wanted)
            continue;
        documents::ReprintPostedDocument(
            Posted(7075, static_cast<int>(IntOf(rows->Fields(1).AsValue())),
                   static_cast<int>(IntOf(rows->Fields(2).AsValue())),
                   IntOf(rows->Fields(3).AsValue()), IntOf(rows->Fields(4).AsValue())));
        return;
    }
    ui::ShowMessageDialog("Липсва такъв Разходен касов ордер!", ui::mtWarning, kCaption,
                          {ui::mbOK});
}

// The supplier comes first because the protocol is looked up by supplier and number together.
void ReprintConsignmentProtocolByNumber(const std::string& Title) {
    Summary summary(Title);
    std::string supplier;
    if (!RequireHook(Steps().AskContragent, "AskContragent")("Доставчик", supplier))
        return;
    summary.Add("Доставчик", supplier);
    std::string number;
    CatalogCodeQuery q;
    q.Label = "Протокол за доставка на консигнация";
    q.Alias = "FBDATA";
    q.Table = "ConsiPrt";
    q.IdField = "NProt";
    q.TextField = "NCust,Godina,Mesec";
    q.Titles = "Протокол №#100@Доставчик#120@Година#65@Месец#50";
    // Limits the list to the chosen supplier. FilterLiteral turns the code into a literal, so it
    // must not be joined in bare.
    q.Filter = "(NCust=" + data::FilterLiteral(supplier) + ")";
    if (!RequireHook(Steps().AskCatalogCode, "AskCatalogCode")(number, q))
        return;
    summary.Add("Протокол - номер", number);
    if (!Confirm())
        return;
    std::string res;
    // The key values are given in the order supplier, number.
    if (!KartArrayNoToName("FBDATA", "ConsiPrt", "Godina,Mesec,Sar1,Sar2,DateP",
                           {KeyValue::Unicode(supplier), KeyValue::Unicode(number)}, res, 0)) {
        ui::ShowMessageDialog("Липсва такъв протокол!!!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    documents::PostedDocument doc =
        Posted(9750, static_cast<int>(Number(Part(res, 0))), static_cast<int>(Number(Part(res, 1))),
               Number(Part(res, 2)), Number(Part(res, 3)));
    // The date is handed on as the stored text, without going through DateOf.
    doc.DateText = Part(res, 4);
    documents::ReprintPostedDocument(doc);
}

void ReprintConsignmentReturnByNumber(const std::string& Title) {
    Summary summary(Title);
    std::string number;
    if (!RequireHook(Steps().AskDocumentNumber, "AskDocumentNumber")(
            "ConsiProtBAck", "Протокол за върнати стоки", number, false))
        return;
    summary.Add("Протокол - номер", number);
    if (!Confirm())
        return;
    const auto rows = Rows("SELECT Nprot, Godina, Mesec, SAR1, SAR2 FROM DBSys.ConsiProtBAck", {},
                           "ConsiProtBAck");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Numbers are compared as text, so "007" and "7" are different here, unlike in the cash
        // order search. The first match is printed and ends the search.
        if (!core::SameText(rows->Fields(0).AsString(), number))
            continue;
        documents::ReprintPostedDocument(
            Posted(9755, rows->Fields(1).AsInteger(), rows->Fields(2).AsInteger(),
                   rows->Fields(3).AsLargeInt(), rows->Fields(4).AsLargeInt()));
        return;
    }
}

} // namespace printing
