/*
 * Maps each scene to what entering it does: the idle mode, the sound, an optional script and an
 * optional screen. The helpers at the top turn screen classes, with whatever extra arguments they
 * take, into plain functions of one signature, so that a constant table can hold them. Some rows
 * merely forward to another scene, and some do nothing but give a scene its place in the table.
 */
#include "shell/SceneTable.h"

#include "Ungeneralise/NR12/ten_Little_as3.h"
#include "Ungeneralise/NR13/Littleduck_docAs.h"
#include "Ungeneralise/christmas/ChristmasSongs.h"
#include "activities/GameHost.h"
#include "activities/phonics/PhonicsPlaylist.h"
#include "activities/wall/ActivityHost.h"
#include "alphabet/LetterSongHost.h"
#include "alphabet/abc_song.h"
#include "gameASFiles/Games.h"
#include "player/RhymeHost.h"
#include "player/SongClassHost.h"
#include "player/professions/ProfessionItem.h"
#include "player/professions/ProfessionPanel.h"
#include "player/stories/StoryHost.h"
#include "settings/SettingPanel.h"
#include "shell/ButtonPage.h"
#include "shell/CategoryStrip.h"
#include "shell/MainPanel.h"
#include "shell/MenuLoad.h"
#include "shell/PageMenu.h"

namespace wt {
namespace {

// The extras are template arguments, because a function pointer in SceneRow has no room for
// captured values. show<GameHost, makeGame> thus passes makeGame as a third constructor argument.
template <class Kind, auto... extras> std::unique_ptr<Screen> show(Scope& scope, App& app) {
    return std::make_unique<Kind>(scope, app, extras...);
}

/// For a host that makes classes by name.
template <class Kind, const auto& classes> std::unique_ptr<Screen> host(Scope& scope, App& app) {
    return std::make_unique<Kind>(scope, app, classes);
}

// These rhymes have a class of their own, found by the id of the menu item.
constexpr std::array bespokeRhymes = {
    NamedClass<SongPlayer>::of<ten_Little_as3>("nr12_thumb4"),
    NamedClass<SongPlayer>::of<Littleduck_docAs>("nr13_thumb4"),
};

using enum IdleMode;
using enum EntrySound;
constexpr std::nullopt_t Inherited = std::nullopt;

// Columns follow the field order of SceneRow, and a field left out takes its default: idle mode
// and sound unchanged, no screen, no script. A row without a screen leaves the current one up,
// which is how sharedSounds can run over the menu. Rows that set script without a screen name
// their fields to skip the columns between. toSongClass sets KeepAwake and then enters songClass,
// which has its own row.
constexpr SceneRow rows[] = {
    {scenes::start, Normal},
    {scenes::menuLoad, Normal, Music, show<MenuLoad>},
    {scenes::categoryStrip, Inherited, Music, show<CategoryStrip>},
    {scenes::mainPanel, Inherited, Music, show<MainPanel>},
    {scenes::settings, Inherited, Unchanged, show<SettingPanel>},
    {scenes::pageMenu, Inherited, SilenceThenMusic, show<PageMenu>},
    {scenes::buttonPage, Normal, SilenceThenMusic, show<ButtonPage>},
    {scenes::alphabetSong, KeepAwake, Silence, show<alphabet::abc_song>},
    {scenes::letterSong, KeepAwake, Silence, show<alphabet::LetterSongHost>},
    {scenes::activityWall, Normal, Silence, show<ActivityHost>},
    {scenes::phonics, KeepAwake, Silence, show<PhonicsPlaylist>},
    {scenes::game, KeepAwake, Silence, show<GameHost, makeGame>},

    {scenes::rhyme, KeepAwake, Silence, host<RhymeHost, bespokeRhymes>},
    {scenes::songClass, KeepAwake, Silence, host<SongClassHost, christmasSongs>},
    {scenes::professionPanel, Inherited, Silence, show<ProfessionPanel>},
    {scenes::professionActivity, Inherited, Silence, show<ProfessionItem>},
    {scenes::professionSong}, // the item's screen stays up
    {.where = scenes::storyContext, .script = enterStoryContext},
    {scenes::storyOptions, Inherited, Silence, show<StoryOptions>},
    {scenes::story, KeepAwake, Silence, show<StoryScreen>},

    {.where = scenes::toSongClass, .idle = KeepAwake, .script = [](App& app) { app.scenes.goTo(scenes::songClass); }},
    {.where = scenes::toSharedSounds, .script = [](App& app) { app.scenes.goTo(scenes::sharedSounds); }},
    {.where = scenes::sharedSounds, .script = [](App& app) { app.sharedSounds.run(); }},
    {scenes::panelHop},
    {scenes::professionHop},
    {scenes::loadButtons},
    {scenes::blank},
};

} // namespace

// The span stays valid for the life of the program, since it views a static array.
std::span<const SceneRow> sceneTable() { return rows; }

} // namespace wt
