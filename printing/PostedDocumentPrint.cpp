// The shared steps of the posted-document prints.
#include "printing/PostedDocumentPrint.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "printing/posting/PrintStructures.h"

namespace printing {

namespace {

constexpr const char* kCaption = "PELVA '98";

// Without a usable session the user number falls back to 0, so the fetches below still run and
// report their own result.
int CurrentUser() {
    try {
        return common::CurrentSession().CurrentUserNo;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

std::string ArchiveLabel(std::int64_t sar1, std::int64_t sar2) {
    return "Арх.№" + std::to_string(sar1) + "-" + std::to_string(sar2);
}

// None lets a caller that reports the missing document itself, or wants silence, share the same
// path.
void ShowMissingDocument(MissingMessage how, const std::string& text) {
    switch (how) {
    case MissingMessage::Plain:
        ui::ShowPlainMessage(text);
        break;
    case MissingMessage::Box:
        ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
        break;
    case MissingMessage::None:
        break;
    }
}

// Cuts the packed SUD text of a row into lines that are later addressed by position. Blank lines
// in between are kept, since dropping one would shift every value after it. An empty text gives no
// lines at all, while a text ending in a line break gives a last empty line: "a\r\nb\r\n" makes
// three.
ValueList::ValueList(std::string sud) {
    data::ReplaceAtAtWithCRLF(sud);
    if (sud.empty())
        return;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = sud.find("\r\n", start);
        if (end == std::string::npos) {
            lines_.push_back(sud.substr(start));
            break;
        }
        lines_.push_back(sud.substr(start, end - start));
        start = end + 2;
    }
}

// For lines the document must have: a missing one throws. LineOr is the variant for optional
// lines.
const std::string& ValueList::Line(std::size_t line) const {
    if (line >= lines_.size())
        throw core::Error("List index out of bounds (" + std::to_string(line) + ")");
    return lines_[line];
}

std::string ValueList::LineOr(std::size_t line, const std::string& def) const {
    return Has(line) ? lines_[line] : def;
}

// The result is positive only when the rows were fetched; zero or less means failure. Without
// allFields the shared record extraction does all the work; with it, the document comes as a
// stream that is loaded into rows here, opened and set on the first row.
int FetchDocumentRows(const PostedDocumentKey& key, const std::string& dataSch,
                      std::unique_ptr<data::MemTable>& rows, bool useNed, bool allFields) {
    if (!allFields)
        return data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), key.Godina,
                                            key.Mesec, key.Ned, key.Sar1, key.Sar2, useNed, &rows,
                                            "", dataSch, CurrentUser(), {});
    std::int32_t user = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // A failed extraction may still leave a positive user, which callers would take for success,
    // so it is turned into 0; codes below 1 pass through.
    if (!documents::PostedDocumentExtractor().ExtractDocument(key.Godina, key.Mesec, key.Ned,
                                                              key.Sar1, key.Sar2, useNed, user,
                                                              stream, size, idx, true, dataSch, ""))
        return user < 1 ? user : 0;
    // The !rows argument tells the loader whether the caller handed in a table or one has yet to
    // be made.
    if (!data::StreamToClientDataSet(stream, rows, size, idx, !rows, 65536, 3))
        return -1;
    rows->Open();
    rows->First();
    return user;
}

DocumentWorkTable::DocumentWorkTable() = default;

// Removes the temporary table that Fetch opened; after a failed Fetch table_ is null and nothing
// is dropped. The table is closed before the DROP so that it is not in use, and errors are
// swallowed because an exception must not leave a destructor.
DocumentWorkTable::~DocumentWorkTable() {
    if (!table_)
        return;
    try {
        table_->Close();
        common::WorkSession().Db().Execute("DROP TABLE IF EXISTS temp." +
                                           data::QuoteIdentifier(name_));
    } catch (...) {
    }
}

// Writes the document's rows into a table of the work session's Temp and opens it on the first
// row. With a result below 1 no table is opened, so callers must check it before using the rows.
int DocumentWorkTable::Fetch(const PostedDocumentKey& key, const std::string& dataSch) {
    data::Session& work = common::WorkSession();
    const int user = CurrentUser();
    const int r = data::ExtractDocumentRecords(
        &documents::PostedDocumentExtractor(), key.Godina, key.Mesec, key.Ned, key.Sar1, key.Sar2,
        true, nullptr, "", dataSch, user, data::TempTableWriter(work));
    if (r < 1)
        return r;
    // Has to match the name under which the extraction stored the rows: Ned 7 and user 12 give
    // "SM_7_12".
    name_ = "SM_" + core::IntToStr(key.Ned) + "_" + core::IntToStr(user);
    table_ = std::make_unique<data::Table>(work);
    table_->SetDatabaseName("Temp");
    table_->SetTableName(name_);
    table_->Open();
    table_->First();
    return r;
}

// Calls visit for each row that has values, with its kind, its lines and its place. The kind comes
// from TipRec, or from BelR where TipRec is absent. The values live only for the one call, so a
// visitor must copy what it keeps.
void WalkDocumentRows(data::DataSet& rows, const DocumentRowVisitor& visit) {
    data::Field* kind = rows.FindField("TipRec");
    if (!kind)
        kind = rows.FindField("BelR");
    data::Field* sud = rows.FindField("SUD");
    if (!kind || !sud)
        throw core::Error("Наборът от редове на документа няма поле TipRec или SUD");
    std::int64_t place = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Counted before blank rows are skipped, so the place stays the row's position in the set:
        // with row 2 blank, the visitor gets places 1 and 3.
        ++place;
        const int k = static_cast<int>(kind->AsLargeInt());
        ValueList values(sud->IsNull() ? std::string() : sud->AsString());
        if (values.Empty())
            continue;
        visit(k, values, place);
    }
}

