// The VAT period choice before a VAT export.
#include "admin/TExportForm.h"

#include <string>
#include <vector>

#include "admin/PeriodTexts.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

TExportForm::TExportForm(ui::Component* owner) : ui::Form(owner, "ExportForm") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 300, 200);
    Label1.SetCaption("Година");
    Label1.SetBounds(16, 18, 80, 16);
    GodCB.SetBounds(110, 14, 100, 21);
    GodCB.Items().Assign(RecentYears());
    Label2.SetCaption("Период");
    Label2.SetBounds(16, 50, 80, 16);
    PeriodDDS.SetBounds(110, 46, 100, 21);
    PeriodDDS.SetMaxLength(3);
    Label3.SetCaption("От:");
    Label3.SetBounds(16, 82, 40, 16);
    FDate.SetBounds(60, 82, 90, 16);
    Label4.SetCaption("До:");
    Label4.SetBounds(156, 82, 40, 16);
    LDate.SetBounds(196, 82, 90, 16);
    BitBtn1.SetCaption("OK");
    BitBtn1.SetModalResult(ui::mrOk);
    BitBtn1.SetBounds(96, 124, 88, 28);
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);
    QuitBtn.SetBounds(192, 124, 88, 28);
    int order = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&GodCB, &PeriodDDS, &BitBtn1, &QuitBtn})
        c->SetTabOrder(order++);

    OnShow = [this](ui::Component&) { FormShow(); };
    GodCB.OnExit = [this](ui::Component&) { GodCBExit(); };
    PeriodDDS.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        PeriodDDSKeyDown(key);
    };
    PeriodDDS.OnDblClick = [this](ui::Component&) { PeriodDDSDblClick(); };
    PeriodDDS.OnExit = [this](ui::Component&) { PeriodDDSExit(); };
}

void TExportForm::FormShow() {
    if (!core::Trim(PeriodDDS.Text()).empty())
        PeriodDDSExit();
}

std::optional<int> TExportForm::Year() const {
    const auto y = core::TryStrToInt(core::Trim(GodCB.Text()));
    if (!y || *y < 1900 || *y > 9999)
        return std::nullopt;
    return y;
}

void TExportForm::GodCBExit() {
    SetActiveControl(&PeriodDDS);
}

void TExportForm::PeriodDDSKeyDown(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    PickPeriod();
}

void TExportForm::PeriodDDSDblClick() {
    PickPeriod();
}

void TExportForm::PickPeriod() {
    const auto year = Year();
    if (!year) {
        ui::ShowPlainMessage("Невалидна година!");
        SetActiveControl(&GodCB);
        return;
    }
    std::string chosen;
    common::ShowHelpList(PeriodDDS.Text(), "FBDATA", "DDS_Period", "PId", "PStart,PFinish", "", "",
                         "D.PYear=" + data::FilterLiteral(std::to_string(*year)), 875, 801, 4,
                         "875. Периоди по ЗДДС", "Период №#80@Начало#100@Край#100", 320, chosen);
    if (core::Trim(chosen).empty())
        return;
    PeriodDDS.SetText(core::Trim(chosen));
    PeriodDDSExit();
}

void TExportForm::PeriodDDSExit() {
    const auto year = Year();
    const auto period = core::TryStrToInt(core::Trim(PeriodDDS.Text()));
    std::string res;
    if (year && period &&
        common::KartArrayNoToName("FBDATA", "DDS_Period", "PId,PStart,PFinish",
                                  {common::KeyValue::Int(*year), common::KeyValue::Int(*period)},
                                  res, 0)) {
        const auto v = core::Split(res, '\0');
        if (v.size() >= 3) {
            PeriodDDS.SetText(core::Trim(v[0]));
            FDate.SetCaption(ShownStoredDate(v[1]));
            LDate.SetCaption(ShownStoredDate(v[2]));
            return;
        }
    }
    PeriodDDS.SetText({});
    FDate.SetCaption({});
    LDate.SetCaption({});
}

} // namespace admin
