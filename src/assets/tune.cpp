// The tune: a slow theme in D minor for the tower, three times eight bars and a
// closing chord. A plucked harp walks the chords in eighths, a bass and a string pad
// hold them, a reedy lead sings the melody and soft drums keep the time. Everything
// is made here from sines, filtered noise and a plucked string, deterministic, and
// peak-normalised below full scale.
#include "assets/tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace zorv {

namespace {

constexpr double kRate = kTuneRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kBeat = 60.0 / 92.0;  // seconds per beat at 92 beats a minute
constexpr int kBeatsPerBar = 4;

struct Stereo {
    std::vector<double> left, right;
    explicit Stereo(std::size_t n) : left(n, 0.0), right(n, 0.0) {}
    std::size_t size() const { return left.size(); }
};

double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Deterministic noise in -1..1 (xorshift).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {
        if (s_ == 0) s_ = 1;
    }
    double operator()() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<double>(s_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t s_;
};

// Adds a mono voice into the mix at a time, panned (-1 left .. 1 right).
void Put(Stereo& mix, const std::vector<double>& voice, double at, double gain, double pan) {
    const auto start = static_cast<std::size_t>(std::max(0.0, at * kRate));
    const double l = gain * std::cos((pan + 1.0) * kPi / 4.0), r = gain * std::sin((pan + 1.0) * kPi / 4.0);
    for (std::size_t i = 0; i < voice.size() && start + i < mix.size(); ++i) {
        mix.left[start + i] += l * voice[i];
        mix.right[start + i] += r * voice[i];
    }
}

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::max(1.0, seconds * kRate)); }

// A plucked string (Karplus-Strong), its brightness falling as it rings.
std::vector<double> Pluck(double f, double dur, std::uint32_t seed) {
    const std::size_t n = Samples(dur);
    const auto period = static_cast<std::size_t>(std::max(2.0, kRate / f));
    std::vector<double> ring(period);
    Noise noise(seed);
    for (double& s : ring) s = noise();
    // A soft finger rather than a plectrum: the excitation smoothed round its ring.
    for (int pass = 0; pass < 4; ++pass)
        for (std::size_t i = 0; i < period; ++i) ring[i] = 0.5 * (ring[i] + ring[(i + period - 1) % period]);
    std::vector<double> out(n);
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (at + 1) % period;
        const double v = ring[at];
        ring[at] = 0.997 * 0.5 * (v + ring[next]);
        out[i] = v;
        at = next;
    }
    // A few milliseconds of attack and a short fade, so that no note clicks.
    const std::size_t rise = std::min<std::size_t>(n, Samples(0.004));
    for (std::size_t i = 0; i < rise; ++i) out[i] *= static_cast<double>(i) / static_cast<double>(rise);
    const std::size_t fade = std::min<std::size_t>(n, Samples(0.05));
    for (std::size_t i = 0; i < fade; ++i) out[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    return out;
}

double Envelope(double t, double dur, double attack, double release) {
    if (t < 0.0 || t > dur) return 0.0;
    double e = t < attack ? t / attack : 1.0;
    if (t > dur - release) e *= std::max(0.0, (dur - t) / release);
    return e;
}

// One cycle of a sum of harmonics, read with a phase in cycles: cheaper than a sine
// per harmonic per sample.
class Wavetable {
public:
    explicit Wavetable(const std::vector<double>& harmonics) : table_(kSize + 1, 0.0) {
        for (std::size_t i = 0; i <= kSize; ++i)
            for (std::size_t k = 0; k < harmonics.size(); ++k)
                table_[i] += harmonics[k] * std::sin(kTwoPi * static_cast<double>((k + 1) * i) / kSize);
    }
    double operator()(double cycles) const {
        const double x = (cycles - std::floor(cycles)) * kSize;
        const auto i = static_cast<std::size_t>(x);
        const double f = x - static_cast<double>(i);
        return table_[i] + f * (table_[i + 1] - table_[i]);
    }

private:
    static constexpr std::size_t kSize = 4096;
    std::vector<double> table_;
};

// The bass: a round sine with a little of its octave, dying slowly.
std::vector<double> Bass(double f, double dur) {
    std::vector<double> out(Samples(dur));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double e = Envelope(t, dur, 0.01, 0.08) * std::exp(-t / 1.6);
        out[i] = e * (std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2.0 * f * t));
    }
    return out;
}

// The string pad: three slightly detuned voices of a few partials, swelling in.
std::vector<double> Pad(const std::vector<double>& notes, double dur) {
    static const Wavetable strings({1.0, 1.0 / 4, 1.0 / 9, 1.0 / 16, 1.0 / 25});
    std::vector<double> out(Samples(dur));
    const double detune[3] = {-0.0025, 0.0, 0.003};
    for (double note : notes)
        for (int v = 0; v < 3; ++v) {
            const double f = Hz(note) * (1.0 + detune[v]);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                out[i] += Envelope(t, dur, 0.6, 0.7) * strings(f * t + v / 3.0);
            }
        }
    return out;
}

