// Answers for the folder choice window ("DriveSelForm") as a user gives them: the folder list
// moved to a folder and "OK", or "Изход".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TestDriver.h"

namespace testkit {

// Moves the window's folder list to `folder` (which must exist) and presses "OK"; nothing
// presses "Изход". With `starts`, the folder the window showed at first (its DirLabel) is added.
ui::TestDriver::Action ChooseFolder(ui::TestDriver& driver, std::optional<std::string> folder,
                                    std::vector<std::string>* starts = nullptr);
// Queues that answer for the next folder choice window.
void AnswerFolderWindow(ui::TestDriver& driver, std::optional<std::string> folder,
                        std::vector<std::string>* starts = nullptr);

} // namespace testkit
