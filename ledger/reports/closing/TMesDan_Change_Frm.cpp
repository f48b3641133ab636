// The editor of the monthly posting records: the checks of its three edits, the set read with
// bound values, the Dt = Kt check of a record and the write of the changes.
#include "ledger/reports/closing/TMesDan_Change_Frm.h"

#include <cmath>
#include <map>

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Loads the monthly posting records of one year, month and kind into a grid and writes back what
// was changed there. Leaving an edit runs GodinaExit, which checks the values and lets OpenSet
// fill two tables: CDSMeso, which the grid edits, and read_, the copy left as it was read. The
// check box switches the grid between viewing and correcting. On saving, SaveMonthPostingChanges
// compares the two tables by RecId and sends the differences in one server call; read_ is renewed
// after a success, so the next save is compared with what was last written.
constexpr const char* kCaption = "PELVA '98";
// The same five keys as in kKeys below, in the form the server call takes; the two lists have to
// be changed together.
constexpr const char* kKeyFields = "Godina,Mesec,NInf,GroupInf,NStat";
// The record's fields in the order of the table.
const char* const kMonthPostingFields[] = {
    "Godina", "Mesec", "NInf",  "GroupInf", "NStat", "TextInf", "TextGroup", "StopOp",
    "SmDt",   "DtAn1", "DtAn2", "DtAn3",    "DtAn4", "DtAn5",   "KolDt",     "SumDt",
    "SmKt",   "KtAn1", "KtAn2", "KtAn3",    "KtAn4", "KtAn5",   "KolKt",     "SumKt"};
// A difference in one of these means the record has moved to another key, so
// SaveMonthPostingChanges must also delete the record under its old key.
const char* const kKeys[] = {"Godina", "Mesec", "NInf", "GroupInf", "NStat"};

void Say(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, kCaption, {ui::mbOK});
}

std::string FieldText(data::DataSet& ds, const char* name) {
    return ds.FieldByName(name).AsString();
}

// Compares the current rows of both sets as text, so the caller has to position the two cursors
// first.
bool SameRecord(data::DataSet& a, data::DataSet& b, const char* const* names, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (FieldText(a, names[i]) != FieldText(b, names[i]))
            return false;
    return true;
}

// The rows of a dataset by RecId.
std::map<std::int64_t, int> RowsById(data::DataSet& ds) {
    // Walking the set moves its cursor to the end; callers reposition it afterwards. The value
    // stored is the RecNo that SetRecNo takes later.
    std::map<std::int64_t, int> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out[ds.FieldByName("RecId").AsLargeInt()] = ds.RecNo();
    return out;
}

} // namespace

bool ReadMonthPostingSet(int year, int month, const std::string& kind,
                         std::unique_ptr<data::MemTable>& rows) {
    // RecId is selected beside the table's own fields and is not in kMonthPostingFields, so it
    // serves to match rows here and is never sent back as a value.
    std::string sql = "SELECT rowid AS RecId";
    for (const char* f : kMonthPostingFields)
        sql += std::string(", ") + f;
    sql += " FROM DBSys.MesO WHERE Godina = :Godina AND Mesec = :Mesec AND NInf = :NInf "
           "ORDER BY GroupInf, NStat";
    // Success needs both a granted call and a table, so a caller that gets true can use rows
    // without a null test.
    return common::ServerSqlTable(sql,
                                  {{"Godina", data::Value(year)},
                                   {"Mesec", data::Value(month)},
                                   {"NInf", data::Value(core::Trim(kind))}},
                                  1, rows) &&
           rows != nullptr;
}

