// The product line dialog: its controls by rows, the staged checks and the recipe explosion.
#include "production/papers/TOPLIzdKForm.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "common/ClientSession.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "printing/LabelPrinters.h"
#include "production/AltCodeSearch.h"
#include "production/ProductionSettings.h"
#include "production/papers/ProductBatches.h"
#include "production/papers/ProductScans.h"
#include "production/plans/TPrPlanProiz.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

constexpr int kIzdColumns = 9;
constexpr int kIzdOkTag = 70;

double IzdNumber(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), std::numeric_limits<double>::quiet_NaN());
}

// The first of the fields a server read gives, separated by #0; empty without a row.
std::string IzdFirstField(const std::string& fields) {
    return core::Trim(fields.substr(0, fields.find('\0')));
}

const std::string& IzdValue(const std::vector<std::string>& line, std::size_t k) {
    static const std::string empty;
    return k < line.size() ? line[k] : empty;
}

} // namespace

TOPLIzdKForm::TOPLIzdKForm(ui::Component* owner) : ui::Form(owner, "OPLIzdKForm") {
    SetCaption("Изделия");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    const std::pair<ui::Control*, int> tags[] = {
        {&NMatE, 10},           {&NRecE, 20},    {&KolE, 30},   {&SecMr, 35},
        {&OKBitBtn, kIzdOkTag}, {&NewBtn, 110},  {&RedSG, 120}, {&KorMatBtn, 250},
        {&EraseMatBtn, 260},    {&QuitBtn, 1001}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    OKBitBtn.SetCaption("OK");
    QuitBtn.SetCaption("&Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);
    NewBtn.SetCaption("&Нов");
    KorMatBtn.SetCaption("&Корекция");
    EraseMatBtn.SetCaption("&Изтриване");
    RedSG.SetColCount(kIzdColumns);
    RedSG.SetRowCount(2);
    RedSG.SetFixedCols(0);
    const char* headings[kIzdColumns] = {"N ред",        "N склад", "N материал",
                                         "Наименование", "Мярка",   "По рецепта",
                                         "Вложено",      "Вид",     "Стойност"};
    for (int c = 0; c < kIzdColumns; ++c)
        RedSG.SetCells(c, 0, headings[c]);

    ui::RowLayout rows(*this);
    rows.Place(NRC, "Ред N:", {{&NRL, 6}}, 0);
    GenPart.SetCaption("Партида");
    rows.Place(NMatC, "N изделие:", {{&NMatE, 20}, {&GenPart}, {&NMatL, 40}}, 1);
    rows.Place(NRecC, "N рецепта:", {{&NRecE, 10}, {&NRecL, 40}}, 2);
    rows.Place(KolC, "Количество:", {{&KolE, 14}, {&MqrkaL, 10}, {&UMN, 8}}, 3);
    rows.Place(SecMrCap, "Кол-во по 2ра мярка:", {{&SecMr, 14}, {&SecMrLb, 10}}, 4);
    rows.Place(ProdCenaC, "Ед, цена (продажна):", ProdCena, 12, 4, 1);
    rows.Place(ProdOrderC, "По заповед:", {{&ProdOrder, 20}}, 0, 1);
    rows.Place(OperLB, "Операция:", {{&Operation, 18}, {&MachineIdDD, 10}}, 5);
    rows.PlaceFree({{&OrderDetail, 60}}, 6);
    rows.PlaceFree({{&NewBtn}, {&KorMatBtn}, {&EraseMatBtn}}, 7);
    rows.PlaceFree({{&RedSG, 100}}, 8, 0, 10);
    PrintBarCode.SetCaption("Печат на баркод");
    PrintBarCode.SetVisible(false);
    rows.PlaceFree({{&PrintBarCode}, {&OKBitBtn}, {&QuitBtn}}, 18);
    rows.SizeToFit(*this);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SecMrCap, &SecMr, &SecMrLb, &ProdOrderC, &ProdOrder,
                                             &OperLB, &Operation, &MachineIdDD})
        c->SetVisible(false);
    Operation.SetStyle(ui::ComboStyle::DropDownList);
    MachineIdDD.SetStyle(ui::ComboStyle::DropDownList);
    for (ui::Button* b : {&NewBtn, &KorMatBtn, &EraseMatBtn})
        b->SetEnabled(false);

    OnShow = [this](ui::Component&) {
        NRL.SetCaption(LineNo);
        GenPart.SetVisible(Batches());
        // The sale price only where the report has a price list.
        ProdCenaC.SetVisible(!PriceList.empty());
        ProdCena.SetVisible(!PriceList.empty());
        GenPartFl = false;
        ApplyModes();
        // A product handed over (an order's article) leaves the recipe to choose; an empty one
        // waits for the order when its field is shown.
        ui::Edit& first = !core::Trim(NMatE.Text()).empty() ? NRecE
                          : ProdOrder.Visible()             ? ProdOrder
                                                            : NMatE;
        if (first.CanFocus())
            SetActiveControl(&first);
    };
    ProdOrder.OnExit = [this](ui::Component&) { ProdOrderExit(); };
    ProdOrder.OnDblClick = [this](ui::Component&) { ProdOrderDblClick(); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&NRecE, &KolE, &SecMr, &OKBitBtn,
                                                              &NewBtn, &KorMatBtn, &EraseMatBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    KolE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if ((key == U'+' || key == U'-') && !common::ReadBoolSetting(1, 380, 3712, 16)) {
            const int step = key == U'+' ? 1 : -1;
            key = 0;
            Multiply(step);
        }
    };
    const auto f10 = [](std::function<void()> pick) {
        return [pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                pick();
            }
        };
    };
    ProdOrder.OnKeyDown = f10([this] { ProdOrderDblClick(); });
    NRecE.OnDblClick = [this](ui::Component&) { PickRecipe(); };
    NRecE.OnKeyDown = f10([this] { PickRecipe(); });
    NMatE.OnExit = [this](ui::Component&) { NMatEExit(); };
    NMatE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key != U'+')
            return;
        key = 0;
        if (core::Trim(NMatE.Text()).empty()) {
            NMatE.SetText(LastIzdelie);
        } else if (Batches()) {
            GenPartClick();
            SetActiveControl(&NRecE);
        }
    };
    GenPart.OnClick = [this](ui::Component&) { GenPartClick(); };
    PrintBarCode.OnClick = [this](ui::Component&) { PrintBarCodeClick(); };
    NMatE.OnDblClick = [this](ui::Component&) { PickProduct(); };
    NMatE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            PickProduct();
        } else if (key == ui::VK_F8 && common::ReadBoolSetting(1, 390, 3912, 122)) {
            key = 0;
            PickCourse();
        } else if (key == ui::VK_F11 && NMatE.Enabled()) {
            key = 0;
            if (const auto code = SearchByAltCode()) {
                NMatE.SetText(*code);
                SetActiveControl(&NRecE);
            }
        }
    };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
    // F1 in the quantity: the preliminary plan of this product line.
    KolE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key != ui::VK_F1)
            return;
        const double kol = core::ParseAmountDef(core::Trim(KolE.Text()), 0);
        if (core::Trim(NMatE.Text()).empty() || core::Trim(NRecE.Text()).empty() || !(kol > 0))
            return;
        key = 0;
        OpenPreliminaryPlanFor(NMatE.Text(), NRecE.Text(), kol);
    };
    NewBtn.OnClick = [this](ui::Component&) { NewMat(false); };
    KorMatBtn.OnClick = [this](ui::Component&) { KorMat(); };
    EraseMatBtn.OnClick = [this](ui::Component&) { EraseMat(); };
}

