#pragma once

#include <cstdint>
#include <string>

/// A fingerprint of a run: every frame folds in the positions of the hunter and of every animal (huntable,
/// protected and boars), so two runs with the same seed and fixed frame time that stay identical frame for
/// frame end with the same digest, and one that drifts anywhere ends with another.
class RunDigest {
public:
    /// Folds in the live scene's positions, once per frame.
    void addFrame();
    uint64_t value() const { return m_hash; }
    int frames() const { return m_frames; }
    /// "frames 1234, digest 0123456789abcdef".
    std::string describe() const;

private:
    void add(const void* bytes, size_t size);

    uint64_t m_hash = 14695981039346656037ull;
    int m_frames = 0;
};
