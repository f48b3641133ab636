// The land-lease card files.
#include "contracts/landlease/LandLeaseCards.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "catalogs/FormReadOnly.h"
#include "catalogs/KartFields.h"
#include "catalogs/TfmKartImport.h"
#include "common/ClientSession.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/IdentityNumbers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "contracts/posting/LandLeaseTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"

namespace contracts {

namespace {

constexpr const char* kNoSuchRow = "Липсва в картотеката!";
constexpr const char* kDuplicate = "Дублиране на кода!";
constexpr const char* kBadEgn = "Невалидно ЕГН! Желаете ли да продължите?";
constexpr const char* kFeature = "PELVA '98";

// "*", "/", "@" and "\" of a code become "-".
std::string CodeText(std::string code) {
    for (char& ch : code)
        if (ch == '*' || ch == '/' || ch == '@' || ch == '\\')
            ch = '-';
    return core::Trim(code);
}

std::string Where(const std::vector<std::string>& keys, std::size_t count,
                  common::SqlValues& values, const std::vector<data::Value>& codes) {
    std::string where;
    for (std::size_t i = 0; i < count && i < codes.size(); ++i) {
        const std::string name = "k" + std::to_string(i);
        where += (where.empty() ? " WHERE " : " AND ") + keys[i] + " = :" + name;
        values.emplace_back(name, codes[i]);
    }
    return where;
}

} // namespace

TLandLeaseKart::TLandLeaseKart(ui::Component* owner, std::string name, const std::string& table)
    : catalogs::TFmKart(owner, std::move(name)) {
    SetCaption(kFeature);
    tbKart.TableName = table;
    Label1.SetCaption("Номер");
    for (int i = 0; i < kMaxLevels; ++i) {
        LevelLabel(i).SetVisible(false);
        LevelEdit(i).SetVisible(false);
        LevelNameLabel(i).SetVisible(false);
        for (int direction : {-1, 1}) {
            ui::Button& b = LevelButton(i, direction);
            b.SetCaption(direction < 0 ? "<<" : ">>");
            b.SetVisible(false);
            b.OnClick = [this, i, direction](ui::Component&) { StepLevel(i, direction); };
        }
        LevelEdit(i).OnExit = [this, i](ui::Component&) { LevelExit(i); };
        LevelEdit(i).OnDblClick = [this, i](ui::Component&) { LevelDblClick(i); };
        LevelEdit(i).OnKeyUp = [this, i](ui::Component&, int& key, ui::ShiftState) {
            if (key == 121) { // F10
                key = 0;
                LevelDblClick(i);
            }
        };
    }
}

ui::Edit& TLandLeaseKart::LevelEdit(int level) {
    return level == 0 ? edLevel0 : level == 1 ? edLevel1 : edLevel2;
}
ui::Label& TLandLeaseKart::LevelLabel(int level) {
    return level == 0 ? lbLevel0 : level == 1 ? lbLevel1 : lbLevel2;
}
ui::Label& TLandLeaseKart::LevelNameLabel(int level) {
    return level == 0 ? LevelName0 : level == 1 ? LevelName1 : LevelName2;
}
ui::Button& TLandLeaseKart::LevelButton(int level, int direction) {
    if (direction < 0)
        return level == 0 ? btnLevelPrior0 : level == 1 ? btnLevelPrior1 : btnLevelPrior2;
    return level == 0 ? btnLevelNext0 : level == 1 ? btnLevelNext1 : btnLevelNext2;
}

std::string TLandLeaseKart::LevelCode(int level) {
    return core::Trim(LevelEdit(level).Text());
}

void TLandLeaseKart::AddLevel(LandLeaseLevel level) {
    const int i = static_cast<int>(levels_.size());
    if (i >= kMaxLevels)
        throw core::Error("Картотеката има най-много три нива");
    // The levels stand under the go-to panel, the code under them.
    const int top = 44 + i * 30;
    LevelLabel(i).SetCaption(level.Caption);
    LevelLabel(i).SetBounds(16, top + 4, 150, 16);
    LevelEdit(i).SetBounds(170, top, 100, 22);
    LevelButton(i, -1).SetBounds(276, top - 1, 32, 24);
    LevelButton(i, 1).SetBounds(310, top - 1, 32, 24);
    LevelNameLabel(i).SetBounds(350, top + 4, 200, 16);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&LevelLabel(i)), static_cast<ui::Control*>(&LevelEdit(i)),
          static_cast<ui::Control*>(&LevelNameLabel(i)),
          static_cast<ui::Control*>(&LevelButton(i, -1)),
          static_cast<ui::Control*>(&LevelButton(i, 1))})
        c->SetVisible(true);
    levels_.push_back(std::move(level));
    Label1.SetBounds(16, 44 + static_cast<int>(levels_.size()) * 30 + 4, 150, 16);
    Num.SetBounds(170, 44 + static_cast<int>(levels_.size()) * 30, 100, 22);
}

