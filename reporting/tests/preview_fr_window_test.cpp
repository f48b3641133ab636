// The preview of server-stored templates: the feature's template or its menu level's default
// with one message, nothing without either, the same template on the local road, drill-down groups,
// the print-date switch keeping page and zoom, the data as XLSX, and the layout editor's key.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ShellHooks.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TPreviewFR_form.h"
#include "testing/RoadFixtures.h"

namespace reporting {
namespace preview_fr_window_test {

constexpr const char* kNotFound = "Грешка при зареждане на справката!\r\nСправката не е намерена.";

// Groups by Grupa with drill-down (or without), a row per record, ten rows a page at most.
std::string GroupedLayout(bool drillDown) {
    return std::string(R"(<layout><dataset name="frxDBDataset1"/><variable name="Prn_Data"/>
      <band type="pageheader" height="20">
        <text name="Dated" width="200" height="16" visible="Prn_Data = '1'">Отпечатано</text></band>
      <band type="groupheader" name="G" height="20" condition="frxDBDataset1.Grupa" drilldown=")") +
           (drillDown ? "1" : "0") + R"(">
        <text name="GroupText" width="200" height="16">Група [frxDBDataset1.Grupa]</text></band>
      <band type="masterdata" name="Row" height="100" dataset="frxDBDataset1">
        <text name="RowText" width="200" height="16">[frxDBDataset1.Ime]</text></band>
    </layout>)";
}

class PreviewFrWindow : public testkit::ServerFixture {
protected:
    std::string Name() const override { return "preview-fr"; }
    // The feature these tests use starts without a template of its own.
    void SetUp() override {
        ServerFixture::SetUp();
        srv_->OpenFirm()->Db().Execute(
            "DELETE FROM DBSys.FastReports WHERE M1 = 3 AND M2 = 410 AND M3 = 408", {});
    }

