// The budget payment order window: the catalogue pick lists (banks, budget organisations and
// the payment kinds of their account kind, currencies, VAT periods, the firm's accounts), the
// firm's data by "+", the amount with its words, the templates and the print.
#include "bank/TBudjPlatejno_Frm.h"

#include <memory>

#include "bank/BankMessages.h"
#include "bank/BudgetTemplates.h"
#include "bank/PaymentOrderFill.h"
#include "bank/TPrnBujPlatejno_frm.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "printing/PaymentOrderBoxes.h"
#include "reporting/CatalogCodeAsks.h"

namespace bank {

namespace {

constexpr const char* kBudjDateMask = "!99/99/0000;1;_";

// "dd.MM.yyyy" of a stored ISO date; the text itself when it is none.
std::string ShownPeriodDate(const std::string& iso) {
    const auto d = core::FromIso(iso);
    return d ? core::DateToStr(*d) : iso;
}

void TakeInto(const std::vector<std::string>& row, std::size_t i, ui::Edit& target) {
    if (i < row.size())
        target.SetText(row[i]);
}

} // namespace

TBudjPlatejno_Frm::TBudjPlatejno_Frm(ui::Component* owner) : ui::Form(owner, "BudjPlatejno_Frm") {
    SetCaption("Платежно нареждане към бюджета");
    SetBorderStyle(ui::BorderStyle::Single);
    SetBounds(0, 0, 746 + 16, 609 + 39);
    SetPosition(ui::FormPosition::MainFormCenter);
    Title.SetCaption("Платежно нареждане\r\n(Вносна Бележка)\r\nЗа плащане към бюджета");
    // Rows of 48 pixels, the same on both sides: a caption over each field.
    auto rowY = [](int row) { return 4 + (row - 1) * 48; };
    auto field = [&](ui::Edit& e, const char* text, int x, int row, int w, int maxLength = 0) {
        Caption(text, x, rowY(row), w);
        e.SetBounds(x, rowY(row) + 16, w, 22);
        if (maxLength > 0)
            e.SetMaxLength(maxLength);
    };
    for (ui::MaskEdit* m : {&Data, &DocData, &PerOt, &PerDo})
        m->SetEditMask(kBudjDateMask);
    DIzpal.SetEditMask("!99/99/00;1;_");
    // The title, the receiving bank and the date at the top left; the buttons at the bottom left.
    Title.SetBounds(8, rowY(1), 200, 44);
    field(DoBanka, "До банка", 8, 2, 200);
    DoBanka.SetReadOnly(true);
    field(DoKlon, "Клон", 8, 3, 200);
    field(Adres, "Адрес", 8, 4, 200);
    field(Data, "Дата", 8, 5, 100);
    NoColor.SetCaption("Отпечатване без цвят");
    NoColor.SetBounds(8, rowY(9) + 16, 200, 22);
    Printbtn.SetCaption("Отпечатване");
    Printbtn.SetBounds(8, rowY(10) + 12, 200, 28);
    BitBtn1.SetCaption("Зареждане от шаблон");
    BitBtn1.SetBounds(8, rowY(11) + 12, 200, 28);
    BitBtn2.SetCaption("Запис в шаблон");
    BitBtn2.SetBounds(8, rowY(12) + 12, 200, 28);
    // One row per line of the bank's form at the right.
    const int x = 220, w = 518;
    field(PlateteNa, "Платете на ... име на получателя", x, 1, w);
    field(SmPol, "IBAN на получателя", x, 2, 260, 22);
    field(KodBankaPol, "BIC на банката на получателя", x + 268, 2, 180, 9);
    field(ImeBankaPol, "Име на банката на получателя", x, 3, 400);
    field(Paragraf, "Вид плащане***", x + 408, 3, 110, 6);
    field(Valuta, "Вид валута", x, 4, 80);
    field(Suma, "Сума ...", x + 88, 4, 130);
    field(Slovom, "С думи ...", x + 226, 4, 292);
    field(Osnovanie, "Основание за плащане", x, 5, 255);
    field(Desc, "Още пояснения ", x + 263, 5, 255);
    Caption("Вид* и номер на документ по който се плаща", x, rowY(6), 358);
    VidDok.SetBounds(x, rowY(6) + 16, 200, 22);
    VidDok.SetStyle(ui::ComboStyle::DropDownList);
    for (const char* kind : {"", "1 - Декларация", "2 - Ревизионен акт", "3 - наказ. постановление",
                             "4 - авансова вноска", "5 - парт. номер на имот",
                             "6 - постановление за принуд.събиране", "9 - други"})
        VidDok.Items().Add(kind);
    DocNum.SetBounds(x + 208, rowY(6) + 16, 150, 22);
    field(DocData, "Дата на документа", x + 366, 6, 152);
    Caption("Период за който се отнасия плащането", x, rowY(7) + 18, 200);
    field(PerOt, "От дата (ддммгггг)", x + 208, 7, 150);
    field(PerDo, "До дата (ддммгггг)", x + 366, 7, 152);
    field(ZadLice, "Задължено лице", x, 8, w);
    field(Bulstat, "БУЛСТАТ на задълженото лице", x, 9, 170, 13);
    field(EGN, "ЕГН на задълженото лице", x + 174, 9, 170, 10);
    field(LN4, "ЛНЧ на задълженото лице", x + 348, 9, 170, 10);
    field(Nar, "Наредител - ", x, 10, w, 35);
    field(PlSis, "Платежна система", x, 11, 150, 15);
    field(Taksi, "Такси**", x + 158, 11, 80, 3);
    Taksi.SetHint("1- за сметка на наредителя\r\n2- споделени (стандарт за местни преводи)\r\n3- "
                  "за сметка на получателя");
    field(DIzpal, "Дата на изпълнение", x + 246, 11, 130);
    field(VidPl, "Вид плащане***", x + 384, 11, 134, 6);
    VidPl.SetHint("Попълва се за сметки на администратори на приходи и на Централния бюджет");
    field(BSM, "IBAN на наредителя", x, 12, 200, 22);
    field(Bkod, "BIC на банката на наредителя", x + 208, 12, 90, 8);
    field(Schet, "Счетоводител", x + 306, 12, 102);
    field(Kasier, "Касиер", x + 416, 12, 102);
    for (ui::Edit* e : {&SmPol, &KodBankaPol, &Valuta, &Suma, &BSM, &Bkod, &Schet, &Kasier})
        e->SetColor(ui::clMoneyGreen);
    ui::ArrangeTabOrder({&DoBanka,     &DoKlon,      &Adres,    &Data,     &PlateteNa, &SmPol,
                         &KodBankaPol, &ImeBankaPol, &Paragraf, &Valuta,   &Suma,      &Slovom,
                         &Osnovanie,   &Desc,        &VidDok,   &DocNum,   &DocData,   &PerOt,
                         &PerDo,       &ZadLice,     &Bulstat,  &EGN,      &LN4,       &Nar,
                         &PlSis,       &Taksi,       &DIzpal,   &VidPl,    &BSM,       &Bkod,
                         &Schet,       &Kasier,      &NoColor,  &Printbtn, &BitBtn1,   &BitBtn2});

    // Double click and F10 open a field's pick list.
    auto pick = [](ui::Edit& e, std::function<void()> open) {
        e.OnDblClick = [open](ui::Component&) { open(); };
        e.OnKeyUp = [open](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            open();
        };
    };
    pick(DoBanka, [this] { DoBankaDblClick(); });
    pick(KodBankaPol, [this] { KodBankaPolDblClick(); });
    pick(PlateteNa, [this] { PlateteNaDblClick(); });
    for (ui::Edit* e : {&Paragraf, &Osnovanie, &Desc, &VidPl})
        pick(*e, [this] { ParagrafDblClick(); });
    pick(Valuta, [this] { ValutaDblClick(); });
    pick(PerOt, [this] { PerOtDblClick(); });
    pick(PerDo, [this] { PerOtDblClick(); });
    pick(BSM, [this] { BSMDblClick(); });
    for (ui::MaskEdit* m : {&Data, &DocData, &PerOt, &PerDo})
        m->OnKeyPress = [this, m](ui::Component&, char32_t& key) { DataKeyPress(*m, key); };
    DIzpal.OnKeyPress = [this](ui::Component&, char32_t& key) { DIzpalKeyPress(key); };
    for (ui::Edit* e : {&ZadLice, &Bulstat, &Nar})
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) { BulstatKeyPress(*e, key); };
    EGN.OnKeyPress = [this](ui::Component&, char32_t& key) { EGNKeyPress(key); };
    Suma.OnExit = [this](ui::Component&) { SumaExit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    Printbtn.OnClick = [this](ui::Component&) { PrintbtnClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
}

ui::Label& TBudjPlatejno_Frm::Caption(const char* text, int x, int y, int w, int h) {
    ui::Label& l =
        captions_.emplace_back(this, std::string("Cap") + std::to_string(captions_.size()));
    l.SetCaption(text);
    l.SetBounds(x, y, w, h);
    return l;
}

void TBudjPlatejno_Frm::FormShow() {
    const BankCodeAndAccount firm = SplitBankCodeAndAccount(common::FirmText("f_bkodsm"));
    BSM.SetText(firm.Account);
    Bkod.SetText(firm.BankCode);
}

void TBudjPlatejno_Frm::DoBankaDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::Banks, DoBanka.Text());
    p.Width = 600, p.Left = -2, p.Top = -2;
    p.Fields = {"Text_Text", "addr", "Klon"};
    const auto row = PickCatalogRow(p);
    if (!row)
        return;
    Bkod.SetText((*row)[0]);
    TakeInto(*row, 1, DoBanka);
    TakeInto(*row, 2, Adres);
    TakeInto(*row, 3, DoKlon);
}

