// The production contracts window: its controls by rows, the checks by tag, the stored line and
// contract read by bound values, the months through the month dialog, the save through the
// server and the erasure of the stored line.
#include "production/contracts/TDogovorForm.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ListHelpers.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "production/ShownDates.h"
#include "production/posting/ProductionContractPosting.h"
#include "production/posting/ProductionContractRowViews.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

namespace pcr = contract_rows;

// Lets the user enter one contract line (customer, contract, date, product, quantity) together
// with its split into months, then saves or erases it through the server. Entering a control runs
// ControlFields with the tag of that control, which checks the fields that come before it. Leaving
// the contract or the product field loads what is already stored for those codes. The month lines
// live in Redove, and the RedSG grid is a picture of them, one row lower because of its headings.
// Saving writes the contract line and then the month lines into one record set; after an erasure
// the window is closed and a new one is opened.
constexpr int kContractsMenuGroup = 300;
constexpr int kContractsReopen = 2015;
// A month line holds, in this order, its number, year, month and quantity; the grid columns use
// the same positions.
constexpr int kMonthColumns = 4;
// The order of the tags matters, not just their difference: ControlFields compares them with >=,
// so a control with a larger tag has more fields checked. A new control needs a tag that lies
// after the fields it depends on. Tags from 1000 up skip the checks.
constexpr int kCustomerTag = 10, kContractTag = 20, kTextTag = 30, kDateTag = 40, kProductTag = 50,
              kQtyTag = 60, kRazbTag = 220, kKorTag = 250, kEraseTag = 260, kOkTag = 330,
              kQuitTag = 1020;

// Splits a server answer at its zero characters and brings it to exactly count parts, padding with
// empty ones, so that callers can index the parts without checking how many came back.
std::vector<std::string> Fields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    return out;
}

std::string Masked(double qty) {
    return core::FormatFloat(common::CurrentSession().QuantityMask, qty);
}

// A line shorter than expected reads as empty text instead of running past its end. The empty text
// is static because a reference to it is returned.
const std::string& LineOf(const ContractMonth& row, std::size_t k) {
    static const std::string empty;
    return k < row.size() ? row[k] : empty;
}

} // namespace

