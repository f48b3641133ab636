// The production window of the cutting courses: the course read through LoadCuttingCourse, the
// grid of semi-products with the quantity produced, the materials counted once per semi-product
// from its recipe and checked through NalKumData, and the document built through the row views.
#include "custom/furniture/TVuskel_SemiProd.h"

#include <cmath>
#include <exception>
#include <map>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "custom/posting/CuttingCourse.h"
#include "custom/posting/CuttingCourseRowViews.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

namespace ct = cutting_rows;
using data::FieldType;

const char* const kNoReport = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

// A null field reads as 0, so a line without a quantity adds nothing to a sum.
double Val(data::DataSet& ds, const char* f) {
    const data::Field& field = ds.FieldByName(f);
    return field.IsNull() ? 0.0 : field.AsFloat();
}

std::string Txt(data::DataSet& ds, const char* f) {
    return core::Trim(ds.FieldByName(f).AsString());
}

// Setting number 0 stands for no warehouse: the result is empty and the settings are not read.
std::string Warehouse(int setting) {
    return setting == 0 ? "" : core::Trim(common::GetNastr(1, 300, 333, setting));
}

std::string Quantity(double v) {
    return core::FloatToStr(v);
}

// The checks run left to right: a missing or empty stream is refused before the loader sees it,
// and rows is tested last, so on true the caller can dereference the table.
bool LoadRows(std::unique_ptr<data::Stream>& stream, std::int64_t size,
              std::unique_ptr<data::MemTable>& rows) {
    return stream && size > 0 && data::StreamToClientDataSet(stream, rows, size, 0, true) && rows;
}

} // namespace

// Checks typed text before the base grid takes it, and only in the RPKol column. The column is
// found by field name among the shown columns, so the check holds when columns are hidden or
// reordered. Refused text never reaches the base call, so the cell keeps its value.
void ProducedGrid::UserSetText(std::string v) {
    const auto shown = ShownColumns();
    const int col = SelectedIndex();
    if (col >= 0 && col < static_cast<int>(shown.size()) && shown[col].FieldName == "RPKol") {
        const std::string t = core::Trim(v);
        const auto n = core::TryStrToFloat(t);
        // Empty text passes, which lets the user clear a quantity. Text that parses to infinity or
        // NaN is refused like plain words, since it would spoil the total.
        if (!t.empty() && (!n || !std::isfinite(*n))) {
            ui::ShowPlainMessage("Невалидно количество!");
            return;
        }
    }
    ui::DBGrid::UserSetText(std::move(v));
}

