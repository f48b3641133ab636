// Field names of the invoice print formulas.
#include "common/InvoiceFormulas.h"

#include <memory>
#include <string>

#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"

namespace common {

namespace {

// The table's rows through the server; its key, the row number, is its first field.
void LoadRow(int row, ui::StringList& list) {
    std::unique_ptr<data::MemTable> rows;
    if (!ServerSqlTable("SELECT * FROM DBKart.ForFakt", {}, 1, rows))
        throw core::Error("Таблицата ForFakt не съществува");
    rows->Open();
    rows->First();
    // A key that is not a number yields no value, which differs from row, so that record is passed
    // over.
    while (!rows->Eof() && core::TryStrToInt(core::Trim(rows->Fields(0).AsString())) != row)
        rows->Next();
    // A missing row is only shown to the user and the caller carries on, whereas a missing table
    // raises an error above.
    if (rows->Eof()) {
        ui::ShowMessageDialog("Грешка в таблицата FORFAKT!", ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    const std::string text = rows->FieldByName("Formula").AsString();
    const int count = TokenCount(text, U',');
    for (int i = 0; i < count; ++i) {
        const std::string item = Qstr(text, i, U',');
        // The position counts from 1 and is 0 when there is no colon: in "ab:x" it is 3, and two
        // characters are copied. An item without a name still adds an entry, so list positions
        // keep matching item positions.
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