void TBudjPlatejno_Frm::KodBankaPolDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::Banks, DoBanka.Text());
    p.Width = 600, p.Left = -2, p.Top = -2;
    p.Fields = {"Text_Text"};
    const auto row = PickCatalogRow(p);
    if (!row)
        return;
    KodBankaPol.SetText((*row)[0]);
    TakeInto(*row, 1, ImeBankaPol);
}

void TBudjPlatejno_Frm::PlateteNaDblClick() {
    Wid_Ska = "0";
    // The organisations with the shown name of their account kind.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT o.ID, o.Text_Text, k.WSka, o.Banks, o.BIC, o.IBAN, o.Wid_Ska "
            "FROM DBKart.Budj_Org o LEFT JOIN DBKart.Wid_Budj_Ska k ON k.ID = o.Wid_Ska "
            "ORDER BY o.ID",
            {}, 1, rows) ||
        !rows)
        return;
    std::string extra, chosen;
    common::ShowHelpListEx(
        PlateteNa.Text(), "LocalCDS", "Budj_Org", "ID", "Text_Text,WSka,Banks,BIC,IBAN", "", "",
        extra, 4, 708, 7081, "7081. Бюджетни организации", 600, 350, -2, -2, true,
        "No@Организация@Описание@Банка@BIC@IBAN", "", "", "", false, "", "", rows.get(), chosen);
    if (chosen.empty() || !rows->Locate("ID", {data::Value(chosen)}, {}))
        return;
    auto text = [&](const char* name) { return rows->FieldByName(name).AsString(); };
    PlateteNa.SetText(text("Text_Text"));
    ImeBankaPol.SetText(text("Banks"));
    SmPol.SetText(text("IBAN"));
    KodBankaPol.SetText(text("BIC"));
    Wid_Ska = text("Wid_Ska");
}