// Goes through the rows as read, not the edited ones: each is looked up in after and found gone,
// unchanged, changed, or changed with a new key. Both cursors are moved on the way.
int SaveMonthPostingChanges(data::DataSet& before, data::DataSet& after, std::string& why) {
    why.clear();
    data::MemTable changes;
    // The change table takes its field types from the edited set and its field order from
    // kMonthPostingFields; add fills the values in that same order, with the _Delete flag last.
    for (const char* f : kMonthPostingFields) {
        const data::FieldType t = after.FieldByName(f).DataType();
        changes.AddFieldDef(f, t, t == data::FieldType::String ? 250 : 0);
    }
    changes.AddFieldDef("_Delete", data::FieldType::Boolean);
    changes.CreateDataSet();
    auto add = [&](data::DataSet& from, bool del) {
        std::vector<data::Value> v;
        for (const char* f : kMonthPostingFields)
            v.push_back(from.FieldByName(f).AsValue());
        v.emplace_back(del);
        changes.AppendRecord(v);
    };
    // The positions are collected once, before the loop, and stay valid because nothing below adds
    // or removes rows in after.
    const auto edited = RowsById(after);
    for (before.First(); !before.Eof(); before.Next()) {
        const auto it = edited.find(before.FieldByName("RecId").AsLargeInt());
        if (it == edited.end()) {
            add(before, true);
            continue;
        }
        // SameRecord and add read the current row, so after must stand on the partner of the row
        // in before.
        after.SetRecNo(it->second);
        if (SameRecord(before, after, kMonthPostingFields, std::size(kMonthPostingFields)))
            continue;
        // A key change gives two entries. If GroupInf goes from 1 to 2, the old row is added with
        // _Delete true and the new one with false, and the result counts 2 for this one record.
        if (!SameRecord(before, after, kKeys, std::size(kKeys)))
            add(before, true);
        add(after, false);
    }
    if (changes.RecordCount() == 0)
        return 0;
    const data::Bytes bytes = data::SaveDataSetToBytes(changes);
    // A refusal that comes back as false and one thrown as core::Error both end in -1; in the
    // second case the reason is taken from the exception.
    try {
        if (common::ConnectedServer().KartApplyUpdates(
                "DBSys", "MesO", kKeyFields, bytes, static_cast<std::int64_t>(bytes.size()), why))
            return changes.RecordCount();
    } catch (const core::Error& e) {
        why = e.what();
    }
    return -1;
}

