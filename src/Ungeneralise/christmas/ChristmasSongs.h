#pragma once

#include "Ungeneralise/christmas/merry/DocClassMerryChristmas.h"
#include "player/NamedClass.h"
#include "player/SongClass.h"

namespace wt {

/// The song classes of the Christmas page, by the names that the host makes from the category and the rhyme name.
/// A song adds its row here.
inline constexpr std::array christmasSongs = {
    NamedClass<SongClass>::of<DocClassMerryChristmas>("Ungeneralise.christmas.DocClassMerryChristmas"),
};

} // namespace wt
