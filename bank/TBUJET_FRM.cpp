// The budget window's handlers: the rebuild with its guard and flags, the grid's query and
// headings, the question of an empty year, adding, editing and deleting rows through the
// server's budget operations, and the currency, rate and rounding of the recalculation.
#include "bank/TBUJET_FRM.h"

#include <algorithm>

#include "bank/BudgetGridFile.h"
#include "bank/TBUJColorSet_Frm.h"
#include "bank/TBUJLang_Frm.h"
#include "bank/TBudgetGridPrintSetup.h"
#include "bank/TBujet_Row_Frm.h"
#include "bank/posting/BudgetAmounts.h"
#include "bank/posting/BudgetRecalculation.h"
#include "bank/posting/BudgetRows.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountExpressions.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace bank {

namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kNotSaved = "Грешка ! Настройките не са записани!";
constexpr const char* kNoFreeCode = "Няма свободен код на това ниво!";

void Say(const std::string& text, ui::MsgDlgType type = ui::mtError) {
    ui::ShowMessageDialog(text, type, kCaption, {ui::mbOK});
}

std::optional<int> YearOf(const std::string& text) {
    const auto y = core::TryStrToInt(core::Trim(text));
    if (!y || *y < 1900 || *y > 9999)
        return std::nullopt;
    return y;
}

std::string Str(data::DataSet& ds, const std::string& f) {
    data::Field* x = ds.FindField(f);
    return x == nullptr || x->IsNull() ? std::string() : x->AsString();
}
double Num(data::DataSet& ds, const std::string& f) {
    data::Field* x = ds.FindField(f);
    return x == nullptr || x->IsNull() ? 0 : x->AsFloat();
}

BudgetRow RowOf(data::DataSet& ds) {
    BudgetRow r;
    r.God = static_cast<int>(Num(ds, "GOD"));
    r.Id = static_cast<int>(Num(ds, "ID"));
    r.Rtp = static_cast<int>(Num(ds, "RTP"));
    r.Rzd = static_cast<int>(Num(ds, "RZD"));
    r.Grp = static_cast<int>(Num(ds, "GRP"));
    r.SubGr = static_cast<int>(Num(ds, "SUBGR"));
    r.Ozn = Str(ds, "OZN");
    r.BgName = Str(ds, "BG_NAME");
    r.EngName = Str(ds, "ENG_NAME");
    r.AltName = Str(ds, "ALT_NAME");
    r.Nastr = Str(ds, "NASTR");
    r.BujSum = Num(ds, "BUJSUM");
    for (int n = 1; n <= 12; ++n) {
        r.Bj[n - 1] = Num(ds, "BJ_M" + std::to_string(n));
        r.Ds[n - 1] = Num(ds, "DS_M" + std::to_string(n));
    }
    return r;
}

// The edited values of a row as a one-row table of named fields (the amounts of an element).
data::Bytes RowValues(const BudgetRow& r, bool element, bool withKey, bool withTotals) {
    data::MemTable t;
    std::vector<data::Value> v;
    const auto text = [&](const char* name, const std::string& value) {
        t.AddFieldDef(name, data::FieldType::String, 4000);
        v.emplace_back(value);
    };
    const auto number = [&](const std::string& name, double value) {
        t.AddFieldDef(name, data::FieldType::Float);
        v.emplace_back(value);
    };
    if (withKey) {
        number("GOD", r.God);
        number("ID", r.Id);
    }
    text("OZN", r.Ozn);
    text("BG_NAME", r.BgName);
    text("ENG_NAME", r.EngName);
    text("ALT_NAME", r.AltName);
    text("NASTR", r.Nastr);
    if (element) {
        number("BUJSUM", r.BujSum);
        for (int n = 1; n <= 12; ++n) {
            number("BJ_M" + std::to_string(n), r.Bj[n - 1]);
            number("DS_M" + std::to_string(n), r.Ds[n - 1]);
            if (withTotals) {
                number("CB_M" + std::to_string(n), r.Cb[n - 1]);
                number("CD_M" + std::to_string(n), r.Cd[n - 1]);
            }
        }
    }
    t.CreateDataSet();
    t.AppendRecord(v);
    return data::SaveDataSetToBytes(t);
}

} // namespace

