// The card files of the vehicle register.
#include "assets/vehicles/VehicleCards.h"

#include "analysis/accounts/shared/FieldCaptions.h"
#include "assets/posting/VehicleProtocol.h"
#include "assets/vehicles/VehicleLookups.h"
#include "catalogs/KartFields.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "features/FeatureForms.h"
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

constexpr ui::Color kRed = 0x0000FF;
constexpr int kEditable = 100; // the card's edits, editable while a card is edited
constexpr int kCheck = 300;

const char* const kFuels[] = {"Дизел", "Бензин", "Газ", "Метан", "Бензин и газ", "Бензин и метан"};
const char* const kOwnerships[] = {"Собствен", "На лизинг", "Под Наем"};

// The card's rows start under the code; the buttons stay at the window's foot.
void FitCard(catalogs::TFmKart& card, const ui::RowLayout& rows) {
    const int width = std::max(560, rows.Width());
    const int height = rows.Height() + 8;
    card.SetBounds(card.Left(), card.Top(), width, height + 44);
    card.plFind.SetBounds(0, 0, width, 34);
    card.plButtons.SetBounds(0, height, width, 44);
}

} // namespace

// --- 9101 ------------------------------------------------------------------------------------

TFmKart_MPS::TFmKart_MPS(ui::Component* owner) : TFmKart(owner, "FmKart_MPS") {
    SetCaption("Картотека - МПС");
    tbKart.TableName = "TR_KART_MPS";
    Label1.SetCaption("Рег. номер");
    ui::RowLayout rows(*this, catalogs::KartRowTop(0));
    PlaceFields(rows);
    PlaceNorms(rows);
    FitCard(*this, rows);
    BuildOverview();
    BindEvents();
    BindPicks();
}

void TFmKart_MPS::BindTagged(ui::Control& c, const char* name, int tag) {
    c.SetTag(tag);
    BindField(c, name);
    c.SetTabOrder(plButtons.TabOrder());
}

