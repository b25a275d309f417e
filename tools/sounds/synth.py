"""The building blocks of every sound. A signal is a numpy array of samples; times are in seconds."""

import numpy as np

RATE = 32000
TAU = 2 * np.pi

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def hz(note):
    """The frequency of a note such as "C5" or "F#3"."""
    semitone = _SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def glide(seconds, *values):
    """A smooth curve through evenly spaced values, for a pitch or a volume."""
    place = np.linspace(0, len(values) - 1, count(seconds))
    eased = np.floor(place) + 0.5 - 0.5 * np.cos(np.pi * (place % 1))
    return np.interp(eased, range(len(values)), values)


def wobble(seconds, rate, depth):
    """A factor that swings around 1. It loops when `rate * seconds` is whole."""
    return 1 + depth * np.sin(TAU * rate * clock(seconds))


def fade(signal, attack=0.003, release=0.02):
    place = np.arange(len(signal))
    edge = np.minimum(place / count(attack), place[::-1] / count(release)).clip(0, 1)
    return (signal.T * np.sin(edge * np.pi / 2) ** 2).T


def decay(seconds, attack=0.003):
    """The envelope of something struck: it has died away after `seconds`."""
    return fade(np.exp(-5.5 * clock(seconds) / seconds), attack, seconds / 5)


def tone(pitch, harmonics=(1,)):
    """A tone that follows a pitch curve, with the given weights for its harmonics."""
    phase = TAU * np.cumsum(pitch) / RATE
    return sum(weight * np.sin(n * phase) for n, weight in enumerate(harmonics, 1))


def steady(seconds, frequency, harmonics=(1,)):
    """A level tone, tuned to the nearest frequency that loops."""
    return tone(np.full(count(seconds), round(frequency * seconds) / seconds), harmonics)


def chirp(seconds, *pitches, harmonics=(1,)):
    return tone(glide(seconds, *pitches), harmonics) * decay(seconds)


def ring(seconds, frequency, modes, attack=0.002):
    """A struck body. Each mode is (frequency ratio, weight, share of `seconds` that it lasts)."""
    return mix(*(weight * np.sin(TAU * frequency * ratio * clock(seconds * life)) * decay(seconds * life, attack)
                 for ratio, weight, life in modes if frequency * ratio < 0.4 * RATE))


def band(signal, low, high):
    """Keeps what lies between two frequencies. The filter wraps around, so a loop stays a loop."""
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft((np.fft.rfft(signal, axis=0).T * gain).T, len(signal), axis=0)


def noise(rng, seconds, low, high):
    """Looping noise between two frequencies, about as loud as a tone."""
    signal = band(rng.standard_normal(count(seconds)), low, high)
    return 0.5 * signal / signal.std()


def burst(rng, seconds, low, high, attack=0.003):
    return noise(rng, seconds, low, high) * decay(seconds, attack)


def drift(rng, seconds, rate, depth):
    """A looping factor that wanders around 1, turning about `rate` times a second."""
    signal = noise(rng, seconds, rate / 4, rate)
    return 1 + depth * signal / np.abs(signal).max()


def sweep(rng, seconds, *centres):
    """Noise whose colour follows a curve of frequencies: wind, steam, things flying by."""
    octave = np.log2(glide(seconds, *centres))
    steps = np.arange(octave.min() - 0.5, octave.max() + 1, 0.5)
    return sum(noise(rng, seconds, 2 ** (step - 0.3), 2 ** (step + 0.3)) * np.exp(-((octave - step) * 2.5) ** 2)
               for step in steps)


def voice(pitch, mouth, brightness=0.5):
    """A throat at `pitch` behind a mouth; `mouth` is its lowest resonance: 350 for "oo", 900 for "ah"."""
    phase = TAU * np.cumsum(pitch) / RATE
    resonances = ((mouth, 160, 1), (1.5 * mouth + 350, 240, brightness), (2700, 400, brightness / 3))
    signal = np.zeros(len(pitch))
    for n in range(1, int(5000 / pitch.min())):
        gain = sum(weight / (1 + ((n * pitch - centre) / width) ** 2) for centre, width, weight in resonances)
        signal += (gain + 0.4 / n ** 2) / np.sqrt(n) * np.sin(n * phase + 0.3 * n * n)
    return signal


def delay(seconds, signal):
    return np.concatenate([np.zeros((count(seconds),) + signal.shape[1:]), signal])


def mix(*signals):
    total = np.zeros((max(map(len, signals)),) + signals[0].shape[1:])
    for signal in signals:
        total[:len(signal)] += signal
    return total


def series(gap, signals):
    """The signals one after another, starting `gap` apart."""
    return mix(*(delay(gap * index, signal) for index, signal in enumerate(signals)))


def circle(seconds, events):
    """Lays (time, signal) pairs on a loop; what runs past the end comes round to the start."""
    events = list(events)
    total = np.zeros((count(seconds),) + events[0][1].shape[1:])
    for time, signal in events:
        for start in range(0, len(signal), len(total)):
            piece = signal[start:start + len(total)]
            total[(count(time) + np.arange(len(piece))) % len(total)] += piece
    return total


def scatter(rng, seconds, times, make):
    """A loop of `times` results of `make()`, spread unevenly but without long gaps."""
    return circle(seconds, (((index + rng.random()) * seconds / times, make() * rng.uniform(0.4, 1))
                            for index in range(times)))


def pan(signal, side):
    """Makes a signal stereo; `side` runs from -1 (left) to 1 (right)."""
    angle = (side + 1) * np.pi / 4
    return np.outer(signal, (np.cos(angle), np.sin(angle)))


def reverb(rng, signal, seconds, wet, loop=False):
    if signal.ndim == 2:
        return np.stack([reverb(rng, channel, seconds, wet, loop) for channel in signal.T], axis=1)
    room = delay(0.015, burst(rng, seconds, 200, 3500, attack=0.02))
    room /= np.linalg.norm(room)
    size = len(signal) if loop else len(signal) + len(room)
    return mix(signal, wet * np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size), size))
