/*
 * Keeps one temporary working folder per process and reads and writes whole files by name;
 * arbeitsordner() goes first, so that relative names land in that folder.
 */
#include "fuzz/common.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace kolvara::fuzz {

namespace fs = std::filesystem;

namespace {
fs::path& ordner()
{
    // Constructed before arbeitsordner() registers aufraeumen, so it is destroyed only after that
    // handler has used it.
    static fs::path p;
    return p;
}
void aufraeumen()
{
    std::error_code ec;
    // Steps out of the folder before deleting it; the error codes keep exceptions out of the exit
    // handler.
    fs::current_path(fs::temp_directory_path(ec), ec);
    fs::remove_all(ordner(), ec);
}
} // namespace

void arbeitsordner()
{
    if (!ordner().empty())
        return;
    std::string tmpl = (fs::temp_directory_path() / "kolvara-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl itself, which then holds the real name.
    if (!mkdtemp(tmpl.data()))
        fehler("mkdtemp", __FILE__, __LINE__);
    ordner() = tmpl;
    fs::current_path(ordner());
    std::atexit(aufraeumen);
}

void schreibe(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    std::error_code ec;
    fs::remove_all(name, ec);
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        fehler("writing the input file", __FILE__, __LINE__);
}

Bytes lies(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void fehler(const char* was, const char* datei, int zeile)
{
    std::fprintf(stderr, "check failed: %s (%s:%d)\n", was, datei, zeile);
    // abort() skips atexit handlers, so the folder and its files remain after a failed check.
    std::abort();
}

} // namespace kolvara::fuzz