// The flags on the first row, then the two columns of fields.
void TFmKart_MPS::PlaceFields(ui::RowLayout& rows) {
    struct Field {
        ui::Label& L;
        const char* Caption;
        ui::Control& C;
        const char* Name;
        int Chars;
        ui::Label* Shown;
    };
    const auto bind = [this](ui::Control& c, const char* name, int tag) {
        BindTagged(c, name, tag);
    };
    rows.PlaceFree({{&cbAktiven, 0}, {&DBCheckBox2, 0}, {&cbRem, 0}, {&cbPrDDS, 0}}, 0);
    cbAktiven.SetCaption("Активен");
    DBCheckBox2.SetCaption("Товарен");
    cbRem.SetCaption("с ремарке");
    cbPrDDS.SetCaption("С право на ДДС");
    bind(cbAktiven, "Aktiven", kCheck);
    bind(DBCheckBox2, "Tovaren", kCheck);
    bind(cbRem, "Rem", kCheck);
    bind(cbPrDDS, "PrDDS", kCheck);
    // Left: what the vehicle is; right: where it belongs.
    const Field left[] = {
        {lbMarka, "Марка", Marka, "Marka", 8, &lbMarkaName},
        {lbModel, "Модел", DBEdit1, "Model", 8, &lbModelName},
        {lbData1Reg, "Дата на 1 регистрация", edData1Reg, "Data1Reg", 10, nullptr},
        {lbPrevSvo, "Превозно с-во", DBEdit2, "PrevSvo", 8, &lbPrevSvoName},
        {lbTip, "Тип", DBEdit3, "Tip", 8, &lbTipName},
        {lbColor, "Цвят", edColor, "Color", 16, nullptr},
        {lbVin, "№ Рама", edVin, "Vin", 20, nullptr},
        {lbNDvig, "№ двигател", edNDvig, "N_Dvig", 20, nullptr},
        {lbTovaronosimost, "Товароносимост", edTovaronosimost, "Tovaronosimost", 10, nullptr},
        {lbTipGorivo, "Гориво", cbTipGorivo, "TipGorivo", 16, nullptr},
        {lbOsnGorivo, "Основно гориво", DBEdit10, "Osn_Gorivo", 10, &lbOsnGorivoName},
        {lbKolRezer, "Обем резервоар", edKolRezer, "Kol_Rezer", 10, nullptr},
    };
    const Field right[] = {
        {lbIdDA, "№ ДА", DBEdit12, "ID_DA", 12, &lbIdDAName},
        {lbKM1, "Нач. км.", edKM1, "KM1", 10, nullptr},
        {lbDataPok, "Дата пок.", edDataPok, "Data_Pok", 10, nullptr},
        {lbCenaPok, "Цена", edCenaPok, "Cena_Pok", 10, nullptr},
        {lbOldRegN, "Стар Рег. номер", edOldRegN, "Old_RegN", 12, nullptr},
        {lbZveno, "Звено", DBEdit34, "ID_Zveno", 8, &lbZvenoName},
        {lbMol, "Водач", DBEdit35, "ID_MOL", 8, &lbMolName},
        {lbGr, "Група подръжка", DBEdit32, "Id_Gr", 8, &lbGrName},
        {lbSobstv, "Собственост", cbSobstv, "Sobstv", 16, nullptr},
        {lbKl, "Клиент", DBEdit33, "Id_Kl", 10, &lbKlName},
        {lbBelejka, "Забележка", edBelejka, "Belejka", 30, nullptr},
    };
    int row = 1;
    for (const auto& f : left) {
        if (f.Shown)
            rows.Place(f.L, f.Caption, {{&f.C, f.Chars}, {f.Shown, 22}}, row, 0);
        else
            rows.Place(f.L, f.Caption, f.C, f.Chars, row, 0);
        bind(f.C, f.Name, dynamic_cast<ui::ComboBox*>(&f.C) ? 200 : kEditable);
        ++row;
    }
    row = 1;
    for (const auto& f : right) {
        if (f.Shown)
            rows.Place(f.L, f.Caption, {{&f.C, f.Chars}, {f.Shown, 22}}, row, 1);
        else
            rows.Place(f.L, f.Caption, f.C, f.Chars, row, 1);
        bind(f.C, f.Name, dynamic_cast<ui::ComboBox*>(&f.C) ? 200 : kEditable);
        ++row;
    }
    for (const char* f : kFuels)
        cbTipGorivo.Items().Add(f);
    for (const char* o : kOwnerships)
        cbSobstv.Items().Add(o);
    cbTipGorivo.SetStyle(ui::ComboStyle::DropDownList);
    cbSobstv.SetStyle(ui::ComboStyle::DropDownList);
    rows.PlaceFree({{&lbKilometraj, 60}}, 13);
}

// The norms: a heading row, then one row per load with its four seasons.
void TFmKart_MPS::PlaceNorms(ui::RowLayout& rows) {
    lbNorma.SetCaption("Разходна норма");
    ui::Label* heads[] = {&lbHeadLGRN, &lbHeadLNGRN, &lbHeadZGRN, &lbHeadZNGRN};
    const char* headTexts[] = {"Лятна гр.", "Лятна извънгр.", "Зимна гр.", "Зимна извънгр."};
    for (int i = 0; i < 4; ++i)
        heads[i]->SetCaption(headTexts[i]);
    rows.Place(lbNorma, "Разходна норма",
               {{heads[0], 14}, {heads[1], 14}, {heads[2], 14}, {heads[3], 14}}, 14);
    struct NormRow {
        ui::Label& L;
        const char* Suffix;
        std::array<ui::Edit*, 4> E;
    } norms[] = {
        {lbNormFull, "", {&edLGRN, &edLNGRN, &edZGRN, &edZNGRN}},
        {lbNormEmpty, "_Pr", {&edLGRN_Pr, &edLNGRN_Pr, &edZGRN_Pr, &edZNGRN_Pr}},
        {lbNormTrailer, "_Rem", {&edLGRN_Rem, &edLNGRN_Rem, &edZGRN_Rem, &edZNGRN_Rem}},
        {lbNormTrailerEmpty,
         "_RemPr",
         {&edLGRN_RemPr, &edLNGRN_RemPr, &edZGRN_RemPr, &edZNGRN_RemPr}},
    };
    const char* normCaptions[] = {"Пълен", "Празен", "С ремарке пълно", "С ремарке празно"};
    const char* bases[] = {"LGRN", "LNGRN", "ZGRN", "ZNGRN"};
    for (int r = 0; r < 4; ++r) {
        rows.Place(
            norms[r].L, normCaptions[r],
            {{norms[r].E[0], 14}, {norms[r].E[1], 14}, {norms[r].E[2], 14}, {norms[r].E[3], 14}},
            15 + r);
        for (int c = 0; c < 4; ++c)
            BindTagged(*norms[r].E[static_cast<std::size_t>(c)],
                       (std::string(bases[c]) + norms[r].Suffix).c_str(), kEditable);
    }
    rows.PlaceFree({{&DBAdvGrid1, 90}}, 19, 0, 4);
}

