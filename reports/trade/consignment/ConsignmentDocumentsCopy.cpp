// The copy of the consignment documents into the user's work tables.
#include "reports/trade/consignment/ConsignmentDocumentsCopy.h"

#include <exception>
#include <memory>

#include "common/DataSetHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"

namespace trade {

namespace consignment_documents_copy {

// The documents of both registers, by year, month and archive numbers.
constexpr const char* kDocuments =
    " JOIN (SELECT Godina, Mesec, Sar1, Sar2 FROM DBSys.S_ProtVal UNION ALL SELECT Godina, Mesec,"
    " Sar1, Sar2 FROM DBSys.S_ProtBack) p ON v.Godina = p.Godina AND v.Mesec = p.Mesec AND"
    " v.SAR1 = p.Sar1 AND v.SAR2 = p.Sar2";

// The number of rows copied.
int CopyInto(data::Table& target, const std::string& source) {
    // The inner join on year, month and both archive numbers keeps just the documents the
    // registers list. A refused query and a missing result are both thrown as an error naming the
    // source, so no caller takes a failure for an empty array.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT v.* FROM " + source + " v" + kDocuments, {}, 1, rows) ||
        !rows)
        throw core::Error("Неуспешно четене на документите от " + source);
    int copied = 0;
    for (rows->First(); !rows->Eof(); rows->Next(), ++copied) {
        target.Append();
        // Values go across by column name, so the column order may differ between source and
        // target; a source column the target lacks is skipped.
        for (int i = 0; i < rows->FieldCount(); ++i)
            if (data::Field* f = target.FindField(rows->Fields(i).FieldName()))
                f->SetValue(rows->Fields(i).AsValue());
        target.Post();
    }
    return copied;
}

} // namespace consignment_documents_copy

// Both work tables are created before anything is copied, and a failure at any point leaves as an
// exception, with the rows already posted still in place.
int CopyConsignmentDocuments() {
    namespace cd = consignment_documents_copy;
    std::unique_ptr<data::Table> rows, heads;
    common::CreateTempTable(rows, "ConsiRows", "Struct_vr", false);
    common::CreateTempTable(heads, "ConsiHeads", "Struct_vd", false);
    if (!rows || !heads)
        throw core::Error("Неуспешно създаване на работните таблици");
    // The result counts header rows from the two arrays; the counts of the screen-document rows
    // are dropped. With 3 and 2 headers it is 5.
    const int documents =
        cd::CopyInto(*heads, "DbSysA.SYS_VD_A") + cd::CopyInto(*heads, "DbSysD.SYS_VD_D");
    cd::CopyInto(*rows, "DbSysA.SYS_VR_A");
    cd::CopyInto(*rows, "DbSysD.SYS_VR_D");
    return documents;
}

void ExtractConsignmentDocuments(const std::string& /*Title*/) {
    try {
        // The copy reports failure by exception, and here it becomes a message, so nothing derived
        // from std::exception reaches the caller.
        const int documents = CopyConsignmentDocuments();
        ui::ShowPlainMessage(documents == 0 ? std::string("Няма протоколи за консигнация.")
                                            : "Извлечени протоколи за консигнация: " +
                                                  std::to_string(documents) + ".");
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

} // namespace trade
