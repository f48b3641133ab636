// "Допълнителни икони": the switch of the main window's icon bar (saved when the page is left),
// the user whose icons are listed and the grid of that user's ExtIco rows, read and written
// through the server's generic row writes in both modes; the menu item of the current row in
// MM1..MM3 with its names, and its two pictures loaded by a double click.
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "admin/settings/SettingsGrids.h"
#include "admin/settings/SettingsPageView.h"
#include "admin/settings/ToolSettingsPages.h"
#include "catalogs/KartRows.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/Picture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/FixedCodeAsks.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// The order matches the indexes of Menu(i) and Picture(i): index 1 is Menu2 with MM2 in one array
// and GrayImg with DBImage2 in the other.
constexpr const char* kMenuFields[] = {"Menu1", "Menu2", "Menu3"};
constexpr const char* kPictureFields[] = {"ActImg", "GrayImg"};

// The state of the page. The edits and images are not bound to the data set: ShowCurrentRow fills
// them from the row, and the exit and double-click handlers write back. The controls are direct
// members whose addresses the page and the handlers hold, so the object must stay in place while
// the page uses it.
struct IconPage {
    IconPage(ui::Component& form, ui::Control& sheet)
        : MM1(&form, "MM1", &sheet), MM2(&form, "MM2", &sheet), MM3(&form, "MM3", &sheet),
          Cap1(&form, "Cap1", &sheet), Cap2(&form, "Cap2", &sheet), Cap3(&form, "Cap3", &sheet),
          Label1(&form, "IcoMenuLabel", &sheet), Label2(&form, "IcoSubLabel", &sheet),
          Label3(&form, "IcoFeatureLabel", &sheet), Label4(&form, "IcoPictureLabel", &sheet),
          DBImage1(&form, "DBImage1", &sheet), DBImage2(&form, "DBImage2", &sheet),
          CopyBtn(&form, "CopyIcoBtn", &sheet) {
        CopyBtn.SetCaption("Копиране на икони м/у потребители");
        Label1.SetCaption("Меню");
        Label2.SetCaption("Подменю");
        Label3.SetCaption("НЕД/Спр.");
        Label4.SetCaption("Картинки (двоен клик)");
    }
    ui::Edit MM1, MM2, MM3;
    ui::Label Cap1, Cap2, Cap3;
    ui::Label Label1, Label2, Label3, Label4;
    ui::Image DBImage1, DBImage2;
    ui::BitBtn CopyBtn;
    SettingsGrid Icons;
    // The user whose rows are open; 0 means none, which makes AfterLoad open the session's user.
    int User = 0;
    bool Showing = false; // the edits filled from the current row

    ui::Edit* Menu(int i) { return i == 0 ? &MM1 : i == 1 ? &MM2 : &MM3; }
    ui::Label* Caption(int i) { return i == 0 ? &Cap1 : i == 1 ? &Cap2 : &Cap3; }
    ui::Image* Picture(int i) { return i == 0 ? &DBImage1 : &DBImage2; }
};

// Blank or non-numeric text counts as 0.
int MenuNumber(const ui::Edit& edit) {
    return core::TryStrToInt(core::Trim(edit.Text())).value_or(0);
}

// The names of the current row's menu levels; a level that is not found says so.
void ShowMenuNames(IconPage& s, int upTo, bool warn) {
    const int m1 = MenuNumber(s.MM1), m2 = MenuNumber(s.MM2), m3 = MenuNumber(s.MM3);
    for (int level = 1; level <= upTo; ++level) {
        // Each level is looked up with its own number and those above it. With upTo 2 the first
        // two captions are refreshed and the third keeps its text. An empty edit gives an empty
        // caption but no warning, even when warn is set.
        const std::string name = MenuItemText(level, m1, m2, m3);
        s.Caption(level - 1)->SetCaption(name);
        if (name.empty() && warn && !core::Trim(s.Menu(level - 1)->Text()).empty())
            ui::ShowMessageDialog("Не е намерен в картотеката!!!", ui::mtWarning, kSettingsCaption,
                                  {ui::mbOK});
    }
}

