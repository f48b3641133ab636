// The statements' previews: rows from the server, captions by language, the layouts shown.
#include "ledger/reports/statements/FinancialStatementPreviews.h"

#include <cstdlib>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/statements/TBalansRF.h"
#include "ledger/reports/statements/TIRZRUF.h"
#include "ledger/reports/statements/TNewBalansRF.h"
#include "ledger/reports/statements/TOtchPP_NEW.h"
#include "ledger/reports/statements/TOtchPPotRF.h"
#include "ledger/reports/statements/TOtchPRRF.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

namespace {

// Asks the server to calculate a financial statement, turns the returned stream into rows and
// shows them in the matching print layout. Each Preview function calls its Load function first and
// stops if that returns false, the error having already been shown. The Load functions share
// LoadRows for the last step, which hands the rows over sorted and positioned on the first.
// Captions are then set for the chosen language, and the preview is opened last, once rows and
// captions are in place.
const char* const kBuildError = "Възникна грешка при изчисляването на отчета!";

// Every failure here, be it a null stream, a failed conversion, an exception or a missing table,
// gives the one general message. Rows is assigned only at the end, so the caller's pointer is
// unchanged on false.
bool LoadRows(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
              std::unique_ptr<data::MemTable>& Rows) {
    std::unique_ptr<data::MemTable> loaded;
    bool ok = false;
    try {
        ok = stream && data::StreamToClientDataSet(stream, loaded, size, idx, true) && loaded;
    } catch (const core::Error&) {
        ok = false;
    }
    if (!ok) {
        ShowReportError(kBuildError);
        return false;
    }
    loaded->Open();
    // The statement lines are put in RowId order before the cursor goes to the first one, so First
    // lands on the lowest RowId.
    loaded->SetIndexFieldNames("RowId");
    loaded->First();
    Rows = std::move(loaded);
    return true;
}

// Month 3 of 1998 gives "към месец 3.1998 година"; the month is not padded with a zero.
std::string PeriodLine(int Month, int Year) {
    return "към месец " + std::to_string(Month) + "." + std::to_string(Year) + " година";
}

std::string EnglishPeriodLine(int Month, int Year) {
    return "Month: " + std::to_string(Month) + ". Year: " + std::to_string(Year);
}

// The record of a language table, or null when there is none.
std::unique_ptr<data::MemTable> LanguageRecord(const std::string& sql,
                                               const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    // A failed read and an empty table both return null, so callers fall back to other captions
    // without showing an error.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return nullptr;
    rows->Open();
    rows->First();
    if (rows->Eof())
        return nullptr;
    return rows;
}

std::string Text(data::MemTable& r, const char* field) {
    return r.FieldByName(field).AsString();
}

// Both sides' headings of a layout with two amount columns per side (preceding, current).
void SetSideHeadings(StatementLayout& f, const std::string& left, const std::string& right,
                     const std::string& texts, const std::string& amount,
                     const std::string& preceding, const std::string& current) {
    f.SideHeading(0).SetCaption(left);
    f.SideHeading(1).SetCaption(right);
    for (int s = 0; s < 2; ++s) {
        f.TextHeading(s).SetCaption(texts);
        f.AmountHeading(s).SetCaption(amount);
        f.ColumnHeading(s, 0).SetCaption(preceding);
        f.ColumnHeading(s, 1).SetCaption(current);
    }
}

// The main window's idle timer stopped while the server builds.
class IdleTimerPause {
public:
    // Tied to scope so that the timer starts again on every way out, including an exception from
    // the server call. The destructor starts it without regard to its earlier state, so pauses
    // should not be nested.
    IdleTimerPause() { Set(false); }
    ~IdleTimerPause() { Set(true); }
    IdleTimerPause(const IdleTimerPause&) = delete;
    IdleTimerPause& operator=(const IdleTimerPause&) = delete;

private:
    static void Set(bool running) {
        // The hook is optional; when none is installed, pausing does nothing.
        if (documents::Services().SetInactivityTimer)
            documents::Services().SetInactivityTimer(running);
    }
};

} // namespace