TDogovorForm::TDogovorForm(ui::Component* owner) : ui::Form(owner, "DogovorForm") {
    SetTag(kProductionContractNed);
    SetCaption("Договори (поръчки) за производство");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    NDogovorE.SetMaxLength(20);
    DogovorTextE.SetMaxLength(50);
    DataE.SetEditMask("!99/99/9999;1;_");
    KolE.SetMaxLength(20);
    // The grid and both final buttons share one tag, as they need the same checks. The grid and
    // the exit button have tags but are not among the controls given an OnEnter below.
    const std::pair<ui::Control*, int> tags[] = {
        {&NKlientE, kCustomerTag}, {&NDogovorE, kContractTag}, {&DogovorTextE, kTextTag},
        {&DataE, kDateTag},        {&IzdelieIDE, kProductTag}, {&KolE, kQtyTag},
        {&RazbBtn, kRazbTag},      {&KorBtn, kKorTag},         {&EraseBtn, kEraseTag},
        {&RedSG, kOkTag},          {&OkBtn, kOkTag},           {&ZalBtn, kOkTag},
        {&QuitBtn, kQuitTag}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    DataSB.SetCaption("...");
    DataSB.SetTabStop(false);
    RazbBtn.SetCaption("&Разбивка по месеци");
    KorBtn.SetCaption("&КОРЕКЦИЯ");
    EraseBtn.SetCaption("&ИЗТРИВАНЕ");
    OkBtn.SetCaption("ЗАПИС");
    ZalBtn.SetCaption("Заличаване");
    QuitBtn.SetCaption("ИЗХОД");
    QuitBtn.SetCancel(true);
    RedSG.SetColCount(kMonthColumns);
    // One row for the headings and one blank row; ShowRows keeps these two even when there are no
    // month lines.
    RedSG.SetRowCount(2);
    RedSG.SetFixedCols(0);
    const char* headings[kMonthColumns] = {"No", "Година", "Месец", "Догов. Кол."};
    for (int c = 0; c < kMonthColumns; ++c)
        RedSG.SetCells(c, 0, headings[c]);

    ui::RowLayout rows(*this);
    rows.Place(NKlientC, "N клиент:", {{&NKlientE, 10}, {&NKlientL, 40}}, 0);
    rows.Place(NDogovorC, "№ договор:", {{&NDogovorE, 14}, {&DogovorTextE, 36}}, 1);
    rows.Place(DataC, "Дата:", {{&DataE, 11}, {&DataSB, 3}}, 2);
    rows.Place(IzdelieC, "N изделие:", {{&IzdelieIDE, 14}, {&IzdelieL, 36}}, 3);
    rows.Place(MqrkaC, "Мярка:", MqrkaL, 12, 4);
    rows.Place(KolC, "Договорено количество:", KolE, 14, 5);
    rows.PlaceFree({{&RazbBtn}, {&KorBtn}, {&EraseBtn}}, 6);
    rows.PlaceFree({{&RedSG, 60}}, 7, 0, 7);
    Label8.SetCaption("Забележка: Месец = 0 - за въвеждане на договорено количество за цялата "
                      "година.");
    rows.PlaceFree({{&Label8}}, 14);
    rows.PlaceButtons({&OkBtn, &ZalBtn, &QuitBtn}, 15);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { SetActiveControl(&NKlientE); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // NKlientE is left out because no field comes before it. The tag is read when the control is
    // entered, not when the handler is set.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&NDogovorE, &DogovorTextE, &DataE, &IzdelieIDE, &KolE,
                                             &RazbBtn, &KorBtn, &EraseBtn, &OkBtn, &ZalBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    // Makes a key handler that runs pick on F10. The handler keeps its own copy of pick, since
    // this local function is gone once the constructor ends. Setting key to 0 marks the key as
    // used.
    const auto f10 = [](std::function<void()> pick) {
        return [pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                pick();
            }
        };
    };
    NKlientE.OnDblClick = [this](ui::Component&) { NKlientEDblClick(); };
    NKlientE.OnKeyDown = f10([this] { NKlientEDblClick(); });
    NDogovorE.OnDblClick = [this](ui::Component&) { NDogovorEDblClick(); };
    NDogovorE.OnKeyDown = f10([this] { NDogovorEDblClick(); });
    NDogovorE.OnExit = [this](ui::Component&) { NDogovorEExit(); };
    IzdelieIDE.OnDblClick = [this](ui::Component&) { IzdelieIDEDblClick(); };
    IzdelieIDE.OnKeyDown = f10([this] { IzdelieIDEDblClick(); });
    IzdelieIDE.OnExit = [this](ui::Component&) { IzdelieIDEExit(); };
    // Moving on to the product field runs its entry checks, so the picked date is validated at
    // once.
    DataSB.OnClick = [this](ui::Component&) {
        common::PickDate(DataE);
        SetActiveControl(&IzdelieIDE);
    };
    RazbBtn.OnClick = [this](ui::Component&) { RazbBtnClick(); };
    KorBtn.OnClick = [this](ui::Component&) { KorBtnClick(); };
    EraseBtn.OnClick = [this](ui::Component&) { EraseBtnClick(); };
    ZalBtn.OnClick = [this](ui::Component&) { ZalBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { Close(); };
    // Closing frees the window, so code that calls Close must not count on the object afterwards.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Only month lines count as work that could be lost; text typed in the fields alone does not.
    documents::AskBeforeDroppingWork(*this, [this] { return !Redove.empty(); });
}

// Checks the fields in entry order, as far as the tag reaches: from 20 the customer, from 50 also
// the date, from 60 also the product, from 70 also the quantity. The first field that fails gets a
// message and the focus, and the later ones are not looked at. On the way the captions for
// customer, product and unit are filled from the catalogues.
void TDogovorForm::ControlFields(int tag) {
    CanZapis = false;
    if (tag >= 1000) {
        CanZapis = true;
        return;
    }
    if (tag >= kContractTag) {
        const std::string code = core::Trim(NKlientE.Text());
        std::string res;
        if (code.empty() ||
            !common::ServerSqlFields("SELECT Text_Text FROM DBKart.Klienty WHERE Id = :c",
                                     {{"c", data::Value(code)}}, "Text_Text", res) ||
            res.empty()) {
            ui::ShowPlainMessage("N клиент " + code + " не фигурира в картотеката.");
            SetActiveControl(&NKlientE);
            return;
        }
        NKlientL.SetCaption(core::Trim(Fields(res, 1)[0]));
    }
    if (tag >= kProductTag && !core::TryStrToDate(core::Trim(DataE.Text()))) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&DataE);
        return;
    }
    if (tag >= kQtyTag) {
        const std::string code = core::Trim(IzdelieIDE.Text());
        std::string res;
        // An empty code is refused without asking the server. The LEFT JOIN still finds a product
        // that has no unit, whose unit caption is then empty.
        if (code.empty() ||
            !common::ServerSqlFields(
                "SELECT m.Text_Text AS MatName, m.FirstMr AS FirstMr, u.Text_Text AS MrName FROM "
                "DBKart.Mat m LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr WHERE m.Id = :c",
                {{"c", data::Value(code)}}, "MatName,FirstMr,MrName", res) ||
            res.empty()) {
            ui::ShowPlainMessage("N материал " + code + " не фигурира в картотеката.");
            SetActiveControl(&IzdelieIDE);
            return;
        }
        const auto f = Fields(res, 3);
        IzdelieL.SetCaption(core::Trim(f[0]));
        KodMqrka = core::Trim(f[1]);
        MqrkaL.SetCaption(core::Trim(f[2]));
    }
    // Up to and including the quantity field itself, the quantity is not yet due. KolE has tag 60
    // and stops here; RazbBtn with 220 goes on.
    if (tag < kQtyTag + 10) {
        CanZapis = true;
        return;
    }
    const auto qty = ContractQuantity(KolE.Text());
    if (!qty) {
        ui::ShowPlainMessage("Невалидно количество!");
        SetActiveControl(&KolE);
        return;
    }
    // The quantity is written back through the session's mask. OkBtnClick later parses this text
    // again, so the digits kept by the mask decide what is saved.
    KolE.SetText(Masked(*qty));
    CanZapis = true;
}