void TLandLeaseKart::PlaceField(ui::Label& label, const std::string& caption, ui::Edit& edit,
                                const std::string& field, int row, int column, bool twoColumns) {
    catalogs::PlaceKartField(*this, label, caption, edit, field,
                             row + static_cast<int>(levels_.size()), column, twoColumns);
    catalogs::FitKartRows(*this, row + static_cast<int>(levels_.size()) + 1);
}

void TLandLeaseKart::PlaceCheck(ui::CheckBox& box, const std::string& caption,
                                const std::string& field, int row) {
    catalogs::PlaceKartCheck(*this, box, caption, field, row + static_cast<int>(levels_.size()));
    catalogs::FitKartRows(*this, row + static_cast<int>(levels_.size()) + 1);
}

void TLandLeaseKart::FormCreate() {
    catalogs::TFmKart::FormCreate();
    const auto& keys = CDSKart.KeyFields();
    codeField_ = IsChild() ? keys.back() : CDSKart.Fields(0).FieldName();
    if (IsChild()) {
        std::string order;
        for (const auto& l : levels_)
            order += l.CardColumn + ";";
        CDSKart.SetIndexFieldNames(order + codeField_);
        BindField(Num, codeField_);
    }
}

void TLandLeaseKart::FormShow() {
    catalogs::TFmKart::FormShow();
    if (!IsChild())
        return;
    // The upper rows of the row the card opened on, else the first ones.
    const bool any = HasRows() && !Rows().IsEmpty();
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const int level = static_cast<int>(i);
        std::string code = any ? Rows().FieldByName(levels_[i].CardColumn).AsString() : "";
        if (code.empty())
            code = FirstCode(level);
        LevelEdit(level).SetText(code);
    }
    ShowLevels();
}

std::vector<data::Value> TLandLeaseKart::UpperKey(int level) {
    std::vector<data::Value> key;
    for (int i = 0; i <= level && i < static_cast<int>(levels_.size()); ++i)
        key.emplace_back(core::Trim(LevelEdit(i).Text()));
    return key;
}

std::string TLandLeaseKart::FirstCode(int level) {
    const LandLeaseLevel& l = levels_[static_cast<std::size_t>(level)];
    common::SqlValues values;
    const std::string where = Where(l.Keys, l.Keys.size() - 1, values, UpperKey(level - 1));
    std::string res;
    if (!common::ServerSqlFields("SELECT " + l.Keys.back() + " FROM DBKart." + l.Table + where +
                                     " ORDER BY " + l.Keys.back() + " LIMIT 1",
                                 values, l.Keys.back(), res))
        return {};
    return core::Trim(res);
}

