// The customs and special settlement pages' own handlers: the customs switches checked only by a
// stored "1", the protocol print stored as "2", the hidden protocol switch kept, and the account
// parameter buttons, each editing its row of ParamAcc, every label of the page refreshed after.
#include <memory>
#include <string>
#include <vector>

#include "admin/settings/BusinessSettingsPages.h"
#include "admin/settings/SettingsPageView.h"
#include "common/Settings.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace admin {

namespace {

struct ParamButton {
    const char* Button;
    const char* Caption;
    int Row;
    const char* Label; // "" none
};

const std::vector<ParamButton>& ParamButtonsOf(const std::string& page) {
    static const std::vector<ParamButton> none;
    static const std::vector<ParamButton> customers1 = {
        {"BK1Stoki", "Сметка - стоки", 205, "LK1Stoki"},
        {"BK1Mat", "Сметка - материали", 200, "LK1Mat"},
        {"BK1Prod", "Сметка - готова продукция", 210, "LK1Prod"},
        {"BKKlient", "Сметка - Клиенти по прот.", 300, "LKKlient"},
    };
    static const std::vector<ParamButton> customers2 = {
        {"BK2Mat", "Сметка - материали", 30, "LK2mat"},
        {"BK2Stoki", "Сметка - стоки", 33, "LK2Stoki"},
        {"BK2Prod", "Сметка - готова продукция", 35, "LK2Prod"},
        {"BK2Kore", "Сметка - кореспондираща", 39, "LK2Kore"},
        {"AvansBtn", "Сметка - авансови фактури", 40, "Avans"},
    };
    static const std::vector<ParamButton> suppliers = {
        {"bd1smet", "Сметка -  разчети с доставчици", 20, "ld1smet"},
        {"Dan401Sm", "Сметка -  401 при Данък 15%", 24, "Lb401"},
        {"DanSmBtn", "Сметка -  Данък 15%", 25, "LBDan"},
    };
    // The older cash module's general cash account, without a label.
    static const std::vector<ParamButton> oldCash = {
        {"Button7", "Сметка - каса - общо", 50, ""},
    };
    if (page == "Каса /стара/")
        return oldCash;
    if (page == "Специални разчети с клиенти I")
        return customers1;
    if (page == "Специални разчети с клиенти II")
        return customers2;
    if (page == "Специални разчети с доставчици")
        return suppliers;
    return none;
}

// The page's buttons and their labels, kept as long as the page keeps its handlers.
struct ParamButtons {
    std::vector<std::unique_ptr<ui::BitBtn>> Buttons;
    std::vector<std::unique_ptr<ui::Label>> Labels;
    std::vector<int> Rows;

    void Refresh() {
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            if (!Labels[i])
                continue;
            std::string text;
            ledger::GetParamAccount(Rows[i], true, text);
            Labels[i]->SetCaption(text);
        }
    }
};

void WireParamButtons(SettingsPageView& p, ui::Component& form) {
    const std::vector<ParamButton>& list = ParamButtonsOf(p.Caption());
    if (list.empty())
        return;
    auto buttons = std::make_shared<ParamButtons>();
    for (const ParamButton& b : list) {
        buttons->Buttons.push_back(std::make_unique<ui::BitBtn>(&form, b.Button, nullptr));
        buttons->Labels.push_back(
            *b.Label == '\0' ? nullptr : std::make_unique<ui::Label>(&form, b.Label, nullptr));
        buttons->Rows.push_back(b.Row);
        ui::BitBtn& button = *buttons->Buttons.back();
        button.SetCaption(b.Caption);
        ParamButtons* all = buttons.get();
        const int row = b.Row;
        button.OnClick = [all, row](ui::Component&) {
            ledger::EditParamAccount(row);
            all->Refresh();
        };
        if (buttons->Labels.back())
            p.AddRow({&button, buttons->Labels.back().get()});
        else
            p.AddRow({&button});
    }
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [buttons, afterLoad] {
        buttons->Refresh();
        if (afterLoad)
            afterLoad();
    };
}

// Checked only by the exact stored text "1".
void CheckByOne(SettingsPageView& p, std::initializer_list<const char*> boxes) {
    const auto afterLoad = p.AfterLoad;
    const std::vector<const char*> names(boxes);
    p.AfterLoad = [&p, names, afterLoad] {
        for (const char* name : names)
            PageBox(p, name).SetChecked(core::Trim(StoredTextOf(p, name)) == "1");
        if (afterLoad)
            afterLoad();
    };
}

// "Отпечатване на протокол с фаб. № и гар. карта": checked by a stored "2", written "2" or "".
void WireProtocolPrint(SettingsPageView& p) {
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [&p, afterLoad] {
        PageBox(p, "PrnExtProto").SetChecked(core::Trim(StoredTextOf(p, "PrnExtProto")) == "2");
        if (afterLoad)
            afterLoad();
    };
    p.Skips = [](const SettingRow& r) { return std::string(r.Control) == "PrnExtProto"; };
    p.BeforeSave = [&p] {
        const std::string text = PageBox(p, "PrnExtProto").Checked() ? "2" : "";
        return text == StoredTextOf(p, "PrnExtProto") || p.SaveKey({1, 971, 9711, 555}, text);
    };
}

} // namespace

void WireSettlementSettingsPages(SettingsPageView& page, ui::Component& form) {
    const std::string& c = page.Caption();
    WireParamButtons(page, form);
    if (c == "Митнически декларации") {
        CheckByOne(page, {"ValutnaBezmitnaSmetka", "TretoNivoFaktura", "FixNivaDDS"});
    } else if (c == "Специални разчети с клиенти I") {
        page.SetRowVisible("R1NProtCB", false); // not shown, kept through a save
        WireProtocolPrint(page);
    } else if (c == "Специални разчети с клиенти II") {
        page.ShowsSaved = false;
    }
}

} // namespace admin
