// The rights dataset of a user: one row per menu leaf with its three levels and their texts.
#include "admin/posting/UserRights.h"

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace admin {

namespace {

constexpr int kTextFieldSize = 100;

std::string FieldText(const std::string& text) {
    return core::Copy(text, 1, kTextFieldSize);
}

// The rights dataset's fields: the id and text of each of the three levels.
std::unique_ptr<data::MemTable> RightsTable() {
    auto t = std::make_unique<data::MemTable>();
    for (int level = 1; level <= 3; ++level) {
        const std::string n = "SVIRAL" + std::to_string(level);
        t->AddFieldDef(n + "_id", data::FieldType::Integer);
        t->AddFieldDef(n + "_text", data::FieldType::String, kTextFieldSize);
    }
    t->CreateDataSet();
    return t;
}

// The text of a level in the language (Bulgarian when an English text is missing).
std::string LevelText(int lang, int level) {
    const std::string text = lang == 1
                                 ? "COALESCE(NULLIF(S%.SVIRAL%_TextGB, ''), S%.SVIRAL%_Text, '')"
                                 : "COALESCE(S%.SVIRAL%_Text, '')";
    return core::StringReplace(text, "%", std::to_string(level));
}

// The rows of a statement whose six columns are the three levels' ids and texts.
std::unique_ptr<data::MemTable> ReadRights(data::Statement& st) {
    auto t = RightsTable();
    while (st.Step())
        t->AppendRecord({st.ColumnInt(0), FieldText(st.ColumnText(1)), st.ColumnInt(2),
                         FieldText(st.ColumnText(3)), st.ColumnInt(4),
                         FieldText(st.ColumnText(5))});
    return t;
}

} // namespace

// The user's rights in the firm, grouped by menu level in menu order, with the level texts in
// the user's language (Bulgarian when an English text is missing).
std::unique_ptr<data::MemTable> ReadUserRights(data::Session& db, int userId, int lang) {
    auto st = db.Db().Prepare(
        "SELECT P.Spotr_L1, " + LevelText(lang, 1) + ", P.Spotr_L2, " + LevelText(lang, 2) +
        ", P.Spotr_L3, " + LevelText(lang, 3) +
        " FROM DBPelva.Prava P"
        " LEFT JOIN DBPelva.SVIRAL1 S1 ON S1.SVIRAL1_id = P.Spotr_L1"
        " LEFT JOIN DBPelva.SVIRAL2 S2 ON S2.SVIRAL1_id = P.Spotr_L1 AND S2.SVIRAL2_id = P.Spotr_L2"
        " LEFT JOIN DBPelva.SVIRAL3 S3 ON S3.SVIRAL1_id = P.Spotr_L1 AND S3.SVIRAL2_id = P.Spotr_L2"
        " AND S3.SVIRAL3_id = P.Spotr_L3"
        " WHERE P.Spotr_Id = ? ORDER BY P.Spotr_L1, P.Spotr_L2, P.Spotr_L3");
    st.Bind(1, data::Value(userId));
    return ReadRights(st);
}

std::unique_ptr<data::MemTable> ReadMenuLeaves(data::Session& db, int lang) {
    auto st = db.Db().Prepare("SELECT S3.SVIRAL1_id, " + LevelText(lang, 1) + ", S3.SVIRAL2_id, " +
                              LevelText(lang, 2) + ", S3.SVIRAL3_id, " + LevelText(lang, 3) +
                              " FROM DBPelva.SVIRAL3 S3"
                              " LEFT JOIN DBPelva.SVIRAL1 S1 ON S1.SVIRAL1_id = S3.SVIRAL1_id"
                              " LEFT JOIN DBPelva.SVIRAL2 S2 ON S2.SVIRAL1_id = S3.SVIRAL1_id"
                              " AND S2.SVIRAL2_id = S3.SVIRAL2_id"
                              " ORDER BY S3.SVIRAL1_id, S3.SVIRAL2_id, S3.SVIRAL3_id");
    return ReadRights(st);
}

} // namespace admin