bool TLandLeaseKart::LevelName(int level, std::string& name) {
    const LandLeaseLevel& l = levels_[static_cast<std::size_t>(level)];
    common::SqlValues values;
    const std::string where = Where(l.Keys, l.Keys.size(), values, UpperKey(level));
    std::string res;
    if (!common::ServerSqlFields("SELECT " + l.Keys.back() + ", " + l.NameField + " FROM DBKart." +
                                     l.Table + where,
                                 values, l.Keys.back() + "," + l.NameField, res) ||
        res.empty())
        return false;
    const auto parts = core::Split(res, '\0');
    name = parts.size() > 1 ? parts[1] : "";
    return true;
}

void TLandLeaseKart::ShowLevels() {
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        std::string name;
        LevelNameLabel(static_cast<int>(i))
            .SetCaption(LevelName(static_cast<int>(i), name) ? name : "");
    }
    ApplyRange();
}

void TLandLeaseKart::ApplyRange() {
    if (!HasRows() || !IsChild())
        return;
    std::vector<data::Value> key;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        data::Value v(core::Trim(LevelEdit(static_cast<int>(i)).Text()));
        try {
            v = data::ConvertToFieldType(CDSKart.FieldByName(levels_[i].CardColumn).DataType(), v);
        } catch (const core::Error&) {
        }
        key.push_back(v);
    }
    CDSKart.SetRange(key, key);
    CDSKart.First();
    LoadFields();
}

void TLandLeaseKart::LevelExit(int level) {
    if (Fl || level >= static_cast<int>(levels_.size()))
        return;
    if (core::Trim(LevelEdit(level).Text()).empty())
        return;
    std::string name;
    if (!LevelName(level, name)) {
        LevelNameLabel(level).SetCaption("");
        ui::ShowPlainMessage(kNoSuchRow);
        if (LevelEdit(level).CanFocus())
            LevelEdit(level).SetFocus();
        return;
    }
    for (int i = level + 1; i < static_cast<int>(levels_.size()); ++i)
        LevelEdit(i).SetText(FirstCode(i));
    ShowLevels();
}

void TLandLeaseKart::LevelDblClick(int level) {
    if (Fl || level >= static_cast<int>(levels_.size()))
        return;
    const LandLeaseLevel& l = levels_[static_cast<std::size_t>(level)];
    common::SqlValues values;
    const std::string where = Where(l.Keys, l.Keys.size() - 1, values, UpperKey(level - 1));
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT " + l.Keys.back() + ", " + l.ListFields + " FROM DBKart." +
                                    l.Table + where + " ORDER BY " + l.Keys.back(),
                                values, 1, rows) ||
        !rows)
        return;
    std::string extra, result;
    common::ShowHelpListEx(LevelEdit(level).Text(), "LocalCDS", l.Table, l.Keys.back(),
                           l.ListFields, "", "", extra, 0, 0, 0, Caption(), -1, -1, -1, -1, true,
                           l.ListCaptions, "", "", "", false, "", "", rows.get(), result);
    if (result.empty())
        return;
    LevelEdit(level).SetText(result);
    LevelExit(level);
}

void TLandLeaseKart::StepLevel(int level, int direction) {
    if (Fl || level >= static_cast<int>(levels_.size()))
        return;
    const LandLeaseLevel& l = levels_[static_cast<std::size_t>(level)];
    common::SqlValues values;
    std::string where = Where(l.Keys, l.Keys.size() - 1, values, UpperKey(level - 1));
    const std::string& key = l.Keys.back();
    where += (where.empty() ? " WHERE " : " AND ") + key + (direction < 0 ? " < :c" : " > :c");
    values.emplace_back("c", data::Value(LevelCode(level)));
    std::string res;
    if (!common::ServerSqlFields("SELECT " + key + " FROM DBKart." + l.Table + where +
                                     " ORDER BY " + key + (direction < 0 ? " DESC" : "") +
                                     " LIMIT 1",
                                 values, key, res) ||
        core::Trim(res).empty())
        return;
    LevelEdit(level).SetText(core::Trim(res));
    for (int i = level + 1; i < static_cast<int>(levels_.size()); ++i)
        LevelEdit(i).SetText(FirstCode(i));
    ShowLevels();
}

