/*
 * Gives the tests raw file access, write protection that is checked by trying to write, and a way
 * to run a function in a forked child. Protection starts with the permission bits; if the process
 * can still write, the inode is made immutable and its path goes into a shared list.
 * schreibschutzAufheben works through that list and has to run before such files can be changed or
 * deleted.
 */
#include "game/tests/recorder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace kolvara::test {

void schreibeDatei(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened yields an empty vector, just like an empty file.
std::vector<std::uint8_t> leseDatei(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// A forked child works on its own copy of this list, so paths it adds stay unknown to the parent.
std::vector<std::filesystem::path>& geschuetzt()
{
    static std::vector<std::filesystem::path> dateien;
    return dateien;
}

// Opens for reading only, because an immutable file refuses to be opened for writing; this also
// works for directories. Returns false if the file system has no such flags or the process lacks
// the privilege.
bool unveraenderlich(const std::filesystem::path& datei, bool an)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit changes; the other inode flags are written back as read.
        flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

bool schreibschuetzen(const std::filesystem::path& datei)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, ec);
    if (ec)
        return false;
    auto schreibbar = [&datei] {
        const int fd = ::open(datei.c_str(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    };
    // Permission bits do not stop a privileged process such as root, so the result is tested and
    // not assumed.
    if (!schreibbar())
        return true;
    // An absolute path still fits if the working directory changes before the protection is
    // lifted.
    const fs::path absolut = fs::absolute(datei);
    if (!unveraenderlich(absolut, true))
        return false;
    geschuetzt().push_back(absolut);
    return !schreibbar();
}

bool ordnerSchuetzen(const std::filesystem::path& ordner)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(ordner,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    ec);
    if (ec)
        return false;
    // For a directory, writable means that a new entry can be created, so the probe creates a file
    // and removes it at once.
    const fs::path probe = ordner / "probe-schreibbar";
    auto schreibbar = [&probe] {
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    };
    if (!schreibbar())
        return true;
    const fs::path absolut = fs::absolute(ordner);
    if (!unveraenderlich(absolut, true))
        return false;
    geschuetzt().push_back(absolut);
    return !schreibbar();
}

int imKind(const std::function<bool()>& f)
{
    // Output still buffered at the fork would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind < 0)
        return -1;
    if (kind == 0) {
        int code = 0;
        try {
            code = f() ? 0 : kindUebersprungen;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception in the child: " << e.what();
        }
        // Assertions failed in the child are invisible to the parent, so they travel as exit code
        // 1. A caught exception takes this path too.
        if (code == 0 && ::testing::Test::HasFailure())
            code = 1;
        std::fflush(nullptr);
        ::_exit(code);
    }
    const auto bis = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    pid_t fertig = 0;
    while ((fertig = ::waitpid(kind, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Reached on timeout or a waitpid error. The second wait reaps the killed child so that no
    // zombie remains.
    if (fertig != kind) {
        ::kill(kind, SIGKILL);
        ::waitpid(kind, &status, 0);
        return -1;
    }
    // A child ended by a signal has no exit code and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void schreibschutzAufheben()
{
    for (const auto& datei : geschuetzt())
        unveraenderlich(datei, false);
    geschuetzt().clear();
}

} // namespace kolvara::test
