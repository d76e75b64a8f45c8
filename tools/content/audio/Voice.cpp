/*
 * Turns text into speech, or into song on given notes, through Festival's phones and the HTS
 * engine. `speech` and `singing` give back only a key and a function that does the work later.
 * Both build an `Utterance`, whose constructor plans how long each phone lasts; the samples come
 * last. A song changes the plan in between: syllables are given vowels, the phones are fitted to
 * the notes, then the pitch is laid over them and the loudness evened out. The engine is shared
 * within a thread, so one utterance has to be finished with before the next begins.
 */
#include "content/audio/Voice.h"

#include "content/Sources.h"
#include "content/audio/Phones.h"
#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <stdexcept>

#include <HTS_engine.h>

namespace wt::content {
namespace {

constexpr double modelFrame = 0.005; // seconds
constexpr std::size_t statesPerPhone = 5;
constexpr std::size_t spectrumStream = 0, pitchStream = 1;

/// One utterance on its way through the voice model: phones, then states with durations, then frames, then samples.
/// Singing steps in between to set the durations and the pitch.
class Utterance {
public:
    // The engine outlives the utterance, so the last one is cleared away and each voice setting is
    // given afresh. From here on the durations are known, but no frames or samples exist yet.
    Utterance(const std::string& text, const Voice& voice) : phones(phonesOf(text)), engine_(model()) {
        HTS_Engine_refresh(&engine_);
        HTS_Engine_set_speed(&engine_, voice.speed);
        HTS_Engine_add_half_tone(&engine_, voice.semitones);
        HTS_Engine_set_alpha(&engine_, 0.44 - 0.09 * voice.smallness);
        std::vector<char*> labels;
        for (Phone& phone : phones) labels.push_back(phone.label.data());
        if (!HTS_Engine_generate_state_sequence_from_strings(&engine_, labels.data(), labels.size()))
            throw std::runtime_error("cannot voice \"" + text + "\"");
    }

    // A view into the engine's own plan, not a copy: writing through it changes the durations,
    // although the method is const. The states of all phones lie end to end, so phone 3 has states
    // 15 to 19.
    std::span<std::size_t> states(std::size_t phone) const {
        return {engine_.sss.duration + phone * statesPerPhone, statesPerPhone};
    }
    double seconds(std::size_t phone) const {
        return modelFrame * std::accumulate(states(phone).begin(), states(phone).end(), 0.0);
    }

    /// Gives the phone about this length, and tells the length that it got.
    double setSeconds(std::size_t phone, double wanted) {
        const double natural = seconds(phone);
        const bool held = phones[phone].vowel && wanted > natural;
        // A held diphthong stays on its first sound and glides only at the end.
        const bool glides = contains("ay aw oy ey ow", phones[phone].name);
        // Each row adds up to 1 and shares out only the extra time. A plain vowel of 0.1 s held
        // for 0.5 s has 80 frames to spare: 20, 48 and 12 go to the middle states.
        const auto share = glides ? std::array{0.0, 0.6, 0.35, 0.05, 0.0} : std::array{0.0, 0.25, 0.6, 0.15, 0.0};
        double owed = 0;
        for (std::size_t i = 0; i < statesPerPhone; ++i) {
            std::size_t& frames = states(phone)[i];
            // What rounding adds or takes is carried on in `owed`. Halving five states of 3 frames
            // gives 2, 1, 2, 1, 2, which is 8 frames for the 7.5 asked.
            owed +=
                held ? double(frames) + share[i] * (wanted - natural) / modelFrame : double(frames) * wanted / natural;
            // A state keeps at least one frame, so no phone gets shorter than 0.025 s, whatever
            // was asked. Callers therefore have to reckon with the length returned.
            frames = std::size_t(std::max(1L, std::lround(owed)));
            owed -= double(frames);
            // Without this, frames that the model planned as voiceless would have no pitch for
            // `sing` to set.
            if (phones[phone].vowel) engine_.sss.sstream[pitchStream].msd[phone * statesPerPhone + i] = 1; // voiced
        }
        return seconds(phone);
    }

    Samples speak() {
        HTS_Engine_generate_parameter_sequence(&engine_);
        return samples();
    }

