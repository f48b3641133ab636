// The card file of minimal quantities per warehouse.
#include "warehouse/cards/Tfm_minKolsKart.h"

#include <filesystem>

#include "catalogs/TfmKartImport.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/LineEntry.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"

namespace warehouse {

namespace {

// Articles that are not batches: the catalogue keeps no batch mark, a batch's number holds a ".".
constexpr const char* kMinQuantityArticles = "Not(Id Like '%.%')";

// Gives an empty name when the catalogue lookup fails, so a row whose article is no longer found
// still shows, with a blank name cell.
std::string ArticleName(const std::string& id) {
    std::string name;
    if (!common::KartNoToName("FBDATA", "MAT", "Text_Text", core::Trim(id), name, true))
        return {};
    return name;
}

} // namespace

// The base class does the writing. Only core::Error is replaced here, and its own text is dropped;
// any other exception passes through unchanged. The handlers that catch the failure show just the
// fixed text.
void MinQuantityRows::DoPost(Row& row, bool inserting, const Row* before) {
    try {
        KartRows::DoPost(row, inserting, before);
    } catch (const core::Error&) {
        throw core::Error("POST ERROR");
    }
}

void MinQuantityRows::DoDelete(const Row& row) {
    try {
        KartRows::DoDelete(row);
    } catch (const core::Error&) {
        throw core::Error("POST ERROR");
    }
}

// Checks the typed text before the base grid gets it. SelectedIndex is used as a position among
// the shown columns, so the field must be looked up through ShownColumns. When no field can be
// resolved, or the field is not numeric, the text goes on unchecked.
void MinQuantityGrid::UserSetText(std::string v) {
    const auto columns = ShownColumns();
    const int i = SelectedIndex();
    data::DataSet* ds = GetDataSet();
    if (ds != nullptr && ds->Active() && i >= 0 && i < static_cast<int>(columns.size())) {
        const data::Field* f = ds->FindField(columns[static_cast<std::size_t>(i)].FieldName);
        double number = 0;
        // The trimmed copy serves only the check; the base grid receives the text as it was typed.
        if (f != nullptr && data::IsNumericFieldType(f->DataType()) &&
            !documents::line_entry::Number(core::Trim(v), number)) {
            ui::ShowPlainMessage("Невалиден тип на данните!");
            // The refused text never reaches the base grid, so a row that was only being browsed
            // is put into edit here. An empty set has no row to edit and is left as it is.
            if (ds->State() == data::DataSetState::Browse && !ds->IsEmpty())
                ds->Edit();
            return;
        }
    }
    ui::DBGrid::UserSetText(std::move(v));
}

Tfm_minKolsKart::Tfm_minKolsKart(ui::Component* owner) : ui::Form(owner, "fm_minKolsKart") {
    SetCaption("Минимални количества");
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetBounds(0, 0, 720, 460);
    KolsCDS.Name = "KolsCDS";
    Panel1.SetBounds(0, 0, 720, 36);
    Label1.SetCaption("Филтър склад:");
    Label1.SetBounds(8, 10, 100, 16);
    SklFilt.SetBounds(110, 6, 70, 22);
    SklFilt.SetMaxLength(20);
    SklName.SetBounds(190, 10, 400, 16);
    DBGrid1.SetBounds(0, 36, 720, 370);
    Panel2.SetBounds(0, 406, 720, 54);
    // The table holds references, so the loop below sets up the form's own buttons and not copies
    // of them.
    const struct {
        ui::Button& B;
        const char* Text;
        int Left, Width;
    } buttons[] = {{InsBtn, "Нов", 8, 90},
                   {DelBtn, "Изтриване", 102, 90},
                   {SearchBtn, "Търсене", 196, 90},
                   {ImpBtn, "Импорт", 290, 90},
                   {SpeedButton2, "Отказ / Изход", 560, 150}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 12, b.Width, 28);
    }
    SpeedButton2.SetCancel(true);
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // Enter moves on like Tab only from the filter field; in the grid the key keeps its usual
    // handling.
    OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (ActiveControl() == &SklFilt)
            common::EnterAsTab(*this, key);
    };
    SklFilt.OnExit = [this](ui::Component&) { SklFiltExit(); };
    SklFilt.OnDblClick = [this](ui::Component&) { SklFiltDblClick(); };
    InsBtn.OnClick = [this](ui::Component&) { InsBtnClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    SearchBtn.OnClick = [this](ui::Component&) { SearchBtnClick(); };
    ImpBtn.OnClick = [this](ui::Component&) { ImpBtnClick(); };
    SpeedButton2.OnClick = [this](ui::Component&) { Close(); };
    KolsCDS.BeforePost = [this](data::DataSet&) { KolsCDSBeforePost(); };
    // Both sides are compared without outer spaces, as SklFiltExit stores the code trimmed. The
    // match is on the whole code: filter "12" keeps a row with "12 " and drops one with "120".
    KolsCDS.OnFilterRecord = [this](data::DataSet& ds) {
        return core::Trim(ds.FieldByName("Sklad").AsString()) == filter_;
    };
    // Leaving the grid posts the open row. If the post is refused, the focus goes back to the grid
    // so that the user can correct or abandon the row.
    DBGrid1.OnExit = [this](ui::Component&) {
        if (KolsCDS.Editing() && !DBGrid1.PostRow() && DBGrid1.CanFocus())
            DBGrid1.SetFocus();
    };
}

