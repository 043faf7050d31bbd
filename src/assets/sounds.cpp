// The game's sound effects, made from scratch: additive tones, bells, a small brass
// voice, filtered noise and a formant "speaker" for the shouted words. Every sound is
// deterministic (its noise is seeded by its number) and peak-normalised below full
// scale, so no sample ever clips.
#include "assets/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

namespace zorv {

namespace {

// A double copy of the rate, so time and frequency arithmetic below stays in floating point.
constexpr double kRate = kSoundRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Wave = std::vector<double>;

// Rounds a duration to the nearest whole sample and never returns fewer than one. A zero or
// negative duration therefore still yields a one-sample buffer, and later code that divides by a
// size never sees zero from this path.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::max(1.0, seconds * kRate + 0.5)); }
// The inverse of Samples: a buffer's length in seconds at kRate.
double Seconds(const Wave& w) { return static_cast<double>(w.size()) / kRate; }

// Deterministic white noise in -1..1 (xorshift).
class Noise {
public:
    // The seed is spread out before use so that neighbouring seeds such as 11 and 12 start far
    // apart. A xorshift state of zero would stay zero and give constant output, so zero is
    // replaced by 1.
    explicit Noise(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {
        if (s_ == 0) s_ = 1;
    }
    // One xorshift step. The 32-bit state, divided by about half its range, maps 0 to about -1 and
    // the largest value to about +1.
    double operator()() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<double>(s_) / 2147483647.5 - 1.0;
    }
    // Uni maps the same draw onto 0..1. Range then stretches it linearly: Range(0.6, 1.0) with Uni
    // 0.5 gives 0.8. Each call consumes one draw.
    double Uni() { return ((*this)() + 1.0) * 0.5; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uni(); }

private:
    // The only state. Two Noise objects with the same seed give identical sequences, which is what
    // makes every sound repeat exactly.
    std::uint32_t s_;
};

// Trapezoidal state-variable filter: stays stable while its frequency moves.
class Svf {
public:
    // All three outputs come from the same two integrator states in one Tick, so a caller can pick
    // any of them without running a second filter.
    struct Out {
        double low, band, high;  // band has unity gain at its centre
    };
    // The cutoff is clamped to 10 Hz..0.45 of the rate because tan(pi*fc/rate) grows without bound
    // as fc nears half the rate. Q is floored at 0.05 so the damping k = 1/q stays finite. Only
    // coefficients change here; the integrator state is kept, so calling Set mid-stream gives a
    // continuous sweep.
    void Set(double fc, double q) {
        fc = std::clamp(fc, 10.0, kRate * 0.45);
        const double g = std::tan(kPi * fc / kRate);
        k_ = 1.0 / std::max(q, 0.05);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // Outputs are computed from the old integrator values, and only then are ic1_/ic2_ advanced by
    // the trapezoidal rule (2v - ic). High is whatever the input has left after band and low are
    // taken out.
    Out Tick(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        const double band = k_ * v1;
        return {v2, band, x - band - v2};
    }

private:
    // With the default zero coefficients, Tick returns zero low and band, and high equals the
    // input. Set must run before the first Tick for any filtering to happen.
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, ic1_ = 0.0, ic2_ = 0.0;
};

// Selects which Svf output Filter writes back into the wave.
enum class Pass { Low, Band, High };

using Curve = std::function<double(double)>;  // a value over time in seconds

// Wraps a fixed value as a Curve, so the Curve-taking helpers also accept plain numbers.
Curve Const(double v) {
    return [v](double) { return v; };
}
// An exponential glide from a to b over the time d, then b.
Curve Glide(double a, double b, double d) {
    // Interpolates geometrically, so a and b must be non-zero and of the same sign. Negative times
    // count as the start. For example, Glide(1800, 160, 0.28) at t = 0.14 gives
    // 1800·(160/1800)^0.5 ≈ 537 Hz, which is the geometric midpoint rather than the arithmetic
    // 980.
    return [a, b, d](double t) { return t >= d ? b : a * std::pow(b / a, std::max(0.0, t) / d); };
}

// Processes the wave in place. The cutoff curve is sampled at the current sample's time, and
// coefficients are recomputed only every 16 samples. One Svf carries its state through the whole
// buffer, so moving cutoffs sweep smoothly.
void Filter(Wave& w, Pass pass, const Curve& fc, double q) {
    Svf f;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i % 16 == 0) f.Set(fc(static_cast<double>(i) / kRate), q);
        const Svf::Out o = f.Tick(w[i]);
        w[i] = pass == Pass::Low ? o.low : pass == Pass::Band ? o.band : o.high;
    }
}
// The default Q of 0.707 gives the flat-topped Butterworth shape for the low and high outputs.
void Filter(Wave& w, Pass pass, double fc, double q = 0.707) { Filter(w, pass, Const(fc), q); }

double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}
// A note of length dur with smooth attack a and release r.
double AR(double t, double dur, double a, double r) {
    // Returns zero outside 0..dur, so a note evaluated past its end is silent. For dur 1, a 0.1, r
    // 0.4 at t = 0.8: (1 - 0.8)/0.4 = 0.5, and Smooth gives 0.5.
    if (t < 0.0 || t > dur) return 0.0;
    double e = 1.0;
    if (a > 0.0 && t < a) e = Smooth(t / a);
    // The release is combined with the attack by min. On a note shorter than a + r, the fall
    // therefore starts from wherever the rise had reached, with no jump.
    if (r > 0.0 && t > dur - r) e = std::min(e, Smooth((dur - t) / r));
    return e;
}
// A struck sound: quick attack, exponential decay.
double Strike(double t, double attack, double tau) {
    // The attack divides t and must be positive. After the attack the curve is essentially
    // exp(-t/tau): at t = tau it is about 0.37 of full.
    if (t < 0.0) return 0.0;
    return Smooth(t / attack) * std::exp(-t / tau);
}

// The start time is rounded to the nearest sample and negative times are clamped to zero. dst
// grows with zeros when src overhangs its end, so mixing into an empty wave simply copies src at
// the offset, scaled by gain.
void Mix(Wave& dst, const Wave& src, double at, double gain = 1.0) {
    const std::size_t off = static_cast<std::size_t>(std::max(0.0, at) * kRate + 0.5);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i) dst[off + i] += gain * src[i];
}

// A room's echo: a feedback delay, the tail added to the end.
void Echo(Wave& w, double delay, double feedback, double tail) {
    // Works in place and forward. Each read of w[i - d] already contains the earlier echoes, so
    // the nth repeat has gain feedback^n; with 0.3 that is 0.3, 0.09, 0.027. The zero-padded tail
    // gives those repeats room to ring out.
    const std::size_t d = Samples(delay);
    w.resize(w.size() + Samples(tail), 0.0);
    for (std::size_t i = d; i < w.size(); ++i) w[i] += feedback * w[i - d];
}

void Scale(Wave& w, const Curve& gain) {
    for (std::size_t i = 0; i < w.size(); ++i) w[i] *= gain(static_cast<double>(i) / kRate);
}

// Band-limited sawtooth and pulse (polyBLEP), so high notes do not alias.
double Blep(double t, double dt) {
    // A polynomial correction applied within one sample step (dt) on either side of a waveform
    // jump at phase 0/1, and zero elsewhere. t is the phase in 0..1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
class Saw {
public:
    // Different start phases let two Saws at nearly the same pitch avoid starting in lockstep.
    explicit Saw(double phase = 0.0) : ph_(phase) {}
    double Tick(double f) {
        // The per-sample phase step is clamped to at most 0.45 of a cycle, so one subtraction
        // always wraps the phase. The naive ramp 2·ph - 1 then has its drop at the wrap softened
        // by Blep.
        const double dt = std::clamp(f / kRate, 1e-6, 0.45);
        ph_ += dt;
        if (ph_ >= 1.0) ph_ -= 1.0;
        return 2.0 * ph_ - 1.0 - Blep(ph_, dt);
    }

private:
    // Phase in cycles, 0..1.
    double ph_;
};
class Pulse {
public:
    explicit Pulse(double width) : w_(width) {}
    // The output is high while the phase is below the width. The rising edge sits at phase 0 and
    // gets a Blep added. The falling edge sits at phase w, so its Blep is taken on the phase
    // measured from w (p2) and subtracted.
    double Tick(double f) {
        const double dt = std::clamp(f / kRate, 1e-6, 0.45);
        ph_ += dt;
        if (ph_ >= 1.0) ph_ -= 1.0;
        double v = ph_ < w_ ? 1.0 : -1.0;
        v += Blep(ph_, dt);
        double p2 = ph_ - w_;
        if (p2 < 0.0) p2 += 1.0;
        v -= Blep(p2, dt);
        return v;
    }

private:
    // Duty cycle as a fraction of the cycle; 0.5 is a square.
    double w_;
    double ph_ = 0.0;
};

// A sum of sine partials over a moving fundamental.
struct Partial {
    // ratio multiplies the fundamental; amp is the partial's linear level before the amp curve.
    double ratio, amp;
};
// Each partial keeps its own phase accumulator, so a moving fundamental glides without clicks. The
// result is the partial sum times amp(t), with length Samples(dur).
Wave Additive(double dur, const Curve& freq, const std::vector<Partial>& partials, const Curve& amp) {
    Wave w(Samples(dur), 0.0);
    std::vector<double> ph(partials.size(), 0.0);
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = freq(t);
        double s = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const double fk = f * partials[k].ratio;
            // Partials at or above 0.45 of the rate are left silent but keep advancing. If the
            // fundamental falls, they rejoin phase-continuously.
            if (fk < kRate * 0.45) s += partials[k].amp * std::sin(ph[k]);
            ph[k] += kTwoPi * fk / kRate;
            // The phase is kept within one turn so it does not lose precision over long sounds.
            if (ph[k] > kTwoPi) ph[k] -= kTwoPi;
        }
        w[i] = s * amp(t);
    }
    return w;
}

