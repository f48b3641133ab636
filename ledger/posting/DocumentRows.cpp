// Reading the record-set stream and the checked "@@" form of stored rows.
#include "ledger/posting/DocumentRows.h"

#include <exception>

#include "ledger/posting/DocumentError.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"

namespace ledger {

std::vector<DocumentRow> ReadRecordSet(const data::Bytes& stream, SudForm form) {
    data::MemTable rs;
    // A parse failure of the stream is turned into a DocumentError, so callers handle one error
    // type for both an unreadable stream and one with missing fields.
    try {
        data::LoadDataSetFromBytes(stream, rs);
    } catch (const std::exception& e) {
        throw DocumentError(std::string("Документът не може да се прочете: ") + e.what());
    }
    // The field pointers are looked up once and then read the current record as the loop moves on,
    // so rs must outlive them.
    data::Field* no = rs.FindField("No");
    data::Field* kind = rs.FindField("TipRec");
    data::Field* sud = rs.FindField("SUD");
    if (!no || !kind || !sud)
        throw DocumentError("Документът няма полетата No, TipRec и SUD");
    std::vector<DocumentRow> rows;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        DocumentRow r;
        r.No = no->AsLargeInt();
        r.TipRec = kind->AsLargeInt();
        // With Lines, "a@@b" stays one value; with LinesOrStored it becomes "a" and "b".
        r.Values = form == SudForm::Lines ? core::SplitLines(sud->AsString())
                                          : SplitStoredValues(sud->AsString());
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<std::string> SplitStoredValues(const std::string& stored) {
    std::string text = stored;
    data::ReplaceAtAtWithCRLF(text);
    return core::SplitLines(text);
}

std::string JoinStoredValues(const DocumentRow& row) {
    std::string joined;
    for (std::size_t i = 0; i < row.Values.size(); ++i) {
        if (i)
            joined += "@@";
        joined += row.Values[i];
    }
    // Read back as a reader does; an empty last value comes back as the blank that keeps it.
    const auto back = SplitStoredValues(joined);
    // Each value is compared with its counterpart after a round trip, so the error can name the
    // exact value, counted from 1. For a last value of "" both "" and " " are accepted.
    for (std::size_t i = 0; i < row.Values.size(); ++i) {
        const bool last = i + 1 == row.Values.size();
        const bool same = i < back.size() && (back[i] == row.Values[i] ||
                                              (last && row.Values[i].empty() && back[i] == " "));
        if (!same)
            throw UnstorableValueError(
                "Стойността \"" + row.Values[i] + "\" (ред " + std::to_string(row.No) +
                ", стойност " + std::to_string(i + 1) +
                ") не може да се запише: съдържа \"@@\" или завършва на \"@\"");
    }
    // This catches text that splits into extra values after all the compared ones matched. A row
    // without values is exempt, because it is stored as an empty text whatever that reads back as.
    if (back.size() != row.Values.size() && !row.Values.empty())
        throw UnstorableValueError("Стойностите на ред " + std::to_string(row.No) +
                                   " не могат да се запишат без да се разделят");
    return joined;
}

const std::string& ValueAt(const DocumentRow& row, std::size_t k) {
    // The static string gives the function something lasting to refer to when k is past the end.
    static const std::string kEmpty;
    return k < row.Values.size() ? row.Values[k] : kEmpty;
}

const DocumentRow& HeaderRow(const std::vector<DocumentRow>& rows, std::int64_t kind) {
    const DocumentRow* header = nullptr;
    for (const auto& row : rows) {
        if (row.TipRec != kind)
            continue;
        // The scan goes on after the first match to detect a second header. The result points into
        // the caller's vector and is valid only while that vector is unchanged.
        if (header)
            throw DocumentError("Документът има две заглавни части");
        header = &row;
    }
    if (!header)
        throw DocumentError("Липсва заглавната част на документа");
    return *header;
}

} // namespace ledger
