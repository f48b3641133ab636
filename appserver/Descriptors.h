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
// The firm connections that `descriptors` leave room for, after the three of each session's
// connection (its socket and the transport's pair) and the server's own files; at least 2.
int FirmConnectionsFor(long descriptors, int maxSessions);

// "Файлови дескриптори: в сила са N (твърда граница M)..." for the help and the log.
std::string DescriptorText();

} // namespace appserver