TVuskel_SemiProd::TVuskel_SemiProd(ui::Component* owner) : ui::Form(owner, "Vuskel_SemiProd") {
    SetCaption("Производство (разкрояване) на ПДЧ");
    SetFormStyle(ui::FormStyle::StayOnTop);
    SetPosition(ui::FormPosition::MainFormCenter);
    CRNumL.SetCaption("№ курс");
    TotalL.SetCaption("Общо кол-во");
    SaveBtn.SetCaption("Запис");
    SaveBtn.SetEnabled(false);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&CRNumL, 8}, {&CRNum, 12}, {&CRData, 20}}, 0);
    rows.PlaceFree({{&DBGrid1, 90}}, 1, 0, 12);
    rows.PlaceFree({{&TotalL, 12}, {&TotalKol, 12}}, 13);
    rows.PlaceButtons({&SaveBtn, &CancelBtn}, 14);
    rows.SizeToFit(*this);

    // The order of these definitions matters: CRNumExit appends rows by position, so a field added
    // or moved here must be added or moved there too.
    TempTB.AddFieldDef("SMID", FieldType::String, 40);
    TempTB.AddFieldDef("SMName", FieldType::String, 200);
    TempTB.AddFieldDef("CRKol", FieldType::Float);
    TempTB.AddFieldDef("RPKol", FieldType::Float);
    TempTB.AddFieldDef("DifKol", FieldType::Float);
    TempTB.AddFieldDef("SMOrg", FieldType::String, 40);
    TempTB.AddFieldDef("RPValue", FieldType::Float);
    TempTB.CreateDataSet();
    MTB.AddFieldDef("Smetka", FieldType::String, 20);
    MTB.AddFieldDef("MatID", FieldType::String, 40);
    MTB.AddFieldDef("NeedKol", FieldType::Float);
    MTB.AddFieldDef("NeedValue", FieldType::Float);
    MTB.AddFieldDef("NalKol", FieldType::Float);
    MTB.AddFieldDef("NalValue", FieldType::Float);
    MTB.AddFieldDef("NalEDC", FieldType::Float);
    MTB.AddFieldDef("MatName", FieldType::String, 200);
    MTB.CreateDataSet();
    MTB.SetIndexFieldNames("MatID");
    DBGrid1.SetDataSet(&TempTB);

    // The two hooks split the work of a post: before it the row's own DifKol is set, so it is
    // stored in the same post; after it the total over all rows is taken.
    TempTB.BeforePost = [this](data::DataSet&) { TempTBBeforePost(); };
    TempTB.AfterPost = [this](data::DataSet&) { TempTBAfterPost(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    CRNum.OnExit = [this](ui::Component&) { CRNumExit(); };
    CRNum.OnDblClick = [this](ui::Component&) { CRNumPick(); };
    CRNum.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            CRNumPick();
        } else if (key == ui::VK_RETURN) {
            key = 0;
            // Focus moves to the grid only when a course was loaded; after a failure the user
            // stays in the number field.
            if (CRNumExit())
                DBGrid1.SetFocus();
        }
    };
    DBGrid1.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if ((shift & ui::ssCtrl) != 0 &&
            (key == ui::VK_F10 || key == ui::VK_F11 || key == ui::VK_F12)) {
            ShowWorkTable(key);
            key = 0;
        } else if (key == ui::VK_RETURN && DBGrid1.PostRow()) {
            key = 0;
        } else if (key == ui::VK_INSERT || (key == ui::VK_DELETE && (shift & ui::ssCtrl) != 0) ||
                   (key == ui::VK_DOWN && TempTB.RecNo() >= TempTB.RecordCount())) {
            key = 0; // the course gives the rows: none added or deleted
        }
    };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    CancelBtn.OnClick = [this](ui::Component&) { Close(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // The question is asked only when there is something to lose: rows are loaded and SaveBtn is
    // enabled, which TempTBAfterPost does for a total above 0.
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempTB.Active() && TempTB.RecordCount() > 0 && SaveBtn.Enabled(); });
}

// The grid lets go of its table first, whichever one ShowWorkTable left in it, so it holds no
// pointer to a table while the members are destroyed.
TVuskel_SemiProd::~TVuskel_SemiProd() {
    DBGrid1.SetDataSet(nullptr);
}

void TVuskel_SemiProd::GridColumns() {
    const bool rest = kind_ != nullptr && kind_->ShowsRest && Dtype == kind_->Dtype;
    std::vector<ui::DBGridColumn> cols = {
        {"SMID", "Означение", rest ? 90 : 110},
        {"SMName", "Наименование", 250},
        {"CRKol", "Кол-во по курс", 80},
        {"RPKol", "Произведено", 80},
        {"DifKol", "Остатък", 70},
    };
    for (auto& c : cols) {
        // RPKol is the one column the user may edit; the others come from the course or are
        // calculated.
        c.ReadOnly = c.FieldName != "RPKol";
        if (c.FieldName != "SMID" && c.FieldName != "SMName")
            c.Alignment = ui::TextAlignment::Right;
    }
    // Index 4 is DifKol in the list above. It stands last, so hiding it does not shift RPKol from
    // index 3, which CRNumExit and TypeProduced select by number.
    cols[4].Visible = rest;
    DBGrid1.SetDataSet(&TempTB);
    DBGrid1.SetColumns(cols);
}