TMesDan_Change_Frm::TMesDan_Change_Frm(ui::Component* owner)
    : ui::Form(owner, "MesDan_Change_Frm") {
    SetCaption("Манипулиране на месечни данни !");
    SetBounds(0, 0, 980, 520);
    SetKeyPreview(true);
    Label1.SetCaption("Година:");
    Label1.SetBounds(8, 12, 50, 17);
    Godina.SetBounds(60, 8, 60, 24);
    Label2.SetCaption("Месец:");
    Label2.SetBounds(132, 12, 50, 17);
    Mesec.SetBounds(184, 8, 40, 24);
    Label3.SetCaption("Вид инф.");
    Label3.SetBounds(236, 12, 60, 17);
    NInf.SetBounds(300, 8, 80, 24);
    DelRowBtn.SetCaption("Изтриване на текущият ред");
    DelRowBtn.SetBounds(400, 6, 200, 28);
    DelRowBtn.SetEnabled(false);
    Grd.SetBounds(4, 40, 964, 400);
    Grd.SetReadOnly(true);
    CheckBox1.SetCaption("Активиране на режм корекция");
    CheckBox1.SetBounds(8, 452, 240, 20);
    SaveBtn.SetCaption("Запис на промените");
    SaveBtn.SetBounds(780, 448, 180, 28);
    SaveBtn.SetEnabled(false);

    std::vector<ui::DBGridColumn> columns = {
        {"Godina", "Година"},    {"Mesec", "Месец"},
        {"NInf", "Вид инф."},    {"TextInf", "Наименование на инф."},
        {"GroupInf", "Група"},   {"TextGroup", "Наименование на група"},
        {"NStat", "Статия"},     {"StopOp", "Стопанска операция"},
        {"SmDt", "Сметка ДТ."},  {"DtAn1", "Дт An1"},
        {"DtAn2", "Дт. An2"},    {"DtAn3", "Дт. An3"},
        {"DtAn4", "Дт. An4"},    {"DtAn5", "Дт. An5"},
        {"KolDt", "Кол-во Дт"},  {"SumDt", "Сума Дт"},
        {"SmKt", "Сметка Кт."},  {"KtAn1", "Кт. An1"},
        {"KtAn2", "Кт. An2"},    {"KtAn3", "Кт. An3"},
        {"KtAn4", "Кт. An4"},    {"KtAn5", "Кт. An5"},
        {"KolKt", "Кол-во Кт."}, {"SumKt", "Сума Кт."},
    };
    // GroupInf is the one key field left open to editing, so a key change made in the grid comes
    // from there.
    for (auto& c : columns)
        c.ReadOnly = c.FieldName == "Godina" || c.FieldName == "Mesec" || c.FieldName == "NInf" ||
                     c.FieldName == "TextInf" || c.FieldName == "NStat";
    Grd.SetColumns(std::move(columns));

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // Closing frees the form instead of hiding it, which matters for the form that
    // RegisterMonthPostingEditor creates without an owner.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    for (ui::Edit* e : {&Godina, &Mesec, &NInf})
        e->OnExit = [this, e](ui::Component&) { GodinaExit(*e); };
    CheckBox1.OnClick = [this](ui::Component&) { CheckBox1Click(); };
    DelRowBtn.OnClick = [this](ui::Component&) { DelRowBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
}

TMesDan_Change_Frm::~TMesDan_Change_Frm() {
    // CDSMeso is declared after Grd and is therefore destroyed before it; detaching first keeps
    // the grid from holding a pointer to a deleted table.
    Grd.SetDataSet(nullptr);
}

void TMesDan_Change_Frm::FormShow() {
    Godina.SetFocus();
}

void TMesDan_Change_Frm::FormKeyPress(char32_t& key) {
    // Enter in the grid edits the cell; elsewhere it moves on.
    if (ActiveControl() != &Grd)
        common::EnterAsTab(*this, key);
}

bool TMesDan_Change_Frm::ValidYear(bool focus) {
    const std::string text = core::Trim(Godina.Text());
    // Empty text becomes NAN, which fails isfinite and ends in the same message as a wrong number.
    // The floor test then refuses a value such as 2024.5.
    const double v = text.empty() ? NAN : core::ParseAmount(text);
    if (std::isfinite(v) && v >= 2000 && v <= 9999 && v == std::floor(v))
        return true;
    Say("Попълненте полето с валидна година!");
    if (focus)
        Godina.SetFocus();
    return false;
}

bool TMesDan_Change_Frm::ValidMonth(bool focus) {
    const std::string text = core::Trim(Mesec.Text());
    const double v = text.empty() ? NAN : core::ParseAmount(text);
    // The month is judged by its whole part: 3.7 passes as 3, and OpenSet cuts it the same way
    // before reading.
    if (std::isfinite(v) && std::trunc(v) >= 1 && std::trunc(v) <= 12)
        return true;
    Say("Попълненте полето с валиден месец!");
    if (focus)
        Mesec.SetFocus();
    return false;
}

bool TMesDan_Change_Frm::ValidKind(bool focus) {
    const std::string text = core::Trim(NInf.Text());
    // The limit of 10 is repeated in OpenSet and has to match it.
    if (!text.empty() && core::Length(text) <= 10)
        return true;
    Say("Попълненте полето с валиден код месечни данни!");
    if (focus)
        NInf.SetFocus();
    return false;
}

void TMesDan_Change_Frm::GodinaExit(ui::Edit& sender) {
    // Each edit is checked with the ones before it.
    if (!ValidYear(true))
        return;
    // Leaving the year edit checks the year alone, so the user is not stopped over a month or kind
    // not yet reached. OpenSet returns quietly while those are empty.
    if (&sender == &Godina)
        return OpenSet();
    if (!ValidMonth(true))
        return;
    if (&sender == &Mesec)
        return OpenSet();
    if (!ValidKind(true))
        return;
    OpenSet();
}

void TMesDan_Change_Frm::OpenSet() {
    // The set is read once all three values are valid; a value changed reads the new set.
    const std::string year = core::Trim(Godina.Text()), month = core::Trim(Mesec.Text());
    const std::string kind = core::Trim(NInf.Text());
    if (year.empty() || month.empty() || kind.empty())
        return;
    // Tested again without messages, because after leaving Godina or Mesec the later edits are
    // still unchecked. The negated month range also catches NAN, for which both comparisons are
    // false.
    const double y = core::ParseAmount(year), m = std::trunc(core::ParseAmount(month));
    if (!std::isfinite(y) || y < 2000 || y > 9999 || !(m >= 1 && m <= 12) ||
        core::Length(kind) > 10)
        return;
    // The grid holds a plain pointer to CDSMeso, so it is detached before the old table is
    // replaced or reset.
    Grd.SetDataSet(nullptr);
    std::unique_ptr<data::MemTable> rows, copy;
    if (!ReadMonthPostingSet(static_cast<int>(y), static_cast<int>(m), kind, rows)) {
        // After a failed read both tables are dropped, and the delete and save buttons then do
        // nothing.
        CDSMeso.reset();
        read_.reset();
        return;
    }
    copy = std::make_unique<data::MemTable>();
    copy->CopyDataSet(*rows, true);
    CDSMeso = std::move(rows);
    read_ = std::move(copy);
    // Each newly read table needs its own handler, since the previous one went away with the old
    // table.
    CDSMeso->BeforePost = [this](data::DataSet& ds) { MSTbBeforePost(ds); };
    CDSMeso->First();
    Grd.SetDataSet(CDSMeso.get());
}

void TMesDan_Change_Frm::CheckBox1Click() {
    const bool on = CheckBox1.Checked();
    DelRowBtn.SetEnabled(on);
    SaveBtn.SetEnabled(on);
    Grd.SetReadOnly(!on);
    if (Grd.CanFocus())
        Grd.SetFocus();
}

void TMesDan_Change_Frm::DelRowBtnClick() {
    if (Grd.ReadOnly() || !CDSMeso || CDSMeso->IsEmpty())
        return;
    CDSMeso->Delete();
}

void TMesDan_Change_Frm::MSTbBeforePost(data::DataSet& ds) {
    const double dt = ds.FieldByName("SumDt").AsFloat();
    const double kt = ds.FieldByName("SumKt").AsFloat();
    // The tolerance absorbs binary rounding: 0.1 + 0.2 against 0.3 passes, while 250.00 against
    // 250.01 is refused and the record's edit is cancelled.
    if (std::fabs(dt - kt) < 0.00001)
        return;
    Say("НЕКОРЕКТНИ СТОЙНОСТИ за полета ДТ. И КТ. (трябва да са равни)!!!");
    ds.Cancel();
}

void TMesDan_Change_Frm::SaveBtnClick() {
    if (!CDSMeso || !read_)
        return;
    // A row still being edited is posted first, which brings it under the Dt = Kt check before the
    // sets are compared.
    if (CDSMeso->Editing())
        CDSMeso->Post();
    std::string why;
    const int r = SaveMonthPostingChanges(*read_, *CDSMeso, why);
    if (r == 0)
        return;
    if (r < 0) {
        Say("Грешка при запис! (POST ERROR) ", ui::mtError);
        return;
    }
    // Without this copy the next save would find the same differences again. After a failure read_
    // stays as it was, so the changes can be sent once more.
    read_->CopyDataSet(*CDSMeso, true);
    CheckBox1.SetChecked(false);
    CheckBox1Click();
    Say("Данните са записани успешно!", ui::mtInformation);
}

void RegisterMonthPostingEditor() {
    features::RegisterFeatureForm("TMesDan_Change_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr) {
                                          auto& f = ui::CreateForm<TMesDan_Change_Frm>(*owner);
                                          f.SetFormStyle(ui::FormStyle::MDIChild);
                                          return f;
                                      }
                                      // With no owner to hold the form, release gives up the smart
                                      // pointer's ownership; otherwise the returned reference
                                      // would dangle at once.
                                      return *ui::MakeForm<TMesDan_Change_Frm>().release();
                                  });
}

} // namespace ledger