// Copies the current row into the edits and images, or empties them when there is no row. Showing
// is raised meanwhile so that the AfterScroll and OnExit handlers do not react to the filling.
void ShowCurrentRow(IconPage& s) {
    catalogs::KartRows& rows = *s.Icons.Rows;
    s.Showing = true;
    const bool any = rows.Active() && !rows.IsEmpty();
    for (int i = 0; i < 3; ++i)
        s.Menu(i)->SetText(any ? rows.FieldByName(kMenuFields[i]).AsString() : std::string());
    for (int i = 0; i < 2; ++i) {
        const data::Field& f = rows.FieldByName(kPictureFields[i]);
        if (any && !f.IsNull())
            s.Picture(i)->LoadFromBytes(f.AsValue().AsBytes());
        else
            s.Picture(i)->Clear();
    }
    s.Showing = false;
    ShowMenuNames(s, 3, false);
}

// The current row (a new one when there is none) in edit mode.
catalogs::KartRows& EditedRow(IconPage& s) {
    catalogs::KartRows& rows = *s.Icons.Rows;
    // A row already being edited or inserted is returned as it is, so changes to several menu
    // levels and pictures gather in one row until it is posted.
    if (rows.State() == data::DataSetState::Browse) {
        if (rows.IsEmpty())
            rows.Append();
        else
            rows.Edit();
    }
    return rows;
}

// The row is shown again whether or not the post succeeded, so the edits follow what the data set
// now holds.
bool PostIcon(IconPage& s) {
    const bool posted = PostSettingsGridNewKey(s.Icons, "Id");
    ShowCurrentRow(s);
    return posted;
}

void OpenIcons(IconPage& s, int user) {
    s.User = user;
    catalogs::KartRows& rows = *s.Icons.Rows;
    // The grid is let go before the rows are closed and given another query; OpenSettingsGrid then
    // opens them for the new user.
    s.Icons.Grid->SetDataSet(nullptr);
    if (rows.Active())
        rows.Close();
    rows.SetRowsQuery("SELECT * FROM DBSys.ExtIco WHERE Spotr = :Spotr ORDER BY Id",
                      {{"Spotr", data::Value(user)}}, {"Id"});
    OpenSettingsGrid(s.Icons);
    ShowCurrentRow(s);
}

void LoadPicture(IconPage& s, int which) {
    std::string file;
    if (!ui::OpenFileDialog("", "BMP|*.bmp|PNG|*.png|JPG|*.jpg|All Files|*.*", true, file))
        return;
    // A file that cannot be read comes back as an empty vector, which FitsIcon refuses, so it gets
    // the same message as a picture that is too large.
    const std::vector<std::uint8_t> bytes = ReadPictureFile(file);
    if (!FitsIcon(bytes)) {
        ui::ShowMessageDialog("Картинката трябва да е до 20 x 20 точки!", ui::mtWarning,
                              kSettingsCaption, {ui::mbOK});
        return;
    }
    catalogs::KartRows& rows = *s.Icons.Rows;
    if (!rows.Active())
        return;
    // The file's bytes are stored as they are, without conversion. The post that follows still
    // goes through BeforePost, so a row without an existing menu item is refused even though only
    // its picture changed.
    EditedRow(s).FieldByName(kPictureFields[which]).SetValue(data::Value(bytes));
    if (PostIcon(s))
        s.Picture(which)->LoadFromBytes(bytes);
}

// The marked rows copied to a user asked for, in one call; the grid then shows that user's icons.
void CopyIcons(IconPage& s, ui::Edit& user) {
    std::string to;
    if (!reporting::AskUser(to))
        return;
    catalogs::KartRows& rows = *s.Icons.Rows;
    std::string ids;
    if (rows.Active()) {
        // Visiting the marked rows moves the cursor, and with it the edits through AfterScroll, so
        // the starting row is remembered and restored afterwards.
        const data::DataSet::Bookmark here = rows.GetBookmark();
        for (data::DataSet::Bookmark b : s.Icons.Grid->SelectedRows()) {
            rows.GotoBookmark(b);
            // A row without an Id is left out. Rows 3, 7 and 12 give "3,7,12", with no comma at
            // either end.
            if (!rows.FieldByName("Id").IsNull())
                ids += (ids.empty() ? "" : ",") + rows.FieldByName("Id").AsString();
        }
        if (rows.BookmarkValid(here))
            rows.GotoBookmark(here);
    }
    if (ids.empty()) {
        ui::ShowMessageDialog("Не са открити маркирани редове!", ui::mtWarning, kSettingsCaption,
                              {ui::mbOK});
        return;
    }
    const auto toUser = core::TryStrToInt(core::Trim(to));
    std::int32_t copied = 0;
    std::string msg;
    bool done = false;
    try {
        // The test of toUser comes first, so text that is no number neither reaches the server nor
        // is dereferenced; done stays false and the general message is shown. A server error is
        // turned into the message of the same dialog.
        done = toUser && common::ConnectedServer().CopyExtIcons(ids, *toUser, copied, msg);
    } catch (const core::Error& e) {
        msg = e.what();
    }
    if (!done) {
        ui::ShowMessageDialog(msg.empty() ? "Иконите не са копирани!" : msg, ui::mtError,
                              kSettingsCaption, {ui::mbOK});
        return;
    }
    // The grid is reloaded by the edit's OnExit handler, not by the text itself, so the handler is
    // called by hand after the number is set.
    user.SetText(std::to_string(*toUser));
    if (user.OnExit)
        user.OnExit(user);
}

