"""Brings sounds to their level, encodes them, and measures what was encoded."""

import subprocess

import numpy as np

from synth import RATE, band, count, fade

PEAK = 0.7
MOMENT = 0.15
# A short, sharp sound reaches the peak limit before it reaches its level.
LEVEL_TOLERANCE = 3
SEAM_LIMIT = 1
SEAM_TRIES = 20


def decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def loudness(signal, loop):
    """LUFS with an approximate ear filter: of a whole loop, or of another sound's loudest moment."""
    channels = signal.reshape(len(signal), -1)
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE)
    ear = frequency ** 2 / (frequency ** 2 + 60 ** 2) * (1 + 0.58 * frequency ** 2 / (frequency ** 2 + 1500 ** 2))
    heard = np.fft.irfft(np.fft.rfft(channels, axis=0) * ear[:, None], len(signal), axis=0)
    power = (heard ** 2).mean(axis=1)
    if loop:
        return decibels(np.sqrt(power.mean()))
    window = count(MOMENT)
    energy = np.cumsum(np.pad(power, window))
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def master(sound):
    signal = sound.synthesise()
    if sound.loop:
        signal = band(signal, 30, 9000)
    else:
        audible = np.flatnonzero(np.abs(signal) > 0.002 * np.abs(signal).max())
        signal = fade(band(signal, 30, 9000)[:audible[-1]], 0.001, 0.01)
    gain = 10 ** ((sound.level - loudness(signal, sound.loop)) / 20)
    return signal * min(gain, PEAK / np.abs(signal).max())


def encode(signal, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    quality = "0" if signal.ndim == 2 else "3"
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={signal.ndim}", "--serial=1",
                    f"--quality={quality}", f"--output={path}", "-"],
                   input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)


def decode(path):
    wave = subprocess.run(["oggdec", "--quiet", "--output=-", path], capture_output=True, check=True).stdout
    channels, header_size = wave[22], 44
    return np.frombuffer(wave[header_size:], "<i2").reshape(-1, channels) / 32768


def seam(signal):
    """The sharpest bend in the wave where a loop joins, relative to the sharp bends that it has anyway."""
    bends = np.abs(np.diff(np.roll(signal, 4, axis=0), 2, axis=0)).max(axis=1)
    return bends[:6].max() / np.percentile(bends[6:], 99.9)


def write(sound, path):
    # The encoder's error differs at the two ends of a file. A loop is turned a little until they meet.
    signal = master(sound)
    for attempt in range(SEAM_TRIES):
        encode(np.roll(signal, count(0.003 * attempt), axis=0), path)
        if not sound.loop or seam(decode(path)) <= SEAM_LIMIT:
            return


def measure(sound, path):
    """Returns a line about the encoded file, and whether the file is good."""
    signal = decode(path)
    level, peak = loudness(signal, sound.loop), np.abs(signal).max()
    line = f"{sound.name:34} {len(signal) / RATE:6.2f} s {level:6.1f} LUFS  peak {decibels(peak):5.1f} dB"
    good = abs(level - sound.level) <= LEVEL_TOLERANCE and peak < 0.95
    if sound.loop:
        line += f"  seam {seam(signal):.2f}"
        good &= seam(signal) <= SEAM_LIMIT
    return line, good
