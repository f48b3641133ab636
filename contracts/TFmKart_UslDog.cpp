// The service contract card file.
#include "contracts/TFmKart_UslDog.h"

#include <algorithm>

#include "catalogs/FormReadOnly.h"
#include "catalogs/KartFields.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "contracts/TSprUslDog_Frm.h"
#include "contracts/TUslDog_SS.h"
#include "contracts/posting/ServiceContractStore.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DataStream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

constexpr const char* kMakeSaveOrCancel = "Направете запис или отказ!";
constexpr const char* kLineNumberField = "NRED";
constexpr const char* kBadNumber = "Невалидни данни за числово поле!";

double CardNumber(const std::string& text, double fallback) {
    const auto v = core::TryStrToFloat(core::Trim(text));
    return v ? *v : fallback;
}

std::string ShownAmount(double v) {
    return core::FormatFloat("0.00", v);
}

// A name beside a code: read-only, never bound to the edit state.
void NameBeside(catalogs::TFmKart& card, ui::Label& label, ui::Edit& name, const char* field,
                int row) {
    catalogs::PlaceKartField(card, label, "", name, field, row, 1, true);
    name.SetTag(0);
    name.SetReadOnly(true);
    name.SetTabStop(false);
}

} // namespace

TFmKart_UslDog::TFmKart_UslDog(ui::Component* owner) : catalogs::TFmKart(owner, "FmKart_UslDog") {
    SetCaption("Договори по услуги");
    tbKart.DatabaseName = "DBSys";
    tbKart.TableName = "DOGU_KART";
    KartTableName = "DOGU_KART";
    razriad = 1;
    Label1.SetCaption("№ дог.");
    using catalogs::PlaceKartField;
    PlaceKartField(*this, Label2, "Дата", DataE, "DATA", 0, 0, true);
    PlaceKartField(*this, Label15, "Брояч", BroqchE, "BROQCH", 0, 1, true);
    PlaceKartField(*this, Label3, "Клиент №", KlientE, "KLIENT", 1, 0, true);
    NameBeside(*this, LKlient, NKlient, "NKlient", 1);
    PlaceKartField(*this, Label4, "Адр. на обекта", TextE, "TEXT_TEXT", 2);
    PlaceKartField(*this, Label5, "Фактуриране на:", FaktKlE, "FAKTKL", 3, 0, true);
    NameBeside(*this, LFaktKl, NFaktKl, "NFaktKl", 3);
    PlaceKartField(*this, Label6, "Поделение", FaktPodE, "FAKTPOD", 4, 0, true);
    NameBeside(*this, LFaktPod, NFaktPod, "NFaktPod", 4);
    PlaceKartField(*this, Label7, "Период на ф-не", PeriodE, "PERIOD", 5, 0, true);
    PlaceKartField(*this, Label8, "Месец на ф-не", MeecE, "MEEC_FAKTURIRANE", 5, 1, true);
    PlaceKartField(*this, Label10, "Начин на  плащане", NachPlE, "NACHPL", 6, 0, true);
    NameBeside(*this, LNachPl, NNachPl, "NNachPl", 6);
    PlaceKartField(*this, Label11, "Счет. направление", NaprE, "SCHETNAPR", 7, 0, true);
    NameBeside(*this, LNapr, NNapr, "NNapr", 7);
    PlaceKartField(*this, Label16, "Звено", ZvenoE, "ID_ZVENO", 8, 0, true);
    NameBeside(*this, LZveno, NZveno, "NZveno", 8);
    PlaceKartField(*this, Label12, "Процент", OtstPrE, "OTST_PR", 9, 0, true);
    PlaceKartField(*this, Label9, "Сума на договора", SumaE, "SUMA", 9, 1, true);
    SumaE.SetTag(0);
    SumaE.SetReadOnly(true);
    PlaceKartField(*this, Label14, "Доп. данни", DopInfoE, "DOPINFO", 10);
    PlaceChoices();
    BuildLines();
    BindEvents();
}

