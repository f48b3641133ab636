// The menu's workstation list over the server's log database.
#include "app/WorkstationList.h"

#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "common/TPrintHelp_frm.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"

namespace app {

namespace {

// The log database of the server's client SQL.
constexpr int kLogDatabase = 3;

struct ListColumn {
    const char* Field;
    const char* Title;
    int Width;
};

constexpr ListColumn kColumns[] = {
    {"Machine_ID", "Работна станция", 150},
    {"Last_Seen", "Последен вход", 130},
    {"Used_By", "Потребители", 250},
};

void PreviewList(data::MemTable& rows) {
    auto prn = ui::MakeForm<common::TPrintHelp_frm>();
    prn->PrnCDS.CopyDataSet(rows, true);
    prn->HlpTitle.SetCaption("Списък работни станции");
    prn->PathL.SetCaption("Списък работни станции");
    const int bandHeight = prn->ColumnHeaderBand1.Height();
    int x = 0;
    int n = 0;
    for (const auto& column : kColumns) {
        const std::string id = std::to_string(n++);
        auto& frame = prn->Make<report::QRShape>("ColFrame" + id, &prn->ColumnHeaderBand1);
        frame.SetShape(report::ShapeKind::Rectangle);
        frame.SetBounds(x, 0, column.Width + 12, bandHeight);
        auto& text = prn->Make<report::QRDBText>("ColData" + id, &prn->DetailBand1);
        text.SetDataSet(&prn->PrnCDS);
        text.SetDataField(column.Field);
        text.SetAutoSize(false);
        text.SetBounds(x + 6, 1, column.Width, prn->DetailBand1.Height() - 2);
        auto& title = prn->Make<report::QRLabel>("ColTitle" + id, &prn->ColumnHeaderBand1);
        title.SetCaption(column.Title);
        title.SetAlignment(ui::TextAlignment::Center);
        title.SetAutoSize(false);
        title.SetBounds(x + 5, 3, column.Width + 2, bandHeight - 6);
        x += column.Width + 12;
    }
    prn->PrnCDS.First();
    prn->QRep.Preview();
}

} // namespace

bool ReadWorkstations(core::DateTime since, std::unique_ptr<data::MemTable>& rows) {
    return common::ServerSqlTable(
        "SELECT Machine_ID, strftime('%d.%m.%Y %H:%M', MAX(Event_Time)) AS Last_Seen, "
        "group_concat(DISTINCT User_Id) AS Used_By FROM USERACTIONS_LOG "
        "WHERE substr(Event_Time, 1, 10) >= :Since AND Event_Type = 'Authentication' "
        "GROUP BY Machine_ID ORDER BY MAX(Event_Time)",
        {{"Since", core::FormatDateTime("yyyy-mm-dd", since)}}, kLogDatabase, rows);
}

void ListWorkstations() {
    auto calendar = ui::MakeForm<common::TCalendar_Frm>();
    calendar->Calendar.SetDate(core::Date());
    if (calendar->ShowModal() != ui::mrOk)
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!ReadWorkstations(calendar->Calendar.Date(), rows)) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    PreviewList(*rows);
}

} // namespace app
