// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program many times and reports, from process start to its first painted frame, the
// time and the peak resident memory (the program prints both, see first_frame.h).
//   startup_harness RUNS PROGRAM
// Prints one line: "<median ms> <min ms> <max ms> <median MB> <min MB> <max MB>".
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Summary {
    double median, min, max;
};

Summary Summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_harness RUNS PROGRAM\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times, memory;
    for (int run = 0; run < runs; ++run) {
        int out[2];
        if (pipe(out) != 0)
            return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* child[] = {argv[2], nullptr};
        pid_t pid = 0;
        const long long start = Now();
        if (posix_spawn(&pid, argv[2], &actions, nullptr, child, environ) != 0) {
            std::perror("posix_spawn");
            return 1;
        }
        close(out[1]);
        std::string text;
        char buffer[256];
        for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        long long painted = 0;
        long kb = 0;
        if (std::sscanf(text.c_str(), "painted %lld %ld", &painted, &kb) != 2) {
            std::fprintf(stderr, "startup_harness: %s printed no first frame\n", argv[2]);
            return 1;
        }
        times.push_back(static_cast<double>(painted - start) / 1e6);
        memory.push_back(static_cast<double>(kb) / 1024.0);
    }
    const Summary t = Summarise(times), m = Summarise(memory);
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f\n", t.median, t.min, t.max, m.median, m.min, m.max);
    return 0;
}
