// The settings dialog on both roads: the tree and its pages, the page pattern on "Глобални", the
// change protocol of one opening (only the keys it wrote) posted as document 881 and printed
// through the router, and the service code of the guarded nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "admin/posting/ServiceAccessCode.h"
#include "admin/posting/SettingsProtocol.h"
#include "admin/posting/SettingsTable.h"
#include "admin/settings/SettingsChanges.h"
#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/TreeView.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/RouterPrints.h"
#include "reports/trade/TradeReportFeatures.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace admin {
namespace settings_dialog_test {

using Texts = std::vector<std::string>;

// Typed into the password prompt by the administrator and later by the user who is refused. The
// store holds a hash of it, so the test compares through ServiceCodeMatches and not by text.
constexpr const char* kCode = "служебен-код-1";

// The table itself: a key once on its page and on no other, a caption once on its page, every
// kind with a control the loader and the saver know.
TEST(SettingsTableRows, KeysAndCaptionsAreUniqueAndEveryPageOfTheTreeExists) {
    // Keys are gathered over the whole table, while captions and controls start afresh for each
    // page: two pages may share a caption or a control name, but a key on two pages would let one
    // page overwrite what the other saved.
    std::set<SettingKey> keys;
    for (const SettingsPageRows& page : SettingsPages()) {
        std::set<std::string> captions, controls;
        for (const SettingRow& r : page.Rows) {
            EXPECT_TRUE(keys.insert(r.Key).second) << r.Key.Shown() << " on " << page.Caption;
            EXPECT_TRUE(captions.insert(r.Caption).second) << r.Caption << " on " << page.Caption;
            EXPECT_TRUE(controls.insert(r.Control).second) << r.Control << " on " << page.Caption;
        }
    }
    // Every node finds a page of its own text but the group "Каса и банка".
    std::set<std::string> pages;
    // Both sides are upper-cased because a node and its page may differ in letter case, as "за ДДС
    // и акцизи" and "За ДДС и акцизи" do.
    for (const SettingsPageRows& page : SettingsPages())
        pages.insert(core::UpperCase(page.Caption));
    for (const SettingsTreeNode& n : SettingsTreeNodes())
        EXPECT_EQ(pages.count(core::UpperCase(n.Text)),
                  std::string(n.Text) == "Каса и банка" ? 0u : 1u)
            << n.Text;
}

// The tree as wide as its widest node with its indentation; every page of the dialog within the
// room the tree leaves it on an 800-pixel screen and the dialog's height; a page whose rows do
// not fit keeps every row's control on one of its own tabs, and a caption too wide for a tab is
// broken into lines or put above its field.
TEST(SettingsPageLayout, TheTreeShowsEveryNodeAndEveryPageFitsTheRoomItLeaves) {
    ui::TestDriver driver;
    ui::Form form(nullptr, "Host");
    ui::TreeView tree(&form, "Tree");
    ui::Button exit(&form, "Exit");
    exit.SetCaption("Изход");
    ui::RowLayout rows(form);
    // The room returned here is what remains beside the tree; each page view below is built with
    // it and measured against it.
    const SettingsPageRoom room = PlaceSettingsTree(rows, tree, exit);
    // Three characters of indentation are allowed for each level, with Level 0 counted as one: a
    // node of 10 characters on Level 1 needs 10 + 3 * 2 = 16 character widths.
    for (const SettingsTreeNode& n : SettingsTreeNodes())
        EXPECT_GE(tree.Width(), static_cast<int>(core::Length(n.Text)) * rows.CharWidth() +
                                    3 * (n.Level + 1) * rows.CharWidth())
            << n.Text;
    // The form's margins, the gap between its columns and the page control's frame.
    EXPECT_LE(rows.Width() + 16 + room.Width + 16, 800);
    EXPECT_LE(rows.Height(), 650);
    ui::PageControl pages(&form, "Pages", &form);
    int tabbed = 0, broken = 0;
    for (const SettingsPageRows& page : SettingsPages()) {
        // No callback for written keys is given, since this test lays pages out and saves nothing.
        SettingsPageView view(form, pages, page, nullptr, room);
        EXPECT_LE(view.Width(), room.Width) << page.Caption;
        EXPECT_LE(view.Height(), room.Height) << page.Caption;
        for (const SettingRow& r : page.Rows) {
            const ui::Control* c = view.Find(r.Control);
            if (c == nullptr)
                continue; // a row of the page's own handlers
            // Holds in both directions: on a page with tabs a control left outside them fails, and
            // on a page without tabs a control that reports a tab index fails.
            EXPECT_EQ(view.TabOf(*c) >= 0, view.Tabs() != nullptr)
                << page.Caption << " " << r.Control;
            // The caption is the separate label when there is one, otherwise the text the control
            // carries itself, so both ways of showing a caption go through the line-break check.
            const ui::Label* caption = view.CaptionOf(r.Control);
            const std::string shown = caption != nullptr ? caption->Caption() : c->Caption();
            if (shown.find('\n') != std::string::npos) {
                ++broken;
                // The lines are the caption's own words.
                std::string joined = shown;
                // A break must stand in the place of exactly one blank. A break inside a word
                // would turn into an extra blank here and the text would no longer equal the row's
                // caption.
                std::replace(joined.begin(), joined.end(), '\n', ' ');
                EXPECT_EQ(joined, r.Caption) << page.Caption << " " << r.Control;
            }
        }
        tabbed += view.Tabs() != nullptr ? 1 : 0;
    }
    // Without these two counts the checks on tabs and broken captions could pass with nothing to
    // look at; at least one page must need tabs and one caption must be broken.
    EXPECT_GT(tabbed, 0);
    EXPECT_GT(broken, 0);
}

// The change lines come from three inputs: the values at the opening, the set of keys the dialog
// wrote, and the values now. The second half checks that the print's parser splits each line where
// the writer meant it to.
TEST(SettingsChangeLines, WrittenKeysOnlyAndTheLineReadsBackAsWritten) {
    const SettingsSnapshot snap = ParseSettingsSnapshot(
        {"4.802.880.10=EUR", "1.99.3.1=окна", "4.802.700.5=1", "9.9.9.9=a -> b"});
    EXPECT_EQ(snap.count("1.99.3.1"), 0u);
    const std::map<SettingKey, std::string> now = {{{4, 802, 880, 10}, "EUR1"},
                                                   {{4, 802, 700, 5}, "2"},
                                                   {{9, 9, 9, 9}, "c"},
                                                   {{1, 99, 3, 1}, "други"},
                                                   {{4, 802, 880, 11}, "1.95583"}};
    const std::set<SettingKey> written = {
        {4, 802, 880, 10}, {9, 9, 9, 9}, {1, 99, 3, 1}, {4, 802, 880, 11}, {4, 802, 880, 12}};
    EXPECT_EQ(
        SettingsChangeLines(snap, written, now),
        (Texts{"4.802.880.10=EUR -> EUR1", "4.802.880.11= -> 1.95583", "9.9.9.9=a ->b -> c"}));
    // What the print reads back from each line the writer makes.
    struct Case {
        std::string before, after, readBefore, readAfter;
    };
    // The old value must not contain the separator, or the parser would split too early: "a -> b"
    // becomes "a ->b", and "x ->" becomes "x->", since its end would otherwise join the blank of
    // the real separator. A negative new value such as -3 must survive next to the arrow. "@@" is
    // parted by a blank and a line break becomes a blank, so a value stays on one line.
    for (const Case& c : std::vector<Case>{{"a -> b", "c", "a ->b", "c"},
                                           {"x ->", "y", "x->", "y"},
                                           {"5", "-3", "5", "-3"},
                                           {"a@@b", "ред1\nред2", "a@ @b", "ред1 ред2"},
                                           {"", "нов", "", "нов"}}) {
        const trade::SettingsChangeLine l =
            trade::ParseSettingsChangeLine(SettingsChangeLine("1.2.3.4", c.before, c.after));
        EXPECT_EQ(l.Key, "1.2.3.4");
        EXPECT_EQ(l.OldValue, c.readBefore) << c.before;
        EXPECT_EQ(l.NewValue, c.readAfter) << c.after;
    }
    // The service code's hash never reaches the protocol.
    EXPECT_EQ(
        SettingsChangeLines(
            {}, {{kServiceCodeVidRab, kServiceCodeSubRab, kServiceCodeNomer, kServiceCodeVidNastr}},
            {}),
        (Texts{"6.999.9990.1=*** -> ***"}));
}

// Fixture for the tests that run the whole dialog against a test server, once in each mode. The
// helpers open the dialog, answer its messages, and read the stored settings and the posted
// protocol straight from the database, so that a test does not rely on what the dialog itself
// shows.
class SettingsDialog : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234"); // every right, no administrator
        server.FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                        "(4, 802, 880, 10, 'EUR') ON CONFLICT DO UPDATE SET Nastr = 'EUR'");
    }
    // The lookup is installed by address, so it has to be a member that lives as long as the test
    // does.
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        trade::RegisterTradeReportFeatures();
    }
    // Cleared before the fixture and its lookup_ are destroyed; otherwise the global pointer would
    // dangle into the next test.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The dialog opened as the dispatcher opens it, `act` run while it is shown, then closed.
    void Open(const std::function<void(TForm881&)>& act) {
        // The handler has to be registered before ShowModal, which does not return until the
        // handler has set a modal result. When Open returns the dialog is closed, so the protocol
        // that closing posts can be checked right after it. Closing with mrCancel does not undo
        // what was saved, nor does it hold the protocol back.
        driver_.OnModal("Form881", [act](ui::Form& f) {
            act(static_cast<TForm881&>(f));
            f.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    // Queues the answer to one message box. It is called before the step that shows the message,
    // and once for each message expected: three saves need three calls.
    void AnswerOk() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The protocol lands in one of two databases, and the sum spares the tests from knowing which
    // one the current mode uses. It also shows a protocol posted twice, once in each.
    int Protocols() {
        return static_cast<int>(
            Value("SELECT (SELECT COUNT(*) FROM DbSysA.SYS_VD_A WHERE NED = 881) + (SELECT "
                  "COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 881)")
                .AsInteger());
    }
    // Returns each row as "BelR:SUD" in posting order: 8811 is the heading row with the date and
    // 8812 a change line. A protocol with one change therefore gives two entries.
    Texts ProtocolRows() {
        Texts out;
        auto db = Server().OpenFirm();
        for (const char* t : {"DbSysA.SYS_VR_A", "DbSysD.SYS_VR_D"}) {
            auto st = db->Db().Prepare(std::string("SELECT BelR, SUD FROM ") + t +
                                       " WHERE NED = 881 ORDER BY SAR1, SARN");
            while (st.Step())
                out.push_back(st.ColumnText(0) + ":" + st.ColumnText(1));
        }
        return out;
    }
    // Takes the protocol with the highest SAR1 and prints it through the kind registered for 881,
    // as a posted document. If both databases held one, the second would win, so callers post a
    // single protocol first.
    void PrintLastProtocol() {
        std::int64_t sar1 = 0, sar2 = 0;
        auto db = Server().OpenFirm();
        for (const char* t : {"DbSysA.SYS_VD_A", "DbSysD.SYS_VD_D"}) {
            auto st = db->Db().Prepare(std::string("SELECT SAR1, SAR2 FROM ") + t +
                                       " WHERE NED = 881 ORDER BY SAR1 DESC LIMIT 1");
            if (st.Step()) {
                sar1 = st.ColumnInt(0);
                sar2 = st.ColumnInt(1);
            }
        }
        // Dropped first, so that a print that shows no preview leaves a null pointer and not the
        // pages of an earlier print.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
        const documents::DocumentKind* kind = documents::FindDocumentKind(881);
        // ASSERT_TRUE leaves only this helper and not the calling test, which is why a caller
        // asserts pages_ again before reading them.
        ASSERT_TRUE(kind && kind->Print);
        kind->Print(documents::MakePostedDocument(881, 0, "", testkit::Today(), sar1, sar2));
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    std::string Stored(int a, int b, int c, int d) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                                    "AND Nomer = ? AND VidNastr = ?",
                                    {a, b, c, d});
        return v.IsNull() ? "<none>" : v.AsString();
    }

    common::CatalogLookupImpl lookup_;
    // Filled by the preview catcher while the document prints; null until then.
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(SettingsDialog, OpensOnGlobalWithTheTreeExpandedAndNodesShowTheirPages) {
    Open([this](TForm881& f) {
        EXPECT_EQ(f.Caption(), "881. Настройка на системата");
        EXPECT_EQ(f.PageControl1.ActivePage()->Caption(), "Глобални");
        EXPECT_EQ(f.Page(0).Find("SumCB")->Text(), "2");
        EXPECT_EQ(f.Page(0).Find("edKodEuro")->Text(), "EUR");
        ASSERT_GT(f.TreeView1.TopCount(), 0);
        EXPECT_TRUE(f.TreeView1.Top(0)->Expanded());
        // Selects the nth node with this text and returns the caption of the page then shown. The
        // counter goes down only on a matching text, so nth = 1 skips the first match and takes
        // the second.
        const auto select = [&](const std::string& text, int nth = 0) {
            for (ui::TreeNode* n : f.TreeView1.Nodes())
                if (n->Text() == text && nth-- == 0) {
                    f.TreeView1.UserSelect(n);
                    return f.PageControl1.ActivePage()->Caption();
                }
            // A distinct answer, so a missing node cannot pass for a node that left the page
            // unchanged.
            return std::string("<no node>");
        };
        EXPECT_EQ(select("Регистрация по чл. 151А ЗДДС"), "Регистрация по чл. 151а ЗДДС");
        EXPECT_EQ(select("за ДДС и акцизи"), "За ДДС и акцизи");
        // The group has no page of its own. The page shown just before was "За ДДС и акцизи", so
        // this also proves that the dialog goes to the first page and does not stay where it was.
        EXPECT_EQ(select("Каса и банка"), "Глобални");
        EXPECT_EQ(select("Доп. настройки за фактуриране "), "Доп. настройки за фактуриране ");
        EXPECT_EQ(select("Валутен отчет", 0), "Валутен отчет");
        // Moves to another page in between, so the second "Валутен отчет" node has to switch the
        // page itself to pass.
        EXPECT_EQ(select("Банка"), "Банка");
        EXPECT_EQ(select("Валутен отчет", 1), "Валутен отчет");
        // Not found gives 0, the same index as the first page, so a caller cannot tell the two
        // apart by the result.
        EXPECT_EQ(f.AFindPage("няма такава"), 0);
        EXPECT_EQ(f.AFindPage("Доп. настройки за фактуриране"), 0); // the trailing blank counts
        // The tree is the only way between pages: the tabs of the inactive ones stay hidden.
        int visible = 0;
        for (int i = 0; i < f.PageControl1.PageCount(); ++i)
            visible += f.PageControl1.Pages(i)->TabVisible() ? 1 : 0;
        EXPECT_EQ(visible, 1);
    });
    EXPECT_EQ(Protocols(), 0);
}

TEST_P(SettingsDialog, EnterMovesOnUnlessTheFocusIsInAMultiLineText) {
    Open([this](TForm881& f) {
        ui::Control* euro = f.Page(0).Find("edKodEuro");
        driver_.Focus(*euro);
        driver_.PressKey(f, ui::VK_RETURN);
        EXPECT_NE(f.ActiveControl(), euro);
        driver_.Focus(*euro);
        // Set by hand here in place of moving the focus into a multi-line text. While it is true
        // the form must not take Enter for a move to the next control.
        f.ExitFl = true;
        driver_.PressKey(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), euro);
    });
}

// Follows one change all the way: typed on the page, stored in ASYS, posted when the dialog
// closes, and printed with the row's description found from its key.
TEST_P(SettingsDialog, ASavedChangeIsOneProtocolRowThatPrintsWithItsDescription) {
    AnswerOk(); // Saved
    Open([this](TForm881& f) {
        driver_.SetText(*f.Page(0).Find("edKodEuro"), "EUR1");
        driver_.Click(f.Page(0).SaveBtn);
    });
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Глобални\"  са записани!");
    EXPECT_EQ(Stored(4, 802, 880, 10), "EUR1");
    ASSERT_EQ(Protocols(), 1);
    const Texts rows = ProtocolRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "8811:" + testkit::TodayText());
    EXPECT_EQ(rows[1], "8812:4.802.880.10=EUR -> EUR1");

    PrintLastProtocol();
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Printed("ColText1"), (Texts{"4.802.880.10"}));
    // The description is the page's caption and the row's caption joined by a colon, so the print
    // depends on both texts in the settings table.
    EXPECT_EQ(Printed("ColText2"), (Texts{"Глобални: Код"}));
    EXPECT_EQ(Printed("ColText3"), (Texts{"EUR"}));
    EXPECT_EQ(Printed("ColText4"), (Texts{"EUR1"}));
    // Read from the database and not written out here, so the check follows whatever name user 1
    // has been given.
    const std::string author =
        Value("SELECT SPOTRNm_Text FROM DBPelva.SPOTR WHERE SPOTR_Id = 1").AsString();
    EXPECT_EQ(Printed("Creator"), (Texts{"Съставил: " + author}));
}

