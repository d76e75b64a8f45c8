#pragma once

#include "Ungeneralise/christmas/jingle/DocClassjingleBells.h"
#include "Ungeneralise/christmas/merry/DocClassMerryChristmas.h"
#include "Ungeneralise/christmas/twelvedays/DocClasstwelvedays.h"
#include "player/NamedClass.h"

namespace wt {

/// The song classes of the Christmas page, by the names that the host makes from the category and the rhyme name.
/// A song adds its row here.
inline constexpr std::array christmasSongs = {
    NamedClass<SongClass>::of<DocClassjingleBells>("Ungeneralise.christmas.DocClassjingleBells"),
    NamedClass<SongClass>::of<DocClassMerryChristmas>("Ungeneralise.christmas.DocClassMerryChristmas"),
    NamedClass<SongClass>::of<DocClasstwelvedays>("Ungeneralise.christmas.DocClasstwelvedays"),
};

} // namespace wt