std::string TLandLeaseKart::NextCode() {
    if (!IsChild()) {
        common::GetFirstFreeNumber(ServerAlias(), KartTableName, razriad, Prefix, MinID, MaxID,
                                   FFree);
        return FFree == "-1" ? std::string() : FFree;
    }
    // The largest code under the upper rows, taken as a number so that 10 follows 9.
    std::int64_t largest = 0;
    data::DataSet& ds = Rows();
    const int code = ds.FieldByName(codeField_).Index();
    for (int i = 0; i < ds.RecordCount(); ++i)
        if (const auto n = core::TryStrToInt64(core::Trim(ds.ValueAt(i, code).AsString())))
            largest = std::max(largest, *n);
    return std::to_string(largest + 1);
}

bool TLandLeaseKart::CodeTaken(const std::string& code) {
    data::DataSet& ds = Rows();
    const bool inserting = ds.State() == data::DataSetState::Insert;
    const int index = ds.FieldByName(codeField_).Index();
    for (int i = 0; i < ds.RecordCount(); ++i) {
        if (!inserting && ds.RecNo() == i + 1)
            continue;
        if (core::Trim(ds.ValueAt(i, index).AsString()) == code)
            return true;
    }
    return false;
}

void TLandLeaseKart::SetBrowsing() {
    catalogs::TFmKart::SetBrowsing();
    for (int i = 0; i < kMaxLevels; ++i)
        LevelEdit(i).SetReadOnly(false);
}

void TLandLeaseKart::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage(PendingText);
        return;
    }
    if (!IsChild()) {
        catalogs::TFmKart::btnNewClick();
        for (int i = 0; i < kMaxLevels; ++i)
            LevelEdit(i).SetReadOnly(true);
        return;
    }
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (core::Trim(LevelEdit(static_cast<int>(i)).Text()).empty()) {
            if (LevelEdit(static_cast<int>(i)).CanFocus())
                LevelEdit(static_cast<int>(i)).SetFocus();
            return;
        }
    data::DataSet& ds = Rows();
    const std::string code = NextCode();
    // A new row starts as a copy of the row shown.
    std::vector<std::pair<int, data::Value>> shown;
    if (!ds.IsEmpty())
        for (int i = 0; i < ds.FieldCount(); ++i)
            shown.emplace_back(i, ds.Fields(i).AsValue());
    Fl = true;
    KartState = 1;
    plFind.SetEnabled(false);
    btnEdit.SetEnabled(false);
    btnDel.SetEnabled(false);
    for (int i = 0; i < kMaxLevels; ++i)
        LevelEdit(i).SetReadOnly(true);
    ds.Append();
    for (const auto& [index, value] : shown)
        ds.Fields(index).SetValue(value);
    for (std::size_t i = 0; i < levels_.size(); ++i)
        ds.FieldByName(levels_[i].CardColumn)
            .SetAsString(core::Trim(LevelEdit(static_cast<int>(i)).Text()));
    ds.FieldByName(codeField_).SetAsString(code);
    catalogs::SetFormReadOnlyByTag(*this, false);
    Num.SetReadOnly(false);
    LoadFields();
    if (Num.CanFocus())
        Num.SetFocus();
}

void TLandLeaseKart::btnEditClick() {
    if (Fl) {
        ui::ShowPlainMessage(PendingText);
        return;
    }
    catalogs::TFmKart::btnEditClick();
    if (!Fl)
        return;
    for (int i = 0; i < kMaxLevels; ++i)
        LevelEdit(i).SetReadOnly(true);
    // An heir's number and a massif's code stay editable; a changed code is checked on saving.
    if (IsChild() && levels_.size() == 1)
        Num.SetReadOnly(false);
}

