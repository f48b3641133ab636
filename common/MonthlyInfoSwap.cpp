// The monthly information field-group exchange.
#include "common/MonthlyInfoSwap.h"

#include <vector>

#include "common/Hooks.h"
#include "common/LocalSession.h"
#include "common/ReportSteps.h"
#include "common/SessionValues.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace common {

void SwapMesoFieldGroups() {
    const ReportStepHooks& steps = GetReportStepHooks();
    int year = WorkYear;
    int month = WorkMonth;
    if (!RequireHook(steps.AskYear, "AskYear")(year))
        return;
    if (!RequireHook(steps.AskMonth, "AskMonth")(month))
        return;
    std::string kind;
    CatalogCodeQuery q;
    q.Label = "Вид Информация";
    q.Alias = "DBKart";
    q.Table = "MesOKart";
    q.IdField = "ID";
    q.TextField = "Text_Text";
    q.Titles = "Номер@Вид Информация";
    do {
        if (!RequireHook(steps.AskCatalogCodeEx, "AskCatalogCodeEx")(kind, q))
            return;
    } while (core::Trim(kind).empty());
    if (!RequireHook(steps.ConfirmReportCreation, "ConfirmReportCreation")())
        return;

    data::Session* local = LocalSession();
    if (!local)
        throw core::Error("Няма отворена локална база данни");
    data::Database& db = local->Db();
    const std::string table = local->QualifiedName("DBSys", "Meso");
    std::vector<std::string> columns;
    {
        auto st = db.Prepare("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid");
        st.Bind({data::Value("Meso"), data::Value(local->SchemaName("DBSys"))});
        while (st.Step())
            columns.push_back(st.ColumnText(0));
    }
    if (columns.size() < 24)
        throw core::Error("Таблицата Meso няма двете групи полета");
    // The two groups, column by column: the ninth to sixteenth with the seventeenth onwards.
    std::string set;
    for (int k = 0; k < 8; ++k) {
        const std::string a = data::QuoteIdentifier(columns[8 + k]);
        const std::string b = data::QuoteIdentifier(columns[16 + k]);
        set += (k ? ", " : "") + a + " = " + b + ", " + b + " = " + a;
    }
    std::vector<std::int64_t> rows;
    {
        auto st = db.Prepare("SELECT rowid FROM " + table +
                             " WHERE GODINA = ? AND Mesec = ? AND NInf = ? ORDER BY rowid");
        st.Bind({data::Value(year), data::Value(month), data::Value(kind)});
        while (st.Step())
            rows.push_back(st.ColumnInt(0));
    }
    ui::ShowProgress("", static_cast<int>(rows.size()));
    {
        data::Transaction tr(db);
        for (const std::int64_t rowid : rows) {
            db.Execute("UPDATE " + table + " SET " + set + " WHERE rowid = ?", {rowid});
            ui::StepProgress(static_cast<int>(rows.size()), 1);
        }
        tr.Commit();
    }
    ui::CloseProgress();
    ui::ShowMessageDialog("Обработката завърши успешно!", ui::mtInformation, "PELVA '98",
                          {ui::mbOK});
}

} // namespace common
