#pragma once

#include "platform/Scope.h"

namespace wt {

/// An empty clip on top of the board's children, to draw lines in. The pointer ignores it.
Clip addLineLayer(Scope& scope, const Clip& board);

/// Dots that are joined in order by dragging from one to the next, with a rubber line on the finger. The dot to reach
/// blinks, which is its timeline playing. The lines go when the scope ends.
class DotStroke {
public:
    struct Options {
        double width = 5;
        Color color = 0xFFFFFF;
        bool closingLine = true;     ///< from the last dot to the first, there from the start
        bool blinks = true;          ///< otherwise the dots' timelines are left as they run
        bool blinksInStroke = true;  ///< otherwise only a press makes the next dot blink
        bool joinsOnRelease = false; ///< a release on the next dot reaches it, even without a move
        Action onPress;
        std::function<void(int)> onReach; ///< with the dot's number, from 2 on
        Action onJoined;                  ///< after `onReach` of the last dot; input is off
    };

    /// The dots are children of `board`, and there are at least two. Lines end on their origins.
    DotStroke(Scope& parent, const Clip& board, std::vector<Clip> dots, Options options);

    /// Hides the dots and all lines.
    void hide() const;
    /// No further stroke begins. The lines stay.
    void disarm() { armed_ = false; }

private:
    void press();
    void move(const PointerEvent& event);
    void release();
    void drawLine(const Clip& layer, Point from, Point to) const;
    void blink(std::size_t dot, bool on) const;

    Scope scope_;
    Scope stroke_{scope_};
    Clip board_;
    std::vector<Clip> dots_;
    Options options_;
    Clip rubberLine_, fixedLines_;
    std::size_t current_ = 0;
    bool armed_ = true;
};

} // namespace wt