void TBudjPlatejno_Frm::ParagrafDblClick() {
    CatalogPick p;
    p.InitValue = PlateteNa.Text();
    p.Alias = "DBKart";
    p.Table = "Wid_Pl";
    p.KeyField = "ID";
    p.ShowFields = "Text_Text,Opisanie";
    p.ColumnCaptions = "Код@Вид плащане@Описание";
    // The account kind is a value, not a name: it goes in as a literal.
    p.Filter = "(Wid_Ska=" + data::FilterLiteral(Wid_Ska) + ")";
    p.Caption = "7082. Вид плащане";
    p.Menu1 = 4, p.Menu2 = 708, p.Feature = 7082;
    p.Width = 600, p.Left = -2, p.Top = -2;
    p.Fields = {"Opisanie", "Text_Text"};
    const auto row = PickCatalogRow(p);
    if (!row)
        return;
    Paragraf.SetText((*row)[0]);
    TakeInto(*row, 2, Osnovanie);
    VidPl.SetText((*row)[0]);
    TakeInto(*row, 1, Desc);
}

void TBudjPlatejno_Frm::ValutaDblClick() {
    CatalogPick p;
    p.InitValue = DoBanka.Text();
    p.Alias = "FBDATA";
    p.Table = "Wid_Valuta";
    p.KeyField = "ID";
    p.ShowFields = "Text_Text,SText";
    p.ColumnCaptions = "No@Име@Код";
    p.Caption = "711. Картотека-Вид валута";
    p.Menu1 = 4, p.Menu2 = 701, p.Feature = 711;
    p.Width = 600, p.Left = -2, p.Top = -2;
    p.Fields = {"SText"};
    const auto row = PickCatalogRow(p);
    if (row)
        TakeInto(*row, 1, Valuta);
}