void TFmKart_UslDog::PlaceChoices() {
    // The two choices, the lines and the run buttons by rows under the fields.
    RGOtstMes.Items().Add("Процент");
    RGOtstMes.Items().Add("бр. месеци");
    RGOtstMes.SetColumns(2);
    RGOtstMes.SetTag(100);
    RGCalcSuma.Items().Add("Постоянна");
    RGCalcSuma.Items().Add("по бр. дни");
    RGCalcSuma.SetColumns(2);
    RGCalcSuma.SetTag(100);
    BitBtn1.SetCaption("Влизане в сила от");
    BitBtn3.SetCaption("Прекратяване на договор");
    ui::RowLayout rows(*this, catalogs::KartRowTop(11));
    rows.Place(Label13, "Отстъпката е:", RGOtstMes, 30, 0);
    rows.Place(Label17, "Сумата по договора:", RGCalcSuma, 30, 0, 1);
    rows.Place(Label18, "Услуги", DBGrid1, 80, 1, 0, 4);
    rows.PlaceButtons({&BitBtn1, &BitBtn3}, 5);
    // The buttons' panel goes under the last row placed.
    catalogs::FitKartRows(*this, (rows.Height() - catalogs::KartRowTop(0) + 29) / 30);
}

// The services' lines: their table, grid and checks.
void TFmKart_UslDog::BuildLines() {
    MT_DogUsl.AddFieldDef(kLineNumberField, data::FieldType::Integer);
    MT_DogUsl.AddFieldDef("ID_USL", data::FieldType::String, 30);
    MT_DogUsl.AddFieldDef("Text_Text", data::FieldType::String, 120);
    // The numbers are kept as typed, so that one that is no number is refused with the line's
    // own message and stays in its cell.
    MT_DogUsl.AddFieldDef("BROI", data::FieldType::String, 20);
    MT_DogUsl.AddFieldDef("CENA", data::FieldType::String, 20);
    MT_DogUsl.AddFieldDef("OTST_PR", data::FieldType::String, 20);
    MT_DogUsl.AddFieldDef("ID_DOGU_KART", data::FieldType::String, 20);
    MT_DogUsl.CreateDataSet();
    DBGrid1.SetDataSet(&MT_DogUsl);
    DBGrid1.SetColumns({
        {.FieldName = kLineNumberField, .Title = "№ ред", .Width = 40, .ReadOnly = true},
        {.FieldName = "ID_USL", .Title = "№ усл.", .Width = 90, .Button = true},
        {.FieldName = "Text_Text", .Title = "Име услуга", .Width = 240, .ReadOnly = true},
        {.FieldName = "BROI", .Title = "Брой", .Width = 50},
        {.FieldName = "CENA", .Title = "ед. цена", .Width = 80},
        {.FieldName = "OTST_PR", .Title = "отстъпка", .Width = 60},
    });
    MT_DogUsl.OnNewRecord = [this](data::DataSet& ds) {
        ds.FieldByName(kLineNumberField).SetAsInteger(MaxRov + 1);
        ds.FieldByName("BROI").SetAsFloat(1);
        ds.FieldByName("CENA").SetAsFloat(0);
        ds.FieldByName("OTST_PR").SetAsFloat(CardNumber(OtstPrE.Text(), 0));
    };
    MT_DogUsl.BeforePost = [this](data::DataSet& ds) {
        for (const char* f : {"BROI", "CENA", "OTST_PR"}) {
            const std::string text = core::Trim(ds.FieldByName(f).AsString());
            if (!text.empty() && !core::TryStrToFloat(text))
                throw core::Error(kBadNumber);
        }
        data::Field& d = ds.FieldByName("OTST_PR");
        d.SetAsFloat(LimitDiscount(RGOtstMes.ItemIndex() == 1 ? kDiscountMonths : kDiscountPercent,
                                   CardNumber(d.AsString(), 0), PeriodShown()));
        if (RGCalcSuma.ItemIndex() == 1)
            ds.FieldByName("BROI").SetAsFloat(1);
        std::string name;
        const std::string code = core::Trim(ds.FieldByName("ID_USL").AsString());
        if (!code.empty())
            common::KartNoToName("FBDATA", "Usl", "Text_Text", code, name, true);
        ds.FieldByName("Text_Text").SetAsString(name);
    };
    MT_DogUsl.AfterPost = [this](data::DataSet& ds) {
        MaxRov = std::max(MaxRov, ds.FieldByName(kLineNumberField).AsInteger());
        LineAfterPost();
    };
    DBGrid1.OnEditButtonClick = [this](ui::Component&) {
        if (!Editing() || MT_DogUsl.IsEmpty())
            return;
        std::string result;
        common::ShowHelpList(MT_DogUsl.FieldByName("ID_USL").AsString(), "FBDATA", "Usl", "Id",
                             "Text_Text", "", "", "", 0, 0, 0, "766. Картотека - Услуги",
                             "Означение#70@Наименование#500", 0, result);
        if (result.empty())
            return;
        if (MT_DogUsl.State() == data::DataSetState::Browse)
            MT_DogUsl.Edit();
        MT_DogUsl.FieldByName("ID_USL").SetAsString(result);
        std::string name;
        common::KartNoToName("FBDATA", "Usl", "Text_Text", result, name, true);
        MT_DogUsl.FieldByName("Text_Text").SetAsString(name);
    };
}

