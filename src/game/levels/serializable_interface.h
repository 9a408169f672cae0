#pragma once

#include <memory>

namespace vandrel {

/// A shared asset that a scene may hand out behind one of its interfaces.
class ISerializableInterface {
public:
    virtual ~ISerializableInterface() = default;
};

template <class T>
struct SerializableInterface {
    std::shared_ptr<const ISerializableInterface> engineObjectReference;

    /// Null when nothing is referenced. Throws std::bad_cast for an asset that is no T.
    const T* GetInterface() const {
        return engineObjectReference ? &dynamic_cast<const T&>(*engineObjectReference) : nullptr;
    }
};

}  // namespace vandrel
