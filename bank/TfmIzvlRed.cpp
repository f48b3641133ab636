// The one-step statement's row dialog: the stated amount, the lines and their total, the line
// panel with the account, its analytic codes checked by level kind, the amount and the text.
#include "bank/TfmIzvlRed.h"

#include <algorithm>
#include <cmath>

#include "bank/BankMessages.h"
#include "common/ClientSession.h"
#include "common/FieldSplitting.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace bank {

namespace {

const std::string& RowAmountMask() {
    return common::CurrentSession().AmountMask;
}

double Number(const std::string& text) {
    return core::TryStrToFloat(core::Trim(text)).value_or(0);
}

// Field i of a server answer (the fields joined by #0), or of a "/"-separated direction.
std::string Field(const std::string& res, int i, char32_t sep = U'\0') {
    std::string out;
    common::GetField(res, i, sep, out);
    return out;
}

} // namespace

TfmIzvlRed::TfmIzvlRed(ui::Component* owner) : ui::Form(owner, "fmIzvlRed") {
    SetCaption("Извлечение - ред");
    SetBounds(0, 0, 640, 520);
    auto at = [](ui::Control& c, int x, int y, int w, int h = 22) { c.SetBounds(x, y, w, h); };
    at(L16, 8, 8, 150, 16);
    at(L17, 164, 8, 150, 16);
    at(L18, 320, 8, 90, 16);
    at(L19, 416, 8, 100, 16);
    at(LNapr, 8, 28, 400, 16);
    at(Label2, 520, 8, 100, 16);
    Label1.SetCaption("Стойност:");
    at(Label1, 8, 52, 80, 16);
    at(Edit1, 90, 50, 120);
    at(DBText1, 220, 52, 120, 16);
    at(DBGrid1, 8, 80, 624, 180);
    DBGrid1.SetReadOnly(true);
    auto button = [&](ui::Button& b, const char* text, int x, int y) {
        b.SetCaption(text);
        at(b, x, y, 100, 28);
    };
    button(BitBtn2, "Добавяне", 8, 268);
    button(BitBtn3, "Изтриване", 114, 268);
    button(BitBtn4, "Корекция", 220, 268);
    button(OKBtn, "OK", 426, 268);
    button(BitBtn7, "Отказ", 532, 268);
    OKBtn.SetEnabled(false);
    at(smPanel, 8, 302, 624, 210);
    smPanel.SetVisible(false);
    smCap.SetCaption("Сметка");
    at(smCap, 8, 8, 90, 16);
    at(smE, 100, 6, 80);
    at(smL, 190, 8, 300, 16);
    for (int i = 0; i < 5; ++i) {
        at(LLL[i], 8, 34 + 24 * i, 90, 16);
        at(EEE[i], 100, 32 + 24 * i, 120);
        at(TTT[i], 230, 34 + 24 * i, 260, 16);
        EEE[i].OnExit = [this, i](ui::Component&) { ZipExit(i); };
    }
    LSum.SetCaption("Стойност:");
    at(LSum, 500, 8, 110, 16);
    at(edSum, 500, 26, 110);
    LKol.SetCaption("Количество:");
    at(LKol, 500, 52, 110, 16);
    at(edKol, 500, 70, 110);
    LText.SetCaption("Пояснителен текст");
    at(LText, 8, 156, 200, 16);
    at(edText, 8, 174, 400);
    button(BitBtn5, "OK", 414, 172);
    button(SpeedButton1, "Отказ", 518, 172);
    ui::ArrangeTabOrder({&Edit1, &DBGrid1, &BitBtn2, &BitBtn3, &BitBtn4, &OKBtn, &BitBtn7, &smE,
                         &EEE[0], &EEE[1], &EEE[2], &EEE[3], &EEE[4], &edSum, &edKol, &edText,
                         &BitBtn5, &SpeedButton1});

    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    smE.OnExit = [this](ui::Component&) { smEExit(); };
    edSum.OnExit = [this](ui::Component&) { edSumExit(); };
    edText.OnExit = [this](ui::Component&) { edSumExit(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn5.OnClick = [this](ui::Component&) { BitBtn5Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { BitBtn6Click(); };
    OKBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrOk); };
    BitBtn7.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    OnShow = [this](ui::Component&) { FormShow(); };
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };

    if (!common::BorrowServerTable(tb_, "SIzvlRed", true, 0) || !tb_)
        ui::ShowPlainMessage("Borrow error");
    view_ = std::make_unique<data::MemTable>();
    view_->AddFieldDef("SmAll", data::FieldType::String, 100);
    view_->AddFieldDef("Kolich", data::FieldType::Float);
    view_->AddFieldDef("Stoin", data::FieldType::Float);
    view_->CreateDataSet();
    DBGrid1.SetDataSet(view_.get());
}