void TOPLIzdKForm::PickRecipe() {
    if (!NRecE.Enabled())
        return;
    const bool any = common::ReadBoolSetting(6, 30, 311, 525) || WorkstationOperation() == -99;
    std::string product = core::Trim(NMatE.Text());
    if (common::ReadBoolSetting(1, 380, 3712, 14))
        product = common::StripAfterLastDot(product);
    std::unique_ptr<data::MemTable> rows;
    const std::string sql =
        any ? "SELECT ReceptaID, Rec_Text, IzdelieID FROM DBProd.Recepti ORDER BY ReceptaID"
            : "SELECT ReceptaID, Rec_Text, IzdelieID FROM DBProd.Recepti WHERE IzdelieID = :p "
              "ORDER BY ReceptaID";
    if (!common::ServerSqlTable(
            sql, any ? common::SqlValues{} : common::SqlValues{{"p", data::Value(product)}}, 1,
            rows) ||
        !rows)
        return;
    std::string extra, chosen;
    common::ShowHelpListEx(NRecE.Text(), "LocalCDS", "Recepti", "ReceptaID", "Rec_Text", "",
                           "IzdelieID", extra, 999, 999, 9, "", 550, 350, -1, -1, true,
                           "№ Рецепта#100@Наименование#400", "", "", "", false, "", "", rows.get(),
                           chosen);
    if (core::Trim(chosen).empty())
        return;
    NRecE.SetText(core::Trim(chosen));
    if (any && !core::Trim(extra).empty() && core::Trim(NMatE.Text()).empty())
        NMatE.SetText(core::Trim(extra));
    SetActiveControl(&KolE);
}

void TOPLIzdKForm::PickCourse() {
    if (!NMatE.Enabled())
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT DISTINCT K.NDoc, K.DataSch, K.ZNum, COALESCE(K.Cust, '') || ' - ' ||"
            " COALESCE(Kl.Text_Text, '') AS CustName FROM DBProd.Prod_Kurs K LEFT JOIN"
            " DBKart.Klienty Kl ON Kl.Id = K.Cust WHERE K.ZKol > K.DKol ORDER BY K.DataSch,"
            " K.NDoc",
            {}, 1, rows) ||
        !rows)
        return;
    std::string extra, course;
    common::ShowHelpListEx("", "LocalCDS", "Prod_Kurs", "NDoc", "ZNum", "", "", extra, 999, 999, 9,
                           std::string("Търсене по курс") + '\0' + "Prod_Kurs", 550, 350, -2, -2,
                           true, "Курс №#60@От дата#80@По завка №#80@Клиент № - Наименование#250@",
                           "", "", "", false, "", "", rows.get(), course);
    if (!core::Trim(course).empty())
        PickCourseLine(core::Trim(course));
}

void TOPLIzdKForm::PickCourseLine(const std::string& course) {
    std::unique_ptr<data::MemTable> rows;
    common::SqlValues values;
    std::string sql =
        "SELECT K.MatID, COALESCE(Mt.Text_Text, '') AS Text_Text, K.NDoc, K.DataSch, K.ZNum,"
        " COALESCE(K.Cust, '') || ' - ' || COALESCE(Kl.Text_Text, '') AS CustName, K.RecId"
        " FROM DBProd.Prod_Kurs K LEFT JOIN DBKart.Mat Mt ON Mt.Id = K.MatID LEFT JOIN"
        " DBKart.Klienty Kl ON Kl.Id = K.Cust WHERE K.ZKol > K.DKol";
    if (!course.empty()) {
        sql += " AND K.NDoc = :course";
        values.push_back({"course", data::Value(course)});
    }
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return;
    // The articles of the report's other lines are not offered again.
    for (rows->First(); !rows->Eof();) {
        const std::string id = core::UpperCase(core::Trim(rows->FieldByName("MatID").AsString()));
        if (std::find(DocumentProducts.begin(), DocumentProducts.end(), id) !=
            DocumentProducts.end())
            rows->Delete();
        else
            rows->Next();
    }
    rows->First();
    std::string extra, chosen;
    common::ShowHelpListEx(NMatE.Text(), "LocalCDS", "Prod_Kurs", "MatID", "Text_Text", "",
                           "NDoc;ZNum;RecId", extra, 999, 999, 9,
                           course.empty() ? std::string()
                                          : std::string("Търсене в курс за производство!") + '\0' +
                                                "Prod_Kurs",
                           800, 400, -2, -2, true,
                           "Код на изделието#120@Наименование#300@Курс №#60@От дата#60@По завка "
                           "№#70@Клиент № - Наименование#200@",
                           "", "", "", false, "", "", rows.get(), chosen);
    if (core::Trim(chosen).empty())
        return;
    auto f = core::Split(extra, ';');
    f.resize(3);
    if (core::Trim(f[0]).empty() || core::Trim(f[1]).empty()) {
        ui::ShowPlainMessage(kBadCourseCode);
        NMatE.SetText("");
        SetActiveControl(&NMatE);
        return;
    }
    NMatE.SetText(core::Trim(chosen));
    NRecE.SetText(core::Trim(f[2]));
    ZapovedNom = core::Trim(f[0]);
    IntOrderNum = core::Trim(f[1]);
    KolE.SetText("1");
    SetActiveControl(&KolE);
}

void TOPLIzdKForm::PickProduct() {
    if (!NMatE.Enabled())
        return;
    if (common::ReadBoolSetting(1, 390, 3912, 122)) {
        PickCourseLine();
        return;
    }
    std::string extra, result;
    common::ShowHelpListEx(NMatE.Text(), "FBDATA", "Mat", "ID", "Text_Text", "", "", extra, 755,
                           702, 4, "755. Картотека - Материали", 550, 450, -2, -2, true,
                           "Означение#150@Наименование#500", "", "", "", false, "", "", nullptr,
                           result);
    if (core::Trim(result).empty())
        return;
    NMatE.SetText(core::Trim(result));
    SetActiveControl(&NRecE);
}

