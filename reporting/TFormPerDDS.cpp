// The VAT-period dialog.
#include "reporting/TFormPerDDS.h"

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

namespace {

// A stored date ("2012-03-01" or "01.03.2012") as "dd.MM.yyyy"; empty when none.
std::string ShownDate(const std::string& stored) {
    if (const auto d = core::FromIso(stored))
        return core::FormatDateTime("dd.mm.yyyy", *d);
    if (const auto d = core::TryStrToDate(stored))
        return core::FormatDateTime("dd.mm.yyyy", *d);
    return {};
}

} // namespace

TFormPerDDS::TFormPerDDS(ui::Component* owner) : StepDialog(owner, "FormPerDDS", 330, 114) {
    Bevel1.SetBounds(4, 4, 216, 75);
    Label1.SetCaption("Период по ЗДДС");
    Label1.SetBounds(8, 12, 110, 16);
    PeriodDDS.SetBounds(120, 8, 50, 21);
    Label4.SetCaption("От:");
    Label4.SetBounds(8, 36, 24, 16);
    L1.SetBounds(40, 36, 90, 16);
    Label5.SetCaption("До:");
    Label5.SetBounds(8, 54, 24, 16);
    L2.SetBounds(40, 54, 90, 16);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    OnCreate = ui::Bind(this, &TFormPerDDS::FormCreate);
    PeriodDDS.OnExit = ui::Bind(this, &TFormPerDDS::PeriodDDSExit);
    PeriodDDS.OnDblClick = ui::Bind(this, &TFormPerDDS::PeriodDDSDblClick);
    PeriodDDS.OnKeyDown = ui::Bind(this, &TFormPerDDS::PeriodDDSKeyDown);
    BitBtn1.OnClick = ui::Bind(this, &TFormPerDDS::BitBtn1Click);
    SetActiveControl(&PeriodDDS);
}

void TFormPerDDS::FormCreate() {
    PeriodDDS.SetText(std::to_string(common::CurrentSession().WorkMonth));
}

bool TFormPerDDS::LookUpDates() {
    L1.SetCaption("");
    L2.SetCaption("");
    const std::string text = core::Trim(PeriodDDS.Text());
    if (text.empty())
        return true;
    const auto period = core::TryStrToInt(text);
    std::string res;
    if (period &&
        common::ServerSqlFields(
            "SELECT PStart, PFinish FROM DBSys.DDS_Period WHERE PYear = :y AND PID = :p",
            {{"y", data::Value(g)}, {"p", data::Value(*period)}}, "PStart,PFinish", res) &&
        !res.empty()) {
        L1.SetCaption(ShownDate(common::Qstr(res, 0, U'\0')));
        L2.SetCaption(ShownDate(common::Qstr(res, 1, U'\0')));
    }
    if (!L1.Caption().empty() && !L2.Caption().empty())
        return true;
    L1.SetCaption("");
    L2.SetCaption("");
    ui::ShowPlainMessage("Липсва такъв период!");
    return false;
}

void TFormPerDDS::PeriodDDSExit() {
    LookUpDates();
}

void TFormPerDDS::PeriodDDSDblClick() {
    std::string result;
    common::ShowHelpList(PeriodDDS.Text(), "FBDATA", "DDS_Period", "PId", "PStart,PFinish", "", "",
                         "D.PYear=" + data::FilterLiteral(std::to_string(g)), 4, 801, 875,
                         "875. Периоди по ЗДДС", "", 320, result);
    if (result.empty())
        return;
    PeriodDDS.SetText(result);
    LookUpDates();
}

void TFormPerDDS::PeriodDDSKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    PeriodDDSDblClick();
}

// A period without dates is not accepted.
void TFormPerDDS::BitBtn1Click() {
    if (core::Trim(PeriodDDS.Text()).empty() || !LookUpDates()) {
        if (core::Trim(PeriodDDS.Text()).empty())
            ui::ShowPlainMessage("Липсва такъв период!");
        SetModalResult(ui::mrNone);
        PeriodDDS.SetFocus();
    }
}

} // namespace reporting