TfmIzvlRed::~TfmIzvlRed() {
    DBGrid1.SetDataSet(nullptr);
}

void TfmIzvlRed::FormShow() {
    Label2.SetCaption(Vid == 100 ? "приход" : "разход");
    smCap.SetCaption(Vid == 100 ? "Сметка КТ" : "Сметка ДТ");
    DBGrid1.SetColumns({{"SmAll", Vid == 100 ? "Направление КТ" : "Направление ДТ", 192},
                        {"Kolich", "Количество", 80},
                        {"Stoin", "Стойност", 100, true, false, {}, false, RowAmountMask()}});
}

void TfmIzvlRed::Prepare(const std::string& bank, const std::string& account,
                         const std::string& date, const std::string& number,
                         const std::string& napr) {
    L16.SetCaption(bank);
    L17.SetCaption(account);
    L18.SetCaption(date);
    L19.SetCaption(number);
    LNapr.SetCaption(napr);
}

void TfmIzvlRed::SetLines(const std::vector<DialogLine>& lines) {
    if (!tb_)
        return;
    int red = 0;
    for (const DialogLine& l : lines) {
        tb_->Append();
        tb_->FieldByName("Red").SetAsInteger(++red);
        tb_->FieldByName("Smetka").SetAsString(l.Dt.Sm);
        tb_->FieldByName("SmetkaKT").SetAsString(l.Kt.Sm);
        for (int i = 0; i < 5; ++i) {
            tb_->FieldByName("A" + std::to_string(i + 1)).SetAsString(l.Dt.An[i]);
            tb_->FieldByName("A" + std::to_string(i + 1) + "Kt").SetAsString(l.Kt.An[i]);
        }
        tb_->FieldByName("Stoin").SetAsFloat(l.Stoin);
        tb_->FieldByName("KolDT").SetAsFloat(l.KolDT);
        tb_->FieldByName("KolKT").SetAsFloat(l.KolKT);
        tb_->FieldByName("Text").SetAsString(l.Text);
        tb_->Post();
    }
    Edit1.SetText(core::FormatFloat(RowAmountMask(), Total()));
    ShowLines();
    UpdateSuma(false);
}

std::vector<DialogLine> TfmIzvlRed::Lines() const {
    std::vector<DialogLine> out;
    if (!tb_)
        return out;
    for (tb_->First(); !tb_->Eof(); tb_->Next()) {
        DialogLine l;
        l.Dt.Sm = tb_->FieldByName("Smetka").AsString();
        l.Kt.Sm = tb_->FieldByName("SmetkaKT").AsString();
        for (int i = 0; i < 5; ++i) {
            l.Dt.An[i] = tb_->FieldByName("A" + std::to_string(i + 1)).AsString();
            l.Kt.An[i] = tb_->FieldByName("A" + std::to_string(i + 1) + "Kt").AsString();
        }
        l.Stoin = tb_->FieldByName("Stoin").AsFloat();
        l.KolDT = tb_->FieldByName("KolDT").AsFloat();
        l.KolKT = tb_->FieldByName("KolKT").AsFloat();
        l.Text = tb_->FieldByName("Text").AsString();
        out.push_back(std::move(l));
    }
    return out;
}

