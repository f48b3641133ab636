// The serials, packaging indexes and tape recipes of the article-code generators: every value
// bound, the prefixes matched literally.
#include "custom/posting/ArticleCodeStore.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/RecipeStore.h"

namespace custom {

namespace {

// The codes of a prefix (?1, a LIKE pattern) are those without ".".
std::string Setting(data::Session& db, int kind) {
    // A missing row and a NULL both give "". PlanTapeRecipe asks for kind 1, the glue article, 2,
    // the packaging article, and 4, the glue coefficient.
    const data::Value v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 540 AND Nomer = 541 AND "
        "VidNastr = ?1",
        {kind});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

struct Article {
    bool Found = false;
    std::string Id, Text, Unit;
};

Article FindArticle(data::Session& db, const std::string& code) {
    Article a;
    // An empty code is reported as not found without a query, so a setting that is not filled in
    // simply leaves its need out of the recipe.
    if (code.empty())
        return a;
    auto st = db.Db().Prepare("SELECT Id, Text_Text, FirstMr FROM DBKart.Mat WHERE Id = ?1");
    st.Bind(1, data::Value(code));
    if (st.Step()) {
        a.Found = true;
        a.Id = st.ColumnText(0);
        a.Text = st.ColumnText(1);
        a.Unit = st.ColumnText(2);
    }
    return a;
}

// The number read from the text (0 when it is none).
std::int64_t NumberOf(const std::string& text) {
    return core::TryStrToInt64(core::Trim(text)).value_or(0);
}

// Pads to 3 digits and never cuts: 7 gives "007", 1234 stays "1234".
std::string Padded(std::int64_t n) {
    std::string s = std::to_string(n);
    while (s.size() < 3)
        s.insert(s.begin(), '0');
    return s;
}

// Multiplies the area of the base material. Any kind but "1", "2" and "3" gives 0, and with it a
// base quantity and a packaging quantity of 0.
double BaseFactor(const std::string& kind) {
    if (kind == "1")
        return 1.08;
    if (kind == "2")
        return 1.02;
    if (kind == "3")
        return 1.0;
    return 0;
}

// The tape factor k of the edge classes 1 to 5; 0 for any other.
double EdgeFactor(const std::string& edge) {
    static const double k[] = {0.145, 0.125, 0.11, 0.105, 0.1};
    if (edge.size() == 1 && edge[0] >= '1' && edge[0] <= '5')
        return k[edge[0] - '1'];
    return 0;
}

// The first text in byte order after every text that begins with prefix.
std::string BytesAfter(std::string prefix) {
    // "AB" gives "AC". A trailing byte 0xFF cannot be raised, so it is dropped and the byte before
    // it is raised. When nothing is left the result is the byte 0xFF, which sorts after all UTF-8
    // text.
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF)
        prefix.pop_back();
    if (!prefix.empty())
        prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix.empty() ? std::string("\xFF") : prefix;
}

} // namespace

