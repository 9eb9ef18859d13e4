#!/usr/bin/env python3
"""Checks that the program's beep is heard: plays it through a PulseAudio server of this test's
own, records what comes out of the server's two null sinks, and finds the tone in the recording
each time it was played, for its full length, and silence everywhere else. Between beeps the
default output changes, as when headphones are plugged in: the next beep must follow it.

Usage: beep_heard.py BEEPPLAYER SOUND

BEEPPLAYER plays the beep through the program's own code at the moments it is given and prints
when each play() began; SOUND is the sound file it plays. The null sinks pass samples through
untouched, so each beep is found in the recording as a whole copy of that file: where it begins
is when it was heard, whatever the delay of each start. No PulseAudio server means the test
fails: it never passes unheard.
"""

import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import wave

RATE = 44100
SPEAKERS = "tavesko_speakers"
HEADPHONES = "tavesko_headphones"
# Moments of play() in milliseconds after the player starts, and where the sound must come out:
# three beeps a second apart, one that starts again while the third is still sounding, and one
# after the default output has changed.
SCHEDULE = [(400, SPEAKERS), (1400, SPEAKERS), (2400, SPEAKERS), (2500, SPEAKERS),
            (3400, HEADPHONES)]
# The default output changes this long after the fourth play().
SWITCH_AFTER_PLAY = 4
SWITCH_DELAY = 0.5
TONE_HERTZ = 880.0

WINDOW = RATE // 200  # 5 ms
SOUNDING_RMS = 1000.0  # about -30 dBFS
TONE_MIN_RMS = 8000.0  # the beep is a sine at -6 dBFS: RMS 11585
SILENCE_MAX_RMS = 30.0  # about -60 dBFS
MAX_ONSET_DELAY = 0.150  # from play() to the tone at the output
# A null sink draws its samples ahead of its own clock by as much as the lowest latency any client
# asks of it, and the recorder asks for this little: a sample is placed in time at most this early.
RECORD_LATENCY = 0.004
# A copy of the sound differs from the file by less than this (RMS); half a period off is 100 times
# more, so only the true start of the tone matches.
COPY_MAX_ERROR = 100.0
MAX_PLAY_CALL = 0.050
# Beeps closer than this are one sound: the later one starts the sound again.
RESTART_WITHIN = 0.400
# The output must be closed again by then, so that the sound device can go idle.
CLOSED_AFTER_LAST_PLAY = 1.8
PLAYER_LINGERS = 2.5


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def private_environment(root):
    """A PulseAudio client and server that see nothing of a desktop's own sound server."""
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("PULSE_", "DBUS_", "PIPEWIRE_")) and key != "DISPLAY"}
    for folder in ("run", "home", "state"):
        os.makedirs(os.path.join(root, folder), mode=0o700)
    client_config = os.path.join(root, "client.conf")
    with open(client_config, "w", encoding="utf-8") as out:
        out.write("autospawn = no\n")
    env.update({
        "HOME": os.path.join(root, "home"),
        "XDG_RUNTIME_DIR": os.path.join(root, "run"),
        "PULSE_RUNTIME_PATH": os.path.join(root, "run", "pulse"),
        "PULSE_STATE_PATH": os.path.join(root, "state"),
        "PULSE_SERVER": "unix:" + os.path.join(root, "run", "native"),
        "PULSE_CLIENTCONFIG": client_config,
    })
    return env


def start_server(root, env):
    for tool in ("pulseaudio", "pactl", "parec"):
        if shutil.which(tool) is None:
            fail(f"{tool} is not installed (Debian packages pulseaudio, pulseaudio-utils)")
    log = open(os.path.join(root, "pulseaudio.log"), "w", encoding="utf-8")
    socket = env["PULSE_SERVER"][len("unix:"):]
    # A null sink keeps real time like a sound card; without rewinds, its monitor records exactly
    # what the sink played, not data the server later took back and played again.
    sinks = [f"--load=module-null-sink sink_name={name} rate={RATE} channels=1 norewinds=1"
             for name in (SPEAKERS, HEADPHONES)]
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "--disable-shm=yes", "--high-priority=no", "--realtime=no", "--log-target=stderr",
         *sinks, "--load=module-null-source source_name=tavesko_microphone",
         f"--load=module-native-protocol-unix auth-anonymous=1 socket={socket}"],
        env=env, stdout=log, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if server.poll() is not None:
            break
        if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
            # A recording of the default source moves along with it: the monitors must not be it.
            pactl(env, "set-default-source", "tavesko_microphone")
            pactl(env, "set-default-sink", SPEAKERS)
            return server
        time.sleep(0.1)
    stop(server)
    log.close()
    with open(log.name, encoding="utf-8") as text:
        fail("the PulseAudio server of the test did not start:\n" + text.read())


