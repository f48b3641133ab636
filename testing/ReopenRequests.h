// A main window for tests of document windows: it records the requests to open a feature again
// (message 2015, its group and feature) that a window posts after a save.
#pragma once
#include <utility>
#include <vector>

#include "platform/ui/Form.h"

namespace testkit {

class ReopenRecordingMainForm : public ui::Form {
public:
    explicit ReopenRecordingMainForm(ui::Component* owner) : ui::Form(owner, "MainForm") {
        OnMessage = [this](ui::Form&, ui::Message& m) {
            if (m.Msg == 2015)
                Reopened.emplace_back(static_cast<int>(m.WParam), static_cast<int>(m.LParam));
        };
    }
    std::vector<std::pair<int, int>> Reopened;
};

} // namespace testkit
