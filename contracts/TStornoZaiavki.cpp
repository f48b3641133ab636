// The reversal and deletion of customer orders.
#include "contracts/TStornoZaiavki.h"

#include <cstdint>

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/ServerAccess.h"
#include "contracts/OrderNumberList.h"
#include "contracts/posting/OrderCorrections.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

constexpr const char* kNoRight = "Нямате необходимите права за операция сторно!!!";
constexpr const char* kNotFound = "Не е намерена заявка с № ";

void ShowOrderError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, ui::kProgramCaption, {ui::mbOK});
}

void ShowOrderNote(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

} // namespace

TStornoZaiavki::TStornoZaiavki(ui::Component* owner) : ui::Form(owner, "StornoZaiavki") {
    SetCaption("Сторно Заявки");
    SetTag(kOrderReversalFeature);
    StopBox.SetCaption("Отбелязване арх. номер на текущата заявка");
    BitBtn1.SetCaption("Сторно");
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.SetCaption("Отказ");
    BitBtn2.OnClick = [this](ui::Component&) { Close(); };
    BitBtn3.SetCaption("Изтриване");
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    // Closed, the menu's window is freed.
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        if (GetFormStyle() == ui::FormStyle::MDIChild)
            action = ui::CloseAction::Free;
    };
    ui::RowLayout rows(*this);
    rows.Place(LNums, "Номера", Nums, 40, 0);
    rows.PlaceFree({{&StopBox, 0}}, 1);
    rows.PlaceButtons({&BitBtn1, &BitBtn3, &BitBtn2}, 2);
    rows.SizeToFit(*this);
    SetActiveControl(&Nums);
    CheckRight();
}

void TStornoZaiavki::CheckRight() {
    // The rights the server gave at login; the server checks them again on each reversal.
    if (common::UserHasRight(kOrderReversalMenu1, kOrderReversalMenu2, kOrderReversalFeature))
        return;
    ui::App().Beep();
    ShowOrderError(kNoRight);
    BitBtn1.SetEnabled(false);
}

bool TStornoZaiavki::Numbers(std::vector<std::string>& numbers) {
    const auto parsed = ParseOrderNumbers(Nums.Text());
    if (!parsed) {
        ShowOrderError("Невалиден интервал от номера!");
        return false;
    }
    numbers = *parsed;
    return !numbers.empty();
}

void TStornoZaiavki::BitBtn1Click() {
    std::vector<std::string> numbers;
    if (!Numbers(numbers))
        return;
    bool all = true;
    for (const std::string& number : numbers) {
        if (StopBox.Checked() &&
            ui::ShowMessageDialog("Запишете Арх.№ на сторното!!!\n\r за заявка № " + number,
                                  ui::mtConfirmation, ui::kProgramCaption,
                                  {ui::mbOK}) != ui::mrOk) {
            all = false;
            continue;
        }
        std::string missing, failed, msg;
        std::int64_t sar1 = 0, sar2 = 0;
        bool ok = false;
        try {
            ok = common::ConnectedServer().ReverseCustomerOrders(number, missing, failed, sar1,
                                                                 sar2, msg);
        } catch (const core::Error& e) {
            msg = e.what();
        }
        if (!ok) {
            // Refused as a whole (the right): nothing more is tried.
            ShowOrderError(msg.empty() ? "Грешка при сторниране на заявка № " + number : msg);
            if (msg == kNoRight)
                BitBtn1.SetEnabled(false);
            return;
        }
        if (!missing.empty()) {
            all = false;
            ShowOrderNote(kNotFound + number);
            continue;
        }
        if (!failed.empty()) {
            // A refused reversal stops the run; those before it stay reversed.
            ShowOrderError("Грешка при сторниране на заявка № " + number);
            return;
        }
        common::CurrentSession().Sar1 = sar1;
        common::CurrentSession().Sar2 = sar2;
    }
    if (!all)
        return;
    Nums.SetText("");
    ShowOrderNote("Сторното приключи успешно!!!");
}

void TStornoZaiavki::BitBtn3Click() {
    std::vector<std::string> numbers;
    if (!Numbers(numbers))
        return;
    if (ui::ShowMessageDialog(
            "Сигурни ли сте, че желаете изтриване на заявки " + core::Trim(Nums.Text()) + "?",
            ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    std::string list;
    for (const std::string& n : numbers)
        list += (list.empty() ? "" : ",") + n;
    std::string missing, failed, msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().DeleteOrders(3, list, missing, failed, msg);
    } catch (const core::Error& e) {
        msg = e.what();
    }
    if (!ok) {
        ShowOrderError(msg);
        return;
    }
    for (const std::string& n : core::Split(missing, ','))
        if (!n.empty())
            ShowOrderNote(kNotFound + n);
    for (const std::string& n : core::Split(failed, ','))
        if (!n.empty())
            ShowOrderError("Грешка при изтриване на заявка № " + n);
    if (missing.empty() && failed.empty())
        Nums.SetText("");
}

} // namespace contracts
