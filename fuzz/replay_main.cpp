// Runs a fuzz target once on every file of the folders (or files) given, in
// name order: the seed corpus as a regression test, without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    // All inputs are read first: the target moves into a folder of its own.
    std::vector<fs::path> pfade;
    for (int i = 1; i < argc; ++i) {
        const fs::path p = fs::absolute(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file())
                    pfade.push_back(e.path());
        } else {
            pfade.push_back(p);
        }
    }
    std::sort(pfade.begin(), pfade.end());
    std::vector<std::vector<std::uint8_t>> eingaben;
    for (const auto& p : pfade) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", p.c_str());
            return 2;
        }
        eingaben.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (eingaben.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 2;
    }
    for (std::size_t i = 0; i < eingaben.size(); ++i) {
        std::printf("%s\n", pfade[i].filename().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(eingaben[i].data(), eingaben[i].size());
    }
    std::printf("%zu inputs replayed\n", eingaben.size());
    return 0;
}
