#include "game/tests/recorder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <fstream>
#include <iterator>

namespace kolvara::test {

void schreibeDatei(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> leseDatei(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void aufstellen(Kol& kol, const std::vector<int>& fuechse, const std::vector<int>& hennen)
{
    kol.ps = leeresBrett();
    for (std::size_t i = 0; i < 22; ++i) {
        kol.figurPlatz[i] = 0;
        kol.figurSichtbar[i] = false;
    }
    auto setze = [&kol](std::size_t i, int platz, std::uint8_t code) {
        kol.figurPlatz[i] = static_cast<std::int16_t>(platz);
        if (platz == 0 && code == kol.codeHenne)
            return; // a captured hen
        kol.figurSichtbar[i] = true;
        kol.figurLeft[i] = static_cast<std::int16_t>(platzLeft(platz));
        kol.figurTop[i] = static_cast<std::int16_t>(platzTop(platz));
        kol.ps[platz % 7][platz / 7] = code;
    };
    for (std::size_t f = 0; f < fuechse.size() && f < 2; ++f)
        setze(f, fuechse[f], kol.codeFuchs);
    for (std::size_t h = 0; h < hennen.size() && h < 20; ++h)
        setze(2 + h, hennen[h], kol.codeHenne);
}

namespace {

std::vector<std::filesystem::path>& geschuetzt()
{
    static std::vector<std::filesystem::path> dateien;
    return dateien;
}

bool unveraenderlich(const std::filesystem::path& datei, bool an)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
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
    if (!schreibbar())
        return true;
    const fs::path absolut = fs::absolute(datei);
    if (!unveraenderlich(absolut, true))
        return false;
    geschuetzt().push_back(absolut);
    return !schreibbar();
}

void schreibschutzAufheben()
{
    for (const auto& datei : geschuetzt())
        unveraenderlich(datei, false);
    geschuetzt().clear();
}

} // namespace kolvara::test
