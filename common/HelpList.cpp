// The pick-list launcher, its query builder's reading of the rows, and the stack of open lists.
#include "common/HelpList.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/FieldSplitting.h"
#include "common/HelpListQuery.h"
#include "common/HelpListRows.h"
#include "common/Settings.h"
#include "common/TFormHelp.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

// The open pick-list windows, innermost last.
std::vector<TFormHelp*>& PickLists() {
    static std::vector<TFormHelp*> open;
    return open;
}

LotPickListBuilder& LotBuilder() {
    static LotPickListBuilder builder;
    return builder;
}

// Grid columns: the key, then each field of ShowFields; each must be a field of the rows.
void SetListColumns(TFormHelp& w, const std::string& key, const std::string& showFields) {
    std::vector<std::string> fields{key};
    for (const auto& f : core::Split(showFields, ','))
        if (!core::Trim(f).empty())
            fields.push_back(core::Trim(f));
    w.HelpDbGrid.SetColumns({});
    for (const auto& f : fields) {
        w.CDSHelp.FieldByName(f); // a field the rows lack is an error
        w.HelpDbGrid.AddColumn(f);
    }
}

// The title row, with the centred titles and the widths of "Caption#width@..." on the grid's
// columns; the columns beyond the items get empty titles.
void ApplyColumnCaptions(TFormHelp& w, const std::string& captions) {
    const auto items = core::Split(captions + "@", '@');
    auto columns = w.HelpDbGrid.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string item = i < items.size() ? items[i] : std::string();
        std::string title = item;
        if (const auto hash = item.find('#'); hash != std::string::npos) {
            title = item.substr(0, hash);
            const double width = core::ParseAmount(item.substr(hash + 1));
            if (width != core::kNotANumber)
                columns[i].Width = static_cast<int>(std::trunc(width));
        }
        columns[i].Title = title.empty() ? " " : title; // a blank: the grid shows no field name
        columns[i].TitleAlignment = ui::TextAlignment::Center;
    }
    w.HelpDbGrid.SetColumns(std::move(columns));
    w.HelpDbGrid.SetShowTitles(true);
    w.TitleRow = true;
}

void ApplyColumnAlignments(TFormHelp& w, const std::string& alignments) {
    const std::size_t n = w.HelpDbGrid.Columns().size();
    w.ColumnAlignment.assign(n, ui::TextAlignment::Left);
    for (std::size_t i = 0; i < n; ++i) {
        std::string item;
        GetField(alignments, static_cast<int>(i), U'@', item);
        item = core::Trim(item);
        if (item == "R")
            w.ColumnAlignment[i] = ui::TextAlignment::Right;
        else if (item == "C")
            w.ColumnAlignment[i] = ui::TextAlignment::Center;
    }
}

// The values of the extra fields of the current row.
std::string ExtraFieldValues(data::DataSet& rows, const std::string& extraFields) {
    if (extraFields.empty() || !rows.Active() || rows.IsEmpty())
        return {};
    char sep = 0;
    std::string joiner;
    if (extraFields.find(',') != std::string::npos)
        sep = ',', joiner = ",";
    if (extraFields.find(';') != std::string::npos)
        sep = ';', joiner = ";";
    if (extraFields.find('@') != std::string::npos)
        sep = '@', joiner = " ";
    if (!sep) {
        const data::Field* f = rows.FindField(core::Trim(extraFields));
        return f ? f->AsString() : std::string();
    }
    std::string out;
    bool first = true;
    const int n = TokenCount(extraFields, static_cast<char32_t>(sep));
    for (int i = 0; i < n; ++i) {
        const data::Field* f =
            rows.FindField(core::Trim(Qstr(extraFields, i, static_cast<char32_t>(sep))));
        if (!f)
            continue;
        out += (first ? "" : joiner) + f->AsString();
        first = false;
    }
    return out;
}

} // namespace

int OpenPickListCount() {
    return static_cast<int>(PickLists().size());
}

TFormHelp* TopPickList() {
    return PickLists().empty() ? nullptr : PickLists().back();
}

void SetLotPickListBuilder(LotPickListBuilder builder) {
    LotBuilder() = std::move(builder);
}

bool BuildHelpListData(const std::string& InitValue, const std::string& Alias,
                       const std::string& Table, const std::string& KeyField,
                       const std::string& ShowFields, const std::string& JoinTable,
                       const std::string& JoinField, const std::string& Filter,
                       data::DataSet* SourceDataSet, const std::string& JoinLinkField,
                       const std::string& MainLinkField) {
    TFormHelp* w = TopPickList();
    if (!w)
        throw core::Error("Няма отворен списък за избор");
    try {
        if (core::SameText(Alias, "LocalCDS") && SourceDataSet) {
            w->AllCDS = std::make_unique<data::MemTable>();
            w->AllCDS->CloneFrom(*SourceDataSet);
            w->CDSHelp.CopyDataSet(*w->AllCDS, true);
            w->CDSHelp.First();
            SetListColumns(*w, KeyField, ShowFields);
            if (!InitValue.empty())
                w->CDSHelp.Locate(KeyField, {data::Value(InitValue)}, {.PartialKey = true});
            return true;
        }
        const std::string alias = HelpListQueryAlias(Alias);
        HelpListColumns columns;
        if (!Filter.empty()) {
            columns.Main = HelpListTableColumns(alias, Table);
            if (!JoinTable.empty())
                columns.Join = HelpListTableColumns(alias, JoinTable);
        }
        HelpListSql q = BuildHelpListSql(alias, Table, KeyField, JoinTable, JoinField, Filter,
                                         JoinLinkField, MainLinkField, columns);
        w->AllSQL = q.SQL;
        w->AllParams = q.Values;
        std::unique_ptr<data::MemTable> rows;
        switch (ReadHelpListRows(alias, q.SQL, q.Values, rows)) {
        case HelpListRead::NoData:
            ui::ShowPlainMessage("Няма данни!");
            return false;
        case HelpListRead::TransferError:
            ui::ShowPlainMessage("Transffer Error");
            return false;
        case HelpListRead::Loaded:
            break;
        }
        w->AllCDS = std::move(rows);
        w->CDSHelp.CopyDataSet(*w->AllCDS, true);
        w->CDSHelp.First();
        SetListColumns(*w, "KF", ShowFields);
        if (!InitValue.empty())
            w->CDSHelp.Locate("KF", {data::Value(InitValue)}, {.PartialKey = true});
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(std::string(e.what()) + " 0", ui::mtError, "Грешка", {ui::mbOK});
    }
    return true;
}