// The lead: a reedy voice of odd and even partials with a vibrato that grows in.
std::vector<double> Lead(double midi, double dur) {
    static const Wavetable reed({1.0, 0.55, 0.42, 0.22, 0.16, 0.08, 0.05});
    const double f = Hz(midi);
    std::vector<double> out(Samples(dur + 0.15));
    double cycles = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double depth = 0.006 * std::min(1.0, std::max(0.0, (t - 0.18) / 0.3));
        cycles += f * (1.0 + depth * std::sin(kTwoPi * 5.2 * t)) / kRate;
        out[i] = Envelope(t, dur + 0.15, 0.05, 0.2) * reed(cycles);
    }
    return out;
}

// A bell for the last chord.
std::vector<double> Bell(double f, double dur) {
    std::vector<double> out(Samples(dur));
    const double ratios[] = {1.0, 2.0, 2.76, 5.4, 8.93};
    const double amps[] = {1.0, 0.6, 0.45, 0.25, 0.12};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (int k = 0; k < 5; ++k)
            v += amps[k] * std::exp(-t * (0.7 + k * 0.9)) * std::sin(kTwoPi * f * ratios[k] * t);
        out[i] = Envelope(t, dur, 0.002, 0.3) * v;
    }
    return out;
}

// A soft timpani stroke and a brushed shaker.
std::vector<double> Drum(double f, std::uint32_t seed) {
    std::vector<double> out(Samples(1.2));
    Noise noise(seed);
    double low = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += 0.05 * (noise() - low);
        const double pitch = f * (1.0 + 0.3 * std::exp(-t * 30.0));
        out[i] = std::exp(-t * 3.5) * std::sin(kTwoPi * pitch * t) + 0.6 * std::exp(-t * 25.0) * low;
    }
    return out;
}

std::vector<double> Shaker(std::uint32_t seed, double strength) {
    std::vector<double> out(Samples(0.09));
    Noise noise(seed);
    double prev = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double n = noise();
        const double high = n - prev;  // only the hiss
        prev = n;
        out[i] = strength * Envelope(t, 0.09, 0.008, 0.07) * high;
    }
    return out;
}

// A little room: a few feedback delays per side.
void Room(Stereo& mix) {
    const double lengthsL[] = {0.0297, 0.0371, 0.0411, 0.0437};
    const double lengthsR[] = {0.0311, 0.0353, 0.0427, 0.0449};
    auto reverb = [](const std::vector<double>& in, const double* lengths) {
        std::vector<double> wet(in.size(), 0.0);
        for (int c = 0; c < 4; ++c) {
            const std::size_t d = Samples(lengths[c]);
            std::vector<double> comb(in.size(), 0.0);
            double damp = 0.0;
            for (std::size_t i = 0; i < in.size(); ++i) {
                const double back = i >= d ? comb[i - d] : 0.0;
                damp = 0.7 * damp + 0.3 * back;
                comb[i] = in[i] + 0.78 * damp;
                wet[i] += comb[i] * 0.25;
            }
        }
        return wet;
    };
    const auto wl = reverb(mix.left, lengthsL);
    const auto wr = reverb(mix.right, lengthsR);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix.left[i] = 0.8 * mix.left[i] + 0.28 * wl[i];
        mix.right[i] = 0.8 * mix.right[i] + 0.28 * wr[i];
    }
}

// --- The score ---------------------------------------------------------------------

struct Chord {
    int root;  // MIDI number, in the bass's octave plus one
    bool minor;
};

constexpr Chord Dm{50, true}, Bb{46, false}, C{48, false}, Am{45, true}, Gm{43, true}, A{45, false}, F{41, false};

// Three times eight bars: the theme, its answer, the theme again coming home.
const std::array<Chord, 24> kChords = {
    Dm, Bb, C,  Am, Dm, Bb, Gm, A,  //
    Gm, Dm, Bb, F,  Gm, Dm, Bb, A,  //
    Dm, Bb, C,  Am, Dm, Bb, A,  Dm,
};

struct Note {
    double midi;  // 0 a rest
    double beats;
};

// Note names in the lead's octave.
constexpr double D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, Bb5 = 82, C6 = 84, Cs6 = 85, D6 = 86, E6 = 88;
constexpr double A4 = 69, Bb4 = 70, C5 = 72, Cs5 = 73;

