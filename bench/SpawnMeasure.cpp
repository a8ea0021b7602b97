// Times programs started without a shell, whose start the shell's own would drown at a
// megabyte: each command once in turn, RUNS times over, and prints each one's median in
// milliseconds, one a line in the order given.
//
//   spawn_measure RUNS [@OUT] PROGRAM ARGS... [-- [@OUT] PROGRAM ARGS...]...
//
// Standard output goes to OUT (a file, made afresh each run) or /dev/null, standard error to
// /dev/null. A run that fails ends the measurement with status 1.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct TCommand {
    std::string Out = "/dev/null";
    std::vector<char*> Args;
    std::vector<double> Ms;
};

bool RunOnce(TCommand& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, command.Out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, command.Args[0], &actions, nullptr, command.Args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "spawn_measure: cannot start %s: %s\n", command.Args[0],
                     std::strerror(failed));
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "spawn_measure: %s failed\n", command.Args[0]);
        return false;
    }
    command.Ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    std::vector<TCommand> commands(1);
    for (int k = 2; k < argc; ++k) {
        TCommand& command = commands.back();
        if (std::strcmp(argv[k], "--") == 0) {
            commands.emplace_back();
        } else if (command.Args.empty() && argv[k][0] == '@') {
            command.Out = argv[k] + 1;
        } else {
            command.Args.push_back(argv[k]);
        }
    }
    if (runs < 1 || std::any_of(commands.begin(), commands.end(),
                                [](const TCommand& c) { return c.Args.empty(); })) {
        std::fprintf(stderr, "usage: spawn_measure RUNS [@OUT] PROGRAM ARGS... [-- ...]...\n");
        return 2;
    }
    for (TCommand& command : commands) {
        command.Args.push_back(nullptr);
    }
    for (int run = 0; run < runs; ++run) {
        for (TCommand& command : commands) {
            if (!RunOnce(command)) {
                return 1;
            }
        }
    }
    for (TCommand& command : commands) {
        std::vector<double>& ms = command.Ms;
        std::nth_element(ms.begin(), ms.begin() + std::ptrdiff_t(ms.size() / 2), ms.end());
        std::printf("%.3f\n", ms[ms.size() / 2]);
    }
    return 0;
}
