/*
 * Plays lists of notes through FluidSynth with a sound font. band() only writes the key and stores
 * the notes; on rendering, a new Synthesiser loads the font and play() turns the notes into start
 * and end events in order of time. The synthesiser is run up to each event before it is sent, so
 * the number of samples made so far serves as the clock. The result is levelled like other sounds.
 */
#include "content/audio/Band.h"

#include "content/Sources.h"
#include "platform/core/CHandle.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace wt::content {
namespace {

constexpr int drums = 128; // not a program but the bank of the drum kit
// Seconds rendered after the last event, for notes to die away.
constexpr double ringOut = 1.5;

// General MIDI programs counted from 0, so the piano is 0 and not 1.
constexpr std::pair<std::string_view, int> instruments[] = {
    {"piano", 0},       {"celesta", 8},      {"glockenspiel", 9}, {"music-box", 10}, {"vibraphone", 11},
    {"marimba", 12},    {"xylophone", 13},   {"bells", 14},       {"organ", 19},     {"accordion", 21},
    {"harmonica", 22},  {"guitar", 24},      {"bass", 32},        {"violin", 40},    {"cello", 42},
    {"pizzicato", 45},  {"harp", 46},        {"timpani", 47},     {"strings", 48},   {"choir", 52},
    {"trumpet", 56},    {"trombone", 57},    {"tuba", 58},        {"horn", 60},      {"saxophone", 65},
    {"oboe", 68},       {"bassoon", 70},     {"clarinet", 71},    {"flute", 73},     {"recorder", 74},
    {"whistle", 78},    {"ocarina", 79},     {"banjo", 105},      {"kalimba", 108},  {"bagpipe", 109},
    {"tinkle", 112},    {"steel-drum", 114}, {"woodblock", 115},  {"seashore", 122}, {"birdsong", 123},
    {"telephone", 124}, {"helicopter", 125}, {"applause", 126},   {"drums", drums},
};

/// A fresh one for every sound, so that no sound depends on what was played before it.
class Synthesiser {
public:
    Synthesiser() {
        static std::mutex oneAtATime; // the library's own set-up is not safe on several threads
        const std::lock_guard lock(oneAtATime);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", audioRate);
        // Loads just the samples of the programs that get selected, which matters as the font is
        // opened anew for every sound.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        // The 0 leaves the channels' presets alone; play() selects a program for each channel it
        // uses.
        font_ = fluid_synth_sfload(synth_.get(), soundFont, 0);
        if (font_ == FLUID_FAILED) throw std::runtime_error(std::string("cannot read ") + soundFont);
    }

    Samples play(const std::vector<BandNote>& notes) {
        struct Event {
            std::size_t at;
            int velocity, channel, pitch; // a velocity of 0 ends the note, and sorts first
            auto operator<=>(const Event&) const = default;
        };
        std::vector<Event> events;
        std::map<int, int> channels;
        for (const BandNote& note : notes) {
            // Each program gets a channel of its own, in order of first appearance: the size is
            // taken before the insertion, so the first gets 0. Notes of the same program share it.
            const auto [entry, isNew] = channels.try_emplace(note.program, int(channels.size()));
            const bool kit = note.program == drums;
            if (isNew)
                fluid_synth_program_select(synth_.get(), entry->second, font_, kit ? drums : 0, kit ? 0 : note.program);
            events.push_back({sampleAt(note.start), note.velocity, entry->second, note.pitch});
            events.push_back({sampleAt(note.start + note.seconds), 0, entry->second, note.pitch});
        }
        // When a note of 0.5 seconds is followed at once by the same pitch, both events fall on
        // sample 22050. The end has to go first, or it would cut off the new note.
        std::ranges::sort(events);

        Samples samples;
        for (const Event& event : events) {
            renderUpTo(samples, event.at);
            // In MIDI a note-on with velocity 0 is a note-off, so one call serves both kinds of
            // event.
            fluid_synth_noteon(synth_.get(), event.channel, event.pitch, event.velocity);
        }
        const std::size_t fade = sampleAt(ringOut);
        renderUpTo(samples, samples.size() + fade);
        // Counts back from the last sample, which becomes 0, to nearly full strength where the
        // tail begins. The tail was just rendered, so the index stays in range even without notes.
        for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
        return samples;
    }

private:
    // `end` must not lie before the samples made so far, as the unsigned difference would wrap;
    // the sorted events ensure that. Both stereo channels are summed into one. Events at the same
    // sample ask for nothing and return early.
    void renderUpTo(Samples& samples, std::size_t end) {
        Samples left(end - samples.size()), right(left.size());
        if (left.empty()) return;
        fluid_synth_write_float(synth_.get(), int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < left.size(); ++i) samples.push_back(left[i] + right[i]);
    }

    // Members are destroyed in reverse order, so the synthesiser goes before the settings it was
    // made from. Keep them in this order.
    CHandle<fluid_settings_t, delete_fluid_settings> settings_;
    CHandle<fluid_synth_t, delete_fluid_synth> synth_;
    int font_ = 0;
};

} // namespace

int instrument(std::string_view name) {
    for (const auto& [known, program] : instruments)
        if (known == name) return program;
    throw std::runtime_error(fmt::format("there is no instrument called \"{}\"", name));
}

Audio band(std::vector<BandNote> notes) {
    std::string key = "band(";
    for (const BandNote& n : notes)
        key += fmt::format("{} {} {:.3f} {:.3f} {},", n.program, n.pitch, n.start, n.seconds, n.velocity);
    // The key is complete by now, so the notes can be moved into the recipe.
    return {key + ")", [notes = std::move(notes)] { return levelled(Synthesiser().play(notes)); }};
}

} // namespace wt::content
