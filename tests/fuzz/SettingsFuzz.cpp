// Any bytes as the engine's settings file: the store reads what it can, and whatever that was, it can
// still be written and read back, so a damaged settings file never stops a later save.
#include <cstdint>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ww::fuzz::nextInput();
    const std::string path = ww::fuzz::writeFile("settings.json", data, size);
    ww::SettingsStore store;
    store.open(path);
    // Every value read comes back through each kind's getter without a fault.
    for (const char* key : {"CurrentWeapon", "MUSIC", "WindowWidth", "GunPurchased2", "version", ""}) {
        store.getInt(key);
        store.getFloat(key);
        store.getString(key);
        store.text(key);
    }
    store.setInt("FuzzProbe", 7);
    ww::fuzz::require(store.save(), "what the store read can be written");
    ww::SettingsStore again;
    again.open(path);
    ww::fuzz::require(again.getInt("FuzzProbe") == 7, "the written settings read back");
    return 0;
}
