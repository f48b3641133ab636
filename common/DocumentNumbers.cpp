// Document counters and number checks through the server.
#include "common/DocumentNumbers.h"

#include "common/ServerAccess.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace common {

std::int64_t GetNextDocNumber(const std::string& CounterName, bool AltNum) {
    return ConnectedServer().GetConsecutiveNumDoc(CounterName, AltNum);
}

std::int64_t GetDocNumber(const std::string& CounterName, int ActCnt, bool Res,
                          const std::string& Sm, const std::string& DataDoc) {
    return ConnectedServer().GetNumDoc(CounterName, ActCnt, Res, Sm, DataDoc);
}

bool DocNumberExists(const std::string& TableName, const std::string& NumDoc,
                     const std::string& Alias, const std::string& Sm) {
    return ConnectedServer().FindNumDocument(TableName, NumDoc, Alias, Sm);
}

void ShowBadRecordKind(int TipRec, int Ned) {
    ui::ShowMessageDialog("Недопустим тип запис " + std::to_string(TipRec) + " " +
                              "при обработка на екранен документ " + std::to_string(Ned) + "!",
                          ui::mtError, "PELVA '98", {ui::mbOK});
}

} // namespace common
