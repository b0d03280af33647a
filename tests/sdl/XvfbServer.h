// A virtual X server started by a test for the window tests, on a display number nobody else uses.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/ChildProcess.h"

namespace testing_support {

class XvfbServer {
  public:
    // False when no server could be started (no Xvfb installed, or none came up in time).
    bool Start() {
        for (int display = 90; display < 140; ++display) {
            if (Taken(display) || !Claim(display)) continue;
            const std::string name = ":" + std::to_string(display);
            if (!process_.Start("Xvfb", {name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
                                ChildProcess::Environment({})))
                return false;
            if (WaitForSocket(display)) {
                display_ = name;
                return true;
            }
            // Another program may have taken the number first; try the next one.
            process_.Stop();
            Release();
        }
        return false;
    }

    const std::string& display() const { return display_; }

    ~XvfbServer() {
        process_.Stop();
        Release();
    }

  private:
    // Test processes running side by side claim a display number with a lock before starting a server on it,
    // so that no two of them share (and one of them shuts down) the same server.
    bool Claim(int display) {
        const std::string file = "/tmp/norvane-xvfb-" + std::to_string(display) + ".lock";
        lock_ = open(file.c_str(), O_RDWR | O_CREAT, 0666);
        if (lock_ < 0) return false;
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return true;
        Release();
        return false;
    }
    void Release() {
        if (lock_ >= 0) close(lock_);
        lock_ = -1;
    }

    static std::filesystem::path Socket(int display) { return "/tmp/.X11-unix/X" + std::to_string(display); }

    static bool Taken(int display) {
        std::error_code ec;
        return std::filesystem::exists(Socket(display), ec) ||
               std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock", ec);
    }

    bool WaitForSocket(int display) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < until) {
            std::error_code ec;
            if (!process_.Running()) return false;
            if (std::filesystem::exists(Socket(display), ec)) {
                // A server that lost the display to a concurrent one quits at once; ours stays up.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return process_.Running();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    ChildProcess process_;
    std::string display_;
    int lock_ = -1;
};

}  // namespace testing_support
