#include "game/recordfile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvara {

FileError::FileError(const std::string& file, const std::string& what)
    : std::runtime_error("Fehler bei der Datei \"" + file + "\": " + what), file_(file)
{
}

namespace {

// Never follow a link, never wait (a FIFO or a device in the file's place),
// never take a terminal as the controlling one.
constexpr int openFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
// How many milliseconds an open waits, at most, for another program to give
// up its lease on the file.
constexpr int leaseWaits = 1000;

// What a file in an odd shape gives: a folder, a link, anything but a file.
constexpr const char* ordnerStatt = "ein Ordner steht an ihrer Stelle";
constexpr const char* linkStatt = "eine symbolische Verknüpfung steht an ihrer Stelle";
constexpr const char* anderesStatt = "etwas anderes als eine Datei steht an ihrer Stelle";

bool writeProtected(int err)
{
    return err == EACCES || err == EPERM || err == EROFS;
}

// 0 or the errno of the failing call.
int writeAll(int fd, std::uint64_t offset, const std::uint8_t* buf, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t k = ::pwrite(fd, buf + done, n - done, static_cast<off_t>(offset + done));
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (k == 0)
            return EIO;
        done += static_cast<std::size_t>(k);
    }
    return 0;
}

// Copies the bytes [from, to) of `in` to the same offsets of `out`, data
// extents only: a hole stays a hole and costs no room.
int copyData(int in, int out, off_t from, off_t to)
{
    std::vector<std::uint8_t> buf(std::size_t{1} << 16);
    off_t pos = from;
    while (pos < to) {
        off_t data = ::lseek(in, pos, SEEK_DATA);
        off_t hole = to;
        if (data < 0) {
            if (errno == ENXIO)
                return 0; // nothing but a hole up to the end
            if (errno != EINVAL)
                return errno;
            data = pos; // holes not known here: all of it is data
        } else {
            hole = ::lseek(in, data, SEEK_HOLE);
            if (hole < 0)
                return errno;
        }
        hole = std::min(hole, to);
        while (data < hole) {
            const auto n = static_cast<std::size_t>(std::min<off_t>(hole - data, static_cast<off_t>(buf.size())));
            const ssize_t k = ::pread(in, buf.data(), n, data);
            if (k < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (k == 0)
                return 0; // the file ended early: the length is set afterwards
            if (const int err =
                    writeAll(out, static_cast<std::uint64_t>(data), buf.data(), static_cast<std::size_t>(k)))
                return err;
            data += k;
        }
        pos = hole;
    }
    return 0;
}

// Makes a rename in the folder of `name` reach the disk.
int syncFolder(const std::string& name)
{
    const auto slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0; // a folder that may not be read: the rename stands all the same
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL)
        err = errno;
    ::close(fd);
    return err;
}

} // namespace

std::string errorCause(int err)
{
    switch (err) {
    case EACCES: return "keine Berechtigung";
    case EPERM: return "nicht erlaubt, die Datei oder der Ordner ist gesperrt";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EDQUOT: return "der zugeteilte Speicherplatz ist erschöpft";
    case EFBIG: return "Datei zu groß";
    case ENOMEM: return "nicht genug Speicher";
    case EISDIR: return ordnerStatt;
    case ELOOP: return linkStatt;
    case ENXIO: return anderesStatt;
    case ENOENT: return "Datei oder Ordner nicht vorhanden";
    case EIO: return "Ein-/Ausgabefehler";
    case EWOULDBLOCK: return "ein anderes Programm hält die Datei fest";
    default: return std::strerror(err);
    }
}

RecordFile::RecordFile(std::string name, std::size_t recordLength, Access access)
    : name_(std::move(name)), recordLength_(recordLength)
{
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    int err = 0;
    // A file that appears between the two opens is opened again. A file that
    // another program holds a lease on is opened once that program has let it
    // go, which the first attempt tells it to do.
    int creates = 0;
    int waits = 0;
    for (;;) {
        fd_ = ::open(name_.c_str(), mode | openFlags);
        if (fd_ >= 0)
            break;
        err = errno;
        if (err == EWOULDBLOCK && waits++ < leaseWaits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (err != ENOENT || creates++ == 2)
            break;
        fd_ = ::open(name_.c_str(), mode | O_CREAT | O_EXCL | openFlags, 0666);
        if (fd_ >= 0)
            break;
        if ((err = errno) != EEXIST)
            break;
    }
    if (fd_ < 0 && access == Access::ReadWrite && writeProtected(err)) {
        writeError_ = err;
        fd_ = ::open(name_.c_str(), O_RDONLY | openFlags);
    }
    if (fd_ < 0)
        fail("Öffnen fehlgeschlagen", err);
    if (access == Access::Read)
        writeError_ = EBADF;

    struct stat st {};
    int statErr = 0;
    const char* statt = nullptr;
    if (::fstat(fd_, &st) != 0)
        statErr = errno;
    else if (S_ISDIR(st.st_mode))
        statt = ordnerStatt;
    else if (!S_ISREG(st.st_mode))
        statt = anderesStatt;
    if (statErr != 0 || statt) {
        ::close(fd_);
        fd_ = -1;
        if (statt)
            throw FileError(name_, std::string("Öffnen fehlgeschlagen (") + statt + ")");
        fail("Öffnen fehlgeschlagen", statErr);
    }
}

RecordFile::~RecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void RecordFile::close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail("Schließen fehlgeschlagen", errno);
}

