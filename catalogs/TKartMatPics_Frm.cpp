// The pictures card of an article.
#include "catalogs/TKartMatPics_Frm.h"

#include "catalogs/CodeRowsWindow.h"
#include <algorithm>
#include <filesystem>

#include "common/KartLookup.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace catalogs {

TKartMatPics_Frm::TKartMatPics_Frm(ui::Component* owner) : ui::Form(owner, "KartMatPics_Frm") {
    SetCaption("Изображения, схеми, снимки");
    SetPosition(ui::FormPosition::ScreenCenter);
    MatMemTb.Name = "MatMemTb";
    tbPics.Name = "tbPics";
    btnAdd.SetCaption("Добави");
    SetUpExitButton(*this, btnExit);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Материал", {{&edMat, 16}, {&MatL, 58}}, 0);
    const int gridRows = rows.RowsFor(330);
    rows.PlaceFree({{&PicsGrid, 88}}, 1, 0, gridRows);
    rows.PlaceFree({{&PicL, 70}}, 1 + gridRows);
    rows.PlaceFree({{&btnAdd, 10}}, 2 + gridRows);
    rows.PlaceButtons({&btnExit}, 2 + gridRows);
    rows.SizeToFit(*this);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    btnAdd.OnClick = [this](ui::Component&) { btnAddClick(); };
    edMat.OnExit = [this](ui::Component&) { edMatExit(); };
    tbPics.AfterScroll = [this](data::DataSet&) { tbPicsAfterScroll(); };
    tbPics.OnNewRecord = [this](data::DataSet&) { tbPicsNewRecord(); };
    tbPics.BeforePost = [this](data::DataSet&) { tbPicsBeforePost(); };
    KeepFocusOnUnpostedRow(PicsGrid, tbPics);
}

TKartMatPics_Frm::~TKartMatPics_Frm() {
    PicsGrid.SetDataSet(nullptr);
}

void TKartMatPics_Frm::FormShow() {
    if (opened_)
        return;
    opened_ = true;
    tbPics.SetTable("FBDATA", "Mat_Pics");
    tbPics.Open();
    tbPics.SetIndexFieldNames("Id;PNum");
    PicsGrid.AddColumn("PNum", "№", 40);
    PicsGrid.AddColumn("DESCR", "Описание", 400);
    PicsGrid.SetDataSet(&tbPics);
    std::string code;
    if (MatMemTb.Active() && !MatMemTb.IsEmpty() && MatMemTb.FindField("Id") != nullptr)
        code = core::Trim(MatMemTb.FieldByName("Id").AsString());
    edMat.SetText(code);
    article_ = "-";
    edMatExit();
}

void TKartMatPics_Frm::ShowArticle(const std::string& code) {
    article_ = code;
    ShowRowsOf(tbPics, code);
    tbPicsAfterScroll();
}

void TKartMatPics_Frm::tbPicsAfterScroll() {
    std::string text;
    if (tbPics.Active() && !tbPics.IsEmpty()) {
        const data::Field& pic = tbPics.FieldByName("PIC");
        text = pic.IsNull()
                   ? "Без изображение"
                   : "Изображение: " + std::to_string(pic.AsValue().AsBytes().size()) + " байта";
    }
    PicL.SetCaption(text);
}

void TKartMatPics_Frm::edMatExit() {
    const std::string code = core::Trim(edMat.Text());
    if (code == article_ || !tbPics.Active())
        return;
    if (TakeCodeName(edMat, MatL, "Mat"))
        ShowArticle(code);
}

void TKartMatPics_Frm::btnAddClick() {
    if (article_.empty() || article_ == "-") {
        ui::ShowPlainMessage("Изберете материал!");
        return;
    }
    if (tbPics.Editing() && !PicsGrid.PostRow())
        return;
    std::string fileName;
    if (!ui::OpenFileDialog("Изображение", "Изображения|*.jpg;*.jpeg;*.png;*.bmp|Всички|*.*", true,
                            fileName))
        return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(fileName, ec);
    if (ec) {
        ui::ShowPlainMessage("Файлът не може да бъде прочетен!");
        return;
    }
    if (size > kMaxPictureBytes) {
        ui::ShowPlainMessage("Файлът е твърде голям!");
        return;
    }
    const auto content = core::ReadWholeFile(fileName);
    if (!content || content->size() > kMaxPictureBytes) {
        ui::ShowPlainMessage("Файлът не може да бъде прочетен!");
        return;
    }
    try {
        tbPics.Append();
        tbPics.FieldByName("PIC").SetValue(
            data::Value(data::Bytes(content->begin(), content->end())));
        tbPics.FieldByName("DESCR").SetAsString(
            std::filesystem::path(fileName).stem().string().substr(0, 120));
        tbPics.Post();
        tbPicsAfterScroll();
    } catch (const core::Error& e) {
        if (tbPics.Editing())
            tbPics.Cancel();
        ui::ShowPlainMessage(e.what());
    }
}

void TKartMatPics_Frm::tbPicsNewRecord() {
    if (article_.empty() || article_ == "-")
        throw core::Error("Изберете материал!");
    int next = 0;
    const auto numIndex = static_cast<std::size_t>(tbPics.FieldByName("PNum").Index());
    for (int i = 0; i < tbPics.RecordCount(); ++i) {
        const data::Value& v = tbPics.RowAt(i)[numIndex];
        if (!v.IsNull())
            next = std::max(next, static_cast<int>(v.AsInteger()));
    }
    tbPics.FieldByName("Id").SetAsString(article_);
    tbPics.FieldByName("PNum").SetAsInteger(next + 1);
}

void TKartMatPics_Frm::tbPicsBeforePost() {
    if (tbPics.FieldByName("Id").AsString().empty())
        throw core::Error("Изберете материал!");
    const data::Field& id = tbPics.FieldByName("PNum");
    if (id.IsNull() || id.AsInteger() <= 0)
        throw core::Error("Въведете код!");
    const int current = tbPics.State() == data::DataSetState::Insert ? -1 : tbPics.RecNo();
    const auto idIndex = static_cast<std::size_t>(id.Index());
    for (int i = 0; i < tbPics.RecordCount(); ++i)
        if (i + 1 != current && tbPics.RowAt(i)[idIndex] == id.AsValue())
            throw core::Error("Дублиране на кода!");
}

void TKartMatPics_Frm::FormCloseQuery(bool& canClose) {
    if (ui::Application::Instance().Terminated() || !tbPics.Editing())
        return;
    if (!PicsGrid.PostRow()) {
        canClose = false;
        if (PicsGrid.CanFocus())
            PicsGrid.SetFocus();
    }
}

void TKartMatPics_Frm::FormClose(ui::CloseAction& action) {
    if (tbPics.Editing())
        tbPics.Cancel();
    if (!Modal())
        action = ui::CloseAction::Free;
}

} // namespace catalogs