// Runs before the members are destroyed, so the grid no longer points to KolsCDS while they are
// taken down.
Tfm_minKolsKart::~Tfm_minKolsKart() {
    DBGrid1.SetDataSet(nullptr);
}

// The table, the calculated field and its function are set before Open, so that the rows have the
// name column from the first load. The grid is attached last, when both its columns and the open
// rows are ready.
void Tfm_minKolsKart::FormCreate() {
    KolsCDS.SetTable("FBDATA", "kartminkols");
    KolsCDS.AddCalculatedField("Text_Text", data::FieldType::String, 100);
    // The article's column is found by name, not by a fixed position, and the index is also held
    // within the row's own size. A null ID is looked up as empty text; without an ID column the
    // result is an empty value.
    KolsCDS.Calculate = [this](const data::DataSet::Row& row, const std::string&) {
        const auto& defs = KolsCDS.FieldDefs();
        for (std::size_t i = 0; i < defs.size() && i < row.size(); ++i)
            if (core::SameText(defs[i].Name, "ID"))
                return data::Value(ArticleName(row[i].IsNull() ? "" : row[i].AsString()));
        return data::Value();
    };
    KolsCDS.Open();
    const std::string mask = common::CurrentSession().QuantityMask;
    std::vector<ui::DBGridColumn> columns = {{"ID", "Артикул №", 100, true, true},
                                             {"Text_Text", "Наименование", 220, true, true},
                                             {"Sklad", "Склад №", 70},
                                             {"Mat", "Материал", 90},
                                             {"Stoka", "Стока", 90},
                                             {"Prod", "Продукция", 90}};
    // The quantities start at index 3, after ID, Text_Text and Sklad. A column inserted before Mat
    // must move this start too.
    for (std::size_t i = 3; i < columns.size(); ++i)
        columns[i].DisplayFormat = mask;
    DBGrid1.SetColumns(std::move(columns));
    DBGrid1.SetDataSet(&KolsCDS);
}

// A row still in edit at this point is dropped, not written.
void Tfm_minKolsKart::FormClose(ui::CloseAction& action) {
    if (KolsCDS.Editing())
        KolsCDS.Cancel();
    action = ui::CloseAction::Free;
}

// An empty code and an unknown one are treated alike: the name is cleared and all rows show. The
// new code is stored before filtering is switched on, because the filter function reads filter_.
void Tfm_minKolsKart::SklFiltExit() {
    const std::string code = core::Trim(SklFilt.Text());
    std::string name;
    if (!code.empty() && common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, true)) {
        SklName.SetCaption(name);
        filter_ = code;
        KolsCDS.SetFiltered(true);
    } else {
        SklName.SetCaption("");
        filter_.clear();
        KolsCDS.SetFiltered(false);
    }
}

// The filter is applied here directly, without waiting for the field to be left. An empty result
// empties the field but does not touch the filter at this point.
void Tfm_minKolsKart::SklFiltDblClick() {
    std::string result;
    common::ShowHelpByKind(1000, SklFilt, "", result);
    SklFilt.SetText(result);
    if (!core::Trim(SklFilt.Text()).empty())
        SklFiltExit();
}

