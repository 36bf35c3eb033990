#include "game/recordfile.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kolvara {

FileError::FileError(const std::string& file, const std::string& what)
    : std::runtime_error("Fehler bei der Datei \"" + file + "\": " + what), file_(file)
{
}

RecordFile::RecordFile(std::string name, std::size_t recordLength)
    : name_(std::move(name)), recordLength_(recordLength)
{
    std::error_code ec;
    if (std::filesystem::is_directory(name_, ec))
        fail("Öffnen fehlgeschlagen", EISDIR);
    f_ = std::fopen(name_.c_str(), "r+b");
    if (!f_ && errno == ENOENT) {
        f_ = std::fopen(name_.c_str(), "w+b");
    }
    if (!f_ && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        f_ = std::fopen(name_.c_str(), "rb");
    }
    if (!f_)
        fail("Öffnen fehlgeschlagen", errno);
}

RecordFile::~RecordFile()
{
    if (f_)
        std::fclose(f_);
}

void RecordFile::close()
{
    if (!f_)
        return;
    std::FILE* f = f_;
    f_ = nullptr;
    if (std::fclose(f) != 0)
        fail("Schließen fehlgeschlagen", errno);
}

std::uint64_t RecordFile::length() const
{
    if (std::fseek(f_, 0, SEEK_END) != 0)
        fail("Lesen fehlgeschlagen", errno);
    const long len = std::ftell(f_);
    if (len < 0)
        fail("Lesen fehlgeschlagen", errno);
    return static_cast<std::uint64_t>(len);
}

void RecordFile::read(std::uint64_t r, std::uint64_t count, std::uint8_t* buf)
{
    const auto bytes = count * recordLength_;
    std::memset(buf, 0, bytes);
    const auto offset = (r - 1) * recordLength_;
    if (std::fseek(f_, static_cast<long>(offset), SEEK_SET) != 0)
        fail("Lesen fehlgeschlagen", errno);
    std::fread(buf, 1, bytes, f_);
    if (std::ferror(f_))
        fail("Lesen fehlgeschlagen", errno);
    std::clearerr(f_);
}

void RecordFile::write(std::uint64_t r, const std::uint8_t* buf)
{
    const auto offset = (r - 1) * recordLength_;
    if (std::fseek(f_, static_cast<long>(offset), SEEK_SET) != 0)
        fail("Schreiben fehlgeschlagen", errno);
    errno = 0;
    if (std::fwrite(buf, 1, recordLength_, f_) != recordLength_ || std::fflush(f_) != 0)
        fail("Schreiben fehlgeschlagen", errno ? errno : EIO);
}

void RecordFile::fail(const char* what, int err) const
{
    std::string text = what;
    if (err != 0)
        text += std::string(" (") + std::strerror(err) + ")";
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
