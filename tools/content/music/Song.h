#pragma once

#include "content/audio/Band.h"
#include "content/audio/Voice.h"
#include "content/music/Notation.h"

namespace wt::content {

/// One source, described in docs/content.md, from which come both the recording and the timed lyrics.
class Song {
public:
    struct Line {
        std::string text; ///< empty when nothing is sung
        double start = 0;
        double end = 0;
        std::vector<SungWord> words;
    };

    explicit Song(std::string_view source);
    /// From data/songs/NAME.song.
    static Song load(std::string_view name);

    const std::string& title() const { return title_; }
    const std::vector<Line>& lines() const { return lines_; }
    /// When each scene begins, in seconds; the first at 0.
    const std::vector<double>& sceneStarts() const { return sceneStarts_; }
    /// The lyric tick, in half seconds, at which a scene (from 0) gives way to the next.
    int sceneEndTick(std::size_t scene) const;
    /// Of the recording, with its last chord.
    double seconds() const;
    /// start$end$line$ for every line, with a pause line at the end.
    std::string timedLyrics() const;

    /// The semitones by which it is moved from the written key to suit the voice.
    int transposition() const;

    Audio recording() const;
    Audio voiceAlone() const;
    /// Without voice, introduction or ending; it joins up with itself, and is quiet enough to talk over.
    Audio loop() const;

private:
    struct TimedNote {
        int pitch;
        double beat, beats;
        bool sung;
    };
    struct TimedChord {
        std::vector<int> pitches;
        double beat, beats;
    };

    struct Tempo {
        double beatsPerMinute = 100;
        double fromBeat = 0, fromSeconds = 0;
    };

    void read(const std::string& line, std::vector<std::pair<std::string, std::string>>& tunes);
    void addLine(std::string_view words, std::string_view tune);
    const Tempo& tempoAt(double beat) const;
    /// In seconds. Beats count from the start of the introduction.
    double at(double beat) const;
    double lengthOf(double beats, double from) const { return beats * 60 / tempoAt(from).beatsPerMinute; }
    std::vector<BandNote> arrangement(bool underVoice) const;

    std::string title_;
    std::vector<Tempo> tempos_{1};
    int beatsPerBar_ = 4;
    double intro_ = 4;
    int lead_ = instrument("music-box");
    int backing_ = instrument("guitar");

    double beats_ = 0; ///< after the introduction
    std::vector<Line> lines_;
    std::vector<double> sceneStarts_{0};
    std::vector<TimedNote> melody_;
    std::vector<TimedChord> chords_;
};

/// A short, cheerful loop of our own, the same for the same name.
Audio backgroundTune(std::string_view name, std::string_view lead = {}, double tempo = 0);

} // namespace wt::content
