"""The game's sounds (Images/Sons/*.wav): short, synthesised, 22050 Hz mono 16-bit, checked for length and level."""
import math
import os
import random
import struct
import wave

RATE = 22050
PEAK = 0.45                     # every sound is scaled to this share of full scale: two together do not clip
LEVEL_RANGE = (0.3, 0.5)        # accepted peak, share of full scale
QUIETEST_RMS = 0.03             # a sound quieter than this on average would go unheard in play
TOTAL_LIMIT = 300 * 1024        # bytes, all sounds together


def envelope(t, attack, decay):
    """Rises linearly over attack seconds, then falls exponentially with time constant decay."""
    return (t / attack if t < attack else 1.0) * math.exp(-max(0.0, t - attack) / decay)


def kick():
    """A thump: a falling low tone under a click of noise."""
    rng = random.Random(51)
    out, phase = [], 0.0
    for i in range(int(0.16 * RATE)):
        t = i / RATE
        phase += 2 * math.pi * (170 * math.exp(-t / 0.03) + 60) / RATE
        click = rng.uniform(-1, 1) * math.exp(-t / 0.006)
        out.append(math.sin(phase) * envelope(t, 0.002, 0.045) + 0.5 * click)
    return out


def rebound():
    """A dull knock against the boards: two detuned tones, damped fast."""
    out = []
    for i in range(int(0.12 * RATE)):
        t = i / RATE
        e = envelope(t, 0.001, 0.025)
        out.append(e * (math.sin(2 * math.pi * 310 * t) + 0.6 * math.sin(2 * math.pi * 470 * t)))
    return out


def whistle():
    """The referee's pea whistle: a high tone trilled by a fast wobble, two short blasts."""
    out = []
    for i in range(int(0.62 * RATE)):
        t = i / RATE
        blast = 1.0 if t < 0.22 or 0.3 <= t < 0.6 else 0.0
        on = (t if t < 0.3 else t - 0.3)
        edge = min(1.0, on / 0.01, max(0.0, (0.22 - on) / 0.02) if t < 0.3 else max(0.0, (0.3 - on) / 0.02))
        wobble = 1 + 0.04 * math.sin(2 * math.pi * 28 * t)
        out.append(blast * edge * math.sin(2 * math.pi * 2600 * t * wobble) * (0.75 + 0.25 * math.sin(2 * math.pi * 28 * t)))
    return out


def crowd(seconds, seed, brightness, swell):
    """A crowd: filtered noise with a slow swell; brightness 0-1 sets how much high noise is kept."""
    rng = random.Random(seed)
    out, low, lower = [], 0.0, 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        n = rng.uniform(-1, 1)
        low += (n - low) * 0.25
        lower += (low - lower) * 0.08
        voice = brightness * (low - lower) + (1 - brightness) * lower * 3
        out.append(voice * swell(t))
    return out


def cheer():
    """The crowd rising and falling away after the user's goal."""
    return crowd(1.5, 61, 0.8, lambda t: min(1.0, t / 0.15) * math.exp(-max(0.0, t - 0.35) / 0.45))


def groan():
    """A low, falling moan of the crowd after the computer's goal."""
    out = crowd(1.0, 71, 0.25, lambda t: min(1.0, t / 0.1) * math.exp(-max(0.0, t - 0.2) / 0.35))
    hum = [0.35 * math.sin(2 * math.pi * (170 - 60 * i / RATE) * i / RATE) for i in range(len(out))]
    return [a + b * math.exp(-i / RATE / 0.4) for i, (a, b) in enumerate(zip(out, hum))]


def tick():
    """A short, soft click for a move in the menu."""
    return [math.sin(2 * math.pi * 1800 * i / RATE) * envelope(i / RATE, 0.001, 0.008) for i in range(int(0.04 * RATE))]


def confirm():
    """Two rising notes for a menu choice."""
    out = []
    for i in range(int(0.26 * RATE)):
        t = i / RATE
        f, start = (660, 0.0) if t < 0.1 else (990, 0.1)
        out.append(math.sin(2 * math.pi * f * t) * envelope(t - start, 0.004, 0.05))
    return out


# File, maker, shortest and longest length in seconds.
SOUNDS = [
    ("Frappe.wav", kick, 0.1, 0.3),
    ("Rebond.wav", rebound, 0.05, 0.3),
    ("Sifflet.wav", whistle, 0.4, 1.0),
    ("Joie.wav", cheer, 1.0, 2.0),
    ("Deception.wav", groan, 0.6, 1.5),
    ("Tic.wav", tick, 0.02, 0.1),
    ("Valider.wav", confirm, 0.15, 0.4),
]


def normalised(samples):
    top = max(abs(s) for s in samples)
    return [s * PEAK / top for s in samples]


def check(name, samples, shortest, longest):
    """Length and level: raises SystemExit naming the sound when it falls outside its bounds."""
    seconds = len(samples) / RATE
    if not shortest <= seconds <= longest:
        raise SystemExit(f"{name}: {seconds:.2f} s, expected {shortest}-{longest} s")
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    if not LEVEL_RANGE[0] <= peak <= LEVEL_RANGE[1] or rms < QUIETEST_RMS:
        raise SystemExit(f"{name}: peak {peak:.2f}, rms {rms:.3f} of full scale, outside the game's levels")


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in samples))


def write_sounds(folder):
    """Writes every sound into folder, checked; the whole set stays under TOTAL_LIMIT bytes."""
    os.makedirs(folder, exist_ok=True)
    total = 0
    for name, make, shortest, longest in SOUNDS:
        samples = normalised(make())
        check(name, samples, shortest, longest)
        path = os.path.join(folder, name)
        write_wav(path, samples)
        total += os.path.getsize(path)
    if total > TOTAL_LIMIT:
        raise SystemExit(f"the sounds take {total} bytes, more than {TOTAL_LIMIT}")
