// The pictures card of an article.
#include "catalogs/TKartMatPics_Frm.h"

#include <algorithm>
#include <filesystem>

#include "common/KartLookup.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

TKartMatPics_Frm::TKartMatPics_Frm(ui::Component* owner) : ui::Form(owner, "KartMatPics_Frm") {
    SetCaption("Изображения, схеми, снимки");
    SetBounds(0, 0, 640, 440);
    SetPosition(ui::FormPosition::ScreenCenter);
    MatMemTb.Name = "MatMemTb";
    tbPics.Name = "tbPics";
    Label1.SetCaption("Материал");
    Label1.SetBounds(8, 12, 70, 16);
    edMat.SetBounds(80, 8, 120, 22);
    MatL.SetBounds(210, 12, 420, 16);
    PicsGrid.SetBounds(8, 40, 624, 330);
    PicL.SetBounds(8, 378, 500, 16);
    btnAdd.SetCaption("Добави");
    btnAdd.SetBounds(8, 404, 80, 25);
    btnExit.SetCaption("Изход");
    btnExit.SetBounds(552, 404, 80, 25);
    btnExit.SetModalResult(ui::mrOk);
    btnExit.SetCancel(true);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    btnExit.OnClick = [this](ui::Component&) {
        if (!Modal())
            Close();
    };
    btnAdd.OnClick = [this](ui::Component&) { btnAddClick(); };
    edMat.OnExit = [this](ui::Component&) { edMatExit(); };
    tbPics.AfterScroll = [this](data::DataSet&) { tbPicsAfterScroll(); };
    tbPics.OnNewRecord = [this](data::DataSet&) { tbPicsNewRecord(); };
    tbPics.BeforePost = [this](data::DataSet&) { tbPicsBeforePost(); };
    PicsGrid.OnExit = [this](ui::Component&) {
        if (tbPics.Editing() && !PicsGrid.PostRow() && PicsGrid.CanFocus())
            PicsGrid.SetFocus();
    };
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
    if (tbPics.Editing())
        tbPics.Cancel();
    const data::Value key(code.empty() ? std::string("\x01") : code);
    tbPics.SetRange({key}, {key});
    tbPics.First();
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
    std::string name;
    if (!code.empty() && !common::KartNoToName("FBDATA", "Mat", "Text_Text", code, name, true)) {
        MatL.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        if (edMat.CanFocus())
            edMat.SetFocus();
        return;
    }
    MatL.SetCaption(name);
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
