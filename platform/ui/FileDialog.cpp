// File dialogs through the installed front end.
#include "platform/ui/FileDialog.h"

#include "platform/ui/Application.h"

namespace ui {

bool OpenFileDialog(const std::string& title, const std::string& filter, bool mustExist,
                    std::string& fileName) {
    // The caller's fileName goes into the request as the proposal and is overwritten only after an
    // answer.
    std::optional<std::string> chosen =
        App().GetFrontEnd().OpenFile(OpenFileRequest{title, filter, mustExist, fileName});
    if (!chosen)
        return false;
    fileName = std::move(*chosen);
    return true;
}

bool SaveFileDialog(SaveFileRequest& request) {
    std::optional<SaveFileAnswer> chosen = App().GetFrontEnd().SaveFile(request);
    if (!chosen)
        return false;
    // Only the name and the type index are written back; the request's other fields stay as the
    // caller set them.
    request.FileName = std::move(chosen->FileName);
    request.FilterIndex = chosen->FilterIndex;
    return true;
}

} // namespace ui