void TDogovorForm::NKlientEDblClick() {
    std::string chosen;
    common::ShowHelpList(NKlientE.Text(), "DBKart", "Klienty", "Id", "Text_Text", "", "", "", 4,
                         702, 777, "777. Картотека - контрагенти", "", 0, chosen);
    // Nothing chosen leaves the typed customer as it was.
    if (core::Trim(chosen).empty())
        return;
    NKlientE.SetText(core::Trim(chosen));
    std::string res;
    if (common::ServerSqlFields("SELECT Text_Text FROM DBKart.Klienty WHERE Id = :c",
                                {{"c", data::Value(core::Trim(chosen))}}, "Text_Text", res))
        NKlientL.SetCaption(core::Trim(Fields(res, 1)[0]));
    SetActiveControl(&NDogovorE);
}

// Offers the contracts of the customer typed so far, from a table read here and handed to the
// list. The table must stay alive until the list closes.
void TDogovorForm::NDogovorEDblClick() {
    std::unique_ptr<data::MemTable> contracts;
    if (!common::ServerSqlTable("SELECT DogovorID, Text FROM DBProd.DogovInf WHERE KlientID = :c "
                                "ORDER BY DogovorID",
                                {{"c", data::Value(core::Trim(NKlientE.Text()))}}, 1, contracts) ||
        !contracts)
        return;
    std::string extra, chosen;
    common::ShowHelpListEx(NDogovorE.Text(), "LocalCDS", "DogovInf", "DogovorID", "Text", "", "",
                           extra, 999, 999, 999, "Договори", 400, 350, -1, -1, true,
                           "№ договор#100@Текст#250", "", "", "", false, "", "", contracts.get(),
                           chosen);
    if (core::Trim(chosen).empty())
        return;
    NDogovorE.SetText(core::Trim(chosen));
    // Called directly so that the text and date of the chosen contract are loaded at once, without
    // waiting for the field to be left.
    NDogovorEExit();
}