// Menu1 takes the digits 1 to 6, the other levels any digit; Enter moves to the next level.
void WireMenuEdits(SettingsPageView& page, IconPage& s) {
    for (int i = 0; i < 3; ++i) {
        ui::Edit& edit = *s.Menu(i);
        // One digit for the first level, up to five for the others, so the largest number that can
        // be typed there is 99999.
        edit.SetMaxLength(i == 0 ? 1 : 5);
        edit.OnKeyPress = [i](ui::Component&, char32_t& key) {
            // Control characters such as Backspace and Enter pass through; of the printable ones,
            // those outside the range are swallowed by setting the key to 0.
            if (key < U' ')
                return;
            const char32_t low = i == 0 ? U'1' : U'0', high = i == 0 ? U'6' : U'9';
            if (key < low || key > high)
                key = 0;
        };
        // Moving the focus also leaves the current edit, so its OnExit stores and checks the
        // number before the next level is typed. The last level has no next one and ignores Enter.
        edit.OnKeyUp = [&s, i](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_RETURN && i < 2)
                s.Menu(i + 1)->SetFocus();
        };
        edit.OnExit = [&s, i](ui::Component&) {
            catalogs::KartRows& rows = *s.Icons.Rows;
            const std::string text = core::Trim(s.Menu(i)->Text());
            // The text is compared with the stored value first, so merely passing through an edit
            // does not put the row into edit mode. With 12 stored, " 12 " is trimmed and counts as
            // unchanged.
            if (rows.Active() && !s.Showing &&
                text != (rows.IsEmpty() ? std::string()
                                        : rows.FieldByName(kMenuFields[i]).AsString())) {
                // Blank text, like text that is no number, is stored as null.
                const auto n = core::TryStrToInt(text);
                EditedRow(s)
                    .FieldByName(kMenuFields[i])
                    .SetValue(n ? data::Value(*n) : data::Value());
            }
            // Only the levels down to this one are named, so no warning is given for a lower level
            // the user has not reached yet.
            ShowMenuNames(s, i + 1, true);
        };
        page.Adopt(edit);
        page.Adopt(*s.Caption(i));
    }
    s.MM1.SetHint("Меню");
    page.AddRow({&s.Label1, &s.MM1, &s.Cap1});
    page.AddRow({&s.Label2, &s.MM2, &s.Cap2});
    page.AddRow({&s.Label3, &s.MM3, &s.Cap3});
}

void WireRows(IconPage& s) {
    catalogs::KartRows& rows = *s.Icons.Rows;
    // Runs before each post of a row. A row without an owner gets the user now shown, and the
    // exception below stops the post.
    rows.BeforePost = [&s](data::DataSet& d) {
        if (d.FieldByName("Spotr").IsNull())
            d.FieldByName("Spotr").SetValue(data::Value(s.User));
        const auto level = [&d](const char* f) {
            return d.FieldByName(f).IsNull() ? 0 : d.FieldByName(f).AsInteger();
        };
        // The third-level query filters on all three numbers, so this one lookup checks the whole
        // path. A missing level counts as 0.
        if (MenuItemText(3, level("Menu1"), level("Menu2"), level("Menu3")).empty())
            throw core::Error("Няма такъв пункт в менюто!");
    };
    rows.AfterScroll = [&s](data::DataSet&) {
        if (!s.Showing)
            ShowCurrentRow(s);
    };
}

} // namespace

// A file that cannot be opened gives the same empty result as an empty file. Binary mode and the
// stream buffer iterators keep every byte, including line ends and white space.
std::vector<std::uint8_t> ReadPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

// Decoding is the test of the format: bytes that Picture cannot read throw and count as not
// fitting. A side exactly equal to kIconPictureSize is accepted.
bool FitsIcon(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return false;
    try {
        const auto picture = report::Picture::FromBytes(bytes);
        return picture->Width() > 0 && picture->Height() > 0 &&
               picture->Width() <= kIconPictureSize && picture->Height() <= kIconPictureSize;
    } catch (const std::exception&) {
        return false;
    }
}