void TBudjPlatejno_Frm::PerOtDblClick() {
    const std::string year = std::to_string(common::CurrentSession().WorkYear);
    CatalogPick p;
    p.Alias = "FBDATA";
    p.Table = "DDS_Period";
    p.KeyField = "PID";
    p.ShowFields = "PYear,PStart,PFinish";
    p.ColumnCaptions = "Месец@Година@Начало@Край";
    p.Filter = "D.PYear=" + data::FilterLiteral(year);
    p.Caption = "875. Периоди по ДДС";
    p.Menu1 = 4, p.Menu2 = 801, p.Feature = 875;
    p.Width = 600, p.Left = -2, p.Top = -2;
    const auto row = PickCatalogRow(p);
    if (!row)
        return;
    // The month number repeats over the years: the period is read with the working year.
    std::unique_ptr<data::MemTable> period;
    if (!common::ServerSqlTable(
            "SELECT PStart, PFinish FROM DBSys.DDS_Period WHERE PYear = :y "
            "AND PID = :p",
            {{"y", data::Value(common::CurrentSession().WorkYear)}, {"p", data::Value((*row)[0])}},
            1, period) ||
        !period || period->IsEmpty())
        return;
    period->First();
    PerOt.SetText(ShownPeriodDate(period->FieldByName("PStart").AsString()));
    PerDo.SetText(ShownPeriodDate(period->FieldByName("PFinish").AsString()));
}

void TBudjPlatejno_Frm::BSMDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::OwnAccounts, PlateteNa.Text());
    p.Width = 600, p.Left = -2, p.Top = -2;
    p.Fields = {"Text_Text"};
    const auto row = PickCatalogRow(p);
    if (!row || row->size() < 2)
        return;
    BSM.SetText(AccountWithBicCountry((*row)[0], (*row)[1]));
    Bkod.SetText((*row)[1]);
}

void TBudjPlatejno_Frm::DataKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    field.SetText(core::DateToStr(core::Date()));
    key = 0;
}

void TBudjPlatejno_Frm::DIzpalKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    DIzpal.SetText(core::FormatDateTime("dd.mm.yy", core::Date()));
    key = 0;
}

void TBudjPlatejno_Frm::BulstatKeyPress(ui::Edit& field, char32_t& key) {
    if (key != U'+')
        return;
    field.SetText(common::FirmText(&field == &Bulstat ? "f_bulstat" : "f_text"));
    key = 0;
}

void TBudjPlatejno_Frm::EGNKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    EGN.SetText(common::FirmText("fboss_egn"));
    Bulstat.SetText("");
    ZadLice.SetText(common::FirmText("fboss_text"));
    key = 0;
}

void TBudjPlatejno_Frm::SumaExit() {
    const auto cents = printing::ReadOrderAmount(Suma.Text());
    if (!cents || *cents <= 0) {
        Warn("Невалидна стойност!");
        return;
    }
    Suma.SetText(printing::FormatOrderAmount(*cents));
    Slovom.SetText(OrderAmountWords(*cents, core::Trim(Valuta.Text())));
}

