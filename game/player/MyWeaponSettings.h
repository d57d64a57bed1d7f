#pragma once

#include "engine/core/Component.h"

/// Tells the hunter's weapon selector, before it first starts, which slots the player owns and which one
/// the level starts with, from the engine's settings store: slot 0 while "GunPurchased1" is 0, slots 1-3
/// when "GunPurchased2".."GunPurchased4" are 1, and the slot in "CurrentWeapon".
class MyWeaponSettings : public ww::Component {
public:
    void onCreate() override;
};
