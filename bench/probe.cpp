// Starts a window program on the X server named by DISPLAY and measures it from outside, the
// same way for any program, with no help from it:
//   tavesko_bench_probe [--first-frame-only] [--memory-at S] [--settle S] [--idle S] [--ticking S]
//                       -- PROGRAM...
// - first frame: from just before exec to the first drawing into the program's first mapped
//   top-level window, as the X server's DAMAGE extension reports it;
// - memory: VmRSS and Pss, --memory-at seconds after exec;
// - idle: CPU time, wake-ups (voluntary context switches) and frames drawn over --idle seconds,
//   from --settle seconds after exec on (a program may rightly be busy while it settles),
//   with the keyboard focus on the window, as a window manager would give it;
// - ticking: the same over --ticking seconds after Return is typed into the window, which
//   starts a countdown in the program and in the bare window alike.
// Prints one line of JSON. Whatever the program prints on its standard output is passed on in
// "program_output", so that the bare window's own first-frame time can be set beside ours.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr long long Second = 1'000'000'000LL;
// Damage reports closer together than this belong to one frame.
constexpr long long SameFrame = 2'000'000LL;
constexpr xcb_keysym_t ReturnKeysym = 0xff0d;

long long now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * Second + t.tv_nsec;
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "tavesko_bench_probe: %s\n", why.c_str());
    std::exit(1);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "key:" in a /proc status-like file, or -1.
long long field(const std::string& text, const std::string& key)
{
    const std::size_t at = text.find(key + ":");
    if (at == std::string::npos)
        return -1;
    return std::atoll(text.c_str() + at + key.size() + 1);
}

struct ThreadCounters {
    std::string name;
    long long cpuNs = 0;
    long long wakeups = 0;
    long long preempted = 0;
};

std::map<int, ThreadCounters> sampleThreads(pid_t pid)
{
    std::map<int, ThreadCounters> threads;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR*)> tasks(opendir(dir.c_str()), closedir);
    if (!tasks)
        return threads;
    while (const dirent* entry = readdir(tasks.get())) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = dir + "/" + entry->d_name;
        ThreadCounters counters;
        counters.name = readFile(task + "/comm");
        counters.name.erase(counters.name.find_last_not_of('\n') + 1);
        // The first figure of schedstat is the time spent on a CPU, in nanoseconds.
        counters.cpuNs = std::atoll(readFile(task + "/schedstat").c_str());
        const std::string status = readFile(task + "/status");
        counters.wakeups = field(status, "voluntary_ctxt_switches");
        counters.preempted = field(status, "nonvoluntary_ctxt_switches");
        threads[std::atoi(entry->d_name)] = counters;
    }
    return threads;
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

class Probe {
public:
    explicit Probe(xcb_connection_t* connection)
        : m_x(connection)
    {
        if (xcb_connection_has_error(m_x))
            fail("cannot connect to the X server named by DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_x, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            m_x, xcb_damage_query_version(m_x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, m_root, XCB_CW_EVENT_MASK, &mask);
        // A round trip, so that no window of the program can appear before we listen.
        std::free(xcb_get_input_focus_reply(m_x, xcb_get_input_focus(m_x), nullptr));
    }

    void start(char** program)
    {
        int out[2];
        if (pipe(out) != 0)
            fail("no pipe");
        m_started = now();
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execvp(program[0], program);
            std::perror(program[0]);
            _exit(127);
        }
        close(out[1]);
        m_output = out[0];
        fcntl(m_output, F_SETFL, O_NONBLOCK);
    }