bool TOPLIzdKForm::Batches() const {
    return common::ReadBoolSetting(1, 380, 3712, 14) && WorkstationOperation() != -99;
}

bool TOPLIzdKForm::BatchBarcodes() const {
    return Batches() && common::ReadBoolSetting(1, 380, 3712, 28);
}

bool TOPLIzdKForm::Packaging() const {
    return common::ReadBoolSetting(1, 380, 3712, 27) && WorkstationOperation() != -99;
}

bool TOPLIzdKForm::ContractMode() const {
    return common::ReadBoolSetting(1, 390, 3912, 128);
}

void TOPLIzdKForm::ApplyModes() {
    ProdIzdFilter.clear();
    ProdOrderFilter.clear();
    const bool packaging = Packaging();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&OperLB, &Operation, &MachineIdDD})
        c->SetVisible(packaging);
    if (packaging) {
        for (ui::Button* b : {&NewBtn, &KorMatBtn, &EraseMatBtn})
            b->SetVisible(false);
        const std::string operations = core::Trim(common::GetNastr(1, 390, 3912, 117));
        Operation.Items().SetText("");
        for (const std::string& item : core::Split(operations.substr(0, operations.find('@')), ';'))
            Operation.Items().Add(item);
        const std::string machines = core::Trim(common::GetNastr(1, 390, 3912, 118));
        if (!machines.empty()) {
            MachineIdDD.Items().SetText("");
            for (const std::string& item : core::Split(machines, ';'))
                MachineIdDD.Items().Add(item);
        }
        const TDataSnapClient_Frm* module = DataModule();
        const int machine = module != nullptr ? module->ProdMachineNo : 0;
        if (machine > 0) {
            MachineIdDD.SetItemIndex(machine - 1);
            MachineIdDD.SetEnabled(false);
        }
    }
    const int operation = WorkstationOperation();
    bool order = false;
    if (ContractMode()) {
        ProdOrder.SetTag(500);
        ProdOrderC.SetCaption("По Договор:");
        // A corrected line shows the contract it was made under.
        if (core::Trim(ProdOrder.Text()).empty())
            ProdOrder.SetText(IntOrderNum);
        order = true;
    } else if (packaging) {
        Operation.SetItemIndex(operation);
        order = operation == 1 || operation == 2;
    }
    ProdOrderC.SetVisible(order);
    ProdOrder.SetVisible(order);
}

bool TOPLIzdKForm::ProdOrderExit() {
    if (!ProdOrder.Visible() || ProdOrder.ReadOnly())
        return true;
    const std::string value = core::Trim(ProdOrder.Text());
    const auto refuse = [this](const std::string& message, bool clear) {
        ui::ShowPlainMessage(message);
        if (clear)
            ProdOrder.SetText("");
        SetActiveControl(&ProdOrder);
        return false;
    };
    if (ContractMode()) {
        std::string name;
        if (value.empty() ||
            (value != "0" &&
             !common::KartNoToName("FBDATA", "Dogovori", "Text_Text", value, name, true)))
            return refuse("Моля, попълнете полето за да продължите!", false);
        IntOrderNum = value;
        ZapovedNom = "HMC";
        SetActiveControl(&NMatE);
        return true;
    }
    if (value.empty())
        return refuse("Моля, попълнете полето за да продължите!", false);
    const auto code = ParseProductionOrderCode(value);
    if (!code)
        return refuse("Невалиден тип на данните!", true);
    ProdOpr = code->Operation;
    ProdIzdFilter = code->Product;
    ProdOrderFilter = code->Order;
    ProdOrder.SetReadOnly(true);
    ProdOrder.SetColor(ui::clBtnFace);
    if (!code->Recipe.empty())
        NRecE.SetText(code->Recipe);
    SetActiveControl(&NMatE);
    return true;
}

void TOPLIzdKForm::ProdOrderDblClick() {
    if (!ContractMode() || ProdOrder.ReadOnly())
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT D.Id, D.Text_Text, D.Klient, COALESCE(K.Text_Text, '') AS KlName FROM "
            "DBKart.Dogovori D LEFT JOIN DBKart.Klienty K ON K.Id = D.Klient ORDER BY D.Id",
            {}, 1, rows) ||
        !rows)
        return;
    std::string extra, chosen;
    common::ShowHelpListEx(ProdOrder.Text(), "LocalCDS", "Dogovori", "Id",
                           "Text_Text;Klient;KlName", "", "", extra, 999, 999, 9,
                           "Избор на договор", 650, 350, -1, -1, true,
                           "Договор@Договор пояснение@Клиент №@Клиент наименование", "", "", "",
                           false, "", "", rows.get(), chosen);
    if (!core::Trim(chosen).empty())
        ProdOrder.SetText(core::Trim(chosen));
}

void TOPLIzdKForm::ReadProductionOrder(const std::string& order, const std::string& product) {
    std::string plan;
    common::ServerSqlFields("SELECT IzdelieID, BBInSet, Perfo, Data, ZNum FROM DBProd.Prod_Plan "
                            "WHERE NDoc = :n",
                            {{"n", data::Value(order)}}, "IzdelieID,BBInSet,Perfo,Data,ZNum", plan);
    auto f = core::Split(plan, '\0');
    f.resize(5);
    if (plan.empty() || core::Trim(f[0]) != product) {
        ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nНе е "
                             "намерена \"Заповед за производство\" №:" +
                             order + "\r\n(или заповедта не е за този продукт)");
        return;
    }
    ZapovedNom = order;
    BBinSet = core::Trim(f[1]);
    Perfo = core::Trim(f[2]);
    IntOrderNum = core::Trim(f[4]);
    std::string client;
    common::ServerSqlFields(
        "SELECT Data, DeliveryDate, ExpDate FROM DBSys.F_Zaiavki WHERE NDoc = :n",
        {{"n", data::Value(IntOrderNum)}}, "Data,DeliveryDate,ExpDate", client);
    auto z = core::Split(client, '\0');
    z.resize(3);
    SecMrLb.SetCaption("По заповед:" + order + " / " + core::Trim(f[3]));
    SecMrLb.SetVisible(true);
    OrderDetail.SetCaption("По заявка: " + IntOrderNum + " / " + core::Trim(z[0]) +
                           "  Дата за експедиция:" + core::Trim(z[2]) +
                           "   Дата на доставка: " + core::Trim(z[1]));
}

