"""Synthesises the music and the effects beside this file. Run it by hand; it needs python3-numpy and lame."""

import pathlib
import subprocess

import numpy as np

RATE = 44100
BEAT = 60 / 66
NOISE = np.random.default_rng(1)
# D-major pentatonic in numbered notation: 1 2 3 5 6. A comma lowers an octave, an apostrophe raises one.
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}

# Each bar has four beats. ":n" is a length in beats (1 by default), and "~" slides up into the note.
THEME = ["3 5:.5 6:.5 ~1':2", "6:1.5 5:.5 3:2", "2 3:.5 5:.5 ~3 2:.5 1:.5", "6,:3 -",
         "1 2:.5 3:.5 ~5:2", "6:.5 1':.5 6:.5 5:.5 3:2", "2:1.5 3:.5 5, 6,", "1:4"]
ANSWER = ["6:2 1' 2'", "~3':3 2':.5 1':.5", "2':1.5 1':.5 6 5", "6:3 -",
          "5:1.5 6:.5 1':2", "6 5:.5 3:.5 2:2", "3 5 2:1.5 3:.5", "1:4"]
CHORDS = {"1": "1,, 5,, 1, 3,", "2": "2,, 6,, 2, 5,", "3": "3,, 6,, 3, 5,", "5": "5,,, 5,, 2, 5,", "6": "6,,, 3,, 6,, 1,"}
THEME_ROOTS, ANSWER_ROOTS = "16261351", "61261251"


def pitch(note):
    return 293.66 * 2 ** (SEMITONES[note[0]] / 12 + note.count("'") - note.count(","))


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def shaped(wave, attack=0.003, release=0.05):
    t = np.arange(len(wave)) / RATE
    return wave * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def noise(seconds, centre, spread=1.0):
    white = NOISE.standard_normal(int(seconds * RATE))
    octaves = np.log2((np.fft.rfftfreq(len(white), 1 / RATE) + 1) / centre)
    band = np.fft.irfft(np.fft.rfft(white) * np.exp(-(octaves / spread) ** 2), len(white))
    return band / np.abs(band).max()


def pluck(frequency, seconds=3.5, slide=False):
    """A silk string: high partials die first, and the left hand adds a late vibrato."""
    t = clock(seconds)
    bend = 0.003 * np.sin(2 * np.pi * 5 * t) * np.clip(t - 0.35, 0, 1) - (0.11 * np.exp(-(t / 0.12) ** 2) if slide else 0)
    phase = 2 * np.pi * np.cumsum(frequency * (1 + bend)) / RATE
    return shaped(sum(np.sin(n * phase) * np.sin(n * 0.62) / n ** 1.3 * np.exp(-t * (1.1 + 0.55 * n * frequency / 300))
                      for n in range(1, 13)), release=0.3)


def flute(frequency, seconds):
    t = clock(seconds + 0.2)
    bend = 0.005 * np.sin(2 * np.pi * 4.6 * t) * np.clip(t - 0.3, 0, 1) - 0.015 * np.exp(-t / 0.06)
    phase = 2 * np.pi * np.cumsum(frequency * (1 + bend)) / RATE
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase) + 0.06 * noise(seconds + 0.2, 2 * frequency)
    return shaped(tone * (0.8 + 0.2 * np.sin(np.pi * t / t[-1])), 0.12, 0.25)


def struck(frequency, ratios, decay, seconds):
    t = clock(seconds)
    return shaped(sum(np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t * decay * ratio ** 0.6) / (i + 1)
                      for i, ratio in enumerate(ratios)), 0.001, 0.02)


def wood(frequency):
    return struck(frequency, (1, 2.57, 4.2), 48, 0.14)


def bronze(frequency, seconds=1.2):
    return struck(frequency, (1, 2.0, 2.76, 4.07, 5.4), 4 / seconds, seconds)


def coin():
    return struck(NOISE.uniform(2600, 3900), (1, 1.47, 2.09), 20, 0.3)


def drum(seconds=0.6):
    t = clock(seconds)
    skin = np.sin(2 * np.pi * np.cumsum(75 + 90 * np.exp(-t * 28)) / RATE) * np.exp(-t * 7)
    return shaped(skin + 0.5 * noise(seconds, 350) * np.exp(-t * 30), 0.001)


def mixed(sounds, seconds=None):
    """Sums (start, gain, wave) triples. With a length, what runs past the end wraps round, as a loop needs."""
    length = int(seconds * RATE) if seconds else max(int(start * RATE) + len(wave) for start, _, wave in sounds)
    track = np.zeros(length)
    for start, gain, wave in sounds:
        track[(int(start * RATE) + np.arange(len(wave))) % length] += gain * wave
    return track