// For a contract already stored for this customer, replaces the text and date with the stored ones
// and jumps to the product. When none is found the fields stay as typed, which is how a new
// contract is entered.
void TDogovorForm::NDogovorEExit() {
    std::string res;
    if (!common::ServerSqlFields("SELECT Text, Data FROM DBProd.DogovInf WHERE KlientID = :c AND "
                                 "DogovorID = :d",
                                 {{"c", data::Value(core::Trim(NKlientE.Text()))},
                                  {"d", data::Value(core::Trim(NDogovorE.Text()))}},
                                 "Text,Data", res) ||
        res.empty())
        return;
    const auto f = Fields(res, 2);
    DogovorTextE.SetText(f[0]);
    DataE.SetText(ShownStoredDate(f[1]));
    SetActiveControl(&IzdelieIDE);
}

void TDogovorForm::IzdelieIDEDblClick() {
    std::string chosen;
    common::ShowHelpList(IzdelieIDE.Text(), "DBKart", "Mat", "Id", "Text_Text", "", "", "", 4, 702,
                         755, "755. Картотека - Материали", "", 0, chosen);
    if (core::Trim(chosen).empty())
        return;
    IzdelieIDE.SetText(core::Trim(chosen));
    // Used here for its product check, which also fills in the name and unit; customer and date
    // are checked along with it.
    ControlFields(kQtyTag);
    if (CanZapis)
        SetActiveControl(&KolE);
}

// Looks for a stored line with this customer, contract and product. If there is one, its quantity
// and months are loaded; otherwise the quantity and the month lines stay as they are.
void TDogovorForm::IzdelieIDEExit() {
    std::string res;
    if (!common::ServerSqlFields("SELECT KolDog FROM DBProd.Dogovori WHERE KlientID = :c AND "
                                 "DogovorID = :d AND IzdelieID = :i",
                                 {{"c", data::Value(core::Trim(NKlientE.Text()))},
                                  {"d", data::Value(core::Trim(NDogovorE.Text()))},
                                  {"i", data::Value(core::Trim(IzdelieIDE.Text()))}},
                                 "KolDog", res) ||
        res.empty())
        return;
    // KolE must be filled before the focus moves to RazbBtn, because entering that button checks
    // the quantity.
    KolE.SetText(Masked(core::ParseAmountDef(Fields(res, 1)[0], 0)));
    FillDogovorRedove();
    SetActiveControl(&RazbBtn);
}

void TDogovorForm::FillDogovorRedove() {
    std::unique_ptr<data::MemTable> months;
    if (!common::ServerSqlTable("SELECT Godina, Mesec, KolDog FROM DBProd.DogMes WHERE KlientID = "
                                ":c AND DogovorID = :d AND IzdelieID = :i ORDER BY Godina, Mesec",
                                {{"c", data::Value(core::Trim(NKlientE.Text()))},
                                 {"d", data::Value(core::Trim(NDogovorE.Text()))},
                                 {"i", data::Value(core::Trim(IzdelieIDE.Text()))}},
                                1, months) ||
        !months)
        return;
    // The old lines are dropped only after the read has succeeded, so a failed read leaves the
    // list untouched. The grid is cut back to its blank row first, and NewRazbLL then lets it grow
    // line by line.
    Redove.clear();
    ShowRows();
    int n = 0;
    for (months->First(); !months->Eof(); months->Next())
        NewRazbLL({std::to_string(++n), std::to_string(months->FieldByName("Godina").AsLargeInt()),
                   std::to_string(months->FieldByName("Mesec").AsLargeInt()),
                   core::FloatToStr(months->FieldByName("KolDog").AsFloat())});
}

void TDogovorForm::NewRed(const ContractMonth& RedSL) {
    Redove.push_back(RedSL);
}

// Index is a grid row, which is the position in Redove plus one, as row 0 holds the headings. The
// mask applies to the display alone: Redove keeps the quantity as it was entered. A quantity that
// cannot be read as a number is shown unchanged.
void TDogovorForm::UpdateRazbRed(int Index, const ContractMonth& RedSL) {
    if (RedSG.RowCount() <= Index)
        RedSG.SetRowCount(Index + 1);
    const auto qty = ContractQuantity(LineOf(RedSL, 3));
    RedSG.SetCells(0, Index, LineOf(RedSL, 0));
    RedSG.SetCells(1, Index, LineOf(RedSL, 1));
    RedSG.SetCells(2, Index, LineOf(RedSL, 2));
    RedSG.SetCells(3, Index, qty ? Masked(*qty) : LineOf(RedSL, 3));
}

