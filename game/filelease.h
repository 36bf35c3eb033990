// A read lease on an open file (Linux): while it holds, no process has opened
// the file for writing or truncated it since the lease was taken, so a copy
// read under it is still the file's content. Whoever opens the file for
// writing makes the kernel signal this process, which gives the lease up at
// once; the other process then goes on.
#pragma once

#include <string>

#include <sys/types.h>

namespace kolvara {

class FileLease {
public:
    FileLease() = default;
    ~FileLease() { release(); }
    FileLease(const FileLease&) = delete;
    FileLease& operator=(const FileLease&) = delete;

    // Takes a lease on the file open read-only as `fd`. False, and no lease,
    // where none can be had: the file open for writing somewhere, another
    // user's file, a file system without leases.
    bool take(int fd);
    // Whether the lease still holds and `name` still names the leased file.
    bool holds(const std::string& name) const;
    void release();

private:
    int fd_ = -1;   // a duplicate of the leased descriptor, kept while the lease lasts
    int slot_ = -1; // where the signal handler finds it
    dev_t dev_ = 0;
    ino_t ino_ = 0;
};

} // namespace kolvara
