// The wage module's operations read on the workstation and written by the server.
#include "custom/packaging/TechOperationsImport.h"

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "custom/packaging/WageDatabase.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

// Reads the operations from the wage database, packs them into one table and sends it to the
// server in a single call, which gives back the count of written rows and the refused rows as
// text, one per line. A failure on either side ends the run with a message. The refused rows and
// the final count are shown only after the progress window is closed.
constexpr const char* kCaption = "PELVA '98";

// Values go to the fields by position, so the order of the definitions and of the AppendRecord
// list must change together.
data::Bytes OperationRows(const std::vector<TechOperation>& operations) {
    data::MemTable t;
    t.AddFieldDef("model", data::FieldType::String, 40);
    t.AddFieldDef("nred", data::FieldType::String, 20);
    t.AddFieldDef("oper", data::FieldType::String, 40);
    t.AddFieldDef("textoper", data::FieldType::String, 250);
    t.CreateDataSet();
    for (const TechOperation& op : operations)
        t.AppendRecord({op.Model, op.Row, op.Oper, op.Text});
    return data::SaveDataSetToBytes(t, true);
}

// One message per refused row, the first kMaxShown of them; the rest counted in one more.
constexpr int kMaxShown = 20;

// Splits the text at line feeds; empty lines are skipped and the last row needs no line feed. With
// 25 refused rows the user gets 20 messages and one more that counts the other 5.
void ShowRefused(const std::string& refused) {
    std::size_t start = 0;
    int shown = 0, more = 0;
    while (start < refused.size()) {
        std::size_t end = refused.find('\n', start);
        if (end == std::string::npos)
            end = refused.size();
        const std::string row = refused.substr(start, end - start);
        start = end + 1;
        if (row.empty())
            continue;
        // Past the limit the loop goes on, only to count.
        if (shown == kMaxShown) {
            ++more;
            continue;
        }
        ++shown;
        ui::ShowMessageDialog("Възникна грешка при  импорт на ред:\r\n" + row +
                                  "\r\n\r\nТекущата операция не може да бъде импортирана!!!",
                              ui::mtError, kCaption, {ui::mbOK});
    }
    if (more > 0)
        ui::ShowMessageDialog("Не са импортирани още " + std::to_string(more) + " реда.",
                              ui::mtError, kCaption, {ui::mbOK});
}

} // namespace

void ImportTechOperationsFromWageModule() {
    // The comparison is exact: any other text, "true" included, stops here before the wage
    // database is opened.
    if (core::Trim(common::ReadRegSetting("TRZLINK")) != "True") {
        ui::ShowPlainMessage("Няма връзка с ТРЗ модула!");
        return;
    }
    std::vector<TechOperation> operations;
    try {
        // The source is a temporary, so its connection is closed at the end of this statement,
        // before the server is called.
        operations = OpenWageDatabase()->ShownOperations();
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(std::string("Няма връзка с базата на ТРЗ модула: ") + e.what(),
                              ui::mtError, kCaption, {ui::mbOK});
        return;
    }
    // With no operations the server is not called, so no recipe is replaced.
    if (operations.empty())
        return;
    const data::Bytes rows = OperationRows(operations);
    std::int32_t written = 0;
    std::string refused;
    ui::ShowProgress("Импортиране на данните!", static_cast<int>(operations.size()));
    try {
        common::ConnectedServer().ReplaceTechOperations(
            rows, static_cast<std::int64_t>(rows.size()), written, refused);
    } catch (const core::Error& e) {
        ui::CloseProgress();
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
        return;
    }
    ui::CloseProgress();
    ShowRefused(refused);
    ui::ShowPlainMessage("Импортът завърши! Редове: " + std::to_string(written));
}

} // namespace custom
