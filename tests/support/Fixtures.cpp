/*
 * Sets up a small menu out of plain blocks for tests, and plays a strip game through one lap.
 * buttonXml makes the elements that putMenuOfPacks joins into a category; putMenu then writes that
 * category together with the art it refers to, so calling one of the two put functions is enough.
 */
#include "support/Fixtures.h"

namespace wt::test {

std::string buttonXml(const std::string& openfile, const std::string& more) {
    return fmt::format("<button openfile='{}' button_name='free' gotoscene='1-Blank' {}>btn.art</button>", openfile,
                       more);
}

void putMenu(const AppFolder& folder, const std::string& categories) {
    Movie button = block({-50, -40, 100, 80});
    button.add(block({0, 0, 10, 10}), "downbtn");
    folder.put("AllButtons/btn", Movie::of(button, "btn"));
    folder.put("AllButtons/bg", Movie::of(block({-100, -50, 200, 100}), "bg"));
    folder.put("AllButtons/logo", Movie::of(block({-50, 0, 100, 50}), "logo"));
    for (const char* strip : {"AllButtons/a", "AllButtons/b"})
        folder.put(strip, Movie::of(block({0, 0, 50, 100}), "button"));
    folder.put("mainbuttons.xml", "<MAINBUTTONS><MainPanelfree>" + categories + "</MainPanelfree></MAINBUTTONS>");
}

void putMenuOfPacks(const AppFolder& folder, const Names& packs) {
    std::string buttons;
    // Packs {"cow", "disabled"} give openfile '0' and 'clickDisabled', both with downloadname
    // 'cow': a disabled button borrows the name of the first pack.
    for (std::size_t k = 0; k < packs.size(); ++k)
        buttons += buttonXml(packs[k] == "disabled" ? "clickDisabled" : std::to_string(k),
                             "scale='scalingwidth-0.1' column='0.02' row='1' downloadname='" +
                                 (packs[k] == "disabled" ? packs[0] : packs[k]) + "'");
    putMenu(folder,
            "<category><subpanel background='bg.art' bgscale='scalingwidth-1'>" + buttons + "</subpanel></category>");
}

int tapAllLapLong(drive::Driver& driver, const Clip& panel, Clip (*awaitPanel)(drive::Driver&),
                  const std::vector<Clip>& targets, double near) {
    const double stop = panel.x();
    int taps = 0;
    // The wanted panel already stands at the start, so it is compared only after a first move.
    do {
        awaitPanel(driver);
        driver.tap(driver.find("btnMove"));
        // btnMove can't be found during a walk, so its return ends the tapping.
        for (driver.tick(); !driver.find("btnMove"); driver.tick())
            for (const Clip& target : targets)
                if (const auto point = driver.touchPoint(target); point && std::abs(panel.x() - stop) > near) {
                    driver.tap(*point);
                    ++taps;
                }
    } while (awaitPanel(driver) != panel);
    return taps;
}

} // namespace wt::test