// The grid of the services done and due, the overdue ones in red.
void TFmKart_MPS::BuildOverview() {
    MemOverview.AddFieldDef("ID_Podr", data::FieldType::String, 20);
    MemOverview.AddFieldDef("Name", data::FieldType::String, 40);
    MemOverview.AddFieldDef("Data", data::FieldType::Date);
    MemOverview.AddFieldDef("Km", data::FieldType::Integer);
    MemOverview.AddFieldDef("Next_Data", data::FieldType::Date);
    MemOverview.AddFieldDef("Next_Km", data::FieldType::Integer);
    MemOverview.CreateDataSet();
    DBAdvGrid1.SetDataSet(&MemOverview);
    DBAdvGrid1.SetReadOnly(true);
    DBAdvGrid1.SetColumns({{"ID_Podr", "No", 50},
                           {"Name", "Име", 200},
                           {"Data", "Дата", 80},
                           {"Km", "Км.", 70},
                           {"Next_Data", "Сл. дата", 80},
                           {"Next_Km", "Сл. км.", 70}});
    DBAdvGrid1.OnGetCellStyle = [this](ui::DBGrid& grid, int r, const std::string& field,
                                       ui::DBGridCellStyle& style) {
        const std::string text = grid.FieldTextAt(r, field);
        if (field == "Next_Data") {
            const auto d = core::TryStrToDate(text);
            if (d && *d != NoServiceDate() && core::Date() >= *d)
                style.FontColor = kRed;
        } else if (field == "Next_Km") {
            const auto km = core::TryStrToInt64(text);
            const auto current =
                core::TryStrToInt64(core::Trim(Rows().FieldByName("Kilometraj").AsString()));
            if (km && *km != 0 && current && *current >= *km)
                style.FontColor = kRed;
        }
    };
}

void TFmKart_MPS::BindEvents() {
    DBCheckBox2.OnClick = [this](ui::Component&) { DBCheckBox2Click(); };
    cbRem.OnClick = DBCheckBox2.OnClick;
    cbPrDDS.OnClick = DBCheckBox2.OnClick;
    DBEdit12.OnExit = [this](ui::Component&) { DBEdit12Exit(); };
    for (ui::Edit* e : {&Marka, &DBEdit1, &DBEdit2, &DBEdit3, &DBEdit33, &DBEdit34, &DBEdit35,
                        &DBEdit32, &DBEdit10})
        e->OnExit = [this](ui::Component&) { MarkaExit(); };
}