    void Store(int m1, int m2, int m3, int vid, const std::string& name,
               const std::string& layout) {
        srv_->OpenFirm()->Db().Execute(
            "INSERT OR REPLACE INTO DBSys.FastReports (M1, M2, M3, Vid, RepName, Layout) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {m1, m2, m3, vid, name, layout});
    }

    // A window over rows in two groups: n rows of group A, then one of B.
    ui::Owned<TPreviewFR_form> Window(int n = 2) {
        auto w = ui::MakeForm<TPreviewFR_form>();
        w->Table1.AddFieldDef("Grupa", data::FieldType::String, 5);
        w->Table1.AddFieldDef("Ime", data::FieldType::String, 20);
        w->Table1.CreateDataSet();
        for (int i = 1; i <= n; ++i)
            w->Table1.AppendRecord({"A", "ред " + std::to_string(i)});
        w->Table1.AppendRecord({"B", "последен"});
        return w;
    }

    std::string AllText(TPreviewFR_form& w) {
        const auto& pages = w.frxPreview1.Model().Pages();
        std::string out;
        for (int i = 0; pages && i < pages->PageCount(); ++i)
            out += pages->PageText(i);
        return out;
    }

    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    int Messages(const std::string& text) {
        int n = 0;
        for (const auto& m : driver_.Messages())
            n += m.Text == text;
        return n;
    }
};

TEST_F(PreviewFrWindow, WithoutTheFeaturesTemplateTheMenuDefaultShowsAfterOneMessage) {
    ws_->Session().FirmData["f_text"] = "Демо ООД";
    auto w = Window();
    Ok();
    ASSERT_TRUE(w->Inicial(3, 410, 408, "Справка", "1", 3, 0, "0", "0"));
    EXPECT_EQ(Messages(kNotFound), 1);
    ASSERT_TRUE(w->ShowReport());
    const std::string text = AllText(*w);
    EXPECT_NE(text.find("(3-410-408)"), std::string::npos) << text;
    EXPECT_NE(text.find("Списък"), std::string::npos) << text;
    EXPECT_NE(text.find("Брой редове: 3"), std::string::npos) << text;
    EXPECT_NE(text.find("Демо ООД"), std::string::npos) << text;
    // The default lists the rows under the titles of the data's fields.
    const auto& pages = *w->frxPreview1.Model().Pages();
    EXPECT_EQ(pages.FindItems(0, "Titles_1")[0]->Text, "Grupa");
    EXPECT_EQ(pages.FindItems(0, "Titles_2")[0]->Text, "Ime");
    std::vector<std::string> names;
    for (const report::PageItem* it : pages.FindItems(0, "Cells_2"))
        names.push_back(it->Text);
    EXPECT_EQ(names, (std::vector<std::string>{"ред 1", "ред 2", "последен"}));
    EXPECT_EQ(w->Layout()->Variable("Spr_Name"), "Списък");
    EXPECT_EQ(w->StatusBar1.Panel(0).Text, " Стр. 1");
    EXPECT_EQ(w->StatusBar1.Panel(1).Text, " Общо страници: 1");
}

TEST_F(PreviewFrWindow, WithNeitherTemplateTheMessageAndNothingShown) {
    srv_->OpenFirm()->Db().Execute("DELETE FROM DBSys.FastReports WHERE M1 = 0 AND M3 = 3", {});
    auto w = Window();
    Ok();
    EXPECT_FALSE(w->Inicial(3, 410, 408, "Справка", "1", 3, 0, "0", "0"));
    EXPECT_EQ(Messages(kNotFound), 1);
    Ok();
    EXPECT_FALSE(w->ShowReport());
    EXPECT_EQ(w->frxPreview1.Model().PageCount(), 0);
}

TEST_F(PreviewFrWindow, AnUnreadableTemplateIsRefusedAndNothingShown) {
    Store(3, 410, 408, 0, "Счупен", "<layout><script>x</script></layout>");
    auto w = Window();
    Ok();
    EXPECT_FALSE(w->Inicial(3, 410, 408, "Справка", "1", 3, 0, "0", "0"));
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_NE(driver_.LastMessage().find("\"script\""), std::string::npos);
    Ok();
    EXPECT_FALSE(w->ShowReport());
    EXPECT_EQ(w->Layout(), nullptr);
}

// A stored template whose expression nests 12,000 brackets deep is refused with a message that
// names it; the window stays usable and loads the next template.
TEST_F(PreviewFrWindow, ATemplateNestedTooDeepIsRefusedNamingItAndTheWindowGoesOn) {
    Store(3, 410, 408, 0, "Вложена",
          "<layout><band type=\"title\"><text>[" + std::string(12000, '(') + "1" +
              std::string(12000, ')') + "]</text></band></layout>");
    auto w = Window();
    Ok();
    EXPECT_FALSE(w->Inicial(3, 410, 408, "Справка", "1", 3, 0, "0", "0"));
    ASSERT_FALSE(driver_.Messages().empty());
    const std::string shown = driver_.LastMessage();
    EXPECT_EQ(shown.rfind("Шаблонът на справката \"Вложена\" не може да се зареди: Грешка в "
                          "израза",
                          0),
              0u)
        << shown;
    EXPECT_NE(shown.find("твърде дълбоко влагане"), std::string::npos) << shown;
    EXPECT_EQ(w->Layout(), nullptr);
    Store(3, 410, 408, 0, "Групи", GroupedLayout(false));
    ASSERT_TRUE(w->Inicial(3, 410, 408, "Справка", "1", 3, 0, "0", "0"));
    ASSERT_TRUE(w->ShowReport());
    EXPECT_NE(AllText(*w).find("последен"), std::string::npos);
}

TEST_F(PreviewFrWindow, AReportWithoutDataSaysSoAndShowsNothing) {
    auto w = ui::MakeForm<TPreviewFR_form>();
    w->Table1.AddFieldDef("Grupa", data::FieldType::String, 5);
    w->Table1.CreateDataSet();
    Ok();
    ASSERT_TRUE(w->Inicial(3, 410, 408, "", "1", 3, 0, "0", "0"));
    Ok();
    EXPECT_FALSE(w->ShowReport());
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    EXPECT_EQ(w->frxPreview1.Model().PageCount(), 0);
}

TEST_F(PreviewFrWindow, DrillDownGroupsCollapseToTheirHeadersAndExpandAgain) {
    Store(3, 410, 408, 0, "Групи", GroupedLayout(true));
    auto w = Window();
    ASSERT_TRUE(w->Inicial(3, 410, 408, "", "1", 3, 0, "0", "0"));
    EXPECT_TRUE(w->CollapseMI.Visible());
    EXPECT_TRUE(w->ExpandMI.Visible());
    ASSERT_TRUE(w->ShowReport());
    EXPECT_NE(AllText(*w).find("ред 2"), std::string::npos);
    EXPECT_EQ(&driver_.ContextMenu(w->frxPreview1), &w->RightMenu); // the form's menu
    driver_.ClickMenu(w->CollapseMI);
    std::string text = AllText(*w);
    EXPECT_NE(text.find("Група A"), std::string::npos);
    EXPECT_NE(text.find("Група B"), std::string::npos);
    EXPECT_EQ(text.find("ред 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("последен"), std::string::npos) << text;
    driver_.ClickMenu(w->ExpandMI);
    text = AllText(*w);
    EXPECT_NE(text.find("ред 1"), std::string::npos);
    EXPECT_NE(text.find("последен"), std::string::npos);
}

TEST_F(PreviewFrWindow, ATemplateWithoutDrillDownHasNoGroupMenu) {
    Store(3, 410, 408, 0, "Групи", GroupedLayout(false));
    auto w = Window();
    ASSERT_TRUE(w->Inicial(3, 410, 408, "", "1", 3, 0, "0", "0"));
    EXPECT_FALSE(w->CollapseMI.Visible());
    EXPECT_FALSE(w->ExpandMI.Visible());
    EXPECT_FALSE(w->N1.Visible());
}

TEST_F(PreviewFrWindow, ThePrintDateSwitchRebuildsAndKeepsPageAndZoom) {
    Store(3, 410, 408, 0, "Групи", GroupedLayout(false));
    auto w = Window(20);
    ASSERT_TRUE(w->Inicial(3, 410, 408, "", "1", 3, 0, "0", "0"));
    ASSERT_TRUE(w->ShowReport());
    auto& model = w->frxPreview1.Model();
    ASSERT_GE(model.PageCount(), 3);
    EXPECT_FALSE(model.Pages()->FindItems(0, "Dated").empty());
    model.GoToPage(3);
    model.SetZoom(75);
    driver_.Click(w->PrnDT);
    EXPECT_TRUE(w->PrnDT.Checked());
    EXPECT_TRUE(model.Pages()->FindItems(0, "Dated").empty());
    EXPECT_EQ(model.CurrentPage(), 3);
    EXPECT_DOUBLE_EQ(model.Zoom(), 75);
    EXPECT_EQ(w->Edit2.Text(), "3");
    EXPECT_EQ(w->Edit1.Text(), "75");
}

// Search moves on to the next page holding the text, then wraps to the first.
TEST_F(PreviewFrWindow, SearchShowsTheNextPageWithTheText) {
    Store(3, 410, 408, 0, "Групи", GroupedLayout(false));
    auto w = Window(20);
    ASSERT_TRUE(w->Inicial(3, 410, 408, "", "1", 3, 0, "0", "0"));
    ASSERT_TRUE(w->ShowReport());
    auto& model = w->frxPreview1.Model();
    EXPECT_TRUE(w->FindText("ГРУПА b"));
    const int last = model.CurrentPage();
    EXPECT_GT(last, 1);
    EXPECT_EQ(w->Edit2.Text(), std::to_string(last));
    EXPECT_TRUE(w->FindText("ред 1"));
    EXPECT_EQ(model.CurrentPage(), 1);
    Ok();
    EXPECT_FALSE(w->FindText("няма го"));
    EXPECT_EQ(model.CurrentPage(), 1);
}

TEST_F(PreviewFrWindow, SaveEntryTwoWritesTheDataAsXlsxWithSheetPelva) {
    auto w = Window();
    const std::string path = dir_ + "/data.xlsx";
    driver_.OnSaveFile([&](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 2});
    });
    driver_.Click(w->SaveBT);
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string cmd = "unzip -p '" + path + "' xl/workbook.xml xl/sharedStrings.xml";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    EXPECT_NE(out.find("name=\"Pelva\""), std::string::npos) << out;
    EXPECT_NE(out.find("последен"), std::string::npos);
}

// Every export of the menu writes a file from the pages shown (ODS from the data).
TEST_F(PreviewFrWindow, TheExportMenuWritesEachOfOurFormats) {
    auto w = Window();
    Ok();
    ASSERT_TRUE(w->Inicial(3, 410, 408, "", "1", 3, 0, "0", "0"));
    ASSERT_TRUE(w->ShowReport());
    using E = TPreviewFR_form::Export;
    const std::pair<E, const char*> cases[] = {{E::Pdf, "pdf"},  {E::Xlsx, "xlsx"}, {E::Csv, "csv"},
                                               {E::Text, "txt"}, {E::Html, "html"}, {E::Rtf, "rtf"},
                                               {E::Ods, "ods"},  {E::Png, "png"}};
    for (const auto& [kind, ext] : cases) {
        const std::string path = dir_ + "/out." + ext;
        EXPECT_TRUE(w->ExportTo(kind, path)) << ext;
        EXPECT_GT(std::filesystem::file_size(path), 0u) << ext;
    }
    std::ifstream text(dir_ + "/out.txt");
    const std::string body((std::istreambuf_iterator<char>(text)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(body.find("(3-410-408)"), std::string::npos) << body;
}

TEST_F(PreviewFrWindow, TheLayoutEditorIsTheAdministratorsAndTheSessionClockRunsAfter) {
    Store(3, 410, 408, 0, "Групи", GroupedLayout(false));
    int resets = 0, edits = 0;
    common::SetSessionClockReset([&] { ++resets; });
    TPreviewFR_form::SetLayoutEditor([&](const std::string& text) -> std::optional<std::string> {
        ++edits;
        std::string changed = text;
        const std::string from = "Група ";
        changed.replace(changed.find(from), from.size(), "Клас ");
        return changed;
    });
    auto w = Window();
    ASSERT_TRUE(w->Inicial(3, 410, 408, "", "1", 3, 0, "0", "0"));
    ASSERT_TRUE(w->ShowReport());

    ws_->Session().CurrentUserNo = 12;
    Ok();
    driver_.PressKey(*w, ui::VK_F1, ui::ssCtrl | ui::ssAlt);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(driver_.LastMessage(), "Шаблонът на справката се променя само от администратора");

    ws_->Session().CurrentUserNo = 1;
    const int before = resets;
    driver_.PressKey(*w, ui::VK_F1, ui::ssCtrl | ui::ssAlt);
    EXPECT_EQ(edits, 1);
    EXPECT_GT(resets, before);
    EXPECT_NE(AllText(*w).find("Клас A"), std::string::npos);
    TPreviewFR_form::SetLayoutEditor(nullptr);
    common::SetSessionClockReset(nullptr);
}

class PreviewFrLocal : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "preview-fr"; }
};

TEST_F(PreviewFrLocal, TheLocalRoadLoadsTheFeaturesTemplateFromTheServerInProcess) {
    s_->Db().Execute("INSERT OR REPLACE INTO DBSys.FastReports (M1, M2, M3, Vid, RepName, Layout) "
                     "VALUES (3, 410, 408, 0, 'Местна справка', ?)",
                     {GroupedLayout(false)});
    auto w = ui::MakeForm<TPreviewFR_form>();
    w->Table1.AddFieldDef("Grupa", data::FieldType::String, 5);
    w->Table1.AddFieldDef("Ime", data::FieldType::String, 20);
    w->Table1.CreateDataSet();
    w->Table1.AppendRecord({"A", "ред"});
    ASSERT_TRUE(w->Inicial(3, 410, 408, "Справка", "1", 3, 0, "0", "0"));
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(w->Layout()->Variable("Spr_Name"), "Местна справка");
    ASSERT_TRUE(w->ShowReport());
    EXPECT_EQ(w->frxPreview1.Model().PageCount(), 1);
}

} // namespace preview_fr_window_test
} // namespace reporting