void TLandLeaseKart::btnDelClick() {
    if (Fl) {
        ui::ShowPlainMessage(PendingText);
        return;
    }
    catalogs::TFmKart::btnDelClick();
    ApplyRange();
}

void TLandLeaseKart::btnOKClick() {
    if (!Fl || !HasRows())
        return;
    Num.SetText(CodeText(Num.Text()));
    if (CodeTaken(Num.Text())) {
        ui::ShowPlainMessage(kDuplicate);
        if (Num.CanFocus())
            Num.SetFocus();
        return;
    }
    for (ui::Edit* edit : numberEdits_) {
        const std::string text = core::Trim(edit->Text());
        if (text.empty())
            continue;
        const auto n = core::TryStrToFloat(text);
        if (!n || *n < 0) {
            ui::ShowPlainMessage(kLeaseBadNumber);
            if (edit->CanFocus())
                edit->SetFocus();
            return;
        }
    }
    if (egnEdit_ != nullptr && !core::Trim(egnEdit_->Text()).empty() &&
        !common::IsValidEGN(core::Trim(egnEdit_->Text())) &&
        ui::ShowMessageDialog(kBadEgn, ui::mtConfirmation, "", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    if (!CheckBeforePost())
        return;
    catalogs::TFmKart::btnOKClick();
}

void TLandLeaseKart::btnRepClick() {
    if (Fl) {
        ui::ShowPlainMessage(PendingText);
        return;
    }
    PrintList();
}

void TLandLeaseKart::NumExit() {
    if (Num.ReadOnly() || !HasRows() || KartState != 1)
        return;
    const std::string code = CodeText(Num.Text());
    if (code.empty() || !CodeTaken(code))
        return;
    ui::ShowPlainMessage(ExistingText);
    Num.SetText(NextCode());
    if (Num.CanFocus())
        Num.SetFocus();
}

void TLandLeaseKart::edFindChange() {
    if (!IsChild()) {
        catalogs::TFmKart::edFindChange();
        return;
    }
    const std::string text = core::Trim(edFind.Text());
    if (!HasRows() || Fl || text.empty())
        return;
    data::DataSet& ds = Rows();
    for (ds.First(); !ds.Eof(); ds.Next())
        if (core::Trim(ds.FieldByName(codeField_).AsString()).rfind(text, 0) == 0)
            break;
    if (ds.Eof())
        ds.Last();
    LoadFields();
}

void TLandLeaseKart::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    data::MemTable rows;
    rows.CopyDataSet(Rows(), true);
    std::string extra, result;
    common::ShowHelpListEx(edFind.Text(), "LocalCDS", KartTableName, codeField_, List.Fields, "",
                           "", extra, 0, 0, 0, Caption(), -1, -1, -1, -1, true, List.Captions, "",
                           "", "", false, "", "", &rows, result);
    if (result.empty())
        return;
    data::DataSet& ds = Rows();
    for (ds.First(); !ds.Eof(); ds.Next())
        if (core::Trim(ds.FieldByName(codeField_).AsString()) == result)
            break;
    LoadFields();
}

void TLandLeaseKart::ImportBTNClick() {
    if (Fl) {
        ui::ShowPlainMessage(PendingText);
        return;
    }
    if (!HasRows())
        return;
    std::string fileName;
    const std::string folder = common::ReadRegSetting("ImportPath");
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_directory(folder, ec))
        fileName = (std::filesystem::path(folder) / "").string();
    if (!ui::OpenFileDialog("Файл съдържащ данни за импортиране",
                            "Текстови файлове|*.CSV|Excel файлове|*.XLS", true, fileName))
        return;
    ui::Owned<catalogs::TfmKartImport> form;
    try {
        form = catalogs::PrepareKartImport(Caption(), Rows(), CDSKart.KeyFields(), fileName);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    form->ShowModal();
    form.reset();
    if (IsChild())
        ApplyRange();
    else
        LoadFields();
}

} // namespace contracts
