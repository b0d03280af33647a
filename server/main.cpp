// norvane-service: the local reference web service on 127.0.0.1, until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "server/ReferenceService.h"

namespace {

// The handler does nothing but set this flag, since little else is allowed inside a signal
// handler; main polls it and does the real shutdown outside the handler.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

const char* kUsage = "usage: norvane-service [--port N] [--data-dir DIR] [--today YYYY-MM-DD] [--test-hooks]\n";

}  // namespace

int main(int argc, char** argv) {
    norvane::service::ReferenceService::Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option given last without its value matches none of the value branches and ends in
        // the final else as incomplete.
        const bool hasValue = i + 1 < args.size();
        if (a == "--test-hooks") {
            options.testHooks = true;
        } else if (a == "--port" && hasValue) {
            const std::string v = args[++i];
            // The pattern runs first: with at most five digits std::stoi can neither throw nor
            // overflow. 99999 passes the pattern and is then refused by the range; 0 is accepted.
            if (!std::regex_match(v, std::regex("[0-9]{1,5}")) || std::stoi(v) > 65535) {
                std::cerr << "norvane-service: --port needs a port number, not '" << v << "'\n" << kUsage;
                return 2;
            }
            options.port = std::stoi(v);
        } else if (a == "--data-dir" && hasValue) {
            options.dataDir = args[++i];
        } else if (a == "--today" && hasValue) {
            const std::string v = args[++i];
            if (!std::regex_match(v, std::regex("[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])"))) {
                std::cerr << "norvane-service: --today needs YYYY-MM-DD, not '" << v << "'\n" << kUsage;
                return 2;
            }
            options.today = v;
        } else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "norvane-service: unknown or incomplete argument '" << a << "'\n" << kUsage;
            return 2;
        }
    }
    // Static, so the callback can use it without a capture; it keeps request lines and the
    // listening line from mixing.
    static std::mutex out;
    options.onRequest = [](const std::string& line) {
        std::lock_guard lock(out);
        std::cout << line << std::endl;
    };
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    norvane::service::ReferenceService service;
    // Exit code 1 means the service did not start; 2 is kept for bad arguments.
    if (!service.Start(options)) return 1;
    {
        std::lock_guard lock(out);
        std::cout << "Listening on " << service.Address() << std::endl;
    }
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    service.Stop();
    std::cout << "Stopped" << std::endl;
    return 0;
}