// The protocol compares the value at the opening with the value at the close and ignores the steps
// between: EUR, USD, EUR ends where it began. The key was written each time, so being written is
// not enough to give a line.
TEST_P(SettingsDialog, SavingWithoutChangesOrChangingBackPostsNothing) {
    AnswerOk();
    AnswerOk();
    AnswerOk();
    Open([this](TForm881& f) {
        driver_.Click(f.Page(0).SaveBtn);
        driver_.SetText(*f.Page(0).Find("edKodEuro"), "USD");
        driver_.Click(f.Page(0).SaveBtn);
        driver_.SetText(*f.Page(0).Find("edKodEuro"), "EUR");
        driver_.Click(f.Page(0).SaveBtn);
    });
    EXPECT_EQ(Stored(4, 802, 880, 10), "EUR");
    EXPECT_EQ(Protocols(), 0);
}

TEST_P(SettingsDialog, AnotherWorkstationsChangeIsNotBookedToThisUser) {
    AnswerOk();
    Open([this](TForm881& f) {
        // Meanwhile another workstation changes the base currency.
        Exec("UPDATE DBSys.ASYS SET Nastr = '2' WHERE VidRab = 4 AND SubRab = 802 AND Nomer = "
             "700 AND VidNastr = 5");
        // A row new since the opening is the other case: comparing all settings before and after
        // would report it, although this dialog never wrote it.
        Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (7, 7, 7, 7, "
             "'нов')");
        SettingsPageView* page = f.PageByCaption("Глобални");
        driver_.Click(*page->Find("IBAN"));
        driver_.Click(page->SaveBtn);
    });
    // Only the check box changed here is booked. Nothing was stored for it before, hence the empty
    // old value.
    EXPECT_EQ(ProtocolRows(),
              (Texts{"8811:" + testkit::TodayText(), "8812:4.802.880.815= -> True"}));
}