// Title is filled by the server call along with the stream, and the caller decides whether to use
// it. There are two kinds of failure: an exception shows its own text, a plain false shows the
// general message.
bool LoadBalanceSheet(int Year, int Month, const std::string& Branch, int SettingIndex,
                      int Language, std::unique_ptr<data::MemTable>& Rows, std::string& Title) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    try {
        // The pause lives only inside the try block. On an exception it is destroyed before the
        // handler runs, so the idle timer is already going again while an error message waits for
        // the user.
        IdleTimerPause pause;
        ok = common::ConnectedServer().CalcBalans(Month, Branch, Title, stream, size, idx, Year,
                                                  Language, SettingIndex);
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return false;
    }
    if (!ok) {
        ShowReportError(kBuildError);
        return false;
    }
    return LoadRows(stream, size, idx, Rows);
}

// Follows the same steps as LoadBalanceSheet, but the server returns no title, and the caller
// names the definition table to calculate from.
bool LoadIncomeStatement(int Year, int Month, const std::string& Branch, int Kind, int Language,
                         const std::string& TableName, std::unique_ptr<data::MemTable>& Rows) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    try {
        IdleTimerPause pause;
        ok = common::ConnectedServer().CalcOtchetPR(Month, Branch, stream, size, idx, Kind, Year,
                                                    Language, TableName);
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return false;
    }
    if (!ok) {
        ShowReportError(kBuildError);
        return false;
    }
    return LoadRows(stream, size, idx, Rows);
}

bool LoadCashFlowStatement(int Year, int Month, const std::string& Branch, int Kind,
                           std::unique_ptr<data::MemTable>& Rows) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    try {
        IdleTimerPause pause;
        // The server receives just 1 or 0: a Kind of 1 stays 1, and any other value becomes 0.
        // PreviewCashFlowStatement makes the same split when it picks the layout.
        ok = common::ConnectedServer().CalcOtchetPP(Month, Branch, stream, size, idx,
                                                    Kind == 1 ? 1 : 0, Year);
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return false;
    }
    if (!ok) {
        ShowReportError(kBuildError);
        return false;
    }
    return LoadRows(stream, size, idx, Rows);
}

bool LoadUnitResults(int Year, int Month, const std::string& Unit, int Kind,
                     std::unique_ptr<data::MemTable>& Rows) {
    // The definition table's name comes from the local settings and depends on Kind. It is
    // trimmed, so a setting of blanks counts as not set and the server is not called.
    const std::string table = core::Trim(common::GetNastrLocal(4, 802, Kind, 1));
    if (table.empty()) {
        ShowReportError("Грешка при опит за достъп до таблицата " + table);
        return false;
    }
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    try {
        ok = common::ConnectedServer().CalcUnitResults(Kind, Month, Year, Unit, table, stream, size,
                                                       idx);
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return false;
    }
    if (!ok) {
        ShowReportError(kBuildError);
        return false;
    }
    return LoadRows(stream, size, idx, Rows);
}

// Treats a null AOtchSt as the sign that a line was not calculated, and shows one message for each
// such line with the texts of both sides, as one row carries a line of each. The result tells the
// caller to mark the preview as incomplete; the rows are not changed.
bool ReportIncompleteLines(data::MemTable& Rows) {
    bool any = false;
    for (Rows.First(); !Rows.Eof(); Rows.Next()) {
        if (!Rows.FieldByName("AOtchSt").IsNull())
            continue;
        any = true;
        ui::ShowPlainMessage("Грешка при изчисляване на :\r\n" +
                             Rows.FieldByName("ARazd").AsString() + "\r\nили\r\n" +
                             Rows.FieldByName("PRazd").AsString());
    }
    // The loop leaves the cursor at the end, so it is put back for the layout that receives the
    // rows next.
    Rows.First();
    return any;
}

