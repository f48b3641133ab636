// The income statement's layout.
#include "ledger/reports/statements/TOtchPRRF.h"

namespace ledger {

// Hands StatementLayout two sections over OTCds, expenses first and revenues second, each with the
// preceding year before the current one. HeadMemo stays disabled until SetHeadingLines fills it
// and switches off QRL and NaL.
TOtchPRRF::TOtchPRRF(ui::Component* owner)
    : StatementLayout(owner, "OtchPRRF", "OTCds",
                      {{"РАЗХОДИ",
                        "RIme",
                        "Наименование на разходите",
                        "Сума",
                        {{"RPrG", "предходна година"}, {"RTekG", "текуща година"}}},
                       {"ПРИХОДИ",
                        "PIme",
                        "Наименование на приходите",
                        "Сума",
                        {{"PPrG", "предходна година"}, {"PTekG", "текуща година"}}}}) {
    QRL.SetCaption("ОТЧЕТ ЗА ПРИХОДИТЕ И РАЗХОДИТЕ");
    PreviewCaption = "Отчет за приходите и разходите";
    HeadMemo.SetEnabled(false);
    HeadMemo.SetAlignment(ui::TextAlignment::Center);
    HeadMemo.SetBounds(0, 4, R833.PrintableWidth(), 56);
}

// The switch goes one way: nothing here enables QRL and NaL again, so a form given heading lines
// keeps the memo for its later prints.
void TOtchPRRF::SetHeadingLines(const std::vector<std::string>& lines) {
    HeadMemo.SetLines(lines);
    HeadMemo.SetEnabled(true);
    QRL.SetEnabled(false);
    NaL.SetEnabled(false);
    FirmNameL.SetBounds(0, 46, R833.PrintableWidth(), 17);
    FirmNameL.SetAlignment(ui::TextAlignment::Center);
}

} // namespace ledger
