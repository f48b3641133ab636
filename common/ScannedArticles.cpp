// Scanned article labels read into the material of catalogue Mat.
#include "common/ScannedArticles.h"

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

// Turns the raw text of a barcode scan into one material of the catalogue. ReadScannedLabel only
// parses: it strips the scan, tries the layouts in a fixed order and yields an article number and,
// except for a plain code, an identifier suffix. DecodeScannedArticle then picks the look-up: a
// plain code goes to KartNoToName, the others to FindBySuffix, after a comparison with the order's
// code where the layout calls for it. Both look-ups ask for the same four fields in the same
// order, which TakeFound relies on.
constexpr char kGroupSeparator = '\x1d';

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool FlagText(const std::string& v) {
    const std::string t = core::Trim(v);
    // Any other text, such as "1" or "True", counts as set.
    if (t.empty() || t == "0" || core::SameText(t, "False"))
        return false;
    return true;
}

// The found row "Id #0 FlStop #0 Text_Text #0 MEOpak" into Res and Msg.
void TakeFound(const std::string& row, bool CheckBlocked, bool AddPack, std::string& Res,
               std::string& Msg) {
    const std::string id = Qstr(row, 0, U'\0');
    if (CheckBlocked && FlagText(Qstr(row, 1, U'\0'))) {
        Msg = "#ВНИМАНИЕ! Код: " + id + " e БЛОКИРАН!";
        Res.clear();
        return;
    }
    Msg = id;
    // The zero byte before the pack is built by count, because a "\0" literal would be taken as an
    // empty string and add nothing.
    Res = Qstr(row, 2, U'\0');
    if (AddPack)
        Res += std::string(1, '\0') + Qstr(row, 3, U'\0');
}

std::string LikeEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        // The backslash is escaped too, being the ESCAPE character of the query: "A_1%" becomes
        // "A\_1\%", so a scanned wildcard matches only itself.
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// The material whose Id ends in "." + suffix and whose AltNum is the article number.
bool FindBySuffix(const std::string& suffix, const std::string& article, std::string& row) {
    const std::string sql = "SELECT Id, FlStop, Text_Text, MEOpak FROM DBKart.Mat WHERE "
                            "(Id LIKE :suffix ESCAPE '\\') AND (AltNum = :article)";
    // The leading "%." is the one real wildcard: suffix "12345678" matches an Id such as
    // "X.12345678" but not "X12345678".
    const std::string pattern = "%." + LikeEscaped(suffix);
    // The call can succeed with no row, so an empty row also counts as not found.
    row.clear();
    return ServerSqlFields(sql, {{"suffix", pattern}, {"article", article}},
                           "Id,FlStop,Text_Text,MEOpak", row) &&
           !row.empty();
}

} // namespace

std::string FirmLabelMarker() {
    return "#95" + GetNastr(4, 802, 900, 102) + "#";
}

ScannedLabel ReadScannedLabel(const std::string& Scanned, const std::string& OrderCode,
                              const std::string& FirmMarker) {
    const int L = core::Length(Scanned);
    const int P = core::Pos("!", Scanned);
    std::string S;
    for (char c : Scanned)
        if (c != kGroupSeparator)
            S += c;
    if (P > 0)
        S = core::Delete(S, 1, P);

    ScannedLabel r;
    // This test comes first and shuts out scans that begin with "240" and the order's code, which
    // would otherwise never reach layout 3 when they are long and end in "A".
    if (L > 20 && !StartsWith(S, "240" + OrderCode) && core::Copy(S, L, 1) == "A" &&
        !StartsWith(S, "96")) {
        // With 30 characters the suffix is 22 to 29, just before the final "A". Deleting from 22
        // leaves 21, and dropping 12 more leaves 9; "123456789" then becomes "12.3456789" and,
        // being longer than 7, "12.34567.89".
        r.Layout = 1;
        r.Suffix = core::Copy(S, L - 8, 8);
        S = core::Delete(S, L - 8, 10);
        S = core::Copy(S, 1, std::max(0, core::Length(S) - 12));
        S = core::Insert(".", S, 3);
        if (core::Length(S) > 7)
            S = core::Insert(".", S, 9);
        r.Article = S;
        return r;
    }
    // A marker at position 4 or later leaves at least one character before it once the first two
    // are dropped: "xxA#95" gives the article "A".
    if (core::Pos(FirmMarker, S) >= 4) {
        r.Layout = 2;
        r.Suffix = core::Copy(S, L - 7, 8);
        S = core::Delete(S, 1, 2);
        const int hash = core::Pos("#", S);
        r.Article = hash > 0 ? core::Copy(S, 1, hash - 1) : S;
        return r;
    }
    const bool bracket = StartsWith(S, "]");
    // With an empty OrderCode the prefix "240" alone is enough.
    if (bracket || StartsWith(S, "240" + OrderCode)) {
        r.Layout = 3;
        // After "240" the article is characters 4 to 11, two are skipped, and the suffix is 14 to
        // 21; after "]" everything lies one place further on.
        S = core::Delete(S, 1, bracket ? 4 : 3);
        r.Article = core::Copy(S, 1, 8);
        S = core::Delete(S, 1, 10);
        r.Suffix = core::Copy(S, 1, 8);
        return r;
    }
    r.Layout = 4;
    r.Article = S;
    return r;
}

void DecodeScannedArticle(const std::string& Scanned, std::string& Res, bool CheckBlocked,
                          const std::string& OrderCode, bool AddPack, std::string& Msg) {
    const ScannedLabel label = ReadScannedLabel(Scanned, OrderCode, FirmLabelMarker());
    const std::string notFound = "#Маркираният артикул не може да бъде разпознат! " +
                                 label.Article + "\r\n" + Scanned +
                                 " Len:" + std::to_string(core::Length(Scanned));
    std::string row;
    if (label.Layout == 4) {
        if (KartNoToName("FBDATA", "Mat", "ID,FlStop,Text_Text,MEOpak", label.Article, row, true))
            TakeFound(row, CheckBlocked, AddPack, Res, Msg);
        else
            Msg = notFound;
        return;
    }
    // Plain codes have already returned, so this compares layouts 1 and 3 only; a firm-marker
    // label is looked up whatever the order says. Res is left untouched on a mismatch.
    if (label.Layout != 2 && !OrderCode.empty() && OrderCode != label.Article) {
        if (label.Layout == 3)
            for (int i = 0; i < 3; ++i)
                ui::App().Beep();
        Msg = "#Избраният артикул НЕ ОТГОВАРЯ на клиентския код от заявката!\r\nПо заявка:" +
              OrderCode + "\r\nСканирано:" + label.Article;
        return;
    }
    if (FindBySuffix(label.Suffix, label.Article, row))
        TakeFound(row, CheckBlocked, AddPack, Res, Msg);
    else
        Msg = notFound;
}

} // namespace common