// A brass note: two slightly detuned saws through a low-pass that opens with the
// note's attack, the way a horn brightens when blown harder.
Wave Brass(double f, double dur, double bright = 1.0, double vibrato = 0.004, double attack = 0.03) {
    // The buffer runs 0.12 s past dur so the 0.1 s release that AR places after dur fits inside
    // it.
    Wave w(Samples(dur + 0.12), 0.0);
    Saw a(0.0), b(0.37);
    Svf lp;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A smooth attack and release, with a 15% swell at the start that fades with a 0.12 s time
        // constant. This gives the note a stronger front.
        const double env = AR(t, dur + 0.1, attack, 0.1) * (0.85 + 0.15 * std::exp(-t / 0.12));
        // Vibrato is off for the first 0.18 s and fades in over 0.25 s, so short notes stay
        // steady.
        const double vib = 1.0 + vibrato * std::sin(kTwoPi * 5.2 * t) * Smooth((t - 0.18) / 0.25);
        // The two saws are detuned by +0.25% and -0.25% and averaged, which keeps the sum within
        // about ±1.
        const double x = 0.5 * (a.Tick(f * vib * 1.0025) + b.Tick(f * vib * 0.9975));
        // The cutoff is tied to the note's pitch and the envelope. At the start (env ≈ 0) it sits
        // at 1.3·f. Once settled (env 0.85, bright 1) it reaches f·(1.3 + 4.5·0.85·0.6) ≈ 3.6·f,
        // so a 261.63 Hz note opens to about 940 Hz.
        if (i % 16 == 0) lp.Set(f * (1.3 + 4.5 * bright * env * (0.6 + 0.4 * std::exp(-t / 0.09))), 0.9);
        w[i] = lp.Tick(x).low * env;
    }
    return w;
}

// A bell: inharmonic partials, the higher ones dying first.
Wave Bell(double f, double dur, double decay, double beat = 0.0) {
    // partials and decays are parallel tables: decays[k] scales the decay time of partials[k], so
    // both must keep the same length and order.
    static const std::vector<Partial> partials = {{0.5, 0.55},  {1.0, 1.0},   {1.19, 0.5},  {1.56, 0.4}, {2.0, 0.35},
                                                  {2.51, 0.22}, {2.66, 0.18}, {3.01, 0.12}, {4.1, 0.08}};
    static const double decays[] = {1.0, 0.8, 0.55, 0.5, 0.4, 0.3, 0.27, 0.2, 0.14};
    Wave w(Samples(dur), 0.0);
    for (std::size_t k = 0; k < partials.size(); ++k) {
        const double fk = f * partials[k].ratio;
        // Partials that would land at or above 0.45 of the rate are dropped entirely.
        if (fk > kRate * 0.45) continue;
        const double tau = decay * decays[k];
        for (std::size_t i = 0; i < w.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // With beat > 0, each partial swells between 0.6 and 1.0 at its own rate. The rate
            // grows 30% per partial index, so the partials drift in and out of step instead of
            // pulsing together.
            const double beating = beat > 0.0 ? 0.8 + 0.2 * std::cos(kTwoPi * beat * t * (1.0 + 0.3 * k)) : 1.0;
            w[i] += partials[k].amp * std::sin(kTwoPi * fk * t) * Strike(t, 0.002, tau) * beating;
        }
    }
    return w;
}

// A soft chime: a sine with two quiet harmonics.
Wave Chime(double f, double dur, double tau) {
    // The strike decays with tau, and the extra 0.03 s release forces the chime to zero by dur
    // even if tau is long.
    return Additive(dur, Const(f), {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}},
                    [tau, dur](double t) { return Strike(t, 0.004, tau) * AR(t, dur, 0.0, 0.03); });
}

// Filtered noise with an envelope.
Wave NoiseBand(double dur, std::uint32_t seed, Pass pass, const Curve& fc, double q, const Curve& amp) {
    // The same seed always gives the same noise, so a sound stays identical between runs. The
    // noise is filtered first, then shaped by amp.
    Noise n(seed);
    Wave w(Samples(dur));
    for (double& s : w) s = n();
    Filter(w, pass, fc, q);
    Scale(w, amp);
    return w;
}

// A low thump: a sine falling in pitch with a little low noise.
Wave Thud(double f, double dur, double tau, std::uint32_t seed) {
    // The pitch drops from 1.8·f to f in 50 ms. The added low noise decays twice as fast as the
    // tone, which gives the hit its attack.
    Wave w = Additive(dur, Glide(f * 1.8, f, 0.05), {{1.0, 1.0}, {2.0, 0.15}},
                      [tau](double t) { return Strike(t, 0.003, tau); });
    Mix(w,
        NoiseBand(dur, seed, Pass::Low, Const(f * 4.0), 0.7,
                  [tau](double t) { return 0.6 * Strike(t, 0.002, tau * 0.5); }),
        0.0);
    return w;
}

// A swish of air: noise through a band-pass sweeping between two frequencies.
Wave Whoosh(double dur, double f1, double f2, double q, std::uint32_t seed) {
    // The level follows sin^1.5 over the duration: silent at both ends and loudest halfway. The
    // band centre glides geometrically from f1 to f2.
    return NoiseBand(dur, seed, Pass::Band, Glide(f1, f2, dur), q,
                     [dur](double t) { return std::pow(std::sin(kPi * std::clamp(t / dur, 0.0, 1.0)), 1.5); });
}

// An explosion: noise whose low-pass closes as it dies, over a deep thump, with a
// little crackle at the start.
Wave Explosion(double dur, double size, std::uint32_t seed) {
    // The low-pass closes from 3500·size Hz to 140 Hz over 80% of the duration. A larger size
    // opens it wider and makes the noise decay more slowly.
    Wave w = NoiseBand(dur, seed, Pass::Low, Glide(3500.0 * size, 140.0, dur * 0.8), 0.6,
                       [dur, size](double t) { return Strike(t, 0.006, 0.28 * size) * AR(t, dur, 0.0, 0.2); });
    Mix(w, Thud(55.0, dur, 0.35 * size, seed + 1), 0.0, 0.9);
    Noise n(seed + 2);
    // Thirty 12 ms crackles are scattered over the first 0.35·size seconds. Each one's gain falls
    // with exp(-at/0.2), so late crackles are quieter; each crackle uses its own seed.
    for (int k = 0; k < 30; ++k) {
        const double at = n.Range(0.0, 0.35 * size);
        Mix(w,
            NoiseBand(0.012, seed + 10 + k, Pass::High, Const(1500.0), 0.7,
                      [](double t) { return Strike(t, 0.0005, 0.003); }),
            at, 0.5 * std::exp(-at / 0.2));
    }
    // tanh saturation rounds off the loudest peaks. Encode later rescales to the requested level.
    for (double& s : w) s = std::tanh(1.6 * s);
    return w;
}

// ---------------------------------------------------------------------------
// The speaker: a buzz through three formant filters, with noise for the hissed and
// breathed sounds and short bursts for the stops.

enum class Kind { Voiced, Fricative, Stop, Silence, Breath };

// For voiced phones, f1..f3 are formant centres in Hz. Non-voiced phones carry zeros there, which
// ParseVoice replaces with a neighbouring vowel's shape. noiseFc and noiseQ set the hiss filter.
struct Phone {
    Kind kind;
    double f1, f2, f3;
    double voice;    // buzz level
    double noise;    // hiss or burst level
    double noiseFc;  // hiss or burst centre
    double noiseQ;
};