// The pick lists of the coded fields, each moving on to the next field.
void TFmKart_MPS::BindPicks() {
    auto refresh = [this] { ShowNames(); };
    BindVehiclePick(
        *this, Marka,
        [this] {
            return PickFromCatalogue(
                {.Table = "TR_KART_MARKA", .Feature = 9104, .Caption = "9104 - Марка МПС"},
                Marka.Text());
        },
        refresh, &DBEdit1);
    BindVehiclePick(
        *this, DBEdit1, [this] { return PickModel(Marka.Text(), DBEdit1.Text()); }, refresh,
        &edData1Reg);
    BindVehiclePick(
        *this, DBEdit2,
        [this] {
            return PickFromCatalogue(
                {.Table = "TR_KART_PREVSVO", .Feature = 9106, .Caption = "9106 - Вид МПС"},
                DBEdit2.Text());
        },
        refresh, &DBEdit3);
    BindVehiclePick(
        *this, DBEdit3, [this] { return PickVehicleType(DBEdit2.Text(), DBEdit3.Text()); }, refresh,
        &edColor);
    BindVehiclePick(
        *this, DBEdit10, [this] { return PickArticle(DBEdit10.Text()); }, refresh, &edKolRezer);
    BindVehiclePick(
        *this, DBEdit12,
        [this] {
            return PickFromCatalogue({.Table = "DA_Main",
                                      .Key = "INV_N",
                                      .Shown = "Ime,Fabr_N",
                                      .Menu2 = 901,
                                      .Feature = 773,
                                      .Caption = "773 - Картотека ДА"},
                                     DBEdit12.Text());
        },
        [this] { DBEdit12Exit(); }, &edKM1);
    BindVehiclePick(
        *this, DBEdit32,
        [this] {
            return PickFromCatalogue({.Table = "TR_KART_GRPODRAJKA",
                                      .Shown = "Name",
                                      .Feature = 9103,
                                      .Caption = "9103 - Картотека групи МПС"},
                                     DBEdit32.Text());
        },
        refresh, nullptr, false);
    BindVehiclePick(
        *this, DBEdit33,
        [this] {
            return PickFromCatalogue({.Table = "Klienty",
                                      .Key = "ID",
                                      .Menu2 = 702,
                                      .Feature = 777,
                                      .Caption = "777 - Картотека Контрагенти"},
                                     DBEdit33.Text());
        },
        refresh, nullptr, false);
    BindVehiclePick(
        *this, DBEdit34,
        [this] {
            return PickFromCatalogue({.Table = "Zvena",
                                      .Menu2 = 330,
                                      .Feature = 343,
                                      .Caption = "343. Звена",
                                      .Columns = "Звено №#80@Наименование#300"},
                                     DBEdit34.Text());
        },
        refresh, &DBEdit35);
    BindVehiclePick(
        *this, DBEdit35,
        [this] {
            return PickFromCatalogue({.Table = "MOL",
                                      .Menu2 = 702,
                                      .Feature = 756,
                                      .Caption = "756. Картотека - МОЛ",
                                      .Columns = "МОЛ №#100@МОЛ - име и фамилия#400"},
                                     DBEdit35.Text());
        },
        refresh, &Marka);
    edKolRezer.OnDblClick = DBEdit10.OnDblClick;
}

TFmKart_MPS::~TFmKart_MPS() {
    DBAdvGrid1.SetDataSet(nullptr);
}

void TFmKart_MPS::FormShow() {
    TFmKart::FormShow();
    Smqna_Tov();
}

void TFmKart_MPS::btnNewClick() {
    TFmKart::btnNewClick();
    if (KartState != 1 || !HasRows())
        return;
    for (ui::CheckBox* c : {&cbAktiven, &DBCheckBox2, &cbRem})
        c->SetChecked(false);
    edCenaPok.SetText("0");
    DBEdit10.SetText("");
    DBEdit12.SetText("");
    edKM1.SetText("0");
    for (ui::Edit* e : {&edLGRN, &edLNGRN, &edZGRN, &edZNGRN, &edLGRN_Pr, &edLNGRN_Pr, &edZGRN_Pr,
                        &edZNGRN_Pr, &edLGRN_Rem, &edLNGRN_Rem, &edZGRN_Rem, &edZNGRN_Rem,
                        &edLGRN_RemPr, &edLNGRN_RemPr, &edZGRN_RemPr, &edZNGRN_RemPr})
        e->SetText("0");
    Smqna_Tov();
    ShowNames();
}

void TFmKart_MPS::tbKartAfterScroll() {
    TFmKart::tbKartAfterScroll();
}

void TFmKart_MPS::FieldsLoaded() {
    ShowNames();
    Smqna_Tov();
    LoadOverview();
}

void TFmKart_MPS::ShowNames() {
    lbMarkaName.SetCaption(CatalogueName("TR_KART_MARKA", "Text_Text", Marka.Text()));
    lbModelName.SetCaption(PairName("TR_KART_MODEL", Marka.Text(), DBEdit1.Text()));
    lbPrevSvoName.SetCaption(CatalogueName("TR_KART_PREVSVO", "Text_Text", DBEdit2.Text()));
    lbTipName.SetCaption(PairName("TR_KART_TIP", DBEdit2.Text(), DBEdit3.Text()));
    lbOsnGorivoName.SetCaption(CatalogueName("Mat", "Text_Text", DBEdit10.Text()));
    lbKlName.SetCaption(CatalogueName("Klienty", "Text_Text", DBEdit33.Text()));
    lbGrName.SetCaption(CatalogueName("TR_KART_GRPODRAJKA", "Name", DBEdit32.Text()));
    lbZvenoName.SetCaption(CatalogueName("Zvena", "Text_Text", DBEdit34.Text()));
    lbMolName.SetCaption(CatalogueName("MOL", "Text_Text", DBEdit35.Text()));
    lbIdDAName.SetCaption(CatalogueName("DA_Main", "Ime", DBEdit12.Text()));
    std::string km, date;
    if (HasRows() && !Rows().IsEmpty()) {
        const data::Field& k = Rows().FieldByName("Kilometraj");
        km = k.IsNull() ? "0" : k.AsString();
        const data::Field& z = Rows().FieldByName("Data_Z");
        date = z.IsNull() ? std::string() : z.AsString();
    }
    lbKilometraj.SetCaption("Текущ километраж: " + km + " km.  Към дата: " + date);
}

