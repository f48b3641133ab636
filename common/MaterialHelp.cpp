// The materials pick window over a query on the work tables.
#include "common/MaterialHelp.h"

#include <exception>
#include <vector>

#include "common/HelpList.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"

namespace common {

namespace {

constexpr std::size_t kMaxSqlLength = 20000;

std::string FieldOf(data::MemTable& rows, std::initializer_list<const char*> names) {
    for (const char* n : names)
        for (int i = 0; i < rows.FieldCount(); ++i)
            if (core::SameText(rows.Fields(i).FieldName(), n))
                return rows.Fields(i).FieldName();
    return {};
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = s.find(sep, start);
        parts.push_back(
            s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// "Caption#:100#_^k" → "Caption#100"; a caption without a width keeps 100.
std::string PickListCaption(const std::string& item) {
    const auto parts = Split(item, '#');
    std::string width = "100";
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i].size() > 1 && parts[i][0] == ':')
            width = parts[i].substr(1);
    return parts[0] + "#" + width;
}

struct Chosen {
    int Result = 0;
    data::MemTable* Row = nullptr;
};

// Shows the list; on a choice the rows stand on the chosen row.
int ChooseRow(data::MemTable& rows, int Width, const std::string& ColumnCaptions, int Menu1,
              int Menu2, int Feature) {
    const std::string code = FieldOf(rows, {"Shiff", "Id"});
    if (code.empty())
        throw core::Error("Заявката няма колона с кода на артикула");
    const std::string account = FieldOf(rows, {"Smetka"});
    // The code goes first, as the list shows its key first; the captions follow the columns.
    const auto captions =
        ColumnCaptions.empty() ? std::vector<std::string>() : Split(ColumnCaptions, '@');
    std::string shown, captionText;
    std::string codeCaption;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const std::string name = rows.Fields(i).FieldName();
        const std::string caption = static_cast<std::size_t>(i) < captions.size()
                                        ? PickListCaption(captions[i])
                                        : name + "#100";
        if (name == code) {
            codeCaption = caption;
            continue;
        }
        shown += (shown.empty() ? "" : ",") + name;
        captionText += "@" + caption;
    }
    std::string result, extra;
    ShowHelpListEx("", "LocalCDS", "", code, shown, "", account, extra, Menu1, Menu2, Feature,
                   "Избор на материал", Width > 0 ? Width : -1, -1, -1, -1, true,
                   codeCaption + captionText, "", "", "", false, "", "", &rows, result);
    if (result.empty())
        return 2;
    if (!account.empty() &&
        rows.Locate(code + ";" + account, {data::Value(result), data::Value(extra)}))
        return 1;
    return rows.Locate(code, {data::Value(result)}) ? 1 : 2;
}

std::string Text(data::MemTable& rows, const std::string& field) {
    return field.empty() ? std::string() : rows.FieldByName(field).AsString();
}

} // namespace

std::unique_ptr<data::MemTable> ReadWorkTableRows(const ui::StringList& SQL) {
    const std::string sql = SQL.Text();
    if (sql.size() > kMaxSqlLength)
        throw core::Error("Заявката е твърде дълга");
    const std::string head = core::UpperCase(core::Trim(sql).substr(0, 4));
    bool readOnly = head == "SELE" || head == "WITH";
    if (readOnly) {
        try {
            auto st = WorkSession().Db().Prepare(sql);
            readOnly = st.ReadOnly() && st.ColumnCount() > 0;
        } catch (const std::exception& e) {
            throw core::Error(std::string("Невалидна заявка: ") + e.what());
        }
    }
    if (!readOnly)
        throw core::Error("Позволено е само четене от работните таблици");
    data::Query q(WorkSession());
    q.SetSQL(sql);
    q.Open();
    auto rows = std::make_unique<data::MemTable>();
    rows->CopyDataSet(q, true);
    rows->Open();
    rows->First();
    return rows;
}

namespace {

// The query's rows and the row chosen from them, with its account, name and code; 0 when there
// are none, on an error (shown) or on cancel.
int ChooseMaterialRow(const ui::StringList& SQL, int Width, const std::string& ColumnCaptions,
                      int Menu1, int Menu2, int Feature, std::unique_ptr<data::MemTable>& rows,
                      std::string& Account, std::string& Name, std::string& Code) {
    int res = 0;
    try {
        rows = ReadWorkTableRows(SQL);
        if (rows->RecordCount() == 0)
            return 0;
        res = ChooseRow(*rows, Width, ColumnCaptions, Menu1, Menu2, Feature);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
        return 0;
    }
    if (res == 1) {
        Account = Text(*rows, FieldOf(*rows, {"Smetka"}));
        Name = Text(*rows, FieldOf(*rows, {"Name", "Text_Text"}));
        Code = Text(*rows, FieldOf(*rows, {"Shiff", "Id"}));
    }
    return res;
}

} // namespace

int ShowMaterialHelpBySQLEx(const ui::StringList& SQL, int Width, std::string& Account,
                            std::string& Name, std::string& Code, const std::string& ColumnCaptions,
                            int Menu1, int Menu2, int Feature) {
    std::unique_ptr<data::MemTable> rows;
    return ChooseMaterialRow(SQL, Width, ColumnCaptions, Menu1, Menu2, Feature, rows, Account, Name,
                             Code);
}

int ShowMaterialHelpBySQL(const ui::StringList& SQL, std::string& Values1, std::string& Values2,
                          std::string& Values3, std::string& Values4, std::string& Account,
                          std::string& Name, std::string& Id, const std::string& ColumnCaptions) {
    std::unique_ptr<data::MemTable> rows;
    const int res =
        ChooseMaterialRow(SQL, 0, ColumnCaptions, 999, 999, 999, rows, Account, Name, Id);
    if (res != 1)
        return res;
    std::string* values[] = {&Values1, &Values2, &Values3, &Values4};
    for (int i = 0; i < 4; ++i)
        *values[i] = 3 + i < rows->FieldCount() ? rows->Fields(3 + i).AsString() : std::string();
    return 1;
}

} // namespace common