def pactl(env, *arguments):
    done = subprocess.run(["pactl", *arguments], env=env, capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"pactl {' '.join(arguments)}: {done.stderr.strip()}")
    return done.stdout.strip()


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Recorder:
    """parec on the sink's monitor; notes when each piece arrived, to place samples in time."""

    def __init__(self, env, sink):
        self.sink = sink
        self.data = bytearray()
        self.arrivals = []  # (steady clock, samples received by then)
        self.process = subprocess.Popen(
            ["parec", "-d", sink + ".monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--raw", f"--latency-msec={RECORD_LATENCY * 1000:g}"],
            env=env, stdout=subprocess.PIPE, bufsize=0)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        while True:
            chunk = self.process.stdout.read(4096)
            if not chunk:
                return
            now = time.monotonic()
            self.data += chunk
            self.arrivals.append((now, len(self.data) // 2))

    def wait_for_first_samples(self):
        deadline = time.monotonic() + 5
        while not self.arrivals:
            if time.monotonic() > deadline or self.process.poll() is not None:
                fail(f"parec recorded nothing from the monitor of {self.sink}")
            time.sleep(0.01)

    def finish(self):
        stop(self.process)
        self.thread.join(timeout=5)
        samples = array.array("h")
        samples.frombytes(bytes(self.data[:len(self.data) // 2 * 2]))
        # A sample cannot arrive much before it was played (RECORD_LATENCY at most): the earliest
        # bound over all pieces is the steady clock reading of sample 0, within a few milliseconds.
        start = min(at - count / RATE for at, count in self.arrivals)
        return samples, start


def run_player(player, env):
    quit_at = SCHEDULE[-1][0] + round(PLAYER_LINGERS * 1000)
    process = subprocess.Popen([player, f"--quit-at={quit_at}", *(str(at) for at, _ in SCHEDULE)],
                               env=env, stdout=subprocess.PIPE, text=True)
    plays = []
    open_streams = None
    for line in process.stdout:
        word, began, took = line.split()
        if word != "play":
            fail(f"unexpected output of the player: {line!r}")
        plays.append((float(began), float(took)))
        if len(plays) == SWITCH_AFTER_PLAY:
            time.sleep(max(0.0, plays[-1][0] + SWITCH_DELAY - time.monotonic()))
            pactl(env, "set-default-sink", HEADPHONES)
        if len(plays) == len(SCHEDULE):
            break
    if len(plays) == len(SCHEDULE):
        time.sleep(max(0.0, plays[-1][0] + CLOSED_AFTER_LAST_PLAY - time.monotonic()))
        if process.poll() is None:
            open_streams = pactl(env, "list", "short", "sink-inputs")
    rest = process.stdout.read()
    if process.wait(timeout=30) != 0:
        fail(f"the player failed with exit code {process.returncode}")
    if len(plays) != len(SCHEDULE) or rest.strip():
        fail(f"the player reported {plays} and then {rest!r}")
    if open_streams is None:
        fail("the player ended before its output could be checked for being closed")
    return plays, open_streams


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples)) if samples else 0.0


def sounding_spans(samples):
    """(first, end) sample index of each stretch of sound; gaps shorter than 40 ms are bridged."""
    spans = []
    for at in range(0, len(samples) - WINDOW + 1, WINDOW):
        if rms(samples[at:at + WINDOW]) < SOUNDING_RMS:
            continue
        if spans and at - spans[-1][1] < RATE * 0.040:
            spans[-1][1] = at + WINDOW
        else:
            spans.append([at, at + WINDOW])
    return spans


def frequency(samples):
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (len(samples) / RATE)


def db(value):
    return 20 * math.log10(value / 32768) if value > 0 else float("-inf")


def read_sound(path):
    with wave.open(path, "rb") as sound:
        if (sound.getnchannels(), sound.getsampwidth(), sound.getframerate()) != (1, 2, RATE):
            fail(f"{path} is not 16-bit mono at {RATE} Hz")
        samples = array.array("h")
        samples.frombytes(sound.readframes(sound.getnframes()))
    return samples


def copy_error(samples, at, tone):
    if at < 0 or at + len(tone) > len(samples):
        return float("inf")
    return math.sqrt(sum((samples[at + i] - x) ** 2 for i, x in enumerate(tone)) / len(tone))


def find_copy(samples, tone, earliest, latest):
    """Where a whole copy of the tone begins between two sample positions, and how far it is off.

    A few loud samples rule out most positions before the whole tone is compared."""
    loud = sorted(range(len(tone)), key=lambda i: -abs(tone[i]))[:8]
    best = (float("inf"), None)
    for at in range(max(0, earliest), min(latest, len(samples) - len(tone)) + 1):
        if all(abs(samples[at + i] - tone[i]) <= 4 * COPY_MAX_ERROR for i in loud):
            best = min(best, (copy_error(samples, at, tone), at))
    return best[1], best[0]


def analyse(sink, samples, start, plays, tone):
    """The beeps of the plays meant for this sink, and silence at every other moment."""
    problems = []
    first_play = plays[0][0]
    times = [began for (began, _), (_, target) in zip(plays, SCHEDULE) if target == sink]
    if start > first_play - 0.1 or start + len(samples) / RATE < plays[-1][0] + 1.0:
        problems.append(f"the recording of {sink} does not cover every beep")
        return problems

    groups = [[times[0]]]
    for at in times[1:]:
        if at - groups[-1][-1] < RESTART_WITHIN:
            groups[-1].append(at)
        else:
            groups.append([at])
    spans = sounding_spans(samples)
    print(f"{sink}: {len(times)} plays in {len(groups)} sounds; {len(spans)} stretches of sound"
          " recorded")
    if len(spans) != len(groups):
        problems.append(f"{sink}: expected {len(groups)} stretches of sound, found {len(spans)}"
                        " at " + ", ".join(f"{start + a / RATE - first_play:+.3f} s"
                                           for a, _ in spans))
        return problems

    def position(moment):
        return round((moment - start) * RATE)

    for group, (first, end) in zip(groups, spans):
        played = f"the beep played at {group[0] - first_play:+.3f} s" + (
            f" and again at {group[-1] - first_play:+.3f} s" if len(group) > 1 else "")
        heard = start + first / RATE - group[0]
        # The last play starts the sound anew: the whole tone from there, and nothing after it.
        # A fade begins the tone: its first samples are quieter than what marks a stretch of sound.
        at, error = find_copy(samples, tone, max(first - 2 * WINDOW, position(group[-1]) - WINDOW),
                              position(group[-1] + MAX_ONSET_DELAY))
        if at is None or error > COPY_MAX_ERROR:
            problems.append(f"{played} was not heard whole after its last play")
            continue
        restarted = start + at / RATE - group[-1]
        tail = (end - at - len(tone)) / RATE
        middle = samples[at + int(RATE * 0.015):at + len(tone) - int(RATE * 0.015)]
        level = rms(middle)
        pitch = frequency(middle)
        print(f"  {played[4:]}: heard after {heard * 1000:.0f} ms"
              + (f", started again after {restarted * 1000:.0f} ms" if len(group) > 1 else "")
              + f", a whole copy of the sound (RMS off by {error:.1f}), RMS {level:.0f}"
              f" ({db(level):.1f} dBFS), {pitch:.1f} Hz")
        # The stretch is found by the first window that sounds, which may begin up to a window
        # before the tone does; where it restarts is found to the sample.
        if not -(RECORD_LATENCY + WINDOW / RATE) <= heard <= MAX_ONSET_DELAY:
            problems.append(f"{played} was heard {heard * 1000:.0f} ms later")
        if not -RECORD_LATENCY <= restarted <= MAX_ONSET_DELAY:
            problems.append(f"{played} started again {restarted * 1000:.0f} ms after its last play")
        if abs(tail) > WINDOW / RATE:
            problems.append(f"{played} sounded on {tail * 1000:.0f} ms past its end")
        if level < TONE_MIN_RMS:
            problems.append(f"the beep is too faint: RMS {level:.0f}")
        if abs(pitch - TONE_HERTZ) > 10:
            problems.append(f"the beep's pitch is {pitch:.1f} Hz, not {TONE_HERTZ:.0f} Hz")

    quiet = []
    bounds = [(0, 0)] + [(a, b) for a, b in spans] + [(len(samples), len(samples))]
    # Leaves out the fades at the ends of each beep.
    guard = int(RATE * 0.020)
    for (_, before), (after, _) in zip(bounds, bounds[1:]):
        for at in range(before + guard, after - guard - WINDOW + 1, WINDOW):
            quiet.append(rms(samples[at:at + WINDOW]))
    loudest = max(quiet, default=0.0)
    print(f"  elsewhere: {len(quiet) * WINDOW / RATE:.2f} s, loudest 5 ms RMS"
          f" {loudest:.1f} ({db(loudest):.1f} dBFS)")
    if loudest > SILENCE_MAX_RMS:
        problems.append(f"{sink}: sound where there should be none: RMS {loudest:.1f}")
    return problems


def main():
    if len(sys.argv) != 3:
        fail(__doc__)
    player = sys.argv[1]
    tone = read_sound(sys.argv[2])
    root = tempfile.mkdtemp(prefix="tavesko-beep-")
    env = private_environment(root)
    server = start_server(root, env)
    try:
        recorders = [Recorder(env, sink) for sink in (SPEAKERS, HEADPHONES)]
        for recorder in recorders:
            recorder.wait_for_first_samples()
        plays, open_streams = run_player(player, env)
        time.sleep(0.2)
        recordings = [(recorder.sink, *recorder.finish()) for recorder in recorders]
    finally:
        stop(server)
    problems = [f"play() took {took * 1000:.1f} ms: it must not hold up the window"
                for _, took in plays if took > MAX_PLAY_CALL]
    for sink, samples, start in recordings:
        problems += analyse(sink, samples, start, plays, tone)
    if open_streams:
        problems.append(f"the beep's output was still open {CLOSED_AFTER_LAST_PLAY} s after the"
                        f" last play:\n{open_streams}")
    shutil.rmtree(root, ignore_errors=True)
    if problems:
        fail("\n".join(problems))
    print("the beep was heard each time it was played, and nothing else")


if __name__ == "__main__":
    main()