void TFmKart_MPS::Smqna_Tov() {
    const bool goods = DBCheckBox2.Checked();
    cbRem.SetVisible(goods);
    const bool trailer = goods && cbRem.Checked();
    for (ui::Control* c :
         {static_cast<ui::Control*>(&lbNormEmpty), static_cast<ui::Control*>(&edLGRN_Pr),
          static_cast<ui::Control*>(&edLNGRN_Pr), static_cast<ui::Control*>(&edZGRN_Pr),
          static_cast<ui::Control*>(&edZNGRN_Pr)})
        c->SetVisible(goods);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&lbNormTrailer), static_cast<ui::Control*>(&edLGRN_Rem),
          static_cast<ui::Control*>(&edLNGRN_Rem), static_cast<ui::Control*>(&edZGRN_Rem),
          static_cast<ui::Control*>(&edZNGRN_Rem), static_cast<ui::Control*>(&lbNormTrailerEmpty),
          static_cast<ui::Control*>(&edLGRN_RemPr), static_cast<ui::Control*>(&edLNGRN_RemPr),
          static_cast<ui::Control*>(&edZGRN_RemPr), static_cast<ui::Control*>(&edZNGRN_RemPr)})
        c->SetVisible(trailer);
    lbNormFull.SetCaption(goods ? "Пълен" : "");
}

void TFmKart_MPS::DBCheckBox2Click() {
    Smqna_Tov();
}

void TFmKart_MPS::DBEdit12Exit() {
    if (DBEdit12.ReadOnly())
        return;
    std::string res;
    const std::string inv = core::Trim(DBEdit12.Text());
    if (!inv.empty() &&
        common::ServerSqlFields("SELECT Data_PV, PStoin FROM DBKart.DA_Main WHERE INV_N = :n",
                                {{"n", data::Value(inv)}}, "Data_PV,PStoin", res) &&
        !res.empty()) {
        const auto parts = core::Split(res, '\0');
        const auto iso = core::FromIso(core::Trim(parts[0]));
        edDataPok.SetText(iso ? core::FormatDateTime("dd.mm.yyyy", *iso) : core::Trim(parts[0]));
        edCenaPok.SetText(parts.size() > 1 && !core::Trim(parts[1]).empty() ? core::Trim(parts[1])
                                                                            : "0");
    } else {
        edDataPok.SetText("");
        edCenaPok.SetText("0");
    }
    ShowNames();
}

void TFmKart_MPS::MarkaExit() {
    ShowNames();
}

void TFmKart_MPS::edFindDblClick() {
    std::string extra, res;
    common::ShowHelpListEx(CurrentKey(), "FBDATA", "TR_KART_MPS", "Id", "", "", "", extra, 4, 910,
                           9101, "9101 - Картотека МПС", 320, 380, -2, -2, true,
                           "Означение#70@Наименование#500", "", "", "", false, "", "", nullptr,
                           res);
    if (!res.empty())
        GoToKey(res);
}

void TFmKart_MPS::LoadOverview() {
    MemOverview.EmptyDataSet();
    const std::string key = CurrentKey();
    if (key.empty() || KartState == 1)
        return;
    auto rows = ReadServiceOverview(key);
    if (!rows)
        return;
    analysis::ApplyInteractiveFieldCaptions(*rows, "");
    for (rows->First(); !rows->Eof(); rows->Next())
        MemOverview.AppendRecord(
            {rows->FieldByName("ID_PODR").AsValue(), rows->FieldByName("NAME").AsValue(),
             rows->FieldByName("DATA").AsValue(), rows->FieldByName("KM").AsValue(),
             rows->FieldByName("NEXT_DATA").AsValue(), rows->FieldByName("NEXT_KM").AsValue()});
    MemOverview.First();
}

