// Runs a program as a child process with a changed environment, keeping what it prints to standard output.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

class ChildProcess {
  public:
    // The environment of this process with `changes` applied; an empty value removes the variable.
    static std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
        }
        for (const auto& [name, value] : changes)
            if (!value.empty()) env.push_back(name + "=" + value);
        return env;
    }

    // Starts `program` (looked up on PATH) with its output going to `outputFile` (or nowhere when empty).
    bool Start(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env, const std::filesystem::path& outputFile = {},
               const std::filesystem::path& errorFile = {}) {
        std::vector<std::string> argCopy{program};
        argCopy.insert(argCopy.end(), args.begin(), args.end());
        std::vector<std::string> envCopy = env;
        std::vector<char*> argv, envp;
        for (auto& a : argCopy) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : envCopy) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = outputFile.empty() ? "/dev/null" : outputFile.string();
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string err = errorFile.empty() ? "/dev/null" : errorFile.string();
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int rc = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) pid_ = -1;
        return pid_ > 0;
    }

    // The exit code, -signal when killed, -1000 when it never started.
    int Wait() {
        if (pid_ <= 0) return -1000;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

    bool Running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0) return true;
        pid_ = -1;
        return false;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        Wait();
    }

    // Asks it to stop with SIGTERM; its exit code, as Wait gives it.
    int Terminate() {
        if (pid_ <= 0) return -1000;
        kill(pid_, SIGTERM);
        return Wait();
    }

    ~ChildProcess() { Stop(); }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    pid_t pid_ = -1;
};

}  // namespace testing_support
