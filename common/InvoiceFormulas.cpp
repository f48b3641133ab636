// Field names of the invoice print formulas.
#include "common/InvoiceFormulas.h"

#include <string>

#include "common/LocalSession.h"
#include "common/LocalTable.h"
#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"

namespace common {

namespace {

void LoadRow(int row, ui::StringList& list) {
    data::Session* local = LocalSession();
    if (!local)
        throw core::Error("Няма отворена локална база данни");
    const auto table = FindLocalTable(*local, "DBKart", "ForFakt");
    if (!table)
        throw core::Error("Таблицата ForFakt не съществува");
    auto st = local->Db().Prepare("SELECT Formula FROM " + table->Qualified + " WHERE " +
                                  data::QuoteIdentifier(table->Key.front()) + " = ? LIMIT 1");
    st.Bind({data::Value(row)});
    if (!st.Step()) {
        ui::ShowMessageDialog("Грешка в таблицата FORFAKT!", ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    const std::string text = st.ColumnText(0);
    st.Reset();
    const int count = TokenCount(text, U',');
    for (int i = 0; i < count; ++i) {
        const std::string item = Qstr(text, i, U',');
        const int colon = core::Pos(":", item);
        list.Add(colon > 0 ? core::Copy(item, 1, colon - 1) : std::string());
    }
}

} // namespace

void LoadForFaktFields(bool Kind, ui::StringList& List) {
    LoadRow(Kind ? 3 : 4, List);
}

void LoadForFaktFieldsExtra(bool Kind, ui::StringList& List) {
    LoadRow(Kind ? 8 : 7, List);
}

} // namespace common