TBUJET_FRM::TBUJET_FRM(ui::Component* owner) : ui::Form(owner, "BUJET_FRM") {
    SetCaption("Бюджет");
    SetBounds(0, 0, 1000, 600);
    Label1.SetCaption("Година");
    Label1.SetBounds(8, 8, 50, 16);
    GodEd.SetBounds(60, 6, 60, 22);
    GodEd.SetTag(10);
    Label2.SetCaption("Месец");
    Label2.SetBounds(130, 8, 50, 16);
    MesEd.SetBounds(180, 6, 40, 22);
    MesEd.SetTag(20);
    BG.SetCaption("Български");
    BG.SetBounds(8, 58, 100, 18);
    ENG.SetCaption("Английски");
    ENG.SetBounds(120, 58, 100, 18);
    ALT.SetCaption("Алтернативен");
    ALT.SetBounds(230, 58, 110, 18);
    Mrazp.SetCaption("Разпределение по месеци");
    Mrazp.SetTag(40);
    Mrazp.SetBounds(8, 78, 190, 18);
    ExSum.SetCaption("Допълнителни суми");
    ExSum.SetTag(50);
    ExSum.SetBounds(200, 78, 160, 18);
    Nastr.SetCaption("Настройка");
    Nastr.SetBounds(350, 58, 120, 18);
    NoEL.SetCaption("Без елементи");
    NoEL.SetBounds(370, 78, 120, 18);
    NoSubGrp.SetCaption("Без подгрупи");
    NoSubGrp.SetBounds(500, 78, 120, 18);
    NoGrp.SetCaption("Без групи");
    NoGrp.SetBounds(630, 78, 110, 18);
    MOCh.SetCaption("Резултат за месеца");
    MOCh.SetTag(10);
    MOCh.SetBounds(8, 98, 170, 18);
    MOCumCh.SetCaption("Месечен кумулативен ");
    MOCumCh.SetTag(20);
    MOCumCh.SetBounds(190, 98, 180, 18);
    GOTC.SetCaption("Годишен резултат");
    GOTC.SetTag(30);
    GOTC.SetBounds(380, 98, 150, 18);
    SpeedButton1.SetBounds(540, 96, 22, 22);
    SpeedButton3.SetCaption("Езикови настройки");
    SpeedButton3.SetBounds(580, 96, 140, 24);
    SpeedButton3.OnClick = [](ui::Component&) {
        auto f = ui::MakeForm<TBUJLang_Frm>();
        f->ShowModal();
    };
    ColorSetUpBtn.SetCaption("Цветови настройки");
    ColorSetUpBtn.SetBounds(420, 30, 150, 24);
    ColorSetUpBtn.OnClick = [](ui::Component&) {
        auto f = ui::MakeForm<TBUJColorSet_Frm>();
        f->ShowModal();
    };
    PreviewBtn.SetCaption("Преглед");
    PreviewBtn.SetBounds(580, 30, 100, 24);
    PreviewBtn.OnClick = [this](ui::Component&) { PreviewBtnClick(); };
    PrintBtn.SetCaption("Настройки за печат");
    PrintBtn.SetBounds(690, 30, 150, 24);
    PrintBtn.OnClick = [this](ui::Component&) { PrintBtnClick(); };
    SpeedButton2.SetCaption("Запис във фаил ...");
    SpeedButton2.SetBounds(730, 96, 150, 24);
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    RndCh.SetCaption("Закръгление ");
    RndCh.SetBounds(240, 8, 110, 18);
    Label3.SetCaption("Вид валута");
    Label3.SetBounds(8, 34, 80, 16);
    ValBox.SetStyle(ui::ComboStyle::DropDownList);
    ValBox.SetBounds(90, 32, 120, 22);
    Label4.SetCaption("Валутен курс");
    Label4.SetBounds(220, 34, 90, 16);
    ValutenKurs.SetBounds(310, 32, 90, 22);
    BJGrd.SetBounds(4, 122, 990, 470);
    BJGrd.SetReadOnly(true);
    BJGrd.SetPopupMenu(&PMenu);
    N1.SetTag(10);
    N2.SetTag(20);
    N3.SetTag(30);
    N4.SetTag(40);
    for (ui::MenuItem* i : {&N1, &N2, &N3, &N4, &N5, &N6})
        PMenu.Items().Add(*i);

    GodEd.OnExit = MesEd.OnExit = [this](ui::Component& s) { GodEdExit(s); };
    for (ui::Edit* e : {&GodEd, &MesEd})
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) {
            if (key != U'+' && key != U'-')
                return;
            const auto v = core::TryStrToInt(core::Trim(e->Text()));
            if (v)
                e->SetText(std::to_string(*v + (key == U'+' ? 1 : -1)));
            key = 0;
        };
    for (ui::CheckBox* c :
         {&Mrazp, &ExSum, &Nastr, &NoEL, &NoSubGrp, &NoGrp, &MOCh, &MOCumCh, &GOTC})
        c->OnClick = [this](ui::Component& s) { GodEdExit(s); };
    for (ui::CheckBox* c : {&BG, &ENG, &ALT})
        c->OnClick = [this, c](ui::Component&) { LanguageClick(*c); };
    for (ui::CheckBox* c : {&BG, &ENG, &ALT, &Mrazp, &ExSum, &Nastr, &NoEL, &NoSubGrp, &NoGrp,
                            &MOCh, &MOCumCh, &GOTC, &RndCh})
        c->OnKeyPress = [this, c](ui::Component&, char32_t& key) { CheckKeyPress(*c, key); };
    SpeedButton1.OnClick = [this](ui::Component&) {
        ExitFl = true;
        MOCh.SetChecked(true);
        MOCumCh.SetChecked(true);
        ExitFl = false;
        GodEdExit(MOCh);
    };
    RndCh.OnClick = [this](ui::Component&) { RndChClick(); };
    ValBox.OnChange = [this](ui::Component&) { ValBoxChange(); };
    ValutenKurs.OnExit = [this](ui::Component&) { ValutenKursExit(); };
    PMenu.OnPopup = [this](ui::Component&) { PMenuPopup(); };
    for (ui::MenuItem* i : {&N1, &N2, &N3, &N4})
        i->OnClick = [this, i](ui::Component&) { AddRow(4 - i->Tag() / 10); };
    N6.OnClick = [this](ui::Component&) { DeleteRow(); };
    BJGrd.OnDblClick = [this](ui::Component&) {
        if (BJGrd.SelectedIndex() > 0)
            EditRow();
    };
    BJGrd.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_RETURN) {
            key = 0;
            EditRow();
        }
    };
    BJGrd.OnGetCellStyle = [this](ui::DBGrid& g, int row, const std::string&,
                                  ui::DBGridCellStyle& s) {
        const auto kind = core::TryStrToInt(g.FieldTextAt(row, "RTP")).value_or(3);
        s.BackColor = BudgetRowColour(kind);
        s.FontSize = BudgetRowFontSize(kind);
        s.Bold = kind == kBudgetSection;
    };
    BJGrd.OnColumnResize = [this](ui::DBGrid&, int col) { BJGrdColumnResize(col); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_RETURN && ActiveControl() != &BJGrd) {
            SelectNext(true);
            key = 0;
        }
    };
    SetKeyPreview(true);
    FormCreate();
}