// A line that is not there gives no value and is not counted as a bad one; only text that is
// present but unreadable is.
std::optional<double> AmountLines::Read(const ValueList& values, std::size_t line, std::int64_t row,
                                        const std::string& mask) {
    if (!values.Has(line))
        return std::nullopt;
    return ReadText(values.Line(line), row, mask);
}

std::optional<double> AmountLines::ReadText(const std::string& text, std::int64_t row,
                                            const std::string& mask) {
    const std::string trimmed = core::Trim(text);
    // NaN serves as the default because no real amount equals it, so a failed parse cannot be
    // confused with a typed 0.
    const double x = core::ParseAmountDef(trimmed, std::numeric_limits<double>::quiet_NaN());
    const bool digits = trimmed.find_first_of("0123456789") != std::string::npos;
    // Text without a single digit is refused even if the parser returned a number for it; for
    // blank text the parser's result alone decides.
    if (std::isnan(x) || (!trimmed.empty() && !digits)) {
        // Only the first bad value is remembered for the warning; later ones just raise the count.
        if (bad_++ == 0) {
            firstRow_ = row;
            firstText_ = text;
        }
        return std::nullopt;
    }
    return mask.empty() ? x : common::RoundUpByMask(mask, x);
}

// Gives 0 for missing and unreadable values alike, for use in sums; an unreadable one is still
// counted for WarnOnce.
double AmountLines::ReadOr0(const ValueList& values, std::size_t line, std::int64_t row,
                            const std::string& mask) {
    return Read(values, line, row, mask).value_or(0.0);
}

std::optional<double> AmountLines::Read(const data::RowView& row, data::RowField field,
                                        const std::string& mask) {
    if (!row.HasValue(field))
        return std::nullopt;
    return ReadText(row.ValueText(field), row.RowNo(), mask);
}

double AmountLines::ReadOr0(const data::RowView& row, data::RowField field,
                            const std::string& mask) {
    return Read(row, field, mask).value_or(0.0);
}

// Meant to be called after the rows are read, as it reports what the reads have gathered so far.
// With three bad values the message quotes the first and adds the total of 3. Once shown, bad
// values read later bring no second message.
bool AmountLines::WarnOnce() {
    if (bad_ == 0 || warned_)
        return false;
    warned_ = true;
    std::string text = document_ + ", ред " + std::to_string(firstRow_) + ": стойността \"" +
                       firstText_ + "\" не е число и се отпечатва празна.";
    if (bad_ > 1)
        text += " Такива стойности в документа: " + std::to_string(bad_) + ".";
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
    return true;
}

// A zero date stands for no date and prints as nothing; 5 March 2007 gives "05.03.2007".
std::string DocumentDateText(core::DateTime date) {
    if (date.value == 0)
        return {};
    const core::DateParts p = core::DecodeDate(date);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.day, p.month, p.year);
    return buf;
}