// Any character not listed, including the '_' the scripts use for pauses, becomes Silence. '@'
// here is a phone, not a pitch tag.
Phone PhoneOf(char c) {
    switch (c) {
        // Vowels
        case 'a': return {Kind::Voiced, 730, 1090, 2440, 1.0, 0, 0, 1};   // father
        case 'e': return {Kind::Voiced, 530, 1840, 2480, 1.0, 0, 0, 1};   // bed
        case 'i': return {Kind::Voiced, 270, 2290, 3010, 0.9, 0, 0, 1};   // see
        case 'o': return {Kind::Voiced, 500, 900, 2400, 1.0, 0, 0, 1};    // go
        case 'u': return {Kind::Voiced, 300, 870, 2240, 0.9, 0, 0, 1};    // boot
        case 'A': return {Kind::Voiced, 640, 1190, 2390, 1.0, 0, 0, 1};   // but
        case 'E': return {Kind::Voiced, 660, 1720, 2410, 1.0, 0, 0, 1};   // cat
        case 'I': return {Kind::Voiced, 390, 1990, 2550, 0.95, 0, 0, 1};  // bit
        case 'O': return {Kind::Voiced, 570, 840, 2410, 1.0, 0, 0, 1};    // caught
        case 'U': return {Kind::Voiced, 440, 1020, 2240, 0.95, 0, 0, 1};  // foot
        case 'r': return {Kind::Voiced, 490, 1350, 1690, 0.9, 0, 0, 1};   // bird
        case '@':
            return {Kind::Voiced, 500, 1500, 2500, 0.8, 0, 0, 1};  // about
        // Glides, liquids and nasals
        case 'w': return {Kind::Voiced, 290, 610, 2150, 0.55, 0, 0, 1};
        case 'y': return {Kind::Voiced, 260, 2070, 3020, 0.55, 0, 0, 1};
        case 'l': return {Kind::Voiced, 360, 1300, 2700, 0.55, 0, 0, 1};
        case 'R': return {Kind::Voiced, 420, 1300, 1600, 0.55, 0, 0, 1};
        case 'm': return {Kind::Voiced, 260, 900, 2200, 0.35, 0, 0, 1};
        case 'n': return {Kind::Voiced, 260, 1700, 2600, 0.35, 0, 0, 1};
        // Hisses
        case 's': return {Kind::Fricative, 0, 0, 0, 0.0, 0.22, 6500, 1.2};
        case 'S': return {Kind::Fricative, 0, 0, 0, 0.0, 0.26, 3000, 1.3};
        case 'f': return {Kind::Fricative, 0, 0, 0, 0.0, 0.09, 5000, 0.6};
        case 'T': return {Kind::Fricative, 0, 0, 0, 0.0, 0.07, 5500, 0.6};
        case 'z': return {Kind::Fricative, 0, 0, 0, 0.3, 0.14, 6000, 1.2};
        case 'v': return {Kind::Fricative, 0, 0, 0, 0.35, 0.06, 4000, 0.6};
        // 'h' is breath noise sent through the formant filters, not through the hiss filter. Its
        // noiseFc of 0 makes Voice fall back to 3000 Hz for the hiss filter.
        case 'h': return {Kind::Breath, 0, 0, 0, 0.0, 0.5, 0, 1};
        // Stops: a closure, then a burst
        case 'p': return {Kind::Stop, 0, 0, 0, 0.0, 0.35, 900, 0.8};
        case 't': return {Kind::Stop, 0, 0, 0, 0.0, 0.3, 4500, 1.0};
        case 'k': return {Kind::Stop, 0, 0, 0, 0.0, 0.35, 2200, 1.5};
        case 'c': return {Kind::Stop, 0, 0, 0, 0.0, 0.3, 3200, 1.3};  // ch
        // b, d and g carry some voicing during their closure, which p, t, k and c do not.
        case 'b': return {Kind::Stop, 0, 0, 0, 0.15, 0.2, 700, 0.8};
        case 'd': return {Kind::Stop, 0, 0, 0, 0.15, 0.2, 3500, 1.0};
        case 'g': return {Kind::Stop, 0, 0, 0, 0.15, 0.25, 1800, 1.5};
        default: return {Kind::Silence, 0, 0, 0, 0.0, 0, 0, 1};
    }
}

// The defaults give an adult male-like voice. Each sound copies these defaults and overrides only
// the fields it needs.
struct VoiceStyle {
    double formants = 1.0;   // formant scale: 1 a man, ~1.17 a woman, more a small creature
    double breath = 0.04;    // breathiness
    double vibrato = 0.012;  // depth, as a fraction of the pitch
    double vibratoRate = 5.3;
    double tilt = 900.0;   // the buzz's low-pass: lower is softer
    // rough both modulates the buzz by a half-pitch sine and adds that much noise.
    double rough = 0.0;    // growl: a subharmonic and noise in the buzz
    double robot = 0.0;    // a metallic ring on the voice
    double glide = 0.045;  // how quickly the pitch follows the script (seconds)
};

// c keeps the script character because Voice treats the 'c' stop differently from the other stops.
struct Segment {
    Phone ph;
    char c;
    double dur, pitch, amp;
};

// The script: tokens "<phone><ms>[@<pitch Hz>][!<level>]", e.g. "h40@120 a200 m60@90!0.5".
// A token without a pitch keeps the one before.
std::vector<Segment> ParseVoice(const std::string& script) {
    std::vector<Segment> segs;
    // The initial pitch is 120 Hz. The variable carries from token to token, so a script that
    // never gives one speaks at 120 Hz.
    double pitch = 120.0;
    std::size_t i = 0;
    while (i < script.size()) {
        if (script[i] == ' ') {
            ++i;
            continue;
        }
        // The first character of a token is always the phone. A leading '@' is therefore the
        // schwa, and only later '@'s set pitch: "@60@195" is a 60 ms schwa at 195 Hz.
        Segment s{PhoneOf(script[i]), script[i], 0.0, pitch, 1.0};
        ++i;
        auto number = [&] {
            std::size_t used = 0;
            // std::stod throws std::invalid_argument when no number follows, as in "a@120". The
            // exception escapes the synthesis call.
            const double v = std::stod(script.substr(i), &used);
            i += used;
            return v;
        };
        // Durations are written in milliseconds and stored in seconds.
        s.dur = number() / 1000.0;
        // Tags may repeat in any order. A pitch sticks for the tokens that follow; a level applies
        // only to this token, since each token starts at 1.0.
        while (i < script.size() && (script[i] == '@' || script[i] == '!')) {
            const char tag = script[i++];
            if (tag == '@')
                pitch = s.pitch = number();
            else
                s.amp = number();
        }
        segs.push_back(s);
    }
    // Hisses, breaths and stops take the mouth shape of the vowel they lead into.
    for (std::size_t k = 0; k < segs.size(); ++k) {
        // Voiced segments keep their own formants; only the others are reshaped.
        if (segs[k].ph.kind == Kind::Voiced) continue;
        const Segment* shape = nullptr;
        // The search looks ahead first, so a consonant takes the vowel it leads into. Only when no
        // vowel follows does it borrow the previous one. For "h40@120 a200", h takes a's
        // 730/1090/2440.
        for (std::size_t j = k + 1; j < segs.size() && !shape; ++j)
            if (segs[j].ph.kind == Kind::Voiced) shape = &segs[j];
        for (std::size_t j = k; j-- > 0 && !shape;)
            if (segs[j].ph.kind == Kind::Voiced) shape = &segs[j];
        if (shape) {
            segs[k].ph.f1 = shape->ph.f1;
            segs[k].ph.f2 = shape->ph.f2;
            segs[k].ph.f3 = shape->ph.f3;
        } else {
            // A script with no voiced segment at all falls back to a neutral, schwa-like shape.
            segs[k].ph.f1 = 500;
            segs[k].ph.f2 = 1500;
            segs[k].ph.f3 = 2500;
        }
    }
    return segs;
}

