#pragma once

#include <string_view>

namespace wt {

/// A state of the scene machine. The names are part of the data contract: "mainbuttons.xml" uses them in its targets.
struct SceneFrame {
    std::string_view scene;
    int frame = 1;

    friend constexpr bool operator==(const SceneFrame&, const SceneFrame&) = default;
};

namespace scenes {

constexpr SceneFrame start{"Main"};
constexpr SceneFrame menuLoad{"LoadScrollBtn", 1};
constexpr SceneFrame categoryStrip{"LoadScrollBtn", 2};
constexpr SceneFrame mainPanel{"LoadScrollBtn", 3};
constexpr SceneFrame pageMenu{"LoadScrollBtnOld"};
constexpr SceneFrame buttonPage{"LoadABC", 1};
constexpr SceneFrame alphabetSong{"LoadABC", 2};
constexpr SceneFrame letterSong{"LoadABC", 3};
constexpr SceneFrame rhyme{"LoadNRRhymes"};
constexpr SceneFrame songClass{"LoadNRUngeneralise"};
constexpr SceneFrame toSongClass{"LoadRhymes"};
constexpr SceneFrame game{"LoadGames"};
constexpr SceneFrame activityWall{"LoadActivityHome"};
constexpr SceneFrame phonics{"LoadPhonics"};
constexpr SceneFrame professionPanel{"LoadProfession", 1};
constexpr SceneFrame professionActivity{"LoadProfession", 2};
constexpr SceneFrame professionSong{"LoadProfession", 3};
constexpr SceneFrame storyContext{"Stories", 1};
constexpr SceneFrame storyOptions{"Stories", 2};
constexpr SceneFrame story{"Stories", 3};
constexpr SceneFrame settings{"SettingPanel"};

// On these the screen that was showing stays up.
constexpr SceneFrame sharedSounds{"neededCSDown"};
constexpr SceneFrame toSharedSounds{"sceneforTest"};
constexpr SceneFrame panelHop{"PanelFrame"};
constexpr SceneFrame professionHop{"sceneforTest1"};
constexpr SceneFrame loadButtons{"LoadButtons"};
constexpr SceneFrame blank{"Blank"};

} // namespace scenes
} // namespace wt
