// The segment catalogues of the article-code generators: pick lists over the firm's group,
// colour, size and customer tables, lookups with bound keys, the existence check of a code.
#include "custom/codes/CodeSegments.h"

#include "common/CataloguePickLists.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace custom {

namespace {

// Gives the bare table name. PickSegment passes it to the pick list, while SegmentName puts the
// DBKart prefix before it.
const char* TableOf(Segment segment) {
    switch (segment) {
    case Segment::Group:
        return "MatGr";
    case Segment::Subgroup:
        return "MatGrCh";
    case Segment::Kind:
        return "MatGrChCh";
    case Segment::Colour:
        return "Color";
    case Segment::Size:
        return "Size";
    }
    return "";
}

// Subgroups and kinds are keyed within their parents, so their own code sits in Id1 or Id2, while
// Id holds the group.
const char* KeyOf(Segment segment) {
    switch (segment) {
    case Segment::Subgroup:
        return "Id1";
    case Segment::Kind:
        return "Id2";
    default:
        return "Id";
    }
}

} // namespace

// For conditions that are passed on as text, as in PickSegment; the SQL lookups bind their values
// instead.
std::string Literal(const std::string& text) {
    return data::FilterLiteral(text);
}

// Opens the list on the edit's current text and returns the chosen key. The key starts empty and
// stays so unless the list sets it.
std::string PickSegment(const ui::Edit& edit, Segment segment, const std::string& group,
                        const std::string& subgroup, const std::string& columns,
                        const std::string& filter, int width, const std::string& caption) {
    std::string where = filter;
    int menu2 = 701, feature = 792;
    std::string title = caption;
    switch (segment) {
    // For subgroups and kinds the parent condition replaces the caller's filter; the filter counts
    // only for groups, colours and sizes.
    case Segment::Subgroup:
        where = "(D.Id=" + Literal(group) + ")";
        break;
    case Segment::Kind:
        where = "(D.Id=" + Literal(group) + ")And(D.Id1=" + Literal(subgroup) + ")";
        break;
    case Segment::Colour:
        menu2 = 702;
        feature = 758;
        if (title.empty())
            title = "758. Картотека - Цветове";
        break;
    case Segment::Size:
        menu2 = 702;
        feature = 759;
        if (title.empty())
            title = "758. Картотека - Размер";
        break;
    case Segment::Group:
        break;
    }
    // Reached without a title only by groups, subgroups and kinds, as colours and sizes have set
    // theirs above. A caption from the caller takes precedence in every case.
    if (title.empty())
        title = "792. Групи материали и стоки";
    std::string key;
    common::ShowHelpList(edit.Text(), "FBDATA", TableOf(segment), KeyOf(segment), "Text_Text", "",
                         "", where, 4, menu2, feature, title, columns, width, key);
    return key;
}

// Tells a missing row (nullopt) from an existing row without a name (empty text), so callers must
// test the optional and not the text.
std::optional<std::string> SegmentName(Segment segment, const std::string& key,
                                       const std::string& group, const std::string& subgroup) {
    // A blank key is answered without asking the server. Trimming serves this test only; the key
    // is bound as given.
    if (core::Trim(key).empty())
        return std::nullopt;
    // A row without a name still exists: the 1 comes back with it.
    std::string sql = std::string("SELECT 1 AS Found, COALESCE(Text_Text, '') AS N FROM DBKart.") +
                      TableOf(segment) + " WHERE ";
    common::SqlValues values{{"key", data::Value(key)}};
    if (segment == Segment::Subgroup) {
        // A subgroup code is looked up together with its group, and a kind together with both
        // parents, since the code alone does not name one row.
        sql += "Id = :grp AND Id1 = :key";
        values.emplace_back("grp", data::Value(group));
    } else if (segment == Segment::Kind) {
        sql += "Id = :grp AND Id1 = :sub AND Id2 = :key";
        values.emplace_back("grp", data::Value(group));
        values.emplace_back("sub", data::Value(subgroup));
    } else {
        sql += "Id = :key";
    }
    std::string res;
    if (!common::ServerSqlFields(sql, values, "Found,N", res) || res.empty())
        return std::nullopt;
    // The fields come back joined by a zero character: "1", the zero, then "Steel" gives "Steel",
    // and nothing after the zero gives an empty name.
    const auto mark = res.find('\0');
    return mark == std::string::npos ? std::string() : res.substr(mark + 1);
}

std::string PickCustomer(const ui::Edit& edit, const std::string& columns) {
    std::string key;
    common::ShowHelpList(edit.Text(), "FBDATA", "Klienty", "Id", "Text_Text", "", "", "", 4, 702,
                         777, "", columns, 320, key);
    return key;
}

// Returns nullopt for a blank id or an unknown customer, and delo then keeps its old value. When
// the customer is found, a non-null delo is always written, with empty text if there is no such
// field value.
std::optional<std::string> CustomerName(const std::string& id, std::string* delo) {
    if (core::Trim(id).empty())
        return std::nullopt;
    std::string res;
    if (!common::ServerSqlFields("SELECT Id, COALESCE(Text_Text, '') AS N, COALESCE(FDeloN, '') AS "
                                 "D FROM DBKart.Klienty WHERE Id = :id",
                                 {{"id", data::Value(id)}}, "Id,N,D", res) ||
        res.empty())
        return std::nullopt;
    // Id, name and FDeloN arrive in this order. The size checks keep a shorter split from being
    // read past its end.
    const auto parts = core::Split(res, '\0');
    if (delo)
        *delo = parts.size() > 2 ? parts[2] : std::string();
    return parts.size() > 1 ? parts[1] : std::string();
}

// Only the outcome of the lookup matters; the name it fetches is discarded.
bool ArticleExists(const std::string& code) {
    std::string name;
    return common::KartNoToName("FBDATA", "Mat", "ID", code, name, true);
}

// True means the code is taken and the user has already been told, so the caller only has to stop.
bool RefuseExistingCode(const std::string& code) {
    if (!ArticleExists(code))
        return false;
    CodeMessage("Съществуващ код");
    return true;
}

void CodeMessage(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

// A MaxLength of 0 means no limit. With a limit of 3, "12345" is cut to "123".
std::string CutToEdit(const ui::Edit& edit, const std::string& text) {
    return edit.MaxLength() > 0 ? core::Copy(text, 1, edit.MaxLength()) : text;
}

// "7" at width 3 becomes "007"; text already at or over the width comes back unchanged and is not
// cut.
std::string ZeroPadLeft(const std::string& text, int width) {
    std::string s = text;
    while (core::Length(s) < width)
        s.insert(s.begin(), '0');
    return s;
}

// The zeros go behind the text: "7" at width 3 becomes "700".
std::string ZeroPadRight(const std::string& text, int width) {
    std::string s = text;
    while (core::Length(s) < width)
        s += '0';
    return s;
}

// Makes F10 act as a double click, so the edit's double-click handler is the one place that opens
// the list. This replaces any earlier OnKeyDown of the edit.
void F10OpensPickList(ui::Edit& edit, bool swallow) {
    edit.OnKeyDown = [&edit, swallow](ui::Component&, int& key, ui::ShiftState) {
        if (key != ui::VK_F10)
            return;
        // The key is passed by reference, so setting it to 0 tells the caller it is used up;
        // without swallow, F10 stays visible to later handling.
        if (swallow)
            key = 0;
        edit.DblClick();
    };
}

// The width becomes the MaxLength that CutToEdit later cuts to.
void SetUpSegment(ui::Edit& edit, int width, int tag) {
    edit.SetMaxLength(width);
    edit.SetTag(tag);
}

} // namespace custom