Wave Voice(const std::string& script, const VoiceStyle& st, std::uint32_t seed) {
    const std::vector<Segment> segs = ParseVoice(script);
    // 60 ms is added after the last segment so the smoothed levels can die away instead of being
    // cut.
    double total = 0.06;
    for (const Segment& s : segs) total += s.dur;
    Wave w(Samples(total), 0.0);
    // An empty script still returns 60 ms of silence rather than an empty wave.
    if (segs.empty()) return w;

    Noise noise(seed);
    Saw buzz;
    Svf tilt, f1, f2, f3, hiss;
    tilt.Set(st.tilt, 0.6);
    // These are one-pole smoothing coefficients for time constants of 22 ms (formants), 8 ms
    // (levels) and st.glide (pitch). Each sample moves a value about 1/(tau·rate) of the way to
    // its target, so roughly 63% of the distance is covered after tau.
    const double kFormant = 1.0 - std::exp(-1.0 / (0.022 * kRate));
    const double kLevel = 1.0 - std::exp(-1.0 / (0.008 * kRate));
    const double kPitch = 1.0 - std::exp(-1.0 / (st.glide * kRate));
    // The smoothed values start at the first segment's shape and pitch, so the voice does not
    // sweep in from zero.
    double F1 = segs[0].ph.f1, F2 = segs[0].ph.f2, F3 = segs[0].ph.f3;
    double pitch = segs[0].pitch, voice = 0.0, breath = 0.0, hissLevel = 0.0;
    double subPhase = 0.0, drift = 0.0;
    std::size_t k = 0;
    double segStart = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        while (k < segs.size() && t >= segStart + segs[k].dur) segStart += segs[k++].dur;
        const bool done = k >= segs.size();
        // Past the end, the last segment is reused only for its shape. done zeroes every level
        // target, so the tail fades on a steady mouth shape.
        const Segment& s = segs[std::min(k, segs.size() - 1)];
        const double inSeg = t - segStart;

        double voiceT = 0.0, breathT = 0.0, hissT = 0.0;
        if (!done) {
            switch (s.ph.kind) {
                case Kind::Voiced: voiceT = s.ph.voice; break;
                case Kind::Fricative:
                    voiceT = s.ph.voice;
                    hissT = s.ph.noise;
                    break;
                case Kind::Breath: breathT = s.ph.noise; break;
                case Kind::Silence: break;
                case Kind::Stop: {
                    // A stop is silent (or voiced, for b, d, g) until its last 16 ms, 55 ms for
                    // 'c'. There the burst starts at full level and decays. For "t60": the closure
                    // is 44 ms, then the hiss is 0.3·exp(-(inSeg - 0.044)/0.0096).
                    const double burst = s.c == 'c' ? 0.055 : 0.016;
                    const double closure = std::max(0.0, s.dur - burst);
                    voiceT = inSeg < closure ? s.ph.voice : 0.0;
                    if (inSeg >= closure) hissT = s.ph.noise * std::exp(-(inSeg - closure) / (burst * 0.6));
                    break;
                }
            }
            voiceT *= s.amp;
            breathT *= s.amp;
            hissT *= s.amp;
        }
        F1 += kFormant * (s.ph.f1 * st.formants - F1);
        F2 += kFormant * (s.ph.f2 * st.formants - F2);
        F3 += kFormant * (s.ph.f3 * st.formants - F3);
        voice += kLevel * (voiceT - voice);
        breath += kLevel * (breathT - breath);
        // Bursts start at once; hisses fade in and out quickly.
        hissLevel = s.ph.kind == Kind::Stop && !done ? hissT : hissLevel + 2.0 * kLevel * (hissT - hissLevel);
        pitch += kPitch * (s.pitch - pitch);
        // A slow random walk from the noise, scaled later by 0.01, gives the pitch a faint
        // unsteadiness.
        drift += 0.002 * (noise() * 0.5 - drift);

        // The formant and hiss filters are retuned every 8 samples, twice as often as in Filter,
        // since the formants move quickly between phones.
        if (i % 8 == 0) {
            // Each formant's bandwidth is 60 + 0.05·F Hz, and Q is F over that. For F1 = 730:
            // bandwidth 96.5 Hz, Q ≈ 7.6.
            f1.Set(F1, F1 / (60.0 + 0.05 * F1));
            f2.Set(F2, F2 / (80.0 + 0.05 * F2));
            f3.Set(F3, F3 / (110.0 + 0.05 * F3));
            hiss.Set(s.ph.noiseFc > 0 ? s.ph.noiseFc : 3000.0, s.ph.noiseQ);
        }
        // Vibrato and drift both multiply the smoothed pitch, so they scale with it.
        const double f0 = pitch * (1.0 + st.vibrato * std::sin(kTwoPi * st.vibratoRate * t) + 0.01 * drift);
        double src = tilt.Tick(buzz.Tick(f0)).low;
        if (st.rough > 0.0) {
            // Advancing by pi rather than 2·pi per cycle runs this sine at half the pitch.
            subPhase += kPi * f0 / kRate;  // half the pitch: the rattle of a growl
            src *= 1.0 + st.rough * std::sin(subPhase);
            src += st.rough * 0.25 * noise();
        }
        // Each sample draws noise in a fixed order: drift, then rough (when set), then breath,
        // then hiss. Adding or moving a draw changes every voice made with that seed.
        const double n = noise();
        // Breath noise is strong for 'h' (2.5 × its level). A constant breathiness proportional to
        // the voice level is added on top.
        const double excitation = src * voice + n * (2.5 * breath + st.breath * voice);
        // The three formant band-passes run in parallel on the same excitation, with the upper
        // formants quieter (0.55 and 0.28).
        double out = f1.Tick(excitation).band + 0.55 * f2.Tick(excitation).band + 0.28 * f3.Tick(excitation).band;
        out += hiss.Tick(noise()).band * hissLevel;
        // Amplitude modulation at 60 Hz: with robot 0.5 the gain swings between 0 and 1.
        if (st.robot > 0.0) out *= 1.0 - st.robot + st.robot * std::sin(kTwoPi * 60.0 * t);
        w[i] = out;
    }
    return w;
}

// ---------------------------------------------------------------------------
// The sounds, one by one.

Wave Tada() {
    Wave w;
    // A quick four-note pickup, then a four-note chord at 0.16 s with a noise shimmer.
    for (double f : {196.0, 246.94, 293.66, 392.0}) Mix(w, Brass(f, 0.11, 1.0, 0.0, 0.015), 0.0, 0.25);
    for (double f : {261.63, 329.63, 392.0, 523.25}) Mix(w, Brass(f, 0.85, 1.1, 0.006, 0.03), 0.16, 0.25);
    Mix(w, NoiseBand(1.0, 1, Pass::High, Const(6000.0), 0.7, [](double t) { return 0.08 * Strike(t, 0.003, 0.3); }),
        0.16);
    return w;
}

Wave Grunt() {
    VoiceStyle st;
    st.rough = 0.35;
    st.tilt = 700;
    return Voice("h35@125 A190@118 A110@88!0.6", st, 2);
}

Wave Scream() {
    VoiceStyle st;
    st.formants = 1.2;
    st.vibrato = 0.03;
    st.vibratoRate = 7.0;
    st.breath = 0.1;
    st.tilt = 1300;
    st.glide = 0.12;
    // glide 0.12 makes the pitch lag the script, so the jumps between 620 and 880 Hz become
    // slides.
    return Voice("h40@620 a250@660 a450@880 E550@780 E300@520!0.5", st, 3);
}

Wave KungFu() {
    Wave w = Whoosh(0.22, 500.0, 3000.0, 1.5, 4);
    VoiceStyle st;
    st.glide = 0.03;
    st.tilt = 1100;
    Mix(w, Voice("h30@180 a120@215 i40@235 y30@230 a190@185!0.8", st, 5), 0.12, 1.4);
    return w;
}

Wave Zap() {
    // A pulse whose pitch falls from 1800 to 160 Hz, wobbled by ±8% at 45 Hz. It decays with tau
    // 0.11, then passes through a closing low-pass and a short echo.
    Wave w(Samples(0.3), 0.0);
    Pulse p(0.35);
    const Curve f = Glide(1800.0, 160.0, 0.28);
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        w[i] = p.Tick(f(t) * (1.0 + 0.08 * std::sin(kTwoPi * 45.0 * t))) * Strike(t, 0.003, 0.11);
    }
    Filter(w, Pass::Low, Glide(6000.0, 900.0, 0.3), 0.9);
    Echo(w, 0.07, 0.3, 0.12);
    return w;
}

Wave Monster() {
    VoiceStyle st;
    st.rough = 0.6;
    st.formants = 0.8;
    st.tilt = 600;
    st.vibrato = 0.02;
    st.vibratoRate = 3.0;
    st.glide = 0.1;
    // formants 0.8 lowers every formant by 20%, for a larger throat than the default.
    Wave w = Voice("g40@80 r160@88 O450@74 A320@58!0.6", st, 6);
    Mix(w, NoiseBand(1.05, 7, Pass::Low, Const(220.0), 0.7, [](double t) { return 0.25 * AR(t, 1.0, 0.2, 0.4); }), 0.0);
    return w;
}

Wave ScaryBell() {
    Wave w;
    for (double at : {0.0, 0.95}) {
        // Tolled twice. Each strike adds a sine at 1.414 times the bell's pitch, and the second
        // strike is at 80%.
        Wave b = Bell(196.0, 1.3, 0.9);
        Mix(b, Additive(1.3, Const(196.0 * 1.414), {{1.0, 1.0}}, [](double t) { return 0.25 * Strike(t, 0.005, 0.6); }),
            0.0);
        Mix(w, b, at, at > 0.0 ? 0.8 : 1.0);
    }
    Filter(w, Pass::Low, 2500.0);
    return w;
}

Wave Hehehe() {
    VoiceStyle st;
    st.breath = 0.15;
    st.formants = 1.05;
    st.glide = 0.02;
    return Voice("h45@215 e85@225 _35 h45@210 e85@205 _35 h45@200 e85@190 _35 h45@185 e110@170!0.8", st, 8);
}