// LanguageId can be the number of a record in the language table, "eng", or anything else. A
// number takes its captions from the record, "eng" uses the fixed English ones, and the rest keep
// the layout's own headings.
void PreviewBalanceSheet(int Year, int Month, const std::string& Branch, int SettingIndex,
                         int Language, const std::string& LanguageId) {
    auto f = ui::MakeForm<TNewBalansRF>();
    std::unique_ptr<data::MemTable> rows;
    std::string title;
    if (!LoadBalanceSheet(Year, Month, Branch, SettingIndex, Language, rows, title))
        return;
    // Incomplete lines are reported before the preview, but they do not stop it.
    const bool incomplete = ReportIncompleteLines(*rows);
    f->SetRows(*rows);
    const std::string heading = core::Trim(title);
    const std::string lang = core::Trim(LanguageId);
    // Text that does not start with a number gives 0 and so no lookup. Since atoi would read "3a"
    // as 3, the next condition also requires digits only.
    const int record = std::atoi(lang.c_str());
    std::unique_ptr<data::MemTable> words;
    // Records count from 1 and the offset from 0, so "3" skips two rows and reads the third. The
    // order by rowid keeps that numbering steady.
    if (record > 0 && lang.find_first_not_of("0123456789") == std::string::npos)
        words = LanguageRecord("SELECT PG, BALANS, NA, MES, God, Aktiv, PASIV, Razdeli, Suma, "
                               "PreGod, TekGod FROM DBSys.BalLang ORDER BY rowid LIMIT 1 OFFSET "
                               ":n",
                               {{"n", record - 1}});
    if (words) {
        f->QRLabel3.SetCaption(Text(*words, "PG"));
        // A title from the server takes precedence over the record's BALANS text, which is used
        // only when the title is blank.
        f->SetHeading(heading.empty() ? Text(*words, "BALANS") : heading);
        f->NaL.SetCaption(Text(*words, "NA"));
        f->MesGodL.SetCaption(Text(*words, "MES") + " " + std::to_string(Month) + ". " +
                              Text(*words, "God") + ":" + std::to_string(Year));
        SetSideHeadings(*f, Text(*words, "Aktiv"), Text(*words, "PASIV"), Text(*words, "Razdeli"),
                        Text(*words, "Suma"), Text(*words, "PreGod"), Text(*words, "TekGod"));
    } else if (!core::SameText(lang, "eng")) {
        // Also reached when a record number was given but no such record could be read, so a wrong
        // number still yields a preview with the default headings.
        f->MesGodL.SetCaption(PeriodLine(Month, Year));
        if (!heading.empty())
            f->SetHeading(heading);
    } else {
        f->QRLabel3.SetCaption("pg.");
        // The English branch uses a fixed heading and ignores the server's title, unlike the two
        // branches above.
        f->SetHeading("BALANCE");
        f->NaL.SetCaption("of");
        f->MesGodL.SetCaption(EnglishPeriodLine(Month, Year));
        SetSideHeadings(*f, "ASSETS", "LIABILITIES", "Divisions, groups, items", "Amount",
                        "Preceding year", "Balance value");
    }
    // The mark has to be added before Preview is called, as the caption is part of what the
    // preview shows.
    if (incomplete)
        f->PreviewCaption += " (непълен)";
    f->R833.Preview();
}

// Prints the same calculation in the older layout, always with setting index -1 and language 1.
// LanguageId affects only the captions here, and "eng" is the one value that changes them.
void PreviewOlderBalanceSheet(int Year, int Month, const std::string& Branch,
                              const std::string& LanguageId) {
    auto f = ui::MakeForm<TBalansRF>();
    std::unique_ptr<data::MemTable> rows;
    std::string title;
    if (!LoadBalanceSheet(Year, Month, Branch, -1, 1, rows, title))
        return;
    const bool incomplete = ReportIncompleteLines(*rows);
    f->SetRows(*rows);
    if (core::SameText(core::Trim(LanguageId), "eng")) {
        f->QRLabel3.SetCaption("pg.");
        f->SetHeading("BALANCE");
        f->NaL.SetCaption("of");
        f->MesGodL.SetCaption(EnglishPeriodLine(Month, Year));
        f->SideHeading(0).SetCaption("ASSETS");
        f->SideHeading(1).SetCaption("LIABILITIES");
        for (int s = 0; s < 2; ++s) {
            f->TextHeading(s).SetCaption("Divisions, groups, items");
            f->AmountHeading(s).SetCaption("Amount");
        }
        // The sides differ in this layout, with four amount columns on the left and three on the
        // right, so the column headings are set one by one and not in the loop over the sides.
        f->ColumnHeading(0, 0).SetCaption("Preceding year");
        f->ColumnHeading(0, 1).SetCaption("Value review");
        f->ColumnHeading(0, 2).SetCaption("Corrective");
        f->ColumnHeading(0, 3).SetCaption("Balance value");
        f->ColumnHeading(1, 0).SetCaption("Preceding year");
        f->ColumnHeading(1, 1).SetCaption("Current year");
        f->ColumnHeading(1, 2).SetCaption("Balance value");
    } else {
        f->MesGodL.SetCaption(PeriodLine(Month, Year));
    }
    if (incomplete)
        f->PreviewCaption += " (непълен)";
    f->R833.Preview();
}

