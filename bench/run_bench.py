#!/usr/bin/env python3
"""Measures Tavesko against a bare Qt window built with the same flags and prints one table.

Every figure of the program stands beside the same figure of the bare window, measured in the
same run, in alternating runs (A B A B ...), so that the noise of a shared machine falls on both.
Each program gets an X server (Xvfb) of its own and a clean environment. scripts/bench.sh builds
the programs and calls this; run it by hand with --build to point at a Release build directory.
"""

import argparse
import concurrent.futures
import importlib.util
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack, contextmanager

MIB = 1024.0


def log(text):
    print(text, file=sys.stderr, flush=True)


@contextmanager
def xvfb():
    """An X server on a display number it picks itself, gone when the block ends."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    try:
        yield ":" + number
    finally:
        server.terminate()
        server.wait()


SESSION_BUS_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests",
                                  "support", "private-session-bus.conf")


@contextmanager
def session_bus(home):
    """A session bus of the benchmark's own, as every desktop has, with no services to start: a
    program that asks for one gets its answer at once. Without any bus, D-Bus would launch one
    per X server by itself and leave it running."""
    directory = os.path.join(home, "bus")
    os.makedirs(directory, exist_ok=True)
    bus = subprocess.Popen(["dbus-daemon", f"--config-file={SESSION_BUS_CONFIG}",
                            f"--address=unix:dir={directory}", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        raise RuntimeError("dbus-daemon did not start")
    try:
        yield address
    finally:
        bus.terminate()
        bus.wait()


class Programs:
    def __init__(self, build, home, bus):
        self.build = build
        self.home = home
        self.bus = bus
        self.tavesko = os.path.join(build, "src", "tavesko")
        self.bare = os.path.join(build, "bench", "tavesko_bench_bare")
        self.probe = os.path.join(build, "bench", "tavesko_bench_probe")
        self.displaylag = os.path.join(build, "bench", "tavesko_bench_displaylag")
        self.tickcost = os.path.join(build, "bench", "tavesko_bench_tickcost")
        self.soak = os.path.join(build, "tests", "soak", "tst_soak")
        self.beeplag = os.path.join(build, "bench", "tavesko_bench_beeplag")
        self.attemptcost = os.path.join(build, "bench", "tavesko_bench_attemptcost")
        self.logwindow = os.path.join(build, "bench", "tavesko_bench_logwindow")
        self.logatscale = os.path.join(build, "bench", "tavesko_bench_logatscale")
        self.setsources = os.path.join(build, "bench", "tavesko_bench_setsources")
        self.cyclecomparison = os.path.join(build, "bench", "tavesko_bench_cyclecomparison")
        self.trendchart = os.path.join(build, "bench", "tavesko_bench_trendchart")
        self.transfer = os.path.join(build, "bench", "tavesko_bench_transfer")
        for path in (self.tavesko, self.bare, self.probe, self.displaylag, self.tickcost,
                     self.soak, self.beeplag, self.attemptcost, self.logwindow, self.logatscale,
                     self.setsources, self.cyclecomparison, self.trendchart, self.transfer):
            if not os.access(path, os.X_OK):
                raise SystemExit(f"run_bench: {path} is missing; build it first")

    def environment(self, display=None):
        """The same few variables for every program: a bus but no desktop services, C.UTF-8."""
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = {"HOME": self.home, "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8",
               "XDG_RUNTIME_DIR": runtime, "DBUS_SESSION_BUS_ADDRESS": self.bus}
        if display:
            env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
        else:
            env.update(QT_QPA_PLATFORM="offscreen")
        return env

    def probe_command(self, program, first_frame_only=False, idle=30, ticking=30):
        command = [self.probe]
        if first_frame_only:
            command.append("--first-frame-only")
        else:
            # Idle is measured once the entry's caret has come to rest, 10 s after start.
            command += ["--memory-at", "3", "--settle", "12", "--idle", str(idle),
                        "--ticking", str(ticking)]
        return command + ["--", program]


def run_json(command, env, timeout):
    """Runs a command in the scratch directory and returns the last line it printed, as JSON."""
    done = subprocess.run(command, env=env, cwd=env["HOME"], capture_output=True, text=True,
                          timeout=timeout)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed ({done.returncode}): {done.stderr.strip()}")
    return json.loads(done.stdout.strip().splitlines()[-1])


def inprocess_first_frame_ms(result):
    """The bare window's own flush time of its first frame, on the probe's time base."""
    match = re.search(r"first-frame-ns (\d+)", result.get("program_output", ""))
    return (int(match.group(1)) - result["started_ns"]) / 1e6 if match else None


def measure_startup(programs, runs):
    log(f"start-up: {runs} alternating runs of each program")
    results = {"tavesko": [], "bare": [], "bare_inprocess": []}
    with xvfb() as display:
        env = programs.environment(display)
        # A run of each first, so that both start from warm file caches.
        for program in (programs.tavesko, programs.bare):
            run_json(programs.probe_command(program, first_frame_only=True), env, 60)
        for _ in range(runs):
            for name, program in (("tavesko", programs.tavesko), ("bare", programs.bare)):
                result = run_json(programs.probe_command(program, first_frame_only=True), env, 60)
                results[name].append(result["first_frame_ms"])
                # The bare window's own note of its first frame can be lost when the probe ends
                # it at once; that run then has no in-process figure.
                inprocess = inprocess_first_frame_ms(result) if name == "bare" else None
                if inprocess is not None:
                    results["bare_inprocess"].append(result["first_frame_ms"] - inprocess)
    return results


def measure_startup_instructions(programs, runs):
    """Instructions from exec to the first frame's flush under callgrind, which the machine's
    load does not move: the start-up figure that a noisy machine cannot blur."""
    log(f"start-up instructions: callgrind, {runs} runs of each program")

    def one(name, program, run):
        with xvfb() as display:
            out = os.path.join(programs.home, f"callgrind.startup.{name}.{run}")
            traced = subprocess.Popen(
                ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}.%p",
                 "--dump-after=QBackingStore::flush*", "--dump-instr=no", program],
                env=programs.environment(display), cwd=programs.home,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            first_dump = f"{out}.{traced.pid}.1"
            try:
                deadline = time.monotonic() + 120
                while not (os.path.exists(first_dump) and os.path.getsize(first_dump) > 0):
                    if time.monotonic() > deadline or traced.poll() is not None:
                        raise RuntimeError(f"{program} drew no frame under callgrind")
                    time.sleep(0.1)
                # The dump is written whole before the program goes on; give it time to close.
                time.sleep(0.5)
            finally:
                traced.kill()
                traced.wait()
            with open(first_dump) as profile:
                total = next(int(line.split()[1]) for line in profile
                             if line.startswith(("summary:", "totals:")))
        return name, total

    results = {"tavesko": [], "bare": []}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        jobs = [pool.submit(one, name, program, run) for run in range(runs)
                for name, program in (("tavesko", programs.tavesko), ("bare", programs.bare))]
        for job in jobs:
            name, total = job.result()
            results[name].append(total)
    return results


def measure_steady(programs, runs, window):
    """Memory, idle and ticking: each run of the program beside a run of the bare window, on
    X servers of their own, started together in alternating order."""
    log(f"memory, idle and ticking: {runs} runs of each program, "
        f"{window} s idle and {window} s ticking")
    results = {"tavesko": [], "bare": []}
    for run in range(runs):
        order = [("tavesko", programs.tavesko), ("bare", programs.bare)]
        if run % 2:
            order.reverse()
        with ExitStack() as stack:
            running = []
            for name, program in order:
                display = stack.enter_context(xvfb())
                env = programs.environment(display)
                process = subprocess.Popen(
                    programs.probe_command(program, idle=window, ticking=window), env=env,
                    cwd=env["HOME"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                running.append((name, process))
            for name, process in running:
                out, err = process.communicate(timeout=2 * window + 60)
                if process.returncode != 0:
                    raise RuntimeError(f"probe of {name} failed: {err.strip()}")
                results[name].append(json.loads(out.strip().splitlines()[-1]))
        log(f"  run {run + 1} of {runs} done")
    return results


def measure_lag(programs, seconds, loaded):
    """The figure lag of both programs, whole-second and spread phases, all four at once."""
    cases = [("tavesko", programs.displaylag, []),
             ("tavesko_spread", programs.displaylag, ["--spread-phases"]),
             ("bare", programs.bare, []),
             ("bare_spread", programs.bare, ["--spread-phases"])]
    log(f"display lag{' with every core loaded' if loaded else ''}: {seconds} s")
    with ExitStack() as stack:
        if loaded:
            stress = subprocess.Popen(
                ["stress-ng", "--cpu", str(os.cpu_count()), "--timeout", f"{seconds + 30}s",
                 "--quiet"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            stack.callback(lambda: (stress.terminate(), stress.wait()))
            time.sleep(2)
        running = []
        for name, program, options in cases:
            env = programs.environment(stack.enter_context(xvfb()))
            running.append((name, subprocess.Popen(
                [program, "--lag", str(seconds)] + options, env=env, cwd=env["HOME"],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)))
        results = {}
        for name, process in running:
            out, err = process.communicate(timeout=seconds + 60)
            if process.returncode != 0:
                raise RuntimeError(f"lag harness {name} failed: {err.strip()}")
            results[name] = json.loads(out.strip().splitlines()[-1])["lags_ms"]
    return results


def measure_tick_cost(programs, runs, ticks=3000):
    """Instructions per tick under callgrind: deterministic up to Qt's per-process hash seeds."""
    log(f"instructions per tick: callgrind, {runs} runs of each case")
    cases = [("tavesko", ["tavesko"]), ("bare", ["bare"]),
             ("tavesko_nopaint", ["tavesko", "--no-paint"]), ("bare_nopaint", ["bare", "--no-paint"])]
    env = programs.environment()

    def one(case, run):
        name, options = case
        out = os.path.join(programs.home, f"callgrind.{name}.{run}")
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                        "--toggle-collect=*measuredTicks*", f"--callgrind-out-file={out}",
                        programs.tickcost, *options, "--ticks", str(ticks)],
                       env=env, cwd=programs.home, check=True, capture_output=True, timeout=600)
        with open(out) as profile:
            total = next(int(line.split()[1]) for line in profile
                         if line.startswith(("summary:", "totals:")))
        return name, total / ticks

    results = {name: [] for name, _ in cases}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        jobs = [pool.submit(one, case, run) for run in range(runs) for case in cases]
        for job in jobs:
            name, per_tick = job.result()
            results[name].append(per_tick)
    return results


