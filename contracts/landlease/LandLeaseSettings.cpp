// The land-lease settings dialogs.
#include "contracts/landlease/LandLeaseSettings.h"

#include <cmath>
#include <memory>

#include "common/AccountLevelsText.h"
#include "common/ServerAccess.h"
#include "contracts/posting/LandLeaseTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

constexpr int kSettingRows = 6;

std::string LevelsText(const std::string& account, bool names) {
    std::string res;
    common::GetAccountLevelsText(core::Trim(account), names, res);
    return res;
}

// A percentage as the user types it: a number from 0 to 100, none when empty.
bool ReadPercent(const std::string& text, std::optional<double>& out) {
    const std::string t = core::Trim(text);
    out.reset();
    if (t.empty())
        return true;
    auto n = core::TryStrToFloat(t);
    if (!n)
        n = core::TryStrToFloat(t, core::FormatSettings{});
    if (!n || !std::isfinite(*n) || *n < 0 || *n > 100)
        return false;
    out = *n;
    return true;
}

std::string PercentText(const std::optional<double>& p) {
    return p ? core::FloatToStr(*p) : std::string();
}

} // namespace

std::vector<LandLeaseSetting> ReadLandLeaseSettings() {
    std::vector<LandLeaseSetting> out(kSettingRows);
    for (int i = 0; i < kSettingRows; ++i)
        out[static_cast<std::size_t>(i)].Kod = i + 1;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT kod, Smetka, Nastr, Procent FROM DBSys.AgroNastr", {}, 1,
                                rows) ||
        !rows)
        return out;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int kod = static_cast<int>(rows->FieldByName("kod").AsInteger());
        if (kod < 1 || kod > kSettingRows)
            continue;
        LandLeaseSetting& s = out[static_cast<std::size_t>(kod - 1)];
        s.Smetka = rows->FieldByName("Smetka").AsString();
        s.Nastr = rows->FieldByName("Nastr").AsString();
        if (!rows->FieldByName("Procent").IsNull())
            s.Procent = rows->FieldByName("Procent").AsFloat();
    }
    return out;
}

bool WriteLandLeaseSettings(const std::vector<LandLeaseSetting>& rows, std::string& msg) {
    data::MemTable t;
    t.AddFieldDef("kod", data::FieldType::Integer);
    t.AddFieldDef("Smetka", data::FieldType::String, 100);
    t.AddFieldDef("Nastr", data::FieldType::String, 100);
    t.AddFieldDef("Procent", data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& r : rows)
        t.AppendRecord({data::Value(r.Kod), data::Value(r.Smetka), data::Value(r.Nastr),
                        r.Procent ? data::Value(*r.Procent) : data::Value()});
    const data::Bytes bytes = data::SaveDataSetToBytes(t);
    msg.clear();
    try {
        if (common::ConnectedServer().LandLeaseSettingsWrite(
                bytes, static_cast<std::int64_t>(bytes.size()), msg))
            return true;
    } catch (const core::Error& e) {
        msg = e.what();
    }
    if (msg.empty())
        msg = "Настройките не са записани!";
    return false;
}

