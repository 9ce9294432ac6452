// Times whole processes with this process's own monotonic clock, not through
// subprocesses of a shell:
//     bench_launch RUNS NAME COMMAND [ARG...] [::: NAME COMMAND [ARG...]]...
// runs every COMMAND RUNS times, the commands of each round in a new random order so
// that a passing load spreads over all of them, standard input from /dev/null and
// standard error discarded. For each NAME it prints one line
//     NAME seconds S first-paint F peak-kb K runs N
// S the median seconds from just before the start to the end of the process, F the
// median of the "first-paint-seconds" the process printed (or "-"), measured from the
// same instant, which PARAXIAL_BENCH_LAUNCH_NS passes to it, and K the largest peak
// resident set of its runs. Standard output is read as fast as a file takes it, through a
// pipe of 1 MiB in pieces of 1 MiB, and only its first 64 KiB are kept (where a first
// paint is said), so that a process printing many megabytes is not held up by its reader. Exits 1
// when a process could not be started or was killed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t ReadPiece = 1 << 20;
constexpr std::size_t KeptOutput = 1 << 16;

struct Program {
    std::string name;
    std::vector<char*> argv; // null-terminated
    std::vector<double> seconds;
    std::vector<double> firstPaint;
    long peakKilobytes = 0;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<double> firstPaintIn(const std::string& output) {
    constexpr std::string_view key = "first-paint-seconds ";
    const std::size_t at = output.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtod(output.c_str() + at + key.size(), nullptr);
}

// One run of `program`: its time, its first paint if it reported one, its peak memory.
bool runOnce(Program& program) {
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    fcntl(output[0], F_SETPIPE_SZ, static_cast<int>(ReadPiece)); // a smaller pipe is fine too
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    const long long start = monotonicNanoseconds();
    const std::string launch = "PARAXIAL_BENCH_LAUNCH_NS=" + std::to_string(start);
    putenv(const_cast<char*>(launch.c_str()));
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, program.argv[0], &actions, nullptr, program.argv.data(), environ);
    unsetenv("PARAXIAL_BENCH_LAUNCH_NS");
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        std::fprintf(stderr, "bench_launch: cannot start %s: %s\n", program.argv[0],
                     std::strerror(spawned));
        return false;
    }
    std::string printed;
    static std::vector<char> buffer(ReadPiece);
    for (ssize_t got; (got = read(output[0], buffer.data(), buffer.size())) != 0;) {
        if (got > 0) {
            const std::size_t kept = std::min(static_cast<std::size_t>(got),
                                              KeptOutput - std::min(KeptOutput, printed.size()));
            printed.append(buffer.data(), kept);
        } else if (errno != EINTR) {
            break;
        }
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long end = monotonicNanoseconds();
    if (!WIFEXITED(status)) {
        std::fprintf(stderr, "bench_launch: %s was killed\n", program.name.c_str());
        return false;
    }
    program.seconds.push_back(static_cast<double>(end - start) / 1e9);
    if (const std::optional<double> paint = firstPaintIn(printed)) {
        program.firstPaint.push_back(*paint);
    }
    program.peakKilobytes = std::max(program.peakKilobytes, usage.ru_maxrss);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_launch RUNS NAME COMMAND [ARG...] [::: NAME ...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc;) {
        Program program;
        program.name = argv[i++];
        while (i < argc && std::strcmp(argv[i], ":::") != 0) {
            program.argv.push_back(argv[i++]);
        }
        ++i; // past ":::"
        if (program.argv.empty()) {
            std::fprintf(stderr, "bench_launch: %s has no command\n", program.name.c_str());
            return 2;
        }
        program.argv.push_back(nullptr);
        programs.push_back(std::move(program));
    }
    std::vector<std::size_t> order(programs.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(20261220);
    for (int run = 0; run < runs; ++run) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t index : order) {
            if (!runOnce(programs[index])) {
                return 1;
            }
        }
    }
    for (const Program& program : programs) {
        const std::string paint =
            program.firstPaint.empty() ? "-" : std::to_string(median(program.firstPaint));
        std::printf("%s seconds %.6f first-paint %s peak-kb %ld runs %d\n", program.name.c_str(),
                    median(program.seconds), paint.c_str(), program.peakKilobytes, runs);
    }
    return 0;
}