def measure_attempt_cost(programs, runs):
    """Each Start and Stop, each problem's outcome and each split of a round handed to the attempt
    log, timed on the window thread, beside the same change committed there directly; the log
    file on the scratch directory's disk."""
    log(f"recording an attempt: {runs} runs")
    env = programs.environment()
    results = {"window": [], "direct": [], "first_start": [], "outcome_window": [],
               "outcome_direct": [], "split_window": [], "split_direct": []}
    for _ in range(runs):
        result = run_json([programs.attemptcost, programs.home], env, timeout=600)
        results["window"].append(result["window_thread_us"])
        results["direct"].append(result["direct_commit_us"])
        results["first_start"].append(result["first_start_ms"])
        for change in ("outcome", "split"):
            results[f"{change}_window"].append(result[f"{change}_window_us"])
            results[f"{change}_direct"].append(result[f"{change}_direct_us"])
    return results


def measure_log_window(programs):
    """The attempt log window opened on 10,000 attempts, beside it opened on an empty log."""
    log("attempt log window: 10,000 attempts against an empty log, alternating")
    return run_json([programs.logwindow], programs.environment(), timeout=600)


def measure_cycle_comparison(programs):
    """A set of 1,000 problems in 10 cycles compared and drawn, beside plain tables of its texts."""
    log("cycle comparison: 1,000 problems x 10 cycles against plain tables, alternating")
    return run_json([programs.cyclecomparison], programs.environment(), timeout=600)