void TBUJET_FRM::FormCreate() {
    // The main window's width less 10, within the screen (a main window wider than the screen
    // would push the options past its edge).
    if (ui::Form* main = ui::App().MainForm()) {
        const int screen = ui::App().Screen().Width;
        SetWidth((screen > 0 ? std::min(main->Width(), screen) : main->Width()) - 10);
    }
    for (int m = 0; m < 12; ++m) {
        MAR[0][m] = kBudgetMonthNames[0][m];
        MAR[1][m] = kBudgetMonthNames[1][m];
        MAR[3][m] = kBudgetRoman[m];
    }
    common::ServerSqlTable("SELECT * FROM DBKart.Wid_Valuta", {}, 1, ValTbl);
    common::ServerSqlTable("SELECT * FROM DBSys.BUJLang", {}, 1, LangTbl);
    RMask = common::CurrentSession().AmountMask;
    ValKoef = 1;
    ValExFl = true;
    ValBox.Items().Clear();
    if (ValTbl) {
        int index = -1;
        for (ValTbl->First(); !ValTbl->Eof(); ValTbl->Next()) {
            ValBox.Items().Add(Str(*ValTbl, "SText"));
            if (index < 0 && core::Pos("лев", core::LowerCase(Str(*ValTbl, "Text_Text"))) == 1)
                index = ValBox.Items().Count() - 1;
        }
        ValBox.SetItemIndex(index);
    }
    ValutenKurs.SetText("1");
    ValExFl = false;
    const auto& s = common::CurrentSession();
    GodEd.SetText(std::to_string(s.WorkYear));
    MesEd.SetText(std::to_string(s.WorkMonth));
    ExitFl = true;
    BG.SetChecked(true);
    ExitFl = false;
    RefreshFlag = FullRefresh = true;
    Firma = common::FirmText("f_text");
}

