// The accounting year, month and allowed period window.
#include "admin/TForm855.h"

#include <exception>
#include <optional>
#include <string>

#include "admin/PeriodTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

constexpr const char* kPostError = "Post error";

// The values of a lookup, apart by #0.
std::vector<std::string> Values(const std::string& joined) {
    return core::Split(joined, '\0');
}

// A stored date (ISO) as the field shows it; another text as it is.
std::optional<core::DateTime> FieldDate(const ui::MaskEdit& field) {
    return core::TryStrToDate(core::Trim(field.Text()));
}

std::optional<int> Number(const std::string& text, int low, int high) {
    const auto n = core::TryStrToInt(core::Trim(text));
    if (!n || *n < low || *n > high)
        return std::nullopt;
    return n;
}

} // namespace

TForm855::TForm855(ui::Component* owner) : ui::Form(owner, "Form855") {
    SetCaption("Счетоводна година и период");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 360, 250);
    SetKeyPreview(true);
    Label1.SetCaption("Счетоводна година");
    Label1.SetBounds(16, 18, 150, 16);
    YearCB.SetBounds(180, 14, 150, 21);
    Label2.SetCaption("Счетоводен месец");
    Label2.SetBounds(16, 50, 150, 16);
    MonCB.SetBounds(180, 46, 150, 21);
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back(std::to_string(m));
    MonCB.Items().Assign(std::move(months));
    GroupBox1.SetCaption("Разрешен счетоводен период");
    GroupBox1.SetBounds(16, 80, 314, 86);
    Label3.SetCaption("От");
    Label3.SetBounds(12, 26, 40, 16);
    StartP.SetBounds(60, 22, 110, 21);
    StartPBtn.SetCaption("...");
    StartPBtn.SetBounds(174, 22, 24, 21);
    Label4.SetCaption("До");
    Label4.SetBounds(12, 56, 40, 16);
    EndP.SetBounds(60, 52, 110, 21);
    EndPBtn.SetCaption("...");
    EndPBtn.SetBounds(174, 52, 24, 21);
    for (ui::MaskEdit* d : {&StartP, &EndP})
        d->SetEditMask("!99/99/9999;1;_");
    OkBtn.SetCaption("OK");
    OkBtn.SetBounds(150, 180, 86, 28);
    Button1.SetCaption("Изход");
    Button1.SetCancel(true);
    Button1.SetModalResult(ui::mrCancel);
    Button1.SetBounds(244, 180, 86, 28);
    int order = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&YearCB, &MonCB, &GroupBox1, &OkBtn, &Button1})
        c->SetTabOrder(order++);
    StartP.SetTabOrder(0);
    EndP.SetTabOrder(1);
    StartPBtn.SetTabStop(false);
    EndPBtn.SetTabStop(false);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    StartPBtn.OnClick = [this](ui::Component&) { common::PickDate(StartP); };
    EndPBtn.OnClick = [this](ui::Component&) { common::PickDate(EndP); };
    FormCreate();
}

void TForm855::FormCreate() {
    YearCB.Items().Assign(RecentYears());
}

void TForm855::FormShow() {
    std::string res;
    if (common::KartNoToName("DBSys", "SchPer", "FDate,LDate", "", res, false)) {
        const auto v = Values(res);
        StartP.SetText(v.size() > 0 ? ShownStoredDate(v[0]) : std::string());
        EndP.SetText(v.size() > 1 ? ShownStoredDate(v[1]) : std::string());
    }
    if (common::KartNoToName("DBSys", "SchYearMon", "Year,Mon", "", res, false)) {
        const auto v = Values(res);
        YearCB.SetText(v.size() > 0 ? core::Trim(v[0]) : std::string());
        MonCB.SetText(v.size() > 1 ? core::Trim(v[1]) : std::string());
    }
    SetActiveControl(&YearCB);
}

bool TForm855::CheckFields() {
    const auto refuse = [this](const std::string& text, ui::Control& field) {
        ui::ShowPlainMessage(text);
        SetActiveControl(&field);
        return false;
    };
    if (!Number(YearCB.Text(), 1900, 9999))
        return refuse("Невалидна счетоводна година!", YearCB);
    if (!Number(MonCB.Text(), 1, 12))
        return refuse("Невалиден счетоводен месец!", MonCB);
    const auto start = FieldDate(StartP);
    if (!start)
        return refuse("Невалидна начална дата на периода!", StartP);
    const auto end = FieldDate(EndP);
    if (!end)
        return refuse("Невалидна крайна дата на периода!", EndP);
    if (start->value > end->value)
        return refuse("Началната дата на периода е след крайната!", StartP);
    return true;
}

void TForm855::OkBtnClick() {
    if (!CheckFields())
        return;
    common::ClientSession& session = common::CurrentSession();
    const int year = *Number(YearCB.Text(), 1900, 9999);
    const int month = *Number(MonCB.Text(), 1, 12);
    if (common::WriteTableFields("DBSys", "SchYearMon", {}, "Year,mon",
                                 std::to_string(year) + "," + std::to_string(month), false, ",",
                                 ",")) {
        bool yearSet = false;
        try {
            yearSet = common::ConnectedServer().SetDefaultYear(year);
        } catch (const std::exception&) {
        }
        if (!yearSet)
            ui::ShowPlainMessage("Грешка при запис! (POST ERROR) ");
        session.WorkYear = year;
        session.WorkMonth = month;
    } else {
        ui::ShowPlainMessage(kPostError);
    }
    const core::DateTime start = *FieldDate(StartP);
    const core::DateTime end = *FieldDate(EndP);
    if (common::WriteTableFields("DBSys", "SchPer", {}, "Fdate,Ldate",
                                 core::ToIsoDate(start) + "," + core::ToIsoDate(end), false, ",",
                                 ",")) {
        session.WorkPeriodStart = start;
        session.WorkPeriodEnd = end;
    } else {
        ui::ShowPlainMessage(kPostError);
    }
    SetModalResult(ui::mrOk);
}

void TForm855::FormKeyPress(char32_t& key) {
    if (dynamic_cast<ui::Button*>(ActiveControl()) != nullptr)
        return;
    common::EnterAsTab(*this, key);
}

} // namespace admin