// A page whose second setting only administrators write (the fiscal device's control): a user
// who is no administrator is told, and the saver stops there.
TEST_P(SettingsDialog, ARefusedWriteSaysSoAndStopsThePage) {
    Relogin({12, "x1234"});
    // The guarded row stands in the middle to show both sides of the refusal: what was written
    // before it stays, and what follows it is not tried.
    const SettingsPageRows rows{"Проба",
                                {{"First", "Първа", {9, 1, 1, 1}, SettingKind::Text},
                                 {"Guarded", "Защитена", {1, 703, 800, 14}, SettingKind::Text},
                                 {"Last", "Последна", {9, 1, 1, 3}, SettingKind::Text}}};
    ui::Form form(nullptr, "Host");
    ui::PageControl pages(&form, "Pages", &form);
    std::set<SettingKey> written;
    // The callback is how the page reports each key it has written; the protocol is built from
    // such a set, so a refused key must not enter it.
    SettingsPageView page(form, pages, rows, [&](const SettingKey& k) { written.insert(k); });
    for (const char* c : {"First", "Guarded", "Last"})
        page.Find(c)->SetText("стойност");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Save is not a transaction: it returns false, yet the first value is stored and reported.
    EXPECT_FALSE(page.Save());
    EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте настройките!");
    EXPECT_EQ(Stored(9, 1, 1, 1), "стойност");
    EXPECT_EQ(Stored(1, 703, 800, 14), "<none>");
    EXPECT_EQ(Stored(9, 1, 1, 3), "<none>");
    EXPECT_EQ(written, (std::set<SettingKey>{{9, 1, 1, 1}}));
}