double TfmIzvlRed::Total() const {
    double total = 0;
    if (tb_)
        for (tb_->First(); !tb_->Eof(); tb_->Next())
            total += tb_->FieldByName("Stoin").AsFloat();
    return total;
}

void TfmIzvlRed::ShowLines() {
    if (!tb_)
        return;
    const int mark = tb_->RecNo();
    view_->EmptyDataSet();
    for (tb_->First(); !tb_->Eof(); tb_->Next()) {
        std::array<std::string, 5> codes;
        for (int i = 0; i < 5; ++i)
            codes[i] = tb_->FieldByName("A" + std::to_string(i + 1)).AsString();
        view_->Append();
        view_->FieldByName("SmAll").SetAsString(
            BalancePath(tb_->FieldByName("Smetka").AsString(), codes, 5));
        view_->FieldByName("Kolich").SetAsFloat(
            tb_->FieldByName(Vid == 100 ? "KolKT" : "KolDT").AsFloat());
        view_->FieldByName("Stoin").SetAsFloat(tb_->FieldByName("Stoin").AsFloat());
        view_->Post();
    }
    if (mark > 0 && mark <= tb_->RecordCount()) {
        tb_->SetRecNo(mark);
        view_->SetRecNo(mark);
    }
    DBText1.SetCaption(core::FormatFloat(RowAmountMask(), Total()));
}

void TfmIzvlRed::UpdateSuma(bool valutenRed) {
    if (valutenRed)
        return;
    const double stated = common::RoundUpByMask(RowAmountMask(), Number(Edit1.Text()));
    const double total = common::RoundUpByMask(RowAmountMask(), Total());
    OKBtn.SetEnabled(std::fabs(stated - total) < 0.00005);
    if (total > stated + 0.00005)
        Warn("Надхвъляте посочената сума (" + core::FormatFloat(RowAmountMask(), stated) + ")!!!");
}

void TfmIzvlRed::Edit1Exit() {
    const std::string text = core::Trim(Edit1.Text());
    if (!common::IsValidFloatText(text) || !core::TryStrToFloat(text)) {
        Fail("Невалидни данни за числово поле!");
        Edit1.SetText("");
        SetActiveControl(&Edit1);
        return;
    }
    Edit1.SetText(core::FormatFloat(RowAmountMask(), Number(text)));
    UpdateSuma(ValutenRed);
    if (OKBtn.Enabled())
        SetActiveControl(&OKBtn);
}

void TfmIzvlRed::ClearPanel() {
    for (int i = 0; i < 5; ++i) {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&LLL[i]), static_cast<ui::Control*>(&EEE[i]),
              static_cast<ui::Control*>(&TTT[i])})
            c->SetVisible(false);
        EEE[i].SetText("");
        TTT[i].SetCaption("");
    }
    for (ui::Edit* e : {&smE, &edSum, &edKol, &edText})
        e->SetText("");
    smL.SetCaption("");
}

int TfmIzvlRed::ShownLevels() const {
    int n = 0;
    while (n < 5 && EEE[n].Visible())
        ++n;
    return n;
}

void TfmIzvlRed::BitBtn2Click() {
    if (Number(Edit1.Text()) == 0) {
        Fail("Има непопълнени полета!");
        SetActiveControl(&Edit1);
        return;
    }
    ClearPanel();
    smPanel.SetVisible(true);
    STATE = State::adding;
    SetActiveControl(&smE);
}

void TfmIzvlRed::BitBtn4Click() {
    if (!tb_ || view_->IsEmpty() || view_->Eof())
        return;
    tb_->SetRecNo(view_->RecNo());
    ClearPanel();
    smPanel.SetVisible(true);
    smE.SetText(tb_->FieldByName("Smetka").AsString());
    smEExit();
    for (int i = 0; i < 5; ++i)
        EEE[i].SetText(tb_->FieldByName("A" + std::to_string(i + 1)).AsString());
    edSum.SetText(core::FormatFloat(RowAmountMask(), tb_->FieldByName("Stoin").AsFloat()));
    edKol.SetText(core::FormatFloat(common::CurrentSession().QuantityMask,
                                    tb_->FieldByName(Vid == 100 ? "KolKT" : "KolDT").AsFloat()));
    edText.SetText(tb_->FieldByName("Text").AsString());
    STATE = State::editing;
    SetActiveControl(&edSum);
}