void ShowHelpListEx(const std::string& InitValue, const std::string& Alias,
                    const std::string& Table, const std::string& KeyField,
                    const std::string& ShowFields, const std::string& Filter,
                    const std::string& ExtraFields, std::string& ExtraResult, int Menu1, int Menu2,
                    int Feature, const std::string& Caption, int Width, int Height, int Left,
                    int Top, bool ShowTitles, const std::string& ColumnCaptions,
                    const std::string& ColumnAlignments, const std::string& JoinTable,
                    const std::string& JoinField, bool UseLotQuery,
                    const std::string& JoinLinkField, const std::string& MainLinkField,
                    data::DataSet* SourceDataSet, std::string& Result) {
    if (OpenPickListCount() >= kPickListLimit) {
        ui::ShowMessageDialog("Навлезли сте 19 нива в Help-a . Cъжалявам, повече не може!",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    auto window = ui::MakeForm<TFormHelp>();
    TFormHelp& w = *window;
    w.SetCursor(ui::Cursor::HourGlass);
    PickLists().push_back(&w);
    struct Pop {
        ~Pop() { PickLists().pop_back(); }
    } pop;

    const bool loaded =
        UseLotQuery && CurrentSession().LotTracking && LotBuilder()
            ? LotBuilder()(InitValue, Alias, Table, KeyField, ShowFields, JoinTable, JoinField,
                           Filter, SourceDataSet, JoinLinkField, MainLinkField)
            : BuildHelpListData(InitValue, Alias, Table, KeyField, ShowFields, JoinTable, JoinField,
                                Filter, SourceDataSet, JoinLinkField, MainLinkField);
    if (!loaded) {
        Result.clear();
        return;
    }

    w.SPosi = InitValue;
    w.t1 = Menu1;
    w.t2 = Menu2;
    w.t3 = Feature;
    if (const auto nul = Caption.find('\0'); nul != std::string::npos && nul > 0) {
        w.SetCaption(Caption.substr(0, nul));
        w.WinName = Qstr(Caption, 1, U'\0');
    } else {
        w.WinName = Caption;
    }
    w.AAlias = Alias;

    if (Width >= 0)
        w.SetWidth(Width);
    if (Height >= 0)
        w.SetHeight(Height);
    if (Left >= 0)
        w.SetLeft(Left);
    if (Top >= 0)
        w.SetTop(Top);
    if (Left >= 0 || Top >= 0)
        w.SetPosition(ui::FormPosition::Designed);
    if (Left == -2 || Top == -2)
        w.SetPosition(ui::FormPosition::ScreenCenter);
    w.FormResize();

    if (ShowTitles)
        ApplyColumnCaptions(w, ColumnCaptions);
    ApplyColumnAlignments(w, ColumnAlignments);

    w.SetCursor(ui::Cursor::Default);
    ExtraResult.clear();
    if (w.ShowModal() == ui::mrOk) {
        const bool sourceRows = core::SameText(Alias, "LocalCDS") && SourceDataSet;
        const data::Field* key = w.CDSHelp.Active() && !w.CDSHelp.IsEmpty()
                                     ? w.CDSHelp.FindField(sourceRows ? KeyField : "KF")
                                     : nullptr;
        Result = key ? key->AsString() : std::string();
        ExtraResult = ExtraFieldValues(w.CDSHelp, ExtraFields);
    } else {
        Result.clear();
    }
    w.HelpDbGrid.SetDataSet(nullptr);
    w.CDSHelp.Close();
    w.AllCDS.reset();
}

void ShowHelpList(const std::string& InitValue, const std::string& Alias, const std::string& Table,
                  const std::string& KeyField, const std::string& ShowFields,
                  const std::string& JoinTable, const std::string& JoinField,
                  const std::string& Filter, int Menu1, int Menu2, int Feature,
                  const std::string& Caption, const std::string& ColumnCaptions, int Width,
                  std::string& Result) {
    int width = Width;
    if (width == 0 || width == 320) {
        const double setting = core::ParseAmountDef(GetNastr(1, 703, 789, 738), 0);
        if (setting > width)
            width = static_cast<int>(std::trunc(setting));
    }
    std::string extra;
    ShowHelpListEx(InitValue, Alias, Table, KeyField, ShowFields, Filter, "", extra, Menu1, Menu2,
                   Feature, Caption, width, 350, -1, -1, !ColumnCaptions.empty(), ColumnCaptions,
                   "", JoinTable, JoinField, false, "", "", nullptr, Result);
}

} // namespace common
