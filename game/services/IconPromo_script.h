#pragma once

#include <string>

#include "engine/core/Component.h"

/// The promotion icons' press: each icon button, named after its entry of the promotion table
/// ("promotion" in assets/settings.json), opens its sibling game's store page in the browser.
class IconPromo_script : public ww::Component {
public:
    /// The settings table of icon button names and store-page addresses.
    static constexpr const char* kTable = "promotion";

    /// Opens the store page of the icon button named `btname` (names compare exactly); a name that is not
    /// in the table opens nothing.
    void Button_Click(const std::string& btname);
};
