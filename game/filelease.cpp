/*
 * Holds fcntl read leases and gives them up when the kernel announces that another process wants
 * the file. take reserves a slot in a process-wide table, publishes a duplicate descriptor there
 * and then asks for the lease. The SIGIO handler knows only that table and never touches a
 * FileLease object, so holds asks the kernel afresh each time.
 */
#include "game/filelease.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvara {

namespace {

// The leased descriptors of the process, for the signal handler: -1 free,
// -2 taken but not yet leased.
struct Slot {
    std::atomic<int> fd{-1};
};
constexpr int slots = 32;
Slot leased[slots];

// A lease is being broken: let go of every lease that is.
void onLeaseBreak(int)
{
    // The handler can interrupt code that is about to read errno, so its own calls must not change
    // it.
    const int saved = errno;
    for (Slot& slot : leased) {
        const int fd = slot.fd.load();
        if (fd >= 0 && ::fcntl(fd, F_GETLEASE) != F_RDLCK)
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
    }
    errno = saved;
}

bool installHandler()
{
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        struct sigaction sa {};
        sa.sa_handler = onLeaseBreak;
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        installed = ::sigaction(SIGIO, &sa, nullptr) == 0;
    });
    return installed;
}

} // namespace

bool FileLease::take(int fd)
{
    release();
    if (!installHandler())
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    for (int i = 0; i < slots && slot_ < 0; ++i) {
        int frei = -1;
        // The exchange succeeds for one thread only, and the handler skips -2, so a slot is
        // reserved before any descriptor is in it.
        if (leased[i].fd.compare_exchange_strong(frei, -2))
            slot_ = i;
    }
    if (slot_ < 0)
        return false;
    fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fd_ >= 0) {
        // Published before the lease is requested; the other way round, a break arriving in
        // between would find no slot to release.
        leased[slot_].fd.store(fd_);
        if (::fcntl(fd_, F_SETLEASE, F_RDLCK) == 0) {
            dev_ = st.st_dev;
            ino_ = st.st_ino;
            return true;
        }
    }
    release();
    return false;
}

bool FileLease::holds(const std::string& name) const
{
    if (fd_ < 0 || ::fcntl(fd_, F_GETLEASE) != F_RDLCK)
        return false;
    struct stat st {};
    // lstat does not follow a symbolic link, and device and inode tell a file newly put under the
    // same name from the leased one.
    return ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == dev_ && st.st_ino == ino_;
}

void FileLease::release()
{
    // The slot is emptied before the close, so a handler starting later can't act on a descriptor
    // number that has been reused.
    if (slot_ >= 0)
        leased[slot_].fd.store(-1);
    slot_ = -1;
    if (fd_ >= 0) {
        ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        ::close(fd_);
    }
    fd_ = -1;
}

} // namespace kolvara