TAgroNAstrFrm::TAgroNAstrFrm(ui::Component* owner) : ui::Form(owner, "AgroNAstrFrm") {
    SetCaption("Настройка на модул Аренда");
    SetBorderStyle(ui::BorderStyle::Dialog);
    const char* captions[] = {" Сметка - Сключени договори за аренда  ",
                              "Сметка - Изплатени задължения по договори за аренда",
                              "Сметка - Кореспондираща"};
    ui::GroupBox* groups[] = {&GroupBox1, &GroupBox2, &GroupBox3};
    ui::Label* labels[] = {&lbKOd1, &lbKOd2, &lbKod3};
    ui::RowLayout rows(*this);
    for (int kod = 1; kod <= 3; ++kod) {
        ui::GroupBox& g = *groups[kod - 1];
        g.SetCaption(captions[kod - 1]);
        ui::RowLayout inner(g, 20);
        inner.Place(*labels[kod - 1], "Сметка", AccountEdit(kod), 12, 0);
        inner.PlaceFree({{&LevelsLabel(kod), 60}}, 1);
        inner.SetMinWidth(rows.CharWidth() * 64);
        inner.SizeToFit(g);
        AccountEdit(kod).SetTag(kod);
        AccountEdit(kod).OnExit = [this, kod](ui::Component&) { KOdExit(kod); };
        rows.PlaceFree({{&g, ui::RowLayout::kOwnSize}}, (kod - 1) * inner.RowsFor(g.Height()));
    }
    btnOK.SetCaption("Запис");
    btnExit.SetCaption("Изход");
    rows.PlaceButtons({&btnOK, &btnExit}, 3 * rows.RowsFor(GroupBox1.Height()));
    rows.SizeToFit(*this);
    btnOK.OnClick = [this](ui::Component&) { btnOKClick(); };
    btnExit.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

ui::Edit& TAgroNAstrFrm::AccountEdit(int kod) {
    return kod == 1 ? KOd1 : kod == 2 ? KOd2 : Kod3;
}

ui::Label& TAgroNAstrFrm::LevelsLabel(int kod) {
    return kod == 1 ? Levels1 : kod == 2 ? Levels2 : Levels3;
}

void TAgroNAstrFrm::FormShow() {
    stored_ = ReadLandLeaseSettings();
    for (int kod = 1; kod <= 3; ++kod) {
        const auto& s = stored_[static_cast<std::size_t>(kod - 1)];
        AccountEdit(kod).SetText(s.Smetka);
        LevelsLabel(kod).SetCaption(LevelsText(s.Smetka, true));
    }
}

void TAgroNAstrFrm::KOdExit(int kod) {
    if (kod < 1 || kod > 3 || stored_.empty())
        return;
    const auto& s = stored_[static_cast<std::size_t>(kod - 1)];
    const std::string account = core::Trim(AccountEdit(kod).Text());
    if (!account.empty() && account == core::Trim(s.Smetka)) {
        // The stored levels against the account's levels today.
        if (LevelsText(account, false) != s.Nastr)
            ui::ShowPlainMessage("Некоректна настройка на сметката");
        return;
    }
    LevelsLabel(kod).SetCaption(LevelsText(account, true));
}

void TAgroNAstrFrm::btnOKClick() {
    std::vector<LandLeaseSetting> rows;
    for (int kod = 1; kod <= 3; ++kod) {
        LandLeaseSetting s;
        s.Kod = kod;
        s.Smetka = core::Trim(AccountEdit(kod).Text());
        const std::string levels = s.Smetka.empty() ? std::string() : LevelsText(s.Smetka, false);
        s.Nastr = levels == "NF" ? std::string() : levels;
        rows.push_back(std::move(s));
    }
    std::string msg;
    if (!WriteLandLeaseSettings(rows, msg)) {
        ui::ShowPlainMessage(msg);
        return;
    }
    SetModalResult(ui::mrOk);
}

TRentaPrc::TRentaPrc(ui::Component* owner) : ui::Form(owner, "RentaPrc") {
    SetCaption("Отношение за запределяне на рентата ...");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBorderIcons({});
    ui::RowLayout rows(*this);
    const struct {
        ui::Label& Name;
        ui::Edit& NameEdit;
        ui::Label& Share;
        ui::Edit& ShareEdit;
    } lines[] = {{lbRow4, Smetka4, lbPrc4, Nastr4},
                 {lbRow5, Smetka5, lbPrc5, Nastr5},
                 {lbRow6, Smetka6, lbPrc6, Nastr6}};
    int row = 0;
    for (const auto& l : lines) {
        rows.Place(l.Name, "Наименование", l.NameEdit, 30, row);
        rows.Place(l.Share, "Процент", l.ShareEdit, 8, row, 1);
        ++row;
    }
    OKBtn.SetCaption("OK");
    CancelBtn.SetCaption("Отказ");
    rows.PlaceButtons({&OKBtn, &CancelBtn}, row);
    rows.SizeToFit(*this);
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    CancelBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TRentaPrc::FormShow() {
    const auto stored = ReadLandLeaseSettings();
    ui::Edit* names[] = {&Smetka4, &Smetka5, &Smetka6};
    ui::Edit* percents[] = {&Nastr4, &Nastr5, &Nastr6};
    for (int i = 0; i < 3; ++i) {
        const auto& s = stored[static_cast<std::size_t>(3 + i)];
        names[i]->SetText(s.Smetka);
        percents[i]->SetText(PercentText(s.Procent));
    }
}

void TRentaPrc::OKBtnClick() {
    ui::Edit* names[] = {&Smetka4, &Smetka5, &Smetka6};
    ui::Edit* percents[] = {&Nastr4, &Nastr5, &Nastr6};
    std::vector<LandLeaseSetting> rows;
    for (int i = 0; i < 3; ++i) {
        LandLeaseSetting s;
        s.Kod = 4 + i;
        s.Smetka = core::Trim(names[i]->Text());
        if (!ReadPercent(percents[i]->Text(), s.Procent)) {
            ui::ShowPlainMessage(kLeaseBadNumber);
            if (percents[i]->CanFocus())
                percents[i]->SetFocus();
            return;
        }
        s.Nastr = s.Procent ? core::FloatToStr(*s.Procent, core::FormatSettings{}) : "";
        rows.push_back(std::move(s));
    }
    if (rows[0].Procent.value_or(0) + rows[1].Procent.value_or(0) > 100 + 1e-9) {
        ui::ShowPlainMessage(kSharesOver100);
        return;
    }
    std::string msg;
    if (!WriteLandLeaseSettings(rows, msg)) {
        ui::ShowPlainMessage(msg);
        return;
    }
    SetModalResult(ui::mrOk);
}

} // namespace contracts
