#!/usr/bin/env python3
"""Writes the program's beep: a clear 880 Hz tone of 250 ms, 16-bit mono at 44.1 kHz.

Short raised-cosine fades at both ends keep the speaker from clicking. The output is the same
byte for byte on every run, so the committed sound can be checked against this script.

Usage: make-beep-wav.py [OUTPUT]   (default: src/desktop/sounds/beep.wav in the repository)
       make-beep-wav.py --check [FILE]   exits 1 unless FILE holds exactly this sound
"""

import io
import math
import pathlib
import struct
import sys
import wave

RATE = 44100
FREQUENCY = 880.0
DURATION = 0.250
FADE = 0.010
# -6 dBFS: loud and clear, with room left for the mixer.
AMPLITUDE = 0.5


def samples():
    count = round(RATE * DURATION)
    fade = round(RATE * FADE)
    for n in range(count):
        edge = min(n, count - 1 - n)
        gain = 0.5 - 0.5 * math.cos(math.pi * edge / fade) if edge < fade else 1.0
        yield round(32767 * AMPLITUDE * gain * math.sin(2 * math.pi * FREQUENCY * n / RATE))


def wav_bytes():
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples()))
    return buffer.getvalue()


def main():
    arguments = sys.argv[1:]
    check = arguments[:1] == ["--check"]
    if check:
        arguments = arguments[1:]
    default = pathlib.Path(__file__).resolve().parent.parent / "src/desktop/sounds/beep.wav"
    path = pathlib.Path(arguments[0]) if arguments else default
    if not check:
        path.write_bytes(wav_bytes())
        return 0
    if not path.is_file() or path.read_bytes() != wav_bytes():
        print(f"{path} is not the sound this script makes: run it again and commit the result",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