std::vector<ui::Control*> TBudjPlatejno_Frm::TemplateFields() {
    return {&DoBanka,     &DoKlon,   &Adres,  &PlateteNa, &SmPol, &KodBankaPol,
            &ImeBankaPol, &Paragraf, &Valuta, &Osnovanie, &Desc,  &VidDok,
            &ZadLice,     &Bulstat,  &EGN,    &LN4,       &Nar,   &PlSis,
            &Taksi,       &VidPl,    &BSM,    &Bkod,      &Schet, &Kasier};
}

std::vector<std::string> TBudjPlatejno_Frm::TemplateValues() const {
    std::vector<std::string> values;
    for (ui::Control* c : const_cast<TBudjPlatejno_Frm*>(this)->TemplateFields())
        values.push_back(c->Text());
    return values;
}

void TBudjPlatejno_Frm::SetTemplateValues(const std::vector<std::string>& values) {
    const std::vector<ui::Control*> fields = TemplateFields();
    for (std::size_t i = 0; i < values.size() && i < fields.size(); ++i) {
        if (fields[i] == &VidDok) {
            // The stored text selects its entry of the list when there is one.
            const int at = VidDok.Items().IndexOf(values[i]);
            if (at >= 0)
                VidDok.SetItemIndex(at);
            else
                VidDok.SetText(values[i]);
            continue;
        }
        fields[i]->SetText(values[i]);
    }
}

namespace {

// The template name asked in the name-entry box; empty on cancel.
std::string AskTemplateName() {
    std::string name;
    if (!reporting::AskCatalogCode(name, "Име на шаблона", "DBKart", "Plt_Budj", "Text_Text",
                                   "Text_Text", "", 999, 999, 999, 0, "", 0))
        return {};
    return name;
}

} // namespace

void TBudjPlatejno_Frm::BitBtn2Click() {
    const std::string sud = EncodeTemplate(TemplateValues());
    TemplateStore store;
    if (!store.Open())
        return;
    const std::string name = AskTemplateName();
    if (name.empty())
        return;
    store.Save(name, sud);
}

void TBudjPlatejno_Frm::BitBtn1Click() {
    TemplateStore store;
    if (!store.Open())
        return;
    const std::string name = AskTemplateName();
    if (name.empty())
        return;
    const auto sud = store.Find(name);
    if (!sud)
        return;
    std::vector<std::string> values = DecodeTemplate(*sud);
    if (values.size() > static_cast<std::size_t>(kTemplateValues))
        values.resize(kTemplateValues);
    SetTemplateValues(values);
}

BudgetOrder TBudjPlatejno_Frm::Order() const {
    BudgetOrder o;
    o.DoBanka = DoBanka.Text();
    o.DoKlon = DoKlon.Text();
    o.Adres = Adres.Text();
    o.PlateteNa = PlateteNa.Text();
    o.SmPol = SmPol.Text();
    o.KodBankaPol = KodBankaPol.Text();
    o.ImeBankaPol = ImeBankaPol.Text();
    o.Paragraf = Paragraf.Text();
    o.Valuta = Valuta.Text();
    o.Suma = Suma.Text();
    o.Slovom = Slovom.Text();
    o.Osnovanie = Osnovanie.Text();
    o.Desc = Desc.Text();
    o.VidDok = VidDok.ItemIndex() > 0 ? VidDok.Items()[VidDok.ItemIndex()] : std::string();
    o.DocNum = DocNum.Text();
    o.DocData = DocData.Text();
    o.PerOt = PerOt.Text();
    o.PerDo = PerDo.Text();
    o.ZadLice = ZadLice.Text();
    o.Bulstat = Bulstat.Text();
    o.EGN = EGN.Text();
    o.LN4 = LN4.Text();
    o.Nar = Nar.Text();
    o.PlSis = PlSis.Text();
    o.Taksi = Taksi.Text();
    o.DIzpal = DIzpal.Text();
    o.VidPl = VidPl.Text();
    o.BSM = BSM.Text();
    o.Bkod = Bkod.Text();
    o.Schet = Schet.Text();
    o.Kasier = Kasier.Text();
    o.NoColor = NoColor.Checked();
    return o;
}

void TBudjPlatejno_Frm::PrintbtnClick() {
    PrintBudgetOrder(Order());
}

} // namespace bank
