// The open-file dialog of the Qt front end and the conversion of the platform's file filters.
// Internal to the Qt front end.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FolderDialog.h"
#include "platform/ui/FrontEnd.h"

class QDialog;

namespace qtfe {

// Runs a dialog modally and gives its result (QDialog::exec, or the front end's run that keeps
// the program's timers going meanwhile).
using DialogRun = std::function<int(QDialog&)>;

// "BMP|*.bmp|Pictures|*.jpg;*.jpeg|All Files|*.*" -> "BMP (*.bmp)", "Pictures (*.jpg *.jpeg)",
// "All Files (*)": one name filter per pair of description and patterns; "*.*" is any name. A
// description that already ends with its patterns in parentheses is kept as it is.
std::vector<std::string> NameFilters(std::string_view filter);

// Shows Qt's own (not the desktop's) open-file dialog over the active window, modally.
std::optional<std::string> RunOpenFileDialog(const ui::OpenFileRequest& request,
                                             const DialogRun& run);

// Shows Qt's own save-file dialog over the active window, modally: the request's type is
// selected first, a name without an extension gets the chosen type's extension (the default
// extension when the type has none), and replacing an existing file is asked first.
std::optional<ui::SaveFileAnswer> RunSaveFileDialog(const ui::SaveFileRequest& request,
                                                    const DialogRun& run);

// Shows Qt's own folder dialog over the active window, modally, at the request's folder.
std::optional<std::string> RunSelectFolderDialog(const ui::SelectFolderRequest& request,
                                                 const DialogRun& run);

} // namespace qtfe
