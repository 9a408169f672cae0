#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vandrel {

/// Values joined by straight lines, and held beyond the first and last key.
template <class T>
class Keyframes {
public:
    struct Key {
        float time;
        T value;
    };

    explicit Keyframes(T constant) : keys{{0, constant}} {}
    /// At least one key, in rising time.
    Keyframes(std::initializer_list<Key> list) : keys(list) {}

    T At(float time) const {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            if (time < to.time) return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
        }
        return keys.back().value;
    }

private:
    std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

/// The point at `t` (0..1) between `b` and `c` on the smooth curve through all four.
template <class T>
T CatmullRom(T a, T b, T c, T d, float t) {
    return b + ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + ((b - c) * 3.0f + d - a) * t) * t) * (0.5f * t);
}

}  // namespace vandrel
