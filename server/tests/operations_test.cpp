// The operation lists: every operation once, the frames match the lists' signatures, and the
// server's dispatch checks the calls it gets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/core/Error.h"
#include "platform/net/WireBatch.h"
#include "server/api/ServerDispatch.h"
#include "server/api/ServerErrors.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TUpdateServerMethods1Ops.h"

namespace operations_test {

using server::wire::Signature;

// Checks the operation lists as data, then drives the registries built on them. The list tests
// turn each entry into a signature text and compare it with expected text or with operations.def.
// The dispatch tests register small handlers under an operation type, pass wire values to Dispatch
// and read the reply, which holds the var parameters first and the result last. Bad arguments,
// absent handlers and refused batches surface as exceptions, while a failing call inside an
// accepted batch is reported in its own reply.
std::string SignatureOf(const std::vector<server::wire::OperationInfo>& ops, const char* name) {
    for (const auto& op : ops)
        if (std::string(op.Name) == name)
            return Signature(op);
    // Returned instead of failing here, so that the caller's comparison fails and prints the text
    // next to the expected signature.
    return "(missing)";
}

TEST(OperationsTest, TheApplicationServerHas208DistinctOperations) {
    const auto& ops = server::TServerMethods1Operations();
    // The 208 is compared with the count function, not with the list's size; the loop below runs
    // over the whole list, however long it is.
    EXPECT_EQ(server::TServerMethods1OriginalCount(), 208u);
    std::set<std::string> names;
    for (const auto& op : ops) {
        // insert reports false for a name already in the set, so a duplicate fails on its second
        // appearance and is named in the message.
        EXPECT_TRUE(names.insert(op.Name).second) << op.Name;
        EXPECT_STREQ(op.ClassName, "TServerMethods1");
    }
    // The six of the update server and the signature of a version's package.
    EXPECT_EQ(server::TUpdateServerMethods1Operations().size(), 7u);
}

TEST(OperationsTest, TheListInTheSourceTreeIsWhatWasGenerated) {
    // The path comes from the environment because the test binary does not know where the sources
    // are; without it the test is skipped, not failed.
    const char* root = std::getenv("PELVA_SOURCE_DIR");
    if (!root)
        GTEST_SKIP() << "PELVA_SOURCE_DIR is not set";
    std::ifstream in(std::string(root) + "/server/operations.def");
    ASSERT_TRUE(in);
    std::vector<std::string> lines;
    // Blank lines and lines starting with # are dropped, so what remains must pair one to one with
    // the operations.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    const auto& ops = server::TServerMethods1Operations();
    // This has to stop the test: the loop below indexes lines by the operation's position and
    // would read past the end if the file were shorter.
    ASSERT_EQ(lines.size(), ops.size());
    // Compared by position, so moving an operation in the file or in the list fails even if its
    // signature is unchanged.
    for (std::size_t i = 0; i < ops.size(); ++i)
        EXPECT_EQ(Signature(ops[i]), lines[i]);
}

TEST(OperationsTest, SampleSignaturesOfEveryFamily) {
    const auto& ops = server::TServerMethods1Operations();
    // These texts fix the signature format: var marks a parameter that travels back, an operation
    // without a result ends at the closing bracket, and a trailing [read] belongs to the signature
    // too.
    const char* expected[] = {
        "GetServerVersion(WithDateCreated: bool): text",
        "UserInit(User: text; var UserSession: text; var UsrLang: int32; var LastFid: int32; "
        "var ResStream: stream; var ResSize: int64): int32",
        "FirmaLogin(FrmId: int32; var Prava: stream; var PravaSize: int64; var ArhCounter: "
        "int32; var DBState: int32; var DbMsg: text): bool",
        "TestMethod(BData: text; EData: text; Doc: text; Table_Name: text; ISession: text; "
        "vid: int32; Partidi: bool; aCallBack: callback): bool",
        "DSServerModuleDestroy(Sender: object)",
        "SetNastrX(p1: int32; p2: int32; p3: int32; p4: int32; Sud: text)",
        "GetSQLResultTb(SQL: text; var ResStream: stream; var ResSize: int64; var ResIdx: "
        "int64; DBId: int32): bool",
        "GetSQLCDS(SQL: text): variant",
        "GetTable(Alias: text; TableName: text; var RKId: int32; Filter: text): dataset",
        "RemKartArray_FindKey(KartIndex: int32; IndexValue: text; IdxFieldCount: int32; "
        "ReturnField: text; var Res: text; FFindNearest: bool): bool [read]",
        "SOBRA(SMStream: stream; SMStreamSize: int64; SPOT: int32; SNOM: int32; var Sar1: "
        "int64; var Sar2: int64; STORNO: int32; SchDataStStr: text; Star1: int64; Star2: "
        "int64; SMOStream: stream; SMOStreamSize: int64; MarkForExportFL: bool; SImport: int32; "
        "RealDateTimeStr: text): bool",
        "ExtractDocument(Godina: int32; Mesec: int32; NED: int32; STAR1: int64; STAR2: int64; "
        "UseNED: bool; var UsrId: int32; var DocStream: stream; var RDSSize: int64; var "
        "RDSIdx: int64; GetAllFields: bool; DataSch: text; FiltBelR: text): bool",
        "Zaqvka2Partidi(TmpStream: stream; TmpSize: int64; Cust: text; ZN: text; DataSch: "
        "text; God: uint16; Mes: uint16; var Sar1: int64; var Sar2: int64): bool",
        "OborotiKymDataZaMesec(smet: text; StrData: text; var KolDt: double; var KolKt: "
        "double; var SumDt: double; var SumKt: double; Vkluch: bool)",
        "DDSFinish(Data: date-time): int32",
        "GoSebestNew(Godina: int32; Mesec: int32; SmProN: text; var RS: text): int32",
        "GetPrice_Stoka(FDate: text; MatID: text; PriceList: text; var PromoFL: bool; var "
        "PLOts: double; ToValuta: text; GR: text; SGR: text; VGR: text): double",
        "Zadyljeniq_Lizing(Godina: int32; Mesec: int32; Kod: int32; var RSStream: stream; var "
        "RsSize: int64; RsIdx: int64): bool",
        "InterNal_Mat_Skld(ISession: text; Filtar: text; SWhere: text; FilSkl: text; SSel2: "
        "text; SFrom2: text; SFrom3: text)",
    };
    for (const char* sig : expected) {
        // The name is whatever precedes the first bracket. For "DDSFinish(Data: date-time): int32"
        // find returns 9, and the first 9 characters are DDSFinish.
        std::string name(sig, std::string(sig).find('('));
        EXPECT_EQ(SignatureOf(ops, name.c_str()), sig);
    }
    // Print_OtsFakt carries the one currency value, among 30 parameters.
    const auto& fakt =
        ops[std::distance(ops.begin(), std::find_if(ops.begin(), ops.end(), [](const auto& o) {
                              return std::string(o.Name) == "Print_OtsFakt";
                          }))];
    EXPECT_EQ(fakt.Params.size(), 30u);
    // Index 20 counts from zero, so this is the 21st parameter. Inserting a parameter before it
    // shifts the index.
    EXPECT_EQ(fakt.Params[20].WireType, server::wire::Type::Currency);
    EXPECT_TRUE(fakt.Params[20].Var);
    // VarCount is the number of parameters that come back, here 24 of the 30, so a full reply
    // carries 24 values before the result.
    EXPECT_EQ(fakt.VarCount, 24);

    const auto& upd = server::TUpdateServerMethods1Operations();
    EXPECT_EQ(SignatureOf(upd, "DownloadVerssion"),
              "DownloadVerssion(ServerIP: text; UserId: text; UserName: text; NeedVer: text; var "
              "RStream: stream; var RSize: int64; var OrgSize: int64): bool");
    EXPECT_EQ(SignatureOf(upd, "GetRealIP"), "GetRealIP(): text");
    EXPECT_EQ(SignatureOf(upd, "GetVersionSignature"),
              "GetVersionSignature(NeedVer: text; var Signature: text): bool");
}

// The parameter types have to agree with the operation it is registered for: an int32 and two
// texts, taken by constant reference because none of them is a var parameter.
bool ChangeUserPassword(const server::CallContext& ctx, server::FirmSession&,
                        const std::int32_t& id, const std::string& oldPass,
                        const std::string& newPass) {
    // True needs both the caller's own id and two different passwords, so a true reply shows that
    // the context and the arguments reached the handler.
    return ctx.UserId == id && oldPass != newPass;
}

// A var parameter comes back in the reply with the value the handler left in it, before the
// result.
std::string CheckForUpdate(const server::CallContext&, server::FirmSession&, const std::string&,
                           const std::string&, const std::string&, const std::string& oldVer,
                           const std::string&, const std::string&) {
    // Reads just the fourth text. No parameter is var, so the reply consists of this result alone.
    return "NEWVER@" + oldVer;
}
// Shares its name with the Signature brought in by the using declaration above. The two are
// overloads with different parameters, so taking the address works only where the expected
// function type selects one, as in the Register call.
bool Signature(const server::CallContext&, server::FirmSession&, const std::string& needVer,
               std::string& signature) {
    // Builds on the incoming value instead of replacing it, so the reply proves that a var
    // parameter travels in as well as out.
    signature = signature + "+" + needVer;
    return !needVer.empty();
}

TEST(OperationsTest, DispatchRunsTheRegisteredHandlerAndRefusesBadCalls) {
    server::TServerMethods1Registry ops;
    ops.Register<server::TServerMethods1Ops::ChangeUserPassword>(&ChangeUserPassword);
    server::FirmSession firm;
    server::CallContext ctx;
    ctx.UserId = 5;
    using net::WireValue;
    EXPECT_TRUE(ops.Registered("ChangeUserPassword"));
    EXPECT_FALSE(ops.Registered("SetLogo"));
    auto reply = ops.Dispatch(ctx, firm, "ChangeUserPassword",
                              {WireValue(std::int32_t{5}), "стара", "нова"});
    // One value, since ChangeUserPassword has no var parameters and the result stands alone.
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_TRUE(reply[0] == WireValue(true));

    // A call that must be refused, with a piece of text the error message has to contain so that
    // the caller can tell what was wrong.
    struct BadCall {
        const char* op;
        std::vector<WireValue> args;
        const char* fragment;
    };
    // In order: an unknown name, two arguments where three are needed, an int64 where an int32 is
    // declared, a null where a text is declared, and a text in place of a callback. TestMethod has
    // no handler here and still must give BadCallError, so arguments are checked before the
    // handler is looked for.
    const BadCall bad[] = {
        {"NoSuchOperation", {}, "NoSuchOperation"},
        {"ChangeUserPassword", {WireValue(std::int32_t{5}), "стара"}, "3"},
        {"ChangeUserPassword", {WireValue(std::int64_t{5}), "стара", "нова"}, "UserId"},
        {"ChangeUserPassword", {WireValue(std::int32_t{5}), WireValue(), "нова"}, "OldPass"},
        {"TestMethod", {"", "", "", "", "", WireValue(std::int32_t{1}), true, "x"}, "aCallBack"},
    };
    for (const BadCall& b : bad) {
        try {
            ops.Dispatch(ctx, firm, b.op, b.args);
            // Reached only if Dispatch returned normally. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << b.op << " was run";
        } catch (const server::BadCallError& e) {
            EXPECT_NE(std::string(e.what()).find(b.fragment), std::string::npos) << e.what();
        }
    }
    // An operation without a handler answers with its name; a stream parameter may come as null
    // (the caller's empty reference).
    try {
        ops.Dispatch(ctx, firm, "SetLogo",
                     {WireValue(std::int32_t{1}), WireValue(), WireValue(std::int64_t{0})});
        ADD_FAILURE();
    } catch (const server::NotImplementedError& e) {
        EXPECT_EQ(e.Operation(), "SetLogo");
        EXPECT_STREQ(e.what(), "Операцията SetLogo не е реализирана на сървъра");
    }
    // The second registry is null, so a call addressed to the update server's class has to end in
    // BadCallError, even though GetRealIP is a known operation there.
    EXPECT_THROW(
        server::DispatchCall(&ops, nullptr, ctx, firm, "TUpdateServerMethods1", "GetRealIP", {}),
        server::BadCallError);
}

std::string GetNastrX(const server::CallContext&, server::FirmSession&, const std::int32_t& a,
                      const std::int32_t& b, const std::int32_t& c, const std::int32_t& d) {
    // Gives the batch test a reading call that fails on demand; other values of a are echoed with
    // the remaining three, so each reply can be matched to its call.
    if (a == 0)
        throw core::Error("Няма такава настройка");
    return std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(c) + "/" +
           std::to_string(d);
}

TEST(OperationsTest, AReadBatchRunsOnlyReadingCallsAndCarriesEachOnesError) {
    server::TServerMethods1Registry ops;
    namespace op = server::TServerMethods1Ops;
    ops.Register<op::GetNastrX>(&GetNastrX);
    ops.Register<op::ChangeUserPassword>(&ChangeUserPassword);
    server::FirmSession firm;
    server::CallContext ctx;
    ctx.UserId = 5;
    using net::WireValue;
    // Builds one call that differs from its neighbours in the first number alone: setting(4) is
    // answered with 4/703/800/14.
    const auto setting = [](std::int32_t a) {
        return net::BatchedCall{"GetNastrX",
                                {WireValue(a), WireValue(std::int32_t{703}),
                                 WireValue(std::int32_t{800}), WireValue(std::int32_t{14})}};
    };
    // Sends the calls as one ReadBatch and unpacks the answer. The arguments are the encoded
    // calls, their size, and two placeholders for the var stream and its size. The reply is those
    // two var values followed by the result, hence the stream at index 0 and the bool at index 2.
    const auto run = [&](const std::vector<net::BatchedCall>& calls) {
        net::WireBytes bytes = net::EncodeCalls("TServerMethods1", calls);
        const auto size = static_cast<std::int64_t>(bytes.size());
        auto reply =
            ops.Dispatch(ctx, firm, "ReadBatch",
                         {WireValue(std::move(bytes)), size, WireValue(), std::int64_t{0}});
        EXPECT_EQ(reply.size(), 3u);
        EXPECT_TRUE(reply.at(2) == WireValue(true));
        // The number of calls is passed along so that the replies are decoded against what was
        // sent.
        return net::DecodeReplies(*reply.at(0).Get<net::WireBytes>(), calls.size());
    };
    // No test code registers ReadBatch; the registry offers it by itself.
    EXPECT_TRUE(ops.Registered("ReadBatch"));
    // The failing call sits in the middle on purpose: the one after it must still run, and each
    // reply must stay at its call's position.
    const auto replies = run({setting(1), setting(0), setting(4)});
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_FALSE(replies[0].Failed);
    EXPECT_TRUE(replies[0].Values.at(0) == WireValue("1/703/800/14"));
    EXPECT_TRUE(replies[1].Failed);
    EXPECT_EQ(replies[1].Error, "Няма такава настройка");
    EXPECT_TRUE(replies[2].Values.at(0) == WireValue("4/703/800/14"));

    // A call that writes, a batch inside a batch, too many calls or a call to another class
    // refuse the whole batch.
    const net::BatchedCall write{"ChangeUserPassword",
                                 {WireValue(std::int32_t{5}), "стара", "нова"}};
    const net::BatchedCall nested{"ReadBatch", {WireValue(net::WireBytes{}), std::int64_t{0}}};
    // In the first batch a valid read precedes the write, and still no partial answer is accepted.
    // The last batch holds 65 valid reads, so their number is the sole reason for refusing it.
    for (const auto& calls :
         {std::vector<net::BatchedCall>{setting(1), write}, std::vector<net::BatchedCall>{nested},
          std::vector<net::BatchedCall>(65, setting(1))})
        EXPECT_ANY_THROW(run(calls));
    // The operation and its arguments would be valid in this registry; it is the class name inside
    // the encoded batch that differs.
    net::WireBytes other = net::EncodeCalls("TUpdateServerMethods1", {setting(1)});
    EXPECT_ANY_THROW(ops.Dispatch(
        ctx, firm, "ReadBatch", {WireValue(other), std::int64_t{1}, WireValue(), std::int64_t{0}}));
    // Bytes that do not form a batch must end in an exception rather than in an empty reply.
    EXPECT_ANY_THROW(ops.Dispatch(ctx, firm, "ReadBatch",
                                  {WireValue(net::WireBytes{0xff, 0xff, 0xff}), std::int64_t{3},
                                   WireValue(), std::int64_t{0}}));
}

TEST(OperationsTest, VarParametersComeBackBeforeTheResult) {
    server::TUpdateServerMethods1Registry ops;
    namespace op = server::TUpdateServerMethods1Ops;
    ops.Register<op::GetVersionSignature>(&Signature);
    ops.Register<op::CheckForUpdate_New>(&CheckForUpdate);
    server::FirmSession firm;
    server::CallContext ctx;
    using net::WireValue;
    // A var parameter takes its place in the argument list like any other, so two values are sent
    // for two parameters and two come back: the changed text, then the bool.
    const std::vector<WireValue> signatureArgs{WireValue("5.0.13"), WireValue("подпис")};
    const auto signature = ops.Dispatch(ctx, firm, "GetVersionSignature", signatureArgs);
    ASSERT_EQ(signature.size(), 2u);
    ASSERT_NE(signature[0].Get<std::string>(), nullptr);
    EXPECT_EQ(*signature[0].Get<std::string>(), "подпис+5.0.13");
    EXPECT_TRUE(signature[1] == WireValue(true));
    const std::vector<WireValue> checkArgs(6, WireValue("5.0.12"));
    const auto check = ops.Dispatch(ctx, firm, "CheckForUpdate_New", checkArgs);
    ASSERT_EQ(check.size(), 1u);
    ASSERT_NE(check[0].Get<std::string>(), nullptr);
    EXPECT_EQ(*check[0].Get<std::string>(), "NEWVER@5.0.12");
    const std::vector<WireValue> none;
    // GetRealIP takes no parameters, so the empty list passes the argument check and the absent
    // handler is what gets reported.
    EXPECT_THROW(ops.Dispatch(ctx, firm, "GetRealIP", none), server::NotImplementedError);
}

TEST(OperationsTest, AnOperationHasOneOwner) {
    server::TServerMethods1Registry ops;
    namespace op = server::TServerMethods1Ops;
    ops.Register<op::ChangeUserPassword>(&ChangeUserPassword);
    try {
        // The very same handler is offered again, so what is refused is the second registration
        // itself, not a conflict between two functions.
        ops.Register<op::ChangeUserPassword>(&ChangeUserPassword);
        ADD_FAILURE() << "registered twice";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("ChangeUserPassword"), std::string::npos);
    }
}

} // namespace operations_test