// Case and surrounding blanks do not matter, but only the word counts: "1" and an empty text are
// false.
bool BoolText(const std::string& text) {
    return core::UpperCase(core::Trim(text)) == "TRUE";
}

// A name that is not found and a lookup that throws both give an empty text, so a print goes on
// with a blank in its place.
std::string CatalogueName(const std::string& catalogue, const std::string& returnField,
                          const std::string& key, const std::string& alias) {
    std::string res;
    try {
        if (!common::KartNoToName(alias, catalogue, returnField, key, res, true))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return res;
}

// Takes part n of a text whose parts are separated by the NUL character; if the split throws, the
// part is empty.
std::string NulPart(const std::string& fields, int n) {
    try {
        return common::Qstr(fields, n, U'\0');
    } catch (const std::exception&) {
        return {};
    }
}

std::string LookUpFields(const std::string& sql, const common::SqlValues& values,
                         const std::string& fields) {
    std::string res;
    try {
        if (!common::ServerSqlFields(sql, values, fields, res))
            return {};
    } catch (const std::exception&) {
        return {}; // no server to ask: as a failed lookup
    }
    return res;
}

// Creates table in the work session with the fields of a print structure borrowed from the server.
// Unlike BorrowStructure it throws on failure, since the steps that fill the table cannot go on
// without it.
void MakeWorkTableFromStructure(data::Session& work, const std::string& table,
                                const std::string& structure) {
    std::unique_ptr<data::MemTable> ds;
    // The name is checked first, so a name that is no print structure is never asked of the
    // server.
    if (!IsPrintStructure(structure) || !common::BorrowServerTable(ds, structure, true, 0) || !ds)
        throw core::Error("Липсва структурата за печат " + structure);
    std::unique_ptr<data::Table> t;
    data::CreateTableFromClientDataSet(work, t, table, *ds, true, "", false, false);
}

bool BorrowStructure(const std::string& structure, std::unique_ptr<data::MemTable>& ds,
                     const std::string& failMessage) {
    bool ok = false;
    try {
        ok = IsPrintStructure(structure) && common::BorrowServerTable(ds, structure, true, 0) && ds;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        // ds is replaced even if a failed borrowing left something in it, so callers get a
        // non-null set on either result and must go by the returned flag.
        ds = std::make_unique<data::MemTable>();
        ds->CreateDataSet();
        if (!failMessage.empty())
            ui::ShowPlainMessage(failMessage);
    }
    return ok;
}

// Gives a layout the session's number masks, the archive label and the firm's captions before it
// is previewed. archiveLabel and detail may be null, which skips their steps; a null detail also
// leaves the data set unopened here.
void PrepareDocumentLayout(ui::Component& layout, report::Report& rep,
                           report::QRCustomLabel* archiveLabel, std::int64_t sar1,
                           std::int64_t sar2, report::QRBand* detail) {
    const common::ClientSession& s = common::CurrentSession();
    core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                             s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(layout, masks, s.LongCodesInReports);
    if (archiveLabel)
        archiveLabel->SetCaption(ArchiveLabel(sar1, sar2));
    SetFirmCaptions(rep);
    if (detail) {
        data::DataSet* ds = rep.DataSet();
        if (ds && !ds->Active())
            ds->Open();
        // With no rows the detail band is switched off and the report told to print anyway, so the
        // head and summary still come out.
        if (!ds || ds->IsEmpty()) {
            detail->SetEnabled(false);
            rep.PrintIfEmpty = true;
        }
    }
}

// The title is set before the report is prepared, and the window opens only on the prepared
// report.
void PreviewUnderTitle(ui::Component& layout, report::Report& rep, const std::string& title) {
    rep.ReportTitle = title;
    rep.Prepare();
    report::OpenPreviewWindow(layout, rep);
}

// A field the set does not have is passed over, so one filling routine can serve structures with
// different fields.
void SetFieldText(data::DataSet& ds, const char* field, const std::string& value) {
    if (data::Field* f = ds.FindField(field))
        f->SetAsString(value);
}

void SetFieldNumber(data::DataSet& ds, const char* field, std::optional<double> value) {
    data::Field* f = ds.FindField(field);
    if (!f)
        return;
    // No value clears the field instead of storing 0, so an amount that AmountLines::Read could
    // not read stays distinct from a real zero.
    if (value)
        f->SetAsFloat(*value);
    else
        f->Clear();
}

} // namespace printing
