// The test servers themselves: a server that does not start says which; the POP3 server removes
// marked messages only at QUIT, and a dropped session removes nothing.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "testing/servers/LocalPop3Server.h"
#include "testing/servers/LocalServerProcess.h"

namespace testkit {
namespace local_servers_test {

// A raw POP3 conversation: each command sent, its answer's first line read.
class Conversation {
public:
    explicit Conversation(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            throw std::runtime_error("no connection");
        Line();
    }
    ~Conversation() { Drop(); }
    std::string Say(const std::string& command) {
        const std::string text = command + "\r\n";
        if (::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(text.size()))
            return "";
        return Line();
    }
    void Drop() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    std::string Line() {
        std::string out;
        char ch;
        while (::recv(fd_, &ch, 1, 0) == 1 && ch != '\n')
            out += ch;
        return out;
    }
    int fd_ = -1;
};

TEST(LocalServers, AServerThatDoesNotStartSaysWhich) {
    try {
        LocalServerProcess p("NoSuchServer", {"/usr/bin/false"});
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchServer did not start"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(LocalServerProcess("Missing", {"/no/such/program"}), std::runtime_error);
}

TEST(LocalServers, Pop3DeletesOnlyAtQuit) {
    LocalPop3Server server("u", "p",
                           {TestMail("a@x.bg", "one", ""), TestMail("a@x.bg", "two", "")});
    {
        Conversation c(server.Port());
        EXPECT_EQ(c.Say("RETR 1").substr(0, 4), "-ERR"); // not logged in
        EXPECT_EQ(c.Say("USER u").substr(0, 3), "+OK");
        EXPECT_EQ(c.Say("PASS p").substr(0, 3), "+OK");
        EXPECT_EQ(c.Say("STAT").substr(0, 5), "+OK 2");
        EXPECT_EQ(c.Say("DELE 1").substr(0, 3), "+OK");
        c.Drop(); // no QUIT: nothing is removed
    }
    for (int i = 0; i < 100 && server.Connections() < 1; ++i)
        ::usleep(10000);
    EXPECT_EQ(server.Messages().size(), 2u);
    Conversation c(server.Port());
    c.Say("USER u");
    c.Say("PASS p");
    c.Say("DELE 2");
    EXPECT_EQ(c.Say("QUIT").substr(0, 3), "+OK");
    c.Drop();
    EXPECT_EQ(server.Messages().size(), 1u);
    EXPECT_NE(server.Messages()[0].find("Subject: one"), std::string::npos);
    // the password is recorded without its value
    for (const std::string& command : server.Commands())
        EXPECT_NE(command, "PASS p");
}

} // namespace local_servers_test
} // namespace testkit
