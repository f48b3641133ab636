// Settings that act as permissions (lists of users, rights or access codes): only an
// administrator writes them, through any road (SetNastrX, row writes into ASYS).
#pragma once

namespace appserver {

bool IsProtectedSetting(int vidRab, int subRab, int nomer, int vidNastr);

} // namespace appserver