namespace {

bool IzdCardExists(const std::string& code) {
    std::string name;
    return common::KartNoToName("FBDATA", "Mat", "Text_Text", code, name, true);
}

std::string BatchSeparator() {
    const std::string& sep = common::CurrentSession().Nastr_1_703_789_1000;
    return sep.empty() ? std::string(".") : sep;
}

} // namespace

void TOPLIzdKForm::GenPartClick() {
    const std::string typed = core::Trim(NMatE.Text());
    if (!Batches() || typed.empty())
        return;
    const auto date = core::TryStrToDate(core::Trim(Report.Data));
    ProductBatchRequest request;
    request.Base = common::StripAfterLastDot(typed);
    request.Separator = BatchSeparator();
    request.Date = date ? *date : core::Date();
    request.Barcodes = BatchBarcodes();
    request.LongDate = core::Trim(common::GetNastr(4, 702, 755, 99)) == "1" ||
                       common::ReadBoolSetting(1, 380, 3712, 37);
    request.Operation = WorkstationOperation();
    request.ProdOpr = ProdOpr;
    const TDataSnapClient_Frm* module = DataModule();
    request.Machine = module != nullptr ? module->ProdMachineNo : 0;
    if (!request.Barcodes)
        common::GetFirstFreeLot("FBDATA", "Mat", request.Base, request.FreeLot);
    std::string firstName;
    const auto anyBatch = [&firstName](const std::string& stem) {
        std::string found;
        common::ServerSqlFields("SELECT Text_Text FROM DBKart.Mat WHERE substr(Id, 1, length(:s)) "
                                "= :s ORDER BY Id LIMIT 1",
                                {{"s", data::Value(stem)}}, "Text_Text", found);
        firstName = IzdFirstField(found);
        return !found.empty();
    };
    const ProductBatch r = NextProductBatch(request, &IzdCardExists, anyBatch);
    if (!r.Message.empty())
        ui::ShowPlainMessage(r.Message);
    if (r.Code.empty())
        return;
    // The name of the base article, or without batch barcodes that of its first batch.
    std::string name;
    common::KartNoToName("FBDATA", "Mat", "Text_Text", request.Base, name, true);
    if (!request.Barcodes && !firstName.empty())
        name = firstName;
    GenPartFl = !IzdCardExists(r.Code);
    NMatE.SetText(r.Code);
    NMatL.SetCaption(core::Trim(name));
}

bool TOPLIzdKForm::ScanAgainstOrder() {
    std::string code = core::Trim(NMatE.Text());
    if (code.front() != '^' && ProdOpr.rfind("LM", 0) != 0) {
        ui::ShowPlainMessage("Некоректно въведен вид документ!");
        SetActiveControl(&NMatE);
        return false;
    }
    if (ProdOpr == "HF")
        code.erase(0, 1);
    auto f = core::Split(code, '@');
    f.resize(std::max<std::size_t>(f.size(), 2));
    const std::string order = core::Trim(f[1]);
    const std::string product = common::StripAfterLastDot(core::Trim(f[0]));
    const char* const warning = "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n";
    if (!ProdOrderFilter.empty() && order != ProdOrderFilter) {
        ui::ShowPlainMessage(std::string(warning) +
                             "Сканираният продукт не e отпечатан по избраната заповед?");
        SetActiveControl(&NMatE);
        return false;
    }
    if (!ProdIzdFilter.empty() && product != ProdIzdFilter) {
        ui::ShowPlainMessage(std::string(warning) +
                             "Сканираният продукт не отговаря на избраната заповед?");
        SetActiveControl(&NMatE);
        return false;
    }
    ReadProductionOrder(order, product);
    NMatE.SetText(core::Trim(f[0]));
    if (IzdCardExists(product)) {
        GenPartClick();
        if (!core::Trim(NRecE.Text()).empty())
            SetActiveControl(&KolE);
    }
    return true;
}

bool TOPLIzdKForm::ScanCourseCode(const std::string& code) {
    const CourseScan scan = ParseCourseCode(code, DocumentProducts);
    if (!scan.Code && scan.Message.empty())
        return true;
    const auto refuse = [this](const char* message) {
        ui::ShowPlainMessage(message);
        SetActiveControl(&NMatE);
        return false;
    };
    if (!scan.Code)
        return refuse(scan.Message.c_str());
    const std::optional<CourseLine> line = FindCourseLine(*scan.Code);
    if (!line)
        return refuse(kNotInCourse);
    if (!(line->Ordered > line->Produced))
        return refuse(kAlreadyProduced);
    NMatE.SetText(scan.Code->Product);
    NRecE.SetText(scan.Code->Recipe);
    IntOrderNum = scan.Code->Order;
    ZapovedNom = scan.Code->Course;
    KolE.SetText("1");
    ControlFields(30);
    SetActiveControl(&OKBitBtn);
    return false;
}

bool TOPLIzdKForm::NMatEExit() {
    if (NMatE.Enabled()) {
        std::string typed = core::Trim(NMatE.Text());
        if (typed.empty()) {
            ui::ShowPlainMessage(kEmptyProductField);
            SetActiveControl(&NMatE);
            return false;
        }
        const unsigned char first = static_cast<unsigned char>(typed.front());
        if (common::ReadBoolSetting(1, 380, 3712, 30) &&
            (first == '^' || (first >= 'a' && first <= 'z'))) {
            typed = core::UpperCase(typed);
            NMatE.SetText(typed);
        }
        if (core::Length(typed) > kMostScanChars) {
            ui::ShowPlainMessage(kScanTooLong);
            SetActiveControl(&NMatE);
            return false;
        }
        if (common::ReadBoolSetting(1, 390, 3912, 122) && !ScanCourseCode(typed))
            return false;
    }
    const int operation = WorkstationOperation();
    if ((operation == 1 || operation == 2) && NMatE.Enabled() &&
        !core::Trim(NMatE.Text()).empty() && !ScanAgainstOrder())
        return false;
    const std::string code = core::Trim(NMatE.Text());
    if (!Batches() || code.empty() || !NMatE.Enabled())
        return true;
    if (code.find(BatchSeparator()) != std::string::npos)
        return true;
    if (!BatchBarcodes() || code.front() < 'A' || code.front() > 'Z') {
        ui::ShowPlainMessage("Генерирайте или посочете партидата на изделието!");
        SetActiveControl(&NMatE);
        return false;
    }
    const auto f = core::Split(code, '@');
    std::string product = code, recipe;
    if (f.size() >= 3) {
        ProdOpr = core::Trim(f[0]);
        if (f.size() >= 4) {
            const std::string order = core::Trim(f[3]);
            std::string owner;
            common::ServerSqlFields("SELECT IzdelieID FROM DBProd.Prod_Plan WHERE NDoc = :n",
                                    {{"n", data::Value(order)}}, "IzdelieID", owner);
            if (IzdFirstField(owner) != core::Trim(f[1])) {
                ui::ShowPlainMessage(
                    "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nНе е "
                    "намерена \"Заповед за производство\" №:" +
                    order + "\r\n(или заповедта не е за този продукт)");
                SetActiveControl(&NMatE);
                return false;
            }
        }
        recipe = core::Trim(f[2]);
        product = core::Trim(f[1]);
    }
    NMatE.SetText(product);
    if (!IzdCardExists(common::StripAfterLastDot(product)))
        return true;
    GenPartClick();
    if (!recipe.empty()) {
        NRecE.SetText(recipe);
        SetActiveControl(&KolE);
    }
    return true;
}