void TfmIzvlRed::BitBtn3Click() {
    if (!tb_ || view_->IsEmpty() || view_->Eof())
        return;
    tb_->SetRecNo(view_->RecNo());
    if (ui::ShowMessageDialog(
            "СУМА: " + core::FormatFloat(RowAmountMask(), tb_->FieldByName("Stoin").AsFloat()) +
                "\r\nСигурни ли сте, че желаете изтриване?",
            ui::mtConfirmation, kBankCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    tb_->Delete();
    ShowLines();
    UpdateSuma(ValutenRed);
}

void TfmIzvlRed::BitBtn6Click() {
    smPanel.SetVisible(false);
    UpdateSuma(ValutenRed);
    SetActiveControl(&BitBtn2);
}

void TfmIzvlRed::smEExit() {
    for (int i = 0; i < 5; ++i) {
        LLL[i].SetVisible(false);
        EEE[i].SetVisible(false);
        TTT[i].SetVisible(false);
        EEE[i].SetText("");
    }
    const std::string acc = core::Trim(smE.Text());
    if (acc.empty())
        return;
    std::string res;
    if (!common::ServerSqlFields("SELECT MS_text, MS_Raz, MS_Levels, MS_L1, MS_L2, MS_L3, MS_L4,"
                                 " MS_L5, MS_KolYN FROM DBPelva.MS WHERE Ms_id = :a",
                                 {{"a", data::Value(acc)}},
                                 "MS_text,MS_Raz,MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5,MS_KolYN",
                                 res) ||
        res.empty()) {
        Fail("Не съществува такава сметка!");
        smE.SetText("");
        smL.SetCaption("");
        SetActiveControl(&smE);
        return;
    }
    smL.SetCaption(Field(res, 0));
    AccRazL = core::TryStrToInt(core::Trim(Field(res, 1))).value_or(0);
    const int levels = core::TryStrToInt(core::Trim(Field(res, 2))).value_or(0);
    for (int j = 0; j < 5 && j < levels; ++j) {
        const std::string ma = core::Trim(Field(res, 3 + j));
        std::string name;
        common::ServerSqlFields("SELECT MA_Text FROM DBPelva.MA WHERE MA_ID = :a",
                                {{"a", data::Value(ma)}}, "MA_Text", name);
        levelCatalog_[j] = core::TryStrToInt(ma).value_or(0);
        LLL[j].SetCaption(name.empty() ? "Ниво " + std::to_string(j + 1) : name);
        LLL[j].SetVisible(true);
        EEE[j].SetVisible(true);
        TTT[j].SetVisible(true);
    }
    const std::string kol = core::UpperCase(core::Trim(Field(res, 8)));
    keepsQuantity_ = kol == "1" || kol == "TRUE";
    edKol.SetVisible(keepsQuantity_);
    LKol.SetVisible(keepsQuantity_);
    if (levels > 0 && smPanel.Visible())
        SetActiveControl(&EEE[0]);
    else if (levels <= 0)
        edSum.SetText(core::FormatFloat("0.##", Number(Edit1.Text()) - Total()));
}

void TfmIzvlRed::ZipExit(int i) {
    const std::string code = core::Trim(EEE[i].Text());
    if (code.empty())
        return;
    std::string res;
    bool valid = false;
    std::string name;
    if (common::ServerSqlFields("SELECT MA_Zip, Ma_Mas FROM DBPelva.MA WHERE MA_ID = :a",
                                {{"a", data::Value(std::to_string(levelCatalog_[i]))}},
                                "MA_Zip,Ma_Mas", res) &&
        !res.empty()) {
        const int kind = core::TryStrToInt(core::Trim(Field(res, 0))).value_or(0);
        if (kind == 0) {
            valid = true;
        } else if (kind == 1) {
            valid = common::ServerSqlFields(
                        "SELECT Man_Text FROM DBPelva.Man WHERE Man_ID = :a AND Man_ZID = :b",
                        {{"a", data::Value(std::to_string(levelCatalog_[i]))},
                         {"b", data::Value(code)}},
                        "Man_Text", name) &&
                    !name.empty();
        } else if (kind == 2) {
            valid =
                common::KartNoToName("DBKart", core::Trim(Field(res, 1)), "#1", code, name, true);
        }
    }
    if (!valid) {
        Fail("Липсва в картотеката!");
        SetActiveControl(&EEE[i]);
        return;
    }
    TTT[i].SetCaption(name);
    if (i + 1 == ShownLevels() && AccRazL == 0)
        edSum.SetText(core::FormatFloat("0.##", Number(Edit1.Text()) - Total()));
}

void TfmIzvlRed::edSumExit() {
    std::string text = core::Trim(edSum.Text());
    if (!text.empty() && text.back() == '*') {
        text.pop_back();
        edSum.SetText(core::FormatFloat(RowAmountMask(), Number(text) / 1.2 * 0.2));
    }
}

void TfmIzvlRed::BitBtn5Click() {
    const std::string acc = core::Trim(smE.Text());
    if (acc.empty()) {
        Fail("Има непопълнени полета!");
        SetActiveControl(&smE);
        return;
    }
    edSumExit();
    const double sum = Number(edSum.Text());
    if (sum == 0) {
        Fail("Има непопълнени полета!");
        SetActiveControl(&edSum);
        return;
    }
    if (!tb_)
        return;
    std::array<std::string, 5> codes;
    for (int i = 0; i < 5; ++i)
        codes[i] = EEE[i].Visible() ? core::Trim(EEE[i].Text()) : "";
    if (STATE == State::editing) {
        tb_->SetRecNo(view_->RecNo());
        tb_->Edit();
    } else {
        if (!common::ReadBoolSetting(1, 709, 7098, 5)) {
            for (tb_->First(); !tb_->Eof(); tb_->Next()) {
                bool same = tb_->FieldByName("Smetka").AsString() == acc;
                for (int i = 0; i < 5 && same; ++i)
                    same = tb_->FieldByName("A" + std::to_string(i + 1)).AsString() == codes[i];
                if (same) {
                    ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
                                         "Дублиран ред - този документ вече е обработен !");
                    return;
                }
            }
        }
        // The next line number is the largest one plus one, so that no two lines share it.
        int red = 0;
        for (tb_->First(); !tb_->Eof(); tb_->Next())
            red = std::max(red, static_cast<int>(tb_->FieldByName("Red").AsInteger()));
        tb_->Append();
        tb_->FieldByName("Red").SetAsInteger(red + 1);
    }
    const std::string napr = LNapr.Caption();
    tb_->FieldByName("Smetka").SetAsString(acc);
    tb_->FieldByName("SmetkaKT").SetAsString(Field(napr, 0, U'/'));
    for (int i = 0; i < 5; ++i) {
        tb_->FieldByName("A" + std::to_string(i + 1)).SetAsString(codes[i]);
        tb_->FieldByName("A" + std::to_string(i + 1) + "Kt").SetAsString(Field(napr, i + 1, U'/'));
    }
    tb_->FieldByName("Stoin").SetAsFloat(sum);
    tb_->FieldByName("Text").SetAsString(edText.Text());
    const double kol = Number(edKol.Text());
    const bool shown = edKol.Visible();
    tb_->FieldByName("KolKT").SetAsFloat(Vid == 100 ? (shown ? kol : 0) : kol);
    tb_->FieldByName("KolDT").SetAsFloat(Vid == 100 ? kol : (shown ? kol : 0));
    tb_->Post();
    tb_->Last();
    ShowLines();
    view_->Last();
    UpdateSuma(ValutenRed);
    smPanel.SetVisible(false);
    SetActiveControl(OKBtn.Enabled() ? static_cast<ui::Control*>(&OKBtn) : &BitBtn2);
}

} // namespace bank