void TFmKart_UslDog::BindEvents() {
    OtstPrE.OnExit = [this](ui::Component&) { OtstPrExit(); };
    PeriodE.OnExit = [this](ui::Component&) { PeriodExit(); };
    MeecE.OnExit = [this](ui::Component&) { PeriodExit(); };
    BroqchE.OnExit = [this](ui::Component&) { BroqchExit(); };
    RGOtstMes.OnClick = [this](ui::Component&) { OtstMesClick(); };
    RGCalcSuma.OnClick = [this](ui::Component&) { CalcSumaClick(); };
    for (ui::Edit* e : {&KlientE, &FaktKlE, &FaktPodE, &NachPlE, &NaprE, &ZvenoE})
        e->OnExit = [this](ui::Component&) { RefreshNames(); };
    KlientE.OnDblClick = [this](ui::Component&) {
        PickInto(KlientE, "FBDATA", "Klienty", "Text_Text", "", 0, "777 - Картотека Контрагенти",
                 "№ Контрагент#100@Наименование");
    };
    FaktKlE.OnDblClick = [this](ui::Component&) {
        PickInto(FaktKlE, "FBDATA", "Klienty", "Text_Text", "", 0, "777 - Картотека Контрагенти",
                 "№ Контрагент#100@Наименование");
    };
    FaktPodE.OnDblClick = [this](ui::Component&) {
        PickInto(FaktPodE, "FBDATA", "Podelenia", "Text_Text",
                 "(CuId=" + data::FilterLiteral(core::Trim(FaktKlE.Text())) + ")", 778, "Поделения",
                 "Поделение №#150@Наименование на поделението#300@Контрагент №#100@Конртагент "
                 "Име#200");
    };
    NachPlE.OnDblClick = [this](ui::Component&) {
        PickInto(NachPlE, "DBKart", "NachPl", "Text_Text", "", 0, "781. Начин на плащане", "");
    };
    NaprE.OnDblClick = [this](ui::Component&) {
        PickInto(NaprE, "DBKart", "Napr_Prod", "Text_Text", "", 0, "", "");
    };
    ZvenoE.OnDblClick = [this](ui::Component&) {
        PickInto(ZvenoE, "FBDATA", "Zvena", "Text_Text", "", 0, "757 - Картотека Звена", "");
    };
    for (ui::Edit* e : {&KlientE, &FaktKlE, &FaktPodE, &NachPlE, &NaprE, &ZvenoE})
        e->OnKeyDown = common::F10AsDblClick;
    // F10 or a double click on the service code opens the services' pick list.
    const auto onServiceCode = [this] {
        const std::vector<ui::DBGridColumn> cols = DBGrid1.ShownColumns();
        const int i = DBGrid1.SelectedIndex();
        return i >= 0 && i < static_cast<int>(cols.size()) &&
               cols[static_cast<std::size_t>(i)].FieldName == "ID_USL";
    };
    DBGrid1.OnKeyDown = [this, onServiceCode](ui::Component&, int& key, ui::ShiftState shift) {
        if (key != ui::VK_F10 || shift != ui::ssNone)
            return;
        key = 0;
        if (onServiceCode())
            DBGrid1.EditButtonClick();
    };
    DBGrid1.OnDblClick = [this, onServiceCode](ui::Component&) {
        if (onServiceCode())
            DBGrid1.EditButtonClick();
    };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
}