Wave WatchOut() {
    VoiceStyle st;
    st.glide = 0.035;
    return Voice("w55@145 O140@165 c80@160 _15 a110@205 U70@170 t60@150", st, 9);
}

Wave Oi() {
    VoiceStyle st;
    st.glide = 0.05;
    return Voice("O90@165 y35@195 i130@200!0.8", st, 10);
}

Wave Gravel() {
    // Two crunches at 0 and 0.3 s, each a low thump plus 55 grains. The grains draw times,
    // lengths, pitches and gains from one shared Noise, so the second crunch differs from the
    // first.
    Wave w(Samples(0.56), 0.0);
    Noise n(11);
    for (double crunch : {0.0, 0.3}) {
        Mix(w,
            NoiseBand(0.12, 12 + static_cast<std::uint32_t>(crunch * 10), Pass::Low, Const(260.0), 0.7,
                      [](double t) { return 0.8 * Strike(t, 0.004, 0.03); }),
            crunch);
        for (int k = 0; k < 55; ++k) {
            // Raising Uni to the 1.6 power crowds the grains toward the start of each 0.17 s
            // window. Their gains also fall with exp(-Δt/0.12).
            const double at = crunch + 0.17 * std::pow(n.Uni(), 1.6);
            const double len = n.Range(0.003, 0.012);
            Mix(w,
                NoiseBand(len + 0.01, 100 + k + static_cast<std::uint32_t>(crunch * 1000), Pass::Band,
                          Const(n.Range(1500.0, 4500.0)), 1.5,
                          [len](double t) { return Strike(t, 0.0005, len * 0.5); }),
                at, n.Range(0.3, 1.0) * std::exp(-(at - crunch) / 0.12));
        }
    }
    return w;
}

Wave Wooaau() {
    VoiceStyle st;
    st.glide = 0.09;
    st.vibrato = 0.02;
    return Voice("w80@125 u140@145 o150@200 a200@235 U220@165!0.7", st, 13);
}

Wave Whizz() {
    Wave w = NoiseBand(
        0.5, 14, Pass::Band, [](double t) { return 900.0 + 3600.0 * std::exp(-std::pow((t - 0.22) / 0.12, 2.0)); }, 5.0,
        [](double t) { return std::exp(-std::pow((t - 0.22) / 0.12, 2.0)); });
    Mix(w,
        Additive(0.5, Glide(2100.0, 1350.0, 0.5), {{1.0, 1.0}},
                 [](double t) { return 0.12 * std::exp(-std::pow((t - 0.22) / 0.1, 2.0)); }),
        0.0);
    return w;
}

Wave YouBest() {
    VoiceStyle st;
    st.glide = 0.04;
    return Voice("y45@160 u130@175 r70@185 _10 T35@195 @60@195 b35@215 e170@240 s90@235 t50@220", st, 15);
}

Wave Trapdoor() {
    // The creak of an old hinge: a slow, wavering train of clicks through the wood's
    // resonances; then the door drops open with a thud.
    Wave clicks(Samples(0.55), 0.0);
    Noise n(16);
    double t = 0.0;
    while (t < 0.52) {
        // Places single-sample clicks at intervals of 1/rate seconds. The loop stops before 0.52
        // s, so every index falls inside the 0.55 s buffer.
        clicks[static_cast<std::size_t>(t * kRate)] = n.Range(0.6, 1.0);
        // The click rate rises from about 28 to 58 per second at mid-creak and falls back, ±4 at
        // random. Around 0.26 s that is roughly a 17 ms gap.
        const double rate = 28.0 + 30.0 * std::sin(kPi * t / 0.52) + n.Range(-4.0, 4.0);
        t += 1.0 / rate;
    }
    Wave creak(clicks.size(), 0.0);
    for (auto [fc, q, g] :
         {std::tuple{650.0, 9.0, 1.0}, std::tuple{1450.0, 11.0, 0.7}, std::tuple{2900.0, 12.0, 0.35}}) {
        // Each resonance filters its own copy of the clicks. The three results are summed with
        // weights 1, 0.7 and 0.35.
        Wave part = clicks;
        Filter(part, Pass::Band, Const(fc), q);
        Mix(creak, part, 0.0, g);
    }
    Scale(creak, [](double u) { return AR(u, 0.55, 0.05, 0.08); });
    Wave w = creak;
    // The thud lands at 0.58 s, just after the creak's 0.55 s envelope has closed.
    Mix(w, Thud(80.0, 0.5, 0.16, 17), 0.58, 1.0);
    Mix(w, NoiseBand(0.3, 18, Pass::Band, Const(900.0), 2.0, [](double u) { return 0.3 * Strike(u, 0.002, 0.05); }),
        0.6);
    return w;
}

Wave Squeak() {
    Wave w;
    for (auto [at, f1, f2] : {std::tuple{0.0, 1800.0, 2600.0}, std::tuple{0.15, 2000.0, 2450.0}}) {
        // The init-captures are needed because C++17 lambdas cannot capture structured bindings.
        // The same applies to the plain copies made in the loops further down.
        Mix(w,
            Additive(
                0.11,
                [f1 = f1, f2 = f2](double t) {
                    // Each squeak rises from f1 to f2 over 80 ms with a 22 Hz, 2% flutter.
                    return (f1 + (f2 - f1) * Smooth(t / 0.08)) * (1.0 + 0.02 * std::sin(kTwoPi * 22.0 * t));
                },
                {{1.0, 1.0}, {2.0, 0.12}}, [](double t) { return AR(t, 0.11, 0.015, 0.04); }),
            at);
    }
    return w;
}

// A two-operator FM tone, bell-like while its index dies away.
Wave FmTone(double f, double ratio, double index, double dur, double tau) {
    // The envelope is a strike decay, forced to zero over the last 50 ms.
    Wave w(Samples(dur), 0.0);
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = Strike(t, 0.004, tau) * AR(t, dur, 0.0, 0.05);
        // The modulation index decays faster than the envelope (tau·0.6), so the tone starts
        // bright and inharmonic and ends close to a pure sine.
        const double mod = index * std::exp(-t / (tau * 0.6)) * std::sin(kTwoPi * f * ratio * t);
        w[i] = env * std::sin(kTwoPi * f * t + mod);
    }
    return w;
}

Wave ScienceExit() {
    Wave w;
    const double notes[] = {1318.5, 1046.5, 880.0, 659.25, 440.0};
    // Five falling notes, one every 0.11 s, over a sine gliding down two octaves. The whole is
    // then given a 0.17 s echo.
    for (int k = 0; k < 5; ++k) Mix(w, FmTone(notes[k], 1.41, 2.0, 0.6, 0.25), 0.11 * k, 0.5);
    Mix(w,
        Additive(1.0, Glide(440.0, 110.0, 0.9), {{1.0, 1.0}, {1.5, 0.3}},
                 [](double t) { return 0.25 * AR(t, 1.0, 0.1, 0.4); }),
        0.0);
    Echo(w, 0.17, 0.35, 0.3);
    return w;
}

Wave Female() {
    VoiceStyle st;
    st.formants = 1.17;
    st.breath = 0.07;
    st.tilt = 1200;
    return Voice("h40@230 e100@250 l60@262 o230@235 u100@205!0.7", st, 19);
}

Wave EerieBell() {
    Wave w = Bell(880.0, 2.0, 1.1, 1.4);
    Mix(w, Bell(883.0, 2.0, 1.0), 0.0, 0.5);
    Mix(w,
        Additive(
            2.0, [](double t) { return 440.0 * (1.0 + 0.006 * std::sin(kTwoPi * 0.7 * t)); }, {{1.0, 1.0}},
            [](double t) { return 0.18 * AR(t, 2.0, 0.4, 0.8); }),
        0.0);
    Scale(w, [](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * 4.0 * t); });
    return w;
}

Wave EasyPeasy() {
    VoiceStyle st;
    st.formants = 1.08;
    st.glide = 0.03;
    return Voice("i100@200 z75@210 i85@235 _20 p45@230 i90@255 z65@245 i130@215!0.8", st, 21);
}

Wave Excellent() {
    VoiceStyle st;
    st.glide = 0.04;
    return Voice("e100@150 k55@150 s65@150 e120@175 l55@165 @70@150 n55@140 t50@130", st, 22);
}

Wave AllAboard() {
    // A steam whistle: a three-note chord with breathy noise, blown twice.
    Wave w;
    for (auto [at, dur] : {std::pair{0.0, 0.45}, std::pair{0.55, 0.85}}) {
        // d is copied out of the structured binding so the lambdas can capture it.
        const double d = dur;
        for (double f : {369.99, 466.16, 554.37}) {
            Mix(w,
                Additive(
                    d,
                    [f, d](double t) {
                        // Each note starts 3% flat and settles to pitch over 0.12 s, then wavers
                        // by 0.2% at 6 Hz.
                        return f * (0.97 + 0.03 * Smooth(t / 0.12)) * (1.0 + 0.002 * std::sin(kTwoPi * 6.0 * t));
                    },
                    {{1.0, 1.0}, {2.0, 0.18}, {3.0, 0.05}}, [d](double t) { return AR(t, d, 0.06, 0.12); }),
                at, 0.3);
            Mix(w,
                NoiseBand(d, 23 + static_cast<std::uint32_t>(f), Pass::Band, Const(f), 12.0,
                          [d](double t) { return 0.5 * AR(t, d, 0.05, 0.12); }),
                at, 0.3);
        }
    }
    return w;
}