// clang-format off
const std::vector<Note> kTheme = {
    {D5, 1}, {F5, 1}, {A5, 1.5}, {G5, 0.5},     {F5, 1}, {D5, 1}, {Bb4, 2},
    {C5, 1}, {E5, 1}, {G5, 1.5}, {F5, 0.5},     {E5, 2}, {C5, 1}, {A4, 1},
    {D5, 1}, {F5, 1}, {A5, 1}, {D6, 1},         {C6, 1}, {Bb5, 1}, {A5, 1}, {F5, 1},
};
const std::vector<Note> kThemeTurn = {
    {G5, 1.5}, {A5, 0.5}, {Bb5, 1}, {G5, 1},    {A5, 2}, {E5, 1}, {Cs5, 1},
};
const std::vector<Note> kAnswer = {
    {D5, 1}, {G5, 1}, {Bb5, 1}, {A5, 1},        {A5, 2}, {F5, 1}, {D5, 1},
    {F5, 1}, {Bb5, 1}, {D6, 1.5}, {C6, 0.5},    {C6, 2}, {A5, 2},
    {Bb5, 1}, {A5, 1}, {G5, 1}, {D5, 1},        {F5, 1.5}, {E5, 0.5}, {D5, 2},
    {D5, 1}, {F5, 1}, {Bb5, 1}, {D6, 1},        {Cs6, 2}, {E6, 1}, {Cs6, 1},
};
const std::vector<Note> kHomeTurn = {
    {E5, 1}, {Cs5, 1}, {A4, 1}, {E5, 1},        {D5, 4},
};
// clang-format on

std::vector<double> ChordTones(const Chord& c) {
    const double third = c.minor ? 3 : 4;
    return {0, 7, 12, 12 + third, 19, 12 + third, 12, 7};
}

}  // namespace

std::vector<std::uint8_t> SynthesiseTune() {
    const double bar = kBeat * kBeatsPerBar;
    const double lead = 0.25;  // a breath of silence first
    const double length = lead + bar * (kChords.size() + 2);
    Stereo mix(Samples(length));
    std::uint32_t seed = 1;

    for (std::size_t b = 0; b < kChords.size(); ++b) {
        const Chord& c = kChords[b];
        const double at = lead + bar * static_cast<double>(b);
        const auto tones = ChordTones(c);
        // The harp: eighths over the chord, a little louder on the beat.
        for (int e = 0; e < 8; ++e)
            Put(mix, Pluck(Hz(c.root + tones[static_cast<std::size_t>(e)]), kBeat * 1.6, seed++), at + e * kBeat / 2.0,
                e % 2 == 0 ? 0.34 : 0.26, -0.35);
        // The bass: the root, then the root or the fifth.
        Put(mix, Bass(Hz(c.root - 12), kBeat * 2.0), at, 0.42, 0.0);
        Put(mix, Bass(Hz(c.root - 12 + (b % 2 ? 7 : 0)), kBeat * 2.0), at + 2 * kBeat, 0.36, 0.0);
        // The pad enters with the answer and stays.
        if (b >= 8) {
            const double third = c.minor ? 3 : 4;
            Put(mix, Pad({static_cast<double>(c.root + 12), c.root + 12 + third, c.root + 19.0}, bar + 0.3), at, 0.035,
                0.3);
        }
        // The drums: a stroke on the bar, the shaker from the answer on.
        Put(mix, Drum(Hz(c.root - 12), seed++), at, 0.22, 0.1);
        if (b >= 8)
            for (int e = 0; e < 8; ++e) Put(mix, Shaker(seed++, e % 2 ? 0.16 : 0.09), at + e * kBeat / 2.0, 1.0, 0.45);
    }

    // The melody: the theme, its answer, the theme coming home.
    auto sing = [&](const std::vector<Note>& notes, double& at) {
        for (const Note& n : notes) {
            if (n.midi > 0) Put(mix, Lead(n.midi, n.beats * kBeat * 0.95), at, 0.16, 0.2);
            at += n.beats * kBeat;
        }
    };
    double at = lead;
    sing(kTheme, at);
    sing(kThemeTurn, at);
    sing(kAnswer, at);
    sing(kTheme, at);
    sing(kHomeTurn, at);

    // The closing chord, rung on bells over the bass.
    const double end = lead + bar * static_cast<double>(kChords.size());
    for (double note : {62.0, 65.0, 69.0, 74.0}) Put(mix, Bell(Hz(note), bar * 2.0), end, 0.12, (note - 68.0) / 12.0);
    Put(mix, Bass(Hz(38), bar * 2.0), end, 0.45, 0.0);
    Put(mix, Drum(Hz(38), seed++), end, 0.25, 0.1);

    Room(mix);

    // A fade at both ends, then below full scale.
    const std::size_t n = mix.size();
    const std::size_t fade = Samples(1.5);
    for (std::size_t i = 0; i < fade && i < n; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(fade);
        mix.left[n - 1 - i] *= g;
        mix.right[n - 1 - i] *= g;
    }
    double peak = 1e-9;
    for (std::size_t i = 0; i < n; ++i) peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    const double gain = 0.89 / peak;

    const std::uint32_t dataBytes = static_cast<std::uint32_t>(n * 4);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(2);  // stereo
    put32(kTuneRate);
    put32(kTuneRate * 4);
    put16(4);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (std::size_t i = 0; i < n; ++i)
        for (double v : {mix.left[i], mix.right[i]}) {
            const long s = std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767.0);
            put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
        }
    return out;
}

bool WriteTune(const std::filesystem::path& file) {
    const auto bytes = SynthesiseTune();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace zorv
