#pragma once

#include "drive/Menu.h"
#include "packs/App.h"
#include "support/Bench.h"

namespace wt::test {

/// A `button` of "mainbuttons.xml" whose art is AllButtons/btn.art; `more` holds further attributes.
std::string buttonXml(const std::string& openfile, const std::string& more);

/// Writes a catalogue of these `category` elements, with plain art for it: `bg` 200 by 100 and `btn` 100 by 80, both
/// centred; `logo` 100 by 50 from its top centre; and the strip's `button`, 50 by 100.
void putMenu(const AppFolder& folder, const std::string& categories);
/// One category in the compact layout, with a button for each of these packs, named after its place.
void putMenuOfPacks(const AppFolder& folder, const Names& packs);

/// Skips the panels of a strip game, from the one that stands, until `panel` stands again a lap later. On every frame
/// of the walks in between, each of `targets` that can be reached is tapped, unless `panel` is within `near` pixels
/// of where it stands. Gives the number of taps.
int tapAllLapLong(drive::Driver& driver, const Clip& panel, Clip (*awaitPanel)(drive::Driver&),
                  const std::vector<Clip>& targets, double near);

} // namespace wt::test