Wave AllRight() {
    VoiceStyle st;
    return Voice("O140@140 l55@150 R55@160 a120@185 i60@170 t60@150", st, 24);
}

Wave Timpani(double f, double tau, std::uint32_t seed) {
    Wave w = Additive(tau * 4.0, Const(f), {{1.0, 1.0}, {1.5, 0.5}, {1.99, 0.3}},
                      [tau](double t) { return Strike(t, 0.003, tau); });
    Mix(w, NoiseBand(0.1, seed, Pass::Low, Const(500.0), 0.7, [](double t) { return 0.4 * Strike(t, 0.001, 0.02); }),
        0.0);
    return w;
}

Wave Victory() {
    Wave w;
    const double g4 = 392.0, c5 = 523.25, e5 = 659.25, g5 = 783.99;
    double at = 0.0;
    // Three short G4s at 0, 0.12 and 0.24 s. After the loop at is 0.36, where the long C5 starts.
    // A G4 follows at 0.76 s and the final chord at 0.92 s.
    for (int k = 0; k < 3; ++k, at += 0.12) Mix(w, Brass(g4, 0.08, 1.0, 0.0, 0.012), at, 0.35);
    Mix(w, Brass(c5, 0.32, 1.1, 0.004, 0.02), at, 0.35);
    at += 0.4;
    Mix(w, Brass(g4, 0.12, 1.0, 0.0, 0.015), at, 0.35);
    at += 0.16;
    for (double f : {c5, e5, g5}) Mix(w, Brass(f, 0.9, 1.2, 0.007, 0.03), at, 0.22);
    Mix(w, Brass(c5 / 2.0, 0.9, 0.8, 0.0, 0.03), at, 0.2);
    Mix(w, Timpani(98.0, 0.25, 25), 0.0, 0.5);
    // The second timpani hit sits under the final chord, sharing its start time.
    Mix(w, Timpani(65.4, 0.4, 26), at, 0.6);
    return w;
}

Wave CityView() {
    // Distant traffic: a low rumble, two cars passing, a horn far off.
    const double dur = 2.6;
    Wave w = NoiseBand(dur, 27, Pass::Low, Const(220.0), 0.7, [dur](double t) { return 0.5 * AR(t, dur, 0.4, 0.6); });
    for (auto [at, len, f] : {std::tuple{0.2, 1.2, 500.0}, std::tuple{1.1, 1.3, 700.0}}) {
        const double l = len, fc = f;
        Mix(w,
            NoiseBand(
                l, 28 + static_cast<std::uint32_t>(at * 10), Pass::Band,
                [l, fc](double t) { return fc * (1.15 - 0.3 * Smooth(t / l)); }, 1.2,
                [l](double t) { return 0.6 * std::pow(std::sin(kPi * t / l), 2.0); }),
            at);
    }
    for (double f : {349.23, 440.0}) {
        Mix(w, Brass(f, 0.16, 0.6, 0.0, 0.01), 1.5, 0.07);
        Mix(w, Brass(f, 0.22, 0.6, 0.0, 0.01), 1.72, 0.07);
    }
    // Fixes the length at exactly dur, padding or trimming whatever the mixed parts add.
    w.resize(Samples(dur), 0.0);
    return w;
}

Wave Boom() { return Explosion(1.5, 1.0, 31); }

Wave Bonus() {
    Wave w;
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int k = 0; k < 4; ++k) {
        // The last of the four chimes rings longer (0.45 s, tau 0.25) than the three before it.
        const double tau = k == 3 ? 0.25 : 0.08;
        Mix(w, Chime(notes[k], k == 3 ? 0.45 : 0.2, tau), 0.065 * k, 0.4);
        Wave sq(Samples(0.1), 0.0);
        Pulse p(0.5);
        // A square an octave below each chime, struck and decaying within about 0.1 s, adds a
        // harder edge to the start.
        for (std::size_t i = 0; i < sq.size(); ++i) sq[i] = p.Tick(notes[k] / 2.0) * Strike(i / kRate, 0.002, 0.03);
        Filter(sq, Pass::Low, 3000.0);
        Mix(w, sq, 0.065 * k, 0.12);
    }
    return w;
}

Wave Bathos() {
    // The sad trombone: three steps down and a long, wobbling last note.
    Wave w;
    const double notes[] = {233.08, 220.0, 207.65};
    double at = 0.0;
    for (double f : notes) {
        Mix(w, Brass(f, 0.26, 0.55, 0.0, 0.04), at, 0.4);
        // Notes at 0, 0.32 and 0.64 s. at ends at 0.96, where the wobbling note begins.
        at += 0.32;
    }
    Wave last = Brass(196.0, 0.85, 0.55, 0.0, 0.04);
    // The wobbling note is built sample by sample. It takes its length from a plain brass note of
    // the same pitch.
    Wave wobble(last.size(), 0.0);
    Saw a, b(0.4);
    Svf lp;
    for (std::size_t i = 0; i < wobble.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A 5 Hz, ±2.5% pitch wobble fades in over 0.2 s. The filter cutoff wobbles at the same
        // rate.
        const double f = 196.0 * (1.0 + 0.025 * std::sin(kTwoPi * 5.0 * t) * Smooth(t / 0.2));
        const double env = AR(t, 0.95, 0.04, 0.3);
        if (i % 16 == 0) lp.Set(196.0 * (1.3 + 2.5 * env * (0.7 + 0.3 * std::sin(kTwoPi * 5.0 * t))), 0.9);
        wobble[i] = lp.Tick(0.5 * (a.Tick(f * 1.002) + b.Tick(f * 0.998))).low * env;
    }
    Mix(w, wobble, at, 0.45);
    return w;
}

Wave Chipmunk() {
    VoiceStyle st;
    st.formants = 1.8;
    st.tilt = 2000;
    st.glide = 0.012;
    st.vibrato = 0.0;
    return Voice("t18@700 i55@760 _18 k18@800 i55@830 _18 t18@740 a60@770 _18 k18@800 a65@870 _18 t18@720 i80@690", st,
                 33);
}

Wave AmbiStep() {
    // Slow footsteps on stone somewhere along the corridor, with its echo.
    Wave w;
    for (int k = 0; k < 5; ++k) {
        const double at = 0.15 + 0.55 * k;
        // Levels follow a sine over the five steps: about 0.69 at the first and last, and 1.0 in
        // the middle. Odd steps are also scaled to 0.85.
        const double level = 0.55 + 0.45 * std::sin(kPi * (k + 0.5) / 5.0);
        Wave step =
            NoiseBand(0.2, 40 + k, Pass::Low, Const(380.0), 0.8, [](double t) { return Strike(t, 0.003, 0.035); });
        Mix(step,
            Additive(0.2, Glide(120.0, 80.0, 0.05), {{1.0, 1.0}},
                     [](double t) { return 0.6 * Strike(t, 0.003, 0.04); }),
            0.0);
        Mix(step,
            NoiseBand(0.12, 50 + k, Pass::Band, Const(1900.0), 1.0,
                      [](double t) { return 0.35 * Strike(t, 0.004, 0.025); }),
            0.06);
        Mix(w, step, at, level * (k % 2 ? 0.85 : 1.0));
    }
    Echo(w, 0.13, 0.28, 0.4);
    return w;
}

Wave Bazooka() {
    Wave w = Thud(85.0, 0.3, 0.06, 60);
    Mix(w, Whoosh(0.38, 400.0, 2600.0, 1.8, 61), 0.04, 0.8);
    Mix(w, Explosion(0.6, 0.6, 62), 0.42, 1.0);
    return w;
}

Wave ComeAndGet() {
    // "Come and get it", sung to the playground taunt.
    VoiceStyle st;
    st.glide = 0.025;
    return Voice("k35@196 A120@196 m40@196 _10 E70@165 n45@165 _10 g30@220 e120@220 t30@220 _10 I100@196 t50@196", st,
                 63);
}

