// The table of the settings that only administrators write.
#include "appserver/ProtectedSettings.h"

#include <array>

#include "admin/ServiceAccessCode.h"

namespace appserver {

namespace {

struct Key {
    int VidRab, SubRab, Nomer, VidNastr;
};

constexpr std::array<Key, 8> kProtected = {{
    {55, 55, 55, 55},    // users who may reverse and correct documents
    {550, 5, 5, 0},      // users for whom the copy of 1/703/789/723 is on
    {1, 705, 301, 327},  // users without the right of 4/702/800 10
    {1, 703, 800, 8},    // user list of the after-save step
    {3, 310, 3102, 102}, // users with full access
    {5, 50, 555, 100},   // users with the limited export
    {4, 802, 880, 858},  // users who may change the account of a distribution protocol
    {4, 702, 755, 606},  // users who may not change catalogue rows
}};

} // namespace

bool IsProtectedSetting(int vidRab, int subRab, int nomer, int vidNastr) {
    if (admin::IsServiceCodeKey(vidRab, subRab, nomer, vidNastr))
        return true;
    for (const auto& k : kProtected)
        if (k.VidRab == vidRab && k.SubRab == subRab && k.Nomer == nomer && k.VidNastr == vidNastr)
            return true;
    return false;
}

} // namespace appserver