void TDogovorForm::NewRazbLL(const ContractMonth& RedSL) {
    NewRed(RedSL);
    // The line is added first, so the new size is already its grid row: the third line goes to row
    // 3.
    UpdateRazbRed(static_cast<int>(Redove.size()), RedSL);
}

void TDogovorForm::ShowRows() {
    RedSG.SetRowCount(Redove.empty() ? 2 : static_cast<int>(Redove.size()) + 1);
    // Row 1 remains when the last line is erased, so its old text has to be cleared by hand.
    for (int c = 0; c < kMonthColumns; ++c)
        RedSG.SetCells(c, 1, "");
    for (std::size_t i = 0; i < Redove.size(); ++i)
        UpdateRazbRed(static_cast<int>(i) + 1, Redove[i]);
}

// Turns the selected grid row into a position in Redove: row 3 gives 2. The heading row counts as
// row 1, and a row without a line behind it, as with an empty list, gives -1.
int TDogovorForm::CurrentIndex() const {
    const int index = std::max(RedSG.Row(), 1) - 1;
    return index < static_cast<int>(Redove.size()) ? index : -1;
}

// Shows the month dialog under line number NR. A filled Sud is loaded for editing, an empty one
// leaves the dialog as it opens. Sud changes only when the dialog ends with OK.
bool TDogovorForm::AddRazb(int NR, ContractMonth& Sud) {
    auto d = ui::MakeForm<TRazbForm>();
    if (!Sud.empty()) {
        d->RetSud = Sud;
        d->FillFields();
    }
    d->NRL.SetCaption(std::to_string(NR));
    if (d->ShowModal() != ui::mrOk)
        return false;
    Sud = d->RetSud;
    return true;
}

// Returns the position of another line with the same year and month, compared as text, or -1.
// Except leaves out the line being corrected, which would otherwise match itself; -1 leaves out
// none.
int TDogovorForm::DuplicateOf(const ContractMonth& Row, int Except) const {
    for (std::size_t i = 0; i < Redove.size(); ++i)
        if (static_cast<int>(i) != Except && LineOf(Redove[i], 1) == LineOf(Row, 1) &&
            LineOf(Redove[i], 2) == LineOf(Row, 2))
            return static_cast<int>(i);
    return -1;
}

void TDogovorForm::RazbBtnClick() {
    ContractMonth row;
    // After a duplicate the dialog opens again with the values just entered, because row keeps
    // them. Cancelling leaves the list unchanged.
    for (;;) {
        if (!AddRazb(static_cast<int>(Redove.size()) + 1, row))
            return;
        if (DuplicateOf(row, -1) < 0)
            break;
        ui::ShowPlainMessage("Вече има договорено количество за " + LineOf(row, 2) + " месец и " +
                             LineOf(row, 1) + "година.");
    }
    NewRazbLL(row);
}

