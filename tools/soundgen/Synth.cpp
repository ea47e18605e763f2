/*
 * Synthesises sound by adding voices into one mono buffer, whose length is fixed at construction.
 * Bell, Mallet, Pluck and Kick are combinations of Tones and Hat is a preset Noise, so most voices
 * pass through the two Add methods; Vowel has its own loop. Voices stop at the end of the buffer,
 * and nothing limits the sum, so levels are up to the caller. Reverb and Echo work on what is
 * already there and must follow the voices they should affect; FoldLoop shortens the buffer and
 * belongs last.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

static constexpr double kTwoPi = 6.283185307179586;

// Note 69 is 440 Hz and 12 notes double it, so 81 is 880 Hz; fractions are allowed.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Synth::Synth(double seconds, int rate) : rate_(rate), s_(static_cast<size_t>(seconds * rate), 0.f) {}

double Synth::Rand() {
  // Relies on unsigned wrap-around. The low 8 bits are dropped because they are the least random
  // in such a generator. Each Synth starts from the same state, so equal calls in equal order give
  // equal noise.
  noiseState_ = noiseState_ * 1664525u + 1013904223u;
  return static_cast<double>(noiseState_ >> 8) / 8388608.0 - 1.0;
}

// The factors multiply: a linear rise, an exponential fall counted from the end of the attack, and
// a linear fade. The fade lies inside dur, not after it: a 0.05 s note with release 0.02 starts
// fading at 0.03 s.
double Synth::Envelope(double t, double dur, double attack, double decay, double release) const {
  double e = attack > 0 && t < attack ? t / attack : 1.0;
  if (decay > 0) e *= std::exp(-decay * std::max(0.0, t - attack));
  double left = dur - t;
  if (release > 0 && left < release) e *= std::max(0.0, left / release);
  return e;
}

// Band-limited waveforms: harmonics are summed only below the Nyquist limit, so high
// notes do not fold back into harsh tones.
static double Osc(Synth::Wave w, double phase, double freq, int rate) {
  double p = phase - std::floor(phase);
  if (w == Synth::Wave::Sine) return std::sin(kTwoPi * p);
  // At 22050 samples per second the limit is about 9922 Hz, so a 1000 Hz note gets 9 harmonics and
  // a 440 Hz note the maximum of 15. The inner max avoids division by zero.
  int top = std::max(1, std::min(15, static_cast<int>(rate * 0.45 / std::max(freq, 1.0))));
  double s = 0;
  for (int k = 1; k <= top; ++k) {
    double h = std::sin(kTwoPi * k * p);
    switch (w) {
      case Synth::Wave::Square:
        if (k % 2) s += h / k * 1.0;
        break;
      case Synth::Wave::Triangle:
        // Odd harmonics with alternating sign (1 plus, 3 minus, 5 plus) and 1/k² levels form a
        // triangle; 0.81 brings its peak to about 1.
        if (k % 2) s += ((k / 2) % 2 ? -1.0 : 1.0) * h / (k * k) * 0.81;
        break;
      default:
        s += h / k * 0.55;
        break;
    }
  }
  return w == Synth::Wave::Square ? s * 0.85 : s;
}

void Synth::Add(const Tone& t) {
  // Start and duration must not be negative, as they are converted to an unsigned type.
  size_t i0 = static_cast<size_t>(t.start * rate_);
  size_t n = static_cast<size_t>(t.dur * rate_);
  double f1 = t.f1 > 0 ? t.f1 : t.f0;
  // Partials above the Nyquist limit would fold back as harsh tones.
  if (std::max(t.f0, f1) > rate_ * 0.45) return;
  double phase = 0;
  for (size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
    double tt = static_cast<double>(i) / rate_;
    double k = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    // Equal times give equal musical intervals: a sweep from 130 to 45 Hz passes about 76 Hz
    // halfway. f0 must be above zero, because it is a divisor.
    double f = t.f0 * std::pow(f1 / t.f0, k);
    if (t.vibratoSemis > 0) f *= std::pow(2.0, t.vibratoSemis / 12.0 * std::sin(kTwoPi * t.vibratoHz * tt));
    // Phase is accumulated step by step, so sweeps and vibrato bend the wave without jumps that
    // would click.
    phase += f / rate_;
    s_[i0 + i] += static_cast<float>(t.amp * Envelope(tt, t.dur, t.attack, t.decay, t.release) * Osc(t.wave, phase, f, rate_));
  }
}

void Synth::Bell(double start, double freq, double amp, double ring) {
  const double ratio[4] = {1.0, 2.0, 2.76, 5.4};
  const double level[4] = {1.0, 0.45, 0.3, 0.12};
  const double fade[4] = {1.0, 1.6, 2.4, 4.0};
  for (int k = 0; k < 4; ++k) {
    Tone t;
    t.start = start;
    t.dur = ring;
    t.f0 = freq * ratio[k];
    // The levels add up to 1.87, so dividing by 1.9 keeps the four partials together within amp.
    // For high notes Add drops the top ones: at the default rate, note 96 loses its 5.4 partial,
    // near 11300 Hz.
    t.amp = amp * level[k] / 1.9;
    t.attack = 0.002;
    // Higher partials die sooner: with ring 0.5 the fundamental decays at 8 per second and the top
    // one at 32.
    t.decay = 4.0 * fade[k] / ring;
    t.release = 0.05;
    Add(t);
  }
}

void Synth::Mallet(double start, double freq, double amp, double ring) {
  Tone body{start, ring, freq, 0, Wave::Sine, amp * 0.8, 0.003, 5.0 / ring, 0.05};
  Add(body);
  // Two octaves up and decaying six times as fast as the body, so it marks only the strike. All
  // rates scale with ring, so long and short notes keep the same character.
  Tone tick{start, ring * 0.4, freq * 4.0, 0, Wave::Sine, amp * 0.25, 0.001, 30.0 / ring, 0.02};
  Add(tick);
  Tone octave{start, ring * 0.7, freq * 2.0, 0, Wave::Sine, amp * 0.2, 0.002, 9.0 / ring, 0.03};
  Add(octave);
}

void Synth::Pluck(double start, double freq, double amp, double dur, Wave wave) {
  Tone t{start, dur, freq, 0, wave, amp, 0.004, 3.5 / dur, 0.03};
  Add(t);
  // Same pitch as the main tone, but a sine that decays more slowly, so the pluck grows rounder as
  // it fades.
  Tone sub{start, dur, freq, 0, Wave::Sine, amp * 0.6, 0.004, 2.5 / dur, 0.03};
  Add(sub);
}

void Synth::Add(const Noise& nz) {
  size_t i0 = static_cast<size_t>(nz.start * rate_);
  size_t n = static_cast<size_t>(nz.dur * rate_);
  double f1 = nz.f1 > 0 ? nz.f1 : nz.f0;
  double low = 0, band = 0;  // state-variable filter
  for (size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
    double tt = static_cast<double>(i) / rate_;
    double k = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    // The filter runs twice per sample, which keeps it stable up to high cut-offs.
    double fc = std::min(nz.f0 * std::pow(f1 / nz.f0, k), rate_ * 0.3);
    // Divided by twice the rate because of the two passes per sample; changing their number means
    // changing this too.
    double f = 2.0 * std::sin(3.141592653589793 * fc / (2.0 * rate_));
    double damp = 1.0 / std::max(0.65, nz.q);
    double in = Rand();
    // Lets through about 1.5 percent of the samples, boosted, and silences the input between them;
    // the filter rings on after each click.
    if (nz.crackle) in = std::fabs(in) > 0.985 ? in * 8 : 0;
    for (int pass = 0; pass < 2; ++pass) {
      low += f * band;
      double high = in - low - damp * band;
      band += f * high;
    }
    // Resonance raises the centre by 1 / damp; this cancels it, so q changes the width without
    // changing the level much.
    double out = band * damp;
    s_[i0 + i] += static_cast<float>(nz.amp * Envelope(tt, nz.dur, nz.attack, nz.decay, nz.release) * out);
  }
}

void Synth::Vowel(double start, double dur, double f0, double f1, double a1, double a2, double b1,
                  double b2, double amp) {
  size_t i0 = static_cast<size_t>(start * rate_);
  size_t n = static_cast<size_t>(dur * rate_);
  double phase = 0;
  double l1 = 0, bd1 = 0, l2 = 0, bd2 = 0;
  for (size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
    double tt = static_cast<double>(i) / rate_;
    double k = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    // Eases the glide in and out: a quarter of the way through the time, only about 16 percent of
    // the change is done.
    double ks = k * k * (3 - 2 * k);
    double f = f0 * std::pow(f1 / f0, ks) * (1 + 0.012 * std::sin(kTwoPi * 5.5 * tt));
    phase += f / rate_;
    double p = phase - std::floor(phase);
    double src = 0;
    // The 14 harmonics have no frequency check as in Osc, so pitch should stay below about 780 Hz
    // at the default rate.
    for (int h = 1; h <= 14; ++h) src += std::sin(kTwoPi * h * p) / h;
    double c1 = a1 + (b1 - a1) * ks, c2 = a2 + (b2 - a2) * ks;
    double g1 = 2 * std::sin(3.141592653589793 * c1 / rate_), g2 = 2 * std::sin(3.141592653589793 * c2 / rate_);
    l1 += g1 * bd1;
    double h1 = src - l1 - 0.25 * bd1;
    bd1 += g1 * h1;
    l2 += g2 * bd2;
    double h2 = src - l2 - 0.3 * bd2;
    bd2 += g2 * h2;
    double out = 0.25 * bd1 + 0.12 * bd2;
    s_[i0 + i] += static_cast<float>(amp * Envelope(tt, dur, 0.03, 0, 0.08) * out);
  }
}

void Synth::Kick(double start, double amp) {
  Tone t{start, 0.22, 130, 45, Wave::Sine, amp, 0.002, 14, 0.03};
  Add(t);
}

void Synth::Hat(double start, double amp) {
  Noise n;
  n.start = start;
  n.dur = 0.05;
  n.f0 = 7000;
  n.q = 0.8;
  n.amp = amp;
  n.attack = 0.001;
  n.decay = 60;
  n.release = 0.01;
  Add(n);
}

// Four combs side by side, each fed from the dry signal, are summed and then smeared by two
// all-passes in series. The dry buffer stays untouched until the last loop. The rate must be at
// least 500, or the 2 ms line would have length zero and the modulo would fail.
void Synth::Reverb(double mix, double room) {
  const int combMs[4] = {29, 37, 41, 43};
  const int apMs[2] = {5, 2};
  std::vector<float> wet(s_.size(), 0.f);
  for (int c = 0; c < 4; ++c) {
    size_t d = static_cast<size_t>(combMs[c] * rate_ / 1000.0 * (0.7 + room));
    std::vector<float> line(d, 0.f);
    // Must stay below 1 for the tail to die away, so room has to be under 1.4; room 0.7 gives
    // 0.86.
    double fb = 0.72 + 0.2 * room, lp = 0;
    for (size_t i = 0; i < s_.size(); ++i) {
      float y = line[i % d];
      // Smooths what is fed back, so each repeat is duller than the one before.
      lp = lp * 0.3 + y * 0.7;
      line[i % d] = static_cast<float>(s_[i] + lp * fb);
      wet[i] += y * 0.25f;
    }
  }
  for (int a = 0; a < 2; ++a) {
    size_t d = static_cast<size_t>(apMs[a] * rate_ / 1000.0);
    std::vector<float> line(d, 0.f);
    for (size_t i = 0; i < wet.size(); ++i) {
      float buf = line[i % d];
      float in = wet[i];
      float out = -0.6f * in + buf;
      line[i % d] = in + 0.6f * out;
      wet[i] = out;
    }
  }
  for (size_t i = 0; i < s_.size(); ++i) s_[i] = static_cast<float>(s_[i] * (1 - mix * 0.5) + wet[i] * mix);
}

void Synth::Echo(double delay, double feedback, double mix) {
  size_t d = static_cast<size_t>(delay * rate_);
  if (d == 0) return;
  std::vector<float> wet(s_.size(), 0.f);
  // Feeding wet back into itself makes the repeats: feedback 0.5 gives 0.5, 0.25, 0.125 before
  // mix. Keep it below 1, or they do not fade.
  for (size_t i = d; i < s_.size(); ++i) wet[i] = static_cast<float>((s_[i - d] + wet[i - d]) * feedback);
  for (size_t i = 0; i < s_.size(); ++i) s_[i] += static_cast<float>(wet[i] * mix);
}

void Synth::FoldLoop(double length) {
  size_t n = static_cast<size_t>(length * rate_);
  // The modulo lets a tail longer than the loop wrap more than once: with n = 100, sample 250 is
  // added to sample 50. The length must cover at least one sample; a buffer shorter than the
  // length is padded with silence.
  for (size_t i = n; i < s_.size(); ++i) s_[(i - n) % n] += s_[i];
  s_.resize(n);
}