    /// `pitchAt` takes seconds from the start of the utterance.
    Samples sing(const std::function<double(double)>& pitchAt) {
        HTS_SStreamSet& plan = engine_.sss;
        // `setSeconds` changes single durations but not the engine's total, which has to be right
        // before the parameters are generated.
        plan.total_frame = std::accumulate(plan.duration, plan.duration + plan.total_state, std::size_t(0));
        // Matching the variance of speech would distort long vowels; sharpening the spectrum keeps them clear instead.
        for (const std::size_t stream : {spectrumStream, pitchStream})
            std::fill_n(plan.sstream[stream].gv_switch, plan.total_state, FALSE);
        HTS_Engine_generate_parameter_sequence(&engine_);
        const HTS_PStream &spectrum = engine_.pss.pstream[spectrumStream], &pitch = engine_.pss.pstream[pitchStream];
        for (std::size_t frame = 0, voiced = 0; frame < plan.total_frame; ++frame) {
            for (std::size_t i = 2; i < spectrum.vector_length; ++i) spectrum.par[frame][i] *= 1.12;
            // The pitch stream has rows for voiced frames only, hence the counter of its own. It
            // holds the logarithm of hertz: note 69 is 440 Hz, so 60 becomes 440 * 2^(-9/12),
            // about 261.6 Hz.
            if (pitch.msd_flag[frame])
                pitch.par[voiced++][0] = std::log(440 * std::exp2((pitchAt(double(frame) * modelFrame) - 69) / 12));
        }
        return samples();
    }

    std::vector<Phone> phones;

private:
    // The model is read at a thread's first utterance and stays loaded until the thread ends.
    // Threads share no engine, so they can voice texts side by side.
    static HTS_Engine& model() {
        struct Model {
            Model() {
                HTS_Engine_initialize(&engine);
                char* path = const_cast<char*>(voiceModel);
                if (!HTS_Engine_load(&engine, &path, 1))
                    throw std::runtime_error(std::string("cannot read ") + voiceModel);
            }
            ~Model() {
                HTS_Engine_refresh(&engine); // clearing alone keeps the last utterance
                HTS_Engine_clear(&engine);
            }
            HTS_Engine engine;
        };
        thread_local Model loaded;
        return loaded.engine;
    }

    Samples samples() {
        HTS_Engine_generate_sample_sequence(&engine_);
        Samples out(HTS_Engine_get_nsamples(&engine_));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = float(HTS_Engine_get_generated_speech(&engine_, i) / 32768);
        return resampled(out, double(HTS_Engine_get_sampling_frequency(&engine_)) / audioRate);
    }

