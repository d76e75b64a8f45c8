// The shared sounds that only the Christmas games play.

#include "content/recipes/games/christmas/ChristmasTemplate.h"

namespace wt::content::christmas {

// Builds the whole table first and registers it afterwards, so an exception while a sound is being
// made leaves the Content without any of them. The audio is synthesised from tones, noise, notes
// and speech rather than loaded from files.
void christmasSounds(Content& content) {
    using namespace effect;
    // The names are keys that the games repeat as plain text, so spaces, capitals and spelling
    // must match exactly. They carry no extension: Peekaboo passes "laugh/hohoho" to needs but
    // writes "laugh/hohoho.mp3" in a frame label. A name that a game uses need not be in this
    // table; "laugh/LaughBoy3" and "whistle/Whistle2", for example, are not. Some entries differ
    // only by a final step: YipeeBaby2 is YipeeGirl1 with its pitch shifted by 3, so a change of
    // wording belongs in both.
    const std::pair<const char*, Audio> sounds[] = {
        {"actions/Burpnew", tone({.hertz = {130, 95, 80}, .seconds = 0.4, .brightness = 0.8, .wobble = 2})},
        {"boing/Boing7", boing(6)},
        {"boing/Boing12", boing(5)},
        {"eating/Chew1", munch(0)},
        {"eating/Slurp15", noise({.hertz = {700, 2400}, .seconds = 0.3, .attack = 0.5}).then(pop(3))},
        {"eating/Slurp16", noise({.hertz = {500, 1900}, .seconds = 0.35, .attack = 0.5}).then(pop(4))},
        {"emotions/HmmmMan1", speech("Yummy!", deepVoice)},
        {"emotions/WooHooCartoon3", speech("Woo hoo!", childVoice)},
        {"emotions/YipeeBaby2", speech("Yippee!", childVoice).pitched(3)},
        {"emotions/YipeeGirl1", speech("Yippee!", childVoice)},
        {"emotions/YipeeMan1", speech("Yippee!", deepVoice)},
        {"instruments/Bells2", sleighBells(1)},
        {"instruments/Flute2", notes("flute", "G E' D' C' G:2", 300)},
        {"laugh/hohoho", speech("Ho, ho, ho!", deepVoice)},
        {"laugh/LaughBoy1", giggle(0)},
        {"laugh/LaughMan7", call("ha", 52, 0.17).repeated(4, 0.22)},
        {"laugh/LaughMan9", call("he", 55, 0.15).repeated(4, 0.2)},
        {"other sounds/BalloonBlow", noise({.hertz = {500, 1300}, .seconds = 0.7, .attack = 0.6})},
        {"other sounds/BubblePop1", pop(5)},
        {"other sounds/BubblesBoiling2", bubbles(3)},
        {"other sounds/CameraClick1", noise({.hertz = {4000, 2000}, .seconds = 0.05}).repeated(2, 0.11)},
        {"other sounds/SlowSwipe1", whoosh(0).pitched(-7)},
        {"other sounds/SlowSwipe2", whoosh(1).pitched(-7)},
        {"other sounds/SlowSwipe3", whoosh(2).pitched(-7)},
        {"other sounds/ToungueClickDown", pop(0).pitched(-3)},
        {"Sfx/Sfx9", sparkle(3).with(whistleUp(2), 0.1, 0.5)},
        {"Sfx/Sfx downnew", whistleDown(2)},
        {"Sfx/Sfx pick", click(1)},
        {"Sfx/Sfx Plungepop", pop(3)},
        {"Sfx/Sfx stick", pop(0).with(sparkle(2), 0.04, 0.6)},
        {"Sfx/Sfx wrong", wrong(0)},
        {"Sfx/SfxBeep4", right(4)},
        {"Sfx/SfxCartoonfall", whistleDown(3)},
        {"Sfx/SfxCartoonTrombone", notes("trumpet", "G, F#, F, E,:2", 260)},
        {"Sfx/SfxMechanicalPull6", click(3).repeated(6, 0.06)},
        {"whistle/Whistle5", whistleUp(5)},
        {"whistle/WhistleDouble4", whistleUp(1).repeated(2, 0.3)},
        {"whistle/WhistleLowPitch8", whistleUp(1).pitched(-7)},
        {"whistle/WhistleShort11", whistleUp(6)},
    };
    // Binding by reference avoids a copy of each Audio, and the table outlives the loop. The table
    // itself does not check for a repeated name, so keep each one unique.
    for (const auto& [name, audio] : sounds) content.shared(name, audio);
}

} // namespace wt::content::christmas
