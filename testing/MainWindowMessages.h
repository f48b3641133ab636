// A main window for window tests: it records the messages 2015-2020 that saved documents post
// to open their feature again (message number less 2014, menu group, feature).
#pragma once
#include <vector>

#include "platform/ui/Form.h"

namespace testkit {

class RecordingMainWindow : public ui::Form {
public:
    explicit RecordingMainWindow(ui::Component* owner) : ui::Form(owner, "MainForm") {
        OnMessage = [this](ui::Form&, ui::Message& m) {
            if (m.Msg >= 2015 && m.Msg <= 2020)
                Opened.push_back({static_cast<int>(m.Msg) - 2014, static_cast<int>(m.WParam),
                                  static_cast<int>(m.LParam)});
        };
    }
    std::vector<std::vector<int>> Opened;
};

} // namespace testkit