// "A_5%" becomes "A\_5\%". The caller adds its own closing "%" after this call, or it would be
// escaped too.
std::string LikeLiteral(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Looks for the highest number in two places, the existing articles and the reservations, and
// takes the next one. With articles up to 041 and a reservation of 043 the result is "044".
std::string ReserveSerial(data::Session& db, const std::string& prefix, std::int32_t user,
                          const std::string& when) {
    data::Database& d = db.Db();
    // substr counts from 1, so after a prefix of 5 characters the number starts at 6.
    const int after = core::Length(prefix) + 1;
    std::int64_t highest = 0;
    // The four characters after the prefix read as a number (0 when none).
    auto st = d.Prepare("SELECT MAX(CAST(substr(Id, ?2, 4) AS BIGINT)) FROM DBKart.Mat WHERE Id "
                        "COLLATE BINARY >= ?3 AND Id COLLATE BINARY < ?4 AND Id LIKE ?1 ESCAPE "
                        "'\\' AND instr(Id, '.') = 0");
    // SQLite's LIKE ignores the case of ASCII letters by default; the byte range from prefix up to
    // BytesAfter(prefix) holds only codes that begin with exactly these bytes.
    st.Bind(1, data::Value(LikeLiteral(prefix) + "%"));
    st.Bind(2, data::Value(after));
    st.Bind(3, data::Value(prefix));
    st.Bind(4, data::Value(BytesAfter(prefix)));
    // MAX without GROUP BY gives a row even when no code matches, and its value is then NULL, so
    // Step alone is not enough.
    if (st.Step() && !st.ColumnIsNull(0))
        highest = st.ColumnInt(0);
    const data::Value reserved = d.QueryValue(
        "SELECT MAX(Serial) FROM DBKart.ArticleSerialReservations WHERE Prefix = ?1", {prefix});
    if (!reserved.IsNull())
        highest = std::max<std::int64_t>(highest, reserved.AsFloat());
    const std::int64_t next = highest + 1;
    // Written before any article has the code, so that a later call counts this serial as used
    // even if the article is never saved.
    d.Execute("INSERT INTO DBKart.ArticleSerialReservations (Prefix, Serial, UserId, Reserved) "
              "VALUES (?1, ?2, ?3, ?4)",
              {prefix, next, user, when});
    return Padded(next);
}

// Goes through the codes in Id order and stops at the first one of the supplier; an empty supplier
// matches none and always gets a new index.
std::string SupplierIndex(data::Session& db, const std::string& prefix,
                          const std::string& supplier) {
    auto st = db.Db().Prepare("SELECT Id, Partida FROM DBKart.Mat WHERE Id LIKE ?1 ESCAPE '\\' AND "
                              "instr(Id, '.') = 0 ORDER BY Id");
    st.Bind(1, data::Value(LikeLiteral(prefix) + "%"));
    int rows = 0;
    std::string last;
    while (st.Step()) {
        ++rows;
        last = st.ColumnText(0);
        if (!supplier.empty() && st.ColumnText(1) == supplier)
            return std::to_string(NumberOf(core::Copy(last, 10, 1)));
    }
    if (rows == 0)
        return "1";
    const std::int64_t index = rows + 1;
    // Three codes with the last at 3 give 4. If the last is already at 4, because a number was
    // left out, the result is 5.
    return std::to_string(NumberOf(core::Copy(last, 10, 1)) == index ? index + 1 : index);
}

// Tries the candidates in their fixed order and stops at the first free code, so a material of the
// same thickness behind a gap is not reached.
std::string ThicknessIndex(data::Session& db, const std::string& prefix,
                           const std::string& thickness, bool& exists) {
    exists = false;
    static const std::string kCandidates = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]";
    const double typed = core::ParseAmount(thickness);
    auto st = db.Db().Prepare("SELECT Thickness FROM DBKart.Mat WHERE Id = ?1");
    for (char c : kCandidates) {
        const std::string candidate(1, c);
        // One prepared statement serves all 38 candidates; it has to be reset before it is bound
        // again.
        st.Reset();
        st.Bind(1, data::Value(prefix + candidate));
        if (!st.Step())
            return candidate;
        // Compared as numbers with a small tolerance, not as text, so the way the amount was
        // written does not matter.
        if (std::fabs(core::ParseAmount(st.ColumnText(0)) - typed) < 1e-9) {
            exists = true;
            return candidate;
        }
    }
    return {};
}

// Each part is looked up on its own, so a missing mark leaves only its own field at 0 or empty. In
// "19x66/GT3 ... 21" the "x" stands at 3: "19" is before it, and "66/GT3 ... 21" after it is cut
// at the slash to "66".
TapeSize ParseTapeSize(const std::string& description) {
    TapeSize s;
    const std::string d = core::Trim(description);
    const int x = core::Pos("x", d);
    if (x > 1) {
        const auto first = core::TryStrToFloat(core::Trim(core::Copy(d, 1, x - 1)));
        // A first dimension that cannot be read and one of 0 are treated alike: HasFirst stays
        // false and PlanTapeRecipe refuses the size.
        s.HasFirst = first.has_value() && *first != 0;
        s.First = first.value_or(0);
    }
    if (x > 0) {
        std::string rest = core::Copy(d, x + 1, core::Length(d));
        const int slash = core::Pos("/", rest);
        if (slash > 0)
            rest = core::Copy(rest, 1, slash - 1);
        s.Second = core::ParseAmountDef(core::Trim(rest), 0);
    }
    const int gt = core::Pos("GT", d);
    if (gt > 0)
        s.Glue = core::Copy(d, gt + 2, 1);
    // Edge and colour are the last two characters of the trimmed text, whatever they are; the
    // checks come later, in EdgeFactor and in the tape lookup.
    const int n = core::Length(d);
    if (n >= 1)
        s.Edge = core::Copy(d, n, 1);
    if (n >= 2)
        s.Colour = core::Copy(d, n - 1, 1);
    return s;
}