void TBUJET_FRM::FormShow() {
    GodEdExit(GodEd);
}

BudgetGridOptions TBUJET_FRM::Options() const {
    BudgetGridOptions o;
    o.Bg = BG.Checked();
    o.Eng = ENG.Checked();
    o.Alt = ALT.Checked();
    o.Mrazp = Mrazp.Checked();
    o.ExSum = ExSum.Checked();
    o.Nastr = Nastr.Checked();
    o.NoEl = NoEL.Checked();
    o.NoSubGrp = NoSubGrp.Checked();
    o.NoGrp = NoGrp.Checked();
    o.MOCh = MOCh.Checked();
    o.MOCumCh = MOCumCh.Checked();
    return o;
}

void TBUJET_FRM::CheckKeyPress(ui::CheckBox& Box, char32_t& Key) {
    if (Key == U'+')
        Box.SetChecked(true);
    else if (Key == U'-')
        Box.SetChecked(false);
    if (Key != U' ')
        Key = 0;
}

void TBUJET_FRM::LanguageClick(ui::CheckBox& Sender) {
    if (ExitFl)
        return;
    if (!BG.Checked() && !ENG.Checked() && !ALT.Checked()) {
        Sender.SetChecked(true); // the last language stays; its click rebuilds
        return;
    }
    GodEdExit(GodEd);
}

void TBUJET_FRM::GodEdExit(ui::Component& Sender) {
    if (ExitFl)
        return;
    ExitFl = true;
    LastCol = BJGrd.SelectedIndex();
    LastRow = BJQr && BJQr->Active() ? BJQr->RecNo() : 0;
    if (&Sender == &GodEd || &Sender == &MesEd) {
        RefreshFlag = FullRefresh = true;
    } else if (auto* box = dynamic_cast<ui::CheckBox*>(&Sender); box && box->Checked()) {
        const int tag = box->Tag();
        if (tag == 10 || tag == 20 || tag == 30) {
            Mrazp.SetChecked(false);
            ExSum.SetChecked(false);
            if (MOCh.Checked() || MOCumCh.Checked()) {
                if (tag != 30) {
                    GOTC.SetChecked(false);
                    RefreshFlag = true;
                    FullRefresh = MOCumCh.Checked();
                }
            }
            if (GOTC.Checked()) {
                RefreshFlag = FullRefresh = true;
                MOCh.SetChecked(false);
                MOCumCh.SetChecked(false);
            }
        } else if (tag == 40 || tag == 50) {
            GOTC.SetChecked(false);
            MOCh.SetChecked(false);
            MOCumCh.SetChecked(false);
        }
    }
    OpenGrid();
    ExitFl = false;
}

