/*
 * Reads text with its line endings normalised, and writes it through a sibling file that is then
 * renamed over the target.
 */
#include "platform/TextFile.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string out, line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Putting the break before each line but the first turns "a\r\nb\r\n" into "a\nb".
        if (!first) out += '\n';
        out += line;
        first = false;
    }
    if (in.bad()) return std::nullopt;
    return out;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    const auto temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace engine