void TFmKart_UslDog::FormCreate() {
    for (const char* name : {"NKlient", "NFaktKl", "NFaktPod", "NNachPl", "NNapr", "NZveno"})
        CDSKart.AddCalculatedField(name, data::FieldType::String, 120);
    TFmKart::FormCreate();
}

void TFmKart_UslDog::FormShow() {
    TFmKart::FormShow();
    btnDel.SetEnabled(false);
}

bool TFmKart_UslDog::Editing() {
    return Fl && HasRows() && Rows().Editing();
}

int TFmKart_UslDog::PeriodShown() {
    return std::max(1, static_cast<int>(CardNumber(PeriodE.Text(), 1)));
}

void TFmKart_UslDog::SetStartStop(bool enabled) {
    BitBtn1.SetEnabled(enabled && activen_ != 1);
    BitBtn3.SetEnabled(enabled && activen_ == 1);
}

void TFmKart_UslDog::SetBrowsing() {
    TFmKart::SetBrowsing();
    btnDel.SetEnabled(false);
    DBGrid1.SetReadOnly(true);
    RGOtstMes.SetEnabled(false);
    RGCalcSuma.SetEnabled(false);
}

void TFmKart_UslDog::LoadLines(const std::string& id) {
    const bool was = FlCalcSum;
    FlCalcSum = false;
    MT_DogUsl.EmptyTable();
    MaxRov = 0;
    activen_ = -1;
    if (!id.empty()) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::int32_t activen = -1;
        if (common::ConnectedServer().ServiceContractLines(id, activen, stream, size)) {
            activen_ = activen;
            std::unique_ptr<data::MemTable> rows;
            if (stream && data::StreamToClientDataSet(stream, rows, size, idx, true) && rows)
                for (rows->First(); !rows->Eof(); rows->Next())
                    MT_DogUsl.AppendRecord(
                        {rows->FieldByName("NRED").AsValue(), rows->FieldByName("ID_USL").AsValue(),
                         rows->FieldByName("Text_Text").AsValue(),
                         rows->FieldByName("BROI").AsValue(), rows->FieldByName("CENA").AsValue(),
                         rows->FieldByName("OTST_PR").AsValue(), data::Value(id)});
            for (const auto& l : LinesShown())
                MaxRov = std::max(MaxRov, l.NRed);
        }
    }
    MT_DogUsl.First();
    FlCalcSum = was;
}

void TFmKart_UslDog::FieldsLoaded() {
    if (!HasRows())
        return;
    data::DataSet& ds = Rows();
    const auto whole = [&](const char* name) {
        data::Field* f = ds.FindField(name);
        return f == nullptr || f->IsNull() ? 0 : static_cast<int>(f->AsFloat());
    };
    RGOtstMes.SetItemIndex(whole("OTST_MES") == 1 ? 1 : 0);
    RGCalcSuma.SetItemIndex(whole("Calc_Suma") == 1 ? 1 : 0);
    Label12.SetCaption(RGOtstMes.ItemIndex() == 1 ? "Бр. месеци" : "Процент");
    if (data::Field* s = ds.FindField("SUMA"); s != nullptr && !s->IsNull())
        SumaE.SetText(ShownAmount(s->AsFloat()));
    RefreshNames();
    if (ds.State() == data::DataSetState::Browse) {
        LoadLines(CurrentKey());
        SetStartStop(true);
    }
}

