// The local user record.
#include "common/LocalUserRecord.h"

#include "admin/PasswordHash.h"
#include "common/LocalSession.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace common {

bool FindLocalUser(int& UserNo, std::string& Name, std::string& Password, bool Update, int& Lang) {
    data::Session* local = LocalSession();
    if (!local)
        throw core::Error("Няма отворена локална база данни");
    data::Database& db = local->Db();
    auto st = db.Prepare("SELECT SPOTRNm_Text, SPOTR_Pass, Lang FROM DBPelva.SPOTR "
                         "WHERE SPOTR_Id = ?");
    st.Bind({data::Value(UserNo)});
    if (!st.Step())
        return false;
    if (!Update) {
        Name = st.ColumnText(0);
        Password = st.ColumnText(1);
        Lang = static_cast<int>(st.ColumnInt(2));
        return true;
    }
    st.Reset();
    data::Transaction tr(db);
    if (!core::Trim(Password).empty())
        db.Execute("UPDATE DBPelva.SPOTR SET SPOTR_Pass = ? WHERE SPOTR_Id = ?",
                   {admin::HashPassword(Password), UserNo});
    if (Lang >= 0)
        db.Execute("UPDATE DBPelva.SPOTR SET Lang = ? WHERE SPOTR_Id = ?", {Lang, UserNo});
    tr.Commit();
    return true;
}

} // namespace common
