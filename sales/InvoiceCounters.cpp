// Numbers of new sales documents drawn from the server's counters.
#include "sales/InvoiceCounters.h"

#include "common/DocumentNumbers.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace sales {

std::optional<std::string> DrawDocumentNumber(const std::string& Counter,
                                              const std::string& RegisterTable,
                                              const std::string& Prefix, int ActCnt, bool Res,
                                              const std::string& Extra, const std::string& DocDate,
                                              std::int64_t* Drawn) {
    for (int i = 0; i < kMaxTakenNumbers; ++i) {
        const std::int64_t n = common::GetDocNumber(Counter, ActCnt, Res, Extra, DocDate);
        if (n < 0) {
            ui::ShowPlainMessage("Нарушавате последователността - дата,номер документ!\r\nДатата "
                                 "на документа е по-ранна от тази на последният документ!");
            return std::nullopt;
        }
        std::string number = DocumentNumberText(Prefix, n);
        if (!common::DocNumberExists(RegisterTable, number)) {
            if (Drawn)
                *Drawn = n;
            return number;
        }
    }
    ui::ShowMessageDialog("Не може да се получи свободен номер от брояча " + Counter, ui::mtError,
                          "PELVA '98", {ui::mbOK});
    return std::nullopt;
}

void HeldNumber::Hold(const std::string& Counter, std::int64_t n) {
    Release();
    counter_ = Counter;
    n_ = n;
}

bool HeldNumber::Release() {
    if (n_ <= 0)
        return false;
    const std::int64_t n = n_;
    n_ = 0;
    try {
        common::GiveBackDocNumber(counter_, n);
    } catch (const std::exception&) {
    }
    return true;
}

} // namespace sales
