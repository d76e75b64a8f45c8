#pragma once

#include "platform/core/Geometry.h"
#include "platform/storage/Xml.h"

namespace wt {

/// What a button of the main panel opens.
struct MenuItem {
    std::string downloadname; ///< its pack; empty when it comes with the app
    std::string openfile;
    std::string button_name;
    std::string actualcategory;
    std::string gotoscene;

    static MenuItem from(const Xml& button);
    bool disabled() const { return openfile == "clickDisabled"; }
};

/// An item of the professions panel.
struct PanelItem {
    std::string name;
    std::string pack;
};

/// What one screen hands to the next. None of it is stored.
struct Navigation {
    std::string btn_name;      ///< the context: "free", "ABC", "phonics", "activities", "stories", ...
    std::string rhyme_name;    ///< the current item
    std::string actualCatName; ///< its category
    std::string downFileName;  ///< the pack being fetched or completed
    std::string folder_name;   ///< the pack folder that the shared-sounds step works on

    /// The buttons of the category shown last, and the places among them of those that can be played.
    std::vector<MenuItem> items;
    std::vector<int> alldownloadedsongs;
    int _songPos = 0; ///< an index into `alldownloadedsongs`; the phonics playlist counts with it too

    /// Makes the playlist's entry at `_songPos` the current item, and gives its target.
    std::string selectCurrent();
    /// Steps the playlist, wrapping to the first entry, and gives the new item's target.
    std::string selectNext();
    /// The pack of the button that was tapped, or that the playlist has reached.
    std::string currentPack() const;

    Xml MAINBUTTONS;
    std::string mainPanelBtn;
    int numCurr = 0; ///< the category shown
    Point btnScrollPosition;
    Point catScrollPosition;
    Xml myXML; ///< "RhymeData.xml"

    bool boolChck = false; ///< the last "Yes" or "No" picked in any run of the questionnaire was "Yes"

    std::optional<PanelItem> pickedProfession; ///< from the tap on the panel until its screen opens
    bool allowSound = false;                   ///< the story is read aloud
    bool story_Replay = false;                 ///< the next options screen is passed over

    // Page menus.
    int currPage = 0;
    std::optional<Point> scrollActivity;
    Point phonScrollPos;
    bool freePhonicsBtn = false;
    bool backfromPhonics = false;
    int mainSongPos = 0; ///< the current item's position in the phonics list
    int framenum = 0;    ///< its letter; A is 1

    /// The activity wall and its runs.
    bool inActivities() const { return btn_name == "activities" || rhyme_name == "AllFree_1"; }
};

} // namespace wt