std::string TOPLIzdKForm::NewBatchSize() const {
    if (!GenPartFl)
        return "0";
    for (const auto& m : PVloMat) {
        if (IzdValue(m, 23) == "True")
            continue;
        std::string size;
        if (!common::ServerSqlFields(
                "SELECT COALESCE(\"Size\", '') AS Size, 1 AS Found FROM DBKart.Mat WHERE Id = :id",
                {{"id", data::Value(core::Trim(IzdValue(m, 3)))}}, "Size,Found", size) ||
            size.empty())
            return "1";
        return core::FloatToStr(core::ParseAmountDef(IzdFirstField(size), 0) / 1000);
    }
    return "0";
}

void TOPLIzdKForm::PrintBarCodeClick() {
    // Labels beyond this are a typing error, not a print run.
    constexpr long long kMostLabels = 10000;
    const std::string code = core::Trim(NMatE.Text());
    std::string card;
    // A batch made by this line has no card yet: its base article's is read.
    common::ServerSqlFields(
        "SELECT M.Text_Text, COALESCE(S.Text_Text, '') AS SizeName, M.Koef FROM DBKart.Mat M "
        "LEFT JOIN DBKart.Size S ON S.Id = M.\"Size\" WHERE M.Id = :id OR M.Id = :b "
        "ORDER BY M.Id = :id DESC LIMIT 1",
        {{"id", data::Value(code)}, {"b", data::Value(common::StripAfterLastDot(code))}},
        "Text_Text,SizeName,Koef", card);
    if (card.empty())
        return;
    auto f = core::Split(card, '\0');
    f.resize(3);
    const auto& s = common::CurrentSession();
    const ProductLabels labels = BuildProductLabels(
        code, BatchSeparator(), core::Trim(f[0]), core::Trim(f[1]),
        core::ParseAmountDef(core::Trim(f[2]), 1), IzdNumber(KolE.Text()), s.QuantityMask);
    if (labels.Count > kMostLabels) {
        ui::ShowPlainMessage("Броят на етикетите (" + std::to_string(labels.Count) +
                             ") е твърде голям!");
        return;
    }
    std::string zpl;
    for (long long i = 0; i < labels.Count; ++i)
        zpl += printing::MaterialLabelZpl(labels.Row);
    try {
        // Only on the line's own label printer: never on another one.
        printing::LabelOutput output;
        output.Queue = printing::LabelPrinterQueue(printing::kProductionLineLabels);
        if (output.Queue.empty()) {
            ui::ShowPlainMessage(printing::LabelPrinterMissing(printing::kProductionLineLabels));
            return;
        }
        printing::SendLabels(zpl, output, printing::kProductionLineLabels);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

void TOPLIzdKForm::ShowSalePrice(const std::string& product) {
    ProdCena.SetCaption("");
    if (PriceList.empty())
        return;
    bool promo = false;
    double ots = 0;
    double price = -1;
    try {
        price = common::ConnectedServer().GetPrice_Stoka(core::Trim(Report.Data), product,
                                                         PriceList, promo, ots, "", "", "", "");
    } catch (const std::exception&) {
        price = -1;
    }
    if (price >= 0)
        ProdCena.SetCaption(core::FormatFloat(common::CurrentSession().PriceMask, price));
}

void TOPLIzdKForm::Multiply(int step) {
    if (!KolE.Enabled())
        return;
    Mnojitel = std::max(0, Mnojitel + step);
    UMN.SetCaption(Mnojitel > 0 ? "x " + std::to_string(Mnojitel) : std::string());
    KolE.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, Mnojitel * RECKOL));
}

bool TOPLIzdKForm::CheckRecipe() {
    const auto& s = common::CurrentSession();
    const std::string product = core::Trim(NMatE.Text());
    const std::string plain = common::StripAfterLastDot(product);
    const std::string recipe = core::Trim(NRecE.Text());
    std::string card;
    common::ServerSqlFields(
        "SELECT FirstMr, SecondMr, KolMr2, Koef, CASE WHEN Id = :p THEN 0 ELSE 1 END AS Pick "
        "FROM DBKart.Mat WHERE Id = :p OR Id = :b ORDER BY Pick",
        {{"p", data::Value(product)}, {"b", data::Value(plain)}}, "FirstMr,SecondMr,KolMr2,Koef",
        card);
    auto c = core::Split(card, '\0');
    c.resize(4);
    IzdFirstMr = core::Trim(c[0]);
    IzdSecondMr = core::Trim(c[1]);
    const std::string kept = core::UpperCase(core::Trim(c[2]));
    const bool secondKept = kept == "1" || kept == "TRUE";
    IzdMrKoef = core::Trim(c[3]);
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", IzdFirstMr, unit, true);
    MqrkaL.SetCaption(Packaging() && WorkstationOperation() < 3 ? std::string("м.")
                                                                : core::Trim(unit));
    SecMRFlag = false;
    Saotn = 1;
    if (recipe == "0")
        return true;
    std::string head;
    common::ServerSqlFields(
        "SELECT Rec_text, Rec_MqrkaID, Rec_Kol, CASE WHEN IzdelieID = :p THEN 0 ELSE 1 END AS "
        "Pick FROM DBProd.Recepti WHERE (IzdelieID = :p OR IzdelieID = :b) AND ReceptaID = :r "
        "ORDER BY Pick",
        {{"p", data::Value(product)}, {"b", data::Value(plain)}, {"r", data::Value(recipe)}},
        "Rec_text,Rec_MqrkaID,Rec_Kol", head);
    if (head.empty()) {
        NRecL.SetCaption("");
        ui::ShowPlainMessage("Не съществува рецепта N " + recipe + " за N материал " + product +
                             ". ");
        SetActiveControl(&NRecE);
        return false;
    }
    auto h = core::Split(head, '\0');
    h.resize(3);
    NRecL.SetCaption(core::Trim(h[0]));
    RecMrID = core::Trim(h[1]);
    RECKOL = common::RoundUpByMask(s.QuantityMask, core::ParseAmountDef(core::Trim(h[2]), 0));
    const bool announce = checkedRecipe_ != product + "\n" + recipe;
    checkedRecipe_ = product + "\n" + recipe;
    if (common::ReadBoolSetting(1, 380, 3712, 15) && KolE.Enabled() &&
        common::FloatEquals(core::ParseAmountDef(core::Trim(KolE.Text()), 0), 0))
        KolE.SetText(core::FormatFloat(s.QuantityMask, RECKOL));
    // A recipe without a unit of its own is in the product's first unit.
    const bool inFirst = RecMrID.empty() || RecMrID == IzdFirstMr;
    if (inFirst) {
        if (common::ReadBoolSetting(1, 380, 3712, 10)) {
            if (secondKept) {
                SecMRFlag = true;
                std::string second;
                common::KartNoToName("FBDATA", "Mrka", "TextS_text", IzdSecondMr, second, true);
                SecMrLb.SetCaption(core::Trim(second));
                for (ui::Control* c :
                     std::initializer_list<ui::Control*>{&SecMrCap, &SecMr, &SecMrLb})
                    c->SetVisible(true);
            } else if (announce) {
                ui::ShowPlainMessage("Активирана е настойка \"Втора мярка в ОП\",\r\nно в "
                                     "картотеката не е разрешено следене по 2-ра мярка за "
                                     "изделието!!!");
            }
        }
        return true;
    }
    if (!secondKept) {
        ui::ShowPlainMessage("Не е зададено следене по втора мярка за количество, а рецептата не "
                             "е по първа мярка!");
        SetModalResult(ui::mrCancel);
        return false;
    }
    if (RecMrID != IzdSecondMr) {
        ui::ShowPlainMessage(
            "Рецептата е по мярка, която не е нито първа, нито втора за изделието?!?");
        SetActiveControl(&NRecE);
        return false;
    }
    const double ratio = core::ParseAmountDef(IzdMrKoef, 0);
    if (common::FloatEquals(ratio, 0)) {
        ui::ShowPlainMessage("Некоректно зададено съотношение между двете мярки!");
        SetModalResult(ui::mrCancel);
        return false;
    }
    Saotn = ratio;
    return true;
}