// Dtype must be set before the form is shown, because the kind is looked up here. For an unknown
// Dtype kind_ stays null, and CRNumPick and CRNumExit then return false at once.
void TVuskel_SemiProd::FormShow() {
    kind_ = FindCuttingKind(Dtype);
    if (kind_ == nullptr)
        return;
    SkladMat = Warehouse(kind_->MatSetting);
    SkladSemi = Warehouse(kind_->SemiSetting);
    SkladReady = Warehouse(kind_->ReadySetting);
    GridColumns();
    SetActiveControl(&CRNum);
}

bool TVuskel_SemiProd::CRNumPick() {
    if (kind_ == nullptr || CRNum.ReadOnly())
        return false;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::string msg;
    if (!common::ConnectedServer().OpenCuttingCourses(Dtype, stream, size, msg)) {
        ui::ShowPlainMessage("Не е намерен курс с този номер");
        return false;
    }
    std::unique_ptr<data::MemTable> courses;
    if (!LoadRows(stream, size, courses)) {
        ui::ShowPlainMessage(kNoReport);
        return false;
    }
    std::string extra, result;
    common::ShowHelpListEx(core::Trim(CRNum.Text()), "LocalCDS", "", "NDoc", "DataSch", "", "",
                           extra, 0, 0, 0, Caption(), 300, 350, -1, -1, true,
                           std::string(kind_->PickCaption) + "#100@От дата#60", "", "", "", false,
                           "", "", courses.get(), result);
    // An empty result means that nothing was picked, so the number field stays as it was.
    if (core::Trim(result).empty())
        return false;
    CRNum.SetText(core::Trim(result));
    return CRNumExit();
}