// Reads only; WriteTapeRecipe does the writing. For "19x66/GT3 ... 21" and kind "1": E = 0.019, F
// = 0.066, G = 0.019 * 0.066 * 1.08 = 0.00135432 of base material. Glue at the default coefficient
// is 0.019 * 0.016 = 0.000304.
TapeRecipePlan PlanTapeRecipe(data::Session& db, const std::string& matCode,
                              const std::string& sizeKey, const std::string& kind) {
    const Article base = FindArticle(db, matCode);
    if (!base.Found)
        throw core::Error("Липсва основният материал в картотеката!");
    std::string key = core::Trim(sizeKey);
    // Leading zeros go: "0042" becomes "42". For a key of zeros only, find_first_not_of gives
    // npos, and the min turns that into erasing the whole text.
    key.erase(0, std::min(key.find_first_not_of('0'), key.size()));
    const data::Value text =
        db.Db().QueryValue("SELECT Text_Text FROM DBKart.Size WHERE Id = ?1", {key});
    const TapeSize size = ParseTapeSize(text.IsNull() ? std::string() : text.AsString());
    if (!size.HasFirst)
        throw core::Error("Размерът няма първо измерение!");
    TapeRecipePlan plan;
    const double E = size.First / 1000;
    // Glue classes 1 and 2 widen the second dimension by 0.01 before the division: 66 becomes
    // 66.01 and F 0.06601.
    const double F = (size.Second + (size.Glue == "1" || size.Glue == "2" ? 0.01 : 0)) / 1000;
    const double G = E * F * BaseFactor(kind);
    plan.Needs.push_back({base.Id, G});
    double L = 0;
    const Article glue = FindArticle(db, Setting(db, 1));
    if (glue.Found) {
        const double k = EdgeFactor(size.Edge);
        double coefficient = core::ParseAmountDef(Setting(db, 4), 0);
        // A setting that is missing, unreadable or 0 falls back to this coefficient.
        if (coefficient == 0)
            coefficient = 0.016;
        // An unknown edge class keeps the glue line in the recipe with quantity 0.
        plan.Needs.push_back({glue.Id, k == 0 ? 0 : E * coefficient});
        // Edge class 1 and E = 0.019 give 0.019 * 0.145 / 0.1 = 0.02755. The tape step below
        // multiplies L, so it has to stay after this one.
        L = E * k / 0.1;
    }
    // Only these glue classes take a tape. A tape that is not found is no error: the plan is
    // returned without that line and with a Warning.
    if (size.Glue == "3" || size.Glue == "4" || size.Glue == "5") {
        const data::Value cod =
            db.Db().QueryValue("SELECT Cod FROM DBKart.Kart_YulmoLenta WHERE CID = ?1 AND Nom = ?2",
                               {size.Edge, size.Colour});
        const Article tape =
            FindArticle(db, cod.IsNull() ? std::string() : core::Trim(cod.AsString()));
        if (tape.Found)
            plan.Needs.push_back({tape.Id, L * 1.2669});
        else
            plan.Warning = "Липсва лента за ъгъл " + size.Edge + " и цвят " + size.Colour + "!";
    }
    const Article packaging = FindArticle(db, Setting(db, 2));
    if (packaging.Found)
        plan.Needs.push_back({packaging.Id, G * 0.05});
    return plan;
}

// Tries the numbers from 1 up: with 1, 2 and 4 taken the new recipe is 3. ReplaceRecipe therefore
// gets a number under which this article has no recipe yet.
std::string WriteTapeRecipe(data::Session& db, const std::string& code,
                            const TapeRecipePlan& plan) {
    int n = 1;
    auto taken =
        db.Db().Prepare("SELECT 1 FROM DBProd.Recepti WHERE IzdelieID = ?1 AND ReceptaID = ?2");
    for (;; ++n) {
        taken.Reset();
        taken.Bind(1, data::Value(code));
        taken.Bind(2, data::Value(std::to_string(n)));
        if (!taken.Step())
            break;
    }
    production::RecipeRecord r;
    r.IzdelieID = code;
    r.ReceptaID = std::to_string(n);
    r.Text = "Рецепта за производство: " + r.ReceptaID;
    r.Kol = 1;
    r.MqrkaID = "5";
    int row = 0;
    for (const auto& need : plan.Needs) {
        // The plan carries only code and quantity, so text and unit are read from the article
        // again here.
        const Article a = FindArticle(db, need.Article);
        production::RecipeLineRecord l;
        l.NoRed = ++row;
        l.GroupNeeds = 1;
        l.NeedID = a.Id;
        l.Text = a.Text;
        l.MqrkaId = a.Unit;
        l.KolBrutto = need.Quantity;
        r.Lines.push_back(l);
    }
    production::ReplaceRecipe(db, r, 0, 0);
    return r.ReceptaID;
}

} // namespace custom