bool TOPLIzdKForm::LoadRecInfo() {
    common::ResetSessionClock();
    const double kol = IzdNumber(KolE.Text());
    if (std::isnan(kol))
        return false;
    if (core::Trim(NRecE.Text()) != "0") {
        if (!InsertRecRedove(kol))
            return false;
        PrintBarCode.SetVisible(core::Trim(common::GetNastr(4, 702, 755, 99)) == "1");
    }
    for (ui::Edit* e : {&NMatE, &NRecE, &KolE, &SecMr})
        e->SetEnabled(false);
    const bool manual = common::ReadBoolSetting(6, 30, 311, 25) || !AutoKol;
    for (ui::Button* b : {&NewBtn, &KorMatBtn, &EraseMatBtn})
        b->SetEnabled(manual);
    return true;
}

void TOPLIzdKForm::ControlFields(int tag) {
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return;
    CanZapis = false;
    if (tag >= 1000)
        return;
    NRL.SetCaption(LineNo);
    const std::string product = core::Trim(NMatE.Text());
    if (tag > 10) {
        std::string name;
        const bool known =
            !product.empty() &&
            (common::KartNoToName("FBDATA", "Mat", "Text_Text", product, name, true) ||
             common::KartNoToName("FBDATA", "Mat", "Text_Text", common::StripAfterLastDot(product),
                                  name, true));
        if (!known) {
            NMatL.SetCaption("");
            ui::ShowPlainMessage("N изделие " + product + " не фигурира в картотеката.");
            SetActiveControl(&NMatE);
            return;
        }
        NMatL.SetCaption(core::Trim(name));
        ShowSalePrice(product);
    }
    if (tag > 20) {
        if (core::Trim(NRecE.Text()).empty()) {
            SetActiveControl(&NRecE);
            return;
        }
        if (!CheckRecipe())
            return;
    }
    const auto& s = common::CurrentSession();
    if (tag > 30) {
        const double kol = IzdNumber(KolE.Text());
        if (std::isnan(kol)) {
            SetActiveControl(&KolE);
            return;
        }
        if (PVloMat.empty() && KolE.Enabled()) {
            KolE.SetText(core::FormatFloat(s.QuantityMask, kol));
            if (!SecMRFlag && !LoadRecInfo()) {
                SetActiveControl(&KolE);
                return;
            }
            if (SecMRFlag && SecMr.Enabled() && core::Trim(SecMr.Text()).empty()) {
                SetActiveControl(&SecMr);
                return;
            }
        }
    }
    if (tag > 35 && SecMr.Visible() && !core::Trim(SecMr.Text()).empty()) {
        const double second = IzdNumber(SecMr.Text());
        if (std::isnan(second)) {
            ui::ShowPlainMessage("Некоректо въведени числови стойности");
            SetActiveControl(&SecMr);
            return;
        }
        SecMr.SetText(core::FormatFloat(s.QuantityMask, second));
        if (SecMr.Enabled() && !LoadRecInfo()) {
            SetActiveControl(&KolE);
            return;
        }
    }
    CanZapis = true;
}