// Loads the course into local tables first and moves them into MemTB and RecTB only when both have
// arrived, so a bad number or a failed load leaves the window unchanged. True means the grid is
// filled and ready for quantities.
bool TVuskel_SemiProd::CRNumExit() {
    if (kind_ == nullptr || CRNum.ReadOnly() || core::Trim(CRNum.Text()).empty())
        return false;
    std::string number;
    try {
        number = CheckedCourseNumber(CRNum.Text());
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    std::unique_ptr<data::Stream> rows, recipes;
    std::int64_t rowsSize = 0, recipesSize = 0;
    std::string missing, msg;
    if (!common::ConnectedServer().LoadCuttingCourse(Dtype, number, rows, rowsSize, recipes,
                                                     recipesSize, missing, msg)) {
        ui::ShowPlainMessage(msg.empty() ? kNoReport : msg);
        return false;
    }
    std::unique_ptr<data::MemTable> course, needs;
    if (!LoadRows(rows, rowsSize, course) || !LoadRows(recipes, recipesSize, needs)) {
        ui::ShowPlainMessage(kNoReport);
        return false;
    }
    // One message per product in the newline-separated list. It is only a warning: the course
    // still loads.
    for (const std::string& product : core::Split(missing, '\n'))
        if (!product.empty())
            ui::ShowPlainMessage("Липсва рецепта за " + product + "!");
    MemTB = std::move(course);
    RecTB = std::move(needs);
    MemTB->First();
    CRData.SetCaption(
        "От " + core::FormatDateTime("dd.mm.yyyy", MemTB->FieldByName("DataSch").AsDateTime()) +
        " г.");
    // From here the number is fixed for this window. Leaving the field runs CRNumExit again, and
    // the read-only test at its top stops a second load that would wipe the typed quantities.
    CRNum.SetReadOnly(true);
    CRNum.SetColor(ui::clBtnFace);
    TempTB.EmptyDataSet();
    // FindKey below searches by this index, so it must be set before the loop.
    TempTB.SetIndexFieldNames("SMID");
    // Course lines with the same LotID become one row: lines of 4 and 6 give a single row with
    // CRKol 10. The name and SMOrg are those of the first such line.
    for (; !MemTB->Eof(); MemTB->Next()) {
        const std::string lot = Txt(*MemTB, "LotID");
        if (TempTB.FindKey({data::Value(lot)})) {
            TempTB.Edit();
            TempTB.FieldByName("CRKol").SetAsFloat(Val(TempTB, "CRKol") + Val(*MemTB, "ZKol"));
            TempTB.Post();
        } else {
            TempTB.AppendRecord({lot, Txt(*MemTB, "MatName"), Val(*MemTB, "ZKol"), 0.0, 0.0,
                                 CuttingProduct(Txt(*MemTB, "MatID")), 0.0});
        }
    }
    MemTB->First();
    TempTB.First();
    // Set only after the rows are in: until then TempTBAfterPost returns early, so the posts above
    // neither count totals nor move the cursor.
    loaded_ = true;
    DBGrid1.SetSelectedIndex(3);
    return true;
}

// DifKol becomes the quantity made above the course, in whole units, and is 0 when no more than
// the course was made. With CRKol 10, an RPKol of 12.4 gives 2, while 10.4 or 8 gives 0. RPKol
// itself keeps its fraction; a negative one is reset to 0.
void TVuskel_SemiProd::TempTBBeforePost() {
    const double rp = Val(TempTB, "RPKol");
    if (rp < 0) {
        TempTB.FieldByName("RPKol").SetAsFloat(0);
        TempTB.FieldByName("DifKol").SetAsFloat(0);
        return;
    }
    const double cr = std::round(Val(TempTB, "CRKol")), made = std::round(rp);
    TempTB.FieldByName("DifKol").SetAsFloat(cr >= made ? 0 : made - cr);
}

void TVuskel_SemiProd::TempTBAfterPost() {
    if (!loaded_ || saving_)
        return;
    double total = 0;
    const int rp = TempTB.FieldByName("RPKol").Index();
    // Rows are read by number instead of stepping through the table, so the cursor is still on the
    // posted row when the Next below moves it on.
    for (int i = 0; i < static_cast<int>(TempTB.RecordCount()); ++i) {
        const data::Value v = TempTB.ValueAt(i, rp);
        total += v.IsNull() ? 0 : v.AsFloat();
    }
    TotalKol.SetCaption(Quantity(total));
    SaveBtn.SetEnabled(total > 0);
    // Moves to the next row so that quantities can be typed one after another; on the last row the
    // cursor stays.
    if (TempTB.RecNo() < TempTB.RecordCount())
        TempTB.Next();
}

// Enters a quantity from code along the same path as typing, so the text check and both post hooks
// apply.
bool TVuskel_SemiProd::TypeProduced(const std::string& text) {
    DBGrid1.SetSelectedIndex(3);
    DBGrid1.UserSetText(text);
    return DBGrid1.PostRow();
}

// Puts a working table into the grid: F10 the recipe needs, F11 the materials, F12 the course
// lines. The needs and the course are null until a course is loaded, and then nothing changes.
void TVuskel_SemiProd::ShowWorkTable(int key) {
    data::DataSet* ds = key == ui::VK_F10   ? static_cast<data::DataSet*>(RecTB.get())
                        : key == ui::VK_F11 ? static_cast<data::DataSet*>(&MTB)
                                            : static_cast<data::DataSet*>(MemTB.get());
    if (ds == nullptr)
        return;
    // The fixed columns name fields of TempTB, so they are dropped before another table is
    // attached.
    DBGrid1.SetColumns({});
    DBGrid1.SetDataSet(ds);
}

void RegisterCuttingCourseWindow() {
    features::RegisterFeatureForm(
        "TVuskel_SemiProd", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            TVuskel_SemiProd& f = features::CreateFeatureForm<TVuskel_SemiProd>(owner);
            // Dtype is taken from the call before the form is shown, as FormShow needs it; the
            // name is matched without regard to case and other names are ignored.
            for (const auto& [name, value] : call.Sets)
                if (core::SameText(name, "Dtype"))
                    f.Dtype = static_cast<int>(value.AsInteger());
            if (!call.Caption.empty())
                f.SetCaption(call.Caption);
            return f;
        });
}

} // namespace custom
