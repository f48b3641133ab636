// The door of the server's listener, in front of gRPC. It accepts the connections itself, ends
// TLS when the listener has it, and reads the frame headers of what each client sends before
// gRPC sees any of it: a request whose headers (a HEADERS frame and its CONTINUATION frames)
// pass the limit is refused as soon as a frame header tells the size, before any of it is
// parsed. The client gets RST_STREAM and GOAWAY (ENHANCE_YOUR_CALM) and that connection ends;
// calls of other connections go on. (gRPC's own bound on metadata is checked only once a header
// has been parsed whole, and the HPACK parser of the packaged gRPC 1.51 copies a header that
// spans many reads anew at each: an 8 MB one took 36.8 s.) Everything else goes through
// unchanged, to gRPC over a socket pair.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace net {

// What the gate reads of the bytes of one direction of a connection: the connection preface
// (from a client), then each frame's header, skipping the payloads. A header block beyond the
// limit stops it.
class FrameInspector {
public:
    // maxHeaderBytes 0: no limit (the server's direction, where only the frame ends matter).
    FrameInspector(std::size_t maxHeaderBytes, bool preface);
    // Takes the next bytes; false once they must not go on (Why says why). The frame header
    // that passes the limit is refused as a whole: nothing of it goes on.
    bool Feed(const std::uint8_t* data, std::size_t n);
    // How many of the bytes of the last Feed may go on (all of them unless it refused).
    std::size_t Passed() const { return passed_; }
    // Whether the bytes so far end at the end of a frame (after the preface).
    bool AtFrameEnd() const { return prefaceLeft_ == 0 && have_ == 0 && payloadLeft_ == 0; }
    bool PrefaceDone() const { return prefaceLeft_ == 0; }
    // The stream whose header block passed the limit, and the size it reached.
    std::uint32_t Stream() const { return stream_; }
    std::uint64_t HeaderBytes() const { return block_; }
    const std::string& Why() const { return why_; }

private:
    bool Header(); // a whole frame header is in head_

    std::size_t max_;
    std::size_t prefaceLeft_;
    std::uint8_t head_[9] = {};
    std::size_t have_ = 0;
    std::uint64_t payloadLeft_ = 0;
    bool inBlock_ = false;
    std::uint64_t block_ = 0;
    std::uint32_t stream_ = 0;
    std::size_t passed_ = 0;
    bool stopped_ = false;
    std::string why_;
};

struct GateLimits {
    std::size_t MaxHeaderBytes = 8192; // one request's header block
    int MaxConnections = 0;            // open at once; 0: no bound
    int HandshakeMs = 10000;           // a TLS handshake, and the client's preface after it
};

class FrameGate {
public:
    // Gives gRPC the server's end of an accepted connection; gRPC owns the descriptor then.
    using Handover = std::function<void(int fd)>;

    FrameGate(GateLimits limits, Handover handover);
    ~FrameGate(); // stops
    FrameGate(const FrameGate&) = delete;
    FrameGate& operator=(const FrameGate&) = delete;

    // TLS with this certificate chain and private key (PEM files). Throws ConfigError.
    void UseTls(const std::string& certFile, const std::string& keyFile);
    // Listens on host:port (0: the system picks one). Throws core::Error when it cannot.
    void Listen(const std::string& host, int port);
    int Port() const;
    // Takes no more connections; those open go on.
    void CloseListener();
    // Closes the listener and every connection, and waits for them.
    void Stop();

    // The client's address of the connection gRPC names by its end ("fd:12"), as gRPC would
    // have written it ("ipv4:127.0.0.1:40123"); anything else is returned as it is.
    std::string PeerOf(const std::string& grpcPeer) const;
    // Connections open now, and those ended because of their headers since the start.
    int Connections() const;
    long Refused() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace net
