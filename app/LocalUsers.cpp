// Users of the local-mode store.
#include "app/LocalUsers.h"

#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace app {

// Reads and updates single SPOTR rows by user number through bound parameters; an unknown number
// gives an empty optional on lookup and matches no row on a save.
std::optional<LocalUser> FindLocalUser(data::Session& session, int userNo) {
    auto st = session.Db().Prepare(
        "SELECT SPOTRNm_Text, SPOTR_Pass, Lang FROM DBPelva.SPOTR WHERE SPOTR_Id = ?");
    // Bind positions count from 1, columns from 0. The row is copied into the result before Reset
    // ends the read.
    st.Bind(1, data::Value(userNo));
    std::optional<LocalUser> user;
    if (st.Step())
        user = LocalUser{st.ColumnText(0), st.ColumnText(1), static_cast<int>(st.ColumnInt(2))};
    st.Reset();
    return user;
}

void SaveLocalUserLang(data::Session& session, int userNo, int lang) {
    session.Db().Execute("UPDATE DBPelva.SPOTR SET Lang = ? WHERE SPOTR_Id = ?",
                         {data::Value(lang), data::Value(userNo)});
}

void SaveLocalUserPassHash(data::Session& session, int userNo, const std::string& hash) {
    session.Db().Execute("UPDATE DBPelva.SPOTR SET SPOTR_Pass = ? WHERE SPOTR_Id = ?",
                         {data::Value(hash), data::Value(userNo)});
}

} // namespace app
