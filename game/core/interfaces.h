#pragma once
// The framework's one-operation interfaces.

namespace Kavo {

// Releases what the object holds in other services.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

class IInitialize {
public:
    virtual ~IInitialize() = default;
    virtual void Initialize() = 0;
};

// Advances by one frame.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace Kavo
