#pragma once

#include "content/audio/Audio.h"

/// Ready-made effects. `variant` (0, 1, 2, ...) gives a sound of the same kind that can be told from the others.
namespace wt::content::effect {

Audio click(int variant = 0);
Audio pop(int variant = 0);
Audio boing(int variant = 0);
Audio whoosh(int variant = 0);
Audio whistleUp(int variant = 0);
Audio whistleDown(int variant = 0);
Audio sparkle(int variant = 0);
Audio right(int variant = 0);
/// Gentle: a miss is no fault.
Audio wrong(int variant = 0);
Audio fanfare(int variant = 0);
Audio cheer(int variant = 0);
Audio giggle(int variant = 0);
Audio splash(int variant = 0);
Audio bubbles(int variant = 0);
Audio munch(int variant = 0);
Audio scrub(int variant = 0);
Audio engine(int variant = 0);
Audio horn(int variant = 0);
Audio sleighBells(int variant = 0);
/// An animal's call, as a parent would make it: `call("moo", 48, 1.0)` at a pitch (60 is middle C) for some seconds.
Audio call(const std::string& syllable, double pitch, double seconds);

} // namespace wt::content::effect
