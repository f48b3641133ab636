// Print history rows through the server's keyed write.
#include "reporting/PrintHistory.h"

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace reporting {

namespace {

// Builds and reads the comma-separated text that links a previewed document to its print history
// row. AppendPrintHistory stores a row and returns the very string it stored; RecordPrint later
// parses such a string and turns it into the key of the row to update. The field order of the two
// must therefore agree: in the server layout Ned, Sar1, Sar2 and the preview time are read back
// from positions 0, 1, 2 and 5.
int IntAt(const std::string& text, int position) {
    return core::StrToInt(core::Trim(common::Qstr(text, position, U',')));
}

} // namespace

bool PrintHistoryServerLayout() {
    return common::ReadBoolSetting(955, 55, 55, 55);
}

PrintHistoryRow ReadPrintHistoryText(const std::string& text, bool serverLayout) {
    const int first = serverLayout ? 0 : 2;
    const int time = serverLayout ? 5 : 7;
    PrintHistoryRow row;
    row.Ned = IntAt(text, first);
    row.Sar1 = IntAt(text, first + 1);
    row.Sar2 = IntAt(text, first + 2);
    row.PreviewTime = core::StrToDateTime(core::Trim(common::Qstr(text, time, U',')));
    return row;
}

void RecordPrint(const std::string& historyText, bool serverLayout, int printBtnCount,
                 const std::string& copies, const std::string& fromPage,
                 const std::string& toPage) {
    const PrintHistoryRow row = ReadPrintHistoryText(historyText, serverLayout);
    const core::DateTime now = core::Now();
    // Five values in the order of the column list given to WriteTableFields below.
    const std::string values =
        "1," + core::DateTimeToStr(now) + "," + copies + "," + fromPage + "," + toPage;
    std::vector<common::KeyValue> key;
    // Year and month lead the key only in the local layout; a print in March 2024 puts 2024 and 3
    // before Ned.
    if (!serverLayout) {
        const auto today = core::DecodeDate(now);
        key.push_back(common::KeyValue::Int(today.year));
        key.push_back(common::KeyValue::Int(today.month));
    }
    key.push_back(common::KeyValue::Int(row.Ned));
    key.push_back(common::KeyValue::Int(row.Sar1));
    key.push_back(common::KeyValue::Int(row.Sar2));
    key.push_back(common::KeyValue::Int(common::CurrentSession().CurrentUserNo));
    key.push_back(common::KeyValue::Int(printBtnCount));
    // Formatted by the same function that AppendPrintHistory stored it with, so the key text can
    // match.
    key.push_back(common::KeyValue::Unicode(core::DateTimeToStr(row.PreviewTime)));
    common::WriteTableFields(serverLayout ? "FBDATA" : "DBSysA", "S_PRN_A", key,
                             "Printed,PrintTime,PrnCopy,FromPage,ToPage", values, false, ",", ",");
}

std::string AppendPrintHistory(int ned, std::int64_t sar1, std::int64_t sar2,
                               const std::string& nDoc, const std::string& dataDoc,
                               const std::string& dataSch) {
    // The literal 0 fills position 4 (Printed), which puts the preview time at position 5, where
    // ReadPrintHistoryText looks for it.
    const std::string values =
        std::to_string(ned) + "," + std::to_string(sar1) + "," + std::to_string(sar2) + "," +
        std::to_string(common::CurrentSession().CurrentUserNo) + ",0," +
        core::DateTimeToStr(core::Now()) + "," + nDoc + "," + dataDoc + "," + dataSch;
    // An empty key and true append a row; RecordPrint passes a key and false to change one.
    common::WriteTableFields("FBDATA", "S_PRN_A", {},
                             "Ned,Sar1,Sar2,Spot,Printed,PreviewTime,NDoc,DataDoc,DataSch", values,
                             true, ",", ",");
    return values;
}

} // namespace reporting
