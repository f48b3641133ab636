// EncodeTemplate, DecodeTemplate and the template table.
#include "bank/BudgetTemplates.h"

#include "catalogs/KartRows.h"
#include "platform/core/Text.h"
#include "platform/data/TableHelpers.h"

namespace bank {

namespace {

// Packs the values of a payment order template into one text, unpacks them, and keeps such texts
// by name in a table. Escaping leaves no "@" inside a value, so "@@" in the joined text can only
// be a separator. TemplateStore handles the packed text as it is and leaves coding to its caller;
// its Open must succeed before Find or Save is used.
std::string EscapeTemplateValue(const std::string& v) {
    std::string out;
    for (char c : v) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '@':
            out += "\\a";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string UnescapeTemplateValue(const std::string& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char next = i + 1 < v.size() ? v[i + 1] : '\0';
        // Only the four known pairs are undone. Another backslash, or one at the very end, stays
        // as it is, and skipping the second character keeps "\\a" from being read as "@".
        if (v[i] == '\\' && (next == '\\' || next == 'a' || next == 'n' || next == 'r')) {
            out += next == 'a' ? '@' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            out += v[i];
        }
    }
    return out;
}

} // namespace

// The values "a@b" and "c" give "a\ab@@c".
std::string EncodeTemplate(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i == 0 ? "" : "@@") + EscapeTemplateValue(values[i]);
    return out;
}

std::vector<std::string> DecodeTemplate(const std::string& sud) {
    std::vector<std::string> out;
    // An empty text means no values at all, while "@@" means two empty ones.
    if (sud.empty())
        return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = sud.find("@@", start);
        // Split first, unescape afterwards: the other way round, an "@" restored inside a value
        // could be taken for a separator.
        out.push_back(
            UnescapeTemplateValue(sud.substr(start, at == std::string::npos ? at : at - start)));
        if (at == std::string::npos)
            return out;
        start = at + 2;
    }
}

struct TemplateStore::Rows {
    catalogs::KartRows Table;
};

TemplateStore::TemplateStore() : rows_(std::make_unique<Rows>()) {
    rows_->Table.SetTable("DBKart", "Plt_Budj");
}

// Defined here, where Rows is complete, as unique_ptr needs that to delete it. The table may never
// have been opened, hence the test.
TemplateStore::~TemplateStore() {
    if (rows_->Table.Active())
        rows_->Table.Close();
}

bool TemplateStore::Open() {
    return data::TryOpenDataSet(rows_->Table);
}

std::optional<std::string> TemplateStore::Find(const std::string& name) {
    data::DataSet& t = rows_->Table;
    // Leaves the cursor on the row found, which Save depends on. Of several rows with one name,
    // the first counts.
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("Text_Text").AsString() == name)
            return t.FieldByName("SUD").AsString();
    return std::nullopt;
}

void TemplateStore::Save(const std::string& name, const std::string& sud) {
    data::DataSet& t = rows_->Table;
    if (Find(name)) {
        // Edits the row on which Find has just stopped, so nothing may move the cursor in between.
        t.Edit();
    } else {
        t.Append();
        t.FieldByName("Text_Text").SetAsString(name);
    }
    t.FieldByName("SUD").SetAsString(sud);
    t.Post();
}

} // namespace bank
