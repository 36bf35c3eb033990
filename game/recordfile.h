// Fixed-length record files: plain names in the current working directory,
// records numbered from 1, no header, integers little-endian.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace kolvara {

// A file operation that failed. The message is German and names the file
// and what failed; the program shows it and ends.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& file, const std::string& what);
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

class RecordFile {
public:
    // Opens the file for reading and writing; a missing file is created empty.
    // A file that may only be read is opened for reading, and a write to it fails.
    RecordFile(std::string name, std::size_t recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::uint64_t length() const;
    std::uint64_t wholeRecords() const { return length() / recordLength_; }
    std::size_t recordLength() const { return recordLength_; }
    const std::string& name() const { return name_; }

    // Reads record r (from 1) into buf, which is cleared first: bytes past
    // the end of the file read as 0.
    void read(std::uint64_t r, std::uint8_t* buf) { read(r, 1, buf); }
    // Reads `count` records from record r on in one go, likewise.
    void read(std::uint64_t r, std::uint64_t count, std::uint8_t* buf);
    // Writes record r (from 1); every byte is checked to have reached the file.
    void write(std::uint64_t r, const std::uint8_t* buf);
    // Closes the file, reporting a failure; the destructor closes silently.
    void close();

private:
    [[noreturn]] void fail(const char* what, int err) const;

    std::string name_;
    std::size_t recordLength_;
    std::FILE* f_ = nullptr;
};

// Little-endian packing, byte by byte.
inline std::int16_t getI16(const std::uint8_t* p)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
inline void putI16(std::uint8_t* p, std::int16_t v)
{
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u & 0xFF);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}
double getF64(const std::uint8_t* p);
void putF64(std::uint8_t* p, double v);

// n / d brought to the nearest whole number, a half going to the even neighbour.
std::int64_t roundHalfEven(std::int64_t n, std::int64_t d);

} // namespace kolvara
