// Numbers of new sales documents drawn from the server's counters.
#include "sales/InvoiceCounters.h"

#include "common/DocumentNumbers.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace sales {

namespace {
constexpr int kNumberWidth = 10;
}

std::string DocumentNumberText(const std::string& Prefix, std::int64_t N) {
    const std::string n = std::to_string(N);
    if (Prefix.empty())
        return n;
    const int keep = kNumberWidth - core::Length(n);
    if (keep <= 0)
        return n;
    const int len = core::Length(Prefix);
    return (len > keep ? core::CopyFrom(Prefix, len - keep + 1) : Prefix) + n;
}

std::optional<std::string> DrawDocumentNumber(const std::string& Counter,
                                              const std::string& RegisterTable,
                                              const std::string& Prefix, int ActCnt, bool Res,
                                              const std::string& Extra,
                                              const std::string& DocDate) {
    for (int i = 0; i < kMaxTakenNumbers; ++i) {
        const std::int64_t n = common::GetDocNumber(Counter, ActCnt, Res, Extra, DocDate);
        if (n < 0) {
            ui::ShowPlainMessage("Нарушавате последователността - дата,номер документ!\r\nДатата "
                                 "на документа е по-ранна от тази на последният документ!");
            return std::nullopt;
        }
        std::string number = DocumentNumberText(Prefix, n);
        if (!common::DocNumberExists(RegisterTable, number))
            return number;
    }
    ui::ShowMessageDialog("Не може да се получи свободен номер от брояча " + Counter, ui::mtError,
                          "PELVA '98", {ui::mbOK});
    return std::nullopt;
}

} // namespace sales
