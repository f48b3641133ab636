// The pictures card of an article on both roads: the article from the caller's row or typed
// in, a chosen picture file stored as the picture after the last one, the refusal of a file
// that cannot be read or is too large, and the card modal or as a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalogs/TKartMatPics_Frm.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace form_mat_pics_test {

namespace fs = std::filesystem;

// Tests how the card finds an article and adds picture files to it, with real files in a temporary
// directory and rows in Mat and Mat_Pics. SetUp makes both, File writes the bytes to be picked,
// and AddPicture queues the answer of the file dialog and clicks the button. The first test runs
// the card modally with the article handed over in MatMemTb; the second opens it as a window and
// types the article. Stored then reads back the number, description and bytes.
class FormMatPics : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The process id keeps test processes running side by side out of each other's directory.
        // Both modes share the name within one process, so TearDown has to remove it.
        dir_ = fs::temp_directory_path() / ("pelva_mat_pics_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Article M1 has pictures 1 and 4. The gap tells "last number plus one", which gives 5,
        // from "count plus one", which would give 3.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стол'), ('M2', 'Маса');"
             "INSERT INTO DBKart.Mat_Pics (Id, PNum, DESCR, PIC) VALUES"
             " ('M1', 1, 'Отпред', x'FFD8FF'), ('M1', 4, 'Отстрани', NULL),"
             " ('M2', 1, 'Маса', x'89504E47');");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }
    std::string File(const std::string& name, const std::string& content) {
        const fs::path p = dir_ / name;
        // Binary mode keeps the bytes as given, since the stored picture is compared byte for
        // byte.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    void AddPicture(TKartMatPics_Frm& form, const std::string& file) {
        // The answer must be in place before the click opens the dialog. The path is captured by
        // value, so the handler doesn't depend on the caller's string.
        driver_.OnOpenFile([file](const ui::OpenFileRequest&) { return file; });
        driver_.Click(form.btnAdd);
    }
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }

    fs::path dir_;
};

TEST_P(FormMatPics, TheCallersArticleAndANewPictureAfterTheLast) {
    // The length 6 counts the bytes 89 50 4E 47 0D 0A, the same ones expected from hex(PIC) at the
    // end.
    const std::string file = File("stol5.png", std::string("\x89PNG\r\n", 6));
    auto form = ui::MakeForm<TKartMatPics_Frm>();
    form->MatMemTb.AddFieldDef("Id", data::FieldType::String, 30);
    form->MatMemTb.AddFieldDef("Text_Text", data::FieldType::String, 120);
    // The fields are defined before the data set is created, and the caller's row is added after
    // that.
    form->MatMemTb.CreateDataSet();
    form->MatMemTb.AppendRecord({data::Value("M1"), data::Value("Стол")});
    // The handler runs while ShowModal below is waiting, so the checks see the open card and the
    // click on btnExit ends it.
    driver_.OnModal("KartMatPics_Frm", [&](ui::Form&) {
        EXPECT_EQ(form->edMat.Text(), "M1");
        EXPECT_EQ(form->MatL.Caption(), "Стол");
        EXPECT_EQ(form->PicsGrid.RowCount(), 2);
        // The first picture is current and holds FF D8 FF, hence 3 bytes.
        EXPECT_EQ(form->PicL.Caption(), "Изображение: 3 байта");
        AddPicture(*form, file);
        EXPECT_EQ(form->PicsGrid.RowCount(), 3);
        driver_.Click(form->btnExit);
    });
    EXPECT_EQ(form->ShowModal(), ui::mrOk);
    // The description "stol5" is the file name without its extension.
    EXPECT_EQ(Stored("SELECT DESCR || '/' || hex(PIC) FROM DBKart.Mat_Pics WHERE Id = 'M1' AND "
                     "PNum = 5"),
              "stol5/89504E470D0A");
}

TEST_P(FormMatPics, AsAWindowWithATypedArticle) {
    ui::Ref<TKartMatPics_Frm> form = &ui::CreateForm<TKartMatPics_Frm>(ui::App());
    form->Show();
    EXPECT_EQ(form->PicsGrid.RowCount(), 0);
    driver_.SetText(form->edMat, "M9");
    driver_.Focus(form->PicsGrid);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(form->ActiveControl(), &form->edMat);
    driver_.SetText(form->edMat, "");
    // Without an article the card refuses before asking for a file, which the empty list of file
    // requests confirms.
    driver_.Click(form->btnAdd);
    EXPECT_EQ(driver_.LastMessage(), "Изберете материал!");
    EXPECT_TRUE(driver_.FileRequests().empty());

    driver_.SetText(form->edMat, "M2");
    driver_.Focus(form->PicsGrid);
    EXPECT_EQ(form->MatL.Caption(), "Маса");
    EXPECT_EQ(form->PicsGrid.RowCount(), 1);
    // a cancelled choice, a file that is not there and one too large add nothing
    driver_.OnOpenFile([](const ui::OpenFileRequest&) { return std::nullopt; });
    driver_.Click(form->btnAdd);
    AddPicture(*form, (dir_ / "none.jpg").string());
    EXPECT_EQ(driver_.LastMessage(), "Файлът не може да бъде прочетен!");
    const std::string large = File("large.jpg", "");
    // Resizing gives a file one byte over the limit without writing its content, so the refusal is
    // tested right at the border.
    fs::resize_file(large, TKartMatPics_Frm::kMaxPictureBytes + 1);
    AddPicture(*form, large);
    EXPECT_EQ(driver_.LastMessage(), "Файлът е твърде голям!");
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Mat_Pics WHERE Id = 'M2'"), "1");
    // Browse shows that the failed attempts left no half-entered row behind.
    EXPECT_EQ(form->tbPics.State(), data::DataSetState::Browse);

    AddPicture(*form, File("masa2.jpg", "\xFF\xD8"));
    // Number 2 follows M2's only picture, so the refused files used up no numbers.
    EXPECT_EQ(Stored("SELECT hex(PIC) FROM DBKart.Mat_Pics WHERE Id = 'M2' AND PNum = 2"), "FFD8");
    driver_.Click(form->btnExit);
    driver_.ProcessMessages();
    EXPECT_FALSE(form);
}

PELVA_BOTH_MODES(FormMatPics);

} // namespace form_mat_pics_test
} // namespace catalogs
