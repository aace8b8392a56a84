"""The toolkit tour's piano notes: one short struck-string tone per note, as 16-bit mono WAV files.

Note n sounds at 440 * 2 ** ((n - 10) / 12) Hz: note 0 is the B below middle C, note 1 middle C, note 10
the A of 440 Hz, note 34 the A two octaves above it. Each tone is a sum of slightly stretched harmonics
that die away faster the higher they are, with a quick attack, like a piano string.
"""
import math
import struct
import wave

NOTE_COUNT = 35
RATE = 22050
SECONDS = 0.6
HARMONICS = 8
PEAK = 0.8  # of full scale


def note_frequency(note):
    return 440.0 * 2 ** ((note - 10) / 12)


def note_samples(note):
    """The tone's samples as floats from -PEAK to PEAK."""
    f = note_frequency(note)
    count = int(RATE * SECONDS)
    fade = int(RATE * 0.03)
    partials = []
    for k in range(1, HARMONICS + 1):
        fk = f * k * math.sqrt(1 + 0.0004 * k * k)  # a stiff string's harmonics run a little sharp
        if fk >= RATE / 2:
            break
        partials.append((2 * math.pi * fk / RATE, 1 / k ** 1.3, 3.0 + 1.6 * k + f / 400))
    samples = []
    for i in range(count):
        t = i / RATE
        v = sum(a * math.exp(-decay * t) * math.sin(w * i) for w, a, decay in partials)
        v *= min(1.0, t / 0.004)                    # attack
        if i >= count - fade:
            v *= (count - i) / fade                 # no click at the end
        samples.append(v)
    top = max(abs(v) for v in samples)
    return [v / top * PEAK for v in samples]


def write_note(path, note):
    samples = note_samples(note)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def strength(samples, frequency):
    """Goertzel magnitude of one frequency over the first 0.2 s."""
    w = 2 * math.pi * frequency / RATE
    c = 2 * math.cos(w)
    s1 = s2 = 0.0
    for v in samples[:int(RATE * 0.2)]:
        s1, s2 = v + c * s1 - s2, s1
    return math.sqrt(max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2))


def check_note(path, note):
    """Reads a written note back: its format, its level, and that its pitch is its note's, not a neighbour's."""
    with wave.open(path, "rb") as f:
        shape = (f.getnchannels(), f.getsampwidth(), f.getframerate(), f.getnframes())
        raw = f.readframes(f.getnframes())
    if shape != (1, 2, RATE, int(RATE * SECONDS)):
        raise SystemExit(f"{path}: not {SECONDS} s of 16-bit mono at {RATE} Hz")
    samples = [v / 32768 for v in struct.unpack(f"<{len(raw) // 2}h", raw)]
    peak = max(abs(v) for v in samples)
    if not 0.7 < peak < 0.9 or abs(samples[-1]) > 0.01:
        raise SystemExit(f"{path}: peak {peak:.2f} or an end that is not silent")
    f = note_frequency(note)
    own = strength(samples, f)
    for other in (f * 2 ** (-1 / 12), f * 2 ** (1 / 12), f / 2):
        if strength(samples, other) > own / 4:
            raise SystemExit(f"{path}: {other:.1f} Hz as strong as its note's {f:.1f} Hz")