void TFmKart_UslDog::RefreshNames() {
    const auto name = [](const std::string& table, const std::string& code) {
        std::string res;
        if (!core::Trim(code).empty())
            common::KartNoToName("FBDATA", table, "Text_Text", core::Trim(code), res, true);
        return res;
    };
    NKlient.SetText(name("Klienty", KlientE.Text()));
    NFaktKl.SetText(name("Klienty", FaktKlE.Text()));
    NNachPl.SetText(name("NachPl", NachPlE.Text()));
    NNapr.SetText(name("Napr_Prod", NaprE.Text()));
    NZveno.SetText(name("Zvena", ZvenoE.Text()));
    std::string pod;
    if (!core::Trim(FaktPodE.Text()).empty())
        common::ServerSqlFields(
            "SELECT Text_Text FROM DBKart.Podelenia WHERE CuId = :cu AND Id = "
            ":id",
            {{"cu", core::Trim(FaktKlE.Text())}, {"id", core::Trim(FaktPodE.Text())}}, "Text_Text",
            pod);
    NFaktPod.SetText(pod);
}

void TFmKart_UslDog::PickInto(ui::Edit& edit, const std::string& alias, const std::string& table,
                              const std::string& fields, const std::string& filter, int feature,
                              const std::string& caption, const std::string& columns) {
    if (!Editing())
        return;
    std::string result;
    common::ShowHelpList(edit.Text(), alias, table, "Id", fields, "", "", filter, 0, 0, feature,
                         caption, columns, 0, result);
    if (result.empty())
        return;
    edit.SetText(result);
    RefreshNames();
}

std::vector<ContractLine> TFmKart_UslDog::LinesShown() {
    std::vector<ContractLine> lines;
    if (!MT_DogUsl.Active())
        return lines;
    const int at = MT_DogUsl.RecNo();
    for (MT_DogUsl.First(); !MT_DogUsl.Eof(); MT_DogUsl.Next()) {
        const auto number = [&](const char* f) {
            return CardNumber(MT_DogUsl.FieldByName(f).AsString(), 0);
        };
        lines.push_back({static_cast<int>(number(kLineNumberField)),
                         core::Trim(MT_DogUsl.FieldByName("ID_USL").AsString()), number("BROI"),
                         number("CENA"), number("OTST_PR")});
    }
    if (at > 0)
        MT_DogUsl.SetRecNo(at);
    return lines;
}

void TFmKart_UslDog::CalcSum() {
    if (!Editing())
        return;
    std::vector<ContractLine> lines = LinesShown();
    std::erase_if(lines, [](const ContractLine& l) { return l.IdUsl.empty(); });
    const int otstMes = RGOtstMes.ItemIndex() == 1 ? kDiscountMonths : kDiscountPercent;
    SumaE.SetText(ShownAmount(ContractAmount(PeriodShown(), otstMes, lines)));
}

void TFmKart_UslDog::LineAfterPost() {
    if (FlCalcSum)
        CalcSum();
}

void TFmKart_UslDog::AppendEmptyLine() {
    MT_DogUsl.Append();
    MT_DogUsl.Post();
}

