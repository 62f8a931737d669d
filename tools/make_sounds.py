#!/usr/bin/env python3
"""Synthesises every sound effect and music track of the game into WAV files.

usage: make_sounds.py OUT_DIR

Clip NAME becomes OUT_DIR/NAME.wav (16-bit mono, 22050 Hz). Everything is made from sine, square
and noise voices with simple envelopes, from a fixed seed, so a build always makes the same files.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
rng = random.Random(7)


def env(t, length, attack=0.005, release=None):
    release = length * 0.6 if release is None else release
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def voice(kind, phase):
    if kind == "sine":
        return math.sin(2 * math.pi * phase)
    if kind == "square":
        return 1.0 if (phase % 1.0) < 0.5 else -1.0
    if kind == "tri":
        p = phase % 1.0
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    return rng.uniform(-1, 1)


def tone(length, f0, f1=None, kind="sine", gain=0.6, attack=0.005, release=None):
    f1 = f0 if f1 is None else f1
    out, phase = [], 0.0
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (t / length)
        phase += f / RATE
        out.append(voice(kind, phase) * env(t, length, attack, release) * gain)
    return out


def noise(length, gain=0.5, smooth=0.0, release=None):
    out, last = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * env(t, length, 0.002, release) * gain)
    return out


def mix(*parts, offsets=None):
    offsets = offsets or [0.0] * len(parts)
    n = max(int(o * RATE) + len(p) for p, o in zip(parts, offsets))
    out = [0.0] * n
    for p, o in zip(parts, offsets):
        start = int(o * RATE)
        for i, v in enumerate(p):
            out[start + i] += v
    return out


def seq(notes, step, kind="square", gain=0.3):
    parts = [tone(step * 0.95, f, kind=kind, gain=gain) for f in notes]
    return mix(*parts, offsets=[i * step for i in range(len(notes))])


def note(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def music(seed, root, length_bars=8):
    local = random.Random(seed)
    scale = [0, 2, 4, 7, 9, 12, 14, 16]
    beat = 0.25
    melody, bass = [], []
    for bar in range(length_bars):
        chord = [0, 5, 7, 3][bar % 4]
        bass += [note(root - 12 + chord)] * 4
        for _ in range(8):
            melody.append(note(root + chord + local.choice(scale)))
    m = seq(melody, beat / 2, kind="square", gain=0.12)
    b = seq(bass, beat * 2, kind="tri", gain=0.25)
    drums = mix(*[noise(0.05, 0.25, release=0.04) for _ in range(length_bars * 8)],
                offsets=[i * beat for i in range(length_bars * 8)])
    return mix(m, b, drums)


def effects():
    return {
        "sfx/button": tone(0.06, 900, 1200, "square", 0.25),
        "sfx/buy_gun": mix(tone(0.08, 660, kind="square", gain=0.25), tone(0.1, 990, kind="square", gain=0.25),
                           offsets=[0, 0.07]),
        "sfx/next_wave": seq([note(72), note(76), note(79)], 0.09, "square", 0.25),
        "sfx/screenshot": mix(noise(0.04, 0.4), noise(0.06, 0.3), offsets=[0, 0.08]),
        "sfx/gun_put": mix(tone(0.12, 220, 110, "sine", 0.7), noise(0.05, 0.2)),
        "sfx/fire_minigun": mix(noise(0.07, 0.45, 0.3, 0.06), tone(0.05, 180, 90, "square", 0.15)),
        "sfx/fire_rocket": mix(noise(0.35, 0.35, 0.8), tone(0.3, 300, 700, "sine", 0.2)),
        "sfx/rocket_hit": mix(noise(0.5, 0.7, 0.85), tone(0.4, 120, 40, "sine", 0.5)),
        "sfx/rocket_bomb": mix(noise(0.8, 0.8, 0.9), tone(0.7, 90, 30, "sine", 0.6)),
        "sfx/loop_laser": tone(1.0, 880, kind="sine", gain=0.2, attack=0.001, release=0.001),
        "sfx/loop_slow": mix(tone(1.0, 330, kind="tri", gain=0.15, attack=0.001, release=0.001),
                             tone(1.0, 332, kind="tri", gain=0.15, attack=0.001, release=0.001)),
        "sfx/loop_flame": noise(1.0, 0.35, 0.93, release=0.001),
        "sfx/loop_lightning": mix(noise(1.0, 0.25, 0.2, release=0.001),
                                  tone(1.0, 60, kind="square", gain=0.08, attack=0.001, release=0.001)),
        "sfx/up_level": tone(0.4, 400, 800, "square", 0.2),
        "sfx/up_complete": seq([note(72), note(76), note(79), note(84)], 0.08, "square", 0.25),
        "sfx/hell_fire": mix(noise(0.9, 0.6, 0.9), tone(0.9, 80, 300, "square", 0.2)),
        "sfx/target_nearest": tone(0.08, 700, kind="square", gain=0.2),
        "sfx/target_strongest": tone(0.08, 500, kind="square", gain=0.2),
        "sfx/target_weakest": tone(0.08, 900, kind="square", gain=0.2),
        "sfx/sell": seq([note(84), note(79)], 0.07, "square", 0.25),
        "sfx/new_wave": mix(tone(0.6, 440, 440, "square", 0.15), tone(0.6, 554, 554, "square", 0.12)),
        "sfx/win": seq([note(n) for n in (72, 76, 79, 84, 79, 84)], 0.12, "square", 0.25),
        "sfx/star_win": tone(0.2, 1200, 1800, "sine", 0.35),
        "sfx/gcoin_win": seq([note(88), note(91)], 0.06, "square", 0.2),
        "sfx/lose": seq([note(n) for n in (67, 63, 60, 55)], 0.2, "tri", 0.35),
        "sfx/enemy_die1": mix(noise(0.25, 0.5, 0.7), tone(0.2, 200, 60, "square", 0.15)),
        "sfx/enemy_die2": mix(noise(0.3, 0.5, 0.8), tone(0.25, 150, 50, "sine", 0.3)),
        "sfx/enemy_die3": mix(noise(0.2, 0.5, 0.6), tone(0.15, 260, 80, "square", 0.15)),
        "sfx/coin": seq([note(88), note(93)], 0.05, "square", 0.2),
        "sfx/item": tone(0.25, 600, 1000, "tri", 0.3),
        "sfx/bomb_put": mix(tone(0.1, 260, 140, "sine", 0.6), noise(0.04, 0.25)),
        "sfx/bomb_fuse": noise(0.6, 0.3, 0.2),
        "sfx/bomb_blast": mix(noise(0.9, 0.85, 0.92), tone(0.8, 70, 25, "sine", 0.7)),
        "sfx/shell_blast": mix(noise(0.5, 0.7, 0.88), tone(0.45, 110, 35, "sine", 0.5)),
        "sfx/helicopter": mix(*[noise(0.08, 0.35, 0.9) for _ in range(12)], offsets=[i * 0.11 for i in range(12)]),
        "sfx/heavy_gun": mix(tone(0.7, 1200, 80, "square", 0.3), noise(0.6, 0.6, 0.8)),
        "sfx/cutter": mix(tone(1.0, 520, 560, "square", 0.12, attack=0.001, release=0.001), noise(1.0, 0.1, 0.5, release=0.001)),
        "sfx/fire_cannon": mix(noise(0.6, 0.8, 0.9), tone(0.5, 90, 40, "square", 0.3)),
        "sfx/curtain_open": noise(0.4, 0.25, 0.95),
        "sfx/curtain_close": noise(0.4, 0.25, 0.97),
    }


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    clips = effects()
    clips["music/menu"] = music(1, 60)
    clips["music/match1"] = music(2, 62)
    clips["music/match2"] = music(3, 57)
    for name, samples in clips.items():
        write(os.path.join(out, name + ".wav"), samples)


if __name__ == "__main__":
    main()
