#pragma once

#include <stdexcept>
#include <vector>

#include "engine/math/random.h"

namespace vandrel {

namespace IListExtensions {

/// Moves `index` by one either way, wrapping round or stopping at the end. Returns whether there was such an element.
inline bool Step(int count, int& index, int step, bool wrap) {
    if (count == 0) return false;
    index += step;
    if (step > 0 ? index < count : index >= 0) return true;
    index = (step > 0) == wrap ? 0 : count - 1;
    return wrap;
}

template <class T>
bool Next(const std::vector<T>& elements, int& index, bool wrap = false) {
    return Step(static_cast<int>(elements.size()), index, 1, wrap);
}

template <class T>
bool Prev(const std::vector<T>& elements, int& index, bool wrap = false) {
    return Step(static_cast<int>(elements.size()), index, -1, wrap);
}

template <class T>
std::vector<T> Shuffle(const std::vector<T>& source) {
    std::vector<T> result = source;
    for (int i = 0; i < std::ssize(result); ++i) std::swap(result[i], result[Random().Below(i + 1)]);
    return result;
}

/// Draws by weight, whole or fractional. Throws when `weightSum` is not above 0, or turns out to be too large.
template <class T, class Weight, class WeightOf>
int WeightedSelectionIndex(const std::vector<T>& elements, Weight weightSum, WeightOf weightOf) {
    if (weightSum <= 0) throw std::invalid_argument("WeightSum should be a positive value");
    if (elements.empty()) throw std::logic_error("Cannot perform selection on an empty collection");
    double draw = Random().Sample() * weightSum;
    for (int index = 0; index < std::ssize(elements); ++index) {
        draw -= std::invoke(weightOf, elements[index]);
        if (draw < 0) return index;
    }
    throw std::invalid_argument("Weighted selection exceeded indexable range. Is your weightSum correct?");
}

template <class T, class Weight, class WeightOf>
const T& WeightedSelection(const std::vector<T>& elements, Weight weightSum, WeightOf weightOf) {
    return elements[WeightedSelectionIndex(elements, weightSum, weightOf)];
}

/// The same, adding the weights up itself.
template <class T, class WeightOf>
const T& WeightedSelection(const std::vector<T>& elements, WeightOf weightOf) {
    double weightSum = 0;
    for (const T& element : elements) weightSum += std::invoke(weightOf, element);
    return WeightedSelection(elements, weightSum, weightOf);
}

}  // namespace IListExtensions

}  // namespace vandrel
