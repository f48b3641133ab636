// Posting variants and parameter accounts.
#include "documents/PostingVariants.h"

#include <array>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "documents/DocumentServices.h"
#include "platform/core/Text.h"

namespace documents {

namespace {

// Turns an account code into its posting path and reads the parameter accounts. The account
// reaches the question or the scheme resolver through the shared posting context, not as an
// argument, so SavedAccount surrounds those calls and restores the context on return or exception.
// Both parameter reads use this field list, and SplitParts relies on its order.
constexpr const char* kParamFields = "Sm,An1,An2,An3,An4,An5";

// Keeps the context's account and levels and puts them back however the call ends.
class SavedAccount {
public:
    explicit SavedAccount(bool withLevels)
        : ctx_(common::CurrentPostingContext()),
          withLevels_(withLevels), saved_{ctx_.Acc, ctx_.An1, ctx_.An2,
                                          ctx_.An3, ctx_.An4, ctx_.An5} {}
    ~SavedAccount() {
        ctx_.Acc = saved_[0];
        // All six values are copied in either case; without levels only the account is put back,
        // and changes to An1 to An5 remain for the caller.
        if (!withLevels_)
            return;
        ctx_.An1 = saved_[1];
        ctx_.An2 = saved_[2];
        ctx_.An3 = saved_[3];
        ctx_.An4 = saved_[4];
        ctx_.An5 = saved_[5];
    }
    SavedAccount(const SavedAccount&) = delete;
    SavedAccount& operator=(const SavedAccount&) = delete;

private:
    // This must stay declared before saved_: members are initialised in declaration order, and
    // saved_ is filled through ctx_.
    common::PostingContext& ctx_;
    bool withLevels_;
    std::array<std::string, 6> saved_;
};

bool SplitParts(const std::string& res, std::string& Sm, std::string& An1, std::string& An2,
                std::string& An3, std::string& An4, std::string& An5) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = res.find('\0', from);
        // The values are separated by NUL characters; the last one has none after it, so npos
        // takes the rest of the text.
        parts.push_back(res.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    // Makes the six indexes below valid: a result with only "411" and "17" gives those two and
    // four empty levels, and parts beyond six are dropped.
    parts.resize(6);
    Sm = parts[0];
    An1 = parts[1];
    An2 = parts[2];
    An3 = parts[3];
    An4 = parts[4];
    An5 = parts[5];
    return true;
}

} // namespace

void GetPostingVariant(const std::string& Code, std::string& Res) {
    std::string v;
    Res = common::KartNoToName("DBKart", "VarMSm", "Variant", Code, v, true) ? v : std::string();
}

void ResolvePostingVariant(const std::string& Code, std::string& Res) {
    std::string variant;
    GetPostingVariant(Code, variant);
    if (variant.empty()) {
        Res = Code;
        return;
    }
    // The copy must be taken before Acc is overwritten on the next line, or the new code would be
    // restored as the old one.
    SavedAccount saved(true);
    common::CurrentPostingContext().Acc = Code;
    if (variant == "Q")
        AskPostingMethod(false, Res);
    else
        ResolvePostingScheme(variant, Res);
}

void AskPostingMethodFor(const std::string& Code, std::string& Res) {
    SavedAccount saved(false);
    common::CurrentPostingContext().Acc = Code;
    AskPostingMethod(false, Res);
}

bool GetParamAccountParts(std::string& Sm, std::string& An1, std::string& An2, std::string& An3,
                          std::string& An4, std::string& An5, int Id) {
    // A keyed read: no card array to open on the server once per login.
    std::string res;
    if (!common::KartNoToName("DBSys", "ParamAcc", kParamFields, std::to_string(Id), res, false))
        return false;
    return SplitParts(res, Sm, An1, An2, An3, An4, An5);
}

std::string GetParamAccLevel(int Code, int Level) {
    std::string parts[6];
    // Level indexes parts, so it is checked first, and a level out of range costs no read.
    if (Level < 0 || Level > 5 ||
        !GetParamAccountParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], Code))
        return "";
    return parts[Level];
}

bool GetParamAccountForKind(std::string& Sm, std::string& An1, std::string& An2, std::string& An3,
                            std::string& An4, std::string& An5, const std::string& Kind) {
    std::string row;
    if (Kind == "1")
        row = "3";
    else if (Kind == "2")
        row = "3500";
    else
        return false;
    std::string res;
    if (!common::KartNoToName("DBSys", "ParamAcc", kParamFields, row, res, false))
        return false;
    return SplitParts(res, Sm, An1, An2, An3, An4, An5);
}

} // namespace documents