def measure_trend_chart(programs):
    """The trend chart of ten years drawn once worked out, beside the day's chart."""
    log("trend chart: 3,650 days against the day's chart, alternating")
    return run_json([programs.trendchart], programs.environment(), timeout=600)


def measure_log_at_scale(programs, runs):
    """The log window on generated logs of 1,000, 100,000 and 500,000 attempts, in one run."""
    log("attempt log window at scale: 1,000 / 100,000 / 500,000 attempts")
    return run_json([programs.logatscale, "--runs", str(runs),
                     "--folder", os.path.join(programs.home, "logs-at-scale")],
                    programs.environment(), timeout=3600)


def measure_transfer(programs):
    """Export and import of generated logs of 1,000, 100,000 and 500,000 attempts, in one run."""
    log("export and import: 1,000 / 100,000 / 500,000 attempts, tick lag during the export")
    return run_json([programs.transfer, "--folder", os.path.join(programs.home, "transfers")],
                    programs.environment(), timeout=3600)


def measure_set_sources(programs, runs):
    """A set's sources read: 1,100 games, and 100,000 problems as games, a list and a table."""
    log("set sources: 1,100 games; 100,000 games, lines and rows")
    return run_json([programs.setsources, "--runs", str(runs)], programs.environment(),
                    timeout=600)


SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)