void TBUJET_FRM::BJRefresh(int God, int Month) {
    const int vid = (MOCh.Checked() ? 1 : 0) + (MOCumCh.Checked() ? 2 : 0);
    std::string msg;
    bool ok = false;
    // One server call recalculates the year; the window shows while it runs.
    ui::ShowProgress("Преизчисляване на бюджета", 1);
    try {
        ok = common::ConnectedServer().BudgetRecalculate(God, Month, ValKoef, RndCh.Checked(), vid,
                                                         FullRefresh, msg);
    } catch (const core::Error&) {
        ok = false;
    }
    ui::CloseProgress();
    RefreshFlag = FullRefresh = false;
    if (ok)
        return;
    const bool formula =
        msg.rfind("Грешка във формулата", 0) == 0 || msg.rfind("Кръгова формула", 0) == 0;
    Say(formula ? msg : kNotSaved);
}

void TBUJET_FRM::OpenGrid() {
    BJGrd.SetDataSet(nullptr);
    BJQr.reset();
    const auto month = BudgetMonth(MesEd.Text());
    if (!month) {
        Say("Невалидeн месец!");
        return;
    }
    const auto god = YearOf(GodEd.Text());
    if (!god) {
        Say("Невалидна година!");
        return;
    }
    if (RefreshFlag)
        BJRefresh(*god, *month);
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(BudgetGridSql(Options(), *month), {{"God", data::Value(*god)}}, 1,
                                rows) ||
        !rows) {
        Say("Грешка при четене на данните от сървъра!");
        return;
    }
    if (rows->IsEmpty()) {
        if (ui::ShowMessageDialog("              Липсва настройка за " + std::to_string(*god) +
                                      "г.\r\nЖелаете ли да се наследи настройката от "
                                      "предходната година?",
                                  ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
        std::int32_t count = 0;
        std::string msg;
        bool ok = false;
        try {
            ok = common::ConnectedServer().BudgetTakeOverYear(*god, count, msg);
        } catch (const core::Error&) {
            ok = false;
        }
        if (ok)
            Say("Настройките са прехвърлени успешно!!!", ui::mtWarning);
        else
            Say("Грешка ! Настройките не са прехвърлени!");
        return;
    }
    BJQr = std::move(rows);
    LayOutGrid(*god, *month);
    BJQr->First();
    BJGrd.SetDataSet(BJQr.get());
    if (LastRow > 1)
        BJQr->MoveBy(LastRow - 1);
    if (LastCol >= 0 && LastCol < static_cast<int>(BJGrd.ShownColumns().size()))
        BJGrd.SetSelectedIndex(LastCol);
}

std::string TBUJET_FRM::LangText(int row, const std::string& field) const {
    if (!LangTbl || !LangTbl->Locate("ID", {data::Value(row)}))
        return {};
    return Str(*LangTbl, field);
}

void TBUJET_FRM::LayOutGrid(int god, int month) {
    const std::string year = std::to_string(god);
    const std::string currency = ValBox.Text();
    const bool langs[3] = {BG.Checked(), ENG.Checked(), ALT.Checked()};
    // The texts of the shown languages joined with sep: Bulgarian fixed, the others from BUJLang.
    const auto joined = [&](const std::string& bg, const std::string& field, const std::string& sep,
                            const std::string& after = {}) {
        std::string out;
        for (int l = 0; l < 3; ++l) {
            if (!langs[l])
                continue;
            const std::string t = l == 0 ? bg : LangText(l, field);
            out += (out.empty() ? "" : sep) + t + after;
        }
        return out;
    };
    // "Месечен отчет (лв.)" / "<caption> (лв.)" for the shown languages.
    const auto withCurrency = [&](const std::string& bg, const std::string& field) {
        std::string out;
        for (int l = 0; l < 3; ++l)
            if (langs[l])
                out += (out.empty() ? "" : " / ") + (l == 0 ? bg : LangText(l, field)) + " (" +
                       currency + ")";
        return out;
    };
    const auto monthNames = [&] {
        std::string out;
        for (int l = 0; l < 3; ++l)
            if (langs[l])
                out += (out.empty() ? "" : " / ") + MAR[l][month - 1];
        return out;
    };
    const std::string mask = RndCh.Checked() ? "# ### ##0" : RMask;
    std::vector<ui::DBGridColumn> cols;
    // A column under a heading of the upper row (band), or with its title across both rows.
    const auto add = [&](const std::string& field, const std::string& band,
                         const std::string& title, int width, bool amount = true) {
        ui::DBGridColumn c{field, title, width};
        c.Band = band;
        if (amount)
            c.DisplayFormat = mask;
        cols.push_back(std::move(c));
    };
    const std::string fields = BudgetGridFields(Options(), month);
    for (const auto& f : core::Split(fields, ',')) {
        const std::string l = core::LowerCase(f);
        if (l == "id" || l == "rtp" || l == "rnum" || l == "rzd" || l == "grp" || l == "subgr")
            continue;
        if (l == "ozn") {
            add(f, "", " ", 30, false);
        } else if (l == "bg_name") {
            add(f, Firma + "  Бюджет " + year, "Разшифровка", 250, false);
        } else if (l == "eng_name" || l == "alt_name") {
            const int r = l == "eng_name" ? 1 : 2;
            add(f, LangText(r, "Firma") + "  " + LangText(r, "BUJET") + " " + year,
                LangText(r, "Descr"), 250, false);
        } else if (l == "rbujsum") {
            add(f, "", joined("Бюджет", "BUJET", "\n"), 100);
        } else if (l == "nastr") {
            add(f, "", joined("Настройка", "Nastr", " / "), 250, false);
        } else if (l == "cumbj" || l == "cumres" || l == "cumdif") {
            const std::string head =
                withCurrency("Кумулативен месечен отчет", "MORCU") + "\n" + monthNames();
            const std::string sub = l == "cumbj"    ? joined("Бюджет", "BUJET", " / ")
                                    : l == "cumres" ? joined("Отчет", "OTCH", " / ")
                                                    : joined("Разлика", "RAZL", " / ");
            add(f, head, sub, 150);
        } else if (l == "dif" || (l.rfind("res_m", 0) == 0) ||
                   (MOCh.Checked() && l == "rbj_m" + std::to_string(month) && !Mrazp.Checked())) {
            const std::string head = withCurrency("Месечен отчет", "MOREP") + "\n" + monthNames();
            const std::string sub = l == "dif" ? joined("Разлика", "RAZL", " / ")
                                    : l.rfind("res_m", 0) == 0 ? joined("Отчет", "OTCH", " / ")
                                                               : joined("Бюджет", "BUJET", " / ");
            add(f, head, sub, 150);
        } else if (l.rfind("rbj_m", 0) == 0 || l.rfind("rds_m", 0) == 0) {
            const bool bj = l[1] == 'b';
            const int n = core::TryStrToInt(l.substr(5)).value_or(1);
            add(f,
                bj ? joined("Разпределение по месеци", "MSH", " / ")
                   : joined("Допълнителни суми по месеци", "MDSH", " / "),
                MAR[3][n - 1], std::max(bj ? BW : DW, MOCh.Checked() ? 150 : 50));
        } else {
            add(f, "", f, 100);
        }
    }
    BJGrd.SetColumns(std::move(cols));
}

void TBUJET_FRM::PMenuPopup() {
    VR = BJQr && !BJQr->IsEmpty();
    for (ui::MenuItem* i : {&N1, &N2, &N3})
        i->SetEnabled(false);
    N4.SetEnabled(!VR);
    N6.SetEnabled(true);
    if (!VR)
        return;
    switch (static_cast<int>(Num(*BJQr, "RTP"))) {
    case kBudgetSection:
        N3.SetEnabled(true);
        N4.SetEnabled(true);
        break;
    case kBudgetGroup:
        N1.SetEnabled(true);
        N2.SetEnabled(true);
        N3.SetEnabled(true);
        break;
    default:
        N1.SetEnabled(true);
        N2.SetEnabled(true);
        break;
    }
}

void TBUJET_FRM::AddRow(int Kind) {
    // The items: "Елемент" 10 -> 3, "Подгрупа" 20 -> 2, "Група" 30 -> 1, "Раздел" 40 -> 0.
    const auto god = YearOf(GodEd.Text());
    if (!god)
        return;
    const int parent =
        Kind == kBudgetSection || !BJQr || BJQr->IsEmpty() ? 0 : static_cast<int>(Num(*BJQr, "ID"));
    auto f = ui::MakeForm<TBujet_Row_Frm>();
    f->SetKind(Kind);
    if (f->ShowModal() != ui::mrOk)
        return;
    BudgetRow row;
    std::string error;
    if (!f->ReadValues(row, error))
        return;
    const data::Bytes bytes = RowValues(row, Kind == kBudgetElement, false, false);
    std::int32_t id = 0;
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().BudgetAddRow(
            *god, Kind, parent, bytes, static_cast<std::int64_t>(bytes.size()), id, msg);
    } catch (const core::Error&) {
        ok = false;
    }
    if (!ok)
        Say(msg == kNoFreeCode ? msg : kNotSaved);
    GodEdExit(GodEd);
}

