// The process's file descriptor limit: the server raises its soft limit to the hard one at
// start, and sizes the firms' connection pools from what is in force.
#pragma once
#include <string>

namespace appserver {

struct DescriptorLimit {
    long Soft = 0; // in force
    long Hard = 0;
};

// Raises the soft limit to the hard one; returns the limits in force afterwards.
DescriptorLimit RaiseDescriptorLimit();
DescriptorLimit CurrentDescriptorLimit();

// Descriptors one firm connection keeps open: each alias file with its write-ahead log and
// shared memory file.
int DescriptorsPerFirmConnection();
// Descriptors the process has open now (its own count); -1 when the system does not say.
long DescriptorsInUse();

// What the firm connections are sized from.
struct DescriptorUse {
    long Limit = 0;      // the soft limit in force
    long InUse = -1;     // open now (DescriptorsInUse); -1: unknown
    int FirmOpen = 0;    // firm connections open now (their descriptors are among InUse)
    int Sessions = 0;    // sessions that exist
    int MaxSessions = 0; // the most sessions allowed (0: no bound)
};
// The firm connections the descriptors leave room for: at most what is left after the server's
// own files and three for each session kept for (its socket and the transport's pair) - those
// that exist and some on their way, at least 200 (or MaxSessions when fewer), whether their
// sockets are open yet or not. Counted: no more than those open now and as many more as the free
// descriptors hold after room for the server's files and the sessions on their way. At least 2.
int FirmConnectionsFor(const DescriptorUse& use);

// "Файлови дескриптори: в сила са N (твърда граница M)..." for the help and the log.
std::string DescriptorText();

} // namespace appserver