def beep_test_tools():
    """The beep test's own sound server, recorder and search for a whole copy of the sound."""
    found = importlib.util.spec_from_file_location(
        "beep_heard", os.path.join(SOURCE, "tests", "desktop", "beep_heard.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def measure_beep(programs, runs, presses=5):
    """From each press of Start, Stop or Resume to its beep in a recording of the sound server's
    output; the first press of each run is the process's first beep."""
    log(f"press to sound: {runs} runs of {presses} presses")
    beep = beep_test_tools()
    tone = beep.read_sound(os.path.join(SOURCE, "src", "desktop", "sounds", "beep.wav"))
    results = {"first": [], "later": []}
    for _ in range(runs):
        root = tempfile.mkdtemp(prefix="beep-", dir=programs.home)
        env = beep.private_environment(root)
        server = beep.start_server(root, env)
        try:
            recorder = beep.Recorder(env, beep.SPEAKERS)
            recorder.wait_for_first_samples()
            with xvfb() as display:
                env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
                done = subprocess.run([programs.beeplag, "--presses", str(presses)], env=env,
                                      cwd=root, capture_output=True, text=True, timeout=60)
            time.sleep(0.3)
            samples, start = recorder.finish()
        finally:
            beep.stop(server)
        if done.returncode != 0:
            raise RuntimeError(f"beep harness failed: {done.stderr.strip()}")
        pressed = [int(line.split()[1]) / 1e9 for line in done.stdout.splitlines()
                   if line.startswith("press ")]
        for index, moment in enumerate(pressed):
            earliest = round((moment - beep.RECORD_LATENCY - start) * beep.RATE)
            at, error = beep.find_copy(samples, tone, earliest,
                                       earliest + round(0.5 * beep.RATE))
            if at is None or error > beep.COPY_MAX_ERROR:
                raise RuntimeError(f"press {index + 1} of a run was not heard whole")
            results["first" if index == 0 else "later"].append(
                (start + at / beep.RATE - moment) * 1000)
    return results


def measure_soak(programs, hours):
    log(f"soak: {hours} simulated hours")
    started = time.monotonic()
    done = subprocess.run([programs.soak, "--simulated-hours", str(hours),
                           "figuresStayIdealAndMemoryStaysFlat"],
                          env=programs.environment(), cwd=programs.home, capture_output=True,
                          text=True, timeout=3600)
    match = re.search(r"SOAK (\{.*\})", done.stdout)
    if not match:
        raise RuntimeError(f"the soak printed no summary:\n{done.stdout}\n{done.stderr}")
    result = json.loads(match.group(1))
    result["passed"] = done.returncode == 0
    result["wall_seconds"] = time.monotonic() - started
    result["output"] = done.stdout if done.returncode else ""
    return result


# The table -------------------------------------------------------------------------------------

def median(values):
    return statistics.median(values)


def percentile(values, fraction):
    ordered = sorted(values)
    position = (len(ordered) - 1) * fraction
    low = int(position)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def spread(values, unit, digits=1):
    return f"{median(values):.{digits}f} {unit} [{min(values):.{digits}f}-{max(values):.{digits}f}]"


def verdict(holds):
    return "met" if holds else "MISSED"


def table_rows(results, args):
    rows = []
    start = results["startup"]
    ratio = median(start["tavesko"]) / median(start["bare"])
    rows.append(("Start-up, exec to first frame", spread(start["tavesko"], "ms"),
                 spread(start["bare"], "ms"), f"{ratio:.2f}x", "<= 1.05x", verdict(ratio <= 1.05)))
    # Each run against the bare window's run beside it, so that a drift in the machine's load
    # over the whole series falls on both.
    pairs = [mine / base for mine, base in zip(start["tavesko"], start["bare"])]
    rows.append(("Start-up, run by run", f"{median(pairs):.3f}x median", "",
                 f"{percentile(pairs, 0.25):.2f}-{percentile(pairs, 0.75):.2f}x", "", ""))
    counted = results.get("startup_instructions")
    if counted:
        mine, base = median(counted["tavesko"]), median(counted["bare"])
        rows.append(("Start-up, instructions", f"{mine / 1e6:.1f} M", f"{base / 1e6:.1f} M",
                     f"{mine / base:.3f}x", "", ""))

    steady = results["steady"]

    def steady_values(name, *path):
        values = []
        for run in steady[name]:
            value = run
            for key in path:
                value = value[key]
            values.append(value)
        return values

    rss = {name: [v / MIB for v in steady_values(name, "memory", "rss_kib")] for name in steady}
    pss = {name: [v / MIB for v in steady_values(name, "memory", "pss_kib")] for name in steady}
    extra = median(rss["tavesko"]) - median(rss["bare"])
    rows.append(("Memory at 3 s, VmRSS", spread(rss["tavesko"], "MiB"),
                 spread(rss["bare"], "MiB"), f"{extra:+.1f} MiB", "<= +1.5 MiB",
                 verdict(extra <= 1.5)))
    extra_pss = median(pss["tavesko"]) - median(pss["bare"])
    rows.append(("Memory at 3 s, Pss", spread(pss["tavesko"], "MiB"),
                 spread(pss["bare"], "MiB"), f"{extra_pss:+.1f} MiB", "", ""))

    window = f"{args.window:g}"
    for phase, label in (("idle", f"Idle {window} s"), ("ticking", f"Ticking {window} s")):
        cpu = {name: steady_values(name, phase, "cpu_ms") for name in steady}
        wakeups = {name: steady_values(name, phase, "wakeups") for name in steady}
        frames = {name: steady_values(name, phase, "frames") for name in steady}
        if phase == "idle":
            rows.append((f"{label}: wake-ups", spread(wakeups["tavesko"], "", 0),
                         spread(wakeups["bare"], "", 0), "", "<= 1",
                         verdict(median(wakeups["tavesko"]) <= 1)))
            rows.append((f"{label}: CPU time", spread(cpu["tavesko"], "ms"),
                         spread(cpu["bare"], "ms"), "", "", ""))
        else:
            cpu_ratio = median(cpu["tavesko"]) / median(cpu["bare"])
            rows.append((f"{label}: CPU time", spread(cpu["tavesko"], "ms"),
                         spread(cpu["bare"], "ms"), f"{cpu_ratio:.2f}x", "<= 1.2x", verdict(cpu_ratio <= 1.2)))
            rows.append((f"{label}: wake-ups", spread(wakeups["tavesko"], "", 0),
                         spread(wakeups["bare"], "", 0), "", "", ""))
        rows.append((f"{label}: frames drawn", spread(frames["tavesko"], "", 0),
                     spread(frames["bare"], "", 0), "", "", ""))

    for load, key in (("idle", "lag_idle"), ("loaded", "lag_loaded")):
        lags = results[key]
        for case, label in (("", "whole-s length"), ("_spread", "any fraction")):
            mine = lags["tavesko" + case]
            base = lags["bare" + case]

            def summary(values):
                return (f"{median(values):.1f} / {percentile(values, 0.99):.1f} / "
                        f"{max(values):.1f} ms (n={len(values)})")

            p99 = percentile(mine, 0.99)
            target = "p99 <= 110 ms" if load == "idle" else ""
            rows.append((f"Lag, {label}, {load}: med/p99/max", summary(mine),
                         summary(base), "", target, verdict(p99 <= 110) if target else ""))

    cost = results["tick_cost"]
    for case, label in (("", "with its repaint"), ("_nopaint", "without repaint")):
        mine = median(cost["tavesko" + case])
        base = median(cost["bare" + case])
        rows.append((f"Instructions/tick, {label}", f"{mine:,.0f}", f"{base:,.0f}",
                     f"{mine / base:.2f}x", "", ""))

    beep = results.get("beep")
    if beep:
        first, later = beep["first"], beep["later"]
        rows.append(("Press to sound, first beep", spread(first, "ms"), "", "",
                     "median <= 50 ms", verdict(median(first) <= 50)))
        rows.append(("Press to sound, later beeps", spread(later, "ms"), "", "", "each <= 30 ms",
                     verdict(max(later) <= 30)))

    attempt = results.get("attempt_cost")
    if attempt:
        def figures(runs):
            return (f"{median([r['median'] for r in runs]):.0f} / "
                    f"{median([r['p99'] for r in runs]):.0f} / "
                    f"{max(r['max'] for r in runs):.0f} us")

        window_p99 = max(r["p99"] for r in attempt["window"])
        ratio = (median([r["median"] for r in attempt["window"]])
                 / median([r["median"] for r in attempt["direct"]]))
        rows.append(("Recording a change, med/p99/max", figures(attempt["window"]),
                     figures(attempt["direct"]), f"{ratio:.4f}x", "p99 < 1000 us",
                     verdict(window_p99 < 1000)))
        # Runs of an earlier version of the bench have no problems or rounds.
        for change, label in (("outcome", "Recording an outcome"), ("split", "Recording a split")):
            window, direct = attempt.get(f"{change}_window"), attempt.get(f"{change}_direct")
            if not window:
                continue
            ratio = median([r["median"] for r in window]) / median([r["median"] for r in direct])
            rows.append((f"{label}, med/p99/max", figures(window), figures(direct),
                         f"{ratio:.4f}x", "p99 < 1000 us",
                         verdict(max(r["p99"] for r in window) < 1000)))
        # Runs of an earlier version of the bench have no first Start.
        first = attempt.get("first_start")
        if first:
            load = median([r["module_load"] for r in first])
            committed = median([r["committed"] for r in first])
            loaded = median([r["module_loaded_committed"] for r in first])
            rows.append(("First Start: module load / commit", f"{load:.2f} / {committed:.1f} ms",
                         f"{loaded:.1f} ms, module loaded", f"{committed / loaded:.2f}x", "",
                         ""))

    opened = results.get("log_window")
    if opened:
        rows.append((f"Log window, {opened['attempts']:,} attempts, open",
                     f"{opened['open_ms']:.1f} ms (max {opened['open_ms_max']:.1f})",
                     f"{opened['empty_ms']:.1f} ms, empty log", f"{opened['ratio']:.2f}x",
                     "<= 300 ms", verdict(opened["open_ms"] <= 300)))

    rows += log_at_scale_rows(results.get("log_at_scale"))
    rows += transfer_rows(results.get("transfer"))
    rows += set_sources_rows(results.get("set_sources"))

    compared = results.get("cycle_comparison")
    if compared:
        rows.append((f"Sets page, {compared['problems']:,} problems x {compared['cycles']} cycles",
                     f"{compared['page_ms']:.1f} ms (max {compared['page_ms_max']:.1f}; "
                     f"figures {compared['compute_ms']:.1f})",
                     f"{compared['bare_ms']:.1f} ms, plain tables", f"{compared['ratio']:.2f}x",
                     "<= 16 ms", verdict(compared["page_ms"] <= 16)))

    trend = results.get("trend_chart")
    if trend:
        rows.append((f"Trend chart, {trend['days']:,} days",
                     f"{trend['chart_ms']:.1f} ms (max {trend['chart_ms_max']:.1f}; figures of "
                     f"{trend['samples']:,} attempts {trend['compute_ms']:.0f})",
                     f"{trend['day_chart_ms']:.2f} ms, the day's chart", f"{trend['ratio']:.1f}x",
                     "<= 16 ms", verdict(trend["chart_ms_max"] <= 16)))

    soak = results["soak"]
    hours = args.soak_hours
    rows.append((f"Soak {hours:g} h: ticks, figures off", f"{soak['ticks']:,} / "
                 f"{soak['figures_off']}", "", f"{soak['alarms']} alarms", "0 off",
                 verdict(soak["figures_off"] == 0 and soak["passed"])))
    heap = soak["heap_at_end"] - soak["heap_after_minute"]
    resident = soak["resident_at_end"] - soak["resident_after_minute"]
    rows.append(("Soak: heap growth after 1st min", f"{heap / 1024:+.1f} KiB", "", "",
                 "<= 64 KiB", verdict(abs(heap) <= 64 * 1024)))
    rows.append(("Soak: VmRSS growth after 1st min", f"{resident / 1024:+.1f} KiB", "", "",
                 "<= 64 KiB", verdict(abs(resident) <= 64 * 1024)))
    return rows


def transfer_rows(transfers):
    """Rows a second of each log's export, import and merge, the smallest log's beside them; the
    tick lag during the export beside the same tick with the log idle."""
    if not transfers:
        return []
    rows = []
    sizes = sorted(transfers, key=int)
    base = transfers[sizes[0]]
    for size in sizes:
        figures = transfers[size]
        # The target is the whole log's: the smallest is the baseline, its time mostly setting up.
        goal = ">= 200,000/s" if size != sizes[0] else ""
        for key, label, target in (("export", "export", goal),
                                   ("import", "import into an empty log", goal),
                                   ("merge", "import, every attempt there", "")):
            mine, smallest = figures[key], base[key]
            rows.append((f"Log {int(size):,}: {label}",
                         f"{mine['rows_per_second']:,.0f}/s, peak +{mine['peak_above_start_mib']:.1f} MiB",
                         f"{smallest['rows_per_second']:,.0f}/s, {int(sizes[0]):,} log",
                         f"{mine['rows_per_second'] / smallest['rows_per_second']:.2f}x", target,
                         verdict(mine["rows_per_second"] >= 200_000) if target else ""))
        lag = figures["tick_lag"]
        if lag["export_ticks"]:
            rows.append((f"Log {int(size):,}: tick lag in export, med/p99/max",
                         f"{lag['export_p50_ms']:.2f} / {lag['export_p99_ms']:.2f} / "
                         f"{lag['export_max_ms']:.2f} ms",
                         f"{lag['idle_p50_ms']:.2f} / {lag['idle_p99_ms']:.2f} / "
                         f"{lag['idle_max_ms']:.2f} ms idle", "", "", ""))
    return rows


def log_at_scale_rows(scale):
    """Each log's figures, the smallest log's beside them as the baseline of the same run."""
    if not scale:
        return []
    rows = []
    base = scale["logs"][0]
    empty_mib = scale["empty_memory"]["rss_kib"] / MIB
    for figures in scale["logs"]:
        name = f"Log {figures['attempts']:,}"

        def timed(key, label, target, limit, unit="ms", of="median"):
            mine, smallest = figures[key][of], base[key][of]
            ratio = f"{mine / smallest:.1f}x" if smallest else ""
            rows.append((f"{name}: {label}", f"{mine:.1f} {unit} (max {figures[key]['max']:.1f})",
                         f"{smallest:.1f} {unit}, {base['attempts']:,} log", ratio, target,
                         verdict(figures[key]["max" if of == "median" else of] <= limit)
                         if target else ""))

        timed("first_screen_ms", "first screen", "<= 300 ms", 300)
        if "all_rows_ms" in figures:
            timed("all_rows_ms", "every attempt in the table", "", float("inf"))
        timed("far_row_ms", "step, to a far row", "<= 100 ms", 100)
        timed("sort_ms", "step, sort by a column", "<= 100 ms", 100)
        timed("day_ms", "step, change the day", "<= 100 ms", 100)
        timed("statistics_ms", "statistics of all days", "<= 100 ms", 100)
        timed("recording_us", "recording, window open, p99", "p99 < 1000 us", 1000, "us", "p99")
        if "rows_rss_kib" in figures["memory"]:
            rows_extra = figures["memory"]["rows_rss_kib"] / MIB - empty_mib
            rows.append((f"{name}: memory, every attempt in the table",
                         f"{figures['memory']['rows_rss_kib'] / MIB:.1f} MiB",
                         f"{empty_mib:.1f} MiB, empty log", f"{rows_extra:+.1f} MiB", "", ""))
        extra = figures["memory"]["rss_kib"] / MIB - empty_mib
        rows.append((f"{name}: memory, window open",
                     f"{figures['memory']['rss_kib'] / MIB:.1f} MiB "
                     f"(peak {figures['memory']['peak_kib'] / MIB:.1f})",
                     f"{empty_mib:.1f} MiB, empty log", f"{extra:+.1f} MiB", "<= +50 MiB",
                     verdict(extra <= 50)))
        if "rounds_rss_kib" in figures["memory"]:
            rounds_extra = figures["memory"]["rounds_rss_kib"] / MIB - empty_mib
            rows.append((f"{name}: memory, rounds page shown",
                         f"{figures['memory']['rounds_rss_kib'] / MIB:.1f} MiB "
                         f"(peak {figures['memory']['rounds_peak_kib'] / MIB:.1f})",
                         f"{empty_mib:.1f} MiB, empty log", f"{rounds_extra:+.1f} MiB", "", ""))
        rows.append((f"{name}: file size per attempt", f"{figures['bytes_per_attempt']:.0f} B",
                     "", "", "", ""))
    return rows


def set_sources_rows(sources):
    """Each source's reading beside the plain decoding of its bytes; the cost per problem of the
    games at 100,000 against at 1,100 shows whether it grows faster than the file."""
    if not sources:
        return []
    rows = []
    names = {"pgn_1100": "games", "pgn_100000": "games", "list_100000": "lines",
             "csv_100000": "table rows"}
    limits = {"pgn_1100": 100, "pgn_100000": 1000, "list_100000": 1000, "csv_100000": 1000}
    for key, figures in sources.items():
        reading, baseline = figures["reading_ms"], figures["baseline_ms"]
        rows.append((f"Set read, {figures['problems']:,} {names[key]}",
                     f"{reading['median']:.1f} ms (max {reading['max']:.1f})",
                     f"{baseline['median']:.1f} ms, bytes decoded",
                     f"{reading['median'] / baseline['median']:.1f}x",
                     f"<= {limits[key]:,} ms", verdict(reading["max"] <= limits[key])))
    growth = sources["pgn_100000"]["us_per_problem"] / sources["pgn_1100"]["us_per_problem"]
    rows.append(("Set read, games: per problem at 100,000",
                 f"{sources['pgn_100000']['us_per_problem']:.2f} us",
                 f"{sources['pgn_1100']['us_per_problem']:.2f} us, at 1,100", f"{growth:.1f}x",
                 "<= 3x", verdict(growth <= 3)))
    return rows


def print_table(rows, header):
    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
    line = "  ".join("-" * width for width in widths)
    print(line)
    print("  ".join(str(cell).ljust(width) for cell, width in zip(header, widths)))
    print(line)
    for row in rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)))
    print(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", help="a Release build directory")
    parser.add_argument("--runs", type=int, default=5, help="runs of each program (5)")
    parser.add_argument("--startup-runs", type=int, default=61, help="start-up runs (61)")
    parser.add_argument("--window", type=float, default=30, help="idle and ticking seconds (30)")
    parser.add_argument("--lag-seconds", type=float, default=60, help="lag run length (60)")
    parser.add_argument("--soak-hours", type=float, default=24, help="simulated hours (24)")
    parser.add_argument("--results", help="also write the raw measurements here, as JSON")
    parser.add_argument("--table-from", metavar="RESULTS",
                        help="print the table of an earlier run's --results file, measure nothing")
    args = parser.parse_args()

    started = time.monotonic()
    if args.table_from:
        with open(args.table_from) as earlier:
            results = json.load(earlier)
        args.window, args.soak_hours = results["window"], results["soak_hours"]
    elif not args.build:
        parser.error("--build or --table-from is needed")
    else:
        with tempfile.TemporaryDirectory(prefix="tavesko-bench-") as home, \
                session_bus(home) as bus:
            programs = Programs(os.path.abspath(args.build), home, bus)
            results = {
                "window": args.window,
                "soak_hours": args.soak_hours,
                "lag_seconds": args.lag_seconds,
                "startup": measure_startup(programs, args.startup_runs),
                "startup_instructions": measure_startup_instructions(programs, args.runs),
                "steady": measure_steady(programs, args.runs, args.window),
                "lag_idle": measure_lag(programs, args.lag_seconds, loaded=False),
                "lag_loaded": measure_lag(programs, args.lag_seconds, loaded=True),
                "tick_cost": measure_tick_cost(programs, args.runs),
                "soak": measure_soak(programs, args.soak_hours),
                "beep": measure_beep(programs, args.runs),
                "attempt_cost": measure_attempt_cost(programs, args.runs),
                "log_window": measure_log_window(programs),
                "log_at_scale": measure_log_at_scale(programs, args.runs),
                "set_sources": measure_set_sources(programs, args.runs),
                "cycle_comparison": measure_cycle_comparison(programs),
                "trend_chart": measure_trend_chart(programs),
                "transfer": measure_transfer(programs),
            }
        results["seconds"] = time.monotonic() - started
    if args.results:
        with open(args.results, "w") as out:
            json.dump(results, out, indent=1)

    bare_probe = results["startup"]["bare_inprocess"]
    print(f"Tavesko against a bare Qt Widgets window built with the same flags; "
          f"{os.cpu_count()} cores, {results['seconds']:.0f} s of measuring. "
          "Values: median [min-max] of the runs.")
    print_table(table_rows(results, args),
                ("Measure", "Tavesko", "Bare window", "vs bare", "Target", "Verdict"))
    print(f"Start-up: {len(bare_probe)} runs of each, one after the other, A B A B. The probe's "
          f"outside view of the bare window's first frame and the window's own flush of it "
          f"differ by {median(bare_probe):.2f} ms [{min(bare_probe):.2f} to {max(bare_probe):.2f}].")
    print("Memory, idle, ticking: each run of the program beside a run of the bare window, each "
          "on an X server of its own, the keyboard focus in the entry box; idle from 12 s after "
          "start.")
    print(f"Lag: one countdown of {results.get('lag_seconds', 60):g} s per program, or for 'any "
          "fraction' a new one every 5 s, its figures' boundaries 37 ms further on between two "
          "ticks each time; loaded: stress-ng on every core.")
    beep = results.get("beep")
    if beep:
        print(f"Press to sound: {len(beep['first'])} runs of the window with its real beep on a "
              "sound server of its own; a press of Start, then Stop and Resume by turns a second "
              "apart; from the press (steady clock, in the process) to the start of the whole "
              "sound in a recording of the server's output.")
    if results.get("attempt_cost"):
        print("Recording a change: each Start and Stop of 300 attempts handed to the attempt log, "
              "timed on the window thread; beside it ('bare window' column) the same change "
              "committed on that thread directly, as the log's own thread does it. First "
              "Start: the store module loaded on the log's thread, and the first attempt "
              "committed into a new log, beside the same into another new log once the module "
              "is loaded.")
    if results.get("log_at_scale"):
        print("Log at scale: logs generated straight into the file, ~130 attempts a day with "
              "problems, a round in 25 attempts and, where the layout has sets, 10 cycles of a "
              "1,000-problem set; each step until the table is drawn again; recording is the "
              "window thread's share of each Start and Stop (the hand-over and the window's "
              "handling of the log's report); memory in a process of its own once the first "
              "screen is drawn.")
    soak = results["soak"]
    print(f"Soak: {soak['ticks']:,} ticks over {soak['simulated_seconds'] / 3600:.2f} simulated "
          f"hours in {soak['wall_seconds']:.1f} s; heap in use by simulated hour (KiB): "
          + " ".join(f"{bytes_ / 1024:.0f}" for bytes_ in soak["heap_hourly"]))
    if not soak["passed"]:
        print(soak["output"])


if __name__ == "__main__":
    main()
