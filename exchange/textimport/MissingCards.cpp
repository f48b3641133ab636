// The questions about missing cards.
#include "exchange/textimport/MissingCards.h"

#include "catalogs/TFmKart_Customer.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/HelpList.h"
#include "platform/ui/CaptionedMessageDialog.h"

namespace exchange::import_lines {

namespace {

constexpr const char* kSkip = "Пропусни документа";

} // namespace

bool AskForCustomer(std::string& number, const std::string& document, const std::string& name) {
    const std::string text =
        "Контрагент №: " + number + "  по фактура: " + document + " (" + name +
        ") липсва в картотеката?\r\nЗа да изберете съществуващ контрагент от картотеката, "
        "продъльете с (YES),\r\nЗа да създадете нов контрагент, изберете (Retray),\r\nЗа да "
        "пропуснете тази фактура CANCEL";
    ui::Owned<ui::MessageForm> box = ui::CreateCaptionedMessageDialog(
        text, ui::kProgramCaption, ui::mtConfirmation,
        {ui::mbYes, ui::mbRetry, ui::mbCancel, ui::mbIgnore}, {{ui::mbIgnore, kSkip}});
    const int answer = box->ShowModal();
    if (answer == ui::mrYes) {
        std::string chosen;
        common::ShowHelpList(number, "FBDATA", "Klienty", "ID", "Text_text", "", "", "", 4, 702,
                             777, "777. Картотека - Контрагенти", "№ Контрагент#100@Наименование",
                             320, chosen);
        if (!chosen.empty())
            number = chosen;
        return true;
    }
    if (answer == ui::mrRetry) {
        catalogs::ShowNewCustomerCard(number, name);
        return true;
    }
    return false;
}

bool AskForArticle(const std::string& code, const std::string& name) {
    ui::Owned<ui::MessageForm> box = ui::CreateCaptionedMessageDialog(
        "Липсва в картотеката!\r\n" + code + " - " + name +
            "\r\nМоля създайте посоченият артикул в картотеката!",
        ui::kProgramCaption, ui::mtWarning, {ui::mbOK, ui::mbIgnore}, {{ui::mbIgnore, kSkip}});
    if (box->ShowModal() != ui::mrOk)
        return false;
    catalogs::ShowNewArticleCard(code, name);
    return true;
}

} // namespace exchange::import_lines