void TFmKart_UslDog::OtstPrExit() {
    if (!Editing())
        return;
    const int otstMes = RGOtstMes.ItemIndex() == 1 ? kDiscountMonths : kDiscountPercent;
    const double discount = LimitDiscount(otstMes, CardNumber(OtstPrE.Text(), 0), PeriodShown());
    OtstPrE.SetText(core::FloatToStr(discount));
    FlCalcSum = false;
    if (MT_DogUsl.State() != data::DataSetState::Browse)
        MT_DogUsl.Post();
    for (MT_DogUsl.First(); !MT_DogUsl.Eof(); MT_DogUsl.Next()) {
        MT_DogUsl.Edit();
        MT_DogUsl.FieldByName("OTST_PR").SetAsFloat(discount);
        MT_DogUsl.Post();
    }
    MT_DogUsl.First();
    FlCalcSum = true;
    CalcSum();
}

void TFmKart_UslDog::PeriodExit() {
    if (!Editing())
        return;
    if (CardNumber(MeecE.Text(), 1) > PeriodShown())
        MeecE.SetText("1");
    CalcSum();
}

void TFmKart_UslDog::BroqchExit() {
    if (!Editing())
        return;
    const std::string t = core::Trim(BroqchE.Text());
    if (t != "1" && t != "2")
        BroqchE.SetText("1");
}

void TFmKart_UslDog::OtstMesClick() {
    if (!Editing())
        return;
    OtstPrE.SetText("0");
    Label12.SetCaption(RGOtstMes.ItemIndex() == 1 ? "Бр. месеци" : "Процент");
    OtstPrExit();
}

void TFmKart_UslDog::CalcSumaClick() {
    const bool perDay = RGCalcSuma.ItemIndex() == 1;
    for (ui::Edit* e : {&PeriodE, &MeecE, &OtstPrE})
        e->SetEnabled(!perDay);
    if (!Editing())
        return;
    if (perDay) {
        PeriodE.SetText("1");
        MeecE.SetText("1");
        OtstPrE.SetText("0");
    }
    FlCalcSum = false;
    if (MT_DogUsl.State() != data::DataSetState::Browse)
        MT_DogUsl.Post();
    for (MT_DogUsl.First(); !MT_DogUsl.Eof(); MT_DogUsl.Next()) {
        MT_DogUsl.Edit();
        MT_DogUsl.FieldByName("BROI").SetAsFloat(1);
        if (perDay)
            MT_DogUsl.FieldByName("OTST_PR").SetAsFloat(0);
        MT_DogUsl.Post();
    }
    MT_DogUsl.First();
    FlCalcSum = true;
    CalcSum();
}

void TFmKart_UslDog::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage(kMakeSaveOrCancel);
        return;
    }
    if (!HasRows())
        return;
    data::DataSet& ds = Rows();
    std::string number;
    common::GetFirstFreeNumber(ServerAlias(), KartTableName, razriad, Prefix, MinID, MaxID, number);
    if (number == "-1")
        number.clear();
    Fl = true;
    KartState = 1;
    btnEdit.SetEnabled(false);
    btnDel.SetEnabled(false);
    plFind.SetEnabled(false);
    catalogs::SetFormReadOnlyByTag(*this, false);
    Num.SetReadOnly(false);
    ds.Append();
    // The defaults of a new contract: counter 1, period and month 1, no discount, amount 0,
    // a constant amount.
    const struct {
        const char* field;
        data::Value value;
    } defaults[] = {{"ID", number},  {"PERIOD", 1},    {"MEEC_FAKTURIRANE", 1}, {"SUMA", 0},
                    {"OTST_MES", 0}, {"OTST_PR", 0},   {"BROQCH", 1},           {"Calc_Suma", 0},
                    {"NACHPL", ""},  {"SCHETNAPR", ""}};
    for (const auto& d : defaults)
        if (data::Field* f = ds.FindField(d.field))
            f->SetValue(d.value);
    LoadFields();
    MT_DogUsl.EmptyTable();
    MaxRov = 0;
    activen_ = -1;
    AppendEmptyLine();
    DBGrid1.SetReadOnly(false);
    RGOtstMes.SetEnabled(true);
    RGCalcSuma.SetEnabled(true);
    SetStartStop(false);
    if (Num.CanFocus())
        Num.SetFocus();
}