Wave Hawk() {
    // Two cries far over the pits, the second shorter.
    Wave w;
    for (auto [at, len] : {std::pair{0.0, 0.75}, std::pair{1.05, 0.5}}) {
        const double l = len;
        Wave cry = Additive(
            l,
            [l](double t) {
                const double u = t / l;
                // Over the first 20% the pitch rises from 2500 to 3000 Hz. It then falls to 1900
                // Hz by the end, with a 28 Hz warble.
                const double f = u < 0.2 ? 2500.0 + 500.0 * Smooth(u / 0.2) : 3000.0 - 1100.0 * Smooth((u - 0.2) / 0.8);
                return f * (1.0 + 0.02 * std::sin(kTwoPi * 28.0 * t));
            },
            {{1.0, 1.0}, {2.0, 0.2}, {0.5, 0.1}}, [l](double t) { return AR(t, l, 0.03, 0.3); });
        Mix(w, cry, at);
    }
    Filter(w, Pass::Low, 4500.0);
    Echo(w, 0.28, 0.3, 0.6);
    return w;
}

Wave Wolf() {
    const Curve pitch = [](double t) {
        // Rises from 330 to 520 Hz in 0.6 s, holds until 1.8 s, then falls to 370 Hz by 2.3 s.
        // Vibrato fades in from 0.5 s.
        const double f = t < 0.6   ? 330.0 + 190.0 * Smooth(t / 0.6)
                         : t < 1.8 ? 520.0
                                   : 520.0 - 150.0 * Smooth((t - 1.8) / 0.5);
        return f * (1.0 + 0.012 * std::sin(kTwoPi * 5.0 * t) * Smooth((t - 0.5) / 0.4));
    };
    Wave w = Additive(2.3, pitch, {{1.0, 1.0}, {2.0, 0.28}, {3.0, 0.1}, {4.0, 0.04}},
                      [](double t) { return AR(t, 2.3, 0.25, 0.5); });
    Mix(w,
        NoiseBand(
            2.3, 64, Pass::Band, [pitch](double t) { return 2.0 * pitch(t); }, 6.0,
            [](double t) { return 0.12 * AR(t, 2.3, 0.3, 0.5); }),
        0.0);
    Echo(w, 0.31, 0.3, 0.6);
    return w;
}

Wave Horn() {
    Wave w;
    for (double f : {293.66, 369.99}) Mix(w, Brass(f, 0.3, 0.9, 0.0, 0.02), 0.0, 0.5);
    Filter(w, Pass::Low, 2400.0);
    return w;
}

Wave Slurp() {
    Noise n(65);
    Wave src(Samples(0.6), 0.0);
    Saw buzz;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The gurgle gate opens and closes at a rate that climbs from 18 Hz, with a 3 Hz wobble
        // added to its phase.
        const double gurgle = 0.5 + 0.5 * std::sin(kTwoPi * (18.0 + 10.0 * t) * t + 2.0 * std::sin(kTwoPi * 3.0 * t));
        src[i] = (0.7 * n() + 0.3 * buzz.Tick(140.0)) * gurgle * AR(t, 0.55, 0.05, 0.12);
    }
    Filter(src, Pass::Band, Glide(300.0, 1800.0, 0.5), 6.0);
    Mix(src, Thud(300.0, 0.06, 0.01, 66), 0.55, 0.4);
    return src;
}

Wave AyeForReal() {
    VoiceStyle st;
    return Voice("a120@140 i90@165 _20 f60@150 O100@150 r70@140 _10 R40@150 i130@175 l100@150!0.8", st, 67);
}

Wave Wicked() {
    VoiceStyle st;
    st.glide = 0.03;
    return Voice("w50@150 I110@175 k65@175 I100@210 d55@165", st, 68);
}

Wave YesYes() {
    VoiceStyle st;
    st.glide = 0.03;
    return Voice("y40@170 e130@190 s110@180 _60 y40@200 e150@225 s150@210", st, 69);
}

Wave Buzzer() {
    Wave w(Samples(0.55), 0.0);
    Pulse a(0.3), b(0.5);
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        w[i] = (0.6 * a.Tick(110.0) + 0.4 * b.Tick(116.5)) * AR(t, 0.55, 0.01, 0.04);
    }
    Filter(w, Pass::Low, 1800.0);
    return w;
}

Wave ByHeck() {
    VoiceStyle st;
    st.glide = 0.03;
    return Voice("b40@130 a100@150 i90@170 _20 h45@175 e140@195 k60@170", st, 70);
}

Wave UrghOoh() {
    VoiceStyle st;
    st.rough = 0.25;
    st.glide = 0.06;
    return Voice("r40@110 A170@102 g45@90 _40 h60@140 u300@165 u60@130!0.5", st, 71);
}

Wave Humanoid() {
    VoiceStyle st;
    st.vibrato = 0.0;
    st.robot = 0.5;
    st.glide = 0.005;
    st.tilt = 1400;
    // Tokens after the first give no pitch, so the whole phrase stays at 110 Hz. The short glide
    // and zero vibrato make it flat and mechanical.
    Wave w = Voice("h40@110 y30 u100 m55 @70 n45 O150 i55 d60", st, 72);
    // A short metallic comb over it.
    const std::size_t d = Samples(0.004);
    // The loop runs from the end backward, so each sample adds the unaltered sample 4 ms earlier.
    // This is a one-tap feedforward comb rather than a repeating echo.
    for (std::size_t i = w.size(); i-- > d;) w[i] += 0.5 * w[i - d];
    return w;
}

Wave WellWell() {
    VoiceStyle st;
    st.glide = 0.06;
    return Voice("w60@130 e140@150 l80@130 _60 w60@140 e160@175 l110@140", st, 73);
}

Wave Whuah() {
    Wave w = Whoosh(0.25, 3000.0, 500.0, 1.5, 74);
    VoiceStyle st;
    st.glide = 0.05;
    Mix(w, Voice("w60@140 A140@175 a140@130!0.7", st, 75), 0.06, 1.2);
    return w;
}

Wave Seal() {
    Wave w;
    VoiceStyle st;
    st.rough = 0.3;
    st.glide = 0.02;
    for (int k = 0; k < 3; ++k)
        Mix(w, Voice("R25@300 a140@330 R40@270!0.5", st, 76 + k), 0.27 * k, k == 2 ? 0.85 : 1.0);
    return w;
}

Wave Mosquito() {
    // A whine that comes near and goes, twice.
    const double dur = 2.6;
    Wave w(Samples(dur), 0.0);
    Saw s;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Two Gaussian swells, at 0.7 s and at 1.8 s (at 70%), ride on a constant floor of 0.15.
        const double near =
            std::exp(-std::pow((t - 0.7) / 0.35, 2.0)) + 0.7 * std::exp(-std::pow((t - 1.8) / 0.4, 2.0));
        // Each pass drops the pitch by about 6% and 4% overall, centred on the moment of nearest
        // approach.
        const double doppler = 1.0 - 0.03 * std::tanh((t - 0.7) / 0.2) - 0.02 * std::tanh((t - 1.8) / 0.25);
        const double f = 560.0 * doppler * (1.0 + 0.012 * std::sin(kTwoPi * 9.0 * t));
        w[i] = s.Tick(f) * (0.15 + near);
    }
    Filter(w, Pass::Band, 1150.0, 0.8);
    Filter(w, Pass::Low, 2600.0);
    Scale(w, [dur](double t) { return AR(t, dur, 0.2, 0.3); });
    return w;
}

Wave DearyMe() {
    VoiceStyle st;
    st.glide = 0.06;
    return Voice("d40@175 i140@182 r90@170 i110@160 _20 m60@140 i220@118!0.8", st, 80);
}

Wave Doh() {
    VoiceStyle st;
    st.glide = 0.08;
    return Voice("d40@160 o280@150 u70@105!0.6", st, 81);
}

Wave Gay() {
    // A merry shout with a little sparkle.
    VoiceStyle st;
    st.formants = 1.1;
    st.glide = 0.05;
    Wave w = Voice("g40@200 e150@235 i120@270!0.8", st, 82);
    Mix(w, Chime(1567.98, 0.3, 0.1), 0.22, 0.15);
    Mix(w, Chime(2093.0, 0.3, 0.1), 0.28, 0.12);
    return w;
}

Wave Dripper() {
    // Drops falling into a pool in a cave.
    Wave w;
    for (auto [at, f] : {std::pair{0.05, 900.0}, std::pair{0.75, 1150.0}, std::pair{1.55, 820.0}}) {
        const double f0 = f;
        Mix(w,
            Additive(
                0.15, [f0](double t) { return f0 * (1.0 + 1.3 * Smooth(t / 0.03)); }, {{1.0, 1.0}},
                [](double t) { return Strike(t, 0.001, 0.035); }),
            at);
    }
    Echo(w, 0.19, 0.42, 0.5);
    Echo(w, 0.29, 0.25, 0.3);
    // The two echoes can run past 2.6 s. The wave is trimmed to at most 2.6 s, then faded over its
    // last 0.2 s so the cut does not click.
    w.resize(std::min(w.size(), Samples(2.6)));
    // The length is captured after the trim, so the fade always ends exactly on the last sample.
    Scale(w, [n = Seconds(w)](double t) { return AR(t, n, 0.0, 0.2); });
    return w;
}