void TBUJET_FRM::DeleteRow() {
    const auto god = YearOf(GodEd.Text());
    if (!god || !BJQr || BJQr->IsEmpty())
        return;
    const int row = BJQr->RecNo() - 1;
    const std::string cell = BJGrd.CellText(row, std::max(0, BJGrd.SelectedIndex()));
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете да изтриете - \"" + cell + "\"",
                              ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().BudgetDeleteRow(*god, static_cast<int>(Num(*BJQr, "ID")),
                                                       msg);
    } catch (const core::Error&) {
        ok = false;
    }
    if (!ok)
        Say(kNotSaved);
    GodEdExit(GodEd);
}

void TBUJET_FRM::EditRow() {
    const auto god = YearOf(GodEd.Text());
    if (!god || !BJQr || BJQr->IsEmpty())
        return;
    std::unique_ptr<data::MemTable> stored;
    common::ServerSqlTable(
        "SELECT * FROM DBSys.BUJET WHERE GOD = :God AND ID = :Id",
        {{"God", data::Value(*god)}, {"Id", data::Value(static_cast<int>(Num(*BJQr, "ID")))}}, 1,
        stored);
    auto f = ui::MakeForm<TBujet_Row_Frm>();
    f->DefGod = *god;
    f->DefMes = BudgetMonth(MesEd.Text()).value_or(1);
    f->ResultDecimals = MaskDecimals(RndCh.Checked() ? "0" : RMask);
    const int decimals = f->ResultDecimals;
    f->Actuals = [decimals](int god, int mes, const std::string& nastr, double& m, double& c) {
        m = c = 0;
        if (core::Trim(nastr).empty())
            return;
        m = BudgetRoundUp(ledger::SumAccountExprList(BudgetPeriodForms(nastr, 'M'), mes, god, true),
                          decimals);
        c = BudgetRoundUp(ledger::SumAccountExprList(BudgetPeriodForms(nastr, 'G'), mes, god, true),
                          decimals);
    };
    f->Found = stored && !stored->IsEmpty();
    BudgetRow row;
    if (f->Found) {
        stored->First();
        row = RowOf(*stored);
        f->LoadRow(row);
    }
    if (f->ShowModal() != ui::mrOk || !f->Found)
        return;
    std::string error;
    if (!f->ReadValues(row, error))
        return;
    const data::Bytes bytes = RowValues(row, row.Rtp == kBudgetElement, true, true);
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().KartApplyUpdates(
            "DBSys", "BUJET", "GOD;ID", bytes, static_cast<std::int64_t>(bytes.size()), msg);
    } catch (const core::Error&) {
        ok = false;
    }
    if (!ok)
        Say(kNotSaved);
    GodEdExit(GodEd);
    BJGrd.SetFocus();
}