std::uint64_t RecordFile::length() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        fail("Lesen fehlgeschlagen", errno);
    return static_cast<std::uint64_t>(st.st_size);
}

void RecordFile::read(std::uint64_t r, std::uint64_t count, std::uint8_t* buf)
{
    const auto bytes = static_cast<std::size_t>(count * recordLength_);
    const auto offset = (r - 1) * recordLength_;
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - bytes)
        fail("Lesen fehlgeschlagen", EFBIG);
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t k = ::pread(fd_, buf + done, bytes - done, static_cast<off_t>(offset + done));
        if (k < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            std::memset(buf, 0, bytes);
            fail("Lesen fehlgeschlagen", err);
        }
        if (k == 0)
            break; // the end of the file
        done += static_cast<std::size_t>(k);
    }
    // Bytes past the end of the file read as 0.
    std::memset(buf + done, 0, bytes - done);
}

void RecordFile::write(std::uint64_t r, const std::uint8_t* buf)
{
    if (writeError_ != 0)
        fail("Schreiben fehlgeschlagen", writeError_);
    writeAt((r - 1) * recordLength_, buf, recordLength_);
}

void RecordFile::writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t n)
{
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - n)
        fail("Schreiben fehlgeschlagen", EFBIG);
    if (const int err = writeAll(fd_, offset, buf, n))
        fail("Schreiben fehlgeschlagen", err);
}

void RecordFile::replaceRecords(std::uint64_t count, const std::uint8_t* buf)
{
    if (writeError_ != 0)
        fail("Schreiben fehlgeschlagen", writeError_);
    const auto n = static_cast<std::size_t>(count * recordLength_);
    if (!replaceByRename(n, buf))
        writeAt(0, buf, n);
}

bool RecordFile::replaceByRename(std::size_t n, const std::uint8_t* buf)
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        fail("Schreiben fehlgeschlagen", errno);
    std::string temp = name_ + ".tmp-XXXXXX";
    const int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM)
            return false;
        fail("Schreiben fehlgeschlagen", err);
    }

    const off_t alt = st.st_size;
    const off_t neu = std::max(alt, static_cast<off_t>(n));
    int err = writeAll(out, 0, buf, n);
    if (err == 0 && alt > static_cast<off_t>(n))
        err = copyData(fd_, out, static_cast<off_t>(n), alt);
    if (err == 0 && ::ftruncate(out, neu) != 0)
        err = errno;
    if (err == 0 && ::fchmod(out, st.st_mode & 07777) != 0)
        err = errno;
    if (err == 0 && ::fsync(out) != 0 && errno != EINVAL)
        err = errno;
    int renameErr = 0;
    if (err == 0 && ::rename(temp.c_str(), name_.c_str()) != 0)
        renameErr = errno;
    if (err != 0 || renameErr != 0) {
        ::close(out);
        ::unlink(temp.c_str());
        // A folder in which the file may not be replaced (a sticky folder
        // and the file another user's): written in place as before.
        if (renameErr == EACCES || renameErr == EPERM)
            return false;
        fail("Schreiben fehlgeschlagen", err != 0 ? err : renameErr);
    }
    ::close(fd_);
    fd_ = out;
    if (const int syncErr = syncFolder(name_))
        fail("Schreiben fehlgeschlagen", syncErr);
    return true;
}

void RecordFile::fail(const char* what, int err) const
{
    std::string text = what;
    if (err != 0)
        text += " (" + errorCause(err) + ")";
    throw FileError(name_, text);
}

double getF64(const std::uint8_t* p)
{
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i)
        u = (u << 8) | p[i];
    return std::bit_cast<double>(u);
}

void putF64(std::uint8_t* p, double v)
{
    auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
        p[i] = static_cast<std::uint8_t>(u & 0xFF);
        u >>= 8;
    }
}

std::int64_t roundHalfEven(std::int64_t n, std::int64_t d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    std::int64_t q = n / d;
    std::int64_t rem = n % d;
    if (rem < 0) {
        rem += d;
        --q;
    }
    // now n = q*d + rem with 0 <= rem < d
    if (2 * rem > d || (2 * rem == d && (q % 2 != 0)))
        ++q;
    return q;
}

} // namespace kolvara
