// The part of the workstation's session that server access reads: the connection data module
// of the logged-in workstation. The session object of the shell derives from it.
#pragma once
#include "platform/ui/Component.h"
#include "platform/ui/SessionObject.h"

class TDataSnapClient_Frm;

class DataModuleSession : public ui::SessionObject {
public:
    // Set by whoever creates the module; null again once the module is freed.
    ui::Ref<TDataSnapClient_Frm> DataModule;
};

// The data module of the installed session; nullptr when no session is installed, the session
// has none, or it is freed.
TDataSnapClient_Frm* DataModule();
