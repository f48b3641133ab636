// The tax depreciation plan window.
#include "assets/TManipulDanPlan_Frm.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

constexpr int kFirstYear = 2003;

} // namespace

TManipulDanPlan_Frm::TManipulDanPlan_Frm(ui::Component* owner)
    : ui::Form(owner, "ManipulDanPlan_Frm") {
    SetCaption("Корекция на данъчния амортизационен план");
    btnUp.SetCaption("+");
    btnDown.SetCaption("-");
    ui::RowLayout rows(*this);
    rows.Place(lbYear, "Година", {{&edYear, 8}, {&btnUp, 2}, {&btnDown, 2}}, 0);
    edYear.SetReadOnly(true);
    rows.PlaceFree({{&DBGrid1, 98}}, 1, 0, 13);
    btnSave.SetCaption("Запис");
    btnExit.SetCaption("Изход");
    btnExit.SetCancel(true);
    rows.PlaceButtons({&btnSave, &btnExit}, 14);
    SetBounds(0, 0, rows.Width(), rows.Height());
    OnCreate = [this](ui::Component&) { FormCreate(); };
    btnUp.OnClick = [this](ui::Component&) { SetYear(year_ + 1); };
    btnDown.OnClick = [this](ui::Component&) { SetYear(year_ - 1); };
    btnSave.OnClick = [this](ui::Component&) { btnSaveClick(); };
    btnExit.OnClick = [this](ui::Component&) { Close(); };
}

TManipulDanPlan_Frm::~TManipulDanPlan_Frm() {
    DBGrid1.SetDataSet(nullptr);
}

int TManipulDanPlan_Frm::MaxYear() {
    return core::DecodeDate(core::Now()).year + 1;
}

void TManipulDanPlan_Frm::FormCreate() {
    const int work = common::CurrentSession().WorkYear;
    year_ = 0;
    SetYear(work > 0 ? work : MaxYear() - 1);
}

void TManipulDanPlan_Frm::SetYear(int year) {
    year = std::clamp(year, kFirstYear, MaxYear());
    if (year == year_ && DA_DanPlan)
        return;
    year_ = year;
    edYear.SetText(std::to_string(year_));
    LoadYear();
}

void TManipulDanPlan_Frm::LoadYear() {
    DBGrid1.SetDataSet(nullptr);
    DA_DanPlan.reset();
    if (!common::ServerSqlTable("SELECT INV_N, PStoin, Amort, Procent, Kvota FROM DBSys.DA_DanPlan "
                                "WHERE Godina = :y ORDER BY INV_N",
                                {{"y", data::Value(year_)}}, 1, DA_DanPlan) ||
        !DA_DanPlan)
        return;
    DA_DanPlan->First();
    DBGrid1.SetDataSet(DA_DanPlan.get());
    DBGrid1.SetColumns({{"INV_N", "Инв. №", 100},
                        {"PStoin", "Стойност", 100},
                        {"Amort", "Амортизация", 100},
                        {"Procent", "Процент", 80},
                        {"Kvota", "Квота", 100}});
}

void TManipulDanPlan_Frm::btnSaveClick() {
    if (!DA_DanPlan)
        return;
    if (DA_DanPlan->State() != data::DataSetState::Browse && !DBGrid1.PostRow())
        return;
    const data::Bytes bytes = data::SaveDataSetToBytes(*DA_DanPlan);
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().AssetTaxPlanWrite(
            year_, bytes, static_cast<std::int64_t>(bytes.size()), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    if (!ok) {
        ui::ShowPlainMessage(msg.empty() ? "Промяната не е записана" : msg);
        return;
    }
    LoadYear();
}

} // namespace assets