std::string MenuItemText(int level, int menu1, int menu2, int menu3) {
    static const char* const kSql[] = {
        "SELECT SVIRAL1_Text FROM DBPelva.SVIRAL1 WHERE SVIRAL1_id = :M1",
        "SELECT SVIRAL2_Text FROM DBPelva.SVIRAL2 WHERE SVIRAL1_id = :M1 AND SVIRAL2_id = :M2",
        "SELECT SVIRAL3_Text FROM DBPelva.SVIRAL3 WHERE SVIRAL1_id = :M1 AND SVIRAL2_id = :M2 "
        "AND SVIRAL3_id = :M3"};
    // The level is checked first because level - 1 indexes the statements below.
    if (level < 1 || level > 3)
        return {};
    // Only the parameters that the chosen statement names are passed: level 2 sends M1 and M2,
    // level 3 all three.
    common::SqlValues values = {{"M1", data::Value(menu1)}};
    if (level > 1)
        values.emplace_back("M2", data::Value(menu2));
    if (level > 2)
        values.emplace_back("M3", data::Value(menu3));
    const char* field = level == 1 ? "SVIRAL1_Text" : level == 2 ? "SVIRAL2_Text" : "SVIRAL3_Text";
    std::string name;
    // A server error gives the same empty text as an item that does not exist, so during such an
    // error BeforePost refuses the row too.
    try {
        if (!common::ServerSqlFields(kSql[level - 1], values, field, name))
            return {};
    } catch (const core::Error&) {
        return {};
    }
    return name;
}

void WireIconSettingsPage(SettingsPageView& page) {
    if (page.Caption() != "Допълнителни икони")
        return;
    // The handlers capture plain references to this state, and the page keeps the shared_ptr so
    // that they stay valid after this function returns.
    auto state = std::make_shared<IconPage>(page.Owner(), page.Sheet());
    IconPage& s = *state;
    page.Keep(state);
    // The grid and its rows must exist before WireRows and WireMenuEdits, which both work on
    // s.Icons.Rows.
    s.Icons = AddSettingsGrid(page, "IcoGrd", "ExtIco", {{"Text", "Наименование"}}, 40);
    s.Icons.Rows->SetTable("DBSys", "ExtIco");
    WireRows(s);
    WireMenuEdits(page, s);
    for (int i = 0; i < 2; ++i) {
        ui::Image& picture = *s.Picture(i);
        picture.SetWidth(kIconPictureSize + 4);
        picture.SetHeight(kIconPictureSize + 4);
        picture.OnDblClick = [&s, i](ui::Component&) { LoadPicture(s, i); };
        page.Adopt(picture);
    }
    page.AddRow({&s.Label4, &s.DBImage1, &s.DBImage2});
    s.Icons.Grid->SetMultiSelect(true);
    page.Adopt(s.CopyBtn);
    page.AddButton(s.CopyBtn);
    // No "Запис": the switch is written when the page is left, the rows as they are posted.
    page.SaveBtn.SetVisible(false);
    page.CancelBtn.SetVisible(false);
    page.ShowsSaved = false;
    auto* user = static_cast<ui::Edit*>(page.Find("PotrFlt"));
    s.CopyBtn.OnClick = [&s, user](ui::Component&) { CopyIcons(s, *user); };
    // The rows are read again only for a valid number that differs from the user already open;
    // blank or other text leaves the list as it is.
    ThenRun(user->OnExit, [&s, user] {
        const auto n = core::TryStrToInt(core::Trim(user->Text()));
        if (n && *n != s.User)
            OpenIcons(s, *n);
    });
    ThenRun(page.AfterLoad, [&s, user] {
        // A further load while a user's icons are open keeps that user. Otherwise the session's
        // user is entered and OnExit is called by hand to open the rows.
        if (s.User != 0)
            return;
        const int current = common::CurrentSession().CurrentUserNo;
        user->SetText(std::to_string(current));
        if (user->OnExit)
            user->OnExit(*user);
    });
    // The pending row is posted while the data set is still open, then the switch is saved, and
    // only then is the grid detached and the data set closed. User goes back to 0 last, so the
    // next load opens the session's user afresh.
    page.OnLeave = [&page, &s] {
        PostIcon(s);
        page.Save();
        s.Icons.Grid->SetDataSet(nullptr);
        if (s.Icons.Rows->Active())
            s.Icons.Rows->Close();
        s.User = 0;
    };
}

} // namespace admin
