// The small procedures of the trade reports.
#include "reports/trade/TradeProcedures.h"

#include <array>
#include <string>

#include "common/CatalogTexts.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/AppHost.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"

namespace trade {

namespace {

// Runs the question sequences of two trade reports and switches the daily processing's menu item
// on and off. The crop questions are driven by a local loop, the analytic cut by a ReportStepChain
// that also collects the answers for display. LockMenuGroup890 changes the menu and the stored
// setting together, and UnlockDailyProcessing is its releasing call with a message. MenuNumber
// links captions to item numbers for it.
constexpr const char* kCaption = "PELVA '98";

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, kCaption, {ui::mbOK});
}

// The number a menu caption starts with, read up to and including its first "."; 0 without one.
int MenuNumber(const std::string& caption) {
    // "890. Text" is cut to "890." and parsed to 890. A caption without a dot gives 0, which
    // cannot match a searched number.
    const auto dot = caption.find('.');
    if (dot == std::string::npos)
        return 0;
    return static_cast<int>(core::ParseAmount(caption.substr(0, dot + 1)));
}

} // namespace

// The year is asked once, outside the loop, so going back never returns to it. Any answer but OK
// there ends the procedure.
void AskCropReportStub() {
    int year = 0;
    if (reporting::AskYearStep(year, false) != reporting::kStepOk)
        return;
    enum { kCrop, kClient, kDone };
    std::string crop, client;
    int step = kCrop;
    while (step != kDone) {
        const int r = step == kCrop ? reporting::AskMaterialStep(crop, true, "Посочете култура")
                                    : reporting::AskContragentStep("Посочете Клиент", client, true,
                                                                   "", false);
        // OK moves from crop to client and then to kDone. Back leads only from client to crop;
        // back at the crop, or any other result, leaves without the closing message.
        if (r == reporting::kStepOk)
            ++step;
        else if (r == reporting::kStepBack && step == kClient)
            step = kCrop;
        else
            return;
    }
    Say("Справката все още не е достъпна.");
}

void ReportAnalyticOtherCutStub() {
    enum { kDate, kAccount, kKind, kCut, kConfirm };
    reporting::ReportStepChain chain("Аналитична справка - друг разрез");
    // The answers live outside the loop, so later steps can use them: the cut question needs the
    // account and levels filled in by the account step.
    std::string date, account;
    reporting::Analytics an{};
    int levels = 0, kind = 1;
    std::array<std::string, 5> cut{};
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kDate:
            if (chain.Answer(reporting::AskDateTextStep(date, false, 0), kAccount))
                chain.Add("Към Дата", date);
            break;
        case kAccount:
            // This question answers only yes or no, so it is turned into OK or exit; it cannot
            // report a step back.
            if (chain.Answer(reporting::AskAccountAnalytics("Разрез за", account, an, levels)
                                 ? reporting::kStepOk
                                 : reporting::kStepExit,
                             kKind)) {
                chain.Add("Сметка", account);
                // Blank levels are left out but numbering follows the position: values in levels 1
                // and 3 are listed as 1 and 3.
                for (std::size_t i = 0; i < an.size(); ++i)
                    if (!core::Trim(an[i]).empty())
                        chain.Add("За Ан. ниво " + std::to_string(i + 1), an[i]);
            }
            break;
        case kKind:
            if (chain.Answer(reporting::AskDataKind(kind) ? reporting::kStepOk
                                                          : reporting::kStepExit,
                             kCut)) {
                static const char* const kinds[] = {"Стойност", "Количество",
                                                    "Стойност и количество"};
                // The range test guards the array index: kind 2 picks kinds[1], and a value
                // outside 1 to 3 adds an empty text.
                chain.Add("Вид", kind >= 1 && kind <= 3 ? kinds[kind - 1] : "");
            }
            break;
        case kCut:
            if (chain.Answer(reporting::AskAnalyticCut(account, levels, cut[0], cut[1], cut[2],
                                                       cut[3], cut[4])
                                 ? reporting::kStepOk
                                 : reporting::kStepExit,
                             kConfirm)) {
                for (std::size_t i = 0; i < cut.size(); ++i) {
                    // "An3": the level's number after "An".
                    const auto level = core::TryStrToInt(core::Copy(cut[i], 3, 2));
                    // A cut without a number after its first two characters was not chosen and is
                    // skipped. "An3" yields 3 and is shown as "АН3-" with the level's name.
                    if (!level)
                        continue;
                    std::string name;
                    common::GetAnalyticLevelName(account, *level, name);
                    chain.Add("Разрез ниво " + std::to_string(i + 1),
                              "АН" + std::to_string(*level) + "-" + name);
                }
            }
            break;
        case kConfirm:
            chain.Answer(reporting::ConfirmReportCreationStep(false), -1);
            break;
        }
    }
}

// Only the first item numbered 890 in the second top-level group is changed.
void LockMenuGroup890(bool lock) {
    ui::Form* main = ui::Host().MainForm();
    // The count test comes before Items(1) is read, because the second group may not exist, and so
    // does the test for a missing form or menu.
    if (main != nullptr && main->Menu() != nullptr && main->Menu()->Items().Count() > 1) {
        ui::MenuItem* group = main->Menu()->Items().Items(1);
        for (int i = 0; i < group->Count(); ++i) {
            if (MenuNumber(group->Items(i)->Caption()) == 890) {
                group->Items(i)->SetEnabled(!lock);
                break;
            }
        }
    }
    // Written outside the menu test, so the state is kept even when no item was found to switch.
    common::SetNastrLocalTable(2, 890, 800, 1, lock ? "True" : "False");
}

void UnlockDailyProcessing() {
    LockMenuGroup890(false);
    ui::ShowPlainMessage("Ежедневната обработка е отключена.");
}

} // namespace trade