// --- 9102 ------------------------------------------------------------------------------------

TFmKart_VidPodrajka::TFmKart_VidPodrajka(ui::Component* owner)
    : TFmKart(owner, "FmKart_VidPodrajka") {
    SetCaption("Периодични такси и обслужване");
    tbKart.TableName = "TR_KART_PODRAJKA";
    catalogs::PlaceKartField(*this, lbName, "Наименование", edName, "Name", 0);
    cbTime.SetCaption("На време");
    cbKm.SetCaption("На километри");
    cbTime.SetBounds(16, catalogs::KartRowTop(1), 200, 22);
    cbKm.SetBounds(290, catalogs::KartRowTop(1), 200, 22);
    cbTime.SetTag(kCheck);
    cbKm.SetTag(kCheck);
    edVid.SetVisible(false);
    BindField(edVid, "Vid");
    cbTime.OnClick = [this](ui::Component&) { BitsClicked(); };
    cbKm.OnClick = cbTime.OnClick;
}

void TFmKart_VidPodrajka::FieldsLoaded() {
    const int vid = core::TryStrToInt(core::Trim(edVid.Text())).value_or(0);
    cbTime.SetChecked((vid & kRecursByTime) != 0);
    cbKm.SetChecked((vid & kRecursByMileage) != 0);
}

void TFmKart_VidPodrajka::BitsClicked() {
    if (!Fl)
        return;
    edVid.SetText(std::to_string((cbTime.Checked() ? kRecursByTime : 0) |
                                 (cbKm.Checked() ? kRecursByMileage : 0)));
}

// --- 9103 ------------------------------------------------------------------------------------

TFmKart_GrPodrajka::TFmKart_GrPodrajka(ui::Component* owner) : TFmKart(owner, "FmKart_GrPodrajka") {
    SetCaption("Групи поддръжка");
    tbKart.TableName = "TR_KART_GRPODRAJKA";
    ui::RowLayout rows(*this, catalogs::KartRowTop(0));
    rows.Place(lbName, "Наименование", edName, 40, 0);
    edName.SetTag(kEditable);
    BindField(edName, "Name");
    rows.PlaceFree({{&DBGrid1, 70}}, 1, 0, 8);
    FitCard(*this, rows);
    MemIntervals.AddFieldDef("Id_PodGr", data::FieldType::Integer);
    MemIntervals.AddFieldDef("Name", data::FieldType::String, 40);
    MemIntervals.AddFieldDef("KM", data::FieldType::Integer);
    MemIntervals.AddFieldDef("Meseci", data::FieldType::Integer);
    MemIntervals.CreateDataSet();
    DBGrid1.SetDataSet(&MemIntervals);
    SetGridEditable(false);
    const auto pick = [this](ui::Component&) {
        if (DBGrid1.ReadOnly())
            return;
        const std::string chosen = PickServiceKind(MemIntervals.FieldByName("Id_PodGr").AsString());
        if (chosen.empty())
            return;
        if (MemIntervals.State() == data::DataSetState::Browse)
            MemIntervals.Edit();
        MemIntervals.FieldByName("Id_PodGr").SetAsString(chosen);
        KindChosen();
    };
    DBGrid1.OnDblClick = pick;
    DBGrid1.OnEditButtonClick = pick;
    // A row takes its kind's name when posted; each row shows the columns its kind uses.
    MemIntervals.BeforePost = [this](data::DataSet&) {
        const auto kind = ReadServiceKind(MemIntervals.FieldByName("Id_PodGr").AsString());
        MemIntervals.FieldByName("Name").SetAsString(kind ? kind->Name : "");
    };
    MemIntervals.AfterScroll = [this](data::DataSet&) {
        if (!loading_)
            ShowKindColumns();
    };
}

TFmKart_GrPodrajka::~TFmKart_GrPodrajka() {
    MemIntervals.BeforePost = nullptr;
    MemIntervals.AfterScroll = nullptr;
    DBGrid1.SetDataSet(nullptr);
}