Wave Lips() {
    Wave w = NoiseBand(0.02, 83, Pass::Low, Const(1200.0), 0.7, [](double t) { return Strike(t, 0.0005, 0.004); });
    Mix(w,
        Additive(0.12, Glide(1400.0, 2200.0, 0.07), {{1.0, 1.0}, {2.0, 0.1}},
                 [](double t) { return 0.5 * AR(t, 0.12, 0.01, 0.05); }),
        0.015);
    Mix(w, Thud(250.0, 0.06, 0.012, 84), 0.2, 0.35);
    return w;
}

Wave Dog() {
    Wave w;
    VoiceStyle st;
    st.formants = 1.3;
    st.rough = 0.25;
    st.glide = 0.03;
    st.tilt = 1200;
    for (int k = 0; k < 2; ++k) {
        // Each bark uses its own seed, and the second follows 0.28 s later at 90%.
        Wave bark = Voice("g15@520 a60@480 U70@320!0.8", st, 85 + k);
        Mix(bark,
            NoiseBand(0.03, 87 + k, Pass::Band, Const(1000.0), 1.0,
                      [](double t) { return 0.3 * Strike(t, 0.001, 0.01); }),
            0.0);
        Mix(w, bark, 0.28 * k, k ? 0.9 : 1.0);
    }
    return w;
}

Wave Alien() {
    const double dur = 1.6;
    Wave w(Samples(dur), 0.0);
    double ph1 = 0.0, ph2 = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f1 = 420.0 * (1.0 + 0.08 * std::sin(kTwoPi * 6.0 * t)) * (1.0 + 0.3 * std::sin(kTwoPi * 0.6 * t));
        const double f2 = 840.0 * (1.0 + 0.06 * std::sin(kTwoPi * 4.3 * t + 1.0));
        ph1 += kTwoPi * f1 / kRate;
        ph2 += kTwoPi * f2 / kRate;
        const double index1 = 2.0 + 1.5 * std::sin(kTwoPi * 3.0 * t);
        // Each voice is a phase-accumulated FM tone that modulates itself. In the first, the
        // modulator runs at 1.5 times the carrier phase and its index swings between 0.5 and 3.5
        // at 3 Hz.
        const double v1 = std::sin(ph1 + index1 * std::sin(1.5 * ph1));
        const double v2 = std::sin(ph2 + 1.2 * std::sin(0.5 * ph2));
        w[i] = (0.7 * v1 + 0.3 * v2 * (0.5 + 0.5 * std::sin(kTwoPi * 2.2 * t))) * AR(t, dur, 0.1, 0.3);
    }
    Filter(w, Pass::Low, 3000.0);
    return w;
}

Wave ProgramError() {
    Wave w = Chime(587.33, 0.6, 0.18);
    // Two chimes and a low sine struck together.
    Mix(w, Chime(440.0, 0.6, 0.2), 0.0, 0.8);
    Mix(w, Additive(0.6, Const(220.0), {{1.0, 1.0}}, [](double t) { return 0.4 * Strike(t, 0.004, 0.12); }), 0.0);
    return w;
}

// make builds the raw wave. level becomes the target peak in Encode.
struct Recipe {
    Wave (*make)();
    // Capped at 0.89 in Encode.
    double level;  // peak, as a fraction of full scale
};

// clang-format off
const Recipe kRecipes[kSoundCount] = {
    {Tada, 0.85},        {Grunt, 0.8},        {Scream, 0.8},      {KungFu, 0.85},     {Zap, 0.75},
    {Monster, 0.85},     {ScaryBell, 0.8},    {Hehehe, 0.8},      {WatchOut, 0.85},   {Oi, 0.85},
    {Gravel, 0.7},       {Wooaau, 0.8},       {Whizz, 0.7},       {YouBest, 0.85},    {Trapdoor, 0.8},
    {Squeak, 0.6},       {ScienceExit, 0.75}, {Female, 0.8},      {EerieBell, 0.7},   {EasyPeasy, 0.85},
    {Excellent, 0.85},   {AllAboard, 0.75},   {AllRight, 0.85},   {Victory, 0.85},    {CityView, 0.6},
    {Boom, 0.89},        {Bonus, 0.7},        {Bathos, 0.8},      {Chipmunk, 0.75},   {AmbiStep, 0.6},
    {Bazooka, 0.89},     {ComeAndGet, 0.85},  {Hawk, 0.55},       {Wolf, 0.6},        {Horn, 0.75},
    {Slurp, 0.7},        {AyeForReal, 0.85},  {Wicked, 0.85},     {YesYes, 0.85},     {Buzzer, 0.65},
    {ByHeck, 0.85},      {UrghOoh, 0.8},      {Humanoid, 0.8},    {WellWell, 0.85},   {Whuah, 0.8},
    {Seal, 0.8},         {Mosquito, 0.45},    {DearyMe, 0.85},    {Doh, 0.85},        {Gay, 0.85},
    {Dripper, 0.6},      {Lips, 0.7},         {Dog, 0.85},        {Alien, 0.7},       {ProgramError, 0.75},
};
// clang-format on

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    // Writes the low byte first (little-endian). For example, v = 300 with bytes 2 gives 44 then
    // 1.
    for (int b = 0; b < bytes; ++b) out.push_back(static_cast<std::uint8_t>((v >> (8 * b)) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(tag[b]));
}

// Cleans the edges, removes any offset and scales the peak to the level; then writes
// the 44-byte header and the samples.
std::vector<std::uint8_t> Encode(Wave w, double level) {
    // Remove a constant offset (thumps can leave one) with a gentle high-pass.
    Filter(w, Pass::High, 25.0);
    // The fades cover 2 ms at the start and 10 ms at the end, shortened to the wave's length if it
    // is shorter. Both edges therefore start and end at zero.
    const std::size_t fadeIn = std::min(w.size(), Samples(0.002));
    const std::size_t fadeOut = std::min(w.size(), Samples(0.01));
    for (std::size_t i = 0; i < fadeIn; ++i) w[i] *= Smooth(static_cast<double>(i) / static_cast<double>(fadeIn));
    for (std::size_t i = 0; i < fadeOut; ++i)
        w[w.size() - 1 - i] *= Smooth(static_cast<double>(i) / static_cast<double>(fadeOut));
    double peak = 0.0, energy = 0.0;
    for (double& s : w) {
        // Any NaN or infinity becomes silence before the peak is measured, so it cannot set the
        // gain.
        if (!std::isfinite(s)) s = 0.0;
        peak = std::max(peak, std::abs(s));
        energy += s * s;
    }
    // Scale to the peak level, but keep long, dense sounds from being louder than
    // the rest: their average level is held to a common ceiling.
    const double rms = std::sqrt(energy / static_cast<double>(w.size()));
    // A silent wave gets a gain of zero. For example, with peak 0.5 and level 0.85 the gain is
    // 1.7.
    double gain = peak > 0.0 ? std::min(level, 0.89) / peak : 0.0;
    // The loudness cap. Continuing the example, an RMS of 0.2 would give 0.34 after gain, so the
    // gain is cut to 0.24/0.2 = 1.2 and the peak lands below its level.
    if (rms * gain > 0.24) gain = 0.24 / rms;
    gain *= 32767.0;

    const std::uint32_t dataBytes = static_cast<std::uint32_t>(w.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own field: the 36 remaining header bytes plus the
    // data.
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);              // format chunk size
    PutLe(out, 1, 2);               // PCM
    PutLe(out, 1, 2);               // mono
    PutLe(out, kSoundRate, 4);      // sample rate
    PutLe(out, kSoundRate * 2, 4);  // byte rate
    PutLe(out, 2, 2);               // block align
    PutLe(out, 16, 2);              // bits per sample
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (double s : w) {
        // After rounding, samples are clamped to ±32000, just inside the 16-bit range.
        const long v = std::lround(std::clamp(s * gain, -32000.0, 32000.0));
        // The value is cast to int16 and masked so PutLe writes its two's-complement pattern in
        // two bytes.
        PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> SynthesiseSound(int n) {
    // Numbers outside 0..kSoundCount-1 throw std::out_of_range. Each call runs the recipe from
    // scratch.
    if (n < 0 || n >= kSoundCount) throw std::out_of_range("sound number " + std::to_string(n));
    return Encode(kRecipes[n].make(), kRecipes[n].level);
}

bool WriteAllSounds(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error-code form does not throw. If the folder cannot be made, the writes below fail and
    // the result turns false.
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (int n = 0; n < kSoundCount; ++n) {
        const std::vector<std::uint8_t> bytes = SynthesiseSound(n);
        // The nth name in kSoundNames receives the nth recipe's bytes, so the two tables must stay
        // in the same order. Existing files are overwritten.
        std::ofstream f(folder / std::string(kSoundNames[n]), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed write marks the result false, but the loop continues with the remaining sounds.
        if (!f) ok = false;
    }
    return ok;
}

}  // namespace zorv