void TBUJET_FRM::ValBoxChange() {
    if (ValExFl || !ValTbl)
        return;
    const int i = ValBox.ItemIndex();
    if (i < 0)
        return;
    ValTbl->First();
    ValTbl->MoveBy(i);
    const std::string rateMask = common::CurrentSession().RateMask;
    double rate = Num(*ValTbl, "Kurs");
    if (rate > 0) {
        rate = core::ParseAmount(core::FormatFloat(rateMask.empty() ? "0.00000" : rateMask, rate));
    } else {
        rate = 1;
        ValTbl->Edit();
        ValTbl->FieldByName("Kurs").SetAsFloat(1);
        ValTbl->Post();
    }
    ValutenKurs.SetText(core::FloatToStr(rate));
    if (rate != ValKoef) {
        ValKoef = rate;
        GodEdExit(GodEd);
    }
}

void TBUJET_FRM::ValutenKursExit() {
    const double v = core::ParseAmount(ValutenKurs.Text());
    ValKoef = v > 0 && v != core::kNotANumber ? v : 1;
    GodEdExit(GodEd);
}

void TBUJET_FRM::RndChClick() {
    RMask = RndCh.Checked() ? "# ### ##0" : common::CurrentSession().AmountMask;
    GodEdExit(GodEd);
}