void TFmKart_GrPodrajka::SetGridEditable(bool editable) {
    DBGrid1.SetReadOnly(!editable);
    DBGrid1.SetColumns({{.FieldName = "Id_PodGr", .Title = "№", .Width = 60, .Button = true},
                        {"Name", "Име ", 200, true, true},
                        {"KM", "Км.", 70},
                        {"Meseci", "Месеци", 60}});
}

void TFmKart_GrPodrajka::KindChosen() {
    const auto kind = ReadServiceKind(MemIntervals.FieldByName("Id_PodGr").AsString());
    MemIntervals.FieldByName("Name").SetAsString(kind ? kind->Name : "");
    if (MemIntervals.State() == data::DataSetState::Insert) {
        MemIntervals.FieldByName("KM").SetAsInteger(0);
        MemIntervals.FieldByName("Meseci").SetAsInteger(0);
    }
    ShowKindColumns();
}

void TFmKart_GrPodrajka::ShowKindColumns() {
    const std::string code =
        MemIntervals.IsEmpty() && MemIntervals.State() == data::DataSetState::Browse
            ? std::string()
            : MemIntervals.FieldByName("Id_PodGr").AsString();
    const auto kind = ReadServiceKind(code);
    const int vid = kind ? kind->Vid : kRecursByTime | kRecursByMileage;
    auto columns = DBGrid1.Columns();
    for (auto& c : columns) {
        if (c.FieldName == "KM")
            c.ReadOnly = (vid & kRecursByMileage) == 0;
        else if (c.FieldName == "Meseci")
            c.ReadOnly = (vid & kRecursByTime) == 0;
    }
    DBGrid1.SetColumns(columns);
}

void TFmKart_GrPodrajka::LoadIntervals() {
    loading_ = true;
    MemIntervals.EmptyDataSet();
    loading_ = false;
    const std::string key = CurrentKey();
    if (key.empty())
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT k.ID_PODR AS Id_PodGr, p.Name AS Name, k.KM, k.MESECI "
                                "FROM DBKart.TR_KART_PODR_KOL k LEFT JOIN DBKart.TR_KART_PODRAJKA "
                                "p ON p.ID = k.ID_PODR WHERE k.ID_GR = :g ORDER BY k.ID_PODR",
                                {{"g", data::Value(key)}}, 1, rows) ||
        !rows)
        return;
    loading_ = true;
    for (rows->First(); !rows->Eof(); rows->Next())
        MemIntervals.AppendRecord(
            {rows->FieldByName("Id_PodGr").AsValue(), rows->FieldByName("Name").AsValue(),
             rows->FieldByName("KM").AsValue(), rows->FieldByName("MESECI").AsValue()});
    loading_ = false;
    MemIntervals.First();
}

void TFmKart_GrPodrajka::tbKartAfterScroll() {
    TFmKart::tbKartAfterScroll();
    if (KartState == 0)
        LoadIntervals();
}

void TFmKart_GrPodrajka::btnNewClick() {
    TFmKart::btnNewClick();
    if (KartState != 1)
        return;
    MemIntervals.EmptyDataSet();
    SetGridEditable(true);
}

void TFmKart_GrPodrajka::btnEditClick() {
    TFmKart::btnEditClick();
    if (KartState == 2)
        SetGridEditable(true);
}

