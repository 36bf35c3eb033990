// Fixed-length record files: plain names in the current working directory,
// records numbered from 1, no header, integers little-endian.
#pragma once

#include <cstdint>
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
    enum class Access { ReadWrite, Read };

    // Opens the file for reading and writing, or for reading only; a missing
    // file is created empty. A symbolic link is not followed, nothing blocks,
    // and only a regular file is taken: anything else in its place is
    // reported. A file that may only be read is opened for reading, and a
    // write to it fails with the reason it could not be opened for writing.
    RecordFile(std::string name, std::size_t recordLength, Access access = Access::ReadWrite);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::uint64_t length() const;
    std::uint64_t wholeRecords() const { return length() / recordLength_; }
    std::size_t recordLength() const { return recordLength_; }
    const std::string& name() const { return name_; }
    // The open file, for a lease on it.
    int descriptor() const { return fd_; }

    // Reads record r (from 1) into buf; bytes past the end of the file read
    // as 0, as if buf had been cleared first.
    void read(std::uint64_t r, std::uint8_t* buf) { read(r, 1, buf); }
    // Reads `count` records from record r on in one go, likewise.
    void read(std::uint64_t r, std::uint64_t count, std::uint8_t* buf);
    // Writes record r (from 1) in place; every byte is checked to have reached the file.
    void write(std::uint64_t r, const std::uint8_t* buf);
    // Writes records 1..count as one save that is all or nothing: the new
    // content, with every byte of the file after these records kept, goes to
    // a temporary file in the same folder, reaches the disk and then takes
    // the file's place. Whatever moment the program dies at, the file holds
    // either its old content or the new one. Where the folder allows no new
    // file, the records are written in place. Afterwards this object reads
    // the new file.
    void replaceRecords(std::uint64_t count, const std::uint8_t* buf);
    // Closes the file, reporting a failure; the destructor closes silently.
    void close();

private:
    [[noreturn]] void fail(const char* what, int err) const;
    void writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t n);
    // Writes the new content to a temporary file and renames it over the
    // file. Returns false, having left nothing behind, when the folder takes
    // no new file.
    bool replaceByRename(std::size_t n, const std::uint8_t* buf);

    std::string name_;
    std::size_t recordLength_;
    int fd_ = -1;
    // Why the file could not be opened for writing; 0 when it could.
    int writeError_ = 0;
};

// The cause of a failed file operation, from its errno, as the messages give
// it: German for the common ones, the system's own text for the rest.
std::string errorCause(int err);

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