void TDogovorForm::KorBtnClick() {
    if (Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const int index = CurrentIndex();
    if (index < 0)
        return;
    // Works on a copy, so cancelling after a refused duplicate does not alter the stored line.
    ContractMonth row = Redove[static_cast<std::size_t>(index)];
    for (;;) {
        if (!AddRazb(index + 1, row))
            return;
        if (DuplicateOf(row, index) < 0)
            break;
        ui::ShowPlainMessage("Вече има договорено количество за " + LineOf(row, 2) + " месец и " +
                             LineOf(row, 1) + "година.");
    }
    Redove[static_cast<std::size_t>(index)] = row;
    UpdateRazbRed(index + 1, row);
}

void TDogovorForm::EraseBtnClick() {
    if (ui::AskYesNo("Изтриване на реда?") != ui::mrYes)
        return;
    if (Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const int index = CurrentIndex();
    if (index < 0)
        return;
    Redove.erase(Redove.begin() + index);
    // Each line carries its own number, which is also saved, so the lines after the erased one
    // need new numbers. The whole grid is redrawn because those lines also move up a row. The
    // server is not involved until the record is saved.
    common::RenumberListColumn(Redove, 0);
    ShowRows();
}

bool TDogovorForm::EraseDogovorFromDisk() {
    std::string msg;
    bool ok = false;
    // A refusal by the server and an exception both end in the same error dialog, with a general
    // text when no message came back. The caller just sees false.
    try {
        ok = common::ConnectedServer().Prod_EraseContractLine(core::Trim(NKlientE.Text()),
                                                              core::Trim(NDogovorE.Text()),
                                                              core::Trim(IzdelieIDE.Text()), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    if (!ok)
        ui::ShowMessageDialog(msg.empty() ? "Договорът не е изтрит!" : msg, ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
    return ok;
}

void TDogovorForm::ZalBtnClick() {
    if (ui::AskYesNo("Изтриване на Договора?") != ui::mrYes)
        return;
    // After a successful erasure this window is closed and freed, so nothing may use its members
    // after the call. On failure it stays open with its data.
    if (EraseDogovorFromDisk())
        ReopenProductionContractsForm(*this);
}

bool TDogovorForm::OkBtnClick() {
    // Repeated here because OnEnter runs when the button receives the focus, not at each click.
    ControlFields(OkBtn.Tag());
    if (Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return false;
    }
    if (!CanZapis)
        return false;
    const auto date = core::TryStrToDate(core::Trim(DataE.Text()));
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!date || !data::CreateDocumentRecordSet(records, stream))
            return false;
        // Numbers the records of the document: the contract line is 1, and two months become 2 and
        // 3.
        std::int64_t no = 1;
        pcr::LineWriter line;
        line.SetKlientID(core::Trim(NKlientE.Text())).SetDogovorID(core::Trim(NDogovorE.Text()));
        line.SetText(DogovorTextE.Text()).SetData(core::Trim(DataE.Text()));
        line.SetIzdelieID(core::Trim(IzdelieIDE.Text()));
        line.SetKolDog(ContractQuantity(KolE.Text()).value_or(0));
        records->AppendRecord({no++, line.TipRec(), line.Sud()});
        for (const ContractMonth& r : Redove) {
            // A copy is brought to the fixed number of parts and moved into the row, so Redove
            // stays whole if the save fails and the user tries again.
            ContractMonth lines(r);
            lines.resize(kContractMonthLines);
            // The row takes no before AppendRecord raises it, so the number inside the row equals
            // the number of its record.
            const pcr::MonthWriter w(pcr::MonthRow(pcr::kMonth, no, std::move(lines)));
            records->AppendRecord({no++, w.TipRec(), w.Sud()});
        }
        return documents::SaveDocumentAndReopen(*this, records, *stream, *date, kContractsReopen,
                                                kContractsMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

namespace {

// The main form owns the window, or the application when there is no main form; callers get a
// reference and must not delete it. The window becomes an MDI child only if a main form exists. A
// blank caption keeps the one set by the constructor.
TDogovorForm& CreateContractsWindow(int tag, const std::string& caption) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& f = ui::CreateForm<TDogovorForm>(owner);
    f.SetTag(tag);
    if (!core::Trim(caption).empty())
        f.SetCaption(caption);
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    return f;
}

} // namespace

// A tag of 0 or less falls back to kProductionContractNed.
TDogovorForm& OpenProductionContractsForm(int FeatureTag, const std::string& Caption) {
    TDogovorForm& f =
        CreateContractsWindow(FeatureTag > 0 ? FeatureTag : kProductionContractNed, Caption);
    f.Show();
    return f;
}

TDogovorForm& ReopenProductionContractsForm(TDogovorForm& Current) {
    // Copied before closing, because the window is freed on close. The typed work has to be
    // forgotten before Close as well, or the user would be asked about month lines that were just
    // erased.
    const std::string caption = Current.Caption();
    Current.ForgetTypedWork(); // the contract is gone from the disk
    Current.Close();
    return OpenProductionContractsForm(kProductionContractNed, caption);
}

void RegisterProductionContractsWindow() {
    features::RegisterFeatureProcedure(
        "OpenProductionContractsForm", [](features::FeatureCall& call) {
            // The first argument is the tag as text, the second the caption. A tag that is not a
            // number is replaced by the default, and the opened window is handed back in
            // call.Form.
            call.Form = &OpenProductionContractsForm(
                core::TryStrToInt(features::TextArg(call, 0)).value_or(kProductionContractNed),
                features::TextArg(call, 1));
        });
}

} // namespace production
