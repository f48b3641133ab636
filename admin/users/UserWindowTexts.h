// The texts of the users and rights windows that follow the login's language: the company
// texts, each with the caption the window shows when the text is missing.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

namespace ui {
class Button;
class Control;
class Edit;
class Form;
class RowLayout;
} // namespace ui

namespace admin {

inline constexpr const char* kPelvaCaption = "PELVA '98";

// The company text numbered no (SCompC), or fallback when there is none.
std::string CompanyTextOr(int no, const std::string& fallback);

// A user number typed in a field: an integer from 1 to 999999; 0 when it is not one.
int TypedUserId(const std::string& text);

// The name of a user of the firm's users table in the login's language; false when the number
// has no row.
bool UserName(int userId, std::string& name);

// A dialog of these windows: the caption, centred, Enter moving on as Tab.
void SetUpUserDialog(ui::Form& form, const std::string& caption);
// The exit button's caption and Cancel; the buttons placed on the row, the window sized to its
// rows and the tab order of controls.
void FinishUserDialog(ui::Form& form, ui::RowLayout& rows, ui::Button& quit,
                      const std::string& quitCaption, std::initializer_list<ui::Control*> buttons,
                      int buttonRow, std::initializer_list<ui::Control*> order);
// A user number field: leaving it runs exit, F10 or a double click runs pick.
void BindUserField(ui::Edit& field, std::function<void()> pick, std::function<void()> exit);

} // namespace admin
