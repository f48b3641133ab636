// Remote support (6/999/9998): with the administrator's service code and the user's consent, one
// of the support programs an administrator configured is started visibly: the quick-support
// module, or the VNC server connecting back to a support host. Nothing is downloaded.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

// "Директно свързване": the choice of the support host.
class TConnect_Frm : public ui::Form {
public:
    explicit TConnect_Frm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::ComboBox HostBox{this, "HostBox"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::Label Label2{this, "Label2"};
};

// One support host of the configured list.
struct SupportHost {
    std::string Host;
    std::string Text;
};
// The "host=display text" lines; a line without "=" is its own text; empty lines are skipped.
std::vector<SupportHost> ParseSupportHosts(const std::string& lines);

// Starts a program with its arguments (no shell); false when it could not be started.
using ProgramStarter =
    std::function<bool(const std::string& program, const std::vector<std::string>& args)>;
// Tests put their double in; an empty one restores the real start.
void SetProgramStarter(ProgramStarter starter);

// Whether a program whose name contains the text runs; tests put their double in, an empty one
// restores the look at the running processes.
using ProcessProbe = std::function<bool(const std::string& name)>;
void SetProcessProbe(ProcessProbe probe);

// How long the VNC server started with "-run" gets before the connection: it must run and at
// least kVncSettleMs have passed; past kVncStartLimitMs the support stops.
inline constexpr int kVncSettleMs = 4320;
inline constexpr int kVncStartLimitMs = 30000;

void StartRemoteSupport();

} // namespace admin
