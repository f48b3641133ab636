// A 20 MB attachment sent by the SMTP client to the aiosmtpd test server and received by the
// POP3 client from the test POP3 server (in a child process) over loopback, saved as a file;
// beside a plain copy of the file. Prints the times, their ratios and how far the client's
// resident memory rose.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/net/MimeMessage.h"
#include "platform/net/Pop3Client.h"
#include "platform/net/SmtpClient.h"
#include "testing/servers/LocalPop3Server.h"
#include "testing/servers/LocalSmtpServer.h"

namespace {

namespace fs = std::filesystem;

// 20 MiB, 20,971,520 bytes: the size written to the package and the size the received file is
// checked against.
constexpr std::size_t kBytes = 20u << 20;

std::string RandomBytes() {
    std::string out(kBytes, '\0');
    std::mt19937_64 rng(7);
    // Eight bytes a step; kBytes is a multiple of 8, so no zero tail is left. The fixed seed gives
    // the same bytes in each run.
    for (std::size_t i = 0; i + 8 <= out.size(); i += 8) {
        const auto v = rng();
        std::memcpy(out.data() + i, &v, 8);
    }
    return out;
}

net::ServerAccount Loopback(int port) {
    net::ServerAccount a;
    a.Host = "127.0.0.1";
    a.Port = port;
    a.Tls = net::TlsMode::Plain;
    a.User = "u";
    a.Password = "p";
    return a;
}

// The POP3 server in a child of its own, so that its copy of the message is not the client's.
struct Pop3Child {
    // Both keep these values when the pipe cannot be made. The destructor relies on Pid staying at
    // or below 0 then, as kill with -1 would signal every process the user may signal.
    pid_t Pid = -1;
    int Port = 0;
    // Returns once the child has sent its port or has ended, so a Port other than 0 belongs to a
    // server already constructed.
    explicit Pop3Child(const std::string& message) {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        Pid = ::fork();
        if (Pid == 0) {
            ::close(fds[0]);
            // Made after the fork, so its memory counts for the child and not for the measured
            // client.
            testkit::LocalPop3Server server("u", "p", {message});
            const int port = server.Port();
            if (::write(fds[1], &port, sizeof port) != sizeof port)
                ::_exit(1);
            ::close(fds[1]);
            ::pause();
            ::_exit(0);
        }
        ::close(fds[1]);
        // The parent's write end is closed by now, so a child that ends before writing gives end
        // of file here and Port 0, instead of a read that waits forever.
        if (::read(fds[0], &Port, sizeof Port) != sizeof Port)
            Port = 0;
        ::close(fds[0]);
    }
    ~Pop3Child() {
        // The child sleeps in pause() until a signal comes; waitpid then collects it, so no zombie
        // stays behind.
        if (Pid > 0) {
            ::kill(Pid, SIGTERM);
            ::waitpid(Pid, nullptr, 0);
        }
    }
};

} // namespace

int main() {
    const fs::path dir =
        fs::temp_directory_path() / ("pelva-bench-mail-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "package.zip";
    // The temporary stream is closed at the end of this statement, so the whole file is written
    // before it is copied or attached.
    std::ofstream(file, std::ios::binary) << RandomBytes();

    testkit::LocalSmtpServer smtp;
    net::MailMessage m;
    m.FromAddress = "a@x.bg";
    m.To = "b@x.bg";
    m.Subject = "package.zip";
    m.Attachments = {file.string()};
    // The baseline runs once a turn, hence the overwriting: without it the second copy would
    // throw.
    auto copy = [&] {
        fs::copy_file(file, dir / "copy.zip", fs::copy_options::overwrite_existing);
    };
    // The largest rise of all the turns, not their median.
    double sendGrowth = 0;
    const auto send = benchutil::PairedMedians(3, copy, [&] {
        sendGrowth = std::max(sendGrowth, benchutil::PeakGrowthMegabytes([&] {
                                  net::SmtpClient(Loopback(smtp.Port())).Send(m);
                              }));
    });
    benchutil::PrintPair("20 MB attachment sent (SMTP)", "file copy", "SmtpClient::Send", send);
    std::printf("  client memory rise while sending: %.1f MB\n", sendGrowth);

    // The text as the SMTP server took it, so the POP3 part receives what the client itself
    // encoded. at(0) throws if nothing arrived.
    const std::string message = smtp.Messages().at(0);
    Pop3Child pop(message);
    double receiveGrowth = 0;
    // Connecting, retrieving, decoding and saving are all inside the measured turn. POP3 numbers
    // messages from 1, and the child serves just this one.
    const auto receive = benchutil::PairedMedians(3, copy, [&] {
        receiveGrowth = std::max(receiveGrowth, benchutil::PeakGrowthMegabytes([&] {
                                     net::Pop3Client client(Loopback(pop.Port));
                                     const net::MimeMessage got =
                                         net::MimeMessage::Parse(client.Retrieve(1));
                                     std::ofstream(dir / "got.zip", std::ios::binary)
                                         << got.Attachments.at(0).Data;
                                 }));
    });
    benchutil::PrintPair("20 MB attachment received (POP3)", "file copy", "Retrieve+Parse+save",
                         receive);
    std::printf("  client memory rise while receiving: %.1f MB (limit %zu MB a message)\n",
                receiveGrowth, net::ServerAccount{}.MaxBytes >> 20);
    // Looks at the file left by the last receive, so it must come before the folder is removed; a
    // different size makes the exit code 1.
    const bool same = fs::file_size(dir / "got.zip") == kBytes;
    std::printf("  received file %s\n", same ? "has the sent size" : "DIFFERS");
    fs::remove_all(dir);
    return same ? 0 : 1;
}