void TFmKart_GrPodrajka::btnOKClick() {
    if (!Fl)
        return;
    if (MemIntervals.State() != data::DataSetState::Browse && !DBGrid1.PostRow())
        return;
    TFmKart::btnOKClick();
    if (Fl)
        return; // the card was not stored
    const data::Bytes bytes = data::SaveDataSetToBytes(MemIntervals);
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().GroupIntervalsWrite(
            CurrentKey(), bytes, static_cast<std::int64_t>(bytes.size()), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    if (!ok)
        ui::ShowPlainMessage(msg.empty() ? "Записът не е направен!" : msg);
    SetGridEditable(false);
    LoadIntervals();
}

void TFmKart_GrPodrajka::btnEscClick() {
    TFmKart::btnEscClick();
    SetGridEditable(false);
    LoadIntervals();
}

// --- 9104, 9106 ------------------------------------------------------------------------------

TFmKart_MarkaMPS::TFmKart_MarkaMPS(ui::Component* owner)
    : NamedCard(owner, "FmKart_MarkaMPS", "TR_KART_MARKA", false) {
    SetCaption("Марки МПС");
}

TFmKart_VidMPS::TFmKart_VidMPS(ui::Component* owner)
    : NamedCard(owner, "FmKart_VidMPS", "TR_KART_PREVSVO", false) {
    SetCaption("Видове МПС");
}

// --- 9105, 9107 ------------------------------------------------------------------------------

TFmKart_ModelMPS::TFmKart_ModelMPS(ui::Component* owner) : TFmKartDbl(owner, "FmKart_ModelMPS") {
    SetCaption("Модели МПС");
    tbKart.TableName = "TR_KART_MODEL";
    Label0.SetCaption("Марка");
    N0TbName = "TR_KART_MARKA";
    N0KF = "ID";
    N1KF1 = "ID_Marka";
    N1KF2 = "ID";
    Label1.SetCaption("Модел");
    catalogs::PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    BindVehiclePick(
        *this, Num0,
        [this] {
            return PickFromCatalogue(
                {.Table = "TR_KART_MARKA", .Feature = 9104, .Caption = "9104 - Марка МПС"},
                Num0.Text());
        },
        [this] { Num0Exit(); }, nullptr);
}

void TFmKart_ModelMPS::btnNewClick() {
    TFmKartDbl::btnNewClick();
    if (KartState != 1 || !HasRows())
        return;
    std::int32_t next = 1;
    try {
        next = common::ConnectedServer().NextModelNumber(core::Trim(Num0.Text()));
    } catch (const std::exception&) {
        next = 1;
    }
    Rows().FieldByName("ID").SetAsInteger(next);
    edName.SetText("");
    LoadFields();
}

TFmKart_TipMPS::TFmKart_TipMPS(ui::Component* owner) : TFmKartDbl(owner, "FmKart_TipMPS") {
    SetCaption("Типове МПС");
    tbKart.TableName = "TR_KART_TIP";
    Label0.SetCaption("Вид");
    N0TbName = "TR_KART_PREVSVO";
    N0KF = "ID";
    N1KF1 = "ID_Vid";
    N1KF2 = "ID";
    Label1.SetCaption("Тип");
    catalogs::PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    BindVehiclePick(
        *this, Num0,
        [this] {
            return PickFromCatalogue(
                {.Table = "TR_KART_PREVSVO", .Feature = 9106, .Caption = "9106 - Вид МПС"},
                Num0.Text());
        },
        [this] { Num0Exit(); }, nullptr);
}

namespace {

// The row of the shown group whose second key is the code; the group's first row when none is.
void LocateInGroup(data::DataSet& rows, const std::string& code) {
    for (rows.First(); !rows.Eof(); rows.Next())
        if (core::Trim(rows.FieldByName("ID").AsString()) == code)
            return;
    rows.First();
}

} // namespace

// Both find lists locate the chosen pair of keys: the group, then the row within it.
void TFmKart_ModelMPS::edFindDblClick() {
    if (Fl)
        return;
    if (const auto found = FindModelRow(CurrentKey())) {
        ShowGroup(found->First);
        LocateInGroup(Rows(), found->Second);
        LoadFields();
    }
}

void TFmKart_TipMPS::edFindDblClick() {
    if (Fl)
        return;
    if (const auto found = FindVehicleTypeRow(CurrentKey())) {
        ShowGroup(found->First);
        LocateInGroup(Rows(), found->Second);
        LoadFields();
    }
}

void RegisterVehicleCards() {
    features::RegisterFeatureWindow<TFmKart_MPS>("TFmKart_MPS");
    features::RegisterFeatureWindow<TFmKart_VidPodrajka>("TFmKart_VidPodrajka");
    features::RegisterFeatureWindow<TFmKart_GrPodrajka>("TFmKart_GrPodrajka");
    features::RegisterFeatureWindow<TFmKart_MarkaMPS>("TFmKart_MarkaMPS");
    features::RegisterFeatureWindow<TFmKart_ModelMPS>("TFmKart_ModelMPS");
    features::RegisterFeatureWindow<TFmKart_VidMPS>("TFmKart_VidMPS");
    features::RegisterFeatureWindow<TFmKart_TipMPS>("TFmKart_TipMPS");
}

} // namespace assets
