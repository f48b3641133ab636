// The platform's file dialogs, shown by the front end (scripted by the test driver).
#pragma once
#include <string>

#include "platform/ui/FrontEnd.h"

namespace ui {

// Asks for a file to open. filter: pairs of description and patterns separated by "|"
// ("BMP|*.bmp|JPG|*.jpg|All Files|*.*"); with mustExist only an existing file can be chosen.
// fileName is proposed at first; true with the chosen name in it, false (unchanged) when the
// user cancels or there is no screen.
bool OpenFileDialog(const std::string& title, const std::string& filter, bool mustExist,
                    std::string& fileName);

// Asks for a file to write under one of the filter's types. True with the chosen name and type
// in request.FileName and request.FilterIndex; false (unchanged) when the user cancels or there
// is no screen.
bool SaveFileDialog(SaveFileRequest& request);

} // namespace ui