    HTS_Engine& engine_;
};

/// A vowel and the stretch of the tune that it carries.
struct Nucleus {
    std::size_t phone;
    double start, end;
};

/// The dictionary need not agree with the song on how many syllables a word has: spare vowels pass quickly, like
/// consonants, and spare syllables are slurred on the last vowel.
std::vector<Nucleus> nucleiOf(const std::vector<Phone>& phones, const std::vector<SungWord>& words) {
    std::vector<Nucleus> nuclei;
    // Phones are matched by word number, so each `text` has to be a single word without blanks, or
    // later words would get the wrong vowels.
    for (int w = 0; w < int(words.size()); ++w) {
        std::vector<std::size_t> vowels;
        for (std::size_t i = 0; i < phones.size(); ++i)
            if (phones[i].word == w && phones[i].vowel) vowels.push_back(i);
        if (vowels.empty()) throw std::runtime_error("\"" + words[w].text + "\" has no vowel to sing");
        const auto& syllables = words[w].syllables;
        for (std::size_t s = 0; s < syllables.size(); ++s) {
            // With 3 vowels on 2 syllables, the first and the last vowel are sung and the middle
            // one is left out. With 2 vowels on 3 syllables, the third syllable only moves the end
            // of the second nucleus.
            const bool last = s > 0 && s + 1 == syllables.size();
            if (s < vowels.size()) nuclei.push_back({last ? vowels.back() : vowels[s], syllables[s].front().start, 0});
            nuclei.back().end = syllables[s].back().start + syllables[s].back().seconds;
        }
    }
    return nuclei;
}

/// Fits the phones to the tune, and tells the time in the song at which the utterance starts.
double fitToTune(Utterance& utterance, const std::vector<Nucleus>& nuclei) {
    const std::size_t lastPause = utterance.phones.size() - 1;
    double lead = 0;
    // These sounds come ahead of the first note, so that its vowel falls on the beat.
    for (std::size_t i = 0; i < nuclei.front().phone; ++i)
        lead += utterance.setSeconds(i, i == 0 ? 0.03 : std::min(0.08, utterance.seconds(i)));

    // The time in the song that the phones so far really reach. Each vowel is measured from it, so
    // rounding in one nucleus is made good in the next.
    double now = nuclei.front().start;
    for (std::size_t n = 0; n < nuclei.size(); ++n) {
        const bool last = n + 1 == nuclei.size();
        const double length = nuclei[n].end - nuclei[n].start;
        // The last note stops early: one of 1 s is over after 0.85 s, one of 0.4 s after 0.3 s.
        const double end = last ? nuclei[n].end - std::min(0.15, length * 0.25) : nuclei[n + 1].start;
        const std::size_t first = nuclei[n].phone + 1, stop = last ? lastPause : nuclei[n + 1].phone;
        const auto natural = [&](std::size_t i) {
            return utterance.phones[i].word < 0 ? 0.0 : std::min(0.11, utterance.seconds(i));
        };
        double wanted = 0, consonants = 0;
        for (std::size_t i = first; i < stop; ++i) wanted += natural(i);
        // Consonants may take 42% of the time up to `end`. If that is 0.5 s, they get 0.21 s, and
        // 0.3 s of them shrink by 0.7. The 0.01 avoids dividing by zero when no sound follows the
        // vowel.
        const double squeeze = std::min(1.0, 0.42 * (end - now) / std::max(wanted, 0.01));
        for (std::size_t i = first; i < stop; ++i) consonants += utterance.setSeconds(i, natural(i) * squeeze);
        // The vowel comes last because it fills what the consonants really left.
        now += consonants + utterance.setSeconds(nuclei[n].phone, end - now - consonants);
    }
    utterance.setSeconds(lastPause, 0.05);
    return nuclei.front().start - lead;
}

/// The voice slides onto each note just before it is due, and lets a long one waver.
double pitchOf(const std::vector<SungNote>& notes, double time) {
    constexpr double slide = 0.05;
    // The notes have to be in order of their starts. This finds the first one still to come, so
    // the one before it is sounding.
    const auto next = std::ranges::upper_bound(notes, time, {}, &SungNote::start);
    if (next == notes.begin()) return next->pitch;
    const SungNote& note = next[-1];
    const double age = time - note.start;
    // The waver sets in 0.25 s into the note and is full at 0.55 s, a fifth of a semitone either
    // way.
    const double pitch =
        note.pitch + 0.2 * std::clamp((age - 0.25) / 0.3, 0.0, 1.0) * std::sin(2 * std::numbers::pi * 5.5 * age);
    // From 60 to 64, the pitch is 62 when the next note is 0.025 s away.
    return next == notes.end() ? pitch : std::lerp(next->pitch, pitch, std::min(1.0, (next->start - time) / slide));
}

/// Speech fades on weak syllables and toward its end; a singer keeps her level.
void evenOut(Samples& samples, const std::vector<Nucleus>& nuclei, double origin) {
    double gain = 0;
    std::size_t done = 0;
    for (const Nucleus& nucleus : nuclei) {
        const std::size_t from = std::min(samples.size(), sampleAt(nucleus.start - origin));
        const std::size_t to = std::min(samples.size(), sampleAt(std::lerp(nucleus.start, nucleus.end, 0.55) - origin));
        const double power = std::inner_product(samples.data() + from, samples.data() + to, samples.data() + from, 0.0);
        // A vowel with a mean level of 0.03 is raised 4 times to reach 0.12. The limit of 8 keeps
        // near silence from being blown up, and 1e-9 keeps the root above zero.
        const double wanted = std::min(8.0, 0.12 / std::sqrt(power / double(to - from + 1) + 1e-9));
        if (done == 0) gain = wanted;
        // The gain starts to move toward the next vowel 0.03 s before this nucleus ends. The last
        // nucleus also covers whatever is left.
        const std::size_t end = &nucleus == &nuclei.back()
                                    ? samples.size()
                                    : std::min(samples.size(), sampleAt(nucleus.end - origin - 0.03));
        // The gain closes 0.2% of the gap with each sample, so the level glides instead of
        // jumping.
        for (; done < end; ++done) samples[done] *= float(gain += (wanted - gain) * 0.002);
    }
}

void singPhrase(Samples& song, const std::vector<SungWord>& words, const Voice& voice) {
    std::vector<std::string> texts;
    std::vector<SungNote> notes;
    for (const SungWord& word : words) {
        texts.push_back(word.text);
        for (const auto& syllable : word.syllables) notes.insert(notes.end(), syllable.begin(), syllable.end());
    }
    Utterance utterance(join(texts, " "), voice);
    const auto nuclei = nucleiOf(utterance.phones, words);
    const double origin = fitToTune(utterance, nuclei);
    Samples samples = utterance.sing([&](double time) { return pitchOf(notes, origin + time); });
    // This counts from the start of the utterance, so it has to come before the cut. If the
    // opening consonants begin before the song does, `origin` is negative, and that much is
    // dropped from the front.
    evenOut(samples, nuclei, origin);
    samples.erase(samples.begin(), samples.begin() + long(sampleAt(-origin)));
    mixInto(song, samples, sampleAt(origin));
}

// Belongs to the key of each sound: a field of `Voice` left out here would let a changed voice
// find the old sound in the cache.
std::string keyOf(const Voice& voice) { return fmt::format("{} {} {}", voice.speed, voice.semitones, voice.smallness); }

} // namespace

Audio speech(const std::string& text, const Voice& voice) {
    return {fmt::format("speech({},{},{})", text, pronunciationsIn(text), keyOf(voice)), [text, voice] {
                Utterance utterance(text, voice);
                const Samples all = utterance.speak();
                // A breath of the closing pause stays, in which the last sound dies away.
                const double tail = std::max(0.0, utterance.seconds(utterance.phones.size() - 1) - 0.03);
                // The durations are still those that were spoken, so they tell where the pauses
                // lie. A closing pause of 0.2 s loses 0.17 s.
                Samples spoken(all.begin() + long(sampleAt(utterance.seconds(0))), all.end() - long(sampleAt(tail)));
                for (std::size_t i = 0; i < 100; ++i) spoken[i] *= float(i) / 100;
                return levelled(std::move(spoken));
            }};
}

std::vector<double> wordTimes(const std::string& text, const Voice& voice) {
    const Utterance utterance(text, voice);
    std::vector<double> times;
    double now = 0;
    // Counting starts after the opening pause, which `speech` cuts off too. A pause has word -1
    // and adds no time; a word without phones gets the time of the next word that has some.
    for (std::size_t i = 1; i + 1 < utterance.phones.size(); now += utterance.seconds(i++))
        while (utterance.phones[i].word >= int(times.size())) times.push_back(now);
    times.push_back(now);
    return times;
}

Audio singing(std::vector<std::vector<SungWord>> phrases, const Voice& voice) {
    std::string key = "singing(" + keyOf(voice);
    for (const auto& phrase : phrases) {
        key += "|";
        for (const SungWord& word : phrase) {
            key += word.text + pronunciationsIn(word.text);
            // A comma begins a syllable and "~" a slurred note, so the same notes shared out
            // differently give another key.
            for (const auto& syllable : word.syllables)
                for (const SungNote& note : syllable)
                    key += fmt::format("{}{} {:.3f} {:.3f}", &note == syllable.data() ? ',' : '~', note.pitch,
                                       note.start, note.seconds);
        }
    }
    return {key + ")", [phrases = std::move(phrases), voice] {
                Samples song;
                for (const auto& phrase : phrases) singPhrase(song, phrase, voice);
                return levelled(std::move(song));
            }};
}

} // namespace wt::content
