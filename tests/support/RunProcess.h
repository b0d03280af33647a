// Runs the game executable as a child process and returns its exit code (-signal when killed).
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

inline std::string GameBinary() { return std::string(NORVANE_TEST_BINARY_DIR) + "/norvane"; }

// The log a run of the game wrote into its data folder.
inline std::string GameLog(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "norvane.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the lines appear in this order in a log, each after the one before.
inline bool InOrder(const std::string& log, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& l : lines) {
        at = log.find(l, at);
        if (at == std::string::npos) return false;
        at += l.size();
    }
    return true;
}

// Runs that compare their logs play on one device: the start-up logs the device's identity.
inline void SameDevice(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "device-id") << "5c4e0a9d2b7f41e3a86c1d0f9e2b3a47\n";
}

inline int RunGame(const std::vector<std::string>& args) {
    std::string bin = GameBinary();
    std::vector<char*> argv;
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    // Never the player's own service on the shipped port, unless the test names one.
    if (std::find(copy.begin(), copy.end(), "--web-service") == copy.end()) {
        copy.push_back("--web-service");
        copy.push_back("http://127.0.0.1:1");
    }
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0x1 /* O_WRONLY */, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1000;
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace testing_support