    // Handles the X server's events until the given moment on the monotonic clock.
    void pumpUntil(long long deadline)
    {
        pollfd fd{xcb_get_file_descriptor(m_x), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
                handle(event, now());
                std::free(event);
            }
            if (xcb_connection_has_error(m_x))
                fail("lost the X server");
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                fail("the program ended on its own, status " + std::to_string(status));
            const long long left = deadline - now();
            if (left <= 0)
                return;
            poll(&fd, 1, static_cast<int>(std::min(left / 1'000'000 + 1, 100LL)));
        }
    }

    void waitForFirstFrame(long long timeout)
    {
        const long long deadline = m_started + timeout;
        while (m_firstFrame == 0 && now() < deadline)
            pumpUntil(std::min(deadline, now() + 10'000'000));
        if (m_firstFrame == 0)
            fail("no frame within the time allowed");
    }

    // The keyboard focus on the window, as a window manager gives it to a new window.
    void focus()
    {
        xcb_set_input_focus(m_x, XCB_INPUT_FOCUS_PARENT, m_window, XCB_CURRENT_TIME);
        xcb_flush(m_x);
    }

    void typeReturn()
    {
        const xcb_setup_t* setup = xcb_get_setup(m_x);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            m_x, xcb_get_keyboard_mapping(m_x, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr);
        if (!map)
            fail("no keyboard map");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int perCode = map->keysyms_per_keycode;
        int keycode = 0;
        for (int i = 0; i < count * perCode && keycode == 0; ++i) {
            if (syms[i] == ReturnKeysym)
                keycode = setup->min_keycode + i / perCode;
        }
        std::free(map);
        if (keycode == 0)
            fail("no Return key in the keyboard map");
        const auto code = static_cast<uint8_t>(keycode);
        xcb_test_fake_input(m_x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_x);
    }

    // CPU time, wake-ups and frames over the next `span` nanoseconds, as JSON.
    std::string measure(long long span)
    {
        const std::map<int, ThreadCounters> before = sampleThreads(m_pid);
        const long long frames = m_frames;
        const long long from = now();
        pumpUntil(from + span);
        const std::map<int, ThreadCounters> after = sampleThreads(m_pid);
        const long long elapsed = now() - from;

        long long cpuNs = 0;
        long long wakeups = 0;
        long long preempted = 0;
        std::map<std::string, std::pair<long long, long long>> byThread;
        for (const auto& [tid, end] : after) {
            const auto start = before.find(tid);
            const ThreadCounters zero{end.name, 0, 0, 0};
            const ThreadCounters& begin = start == before.end() ? zero : start->second;
            cpuNs += end.cpuNs - begin.cpuNs;
            wakeups += end.wakeups - begin.wakeups;
            preempted += end.preempted - begin.preempted;
            byThread[end.name].first += end.wakeups - begin.wakeups;
            byThread[end.name].second += end.cpuNs - begin.cpuNs;
        }
        std::ostringstream json;
        json << "{\"seconds\":" << static_cast<double>(elapsed) / Second
             << ",\"cpu_ms\":" << static_cast<double>(cpuNs) / 1e6 << ",\"wakeups\":" << wakeups
             << ",\"preempted\":" << preempted << ",\"frames\":" << m_frames - frames
             << ",\"threads\":{";
        const char* separator = "";
        for (const auto& [name, counts] : byThread) {
            json << separator << jsonString(name) << ":{\"wakeups\":" << counts.first
                 << ",\"cpu_ms\":" << static_cast<double>(counts.second) / 1e6 << "}";
            separator = ",";
        }
        json << "}}";
        return json.str();
    }

    std::string memory() const
    {
        const std::string proc = "/proc/" + std::to_string(m_pid);
        return "{\"rss_kib\":" + std::to_string(field(readFile(proc + "/status"), "VmRSS"))
               + ",\"pss_kib\":" + std::to_string(field(readFile(proc + "/smaps_rollup"), "Pss"))
               + "}";
    }

    std::string stop()
    {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        std::string output;
        char buffer[4096];
        for (ssize_t n; (n = read(m_output, buffer, sizeof buffer)) > 0;)
            output.append(buffer, static_cast<std::size_t>(n));
        close(m_output);
        return output;
    }

    long long started() const { return m_started; }
    long long firstFrame() const { return m_firstFrame; }
    long long mapped() const { return m_mapped; }

private:
    void handle(xcb_generic_event_t* event, long long at)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent != m_root)
                return;
            // Every new top-level gets a damage record before it can be mapped and drawn.
            const xcb_damage_damage_t damage = xcb_generate_id(m_x);
            xcb_damage_create(m_x, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(m_x);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (m_window == 0 && mapped->event == m_root && !mapped->override_redirect) {
                m_window = mapped->window;
                m_mapped = at;
            }
        } else if (type == m_damageEvent) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (damaged->drawable != m_window || m_window == 0)
                return;
            if (m_firstFrame == 0)
                m_firstFrame = at;
            if (at - m_lastDamage > SameFrame)
                ++m_frames;
            m_lastDamage = at;
            // Empties the record, so that the next drawing is reported again.
            xcb_damage_subtract(m_x, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(m_x);
        }
    }

    xcb_connection_t* m_x;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    xcb_window_t m_window = 0;
    pid_t m_pid = 0;
    int m_output = -1;
    long long m_started = 0;
    long long m_mapped = 0;
    long long m_firstFrame = 0;
    long long m_lastDamage = 0;
    long long m_frames = 0;
};

double seconds(const char* text)
{
    return std::strtod(text, nullptr);
}

std::string milliseconds(long long ns)
{
    return std::to_string(static_cast<double>(ns) / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    bool firstFrameOnly = false;
    double memoryAt = 3;
    double settle = 0;
    double idle = 30;
    double ticking = 30;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string name = argv[i];
        if (name == "--first-frame-only")
            firstFrameOnly = true;
        else if (i + 1 < argc && name == "--memory-at")
            memoryAt = seconds(argv[++i]);
        else if (i + 1 < argc && name == "--settle")
            settle = seconds(argv[++i]);
        else if (i + 1 < argc && name == "--idle")
            idle = seconds(argv[++i]);
        else if (i + 1 < argc && name == "--ticking")
            ticking = seconds(argv[++i]);
        else
            fail("unknown option " + name);
    }
    if (i + 1 >= argc)
        fail("usage: tavesko_bench_probe [--first-frame-only] [--memory-at S] [--settle S] "
             "[--idle S] [--ticking S] -- PROGRAM [ARGUMENTS...]");

    Probe probe(xcb_connect(nullptr, nullptr));
    probe.start(argv + i + 1);
    probe.waitForFirstFrame(20 * Second);
    std::string json = "{\"first_frame_ms\":" + milliseconds(probe.firstFrame() - probe.started())
                       + ",\"mapped_ms\":" + milliseconds(probe.mapped() - probe.started())
                       + ",\"started_ns\":" + std::to_string(probe.started());
    if (!firstFrameOnly) {
        probe.focus();
        probe.pumpUntil(probe.started() + static_cast<long long>(memoryAt * Second));
        json += ",\"memory\":" + probe.memory();
        probe.pumpUntil(probe.started() + static_cast<long long>(settle * Second));
        json += ",\"idle\":" + probe.measure(static_cast<long long>(idle * Second));
        probe.typeReturn();
        // The countdown's start (the entry greying out, the first figures) is not a tick.
        probe.pumpUntil(now() + Second);
        json += ",\"ticking\":" + probe.measure(static_cast<long long>(ticking * Second));
    }
    json += ",\"program_output\":" + jsonString(probe.stop()) + "}";
    std::puts(json.c_str());
    return 0;
}