// Language goes to the server for the calculation and also selects the captions. If no language
// record is found, the layout keeps its own headings and only the period line is set.
void PreviewIncomeStatement(int Year, int Month, const std::string& Branch, int Kind, int Language,
                            const std::string& TableName) {
    auto f = ui::MakeForm<TOtchPRRF>();
    std::unique_ptr<data::MemTable> rows;
    if (!LoadIncomeStatement(Year, Month, Branch, Kind, Language, TableName, rows))
        return;
    f->SetRows(*rows);
    std::unique_ptr<data::MemTable> words;
    // Only languages 2 and 3 have a record looked up, and the table's ID is one lower: language 2
    // reads ID 1, language 3 reads ID 2.
    if (Language == 2 || Language == 3)
        words = LanguageRecord("SELECT Balans, Razdeli, NA, Aktiv, Pasiv, Suma, TekGod, PreGod, "
                               "Mes, God FROM DBSys.OPR_Lang WHERE ID = :id",
                               {{"id", Language - 1}});
    if (words) {
        f->SetHeadingLines({Text(*words, "Balans"), Text(*words, "Razdeli"), Text(*words, "NA")});
        f->SideHeading(0).SetCaption(Text(*words, "Aktiv"));
        f->SideHeading(1).SetCaption(Text(*words, "Pasiv"));
        for (int s = 0; s < 2; ++s) {
            f->AmountHeading(s).SetCaption(Text(*words, "Suma"));
            f->ColumnHeading(s, 0).SetCaption(Text(*words, "PreGod"));
            f->ColumnHeading(s, 1).SetCaption(Text(*words, "TekGod"));
        }
        // The parts are joined without spaces, so any spacing has to come from the Mes and God
        // texts themselves. For month 3 of 1998 the middle is "3.1998".
        f->MesGodL.SetCaption(Text(*words, "Mes") + std::to_string(Month) + "." +
                              std::to_string(Year) + Text(*words, "God"));
    } else {
        f->MesGodL.SetCaption(PeriodLine(Month, Year));
    }
    f->R833.Preview();
}

void PreviewCashFlowStatement(int Year, int Month, const std::string& Branch, int Kind) {
    const std::string caption = "Отчет за паричния поток";
    std::unique_ptr<data::MemTable> rows;
    if (!LoadCashFlowStatement(Year, Month, Branch, Kind, rows))
        return;
    // The rows are loaded before a form is chosen, so a failed calculation creates none. This test
    // must match the one in LoadCashFlowStatement, or the rows of one kind would be put into the
    // layout of the other.
    if (Kind == 1) {
        auto f = ui::MakeForm<TOtchPP_NEW>();
        f->SetRows(*rows);
        f->MesGodL.SetCaption(PeriodLine(Month, Year));
        f->PreviewCaption = caption;
        f->R833.Preview();
    } else {
        auto f = ui::MakeForm<TOtchPPotRF>();
        f->SetRows(*rows);
        f->MesGodL.SetCaption(PeriodLine(Month, Year));
        f->PreviewCaption = caption;
        f->R833.Preview();
    }
}

// Kind selects the definition table inside LoadUnitResults and does not affect the layout, which
// is the same for all kinds. One caption serves as both the printed heading and the preview's
// title.
void PreviewUnitResults(int Year, int Month, const std::string& Unit, int Kind) {
    std::unique_ptr<data::MemTable> rows;
    if (!LoadUnitResults(Year, Month, Unit, Kind, rows))
        return;
    const std::string caption = "Справка за икономическите резултати на звено";
    auto f = ui::MakeForm<TIRZRUF>();
    // The rows are passed by reference and owned by the local pointer, which keeps them alive
    // until Preview has returned.
    f->SetRows(*rows);
    f->SetHeading(caption);
    f->MesGodL.SetCaption(PeriodLine(Month, Year));
    f->PreviewCaption = caption;
    f->R833.Preview();
}

} // namespace ledger