TEST_P(SettingsDialog, AStrictSettingMissingStopsTheLoaderAndNothingIsSaved) {
    // Removed before the dialog opens, because the loader reads the settings while opening. This
    // is the key behind the check box ExtElements0.
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND VidNastr = "
         "15");
    AnswerOk();
    Open([this](TForm881& f) {
        // The message has already been shown and answered by the time this code runs. The currency
        // code is in the database as "EUR", so the empty field below comes from the stopped loader
        // and not from a missing value.
        EXPECT_EQ(driver_.LastMessage(), "Настройката 4.802.700/15 липсва или е невалидна.");
        // The controls after it keep what they had: nothing loaded.
        EXPECT_EQ(f.Page(0).Find("edKodEuro")->Text(), "");
    });
    EXPECT_EQ(Protocols(), 0);
}

// Saves one control of each sort, checks the stored text, then opens a new dialog, so the values
// read back come from the database and not from controls that still hold them.
TEST_P(SettingsDialog, EveryKindReadsBackWhatItWrites) {
    AnswerOk();
    Open([this](TForm881& f) {
        SettingsPageView& g = f.Page(0);
        driver_.Select(*g.Find("SumCB"), 4);
        driver_.Click(*g.Find("ExtendData"));                // shows the active elements
        driver_.Click(*g.Find("ExtElements0"));              // bool!
        driver_.Click(*g.Find("AlarmPapkaCB"));              // bool01
        driver_.SetText(*g.Find("edKursEuro"), " 1.95583 "); // text, untrimmed
        driver_.SetText(*g.Find("ArchColor"), "255");
        driver_.Click(g.SaveBtn);
    });
    // The stored form depends on the kind: the list keeps its index, one check box is stored as
    // "True" and the other as "1", and text keeps its outer blanks. Changing a row's kind would
    // change how values already stored are read.
    EXPECT_EQ(Stored(4, 802, 700, 1), "4");
    EXPECT_EQ(Stored(4, 802, 700, 15), "True");
    EXPECT_EQ(Stored(4, 802, 880, 304), "1");
    EXPECT_EQ(Stored(4, 802, 880, 11), " 1.95583 ");
    EXPECT_EQ(Stored(4, 802, 880, 811), "255");
    Open([](TForm881& f) {
        SettingsPageView& g = f.Page(0);
        EXPECT_EQ(static_cast<ui::ComboBox*>(g.Find("SumCB"))->ItemIndex(), 4);
        EXPECT_TRUE(static_cast<ui::CheckBox*>(g.Find("ExtElements0"))->Checked());
        EXPECT_TRUE(static_cast<ui::CheckBox*>(g.Find("AlarmPapkaCB"))->Checked());
        EXPECT_FALSE(static_cast<ui::CheckBox*>(g.Find("IBAN"))->Checked());
        EXPECT_EQ(g.Find("edKursEuro")->Text(), " 1.95583 ");
        EXPECT_EQ(g.Find("ArchColor")->Text(), "255");
    });
}