void TBUJET_FRM::SpeedButton2Click() {
    ui::SaveFileRequest r;
    r.Title = "Запис във фаил ...";
    r.Filter = kBudgetGridFilter;
    r.DefaultExt = "xls";
    if (!ui::SaveFileDialog(r))
        return;
    try {
        SaveBudgetGrid(BJGrd, r.FilterIndex, r.FileName);
    } catch (const core::Error& e) {
        Say(e.what());
    }
}

void TBUJET_FRM::BJGrdColumnResize(int Col) {
    const auto shown = BJGrd.ShownColumns();
    if (Col < 2 || Col >= static_cast<int>(shown.size()))
        return;
    const std::string name = core::LowerCase(shown[static_cast<size_t>(Col)].FieldName);
    if (name.size() < 5 || name.compare(3, 2, "_m") != 0)
        return;
    const int width = shown[static_cast<size_t>(Col)].Width;
    auto cols = BJGrd.Columns();
    for (auto& c : cols)
        if (core::LowerCase(c.FieldName).compare(0, 3, name, 0, 3) == 0)
            c.Width = width;
    if (name[1] == 'b')
        BW = width;
    else if (name[1] == 'd')
        DW = width;
    BJGrd.SetColumns(std::move(cols));
}

namespace {

BudgetGridPrintSettings WithTitle(BudgetGridPrintSettings s, const std::string& firma,
                                  const std::string& year) {
    if (s.Title.empty())
        s.Title = firma + "  Бюджет " + year;
    return s;
}

} // namespace

void TBUJET_FRM::PreviewBtnClick() {
    if (!BJQr)
        return;
    PreviewBudgetGrid(BJGrd, WithTitle(PrintSettings, Firma, core::Trim(GodEd.Text())));
}

void TBUJET_FRM::PrintBtnClick() {
    const std::string year = core::Trim(GodEd.Text());
    auto s = WithTitle(PrintSettings, Firma, year);
    if (!AskBudgetGridPrintSettings(s))
        return;
    if (s.Title == WithTitle({}, Firma, year).Title)
        s.Title.clear(); // the default follows the year
    PrintSettings = s;
}

void RegisterBudgetWindow() {
    features::RegisterFeatureForm(
        "TBUJET_FRM", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            TBUJET_FRM* f = nullptr;
            if (owner != nullptr) {
                f = &ui::CreateForm<TBUJET_FRM>(*owner);
                f->SetFormStyle(ui::FormStyle::MDIChild);
            } else {
                f = ui::MakeForm<TBUJET_FRM>().release();
            }
            for (const auto& [name, value] : call.Sets)
                if (name == "SPRMODE")
                    f->SPRMODE = value.AsBoolean();
            return *f;
        });
}

} // namespace bank
