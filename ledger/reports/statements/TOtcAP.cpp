// The deferred-taxes annex.
#include "ledger/reports/statements/TOtcAP.h"

namespace ledger {

// Passes AnnexLayout three value columns, P1 to P3, without group headings over them, plus the
// caption of a difference column and no note.
TOtcAP::TOtcAP(ui::Component* owner)
    : AnnexLayout(owner, "OtcAP", "ЕЛЕМЕНТ No 7.9",
                  "Видове временни разлики, данъчни загуби и кредити",
                  {{"P1", "Размер на временната разлика, данъчната загуба или кредит"},
                   {"P2", "Актив по отсрочени данъци"},
                   {"P3", "Пасив по отсрочени данъци"}},
                  {}, "Разлика") {}

} // namespace ledger