void TFmKart_UslDog::btnEditClick() {
    TFmKart::btnEditClick();
    if (!Fl)
        return;
    DBGrid1.SetReadOnly(false);
    RGOtstMes.SetEnabled(true);
    RGCalcSuma.SetEnabled(true);
    SetStartStop(false);
    if (MT_DogUsl.IsEmpty())
        AppendEmptyLine();
}

void TFmKart_UslDog::btnOKClick() {
    if (!Editing())
        return;
    if (MT_DogUsl.State() != data::DataSetState::Browse && !DBGrid1.PostRow())
        return;
    CalcSum();
    if (!StoreFields())
        return;
    data::DataSet& ds = Rows();
    if (data::Field* f = ds.FindField("OTST_MES"))
        f->SetAsInteger(RGOtstMes.ItemIndex() == 1 ? 1 : 0);
    if (data::Field* f = ds.FindField("Calc_Suma"))
        f->SetAsInteger(RGCalcSuma.ItemIndex() == 1 ? 1 : 0);
    const std::string id = core::Trim(Num.Text());
    if (id.empty()) {
        ui::ShowPlainMessage("Липсва номер на договора");
        return;
    }
    // The row and the lines go in one call; the server stores both or neither.
    data::MemTable head;
    for (int i = 0; i < ds.FieldCount(); ++i)
        head.AddFieldDef(ds.Fields(i).FieldName(), data::FieldType::String, 250);
    head.CreateDataSet();
    std::vector<data::Value> values;
    for (int i = 0; i < ds.FieldCount(); ++i)
        values.emplace_back(ds.Fields(i).IsNull() ? std::string() : ds.Fields(i).AsString());
    head.AppendRecord(values);
    const data::Bytes headBytes = data::SaveDataSetToBytes(head);
    const data::Bytes lineBytes = data::SaveDataSetToBytes(MT_DogUsl);
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().ServiceContractWrite(
            headBytes, static_cast<std::int64_t>(headBytes.size()), lineBytes,
            static_cast<std::int64_t>(lineBytes.size()), msg);
    } catch (const core::Error& e) {
        msg = e.what();
    }
    if (!ok) {
        ui::ShowPlainMessage(msg.empty() ? "Договорът не е записан" : msg);
        return;
    }
    ds.Cancel();
    CDSKart.Close();
    CDSKart.Open();
    common::CurrentSession().LastCardKey = id;
    SetBrowsing();
    GoToKey(id);
    LoadFields();
}

void TFmKart_UslDog::btnEscClick() {
    if (MT_DogUsl.State() != data::DataSetState::Browse)
        MT_DogUsl.Cancel();
    TFmKart::btnEscClick();
}

void TFmKart_UslDog::btnRepClick() {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ConnectedServer().RunningServiceContracts(stream, size) || !stream ||
        !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
        return;
    auto layout = ui::MakeForm<TSprUslDog_Frm>();
    layout->Dog.CopyDataSet(*rows, true);
    layout->Dog.First();
    layout->QRep.Preview();
}

void TFmKart_UslDog::OpenRunDialog(int ned) {
    if (Fl || !HasRows() || Rows().IsEmpty())
        return;
    const std::string id = CurrentKey();
    {
        auto dialog = ui::MakeForm<TUslDog_SS>();
        dialog->Prepare(ned, id, DataE.Text(), TextE.Text(), KlientE.Text() + " " + NKlient.Text(),
                        FaktKlE.Text() + " " + NFaktKl.Text(), NFaktPod.Text(), SumaE.Text(),
                        MT_DogUsl);
        dialog->ShowModal();
    }
    LoadLines(id);
    SetStartStop(true);
}

void TFmKart_UslDog::BitBtn1Click() {
    OpenRunDialog(kContractStartNed);
}

void TFmKart_UslDog::BitBtn3Click() {
    OpenRunDialog(kContractStopNed);
}

} // namespace contracts