bool TOPLIzdKForm::InsertRecRedove(double quantity) {
    for (const auto& m : PVloMat)
        Untake(m);
    PVloMat.clear();
    if (common::FloatEquals(quantity, 0)) {
        ui::ShowPlainMessage("Въведете количество различно от нула!");
        return false;
    }
    const std::string product = core::Trim(NMatE.Text());
    const auto needs = ExplodeRecipe(product, core::Trim(NRecE.Text()), quantity);
    if (!needs)
        return false;
    const auto& s = common::CurrentSession();
    const int operation = WorkstationOperation();
    if (common::ReadBoolSetting(1, 390, 3912, 124) && (operation == 0 || operation == 2))
        while (NewMat(true)) {
        }
    bool stop = false;
    for (const RecipeNeed& n : *needs) {
        if (stop)
            break;
        std::string card;
        common::ServerSqlFields("SELECT Id, Gr, FLMat, FLGp FROM DBKart.Mat WHERE Id = :id",
                                {{"id", data::Value(n.NeedID)}}, "Id,Gr,FLMat,FLGp", card);
        auto f = core::Split(card, '\0');
        f.resize(4);
        if (core::Trim(f[0]) != n.NeedID) {
            ui::ShowPlainMessage("Материал: '" + n.NeedID + "' (" +
                                 std::to_string(core::Length(n.NeedID)) + " символа)\r\n" +
                                 " Не е намерен в картотеката!");
            continue;
        }
        const int vidMat = core::Trim(f[2]) == "1"   ? 2
                           : core::Trim(f[3]) == "1" ? 1
                                                     : WorkstationOperation();
        const double kol = common::RoundUpByMask(s.QuantityMask, n.Kol);
        double remainder = n.PartFl ? kol : 0;
        for (;;) {
            MaterialLine m(25);
            m[0] = product;
            m[1] = LineNo;
            m[2] = "*";
            m[3] = n.NeedID;
            m[4] = core::Trim(f[1]);
            m[8] = n.Name;
            m[9] = n.MrId;
            m[10] = n.MrName;
            m[11] = core::FormatFloat(s.QuantityMask, kol);
            m[12] =
                core::FormatFloat(s.QuantityMask, n.PartFl && remainder < kol ? remainder : kol);
            m[13] = m[14] = m[15] = m[16] = "0";
            m[17] = core::Trim(Report.Sklad);
            m[18] = n.Kind == "1" ? "1" : "0";
            const int r = OPMaterial("*", m, AutoKol && !n.PartFl, remainder, vidMat, false,
                                     n.PartFl, n.Tochki);
            if (r == ui::mrOk) {
                if (MatExist(m)) {
                    Untake(m);
                    ui::ShowPlainMessage(
                        "Такъв материал съществува. Корeгирайте количеството!\r\nРед №: " + m[2] +
                        "\r\nМатериал: " + m[3] + " - " + m[8] + "\r\n\r\n" +
                        "Дублираният ред няма да бъде обработен!");
                    break;
                }
                m[2] = std::to_string(PVloMat.size() + 1);
                const double used = core::ParseAmountDef(core::Trim(m[12]), 0);
                PVloMat.push_back(std::move(m));
                ShowMaterials();
                if (!n.PartFl || used <= 0)
                    break;
                remainder = common::RoundUpByMask(s.QuantityMask, remainder - used);
                if (remainder <= 0 || common::FloatEquals(remainder, 0))
                    break;
                continue;
            }
            // A refused line under scan-only keeps the product line from being taken.
            CanZapis = !TOVloMLForm::ScanOnly;
            stop = r == TOVloMLForm::kStopRecipe;
            break;
        }
    }
    ShowMaterials();
    return true;
}

int TOPLIzdKForm::OPMaterial(const std::string& nr, MaterialLine& Sud, bool AutoFL, double OstKol,
                             int VidMat, bool Waste, bool PartidnoVlagane, double MaxDif) {
    auto d = ui::MakeForm<TOVloMLForm>();
    d->Report = Report;
    d->TronvelaLock = LockMats;
    d->TronvelaMaxDif = MaxDif;
    d->PartFL = PartidnoVlagane;
    d->MMKols = &MMTbKols;
    d->NIzdelieID = core::Trim(NMatE.Text());
    // Packaging takes only the recipe's materials; the lock decides by the material's group.
    bool filter = Packaging();
    d->InternalZNum = ContractMode() ? IntOrderNum : std::string();
    if (LockMats) {
        filter = core::Trim(Sud.size() > 4 ? Sud[4] : std::string()) == "1";
        TOVloMLForm::ScanOnly = filter;
    }
    d->WasteFL = Waste;
    if (!LastSklad.empty())
        d->NSkladE.SetText(LastSklad);
    d->SilentFL = true;
    d->MatFilterFL = filter;
    d->OstatukKol = OstKol;
    d->FormInit(VidMat, core::Trim(common::GetNastr(1, 380, 3712, 34)));
    d->AFL = AutoFL;
    d->KolOnly = common::ReadBoolSetting(1, 390, 3912, 105);
    d->NRL.SetCaption(nr);
    d->NRedIzd = LineNo;
    d->RetSud = Sud;
    if (Sud.size() > 3 && !core::Trim(Sud[3]).empty())
        d->FillFields(VidMat, core::Trim(common::GetNastr(1, 380, 3712, 34)));
    else
        d->KolE.SetText("0");
    d->SilentFL = false;
    int result = 0;
    if (!AutoFL) {
        result = d->ShowModal();
    } else {
        d->OKBitBtnClick();
        result = d->ModalResult();
    }
    if (result == ui::mrOk)
        Sud = d->RetSud;
    return result;
}

bool TOPLIzdKForm::MatExist(const MaterialLine& line) const {
    for (const auto& m : PVloMat)
        if (IzdValue(m, 23) != "True" && IzdValue(m, 3) == IzdValue(line, 3) &&
            IzdValue(m, 17) == IzdValue(line, 17))
            return true;
    return false;
}

void TOPLIzdKForm::ShowMaterials() {
    RedSG.SetRowCount(PVloMat.empty() ? 2 : static_cast<int>(PVloMat.size()) + 1);
    for (int c = 0; c < kIzdColumns; ++c)
        RedSG.SetCells(c, 1, "");
    const auto& s = common::CurrentSession();
    for (std::size_t i = 0; i < PVloMat.size(); ++i) {
        const MaterialLine& m = PVloMat[i];
        const int row = static_cast<int>(i) + 1;
        const auto qty = [&s, &m](std::size_t k) {
            return core::FormatFloat(s.QuantityMask,
                                     core::ParseAmountDef(core::Trim(IzdValue(m, k)), 0));
        };
        const std::string kind = IzdValue(m, 23) == "True"            ? "W"
                                 : core::Trim(IzdValue(m, 18)) != "0" ? "M"
                                                                      : "ПФ";
        const std::string cells[kIzdColumns] = {
            IzdValue(m, 2), IzdValue(m, 17), IzdValue(m, 3), IzdValue(m, 8), IzdValue(m, 10),
            qty(11),        qty(12),         kind,           qty(13)};
        for (int c = 0; c < kIzdColumns; ++c)
            RedSG.SetCells(c, row, cells[c]);
    }
}

void TOPLIzdKForm::FillFields() {
    const auto& s = common::CurrentSession();
    LineNo = core::Trim(IzdValue(RetSud, 0));
    NRL.SetCaption(LineNo);
    NMatE.SetText(core::Trim(IzdValue(RetSud, 1)));
    NMatL.SetCaption(IzdValue(RetSud, 2));
    NRecE.SetText(core::Trim(IzdValue(RetSud, 3)));
    IzdFirstMr = core::Trim(IzdValue(RetSud, 4));
    MqrkaL.SetCaption(IzdValue(RetSud, 5));
    ZapovedNom = core::Trim(IzdValue(RetSud, 16));
    BBinSet = core::Trim(IzdValue(RetSud, 17));
    Perfo = core::Trim(IzdValue(RetSud, 18));
    IntOrderNum = core::Trim(IzdValue(RetSud, 19));
    double kol = core::ParseAmountDef(core::Trim(IzdValue(RetSud, 6)), 0);
    const double ratio = core::ParseAmountDef(core::Trim(IzdValue(RetSud, 20)), 1);
    if (RetSud.size() > 20 && !common::FloatEquals(ratio, 1) && !common::FloatEquals(ratio, 0))
        kol *= ratio;
    KolE.SetText(core::FormatFloat(s.QuantityMask, kol));
    if (!PVloMat.empty()) {
        for (ui::Edit* e : {&NMatE, &NRecE, &KolE, &SecMr})
            e->SetEnabled(false);
        for (ui::Button* b : {&NewBtn, &KorMatBtn, &EraseMatBtn})
            b->SetEnabled(!AutoKol);
    }
    ControlFields(kIzdOkTag);
    ShowMaterials();
}

