// What the prints of posted documents share: the document's stored rows fetched into a dataset
// or into the work table "SM_" + NED + "_" + user, the value lists of the rows, the conversions of
// their lines, the print tables made from structures, the archive label, and the layout filled
// and previewed under the document's title.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/data/RowView.h"

namespace data {
class DataSet;
class MemTable;
class Session;
class Table;
} // namespace data
namespace report {
class QRBand;
class QRCustomLabel;
class Report;
} // namespace report
namespace ui {
class Component;
}

namespace printing {

// Godina, Mesec, NED and the two halves of the archive number.
struct PostedDocumentKey {
    int Godina = 0, Mesec = 0, Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
};

// "Арх.№" + sar1 + "-" + sar2.
std::string ArchiveLabel(std::int64_t sar1, std::int64_t sar2);

inline constexpr const char* kDocumentNotFound = "Документът не е намерен в SYS_VR!!!";
// How a print says that its document is missing: as a plain message, in the program's message
// box (warning, OK, "PELVA '98"), or not at all.
enum class MissingMessage { Plain, Box, None };
void ShowMissingDocument(MissingMessage how, const std::string& text = kDocumentNotFound);

// The values of one stored row: its Sud with every "@@" a line break, split into lines counted
// from 0. An empty Sud gives no lines.
class ValueList {
public:
    explicit ValueList(std::string sud);

    std::size_t Count() const { return lines_.size(); }
    bool Empty() const { return lines_.empty(); }
    // More than `line` lines: the line may be read.
    bool Has(std::size_t line) const { return line < lines_.size(); }
    // The line; core::Error beyond the last.
    const std::string& Line(std::size_t line) const;
    // The line, or def when the row has no such line.
    std::string LineOr(std::size_t line, const std::string& def = {}) const;
    const std::vector<std::string>& Lines() const { return lines_; }
    // The row as a generated row view (`sales::invoice_rows::GoodsRow`) of the given kind and
    // place; the view reads the same lines by name.
    template <class View> View As(std::int64_t kind, std::int64_t row) const {
        return View(kind, row, lines_);
    }

private:
    std::vector<std::string> lines_;
};

// The stored rows of a posted document into rows (opened, on its first row): the id of the
// user who wrote it, below 1 when there is no such document. useNed false finds the document
// by its archive numbers (and date) whatever its type; allFields asks every stored column
// (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) instead of No, TipRec and SUD.
int FetchDocumentRows(const PostedDocumentKey& key, const std::string& dataSch,
                      std::unique_ptr<data::MemTable>& rows, bool useNed = true,
                      bool allFields = false);

// The stored rows in the work table "SM_" + NED + "_" + the user's number of the work session's
// Temp, opened for reading; the table is deleted when the object goes.
class DocumentWorkTable {
public:
    DocumentWorkTable();
    ~DocumentWorkTable();
    DocumentWorkTable(const DocumentWorkTable&) = delete;
    DocumentWorkTable& operator=(const DocumentWorkTable&) = delete;

    // The fetch; as FetchDocumentRows. The table is open when the result is 1 or more.
    int Fetch(const PostedDocumentKey& key, const std::string& dataSch);
    data::Table& Rows() { return *table_; }
    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<data::Table> table_;
    std::string name_;
};

// Walks the rows in their stored order from the first (row kind from TipRec, else BelR; values
// from SUD) and calls visit for every row whose Sud is not empty; row is the row's place,
// counted from 1.
using DocumentRowVisitor = std::function<void(int kind, const ValueList& values, std::int64_t row)>;
void WalkDocumentRows(data::DataSet& rows, const DocumentRowVisitor& visit);

// Amount and quantity lines as numbers. A line that is not a number gives no value (the field
// prints empty) and is remembered; the print then shows one warning naming the document and
// the first row at fault.
class AmountLines {
public:
    explicit AmountLines(std::string document) : document_(std::move(document)) {}
    // The number of the line, rounded up to mask when one is given; none for a line that is
    // missing or not a number.
    std::optional<double> Read(const ValueList& values, std::size_t line, std::int64_t row,
                               const std::string& mask = {});
    // The number, 0 when it is not one.
    double ReadOr0(const ValueList& values, std::size_t line, std::int64_t row,
                   const std::string& mask = {});
    // The same for a value of a row view, the row named by the view's place.
    std::optional<double> Read(const data::RowView& row, data::RowField field,
                               const std::string& mask = {});
    double ReadOr0(const data::RowView& row, data::RowField field, const std::string& mask = {});
    bool Faulty() const { return bad_ > 0; }
    // The one warning, when a line was not a number; true when shown.
    bool WarnOnce();

private:
    std::optional<double> ReadText(const std::string& text, std::int64_t row,
                                   const std::string& mask);

    std::string document_;
    int bad_ = 0;
    std::int64_t firstRow_ = 0;
    std::string firstText_;
    bool warned_ = false;
};

// "dd.MM.yyyy"; "" for no date.
std::string DocumentDateText(core::DateTime date);
// "True" (any case) is true; anything else, a missing value included, false.
bool BoolText(const std::string& text);
// The catalogue's returnField of the entry key in alias ("FBDATA" unless given); "" when there
// is no such entry or the catalogue cannot be read.
std::string CatalogueName(const std::string& catalogue, const std::string& returnField,
                          const std::string& key, const std::string& alias = "FBDATA");
// Field n (from 0) of several return fields separated by NUL.
std::string NulPart(const std::string& fields, int n);
// The first row's fields (NUL-separated) of a read through the server, its values bound; "" when
// the call fails, the table is missing or there is no row.
std::string LookUpFields(const std::string& sql, const common::SqlValues& values,
                         const std::string& fields);
// The value into the field of the record in edit when the dataset has the field; a number
// without a value clears it.
void SetFieldText(data::DataSet& ds, const char* field, const std::string& value);
void SetFieldNumber(data::DataSet& ds, const char* field, std::optional<double> value);

// The work table `table` of the session's Temp made again with the fields of the print
// structure `structure`. Throws core::Error naming the structure when it cannot be had.
void MakeWorkTableFromStructure(data::Session& work, const std::string& table,
                                const std::string& structure);
// A client dataset with the fields of the print structure, borrowed from the server. When the
// borrow fails, failMessage (when not empty) is shown, ds is an empty dataset and the result is
// false; the print goes on.
bool BorrowStructure(const std::string& structure, std::unique_ptr<data::MemTable>& ds,
                     const std::string& failMessage);

// The number masks of the session on the layout's numeric texts, the archive label (when
// given) and the firm labels; when the report's dataset has no rows the detail band (when given)
// goes off and the report prints its other bands over no rows.
void PrepareDocumentLayout(ui::Component& layout, report::Report& rep,
                           report::QRCustomLabel* archiveLabel, std::int64_t sar1,
                           std::int64_t sar2, report::QRBand* detail);
// The preview window of the layout under the document's title; returns when it is closed.
void PreviewUnderTitle(ui::Component& layout, report::Report& rep, const std::string& title);

} // namespace printing