TEST_P(SettingsDialog, TheAdministratorSetsTheServiceCodeAtFirstUseAndOthersAreRefused) {
    // Returns the page shown after the guarded node is selected: its own page when access is
    // given, otherwise the one that was open before.
    const auto systemNode = [](TForm881& f) {
        for (ui::TreeNode* n : f.TreeView1.Nodes())
            if (n->Text() == "Системни настройки")
                f.TreeView1.UserSelect(n);
        return f.PageControl1.ActivePage()->Caption();
    };
    // No code yet: the administrator gives a new one twice, then the page opens.
    driver_.OnModal("PasswordDlg", [](ui::Form& d) {
        static_cast<ui::TInputForm&>(d).Value.SetText(kCode);
        d.SetModalResult(ui::mrOk);
    });
    driver_.OnModal("PasswordDlg", [](ui::Form& d) {
        static_cast<ui::TInputForm&>(d).Value.SetText(kCode);
        d.SetModalResult(ui::mrOk);
    });
    Open([&](TForm881& f) { EXPECT_EQ(systemNode(f), "Системни настройки"); });
    // The hash is kept in AdminSettings, apart from the ordinary settings, under the key that the
    // change lines mask with ***.
    const std::string hash = Value("SELECT Nastr FROM DBSys.AdminSettings WHERE VidRab = 6 AND "
                                   "SubRab = 999 AND Nomer = 9990 AND VidNastr = 1")
                                 .AsString();
    EXPECT_TRUE(ServiceCodeMatches(hash, kCode));
    EXPECT_EQ(Stored(6, 999, 9990, 1), "<none>"); // never in ASYS

    // A wrong code leaves the page shown before.
    driver_.OnModal("PasswordDlg", [](ui::Form& d) {
        static_cast<ui::TInputForm&>(d).Value.SetText("грешен-код");
        d.SetModalResult(ui::mrOk);
    });
    AnswerOk();
    Open([&](TForm881& f) { EXPECT_EQ(systemNode(f), "Глобални"); });
    EXPECT_EQ(driver_.LastMessage(), "Невалиден код за достъп!");

    // A user with the dialog's right who is no administrator types the right code: the server
    // does not give them the code's hash, so the page stays shut.
    Relogin({12, "x1234"});
    // The code is right, yet the message is the one for a wrong code: without the hash there is
    // nothing to compare it with.
    driver_.OnModal("PasswordDlg", [](ui::Form& d) {
        static_cast<ui::TInputForm&>(d).Value.SetText(kCode);
        d.SetModalResult(ui::mrOk);
    });
    AnswerOk();
    Open([&](TForm881& f) { EXPECT_EQ(systemNode(f), "Глобални"); });
    EXPECT_EQ(driver_.LastMessage(), "Невалиден код за достъп!");
}