def melody(bars, first_bar, voice, gain):
    beat = 4 * first_bar
    for token in " ".join(bars).split():
        note, _, length = token.partition(":")
        length = float(length or 1)
        if note != "-":
            yield (beat * BEAT + NOISE.uniform(0, 0.02), gain * NOISE.uniform(0.85, 1),
                   voice(pitch(note.lstrip("~")), length * BEAT, note.startswith("~")))
        beat += length


def accompaniment(roots, first_bar, beats):
    for bar, root in enumerate(roots, first_bar):
        notes = CHORDS[root].split()
        for i, beat in enumerate(beats):
            yield (4 * bar + beat) * BEAT, 0.42 if i == 0 else 0.22, pluck(pitch(notes[(0, 1, 2, 3, 2, 1)[i]]), 4.5)


def music():
    zither = lambda frequency, _, slide: pluck(frequency, slide=slide)
    pipe = lambda frequency, seconds, _: flute(frequency, seconds)
    sweep = [((31 + i / 7) * BEAT, 0.2, pluck(pitch(note))) for i, note in enumerate("5, 6, 1 2 3 5".split())]
    dry = mixed([*melody(THEME, 0, zither, 0.8), *accompaniment(THEME_ROOTS, 0, (0, 2)), *sweep,
                 *melody(ANSWER, 8, pipe, 0.17), *accompaniment(ANSWER_ROOTS, 8, (0, 0.5, 1, 1.5, 2, 3)),
                 *melody(THEME, 16, pipe, 0.18), *accompaniment(THEME_ROOTS, 16, (0, 1, 2, 3)),
                 *melody(ANSWER, 24, zither, 0.6), *accompaniment(ANSWER_ROOTS, 24, (0, 1.5, 2)),
                 *((bar * 4 * BEAT, 0.05, bronze(pitch("1'"), 4)) for bar in (8, 16, 24))], 33 * 4 * BEAT)
    hall = noise(2.5, 900, 2.5) * np.exp(-2.6 * clock(2.5))
    wet = np.fft.irfft(np.fft.rfft(dry) * np.fft.rfft(hall, len(dry)), len(dry))
    return dry + 0.45 * wet * dry.std() / wet.std()


def effects():
    """Each with its peak level."""
    run = lambda notes, step, voice: [(i * step, 1, voice(pitch(note))) for i, note in enumerate(notes.split())]
    return {
        "按钮点击": (0.35, wood(880)),
        "获得奖励音效": (0.55, mixed(run("1' 3' 5' 1''", 0.07, lambda f: pluck(f, 0.9)) + [(0.21, 0.3, bronze(pitch("1''"), 0.9))])),
        "获得奖励音效2": (0.45, mixed([(start, NOISE.uniform(0.5, 1), coin()) for start in NOISE.uniform(0, 0.7, 16) ** 1.5])),
        "操作失败": (0.5, mixed([(0, 1, wood(330)), (0.13, 1, wood(247)), (0.13, 0.5, pluck(110, 0.4))])),
        "军队伤害": (0.7, mixed([(0, 1, drum(0.35)), (0, 0.4, struck(1750, (1, 1.52, 2.3, 3.1), 14, 0.4)),
                             (0, 0.6, noise(0.2, 3500) * np.exp(-25 * clock(0.2)))])),
        "战争_开始": (0.8, mixed([(start, 0.6 + start / 3, drum()) for start in (0, 0.4, 0.7, 0.9, 1.05, 1.2)]
                            + [(1.2, 0.8, struck(146, (1, 1.19, 1.56, 2.0, 2.66, 3.01, 4.1), 1.6, 2.4))])),
        "老虎机_滚动": (0.4, mixed([(0.045 * i + 0.0012 * i * i, NOISE.uniform(0.6, 1), wood(NOISE.uniform(1100, 1500))) for i in range(24)])),
        "老虎机_结束": (0.55, mixed([(0, 1, wood(660))] + run("5' 1''", 0.12, bronze))),
    }


def write(name, peak, wave):
    samples = (wave / np.abs(wave).max() * peak * 32767).astype("<i2").tobytes()
    target = pathlib.Path(__file__).parent / f"{name}.mp3"
    subprocess.run(["lame", "--quiet", "-r", "-s", "44.1", "-m", "m", "-b", "64", "-", target], input=samples, check=True)


if __name__ == "__main__":
    write("Music/BGM", 0.55, music())
    for effect, (level, sound) in effects().items():
        write(f"SFX/{effect}", level, sound)
