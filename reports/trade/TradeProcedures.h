// The small procedures of the trade reports that the menu reaches: the import windows not built
// here, the crop report's questions, the other analytic cut's questions, and the lock of the
// daily processing's menu group.
#pragma once

namespace trade {

// "Година", "Посочете култура", "Посочете Клиент", then "Справката все още не е достъпна.".
void AskCropReportStub();

// The questions of "Аналитична справка - друг разрез" into the summary window; nothing is built.
void ReportAnalyticOtherCutStub();

// Enables (false) or disables (true) the item numbered 890 of the main menu's second group and
// keeps the state in the setting (2, 890, 800) key 1, which the daily processing checks.
void LockMenuGroup890(bool lock);
// The menu row's release of the lock, told to the user.
void UnlockDailyProcessing();

} // namespace trade