// No prompt is answered here: with no code set, someone who is no administrator gets only the
// message and cannot set the first code.
TEST_P(SettingsDialog, WithoutACodeSetOthersAreToldToAskTheAdministrator) {
    Relogin({12, "x1234"});
    AnswerOk();
    Open([](TForm881& f) {
        for (ui::TreeNode* n : f.TreeView1.Nodes())
            if (n->Text() == "Допълнителни Броячи")
                f.TreeView1.UserSelect(n);
        EXPECT_EQ(f.PageControl1.ActivePage()->Caption(), "Глобални");
    });
    EXPECT_EQ(driver_.LastMessage(), "Няма зададен код за достъп. Обърнете се към администратора.");
}

// The TEST_P bodies above run only when the suite is instantiated, which happens here.
PELVA_BOTH_MODES(SettingsDialog);

// The firm as a new installation seeds it, with no row added: every page loads, a change on
// "Глобални" is saved and the close posts one protocol that prints.
class SettingsFreshInstall : public testkit::FirmModes {
protected:
    // The same set-up as in SettingsDialog, but without its Prepare, so the currency code has no
    // stored value at the start.
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        trade::RegisterTradeReportFeatures();
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(SettingsFreshInstall, EveryPageLoadsAndAChangeIsPostedAndPrinted) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // Saved
    driver_.OnModal("Form881", [this](ui::Form& form) {
        auto& f = static_cast<TForm881&>(form);
        // Pages are selected by index and not through the tree, so the guarded ones are reached as
        // well and no code is typed.
        for (int i = 0; i < f.PageCount(); ++i) {
            f.ASelectPage(i);
            EXPECT_EQ(f.PageControl1.ActivePage()->Caption(), f.Page(i).Caption());
        }
        // Has to come before the save, which shows a message of its own. A page that failed to
        // load would have left its text here.
        EXPECT_TRUE(driver_.LastMessage().empty()) << driver_.LastMessage();
        f.ASelectPage(0);
        EXPECT_EQ(f.Page(0).Find("edKodEuro")->Text(), ""); // absent: empty
        driver_.SetText(*f.Page(0).Find("edKodEuro"), "EUR");
        driver_.Click(f.Page(0).SaveBtn);
        form.SetModalResult(ui::mrCancel);
    });
    ui::MakeForm<TForm881>()->ShowModal();
    auto db = Server().OpenFirm();
    // Looks in both databases, whichever the mode posts to; one successful Step and then a failed
    // one prove that there is exactly one protocol.
    auto st = db->Db().Prepare("SELECT SAR1, SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 881 UNION ALL "
                               "SELECT SAR1, SAR2 FROM DbSysA.SYS_VD_A WHERE NED = 881");
    ASSERT_TRUE(st.Step());
    const std::int64_t sar1 = st.ColumnInt(0), sar2 = st.ColumnInt(1);
    EXPECT_FALSE(st.Step());
    reporting::InstallPreviewWindow();
    testkit::CatchPreviewPages(driver_, pages_);
    documents::FindDocumentKind(881)->Print(
        documents::MakePostedDocument(881, 0, "", testkit::Today(), sar1, sar2));
    ASSERT_TRUE(pages_);
    // Opening "Фактуриране" the first time stores its stock level at once.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ColText1"), (Texts{"1.703.788.788", "4.802.880.10"}));
    // These are the new values in the order of the keys above: "4" belongs to the stock level that
    // was stored without any typing, "EUR" to the field filled in by the test.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ColText4"), (Texts{"4", "EUR"}));
}

PELVA_BOTH_MODES(SettingsFreshInstall);

} // namespace settings_dialog_test
} // namespace admin
