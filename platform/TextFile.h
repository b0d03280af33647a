// Whole text files: read with their lines joined, and replaced through a temporary file so a failed write
// never leaves half a file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's lines joined with "\n" (no final line break); nullopt when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// Replaces the file's content; false when it could not be written.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
