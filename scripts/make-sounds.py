#!/usr/bin/env python3
"""Writes the program's two sounds, 16-bit mono at 44.1 kHz.

beep:    a clear 880 Hz tone of 250 ms, the sound of every Start, Stop, Resume and the alarm.
warning: two short 1760 Hz pips of 70 ms, 70 ms apart, the warning ten seconds before the end;
         higher, shorter and broken, so that it is not taken for the beep.

Short raised-cosine fades at both ends of each tone keep the speaker from clicking. The output is
the same byte for byte on every run, so the committed sounds can be checked against this script.

Usage: make-sounds.py [beep|warning] [OUTPUT]   (default: src/desktop/sounds/NAME.wav)
       make-sounds.py --check beep|warning [FILE]   exits 1 unless FILE holds exactly that sound
"""

import io
import math
import pathlib
import struct
import sys
import wave

RATE = 44100
FADE = 0.010
# -6 dBFS: loud and clear, with room left for the mixer.
AMPLITUDE = 0.5
# Each sound as its tones: (frequency in Hz or 0 for silence, seconds).
SOUNDS = {
    "beep": [(880.0, 0.250)],
    "warning": [(1760.0, 0.070), (0.0, 0.070), (1760.0, 0.070)],
}


def tone(frequency, duration):
    count = round(RATE * duration)
    fade = round(RATE * FADE)
    for n in range(count):
        edge = min(n, count - 1 - n)
        gain = 0.5 - 0.5 * math.cos(math.pi * edge / fade) if edge < fade else 1.0
        yield round(32767 * AMPLITUDE * gain * math.sin(2 * math.pi * frequency * n / RATE))


def wav_bytes(name):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        for frequency, duration in SOUNDS[name]:
            out.writeframes(b"".join(struct.pack("<h", s) for s in tone(frequency, duration)))
    return buffer.getvalue()


def main():
    arguments = sys.argv[1:]
    check = arguments[:1] == ["--check"]
    if check:
        arguments = arguments[1:]
    name = arguments[0] if arguments else "beep"
    if name not in SOUNDS:
        print(f"unknown sound {name}: one of {', '.join(SOUNDS)}", file=sys.stderr)
        return 2
    default = pathlib.Path(__file__).resolve().parent.parent / f"src/desktop/sounds/{name}.wav"
    path = pathlib.Path(arguments[1]) if len(arguments) > 1 else default
    if not check:
        path.write_bytes(wav_bytes(name))
        return 0
    if not path.is_file() or path.read_bytes() != wav_bytes(name):
        print(f"{path} is not the sound this script makes: run it again and commit the result",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