void Tfm_minKolsKart::InsBtnClick() {
    // The open row must be posted before another is added; if it is refused, the insertion is
    // given up and the row stays for correction.
    if (KolsCDS.Editing() && !DBGrid1.PostRow())
        return;
    std::string result;
    // The condition leaves out batch numbers: "123" is offered, "123.4" is not.
    common::ShowHelpList("", "FBDATA", "Mat", "Id", "Text_text", "", "", kMinQuantityArticles, 4,
                         702, 755, "755. Картотека - Материали", "Означение#150@Наименование#500",
                         320, result);
    if (core::Trim(result).empty())
        return;
    // Post runs KolsCDSBeforePost first, which fills the flags from the ID set here, so the ID
    // must be in place before it. The quantities are not set and are left for the user to type in
    // the grid. On failure the half-made row is cancelled, so that it does not block later
    // actions.
    try {
        KolsCDS.Append();
        KolsCDS.FieldByName("ID").SetAsString(core::Trim(result));
        KolsCDS.FieldByName("Sklad").SetAsString(core::Trim(SklFilt.Text()));
        KolsCDS.Post();
    } catch (const std::exception& e) {
        if (KolsCDS.Editing())
            KolsCDS.Cancel();
        ui::ShowPlainMessage(e.what());
    }
}

void Tfm_minKolsKart::DelBtnClick() {
    if (!KolsCDS.Active() || KolsCDS.IsEmpty())
        return;
    try {
        // Unposted changes are discarded first, as they need not be written for a row about to go.
        if (KolsCDS.Editing())
            KolsCDS.Cancel();
        KolsCDS.Delete();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

// The pick list opens with the current row's article as its start. The outcome of Locate is not
// looked at, so an article with no row here brings no message.
void Tfm_minKolsKart::SearchBtnClick() {
    if (KolsCDS.Editing() && !DBGrid1.PostRow())
        return;
    std::string result;
    const std::string start =
        KolsCDS.IsEmpty() ? std::string() : KolsCDS.FieldByName("ID").AsString();
    common::ShowHelpList(start, "FBDATA", "Mat", "Id", "Text_text", "", "", "", 4, 702, 755,
                         "Картотека - Материали и стоки", "Означение#150@Наименование#500", 320,
                         result);
    if (!core::Trim(result).empty())
        KolsCDS.Locate("ID", {data::Value(core::Trim(result))}, {});
}

// An open row is posted first, since the rows are closed and reopened at the end. The saved folder
// is offered only if it exists; the error code form of the check keeps a bad path from throwing.
void Tfm_minKolsKart::ImpBtnClick() {
    if (KolsCDS.Editing() && !DBGrid1.PostRow())
        return;
    std::string fileName;
    const std::string folder = common::ReadRegSetting("ImportPath");
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_directory(folder, ec))
        fileName = folder;
    if (!ui::OpenFileDialog("Импорт", "CSV|*.csv|Excel|*.xls", true, fileName))
        return;
    ui::Owned<catalogs::TfmKartImport> form;
    try {
        form = catalogs::PrepareKartImport(Caption(), KolsCDS, {"ID", "Sklad"}, fileName);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    // The import window was given KolsCDS, so it is released before the rows are closed. The
    // reload follows however the window was closed, and shows what the table now holds.
    form->ShowModal();
    form.reset();
    KolsCDS.Close();
    KolsCDS.Open();
}

// Runs before each post, whether the row comes from the grid or from InsBtnClick. If the article
// is not found, the three flags keep their values, while RES2 and RES3 are still set to zero.
void Tfm_minKolsKart::KolsCDSBeforePost() {
    std::string found;
    if (common::KartNoToName("FBDATA", "MAT", "Text_Text,FLMat,FLStok,FLGp",
                             core::Trim(KolsCDS.FieldByName("ID").AsString()), found, true)) {
        // The tokens follow the order of the requested fields: 0 is the name, 1 to 3 are FLMat,
        // FLStok and FLGp. A token that is not a whole number counts as 0. Changing the field list
        // means changing these indexes.
        const auto flag = [&found](std::size_t i) {
            return core::TryStrToInt(core::Trim(common::LookupToken(found, i))).value_or(0);
        };
        KolsCDS.FieldByName("FLAGMat").SetAsInteger(flag(1));
        KolsCDS.FieldByName("FLAGStoka").SetAsInteger(flag(2));
        KolsCDS.FieldByName("FLAGPROD").SetAsInteger(flag(3));
    }
    KolsCDS.FieldByName("RES2").SetAsFloat(0);
    KolsCDS.FieldByName("RES3").SetAsInteger(0);
}

void RegisterMinQuantitiesWindow() {
    features::RegisterFeatureForm("Tfm_minKolsKart",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer and stays an ordinary window, relying on the Free
                                      // action in FormClose for its end. With an owner it becomes
                                      // an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<Tfm_minKolsKart>().release();
                                      Tfm_minKolsKart& f = ui::CreateForm<Tfm_minKolsKart>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