bool TOPLIzdKForm::FillAutomatically(const std::string& product, const std::string& recipe,
                                     double qty) {
    NRL.SetCaption(LineNo);
    NMatE.SetText(product);
    NRecE.SetText(recipe);
    KolE.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, qty));
    ControlFields(KolE.Tag());
    ControlFields(NewBtn.Tag());
    if (!CanZapis)
        return false;
    OKBitBtnClick();
    return ModalResult() == ui::mrOk;
}

void TOPLIzdKForm::Untake(const MaterialLine& line) {
    const TakenKey key{core::Trim(IzdValue(line, 15)), core::Trim(IzdValue(line, 17)),
                       core::Trim(IzdValue(line, 3))};
    const auto it = MMTbKols.find(key);
    if (it == MMTbKols.end())
        return;
    it->second -= core::ParseAmountDef(core::Trim(IzdValue(line, 12)), 0);
    if (common::FloatEquals(it->second, 0))
        MMTbKols.erase(it);
}

void TOPLIzdKForm::Retake(const MaterialLine& line) {
    MMTbKols[{core::Trim(IzdValue(line, 15)), core::Trim(IzdValue(line, 17)),
              core::Trim(IzdValue(line, 3))}] +=
        core::ParseAmountDef(core::Trim(IzdValue(line, 12)), 0);
}

bool TOPLIzdKForm::NewMat(bool Waste) {
    if (common::ReadBoolSetting(1, 390, 3912, 120) && !PVloMat.empty())
        LastSklad = core::Trim(IzdValue(PVloMat.back(), 17));
    MaterialLine line;
    const std::string nr = std::to_string(PVloMat.size() + 1);
    if (OPMaterial(nr, line, false, 0, 0, Waste, false, 0) != ui::mrOk)
        return false;
    if (!Waste && MatExist(line)) {
        Untake(line);
        ui::ShowPlainMessage("Такъв материал съществува. Корeгирайте количеството!");
        return false;
    }
    if (line.size() < 25)
        line.resize(25);
    line[2] = nr;
    LastSklad = core::Trim(line[17]);
    PVloMat.push_back(std::move(line));
    ShowMaterials();
    return true;
}

void TOPLIzdKForm::KorMat() {
    const int index = RedSG.Row() - 1;
    if (index < 0 || index >= static_cast<int>(PVloMat.size()))
        return;
    MaterialLine& line = PVloMat[static_cast<std::size_t>(index)];
    Untake(line);
    MaterialLine sud = line;
    if (OPMaterial(line[2], sud, false, 0, 0, IzdValue(line, 23) == "True", false, 0) != ui::mrOk) {
        Retake(line);
        return;
    }
    const auto& s = common::CurrentSession();
    const std::string no = line[2];
    line = std::move(sud);
    line.resize(25);
    line[2] = no;
    const double kol = core::ParseAmountDef(core::Trim(line[12]), 0);
    const double price = core::ParseAmountDef(core::Trim(line[14]), 0);
    line[12] = core::FormatFloat(s.QuantityMask, kol);
    line[13] = core::FormatFloat(s.AmountMask, common::RoundUpByMask(s.AmountMask, kol * price));
    ShowMaterials();
}

void TOPLIzdKForm::EraseMat() {
    if (PVloMat.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const int index = RedSG.Row() - 1;
    if (index < 0 || index >= static_cast<int>(PVloMat.size()))
        return;
    Untake(PVloMat[static_cast<std::size_t>(index)]);
    PVloMat.erase(PVloMat.begin() + index);
    for (std::size_t i = 0; i < PVloMat.size(); ++i)
        PVloMat[i][2] = std::to_string(i + 1);
    ShowMaterials();
    if (PVloMat.empty())
        for (ui::Edit* e : {&NMatE, &NRecE, &KolE, &SecMr})
            e->SetEnabled(true);
}

void TOPLIzdKForm::OKBitBtnClick() {
    ControlFields(kIzdOkTag);
    if (!CanZapis)
        return;
    const auto& s = common::CurrentSession();
    double sum = 0;
    for (const auto& m : PVloMat)
        sum += core::ParseAmountDef(core::Trim(IzdValue(m, 13)), 0);
    sum = common::RoundUpByMask(s.AmountMask, sum);
    const double kol = IzdNumber(KolE.Text());
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", IzdFirstMr, unit, true);
    RetSud.assign(22, "");
    RetSud[0] = LineNo;
    RetSud[1] = core::Trim(NMatE.Text());
    RetSud[2] = NMatL.Caption();
    RetSud[3] = core::Trim(NRecE.Text());
    RetSud[4] = IzdFirstMr;
    RetSud[5] = core::Trim(unit);
    RetSud[6] = core::FormatFloat(s.QuantityMask, kol / Saotn);
    // The products are received at the value of the materials put into them.
    RetSud[7] = core::FormatFloat(s.AmountMask, sum);
    RetSud[8] = "0";
    RetSud[9] = SmZapr;
    RetSud[10] = SecMRFlag ? core::Trim(SecMr.Text()) : "0";
    RetSud[11] = core::Trim(KolE.Text());
    RetSud[12] = core::FormatFloat(s.AmountMask, sum);
    RetSud[13] = GenPartFl ? "True" : "False";
    RetSud[14] = "0";
    const bool packaging = Packaging();
    const int operation = WorkstationOperation();
    RetSud[15] = ProductLineMark(packaging, common::ReadBoolSetting(1, 390, 3912, 122), operation);
    if (packaging && operation == 0) {
        RetSud[4] = "1";
        RetSud[5] = "м.";
    }
    RetSud[16] = ZapovedNom;
    RetSud[17] = BBinSet;
    RetSud[18] = Perfo;
    RetSud[19] = IntOrderNum;
    RetSud[20] = core::FloatToStr(Saotn);
    RetSud[21] = NewBatchSize();
    SetModalResult(ui::mrOk);
}

} // namespace production
